/*
 * Keeps the dialog's settings as rows of a key, a value and a date. A ticked box is one row
 * holding Checked, a list selection is one row for each entry under the same key, and a setting
 * that is off has no row. The helpers that write only append rows, so they depend on store()
 * having begun the transaction and emptied the table before it calls them. The readers look up one
 * key at a time and share nothing with store() but the key strings and the project connection.
 */
#include "PLVFilterState.h"

#include "PLVHelper.h"
#include "PLVProject.h"
#include "PLVTransactionBracket.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

// isFilterChecked() compares stored values with this exact text, so with another text here, boxes
// ticked in existing projects would read as off.
const QString PLVFilterState::Checked = QStringLiteral("checked");
const QString PLVFilterState::CreationDateFilter = QStringLiteral("CreationDateFilter");
const QString PLVFilterState::CreationDateFrom = QStringLiteral("CreationDateFrom");
const QString PLVFilterState::CreationDateTo = QStringLiteral("CreationDateTo");
const QString PLVFilterState::DeadlineFilter = QStringLiteral("DeadlineFilter");
const QString PLVFilterState::DeadlineDate = QStringLiteral("DeadlineDate");
const QString PLVFilterState::CompanyFilter = QStringLiteral("CompanyFilter");
const QString PLVFilterState::CompanyList = QStringLiteral("CompanyList");
const QString PLVFilterState::DefectsWithoutCompanyFilter =
    QStringLiteral("DefectsWithouCompanyFilter");
const QString PLVFilterState::TypeFilter = QStringLiteral("TypeFilter");
const QString PLVFilterState::TypeList = QStringLiteral("TypeList");
const QString PLVFilterState::RoomnameFilter = QStringLiteral("RoomnameFilter");
const QString PLVFilterState::RoomnameList = QStringLiteral("RoomnameList");
const QString PLVFilterState::RoombookNoFilter = QStringLiteral("RoombookNoFilter");
const QString PLVFilterState::RoombookNoList = QStringLiteral("RoombookNoList");
const QString PLVFilterState::PriorityFilter = QStringLiteral("PriorityFilter");
const QString PLVFilterState::PriorityList = QStringLiteral("PriorityList");
const QString PLVFilterState::StatusFilter = QStringLiteral("StatusFilter");
const QString PLVFilterState::StatusList = QStringLiteral("StatusList");
const QString PLVFilterState::ReductionKey = QStringLiteral("ReductionKey");
const QString PLVFilterState::WithReductionKey = QStringLiteral("WithReductionKey");
const QString PLVFilterState::WithoutReductionKey = QStringLiteral("WithoutReductionKey");
const QString PLVFilterState::SortByCreationDate = QStringLiteral("SortByCreationDate");
const QString PLVFilterState::SortByDeadline = QStringLiteral("SortByDeadline");
const QString PLVFilterState::SortByCompany = QStringLiteral("SortByCompany");
const QString PLVFilterState::SortByNumber = QStringLiteral("SortByNumber");
const QString PLVFilterState::SortAsc = QStringLiteral("SortAsc");
const QString PLVFilterState::SortDesc = QStringLiteral("SortDesc");
const QString PLVFilterState::PrintPhotosInList = QStringLiteral("PrintPhotosInList");
const QString PLVFilterState::PrintPhotosAsAnnex = QStringLiteral("PrintPhotosAsAnnex");
const QString PLVFilterState::PrintPlansAsAnnex = QStringLiteral("PrintPlansAsAnnex");

namespace {
// The error box is given the dialog's class name, not the name of the class that runs the
// statement.
const QString kClass = QStringLiteral("PLVFilterDialog");
const QString kInsertValue =
    QStringLiteral("INSERT INTO filter_state (key, value) VALUES (:key, :value)");

// Appends a row and replaces none, so a key can occur many times, as the list selections need. A
// failure has already been shown when this returns false; callers must not show it again.
bool insertValue(const QString& key, const QVariant& value, const QString& function)
{
    // The query uses the same connection as store(), which puts the row inside the transaction
    // begun there.
    QSqlQuery query(PLVProject::database());
    query.prepare(kInsertValue);
    query.bindValue(QStringLiteral(":key"), key);
    query.bindValue(QStringLiteral(":value"), value);
    if (query.exec())
        return true;
    PLVHelper::showSqlError(query.lastError(), kClass, function, __LINE__);
    return false;
}
}

// Returns the values as text, so an id stored as 7 comes back as "7". The statement sets no order,
// so callers can't rely on the order in which the entries were stored. The list is empty both for
// an unknown key and after a failed query.
QStringList PLVFilterState::loadFilterValues(const QString& key)
{
    QStringList values;
    QSqlQuery query(PLVProject::database());
    query.prepare(QStringLiteral("SELECT value FROM filter_state WHERE key=:key"));
    query.bindValue(QStringLiteral(":key"), key);
    if (!query.exec())
        return values;
    while (query.next())
        values << query.value(0).toString();
    return values;
}

// Looks at the first row only. A missing key, a failed query and a value other than Checked all
// read as off.
bool PLVFilterState::isFilterChecked(const QString& key)
{
    QSqlQuery query(PLVProject::database());
    query.prepare(QStringLiteral("SELECT value FROM filter_state WHERE key=:key"));
    query.bindValue(QStringLiteral(":key"), key);
    return query.exec() && query.next() && query.value(0).toString() == Checked;
}

// Reads the date column, not value. A row without a date yields an invalid QDate in the list,
// whereas a key that was never stored yields an empty list.
QList<QDate> PLVFilterState::loadDates(const QString& key)
{
    QList<QDate> dates;
    QSqlQuery query(PLVProject::database());
    query.prepare(QStringLiteral("SELECT date FROM filter_state WHERE key=:key"));
    query.bindValue(QStringLiteral(":key"), key);
    if (!query.exec())
        return dates;
    while (query.next())
        dates << QDate::fromString(query.value(0).toString(), Qt::ISODate);
    return dates;
}

// Call it for ticked boxes only: the row itself is what marks the box as on.
bool PLVFilterState::saveSelectedFilter(const QString& key)
{
    return insertValue(key, Checked, QStringLiteral("saveSelectedFilter"));
}

// Writes one row per entry, duplicates included; an empty list writes nothing and succeeds. It
// stops at the first failure, and the rows inserted until then stay until the caller rolls back.
bool PLVFilterState::saveFilterListSelection(const QString& key, const QStringList& values)
{
    for (const QString& value : values) {
        if (!insertValue(key, value, QStringLiteral("saveFilterListSelection")))
            return false;
    }
    return true;
}

// Runs in a fixed order: check for an open transaction, begin, delete, insert, commit. Once the
// transaction has begun, each failure leaves through rollBack. With a null project the check is
// skipped.
bool PLVFilterState::store(PLVProject* project, const Snapshot& snapshot)
{
    // Its own BEGIN would fail inside the project's transaction, and a rollback here would
    // take the project's changes with it.
    if (project && project->transactionDepth() > 0) {
        // This refusal goes to the log only; no message box appears, and the caller learns of it
        // from the result.
        qWarning("Filter settings not stored: the project has a transaction open.");
        return false;
    }
    const QString function = QStringLiteral("saveFilterStates");
    // Started before BEGIN, so the logged time includes any wait for the database lock.
    QElapsedTimer timer;
    timer.start();
    QSqlDatabase& db = PLVProject::database();
    QSqlQuery begin(db);
    // EXCLUSIVE takes the lock at once, so a conflict with another connection shows up here,
    // before a row is deleted. Nothing is open yet, hence the plain return without a rollback.
    if (!begin.exec(QStringLiteral("BEGIN EXCLUSIVE TRANSACTION"))) {
        PLVHelper::showSqlError(begin.lastError(), kClass, function, __LINE__);
        return false;
    }
    // Returns false so that a failing step can return its result directly. Steps whose helper has
    // already shown the error pass an empty QSqlError, which isValid() filters out, so the user
    // sees one box and not two.
    auto rollBack = [&](const QSqlError& error, int line) {
        if (error.isValid())
            PLVHelper::showSqlError(error, kClass, function, line);
        // When SQLite has ended the transaction, it has undone the rows written in it.
        QSqlQuery rollback(db);
        // A ROLLBACK without an open transaction is itself an error and would raise a further box,
        // hence the test first.
        if (!PLVTransactionBracket::isAutocommit()
            && !rollback.exec(QStringLiteral("ROLLBACK TRANSACTION")))
            PLVHelper::showSqlError(rollback.lastError(), kClass, function, __LINE__);
        return false;
    };

    QSqlQuery erase(db);
    if (!erase.exec(QStringLiteral("DELETE FROM filter_state")))
        return rollBack(erase.lastError(), __LINE__);

    // These three rows are written every time, even for dates that are not set.
    const QPair<QString, QDate> dates[] = {{CreationDateFrom, snapshot.creationDateFrom},
                                           {CreationDateTo, snapshot.creationDateTo},
                                           {DeadlineDate, snapshot.deadlineDate}};
    for (const auto& date : dates) {
        QSqlQuery insert(db);
        insert.prepare(
            QStringLiteral("INSERT INTO filter_state (key, date) VALUES (:key, :date)"));
        insert.bindValue(QStringLiteral(":key"), date.first);
        // An invalid date is bound as a null of type Date, which becomes SQL NULL; loadDates()
        // turns it back into an invalid QDate.
        insert.bindValue(QStringLiteral(":date"), date.second.isValid()
                                                      ? QVariant(date.second)
                                                      : QVariant(QVariant::Date));
        if (!insert.exec())
            return rollBack(insert.lastError(), __LINE__);
    }
    for (const QString& key : snapshot.checkedKeys) {
        if (!saveSelectedFilter(key))
            return rollBack(QSqlError(), __LINE__);
    }
    // Ids share the value column with the texts, so a reader gets them as strings and has to
    // convert them.
    const QPair<QString, QList<int>> idLists[] = {{CompanyList, snapshot.companyIds},
                                                  {StatusList, snapshot.statusIds}};
    for (const auto& list : idLists) {
        for (int id : list.second) {
            if (!insertValue(list.first, id, function))
                return rollBack(QSqlError(), __LINE__);
        }
    }
    // The chain stops at the first list that fails; the later ones are not tried.
    if (!saveFilterListSelection(TypeList, snapshot.types)
        || !saveFilterListSelection(RoomnameList, snapshot.roomnames)
        || !saveFilterListSelection(RoombookNoList, snapshot.roombookNumbers)
        || !saveFilterListSelection(PriorityList, snapshot.priorities))
        return rollBack(QSqlError(), __LINE__);

    QSqlQuery commit(db);
    // A COMMIT that fails, for example because the database is busy, can leave the transaction
    // open, so it has to be rolled back like a failed insert.
    if (!commit.exec(QStringLiteral("COMMIT TRANSACTION")))
        return rollBack(commit.lastError(), __LINE__);
    qDebug("Time elapsed: %d ms", int(timer.elapsed()));
    return true;
}
