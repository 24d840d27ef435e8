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

    void Load() override;
    void Command1_Click();
    void Command2_Click();

    Vb::Label *Label1;
    Vb::Label *Label2;
    Vb::TextBox *Text1;
    QRadioButton *Option1;
    QRadioButton *Option2;
    QPushButton *Command1;
    QPushButton *Command2;
};
