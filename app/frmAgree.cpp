#include "frmAgree.h"

#include "Controls.h"
#include "MDIForm1.h"
#include "SharedFile.h"

#include <QPushButton>
#include <QRadioButton>

frmAgree::frmAgree() {
    setObjectName(QString::fromLatin1(Name));
    setWindowTitle(QStringLiteral("License"));
    // A close box, but neither a minimise nor a maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setGeometry(Twips{60, 450, 12975, 8490}.toPixels());
    Paint(this, VbColors::ButtonFace, VbColors::ButtonText);
    setFont(MakeFont({}));

    Label1 = AddLabel(this, "Label1",
                      {.caption = QStringLiteral("Software License Agreement"),
                       .at = {4320, 480, 3855, 495},
                       .font = {.points = 12, .bold = true}});
    Label2 = AddLabel(this, "Label2",
                      {.caption = QString(40, QLatin1Char(' ')) +
                                  QStringLiteral("You must read the License Agreement in order "
                                                 "to continue."),
                       .at = {720, 960, 11895, 375},
                       .font = {.points = 9.75, .bold = true},
                       .back = VbColors::CaptionText});

    Text1 = new VbTextBox(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("Text1"));
    Text1->setGeometry(Twips{3120, 1680, 7095, 4695}.toPixels());
    QPalette textPalette = Text1->palette();
    textPalette.setColor(QPalette::Base, VbColor(VbColors::CaptionText));
    Text1->setPalette(textPalette);

    Option1 =
        AddOption(this, "Option1",
                  {QStringLiteral("I accept terms of the  License."), {5400, 6600, 2655, 255}});
    Option2 = AddOption(
        this, "Option2",
        {QStringLiteral("I do not accept terms of the  License."), {5400, 6960, 3255, 255}});
    Command1 = AddButton(this, "Command1", {QStringLiteral("Next >"), {4560, 7440, 1815, 615}});
    Command2 = AddButton(this, "Command2", {QStringLiteral("Cancel"), {6840, 7440, 1575, 615}});

    setTabOrder(Text1, Option1);
    setTabOrder(Option1, Option2);
    setTabOrder(Option2, Command1);
    setTabOrder(Command1, Command2);
    setFocusProxy(Text1);

    OnEvent(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    OnEvent(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void frmAgree::Load() {
    SharedFile &file = SharedFileNumber();
    file.Close();
    file.OpenForReading(ProgramFolder() + QStringLiteral("/agree.dat"));
    const QString item = file.ReadItem();
    file.Close();
    if (item == QLatin1String("no")) {
        file.OpenForReading(ProgramFolder() + QStringLiteral("/license.txt"));
        QString text;
        while (!file.AtEnd())
            text += file.ReadLine() + QStringLiteral("\r\n");
        Text1->setText(text);
        file.Close();
        return;
    }
    LoadWindow<MDIForm1>();
    UnloadWindow<frmAgree>();
}

void frmAgree::Command1_Click() {
    if (!Option1->isChecked())
        EndProgram();
    SharedFile &file = SharedFileNumber();
    file.Close();
    file.OpenForWriting(ProgramFolder() + QStringLiteral("/agree.dat"));
    file.WriteItem(QStringLiteral("yes"));
    file.Close();
    UnloadWindow<frmAgree>();
    LoadWindow<MDIForm1>();
}

void frmAgree::Command2_Click() {
    EndProgram();
}
