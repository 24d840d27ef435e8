/*
 * Checks the board rules that need no window, as free functions. playOn maps a cell tag and an
 * army to count changes and an ordered list of PlayStep. drawStarter reseeds from the run time's
 * clockSeed hook and draws a starter, and cellPlace lays out cells in twips. loadCellPicture reads
 * a BMP or throws Vb::RunTimeError. The picture tests build BMPs byte by byte with bmpFile or
 * through Qt's writer, then cut or alter them to see which forms load and which are refused.
 */
#include "board/ArmyChoice.h"
#include "board/Board.h"
#include "board/PlayRules.h"
#include "runtime/Platform.h"
#include "runtime/RunTimeError.h"
#include "tests/support/RuntimeTest.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QtEndian>
#include <random>

Q_DECLARE_METATYPE(ArmyCode)
Q_DECLARE_METATYPE(PlayStep)

// The rules of the board that need no window: the nine cases of a play, the
// starter draw, where the cells lie and which cell pictures load.
class tst_BoardRules : public RuntimeTest {
    Q_OBJECT

private slots:
    void eachPairOfArmyAndCellHasItsCase_data();
    void eachPairOfArmyAndCellHasItsCase();
    void theHundredthDrawOfTheClockSeededSequenceDecides();
    void eachArmyIsDrawnAboutHalfTheTime();
    void cellsLieInRowsOf27FromTheTopLeft_data();
    void cellsLieInRowsOf27FromTheTopLeft();
    void cellsAbutWithNoGap();
    void aCellPictureLoadsOnlyWhenItIsWhole_data();
    void aCellPictureLoadsOnlyWhenItIsWhole();
    void aCellPictureIsABmpOfAFormWhoseSizeIsKnown_data();
    void aCellPictureIsABmpOfAFormWhoseSizeIsKnown();
};

void tst_BoardRules::eachPairOfArmyAndCellHasItsCase_data() {
    using enum PlayStep;
    QTest::addColumn<ArmyCode>("army");
    QTest::addColumn<int>("cellTag");
    QTest::addColumn<int>("yellowChange");
    QTest::addColumn<int>("blackChange");
    QTest::addColumn<QList<PlayStep>>("steps");

    // These are the four orders of PlayStep a play can take: which count is shown first, and
    // whether the tag is set before or after the cell is painted.
    const QList<PlayStep> yellowFirstThenTag{ShowYellowCount, ShowBlackCount, SetTag, Paint};
    const QList<PlayStep> yellowFirstThenPaint{ShowYellowCount, ShowBlackCount, Paint, SetTag};
    const QList<PlayStep> blackFirstThenPaint{ShowBlackCount, ShowYellowCount, Paint, SetTag};
    const QList<PlayStep> onlyPaint{Paint, SetTag};

    // Tags 1, 2 and 3 are yellow, empty and black cells. A play that takes a cell from the other
    // colour tags before painting; for example, Yellow on Black gives +1 yellow and -1 black.
    QTest::newRow("Yellow on Yellow") << ArmyCode::Yellow << 1 << +1 << 0 << yellowFirstThenPaint;
    QTest::newRow("Yellow on Empty") << ArmyCode::Yellow << 2 << +1 << 0 << yellowFirstThenPaint;
    QTest::newRow("Yellow on Black") << ArmyCode::Yellow << 3 << +1 << -1 << yellowFirstThenTag;
    QTest::newRow("Empty on Yellow") << ArmyCode::Empty << 1 << -1 << 0 << yellowFirstThenTag;
    QTest::newRow("Empty on Empty") << ArmyCode::Empty << 2 << 0 << 0 << onlyPaint;
    QTest::newRow("Empty on Black") << ArmyCode::Empty << 3 << 0 << -1 << yellowFirstThenTag;
    QTest::newRow("Black on Yellow") << ArmyCode::Black << 1 << -1 << +1 << yellowFirstThenTag;
    QTest::newRow("Black on Empty") << ArmyCode::Black << 2 << 0 << +1 << blackFirstThenPaint;
    QTest::newRow("Black on Black") << ArmyCode::Black << 3 << 0 << +1 << blackFirstThenPaint;
}

void tst_BoardRules::eachPairOfArmyAndCellHasItsCase() {
    QFETCH(ArmyCode, army);
    QFETCH(int, cellTag);
    QFETCH(int, yellowChange);
    QFETCH(int, blackChange);
    QFETCH(QList<PlayStep>, steps);
    const PlayCase play = playOn(cellTag, army);
    QCOMPARE(play.yellowChange, yellowChange);
    QCOMPARE(play.blackChange, blackChange);
    QCOMPARE(play.steps, steps);
}

void tst_BoardRules::theHundredthDrawOfTheClockSeededSequenceDecides() {
    int seedsRead = 0;
    quint64 seed = 0;
    // The hook counts its calls and returns whatever seed the loop currently holds, so each
    // drawStarter sees one known clock reading.
    Vb::Runtime::get().outside.clockSeed = [&] {
        ++seedsRead;
        return seed;
    };
    bool sawYellow = false;
    bool sawBlack = false;
    for (seed = 1; seed <= 200; ++seed) {
        // This is the reference: the 100th and 101st numbers of this seed's sequence, drawn
        // directly.
        Vb::randomize(seed);
        double hundredth = 0;
        for (int i = 0; i < 100; ++i)
            hundredth = Vb::rnd();
        const double hundredAndFirst = Vb::rnd();

        Vb::randomize(seed + 12345); // whatever came before, the draw seeds afresh
        // drawStarter reseeds from the hook, which returns seed, so it walks the same sequence as
        // above and must pick Yellow when the 100th number is below 0.5.
        const ArmyCode drawn = drawStarter();
        QCOMPARE(drawn, hundredth < 0.5 ? ArmyCode::Yellow : ArmyCode::Black);
        QCOMPARE(Vb::rnd(), hundredAndFirst); // exactly 100 numbers were drawn
        (drawn == ArmyCode::Yellow ? sawYellow : sawBlack) = true;
    }
    // There is one clock read per draw over the 200 seeds.
    QCOMPARE(seedsRead, 200);
    // Seeds 1 to 200 must give both armies, so a draw that always gives the same army fails here.
    QVERIFY(sawYellow && sawBlack);
}

void tst_BoardRules::eachArmyIsDrawnAboutHalfTheTime() {
    // Clock readings some microseconds apart, as clicks in a row would give.
    // 20000 fair draws lie within 6 standard deviations (425) of 10000 but
    // for a chance of about 1 in 500 million.
    constexpr int draws = 20000;
    constexpr int tolerance = 425;
    std::mt19937_64 spacing(42);
    quint64 clock = 1'717'000'000'000'000'000ULL;
    // Each read advances the fake clock by 1000 to 1000999 ticks, taken from a generator with a
    // fixed seed, so every run sees the same readings.
    Vb::Runtime::get().outside.clockSeed = [&] { return clock += 1000 + spacing() % 1'000'000; };
    int yellow = 0;
    int repeats = 0;
    // previous starts as Empty, which no draw returns, so the first draw never counts as a repeat.
    ArmyCode previous = ArmyCode::Empty;
    for (int i = 0; i < draws; ++i) {
        const ArmyCode drawn = drawStarter();
        QVERIFY(drawn == ArmyCode::Yellow || drawn == ArmyCode::Black);
        yellow += drawn == ArmyCode::Yellow;
        repeats += drawn == previous;
        previous = drawn;
    }
    QVERIFY2(std::abs(yellow - draws / 2) <= tolerance, qPrintable(QString::number(yellow)));
    // The same army comes up twice in a row about half the time too.
    QVERIFY2(std::abs(repeats - draws / 2) <= tolerance, qPrintable(QString::number(repeats)));
}

void tst_BoardRules::cellsLieInRowsOf27FromTheTopLeft_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    // Twips: cell 0 sits at (600, 1000) and each cell is 510 square. Cell 26 lies at 600 + 26 ×
    // 510 = 13860, and cell 27 starts the next row at 1000 + 510 = 1510. Cell 485, in column 26
    // and row 17, has its top at 1000 + 17 × 510 = 9670.
    QTest::newRow("0, top left") << 0 << 600 << 1000;
    QTest::newRow("26, top right") << 26 << 13860 << 1000;
    QTest::newRow("27, second row") << 27 << 600 << 1510;
    QTest::newRow("485, bottom right") << 485 << 13860 << 9670;
}

void tst_BoardRules::cellsLieInRowsOf27FromTheTopLeft() {
    QFETCH(int, index);
    QFETCH(int, left);
    QFETCH(int, top);
    const Vb::Twips place = cellPlace(index);
    QCOMPARE(place.left, left);
    QCOMPARE(place.top, top);
    QCOMPARE(place.width, 510);
    QCOMPARE(place.height, 510);
}

// 18 rows of 27 cells.
void tst_BoardRules::cellsAbutWithNoGap() {
    // A cell's right edge is its right neighbour's left edge unless the cell ends a row (i % 27 ==
    // 26). Its bottom edge is the top of the cell 27 on.
    for (int i = 0; i < 486; ++i) {
        const Vb::Twips place = cellPlace(i);
        if (i % 27 != 26)
            QCOMPARE(cellPlace(i + 1).left, place.left + place.width);
        if (i + 27 < 486)
            QCOMPARE(cellPlace(i + 27).top, place.top + place.height);
    }
    // The 18 rows span 18 × 510 = 9180 twips from the top of cell 0 to the bottom of cell 485.
    QCOMPARE(cellPlace(485).top + 510 - cellPlace(0).top, 18 * 510);
}

namespace {

// A BMP picture of 5 by 3 pixels (an odd width, so that its rows are padded)
// in one of the forms a BMP file can take, with a pattern for its pixels.
struct BmpForm {
    quint32 headerSize = 40; // 12 OS/2, 40, 108 V4, 124 V5
    quint16 bits = 24;
    quint32 compression = 0; // 0 none, 1 run-length encoded, 3 colour masks
    bool topDown = false;
    int gap = 0;             // bytes between the colour table and the pixels
    bool offsetGiven = true; // else the file header gives 0 for where the pixels start
};

// Writes the file header, the info header, any masks, the colour table, the gap and the pixels in
// that order. Every size and offset is derived from form, so the fields agree with each other
// unless a test alters one afterwards.
QByteArray bmpFile(const BmpForm &form) {
    constexpr int width = 5, height = 3;
    const bool core = form.headerSize == 12;
    QByteArray pixels;
    if (form.compression == 1) {
        // Each row is a count of 5, a colour index of 0, 40 or 80, and then the two bytes 0 0.
        for (int row = 0; row < height; ++row) // a run of one colour, then the end of the line
            pixels += QByteArray(1, char(width)) + char(40 * row) + QByteArray(2, 0);
        pixels += QByteArray("\0\1", 2); // the end of the picture
    } else {
        // Uncompressed rows are padded to whole 32-bit words. At 24 bits a row takes (5 × 24 + 31)
        // / 32 × 4 = 16 bytes, or 48 for three rows. The pattern i × 37 mod 251 keeps neighbouring
        // bytes apart.
        for (int i = 0; i < (width * form.bits + 31) / 32 * 4 * height; ++i)
            pixels += char(i * 37 % 251);
    }
    // Only 8 bits or fewer get a colour table, of 2 to the power of bits entries: 256 at 8 bits, 2
    // at 1 bit.
    const int colours = form.bits <= 8 ? 1 << form.bits : 0;
    // Headers of 108 bytes or more carry their masks inside. A 40-byte header with compression 3
    // needs three 4-byte masks after it, which adds 12 to the offset.
    const bool masksAfterHeader = form.compression == 3 && form.headerSize < 108;
    // For example, 8 bits with a 40-byte header gives 14 + 40 + 256 × 4 = 1078. The OS/2 header
    // has 3-byte entries, giving 14 + 12 + 256 × 3 = 794.
    const quint32 offset =
        14 + form.headerSize + (masksAfterHeader ? 12 : 0) + colours * (core ? 3 : 4) + form.gap;
    // A negative height marks rows stored top row first.
    const int rows = form.topDown ? -height : height;

    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    // These are the file size, four reserved zero bytes, the pixel offset (0 when offsetGiven is
    // false) and the info header size.
    out << quint32(offset + pixels.size()) << quint32(0) << (form.offsetGiven ? offset : 0)
        << form.headerSize;
    if (core) {
        // The 12-byte header has 16-bit width and height, then one plane and the bit count.
        out << qint16(width) << qint16(rows) << quint16(1) << form.bits;
    } else {
        // These are width, height, one plane, bits, compression, pixel data size, 2835 pixels per
        // metre both ways, and zero for both colour counts.
        out << qint32(width) << qint32(rows) << quint16(1) << form.bits << form.compression
            << quint32(pixels.size()) << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
        const quint32 masks[] = {0xF800, 0x07E0, 0x001F}; // 5, 6 and 5 bits
        const quint32 wideMasks[] = {0xFF0000, 0x00FF00, 0x0000FF, 0};
        // V4 and V5 headers put four masks in bytes 40 to 55 of the header, then zeros to its full
        // length: 124 - 56 = 68 bytes for V5.
        if (form.headerSize >= 108) {
            for (quint32 mask : wideMasks)
                out << mask;
            out.writeRawData(QByteArray(form.headerSize - 56, 0), form.headerSize - 56);
        } else if (masksAfterHeader) {
            for (quint32 mask : masks)
                out << mask;
        }
    }
    // Each entry is blue, green, red, plus a fourth zero byte except in the OS/2 form, whose
    // entries are three bytes.
    for (int i = 0; i < colours; ++i) {
        out << quint8(i) << quint8(255 - i) << quint8(i * 3);
        if (!core)
            out << quint8(0);
    }
    // The gap is filled with 0x5A, so pixels read from the gap instead of from the offset come out
    // different from the real ones.
    out.writeRawData(QByteArray(form.gap, '\x5A'), form.gap);
    out.writeRawData(pixels, pixels.size());
    return file;
}

// Qt's own writer chooses the file's form. With a colour count, each pixel is the index (x + y)
// mod colours; without one, it is an RGB value that varies by column and row.
QByteArray bmpAsQtWritesIt(QImage::Format format, int colours) {
    QImage image(5, 3, format);
    if (colours)
        image.setColorCount(colours);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.setPixel(x, y, colours ? (x + y) % colours : qRgb(40 * x, 80 * y, 7));
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return file;
}

} // namespace

void tst_BoardRules::aCellPictureLoadsOnlyWhenItIsWhole_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("24 bits, as Qt writes it") << bmpAsQtWritesIt(QImage::Format_RGB32, 0);
    QTest::newRow("8 bits, as Qt writes it") << bmpAsQtWritesIt(QImage::Format_Indexed8, 20);
    QTest::newRow("4 bits, as Qt writes it") << bmpAsQtWritesIt(QImage::Format_Indexed8, 5);
    QTest::newRow("1 bit, as Qt writes it") << bmpAsQtWritesIt(QImage::Format_Mono, 2);
    // The remaining rows are hand-built forms: top-down rows, 16-bit masks, a V5 header, an OS/2
    // header, run-length data, a gap before the pixels and a zero pixel offset.
    QTest::newRow("24 bits, top row first") << bmpFile({.topDown = true});
    QTest::newRow("16 bits with colour masks") << bmpFile({.bits = 16, .compression = 3});
    QTest::newRow("32 bits, V5 header")
        << bmpFile({.headerSize = 124, .bits = 32, .compression = 3});
    QTest::newRow("8 bits, OS/2 header") << bmpFile({.headerSize = 12, .bits = 8});
    QTest::newRow("8 bits, run-length encoded") << bmpFile({.bits = 8, .compression = 1});
    QTest::newRow("24 bits after a gap") << bmpFile({.gap = 9});
    QTest::newRow("8 bits, no pixel offset given") << bmpFile({.bits = 8, .offsetGiven = false});
}

void tst_BoardRules::aCellPictureLoadsOnlyWhenItIsWhole() {
    QFETCH(QByteArray, bytes);
    const QString name = QStringLiteral("whiteCN.bmp");
    // The reference goes through a QPixmap, as the loaded cell picture does, so the two compare in
    // the same pixel format.
    const QImage whole = QPixmap::fromImage(QImage::fromData(bytes, "BMP")).toImage();
    QCOMPARE(whole.size(), QSize(5, 3)); // Qt reads this form

    writeFile(name, bytes);
    QCOMPARE(loadCellPicture(name).toImage(), whole);
    // Whatever follows the picture is no part of it.
    writeFile(name, bytes + QByteArray(100, '\xAB'));
    QCOMPARE(loadCellPicture(name).toImage(), whole);

    // Every proper prefix, from 0 bytes to one short of the whole file, must throw, and the error
    // must carry the picture's path.
    for (qsizetype length = 0; length < bytes.size(); ++length) {
        QFile::remove(path(name)); // a fresh file each time: ext4 flushes a truncated one
        writeFile(name, bytes.left(length));
        try {
            loadCellPicture(name);
            // This line is reached only when loadCellPicture returned without throwing.
            QFAIL(qPrintable(
                QStringLiteral("loaded when cut to %1 of %2 bytes").arg(length).arg(bytes.size())));
        } catch (const Vb::RunTimeError &error) {
            QCOMPARE(error.path(), path(name));
        }
    }
}

namespace {

// The bytes of a BMP picture with a little-endian field changed.
template <class T> QByteArray withField(QByteArray bytes, int at, T value) {
    // Overwrites sizeof(T) bytes at offset at in the copy, little-endian, leaving the rest of the
    // file as bmpFile made it.
    qToLittleEndian(value, bytes.data() + at);
    return bytes;
}

} // namespace

void tst_BoardRules::aCellPictureIsABmpOfAFormWhoseSizeIsKnown_data() {
    QTest::addColumn<QByteArray>("bytes");
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The PNG has a cell's 34 by 34 size, so only its format sets it apart.
    QImage(34, 34, QImage::Format_RGB32).save(&buffer, "PNG");
    QTest::newRow("a PNG picture") << png;
    const QByteArray bmp = bmpFile({});
    // As bmpFile lays them out, offset 14 is the info header size, 28 the bits per pixel, 18 and
    // 22 the width and height, and 34 the pixel data size.
    QTest::newRow("an info header of no known size") << withField<quint32>(bmp, 14, 20);
    QTest::newRow("2 bits a pixel") << withField<quint16>(bmp, 28, 2);
    // A width and height of 0x7FFFFFFF each would need far more pixel bytes than the file holds.
    QTest::newRow("larger than any file")
        << withField<qint32>(withField<qint32>(bmp, 18, 0x7FFFFFFF), 22, 0x7FFFFFFF);
    QTest::newRow("run-length encoded, its size not given")
        << withField<quint32>(bmpFile({.bits = 8, .compression = 1}), 34, 0);
}

void tst_BoardRules::aCellPictureIsABmpOfAFormWhoseSizeIsKnown() {
    QFETCH(QByteArray, bytes);
    writeFile(QStringLiteral("whiteCN.bmp"), bytes);
    QVERIFY_THROWS_EXCEPTION(Vb::RunTimeError, loadCellPicture(QStringLiteral("whiteCN.bmp")));
}

QTEST_MAIN(tst_BoardRules)
#include "tst_boardrules.moc"
