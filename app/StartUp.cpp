/*
 * Starts the program by loading the licence gate through the run time, then runs Qt's event loop
 * unless start-up already ended the program.
 */
#include "app/StartUp.h"

#include "app/frmAgree.h"
#include "runtime/Runtime.h"

#include <QApplication>

void startUp() {
    Vb::Runtime::get().dispatch([] { Vb::LoadWindow<frmAgree>(); });
}

int runProgram(QApplication &app, const QString &programFolder) {
    QApplication::setApplicationName(QStringLiteral("Torvel"));
    // The run time alone decides when the program ends.
    QApplication::setQuitOnLastWindowClosed(false);

    Vb::Runtime &rt = Vb::Runtime::get();
    rt.programFolder = programFolder;
    startUp();
    // If start-up ended the program, its exit status is returned without entering the loop.
    if (rt.ended())
        return rt.exitStatus();
    return app.exec();
}
