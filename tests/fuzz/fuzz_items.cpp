// The agree.dat item reader on any bytes: every item it reads keeps the item
// rules, and the gate's question "is the first item no?" gets the answer the
// rules give.
#include "runtime/AnsiText.h"
#include "runtime/RunTimeError.h"
#include "runtime/SharedFile.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cstdint>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool endsAnItem(char c) {
    return c == ',' || c == '\r' || c == '\n';
}

qsizetype firstNonBlank(const QByteArray &data, qsizetype from) {
    while (from < data.size() && isBlank(data[from]))
        ++from;
    return from;
}

// Reads one item from `start` and checks it; returns where the next item
// starts, or -1 when there was none.
qsizetype checkItemAt(const QByteArray &data, qsizetype start, QByteArray &item) {
    const qsizetype size = data.size();
    const qsizetype begin = firstNonBlank(data, start);
    qsizetype pos = start;
    const bool found = Vb::readItemAt(data, pos, item);
    FUZZ_CHECK(found == (begin < size)); // blanks alone hold no item
    if (!found)
        return -1;
    FUZZ_CHECK(pos >= begin && pos <= size);

    if (data[begin] == '"') {
        FUZZ_CHECK(!item.contains('"'));
        FUZZ_CHECK(data.mid(begin + 1, item.size()) == item);
        const qsizetype after = begin + 1 + item.size();
        if (after == size)
            FUZZ_CHECK(pos == size); // no closing quote: the item runs to the end
        else
            FUZZ_CHECK(data[after] == '"' && pos == after + 1);
    } else {
        FUZZ_CHECK(!item.contains(',') && !item.contains('\r') && !item.contains('\n'));
        // Blanks around an unquoted item are not part of it.
        FUZZ_CHECK(item.isEmpty() || (!isBlank(item.front()) && !isBlank(item.back())));
        FUZZ_CHECK(data.mid(begin, item.size()) == item);
        FUZZ_CHECK(firstNonBlank(data, begin + item.size()) == pos);
        FUZZ_CHECK(pos == size || endsAnItem(data[pos]));
    }
    // Decoding loses no byte of the item.
    FUZZ_CHECK(Vb::toAnsi(Vb::fromAnsi(item)) == item);

    const qsizetype next = pos < size && endsAnItem(data[pos]) ? pos + 1 : pos;
    FUZZ_CHECK(next > start);
    return next;
}

// "no" as the first item, told straight from the bytes: no, quoted or not,
// after any blanks, and followed by nothing but blanks up to the item's end.
bool firstItemIsNo(const QByteArray &data) {
    const QByteArray rest = data.mid(firstNonBlank(data, 0));
    if (rest.startsWith("\"no\"") || rest == "\"no")
        return true;
    if (!rest.startsWith("no"))
        return false;
    const qsizetype after = firstNonBlank(rest, 2);
    return after == rest.size() || endsAnItem(rest[after]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
    const QByteArray data(reinterpret_cast<const char *>(bytes), static_cast<qsizetype>(size));

    QByteArray first;
    const bool hasItem = checkItemAt(data, 0, first) >= 0;
    if (hasItem)
        FUZZ_CHECK((first == "no") == firstItemIsNo(data));

    // Every further item, as a reader of several items would meet them.
    QByteArray item;
    for (qsizetype start = 0; start >= 0 && start <= data.size();)
        start = checkItemAt(data, start, item);

    // The gate's own steps on a real file give the same first item, or fail.
    Vb::SharedFile file;
    file.openForReading(FileWith(data));
    try {
        const QString read = file.readItem();
        FUZZ_CHECK(hasItem && read == Vb::fromAnsi(first));
    } catch (const Vb::RunTimeError &) {
        FUZZ_CHECK(!hasItem);
    }
    file.close();
    return 0;
}
