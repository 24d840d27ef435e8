/*
 * Builds the Outside used by the real program, binding each seam to Qt or the standard clock.
 * Notices go to showMessageBox, time of day comes from QTime, the seed is the system clock's tick
 * count, and end asks the event loop to exit.
 */
#include "runtime/Outside.h"

#include "runtime/Notice.h"

#include <QApplication>
#include <QDesktopServices>
#include <QTime>
#include <QUrl>
#include <chrono>

namespace Vb {

Outside Outside::real() {
    Outside o;
    o.notice = [](NoticeKind kind, const QString &title, const QString &text) {
        showMessageBox(kind == NoticeKind::Error, title, text);
    };
    o.beep = [] { QApplication::beep(); };
    o.openUrl = [](const QString &url) { QDesktopServices::openUrl(QUrl(url)); };
    o.secondsSinceMidnight = [] {
        // Milliseconds divided by 1000, so 3600500 ms gives 3600.5 seconds.
        return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
    };
    o.yieldToEvents = [] { QCoreApplication::processEvents(QEventLoop::AllEvents); };
    o.clockSeed = [] {
        return static_cast<quint64>(std::chrono::system_clock::now().time_since_epoch().count());
    };
    o.end = [](int status) { QCoreApplication::exit(status); };
    return o;
}

} // namespace Vb
