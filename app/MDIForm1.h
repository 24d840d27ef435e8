#pragma once

#include "runtime/FrameWindow.h"

class QAction;

// The main window: full screen, holds every other window but the licence
// gate, and carries the menu.
class MDIForm1 : public Vb::FrameWindow {
public:
    static constexpr char Name[] = "MDIForm1";
    const char *name() const override { return Name; }

    MDIForm1();

    void Load() override;
    void xover_Click();
    void xstart_Click();
    void xabout_Click();
    void xexit_Click();

    QAction *xover;  // "Game Rules": loads the rules window Form2
    QAction *xstart; // "Start": loads the board Form1
    QAction *xabout; // "About": loads the About box frmAbout
    QAction *xexit;  // "Exit": ends the program
};
