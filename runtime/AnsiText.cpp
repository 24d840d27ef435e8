#include "AnsiText.h"

#include "Failure.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

template <class Converter> Converter ansiConverter() {
#ifdef Q_OS_WIN
    Converter converter(QStringConverter::System); // the ANSI code page there
#else
    Converter converter("windows-1252");
#endif
    if (!converter.isValid())
        throw RunTimeError(QStringLiteral("Cannot convert text"), {},
                           QStringLiteral("Qt has no converter for the Windows-1252 code page"));
    return converter;
}

} // namespace

QString FromAnsi(QByteArrayView bytes) {
    return ansiConverter<QStringDecoder>().decode(bytes);
}

QByteArray ToAnsi(QStringView text) {
    return ansiConverter<QStringEncoder>().encode(text);
}
