#include "board/Module1.h"
#include "runtime/Platform.h"

namespace {

constexpr int LastSlot = 100;

// Draws numbers from 1 to HalfSize and puts each into the first empty slot
// unless an earlier slot holds it already, until slot HalfSize is filled.
void fillRandom(std::array<int, 101> &list) {
    const int listSize = Module1.ListSize;
    if (listSize < 2 || listSize > 2 * LastSlot || listSize % 2 != 0)
        return;
    Module1.HalfSize = listSize / 2;
    const int half = Module1.HalfSize;
    for (int i = 1; i <= half; ++i)
        list[i] = 0;
    const auto draw = [half] { return Vb::wholePart(half * Vb::rnd() + 1); };
    list[1] = draw();
    while (list[half] == 0) {
        const int v = draw();
        for (int i = 1; i <= half; ++i) {
            if (list[i] == v)
                break;
            if (list[i] == 0) {
                list[i] = v;
                break;
            }
        }
    }
}

} // namespace

void FillRandomA() {
    fillRandom(Module1.RandomListA);
}
void FillRandomB() {
    fillRandom(Module1.RandomListB);
}
