#include "Picture.h"

#include "DataFile.h"
#include "Failure.h"
#include "WholeBmp.h"

#include <QBuffer>
#include <QImageReader>

QPixmap LoadPicture(const QString &path) {
    const QString operation = QStringLiteral("Cannot load the picture");
    QByteArray bytes = ReadDataFile(path, operation);
    if (const std::optional<QString> why = NotAWholeBmp(bytes))
        throw RunTimeError(operation, path, *why);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    const QImage image = reader.read();
    if (image.isNull())
        throw RunTimeError(operation, path, reader.errorString());
    return QPixmap::fromImage(image);
}

static void loadBuiltInPictures() {
    // The pictures live in a static library, whose resources need a call.
    Q_INIT_RESOURCE(pictures);
}

QPixmap BuiltInPicture(const QString &name) {
    static const bool loaded = (loadBuiltInPictures(), true);
    Q_UNUSED(loaded);
    return QPixmap(QStringLiteral(":/pictures/") + name);
}
