#include "ArmyChoice.h"

#include "Platform.h"

ArmyChoice ChoiceFor(ArmyCode army) {
    if (army == ArmyCode::Yellow)
        return {army, QStringLiteral("yellowCN.bmp"), QStringLiteral("Command YELLOW")};
    return {army, QStringLiteral("blackCN.bmp"), QStringLiteral("Command BLACK")};
}

ArmyCode DrawStarter() {
    RandomizeFromClock();
    constexpr int draws = 100;
    int drawn = 0;
    for (int i = 0; i < draws; ++i)
        drawn = Int(2 * Rnd() + 1);
    return drawn == 1 ? ArmyCode::Yellow : ArmyCode::Black;
}
