/*
 * Reads whole data files after first checking that the path names a regular file. The check looks
 * at the file's kind without opening it, so that a named pipe cannot block the read and a device
 * cannot make it endless. Every failure is turned into a RunTimeError.
 */
#include "runtime/DataFile.h"

#include "runtime/RunTimeError.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>

namespace Vb {

std::optional<QString> notARegularFile(const QString &path) {
    namespace fs = std::filesystem;
    std::error_code error;
    // The error_code overload does not throw; fs::status follows links and reports the kind of
    // their target.
    switch (fs::status(QFileInfo(path).filesystemFilePath(), error).type()) {
    case fs::file_type::regular:
    // When status fails, the kind is none, and the path is let through so that opening it gives
    // the system's reason.
    case fs::file_type::none: // the system could not tell
        return std::nullopt;
    case fs::file_type::not_found:
        return QStringLiteral("File not found");
    case fs::file_type::directory:
        return QStringLiteral("It is a folder, not a file");
    case fs::file_type::fifo:
        return QStringLiteral("It is a named pipe (FIFO), not a file");
    case fs::file_type::character:
        return QStringLiteral("It is a character device, not a file");
    case fs::file_type::block:
        return QStringLiteral("It is a block device, not a file");
    case fs::file_type::socket:
        return QStringLiteral("It is a socket, not a file");
    default:
        return QStringLiteral("It is not a regular file");
    }
}

QByteArray readDataFile(const QString &path, const QString &operation) {
    // The kind is checked before the open because opening a FIFO could already block.
    if (const std::optional<QString> why = notARegularFile(path))
        throw RunTimeError(operation, path, *why);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RunTimeError(operation, path, file.errorString());
    QByteArray data = file.readAll();
    // readAll does not fail outright, so the device's error is checked afterwards to catch a read
    // that stopped partway.
    if (file.error() != QFileDevice::NoError)
        throw RunTimeError(operation, path, file.errorString());
    return data;
}

} // namespace Vb
