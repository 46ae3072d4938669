/*
 * Gives the main window's actions, tool bar buttons and views their help texts, looked up by
 * number in PLVTooltips, and words the menu entry that turns these texts on and off. One function
 * covers the whole window, the other just that switch; both follow g_tooltipsActive and change the
 * form passed in, keeping no state of their own. The number is stored on each action and view as a
 * dynamic property, and the tool bar pass reads it back through the button's default action.
 */
#include "PLVMainWindowHelp.h"

#include "PLVGlobals.h"
#include "PLVShellSettings.h"
#include "PLVTooltips.h"

#include <QToolButton>

namespace {
const QString kIconPath = QStringLiteral(":/PLVMainWindow/Resources/");

QString helpText(int id)
{
    return PLVTooltips::instance()->text(id);
}
}

const char* const PLVMainWindowHelp::HelpIdProperty = "plvHelpId";

// Text and icon follow g_tooltipsActive, but the number of the help text follows
// PLVShellSettings::tooltipHelpActive(), so both must already hold the new state for the three to
// agree.
void PLVMainWindowHelp::applySwitch(Ui::PLVMainWindowClass& ui)
{
    const int id = PLVShellSettings::tooltipHelpActive() ? 34 : 33;
    if (g_tooltipsActive) {
        ui.actionTooltipHelp->setText(tr("Hilfetexte ausschalten"));
        ui.actionTooltipHelp->setIcon(QIcon(kIconPath + QStringLiteral("icon-help-off.ico")));
    } else {
        ui.actionTooltipHelp->setText(tr("Hilfetexte einschalten"));
        ui.actionTooltipHelp->setIcon(QIcon(kIconPath + QStringLiteral("icon-help.ico")));
    }
    ui.actionTooltipHelp->setToolTip(helpText(id));
    const QList<QToolButton*> buttons = ui.mainToolBar->findChildren<QToolButton*>();
    for (QToolButton* button : buttons) {
        if (button->defaultAction() == ui.actionTooltipHelp)
            button->setToolTip(helpText(id));
    }
}

void PLVMainWindowHelp::apply(Ui::PLVMainWindowClass& ui)
{
    // An action used in toolBarHelp must have its number here: without the property, toInt() gives
    // 0 and the button would show the text of actionCreateFile.
    const QList<QPair<QAction*, int>> actionHelp = {
        {ui.actionCreateFile, 0}, {ui.actionOpenFile, 1}, {ui.actionSaveFile, 3},
        {ui.actionFileSaveAs, 4}, {ui.actionCompactDB, 5}, {ui.actionInitialDataImport, 6},
        {ui.actionUpdateDataImport, 7}, {ui.actionAutomaticNewRecordsImport, 8},
        {ui.actionAutomaticUpdateImport, 9}, {ui.actionImportFromApp, 10},
        {ui.actionShortHelpImportFromVelbrin, 11}, {ui.actionShortHelpImportFromMobile, 12},
        {ui.actionImportPlenvoCompanies, 13}, {ui.actionImportVelbrinCompanies, 14},
        {ui.actionImportCSVCompanies, 15}, {ui.actionPrintDefectListShort, 16},
        {ui.actionPrintDefectListLong, 17}, {ui.actionPrintPreview, 18},
        {ui.actionAddDefect, 19}, {ui.actionEditPlanTable, 20}, {ui.actionEditProjectData, 22},
        {ui.actionEditCompanyTable, 23}, {ui.actionEditLogos, 24},
        {ui.actionEditStatusTable, 21}, {ui.actionStandardMarker, 25},
        {ui.actionStandardMarkerText, 26}, {ui.actionEditCompanyFormat, 27},
        {ui.actionSettingsLanguage, 28}, {ui.actionSettingsCompleter, 29},
        {ui.actionSettingsPlanSize, 30}, {ui.actionSettingsImageSize, 31},
        {ui.actionStartSpellChecking, 32},
        {ui.actionTooltipHelp, PLVShellSettings::tooltipHelpActive() ? 34 : 33},
        {ui.actionUpdateTest, 37}, {ui.actionProgramInfoDialog, 35}};
    // Tool bar buttons that carry their action's help text; the others keep theirs.
    const QList<QAction*> toolBarHelp = {
        ui.actionCreateFile, ui.actionOpenFile, ui.actionSaveFile,
        ui.actionPrintDefectListShort, ui.actionPrintDefectListLong, ui.actionPrintPreview,
        ui.actionEditCompanyTable, ui.actionEditProjectData, ui.actionEditLogos,
        ui.actionAddDefect, ui.actionInitialDataImport, ui.actionUpdateDataImport,
        ui.actionImportFromApp, ui.actionEditPlanTable, ui.actionEditStatusTable,
        ui.actionStandardMarker, ui.actionStandardMarkerText, ui.actionSettingsCompleter,
        ui.actionTooltipHelp};
    const QList<QMenu*> menus = {ui.menuFile, ui.menuDataImport, ui.menuPrint, ui.menuTables,
                                 ui.menuMasterData, ui.menuSettings, ui.menuHelp,
                                 ui.menuFileRecent};
    const QList<QPair<QWidget*, int>> widgetHelp = {{ui.tvDefects, 38}, {ui.gvPlan, 39},
                                                    {ui.pbDefectTableDisplayFormat, 40},
                                                    {ui.pbShowTotalPlan, 41}};

    // QMenu hides its actions' tool tips unless told otherwise, so with help off this flag is
    // enough for the menus and the actions can keep their texts.
    for (QMenu* menu : menus)
        menu->setToolTipsVisible(g_tooltipsActive);
    // Numbers are stored with help off too, because the button loop reads the switch's number in
    // either state.
    for (const auto& entry : actionHelp)
        entry.first->setProperty(HelpIdProperty, entry.second);
    if (g_tooltipsActive) {
        for (const auto& entry : actionHelp)
            entry.first->setToolTip(helpText(entry.second));
    }
    ui.mainToolBar->setToolTipDuration(-1);
    // A QToolButton takes over its default action's tool tip when that action changes, so the
    // buttons must come after the actions or their own texts would be overwritten.
    const QList<QToolButton*> buttons = ui.mainToolBar->findChildren<QToolButton*>();
    for (QToolButton* button : buttons) {
        // This is null for a button without a default action; no branch below dereferences it
        // then.
        QAction* action = button->defaultAction();
        // Tested before g_tooltipsActive, so the switch keeps its help text while the other
        // buttons are blank.
        if (action == ui.actionTooltipHelp)
            button->setToolTip(helpText(action->property(HelpIdProperty).toInt()));
        else if (!g_tooltipsActive)
            button->setToolTip(QString());
        else if (toolBarHelp.contains(action))
            button->setToolTip(helpText(action->property(HelpIdProperty).toInt()));
    }
    for (const auto& entry : widgetHelp) {
        entry.first->setProperty(HelpIdProperty, entry.second);
        entry.first->setToolTip(g_tooltipsActive ? helpText(entry.second) : QString());
    }
}
