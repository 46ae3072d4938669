#pragma once

#include <QString>
#include <QStringList>

class PLVProject;
class PLVWaitCursor;

// Saves the working copy of the open project: in place, keeping the previous project file as
// the newest backup and moving older backups one slot on at the first save of an opening; or
// under a new name, taking the working copy and the user data file along. The project file is
// at every moment either the old or the new complete file. Works on the project's own state.
// GUI thread only.
class PLVProjectSaver
{
public:
    enum Result { Saved = 0, Refused = 1, Failed = 2 };

    explicit PLVProjectSaver(PLVProject* project);

    // An empty target, or the project file itself, saves in place.
    int save(const QString& target);

    // Free-space rules: the bytes missing for the save (0 or less: enough space).
    static qint64 missingForSaveInPlace(qint64 available, qint64 freedBytes,
                                        qint64 workingCopySize);
    static qint64 missingForSaveAs(qint64 available, qint64 existingTargetSize,
                                   qint64 workingCopySize);

private:
    bool isSameFile(const QString& target) const;
    bool refuseReadOnly(const QString& file);
    bool refuseOpenTarget(const QString& target);
    bool saveInPlace(PLVWaitCursor& cursor);
    bool saveAs(const QString& target, PLVWaitCursor& cursor);
    void rotateBackups(int slotCount);
    void undoRotation();
    bool checkSpace(const QString& file, qint64 missing, PLVWaitCursor& cursor);
    int fail(PLVWaitCursor& cursor);

    PLVProject* m_project;
    // The unsaved-changes mark when the save began, given back when it fails.
    bool m_modifiedBefore = false;
    // Renames of the rotation, undone when the copy fails: (from, to).
    QList<QPair<QString, QString>> m_rotated;
};
