#pragma once

#include <QString>

// Small services of the system, each through the run time's seam.
void Beep();
void OpenWebAddress(const QString &url);

// The time of day in seconds since midnight, with fractions of a second.
float Timer();

// Lets the windows handle what is waiting. If a handler run meanwhile ended
// the program, the caller is unwound as well.
void YieldToEvents();

// The one pseudo-random sequence.
void RandomizeFromClock();
void Randomize(quint64 seed);
double Rnd();          // 0 <= r < 1
int Int(double value); // the largest whole number not above value
