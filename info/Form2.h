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
    // Builds the rules text in Label1, a paragraph at a time.
    void Load() override;
    void xexit_Click();

    Vb::Label *Label1; // the rules text, built by Load
    Vb::Image *Image2; // the board after enclosed cells were converted
    Vb::Image *Image1; // the board before the conversion
    QAction *xexit;    // "Exit": unloads the rules window
};
