#include "imagefiles.h"

#include <QImageWriter>

#include <stdexcept>

namespace {

// 96 dots per inch. Set explicitly, since a fresh QImage takes it from the screen.
constexpr int DotsPerMeter = 3780;
constexpr int JpegQuality = 90;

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
        throw std::runtime_error(
            QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()).toStdString());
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
