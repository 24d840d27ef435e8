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
    // Closes the welcome screen and fills in the texts.
    void Load() override;
    void cmdOK_Click();
    void cmdSysInfo_Click();
    void lblLink_Click();

    Vb::PictureBox *picIcon;   // the maker's logo
    Vb::Label *lblTitle;       // AppTitle
    Vb::Label *lblVersion;     // VersionText
    Vb::Label *lblDescription; // copyright line, an empty line, the maker's address
    Vb::Label *lblLink;        // the maker's web address; a click opens it
    Vb::Label *lblDisclaimer;  // the distribution notice
    Vb::Line *Line1[2];        // the etched separator: white under grey
    QPushButton *cmdOK;        // "OK": closes the box, the welcome screen returns
    QPushButton *cmdSysInfo;   // "&System Info...": starts the System Information tool

protected:
    // OK is the default and the cancel button.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void OpenLink(const QString &address);
};
