#include "Picture.h"

#include "Failure.h"

#include <QFileInfo>
#include <QImageReader>

QPixmap LoadPicture(const QString &path) {
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
        const QString reason =
            QFileInfo::exists(path) ? reader.errorString() : QStringLiteral("File not found");
        throw RunTimeError(QStringLiteral("Cannot load the picture"), path, reason);
    }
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
