#include "PLVChildProcess.h"

#include <QCoreApplication>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>
#endif

PLVChildProcess::PLVChildProcess(QObject* parent)
    : QProcess(parent), m_parentPid(QCoreApplication::applicationPid())
{
}

void PLVChildProcess::setupChildProcess()
{
#ifdef Q_OS_LINUX
    // Only calls that are safe between fork and exec. The program may have died before the
    // request was made; the child has another parent then and ends at once.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != pid_t(m_parentPid))
        ::_exit(127);
#endif
}
