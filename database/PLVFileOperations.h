#pragma once

#include <QCoreApplication>
#include <QString>

// The file operations a project file relies on to survive a killed process or a power loss at
// any moment: a copy is written completely beside its target, flushed to disk and only then
// renamed into place, so a file name always holds either the old or the new complete file.
// Platform calls (POSIX here, Win32 on Windows) stay inside this class. Static only.
class PLVFileOperations
{
    Q_DECLARE_TR_FUNCTIONS(PLVFileOperations)
public:
    PLVFileOperations() = delete;

    // Name of the temporary file beside target that copies are written to: target with
    // ".plvtmp" appended, or, where that is too long for the folder, a shortened name that
    // still ends so. Always the same for one target, so a leftover of a killed copy is
    // overwritten by the next copy to it.
    static QString temporaryName(const QString& target);

    // Writes a complete copy of source to temporaryName(target) with the permissions of
    // source; flushed to disk unless durable is false (for copies that a power loss may lose,
    // such as the working copy, which is made anew from the project file). Every write is
    // checked, and the copy only counts when it is as long as source. target itself is not
    // touched. On failure the temporary file is removed and *error (when given) says why.
    static bool copyToTemporary(const QString& source, const QString& target,
                                QString* error = nullptr, bool durable = true);
    // Renames source to target in one step, replacing an existing target. Both lie on one
    // volume; nothing is copied.
    static bool replaceFile(const QString& source, const QString& target,
                            QString* error = nullptr);
    // copyToTemporary followed by replaceFile: target is either unchanged or the full copy.
    static bool copyFile(const QString& source, const QString& target, QString* error = nullptr);
    // Moves source to target, replacing an existing target: renamed on one volume; onto another
    // volume copied with copyFile, and source removed only once its copy is complete in place
    // (a copy whose source cannot be removed is removed again). On failure source is untouched.
    static bool moveFile(const QString& source, const QString& target, QString* error = nullptr);

    // Flushes a file that another writer wrote and closed (such as Qt's PDF engine) to disk.
    // False, and *error (when given) says why, when the file system reports that some of it
    // could not be written, as a network or removable volume may do only now.
    [[nodiscard]] static bool syncFile(const QString& path, QString* error = nullptr);

    // Gives the file path the additional name secondName (which must not exist). Where the file
    // system has hard links, path keeps its name as well, so there is no moment without a file
    // under path; elsewhere the file is renamed. *stillAtPath tells which happened.
    static bool addSecondName(const QString& path, const QString& secondName, bool* stillAtPath);

    // Deletes an SQLite database file and the journal files SQLite may have left beside it; a
    // journal left behind would be played back into the next file of that name.
    static bool removeDatabaseFile(const QString& path);

    // The volume that holds path (a folder or a file).
    struct Volume
    {
        bool valid = false;   // the volume could be examined (valid and ready)
        qint64 available = -1;
        QString name;         // the volume's label, or its mount path when it has none
    };
    static Volume volumeOf(const QString& path);

    // Whether file can be replaced by a new file written beside it: the file is writable and
    // its folder takes new files and renames.
    static bool canReplace(const QString& file);

    // The absolute path of the file that path names, symbolic links resolved: the real file
    // where it exists, else the name in the real folder (for a link, its target's).
    static QString realPath(const QString& path);
    // Whether path names a regular file, links followed: the only kind that is read as a
    // project, a diary, a PDF, a picture or an address file. A reader of a named pipe waits for
    // a writer for good, a device may never end, a socket or a folder cannot be read at all.
    static bool isRegularFile(const QString& path);
    // Why a path that exists but is no regular file is not read, for the messages that name it.
    static QString notRegularFileText();
    // The longest file name that folder takes, counted as nameLength counts; -1 when unknown.
    static int nameLimit(const QString& folder);
    // A file name's length as the file system counts it: bytes of the encoded name on POSIX,
    // UTF-16 units on Windows.
    static int nameLength(const QString& fileName);
};
