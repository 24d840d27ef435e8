/*
 * Handles the board window's clicks: choosing the army to move, resetting the board and playing on
 * a cell. All game state lives in the shared Module1, and each cell's tag holds the army code that
 * owns it. A cell click asks playOn how the territory counts change and in what order labels, tag
 * and picture are updated, then applies those steps. An army must be chosen first, because a cell
 * click is refused while CurrentPicture is unset or zero.
 */
#include "board/ArmyChoice.h"
#include "board/Form1.h"
#include "board/Module1.h"
#include "board/PlayRules.h"
#include "info/Form2.h"
#include "runtime/Controls.h"
#include "runtime/Image.h"
#include "runtime/Label.h"
#include "runtime/Notice.h"
#include "runtime/Platform.h"

namespace {

// An empty value shows as "0".
QString numberText(const std::optional<int> &value) {
    return QString::number(valueOf(value));
}

} // namespace

void Form1::Load() {
    // A zero picture makes every cell click refuse until an army is chosen.
    Module1.CurrentPicture = ArmyPicture::Zero();
    Module1.BlackCount = 0;
    Module1.YellowCount = 0;
    for (Vb::Image *cell : Image6)
        cell->setTag(tagText(ArmyCode::Empty));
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
    for (Vb::Image *cell : Image6) {
        cell->setPicture(loadCellPicture(QString::fromLatin1(EmptyPictureFile)));
        cell->setTag(tagText(ArmyCode::Empty));
    }
}

// Every way of choosing an army starts a fresh turn: the play count goes back to 0, and the
// picture and army are set together.
void Form1::chooseArmy(ArmyCode army) {
    const ArmyChoice choice = choiceFor(army);
    Module1.PlayCount = 0;
    Label4->setCaption(numberText(Module1.PlayCount));
    Module1.CurrentPicture = ArmyPicture::File(choice.pictureFile);
    Module1.CurrentArmy = army;
    Label6->setCaption(choice.command);
}

void Form1::Image1_Click() {
    chooseArmy(ArmyCode::Yellow);
}
void Form1::Image3_Click() {
    chooseArmy(ArmyCode::Black);
}
void Form1::Command2_Click() {
    // The army to move is whichever one drawStarter answers.
    chooseArmy(drawStarter());
}

// The white disc is hidden, so this never runs for a user.
void Form1::Image2_Click() {
    Module1.CurrentArmy = ArmyCode::Empty;
    Module1.CurrentPicture = ArmyPicture::File(QString::fromLatin1(EmptyPictureFile));
}

void Form1::Image6_Click(int index) {
    // Both states mean no army has been chosen yet.
    if (!Module1.CurrentPicture || Module1.CurrentPicture->isZero()) {
        Vb::ShowNotice(QStringLiteral("You must determine which player starts"));
        return;
    }
    // The click that passes PlaysPerTurn makes no play; it only ends the turn. For example, with
    // the count at PlaysPerTurn the next click makes it PlaysPerTurn + 1, so the notice shows, the
    // count returns to 0 and the cell stays as it was. The Label4 caption is not updated here.
    Module1.PlayCount = valueOf(Module1.PlayCount) + 1;
    if (*Module1.PlayCount > PlaysPerTurn) {
        Vb::beep();
        Vb::ShowNotice(QStringLiteral("Next Player"));
        Module1.PlayCount = 0;
        return;
    }
    Label4->setCaption(numberText(Module1.PlayCount));

    Vb::Image *cell = Image6[index];
    // A picture file name is only ever set together with the army.
    const ArmyCode army = Module1.CurrentArmy.value_or(ArmyCode::Empty);
    // A tag that holds no number reads as 0 through toInt.
    const PlayCase play = playOn(cell->tag().toInt(), army);
    Module1.YellowCount = valueOf(Module1.YellowCount) + play.yellowChange;
    Module1.BlackCount = valueOf(Module1.BlackCount) + play.blackChange;
    // Steps run in playOn's order, which decides whether the tag or the picture changes first.
    for (PlayStep step : play.steps) {
        switch (step) {
        case PlayStep::ShowYellowCount:
            Label1->setCaption(numberText(Module1.YellowCount));
            break;
        case PlayStep::ShowBlackCount:
            Label2->setCaption(numberText(Module1.BlackCount));
            break;
        case PlayStep::SetTag:
            cell->setTag(tagText(army));
            break;
        case PlayStep::Paint:
            cell->setPicture(loadCellPicture(Module1.CurrentPicture->fileName()));
            break;
        }
    }
}

void Form1::xdirect_Click() {
    Vb::LoadWindow<Form2>();
}

void Form1::xexit_Click() {
    Vb::UnloadWindow<Form1>();
}
