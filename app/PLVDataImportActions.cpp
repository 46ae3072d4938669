/*
 * Derives the state of the import menu from the project's meta rows and its stored
 * automatic-import mode, and starts the imports. A project counts as linked once a meta row holds
 * the database path key; that decides between the initial import and the update commands. Toggling
 * only stores the mode, and update() has to run again before the menu shows it.
 */
#include "PLVDataImportActions.h"

#include "PLVAutomaticImport.h"
#include "PLVGlobals.h"
#include "PLVHelper.h"
#include "PLVImportFromAppDialog.h"
#include "PLVMainWindow.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVVelbrinDataImport.h"
#include "PLVVelbrinUpdateImport.h"

namespace {
const QString kIconPath = QStringLiteral(":/PLVMainWindow/Resources/");
}

void PLVDataImportActions::update(PLVProject* project, Ui::PLVMainWindowClass& ui)
{
    // Without a meta model the project counts as unlinked, so only the initial import is offered.
    bool linked = false;
    if (PLVSqlTableModel* meta = project->metaModel()) {
        // The scan is bounded by rowCount(), so the rows are fetched first; a key in an uncounted
        // row would make the project look unlinked.
        meta->fetchAll();
        for (int row = 0; row < meta->rowCount() && !linked; ++row)
            linked = meta->value(row, QStringLiteral("key")).toString()
                     == QLatin1String("velbrinDatabasePath");
    }
    ui.actionInitialDataImport->setVisible(!linked);
    ui.actionUpdateDataImport->setVisible(linked);
    ui.actionAutomaticNewRecordsImport->setVisible(linked);
    ui.actionAutomaticUpdateImport->setVisible(linked);
    if (linked) {
        const int mode = project->readAutomaticImportMode();
        const QIcon on(kIconPath + QStringLiteral("icon-datenimport-automatisch-ein.ico"));
        const QIcon off(kIconPath + QStringLiteral("icon-datenimport-automatisch-aus.ico"));
        // Update mode hides the new-records switch; in the other modes both switches stay visible.
        ui.actionAutomaticNewRecordsImport->setVisible(mode != PLVProject::AutomaticImportUpdate);
        const bool newRecords = mode == PLVProject::AutomaticImportNewRecords;
        ui.actionAutomaticNewRecordsImport->setText(
            newRecords ? tr("Automatischen Import neuer Mängel und Firmen ausschalten")
                       : tr("Automatischen Import neuer Mängel und Firmen einschalten"));
        // Text and icon name what a click will do, not the current state: an active mode gets the
        // "off" icon.
        ui.actionAutomaticNewRecordsImport->setIcon(newRecords ? off : on);
        const bool update = mode == PLVProject::AutomaticImportUpdate;
        ui.actionAutomaticUpdateImport->setText(
            update ? tr("Automatischen Import und Aktualisierung vorhandener Mängel und Firmen "
                        "ausschalten")
                   : tr("Automatischen Import und Aktualisierung vorhandener Mängel und Firmen "
                        "einschalten"));
        ui.actionAutomaticUpdateImport->setIcon(update ? off : on);
    }
}

void PLVDataImportActions::toggleAutomaticImport(PLVProject* project, int mode)
{
    const int current = project->readAutomaticImportMode();
    // Choosing the active mode turns it off, while choosing the other one replaces it directly
    // without passing through off.
    if (!project->setAutomaticImportMode(current == mode ? PLVProject::AutomaticImportOff
                                                         : mode)) {
        // The menu shows the mode as stored.
        PLVHelper::showSqlError(project->metaModel()->lastError(),
                                QStringLiteral("PLVDataImportActions"),
                                QStringLiteral("toggleAutomaticImport"), __LINE__);
        return;
    }
    g_projectModified = true;
}

void PLVDataImportActions::initialImport(PLVProject* project, QWidget* parent)
{
    PLVVelbrinDataImport engine(project, parent);
    engine.initialDataImport(false, QString());
}

void PLVDataImportActions::updateImport(PLVProject* project, QWidget* parent)
{
    bool onlyNew = false;
    // The engine is built only after the choice was confirmed; a false return ends the command
    // with nothing imported.
    if (!PLVVelbrinUpdateImport::chooseOnlyNew(project, parent, &onlyNew))
        return;
    PLVVelbrinDataImport engine(project, parent);
    engine.updateDataImport(onlyNew, PLVVelbrinDataImport::ReportAlways, false);
}

void PLVDataImportActions::importFromApp(PLVProject* project, QWidget* parent)
{
    PLVImportFromAppDialog dialog(project, parent);
    dialog.exec();
}

void PLVDataImportActions::registerAutomaticImport()
{
    // g_mainWindow is read when the runner is called, not at registration, so registering may come
    // before the window exists. Unlike the menu command, this run asks for a report only if
    // something changed.
    PLVAutomaticImport::setRunner([](PLVProject* project, bool onlyNew) {
        PLVVelbrinDataImport engine(project, g_mainWindow);
        engine.updateDataImport(onlyNew, PLVVelbrinDataImport::ReportIfChanged, false);
    });
}
