#pragma once

#include <QByteArray>
#include <QString>

// The claim of one running instance on a project: a lock on the project's user data file,
// taken in one step and held by the operating system for as long as the object holds it, so
// that it ends with the process however the process ends. Other instances may still read the
// file to learn who has the project open. On POSIX an flock on the file (checked to be the file
// under its name); on Windows the file opened for writing without sharing that.
// Platform calls stay inside this class. GUI thread only.
class PLVProjectLock
{
public:
    enum ClaimResult {
        Claimed,         // this object holds the lock
        HeldElsewhere,   // another instance (or another object of this one) holds it
        Failed           // the file cannot be made or opened; *error says why
    };

    PLVProjectLock() = default;
    // Lets go of a held lock; the file stays, as after a crash.
    ~PLVProjectLock();
    PLVProjectLock(PLVProjectLock&& other) noexcept;
    PLVProjectLock& operator=(PLVProjectLock&& other) noexcept;

    // Makes the file at path when it is missing and takes the lock on it, without waiting.
    ClaimResult claim(const QString& path, QString* error = nullptr);
    // Whether some instance holds the lock on path now (also this one, through another object).
    static bool isHeldElsewhere(const QString& path);

    bool isHeld() const;
    QString path() const { return m_path; }
    // Whether the claim made the file, and what the file held when it was claimed.
    bool madeFile() const { return m_madeFile; }
    QByteArray previousContents() const { return m_previousContents; }
    // Whether write() has replaced the content since the claim.
    bool isWritten() const { return m_written; }

    // The file's content now, and a new content in place of the old.
    QByteArray contents() const;
    bool write(const QByteArray& contents);

    // Lets go of the lock, deleting the file first with removeFile (only while it is still the
    // file this object holds: never one that somebody has put in its place).
    void release(bool removeFile);

private:
    void reset();

#ifdef Q_OS_WIN
    void* m_handle = nullptr;
#else
    int m_fd = -1;
#endif
    QString m_path;
    bool m_madeFile = false;
    bool m_written = false;
    QByteArray m_previousContents;
    Q_DISABLE_COPY(PLVProjectLock)
};
