/*
 * The main frame window. The constructor sets its caption, icon, font and workspace colour, and
 * builds a four-entry menu whose triggered signals call the Click handlers. Those handlers open
 * the rules window, the board or the About box, or end the program. Load runs later: it sets
 * shared module state and the application title, then opens the welcome page inside the frame.
 */
#include "app/MDIForm1.h"

#include "app/frmWelcome.h"
#include "board/Form1.h"
#include "board/Module1.h"
#include "info/Form2.h"
#include "info/frmAbout.h"
#include "runtime/Colors.h"
#include "runtime/Controls.h"
#include "runtime/Label.h"
#include "runtime/VersionText.h"

#include <QAction>
#include <QIcon>
#include <QMdiArea>

MDIForm1::MDIForm1() {
    setObjectName(QString::fromLatin1(Name));
    setCaption(QStringLiteral("Torvel"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/pictures/frame-icon-32.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/pictures/frame-icon-16.png"), QSize(16, 16));
    setWindowIcon(icon);
    setFont(Vb::makeFont({}));
    // The child area, not the frame, takes the system workspace colour; child windows are drawn
    // over it.
    childArea()->setBackground(Vb::color(Vb::Colors::AppWorkspace));

    xover = Vb::addMenuEntry(this, "xover", QStringLiteral("Game Rules"));
    xstart = Vb::addMenuEntry(this, "xstart", QStringLiteral("Start"));
    xabout = Vb::addMenuEntry(this, "xabout", QStringLiteral("About"));
    xexit = Vb::addMenuEntry(this, "xexit", QStringLiteral("Exit"));
    // The entries appear in the menu in the order of this list.
    setOwnMenu({xover, xstart, xabout, xexit});
    // The size comes from a rectangle given in twips; only its width and height are used.
    resizeClientArea(Vb::Twips{0, 0, 4680, 3090}.toPixels().size());

    Vb::OnEvent(xover, &QAction::triggered, this, [this] { xover_Click(); });
    Vb::OnEvent(xstart, &QAction::triggered, this, [this] { xstart_Click(); });
    Vb::OnEvent(xabout, &QAction::triggered, this, [this] { xabout_Click(); });
    Vb::OnEvent(xexit, &QAction::triggered, this, [this] { xexit_Click(); });
}

void MDIForm1::Load() {
    // Shared module state, set each time the frame loads and before the welcome page opens.
    Module1.WaitDuration = 20;
    Vb::SetAppTitle(QStringLiteral("Torvel"));
    Vb::LoadWindow<frmWelcome>();
    // The welcome screen's Load has shown the version already; the frame
    // writes the same text once more, as it always has.
    if (auto *welcome = Vb::FindWindow<frmWelcome>())
        welcome->Label5->setCaption(Vb::VersionText());
}

void MDIForm1::xover_Click() {
    Vb::LoadWindow<Form2>();
}
void MDIForm1::xstart_Click() {
    Vb::LoadWindow<Form1>();
}
void MDIForm1::xabout_Click() {
    Vb::LoadWindow<frmAbout>();
}

void MDIForm1::xexit_Click() {
    Vb::EndProgram();
}
