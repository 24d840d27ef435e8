#include "runtime/Image.h"

#include "runtime/Click.h"

namespace Vb {

Image::Image(QWidget *parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
}

void Image::setPicture(const QPixmap &picture) {
    setPixmap(picture);
    if (!picture.isNull()) {
        const int around = 2 * (frameWidth() + margin());
        const QSize wanted = picture.size() + QSize(around, around);
        // Even a resize to the same size makes Qt work out again which parts
        // of the window are covered; a board repainting cell after cell pays
        // for it.
        if (wanted != size())
            resize(wanted);
    }
    // A picture without transparency and without a border round it covers the
    // whole image, so nothing behind it needs painting when it changes.
    setAttribute(Qt::WA_OpaquePaintEvent, !picture.isNull() && !picture.hasAlphaChannel() &&
                                              frameWidth() == 0 && margin() == 0);
}

void Image::setBorder(bool on) {
    setFrameStyle(on ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    setLineWidth(1);
    setMargin(on ? 1 : 0);
    setPicture(pixmap());
}

void Image::mousePressEvent(QMouseEvent *event) {
    event->accept();
}

void Image::mouseReleaseEvent(QMouseEvent *event) {
    event->accept();
    if (releasedInside(this, event))
        emit clicked();
}

} // namespace Vb
