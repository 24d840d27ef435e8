#include "runtime/WholeBmp.h"

#include <QtEndian>
#include <QtNumeric>
#include <algorithm>

namespace Vb {

namespace {

constexpr qint64 FileHeaderSize = 14;

// The forms of the info header, by its size.
constexpr quint32 CoreHeader = 12; // OS/2 1.x: 16-bit width and height, 3-byte colours
constexpr quint32 InfoHeader = 40;
constexpr quint32 Os2Header = 64;
constexpr quint32 V4Header = 108; // holds the colour masks itself
constexpr quint32 V5Header = 124;

enum Compression : quint32 { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

template <class T> T field(QByteArrayView bytes, qint64 at) {
    return qFromLittleEndian<T>(bytes.data() + at);
}

} // namespace

std::optional<QString> notAWholeBmp(QByteArrayView bytes) {
    const qint64 size = bytes.size();
    if (size < 2 || !bytes.startsWith("BM"))
        return QStringLiteral("Not a BMP picture");
    if (size < FileHeaderSize + 4)
        return QStringLiteral("The file ends within the picture's header");
    const qint64 pixelOffset = field<quint32>(bytes, 10);
    const quint32 headerSize = field<quint32>(bytes, FileHeaderSize);
    const bool core = headerSize == CoreHeader;
    if (!core && headerSize != InfoHeader && headerSize != Os2Header && headerSize != V4Header &&
        headerSize != V5Header)
        return QStringLiteral("Not a BMP picture that the program can read");
    if (size < FileHeaderSize + headerSize)
        return QStringLiteral("The file ends within the picture's header");

    const qint64 at = FileHeaderSize + 4;
    const qint64 width = core ? field<qint16>(bytes, at) : field<qint32>(bytes, at);
    const qint64 height = core ? field<qint16>(bytes, at + 2) : field<qint32>(bytes, at + 4);
    const quint16 bits = field<quint16>(bytes, core ? at + 6 : at + 10);
    const quint32 compression = core ? Rgb : field<quint32>(bytes, at + 12);
    const quint32 dataSize = core ? 0 : field<quint32>(bytes, at + 16);
    const quint32 coloursUsed = core ? 0 : field<quint32>(bytes, at + 28);

    const bool knownBits =
        bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    const bool knownCompression = compression == Rgb || (compression == Rle8 && bits == 8) ||
                                  (compression == Rle4 && bits == 4) ||
                                  (compression == BitFields && (bits == 16 || bits == 32));
    if (!knownBits || !knownCompression || width <= 0 || height == 0)
        return QStringLiteral("Not a BMP picture that the program can read");

    // What comes before the pixels: the headers, the colour masks that follow
    // an info header that does not hold them, and the colour table.
    qint64 headersEnd = FileHeaderSize + headerSize;
    if (compression == BitFields && headerSize < V4Header)
        headersEnd += 3 * 4;
    if (bits <= 8)
        headersEnd += (coloursUsed ? qint64(coloursUsed) : qint64(1) << bits) * (core ? 3 : 4);

    // Run-length encoded pixels take what the header says; others a row each
    // line, padded to four bytes. The pixels start where the file header says,
    // but never within what comes before them.
    const bool encoded = compression == Rle8 || compression == Rle4;
    if (encoded && dataSize == 0)
        return QStringLiteral("The BMP header does not give the size of its pixel data");
    qint64 pixelBytes = dataSize;
    qint64 needed = 0;
    if ((!encoded && qMulOverflow((width * bits + 31) / 32 * 4, qAbs(height), &pixelBytes)) ||
        qAddOverflow(std::max(pixelOffset, headersEnd), pixelBytes, &needed))
        return QStringLiteral("The BMP header gives a size that no file can hold");
    if (size < needed)
        return QStringLiteral("The file ends before the picture does: it holds %1 of its %2 bytes")
            .arg(size)
            .arg(needed);
    return std::nullopt;
}

} // namespace Vb
