/*
 * Converts between Qt strings and 8-bit ANSI text. Each call builds a fresh decoder or encoder for
 * the code page and refuses to go on when Qt cannot supply one.
 */
#include "runtime/AnsiText.h"

#include "runtime/RunTimeError.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace Vb {

namespace {

template <class Converter> Converter ansiConverter() {
#ifdef Q_OS_WIN
    // On Windows, QStringConverter::System follows the system's own ANSI code page.
    Converter converter(QStringConverter::System); // the ANSI code page there
#else
    Converter converter("windows-1252");
#endif
    // An invalid converter would turn the text into garbage, so the conversion fails with a
    // RunTimeError instead.
    if (!converter.isValid())
        throw RunTimeError(QStringLiteral("Cannot convert text"), {},
                           QStringLiteral("Qt has no converter for the Windows-1252 code page"));
    return converter;
}

} // namespace

QString fromAnsi(QByteArrayView bytes) {
    return ansiConverter<QStringDecoder>().decode(bytes);
}

QByteArray toAnsi(QStringView text) {
    return ansiConverter<QStringEncoder>().encode(text);
}

} // namespace Vb
