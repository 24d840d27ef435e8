/*
 * Sets up the helpers the board tests share. setUp writes three 34-pixel BMPs, each a plain square
 * of its own colour, into the program folder. openBoard goes through startAccepted and the frame's
 * xstart action to reach the Form1 window. pictureShown names a cell's picture by comparing its
 * pixmap with those files and with the committed pictures. BoardByTags and Click turn the board
 * into text and send mouse clicks.
 */
#include "tests/board/BoardTest.h"

#include "app/MDIForm1.h"
#include "board/Form1.h"
#include "runtime/Controls.h"
#include "runtime/Image.h"
#include "runtime/Picture.h"
#include "tests/support/CommittedPicture.h"

#include <QAction>
#include <QTest>

namespace {

const QStringList PictureFiles{QStringLiteral("whiteCN.bmp"), QStringLiteral("yellowCN.bmp"),
                               QStringLiteral("blackCN.bmp")};

// Both sides go to RGB32, so a pixmap read back and a BMP read from disk compare by their pixels
// and not by their storage formats.
QImage comparable(const QImage &picture) {
    return picture.convertToFormat(QImage::Format_RGB32);
}

} // namespace

Form1 *BoardTest::openBoard() const {
    MDIForm1 *frame = startAccepted();
    // A null frame ends here with null, so each caller's QVERIFY(board) fails instead of
    // dereferencing it.
    if (!frame)
        return nullptr;
    frame->xstart->trigger();
    return Vb::FindWindow<Form1>();
}

void BoardTest::setUp() {
    RuntimeTest::setUp();
    const QList<QRgb> colours{qRgb(0xF0, 0xF0, 0xE0), qRgb(0xE0, 0xC0, 0x10),
                              qRgb(0x20, 0x30, 0x40)};
    for (int i = 0; i < PictureFiles.size(); ++i) {
        QImage image(34, 34, QImage::Format_RGB888);
        image.fill(colours[i]);
        QVERIFY(image.save(path(PictureFiles[i]), "BMP"));
    }
}

QString BoardTest::pictureShown(const Vb::Image *image) const {
    const QImage shown = comparable(image->pixmap().toImage());
    for (const QString &file : PictureFiles) {
        // For each name, the program-folder file is tried before the built-in picture of the same
        // name, so a match with the file reports the plain name.
        if (shown == comparable(QImage(path(file))))
            return file;
        if (shown == CommittedPicture(file))
            return QStringLiteral("built-in ") + file;
    }
    return QStringLiteral("other");
}

QString BoardByTags(const Form1 *board) {
    QString rows;
    for (int i = 0; i < CellCount; ++i) {
        const QString tag = board->Image6[i]->tag();
        // Tag "1" reads as Y, "3" as B and "2" as '.'; any other tag becomes '?', so a stray value
        // spoils any comparison.
        rows += tag == QLatin1String("1")   ? QLatin1Char('Y')
                : tag == QLatin1String("3") ? QLatin1Char('B')
                : tag == QLatin1String("2") ? QLatin1Char('.')
                                            : QLatin1Char('?');
        // A newline follows each full row but the last, so 486 cells in rows of 27 give 18 lines
        // with no trailing newline.
        if (i % BoardColumns == BoardColumns - 1 && i + 1 < CellCount)
            rows += QLatin1Char('\n');
    }
    return rows;
}

void Click(QWidget *widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}
