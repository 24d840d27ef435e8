#pragma once

#include <QList>
#include <QWidget>

class QAction;
class QCloseEvent;

namespace Vb {

// What the run time needs to know of every window of the program.
class Window {
public:
    virtual ~Window() = default;

    virtual const char *name() const = 0;
    virtual QWidget *widget() = 0;

    // Runs once each time the window is built from its design.
    virtual void Load() {}

    // A child window of the frame is shown inside it as soon as it is loaded.
    virtual bool isFrameChild() const { return false; }
    virtual bool opensMaximised() const { return false; }
    // A fixed dialog frame: the child window cannot be resized.
    virtual bool hasFixedFrame() const { return false; }

    // Menu entries that replace the frame's own while this window is the
    // active child; none by default.
    virtual QList<QAction *> menuEntries() const { return {}; }
};

// Joins a Qt widget class to Window. The close box is the run time's business:
// it unloads the window (and, for the frame, its children first).
template <class Base> class WindowOf : public Base, public Window {
public:
    using Base::Base;
    QWidget *widget() override { return this; }

protected:
    void closeEvent(QCloseEvent *event) override;
};

// A window that lives inside the frame. It has no control box: a title bar
// without a window menu or buttons.
class ChildWindow : public WindowOf<QWidget> {
public:
    ChildWindow();
    bool isFrameChild() const override { return true; }
};

} // namespace Vb
