#pragma once

#include <QPixmap>
#include <QString>

// A picture built into the windows (assets/pictures.qrc), by its name there.
QPixmap builtInPicture(const QString &name);
