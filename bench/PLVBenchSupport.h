#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

// What every benchmark program needs: a printed line at once, settings kept apart from the
// user's, the program's names and German dates, and message boxes printed and closed (nobody
// answers them in a benchmark).
namespace PLVBench {

// Prints a line and flushes it, so that progress shows while the run goes on.
void say(const QString& text);

// The median of runs timings of run in seconds; before runs untimed ahead of each. -1 (and
// "failed" printed) when a run fails.
double medianSeconds(int runs, const std::function<void()>& before,
                     const std::function<bool()>& run);

class Environment
{
public:
    // Before the application object exists: settings in a temporary folder of their own (a
    // child process started with PLV_BENCH_CHILD set keeps its parent's), and the offscreen
    // platform unless one is set (or, with keepDisplay, unless a display is there).
    explicit Environment(bool keepDisplay = false);
    // After the application object exists.
    void setUpApplication();
    // Message boxes closed since the last reset.
    int boxesClosed() const { return m_boxesClosed; }
    void resetBoxesClosed() { m_boxesClosed = 0; }

private:
    int m_boxesClosed = 0;
    QTemporaryDir m_settingsHome;
    QTimer m_boxCloser;
};

}
