#include "PLVProjectPaths.h"

#include "PLVBackupFiles.h"
#include "PLVFileOperations.h"
#include "PLVGlobals.h"
#include "PLVMainWindow.h"
#include "PLVProject.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>


QString PLVProjectPaths::workingCopy(const QString& file)
{
    return file + QStringLiteral(".workingcopy");
}

QString PLVProjectPaths::userData(const QString& file)
{
    return file + QStringLiteral(".udf");
}

QString PLVProjectPaths::journal(const QString& database)
{
    return database + QStringLiteral("-journal");
}

QStringList PLVProjectPaths::derivedNames(const QString& file)
{
    const QString copy = workingCopy(file);
    QStringList names{file,
                      copy,
                      // SQLite's rollback journal of the working copy, made at every change.
                      journal(copy),
                      PLVFileOperations::temporaryName(copy),
                      userData(file),
                      PLVFileOperations::temporaryName(file),
                      PLVBackupFiles::damagedFileName(file)};
    // A working copy left by a crash that is not continued is set aside under this name, with
    // SQLite's journal when one still lies beside it.
    const QString unsaved = PLVBackupFiles::unsavedStateName(file);
    names << unsaved << journal(unsaved);
    const int slotCount = PLVBackupFiles::numberOfBackupsToKeep();
    if (slotCount >= 1) {
        // The names of the slots grow with their number: the last one is the longest.
        const QString last = PLVBackupFiles::slotName(file, slotCount - 1);
        // A state kept aside when a backup could not move takes the number after the newest
        // one kept: one more for each opening whose saves find a backup stuck, from 1 again
        // once a rotation takes them in. Years of that stay within four digits.
        const QString aside = PLVBackupFiles::asideName(file, 9999);
        names << last << PLVFileOperations::temporaryName(last) << aside
              << PLVFileOperations::temporaryName(aside);
    }
    return names;
}

bool PLVProjectPaths::namesFit(const QString& file)
{
    const int limit = PLVFileOperations::nameLimit(QFileInfo(file).absolutePath());
    if (limit < 0)
        return true;
    const QStringList names = derivedNames(file);
    for (const QString& name : names) {
        if (PLVFileOperations::nameLength(QFileInfo(name).fileName()) > limit)
            return false;
    }
    return true;
}

void PLVProjectPaths::reportNameTooLong(const QString& file)
{
    QMessageBox::critical(
        g_mainWindow, PLVProject::tr("Dateifehler"),
        PLVProject::tr("Der Dateiname\n%1\nist zu lang: Neben der Projektdatei legt das Programm "
                       "weitere Dateien an, deren Namen länger sind und in diesem Ordner nicht "
                       "angelegt werden können.\nVerwenden Sie einen kürzeren Dateinamen.")
            .arg(QDir::toNativeSeparators(file)));
}
