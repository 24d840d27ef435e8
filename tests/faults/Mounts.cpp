/*
 * Sets up and tears down mounts for tests. enterPrivateNamespace must run first: it needs root,
 * moves the caller into a new mount namespace and marks every mount there private. mountTmpfs and
 * makeReadOnly pass each mount result to done, which records new mount points in mounted_ or sets
 * lastError. unmountAll then detaches the recorded mounts in reverse order.
 */
#include "tests/faults/Mounts.h"

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// Reads errno, so call it right after the failing system call, before anything else can change
// errno.
QString systemReason() {
    return QString::fromLocal8Bit(strerror(errno));
}

} // namespace

QString Mounts::enterPrivateNamespace() {
    if (geteuid() != 0)
        return QStringLiteral("mounting needs root");
    if (unshare(CLONE_NEWNS) != 0)
        return QStringLiteral("cannot enter a mount namespace: ") + systemReason();
    // Else mounts made here would show in the namespace we came from.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return QStringLiteral("cannot make the mounts private: ") + systemReason();
    return {};
}

// A successful call leaves lastError as it was. The remount step passes isNewMount false, so its
// path is recorded only once.
bool Mounts::done(int result, const QString &path, bool isNewMount) {
    if (result != 0) {
        lastError = path + QStringLiteral(": ") + systemReason();
        return false;
    }
    if (isNewMount)
        mounted_.append(path);
    return true;
}

bool Mounts::mountTmpfs(const QString &folder, const QString &options) {
    const QByteArray target = folder.toLocal8Bit();
    return done(mount("tmpfs", target.constData(), "tmpfs", 0, options.toLatin1().constData()),
                folder, true);
}

bool Mounts::makeReadOnly(const QString &path) {
    const QByteArray target = path.toLocal8Bit();
    // A bind mount takes read-only only when it is mounted again.
    return done(mount(target.constData(), target.constData(), nullptr, MS_BIND, nullptr), path,
                true) &&
           done(mount(nullptr, target.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                      nullptr),
                path, false);
}

// Detaches the newest mount first, so a mount lying inside an earlier one goes before it. The
// umount2 results are ignored.
void Mounts::unmountAll() {
    while (!mounted_.isEmpty())
        umount2(mounted_.takeLast().toLocal8Bit().constData(), MNT_DETACH);
}
