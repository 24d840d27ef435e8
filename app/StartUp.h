#pragma once

#include <QString>

class QApplication;

// The program's start: loads the licence gate, which shows if its Load left
// it loaded.
void startUp();

// The program's run: names the application, starts it from the program
// folder and handles the windows' events until the program ends. Answers the
// program's exit status.
int runProgram(QApplication &app, const QString &programFolder);
