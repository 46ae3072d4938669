/*
 * Turns the filter criteria into one SELECT on the defect table and the records it finds into rows
 * of text. select() first rejects criteria that cannot be used, then collects the conditions,
 * binds their values, reads the records and hands the rows to sortRows(). The condition text and
 * the later binding must agree on the placeholder names, which is why both get them from
 * placeholder(). Sorting by creation date is left to the database; the other keys are compared on
 * the finished row texts.
 */
#include "PLVDefectSelection.h"

#include "PLVDateText.h"
#include "PLVHelper.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace {
// The texts are the filter dialog's; it shows them.
QString translated(const char* text)
{
    return QCoreApplication::translate("PLVFilterDialog", text);
}

QDate storedDate(const QVariant& value)
{
    // Only the first ten characters count, so "2024-03-15T08:30:00" gives 15 March 2024. NULL and
    // unreadable text both give an invalid date, which the callers treat as no date.
    return value.isNull() ? QDate() : QDate::fromString(value.toString().left(10), Qt::ISODate);
}

// An empty or unparsable date is earlier than every valid one.
bool earlierDate(const QString& a, const QString& b)
{
    const QDate da = stringToDate(a);
    const QDate db = stringToDate(b);
    // Two invalid dates must compare as equal, hence false for both orders; std::stable_sort needs
    // such a consistent ordering.
    if (!da.isValid() || !db.isValid())
        return !da.isValid() && db.isValid();
    return da < db;
}

// Rows without a key go last in both directions.
template <typename Key, typename Less>
bool emptyLast(const Key& a, const Key& b, bool aEmpty, bool bEmpty, Less less)
{
    // With both keys empty the answer is false either way round, so the rows count as equal.
    // less() therefore sees only filled keys and can be reversed without moving the empty ones to
    // the front.
    if (aEmpty || bEmpty)
        return !aEmpty && bEmpty;
    return less(a, b);
}
}

QString PLVDefectSelection::idListCondition(const QString& table, const QString& column,
                                            const QList<int>& ids)
{
    // An empty result means that there is no condition to add; select() tests for it before
    // joining, since an empty text would break the AND chain.
    if (ids.isEmpty())
        return QString();
    QStringList numbers;
    for (int id : ids)
        numbers << QString::number(id);
    return QStringLiteral("%1.%2 IN (%3)").arg(table, column, numbers.join(QLatin1Char(',')));
}

QString PLVDefectSelection::placeholder(const QString& column, int index)
{
    // Column "type" with index 0 gives ":type0". The names stay distinct across the lists because
    // none of the column names used ends in a digit.
    return QStringLiteral(":%1%2").arg(column).arg(index);
}

QString PLVDefectSelection::textListCondition(const QString& table, const QString& column,
                                              const QStringList& values)
{
    if (values.isEmpty())
        return QString();
    // The values are free text that may contain quotes, so only placeholders enter the statement:
    // two values for "type" give "defect.type IN (:type0,:type1)". Each one has to be bound
    // afterwards under the same column and index.
    QStringList names;
    for (int i = 0; i < values.size(); ++i)
        names << placeholder(column, i);
    return QStringLiteral("%1.%2 IN (%3)").arg(table, column, names.join(QLatin1Char(',')));
}

PLVDefectSelection::Result PLVDefectSelection::select(PLVProject* project,
                                                      const Criteria& criteria,
                                                      QList<PrintRow>* rows, QString* missing,
                                                      QSqlError* error)
{
    // Cleared before the first check, so that every result other than Selected leaves the list
    // empty. *missing is written only with SelectionMissing, *error only with QueryFailed.
    rows->clear();
    if (criteria.creationDate && criteria.creationDateTo < criteria.creationDateFrom)
        return DateOrderWrong;

    const QString table = QStringLiteral("defect");
    QStringList conditions;
    QList<QPair<QString, QStringList>> textLists;
    QStringList missingLines;
    if (criteria.creationDate)
        conditions << QStringLiteral("creation_date BETWEEN :fromDate AND :toDate");
    if (criteria.deadline)
        conditions << QStringLiteral(
            "(correction_date IS NOT NULL OR deadline_1 IS NOT NULL OR deadline_2 IS NOT NULL)"
            " AND (correction_date IS NULL OR correction_date <= :deadlineDate0)"
            " AND (deadline_1 IS NULL OR deadline_1 <= :deadlineDate1)"
            " AND (deadline_2 IS NULL OR deadline_2 <= :deadlineDate2)");
    if (criteria.company) {
        const QString ids = idListCondition(table, QStringLiteral("company_id"),
                                            criteria.companyIds);
        // A defect without a company may hold 0 or NULL, so both are tested. The parentheses added
        // below keep the OR together once the conditions are joined with AND.
        const QString without = QStringLiteral("company_id = 0 OR company_id IS NULL");
        if (ids.isEmpty() && !criteria.defectsWithoutCompany)
            missingLines << QCoreApplication::translate("PLVFilterDialog", "Nach Firma\n");
        else if (ids.isEmpty())
            conditions << QStringLiteral("(%1)").arg(without);
        else if (!criteria.defectsWithoutCompany)
            conditions << ids;
        else
            conditions << QStringLiteral("(%1 OR %2)").arg(ids, without);
    }
    if (criteria.status) {
        if (criteria.statusIds.isEmpty())
            missingLines << QCoreApplication::translate("PLVFilterDialog", "Nach Status\n");
        else
            conditions << idListCondition(table, QStringLiteral("status_id"),
                                          criteria.statusIds);
    }
    // The entries refer to the lists in criteria instead of copying them. The column name serves
    // as SQL column and as placeholder prefix, and the message is only marked for translation here
    // and translated when it is needed.
    const struct
    {
        bool on;
        const QStringList& values;
        const char* column;
        const char* missingText;
    } lists[] = {{criteria.type, criteria.types, "type", QT_TRANSLATE_NOOP("PLVFilterDialog",
                                                                           "Nach Typ\n")},
                 {criteria.roomname, criteria.roomnames, "roomname",
                  QT_TRANSLATE_NOOP("PLVFilterDialog", "Nach Raum\n")},
                 {criteria.roombookNo, criteria.roombookNumbers, "roombook_number",
                  QT_TRANSLATE_NOOP("PLVFilterDialog", "Nach Raumbuch-Nr.\n")},
                 {criteria.priority, criteria.priorities, "priority",
                  QT_TRANSLATE_NOOP("PLVFilterDialog", "Nach Priorität\n")}};
    for (const auto& list : lists) {
        if (!list.on)
            continue;
        if (list.values.isEmpty()) {
            missingLines << translated(list.missingText);
            continue;
        }
        const QString column = QLatin1String(list.column);
        conditions << textListCondition(table, column, list.values);
        textLists << qMakePair(column, list.values);
    }
    if (criteria.reduction)
        conditions << (criteria.withReduction ? QStringLiteral("reduction = 1")
                                              : QStringLiteral("reduction = 0"));
    // Checked after all groups, so that one answer names every group that is switched on without a
    // selection. Each message brings its own line break, hence the empty separator.
    if (!missingLines.isEmpty()) {
        *missing = missingLines.join(QString());
        return SelectionMissing;
    }

    // The values are read by position further down, from 0 for id to 6 for image_cnt; a change of
    // the column order must be followed there.
    QString statement = QStringLiteral("SELECT id, number, company_id, correction_date, "
                                       "deadline_1, deadline_2, image_cnt FROM defect");
    if (!conditions.isEmpty())
        statement += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    // The rows carry no creation date, so this order cannot be produced later; sortRows() leaves
    // it as it is.
    if (criteria.sortKey == SortByCreationDate)
        statement += QStringLiteral(" ORDER BY creation_date")
            + (criteria.ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));

    auto dateValue = [](const QDate& date) {
        // An invalid date is bound as NULL. Comparisons with NULL are not true in SQL, so such a
        // limit selects no defects.
        return date.isValid() ? QVariant(date) : QVariant(QVariant::Date);
    };
    QSqlQuery query(PLVProject::database());
    query.prepare(statement);
    if (criteria.creationDate) {
        query.bindValue(QStringLiteral(":fromDate"), dateValue(criteria.creationDateFrom));
        query.bindValue(QStringLiteral(":toDate"), dateValue(criteria.creationDateTo));
    }
    if (criteria.deadline) {
        for (int i = 0; i < 3; ++i)
            query.bindValue(QStringLiteral(":deadlineDate%1").arg(i),
                            dateValue(criteria.deadlineDate));
    }
    // textLists holds just the lists that added a condition, so each bound name occurs in the
    // statement.
    for (const auto& list : qAsConst(textLists)) {
        for (int i = 0; i < list.second.size(); ++i)
            query.bindValue(placeholder(list.first, i), list.second.at(i));
    }
    if (!query.exec()) {
        *error = query.lastError();
        return QueryFailed;
    }
    PLVSqlTableModel* companies = project ? project->companyModel() : nullptr;
    while (query.next()) {
        // Positions in the row: 0 id, 1 number, 2 company text, 3 which date was taken, 4 that
        // date as text, 5 number of images. The comparison functions rely on 1, 2 and 4.
        PrintRow row(6);
        row[0] = QString::number(query.value(0).toInt());
        row[1] = query.value(1).toString().trimmed();
        const int companyId = query.value(2).toInt();
        if (companies && companyId > 0) {
            const int companyRow = companies->rowForId(companyId);
            if (companyRow >= 0)
                row[2] = PLVHelper::companyOutputText(companies, companyRow,
                                                      QStringLiteral(","));
        }
        row[3] = QStringLiteral("0");
        // The first valid date wins, in the order deadline_2, deadline_1, correction_date, and 2 -
        // i records which: with deadline_2 empty and deadline_1 set, i is 1 and row[3] becomes
        // "1". A "0" stands for correction_date or for no date at all; only an empty row[4] tells
        // these apart.
        const QDate dates[3] = {storedDate(query.value(5)), storedDate(query.value(4)),
                                storedDate(query.value(3))};
        for (int i = 0; i < 3; ++i) {
            if (dates[i].isValid()) {
                row[3] = QString::number(2 - i);
                row[4] = dateToString(dates[i]);
                break;
            }
        }
        row[5] = QString::number(query.value(6).toInt());
        rows->append(row);
    }
    // next() returns false at the end of the data and also on a read error, so the error is
    // checked here and a partial list is dropped.
    if (query.lastError().isValid() && query.lastError().type() != QSqlError::NoError) {
        *error = query.lastError();
        rows->clear();
        return QueryFailed;
    }
    if (rows->isEmpty())
        return NothingSelected;
    sortRows(*rows, criteria.sortKey, criteria.ascending);
    return Selected;
}

bool PLVDefectSelection::lessByCompanyAsc(const PrintRow& a, const PrintRow& b)
{
    const QString ka = a.value(2).toLower();
    const QString kb = b.value(2).toLower();
    // Rows of the same company, or both without one, are ordered by date, with undated rows first.
    // Companies are compared by character code in lower case, so "ä" comes after "z".
    if (ka == kb)
        return earlierDate(a.value(4), b.value(4));
    return emptyLast(ka, kb, ka.isEmpty(), kb.isEmpty(),
                     [](const QString& x, const QString& y) { return x < y; });
}

bool PLVDefectSelection::lessByCompanyDesc(const PrintRow& a, const PrintRow& b)
{
    const QString ka = a.value(2).toLower();
    const QString kb = b.value(2).toLower();
    // Only the company order is reversed; within one company the dates still ascend. Swapping the
    // arguments of the ascending version instead would also reverse the dates and put rows without
    // a company first.
    if (ka == kb)
        return earlierDate(a.value(4), b.value(4));
    return emptyLast(ka, kb, ka.isEmpty(), kb.isEmpty(),
                     [](const QString& x, const QString& y) { return x > y; });
}

bool PLVDefectSelection::lessByDeadlineAsc(const PrintRow& a, const PrintRow& b)
{
    // The text is turned back into a date, so the order follows the calendar and not the
    // characters. Undated rows come last here, unlike in the tie rule of the company order.
    const QDate da = stringToDate(a.value(4));
    const QDate db = stringToDate(b.value(4));
    return emptyLast(da, db, !da.isValid(), !db.isValid(),
                     [](const QDate& x, const QDate& y) { return x < y; });
}

bool PLVDefectSelection::lessByDeadlineDesc(const PrintRow& a, const PrintRow& b)
{
    const QDate da = stringToDate(a.value(4));
    const QDate db = stringToDate(b.value(4));
    return emptyLast(da, db, !da.isValid(), !db.isValid(),
                     [](const QDate& x, const QDate& y) { return x > y; });
}

bool PLVDefectSelection::lessByNumberAsc(const PrintRow& a, const PrintRow& b)
{
    // Numbers are compared as text, so "10" comes before "9". select() has trimmed them, which
    // makes a number of blanks count as empty.
    return emptyLast(a.value(1), b.value(1), a.value(1).isEmpty(), b.value(1).isEmpty(),
                     [](const QString& x, const QString& y) { return x < y; });
}

bool PLVDefectSelection::lessByNumberDesc(const PrintRow& a, const PrintRow& b)
{
    return emptyLast(a.value(1), b.value(1), a.value(1).isEmpty(), b.value(1).isEmpty(),
                     [](const QString& x, const QString& y) { return x > y; });
}

void PLVDefectSelection::sortRows(QList<PrintRow>& rows, SortKey key, bool ascending)
{
    // The stable sort keeps rows with equal keys in the order in which the query delivered them.
    switch (key) {
    case SortByCompany:
        std::stable_sort(rows.begin(), rows.end(),
                         ascending ? lessByCompanyAsc : lessByCompanyDesc);
        break;
    case SortByDeadline:
        std::stable_sort(rows.begin(), rows.end(),
                         ascending ? lessByDeadlineAsc : lessByDeadlineDesc);
        break;
    case SortByNumber:
        std::stable_sort(rows.begin(), rows.end(),
                         ascending ? lessByNumberAsc : lessByNumberDesc);
        break;
    case SortByCreationDate:
        break;
    }
}
