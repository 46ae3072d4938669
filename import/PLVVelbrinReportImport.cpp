/*
 * Loads the reports of diary and project into one list that can be sorted and compared, and copies
 * a diary report with its defects and photos into the project. importReport writes the
 * imported_report row first, because importDefect stores its id in the defects; importDefect in
 * turn takes the new defect's id for its photo rows. The comparison functions belong together:
 * records that isSameImportedReport accepts stand next to each other after sorting with
 * lessThanImportedReportRecord. Models, progress counters and noted failures live in the engine,
 * so an object of this class keeps no state between calls.
 */
#include "PLVVelbrinReportImport.h"

#include "PLVHelper.h"
#include "PLVProgressDialog.h"
#include "PLVProject.h"
#include "PLVRowFactory.h"
#include "PLVSqlTableModel.h"
#include "PLVVelbrinPhotoSync.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

namespace {
QVariant cell(PLVSqlTableModel* model, int row, const char* field)
{
    return model->value(row, QLatin1String(field));
}
}

// Undated reports come first, ordered by diary id; dated ones follow by creation date, then user.
// The source decides last, so of two records of one report the diary's (0) stands before the
// project's (1). For example, an undated report with id 9 precedes one created on 1 March,
// whatever that one's id is.
bool lessThanImportedReportRecord(ImportedReportRecord* a, ImportedReportRecord* b)
{
    const bool aSet = a->creationDate().isValid();
    const bool bSet = b->creationDate().isValid();
    if (aSet && bSet) {
        if (a->creationDate() != b->creationDate())
            return a->creationDate() < b->creationDate();
        if (a->userId() != b->userId())
            return a->userId() < b->userId();
        return a->source() < b->source();
    }
    if (!aSet && !bSet) {
        if (a->velbrinId() != b->velbrinId())
            return a->velbrinId() < b->velbrinId();
        return a->source() < b->source();
    }
    // Exactly one of the two has a date here, so the answer is true when a is the undated one.
    // With a and b swapped the answer is the opposite, as a sort requires.
    return !aSet;
}

// Uses the keys of lessThanImportedReportRecord without the source, so the two have to change
// together. The diary id counts only when both dates are missing: two records with the same date
// and user are one report even if their ids are 4 and 17, and a dated record never equals an
// undated one.
bool isSameImportedReport(const ImportedReportRecord* a, const ImportedReportRecord* b)
{
    const bool aSet = a->creationDate().isValid();
    const bool bSet = b->creationDate().isValid();
    if (!aSet && !bSet)
        return a->velbrinId() == b->velbrinId();
    return aSet && bSet && a->creationDate() == b->creationDate() && a->userId() == b->userId();
}

// Brings the entries of one diary id together, ordered by side, so that a pass over the sorted
// list meets counterparts next to each other.
bool lessThanCompanySyncEntry(const CompanySyncEntry& a, const CompanySyncEntry& b)
{
    if (a.value(SyncVelbrinId) != b.value(SyncVelbrinId))
        return a.value(SyncVelbrinId) < b.value(SyncVelbrinId);
    return a.value(SyncSide) < b.value(SyncSide);
}

PLVVelbrinReportImport::PLVVelbrinReportImport(PLVVelbrinDataImport* engine)
    : m_engine(engine), m_project(engine->project)
{
}

// Appends the diary's reports with source 0 and a delete flag of -1, then the project's with
// source 1 and their stored flag. The records are created with new and not freed here. The result
// is -1 when the project's model is missing, and the list may already hold the diary's records
// then.
int PLVVelbrinReportImport::readReports(QList<ImportedReportRecord*>& reports)
{
    PLVSqlTableModel* entries = m_engine->entryModel;
    if (entries) {
        entries->fetchAll();
        for (int row = 0; row < entries->rowCount(); ++row) {
            reports << new ImportedReportRecord(
                0, cell(entries, row, "id").toInt(), cell(entries, row, "number").toString(),
                cell(entries, row, "locked").toInt(), cell(entries, row, "user_id").toString(),
                cell(entries, row, "creation_date").toDateTime(),
                cell(entries, row, "exported_by_app").toInt(),
                cell(entries, row, "import_version").toDateTime(), -1);
        }
    }
    PLVSqlTableModel* imported = m_project ? m_project->importedReportModel() : nullptr;
    if (!imported)
        return -1;
    // Reports recorded since the model was last read are in the table, not yet in the model.
    if (!imported->select())
        PLVHelper::showSqlError(imported->lastError(), QStringLiteral("PLVVelbrinDataImport"),
                                QStringLiteral("readReports"), __LINE__);
    // A Qt SQL model may load a large result in portions; without this, rowCount would cover only
    // the rows fetched so far.
    imported->fetchAll();
    for (int row = 0; row < imported->rowCount(); ++row) {
        reports << new ImportedReportRecord(
            1, cell(imported, row, "velbrin_id").toInt(),
            cell(imported, row, "number").toString(), cell(imported, row, "locked").toInt(),
            cell(imported, row, "user_id").toString(),
            cell(imported, row, "creation_date").toDateTime(),
            cell(imported, row, "exported_by_app").toInt(),
            cell(imported, row, "import_version").toDateTime(),
            cell(imported, row, "delete_on_import").toInt());
    }
    return 0;
}

int PLVVelbrinReportImport::writeImportedReport(int entryRow)
{
    PLVSqlTableModel* entries = m_engine->entryModel;
    if (!m_project->importedReportModel())
        return -1;
    const int velbrinId = cell(entries, entryRow, "id").toInt();
    // A model of its own that holds no rows, so that its submit reads nothing back (the
    // project's model would read the whole table back after every report). The project's
    // model learns of the new rows when it is selected next (readReports does).
    PLVSqlTableModel writer(11, m_project, PLVProject::database());
    writer.setTable(QStringLiteral("imported_report"));
    writer.setEditStrategy(QSqlTableModel::OnManualSubmit);
    writer.setColumnType(QStringLiteral("creation_date"), QVariant::DateTime);
    writer.setColumnType(QStringLiteral("import_version"), QVariant::DateTime);
    writer.setFilter(QStringLiteral("id = -1"));
    const int row = PLVRowFactory::appendImportedReport(
        &writer, velbrinId, cell(entries, entryRow, "number").toString(),
        cell(entries, entryRow, "locked").toInt(), cell(entries, entryRow, "user_id").toString(),
        cell(entries, entryRow, "creation_date").toDateTime(),
        cell(entries, entryRow, "exported_by_app").toInt(),
        cell(entries, entryRow, "import_version").toDateTime());
    if (row < 0 || !writer.submitChanges(false)) {
        m_engine->noteWriteFailure(writer.lastError(), QStringLiteral("importReport"), __LINE__);
        return -1;
    }
    // The database gave the row its id; the submit's read afterwards does not change it.
    QSqlQuery lastId(PLVProject::database());
    // last_insert_rowid() belongs to the connection and changes with the next insert on it, so it
    // is asked on the writer's connection before anything else is inserted.
    if (!lastId.exec(QStringLiteral("SELECT last_insert_rowid()")) || !lastId.next()) {
        m_engine->noteWriteFailure(lastId.lastError(), QStringLiteral("importReport"),
                                   __LINE__);
        return -1;
    }
    return lastId.value(0).toInt();
}

// The count is kept in the engine and not reset here, so it runs on from one report to the next: 3
// defects followed by 2 show as 1 to 5.
void PLVVelbrinReportImport::advanceProgress()
{
    PLVProgressDialog* progress = m_engine->progressDialog;
    if (!progress)
        return;
    ++m_engine->defectCounter;
    progress->setValue(m_engine->defectCounter);
    progress->setProgressText(
        tr("Mangel %1 von %2").arg(m_engine->defectCounter).arg(m_engine->defectTotal));
    // Repaints only: user input could save or close the project during the import.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Returns 1 for a negative row only. A result of 0 does not prove success: missing models, a
// report without defects and a failed write give it too. What was taken over shows in the two
// counters, which are added to and never reset here.
int PLVVelbrinReportImport::importReport(int entryRow, const QHash<int, int>& companyMap,
                                         int* importedDefects, int* importedPhotos,
                                         bool showProgress)
{
    if (entryRow < 0)
        return 1;
    PLVSqlTableModel* entries = m_engine->entryModel;
    PLVSqlTableModel* progress = m_engine->entryProgressModel;
    if (!entries || !progress || entries->record(entryRow).isEmpty())
        return 0;
    const int entryId = cell(entries, entryRow, "id").toInt();
    const QList<int> defectRows = m_engine->defectRowsOfReport(entryId);
    // A report without defects is not recorded, so that it counts as new until it has one.
    if (defectRows.isEmpty())
        return 0;
    const int importedReportId = writeImportedReport(entryRow);
    // Defects of a report that could not be recorded would belong to nothing.
    if (importedReportId < 0)
        return 0;
    // Read once for the whole report: importDefect stores the inspection date as the creation date
    // of the defects, and the report's user as their user.
    const QDate inspectionDate = cell(entries, entryRow, "inspection_date").toDate();
    const QString userId = cell(entries, entryRow, "user_id").toString();
    for (int row : defectRows) {
        importDefect(row, companyMap, userId, inspectionDate, importedReportId, importedDefects,
                     importedPhotos);
        if (showProgress)
            advanceProgress();
    }
    return 0;
}

int PLVVelbrinReportImport::importDefect(int progressRow, const QHash<int, int>& companyMap,
                                         const QString& userId, const QDate& creationDate,
                                         int importedReportId, int* importedDefects,
                                         int* importedPhotos)
{
    if (progressRow < 0)
        return -1;
    PLVSqlTableModel* progress = m_engine->entryProgressModel;
    PLVSqlTableModel* defects = m_project->defectModel();
    if (!progress || !defects || progress->record(progressRow).isEmpty())
        return 0;
    // A filled map is the only source for the company; an empty one leaves the lookup to
    // getPlvCompanyId. With a map of 3 to 7, company 3 becomes 7 and an unlisted company 5 becomes
    // 0.
    const int velbrinCompanyId = cell(progress, progressRow, "company_id").toInt();
    int companyId = companyMap.isEmpty() ? m_engine->getPlvCompanyId(velbrinCompanyId)
                                         : companyMap.value(velbrinCompanyId, 0);
    // No project company: stored as NULL, so the defect counts as one without company.
    if (companyId <= 0)
        companyId = 0;
    const int velbrinDefectId = cell(progress, progressRow, "id").toInt();
    const int defectRow = m_project->appendImportedDefect(
        cell(progress, progressRow, "description").toString(), companyId, userId, creationDate,
        cell(progress, progressRow, "roomname").toString(),
        cell(progress, progressRow, "roombook_number").toString(),
        cell(progress, progressRow, "date").toDate(), importedReportId, velbrinDefectId);
    // The failure is noted in the engine and the result is still 0, so a caller has to look at
    // importedDefects to learn whether the defect was added.
    if (defectRow < 0) {
        m_engine->noteWriteFailure(defects->lastError(), QStringLiteral("importDefect"),
                                   __LINE__);
        return 0;
    }
    ++*importedDefects;
    if (cell(progress, progressRow, "image_cnt").toInt() <= 0)
        return 0;

    // The photo rows need this id while the defect itself still waits in the model, so the id has
    // to be in the row before the submit.
    const int defectId = cell(defects, defectRow, "id").toInt();
    PLVSqlTableModel* diaryPhotos = m_engine->entryPhotoModel;
    PLVVelbrinPhotoSync pictures(m_engine);
    int photoCount = 0;
    for (int row : m_engine->photoRowsOfDefect(velbrinDefectId)) {
        // The picture comes first because the photo row stores its new id. Both negative results
        // skip the photo, but only NoPicture is reported as skipped here; copyImage has noted a
        // failed read or write itself.
        const int imageId = pictures.copyImage(cell(diaryPhotos, row, "photo_image_id").toInt());
        if (imageId == PLVVelbrinPhotoSync::NoPicture)
            m_engine->noteSkippedPhoto(cell(defects, defectRow, "number").toString(),
                                       cell(diaryPhotos, row, "caption").toString());
        if (imageId < 0)
            continue;
        if (m_project->appendPhotoInfo(defectId, cell(diaryPhotos, row, "date").toDate(),
                                       cell(diaryPhotos, row, "caption").toString(), QString(),
                                       imageId, cell(diaryPhotos, row, "id").toInt())
            < 0) {
            m_engine->noteWriteFailure(m_project->photoInfoModel()->lastError(),
                                       QStringLiteral("importDefect"), __LINE__);
            m_project->deleteImage(imageId);
            continue;
        }
        ++*importedPhotos;
        ++photoCount;
    }
    // Stores the number of photos really added: when the diary counts 3 and one has no usable
    // picture, the defect gets 2.
    defects->setValue(defectRow, QStringLiteral("image_cnt"), photoCount);
    return 0;
}
