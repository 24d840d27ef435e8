#pragma once

#include "Runtime.h"

class QKeyEvent;
class QPushButton;
class VbLabel;
class VbLine;
class VbPictureBox;

// The About box: the title, the version, the maker's texts and web address,
// and a way to the System Information tool.
class frmAbout : public ChildWindow {
public:
    static constexpr char Name[] = "frmAbout";
    const char *name() const override { return Name; }
    bool hasFixedFrame() const override { return true; }

    frmAbout();
    void Load() override;
    void cmdOK_Click();
    void cmdSysInfo_Click();
    void lblLink_Click();

    VbPictureBox *picIcon;
    VbLabel *lblTitle;
    VbLabel *lblVersion;
    VbLabel *lblDescription;
    VbLabel *lblLink;
    VbLabel *lblDisclaimer;
    VbLine *Line1[2];
    QPushButton *cmdOK;
    QPushButton *cmdSysInfo;

protected:
    // OK is the default and the cancel button.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void OpenLink(const QString &address);
};
