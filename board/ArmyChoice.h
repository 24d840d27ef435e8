#pragma once

#include "board/ArmyCode.h"

#include <QString>

// What choosing an army writes besides the play count and the army itself.
struct ArmyChoice {
    QString pictureFile; // a bare file name in the program folder
    QString command;     // what Label6 shows
};

// For Yellow or Black.
ArmyChoice choiceFor(ArmyCode army);

// The picture file of the hidden white disc, which makes Empty the army.
inline constexpr char EmptyPictureFile[] = "whiteCN.bmp";

// Seeds the random sequence from the clock and draws 100 times a number that
// is 1 or 2 with even chances; the last one decides: 1 is Yellow, else Black.
ArmyCode drawStarter();
