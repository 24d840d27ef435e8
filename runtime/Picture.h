#pragma once

#include <QPixmap>
#include <QString>

namespace Vb {

// Loads a BMP picture file. A file that is missing, is not a regular file, is
// not a BMP picture or does not hold the whole picture is a RunTimeError.
QPixmap loadPicture(const QString &path);

} // namespace Vb
