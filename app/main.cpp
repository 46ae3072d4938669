/*
 * Creates the Qt application and leaves the rest to PLVStartup, whose result becomes the exit
 * code.
 */
#include "PLVStartup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    PLVStartup startup(app);
    return startup.run();
}
