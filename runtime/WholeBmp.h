#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace Vb {

// Qt's BMP reader fills what it cannot read with whatever the memory held, so
// a file cut short still "loads". This tells from the file's headers how many
// bytes its picture needs and compares that with what the file holds: why the
// bytes are not a whole BMP picture (not a BMP picture, one of a form that the
// program cannot read, or a file that ends before the picture does), or
// nothing when they are one. Bytes after the picture's end are allowed.
std::optional<QString> notAWholeBmp(QByteArrayView bytes);

} // namespace Vb
