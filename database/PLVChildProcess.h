#pragma once

#include <QProcess>

// A helper program that the program starts and that ends with it: on Linux the child asks the
// kernel to kill it when the program dies, so a crash or a kill leaves no converter rendering
// pages into the temporary folder and no checker running on its own. Elsewhere a plain
// QProcess, which the owner ends itself on every way out it lives to see.
class PLVChildProcess : public QProcess
{
    Q_OBJECT
public:
    explicit PLVChildProcess(QObject* parent = nullptr);

protected:
    // Runs in the child after the fork, before the program is executed.
    void setupChildProcess() override;

private:
    qint64 m_parentPid;
};
