#include "info/frmAbout.h"

#include "app/frmWelcome.h"
#include "common/BuiltInPicture.h"
#include "common/MakerSettings.h"
#include "info/sysinfo/StartSysInfoOnThisSystem.h"
#include "runtime/Controls.h"
#include "runtime/Label.h"
#include "runtime/Notice.h"
#include "runtime/Picture.h"
#include "runtime/Platform.h"
#include "runtime/VersionText.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

constexpr quint32 Black = 0x00000000;
constexpr quint32 Blue = 0x00FF0000;
constexpr quint32 Grey = 0x00808080;
constexpr quint32 White = 0x00FFFFFF;
constexpr quint32 LightGrey = 0x00C0C0C0;

} // namespace

frmAbout::frmAbout() {
    setObjectName(QString::fromLatin1(Name));
    // The designed caption; Load replaces it before the box is ever shown.
    setWindowTitle(QStringLiteral("About Project1"));
    // The frame places the box; its client area has the designed size.
    setFixedSize(Vb::Twips{45, 330, 5865, 4125}.toPixels().size());
    Vb::paint(this, Vb::Colors::ButtonFace, Vb::Colors::ButtonText);

    picIcon = Vb::addPictureBox(this, "picIcon",
                                {.at = {120, 240},
                                 .picture = builtInPicture(QStringLiteral("about-logo.bmp")),
                                 .back = LightGrey,
                                 .autoSize = true});

    lblTitle = Vb::addLabel(this, "lblTitle",
                            {.caption = QStringLiteral("Application Title"),
                             .at = {1650, 240, 3135, 480},
                             .fore = Black});
    lblVersion = Vb::addLabel(this, "lblVersion",
                              {.caption = QStringLiteral("Version"), .at = {1650, 780, 4095, 225}});
    lblDescription = Vb::addLabel(this, "lblDescription",
                                  {.caption = QStringLiteral("App Description"),
                                   .at = {1650, 1125, 2895, 1050},
                                   .fore = Black});
    lblLink = Vb::addLabel(this, "lblLink",
                           {.caption = QStringLiteral("Label1"), .at = {1560, 2400, 3135, 255}});
    lblLink->setCursor(Qt::ArrowCursor);
    lblDisclaimer =
        Vb::addLabel(this, "lblDisclaimer", {.caption = {}, .at = {255, 2880, 3870, 825}});

    // An etched separator: the grey line lies over the white one.
    Line1[0] =
        Vb::addLine(this, "Line1_0",
                    {.x1 = 240, .y1 = 2760, .x2 = 5657, .y2 = 2760, .color = White, .width = 2});
    Line1[1] =
        Vb::addLine(this, "Line1_1",
                    {.x1 = 225, .y1 = 2760, .x2 = 5657, .y2 = 2760, .color = Grey, .width = 1});

    // OK comes first in the tab order, so it has the focus when the box opens.
    cmdOK = Vb::addButton(this, "cmdOK",
                          {.caption = QStringLiteral("OK"), .at = {4245, 2880, 1467, 345}});
    cmdOK->setDefault(true);
    cmdSysInfo = Vb::addButton(
        this, "cmdSysInfo",
        {.caption = QStringLiteral("&System Info..."), .at = {4260, 3315, 1452, 345}});

    Vb::OnEvent(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    Vb::OnEvent(cmdSysInfo, &QPushButton::clicked, this, [this] { cmdSysInfo_Click(); });
    Vb::OnEvent(lblLink, &Vb::Label::clicked, this, [this] { lblLink_Click(); });
}

void frmAbout::Load() {
    Vb::UnloadWindow<frmWelcome>();
    lblVersion->setCaption(Vb::VersionText());
    lblTitle->setCaption(Vb::AppTitle());
    setWindowTitle(QStringLiteral("About ") + Vb::AppTitle());
    lblDescription->setCaption(Maker::CopyrightLine + QStringLiteral("\r\n\r\n") +
                               Maker::AddressName + QStringLiteral("\r\n") + Maker::AddressStreet +
                               QStringLiteral("\r\n") + Maker::AddressCity);
    lblDisclaimer->setCaption(Maker::DistributionNotice);
    lblLink->setAutoSize(true);
    lblLink->setCaption(Maker::WebAddress);
    lblLink->setForeColor(Blue);
    QFont underlined = lblLink->font();
    underlined.setUnderline(true);
    lblLink->setFont(underlined);
}

void frmAbout::cmdOK_Click() {
    Vb::UnloadWindow<frmAbout>();
    Vb::LoadWindow<frmWelcome>();
}

// The launcher is plain C++ so that it runs as it is under Wine's tests; only the notice
// is the run time's.
void frmAbout::cmdSysInfo_Click() {
    startSysInfoOnThisSystem([](const std::string &text) {
        Vb::ShowNotice(QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size())));
    });
}

// The address opened is always the one the link shows.
void frmAbout::lblLink_Click() {
    OpenLink(lblLink->caption());
}

// What the shell makes of the address is its own business: nothing is
// reported back.
void frmAbout::OpenLink(const QString &address) {
    Vb::openWebAddress(address);
}

void frmAbout::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        cmdOK->click();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Enter acts on the button that has the focus, and on OK otherwise.
        auto *focused = qobject_cast<QPushButton *>(focusWidget());
        (focused && isAncestorOf(focused) ? focused : cmdOK)->click();
        return;
    }
    default:
        Vb::ChildWindow::keyPressEvent(event);
    }
}
