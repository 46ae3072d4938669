#pragma once

#include <QString>
#include <QStringList>

class PLVProject;
class PLVWaitCursor;

// Opens a project file for its project: claims the project's lock on its user data file (see
// PLVProjectLock), judges what a crash or another running instance left beside the file, checks
// the file version, the integrity (offering the newest intact backup for a damaged file) and the
// free space, makes the working copy, attaches the project connection to it, writes the user
// data file and starts the automatic import. Only a regular file whose derived names fit its
// folder is opened. Also attaches an existing working copy again after a failed save. Works on
// the project's own state. GUI thread only.
class PLVProjectOpener
{
public:
    explicit PLVProjectOpener(PLVProject* project);

    // The project is opened as the real file that chosenFile names (a link resolved): its
    // path is the project's file path.
    bool open(const QString& chosenFile, bool* showGenericError);
    void reopenWorkingCopy();

    // Opens the project connection on path in exclusive locking mode. On failure nothing stays
    // registered and *error holds the driver's text.
    static bool attachConnection(const QString& path, QString* error);
    // Commits a transaction left open, then closes and removes the project connection.
    static void detachConnection(PLVProject* project);
    // Tells the user that the project connection could not be opened again on workingCopy
    // after a failed step, so the project is closed, and where the last edits are kept.
    static void reportClosedAfterFailure(const QString& workingCopy, const QString& error);

    // Free-space rule for opening a file of fileSize bytes with available bytes free.
    enum SpaceVerdict { EnoughSpace, LittleSpace, NotEnoughSpace };
    static SpaceVerdict spaceForOpening(qint64 available, qint64 fileSize);
    // Missing bytes as shown in messages: whole units of 1,000,000 bytes, rounded up, so that a
    // refusal never asks for 0 MB.
    static qint64 megabytesMissing(qint64 missingBytes)
    {
        return (missingBytes + 999999) / 1000000;
    }

    // Whether a file version text ("major.minor") is newer than the program's.
    static bool isNewerFileVersion(const QString& version);

private:
    enum LeftoverVerdict { Refuse, OpenAfresh, Keep };
    enum RestoreOutcome { Restored, RestoreFailed, Cancelled, OpenDamaged };

    // The opening once this instance holds the project's lock.
    bool openClaimed(const QString& file, PLVWaitCursor& cursor, bool* showGenericError);
    // A leftover working copy that is not continued is set aside and told; it goes without a
    // word only when it holds nothing the project file does not.
    LeftoverVerdict judgeLeftover(const QString& file, const QString& workingCopy,
                                  PLVWaitCursor& cursor, bool* showGenericError);
    bool deleteLeftover(const QString& workingCopy, PLVWaitCursor& cursor);
    // Whether the leftover holds no work of its own: it is empty, or intact with the same rows
    // as the intact project file, and no journal lies beside it.
    static bool holdsNothingUnsaved(const QString& file, const QString& workingCopy,
                                    bool damaged);
    // Renames the leftover, with its journal, to the first free unsaved-state name beside file
    // (*setAside). When that fails, says so and leaves everything where it was.
    static bool setAsideLeftover(const QString& file, const QString& workingCopy,
                                 QString* setAside, PLVWaitCursor& cursor);
    // Tells the user where the state of the lines of its user data file (none: nobody can be
    // named) was set aside, and that the project file is opened without it.
    static void reportSetAside(const QStringList& userData, bool damaged,
                               const QString& setAside, PLVWaitCursor& cursor);
    // The project is open elsewhere: names who has it open, from the lines of its user data
    // file (none: nobody can be named).
    static void reportInUse(const QStringList& userData, PLVWaitCursor& cursor);
    RestoreOutcome offerRestore(const QString& file);
    bool checkSpace(const QString& file, PLVWaitCursor& cursor);
    // A fresh working copy's probe need not wait for the disk. The box of a failure says
    // everything: *showGenericError is cleared then.
    bool attachAndProbe(const QString& workingCopy, bool freshCopy, PLVWaitCursor& cursor,
                        bool* showGenericError);

    PLVProject* m_project;
};
