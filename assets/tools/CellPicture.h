#pragma once

#include <QImage>

// The board's cell pictures: a circle 32 pixels wide and 34 high on a white square.
inline constexpr int CellSize = 34;

enum class CellKind { Empty, Yellow, Black };

// Pure colours only, no smoothing: white, black and, for the yellow disc, yellow.
QImage cellPicture(CellKind kind);
