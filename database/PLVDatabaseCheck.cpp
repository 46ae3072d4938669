#include "PLVDatabaseCheck.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <QtDebug>

#include <cstring>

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
    return probe(db, error, nullptr);
}

PLVDatabaseCheck::ProbeResult PLVDatabaseCheck::writeProbeIfIntact(QSqlDatabase db,
                                                                   QSqlError* error,
                                                                   QString* integrityResult)
{
    return probe(db, error, integrityResult);
}

PLVDatabaseCheck::ProbeResult PLVDatabaseCheck::probe(QSqlDatabase db, QSqlError* error,
                                                      QString* integrityResult)
{
    QSqlQuery query(db);
    const auto failed = [&]() {
        *error = query.lastError();
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK TRANSACTION"));
        return isLockError(*error) ? ProbeLocked : ProbeFailed;
    };
    *error = QSqlError();
    if (integrityResult)
        integrityResult->clear();
    // The write lock comes before any write, so that a database another connection holds is
    // told apart before anything is read or written.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE TRANSACTION"))) {
        const ProbeResult result = failed();
        // A file that cannot even be locked for writing (read-only, not a database) is still
        // checked: the caller tells a damaged file from one it cannot write.
        if (integrityResult && result == ProbeFailed)
            *integrityResult = integrity(db);
        return result;
    }
    if (integrityResult) {
        // Under the write lock nobody changes the file between the check and the probe.
        *integrityResult = integrity(db);
        if (*integrityResult != QLatin1String("ok")) {
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK TRANSACTION"));
            return ProbeFailed;
        }
    }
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

bool PLVDatabaseCheck::holdSameRows(QSqlDatabase a, QSqlDatabase b)
{
    // The schema first (tables, columns, indexes, triggers): the row reads below rely on it.
    if (!sameResults(a, b, QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master "
                                          "ORDER BY type, name")))
        return false;
    QStringList tables;
    QSqlQuery list(a);
    if (!list.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                  "ORDER BY name")))
        return false;
    while (list.next())
        tables << list.value(0).toString();
    if (list.lastError().isValid())
        return false;
    list.finish();

    const auto quoted = [](QString name) {
        return QLatin1Char('"') + name.replace(QLatin1Char('"'), QStringLiteral("\"\""))
               + QLatin1Char('"');
    };
    // Rows added or removed, the usual unsaved work, show in the counts and the largest rowids,
    // which SQLite reads without the pages of large values such as photos. Only when every
    // table agrees there are all rows read.
    for (const QString& table : qAsConst(tables)) {
        if (!sameResults(a, b, QStringLiteral("SELECT COUNT(*), MAX(rowid) FROM %1")
                                   .arg(quoted(table))))
            return false;
    }
    for (const QString& table : qAsConst(tables)) {
        if (!sameResults(a, b, QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid")
                                   .arg(quoted(table))))
            return false;
    }
    return true;
}

bool PLVDatabaseCheck::sameResults(QSqlDatabase a, QSqlDatabase b, const QString& statement)
{
    // Forward only: one row of each at a time, however large the table.
    QSqlQuery first(a);
    QSqlQuery second(b);
    first.setForwardOnly(true);
    second.setForwardOnly(true);
    if (!first.exec(statement) || !second.exec(statement))
        return false;
    forever {
        const bool more = first.next();
        if (more != second.next())
            return false;
        // next() ends on a failed read too.
        if (!more)
            return !first.lastError().isValid() && !second.lastError().isValid();
        const int columns = first.record().count();
        if (columns != second.record().count())
            return false;
        for (int column = 0; column < columns; ++column) {
            if (!sameValue(first.value(column), second.value(column)))
                return false;
        }
    }
}

bool PLVDatabaseCheck::sameValue(const QVariant& a, const QVariant& b)
{
    // QVariant's own comparison converts: NULL equals an empty text, a number its text.
    if (a.userType() != b.userType() || a.isNull() != b.isNull())
        return false;
    switch (a.userType()) {
    case QMetaType::QByteArray:
        return a.toByteArray() == b.toByteArray();
    case QMetaType::QString:
        return a.toString() == b.toString();
    case QMetaType::LongLong:
        return a.toLongLong() == b.toLongLong();
    case QMetaType::Double: {
        // Bit for bit: QVariant compares doubles fuzzily.
        const double x = a.toDouble();
        const double y = b.toDouble();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    default:
        return a == b;
    }
}
