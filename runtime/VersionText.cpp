#include "runtime/VersionText.h"

#include "runtime/Version.h"

namespace Vb {

QString VersionText(int major, int minor, int revision) {
    return QStringLiteral("Version %1.%2.%3").arg(major).arg(minor).arg(revision);
}

QString VersionText() {
    return VersionText(VersionMajor, VersionMinor, VersionRevision);
}

} // namespace Vb
