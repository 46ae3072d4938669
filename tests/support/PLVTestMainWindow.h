#pragma once

#include "PLVMainWindow.h"

// Clears what a test before may have left: the settings store and the unsaved-change flag. A
// base of PLVTestMainWindow, so that it runs before the main window reads its settings.
class PLVTestCleanStart
{
protected:
    PLVTestCleanStart();
};

// The main window as the program makes it at start, on a new project: settings cleared, no
// unsaved change, help texts on, g_mainWindow set. The destructor closes the project without
// asking and clears g_mainWindow.
class PLVTestMainWindow : private PLVTestCleanStart, public PLVMainWindow
{
public:
    PLVTestMainWindow();
    ~PLVTestMainWindow() override;
};
