#include "PLVDatabaseCheck.h"

#include <QSqlQuery>
#include <QVariant>
#include <QtDebug>

namespace {
// SQLite's primary result codes for a database another connection holds.
const int kSqliteBusy = 5;
const int kSqliteLocked = 6;

bool isLockError(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == kSqliteBusy || code == kSqliteLocked);
}
}

QString PLVDatabaseCheck::integrity(QSqlDatabase db)
{
    QString result;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("PRAGMA quick_check;"));
    if (query.exec()) {
        while (query.next()) {
            const QVariant value = query.value(0);
            if (value.canConvert<QString>())
                result += value.toString();
            else
                qDebug("integrity check : [UnknownDataType]\n");
        }
    }
    if (result.isEmpty()) {
        qDebug("integrity check : [NoResult]\n");
        return query.lastError().text();
    }
    if (result != QLatin1String("ok"))
        return result;

    QSqlQuery tables(db);
    if (!tables.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' "
                                    "AND name IN ('plv', 'meta')"))
        || !tables.next())
        return tables.lastError().text();
    if (tables.value(0).toInt() != 2)
        return QStringLiteral("no project tables plv and meta");
    return result;
}

PLVDatabaseCheck::ProbeResult PLVDatabaseCheck::writeProbe(QSqlDatabase db, QSqlError* error)
{
    QSqlQuery query(db);
    const auto failed = [&]() {
        *error = query.lastError();
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK TRANSACTION"));
        return isLockError(*error) ? ProbeLocked : ProbeFailed;
    };
    *error = QSqlError();
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE TRANSACTION")))
        return failed();
    // OR REPLACE: a probe row that an interrupted earlier probe left behind must not make the
    // file look unwritable for good.
    if (!query.exec(QStringLiteral(
            "INSERT OR REPLACE INTO meta (KEY, VALUE) VALUES('dummy', 'dummy');")))
        return failed();
    if (!query.exec(QStringLiteral("DELETE FROM meta WHERE KEY='dummy';")))
        return failed();
    if (!query.exec(QStringLiteral("COMMIT TRANSACTION")))
        return failed();
    return ProbeOk;
}
