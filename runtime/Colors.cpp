/*
 * Turns the designs' 32-bit colour numbers into QColors, either as plain 0x00BBGGRR values or as
 * numbered system colours, and paints widgets with them. A system colour takes the desktop
 * palette's matching role where paletteRole names one. Otherwise it takes the standard scheme's
 * entry, or black beyond that table.
 */
#include "runtime/Colors.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>
#include <array>
#include <optional>

namespace Vb {

namespace {

// The standard Windows scheme, system colours 0 to 24, as 0xRRGGBB.
constexpr std::array<quint32, 25> standardScheme = {
    0xC0C0C0, 0x008080, 0x000080, 0x808080, 0xC0C0C0, 0xFFFFFF, 0x000000, 0x000000, 0x000000,
    0xFFFFFF, 0xC0C0C0, 0xC0C0C0, 0x808080, 0x000080, 0xFFFFFF, 0xC0C0C0, 0x808080, 0x808080,
    0x000000, 0xC0C0C0, 0xFFFFFF, 0x000000, 0xC0C0C0, 0x000000, 0xFFFFE1,
};

// Maps a system colour number to the palette role that stands for it. Numbers without a role here,
// such as 0 or 12, fall back to the standard scheme.
std::optional<QPalette::ColorRole> paletteRole(int index) {
    switch (index) {
    case 5:
        return QPalette::Base;
    case 7:
        return QPalette::WindowText;
    case 8:
        return QPalette::Text;
    case 13:
        return QPalette::Highlight;
    case 14:
        return QPalette::HighlightedText;
    case 15:
        return QPalette::Button;
    case 16:
        return QPalette::Dark;
    case 18:
        return QPalette::ButtonText;
    case 20:
        return QPalette::Light;
    case 21:
        return QPalette::Shadow;
    case 22:
        return QPalette::Midlight;
    case 23:
        return QPalette::ToolTipText;
    case 24:
        return QPalette::ToolTipBase;
    default:
        return std::nullopt;
    }
}

} // namespace

QColor color(quint32 value) {
    // The top bit marks a system colour, and only the low byte gives its number: 0x8000000F gives
    // 15, which is QPalette::Button.
    if (value & 0x80000000u) {
        const int index = static_cast<int>(value & 0xFFu);
        if (auto role = paletteRole(index))
            return QApplication::palette().color(QPalette::Active, *role);
        // Numbers 25 to 255 lie beyond the 25 entries of the table.
        if (index < static_cast<int>(standardScheme.size()))
            return QColor::fromRgb(standardScheme[static_cast<size_t>(index)]);
        return QColor(Qt::black);
    }
    // Red sits in the lowest byte: 0x000080FF gives red 255, green 128 and blue 0.
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

void paint(QWidget *widget, quint32 back, quint32 fore) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color(back));
    palette.setColor(QPalette::WindowText, color(fore));
    widget->setPalette(palette);
    // Without auto fill the Window colour set above would not be drawn behind the widget.
    widget->setAutoFillBackground(true);
}

} // namespace Vb
