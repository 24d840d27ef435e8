#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>

namespace Vb {

// An image control: shows its picture at the picture's own size and carries a
// tag text.
class Image : public QLabel {
    Q_OBJECT
public:
    explicit Image(QWidget *parent = nullptr);

    QString tag() const { return tag_; }
    void setTag(const QString &tag) { tag_ = tag; }
    void setPicture(const QPixmap &picture);

    // A single-line border with a pixel of room inside it: the box is then
    // four pixels wider and higher than its picture.
    void setBorder(bool on);

signals:
    void clicked();

protected:
    // The image takes its clicks for itself: they go no further to the window
    // around it.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString tag_;
};

} // namespace Vb
