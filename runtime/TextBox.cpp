#include "runtime/TextBox.h"

namespace Vb {

TextBox::TextBox(QWidget *parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
}

void TextBox::setText(const QString &text) {
    text_ = text;
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setPlainText(shown);
    document()->setModified(false);
}

QString TextBox::text() const {
    if (!document()->isModified())
        return text_;
    return toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

} // namespace Vb
