#include "assets/tools/CellPicture.h"

#include <QColor>

namespace {

// A pixel belongs to the circle when its centre lies within the ellipse that spans
// columns 1..32 and rows 0..33.
bool inCircle(int x, int y) {
    if (x < 0 || y < 0 || x >= CellSize || y >= CellSize)
        return false;
    const double dx = (x + 0.5 - 17.0) / 16.0;
    const double dy = (y + 0.5 - 17.0) / 17.0;
    return dx * dx + dy * dy <= 1.0;
}

// The outline is the circle's pixels with a side neighbour outside it: one pixel thick,
// joined at the corners on the diagonals.
bool onOutline(int x, int y) {
    return inCircle(x, y) &&
           !(inCircle(x - 1, y) && inCircle(x + 1, y) && inCircle(x, y - 1) && inCircle(x, y + 1));
}

QRgb fillColour(CellKind kind) {
    switch (kind) {
    case CellKind::Yellow:
        return qRgb(255, 255, 0);
    case CellKind::Black:
        return qRgb(0, 0, 0);
    case CellKind::Empty:
        break;
    }
    return qRgb(255, 255, 255);
}

} // namespace

QImage cellPicture(CellKind kind) {
    QImage image(CellSize, CellSize, QImage::Format_RGB32);
    for (int y = 0; y < CellSize; ++y) {
        for (int x = 0; x < CellSize; ++x) {
            QRgb colour = qRgb(255, 255, 255);
            if (onOutline(x, y))
                colour = qRgb(0, 0, 0);
            else if (inCircle(x, y))
                colour = fillColour(kind);
            image.setPixel(x, y, colour);
        }
    }
    return image;
}
