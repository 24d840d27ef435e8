#include "Board.h"

#include "Picture.h"
#include "Runtime.h"

Twips CellPlace(int index) {
    constexpr int left = 600, top = 1000, size = 510;
    const int row = index / BoardColumns;
    const int column = index % BoardColumns;
    return {left + size * column, top + size * row, size, size};
}

QPixmap LoadCellPicture(const QString &fileName) {
    return LoadPicture(ProgramFolder() + QLatin1Char('/') + fileName);
}
