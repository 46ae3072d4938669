#pragma once

#include "ui_PLVMainWindow.h"

#include <QCoreApplication>

class PLVProject;

// The data-import menu's state: which commands a project's link to a construction diary and
// its automatic-import mode offer, and the two automatic-import switches. Texts belong to the
// main window's translation context. GUI thread only.
class PLVDataImportActions
{
    Q_DECLARE_TR_FUNCTIONS(PLVMainWindow)
public:
    PLVDataImportActions() = delete;

    // Shows and words the import commands for the project's meta values.
    static void update(PLVProject* project, Ui::PLVMainWindowClass& ui);
    // Sets the automatic-import mode to mode, or off when it is mode already; marks the project
    // changed.
    static void toggleAutomaticImport(PLVProject* project, int mode);
};
