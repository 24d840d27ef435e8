#pragma once

#include <QString>
#include <array>

// The paragraphs of the rules text, in the order the rules window shows them, one
// empty line apart.
namespace RulesText {

inline const QString Gap = QStringLiteral("\r\n\r\n");

// Placed by its blanks alone.
inline const QString Heading =
    QString(85, QLatin1Char(' ')) + QStringLiteral("THE RULES OF TORVEL");

inline const std::array<QString, 6> Paragraphs = {
    QStringLiteral(
        "OBJECT: Each army tries to gain as much territory as possible by surrounding the "
        "opposing army. Territory of the opposing army that has been surrounded, that is "
        "geometrically enclosed, becomes the surrounding army's, and its player then changes "
        "it to his own colour. Any enclosing shape counts: triangles, circles, squares, "
        "rectangles or any other pattern."),
    QStringLiteral("PROCEDURE:  The players first determine who starts. The first player clicks "
                   "the colour space of his army, which sets the play count to 0. Each player "
                   "has ten plays, and a beep sounds when the ten plays are over."),
    QStringLiteral("When the first player has finished his turn, the second player clicks the "
                   "colour of his own army, which sets the play counter back to zero."),
    QStringLiteral("CONVERTING TERRITORY:  After the ten plays, captured territory is converted "
                   "to the capturing army's colour by clicking the captured spaces. The counters "
                   "at the top of the window keep track of the territory of each army."),
    QStringLiteral("Note: Ignore the play counter when converting territory"),
    QStringLiteral("PENALTY:  A player who forgets to click his army's colour when his turn "
                   "comes forfeits that turn. Any territory he occupies by accident stays with "
                   "the opposing army, and the opposing side may call out the forfeit."),
};

// Names the two pictures below the text, each placed above its picture by
// blanks alone. "Converstion" is spelled so on purpose: the text is the
// game's own, letter for letter.
inline const QString PictureNames =
    QString(31, QLatin1Char(' ')) + QStringLiteral("Before Conversion") +
    QString(103, QLatin1Char(' ')) + QStringLiteral("After Converstion");

} // namespace RulesText
