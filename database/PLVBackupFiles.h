#pragma once

#include <QList>
#include <QString>

// The backups kept beside a project file ("<file>.bak" newest, then "<file>.01.bak" and up, and
// the states kept aside "<file>.aside.01.bak" and up), the names under which a damaged project
// file or an unsaved editing state is set aside, the search for the newest intact backup and its
// restore in place of a damaged file. Static only; GUI thread only.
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
    // A state that a save kept aside because a backup could not move on: "<file>.aside.01.bak"
    // and up. The number tells the order in which saves kept them, higher is newer: a copy, an
    // archive or a sync keeps it, where it may change every file's time.
    static QString asideName(const QString& file, int number);
    // The numbers of the states kept aside beside file, newest first.
    static QList<int> asideNumbers(const QString& file);
    // The first free name for setting a damaged file aside: Haus.ERROR.plp, Haus.ERROR.01.plp...
    static QString damagedFileName(const QString& file);
    // The first free name for setting aside an editing state of file that was never saved (a
    // working copy left by a crash that is not continued): Haus.UNSAVED.plp,
    // Haus.UNSAVED.01.plp... It can be opened as a project of its own.
    static QString unsavedStateName(const QString& file);

    // The newest backup of file that passes the integrity check, empty when none does: the
    // states kept aside first, newest first, then the slots in their order. *count receives the
    // number of backup files found among those searched.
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

private:
    // The first free name beside file that carries mark before its suffix.
    static QString markedName(const QString& file, const QString& mark);
};
