#include "runtime/Notice.h"

#include "runtime/Runtime.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionTitleBar>

namespace Vb {

namespace {

QString titleForNotices() {
    // Before the frame has set AppTitle, the program's own name stands in.
    return AppTitle().isEmpty() ? QCoreApplication::applicationName() : AppTitle();
}

// How wide a window must be for its title bar to show the whole title beside
// a window menu and all three buttons. The window system draws that bar, out
// of our reach; window managers give the title less room than the style's own
// title bar does (Openbox's Clearlooks half as much again), so this counts the
// style's room for the menu and the buttons twice.
int widthForTitle(const QWidget &window, const QString &title) {
    QStyleOptionTitleBar bar;
    bar.initFrom(&window);
    bar.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    const QStyle *style = window.style();
    bar.rect = QRect(0, 0, 1000, style->pixelMetric(QStyle::PM_TitleBarHeight, &bar, &window));
    const int room =
        style->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, &window).width();
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true); // as title bars commonly draw it
    return 2 * (bar.rect.width() - room) + QFontMetrics(font).horizontalAdvance(title);
}

// A message box sizes itself to its text and buttons whenever it is shown; a
// spacer across the foot of its grid keeps it at least `width` wide.
void keepAtLeast(QMessageBox &box, int width) {
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    const QMargins margins = grid->contentsMargins();
    grid->addItem(new QSpacerItem(width - margins.left() - margins.right(), 0, QSizePolicy::Minimum,
                                  QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

void showMessageBox(bool error, const QString &title, const QString &text) {
    QWidget *owner = QApplication::activeWindow();
    QMessageBox box(error ? QMessageBox::Critical : QMessageBox::NoIcon, title, text,
                    QMessageBox::Ok, owner);
    box.setObjectName(error ? QStringLiteral("errorNotice") : QStringLiteral("notice"));
    box.setWindowModality(Qt::ApplicationModal);
    keepAtLeast(box, widthForTitle(box, title));
    box.exec();
}

void ShowNotice(const QString &text) {
    Runtime::get().outside.notice(NoticeKind::Notice, titleForNotices(), text);
}

void ShowErrorNotice(const QString &text) {
    Runtime::get().outside.notice(NoticeKind::Error, titleForNotices(), text);
}

} // namespace Vb
