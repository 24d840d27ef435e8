#pragma once

#include "runtime/Runtime.h"

#include <QWidget>

class QPushButton;
class QRadioButton;

namespace Vb {
class Label;
class TextBox;
} // namespace Vb

// The licence gate: shows the agreement until it is accepted, then hands over
// to the main frame.
class frmAgree : public Vb::WindowOf<QWidget> {
public:
    static constexpr char Name[] = "frmAgree";
    const char *name() const override { return Name; }
    bool opensMaximised() const override { return true; }

    frmAgree();

    // Reads agree.dat: shows license.txt, or hands over to the frame at once.
    void Load() override;
    void Command1_Click();
    void Command2_Click();

    Vb::Label *Label1;     // the heading "Software License Agreement"
    Vb::Label *Label2;     // "You must read the License Agreement..." on white
    Vb::TextBox *Text1;    // the agreement text from license.txt; edits go nowhere
    QRadioButton *Option1; // "I accept...": the only way past "Next >"
    QRadioButton *Option2; // "I do not accept..."
    QPushButton *Command1; // "Next >": records the acceptance or ends the program
    QPushButton *Command2; // "Cancel": ends the program
};
