#pragma once

#include <QRect>

namespace Vb {

// Places and sizes in the windows' designs are in twips, 15 to a pixel.
struct Twips {
    int left = 0, top = 0, width = 0, height = 0;
    QRect toPixels() const { return {left / 15, top / 15, width / 15, height / 15}; }
};

} // namespace Vb
