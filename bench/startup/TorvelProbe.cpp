// The real program's start, up to the first paint of the welcome screen: the
// same library and start-up function as torvel, with the program folder given
// as an argument.
#include "app/StartUp.h"
#include "bench/startup/FirstPaint.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    FirstPaint probe(QStringLiteral("frmWelcome"));
    app.installEventFilter(&probe);
    return runProgram(app, argc > 1 ? QString::fromLocal8Bit(argv[1])
                                    : QCoreApplication::applicationDirPath());
}
