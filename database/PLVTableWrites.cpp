/*
 * Keeps one counter row per project table in the connection's temporary schema and lets triggers
 * raise it, so the writing code takes no part in the counting. install() has to run on a
 * connection before count() can answer for it, and a difference between two counts shows that rows
 * were written in between.
 */
#include "PLVTableWrites.h"

#include <QSqlQuery>
#include <QVariant>

namespace {
// The tables that have a project model.
const char* const kModelTables[] = {
    "meta", "plv", "defect", "status", "plan_info", "photo_info", "company", "marker",
    "marker_text", "addresslist", "imported_report", "imported_closed_report_company",
    "deleted_velbrin_defect", "deleted_velbrin_photo_info", "deleted_velbrin_company"};
}

void PLVTableWrites::install(QSqlDatabase db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS plv_table_writes "
                                   "(name TEXT PRIMARY KEY, writes INTEGER NOT NULL)")))
        return;
    for (const char* table : kModelTables) {
        const QString name = QLatin1String(table);
        // OR IGNORE keeps the count already reached when install runs again on the connection.
        query.prepare(QStringLiteral("INSERT OR IGNORE INTO temp.plv_table_writes (name, writes) "
                                     "VALUES (:name, 0)"));
        query.bindValue(QStringLiteral(":name"), name);
        query.exec();
        // A trigger's body names its tables without a schema; the temporary table is found
        // first.
        for (const char* event : {"INSERT", "UPDATE", "DELETE"}) {
            // SQLite fires these per row: an UPDATE hitting three rows adds 3, one hitting none
            // adds nothing. For a table the file lacks, only this statement fails and its counter
            // stays 0.
            query.exec(QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS plv_writes_%1_%2 "
                                      "AFTER %2 ON main.%1 BEGIN UPDATE plv_table_writes "
                                      "SET writes = writes + 1 WHERE name = '%1'; END")
                           .arg(name, QLatin1String(event)));
        }
    }
}

qint64 PLVTableWrites::count(QSqlDatabase db, const QString& table)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT writes FROM temp.plv_table_writes WHERE name = :name"));
    query.bindValue(QStringLiteral(":name"), table);
    // A table without a counter row gives -1 too, which no real count can be.
    if (!query.exec() || !query.next())
        return -1;
    return query.value(0).toLongLong();
}
