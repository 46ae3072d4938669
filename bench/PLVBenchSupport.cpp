/*
 * Gives benchmark programs controlled surroundings and a repeatable timing. The Environment
 * constructor sets variables that Qt reads when the application starts, so it has to run before
 * the QApplication is made, and setUpApplication has to run after it. From then on a timer answers
 * message boxes for as long as the Environment object lives.
 */
#include "PLVBenchSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QMessageBox>

#include <algorithm>
#include <cstdio>

namespace PLVBench {

void say(const QString& text)
{
    std::printf("%s\n", text.toLocal8Bit().constData());
    std::fflush(stdout);
}

double medianSeconds(int runs, const std::function<void()>& before,
                     const std::function<bool()>& run)
{
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        before();
        QElapsedTimer clock;
        clock.start();
        if (!run()) {
            say(QStringLiteral("  failed"));
            return -1;
        }
        times << clock.nsecsElapsed() / 1e9;
    }
    std::sort(times.begin(), times.end());
    // After sorting, 5 runs give index 2, the middle one, and 4 runs also give index 2, the upper
    // of the two middle ones. runs must be at least 1, or the list is empty here.
    return times.at(runs / 2);
}

Environment::Environment(bool keepDisplay)
{
    if (qEnvironmentVariableIsEmpty("PLV_BENCH_CHILD"))
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_settingsHome.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        && (!keepDisplay || qEnvironmentVariableIsEmpty("DISPLAY")))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void Environment::setUpApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Zorvane - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Zorvane Plenvo"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // A modal box runs its own event loop, so this timer still fires while the benchmark is
    // blocked in it, and done lets the blocked call return.
    QObject::connect(&m_boxCloser, &QTimer::timeout, [this] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++m_boxesClosed;
            say(QStringLiteral("message: %1: %2").arg(box->windowTitle(), box->text()));
            box->done(0);
        }
    });
    m_boxCloser.start(100);
}

}
