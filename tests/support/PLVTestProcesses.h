#pragma once

#include <QByteArray>
#include <QList>

// Other processes as Linux's /proc shows them, for tests of helper programs that must end with
// the program: whether one runs, which children a process has, and a guard that ends those a
// test leaves behind.
class PLVTestProcesses
{
public:
    // Ends every process of pids that still runs when the guard goes, so that a helper program
    // that outlives a failed test is not left behind.
    explicit PLVTestProcesses(const QList<qint64>& pids) : m_pids(pids) {}
    ~PLVTestProcesses();

    // Whether the process runs; a zombie, killed and not yet reaped, does not.
    static bool isRunning(qint64 pid);
    // The running processes of that name whose parent is parent.
    static QList<qint64> runningChildren(qint64 parent, const QByteArray& name);

private:
    QList<qint64> m_pids;
    Q_DISABLE_COPY(PLVTestProcesses)
};
