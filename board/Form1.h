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

    QPushButton *Command1;
    QPushButton *Command2;
    Vb::Image *Image1;
    Vb::Label *Label1;
    Vb::Label *Label5;
    Vb::Label *Label4;
    Vb::Label *Label6;
    Vb::Image *Image3;
    Vb::Label *Label2;
    Vb::Image *Image2;
    Vb::Label *Label3;
    std::array<Vb::Image *, CellCount> Image6;

    QAction *xdirect;
    QAction *xexit;

private:
    void chooseArmy(ArmyCode army);
};
