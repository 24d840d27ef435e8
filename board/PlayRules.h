#pragma once

#include "board/ArmyCode.h"

#include <QList>

// What an applied play does after it has shown the play count, in order.
enum class PlayStep {
    ShowYellowCount, // Label1 := YellowCount
    ShowBlackCount,  // Label2 := BlackCount
    SetTag,          // the cell's tag := CurrentArmy
    Paint,           // the cell's picture := the file named by CurrentPicture
};

struct PlayCase {
    int yellowChange = 0;
    int blackChange = 0;
    QList<PlayStep> steps;

    bool operator==(const PlayCase &) const = default;
};

// The play on a cell whose tag reads as `cell` while `army` is to move: a
// cell taken from the other army (or cleared by Empty) changes hands with its
// tag set before its picture; any other cell is painted first and then
// tagged, and the army to move gains one.
PlayCase playOn(int cell, ArmyCode army);
