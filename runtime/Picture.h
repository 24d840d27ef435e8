#pragma once

#include <QPixmap>
#include <QString>

// Loads a picture file; a missing or unreadable file is a RunTimeError.
QPixmap LoadPicture(const QString &path);

// A picture built into the program, by its resource name.
QPixmap BuiltInPicture(const QString &name);
