// The main function of every test executable: runs one named test class, or all of them.

#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"
#include "PLVTestScope.h"

#include <QApplication>
#include <QScopedPointer>
#include <QStringList>
#include <QTest>

#include <cstdio>

int main(int argc, char** argv)
{
    // Before the application object: settings and data folders must never be the user's own.
    PLVTestEnvironment environment;

    QApplication app(argc, argv);
    PLVTestEnvironment::setUpApplication();
    // From here on, what a test function arms ends with it.
    PLVTestScope::install();

    QStringList args = app.arguments();
    const QString program = args.takeFirst();
    QStringList classes;
    if (!args.isEmpty() && PLVTestRegistry::tests().contains(args.first()))
        classes << args.takeFirst();
    else
        classes = PLVTestRegistry::tests().keys();

    int failed = 0;
    for (const QString& name : classes) {
        QScopedPointer<QObject> test(PLVTestRegistry::tests().value(name)());
        failed += QTest::qExec(test.data(), QStringList(program) + args);
        PLVTestScope::endClass();
    }
    if (classes.isEmpty())
        std::fprintf(stderr, "No test classes registered.\n");
    return failed == 0 ? 0 : 1;
}
