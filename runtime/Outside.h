#pragma once

#include <QString>
#include <functional>

namespace Vb {

enum class NoticeKind { Notice, Error };

// Everything the outside world provides. The real program uses the real
// thing (Outside::real()); tests put recorders or fixtures in its place
// through Runtime::get().outside.
struct Outside {
    std::function<void(NoticeKind, const QString &title, const QString &text)> notice;
    std::function<void()> beep;
    std::function<void(const QString &url)> openUrl;
    std::function<float()> secondsSinceMidnight;
    std::function<void()> yieldToEvents;
    std::function<quint64()> clockSeed;
    std::function<void(int status)> end;

    static Outside real();
};

} // namespace Vb
