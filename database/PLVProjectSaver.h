#pragma once

#include "PLVProjectLock.h"

#include <QString>
#include <QStringList>

class PLVProject;
class PLVWaitCursor;

// Saves the working copy of the open project: in place, keeping the previous project file as
// the newest backup and moving older backups one slot on at the first save of an opening; or
// under a new name, taking the working copy and the user data file along. The project file is
// at every moment either the old or the new complete file; a backup gives way only once the
// new file is complete, a backup that cannot move stops the rotation without losing one (the
// replaced state is then kept aside under a name of its own until a later rotation takes it in),
// and a failed save leaves the project file and its backups as they were. Works on the
// project's own state. GUI thread only.
class PLVProjectSaver
{
public:
    enum Result { Saved = 0, Refused = 1, Failed = 2 };

    explicit PLVProjectSaver(PLVProject* project);

    // An empty target, or the project file itself, saves in place. A target through a link
    // saves the real file.
    int save(const QString& chosenTarget);

    // Free-space rules: the bytes missing for the save (0 or less: enough space).
    static qint64 missingForSaveInPlace(qint64 available, qint64 workingCopySize);
    static qint64 missingForSaveAs(qint64 available, qint64 existingTargetSize,
                                   qint64 workingCopySize);
    // The box text of a save refused for want of room; missing bytes (more than 0).
    static QString notEnoughSpaceText(const QString& volumeName, qint64 missing);

private:
    bool isSameFile(const QString& target) const;
    bool refuseReadOnly(const QString& file);
    // A target whose derived names do not fit, or that another instance has open or left.
    bool refuseTarget(const QString& target);
    bool saveInPlace(PLVWaitCursor& cursor);
    Result saveAs(const QString& target, PLVWaitCursor& cursor);
    // Keeps the project file's state as the newest backup, the older ones rotated on at the
    // first save of an opening. False when the state cannot be kept: the save must stop.
    [[nodiscard]] bool keepBackups(int slotCount);
    // Where the state the save replaces goes when the backups cannot rotate: a name of its own
    // for a state kept aside, numbered after the newest. asides: the numbers of the states kept
    // aside already, newest first.
    QString keepAside(int slotCount, QList<int> asides);
    // Moves a backup that gives way out of its name, to be removed once the new file is in
    // place. False when it cannot; it then stays where it is.
    [[nodiscard]] bool giveWay(const QString& backup);
    [[nodiscard]] bool moveBackup(const QString& from, const QString& to);
    void undoBackupSteps();
    void removeGivenWay();
    bool checkSpace(const QString& file, qint64 missing, PLVWaitCursor& cursor);
    int fail(PLVWaitCursor& cursor);

    PLVProject* m_project;
    // The unsaved-changes mark when the save began, given back when it fails.
    bool m_modifiedBefore = false;
    // The steps that keep the backups, undone in reverse when the new file cannot take the
    // project file's name: from moved to to, or to made a second name of from.
    struct BackupStep
    {
        QString from;
        QString to;
        bool secondName;
    };
    QList<BackupStep> m_backupSteps;
    // Backups that give way, removed once the new file is in place.
    QStringList m_givenWay;
    // Saving under a new name: the lock on the target's user data file, which the project
    // takes over when the save has put everything beside the target.
    PLVProjectLock m_targetLock;
};
