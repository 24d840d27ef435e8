#include "Notice.h"

#include "Runtime.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

namespace {

QString titleForNotices() {
    // Before the frame has set AppTitle, the program's own name stands in.
    return AppTitle().isEmpty() ? QCoreApplication::applicationName() : AppTitle();
}

} // namespace

void ShowMessageBox(bool error, const QString &title, const QString &text) {
    QWidget *owner = QApplication::activeWindow();
    QMessageBox box(error ? QMessageBox::Critical : QMessageBox::NoIcon, title, text,
                    QMessageBox::Ok, owner);
    box.setObjectName(error ? QStringLiteral("errorNotice") : QStringLiteral("notice"));
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void ShowNotice(const QString &text) {
    Runtime::get().outside.notice(NoticeKind::Notice, titleForNotices(), text);
}

void ShowErrorNotice(const QString &text) {
    Runtime::get().outside.notice(NoticeKind::Error, titleForNotices(), text);
}
