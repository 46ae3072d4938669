#include "PLVBenchSupport.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QMessageBox>

#include <cstdio>

namespace PLVBench {

void say(const QString& text)
{
    std::printf("%s\n", text.toLocal8Bit().constData());
    std::fflush(stdout);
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
