#pragma once

#include <QFrame>
#include <QPixmap>

namespace Vb {

// A picture box: a sunken border around its picture, drawn unscaled from the
// top-left corner and cut off at the border. With auto size on, the box fits
// the picture exactly.
class PictureBox : public QFrame {
public:
    explicit PictureBox(QWidget *parent = nullptr);
    void setPicture(const QPixmap &picture, bool autoSize = false);
    const QPixmap &picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap picture_;
};

} // namespace Vb
