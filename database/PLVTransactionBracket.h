#pragma once

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>

// The nesting transaction bracket of the project connection (PLVProject::database): only the
// outermost level begins and commits or rolls back.
//
// SQLite ends a transaction by itself after some failed statements (a full disk, some I/O
// errors, no memory), and each later statement would then be committed on its own, out of
// reach of the bracket's rollback. A fence keeps such writes out: while the bracket's own
// transaction is open, temporary triggers of the connection refuse every write to the project's
// tables once that transaction is gone. Its state is a temporary table: the flag "armed" is
// written before BEGIN and survives SQLite's rollback, the flag "open" after BEGIN and goes with
// it. Owned by PLVProject; GUI thread only.
class PLVTransactionBracket
{
    Q_DECLARE_TR_FUNCTIONS(PLVTransactionBracket)
public:
    // The text of a write refused by the fence.
    static const char* const RefusalText;
    // Whether the project connection is outside any transaction, as after SQLite ended one by
    // itself (a full disk).
    static bool isAutocommit();
    // Sets up the fence on an open connection; what is there already stays.
    static void installFence(QSqlDatabase db);

    void begin();
    // See PLVProject::endTransaction, rollbackTransaction, isTransactionIntact.
    bool end();
    bool rollback();
    bool isIntact();
    // SQLite has ended the bracket's transaction, as found by the last probe.
    bool isKnownLost() const { return m_lost; }
    // Commits a transaction left open and forgets the bracket (the connection is closed next).
    bool commitOpen();
    int depth() const { return m_depth; }
    QSqlError lastError() const { return m_lastError; }
    bool isUndone() const { return m_undone; }

private:
    // Ends the transaction at the outermost level; false when nothing was committed.
    bool close(bool commit);

    int m_depth = 0;
    bool m_rollbackPending = false;
    bool m_lost = false;
    // The fence guards the bracket's transaction: it was armed outside any transaction.
    bool m_fenced = false;
    bool m_undone = true;
    QSqlError m_lastError;
};
