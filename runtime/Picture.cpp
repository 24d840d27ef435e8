#include "Picture.h"

#include "Failure.h"

#include <QFileInfo>
#include <QImageReader>

QPixmap LoadPicture(const QString &path) {
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
        const QString reason = QFileInfo::exists(path) ? reader.errorString()
                                                       : QStringLiteral("File not found");
        throw RunTimeError(QStringLiteral("Cannot load the picture"), path, reason);
    }
    return QPixmap::fromImage(image);
}

QPixmap BuiltInPicture(const QString &name) {
    return QPixmap(QStringLiteral(":/pictures/") + name);
}
