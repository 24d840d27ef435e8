#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

// A property that does not hold stops the run; libFuzzer then keeps the input
// that broke it.
#define FUZZ_CHECK(condition)                                                                      \
    ((condition) ? void() : FuzzCheckFailed(#condition, __FILE__, __LINE__))

[[noreturn]] inline void FuzzCheckFailed(const char *what, const char *file, int line) {
    std::fprintf(stderr, "%s:%d: property does not hold: %s\n", file, line, what);
    std::abort();
}

// The input as a file of its own, so that the harness reads it the way the
// program reads its files. Each input replaces the last one's file: a fresh
// file rather than a truncated one, which ext4 would flush to disk on close.
inline QString FileWith(const QByteArray &bytes) {
    static const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input"));
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::abort();
    }
    return path;
}
