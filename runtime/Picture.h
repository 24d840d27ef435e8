#pragma once

#include <QPixmap>
#include <QString>

// Loads a BMP picture file. A file that is missing, is not a regular file, is
// not a BMP picture or does not hold the whole picture is a RunTimeError.
QPixmap LoadPicture(const QString &path);

// A picture built into the program, by its resource name.
QPixmap BuiltInPicture(const QString &name);
