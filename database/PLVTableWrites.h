#pragma once

#include <QSqlDatabase>
#include <QString>

// Counts the rows written to each table of the project models through a connection, so that a
// model can tell whether the rows it read are still those in its table, whoever wrote since:
// the model itself, another model on the same table, or a statement of its own. The counters
// are temporary triggers and a temporary table of the connection; they never reach the file
// and start anew with each opening of the connection. Static only.
class PLVTableWrites
{
public:
    PLVTableWrites() = delete;

    // Sets up the counters on an open connection; counters already there stay as they are.
    static void install(QSqlDatabase db);
    // Rows written to table through db since install; -1 when not counted.
    static qint64 count(QSqlDatabase db, const QString& table);
};
