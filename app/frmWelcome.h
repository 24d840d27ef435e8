#pragma once

#include "Runtime.h"

class VbLabel;
class VbPictureBox;

// The title page: the name, a logo, the version and the maker's lines.
class frmWelcome : public ChildWindow {
public:
    static constexpr char Name[] = "frmWelcome";
    const char *name() const override { return Name; }
    bool opensMaximised() const override { return true; }

    frmWelcome();
    void Load() override;

    VbLabel *Label3;
    VbPictureBox *Picture1;
    VbLabel *Label5;
    VbLabel *Label4;
    VbLabel *Label1;
};
