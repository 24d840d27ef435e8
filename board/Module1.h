#pragma once

#include "board/ArmyCode.h"

#include <QString>
#include <array>
#include <optional>

// What CurrentPicture holds once it is set: the number 0 while no army has
// been chosen, otherwise the bare file name of the current army's picture.
class ArmyPicture {
public:
    static ArmyPicture Zero() { return ArmyPicture(); }
    static ArmyPicture File(const QString &name) { return ArmyPicture(name); }

    bool isZero() const { return !fileName_.has_value(); }
    // Only for a picture that is not the number 0.
    const QString &fileName() const { return *fileName_; }

    bool operator==(const ArmyPicture &) const = default;

private:
    ArmyPicture() = default;
    explicit ArmyPicture(const QString &name) : fileName_(name) {}

    std::optional<QString> fileName_;
};

// The program's shared module: values that live from start to end. A value
// that has never been set is empty (std::nullopt) and reads as 0.
struct Module1Variables {
    // Seconds that WaitSeconds waits; the frame sets it when it loads.
    int WaitDuration = 0;

    // The game state; only the board window reads or writes it.
    std::optional<ArmyPicture> CurrentPicture; // the current army's picture file, or 0
    std::optional<int> BlackCount;             // black's territory
    std::optional<int> YellowCount;            // yellow's territory
    std::optional<ArmyCode> CurrentArmy;       // the army to move
    std::optional<int> PlayCount;              // plays made in this turn

    // What the two fill routines work on; ListSize must be an even number from
    // 2 to 200 for a fill to do anything, and nothing in the program sets it.
    int ListSize = 0;
    int HalfSize = 0;
    std::array<int, 101> RandomListA{};
    std::array<int, 101> RandomListB{};
};

extern Module1Variables Module1;

// A fresh module, as at program start.
void resetModule1();

// An empty value reads as 0.
inline int valueOf(const std::optional<int> &value) {
    return value.value_or(0);
}

// The module's three routines below are called by nothing in the program yet;
// they are kept, working and tested, for the windows that may use them.

// Returns once WaitDuration seconds have passed, letting the windows handle
// their events meanwhile.
void WaitSeconds();

// Fill slots 1 to ListSize / 2 of RandomListA (or B) with the numbers 1 to
// ListSize / 2, each once, in random order.
void FillRandomA();
void FillRandomB();
