#include "ArmyChoice.h"
#include "Controls.h"
#include "Form1.h"
#include "Form2.h"
#include "Module1.h"
#include "Notice.h"
#include "Platform.h"
#include "PlayRules.h"

namespace {

QString numberText(const std::optional<int> &value) {
    return QString::number(ValueOf(value));
}

} // namespace

void Form1::Load() {
    Module1.CurrentPicture = ArmyPicture::Zero();
    Module1.BlackCount = 0;
    Module1.YellowCount = 0;
    for (VbImage *cell : Image6)
        cell->setTag(TagText(ArmyCode::Empty));
}

// Reset: the counters go to 0 and every cell is painted empty again from the
// picture file; the army to move stays.
void Form1::Command1_Click() {
    Module1.BlackCount = 0;
    Module1.YellowCount = 0;
    Module1.PlayCount = 0;
    Label4->setCaption(numberText(Module1.PlayCount));
    Label1->setCaption(numberText(Module1.YellowCount));
    Label2->setCaption(numberText(Module1.BlackCount));
    for (VbImage *cell : Image6) {
        cell->setPicture(LoadCellPicture(QString::fromLatin1(EmptyPictureFile)));
        cell->setTag(TagText(ArmyCode::Empty));
    }
}

void Form1::chooseArmy(ArmyCode army) {
    const ArmyChoice choice = ChoiceFor(army);
    Module1.PlayCount = 0;
    Label4->setCaption(numberText(Module1.PlayCount));
    Module1.CurrentPicture = ArmyPicture::File(choice.pictureFile);
    Module1.CurrentArmy = choice.army;
    Label6->setCaption(choice.command);
}

void Form1::Image1_Click() {
    chooseArmy(ArmyCode::Yellow);
}
void Form1::Image3_Click() {
    chooseArmy(ArmyCode::Black);
}
void Form1::Command2_Click() {
    chooseArmy(DrawStarter());
}

// The white disc is hidden, so this never runs for a user.
void Form1::Image2_Click() {
    Module1.CurrentArmy = ArmyCode::Empty;
    Module1.CurrentPicture = ArmyPicture::File(QString::fromLatin1(EmptyPictureFile));
}

void Form1::Image6_Click(int index) {
    if (!Module1.CurrentPicture || Module1.CurrentPicture->isZero()) {
        ShowNotice(QStringLiteral("You must determine which player starts"));
        return;
    }
    Module1.PlayCount = ValueOf(Module1.PlayCount) + 1;
    if (*Module1.PlayCount > PlaysPerTurn) {
        Beep();
        ShowNotice(QStringLiteral("Next Player"));
        Module1.PlayCount = 0;
        return;
    }
    Label4->setCaption(numberText(Module1.PlayCount));

    VbImage *cell = Image6[index];
    // A picture file name is only ever set together with the army.
    const ArmyCode army = Module1.CurrentArmy.value_or(ArmyCode::Empty);
    const PlayCase play = PlayOn(cell->tag().toInt(), army);
    Module1.YellowCount = ValueOf(Module1.YellowCount) + play.yellowChange;
    Module1.BlackCount = ValueOf(Module1.BlackCount) + play.blackChange;
    for (PlayStep step : play.steps) {
        switch (step) {
        case PlayStep::ShowYellowCount:
            Label1->setCaption(numberText(Module1.YellowCount));
            break;
        case PlayStep::ShowBlackCount:
            Label2->setCaption(numberText(Module1.BlackCount));
            break;
        case PlayStep::SetTag:
            cell->setTag(TagText(army));
            break;
        case PlayStep::Paint:
            cell->setPicture(LoadCellPicture(Module1.CurrentPicture->fileName()));
            break;
        }
    }
}

void Form1::xdirect_Click() {
    LoadWindow<Form2>();
}

void Form1::xexit_Click() {
    UnloadWindow<Form1>();
}
