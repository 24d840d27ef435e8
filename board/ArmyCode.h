#pragma once

#include <QString>

// What occupies a cell, and which army is to move. A cell carries its code as
// the decimal digit in its tag.
enum class ArmyCode { Yellow = 1, Empty = 2, Black = 3 };

// The tag text of a code: "1", "2" or "3".
inline QString tagText(ArmyCode code) {
    return QString::number(static_cast<int>(code));
}

// The plays a turn allows.
inline constexpr int PlaysPerTurn = 10;
