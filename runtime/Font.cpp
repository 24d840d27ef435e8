#include "runtime/Font.h"

#include <cmath>

namespace Vb {

namespace {

// Where a family the designs name is not installed, Qt's font matching takes
// the face with the same metrics in its place.
bool installFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    return true;
}

} // namespace

QFont makeFont(const Font &design) {
    [[maybe_unused]] static const bool substitutes = installFontSubstitutes();
    QFont font(design.family);
    font.setPixelSize(static_cast<int>(std::lround(design.points * 96.0 / 72.0)));
    font.setBold(design.bold);
    font.setItalic(design.italic);
    font.setUnderline(design.underline);
    return font;
}

} // namespace Vb
