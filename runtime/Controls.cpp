#include "Controls.h"

#include "CommandButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

namespace {

// Where a family the designs name is not installed, Qt's font matching takes the face
// with the same metrics in its place.
bool InstallFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    return true;
}

} // namespace

QFont MakeFont(const VbFont &design) {
    [[maybe_unused]] static const bool substitutes = InstallFontSubstitutes();
    QFont font(design.family);
    font.setPixelSize(static_cast<int>(std::lround(design.points * 96.0 / 72.0)));
    font.setBold(design.bold);
    font.setItalic(design.italic);
    font.setUnderline(design.underline);
    return font;
}

void Paint(QWidget *widget, quint32 back, quint32 fore) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, VbColor(back));
    palette.setColor(QPalette::WindowText, VbColor(fore));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

namespace {

bool releasedInside(QWidget *widget, QMouseEvent *event) {
    return event->button() == Qt::LeftButton &&
           widget->rect().contains(event->position().toPoint());
}

} // namespace

VbLabel::VbLabel(QWidget *parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
}

void VbLabel::setCaption(const QString &caption) {
    caption_ = caption;
    QString shown = caption;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setText(shown);
    if (autoSize_)
        fitToText();
}

void VbLabel::setAutoSize(bool on) {
    autoSize_ = on;
    setWordWrap(!on);
    if (on)
        fitToText();
}

void VbLabel::setForeColor(quint32 color) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, VbColor(color));
    setPalette(p);
}

void VbLabel::setBackColor(quint32 color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, VbColor(color));
    setPalette(p);
    setAutoFillBackground(true);
}

void VbLabel::fitToText() {
    const QFontMetrics metrics(font());
    resize(metrics.size(0, text()));
}

void VbLabel::mouseReleaseEvent(QMouseEvent *event) {
    QLabel::mouseReleaseEvent(event);
    if (releasedInside(this, event))
        emit clicked();
}

VbImage::VbImage(QWidget *parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
}

void VbImage::setPicture(const QPixmap &picture) {
    setPixmap(picture);
    if (!picture.isNull()) {
        const int around = 2 * (frameWidth() + margin());
        const QSize wanted = picture.size() + QSize(around, around);
        // Even a resize to the same size makes Qt work out again which parts
        // of the window are covered; a board repainting cell after cell pays
        // for it.
        if (wanted != size())
            resize(wanted);
    }
    // A picture without transparency and without a border round it covers the
    // whole image, so nothing behind it needs painting when it changes.
    setAttribute(Qt::WA_OpaquePaintEvent, !picture.isNull() && !picture.hasAlphaChannel() &&
                                              frameWidth() == 0 && margin() == 0);
}

void VbImage::setBorder(bool on) {
    setFrameStyle(on ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    setLineWidth(1);
    setMargin(on ? 1 : 0);
    setPicture(pixmap());
}

void VbImage::mousePressEvent(QMouseEvent *event) {
    event->accept();
}

void VbImage::mouseReleaseEvent(QMouseEvent *event) {
    event->accept();
    if (releasedInside(this, event))
        emit clicked();
}

VbTextBox::VbTextBox(QWidget *parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
}

void VbTextBox::setText(const QString &text) {
    text_ = text;
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setPlainText(shown);
    document()->setModified(false);
}

QString VbTextBox::text() const {
    if (!document()->isModified())
        return text_;
    return toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

VbLine::VbLine(QWidget *parent, QPoint from, QPoint to, quint32 color, int width)
    : QWidget(parent), from_(from), to_(to), color_(color), width_(width) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(QRect(from, to).normalized().adjusted(0, 0, width, width));
}

void VbLine::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setPen(QPen(VbColor(color_), width_, Qt::SolidLine, Qt::FlatCap));
    // A wide line grows below a flat line and right of a steep one, so that
    // its first row or column is the one its points name.
    const QPoint run = to_ - from_;
    const double half = width_ / 2.0;
    const QPointF across =
        std::abs(run.x()) >= std::abs(run.y()) ? QPointF(0, half) : QPointF(half, 0);
    const QPointF shift = across - QPointF(pos());
    painter.drawLine(QPointF(from_) + shift, QPointF(to_) + shift);
}

VbPictureBox::VbPictureBox(QWidget *parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::NoFocus);
}

void VbPictureBox::setPicture(const QPixmap &picture, bool autoSize) {
    picture_ = picture;
    if (autoSize)
        resize(picture.size() + QSize(2 * frameWidth(), 2 * frameWidth()));
    update();
}

void VbPictureBox::paintEvent(QPaintEvent *event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect inside = contentsRect();
    painter.setClipRect(inside);
    painter.drawPixmap(inside.topLeft(), picture_);
}

VbLabel *AddLabel(QWidget *parent, const char *name, const LabelDesign &design) {
    auto *label = new VbLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(design.at.toPixels());
    label->setFont(MakeFont(design.font));
    label->setAlignment(design.align | Qt::AlignTop);
    Paint(label, design.back, design.fore);
    label->setCaption(design.caption);
    label->setVisible(design.visible);
    return label;
}

namespace {

template <class Button>
Button *addButton(QWidget *parent, const char *name, const ButtonDesign &design) {
    auto *button = new Button(design.caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(design.at.toPixels());
    button->setFont(MakeFont(design.font));
    return button;
}

} // namespace

QPushButton *AddButton(QWidget *parent, const char *name, const ButtonDesign &design) {
    auto *button = addButton<VbCommandButton>(parent, name, design);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QRadioButton *AddOption(QWidget *parent, const char *name, const ButtonDesign &design) {
    return addButton<QRadioButton>(parent, name, design);
}

VbImage *AddImage(QWidget *parent, const char *name, const ImageDesign &design) {
    auto *image = new VbImage(parent);
    image->setObjectName(QString::fromLatin1(name));
    image->setGeometry(design.at.toPixels());
    image->setBorder(design.border);
    image->setPicture(design.picture);
    image->setTag(design.tag);
    image->setVisible(design.visible);
    return image;
}

VbLine *AddLine(QWidget *parent, const char *name, const LineDesign &design) {
    auto *line = new VbLine(parent, QPoint(design.x1 / 15, design.y1 / 15),
                            QPoint(design.x2 / 15, design.y2 / 15), design.color, design.width);
    line->setObjectName(QString::fromLatin1(name));
    line->setAccessibleName(QString::fromLatin1(name));
    return line;
}
