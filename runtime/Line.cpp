#include "runtime/Line.h"

#include "runtime/Colors.h"

#include <QPainter>
#include <cmath>

namespace Vb {

Line::Line(QWidget *parent, QPoint from, QPoint to, quint32 color, int width)
    : QWidget(parent), from_(from), to_(to), color_(color), width_(width) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(QRect(from, to).normalized().adjusted(0, 0, width, width));
}

void Line::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setPen(QPen(Vb::color(color_), width_, Qt::SolidLine, Qt::FlatCap));
    // A wide line grows below a flat line and right of a steep one, so that
    // its first row or column is the one its points name.
    const QPoint run = to_ - from_;
    const double half = width_ / 2.0;
    const QPointF across =
        std::abs(run.x()) >= std::abs(run.y()) ? QPointF(0, half) : QPointF(half, 0);
    const QPointF shift = across - QPointF(pos());
    painter.drawLine(QPointF(from_) + shift, QPointF(to_) + shift);
}

} // namespace Vb
