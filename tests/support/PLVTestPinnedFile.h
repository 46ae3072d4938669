#pragma once

#include <QString>

// Pins a file while the object lives: the file is mounted onto itself (a bind mount), so it can
// be read and written but neither renamed, replaced nor given a second name, as a file that
// another program holds open on some systems. Mounting needs the right to mount; where it is
// missing the file is not pinned and skipReason() says why.
class PLVTestPinnedFile
{
public:
    explicit PLVTestPinnedFile(const QString& path);
    ~PLVTestPinnedFile();

    bool isPinned() const { return m_pinned; }
    QString skipReason() const { return m_skipReason; }

private:
    QString m_path;
    bool m_pinned = false;
    QString m_skipReason;
    Q_DISABLE_COPY(PLVTestPinnedFile)
};
