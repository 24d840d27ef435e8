#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class QSaveFile;

namespace Vb {

// The one sequential text file the program has open at a time. Files are
// 8-bit text in the ANSI code page (AnsiText.h); the item and line rules work
// on the bytes, and what they give is then decoded. Only a regular file is
// read (DataFile.h).
//
// Items: blanks (spaces, tabs) before an item are skipped. An item that opens
// with a double quote runs to the next double quote (or the end of the file)
// without the quotes. Any other item ends at the first comma, CR or LF or at
// the end of the file, loses trailing blanks, and may be empty. A file with no
// item left is a read failure.
//
// Lines: a line ends at CR or CR LF, which is not part of it. A lone LF stays
// in the line. The last line needs no line end.
//
// Writing replaces the file as a whole when it is closed: the new content goes
// to a temporary file beside it, so a failure at any point leaves the old file
// as it was.
class SharedFile {
public:
    SharedFile();
    ~SharedFile();

    void close();   // nothing happens when no file is open
    void abandon(); // closes without writing anything
    void openForReading(const QString &path);
    void openForWriting(const QString &path);
    QString readItem();
    QString readLine();
    bool atEnd() const;
    void writeItem(const QString &item); // the item, then CR LF

    bool isOpen() const;

private:
    QString path_;
    QByteArray data_;
    qsizetype pos_ = 0;
    bool reading_ = false;
    std::unique_ptr<QSaveFile> writer_;
};

// The program's file number 1.
SharedFile &SharedFileNumber();

// The rules alone, over bytes in memory: each takes the text from `pos` on and
// leaves `pos` just past what it consumed. readItemAt returns false when the
// text holds no further item.
bool readItemAt(const QByteArray &data, qsizetype &pos, QByteArray &item);
QByteArray readLineAt(const QByteArray &data, qsizetype &pos);

} // namespace Vb
