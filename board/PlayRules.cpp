/*
 * Maps a cell's tag and the army to move to the change in each count and the ordered update steps.
 */
#include "board/PlayRules.h"

PlayCase playOn(int cell, ArmyCode army) {
    using enum PlayStep;
    constexpr int yellow = static_cast<int>(ArmyCode::Yellow);
    constexpr int black = static_cast<int>(ArmyCode::Black);
    const QList<PlayStep> changeHands{ShowYellowCount, ShowBlackCount, SetTag, Paint};

    // Example: a yellow cell clicked while black is to move gives yellow -1 and black +1, and the
    // tag is set before the picture.
    if (cell == yellow && army == ArmyCode::Black)
        return {-1, +1, changeHands};
    if (cell == black && army == ArmyCode::Yellow)
        return {+1, -1, changeHands};
    if (cell == yellow && army == ArmyCode::Empty)
        return {-1, 0, changeHands};
    if (cell == black && army == ArmyCode::Empty)
        return {0, -1, changeHands};

    // An empty cell, or a cell of the army to move.
    switch (army) {
    case ArmyCode::Black:
        return {0, +1, {ShowBlackCount, ShowYellowCount, Paint, SetTag}};
    case ArmyCode::Yellow:
        return {+1, 0, {ShowYellowCount, ShowBlackCount, Paint, SetTag}};
    case ArmyCode::Empty:
        // With Empty to move on an empty cell, no count changes; the cell is painted and then
        // tagged.
        break;
    }
    return {0, 0, {Paint, SetTag}};
}
