#include "PLVTransactionBracket.h"

#include "PLVProject.h"

#include <QSqlQuery>
#include <QString>
#include <QtDebug>

const char* const PLVTransactionBracket::RefusalText =
    "write refused: the transaction was ended after an earlier error";

namespace {
// Every table of the project file; a table an older file lacks gets no trigger.
const char* const kTables[] = {
    "id_generator", "meta", "plv", "defect", "company", "status", "plan_info", "plan", "marker",
    "marker_text", "photo_info", "image", "addresslist", "addresslist_item", "filter_state",
    "imported_report", "imported_closed_report_company", "deleted_velbrin_defect",
    "deleted_velbrin_photo_info", "deleted_velbrin_company"};

bool run(const QString& statement)
{
    QSqlQuery query(PLVProject::database());
    return query.exec(statement);
}

// Sets the fence's one row; false when it is not there.
bool setFence(const QString& assignments)
{
    QSqlQuery query(PLVProject::database());
    return query.exec(QStringLiteral("UPDATE temp.plv_transaction_fence SET ") + assignments)
        && query.numRowsAffected() == 1;
}

bool isNoTransactionError(const QSqlError& error)
{
    return error.databaseText().contains(QLatin1String("no transaction is active"));
}
}

bool PLVTransactionBracket::isAutocommit()
{
    // BEGIN succeeds only outside a transaction. The probe's own transaction is empty, and
    // COMMIT ends it without disturbing statements that still read.
    if (!run(QStringLiteral("BEGIN")))
        return false;
    run(QStringLiteral("COMMIT"));
    return true;
}

void PLVTransactionBracket::installFence(QSqlDatabase db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS plv_transaction_fence "
                                   "(armed INTEGER NOT NULL, open INTEGER NOT NULL)"))
        || !query.exec(QStringLiteral("INSERT INTO temp.plv_transaction_fence (armed, open) "
                                      "SELECT 0, 0 WHERE NOT EXISTS (SELECT 1 FROM "
                                      "temp.plv_transaction_fence)")))
        return;
    for (const char* table : kTables) {
        // A trigger's body names its tables without a schema; the temporary table is found
        // first.
        for (const char* event : {"INSERT", "UPDATE", "DELETE"}) {
            query.exec(QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS plv_fence_%1_%2 BEFORE "
                                      "%2 ON main.%1 WHEN (SELECT armed AND NOT open FROM "
                                      "plv_transaction_fence) BEGIN SELECT RAISE(ABORT, '%3'); "
                                      "END")
                           .arg(QLatin1String(table), QLatin1String(event),
                                QLatin1String(RefusalText)));
        }
    }
}

void PLVTransactionBracket::begin()
{
    if (m_depth == 0) {
        m_lost = false;
        m_rollbackPending = false;
        const bool armed = setFence(QStringLiteral("armed = 1, open = 0"));
        QSqlQuery query(PLVProject::database());
        // When this fails, a statement elsewhere left a transaction open on the shared
        // connection; the bracket then takes it over and its COMMIT ends it. The fence was armed
        // inside that transaction and would go with it: it guards only a transaction of its own.
        const bool begun = query.exec(QStringLiteral("BEGIN EXCLUSIVE TRANSACTION"));
        if (!begun)
            qDebug() << "BEGIN EXCLUSIVE TRANSACTION:" << query.lastError().text();
        const bool open = armed && setFence(QStringLiteral("open = 1"));
        // An armed fence without its open transaction would refuse every write.
        if (armed && !open)
            setFence(QStringLiteral("armed = 0, open = 0"));
        m_fenced = begun && open;
    }
    ++m_depth;
}

bool PLVTransactionBracket::end()
{
    if (m_depth <= 0) {
        qWarning("PLVProject::endTransaction without beginTransaction");
        m_depth = 0;
        return false;
    }
    if (--m_depth > 0)
        return !m_lost;
    return close(!m_rollbackPending);
}

bool PLVTransactionBracket::rollback()
{
    if (m_depth <= 0)
        return false;
    m_rollbackPending = true;
    if (--m_depth > 0)
        return true;
    close(false);
    return m_undone;
}

bool PLVTransactionBracket::isIntact()
{
    if (m_depth > 0 && !m_lost && isAutocommit())
        m_lost = true;
    return !m_lost;
}

bool PLVTransactionBracket::close(bool commit)
{
    m_rollbackPending = false;
    m_lastError = QSqlError();
    m_undone = true;
    bool committed = false;
    if (!m_lost) {
        QSqlQuery query(PLVProject::database());
        if (query.exec(commit ? QStringLiteral("COMMIT TRANSACTION")
                              : QStringLiteral("ROLLBACK TRANSACTION"))) {
            committed = commit;
        } else if (isNoTransactionError(query.lastError())) {
            m_lost = true;
        } else {
            m_lastError = query.lastError();
            qDebug() << (commit ? "COMMIT TRANSACTION:" : "ROLLBACK TRANSACTION:")
                     << query.lastError().text();
            // A failed COMMIT may have ended the transaction as well (a full disk); otherwise
            // it is still open and must not swallow every later statement.
            m_undone = isAutocommit() || run(QStringLiteral("ROLLBACK TRANSACTION"));
        }
    }
    if (m_lost) {
        // SQLite undid what the bracket wrote; the fence kept out everything after that.
        m_undone = m_fenced;
        m_lastError =
            QSqlError(tr("Die Datenbank hat den Vorgang nach einem Schreibfehler abgebrochen."),
                      QString(), QSqlError::TransactionError);
    }
    setFence(QStringLiteral("armed = 0, open = 0"));
    m_lost = false;
    m_fenced = false;
    return committed;
}

bool PLVTransactionBracket::commitOpen()
{
    m_depth = 0;
    m_rollbackPending = false;
    m_lost = false;
    m_fenced = false;
    if (!PLVProject::database().isOpen())
        return true;
    QSqlQuery query(PLVProject::database());
    const bool committed = query.exec(QStringLiteral("COMMIT TRANSACTION"));
    setFence(QStringLiteral("armed = 0, open = 0"));
    // "no transaction is active" is the normal case.
    return committed || isNoTransactionError(query.lastError());
}
