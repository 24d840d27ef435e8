#pragma once

#include "runtime/Runtime.h"

class QAction;

namespace Vb {
class Image;
class Label;
} // namespace Vb

// The rules window: the rules text, and a piece of the board before and after
// enclosed territory was converted.
class Form2 : public Vb::ChildWindow {
public:
    static constexpr char Name[] = "Form2";
    const char *name() const override { return Name; }
    bool opensMaximised() const override { return true; }
    QList<QAction *> menuEntries() const override;

    Form2();
    void Load() override;
    void xexit_Click();

    Vb::Label *Label1;
    Vb::Image *Image2;
    Vb::Image *Image1;
    QAction *xexit;
};
