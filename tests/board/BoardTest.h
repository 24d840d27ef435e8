#pragma once

#include "board/ArmyCode.h"
#include "tests/support/RuntimeTest.h"

#include <QImage>
#include <QMetaType>
#include <QString>
#include <QTest>
#include <optional>

Q_DECLARE_METATYPE(ArmyCode)

class Form1;
class QWidget;

namespace Vb {
class Image;
} // namespace Vb

// The base of the tests of the board window: a fresh run time whose program
// folder holds cell pictures that tell apart, each a plain square of its own
// colour, unlike the rings and discs built into the window.
class BoardTest : public RuntimeTest {
    Q_OBJECT

protected:
    void setUp() override;

    // Passes the agreement, opens the frame and its "Start": the board window.
    Form1 *openBoard() const;

    // Which picture a cell or disc shows: "whiteCN.bmp", "yellowCN.bmp" or
    // "blackCN.bmp" as read from the program folder, "built-in whiteCN.bmp"
    // (or yellow, black) as built into the window, or "other".
    QString pictureShown(const Vb::Image *image) const;
};

// The board by tags as 18 rows of 27 characters: '.' Empty, 'Y', 'B'.
QString BoardByTags(const Form1 *board);

void Click(QWidget *widget);

namespace QTest {
// A game-state value as the failure messages show it.
template <> inline char *toString(const std::optional<int> &value) {
    return value ? QTest::toString(*value) : qstrdup("(no value)");
}
} // namespace QTest
