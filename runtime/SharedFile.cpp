#include "runtime/SharedFile.h"

#include "runtime/AnsiText.h"
#include "runtime/DataFile.h"
#include "runtime/RunTimeError.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace Vb {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The system's reason why a file cannot be written.
QString whyNotWritable(const QString &path) {
#ifdef Q_OS_UNIX
    if (::access(QFile::encodeName(path).constData(), W_OK) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
#else
    Q_UNUSED(path);
#endif
    return QStringLiteral("Permission denied");
}

} // namespace

bool readItemAt(const QByteArray &data, qsizetype &pos, QByteArray &item) {
    const qsizetype size = data.size();
    while (pos < size && isBlank(data[pos]))
        ++pos;
    if (pos >= size)
        return false;

    if (data[pos] == '"') {
        const qsizetype start = pos + 1;
        qsizetype end = data.indexOf('"', start);
        if (end < 0)
            end = size;
        item = data.mid(start, end - start);
        pos = end < size ? end + 1 : size;
        return true;
    }

    const qsizetype start = pos;
    while (pos < size && data[pos] != ',' && data[pos] != '\r' && data[pos] != '\n')
        ++pos;
    qsizetype end = pos;
    while (end > start && isBlank(data[end - 1]))
        --end;
    item = data.mid(start, end - start);
    return true;
}

QByteArray readLineAt(const QByteArray &data, qsizetype &pos) {
    const qsizetype size = data.size();
    qsizetype end = data.indexOf('\r', pos);
    if (end < 0)
        end = size;
    QByteArray line = data.mid(pos, end - pos);
    pos = end;
    if (pos < size) { // at a CR: skip it, and an LF right after it
        ++pos;
        if (pos < size && data[pos] == '\n')
            ++pos;
    }
    return line;
}

SharedFile::SharedFile() = default;
SharedFile::~SharedFile() = default;

bool SharedFile::isOpen() const {
    return reading_ || writer_ != nullptr;
}

void SharedFile::close() {
    if (writer_) {
        std::unique_ptr<QSaveFile> writer = std::move(writer_);
        if (!writer->commit())
            throw RunTimeError(QStringLiteral("Cannot write the file"), path_,
                               writer->errorString());
    }
    reading_ = false;
    data_.clear();
    pos_ = 0;
    path_.clear();
}

void SharedFile::abandon() {
    writer_.reset(); // an uncommitted save leaves the old file alone
    close();
}

void SharedFile::openForReading(const QString &path) {
    close();
    data_ = readDataFile(path, QStringLiteral("Cannot open the file for reading"));
    path_ = path;
    pos_ = 0;
    reading_ = true;
}

void SharedFile::openForWriting(const QString &path) {
    close();
    // Replacing the file by rename would get round a write-protected file, and
    // would put a file in the place of a folder, a named pipe or (through a
    // link) a device, so refuse these here as opening them for writing would.
    const QFileInfo info(path);
    if (info.exists()) {
        if (const std::optional<QString> why = notARegularFile(path))
            throw RunTimeError(QStringLiteral("Cannot open the file for writing"), path, *why);
        if (!info.isWritable())
            throw RunTimeError(QStringLiteral("Cannot open the file for writing"), path,
                               whyNotWritable(path));
    }
    auto writer = std::make_unique<QSaveFile>(path);
    // Unbuffered, so that a failed write (a full disk) reaches QSaveFile at
    // once: a write that only fails when commit() flushes the buffer goes
    // unnoticed there, and the empty new file replaces the old one
    // (QTBUG-75077).
    if (!writer->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw RunTimeError(QStringLiteral("Cannot open the file for writing"), path,
                           writer->errorString());
    writer_ = std::move(writer);
    path_ = path;
}

QString SharedFile::readItem() {
    if (!reading_)
        throw RunTimeError(QStringLiteral("No file is open for reading"), path_, {});
    QByteArray item;
    if (!readItemAt(data_, pos_, item))
        throw RunTimeError(QStringLiteral("Cannot read past the end of the file"), path_,
                           data_.isEmpty() ? QStringLiteral("The file is empty")
                                           : QStringLiteral("The file holds no further item"));
    return fromAnsi(item);
}

QString SharedFile::readLine() {
    if (!reading_)
        throw RunTimeError(QStringLiteral("No file is open for reading"), path_, {});
    if (pos_ >= data_.size())
        throw RunTimeError(QStringLiteral("Cannot read past the end of the file"), path_, {});
    return fromAnsi(readLineAt(data_, pos_));
}

bool SharedFile::atEnd() const {
    return !reading_ || pos_ >= data_.size();
}

void SharedFile::writeItem(const QString &item) {
    if (!writer_)
        throw RunTimeError(QStringLiteral("No file is open for writing"), path_, {});
    const QByteArray bytes = toAnsi(item) + "\r\n";
    if (writer_->write(bytes) != bytes.size())
        throw RunTimeError(QStringLiteral("Cannot write the file"), path_, writer_->errorString());
}

SharedFile &SharedFileNumber() {
    static SharedFile file;
    return file;
}

} // namespace Vb
