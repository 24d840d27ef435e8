#pragma once

#include <QPushButton>

// A command button whose caption breaks between words onto further lines
// when it is wider than the button, centred both ways.
class VbCommandButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};
