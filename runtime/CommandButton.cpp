#include "runtime/CommandButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace Vb {

// Draws the button's frame through the style with an empty text, then draws the caption itself,
// wrapped and centred in the contents rectangle.
void CommandButton::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // Clearing the text keeps CE_PushButton from drawing the caption a second time under the
    // wrapped one.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // TextShowMnemonic turns an ampersand in the caption into an underlined access key, and
    // isEnabled() greys the text on a disabled button.
    painter.drawItemText(contents, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                         palette(), isEnabled(), caption, QPalette::ButtonText);
}

} // namespace Vb
