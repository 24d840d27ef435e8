#pragma once

#include "runtime/Colors.h"
#include "runtime/Font.h"
#include "runtime/Twips.h"

#include <QPixmap>
#include <QString>

class QAction;
class QObject;
class QPushButton;
class QRadioButton;
class QWidget;

namespace Vb {

class Image;
class Label;
class Line;
class PictureBox;
class TextBox;

// Design records, one per control as the windows' designs list them, and the
// one way each kind of control is made from its record. Every control gets
// the design's name as its objectName; those that show no text of their own
// get it as their accessible name too.

struct LabelDesign {
    QString caption;
    Twips at;
    Font font{};
    Qt::Alignment align = Qt::AlignLeft;
    quint32 back = Colors::ButtonFace;
    quint32 fore = Colors::ButtonText;
    bool visible = true;
};

// A command button or an option button.
struct ButtonDesign {
    QString caption;
    Twips at;
    Font font{};
};

struct ImageDesign {
    Twips at;
    QPixmap picture;
    QString tag{};
    bool visible = true;
    bool border = false;
};

struct TextBoxDesign {
    Twips at;
    quint32 back = Colors::WindowBackground;
};

// With auto size on, the box takes the picture's size inside its border, and
// only the design's place counts.
struct PictureBoxDesign {
    Twips at;
    QPixmap picture;
    quint32 back = Colors::ButtonFace;
    bool autoSize = false;
};

// A line from (x1, y1) to (x2, y2) in twips; its width is in pixels.
struct LineDesign {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    quint32 color = Colors::WindowText;
    int width = 1;
};

Label *addLabel(QWidget *parent, const char *name, const LabelDesign &design);
// Neither the window's default button nor its cancel button.
QPushButton *addButton(QWidget *parent, const char *name, const ButtonDesign &design);
QRadioButton *addOption(QWidget *parent, const char *name, const ButtonDesign &design);
Image *addImage(QWidget *parent, const char *name, const ImageDesign &design);
TextBox *addTextBox(QWidget *parent, const char *name, const TextBoxDesign &design);
PictureBox *addPictureBox(QWidget *parent, const char *name, const PictureBoxDesign &design);
Line *addLine(QWidget *parent, const char *name, const LineDesign &design);

// A plain menu entry: a caption, no submenu, no shortcut.
QAction *addMenuEntry(QObject *owner, const char *name, const QString &caption);

} // namespace Vb
