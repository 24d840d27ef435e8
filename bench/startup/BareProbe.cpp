// A bare Qt program of the same shape as Torvel's start: a maximised frame
// with a menu and one maximised child window holding a label.
#include "bench/startup/FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    FirstPaint probe(QStringLiteral("child"));
    app.installEventFilter(&probe);

    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("Bare"));
    auto *area = new QMdiArea(&frame);
    frame.setCentralWidget(area);
    for (const char *entry : {"Game Rules", "Start", "About", "Exit"})
        frame.menuBar()->addAction(QString::fromLatin1(entry));

    auto *child = new QWidget;
    child->setObjectName(QStringLiteral("child"));
    auto *label = new QLabel(QStringLiteral("Version 2.0.0"), child);
    label->move(100, 100);
    QMdiSubWindow *holder = area->addSubWindow(child);
    frame.showMaximized();
    holder->showMaximized();
    return QApplication::exec();
}
