#pragma once

#include <QString>

namespace Vb {

// Small services of the system, each through the run time's seam (Outside).
void beep();
void openWebAddress(const QString &url);

// The time of day in seconds since midnight, with fractions of a second.
float timeOfDay();

// Lets the windows handle what is waiting. If a handler run meanwhile ended
// the program, the caller is unwound as well.
void yieldToEvents();

// The one pseudo-random sequence.
void randomizeFromClock();
void randomize(quint64 seed);
double rnd();                // 0 <= r < 1
int wholePart(double value); // the largest whole number not above value

} // namespace Vb
