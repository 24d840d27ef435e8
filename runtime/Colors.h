#pragma once

#include <QColor>
#include <QtGlobal>

class QWidget;

namespace Vb {

// A colour written as 0x00BBGGRR, or 0x800000nn for system colour nn of the
// desktop scheme. System colours come from the desktop's palette where it has
// such a role, and from the standard Windows scheme where it has none.
QColor color(quint32 value);

// Named colours the windows use.
namespace Colors {
inline constexpr quint32 ButtonFace = 0x8000000F; // windows, labels and buttons
inline constexpr quint32 ButtonText = 0x80000012; // label text
inline constexpr quint32 WindowText = 0x80000008;
inline constexpr quint32 CaptionText = 0x80000009;      // white in the standard scheme
inline constexpr quint32 WindowBackground = 0x80000005; // text boxes
inline constexpr quint32 AppWorkspace = 0x8000000C;
} // namespace Colors

// Fills the widget's background with a colour and sets its text colour.
void paint(QWidget *widget, quint32 back, quint32 fore);

} // namespace Vb
