#pragma once

#include <QList>
#include <QString>

// The backups kept beside a project file ("<file>.bak" newest, then "<file>.01.bak" and up),
// the names under which a damaged project file or an unsaved editing state is set aside, the
// search for the newest intact backup and its restore in place of a damaged file. Static only;
// GUI thread only.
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
    // The backup slots of file that hold a file, in ascending order, however high.
    static QList<int> existingSlots(const QString& file);
    // The states that saves kept aside beyond the keepCount kept slots because a backup could
    // not move on, newest first: the slots from keepCount on that are not older than the newest
    // kept slot. They are newer than every kept backup; older slots beyond the kept ones, and
    // any beyond when no kept slot exists, are left over from a larger setting.
    static QList<int> keptAsideSlots(const QString& file, int keepCount);
    // The first free name for setting a damaged file aside: Haus.ERROR.plp, Haus.ERROR.01.plp...
    static QString damagedFileName(const QString& file);
    // The first free name for setting aside an editing state of file that was never saved (a
    // working copy left by a crash that is not continued): Haus.UNSAVED.plp,
    // Haus.UNSAVED.01.plp... It can be opened as a project of its own.
    static QString unsavedStateName(const QString& file);

    // The newest backup of file that passes the integrity check, empty when none does: the
    // states kept aside first, then the slots in their order. *count receives the number of
    // backup files found among those searched.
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
    static QString setAsideName(const QString& file, const QString& mark);
};
