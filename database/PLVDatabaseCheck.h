#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

// The checks a project database goes through before the program works on it: its integrity
// (without writing a byte) and whether it can be written, or is held by another instance.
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
};
