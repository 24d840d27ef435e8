/*
 * Reads the file's bytes and rejects any BMP that does not hold the whole picture. It then decodes
 * the bytes from memory, and any failure becomes a RunTimeError naming the path.
 */
#include "runtime/Picture.h"

#include "runtime/DataFile.h"
#include "runtime/RunTimeError.h"
#include "runtime/WholeBmp.h"

#include <QBuffer>
#include <QImageReader>

namespace Vb {

QPixmap loadPicture(const QString &path) {
    const QString operation = QStringLiteral("Cannot load the picture");
    QByteArray bytes = readDataFile(path, operation);
    if (const std::optional<QString> why = notAWholeBmp(bytes))
        throw RunTimeError(operation, path, *why);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // The format is fixed as BMP instead of being guessed from the content.
    QImageReader reader(&buffer, "bmp");
    const QImage image = reader.read();
    if (image.isNull())
        throw RunTimeError(operation, path, reader.errorString());
    return QPixmap::fromImage(image);
}

} // namespace Vb
