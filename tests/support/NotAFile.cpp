/*
 * Puts a folder, a named pipe, a link to a named pipe, a link to /dev/null or a bound Unix socket
 * at the path, depending on the kind string, and records in placed_ whether that worked. Both pipe
 * kinds also start a thread that keeps releasing blocked readers. The destructor closes the
 * socket, and the jthread member then requests stop and joins.
 */
#include "tests/support/NotAFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool makeSocket(const QByteArray &path, int &fd) {
    sockaddr_un address{};
    // The zero-initialised address must keep a final zero byte, so the path must be at least one
    // byte shorter than sun_path.
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), path.size());
    fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    return fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
}

// Opening the writing end without blocking succeeds only while a reader
// waits at the open; closing it again gives that reader an empty pipe.
void releaseReaders(std::stop_token stop, QByteArray fifo) {
    while (!stop.stop_requested()) {
        // Polls every 20 ms until stop is requested, so a reader blocked at the open is released
        // within about that time.
        const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace

NotAFile::NotAFile(const QString &kind, const QString &path) {
    QFile::remove(path);
    const QByteArray name = QFile::encodeName(path);
    const QByteArray fifo = QFile::encodeName(path + QStringLiteral(".fifo"));
    if (kind == QLatin1String("folder")) {
        placed_ = QDir().mkdir(path);
    } else if (kind == QLatin1String("named pipe")) {
        placed_ = ::mkfifo(name.constData(), 0644) == 0;
        releaser_ = std::jthread(releaseReaders, name);
    } else if (kind == QLatin1String("link to a named pipe")) {
        placed_ =
            ::mkfifo(fifo.constData(), 0644) == 0 && QFile::link(QFile::decodeName(fifo), path);
        // The releaser opens the pipe itself, the sibling named path plus ".fifo", not the link
        // that points to it.
        releaser_ = std::jthread(releaseReaders, fifo);
    } else if (kind == QLatin1String("link to a device")) {
        placed_ = QFile::link(QStringLiteral("/dev/null"), path);
    } else if (kind == QLatin1String("socket")) {
        placed_ = makeSocket(name, socket_);
    }
}

NotAFile::~NotAFile() {
    if (socket_ >= 0)
        ::close(socket_);
}
