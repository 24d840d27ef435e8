#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace Vb {

// A multi-line text box with a vertical scroll bar only, wrapping at its
// width. Its text reads back as it was set until the user edits it.
class TextBox : public QPlainTextEdit {
public:
    explicit TextBox(QWidget *parent = nullptr);
    QString text() const;
    void setText(const QString &text);

private:
    QString text_;
};

} // namespace Vb
