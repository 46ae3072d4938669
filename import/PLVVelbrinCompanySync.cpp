/*
 * Keeps the project's companies in step with those of an opened diary. buildCompanySyncList lists
 * the companies of both sides as entries, and the methods for updating, importing and deleting
 * then act on such entries. An entry carries ids and a row number; the texts are read from the
 * models when needed. updateCompany, importNewCompany and handleDeletedVlCompany return 1 for a
 * change, 0 for nothing to do and -1 for an unusable entry or a failed write. Answers meant for
 * all further deleted companies live in the engine, because it creates a new helper for each call.
 */
#include "PLVVelbrinCompanySync.h"

#include "PLVGlobals.h"
#include "PLVHelper.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"

#include <QCoreApplication>
#include <QSqlQuery>

namespace {
QString field(PLVSqlTableModel* model, int row, const char* name)
{
    return model->value(row, QLatin1String(name)).toString();
}

// NULL and text that is no number read as 0, which the code below takes as no link in velbrin_id
// and as unchanged in modified.
int intField(PLVSqlTableModel* model, int row, const char* name)
{
    return model->value(row, QLatin1String(name)).toInt();
}

// Category -2 marks diary companies that are taken over only if a closed report names them.
// Project entries carry 0 and fail this test.
bool isDiaryCategory(int category)
{
    return category == 2 || category == -2;
}
}

PLVVelbrinCompanySync::PLVVelbrinCompanySync(PLVVelbrinDataImport* engine)
    : m_engine(engine), m_companies(engine->project ? engine->project->companyModel() : nullptr)
{
}

// The order is also that of the placeholders %1 to %11 in the two question texts, so both have to
// change together.
QStringList PLVVelbrinCompanySync::fieldNames()
{
    QStringList names;
    for (int index = 1; index <= 11; ++index)
        names << PLVHelper::companyFieldName(index);
    return names;
}

QStringList PLVVelbrinCompanySync::fieldTexts(PLVSqlTableModel* model, int row)
{
    QStringList texts;
    for (const QString& name : fieldNames())
        texts << model->value(row, name).toString();
    return texts;
}

// A list shorter than eleven fills the rest with empty texts, which importNewCompany relies on
// when the diary row cannot be found.
QString PLVVelbrinCompanySync::fillFields(const QString& text, const QStringList& f)
{
    // One pass, so that a field holding "%5" shows as it was typed.
    return text.arg(f.value(0), f.value(1), f.value(2), f.value(3), f.value(4), f.value(5),
                    f.value(6), f.value(7), f.value(8), f.value(9), f.value(10));
}

// Finds the row anew by the diary id instead of using the row stored in the entry, so the result
// still holds after the diary model was selected with another filter.
int PLVVelbrinCompanySync::velbrinRow(const CompanySyncEntry& velbrinEntry)
{
    PLVSqlTableModel* diary = m_engine->velbrinCompanyModel;
    if (!diary)
        return -1;
    const int row = diary->rowForId(velbrinEntry.value(SyncVelbrinId));
    if (row < 0 || diary->record(row).isEmpty())
        return -1;
    return row;
}

// Collects the companies named by type 4 rows of locked diary entries. Rows without a company read
// as 0 and are left out. A failed query leaves the list empty or partial, and the engine remembers
// the failure.
QList<int> PLVVelbrinCompanySync::getVlCompanyIds4ClosedReports()
{
    QList<int> ids;
    QSqlQuery query(m_engine->velbrinDb);
    if (!query.prepare(QStringLiteral(
            "SELECT DISTINCT company_id FROM entry INNER JOIN entry_progress ON entry.id = "
            "entry_progress.entry_id WHERE entry.locked = '1' AND entry_progress.type = 4; "))
        || !query.exec()) {
        m_engine->noteReadFailure(query.lastError());
        return ids;
    }
    while (query.next()) {
        const int id = query.value(0).toInt();
        if (id > 0)
            ids << id;
    }
    if (query.lastError().isValid())
        m_engine->noteReadFailure(query.lastError());
    return ids;
}

// Appends to the list without clearing it: the diary's companies as side 0, then the project's as
// side 1. Project companies without a diary link are left out, and so are diary companies of
// category -2 that no closed report names.
void PLVVelbrinCompanySync::buildCompanySyncList(QList<CompanySyncEntry>& list)
{
    PLVSqlTableModel* diary = m_engine->velbrinCompanyModel;
    if (diary) {
        QList<int> closedReportIds;
        // Narrowed to category -2 first, only to learn whether the join over the reports is needed
        // at all.
        m_engine->selectDiaryRows(diary, QStringLiteral("category = '-2'"));
        if (diary->rowCount() > 0)
            closedReportIds = getVlCompanyIds4ClosedReports();

        m_engine->selectDiaryRows(diary, QStringLiteral("category = '2' OR category = '-2'"));
        for (int row = 0; row < diary->rowCount(); ++row) {
            const int id = intField(diary, row, "id");
            const int category = intField(diary, row, "category");
            if (category == -2 && !closedReportIds.contains(id))
                continue;
            list << makeCompanySyncEntry(id, 0, category, row, 0);
        }
    }
    if (!m_companies)
        return;
    m_companies->fetchAll();
    for (int row = 0; row < m_companies->rowCount(); ++row) {
        const int velbrinId = intField(m_companies, row, "velbrin_id");
        if (velbrinId > 0)
            list << makeCompanySyncEntry(velbrinId, 1, 0, row,
                                         intField(m_companies, row, "modified"));
    }
}

// Copies differing fields from the diary row into the project row and returns 1 if at least one
// changed. Companies of category -2 are not updated. The velbrin_id is compared once more, so that
// a wrong pair of entries cannot mix two companies.
int PLVVelbrinCompanySync::updateCompany(const CompanySyncEntry& d, const CompanySyncEntry& p)
{
    if (!m_companies || !isDiaryCategory(d.value(SyncCategory)))
        return -1;
    if (d.value(SyncCategory) == -2)
        return 0;
    const int diaryRow = velbrinRow(d);
    const int row = p.value(SyncRow, -1);
    if (diaryRow < 0 || row < 0 || m_companies->record(row).isEmpty())
        return -1;
    PLVSqlTableModel* diary = m_engine->velbrinCompanyModel;
    if (intField(m_companies, row, "velbrin_id") != intField(diary, diaryRow, "id"))
        return -1;
    int written = 0;
    for (const QString& name : fieldNames()) {
        const QString text = diary->value(diaryRow, name).toString();
        // Exact comparison: a changed blank is a change.
        if (text != m_companies->value(row, name).toString()) {
            m_companies->setValue(row, name, text, Qt::EditRole);
            ++written;
        }
    }
    return written > 0 ? 1 : 0;
}

// Adds a company to the engine's list only if diary and project differ, by the same exact
// comparison as updateCompany. One without a company name is listed by first and last name.
void PLVVelbrinCompanySync::addNotUpdatedCompany(const CompanySyncEntry& d,
                                                 const CompanySyncEntry& p)
{
    if (!m_companies || d.value(SyncCategory) != 2)
        return;
    const int diaryRow = velbrinRow(d);
    const int row = p.value(SyncRow, -1);
    if (diaryRow < 0 || row < 0 || m_companies->record(row).isEmpty())
        return;
    PLVSqlTableModel* diary = m_engine->velbrinCompanyModel;
    if (intField(diary, diaryRow, "id") == intField(m_companies, row, "velbrin_id")
        && fieldTexts(diary, diaryRow) == fieldTexts(m_companies, row))
        return;
    QString name = field(m_companies, row, "company");
    if (name.isEmpty())
        name = field(m_companies, row, "firstname") + QLatin1Char(' ')
            + field(m_companies, row, "lastname");
    m_engine->notUpdatedCompanies << name;
}

// Goes through up to three checks before appending: already matched for a closed report, deleted
// in the project earlier, and, for category -2, equal in content to an existing company. Returns 0
// where one of them settles the case without a new company.
int PLVVelbrinCompanySync::importNewCompany(const CompanySyncEntry& d)
{
    const int category = d.value(SyncCategory);
    const int velbrinId = d.value(SyncVelbrinId);
    if (!isDiaryCategory(category) || !m_companies)
        return -1;
    PLVProject* project = m_engine->project;
    PLVSqlTableModel* closed = project->importedClosedReportCompanyModel();
    if (category == -2 && closed) {
        closed->fetchAll();
        for (int row = 0; row < closed->rowCount(); ++row) {
            if (intField(closed, row, "velbrin_id") == velbrinId)
                return 0;
        }
    }

    int restoredRow = -1;
    PLVSqlTableModel* deleted = project->deletedVelbrinCompanyModel();
    if (deleted) {
        deleted->fetchAll();
        for (int row = 0; row < deleted->rowCount(); ++row) {
            if (intField(deleted, row, "velbrin_id") != velbrinId)
                continue;
            if (intField(deleted, row, "restore_on_import") == 0)
                return 0;
            // Asked at most once, whatever the answer.
            deleted->setValue(row, QStringLiteral("restore_on_import"), 0);
            g_projectModified = true;
            if (m_engine->restoreCompanyChoice == 2)
                return 0;
            // A choice of 0 asks, 1 restores and 2 skips without a question. Answering yes with
            // the box ticked stores 1, so the next deleted company passes this block and is
            // restored.
            if (m_engine->restoreCompanyChoice == 0) {
                const int diaryRow = velbrinRow(d);
                const QStringList fields = diaryRow >= 0
                    ? fieldTexts(m_engine->velbrinCompanyModel, diaryRow) : QStringList();
                bool applyToAll = false;
                const bool again = m_engine->askAboutDeletedRecord(
                    fillFields(tr("Die Firma\n\nGewerk: %1\nVorname: %2\nNachname: %3\nFirma: "
                                  "%4\nStraße: %5\nPLZ: %6\nStadt: %7\nTelefon: %8\nFax: "
                                  "%9\nMobil: %10\nE-Mail: %11\n\nwurde im Plenvo gelöscht.\n"
                                  "Soll diese Firma erneut importiert werden?\n"),
                               fields),
                    tr("Alle weiteren gelöschten Firmen genauso behandeln"),
                    tr("Firma erneut importieren"), &applyToAll);
                if (applyToAll)
                    m_engine->restoreCompanyChoice = again ? 1 : 2;
                if (!again)
                    return 0;
            }
            restoredRow = row;
        }
    }

    const int diaryRow = velbrinRow(d);
    if (diaryRow < 0)
        return -1;
    PLVSqlTableModel* diary = m_engine->velbrinCompanyModel;
    if (category == -2) {
        // A closed report's company that equals a project company is only linked to it through the
        // closed-report table, which getPlvCompanyId searches second. The project gets no
        // duplicate.
        const int equal = findEqualCompany(diary->record(diaryRow));
        if (equal >= 0) {
            if (closed && project->appendImportedClosedReportCompany(velbrinId, equal) < 0) {
                m_engine->noteWriteFailure(closed->lastError(),
                                           QStringLiteral("importNewCompany"), __LINE__);
                return -1;
            }
            return 0;
        }
    }

    QHash<QString, QVariant> values;
    for (const QString& name : fieldNames())
        values.insert(name, diary->value(diaryRow, name).toString());
    // Placed after the last company, at 8 when the highest pos is 7, and marked unmodified,
    // because handleDeletedVlCompany offers only unmodified companies for deletion later.
    values.insert(QStringLiteral("pos"), m_companies->maxPos() + 1);
    values.insert(QStringLiteral("modified"), 0);
    values.insert(QStringLiteral("velbrin_id"), velbrinId);
    if (m_companies->appendRecord(values) < 0) {
        m_engine->noteWriteFailure(m_companies->lastError(), QStringLiteral("importNewCompany"),
                                   __LINE__);
        return -1;
    }
    // Removed only after the append worked, so a failed import keeps the record of the deletion.
    if (restoredRow >= 0)
        deleted->removeRowsAndSubmit(restoredRow, 1, QModelIndex(), false);
    return 1;
}

// Offers to delete a project company that is gone from the diary. One edited in the project
// (modified not 0) is kept without a question, and so is one whose delete_on_import is already 0.
// The flag is cleared before asking, so the question is not repeated at the next import.
int PLVVelbrinCompanySync::handleDeletedVlCompany(const CompanySyncEntry& p)
{
    if (!m_companies)
        return -1;
    if (p.value(SyncModified) != 0)
        return 0;
    const int row = p.value(SyncRow, -1);
    if (row < 0 || m_companies->record(row).isEmpty())
        return -1;
    if (intField(m_companies, row, "delete_on_import") == 0)
        return 0;
    m_companies->setValue(row, QStringLiteral("delete_on_import"), 0);
    g_projectModified = true;
    if (m_engine->deleteCompanyChoice == 2)
        return 0;
    if (m_engine->deleteCompanyChoice == 0) {
        bool applyToAll = false;
        const bool remove = m_engine->askAboutDeletedRecord(
            fillFields(tr("Die Firma\n\nGewerk: %1\nVorname: %2\nNachname: %3\nFirma: %4\n"
                          "Straße: %5\nPLZ: %6\nStadt: %7\nTelefon: %8\nFax: %9\nMobil: %10\n"
                          "E-Mail: %11\n\nwurde im Velbrin gelöscht.\nSoll diese Firma auch im "
                          "Plenvo gelöscht werden?\n"),
                       fieldTexts(m_companies, row)),
            tr("Alle weiteren gelöschten Firmen genauso behandeln"),
            tr("Firma im Plenvo löschen"), &applyToAll);
        if (applyToAll)
            m_engine->deleteCompanyChoice = remove ? 1 : 2;
        if (!remove)
            return 0;
    }
    m_companies->removeRowsAndSubmit(row, 1, QModelIndex(), false);
    return 1;
}

// Looks for a direct link first and then among the companies matched by content for closed
// reports, whose project id is stored as plenvo_id. Returns -1 if neither knows the company.
int PLVVelbrinCompanySync::getPlvCompanyId(int velbrinCompanyId)
{
    if (m_companies) {
        m_companies->fetchAll();
        for (int row = 0; row < m_companies->rowCount(); ++row) {
            if (intField(m_companies, row, "velbrin_id") == velbrinCompanyId)
                return intField(m_companies, row, "id");
        }
    }
    PLVSqlTableModel* closed = m_engine->project->importedClosedReportCompanyModel();
    if (closed) {
        closed->fetchAll();
        for (int row = 0; row < closed->rowCount(); ++row) {
            if (intField(closed, row, "velbrin_id") == velbrinCompanyId)
                return intField(closed, row, "plenvo_id");
        }
    }
    return -1;
}

// Returns the company's id, not its row. Blanks at either end are ignored in all eleven fields, so
// "Maler " matches "Maler"; of several equal companies the first in model order wins.
int PLVVelbrinCompanySync::findEqualCompany(const QSqlRecord& velbrinCompany)
{
    if (!m_companies)
        return -1;
    QStringList wanted;
    for (const QString& name : fieldNames())
        wanted << velbrinCompany.value(name).toString().trimmed();
    m_companies->fetchAll();
    for (int row = 0; row < m_companies->rowCount(); ++row) {
        QStringList texts = fieldTexts(m_companies, row);
        for (QString& text : texts)
            text = text.trimmed();
        if (texts == wanted)
            return intField(m_companies, row, "id");
    }
    return -1;
}

// Stricter than findEqualCompany in one point: the first field must match exactly, blanks
// included, while the other ten are trimmed. So "Maler " and "Maler" differ in the first field but
// count as equal in a later one.
bool PLVVelbrinCompanySync::compareCompanyRecords(const QSqlRecord& a, const QSqlRecord& b)
{
    const QStringList names = fieldNames();
    if (a.value(names.first()).toString() != b.value(names.first()).toString())
        return false;
    for (int i = 1; i < names.size(); ++i) {
        if (a.value(names.at(i)).toString().trimmed()
            != b.value(names.at(i)).toString().trimmed())
            return false;
    }
    return true;
}
