#pragma once

#include "board/ArmyCode.h"
#include "board/Board.h"
#include "runtime/Runtime.h"

#include <array>

class QAction;
class QPushButton;

namespace Vb {
class Image;
class Label;
} // namespace Vb

// The playing field: the board of cells, the two army discs, the buttons
// "Reset" and "Determine Who Starts" and the counters. The game state lives in
// Module1, so it outlasts the window.
//
// The cells form the control array Image6: cell i is Image6[i], with
// objectName "Image6_<i>" and its index as its accessible name.
class Form1 : public Vb::ChildWindow {
public:
    static constexpr char Name[] = "Form1";
    const char *name() const override { return Name; }
    bool opensMaximised() const override { return true; }
    QList<QAction *> menuEntries() const override { return {xdirect, xexit}; }

    Form1();

    void Load() override;
    void Command1_Click();
    void Command2_Click();
    void Image1_Click();
    void Image3_Click();
    void Image2_Click();
    void Image6_Click(int index);
    void xdirect_Click();
    void xexit_Click();

    QPushButton *Command1;                     // "Reset": every cell empty again, counters to 0
    QPushButton *Command2;                     // "Determine Who Starts": draws the army to move
    Vb::Image *Image1;                         // the yellow disc: yellow is to move
    Vb::Label *Label1;                         // YellowCount, yellow's territory
    Vb::Label *Label5;                         // "Trial Count", naming Label4
    Vb::Label *Label4;                         // PlayCount, the plays made in this turn
    Vb::Label *Label6;                         // names the army to move ("Command YELLOW")
    Vb::Image *Image3;                         // the black disc: black is to move
    Vb::Label *Label2;                         // BlackCount, black's territory
    Vb::Image *Image2;                         // the white disc; hidden, so never clicked
    Vb::Label *Label3;                         // "Correction"; hidden, and nothing uses it
    std::array<Vb::Image *, CellCount> Image6; // the cells; tags "1", "2" or "3"

    QAction *xdirect; // "Directions": loads the rules window Form2
    QAction *xexit;   // "Exit": unloads the board; the game state stays

private:
    void chooseArmy(ArmyCode army);
};
