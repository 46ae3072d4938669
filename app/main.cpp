#include "PLVGlobals.h"
#include "PLVMainWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Zorvane - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Zorvane Plenvo"));

    PLVMainWindow window;
    g_mainWindow = &window;
    window.show();
    window.createProject();
    return app.exec();
}
