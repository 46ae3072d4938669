/*
 * Copies companies, defects and photos of a diary file into a project for the first time and links
 * the two. run() is the entry: it has the project saved, opens the file and then makes its changes
 * in one transaction that ends as a whole, kept or taken back. importData() handles companies
 * before reports, because the company ids collected in m_companyMap are handed to the import of
 * each report. Failures are gathered in the engine and decide the outcome. Unless fromApp is set,
 * a project that is already linked goes to the update import instead.
 */
#include "PLVVelbrinInitialImport.h"

#include "PLVFileDialogs.h"
#include "PLVGlobals.h"
#include "PLVHelper.h"
#include "PLVInitialImportDialog.h"
#include "PLVMainWindow.h"
#include "PLVProgressDialog.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVVelbrinCompanySync.h"
#include "PLVVelbrinUpdateImport.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlQuery>

namespace {
const char* const kInitialIcon = ":/PLVMainWindow/Resources/icon-datenimport-initial-import.ico";
}

// The project pointer is copied once and may be null; run() tests it before the other methods use
// it.
PLVVelbrinInitialImport::PLVVelbrinInitialImport(PLVVelbrinDataImport* engine)
    : m_engine(engine), m_project(engine->project)
{
}

// Goes by the presence of the key in meta, not by its value, so an entry with an empty path still
// counts as a link.
bool PLVVelbrinInitialImport::isLinked() const
{
    QSqlQuery query(PLVProject::database());
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM meta WHERE key = ?"));
    query.addBindValue(QStringLiteral("velbrinDatabasePath"));
    return query.exec() && query.next() && query.value(0).toInt() > 0;
}

void PLVVelbrinInitialImport::processEvents()
{
    // Repaints the progress window only: a click meanwhile (saving or closing the project)
    // would pull the project from under the import's open transaction.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Writes a model's pending rows. A null model or one without changes counts as success. On failure
// the error is noted before revertAll() drops the pending rows; line is the caller's position, for
// that note.
bool PLVVelbrinInitialImport::submit(PLVSqlTableModel* model, int line)
{
    if (!model || !model->isDirty())
        return true;
    if (model->submitChanges(true))
        return true;
    m_engine->noteWriteFailure(model->lastError(), QStringLiteral("initialDataImport"), line);
    model->revertAll();
    return false;
}

// Can be called when no dialog was ever shown. The pointer is reset because importData() takes a
// null progressDialog to mean that one has to be created.
void PLVVelbrinInitialImport::hideProgress()
{
    if (!m_engine->progressDialog)
        return;
    m_engine->progressDialog->hide();
    delete m_engine->progressDialog;
    m_engine->progressDialog = nullptr;
}

// True when the project has no unsaved changes left and the import may start. save() returns 0 for
// success; 2 brings an error message here, and any other value ends the import without one.
bool PLVVelbrinInitialImport::saveFirst()
{
    if (!g_projectModified)
        return true;
    if (m_project->isNewProject()) {
        if (QMessageBox::question(g_mainWindow, tr("Neues Projekt"),
                                  tr("Das Projekt wurde noch nicht gespeichert.\nSie müssen das "
                                     "Projekt vor dem Import speichern."),
                                  QMessageBox::Save | QMessageBox::Cancel, QMessageBox::NoButton)
            != QMessageBox::Save)
            return false;
        const QString path =
            selectSaveFileName(g_mainWindow, tr("Projekt speichern"), m_project->filepath(),
                               tr("Plenvo Projekt (*.plp)"), nullptr, QFileDialog::Options(),
                               FileDialogPurpose::DBSave);
        if (path.isEmpty())
            return false;
        const int saved = m_project->save(path);
        if (saved == 2)
            QMessageBox::critical(g_mainWindow, tr("Fehler"),
                                  tr("Beim Speichern des Projekts ist ein Fehler aufgetreten!"));
        if (saved != 0)
            return false;
        if (g_mainWindow)
            g_mainWindow->addRecentFile(m_project->filepath());
        return true;
    }
    QMessageBox box(QMessageBox::Question, m_engine->windowTitle,
                    tr("Das Projekt wurde geändert.\nVor dem Datenimport werden die Änderungen "
                       "gespeichert.\n"),
                    QMessageBox::NoButton, g_mainWindow);
    box.setWindowIcon(QIcon(QLatin1String(kInitialIcon)));
    QPushButton* go = box.addButton(tr("Speichern und Starten des Imports"),
                                    QMessageBox::AcceptRole);
    box.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
    box.exec();
    // Compared with the start button, so closing the box by other means counts as cancelling.
    if (box.clickedButton() != go)
        return false;
    const int saved = m_project->save();
    if (saved == 2) {
        QMessageBox failed(QMessageBox::Critical, m_engine->windowTitle,
                           tr("Beim Speichern des Projekts ist ein Fehler aufgetreten!\nDer "
                              "Import konnte nicht durchgeführt werden.\n"),
                           QMessageBox::Ok, g_mainWindow);
        failed.setWindowIcon(QIcon(QLatin1String(kInitialIcon)));
        failed.exec();
    }
    if (saved != 0)
        return false;
    // run() reads this flag again before its first write, so an import that fails and is fully
    // undone leaves the project marked as unmodified.
    g_projectModified = false;
    return true;
}

// Leads a linked project into the update import. Nothing is changed when the user leaves the
// choice between all and only new records.
void PLVVelbrinInitialImport::updateLinkedProject()
{
    // A second initial import would append every company and defect a second time.
    QMessageBox box(QMessageBox::Information, m_engine->windowTitle,
                    tr("Das Projekt ist bereits mit dem Velbrin\n%1\nverknüpft.\nStatt eines "
                       "erneuten ersten Imports werden die Daten aus diesem Velbrin "
                       "aktualisiert.")
                        .arg(QDir::toNativeSeparators(m_engine->readDatabasePath(false))),
                    QMessageBox::Ok, g_mainWindow);
    box.setWindowIcon(QIcon(QLatin1String(kInitialIcon)));
    box.exec();
    bool onlyNew = false;
    if (PLVVelbrinUpdateImport::chooseOnlyNew(m_project, g_mainWindow, &onlyNew))
        m_engine->updateDataImport(onlyNew, PLVVelbrinDataImport::ReportAlways, false);
}

// Adds one diary company to the project's model, still unsubmitted, and records its new id in
// m_companyMap: diary id 31 stored as project company 8 gives the entry 31 to 8. On failure it
// returns -1; the callers ignore that, because the noted write failure makes importData() return
// false at its end.
int PLVVelbrinInitialImport::appendCompany(int diaryRow)
{
    PLVSqlTableModel* diary = m_engine->velbrinCompanyModel;
    PLVSqlTableModel* companies = m_project->companyModel();
    QHash<QString, QVariant> values;
    for (const QString& name : PLVVelbrinCompanySync::fieldNames())
        values.insert(name, diary->value(diaryRow, name).toString());
    // Places the company behind the existing ones: a highest pos of 12 gives 13.
    values.insert(QStringLiteral("pos"), companies->maxPos() + 1);
    values.insert(QStringLiteral("modified"), 0);
    const int velbrinId = diary->value(diaryRow, QStringLiteral("id")).toInt();
    values.insert(QStringLiteral("velbrin_id"), velbrinId);
    const int row = companies->appendRecord(values);
    if (row < 0) {
        m_engine->noteWriteFailure(companies->lastError(), QStringLiteral("initialDataImport"),
                                   __LINE__);
        return -1;
    }
    const int id = companies->value(row, QStringLiteral("id")).toInt();
    m_companyMap.insert(velbrinId, id);
    return id;
}

// Runs inside the transaction opened by run() and leaves ending it to the caller. Returns false at
// once when the diary cannot be read; a failed write lets the work go on and shows in the result
// at the end. companyCount receives the number of category '2' rows only.
bool PLVVelbrinInitialImport::importData(int* companyCount, int* defects, int* photos)
{
    PLVSqlTableModel* diaryCompanies = m_engine->velbrinCompanyModel;
    PLVSqlTableModel* companies = m_project->companyModel();
    PLVSqlTableModel* closed = m_project->importedClosedReportCompanyModel();
    bool ok = true;

    // Selects both categories together just to get the length of the progress bar: 5 rows of '2'
    // and 3 of '-2' make 8 steps. Each category is then selected again by itself.
    if (!m_engine->selectDiaryRows(diaryCompanies,
                                   QStringLiteral("category = '2' or category = '-2'")))
        return false;
    const int companyTotal = diaryCompanies->rowCount();
    int counter = 0;
    if (companyTotal > 0) {
        m_engine->progressDialog =
            new PLVProgressDialog(g_mainWindow, m_engine->textImportingCompanies, QString(), 0,
                                  companyTotal, 0);
        m_engine->progressDialog->show();
        processEvents();
    }
    // Counts on through both company loops, so the bar does not start again for the second
    // category.
    const auto advance = [&]() {
        ++counter;
        if (m_engine->progressDialog)
            m_engine->progressDialog->setValue(counter);
        processEvents();
    };
    // Shows that rows are being written; does nothing when there is no dialog, as in a file
    // without companies and defects.
    const auto writing = [&]() {
        if (!m_engine->progressDialog)
            return;
        m_engine->progressDialog->setProgressText(m_engine->textUpdatingDatabase);
        m_engine->progressDialog->highlightProgressText();
        processEvents();
    };

    if (!m_engine->selectDiaryRows(diaryCompanies, QStringLiteral("category = '2'")))
        return false;
    *companyCount = diaryCompanies->rowCount();
    for (int row = 0; row < diaryCompanies->rowCount(); ++row) {
        appendCompany(row);
        advance();
    }
    if (*companyCount > 0) {
        writing();
        // submit() stands before && so that it runs even when ok is already false; an earlier
        // failure still stays in ok.
        ok = submit(companies, __LINE__) && ok;
    }

    if (!m_engine->selectDiaryRows(diaryCompanies, QStringLiteral("category = '-2'")))
        return false;
    const int closedTotal = diaryCompanies->rowCount();
    if (closedTotal > 0) {
        // Companies of category '-2' are taken over only if a closed report names them.
        const QList<int> named = m_engine->getVlCompanyIds4ClosedReports();
        if (m_engine->progressDialog) {
            m_engine->progressDialog->setProgressText(QString());
            m_engine->progressDialog->normalProgressText();
            processEvents();
        }
        for (int row = 0; row < closedTotal; ++row) {
            const int velbrinId = diaryCompanies->value(row, QStringLiteral("id")).toInt();
            if (named.contains(velbrinId)) {
                // A negative result means that the project has no equal company, so one is
                // appended. Otherwise the existing one is used: diary id 40 equal to project
                // company 4 adds the map entry 40 to 4 and no second company.
                const int equal = m_engine->findEqualCompany(diaryCompanies->record(row));
                if (equal < 0) {
                    appendCompany(row);
                } else {
                    m_companyMap.insert(velbrinId, equal);
                    // The pairing is also stored in the project, where it outlasts this run,
                    // unlike m_companyMap.
                    if (closed && m_project->appendImportedClosedReportCompany(velbrinId, equal)
                                      < 0)
                        m_engine->noteWriteFailure(closed->lastError(),
                                                   QStringLiteral("initialDataImport"),
                                                   __LINE__);
                }
            }
            // Also counts the companies that were passed over, otherwise the bar would stop short
            // of its maximum.
            advance();
        }
        writing();
        ok = submit(companies, __LINE__) && ok;
        ok = submit(closed, __LINE__) && ok;
    }

    // The failure test comes first: a read error met while handling the companies ends the import
    // before any report is touched.
    if (m_engine->hasReadFailure()
        || !m_engine->selectDiaryRows(m_engine->entryProgressModel, QStringLiteral("type = '4'")))
        return false;
    // Sets total and counter in the engine, which outlive this method's own counter, before
    // importReport() is called for the first report.
    m_engine->defectTotal = m_engine->entryProgressModel->rowCount();
    m_engine->defectCounter = 0;
    if (m_engine->defectTotal > 0) {
        const QString text = tr("Mängel werden importiert ...");
        // Without companies no dialog exists yet. An existing one is reused with the number of
        // defects as its new maximum.
        if (!m_engine->progressDialog) {
            m_engine->progressDialog = new PLVProgressDialog(g_mainWindow, text, QString(), 0,
                                                             m_engine->defectTotal, 0);
        } else {
            m_engine->progressDialog->setDescription(text);
            m_engine->progressDialog->setProgressText(QString());
            m_engine->progressDialog->setMinimum(0);
            m_engine->progressDialog->setMaximum(m_engine->defectTotal);
        }
        m_engine->progressDialog->normalProgressText();
        m_engine->progressDialog->show();
        processEvents();
    }

    // SQLite does not report the size of a result, so rowCount() covers only the rows fetched so
    // far; without this the loop could end before the last report.
    m_engine->entryModel->fetchAll();
    // Stops at the first read failure, since everything written so far will be taken back anyway.
    for (int row = 0; row < m_engine->entryModel->rowCount() && !m_engine->hasReadFailure();
         ++row)
        m_engine->importReport(row, m_companyMap, defects, photos, true);
    if (m_engine->hasReadFailure())
        return false;

    writing();
    // The photo rows first: their pictures are in the project already.
    ok = submit(m_project->photoInfoModel(), __LINE__) && ok;
    ok = submit(m_project->defectModel(), __LINE__) && ok;
    // ok covers the submits only; hasWriteFailure() adds failures noted on the way, such as a
    // company that could not be appended.
    return ok && !m_engine->hasWriteFailure();
}

// Asks and checks first, changes later: up to beginTransaction() each return leaves the project
// without imported data. With fromApp set, the link test, the options dialog and the chain to a
// successor file are left out.
void PLVVelbrinInitialImport::run(bool fromApp, QString velbrinFile)
{
    if (!m_project || !m_project->isValid())
        return;
    if (!fromApp && isLinked()) {
        updateLinkedProject();
        return;
    }
    if (!saveFirst())
        return;

    // Both are handed to openVelbrinFile(); an empty successor or the start value -1 means that
    // there is no file to go on with.
    QString successor;
    int minReportId = -1;
    if (m_engine->openVelbrinFile(velbrinFile, fromApp, true, successor, minReportId) != 0)
        return;
    // Read before anything is asked or changed: a file that cannot be read ends it here.
    if (!m_engine->createVelbrinModels()) {
        m_engine->closeVelbrinFile();
        m_engine->showReadFailure();
        return;
    }
    // A minReportId of 0 is valid and allows the chain; only negative values rule it out.
    bool chain = !fromApp && !successor.isEmpty() && minReportId > -1;
    PLVHelper::restoreCursor();

    if (!fromApp) {
        const QString text =
            tr("\nEs werden alle Mängel und Firmen aus dem Velbrin %1 importiert.\n\nWenn Sie "
               "einen automatischen Import aus dem Velbrin bei jedem Öffnen des Projekts "
               "wünschen,\nsetzen Sie unten das entsprechende Häkchen.\n\n")
                .arg(QFileInfo(velbrinFile).fileName());
        PLVInitialImportDialog options(text, g_mainWindow);
        // Cancelling comes before the transaction, so only the diary file has to be closed.
        if (options.exec() != QDialog::Accepted) {
            m_engine->closeVelbrinFile();
            return;
        }
        PLVHelper::setWaitCursor();
        if (g_mainWindow)
            g_mainWindow->rememberCurrentDefect();
        // Everything from here on stands or falls together, the link included.
        m_project->beginTransaction();
        // Stays true when neither box is ticked, as no mode is written then. With both ticked,
        // updating wins because it is tested first.
        bool modeWritten = true;
        if (options.cbUpdateImportedData->isChecked())
            modeWritten = m_project->setAutomaticImportMode(PLVProject::AutomaticImportUpdate);
        else if (options.cbAutomaticImport->isChecked())
            modeWritten =
                m_project->setAutomaticImportMode(PLVProject::AutomaticImportNewRecords);
        // A mode that cannot be written fails the import as any other write.
        if (!modeWritten)
            m_engine->noteWriteFailure(m_project->metaModel()->lastError(),
                                       QStringLiteral("initialDataImport"), __LINE__);
    } else {
        m_project->beginTransaction();
    }

    // Remembered before the import's own writes, so that a failed import can put the flag back.
    const bool wasModified = g_projectModified;
    m_engine->writeDatabasePath(velbrinFile, fromApp);
    if (g_mainWindow)
        g_mainWindow->updateDataImportActions();
    // The list belongs to the engine and may hold entries of an earlier run, which would otherwise
    // turn up in this run's closing message.
    m_engine->skippedPhotos.clear();
    int companies = 0;
    int defects = 0;
    int photos = 0;
    bool ok = importData(&companies, &defects, &photos);
    m_engine->closeVelbrinFile();
    // A part of the file that could not be read is no part that is not there: nothing stays.
    const bool unreadable = m_engine->hasReadFailure();
    ok = ok && !unreadable;
    bool undone = true;
    // The result replaces ok, so a transaction that cannot be completed is treated like a failed
    // import. undone tells whether the changes were taken back.
    ok = PLVVelbrinUpdateImport::endTransaction(m_engine, ok, QStringLiteral("initialDataImport"),
                                                __LINE__, &undone);
    hideProgress();
    PLVHelper::restoreCursor();
    if (!ok) {
        // What could not be undone is in the working copy, not in the project file.
        g_projectModified = wasModified || !undone;
        // The models may still hold rows that the database no longer has, so they are read again
        // before the defect is selected.
        PLVVelbrinUpdateImport::reloadProjectModels(m_project);
        if (g_mainWindow) {
            g_mainWindow->updateDataImportActions();
            if (!fromApp)
                g_mainWindow->selectRememberedDefect();
        }
        // A read failure is reported in preference to a write failure when both occurred.
        if (unreadable)
            m_engine->showReadFailure();
        else
            PLVVelbrinUpdateImport::showWriteFailure(m_engine, QLatin1String(kInitialIcon),
                                                     undone);
        return;
    }
    // Set even if nothing was found to import, because the link to the diary file is new as well.
    g_projectModified = true;

    // The singular is used for exactly 1, so a count of 0 reads "0 Firmen".
    QString text = tr("Es wurden %1 %2 und %3 %4 mit %5 %6 importiert.")
                       .arg(QString::number(companies),
                            companies == 1 ? tr("Firma") : tr("Firmen"),
                            QString::number(defects), defects == 1 ? tr("Mangel") : tr("Mängel"),
                            QString::number(photos), photos == 1 ? tr("Foto") : tr("Fotos"));
    text += m_engine->skippedPhotosText();
    if (chain)
        text += tr("\n\nKlicken Sie auf 'OK', um die importierten Daten zu speichern und im "
                   "Anschluss die Folgedatei des Velbrins zu importieren.");
    QMessageBox box(QMessageBox::Information, m_engine->windowTitle, text, QMessageBox::NoButton,
                    g_mainWindow);
    box.setWindowIcon(QIcon(QLatin1String(kInitialIcon)));
    QPushButton* accept =
        box.addButton(chain ? tr("OK") : tr("Jetzt speichern"), QMessageBox::AcceptRole);
    box.addButton(chain ? tr("Abbrechen") : tr("Später speichern"), QMessageBox::RejectRole);
    box.exec();
    // Closing the box without a button counts as saving later, which also ends the chain.
    const bool accepted = box.clickedButton() == accept;
    // A save that did not happen withdraws the chain: the successor would be linked unsaved.
    if (accepted && m_engine->saveProjectNow() != 0)
        chain = false;
    if (!accepted)
        chain = false;

    m_engine->closeVelbrinFile();
    if (g_mainWindow && !fromApp)
        g_mainWindow->selectRememberedDefect();
    if (!chain)
        return;
    // Reached only after the imported data has been saved. The successor's path and first report
    // id are saved too before the update import starts, so a failed save here ends the chain
    // before anything is read from the successor.
    m_engine->writeDatabasePath(successor, false);
    m_engine->writeVelbrinMinReportId(QString::number(minReportId));
    g_projectModified = true;
    if (m_engine->saveProjectNow() != 0)
        return;
    // Continues with new records only, and with a report only if something changed, since the user
    // has just confirmed the first result.
    m_engine->updateDataImport(true, PLVVelbrinDataImport::ReportIfChanged, fromApp);
}
