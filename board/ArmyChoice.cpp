/*
 * Maps an army to its picture file and command text, and draws which army starts; any code other
 * than Yellow gets Black's choice.
 */
#include "board/ArmyChoice.h"

#include "runtime/Platform.h"

ArmyChoice choiceFor(ArmyCode army) {
    if (army == ArmyCode::Yellow)
        return {QStringLiteral("yellowCN.bmp"), QStringLiteral("Command YELLOW")};
    return {QStringLiteral("blackCN.bmp"), QStringLiteral("Command BLACK")};
}

ArmyCode drawStarter() {
    Vb::randomizeFromClock();
    constexpr int draws = 100;
    int drawn = 0;
    for (int i = 0; i < draws; ++i)
        drawn = Vb::wholePart(2 * Vb::rnd() + 1);
    // Only the final draw counts; the 99 before it just advance the sequence.
    return drawn == 1 ? ArmyCode::Yellow : ArmyCode::Black;
}
