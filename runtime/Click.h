#pragma once

#include <QMouseEvent>
#include <QWidget>

namespace Vb {

// A click ends with the left button released inside the control.
inline bool releasedInside(const QWidget *control, const QMouseEvent *event) {
    return event->button() == Qt::LeftButton &&
           control->rect().contains(event->position().toPoint());
}

} // namespace Vb
