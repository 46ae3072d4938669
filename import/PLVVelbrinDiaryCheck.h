#pragma once

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

// What the import reads of a construction diary file, in one place: its tables and columns, and
// the check that an opened file has all of them and that every row of them can be read. The
// import runs the check before it changes anything, so that an incomplete or damaged file ends
// it at once instead of passing for a file without those rows. Static only; GUI thread only.
class PLVVelbrinDiaryCheck
{
    Q_DECLARE_TR_FUNCTIONS(PLVVelbrinDataImport)
public:
    PLVVelbrinDiaryCheck() = delete;

    // Empty when db has every table and column that the import reads and all their rows can
    // be read through; otherwise why not, for the user. The picture bytes of table image are
    // not read here (they are read photo by photo during the import), only its rows.
    static QString check(QSqlDatabase db);
};
