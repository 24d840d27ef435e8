#include "Platform.h"

#include "Notice.h"
#include "Runtime.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QTime>
#include <QUrl>
#include <chrono>
#include <cmath>
#include <random>

namespace {

std::mt19937_64 &generator() {
    static std::mt19937_64 engine;
    return engine;
}

} // namespace

Outside Outside::real() {
    Outside o;
    o.notice = [](NoticeKind kind, const QString &title, const QString &text) {
        ShowMessageBox(kind == NoticeKind::Error, title, text);
    };
    o.beep = [] { QApplication::beep(); };
    o.openUrl = [](const QString &url) { QDesktopServices::openUrl(QUrl(url)); };
    o.secondsSinceMidnight = [] {
        return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
    };
    o.yieldToEvents = [] { QCoreApplication::processEvents(QEventLoop::AllEvents); };
    o.clockSeed = [] {
        return static_cast<quint64>(std::chrono::system_clock::now().time_since_epoch().count());
    };
    o.end = [](int status) { QCoreApplication::exit(status); };
    return o;
}

void Beep() {
    Runtime::get().outside.beep();
}
void OpenWebAddress(const QString &url) {
    Runtime::get().outside.openUrl(url);
}
float Timer() {
    return Runtime::get().outside.secondsSinceMidnight();
}

void YieldToEvents() {
    Runtime::get().outside.yieldToEvents();
    if (Runtime::get().ended())
        throw ProgramEnd{};
}

void RandomizeFromClock() {
    Randomize(Runtime::get().outside.clockSeed());
}
void Randomize(quint64 seed) {
    generator().seed(seed);
}

double Rnd() {
    // 53 random bits make a double in [0, 1).
    return static_cast<double>(generator()() >> 11) * 0x1.0p-53;
}

int Int(double value) {
    return static_cast<int>(std::floor(value));
}
