#include "assets/tools/ImageFiles.h"

#include <QFile>
#include <QImageWriter>
#include <QtEndian>

#include <stdexcept>

namespace {

// 96 dots per inch. Set explicitly, since a fresh QImage takes it from the screen.
constexpr int DotsPerMeter = 3780;
constexpr int JpegQuality = 90;

[[noreturn]] void cannotWrite(const QString &path, const QString &reason) {
    throw std::runtime_error(QStringLiteral("cannot write %1: %2").arg(path, reason).toStdString());
}

void write(QImage image, const QString &path, const QByteArray &format, int quality = -1) {
    image.setDotsPerMeterX(DotsPerMeter);
    image.setDotsPerMeterY(DotsPerMeter);
    QImageWriter writer(path, format);
    writer.setQuality(quality);
    if (format == "jpeg") {
        writer.setProgressiveScanWrite(false);
        writer.setOptimizedWrite(false);
    }
    if (!writer.write(image))
        cannotWrite(path, writer.errorString());
}

// Little-endian numbers, as a Windows icon file holds them.
class LittleEndian {
public:
    void u8(int value) { bytes.append(static_cast<char>(value)); }
    void u16(quint32 value) { append(qToLittleEndian<quint16>(static_cast<quint16>(value))); }
    void u32(quint32 value) { append(qToLittleEndian<quint32>(value)); }
    QByteArray bytes;

private:
    template <typename T> void append(T value) {
        bytes.append(reinterpret_cast<const char *>(&value), sizeof value);
    }
};

// One picture as an icon file stores it: a bitmap header of twice the height, the colour
// rows bottom-up as blue, green, red and alpha, then the mask rows bottom-up, one bit a
// pixel (set where the picture is transparent), each row padded to four bytes.
QByteArray icoImage(const QImage &picture) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    const int maskRow = (width + 31) / 32 * 4;
    LittleEndian out;
    out.u32(40);
    out.u32(width);
    out.u32(2 * height);
    out.u16(1);
    out.u16(32);
    out.u32(0);
    out.u32(width * height * 4 + maskRow * height);
    for (int unused = 0; unused < 4; ++unused)
        out.u32(0);
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x)
            out.u32(image.pixel(x, y));
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < width; ++x)
            if (qAlpha(image.pixel(x, y)) == 0)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        out.bytes.append(row);
    }
    return out.bytes;
}

} // namespace

// Qt's BMP writer stores every 32-bit image without alpha as 24 bits per pixel.
void saveBmp(const QImage &image, const QString &path) {
    write(image.convertToFormat(QImage::Format_RGB32), path, "bmp");
}

void saveJpeg(const QImage &image, const QString &path) {
    write(image.convertToFormat(QImage::Format_RGB32), path, "jpeg", JpegQuality);
}

void savePng(const QImage &image, const QString &path) {
    write(image.convertToFormat(QImage::Format_ARGB32), path, "png");
}

void saveIco(const QList<QImage> &images, const QString &path) {
    LittleEndian directory;
    directory.u16(0);
    directory.u16(1); // an icon, not a cursor
    directory.u16(images.size());
    QByteArray pictures;
    for (const QImage &image : images) {
        if (image.width() > 256 || image.height() > 256)
            cannotWrite(path, QStringLiteral("an icon is at most 256 pixels wide and high"));
        const QByteArray picture = icoImage(image);
        directory.u8(image.width() % 256); // 0 stands for 256
        directory.u8(image.height() % 256);
        directory.u8(0);
        directory.u8(0);
        directory.u16(1);
        directory.u16(32);
        directory.u32(picture.size());
        directory.u32(6 + 16 * images.size() + pictures.size());
        pictures.append(picture);
    }
    const QByteArray bytes = directory.bytes + pictures;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        cannotWrite(path, file.errorString());
}
