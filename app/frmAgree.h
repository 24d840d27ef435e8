#pragma once

#include "Runtime.h"

#include <QWidget>

class QPushButton;
class QRadioButton;
class VbLabel;
class VbTextBox;

// The licence gate: shows the agreement until it is accepted, then hands over
// to the main frame.
class frmAgree : public WindowOf<QWidget> {
public:
    static constexpr char Name[] = "frmAgree";
    const char *name() const override { return Name; }

    frmAgree();

    void Load() override;
    void Command1_Click();
    void Command2_Click();

    VbLabel *Label1;
    VbLabel *Label2;
    VbTextBox *Text1;
    QRadioButton *Option1;
    QRadioButton *Option2;
    QPushButton *Command1;
    QPushButton *Command2;
};
