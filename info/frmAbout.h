#pragma once

#include "runtime/Runtime.h"

class QKeyEvent;
class QPushButton;

namespace Vb {
class Label;
class Line;
class PictureBox;
} // namespace Vb

// The About box: the title, the version, the maker's texts and web address,
// and a way to the System Information tool.
class frmAbout : public Vb::ChildWindow {
public:
    static constexpr char Name[] = "frmAbout";
    const char *name() const override { return Name; }
    bool hasFixedFrame() const override { return true; }

    frmAbout();
    void Load() override;
    void cmdOK_Click();
    void cmdSysInfo_Click();
    void lblLink_Click();

    Vb::PictureBox *picIcon;
    Vb::Label *lblTitle;
    Vb::Label *lblVersion;
    Vb::Label *lblDescription;
    Vb::Label *lblLink;
    Vb::Label *lblDisclaimer;
    Vb::Line *Line1[2];
    QPushButton *cmdOK;
    QPushButton *cmdSysInfo;

protected:
    // OK is the default and the cancel button.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void OpenLink(const QString &address);
};
