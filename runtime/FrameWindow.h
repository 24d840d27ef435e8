#pragma once

#include "runtime/Window.h"

#include <QList>
#include <QMainWindow>

class QMdiArea;
class QMdiSubWindow;

namespace Vb {

// The multiple-document frame: hosts the child windows in its client area and
// hands its menu bar to the active child while that child has entries of its
// own.
class FrameWindow : public WindowOf<QMainWindow> {
public:
    FrameWindow();

    QMdiArea *childArea() const { return area_; }

    void showChild(Window *child);
    void removeChild(Window *child);

    // The frame's own caption. While a maximised child is active, the title
    // bar adds the child's caption in brackets: "Frame - [Child]".
    void setCaption(const QString &caption);

    // The size of the client area, below the menu bar, while the frame is
    // neither maximised nor minimised.
    void resizeClientArea(const QSize &size);

    // The entries the frame shows while no child with a menu is active.
    void setOwnMenu(const QList<QAction *> &entries);

    // The child window that is active, or none.
    Window *activeChild() const;

private:
    void followActiveChild();
    void refreshMenu();
    void refreshTitle();
    QMdiSubWindow *holderOf(Window *child) const;

    QMdiArea *area_;
    QString caption_;
    QList<QAction *> ownMenu_;
    QList<QAction *> shown_;
};

} // namespace Vb
