#pragma once

#include <QString>
#include <QTemporaryDir>

// A small volume of its own (a tmpfs) mounted on a temporary folder while the object lives, for
// tests of a full disk. Mounting needs the right to mount; where it is missing the volume is not
// mounted and skipReason() says why.
class PLVTestSmallVolume
{
public:
    explicit PLVTestSmallVolume(qint64 bytes);
    ~PLVTestSmallVolume();

    bool isMounted() const { return m_mounted; }
    QString skipReason() const { return m_skipReason; }
    QString filePath(const QString& name) const { return m_mountPoint.filePath(name); }

    // Writes a filler file until the volume takes no further byte, then gives keepFree bytes
    // (whole pages) back.
    bool fill(qint64 keepFree = 0);

private:
    QTemporaryDir m_mountPoint;
    bool m_mounted = false;
    QString m_skipReason;
    Q_DISABLE_COPY(PLVTestSmallVolume)
};
