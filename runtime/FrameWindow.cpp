#include "runtime/FrameWindow.h"

#include <QAction>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace Vb {

namespace {

// A control whose size hint changes (a label given a new caption, a cell a new
// picture) asks its window for a layout. Left alone, the request would make
// the child's holder measure its title bar again on every such change. A
// layout of the child's own sees the request before any event filter does.
class NoLayoutRequests : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *event) override {
        return event->type() == QEvent::LayoutRequest;
    }
};

} // namespace

FrameWindow::FrameWindow() : area_(new QMdiArea(this)) {
    setCentralWidget(area_);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    // When a child goes, the area itself activates the one next behind it.
    area_->setActivationOrder(QMdiArea::StackingOrder);
    connect(area_, &QMdiArea::subWindowActivated, this, [this] { followActiveChild(); });
}

void FrameWindow::setCaption(const QString &caption) {
    caption_ = caption;
    refreshTitle();
}

void FrameWindow::resizeClientArea(const QSize &size) {
    // The window's size takes in the menu bar, which may wrap when narrow.
    int menuHeight = menuBar()->heightForWidth(size.width());
    if (menuHeight < 0)
        menuHeight = menuBar()->sizeHint().height();
    resize(size.width(), size.height() + menuHeight);
}

void FrameWindow::setOwnMenu(const QList<QAction *> &entries) {
    ownMenu_ = entries;
    refreshMenu();
}

QMdiSubWindow *FrameWindow::holderOf(Window *child) const {
    for (QMdiSubWindow *sub : area_->subWindowList())
        if (sub->widget() == child->widget())
            return sub;
    return nullptr;
}

Window *FrameWindow::activeChild() const {
    QMdiSubWindow *sub = area_->activeSubWindow();
    return sub ? dynamic_cast<Window *>(sub->widget()) : nullptr;
}

void FrameWindow::showChild(Window *child) {
    QWidget *content = child->widget();
    // The child's own flags say which title-bar buttons it has.
    QMdiSubWindow *sub = area_->addSubWindow(content, content->windowFlags());
    // Installed after the holder's own filter, so it sees the events first.
    content->installEventFilter(new NoLayoutRequests(content));
    sub->setWindowTitle(content->windowTitle());
    sub->setObjectName(QString::fromLatin1(child->name()) + QStringLiteral("Holder"));
    // No control box: no window menu either, by mouse or by key.
    if (!(content->windowFlags() & Qt::WindowSystemMenuHint))
        sub->setSystemMenu(nullptr);
    if (child->opensMaximised()) {
        sub->showMaximized();
    } else {
        sub->show();
        if (child->hasFixedFrame())
            sub->setFixedSize(sub->size());
    }
    area_->setActiveSubWindow(sub);
    sub->raise();
    followActiveChild();
}

void FrameWindow::removeChild(Window *child) {
    QMdiSubWindow *sub = holderOf(child);
    if (!sub)
        return;
    // The holder takes the child's widget with it when it goes; a handler of
    // the child may still be running, so it goes later.
    area_->removeSubWindow(sub);
    sub->hide();
    sub->deleteLater();
    followActiveChild();
}

void FrameWindow::followActiveChild() {
    refreshMenu();
    refreshTitle();
}

void FrameWindow::refreshMenu() {
    QList<QAction *> wanted = ownMenu_;
    if (Window *child = activeChild()) {
        const QList<QAction *> own = child->menuEntries();
        if (!own.isEmpty())
            wanted = own;
    }
    if (wanted == shown_ && menuBar()->actions() == shown_)
        return;
    for (QAction *action : menuBar()->actions())
        menuBar()->removeAction(action);
    menuBar()->addActions(wanted);
    shown_ = wanted;
}

void FrameWindow::refreshTitle() {
    // The holders of maximised children write the frame's title too, each in
    // its own way as it is shown, hidden or activated; this has the last word.
    QMdiSubWindow *sub = area_->activeSubWindow();
    const QString title = sub && sub->isMaximized() && !sub->windowTitle().isEmpty()
                              ? QStringLiteral("%1 - [%2]").arg(caption_, sub->windowTitle())
                              : caption_;
    if (windowTitle() != title)
        setWindowTitle(title);
}

} // namespace Vb
