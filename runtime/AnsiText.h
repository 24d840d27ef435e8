#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace Vb {

// The program's text files are 8-bit text in the ANSI code page: on Windows
// the system's own, elsewhere the Western one, Windows-1252, in which files
// saved by a Windows editor come. There each byte is one character: the five
// bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become
// the control characters of the same number, as Windows reads them, so no byte
// is lost. Both fail with a RunTimeError if Qt has no converter for the code
// page.
QString fromAnsi(QByteArrayView bytes);
QByteArray toAnsi(QStringView text);

} // namespace Vb
