#include "Module1.h"

#include "Platform.h"

namespace {

constexpr float SecondsPerDay = 86400.0f;

} // namespace

void WaitSeconds() {
    const float start = Timer();
    for (;;) {
        float now = Timer();
        // The clock starts again at 0 at midnight: a reading below the start
        // belongs to the next day.
        if (now < start)
            now += SecondsPerDay;
        const float end = start + static_cast<float>(Module1.WaitDuration);
        if (!(now < end))
            return;
        YieldToEvents();
    }
}
