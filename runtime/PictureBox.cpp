/*
 * A sunken frame that paints its pixmap unscaled at the top-left of its contents.
 */
#include "runtime/PictureBox.h"

#include <QPainter>

namespace Vb {

PictureBox::PictureBox(QWidget *parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::NoFocus);
}

void PictureBox::setPicture(const QPixmap &picture, bool autoSize) {
    picture_ = picture;
    // A panel with line width 2 has a frame width of 2, so a 32x32 picture makes a 36x36 box.
    if (autoSize)
        resize(picture.size() + QSize(2 * frameWidth(), 2 * frameWidth()));
    update();
}

void PictureBox::paintEvent(QPaintEvent *event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect inside = contentsRect();
    // The clip stops a larger picture from painting over the border.
    painter.setClipRect(inside);
    painter.drawPixmap(inside.topLeft(), picture_);
}

} // namespace Vb
