#pragma once

#include "runtime/Controls.h"

#include <QPixmap>
#include <QString>

// The board: 27 columns by 18 rows of cells, numbered in row order from the
// top-left cell.
inline constexpr int BoardColumns = 27;
inline constexpr int BoardRows = 18;
inline constexpr int CellCount = BoardColumns * BoardRows;

// Where cell `index` lies on the board window, in twips: the cells abut.
Vb::Twips cellPlace(int index);

// A cell picture file of the program folder, read afresh on every call; a
// missing or unreadable file is a RunTimeError naming it.
QPixmap loadCellPicture(const QString &fileName);
