#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace Vb {

// The program reads regular files only. A named pipe would hold it at the
// open, and a device such as /dev/zero never ends, so anything else is
// refused by its kind before it is opened. A link counts as what it leads to.

// Why what stands at `path` is not a regular file, in the words of a notice:
// "File not found", "It is a folder", "It is a named pipe (FIFO)" and so on.
// Nothing for a regular file, and when the system cannot tell: opening the
// file then gives the system's own reason.
std::optional<QString> notARegularFile(const QString &path);

// The whole file. Any failure, its kind included, is a RunTimeError naming
// `operation`, the path and the reason.
QByteArray readDataFile(const QString &path, const QString &operation);

} // namespace Vb
