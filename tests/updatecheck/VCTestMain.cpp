// The update checker's test main: runs one named test class, or all of them, with HOME, the
// settings store and the per-user data folders in a temporary folder.

#include "VCTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QScopedPointer>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {
QString s_home;

void pointAt(const char* variable, const QString& path)
{
    QDir().mkpath(path);
    qputenv(variable, QFile::encodeName(path));
}
}

QString vcTestHome()
{
    return s_home;
}

int main(int argc, char** argv)
{
    // Before the application object: nothing may touch the user's own settings or data.
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/vctest-XXXXXX"));
    s_home = home.path();
    pointAt("HOME", s_home);
    pointAt("XDG_CONFIG_HOME", s_home + QStringLiteral("/.config"));
    pointAt("XDG_DATA_HOME", s_home + QStringLiteral("/.local/share"));
    pointAt("XDG_CACHE_HOME", s_home + QStringLiteral("/.cache"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QStringList args = app.arguments();
    const QString program = args.takeFirst();
    QStringList classes;
    if (!args.isEmpty() && VCTestRegistry::tests().contains(args.first()))
        classes << args.takeFirst();
    else
        classes = VCTestRegistry::tests().keys();

    int failed = 0;
    for (const QString& name : classes) {
        QScopedPointer<QObject> test(VCTestRegistry::tests().value(name)());
        failed += QTest::qExec(test.data(), QStringList(program) + args);
    }
    if (classes.isEmpty())
        std::fprintf(stderr, "No test classes registered.\n");
    return failed == 0 ? 0 : 1;
}
