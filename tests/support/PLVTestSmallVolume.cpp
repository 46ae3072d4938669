/*
 * Mounts and unmounts a tmpfs by running the system's mount programs, and fills it through an
 * ordinary file. The mount's result decides what the destructor has to undo.
 */
#include "PLVTestSmallVolume.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStorageInfo>

namespace {
// Runs a program; true when it exited with 0.
bool run(const QString& program, const QStringList& arguments, QString* output = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // A program that could not be started also ends up here, not just one that takes longer than
    // 30 seconds.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        if (output)
            *output = process.errorString();
        return false;
    }
    if (output)
        *output = QString::fromLocal8Bit(process.readAll()).trimmed();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
}

PLVTestSmallVolume::PLVTestSmallVolume(qint64 bytes)
{
    if (!m_mountPoint.isValid()) {
        m_skipReason = QStringLiteral("no temporary folder for the mount point");
        return;
    }
    QString output;
    m_mounted = run(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                     QStringLiteral("size=%1").arg(bytes), QStringLiteral("tmpfs"),
                     m_mountPoint.path()},
                    &output);
    if (!m_mounted)
        m_skipReason = QStringLiteral("a tmpfs cannot be mounted here: ") + output;
}

PLVTestSmallVolume::~PLVTestSmallVolume()
{
    if (!m_mounted)
        return;
    // A file still open on the volume keeps it busy: it then goes once that file is closed.
    if (!run(QStringLiteral("umount"), {m_mountPoint.path()}))
        run(QStringLiteral("umount"), {QStringLiteral("-l"), m_mountPoint.path()});
}

bool PLVTestSmallVolume::fill(qint64 keepFree)
{
    QFile filler(filePath(QStringLiteral("filler")));
    // Unbuffered, so that each write() shows at once whether the volume took the bytes; a buffer
    // would hide the full disk from the loops below.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    // The last partial block, byte by byte.
    while (filler.write("x", 1) == 1) {
    }
    // Shortening the file frees whole pages only. With 4096-byte pages, keepFree 4096 frees one
    // page, but 100 leaves the last page in use, so the check at the end finds 0 bytes instead of
    // 100 and returns false.
    if (keepFree > 0 && !filler.resize(filler.size() - keepFree))
        return false;
    filler.close();
    return QStorageInfo(m_mountPoint.path()).bytesAvailable() == keepFree;
}
