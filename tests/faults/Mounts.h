#pragma once

#include <QString>
#include <QStringList>

// Real file-system faults for tests that run as root, who writes through file
// permissions: small tmpfs file systems and read-only bind mounts. They live
// in a mount namespace of the calling thread's own, so nothing outlives the
// test process, and they show nowhere else.
class Mounts {
public:
    // Enters the private namespace; the reason why not when it cannot.
    static QString enterPrivateNamespace();

    // A tmpfs with the given options ("size=64k", "nr_inodes=8") over `folder`.
    bool mountTmpfs(const QString &folder, const QString &options);
    // `path`, a file or a folder, made read-only in place.
    bool makeReadOnly(const QString &path);
    // Undoes every mount made here, the last one first.
    void unmountAll();

    // What the last call that failed was told by the system.
    QString lastError;

private:
    // Notes a mount that took, or why it did not.
    bool done(int result, const QString &path, bool isNewMount);
    QStringList mounted_;
};
