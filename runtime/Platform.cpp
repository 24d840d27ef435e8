/*
 * Sends system services through Runtime's Outside so that they can be replaced. One default-seeded
 * 64-bit Mersenne Twister is shared by randomize and rnd.
 */
#include "runtime/Platform.h"

#include "runtime/Runtime.h"

#include <cmath>
#include <random>

namespace Vb {

namespace {

std::mt19937_64 &generator() {
    // Without a call to randomize, each run gives the same sequence.
    static std::mt19937_64 engine;
    return engine;
}

} // namespace

void beep() {
    Runtime::get().outside.beep();
}
void openWebAddress(const QString &url) {
    Runtime::get().outside.openUrl(url);
}
float timeOfDay() {
    return Runtime::get().outside.secondsSinceMidnight();
}

void yieldToEvents() {
    Runtime::get().outside.yieldToEvents();
    // The dispatch point catches ProgramEnd and finds ended already set.
    if (Runtime::get().ended())
        throw ProgramEnd{};
}

void randomizeFromClock() {
    randomize(Runtime::get().outside.clockSeed());
}
void randomize(quint64 seed) {
    generator().seed(seed);
}

double rnd() {
    // 53 random bits make a double in [0, 1).
    return static_cast<double>(generator()() >> 11) * 0x1.0p-53;
}

int wholePart(double value) {
    // This uses floor, so -2.5 gives -3, where truncation would give -2.
    return static_cast<int>(std::floor(value));
}

} // namespace Vb
