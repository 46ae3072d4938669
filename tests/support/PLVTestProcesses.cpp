/*
 * Reads process states and parents from the stat files under /proc. The destructor asks
 * isRunning() first, so a pid found gone or a zombie gets no signal.
 */
#include "PLVTestProcesses.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <csignal>
#include <unistd.h>

PLVTestProcesses::~PLVTestProcesses()
{
    for (const qint64 pid : qAsConst(m_pids)) {
        if (isRunning(pid))
            ::kill(pid_t(pid), SIGKILL);
    }
}

bool PLVTestProcesses::isRunning(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // Without a readable stat file, signal 0 only probes: ESRCH alone means gone, while a refusal
    // such as EPERM still proves the process exists.
    if (!stat.open(QIODevice::ReadOnly))
        return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
    // "pid (name) state ppid ...": the name may hold spaces and parentheses.
    const QByteArray line = stat.readAll();
    const int end = line.lastIndexOf(')');
    return end < 0 || line.mid(end + 2, 1) != "Z";
}

QList<qint64> PLVTestProcesses::runningChildren(qint64 parent, const QByteArray& name)
{
    QList<qint64> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        // Entries such as "self" convert to 0 and are skipped, as is a process that ended since
        // the listing.
        if (entry.toLongLong() <= 0 || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const int open = line.indexOf('(');
        const int close = line.lastIndexOf(')');
        // For "7 (sh) S 1 ..." this gives "S", the state, then "1", the parent.
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (open < 0 || close < 0 || fields.size() < 2 || fields.at(0) == "Z")
            continue;
        if (line.mid(open + 1, close - open - 1) == name && fields.at(1).toLongLong() == parent)
            children << entry.toLongLong();
    }
    return children;
}
