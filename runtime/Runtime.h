#pragma once

#include "Failure.h"
#include "Window.h"

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <string>
#include <vector>

class FrameWindow;

enum class NoticeKind { Notice, Error };

// Everything the outside world provides. The real program uses the defaults;
// tests put recorders or fixtures in their place.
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

// The window run time: which windows are loaded, the frame, the handler
// dispatch point and the program's end.
class Runtime {
public:
    static Runtime &get();

    Outside outside = Outside::real();

    // Every handler runs through here. EndProgram ends the program with
    // status 0; any other failure shows an error notice and ends it with
    // status 1. When the outermost handler returns and no window is loaded,
    // the program ends.
    void dispatch(const std::function<void()> &handler);

    Window *find(const std::string &name) const;
    bool isLoaded(const Window *window) const;
    bool anyLoaded() const { return !loaded_.empty(); }
    FrameWindow *frame() const;

    // Building and showing, for LoadWindow<W>().
    void adopt(Window *window);
    void show(Window *window);
    void unload(Window *window);
    void closeBox(Window *window);

    bool ended() const { return ended_; }
    int exitStatus() const { return exitStatus_; }

    // Back to a fresh start: unloads every window without any handler and
    // forgets that the program ended (tests).
    void reset();

    QString appTitle;
    QString programFolder;

private:
    void endProgram(int status);

    std::map<std::string, Window *> loaded_;
    int depth_ = 0;
    bool ended_ = false;
    int exitStatus_ = 0;
};

template <class W> W *FindWindow() {
    return static_cast<W *>(Runtime::get().find(W::Name));
}

// Builds W from its design and runs its Load, unless it is loaded already, in
// which case nothing at all happens. A child of the frame is then shown as the
// active child.
template <class W> W *LoadWindow() {
    Runtime &rt = Runtime::get();
    if (W *w = FindWindow<W>())
        return w;
    W *w = new W;
    rt.adopt(w);
    w->Load();
    if (rt.isLoaded(w))
        rt.show(w);
    return w;
}

// The window closes and what its controls held is gone. A handler of the
// window may go on running to its end.
template <class W> void UnloadWindow() {
    if (W *w = FindWindow<W>())
        Runtime::get().unload(w);
}

// Ends the program at once: no further handler runs and nothing is saved.
[[noreturn]] void EndProgram();

// Connects a signal to a handler that runs through the dispatch point.
template <class Sender, class Signal, class Handler>
void OnEvent(Sender *sender, Signal signal, QObject *context, Handler handler) {
    QObject::connect(sender, signal, context, [handler]() { Runtime::get().dispatch(handler); });
}

const QString &AppTitle();
void SetAppTitle(const QString &title);
const QString &ProgramFolder();
