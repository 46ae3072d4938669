#pragma once

#include "ui_PLVMainWindow.h"

#include <QCoreApplication>

// The help texts of the main window's menus, tool bar and views, and the help-text switch's own
// text and icon. Texts belong to the main window's translation context. GUI thread only.
class PLVMainWindowHelp
{
    Q_DECLARE_TR_FUNCTIONS(PLVMainWindow)
public:
    PLVMainWindowHelp() = delete;

    // The dynamic property that holds an action's or widget's help text id.
    static const char* const HelpIdProperty;

    // Text, icon and help text of the switch as g_tooltipsActive says.
    static void applySwitch(Ui::PLVMainWindowClass& ui);
    // The help texts of menus, tool bar buttons and views, shown or hidden by g_tooltipsActive.
    static void apply(Ui::PLVMainWindowClass& ui);
};
