#include "assets/tools/RulesPicture.h"

#include "assets/tools/CellPicture.h"

#include <QPainter>
#include <QPoint>

#include <vector>

namespace {

constexpr int PictureWidth = 304;
constexpr int PictureHeight = 325;
// Nine columns of 34 pixels are 306 wide and ten rows 340 high; the crop takes the
// difference evenly off the opposite edges, as if cut from a larger board.
constexpr QPoint CropOffset(1, 7);

CellKind kindOf(QChar cell) {
    if (cell == u'Y')
        return CellKind::Yellow;
    if (cell == u'B')
        return CellKind::Black;
    return CellKind::Empty;
}

} // namespace

BoardRows rulesBefore() {
    return {
        QStringLiteral("........."), //
        QStringLiteral(".YYY.YY.."), //
        QStringLiteral("...BBB..."), //
        QStringLiteral("..B...B.."), //
        QStringLiteral(".B..Y..B."), //
        QStringLiteral(".B.Y...B."), //
        QStringLiteral(".B.....B."), //
        QStringLiteral("..B...B.."), //
        QStringLiteral("...BBB..."), //
        QStringLiteral("........."), //
    };
}

BoardRows convertEnclosed(const BoardRows &rows) {
    const int height = int(rows.size());
    const int width = height ? int(rows.front().size()) : 0;
    // Whatever a walk from the edge reaches without crossing a black cell lies outside.
    // The walk goes by sides only, so black cells that touch at a corner still close the ring.
    std::vector<bool> outside(std::size_t(width * height), false);
    std::vector<QPoint> todo;
    const auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return;
        const std::size_t index = std::size_t(y * width + x);
        if (outside[index] || rows[y][x] == u'B')
            return;
        outside[index] = true;
        todo.emplace_back(x, y);
    };
    for (int x = 0; x < width; ++x) {
        visit(x, 0);
        visit(x, height - 1);
    }
    for (int y = 0; y < height; ++y) {
        visit(0, y);
        visit(width - 1, y);
    }
    while (!todo.empty()) {
        const QPoint cell = todo.back();
        todo.pop_back();
        visit(cell.x() - 1, cell.y());
        visit(cell.x() + 1, cell.y());
        visit(cell.x(), cell.y() - 1);
        visit(cell.x(), cell.y() + 1);
    }

    BoardRows converted = rows;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (!outside[std::size_t(y * width + x)])
                converted[y][x] = u'B';
    return converted;
}

QImage rulesPicture(const BoardRows &rows) {
    QImage image(PictureWidth, PictureHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < rows[y].size(); ++x)
            painter.drawImage(QPoint(x, y) * CellSize - CropOffset,
                              cellPicture(kindOf(rows[y][x])));
    return image;
}
