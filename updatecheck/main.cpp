// The update checker: compares the installed program versions with the update server's list
// and shows the result. "-s" first marks the automatic start, "-pv" this product's entries.

#include "VCUpdateCheck.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char** argv)
{
    // Taken before the application object, which removes the arguments it knows.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Zorvane - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("vercheck"));
    return runUpdateCheck(arguments, QCoreApplication::applicationDirPath());
}
