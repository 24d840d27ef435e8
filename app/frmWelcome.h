#pragma once

#include "runtime/Runtime.h"

namespace Vb {
class Label;
class PictureBox;
} // namespace Vb

// The title page: the name, a logo, the version and the maker's lines.
class frmWelcome : public Vb::ChildWindow {
public:
    static constexpr char Name[] = "frmWelcome";
    const char *name() const override { return Name; }
    bool opensMaximised() const override { return true; }

    frmWelcome();
    void Load() override;

    Vb::Label *Label3;
    Vb::PictureBox *Picture1;
    Vb::Label *Label5;
    Vb::Label *Label4;
    Vb::Label *Label1;
};
