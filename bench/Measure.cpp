/*
 * Collects the benchmark's measuring helpers. PaintWatch flags each paint of its widget.
 * TimeToRepaint clears that flag, runs an action and spins the event loop until the flag is set.
 * Median reduces the collected times, and SendClick drives widgets with synthetic clicks.
 */
#include "bench/Measure.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>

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
    // Returning false lets the paint still reach the widget, so watching never stops the drawing.
    return false;
}

double TimeToRepaint(PaintWatch &watch, const std::function<void()> &action) {
    watch.arm();
    QElapsedTimer timer;
    timer.start();
    action();
    watch.waitForPaint();
    const double micro = static_cast<double>(timer.nsecsElapsed()) / 1000.0;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return micro;
}

double Median(QList<double> samples) {
    std::sort(samples.begin(), samples.end());
    const qsizetype n = samples.size();
    // Example: {3, 1, 5, 2} sorts to 1, 2, 3, 5; n is 4, so the result is (2 + 3) / 2 = 2.5.
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

void SendClick(QWidget *widget) {
    const QPointF local = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}
