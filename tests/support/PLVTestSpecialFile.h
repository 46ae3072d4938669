#pragma once

#include <QString>

#include <atomic>

class QThread;

// A file-system entry that is no regular file, made at a path for the object's life: a named
// pipe ("pipe"), a socket ("socket"), a device node ("device", /dev/null's) or a folder
// ("folder"). A reader that opens the pipe would wait for a writer for good: while the object
// lives, each one is let go within moments (the pipe's writing end is opened and closed again,
// so its open returns and its reads find the end of the data) and counted, so that a test of
// code that must not open the pipe fails instead of hanging. Where the entry cannot be made
// (a device node needs root) isMade() is false and skipReason() says why.
class PLVTestSpecialFile
{
public:
    PLVTestSpecialFile(const QString& path, const QString& kind);
    ~PLVTestSpecialFile();

    bool isMade() const { return m_made; }
    QString skipReason() const { return m_skipReason; }
    // How many readers opened the pipe so far.
    int readersReleased() const { return m_released; }

private:
    QString m_path;
    bool m_made = false;
    QString m_skipReason;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_released{0};
    QThread* m_releaser = nullptr;
    Q_DISABLE_COPY(PLVTestSpecialFile)
};
