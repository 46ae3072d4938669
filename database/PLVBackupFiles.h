#pragma once

#include <QString>

// The backups kept beside a project file ("<file>.bak" newest, then "<file>.01.bak" and up),
// the names under which a damaged project file is set aside, the search for the newest intact
// backup and its restore in place of a damaged file. Static only; GUI thread only.
class PLVBackupFiles
{
public:
    PLVBackupFiles() = delete;

    // Settings key (int): how many backup slots saving keeps. Never written by the program.
    static const char* const NumberOfBackupsKey;
    // The slots saving keeps (default 5; 0 or less keeps none).
    static int numberOfBackupsToKeep();
    // The slots the backup search looks at: the setting (default 8), but at least 8.
    static int numberOfBackupsToSearch();

    static QString slotName(const QString& file, int slot);
    // The first free name for setting a damaged file aside: Haus.ERROR.plp, Haus.ERROR.01.plp...
    static QString damagedFileName(const QString& file);

    // The newest backup slot of file that passes the integrity check, empty when none does.
    // *count receives the number of backup files found among the slots searched.
    static QString newestIntactBackup(const QString& file, int* count);

    enum RestoreResult {
        Restored = 0,
        NoFileName = 1,
        FileMissing = 2,
        RenameFailed = 3,   // nothing changed on disk
        CopyFailed = 4      // nothing changed on disk: the damaged file is still under its name
    };
    // Puts a copy of backup in place of the damaged file, which keeps living under
    // *damagedFileNewName. file is never without a complete file under its name.
    static int restoreBackup(const QString& file, const QString& backup,
                             QString* damagedFileNewName, QString* errorText);
};
