#pragma once

#include <QString>
#include <QStringList>

// The names of the files that the program makes beside a project file: its working copy with
// SQLite's journal, its user data file, its backups, the names a damaged file or an unsaved
// editing state is set aside under, and the temporary files that copies are written to. All of
// them must fit the folder's limit for a file name, or the project would open, change or save
// only half way. Static only.
class PLVProjectPaths
{
public:
    PLVProjectPaths() = delete;

    static QString workingCopy(const QString& file);
    static QString userData(const QString& file);
    // SQLite's rollback journal beside a database file.
    static QString journal(const QString& database);
    // file itself and every name made from it.
    static QStringList derivedNames(const QString& file);
    // Whether every derived name fits its folder; true where the limit cannot be told.
    static bool namesFit(const QString& file);
    // Tells the user that file's name is too long for the files made beside it.
    static void reportNameTooLong(const QString& file);
};
