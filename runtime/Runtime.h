#pragma once

#include "runtime/Outside.h"
#include "runtime/RunTimeError.h"
#include "runtime/Window.h"

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <string>

namespace Vb {

class FrameWindow;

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

    // Takes a window freshly built from its design: runs its Load and, if the
    // Load left it loaded, shows it (LoadWindow<W>()).
    Window *load(Window *fresh);
    // The window closes; it is discarded once no handler of it runs.
    void unload(Window *window);
    // The user closed the window with its close box.
    void closeBox(Window *window);

    bool ended() const { return ended_; }
    int exitStatus() const { return exitStatus_; }

    // Back to a fresh start: unloads every window without any handler and
    // forgets that the program ended (tests).
    void reset();

    QString appTitle;
    QString programFolder;

private:
    void show(Window *window);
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
    if (W *loaded = FindWindow<W>())
        return loaded;
    return static_cast<W *>(Runtime::get().load(new W));
}

// The window closes and what its controls held is gone. A handler of the
// window may go on running to its end.
template <class W> void UnloadWindow() {
    if (W *window = FindWindow<W>())
        Runtime::get().unload(window);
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

} // namespace Vb
