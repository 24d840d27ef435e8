#include "common/BuiltInPicture.h"

static void loadBuiltInPictures() {
    // The pictures live in a static library, whose resources need a call.
    Q_INIT_RESOURCE(pictures);
}

QPixmap builtInPicture(const QString &name) {
    static const bool loaded = (loadBuiltInPictures(), true);
    Q_UNUSED(loaded);
    return QPixmap(QStringLiteral(":/pictures/") + name);
}
