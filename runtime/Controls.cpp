/*
 * Builds each kind of control from its design record. Every add function creates the control as a
 * child of the given parent, so Qt owns and deletes it with the parent. It names the control,
 * places it by converting the design's twips to pixels, and then applies whichever font, colours,
 * picture and visibility that kind of design carries.
 */
#include "runtime/Controls.h"

#include "runtime/CommandButton.h"
#include "runtime/Image.h"
#include "runtime/Label.h"
#include "runtime/Line.h"
#include "runtime/PictureBox.h"
#include "runtime/TextBox.h"

#include <QAction>
#include <QRadioButton>

namespace Vb {

namespace {

template <class Control> Control *named(Control *control, const char *name) {
    // The name is read as Latin-1, so it is expected to be plain ASCII text.
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// For a control that shows no text of its own.
template <class Control> Control *namedForReaders(Control *control, const char *name) {
    named(control, name)->setAccessibleName(QString::fromLatin1(name));
    return control;
}

// Command buttons and option buttons share this setup of caption, place and font; each adds its
// own afterwards.
template <class Button>
Button *addButtonOf(QWidget *parent, const char *name, const ButtonDesign &design) {
    auto *button = named(new Button(design.caption, parent), name);
    button->setGeometry(design.at.toPixels());
    button->setFont(makeFont(design.font));
    return button;
}

} // namespace

Label *addLabel(QWidget *parent, const char *name, const LabelDesign &design) {
    auto *label = named(new Label(parent), name);
    label->setGeometry(design.at.toPixels());
    label->setFont(makeFont(design.font));
    label->setAlignment(design.align | Qt::AlignTop);
    paint(label, design.back, design.fore);
    label->setCaption(design.caption);
    label->setVisible(design.visible);
    return label;
}

QPushButton *addButton(QWidget *parent, const char *name, const ButtonDesign &design) {
    auto *button = addButtonOf<CommandButton>(parent, name, design);
    // Clearing both flags keeps Enter from pressing this button when it does not have the focus.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QRadioButton *addOption(QWidget *parent, const char *name, const ButtonDesign &design) {
    return addButtonOf<QRadioButton>(parent, name, design);
}

Image *addImage(QWidget *parent, const char *name, const ImageDesign &design) {
    auto *image = namedForReaders(new Image(parent), name);
    image->setGeometry(design.at.toPixels());
    image->setBorder(design.border);
    image->setPicture(design.picture);
    image->setTag(design.tag);
    image->setVisible(design.visible);
    return image;
}

TextBox *addTextBox(QWidget *parent, const char *name, const TextBoxDesign &design) {
    auto *box = namedForReaders(new TextBox(parent), name);
    box->setGeometry(design.at.toPixels());
    QPalette palette = box->palette();
    // Only the Base role is set, which is the background of the text field; the box keeps its
    // default font and text colour.
    palette.setColor(QPalette::Base, color(design.back));
    box->setPalette(palette);
    return box;
}

PictureBox *addPictureBox(QWidget *parent, const char *name, const PictureBoxDesign &design) {
    auto *box = namedForReaders(new PictureBox(parent), name);
    box->setGeometry(design.at.toPixels());
    // The foreground is always ButtonText; the design chooses only the back colour.
    paint(box, design.back, Colors::ButtonText);
    box->setPicture(design.picture, design.autoSize);
    return box;
}

Line *addLine(QWidget *parent, const char *name, const LineDesign &design) {
    // Integer division by 15 turns twips into pixels and drops any remainder, so 1000 twips gives
    // 66 pixels. The line gets its end points rather than a geometry.
    return namedForReaders(new Line(parent, QPoint(design.x1 / 15, design.y1 / 15),
                                    QPoint(design.x2 / 15, design.y2 / 15), design.color,
                                    design.width),
                           name);
}

QAction *addMenuEntry(QObject *owner, const char *name, const QString &caption) {
    // The owner holds the action as its Qt child.
    return named(new QAction(caption, owner), name);
}

} // namespace Vb
