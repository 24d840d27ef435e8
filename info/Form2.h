#pragma once

#include "Runtime.h"

class QAction;
class VbImage;
class VbLabel;

// The rules window: the rules text, and a piece of the board before and after
// enclosed territory was converted.
class Form2 : public ChildWindow {
public:
    static constexpr char Name[] = "Form2";
    const char *name() const override { return Name; }
    bool opensMaximised() const override { return true; }
    QList<QAction *> menuEntries() const override;

    Form2();
    void Load() override;
    void xexit_Click();

    VbLabel *Label1;
    VbImage *Image2;
    VbImage *Image1;
    QAction *xexit;
};
