// The license.txt line reader on any bytes: the gate's text, every line and a
// CR LF after it, is the file with each line end made CR LF and a CR LF after
// a last line that had none, decoded from the ANSI code page.
#include "runtime/AnsiText.h"
#include "runtime/SharedFile.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cstdint>

namespace {

// Worked out from the bytes alone, without the line reader.
QByteArray expectedText(const QByteArray &bytes) {
    QByteArray text;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        text += bytes[i];
        if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))
            text += '\n';
    }
    if (!bytes.isEmpty() && !bytes.endsWith('\r') && !bytes.endsWith("\r\n"))
        text += "\r\n";
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
    const QByteArray data(reinterpret_cast<const char *>(bytes), static_cast<qsizetype>(size));

    // Each line is the bytes up to a CR, and the reader passes the CR and an LF
    // right after it, nothing else.
    for (qsizetype pos = 0; pos < data.size();) {
        const qsizetype start = pos;
        const QByteArray line = Vb::readLineAt(data, pos);
        FUZZ_CHECK(!line.contains('\r'));
        FUZZ_CHECK(data.mid(start, line.size()) == line);
        const QByteArray end = data.mid(start + line.size(), pos - start - line.size());
        FUZZ_CHECK(pos == data.size() ? end.isEmpty() || end == "\r" || end == "\r\n"
                                      : end == "\r" || end == "\r\n");
        FUZZ_CHECK(end != "\r" || pos == data.size() || data[pos] != '\n');
        FUZZ_CHECK(pos > start);
    }

    // The text as the gate builds it from the file.
    Vb::SharedFile file;
    file.openForReading(FileWith(data));
    QString text;
    while (!file.atEnd())
        text += file.readLine() + QStringLiteral("\r\n");
    file.close();
    FUZZ_CHECK(text == Vb::fromAnsi(expectedText(data)));
    return 0;
}
