#include "PLVProjectLock.h"

#include <QDir>
#include <QFile>

#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
// A user data file is a few lines; nothing more is read of it.
const int kMaxContents = 64 * 1024;
// Rounds in which other instances removed and made the file anew between our opening and our
// lock. More than that means something else is going on.
const int kClaimAttempts = 20;

void setError(QString* error, int code)
{
    if (error)
        *error = qt_error_string(code);
}

#ifndef Q_OS_WIN
// Whether fd is the file that path names now.
bool isFileAt(int fd, const QByteArray& path)
{
    struct stat held;
    struct stat named;
    return ::fstat(fd, &held) == 0 && ::stat(path.constData(), &named) == 0
        && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

int lockWithoutWaiting(int fd, int operation)
{
    int result = 0;
    do {
        result = ::flock(fd, operation | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result;
}
#endif
}

PLVProjectLock::~PLVProjectLock()
{
    release(false);
}

PLVProjectLock::PLVProjectLock(PLVProjectLock&& other) noexcept
{
    *this = std::move(other);
}

PLVProjectLock& PLVProjectLock::operator=(PLVProjectLock&& other) noexcept
{
    if (this == &other)
        return *this;
    release(false);
#ifdef Q_OS_WIN
    m_handle = other.m_handle;
#else
    m_fd = other.m_fd;
#endif
    m_path = other.m_path;
    m_madeFile = other.m_madeFile;
    m_written = other.m_written;
    m_previousContents = other.m_previousContents;
    other.reset();
    return *this;
}

void PLVProjectLock::reset()
{
#ifdef Q_OS_WIN
    m_handle = nullptr;
#else
    m_fd = -1;
#endif
    m_path.clear();
    m_madeFile = false;
    m_written = false;
    m_previousContents.clear();
}

#ifdef Q_OS_WIN
namespace {
HANDLE openForLock(const QString& path, DWORD disposition)
{
    // Others may read the file (to name the user), but nobody else may open it for writing,
    // delete or replace it while it is open here.
    return CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
                       GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, disposition,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}
}

PLVProjectLock::ClaimResult PLVProjectLock::claim(const QString& path, QString* error)
{
    release(false);
    const HANDLE handle = openForLock(path, OPEN_ALWAYS);
    const DWORD code = GetLastError();
    if (handle == INVALID_HANDLE_VALUE) {
        if (code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION)
            return HeldElsewhere;
        setError(error, int(code));
        return Failed;
    }
    m_handle = handle;
    m_path = path;
    m_madeFile = code != ERROR_ALREADY_EXISTS;
    m_previousContents = m_madeFile ? QByteArray() : contents();
    return Claimed;
}

bool PLVProjectLock::isHeldElsewhere(const QString& path)
{
    const HANDLE handle = openForLock(path, OPEN_EXISTING);
    if (handle == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION;
    CloseHandle(handle);
    return false;
}

bool PLVProjectLock::isHeld() const
{
    return m_handle != nullptr;
}

QByteArray PLVProjectLock::contents() const
{
    QByteArray data;
    LARGE_INTEGER start = {};
    if (!m_handle || !SetFilePointerEx(m_handle, start, nullptr, FILE_BEGIN))
        return data;
    char buffer[4096];
    DWORD count = 0;
    while (data.size() < kMaxContents && ReadFile(m_handle, buffer, sizeof buffer, &count, nullptr)
           && count > 0)
        data.append(buffer, int(count));
    return data;
}

bool PLVProjectLock::write(const QByteArray& contents)
{
    LARGE_INTEGER start = {};
    if (!m_handle || !SetFilePointerEx(m_handle, start, nullptr, FILE_BEGIN)
        || !SetEndOfFile(m_handle))
        return false;
    m_written = true;
    DWORD written = 0;
    return WriteFile(m_handle, contents.constData(), DWORD(contents.size()), &written, nullptr)
        && written == DWORD(contents.size());
}

void PLVProjectLock::release(bool removeFile)
{
    if (!m_handle)
        return;
    CloseHandle(m_handle);
    // Fails harmlessly when another instance has opened the file in between: it is theirs now.
    if (removeFile)
        DeleteFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(m_path).utf16()));
    reset();
}
#else
PLVProjectLock::ClaimResult PLVProjectLock::claim(const QString& path, QString* error)
{
    release(false);
    const QByteArray name = QFile::encodeName(path);
    for (int attempt = 0; attempt < kClaimAttempts; ++attempt) {
        bool made = false;
        int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC);
        // A user data file that this user may not write (another user's, on a share) can be
        // locked all the same.
        if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
            fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0 && errno == EEXIST)
                continue;
            made = true;
        }
        if (fd < 0) {
            setError(error, errno);
            return Failed;
        }
        if (lockWithoutWaiting(fd, LOCK_EX) != 0) {
            const int code = errno;
            ::close(fd);
            if (code == EWOULDBLOCK)
                return HeldElsewhere;
            setError(error, code);
            return Failed;
        }
        // The holder before us may have deleted the file and let go of it between our opening
        // and our lock: a lock on a file that has no name any more claims nothing.
        if (!isFileAt(fd, name)) {
            ::close(fd);
            continue;
        }
        m_fd = fd;
        m_path = path;
        m_madeFile = made;
        m_previousContents = made ? QByteArray() : contents();
        return Claimed;
    }
    setError(error, EBUSY);
    return Failed;
}

bool PLVProjectLock::isHeldElsewhere(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = lockWithoutWaiting(fd, LOCK_SH) != 0 && errno == EWOULDBLOCK;
    // Closing lets go of the shared lock at once.
    ::close(fd);
    return held;
}

bool PLVProjectLock::isHeld() const
{
    return m_fd >= 0;
}

QByteArray PLVProjectLock::contents() const
{
    QByteArray data;
    if (m_fd < 0)
        return data;
    char buffer[4096];
    while (data.size() < kMaxContents) {
        const ssize_t count = ::pread(m_fd, buffer, sizeof buffer, off_t(data.size()));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        data.append(buffer, int(count));
    }
    return data;
}

bool PLVProjectLock::write(const QByteArray& contents)
{
    if (m_fd < 0 || ::ftruncate(m_fd, 0) != 0)
        return false;
    m_written = true;
    qint64 done = 0;
    while (done < contents.size()) {
        const ssize_t count = ::pwrite(m_fd, contents.constData() + done,
                                       size_t(contents.size() - done), off_t(done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        done += count;
    }
    return true;
}

void PLVProjectLock::release(bool removeFile)
{
    if (m_fd < 0)
        return;
    // Deleted while still locked: an instance that opened the file a moment ago finds it gone
    // once it has the lock, and makes a new one.
    const QByteArray name = QFile::encodeName(m_path);
    if (removeFile && isFileAt(m_fd, name))
        ::unlink(name.constData());
    ::close(m_fd);
    reset();
}
#endif
