#pragma once

#include <QPushButton>

namespace Vb {

// A command button whose caption breaks between words onto further lines
// when it is wider than the button, centred both ways.
class CommandButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace Vb
