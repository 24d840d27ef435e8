/*
 * Builds the playing field window. It lays out 486 cell images with cellPlace, then adds the two
 * buttons, the yellow, black and hidden white discs, the labels and two menu entries. Finally it
 * connects each control's event to the matching Form1 handler.
 */
#include "board/Form1.h"

#include "common/BuiltInPicture.h"
#include "runtime/Controls.h"
#include "runtime/Image.h"
#include "runtime/Label.h"
#include "runtime/Picture.h"

#include <QAction>
#include <QPushButton>

namespace {

// Only the point size and weight are given; every other Vb::Font field keeps its default.
Vb::Font boldFont(double points) {
    return {.points = points, .bold = true};
}

} // namespace

Form1::Form1() {
    setObjectName(QString::fromLatin1(Name));
    setWindowTitle(QStringLiteral("Playing Field"));
    // This is the designed size in twips, and opensMaximised asks for the window to open
    // maximised, since the cells alone reach 14370 twips across.
    setGeometry(Vb::Twips{60, 750, 4680, 3615}.toPixels());
    Vb::paint(this, Vb::Colors::ButtonFace, Vb::Colors::ButtonText);
    setFont(Vb::makeFont({}));

    // The cells go first, beneath the other controls: a counter being
    // repainted then has only the few controls above it to look past.
    const QPixmap whiteRing = builtInPicture(QStringLiteral("whiteCN.bmp"));
    // All 486 cells share one built-in white picture; their tags are left empty here.
    for (int i = 0; i < CellCount; ++i) {
        const QByteArray name = "Image6_" + QByteArray::number(i);
        Vb::Image *cell = Vb::addImage(this, name.constData(),
                                       {.at = cellPlace(i), .picture = whiteRing, .tag = {}});
        cell->setAccessibleName(QString::number(i));
        Image6[i] = cell;
        // i is captured by value, so each cell's click reports its own index: a click on the 30th
        // cell calls Image6_Click(29).
        Vb::OnEvent(cell, &Vb::Image::clicked, this, [this, i] { Image6_Click(i); });
    }

    // Creation order is the tab order: only the two buttons take the focus.
    Command1 = Vb::addButton(this, "Command1", {QStringLiteral("Reset"), {720, 240, 1095, 615}});
    Command2 = Vb::addButton(this, "Command2",
                             {QStringLiteral("Determine Who Starts"), {2160, 240, 1095, 615}});
    // Reset holds the window's focus when it first shows.
    Command1->setFocus();

    // The disc pictures also come built in, not from the program folder that loadCellPicture
    // reads.
    const QPixmap yellowDisc = builtInPicture(QStringLiteral("yellowCN.bmp"));
    const QPixmap blackDisc = builtInPicture(QStringLiteral("blackCN.bmp"));

    // Tag "1" is the tag text of ArmyCode::Yellow.
    Image1 = Vb::addImage(
        this, "Image1",
        {.at = {3720, 240, 510, 510}, .picture = yellowDisc, .tag = QStringLiteral("1")});
    // The three counter labels, Label1, Label4 and Label2, start blank in 13.5-point bold; the
    // labels that name things use 12 points.
    Label1 = Vb::addLabel(this, "Label1",
                          {.caption = {},
                           .at = {4680, 360, 855, 375},
                           .font = boldFont(13.5),
                           .align = Qt::AlignHCenter});
    Label5 = Vb::addLabel(this, "Label5",
                          {.caption = QStringLiteral("Trial Count"),
                           .at = {6360, 240, 855, 615},
                           .font = boldFont(12),
                           .align = Qt::AlignHCenter});
    Label4 = Vb::addLabel(this, "Label4",
                          {.caption = {},
                           .at = {7440, 360, 735, 495},
                           .font = boldFont(13.5),
                           .align = Qt::AlignHCenter});
    Label6 = Vb::addLabel(this, "Label6",
                          {.caption = QStringLiteral("Command:"),
                           .at = {8760, 240, 1335, 615},
                           .font = boldFont(12),
                           .align = Qt::AlignHCenter});
    // Tag "3" is the tag text of ArmyCode::Black.
    Image3 = Vb::addImage(
        this, "Image3",
        {.at = {11400, 240, 510, 510}, .picture = blackDisc, .tag = QStringLiteral("3")});
    Label2 = Vb::addLabel(this, "Label2",
                          {.caption = {},
                           .at = {12360, 360, 735, 495},
                           .font = boldFont(13.5),
                           .align = Qt::AlignHCenter});
    // Tag "2" is Empty's tag text; the disc is hidden and so never clicked, though its handler is
    // still connected below.
    Image2 = Vb::addImage(this, "Image2",
                          {.at = {13560, 240, 510, 510},
                           .picture = whiteRing,
                           .tag = QStringLiteral("2"),
                           .visible = false});
    Label3 = Vb::addLabel(
        this, "Label3",
        {.caption = QStringLiteral("Correction"), .at = {14400, 360, 1095, 375}, .visible = false});
    // The labels keep their designed size whatever they show. Fixed, they
    // need not ask the window for a layout at every new count.
    for (Vb::Label *label : {Label1, Label5, Label4, Label6, Label2, Label3})
        label->setFixedSize(label->size());

    // The entries belong to this window and are offered through menuEntries().
    xdirect = Vb::addMenuEntry(this, "xdirect", QStringLiteral("Directions"));
    xexit = Vb::addMenuEntry(this, "xexit", QStringLiteral("Exit"));

    // Connections come last, after every member pointer the handlers use has been set.
    Vb::OnEvent(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Vb::OnEvent(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    Vb::OnEvent(Image1, &Vb::Image::clicked, this, [this] { Image1_Click(); });
    Vb::OnEvent(Image3, &Vb::Image::clicked, this, [this] { Image3_Click(); });
    Vb::OnEvent(Image2, &Vb::Image::clicked, this, [this] { Image2_Click(); });
    Vb::OnEvent(xdirect, &QAction::triggered, this, [this] { xdirect_Click(); });
    Vb::OnEvent(xexit, &QAction::triggered, this, [this] { xexit_Click(); });
}
