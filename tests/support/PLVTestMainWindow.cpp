/*
 * Brings up a main window on cleared settings and closes its project again on destruction.
 */
#include "PLVTestMainWindow.h"

#include "PLVGlobals.h"
#include "PLVProject.h"

#include <QSettings>

PLVTestCleanStart::PLVTestCleanStart()
{
    QSettings().clear();
    g_projectModified = false;
    g_tooltipsActive = true;
}

PLVTestMainWindow::PLVTestMainWindow()
{
    // Set before init(), so that code run from there already finds this window.
    g_mainWindow = this;
    init();
}

PLVTestMainWindow::~PLVTestMainWindow()
{
    g_projectModified = false;
    if (project()->isValid())
        closeProject(false);
    if (g_mainWindow == this)
        g_mainWindow = nullptr;
}
