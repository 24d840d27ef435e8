/*
 * Runtime is one shared instance that holds the loaded windows by name, the nesting depth of
 * running handlers, and whether and how the program ended. Handlers run through dispatch, which
 * turns ProgramEnd and errors into endProgram. It also ends the program once the outermost handler
 * returns with no window loaded. load registers a window before running its Load, and show places
 * frame children inside the frame. unload, closeBox and reset remove windows and defer their
 * deletion.
 */
#include "runtime/Runtime.h"

#include "runtime/FrameWindow.h"
#include "runtime/Notice.h"
#include "runtime/SharedFile.h"

#include <exception>

namespace Vb {

Runtime &Runtime::get() {
    static Runtime runtime;
    return runtime;
}

void Runtime::dispatch(const std::function<void()> &handler) {
    // After the end, queued events reach no handler.
    if (ended_)
        return;
    // Handlers nest through yieldToEvents, so depth_ lets only the outermost one check for the
    // end.
    ++depth_;
    try {
        handler();
    } catch (const ProgramEnd &) {
        --depth_;
        if (!ended_) // else a handler run while this one waited has ended it
            endProgram(0);
        return;
    } catch (const RunTimeError &error) {
        --depth_;
        ShowErrorNotice(error.notice());
        endProgram(1);
        return;
    } catch (const std::exception &error) {
        --depth_;
        ShowErrorNotice(QStringLiteral("Unexpected failure\n\nReason: ") +
                        QString::fromLocal8Bit(error.what()));
        endProgram(1);
        return;
    }
    --depth_;
    // A handler that unloads the last window ends the program only when it is not nested inside
    // another.
    if (depth_ == 0 && loaded_.empty())
        endProgram(0);
}

Window *Runtime::find(const std::string &name) const {
    auto it = loaded_.find(name);
    return it == loaded_.end() ? nullptr : it->second;
}

bool Runtime::isLoaded(const Window *window) const {
    auto it = loaded_.find(window->name());
    // This compares the pointer as well as the name, so a different window under the same name
    // does not count.
    return it != loaded_.end() && it->second == window;
}

FrameWindow *Runtime::frame() const {
    for (const auto &[name, window] : loaded_)
        if (auto *frame = dynamic_cast<FrameWindow *>(window))
            return frame;
    return nullptr;
}

Window *Runtime::load(Window *fresh) {
    // Registered before Load so that Load can find or unload its own window; if it does unload it,
    // the window is not shown.
    loaded_[fresh->name()] = fresh;
    fresh->Load();
    if (isLoaded(fresh))
        show(fresh);
    return fresh;
}

// How a loaded window shows: a child inside the frame, which itself stays
// hidden until its first child shows; the start-up window on its own, with
// the keyboard focus on its first control.
void Runtime::show(Window *window) {
    if (window->isFrameChild()) {
        FrameWindow *host = frame();
        if (!host)
            throw RunTimeError(QStringLiteral("A child window needs the main window"),
                               QString::fromLatin1(window->name()), {});
        // The frame first shows maximised when its first child needs it.
        if (!host->isVisible())
            host->showMaximized();
        host->showChild(window);
        return;
    }
    // The frame is not shown here; its first child shows it.
    if (dynamic_cast<FrameWindow *>(window))
        return;
    QWidget *widget = window->widget();
    if (window->opensMaximised())
        widget->showMaximized();
    else
        widget->show();
    widget->activateWindow();
    widget->setFocus();
}

void Runtime::unload(Window *window) {
    if (!isLoaded(window))
        return;
    // Erased first, so a second unload of the same window returns early at isLoaded.
    loaded_.erase(window->name());
    if (window->isFrameChild()) {
        if (FrameWindow *host = frame())
            host->removeChild(window);
        else
            window->widget()->deleteLater();
        return;
    }
    window->widget()->hide();
    window->widget()->deleteLater();
}

void Runtime::closeBox(Window *window) {
    dispatch([this, window] {
        if (dynamic_cast<FrameWindow *>(window)) {
            // Closing the frame unloads its children first.
            for (const auto &[name, other] : std::map(loaded_))
                if (other->isFrameChild())
                    unload(other);
        }
        unload(window);
    });
}

void Runtime::endProgram(int status) {
    ended_ = true;
    exitStatus_ = status;
    // An unfinished write is abandoned, which leaves the old file in place.
    SharedFileNumber().abandon();
    for (const auto &[name, window] : std::map(loaded_))
        window->widget()->hide();
    // end may be left empty in place of the real one.
    if (outside.end)
        outside.end(status);
}

void Runtime::reset() {
    SharedFileNumber().abandon();
    // Children go first, so that the frame never outlives its holders.
    for (bool children : {true, false})
        for (const auto &[name, window] : std::map(loaded_))
            if (window->isFrameChild() == children)
                unload(window);
    depth_ = 0;
    ended_ = false;
    exitStatus_ = 0;
    appTitle.clear();
}

void EndProgram() {
    throw ProgramEnd{};
}

const QString &AppTitle() {
    return Runtime::get().appTitle;
}
void SetAppTitle(const QString &title) {
    Runtime::get().appTitle = title;
}
const QString &ProgramFolder() {
    return Runtime::get().programFolder;
}

} // namespace Vb
