/*
 * Makes the entry with the system call that fits its kind and removes it again in the destructor.
 * Only a pipe gets a thread, which shares the two atomic members with the object and polls every
 * 20 ms.
 */
#include "PLVTestSpecialFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}
}

PLVTestSpecialFile::PLVTestSpecialFile(const QString& path, const QString& kind)
    : m_path(path)
{
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("pipe")) {
        m_made = ::mkfifo(name.constData(), 0666) == 0;
    } else if (kind == QLatin1String("socket")) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        // Strictly shorter, because sun_path must also hold the terminating zero that qstrcpy()
        // writes.
        if (fd >= 0 && size_t(name.size()) < sizeof address.sun_path) {
            qstrcpy(address.sun_path, name.constData());
            m_made = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        }
        // Closing the socket leaves its name in the file system, so the entry stays until the
        // destructor unlinks it.
        if (fd >= 0)
            ::close(fd);
    } else if (kind == QLatin1String("device")) {
        m_made = ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    } else if (kind == QLatin1String("folder")) {
        m_made = QDir().mkdir(path);
    } else {
        m_skipReason = QStringLiteral("unknown kind ") + kind;
        return;
    }
    if (!m_made) {
        m_skipReason = QStringLiteral("no %1 can be made here: %2").arg(kind, errnoText());
        return;
    }
    if (kind != QLatin1String("pipe"))
        return;
    // The name is captured by value, since the constructor's local is gone while the thread still
    // runs.
    m_releaser = QThread::create([this, name]() {
        while (!m_stop) {
            // Opens only while a reader has the pipe open, one that waits for a writer too.
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                ++m_released;
                ::close(fd);
            }
            QThread::msleep(20);
        }
    });
    m_releaser->start();
}

PLVTestSpecialFile::~PLVTestSpecialFile()
{
    // The thread uses this object's members, so it must have ended before they go; it notices
    // m_stop after its current sleep, within about 20 ms.
    if (m_releaser) {
        m_stop = true;
        m_releaser->wait();
        delete m_releaser;
    }
    if (!m_made)
        return;
    if (QFileInfo(m_path).isDir())
        QDir().rmdir(m_path);
    else
        ::unlink(QFile::encodeName(m_path).constData());
}
