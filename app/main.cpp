/*
 * Creates and names the Qt application and points the run time at the executable's folder. It then
 * runs start-up and returns the exit status, or runs Qt's event loop.
 */
#include "Runtime.h"
#include "StartUp.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torvel"));
    // The run time alone decides when the program ends.
    QApplication::setQuitOnLastWindowClosed(false);

    Runtime &rt = Runtime::get();
    rt.programFolder = QCoreApplication::applicationDirPath();
    RunStartUp();
    if (rt.ended())
        return rt.exitStatus();
    return QApplication::exec();
}
