// The pictures under assets/ have the formats, sizes and contents the program relies on.

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>
#include <QtEndian>
#include <optional>

namespace {

QString asset(const QString &name) {
    return QStringLiteral(ASSETS_DIR "/") + name;
}

QByteArray fileBytes(const QString &name) {
    QFile file(asset(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QImage loaded(const QString &name) {
    QImage image(asset(name));
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The fields of a BMP's file and info headers that say how its pixels are stored.
struct BmpHeader {
    qint32 width;
    qint32 height; // positive: the rows run bottom-up
    quint16 bitsPerPixel;
    quint32 compression;
    quint32 pixelOffset;
};

std::optional<BmpHeader> bmpHeader(const QByteArray &bytes) {
    if (bytes.size() < 54 || !bytes.startsWith("BM"))
        return std::nullopt;
    const char *data = bytes.constData();
    return BmpHeader{qFromLittleEndian<qint32>(data + 18), qFromLittleEndian<qint32>(data + 22),
                     qFromLittleEndian<quint16>(data + 28), qFromLittleEndian<quint32>(data + 30),
                     qFromLittleEndian<quint32>(data + 10)};
}

// The first start-of-frame segment of a JPEG: its marker tells baseline (0xC0) from
// progressive (0xC2) and other kinds.
struct JpegFrame {
    quint8 marker;
    int width;
    int height;
    int components;
};

std::optional<JpegFrame> firstJpegFrame(const QByteArray &bytes) {
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    if (bytes.size() < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return std::nullopt;
    qsizetype at = 2;
    while (at + 10 <= bytes.size() && data[at] == 0xFF) {
        const quint8 marker = data[at + 1];
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame)
            return JpegFrame{marker, qFromBigEndian<quint16>(data + at + 7),
                             qFromBigEndian<quint16>(data + at + 5), data[at + 9]};
        if (marker == 0xDA)
            break;
        at += 2 + qFromBigEndian<quint16>(data + at + 2);
    }
    return std::nullopt;
}

const QRgb White = qRgb(255, 255, 255);
const QRgb Yellow = qRgb(255, 255, 0);
const QRgb Black = qRgb(0, 0, 0);

// The rules pictures are a cut-out of the board at the cells' 34-pixel pitch, starting one
// pixel into the first column and seven into the first row.
constexpr int Pitch = 34;
constexpr int CutColumns = 9;
constexpr int CutRows = 10;
constexpr QPoint CutOffset(1, 7);

// What a cell of a rules picture holds, read at its centre; JPEG leaves the colours near,
// not at, their values.
char cellAt(const QImage &picture, int column, int row) {
    const QPoint centre = QPoint(column, row) * Pitch - CutOffset + QPoint(17, 17);
    const QRgb pixel = picture.pixel(centre);
    const auto near = [pixel](QRgb colour) {
        return qAbs(qRed(pixel) - qRed(colour)) < 40 && qAbs(qGreen(pixel) - qGreen(colour)) < 40 &&
               qAbs(qBlue(pixel) - qBlue(colour)) < 40;
    };
    if (near(White))
        return '.';
    if (near(Yellow))
        return 'Y';
    if (near(Black))
        return 'B';
    return '?';
}

} // namespace

class tst_Pictures : public QObject {
    Q_OBJECT

private slots:
    void bmpIsUncompressedTwentyFourBitBottomUp_data();
    void bmpIsUncompressedTwentyFourBitBottomUp();
    void jpegIsBaselineColourOfItsSize_data();
    void jpegIsBaselineColourOfItsSize();
    void iconHasATransparentBackground_data();
    void iconHasATransparentBackground();
    void programFileIconHoldsTheFramesIcon();
    void cellPictureIsACircleOutlineInPureColours_data();
    void cellPictureIsACircleOutlineInPureColours();
    void conversionTurnsOnlyEnclosedCellsBlack();
};

void tst_Pictures::bmpIsUncompressedTwentyFourBitBottomUp_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("white ring") << "whiteCN.bmp" << 34 << 34;
    QTest::newRow("yellow disc") << "yellowCN.bmp" << 34 << 34;
    QTest::newRow("black disc") << "blackCN.bmp" << 34 << 34;
    QTest::newRow("about logo") << "pictures/about-logo.bmp" << 83 << 71;
}

void tst_Pictures::bmpIsUncompressedTwentyFourBitBottomUp() {
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);
    const QByteArray bytes = fileBytes(file);
    const std::optional<BmpHeader> header = bmpHeader(bytes);
    QVERIFY2(header, qPrintable(file));
    QCOMPARE(header->width, width);
    QCOMPARE(header->height, height);
    QCOMPARE(header->bitsPerPixel, 24);
    QCOMPARE(header->compression, 0u);
    // Rows of three bytes a pixel, each padded to a multiple of four.
    const qsizetype rowBytes = (width * 3 + 3) / 4 * 4;
    QCOMPARE(bytes.size(), header->pixelOffset + rowBytes * height);
    QCOMPARE(QImage(asset(file)).size(), QSize(width, height));
}

void tst_Pictures::jpegIsBaselineColourOfItsSize_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("rules before") << "pictures/rules-before.jpg" << 304 << 325;
    QTest::newRow("rules after") << "pictures/rules-after.jpg" << 304 << 325;
    QTest::newRow("welcome logo") << "pictures/welcome-logo.jpg" << 239 << 203;
}

void tst_Pictures::jpegIsBaselineColourOfItsSize() {
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);
    const std::optional<JpegFrame> frame = firstJpegFrame(fileBytes(file));
    QVERIFY2(frame, qPrintable(file));
    QCOMPARE(frame->marker, 0xC0);
    QCOMPARE(frame->width, width);
    QCOMPARE(frame->height, height);
    QCOMPARE(frame->components, 3);
    QCOMPARE(QImage(asset(file)).size(), QSize(width, height));
}

void tst_Pictures::iconHasATransparentBackground_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("size");
    QTest::newRow("large") << "pictures/frame-icon-32.png" << 32;
    QTest::newRow("small") << "pictures/frame-icon-16.png" << 16;
}

void tst_Pictures::iconHasATransparentBackground() {
    QFETCH(QString, file);
    QFETCH(int, size);
    const QImage icon = loaded(file);
    QCOMPARE(icon.size(), QSize(size, size));
    // The large window stands at the top left and the small one at the bottom right; the
    // two other corners show the background.
    for (const QPoint corner : {QPoint(0, size - 1), QPoint(size - 1, 0)})
        QCOMPARE(qAlpha(icon.pixel(corner)), 0);
    // The windows themselves are opaque, and their title bars are coloured.
    const QRgb centre = icon.pixel(size / 2, size / 2);
    QCOMPARE(qAlpha(centre), 255);
    bool titleBarColour = false;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            titleBarColour |= qAlpha(icon.pixel(x, y)) == 255 &&
                              qBlue(icon.pixel(x, y)) > qRed(icon.pixel(x, y)) + 64;
    QVERIFY(titleBarColour);
}

// The icon that Windows shows for the program file: the frame's icon at both sizes.
void tst_Pictures::programFileIconHoldsTheFramesIcon() {
    QImageReader reader(asset(QStringLiteral("pictures/frame-icon.ico")), "ico");
    QCOMPARE(reader.imageCount(), 2);
    for (const QString &file : {QStringLiteral("pictures/frame-icon-32.png"),
                                QStringLiteral("pictures/frame-icon-16.png")}) {
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image, loaded(file));
        reader.jumpToNextImage();
    }
}

void tst_Pictures::cellPictureIsACircleOutlineInPureColours_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QRgb>("fill");
    QTest::newRow("white ring") << "whiteCN.bmp" << White;
    QTest::newRow("yellow disc") << "yellowCN.bmp" << Yellow;
    QTest::newRow("black disc") << "blackCN.bmp" << Black;
}

void tst_Pictures::cellPictureIsACircleOutlineInPureColours() {
    QFETCH(QString, file);
    QFETCH(QRgb, fill);
    const QImage cell = loaded(file);
    QCOMPARE(cell.size(), QSize(34, 34));
    for (int y = 0; y < 34; ++y) {
        for (int x = 0; x < 34; ++x) {
            const QRgb pixel = cell.pixel(x, y);
            QVERIFY2(pixel == White || pixel == Black || pixel == fill,
                     qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
        // The circle lies one pixel in from the left and right edges.
        QCOMPARE(cell.pixel(0, y), White);
        QCOMPARE(cell.pixel(33, y), White);
    }
    for (const QPoint corner : {QPoint(0, 0), QPoint(33, 0), QPoint(0, 33), QPoint(33, 33)})
        QCOMPARE(cell.pixel(corner), White);
    // It touches the top and bottom edges and the columns 1 and 32, with an outline one pixel
    // thick: the next pixel inwards already has the fill.
    for (const QPoint outline : {QPoint(16, 0), QPoint(17, 0), QPoint(16, 33), QPoint(17, 33),
                                 QPoint(1, 16), QPoint(1, 17), QPoint(32, 16), QPoint(32, 17)})
        QCOMPARE(cell.pixel(outline), Black);
    for (const QPoint inside : {QPoint(16, 16), QPoint(17, 17), QPoint(16, 1), QPoint(17, 32),
                                QPoint(2, 16), QPoint(31, 17)})
        QCOMPARE(cell.pixel(inside), fill);
}

// Before, black cells enclose two yellow and some empty cells, with yellow cells outside;
// after, cells either stay as they were or have turned black, the two enclosed yellow ones
// among them, and the outside yellow cells remain.
void tst_Pictures::conversionTurnsOnlyEnclosedCellsBlack() {
    const QImage before = loaded(QStringLiteral("pictures/rules-before.jpg"));
    const QImage after = loaded(QStringLiteral("pictures/rules-after.jpg"));
    int yellowTurned = 0;
    int emptyTurned = 0;
    int yellowKept = 0;
    for (int row = 0; row < CutRows; ++row) {
        for (int column = 0; column < CutColumns; ++column) {
            const char was = cellAt(before, column, row);
            const char is = cellAt(after, column, row);
            const QByteArray where = QByteArray::number(column) + ',' + QByteArray::number(row);
            QVERIFY2(was != '?' && is != '?', where.constData());
            QVERIFY2(is == was || is == 'B', where.constData());
            yellowTurned += was == 'Y' && is == 'B';
            emptyTurned += was == '.' && is == 'B';
            yellowKept += was == 'Y' && is == 'Y';
        }
    }
    QCOMPARE(yellowTurned, 2);
    QVERIFY(emptyTurned > 0);
    QVERIFY(yellowKept >= 2);
}

QTEST_GUILESS_MAIN(tst_Pictures)
#include "tst_pictures.moc"
