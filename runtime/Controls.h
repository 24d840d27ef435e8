#pragma once

#include "Colors.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QString>

class QPushButton;
class QRadioButton;

// Places and sizes in the windows' designs are in twips, 15 to a pixel.
struct Twips {
    int left = 0, top = 0, width = 0, height = 0;
    QRect toPixels() const { return {left / 15, top / 15, width / 15, height / 15}; }
};

struct VbFont {
    QString family = QStringLiteral("MS Sans Serif");
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The font of the family the design names, sized in pixels at 96 dots per
// inch so that designs lay out the same on every screen. Where the family is
// not installed, Qt draws with a metric-compatible one in its place
// (Liberation Sans for MS Sans Serif, Liberation Serif for Times New Roman).
QFont MakeFont(const VbFont &font);

// A label: opaque, no border, wraps its caption at blanks within its width,
// breaks at each CR LF and clips what does not fit. The caption reads back
// exactly as it was written.
class VbLabel : public QLabel {
    Q_OBJECT
public:
    explicit VbLabel(QWidget *parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString &caption);

    // With auto size on, the label takes the size of its caption on one line.
    void setAutoSize(bool on);
    void setForeColor(quint32 color);
    void setBackColor(quint32 color);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void fitToText();

    QString caption_;
    bool autoSize_ = false;
};

// An image control: shows its picture at the picture's own size and carries a
// tag text.
class VbImage : public QLabel {
    Q_OBJECT
public:
    explicit VbImage(QWidget *parent = nullptr);

    QString tag() const { return tag_; }
    void setTag(const QString &tag) { tag_ = tag; }
    void setPicture(const QPixmap &picture);

    // A single-line border with a pixel of room inside it: the box is then
    // four pixels wider and higher than its picture.
    void setBorder(bool on);

signals:
    void clicked();

protected:
    // The image takes its clicks for itself: they go no further to the window
    // around it.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString tag_;
};

// A multi-line text box with a vertical scroll bar only, wrapping at its
// width. Its text reads back as it was set until the user edits it.
class VbTextBox : public QPlainTextEdit {
public:
    explicit VbTextBox(QWidget *parent = nullptr);
    QString text() const;
    void setText(const QString &text);

private:
    QString text_;
};

// A picture box: a sunken border around its picture, drawn unscaled from the
// top-left corner and cut off at the border. With auto size on, the box fits
// the picture exactly.
class VbPictureBox : public QFrame {
public:
    explicit VbPictureBox(QWidget *parent = nullptr);
    void setPicture(const QPixmap &picture, bool autoSize = false);
    const QPixmap &picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap picture_;
};

// A line drawn between two points, taking neither clicks nor the focus.
class VbLine : public QWidget {
public:
    VbLine(QWidget *parent, QPoint from, QPoint to, quint32 color, int width);

    QPoint from() const { return from_; }
    QPoint to() const { return to_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint from_, to_; // in the parent's pixels
    quint32 color_;
    int width_;
};

// Design records: one per control, as the windows' designs list them.
struct LabelDesign {
    QString caption;
    Twips at;
    VbFont font{};
    Qt::Alignment align = Qt::AlignLeft;
    quint32 back = VbColors::ButtonFace;
    quint32 fore = VbColors::ButtonText;
    bool visible = true;
};

struct ButtonDesign {
    QString caption;
    Twips at;
    VbFont font{};
};

struct ImageDesign {
    Twips at;
    QPixmap picture;
    QString tag{};
    bool visible = true;
    bool border = false;
};

// A line from (x1, y1) to (x2, y2) in twips; its width is in pixels.
struct LineDesign {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    quint32 color = VbColors::WindowText;
    int width = 1;
};

VbLabel *AddLabel(QWidget *parent, const char *name, const LabelDesign &design);
QPushButton *AddButton(QWidget *parent, const char *name, const ButtonDesign &design);
QRadioButton *AddOption(QWidget *parent, const char *name, const ButtonDesign &design);
VbImage *AddImage(QWidget *parent, const char *name, const ImageDesign &design);
VbLine *AddLine(QWidget *parent, const char *name, const LineDesign &design);

// Fills the widget's background with a colour and sets its text colour.
void Paint(QWidget *widget, quint32 back, quint32 fore);
