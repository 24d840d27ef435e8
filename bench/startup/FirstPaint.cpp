/*
 * Lets a probe program end itself at its first real frame. The application-wide filter catches the
 * first paint of the named widget and, on a later event-loop pass, prints "painted" with the peak
 * resident size and exits.
 */
#include "bench/startup/FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

// The peak resident set size, in KiB.
long peakMemory() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

} // namespace

FirstPaint::FirstPaint(QString widgetName) : widgetName_(std::move(widgetName)) {}

bool FirstPaint::eventFilter(QObject *watched, QEvent *event) {
    if (!seen_ && event->type() == QEvent::Paint && watched->objectName() == widgetName_) {
        seen_ = true;
        // Report once the paint is done, then leave.
        QTimer::singleShot(0, [] {
            std::printf("painted %ld\n", peakMemory());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }
    return false;
}
