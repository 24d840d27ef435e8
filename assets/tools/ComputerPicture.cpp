/*
 * Draws the computer scene on a 239 x 203 grid that is scaled to the requested picture size.
 * computerPicture fills the picture white, then draws the system unit, the monitor on it and the
 * keyboard in front, in that order; later shapes cover earlier ones where they overlap. Each shape
 * goes through one Canvas, which maps grid points, picks pen colour and width by ink and snaps
 * straight edges to whole pixels. The style's fineDetail flag drops the small extras, and its key
 * counts set the keyboard's grid.
 */
#include "assets/tools/ComputerPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <cmath>

namespace {

// Grid units per picture width and height; a 478 x 406 picture scales everything by two.
constexpr qreal GridWidth = 239;
constexpr qreal GridHeight = 203;

enum class Ink { Outline, Detail };

// Draws grid shapes onto the picture. Straight edges land on whole pixels so that lines stay
// crisp at any scale; only slanted and round edges are smoothed.
class Canvas {
public:
    Canvas(QImage &image, const ComputerStyle &style)
        : painter_(&image), style_(style),
          scale_(QTransform::fromScale(image.width() / GridWidth, image.height() / GridHeight)) {
        painter_.setRenderHint(QPainter::Antialiasing);
    }

    QColor colour(Ink ink) const { return ink == Ink::Outline ? style_.outline : style_.detail; }

    void box(const QRectF &grid, Ink ink, const QBrush &fill = Qt::white, qreal radius = 0) {
        prepare(ink, fill);
        const qreal r = radius * scale_.m11();
        painter_.drawRoundedRect(QRectF(snap(grid.topLeft(), ink), snap(grid.bottomRight(), ink)),
                                 r, r);
    }

    void shape(const QPolygonF &grid, Ink ink, const QBrush &fill = Qt::white) {
        prepare(ink, fill);
        QPolygonF points;
        for (const QPointF &point : grid)
            points << snap(point, ink);
        painter_.drawPolygon(points);
    }

    void line(QPointF from, QPointF to, Ink ink) {
        prepare(ink, Qt::NoBrush);
        painter_.drawLine(snap(from, ink), snap(to, ink));
    }

    void disc(QPointF centre, qreal radius, Ink ink, const QBrush &fill) {
        prepare(ink, fill);
        // As in box, the radius follows only the horizontal factor, so the disc stays round. Its
        // centre is mapped but not snapped, so round edges stay smoothed.
        const qreal r = radius * scale_.m11();
        painter_.drawEllipse(scale_.map(centre), r, r);
    }

    // Fills with no pen, so the shape gets no outline and its edges are not snapped.
    void fill(const QPainterPath &grid, const QColor &colour) {
        painter_.fillPath(scale_.map(grid), colour);
    }

private:
    qreal width(Ink ink) const { return ink == Ink::Outline ? style_.outlineWidth : 1.0; }

    void prepare(Ink ink, const QBrush &fill) {
        painter_.setPen(QPen(colour(ink), width(ink), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter_.setBrush(fill);
    }

    // A line of odd width covers whole pixels when it runs through their middles, one of even
    // width when it runs along their edges.
    QPointF snap(QPointF grid, Ink ink) const {
        // With width 1 the middle is 0.5, so grid x 36 at scale 1 becomes round(35.5) + 0.5 =
        // 36.5, the centre of pixel 36. With width 2 the middle is 0, so the point lands on the
        // pixel edge at 36. Only exact odd whole widths count as odd.
        const qreal middle = std::fmod(width(ink), 2.0) == 1.0 ? 0.5 : 0.0;
        const QPointF mapped = scale_.map(grid);
        return {std::round(mapped.x() - middle) + middle, std::round(mapped.y() - middle) + middle};
    }

    QPainter painter_;
    const ComputerStyle &style_;
    QTransform scale_;
};

// "HV" in bold block letters filling the box.
QPainterPath monogram(const QRectF &box) {
    // For the monitor's 63 x 36 box: stroke 7.2, gap 6.48, and each letter (63 - 6.48) / 2 = 28.26
    // wide.
    const qreal stroke = box.height() * 0.2;
    const qreal gap = box.height() * 0.18;
    const qreal letter = (box.width() - gap) / 2;
    QPainterPath path;
    // Winding fill makes the overlapping H bars merge into one solid letter instead of leaving
    // holes where they cross.
    path.setFillRule(Qt::WindingFill);

    const qreal h = box.left();
    path.addRect(h, box.top(), stroke, box.height());
    path.addRect(h + letter - stroke, box.top(), stroke, box.height());
    path.addRect(h, box.center().y() - stroke / 2, letter, stroke);

    // The V's inner edges run parallel to its outer ones and meet above its flat foot.
    const qreal v = h + letter + gap;
    const qreal foot = stroke * 0.6;
    // The outer edges fall the full height over letter / 2 - foot / 2 across. With the numbers
    // above, that is 36 / (14.13 - 2.16) ≈ 3.01.
    const qreal slope = box.height() / (letter / 2 - foot / 2);
    // The inner edges start one stroke further in, so they meet after letter / 2 - stroke across:
    // 31 + 6.93 × 3.01 ≈ 51.8, above the foot at 67.
    const qreal apex = box.top() + (letter / 2 - stroke) * slope;
    path.addPolygon(QPolygonF{{v, box.top()},
                              {v + stroke, box.top()},
                              {v + letter / 2, apex},
                              {v + letter - stroke, box.top()},
                              {v + letter, box.top()},
                              {v + letter / 2 + foot / 2, box.bottom()},
                              {v + letter / 2 - foot / 2, box.bottom()},
                              {v, box.top()}});
    return path;
}

void drawSystemUnit(Canvas &canvas, bool fineDetail) {
    // The top face is a trapezoid, wider at the front, above the 40-high front panel; two short
    // bars under the panel are filled in the outline colour.
    canvas.shape(QPolygonF{{36, 110}, {203, 110}, {211, 116}, {28, 116}}, Ink::Outline);
    canvas.box(QRectF(28, 116, 183, 40), Ink::Outline);
    const QColor ink = canvas.colour(Ink::Outline);
    canvas.box(QRectF(36, 157, 12, 2), Ink::Outline, ink);
    canvas.box(QRectF(191, 157, 12, 2), Ink::Outline, ink);

    // Two drive bays 17 units apart, each with a dark slot and, with fine detail, a small rounded
    // box near its right end.
    for (const qreal top : {121.0, 138.0}) {
        canvas.box(QRectF(124, top, 79, 13), Ink::Detail, Qt::white, 1);
        canvas.box(QRectF(132, top + 5, 44, 3), Ink::Detail, ink);
        if (fineDetail)
            canvas.box(QRectF(183, top + 4, 13, 5), Ink::Detail, Qt::white, 1);
    }
    for (int vent = 0; fineDetail && vent < 4; ++vent)
        canvas.line({36, 123.0 + 3 * vent}, {104, 123.0 + 3 * vent}, Ink::Detail);
    canvas.box(QRectF(36, 139, 14, 11), Ink::Outline, Qt::white, 2);
    canvas.disc({61, 144.5}, 2, Ink::Detail, ink);
}

void drawMonitor(Canvas &canvas, bool fineDetail) {
    canvas.box(QRectF(110, 102, 19, 4), Ink::Outline);
    canvas.shape(QPolygonF{{100, 106}, {139, 106}, {146, 110}, {93, 110}}, Ink::Outline);

    // The casing, then the black screen, then the white monogram: each covers the one before, so
    // their order matters.
    canvas.box(QRectF(58, 4, 123, 98), Ink::Outline, Qt::white, 7);
    if (fineDetail)
        canvas.box(QRectF(64, 10, 111, 78), Ink::Detail, Qt::NoBrush, 5);
    canvas.box(QRectF(69, 14, 101, 70), Ink::Outline, Qt::black, 4);
    canvas.fill(monogram(QRectF(88, 31, 63, 36)), Qt::white);
    if (!fineDetail)
        return;

    const QColor ink = canvas.colour(Ink::Outline);
    canvas.box(QRectF(70, 93, 20, 4), Ink::Detail, Qt::white, 1);
    canvas.disc({160, 95}, 1.5, Ink::Detail, ink);
    canvas.disc({170, 95}, 3, Ink::Detail, Qt::white);
}

// The keys are a grid of lines on the keyboard's top face, seen in perspective: rows narrow
// towards the back, each row is staggered against the one in front, and the front row has
// the space bar in its middle.
void drawKeyboard(Canvas &canvas, int columns, int rows) {
    canvas.shape(QPolygonF{{50, 163}, {189, 163}, {213, 189}, {26, 189}}, Ink::Outline);
    canvas.box(QRectF(26, 189, 187, 6), Ink::Outline, Qt::white, 2);

    const QPointF backLeft(56, 166), backRight(183, 166), frontLeft(33, 186), frontRight(206, 186);
    // Maps fractions across and down the top face. It first moves along the left and right edges
    // by down, then between them by across. For example, at(0.5, 0.5) gives left (44.5, 176),
    // right (194.5, 176) and the point (119.5, 176).
    const auto at = [&](qreal across, qreal down) {
        const QPointF left = backLeft + (frontLeft - backLeft) * down;
        const QPointF right = backRight + (frontRight - backRight) * down;
        return left + (right - left) * across;
    };
    canvas.shape(QPolygonF{backLeft, backRight, frontRight, frontLeft}, Ink::Detail);
    for (int row = 1; row < rows; ++row)
        canvas.line(at(0, qreal(row) / rows), at(1, qreal(row) / rows), Ink::Detail);

    for (int row = 0; row < rows; ++row) {
        const qreal top = qreal(row) / rows;
        const qreal bottom = qreal(row + 1) / rows;
        QList<qreal> keyEdges;
        // The front row gets only four edges. With 14 columns they sit at 1.5, 3, 11 and 12.5,
        // leaving a space bar eight keys wide in the middle.
        if (row == rows - 1) {
            keyEdges = {1.5, 3.0, columns - 3.0, columns - 1.5};
        } else {
            // Each row shifts 0.45 of a key more than the row behind it, wrapping below one: rows
            // 0, 1 and 2 get 0, 0.45 and 0.9, so every edge stays below columns.
            const qreal stagger = std::fmod(0.45 * row, 1.0);
            for (int key = 1; key < columns; ++key)
                keyEdges << key + stagger;
        }
        for (const qreal edge : keyEdges)
            canvas.line(at(edge / columns, top), at(edge / columns, bottom), Ink::Detail);
    }
}

} // namespace

QImage computerPicture(const ComputerStyle &style) {
    QImage image(style.size, QImage::Format_RGB32);
    image.fill(Qt::white);
    Canvas canvas(image, style);
    drawSystemUnit(canvas, style.fineDetail);
    drawMonitor(canvas, style.fineDetail);
    drawKeyboard(canvas, style.keyColumns, style.keyRows);
    return image;
}
