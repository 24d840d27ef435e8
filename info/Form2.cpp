/*
 * Builds the rules window: a light-cyan label for the rules text, two bordered images below it
 * showing the board before and after conversion, and an Exit menu entry. The controls exist once
 * construction ends, but the label stays empty until Load writes the text into it.
 */
#include "info/Form2.h"

#include "common/BuiltInPicture.h"
#include "info/RulesText.h"
#include "runtime/Controls.h"
#include "runtime/Label.h"
#include "runtime/Picture.h"

#include <QAction>

namespace {

constexpr quint32 LightCyan = 0x00FFFF80;

} // namespace

Form2::Form2() {
    setObjectName(QString::fromLatin1(Name));
    setWindowTitle(QStringLiteral("Directions"));
    // Position and size are given in twips and converted to pixels.
    setGeometry(Vb::Twips{165, 555, 4680, 3090}.toPixels());
    Vb::paint(this, Vb::Colors::ButtonFace, Vb::Colors::ButtonText);

    // The label starts with no caption; Load supplies the text.
    Label1 = Vb::addLabel(this, "Label1",
                          {.caption = {}, .at = {1560, 240, 10575, 4815}, .back = LightCyan});
    Image2 = Vb::addImage(this, "Image2",
                          {.at = {7560, 5400, 4620, 4935},
                           .picture = builtInPicture(QStringLiteral("rules-after.jpg")),
                           .border = true});
    Image1 = Vb::addImage(this, "Image1",
                          {.at = {1560, 5400, 4620, 4935},
                           .picture = builtInPicture(QStringLiteral("rules-before.jpg")),
                           .border = true});

    xexit = Vb::addMenuEntry(this, "xexit", QStringLiteral("Exit"));
    // Exit unloads this window through xexit_Click.
    Vb::OnEvent(xexit, &QAction::triggered, this, [this] { xexit_Click(); });
}

// Exit is the only entry this window adds to the menu.
QList<QAction *> Form2::menuEntries() const {
    return {xexit};
}

// The text goes in paragraph by paragraph, each write appending to what the label
// already shows.
void Form2::Load() {
    // The heading comes first and is followed by a gap like every paragraph.
    Label1->setCaption(RulesText::Heading + RulesText::Gap);
    for (const QString &paragraph : RulesText::Paragraphs)
        Label1->setCaption(Label1->caption() + paragraph + RulesText::Gap);
    // The picture names come last, with no gap after them.
    Label1->setCaption(Label1->caption() + RulesText::PictureNames);
}

void Form2::xexit_Click() {
    Vb::UnloadWindow<Form2>();
}
