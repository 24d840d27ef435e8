#include "assets/tools/FrameIcon.h"

#include <QColor>
#include <QPainter>
#include <QRect>

namespace {

const QColor Outline(0x20, 0x20, 0x30);
const QColor TitleBar(0x00, 0x00, 0x80);
const QColor Body(Qt::white);

// A window drawn pixel by pixel: dark frame, navy title bar, white body and, where there is
// room, a white close box at the right of the title bar.
void drawWindow(QPainter &painter, const QRect &frame, int titleHeight) {
    painter.fillRect(frame, Outline);
    const QRect inside = frame.adjusted(1, 1, -1, -1);
    painter.fillRect(inside, Body);
    const QRect title(inside.topLeft(), QSize(inside.width(), titleHeight));
    painter.fillRect(title, TitleBar);
    painter.fillRect(inside.left(), title.bottom() + 1, inside.width(), 1, Outline);
    if (titleHeight >= 4)
        painter.fillRect(title.right() - titleHeight + 1, title.top() + 1, titleHeight - 2,
                         titleHeight - 2, Body);
}

} // namespace

QImage frameIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (size >= 32) {
        drawWindow(painter, QRect(1, 1, 24, 21), 5);
        drawWindow(painter, QRect(13, 14, 18, 16), 4);
    } else {
        drawWindow(painter, QRect(0, 0, 12, 11), 3);
        drawWindow(painter, QRect(6, 7, 10, 8), 2);
    }
    return image;
}
