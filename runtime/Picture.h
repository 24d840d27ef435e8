#pragma once

#include <QPixmap>
#include <QString>

// Loads a picture file. A file that is missing, is not a regular file or
// cannot be read as a picture is a RunTimeError.
QPixmap LoadPicture(const QString &path);

// A picture built into the program, by its resource name.
QPixmap BuiltInPicture(const QString &name);
