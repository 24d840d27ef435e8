#include "MDIForm1.h"

#include "Colors.h"
#include "Controls.h"
#include "Form1.h"
#include "Form2.h"
#include "MenuEntry.h"
#include "Module1.h"
#include "VersionText.h"
#include "frmAbout.h"
#include "frmWelcome.h"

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
    setFont(MakeFont({}));
    childArea()->setBackground(VbColor(VbColors::AppWorkspace));

    xover = MenuEntry(this, "xover", QStringLiteral("Game Rules"));
    xstart = MenuEntry(this, "xstart", QStringLiteral("Start"));
    xabout = MenuEntry(this, "xabout", QStringLiteral("About"));
    xexit = MenuEntry(this, "xexit", QStringLiteral("Exit"));
    setOwnMenu({xover, xstart, xabout, xexit});
    resizeClientArea(Twips{0, 0, 4680, 3090}.toPixels().size());

    OnEvent(xover, &QAction::triggered, this, [this] { xover_Click(); });
    OnEvent(xstart, &QAction::triggered, this, [this] { xstart_Click(); });
    OnEvent(xabout, &QAction::triggered, this, [this] { xabout_Click(); });
    OnEvent(xexit, &QAction::triggered, this, [this] { xexit_Click(); });
}

void MDIForm1::Load() {
    Module1.WaitDuration = 20;
    SetAppTitle(QStringLiteral("Torvel"));
    LoadWindow<frmWelcome>();
    if (auto *welcome = FindWindow<frmWelcome>())
        welcome->Label5->setCaption(VersionText());
}

void MDIForm1::xover_Click() {
    LoadWindow<Form2>();
}
void MDIForm1::xstart_Click() {
    LoadWindow<Form1>();
}
void MDIForm1::xabout_Click() {
    LoadWindow<frmAbout>();
}

void MDIForm1::xexit_Click() {
    EndProgram();
}
