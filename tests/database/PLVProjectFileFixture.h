#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class PLVProject;

// Project files on disk for the tests of opening, saving and backups, and the helper program
// that plays a second running instance of the program.
class PLVProjectFileFixture
{
public:
    PLVProjectFileFixture() = delete;

    // Creates a project with the given number of defects (and, with blobBytes, one stored
    // picture of that size) and saves it as path. Nothing of it stays open.
    static bool makeProject(const QString& path, int defects, int blobBytes = 0);
    // Adds defects to the open project through its defect model.
    static bool addDefects(PLVProject* project, int count);
    // Runs statements on a project file through a connection of its own.
    static bool execute(const QString& path, const QStringList& statements);
    // Defect count of a project file, read without writing; -1 when the file is not an intact
    // project (quick check, tables plv and meta).
    static int defectCount(const QString& path);
    // Overwrites the first bytes of a table's root page: the quick check then fails, and so
    // does every read of that table.
    static bool damage(const QString& path, const QString& table = QStringLiteral("defect"));
    // Overwrites the first trunk page of the free list: the quick check fails, while every row
    // still reads. False when the file has no free pages.
    static bool damageFreeList(const QString& path);
    static QByteArray contents(const QString& path);
    // The backup of file that label names: a slot number ("0", "12"), or "a<n>" for the state
    // kept aside with the number n.
    static QString backupName(const QString& file, const QString& label);

    // The helper program beside the test executable and its environment (settings home and
    // the user and computer names it writes into the user data file).
    static QString helperProgram();
    static QProcessEnvironment helperEnvironment(const QString& home, const QString& user,
                                                 const QString& computer);
    // Makes readOnlyFile read-only and runs the helper with command on project as a user to
    // whom that matters: an unprivileged one when this process runs as root. Returns what the
    // helper printed; when the case cannot be run here, *skipReason says why.
    static QString runReadOnlyCase(const QString& readOnlyFile, const QString& command,
                                   const QString& project, QString* skipReason);
};
