// The real program's start, up to the first paint of the welcome screen: the
// same library and start-up path as torvel, with the program folder given as
// an argument.
#include "FirstPaint.h"
#include "Runtime.h"
#include "StartUp.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torvel"));
    QApplication::setQuitOnLastWindowClosed(false);
    FirstPaint probe(QStringLiteral("frmWelcome"));
    app.installEventFilter(&probe);

    Runtime &rt = Runtime::get();
    rt.programFolder =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QCoreApplication::applicationDirPath();
    RunStartUp();
    if (rt.ended())
        return rt.exitStatus();
    return QApplication::exec();
}
