#include "VersionText.h"

#include "Version.h"

QString VersionText(int major, int minor, int revision) {
    return QStringLiteral("Version %1.%2.%3").arg(major).arg(minor).arg(revision);
}

QString VersionText() {
    return VersionText(VersionMajor, VersionMinor, VersionRevision);
}
