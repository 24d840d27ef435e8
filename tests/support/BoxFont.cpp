#include "tests/support/BoxFont.h"

#include <QList>
#include <QtEndian>
#include <map>

namespace {

constexpr int UnitsPerEm = 1000;
constexpr int Ascent = 800;
constexpr int Descent = 200;
constexpr quint16 FirstChar = 0x20;
constexpr quint16 LastChar = 0x24F;
constexpr quint16 GlyphCount = 3; // .notdef, space, box
constexpr quint16 BoxGlyph = 2;

// Big-endian writing, as every number in a TrueType file is.
class Bytes {
public:
    Bytes &u16(quint32 value) {
        char b[2];
        qToBigEndian<quint16>(static_cast<quint16>(value), b);
        data.append(b, 2);
        return *this;
    }
    Bytes &s16(int value) { return u16(static_cast<quint16>(static_cast<qint16>(value))); }
    Bytes &u32(quint32 value) {
        char b[4];
        qToBigEndian<quint32>(value, b);
        data.append(b, 4);
        return *this;
    }
    Bytes &raw(const QByteArray &bytes) {
        data.append(bytes);
        return *this;
    }
    Bytes &zeros(int count) {
        data.append(count, '\0');
        return *this;
    }
    QByteArray data;
};

// Tables start at multiples of four bytes.
QByteArray padded(QByteArray table) {
    table.append((4 - table.size() % 4) % 4, '\0');
    return table;
}

quint32 checksum(const QByteArray &table) {
    const QByteArray words = padded(table);
    quint32 sum = 0;
    for (qsizetype at = 0; at < words.size(); at += 4)
        sum += qFromBigEndian<quint32>(words.constData() + at);
    return sum;
}

QByteArray head() {
    Bytes b;
    b.u32(0x00010000).u32(0x00010000);
    b.u32(0); // checksum adjustment, set once the whole file is laid out
    b.u32(0x5F0F3CF5).u16(0x000B).u16(UnitsPerEm);
    b.zeros(16); // created and modified
    b.s16(0).s16(0).s16(UnitsPerEm).s16(Ascent - 100);
    b.u16(0).u16(8).s16(2);
    b.s16(0); // short offsets in loca
    b.s16(0);
    return b.data;
}

QByteArray hhea() {
    Bytes b;
    b.u32(0x00010000).s16(Ascent).s16(-Descent).s16(0);
    b.u16(UnitsPerEm).s16(0).s16(0).s16(UnitsPerEm);
    b.s16(1).s16(0).s16(0).zeros(8).s16(0).u16(GlyphCount);
    return b.data;
}

QByteArray maxp() {
    Bytes b;
    b.u32(0x00010000).u16(GlyphCount).u16(4).u16(1).u16(0).u16(0).u16(2);
    b.zeros(16);
    return b.data;
}

// .notdef and the space have no outline, so the glyph data holds only the box: one
// closed contour of four corners, clockwise from the bottom left.
QByteArray glyf() {
    const int left = 0, right = UnitsPerEm, bottom = 0, top = Ascent - 100;
    Bytes b;
    b.s16(1).s16(left).s16(bottom).s16(right).s16(top);
    b.u16(3).u16(0);
    b.raw(QByteArray(4, '\x01')); // on the curve, coordinates as 16-bit deltas
    b.s16(left).s16(0).s16(right - left).s16(0);
    b.s16(bottom).s16(top - bottom).s16(0).s16(bottom - top);
    return b.data;
}

QByteArray loca(int boxLength) {
    Bytes b;
    b.u16(0).u16(0).u16(0).u16(boxLength / 2);
    return b.data;
}

QByteArray hmtx() {
    Bytes b;
    for (int glyph = 0; glyph < GlyphCount; ++glyph)
        b.u16(UnitsPerEm).s16(0);
    return b.data;
}

// Format 4: the space to its own glyph, every other character to the box, through the
// glyph index array; the closing segment ends at U+FFFF.
QByteArray cmap() {
    const quint16 segments = 3;
    const int boxChars = LastChar - FirstChar;
    Bytes sub;
    const int length = 16 + segments * 8 + boxChars * 2;
    sub.u16(4).u16(length).u16(0);
    sub.u16(segments * 2).u16(4).u16(1).u16(segments * 2 - 4);
    sub.u16(FirstChar).u16(LastChar).u16(0xFFFF); // end codes
    sub.u16(0);
    sub.u16(FirstChar).u16(FirstChar + 1).u16(0xFFFF); // start codes
    sub.s16(1 - FirstChar).s16(0).s16(1);              // deltas
    sub.u16(0).u16(2 * (segments - 1)).u16(0);         // range offsets
    for (int i = 0; i < boxChars; ++i)
        sub.u16(BoxGlyph);
    Bytes b;
    b.u16(0).u16(1).u16(3).u16(1).u32(12).raw(sub.data);
    return b.data;
}

QByteArray name(const QString &family) {
    const QString postScript = QString(family).remove(QLatin1Char(' '));
    const QList<std::pair<int, QString>> names = {
        {1, family}, {2, QStringLiteral("Regular")}, {4, family}, {6, postScript}};
    Bytes strings;
    Bytes records;
    for (const auto &[id, text] : names) {
        Bytes utf16;
        for (const QChar c : text)
            utf16.u16(c.unicode());
        records.u16(3).u16(1).u16(0x409).u16(id).u16(utf16.data.size()).u16(strings.data.size());
        strings.raw(utf16.data);
    }
    Bytes b;
    b.u16(0).u16(names.size()).u16(6 + 12 * names.size()).raw(records.data).raw(strings.data);
    return b.data;
}

QByteArray os2() {
    Bytes b;
    b.u16(4).s16(UnitsPerEm).u16(400).u16(5).u16(0);
    b.s16(650).s16(700).s16(0).s16(140).s16(650).s16(700).s16(0).s16(480); // sub/superscript
    b.s16(50).s16(250).s16(0);                                             // strikeout, class
    b.zeros(10);                                                           // PANOSE
    b.u32(0xF).u32(0).u32(0).u32(0); // Basic Latin to Latin Extended-B
    b.raw("NONE").u16(0x40).u16(FirstChar).u16(LastChar);
    b.s16(Ascent).s16(-Descent).s16(0).u16(Ascent).u16(Descent);
    b.u32(1).u32(0); // code page Latin 1
    b.s16(500).s16(Ascent - 100).u16(0).u16(0x20).u16(1);
    return b.data;
}

QByteArray post() {
    Bytes b;
    b.u32(0x00030000).u32(0).s16(-100).s16(50).zeros(20);
    return b.data;
}

} // namespace

QByteArray BoxFont(const QString &family) {
    const QByteArray glyphs = glyf();
    // Tables in the order of their tags, as the directory lists them.
    const std::map<QByteArray, QByteArray> tables = {
        {"OS/2", os2()},
        {"cmap", cmap()},
        {"glyf", glyphs},
        {"head", head()},
        {"hhea", hhea()},
        {"hmtx", hmtx()},
        {"loca", loca(static_cast<int>(glyphs.size()))},
        {"maxp", maxp()},
        {"name", name(family)},
        {"post", post()}};
    const int count = static_cast<int>(tables.size());
    Bytes file;
    file.u32(0x00010000).u16(count).u16(128).u16(3).u16(count * 16 - 128);
    quint32 offset = 12 + 16 * count;
    QByteArray body;
    qsizetype headAt = 0;
    for (const auto &[tag, table] : tables) {
        file.raw(tag).u32(checksum(table)).u32(offset).u32(table.size());
        if (tag == "head")
            headAt = offset;
        body.append(padded(table));
        offset = 12 + 16 * count + body.size();
    }
    QByteArray font = file.data + body;
    qToBigEndian<quint32>(0xB1B0AFBA - checksum(font), font.data() + headAt + 8);
    return font;
}
