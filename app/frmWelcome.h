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

    Vb::Label *Label3;        // the title "Torvel"
    Vb::PictureBox *Picture1; // the logo, drawn unscaled and cut off at the box
    Vb::Label *Label5;        // VersionText; the frame writes it too
    Vb::Label *Label4;        // the maker's copyright line
    Vb::Label *Label1;        // the maker's name; below the designed height
};
