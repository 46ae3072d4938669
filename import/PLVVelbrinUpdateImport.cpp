/*
 * Brings companies, reports and defects of a diary file into the project within one transaction,
 * which is rolled back as a whole when a read or a write fails. run() leads through it: save
 * pending changes, open the file, begin the transaction, synchronise companies and then reports,
 * end the transaction, show the outcome. Both synchronising steps put the records of the two sides
 * into one sorted list and tell new, paired and vanished records apart by looking at neighbours.
 * Edits wait in the project's models until submit() writes them, and the engine gathers the
 * failures and the lists of records that were not updated.
 */
#include "PLVVelbrinUpdateImport.h"

#include "PLVGlobals.h"
#include "PLVHelper.h"
#include "PLVMainWindow.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include <algorithm>

namespace {
const char* const kUpdateIcon = ":/PLVMainWindow/Resources/icon-datenimport-update-import.ico";

// Widens a message box to at least width pixels: a spacer in a new last row of its grid.
void widenBox(QMessageBox& box, int width)
{
    // A message box takes its size from its layout, so the width has to come from an item inside
    // the grid. With another kind of layout the cast gives null and the box keeps its own width.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                      grid->rowCount(), 0, 1, grid->columnCount());
}
}

PLVVelbrinUpdateImport::PLVVelbrinUpdateImport(PLVVelbrinDataImport* engine)
    : m_engine(engine), m_project(engine->project)
{
}

// Returns false and leaves *onlyNew as it was unless OK was clicked, so closing the box counts as
// cancelling.
bool PLVVelbrinUpdateImport::askOnlyNew(QWidget* parent, bool* onlyNew)
{
    QMessageBox box(QMessageBox::Information,
                    QStringLiteral("Mängel und Firmen aus dem Velbrin aktualisieren"),
                    tr("\nMängel und Firmen aus dem Velbrin werden aktualisiert:\n\n- neue Mängel "
                       "/ Firmen werden in den Plenvo übernommen\n- Änderungen an Mängeln / "
                       "Firmen werden in den Plenvo übernommen, \n  wenn der betroffene "
                       "Datensatz im Plenvo nicht geändert wurde\n- im Velbrin gelöschte Mängel "
                       "/ Firmen können im Plenvo gelöscht werden\n- im Plenvo gelöschte Mängel / "
                       "Firmen können erneut importiert werden\n"),
                    QMessageBox::NoButton, parent);
    box.setWindowIcon(QIcon(QLatin1String(kUpdateIcon)));
    auto* checkBox = new QCheckBox(tr("Nur neue Mängel und Firmen importieren"), &box);
    box.setCheckBox(checkBox);
    QPushButton* ok = box.addButton(tr("OK"), QMessageBox::AcceptRole);
    box.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
    widenBox(box, 550);
    box.exec();
    if (box.clickedButton() != ok)
        return false;
    *onlyNew = checkBox->isChecked();
    return true;
}

// The two automatic modes answer without a dialog and cannot be cancelled. Any other mode value
// leads to the question, whose false result means that the user gave up.
bool PLVVelbrinUpdateImport::chooseOnlyNew(PLVProject* project, QWidget* parent, bool* onlyNew)
{
    const int mode = project->readAutomaticImportMode();
    if (mode == PLVProject::AutomaticImportUpdate) {
        *onlyNew = false;
        return true;
    }
    if (mode == PLVProject::AutomaticImportNewRecords) {
        *onlyNew = true;
        return true;
    }
    return askOnlyNew(parent, onlyNew);
}

// Needed once a transaction has been rolled back: the models may still hold rows and waiting edits
// from inside it. The edits are dropped before the rows are read again, so that none of them can
// be submitted later onto the restored data.
void PLVVelbrinUpdateImport::reloadProjectModels(PLVProject* project)
{
    for (PLVSqlTableModel* model :
         {project->metaModel(), project->companyModel(), project->importedReportModel(),
          project->importedClosedReportCompanyModel(), project->deletedVelbrinCompanyModel(),
          project->deletedVelbrinDefectModel(), project->deletedVelbrinPhotoInfoModel(),
          project->markerModel(), project->markerTextModel(), project->photoInfoModel(),
          project->defectModel()}) {
        if (!model)
            continue;
        model->revertAll();
        // The import narrows some of them to one defect's rows: all rows are read again.
        PLVVelbrinDataImport::selectRows(model, QString());
    }
}

// Returns true only when the transaction was committed. *undone is assigned only on a false return
// and then tells whether the project is back at its earlier state, so the caller has to preset it.
bool PLVVelbrinUpdateImport::endTransaction(PLVVelbrinDataImport* engine, bool ok,
                                            const QString& functionName, int line, bool* undone)
{
    PLVProject* project = engine->project;
    if (!ok) {
        *undone = project->rollbackTransaction();
        return false;
    }
    if (project->endTransaction())
        return true;
    // A failed commit is known only here, so it is noted in the engine, from which the failure
    // message takes its text.
    engine->noteWriteFailure(project->lastTransactionError(), functionName, line);
    *undone = project->transactionUndone();
    return false;
}

// Expects a write failure noted in the engine, as its text fills the %1. The value of undone
// chooses between the promise that nothing changed and the advice to close without saving.
void PLVVelbrinUpdateImport::showWriteFailure(PLVVelbrinDataImport* engine, const QString& icon,
                                              bool undone)
{
    PLVHelper::restoreCursor();
    const QString text =
        undone ? tr("Beim Schreiben in das Projekt ist ein Fehler aufgetreten:\n%1\n\nDie Daten "
                    "aus dem Velbrin wurden nicht in das Projekt übernommen; das Projekt ist so "
                    "geblieben, wie es vor dem Import war.")
               : tr("Beim Schreiben in das Projekt ist ein Fehler aufgetreten:\n%1\n\nDie Daten "
                    "aus dem Velbrin konnten nicht vollständig zurückgenommen werden; ein Teil "
                    "davon kann im Projekt geblieben sein. Schließen Sie das Projekt ohne zu "
                    "speichern, um zum zuletzt gespeicherten Stand zurückzukehren.");
    QMessageBox box(QMessageBox::Critical, engine->windowTitle,
                    text.arg(engine->writeFailure().text()), QMessageBox::Ok, g_mainWindow);
    box.setWindowIcon(QIcon(icon));
    box.exec();
}

// A missing model or one without waiting edits counts as success. The line number is passed in by
// the caller, so that a noted failure points to the place of the call and not to this method.
bool PLVVelbrinUpdateImport::submit(PLVSqlTableModel* model, int line)
{
    // A submit reads the whole model back: only when something waits.
    if (!model || !model->isDirty())
        return true;
    if (model->submitChanges(true))
        return true;
    m_engine->noteWriteFailure(model->lastError(), QStringLiteral("updateDataImport"), line);
    // Rows that were refused would otherwise stay waiting and be sent again by the next submit of
    // the same model. The failure itself lives on in the engine and in the return value.
    model->revertAll();
    return false;
}

// Side 0 is an entry of the diary, side 1 one of the project. With the sorted entries 4 (side 0),
// 4 (side 1), 5 (side 0), 6 (side 1), company 4 is updated or noted as not updated, 5 is imported
// and 6 goes to the deletion handling. In only-new mode just the import of 5 happens.
bool PLVVelbrinUpdateImport::synchroniseCompanies(bool onlyNew, int* changes)
{
    QList<CompanySyncEntry> list;
    m_engine->buildCompanySyncList(list);
    // Companies that could not be read would count as deleted in the diary.
    if (m_engine->hasReadFailure())
        return false;
    // The walks below compare direct neighbours only. They need equal ids side by side, with the
    // diary entry ahead of the project entry.
    std::sort(list.begin(), list.end(), lessThanCompanySyncEntry);
    // An index outside the list counts as a different company, so the first and the last entry
    // need no special case when i - 1 or i + 1 is asked for.
    const auto sameCompany = [&](int i, int j) {
        return j >= 0 && j < list.size()
            && list.at(i).value(SyncVelbrinId) == list.at(j).value(SyncVelbrinId);
    };
    const auto side = [&](int i) { return list.at(i).value(SyncSide); };

    if (!onlyNew) {
        for (int i = 0; i < list.size(); ++i) {
            if (side(i) != 0 || !sameCompany(i, i + 1) || side(i + 1) != 1)
                continue;
            // The modified mark of the project entry decides: a company changed there is only
            // listed for the result box and does not count as a change.
            if (list.at(i + 1).value(SyncModified) != 0)
                m_engine->addNotUpdatedCompany(list.at(i), list.at(i + 1));
            else if (m_engine->updateCompany(list.at(i), list.at(i + 1)) != 0)
                ++*changes;
            // Steps over the project half of the pair, which has been dealt with together with its
            // diary half.
            ++i;
        }
    }
    for (int i = 0; i < list.size(); ++i) {
        if (side(i) == 0 && !sameCompany(i, i + 1) && m_engine->importNewCompany(list.at(i)) != 0)
            ++*changes;
    }
    bool ok = submit(m_project->importedClosedReportCompanyModel(), __LINE__);
    // The submit stands to the left of && on purpose: it runs even after an earlier failure, while
    // ok still stays false. In the other order the short circuit would skip it.
    ok = submit(m_project->deletedVelbrinCompanyModel(), __LINE__) && ok;
    if (!onlyNew) {
        for (int i = 0; i < list.size(); ++i) {
            if (side(i) == 1 && !sameCompany(i, i - 1)
                && m_engine->handleDeletedVlCompany(list.at(i)) != 0)
                ++*changes;
        }
    }
    // Only now: the rows that the list names stay valid while rows are updated, appended at
    // the end and marked for removal.
    ok = submit(m_project->companyModel(), __LINE__) && ok;
    ok = submit(m_project->importedClosedReportCompanyModel(), __LINE__) && ok;
    ok = submit(m_project->deletedVelbrinCompanyModel(), __LINE__) && ok;
    return ok;
}

// Walks the sorted reports three times: those of the diary alone are imported, those of the
// project alone are offered for deletion, and pairs are updated. Source 0 is the diary and 1 the
// project, and a pair has its diary half first. The two later walks leave out the reports imported
// by the first, because the list is not read again.
bool PLVVelbrinUpdateImport::synchroniseReports(bool onlyNew, int* changes)
{
    QList<ImportedReportRecord*> reports;
    m_engine->readReports(reports);
    std::sort(reports.begin(), reports.end(), lessThanImportedReportRecord);
    const auto same = [&](int i, int j) {
        return j >= 0 && j < reports.size() && isSameImportedReport(reports.at(i), reports.at(j));
    };
    int importedDefects = 0;
    int importedPhotos = 0;
    int deletedDefects = 0;
    int deletedPhotos = 0;
    int updatedPhotos = 0;
    bool ok = true;
    PLVSqlTableModel* photos = m_project->photoInfoModel();
    PLVSqlTableModel* defects = m_project->defectModel();
    PLVSqlTableModel* importedReports = m_project->importedReportModel();

    // Each walk ends at the first read failure, since the caller then rolls back everything and
    // further work would be lost.
    for (int i = 0; i < reports.size() && !m_engine->hasReadFailure(); ++i) {
        if (reports.at(i)->source() != 0 || same(i, i + 1))
            continue;
        const int row = m_engine->entryModel->rowForId(reports.at(i)->velbrinId());
        m_engine->importReport(row, QHash<int, int>(), &importedDefects, &importedPhotos, false);
        // The photo rows first: they point at the new defects.
        ok = submit(photos, __LINE__) && ok;
        ok = submit(defects, __LINE__) && ok;
    }

    if (!onlyNew) {
        // With 100 as the smallest id, a project report 40 that the diary lacks is left alone,
        // while 120 goes on to the deletion handling. At -1 the limit is off and both go on.
        const int minReportId = m_engine->readVelbrinMinReportId();
        for (int i = 0; i < reports.size() && !m_engine->hasReadFailure(); ++i) {
            if (reports.at(i)->source() != 1 || same(i, i - 1))
                continue;
            // Reports of a predecessor file are not in this file.
            if (minReportId > -1 && reports.at(i)->velbrinId() < minReportId)
                continue;
            m_engine->handleDeletedReport(reports.at(i)->velbrinId(), &deletedDefects,
                                          &deletedPhotos);
        }
        ok = submit(photos, __LINE__) && ok;
        ok = submit(defects, __LINE__) && ok;
        ok = submit(importedReports, __LINE__) && ok;
    }

    m_engine->readPhotoDefects();
    for (int i = 0; i + 1 < reports.size() && !m_engine->hasReadFailure(); ++i) {
        if (reports.at(i)->source() != 0 || !same(i, i + 1))
            continue;
        const ImportedReportRecord* diary = reports.at(i);
        const ImportedReportRecord* plv = reports.at(i + 1);
        // Moved on before the checks below, so that a pair that is skipped is passed over as a
        // whole too.
        ++i;
        // A pair is left alone only when both sides are locked. A report locked on just one side
        // is still brought up to date, for instance when it was locked in the diary after the last
        // import.
        if (diary->locked() != 0 && plv->locked() != 0)
            continue;
        // A diary report without an import version counts as unchanged: 4 against 3 gives true,
        // null against 3 gives false.
        const bool versionChanged = !diary->importVersion().isNull()
            && diary->importVersion() != plv->importVersion();
        m_engine->updateReport(onlyNew, diary->velbrinId(), versionChanged, &updatedPhotos,
                               &importedDefects, &importedPhotos, &deletedDefects,
                               &deletedPhotos);
        // Before the next report narrows the defect model anew, which drops what waits.
        ok = submit(photos, __LINE__) && ok;
        ok = submit(defects, __LINE__) && ok;
        ok = submit(importedReports, __LINE__) && ok;
    }
    m_engine->photoDefectsKnown = false;
    // Once after the walk instead of after every report: each report narrows the model anew.
    for (PLVSqlTableModel* model : {defects, m_project->deletedVelbrinDefectModel()}) {
        // An empty filter means that the model already covers all rows, so reading it again is
        // spared.
        if (model && !model->filter().isEmpty())
            PLVVelbrinDataImport::selectRows(model, QString());
    }
    ok = submit(photos, __LINE__) && ok;
    ok = submit(defects, __LINE__) && ok;
    PLVVelbrinDataImport::clearImportedReportRecords(reports);
    *changes += importedDefects + importedPhotos + deletedDefects + deletedPhotos + updatedPhotos;
    return ok;
}

// Has to run after g_projectModified has been set for this import, because that flag decides both
// whether there is anything to report and which buttons are offered.
void PLVVelbrinUpdateImport::showResult(int reportMode)
{
    // The quiet mode stays silent only when nothing was written and nothing was left out. A single
    // photo that was not updated is enough to show the box, even with no change to the project.
    if (reportMode == PLVVelbrinDataImport::ReportIfChanged && !g_projectModified
        && m_engine->notUpdatedDefects.isEmpty() && m_engine->notUpdatedCompanies.isEmpty()
        && m_engine->notUpdatedPhotoCount <= 0 && m_engine->skippedPhotos.isEmpty())
        return;
    QString text = tr("Die Daten wurden aktualisiert.");
    if (!m_engine->notUpdatedDefects.isEmpty()) {
        text += tr("\n\nFolgende Mängel wurden nicht aktualisiert, da sie bereits im Plenvo "
                   "geändert wurden:\n\n");
        std::sort(m_engine->notUpdatedDefects.begin(), m_engine->notUpdatedDefects.end());
        for (const QString& number : qAsConst(m_engine->notUpdatedDefects))
            text += tr("Mangel ") + number + QLatin1Char('\n');
    }
    if (!m_engine->notUpdatedCompanies.isEmpty()) {
        text += tr("\nFolgende Firmen wurden nicht aktualisiert, da sie bereits im Plenvo "
                   "geändert wurden:\n\n");
        std::sort(m_engine->notUpdatedCompanies.begin(), m_engine->notUpdatedCompanies.end());
        for (const QString& name : qAsConst(m_engine->notUpdatedCompanies))
            text += name + QLatin1Char('\n');
    }
    if (m_engine->notUpdatedPhotoCount == 1)
        text += tr("\n1 Foto wurde nicht aktualisiert, da es bereits im Plenvo geändert "
                   "wurde.\n");
    else if (m_engine->notUpdatedPhotoCount > 1)
        text += tr("\n%1 Fotos wurden nicht aktualisiert, da sie bereits im Plenvo geändert "
                   "wurden.\n")
                    .arg(m_engine->notUpdatedPhotoCount);
    text += m_engine->skippedPhotosText();

    QMessageBox box(QMessageBox::Information, m_engine->windowTitle, text, QMessageBox::NoButton,
                    g_mainWindow);
    box.setWindowIcon(QIcon(QLatin1String(kUpdateIcon)));
    widenBox(box, 250);
    QPushButton* saveNow = nullptr;
    // With nothing to save there is just OK and saveNow stays null, which keeps the check after
    // exec() from taking that click for a wish to save.
    if (g_projectModified) {
        saveNow = box.addButton(tr("Jetzt speichern"), QMessageBox::AcceptRole);
        box.addButton(tr("Später speichern"), QMessageBox::RejectRole);
    } else {
        box.addButton(QMessageBox::Ok);
    }
    box.exec();
    if (saveNow && box.clickedButton() == saveNow)
        m_engine->saveProjectNow();
}

// Ends early, with nothing imported, when the user cancels, the save fails or the file cannot be
// opened or read. fromApp governs where the path is read from and written to, and it leaves out
// both the notices about a missing file and the search for a successor. reportMode matters only
// for the result box.
void PLVVelbrinUpdateImport::run(bool onlyNew, int reportMode, bool fromApp)
{
    // These lists belong to the engine and outlast a run. Without clearing them, a second round
    // for a successor file would report the records of the first one again.
    m_engine->notUpdatedDefects.clear();
    m_engine->notUpdatedCompanies.clear();
    m_engine->notUpdatedPhotoCount = 0;
    m_engine->skippedPhotos.clear();
    const QIcon icon{QLatin1String(kUpdateIcon)};
    const auto message = [&](QMessageBox::Icon kind, const QString& text) {
        QMessageBox box(kind, m_engine->windowTitle, text, QMessageBox::Ok, g_mainWindow);
        box.setWindowIcon(icon);
        box.exec();
    };

    // Saving first makes the project file hold the state before the import, so closing without
    // saving later gives up the import and none of the user's own work.
    if (g_projectModified) {
        QMessageBox box(QMessageBox::Question, m_engine->windowTitle,
                        tr("Das Projekt wurde geändert.\nVor dem Datenimport werden die "
                           "Änderungen gespeichert.\n"),
                        QMessageBox::NoButton, g_mainWindow);
        box.setWindowIcon(icon);
        QPushButton* go =
            box.addButton(tr("Speichern und Starten des Imports"), QMessageBox::AcceptRole);
        box.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
        box.exec();
        if (box.clickedButton() != go)
            return;
        // Asked before the save, which can turn a new project into one that is no longer new.
        const bool viaMainWindow = m_project->isNewProject();
        const int saved = m_engine->saveProjectNow();
        if (saved == 2 && !viaMainWindow)
            message(QMessageBox::Critical,
                    tr("Beim Speichern des Projekts ist ein Fehler aufgetreten!\nDer Import "
                       "konnte nicht durchgeführt werden.\n"));
        // Any result other than 0 ends the run, but only 2 on a project that was not new brings up
        // the message above.
        if (saved != 0)
            return;
        g_projectModified = false;
    }

    QString path = m_engine->readDatabasePath(fromApp);
    // Remembers that the stored path was of no use, so that the path in use after opening is
    // written to the project further down.
    bool toldToChoose = false;
    if (!fromApp && path.isEmpty()) {
        message(QMessageBox::Critical,
                tr("Zu diesem Projekt ist kein zugehöriges Velbrin gespeichert.\nBitte wählen "
                   "Sie im folgenden Dateidialog das Velbrin aus.\n"));
        toldToChoose = true;
    } else if (!fromApp && !QFile::exists(path)) {
        message(QMessageBox::Critical,
                tr("Die Velbrin-Datei %1 existiert nicht.\nBitte wählen Sie im folgenden "
                   "Dateidialog das Velbrin aus.\n")
                    .arg(QDir::toNativeSeparators(path)));
        toldToChoose = true;
    }
    QString successor;
    int minReportId = -1;
    // A result other than 0 leaves before the transaction begins, so there is nothing to undo.
    if (m_engine->openVelbrinFile(path, fromApp, false, successor, minReportId) != 0)
        return;

    PLVHelper::setWaitCursor();
    // Read before anything is asked or changed: a file that cannot be read ends it here.
    if (!m_engine->createVelbrinModels()) {
        m_engine->closeVelbrinFile();
        m_engine->showReadFailure();
        return;
    }
    // Everything the run writes stands or falls together, the new path of the file included.
    const bool wasModified = g_projectModified;
    m_project->beginTransaction();
    // A stored path that was found on disk is not written again. When one is written, the project
    // counts as modified even if the diary brings no changes, and the result box then offers to
    // save.
    if (toldToChoose || fromApp) {
        m_engine->writeDatabasePath(path, fromApp);
        g_projectModified = true;
    }
    // The replacement stays in use for both synchronising steps. The failure branch and the normal
    // way out each have to call restoreDefectModel().
    m_engine->setTemporaryDefectModel();

    int changes = 0;
    bool ok = synchroniseCompanies(onlyNew, &changes);
    // The reports are attempted even after a failed write among the companies; after a read
    // failure their walks do not start. Either way the false result is kept.
    ok = synchroniseReports(onlyNew, &changes) && ok;
    PLVHelper::restoreCursor();
    // A part of the file that could not be read is no part that is not there: nothing stays.
    const bool unreadable = m_engine->hasReadFailure();
    // The engine is asked as well because some calls, such as importReport() and updateReport(),
    // have their return values ignored in the walks. A failure noted there would otherwise be
    // committed.
    ok = ok && !m_engine->hasWriteFailure() && !unreadable;
    bool undone = true;
    ok = endTransaction(m_engine, ok, QStringLiteral("updateDataImport"), __LINE__, &undone);
    if (!ok) {
        // What could not be undone is in the working copy, not in the project file.
        g_projectModified = wasModified || !undone;
        reloadProjectModels(m_project);
        m_engine->restoreDefectModel();
        m_engine->clearVelbrinDefectRecords();
        m_engine->closeVelbrinFile();
        // When both a read and a write failed, the read failure is the one shown.
        if (unreadable)
            m_engine->showReadFailure();
        else
            showWriteFailure(m_engine, QLatin1String(kUpdateIcon), undone);
        return;
    }
    // The flag is only ever raised here: with no changes it keeps its value, so a newly written
    // path still leaves the project modified.
    if (changes > 0)
        g_projectModified = true;
    // Done before the result box, since its button may save the project at once.
    m_engine->restoreDefectModel();

    showResult(reportMode);
    m_engine->clearVelbrinDefectRecords();

    const bool linked = !fromApp && m_engine->checkSuccessorFile();
    PLVHelper::restoreCursor();
    m_engine->closeVelbrinFile();
    if (!linked)
        return;
    // Saved before the next round, so that a rollback there cannot take back the data of this file
    // or the link to its successor. If the save does not succeed, the successor is not imported.
    if (m_engine->saveProjectNow() != 0)
        return;
    // Starts again with the same choices for the linked file, and goes on from file to file until
    // checkSuccessorFile() returns false or a round ends early. The current file is closed by
    // then.
    run(onlyNew, reportMode, fromApp);
}
