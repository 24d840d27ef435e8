#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

// How one picture of the desktop computer looks. The scene is laid out on the welcome
// logo's 239 x 203 pixel grid and mapped onto the picture's own size.
struct ComputerStyle {
    QSize size;
    QColor outline;         // contours of monitor, system unit and keyboard
    QColor detail;          // bezel, drive slots, vents and keys
    qreal outlineWidth = 1; // in picture pixels
    int keyColumns = 14;    // keys in a full row of the keyboard
    int keyRows = 4;        // rows of keys, the space bar's row included
    bool fineDetail = true; // vents, the screen's bevel and the monitor's controls
};

// A monitor on a system unit with two drive bays and a keyboard in front, on white. The
// monitor's black screen shows the maker's monogram "HV" in white.
QImage computerPicture(const ComputerStyle &style);
