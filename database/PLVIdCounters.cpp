#include "PLVIdCounters.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {
// The tables whose new rows draw their ids from their counter.
const QStringList& countedTables()
{
    static const QStringList names{
        QStringLiteral("plv"),       QStringLiteral("defect"),     QStringLiteral("status"),
        QStringLiteral("plan_info"), QStringLiteral("photo_info"), QStringLiteral("company"),
        QStringLiteral("marker"),    QStringLiteral("marker_text"), QStringLiteral("addresslist")};
    return names;
}

// Whether the file has a table (or view) of that name; false when that cannot be read.
bool hasTable(QSqlDatabase db, const QString& table, bool* exists, QSqlError* error)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = :name"));
    query.bindValue(QStringLiteral(":name"), table);
    if (!query.exec() || !query.next()) {
        *error = query.lastError();
        return false;
    }
    *exists = query.value(0).toInt() > 0;
    return true;
}
} // namespace

bool PLVIdCounters::raiseToTables(QSqlDatabase db, QSqlError* error, bool skipUnreadableTables)
{
    for (const QString& table : countedTables()) {
        // The table names are the fixed ones above; only they are written into statements.
        QSqlQuery largest(db);
        if (!largest.exec(QStringLiteral("SELECT MAX(id) FROM %1").arg(table))
            || !largest.next()) {
            // A damaged file that the user has chosen to open keeps such a table out: a write
            // to it fails with the database's message (a damaged page, or an id in use, since
            // inserts never replace a row).
            if (skipUnreadableTables)
                continue;
            // Otherwise only a table the file lacks is left out: a table that cannot be read
            // may hold ids beyond its counter.
            bool exists = true;
            if (!hasTable(db, table, &exists, error))
                return false;
            if (exists) {
                *error = largest.lastError().isValid()
                             ? largest.lastError()
                             : QSqlError(QString(), QStringLiteral("no result"),
                                         QSqlError::StatementError);
                return false;
            }
            continue;
        }
        if (largest.value(0).isNull())
            continue;
        const qlonglong largestId = largest.value(0).toLongLong();
        largest.finish();
        // Ids of 0 and below are never drawn.
        if (largestId <= 0)
            continue;

        QSqlQuery counter(db);
        counter.prepare(
            QStringLiteral("SELECT id_counter FROM id_generator WHERE id_table = :tablename"));
        counter.bindValue(QStringLiteral(":tablename"), table);
        if (!counter.exec()) {
            *error = counter.lastError();
            return false;
        }
        const bool counted = counter.next();
        if (counted && counter.value(0).toLongLong() >= largestId)
            continue;
        counter.finish();

        QSqlQuery raise(db);
        raise.prepare(counted ? QStringLiteral("UPDATE id_generator SET id_counter = :counter "
                                               "WHERE id_table = :tablename")
                              : QStringLiteral("INSERT INTO id_generator (id_table, id_counter) "
                                               "VALUES (:tablename, :counter)"));
        raise.bindValue(QStringLiteral(":tablename"), table);
        raise.bindValue(QStringLiteral(":counter"), largestId);
        if (!raise.exec()) {
            *error = raise.lastError();
            return false;
        }
    }
    return true;
}
