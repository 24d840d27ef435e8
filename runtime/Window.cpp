#include "runtime/Window.h"

#include "runtime/Runtime.h"

#include <QCloseEvent>
#include <QMainWindow>

namespace Vb {

template <class Base> void WindowOf<Base>::closeEvent(QCloseEvent *event) {
    // The run time decides what closing means; the widget never closes itself.
    event->ignore();
    Runtime::get().closeBox(this);
}

template class WindowOf<QWidget>;
template class WindowOf<QMainWindow>;

ChildWindow::ChildWindow() {
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

} // namespace Vb
