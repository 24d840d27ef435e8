#pragma once

#include <QPoint>
#include <QWidget>

namespace Vb {

// A line drawn between two points, taking neither clicks nor the focus.
class Line : public QWidget {
public:
    Line(QWidget *parent, QPoint from, QPoint to, quint32 color, int width);

    QPoint from() const { return from_; }
    QPoint to() const { return to_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint from_, to_; // in the parent's pixels
    quint32 color_;
    int width_;
};

} // namespace Vb
