/*
 * Times how long an action takes to show on screen: the filter flags any paint of the watched
 * widget, and timeToRepaint clears the flag, runs the action and handles events until the flag is
 * set.
 */
#include "bench/PaintWatch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

PaintWatch::PaintWatch(QWidget *widget) {
    widget->installEventFilter(this);
}

void PaintWatch::waitForPaint() {
    while (!painted_)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool PaintWatch::eventFilter(QObject *, QEvent *event) {
    if (event->type() == QEvent::Paint)
        painted_ = true;
    return false;
}

double timeToRepaint(PaintWatch &watch, const std::function<void()> &action) {
    watch.arm();
    QElapsedTimer timer;
    timer.start();
    action();
    watch.waitForPaint();
    // Nanoseconds divided by 1000: 2,500,000 ns gives 2500.0.
    const double micro = static_cast<double>(timer.nsecsElapsed()) / 1000.0;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return micro;
}
