/*
 * Delivers a left click straight to a widget, bypassing the window system: both events are sent
 * synchronously at the widget's centre, for example (50, 25) in a 100 by 50 widget.
 */
#include "bench/SendClick.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

void sendClick(QWidget *widget) {
    const QPointF local = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}
