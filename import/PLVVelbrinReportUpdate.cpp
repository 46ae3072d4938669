/*
 * Brings reports imported earlier up to date with the diary. updateReport first pairs the report's
 * diary defects with its project defects, by stored diary id or, when importVersionChanged is set,
 * by content and then by asking the user. Two lists of ids not paired yet carry the rest: leftover
 * project defects may be deleted, leftover diary defects are imported. Submits read models anew
 * and move rows, so ids are kept across them and turned into rows again. The user's answers for
 * all further cases are kept in the engine and hold across reports; handleDeletedReport deals with
 * reports gone from the diary.
 */
#include "PLVVelbrinReportUpdate.h"

#include "PLVDataImportDefectAssignDialog.h"
#include "PLVDateText.h"
#include "PLVGlobals.h"
#include "PLVHelper.h"
#include "PLVMainWindow.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVVelbrinPhotoSync.h"

#include <QSqlQuery>
#include <QTextDocumentFragment>

#include <algorithm>

namespace {
const char* const kClassName = "PLVVelbrinDataImport";

QVariant cell(PLVSqlTableModel* model, int row, const char* field)
{
    return model->value(row, QLatin1String(field));
}

// No company: NULL, 0 and -1 all mean none.
int companyOrNone(const QVariant& value)
{
    const int id = value.toInt();
    return id > 0 ? id : 0;
}
}

PLVVelbrinReportUpdate::PLVVelbrinReportUpdate(PLVVelbrinDataImport* engine)
    : m_engine(engine), m_project(engine->project)
{
}

// Descriptions may be stored as HTML, so they are compared by their visible text: "<b>Riss</b>"
// and "Riss" both give "Riss".
QString PLVVelbrinReportUpdate::plainText(const QString& text)
{
    if (text.isEmpty())
        return text;
    return QTextDocumentFragment::fromHtml(text).toPlainText();
}

// A column may deliver a real date or text. Of text, the first ten characters are tried as an ISO
// date, so "2021-03-04T10:00:00" gives 4 March 2021; text in another form goes whole to
// stringToDate.
QDate PLVVelbrinReportUpdate::projectDate(const QVariant& value)
{
    if (value.type() == QVariant::Date || value.type() == QVariant::DateTime)
        return value.toDate();
    const QString text = value.toString();
    const QDate iso = QDate::fromString(text.left(10), Qt::ISODate);
    return iso.isValid() ? iso : stringToDate(text);
}

bool PLVVelbrinReportUpdate::sameText(const QString& a, const QString& b)
{
    // The same stored text needs no conversion (an unchanged imported defect holds the diary's).
    return a == b || plainText(a) == plainText(b);
}

// Searches the table, not the model, so a value that still waits for a submit is not found. Among
// several hits the lowest id that the model holds wins; ids it does not hold are passed over. The
// result is a row of the model as it stands and goes stale with the next submit or select.
int PLVVelbrinReportUpdate::rowByValue(PLVSqlTableModel* model, const char* field, int value)
{
    if (!model)
        return -1;
    QSqlQuery query(PLVProject::database());
    // The table and column names are the program's own, never outside input.
    query.prepare(QStringLiteral("SELECT id FROM %1 WHERE %2 = ? ORDER BY id")
                      .arg(model->tableName(), QLatin1String(field)));
    query.addBindValue(value);
    if (!query.exec()) {
        PLVHelper::showSqlError(query.lastError(), QLatin1String(kClassName),
                                QStringLiteral("rowByValue"), __LINE__);
        return -1;
    }
    while (query.next()) {
        const int row = model->rowForId(query.value(0).toInt());
        if (row >= 0)
            return row;
    }
    return -1;
}

// True also when there is no model or nothing waits. On failure all waiting changes of the model
// are dropped, not just the latest, so that they cannot make later submits fail again. Rows found
// before the call have to be looked up anew afterwards, because a successful submit reads the
// model back.
bool PLVVelbrinReportUpdate::submit(PLVSqlTableModel* model, const char* functionName, int line)
{
    // A submit reads the whole model back: only when something waits.
    if (!model || !model->isDirty())
        return true;
    if (model->submitChanges(true))
        return true;
    m_engine->noteWriteFailure(model->lastError(), QLatin1String(functionName), line);
    model->revertAll();
    return false;
}

// Reports

int PLVVelbrinReportUpdate::handleDeletedReport(int velbrinReportId, int* deletedDefects,
                                                int* deletedPhotos)
{
    PLVSqlTableModel* reports = m_project->importedReportModel();
    if (velbrinReportId < 0 || !reports)
        return 1;
    const int reportRow = rowByValue(reports, "velbrin_id", velbrinReportId);
    if (reportRow < 0)
        return 0;
    const int reportId = cell(reports, reportRow, "id").toInt();
    const QString number = cell(reports, reportRow, "number").toString();
    // A cleared flag means that this report has been dealt with before, so its defects stay and no
    // question is asked.
    if (cell(reports, reportRow, "delete_on_import").toInt() == 0)
        return 0;
    // Cleared before the question, so whatever the answer is, a report that stays in the project
    // is not asked about again.
    reports->setValue(reportRow, QStringLiteral("delete_on_import"), 0);
    g_projectModified = true;

    PLVSqlTableModel* defects = m_project->defectModel();
    if (!defects)
        return 1;
    // The hits are gathered completely before anything is deleted, because deleteDefect submits
    // and so reads the defect model anew.
    QList<int> rows;
    QSqlQuery query(PLVProject::database());
    query.prepare(QStringLiteral("SELECT id FROM defect WHERE imported_report_id = ?"));
    query.addBindValue(reportId);
    if (!query.exec())
        PLVHelper::showSqlError(query.lastError(), QLatin1String(kClassName),
                                QStringLiteral("handleDeletedReport"), __LINE__);
    while (query.next()) {
        const int row = defects->rowForId(query.value(0).toInt());
        if (row >= 0)
            rows << row;
    }
    if (rows.isEmpty())
        return 0;

    if (m_engine->deleteReportChoice == 2)
        return 0;
    // The choice is 0 to ask, 1 to delete and 2 to keep. It is set only when the user extends the
    // answer to all further reports; otherwise the next deleted report asks again.
    if (m_engine->deleteReportChoice == 0) {
        bool applyToAll = false;
        const bool remove = m_engine->askAboutDeletedRecord(
            tr("Der Bericht %1 wurde im Velbrin gelöscht.\nSollen die Mängel dieses Berichts im "
               "Plenvo gelöscht werden?\n")
                .arg(number),
            tr("Alle weiteren im Velbrin gelöschten Berichte genauso behandeln"),
            tr("Mängel im Plenvo löschen"), &applyToAll);
        if (applyToAll)
            m_engine->deleteReportChoice = remove ? 1 : 2;
        if (!remove)
            return 0;
    }
    // Deleted from the highest row down, because a removal moves the rows behind it: with rows 2,
    // 5 and 7, removing 2 first would turn 5 and 7 into 4 and 6.
    std::sort(rows.begin(), rows.end());
    for (int i = rows.size() - 1; i >= 0; --i)
        deleteDefect(rows.at(i), deletedDefects, deletedPhotos);
    // The report row goes after its defects and is looked up again by id, since the row found at
    // the start need not be valid any more.
    const int row = reports->rowForId(reportId);
    if (row >= 0)
        reports->removeRowsAndSubmit(row, 1, QModelIndex(), false);
    submit(reports, "handleDeletedReport", __LINE__);
    submit(defects, "handleDeletedReport", __LINE__);
    return 0;
}

// Returns 1 when a needed row or model is missing, otherwise 0. With onlyNew, paired defects keep
// their data and nothing is deleted, yet the report's own fields are updated and new defects are
// imported. The steps depend on their order: pairing must be finished before the leftovers can be
// judged as deleted or new.
int PLVVelbrinReportUpdate::updateReport(bool onlyNew, int velbrinReportId,
                                         bool importVersionChanged, int* updatedPhotos,
                                         int* importedDefects, int* importedPhotos,
                                         int* deletedDefects, int* deletedPhotos)
{
    if (velbrinReportId < 0)
        return 1;
    PLVSqlTableModel* entries = m_engine->entryModel;
    const int entryRow = entries ? entries->rowForId(velbrinReportId) : -1;
    PLVSqlTableModel* reports = m_project->importedReportModel();
    const int reportRow = rowByValue(reports, "velbrin_id", velbrinReportId);
    if (reportRow < 0)
        return 1;
    const int importedReportId = cell(reports, reportRow, "id").toInt();

    // Report fields, in the only-new mode too.
    QString userId;
    QDate inspectionDate;
    if (entryRow >= 0) {
        userId = cell(entries, entryRow, "user_id").toString();
        inspectionDate = projectDate(cell(entries, entryRow, "inspection_date"));
        bool written = false;
        // Only differing values are set, so an unchanged report causes no submit. In the three
        // loops setValue stands before the "or", because the other way round the first success
        // would keep the later fields from being written.
        for (const char* field : {"number", "user_id"}) {
            const QString diary = cell(entries, entryRow, field).toString();
            if (diary != cell(reports, reportRow, field).toString())
                written = reports->setValue(reportRow, QLatin1String(field), diary) || written;
        }
        for (const char* field : {"locked", "exported_by_app"}) {
            const int diary = cell(entries, entryRow, field).toInt();
            if (diary != cell(reports, reportRow, field).toInt())
                written = reports->setValue(reportRow, QLatin1String(field), diary) || written;
        }
        for (const char* field : {"creation_date", "import_version"}) {
            const QDateTime diary = cell(entries, entryRow, field).toDateTime();
            if (diary != cell(reports, reportRow, field).toDateTime())
                written = reports->setValue(reportRow, QLatin1String(field), diary) || written;
        }
        if (written) {
            submit(reports, "updateReport", __LINE__);
            g_projectModified = true;
        }
    }

    PLVSqlTableModel* defects = m_project->defectModel();
    PLVSqlTableModel* progress = m_engine->entryProgressModel;
    if (!defects || !progress)
        return 1;
    // The defect model is narrowed to this report before the lists are filled, so pairing and
    // deletion see only its defects. Both lists hold ids, which stay valid while rows move.
    const QList<int> diaryRows = m_engine->defectRowsOfReport(velbrinReportId);
    PLVVelbrinDataImport::selectRows(
        defects, QStringLiteral("imported_report_id = %1").arg(importedReportId));
    QList<int> unmatchedDiary;
    for (int row : diaryRows)
        unmatchedDiary << cell(progress, row, "id").toInt();
    QList<int> unmatchedProject;
    for (int row = 0; row < defects->rowCount(); ++row)
        unmatchedProject << cell(defects, row, "id").toInt();
    // The set belongs to one report. matchDefectByContent leaves its members out, so two diary
    // defects with the same text and room cannot both take the same project defect.
    m_pairedProjectDefects.clear();

    bool defectsChanged = false;
    bool linksWritten = false;
    // Every pairing, found or chosen by the user, passes through here, so that both lists and the
    // set of paired defects stay in step. With onlyNew and no version change nothing is written;
    // the pair is just crossed off. For example, with diary 11 and 12 and project 5 and 6, pairing
    // 11 with 5 leaves 12 and 6.
    const auto pair = [&](int diaryRow, const QSqlRecord& plvDefect) {
        const int velbrinId = cell(progress, diaryRow, "id").toInt();
        const int plvId = plvDefect.value(QStringLiteral("id")).toInt();
        if (!onlyNew) {
            if (updateDefect(progress->record(diaryRow), plvDefect, importVersionChanged,
                             reportRow, userId,
                             inspectionDate, updatedPhotos, importedPhotos, deletedPhotos)
                > 0)
                defectsChanged = true;
        } else if (importVersionChanged) {
            // Linked now, so that the next full import pairs them by link instead of
            // importing them a second time.
            linkDefect(progress->record(diaryRow), plvId, importedReportId);
            linksWritten = true;
        }
        removeId(unmatchedDiary, velbrinId);
        removeId(unmatchedProject, plvId);
        m_pairedProjectDefects << plvId;
    };

    for (int diaryRow : diaryRows) {
        const int velbrinId = cell(progress, diaryRow, "id").toInt();
        const QSqlRecord plvDefect = importVersionChanged ? matchDefectByContent(velbrinId)
                                                          : defectRecordByVelbrinId(velbrinId);
        if (!plvDefect.isEmpty()) {
            pair(diaryRow, plvDefect);
            continue;
        }
        // When pairing goes by stored id, a missing partner is a clear answer: the defect is new
        // or was deleted in the project, and the import loop below tells which. The user is asked
        // only when pairing goes by content.
        if (!importVersionChanged)
            continue;
        // Collected first and asked about later, so that the dialogs offer only project defects
        // that no diary defect could claim by content.
        auto* record = new VelbrinDefectRecord;
        record->reportNumber = entryRow >= 0 ? cell(entries, entryRow, "number").toString()
                                             : cell(reports, reportRow, "number").toString();
        record->velbrinDefectId = velbrinId;
        record->description = cell(progress, diaryRow, "description").toString();
        PLVSqlTableModel* diaryCompanies = m_engine->velbrinCompanyModel;
        const int companyRow = diaryCompanies
            ? diaryCompanies->rowForId(cell(progress, diaryRow, "company_id").toInt()) : -1;
        record->companyText = companyRow >= 0
            ? PLVHelper::companyOutputText(diaryCompanies, companyRow, QStringLiteral(" "))
            : QStringLiteral("-");
        record->roomname = cell(progress, diaryRow, "roomname").toString();
        record->roombookNumber = cell(progress, diaryRow, "roombook_number").toString();
        record->deadline = projectDate(cell(progress, diaryRow, "date"));
        record->imageCount = cell(progress, diaryRow, "image_cnt").toInt();
        m_engine->velbrinDefectRecords << record;
    }

    // Assignment by the user.
    for (VelbrinDefectRecord* record : qAsConst(m_engine->velbrinDefectRecords)) {
        // After a failed read the import is undone: nothing more is asked.
        if (unmatchedProject.isEmpty() || m_engine->hasReadFailure())
            break;
        // Taken anew for each question, so a project defect chosen for one diary defect is no
        // longer offered for the next.
        record->candidateDefectIds = unmatchedProject;
        int chosen = -1;
        {
            // The wait cursor is lifted while the dialog needs the user and set again for the work
            // that follows.
            PLVHelper::restoreCursor();
            PLVDataImportDefectAssignDialog dialog(m_project, record, g_mainWindow);
            dialog.exec();
            chosen = dialog.selectedDefectId;
            PLVHelper::setWaitCursor();
        }
        // Without a choice the diary defect stays unmatched: it is imported as new below, and it
        // also prevents deletions in this report.
        if (chosen <= 0)
            continue;
        const int diaryRow = progress->rowForId(record->velbrinDefectId);
        const int plvRow = defects->rowForId(chosen);
        if (diaryRow >= 0 && plvRow >= 0)
            pair(diaryRow, defects->record(plvRow));
    }
    // Changes from all pairings are written together, before the deletions below start submitting
    // and reading the model anew.
    if (defectsChanged || linksWritten) {
        submit(defects, "updateReport", __LINE__);
        g_projectModified = true;
    }
    m_engine->clearVelbrinDefectRecords();

    PLVSqlTableModel* deleted = m_project->deletedVelbrinDefectModel();
    if (deleted)
        PLVVelbrinDataImport::selectRows(
            deleted, QStringLiteral("imported_report_id = %1").arg(importedReportId));

    // Defects gone from the diary. With pairing by content a leftover may just not have been
    // recognised: nothing is deleted unless every diary defect found its project defect.
    const bool deletions = !onlyNew
        && (!importVersionChanged || (unmatchedDiary.isEmpty() && !unmatchedProject.isEmpty()));
    // Pairing by stored id needs no such caution, so leftovers on both sides may stand together
    // there: project defect 6 can be deleted while diary defect 12 is imported.
    if (deletions) {
        if (!deleted)
            return 1;
        bool removed = false;
        // A deletion record is kept only while its diary defect exists and has no partner in the
        // project. If the defect left the diary or was paired again, the record has nothing left
        // to hold back. Counting down keeps the rows still to be visited in place.
        for (int row = deleted->rowCount() - 1; row >= 0; --row) {
            if (!unmatchedDiary.contains(cell(deleted, row, "velbrin_id").toInt())) {
                deleted->removeRowsAndSubmit(row, 1, QModelIndex(), false);
                removed = true;
            }
        }
        if (removed)
            submit(deleted, "updateReport", __LINE__);

        QList<int> toDelete;
        for (int id : qAsConst(unmatchedProject)) {
            const int row = defects->rowForId(id);
            // A cleared flag means that the defect was kept in an earlier update, so it stays
            // without another question.
            if (row < 0 || cell(defects, row, "delete_on_import").toInt() == 0)
                continue;
            // The choice is 0 to ask, 1 to delete and 2 to keep. With 2, remove stays false and
            // the branch below clears the defect's flag without a question.
            bool remove = m_engine->deleteDefectChoice == 1;
            if (m_engine->deleteDefectChoice == 0) {
                bool applyToAll = false;
                remove = m_engine->askAboutDeletedRecord(
                    tr("Der Mangel %1 wurde im Velbrin gelöscht.\nSoll dieser Mangel im Plenvo "
                       "ebenfalls gelöscht werden?\n")
                        .arg(cell(defects, row, "number").toString()),
                    tr("Alle weiteren im Velbrin gelöschten Mängel genauso behandeln"),
                    tr("Mangel im Plenvo löschen"), &applyToAll);
                if (applyToAll)
                    m_engine->deleteDefectChoice = remove ? 1 : 2;
            }
            if (remove) {
                // Only collected here: deleteDefect submits and reads the model anew, which would
                // disturb the row lookups and waiting flags of this loop.
                toDelete << row;
            } else {
                defects->setValue(row, QStringLiteral("delete_on_import"), 0);
                g_projectModified = true;
            }
        }
        // Highest row first, as in handleDeletedReport, so the rows still to be deleted keep their
        // numbers.
        std::sort(toDelete.begin(), toDelete.end());
        for (int i = toDelete.size() - 1; i >= 0; --i)
            deleteDefect(toDelete.at(i), deletedDefects, deletedPhotos);
    }

    // Defects new in the diary, or deleted in the project and offered again.
    bool imported = false;
    for (int velbrinId : qAsConst(unmatchedDiary)) {
        const int diaryRow = progress->rowForId(velbrinId);
        if (diaryRow < 0)
            continue;
        int recordId = -1;
        // Deletion records are consulted only when pairing goes by stored id. After a version
        // change each unmatched diary defect is imported without looking at them.
        if (!importVersionChanged) {
            const int deletedRow = deletedDefectRowByVelbrinId(velbrinId);
            // A negative result covers both no record and no model; the defect then counts as new
            // and is imported without a question.
            if (deletedRow >= 0) {
                // The offer was made before and is not repeated: the defect stays deleted in the
                // project although the diary still has it.
                if (cell(deleted, deletedRow, "restore_on_import").toInt() == 0)
                    continue;
                // The id is kept because the record has to be found again after submits have read
                // the model anew. The flag is written before the question, so the offer is made
                // once, whatever the answer.
                recordId = cell(deleted, deletedRow, "id").toInt();
                deleted->setValue(deletedRow, QStringLiteral("restore_on_import"), 0);
                submit(deleted, "updateReport", __LINE__);
                g_projectModified = true;
                bool again = m_engine->restoreDefectChoice == 1;
                if (m_engine->restoreDefectChoice == 0) {
                    bool applyToAll = false;
                    again = m_engine->askAboutDeletedRecord(
                        tr("Der Mangel %1 wurde im Plenvo gelöscht.\nSoll dieser Mangel erneut "
                           "importiert werden?\n")
                            .arg(cell(deleted, deletedRow, "number").toString()),
                        tr("Alle weiteren gelöschten Mängel genauso behandeln"),
                        tr("Mangel erneut importieren"), &applyToAll);
                    if (applyToAll)
                        m_engine->restoreDefectChoice = again ? 1 : 2;
                }
                if (!again)
                    continue;
            }
        }
        // The empty map makes the defect's company be looked up through getPlvCompanyId instead of
        // a prepared assignment.
        if (m_engine->importDefect(diaryRow, QHash<int, int>(), userId, inspectionDate,
                                   importedReportId, importedDefects, importedPhotos)
            == 0)
            imported = true;
        // The deletion record goes after the import, since the defect is in the project again; had
        // the user declined, it would stay and keep holding the defect back.
        if (recordId >= 0 && deleted) {
            const int row = deleted->rowForId(recordId);
            if (row >= 0) {
                deleted->removeRowsAndSubmit(row, 1, QModelIndex(), false);
                submit(deleted, "updateReport", __LINE__);
            }
        }
    }
    if (imported) {
        // The photo rows first: they point at the new defects.
        submit(m_project->photoInfoModel(), "updateReport", __LINE__);
        submit(defects, "updateReport", __LINE__);
    }
    return 0;
}

// Defects

QSqlRecord PLVVelbrinReportUpdate::defectRecordByVelbrinId(int velbrinDefectId)
{
    PLVSqlTableModel* defects = m_project ? m_project->defectModel() : nullptr;
    if (!defects)
        return QSqlRecord();
    defects->fetchAll();
    for (int row = 0; row < defects->rowCount(); ++row) {
        if (cell(defects, row, "velbrin_id").toInt() == velbrinDefectId)
            return defects->record(row);
    }
    return QSqlRecord();
}

// Tries three tests from strong to weak, each over all candidates before the next begins, so a
// full match further down wins over a weaker one further up. First text and room must agree; then
// one of them together with room book number, date and company; last the photos. An empty record
// means that none applied, and updateReport then asks the user.
QSqlRecord PLVVelbrinReportUpdate::matchDefectByContent(int velbrinDefectId)
{
    PLVSqlTableModel* progress = m_engine->entryProgressModel;
    PLVSqlTableModel* defects = m_project ? m_project->defectModel() : nullptr;
    const int diaryRow = progress ? progress->rowForId(velbrinDefectId) : -1;
    if (diaryRow < 0 || !defects || progress->record(diaryRow).isEmpty())
        return QSqlRecord();
    const QString description = plainText(cell(progress, diaryRow, "description").toString());
    const QString roomname = cell(progress, diaryRow, "roomname").toString();
    const QString roombook = cell(progress, diaryRow, "roombook_number").toString();
    const QDate date = projectDate(cell(progress, diaryRow, "date"));
    const int diaryCompanyId = cell(progress, diaryRow, "company_id").toInt();

    defects->fetchAll();
    // Defects paired earlier in this report are left out, which keeps the pairing one to one.
    QList<int> candidates;
    for (int row = 0; row < defects->rowCount(); ++row) {
        if (!m_pairedProjectDefects.contains(cell(defects, row, "id").toInt()))
            candidates << row;
    }
    for (int row : qAsConst(candidates)) {
        if (plainText(cell(defects, row, "description").toString()) == description
            && cell(defects, row, "roomname").toString() == roomname)
            return defects->record(row);
    }
    PLVSqlTableModel* diaryCompanies = m_engine->velbrinCompanyModel;
    PLVSqlTableModel* companies = m_project->companyModel();
    const int diaryCompanyRow = diaryCompanies ? diaryCompanies->rowForId(diaryCompanyId) : -1;
    for (int row : qAsConst(candidates)) {
        const bool sameDescription =
            plainText(cell(defects, row, "description").toString()) == description;
        const bool sameRoom = cell(defects, row, "roomname").toString() == roomname;
        // Passes on only when exactly one of description and room agrees. A defect whose room was
        // renamed from "Bad" to "Bad 1" still matches if its description, room book number, date
        // and company are the same; if both texts differ, it is skipped.
        if (sameDescription == sameRoom
            || cell(defects, row, "roombook_number").toString() != roombook
            || projectDate(cell(defects, row, "correction_date")) != date)
            continue;
        const int companyRow =
            companies ? companies->rowForId(cell(defects, row, "company_id").toInt()) : -1;
        // Both companies have to exist for this test, so a defect without a company cannot match
        // here even if everything else agrees.
        if (diaryCompanyRow >= 0 && companyRow >= 0
            && m_engine->compareCompanyRecords(diaryCompanies->record(diaryCompanyRow),
                                               companies->record(companyRow)))
            return defects->record(row);
    }
    for (int row : qAsConst(candidates)) {
        // The photo comparison comes last because it can mean reading pictures. Only a result of 1
        // counts as a match.
        const QSqlRecord record = defects->record(row);
        if (m_engine->haveEqualPhotos(velbrinDefectId, record.value(QStringLiteral("id")).toInt())
            == 1)
            return record;
    }
    return QSqlRecord();
}

// Returns -1 when there is no record and -2 when the model is missing. The row is valid only until
// the model is read again.
int PLVVelbrinReportUpdate::deletedDefectRowByVelbrinId(int velbrinDefectId)
{
    PLVSqlTableModel* deleted = m_project ? m_project->deletedVelbrinDefectModel() : nullptr;
    if (!deleted)
        return -2;
    deleted->fetchAll();
    for (int row = 0; row < deleted->rowCount(); ++row) {
        if (cell(deleted, row, "velbrin_id").toInt() == velbrinDefectId)
            return row;
    }
    return -1;
}

// Names the project columns whose values differ, so the diary's "date" appears as
// "correction_date". updateDefect uses the names to write just these columns, and
// addNotUpdatedDefect only asks whether there are any. Both therefore share one idea of what a
// change is, and a column added here needs its value in updateDefect too.
QStringList PLVVelbrinReportUpdate::changedFields(const QSqlRecord& d, int row,
                                                  const QString& userId,
                                                  const QDate& creationDate,
                                                  int importedReportId)
{
    PLVSqlTableModel* defects = m_project->defectModel();
    QStringList fields;
    if (!sameText(d.value(QStringLiteral("description")).toString(),
                  cell(defects, row, "description").toString()))
        fields << QStringLiteral("description");
    for (const char* field : {"roomname", "roombook_number"}) {
        if (d.value(QLatin1String(field)).toString() != cell(defects, row, field).toString())
            fields << QLatin1String(field);
    }
    if (projectDate(d.value(QStringLiteral("date")))
        != projectDate(cell(defects, row, "correction_date")))
        fields << QStringLiteral("correction_date");
    if (userId != cell(defects, row, "user_id").toString())
        fields << QStringLiteral("user_id");
    if (creationDate != projectDate(cell(defects, row, "creation_date")))
        fields << QStringLiteral("creation_date");
    // The diary's company id is translated first, since the two sides number companies separately.
    // Both results are then reduced to 0 for no company, so NULL against -1 is not reported as a
    // change.
    if (companyOrNone(m_engine->getPlvCompanyId(d.value(QStringLiteral("company_id")).toInt()))
        != companyOrNone(cell(defects, row, "company_id")))
        fields << QStringLiteral("company_id");
    if (d.value(QStringLiteral("id")).toInt() != cell(defects, row, "velbrin_id").toInt())
        fields << QStringLiteral("velbrin_id");
    // A negative id leaves the report link out of the comparison.
    if (importedReportId >= 0
        && importedReportId != cell(defects, row, "imported_report_id").toInt())
        fields << QStringLiteral("imported_report_id");
    return fields;
}

// Returns 1 when fields changed or photos were added or deleted, 0 when neither happened or the
// defect is protected, and -1 when a row or model is missing. Field changes stay in the defect
// model for the caller to submit.
int PLVVelbrinReportUpdate::updateDefect(const QSqlRecord& velbrinDefect,
                                         const QSqlRecord& plvDefect, bool importVersionChanged,
                                         int importedReportRow, const QString& userId,
                                         const QDate& creationDate, int* updatedPhotos,
                                         int* importedPhotos, int* deletedPhotos)
{
    PLVSqlTableModel* reports = m_project ? m_project->importedReportModel() : nullptr;
    PLVSqlTableModel* defects = m_project ? m_project->defectModel() : nullptr;
    if (velbrinDefect.isEmpty() || plvDefect.isEmpty() || importedReportRow < 0 || !reports
        || !defects)
        return -1;
    const int defectId = plvDefect.value(QStringLiteral("id")).toInt();
    const int row = defects->rowForId(defectId);
    if (row < 0)
        return -1;
    // A defect marked as modified keeps its project data, and its photos are left alone as well.
    // It is only listed for the user if the diary differs.
    if (cell(defects, row, "velbrin_data_modified").toInt() != 0) {
        addNotUpdatedDefect(velbrinDefect, plvDefect, userId, creationDate);
        return 0;
    }
    const int importedReportId = cell(reports, importedReportRow, "id").toInt();
    const QStringList fields =
        changedFields(velbrinDefect, row, userId, creationDate, importedReportId);
    const auto diary = [&](const char* field) { return velbrinDefect.value(QLatin1String(field)); };
    // Writing nothing for equal fields keeps the model free of waiting changes, which lets submit
    // skip reading it back.
    for (const QString& field : fields) {
        QVariant value;
        if (field == QLatin1String("description"))
            value = diary("description").toString();
        else if (field == QLatin1String("correction_date"))
            value = projectDate(diary("date"));
        else if (field == QLatin1String("user_id"))
            value = userId;
        else if (field == QLatin1String("creation_date"))
            value = creationDate;
        else if (field == QLatin1String("company_id")) {
            const int id = companyOrNone(m_engine->getPlvCompanyId(diary("company_id").toInt()));
            // A typed null is stored as NULL, while 0 would be stored as if it were a company's
            // id.
            value = id > 0 ? QVariant(id) : QVariant(QVariant::Int);
        } else if (field == QLatin1String("velbrin_id"))
            value = diary("id").toInt();
        else if (field == QLatin1String("imported_report_id"))
            value = importedReportId;
        else
            value = diary(field.toLatin1().constData()).toString();
        defects->setValue(row, field, value);
    }

    // Nothing to synchronise without a photo on either side (and no deletion record).
    if (m_engine->photoDefectsKnown && !m_engine->diaryPhotoDefects.contains(diary("id").toInt())
        && !m_engine->projectPhotoDefects.contains(defectId))
        return fields.isEmpty() ? 0 : 1;
    // The photo model is read anew for the defect: rows waiting in it must be written first.
    submit(m_project->photoInfoModel(), "updateDefect", __LINE__);
    // The counters run over the whole import, so only their difference tells what happened to this
    // defect: 4 before and 6 after means two photos were added here.
    const int imported = *importedPhotos;
    const int deleted = *deletedPhotos;
    m_engine->updateDefectPhotos(diary("id").toInt(), defectId, importVersionChanged,
                                 updatedPhotos, importedPhotos, deletedPhotos);
    if (*importedPhotos != imported || *deletedPhotos != deleted) {
        // Counted in the table, because additions and deletions may both have happened and not
        // every diary photo needs to have arrived. Photos that were merely updated do not change
        // the number, so they bring no recount.
        QSqlQuery count(PLVProject::database());
        count.prepare(QStringLiteral("SELECT COUNT(*) FROM photo_info WHERE defect_id = ?"));
        count.addBindValue(defectId);
        if (count.exec() && count.next())
            defects->setValue(defects->rowForId(defectId), QStringLiteral("image_cnt"),
                              count.value(0).toInt());
        else
            PLVHelper::showSqlError(count.lastError(), QLatin1String(kClassName),
                                    QStringLiteral("updateDefect"), __LINE__);
        return 1;
    }
    return fields.isEmpty() ? 0 : 1;
}

// Lists a protected defect by its number, and only if the diary holds something else, so that the
// user is not told about defects that would have stayed the same anyway.
void PLVVelbrinReportUpdate::addNotUpdatedDefect(const QSqlRecord& velbrinDefect,
                                                 const QSqlRecord& plvDefect,
                                                 const QString& userId,
                                                 const QDate& creationDate)
{
    PLVSqlTableModel* defects = m_project ? m_project->defectModel() : nullptr;
    const int row = defects ? defects->rowForId(plvDefect.value(QStringLiteral("id")).toInt())
                            : -1;
    if (row < 0)
        return;
    // The report link is not the defect's data: only what the user sees counts.
    if (changedFields(velbrinDefect, row, userId, creationDate, -1).isEmpty())
        return;
    const QString number = cell(defects, row, "number").toString();
    if (!number.isEmpty())
        m_engine->notUpdatedDefects << number;
}

// Writes the two links and leaves the defect's other fields alone. The defect model is not
// submitted here; updateReport does that once after all pairings.
void PLVVelbrinReportUpdate::linkDefect(const QSqlRecord& velbrinDefect, int plvDefectId,
                                        int importedReportId)
{
    PLVSqlTableModel* defects = m_project->defectModel();
    const int row = defects->rowForId(plvDefectId);
    if (row < 0)
        return;
    const int velbrinId = velbrinDefect.value(QStringLiteral("id")).toInt();
    if (cell(defects, row, "velbrin_id").toInt() != velbrinId)
        defects->setValue(row, QStringLiteral("velbrin_id"), velbrinId);
    if (cell(defects, row, "imported_report_id").toInt() != importedReportId)
        defects->setValue(row, QStringLiteral("imported_report_id"), importedReportId);
    // linkPhotosByContent works on the photos of one defect, so photo rows still waiting from
    // earlier defects are written before it starts.
    submit(m_project->photoInfoModel(), "updateReport", __LINE__);
    PLVVelbrinPhotoSync(m_engine).linkPhotosByContent(velbrinId, plvDefectId);
}

// Removes what refers to the defect before the defect itself: markers, marker texts, photo rows,
// then pictures. The row is turned into an id at once, because the submits in between can move it.
// A result of 0 does not prove that the defect is gone; deletedDefects rises only when the
// deletion was written.
int PLVVelbrinReportUpdate::deleteDefect(int defectRow, int* deletedDefects, int* deletedPhotos)
{
    PLVSqlTableModel* defects = m_project ? m_project->defectModel() : nullptr;
    if (defectRow < 0 || !defects)
        return -1;
    const int defectId = cell(defects, defectRow, "id").toInt();
    if (defectId <= 0)
        return -1;
    if (PLVSqlTableModel* markers = m_project->markerModel()) {
        m_project->removeMarkersOfDefect(defectId);
        submit(markers, "deleteDefect", __LINE__);
    }
    if (PLVSqlTableModel* texts = m_project->markerTextModel()) {
        m_project->removeMarkerTextsOfDefect(defectId);
        submit(texts, "deleteDefect", __LINE__);
    }
    if (PLVSqlTableModel* photos = m_project->photoInfoModel()) {
        // Rows waiting from other defects are written first, because selecting this defect's
        // photos reads the model anew and would lose them.
        submit(photos, "deleteDefect", __LINE__);
        PLVVelbrinDataImport::selectRows(photos, QStringLiteral("defect_id = %1").arg(defectId));
        QList<int> imageIds;
        for (int row = photos->rowCount() - 1; row >= 0; --row) {
            // The picture ids are taken down now, since they cannot be read once the photo rows
            // are gone.
            imageIds << cell(photos, row, "image_id").toInt();
            photos->removeRowsAndSubmit(row, 1, QModelIndex(), false);
        }
        // The pictures go only once no row points at them any more.
        if (!imageIds.isEmpty() && submit(photos, "deleteDefect", __LINE__)) {
            // Photos are counted by row, so one without a picture id counts as deleted too,
            // although there is no picture to remove.
            for (int imageId : qAsConst(imageIds)) {
                if (imageId > 0)
                    m_project->deleteImage(imageId);
                ++*deletedPhotos;
            }
        }
    }
    // Looked up again by id, because the row passed in may have moved since the method began.
    const int row = defects->rowForId(defectId);
    if (row < 0)
        return -1;
    defects->removeRowsAndSubmit(row, 1, QModelIndex(), false);
    // The counter and the modified mark follow only a successful write; after a failure submit has
    // already taken the removal back.
    if (submit(defects, "deleteDefect", __LINE__)) {
        ++*deletedDefects;
        g_projectModified = true;
    }
    return 0;
}
