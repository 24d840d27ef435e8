/*
 * The licence gate. The constructor lays out a heading, the agreement text, accept and decline
 * options and two buttons, then wires the buttons. Load reads the first item of agree.dat. On "no"
 * it fills the text box from license.txt and stays loaded so it is shown. On any other item it
 * opens the frame and unloads itself. Accepting writes "yes" to agree.dat, so later starts skip
 * the gate.
 */
#include "app/frmAgree.h"

#include "app/MDIForm1.h"
#include "runtime/Controls.h"
#include "runtime/SharedFile.h"
#include "runtime/TextBox.h"

#include <QPushButton>
#include <QRadioButton>

frmAgree::frmAgree() {
    setObjectName(QString::fromLatin1(Name));
    setWindowTitle(QStringLiteral("License"));
    // A close box, but neither a minimise nor a maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setGeometry(Vb::Twips{60, 450, 12975, 8490}.toPixels());
    Vb::paint(this, Vb::Colors::ButtonFace, Vb::Colors::ButtonText);
    setFont(Vb::makeFont({}));

    Label1 = Vb::addLabel(this, "Label1",
                          {.caption = QStringLiteral("Software License Agreement"),
                           .at = {4320, 480, 3855, 495},
                           .font = {.points = 12, .bold = true}});
    Label2 = Vb::addLabel(this, "Label2",
                          {.caption = QString(40, QLatin1Char(' ')) +
                                      QStringLiteral("You must read the License Agreement in order "
                                                     "to continue."),
                           .at = {720, 960, 11895, 375},
                           .font = {.points = 9.75, .bold = true},
                           .back = Vb::Colors::CaptionText});

    Text1 = Vb::addTextBox(this, "Text1",
                           {.at = {3120, 1680, 7095, 4695}, .back = Vb::Colors::CaptionText});

    // Both captions have two blanks before "License", as they always had.
    Option1 =
        Vb::addOption(this, "Option1",
                      {QStringLiteral("I accept terms of the  License."), {5400, 6600, 2655, 255}});
    Option2 = Vb::addOption(
        this, "Option2",
        {QStringLiteral("I do not accept terms of the  License."), {5400, 6960, 3255, 255}});
    Command1 = Vb::addButton(this, "Command1", {QStringLiteral("Next >"), {4560, 7440, 1815, 615}});
    Command2 = Vb::addButton(this, "Command2", {QStringLiteral("Cancel"), {6840, 7440, 1575, 615}});

    // Tab moves from the text to accept, decline, Next and Cancel; focus given to the window goes
    // on to the text box.
    setTabOrder(Text1, Option1);
    setTabOrder(Option1, Option2);
    setTabOrder(Option2, Command1);
    setTabOrder(Command1, Command2);
    setFocusProxy(Text1);

    Vb::OnEvent(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Vb::OnEvent(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void frmAgree::Load() {
    // The shared file is closed first, so each open here starts from a closed file whatever it
    // held before.
    Vb::SharedFile &file = Vb::SharedFileNumber();
    file.close();
    file.openForReading(Vb::ProgramFolder() + QStringLiteral("/agree.dat"));
    const QString item = file.readItem();
    file.close();
    // Only the exact item "no" keeps the gate up; any other item, "yes" included, goes straight to
    // the frame.
    if (item == QLatin1String("no")) {
        file.openForReading(Vb::ProgramFolder() + QStringLiteral("/license.txt"));
        QString text;
        while (!file.atEnd())
            text += file.readLine() + QStringLiteral("\r\n");
        Text1->setText(text);
        file.close();
        return;
    }
    Vb::LoadWindow<MDIForm1>();
    Vb::UnloadWindow<frmAgree>();
}

void frmAgree::Command1_Click() {
    // With Option1 unchecked, whether Option2 or neither option is chosen, Next ends the program.
    if (!Option1->isChecked())
        Vb::EndProgram();
    Vb::SharedFile &file = Vb::SharedFileNumber();
    file.close();
    file.openForWriting(Vb::ProgramFolder() + QStringLiteral("/agree.dat"));
    // Later Loads compare this stored item against "no" to decide whether to skip the gate.
    file.writeItem(QStringLiteral("yes"));
    file.close();
    Vb::UnloadWindow<frmAgree>();
    Vb::LoadWindow<MDIForm1>();
}

void frmAgree::Command2_Click() {
    Vb::EndProgram();
}
