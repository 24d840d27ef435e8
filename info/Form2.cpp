#include "Form2.h"

#include "Controls.h"
#include "MenuEntry.h"
#include "Picture.h"
#include "RulesText.h"

#include <QAction>

namespace {

constexpr quint32 LightCyan = 0x00FFFF80;

} // namespace

Form2::Form2() {
    setObjectName(QString::fromLatin1(Name));
    setWindowTitle(QStringLiteral("Directions"));
    setGeometry(Twips{165, 555, 4680, 3090}.toPixels());
    Paint(this, VbColors::ButtonFace, VbColors::ButtonText);

    Label1 = AddLabel(this, "Label1",
                      {.caption = {}, .at = {1560, 240, 10575, 4815}, .back = LightCyan});
    Image2 = AddImage(this, "Image2",
                      {.at = {7560, 5400, 4620, 4935},
                       .picture = BuiltInPicture(QStringLiteral("rules-after.jpg")),
                       .border = true});
    Image1 = AddImage(this, "Image1",
                      {.at = {1560, 5400, 4620, 4935},
                       .picture = BuiltInPicture(QStringLiteral("rules-before.jpg")),
                       .border = true});
    Image2->setAccessibleName(QStringLiteral("Image2"));
    Image1->setAccessibleName(QStringLiteral("Image1"));

    xexit = MenuEntry(this, "xexit", QStringLiteral("Exit"));
    OnEvent(xexit, &QAction::triggered, this, [this] { xexit_Click(); });
}

QList<QAction *> Form2::menuEntries() const {
    return {xexit};
}

// The text goes in piece by piece, each write appending to what the label
// already shows.
void Form2::Load() {
    Label1->setCaption(RulesText::Heading + RulesText::Gap);
    for (const QString &paragraph : RulesText::Paragraphs)
        Label1->setCaption(Label1->caption() + paragraph + RulesText::Gap);
    Label1->setCaption(Label1->caption() + RulesText::PictureNames);
}

void Form2::xexit_Click() {
    UnloadWindow<Form2>();
}
