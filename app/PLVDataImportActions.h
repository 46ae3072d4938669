#pragma once

#include "ui_PLVMainWindow.h"

#include <QCoreApplication>

class PLVProject;

// The data-import menu's state: which commands a project's link to a construction diary and
// its automatic-import mode offer, the two automatic-import switches and the import commands. Texts belong to the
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

    // The import commands, each on an engine of its own with parent as the parent.
    static void initialImport(PLVProject* project, QWidget* parent);
    static void updateImport(PLVProject* project, QWidget* parent);
    static void importFromApp(PLVProject* project, QWidget* parent);
    // Lets opening a linked project run the update import (mode 1: new records only).
    static void registerAutomaticImport();
};
