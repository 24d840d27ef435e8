/*
 * A plain-text label that wraps at its width and takes no focus. The caption is kept exactly as
 * given for caption(), while the text shown has each CR LF turned into LF. With auto size on, the
 * label resizes to fit that text after every caption change.
 */
#include "runtime/Label.h"

#include "runtime/Click.h"
#include "runtime/Colors.h"

namespace Vb {

Label::Label(QWidget *parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
}

void Label::setCaption(const QString &caption) {
    caption_ = caption;
    QString shown = caption;
    // caption_ keeps the CR LF pairs; only the text shown is converted.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setText(shown);
    if (autoSize_)
        fitToText();
}

void Label::setAutoSize(bool on) {
    autoSize_ = on;
    // With auto size, wrapping is turned off so that the shown text matches the one-line measure
    // in fitToText.
    setWordWrap(!on);
    if (on)
        fitToText();
}

void Label::setForeColor(quint32 value) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color(value));
    setPalette(p);
}

void Label::setBackColor(quint32 value) {
    QPalette p = palette();
    p.setColor(QPalette::Window, color(value));
    setPalette(p);
    // Without auto fill, the Window colour set above would not be painted behind the text.
    setAutoFillBackground(true);
}

void Label::fitToText() {
    const QFontMetrics metrics(font());
    // Flags of 0 mean no wrapping; a text with LF is measured line by line.
    resize(metrics.size(0, text()));
}

void Label::mouseReleaseEvent(QMouseEvent *event) {
    QLabel::mouseReleaseEvent(event);
    if (releasedInside(this, event))
        emit clicked();
}

} // namespace Vb
