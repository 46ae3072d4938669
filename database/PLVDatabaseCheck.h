#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

class QVariant;

// The checks a project database goes through before the program works on it: its integrity
// (without writing a byte), whether it can be written or is held by another instance, and
// whether it holds the same rows as another.
class PLVDatabaseCheck
{
public:
    PLVDatabaseCheck() = delete;

    // "ok" for an intact project database; anything else is a description of the damage. Runs
    // SQLite's quick check and requires the tables plv and meta, so that an empty file or some
    // other database never passes for an intact project. db must be open; nothing is written.
    static QString integrity(QSqlDatabase db);

    enum ProbeResult {
        ProbeOk,      // the database can be written (and is now held when in exclusive mode)
        ProbeLocked,  // another connection holds it (SQLite busy or locked)
        ProbeFailed   // any other failure: read-only file, full disk, I/O error, ...
    };
    // Writes a row into meta and deletes it again, in one transaction, so that a crash leaves
    // nothing behind. *error receives the failed statement's error. In exclusive locking mode
    // the connection keeps the lock it takes here.
    static ProbeResult writeProbe(QSqlDatabase db, QSqlError* error);
    // The same, for a file that may be damaged: takes the write lock first, checks the
    // integrity under it into *integrityResult and writes the probe row only into an intact
    // database. A damaged one is left byte for byte as it is (ProbeFailed, no error). When
    // another connection holds the database, no check runs and *integrityResult stays empty.
    static ProbeResult writeProbeIfIntact(QSqlDatabase db, QSqlError* error,
                                          QString* integrityResult);

    // Whether two databases hold the same schema and, in every table, the same rows with the
    // same rowids, values and storage classes (blobs byte for byte). Reads both in rowid order
    // and stops at the first difference; a failed read counts as a difference.
    static bool holdSameRows(QSqlDatabase a, QSqlDatabase b);

private:
    static ProbeResult probe(QSqlDatabase db, QSqlError* error, QString* integrityResult);
    static bool sameResults(QSqlDatabase a, QSqlDatabase b, const QString& statement);
    static bool sameValue(const QVariant& a, const QVariant& b);
};
