/*
 * Turns cell indices into twip rectangles and loads cell pictures from the program folder.
 */
#include "board/Board.h"

#include "runtime/Picture.h"
#include "runtime/Runtime.h"

Vb::Twips cellPlace(int index) {
    constexpr int left = 600, top = 1000, size = 510;
    const int row = index / BoardColumns;
    const int column = index % BoardColumns;
    // Cell 28: row 1, column 1, so it starts at (1110, 1510).
    return {left + size * column, top + size * row, size, size};
}

QPixmap loadCellPicture(const QString &fileName) {
    return Vb::loadPicture(Vb::ProgramFolder() + QLatin1Char('/') + fileName);
}
