#pragma once

#include <QFont>
#include <QString>

namespace Vb {

// A font as the designs give it: a family and a size in points.
struct Font {
    QString family = QStringLiteral("MS Sans Serif");
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The font of the family the design names, sized in pixels at 96 dots per
// inch so that designs lay out the same on every screen. Where the family is
// not installed, Qt draws with a metric-compatible one in its place
// (Liberation Sans for MS Sans Serif, Liberation Serif for Times New Roman).
QFont makeFont(const Font &design);

} // namespace Vb
