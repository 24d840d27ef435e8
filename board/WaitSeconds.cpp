#include "board/Module1.h"
#include "runtime/Platform.h"

namespace {

constexpr float SecondsPerDay = 86400.0f;

} // namespace

void WaitSeconds() {
    const float start = Vb::timeOfDay();
    for (;;) {
        float now = Vb::timeOfDay();
        // The clock starts again at 0 at midnight: a reading below the start
        // belongs to the next day.
        if (now < start)
            now += SecondsPerDay;
        const float end = start + static_cast<float>(Module1.WaitDuration);
        if (!(now < end))
            return;
        Vb::yieldToEvents();
    }
}
