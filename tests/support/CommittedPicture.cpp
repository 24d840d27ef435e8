#include "tests/support/CommittedPicture.h"

static void loadCommittedPictures() {
    // The pictures live in a static library, whose resources need a call.
    Q_INIT_RESOURCE(committed);
}

QImage CommittedPicture(const QString &name) {
    static const bool loaded = (loadCommittedPictures(), true);
    Q_UNUSED(loaded);
    return QImage(QStringLiteral(":/committed/") + name).convertToFormat(QImage::Format_RGB32);
}
