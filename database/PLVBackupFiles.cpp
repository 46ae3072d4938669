/*
 * Names the backups beside a project file, searches them for an intact one and puts one back in
 * place of a damaged file. The search lists the aside states found in the directory, then the slot
 * names, and opens one after the other until the integrity check returns ok. A restore finishes
 * its copy under a temporary name first, then gives the damaged file a second name, and only then
 * swaps the copy in, so that each failure can be undone. Nothing is remembered between calls:
 * settings and directory are read anew.
 */
#include "PLVBackupFiles.h"

#include "PLVDatabaseCheck.h"
#include "PLVFileOperations.h"
#include "PLVProject.h"
#include "PLVProjectPaths.h"
#include "PLVScopedConnection.h"
#include "PLVWaitCursor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <functional>

const char* const PLVBackupFiles::NumberOfBackupsKey = "File/NumberOfBackups";

namespace {
const int kSlotsToKeepByDefault = 5;
const int kSlotsSearchedAtLeast = 8;
}

int PLVBackupFiles::numberOfBackupsToKeep()
{
    // A stored value that is not a number comes back as 0 from toInt(), not as the default.
    return QSettings().value(QLatin1String(NumberOfBackupsKey), kSlotsToKeepByDefault).toInt();
}

int PLVBackupFiles::numberOfBackupsToSearch()
{
    // A setting of 3 still searches slots 0 to 7, so backups beyond a lowered setting are found; a
    // setting of 12 searches 12.
    return qMax(QSettings().value(QLatin1String(NumberOfBackupsKey), kSlotsSearchedAtLeast)
                    .toInt(),
                kSlotsSearchedAtLeast);
}

QString PLVBackupFiles::slotName(const QString& file, int slot)
{
    // For Haus.plp, slot 0 gives Haus.plp.bak, slot 3 Haus.plp.03.bak and slot 12 Haus.plp.12.bak.
    if (slot == 0)
        return QStringLiteral("%1.bak").arg(file);
    if (slot < 10)
        return QStringLiteral("%1.0%2.bak").arg(file).arg(slot);
    return QStringLiteral("%1.%2.bak").arg(file).arg(slot);
}

QString PLVBackupFiles::asideName(const QString& file, int number)
{
    return QStringLiteral("%1.aside.%2.bak").arg(file).arg(number, 2, 10, QLatin1Char('0'));
}

QList<int> PLVBackupFiles::asideNumbers(const QString& file)
{
    const QFileInfo info(file);
    const QString prefix = info.fileName() + QStringLiteral(".aside.");
    const QString suffix = QStringLiteral(".bak");
#ifdef Q_OS_WIN
    const Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    QList<int> found;
    // Hidden and system files must be asked for, or entryList would leave them out. The names are
    // compared below without a name filter, which would read brackets in a file name as wildcards.
    const QStringList names = QDir(info.absolutePath())
                                  .entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        // At least one character must stand between prefix and suffix. Haus.plp.aside.bak matches
        // both, because they share a dot, but its 18 characters are fewer than 15 + 4, so it is
        // skipped.
        if (name.size() <= prefix.size() + suffix.size() || !name.startsWith(prefix, cs)
            || !name.endsWith(suffix, cs))
            continue;
        bool isNumber = false;
        const int number = name.midRef(prefix.size(), name.size() - prefix.size() - suffix.size())
                               .toInt(&isNumber);
        // Only the spelling asideName gives: "03", "123", never "3" or "+03".
        if (isNumber && number >= 1
            && QFileInfo(asideName(file, number)).fileName().compare(name, cs) == 0)
            found << number;
    }
    std::sort(found.begin(), found.end(), std::greater<int>());
    return found;
}

QString PLVBackupFiles::damagedFileName(const QString& file)
{
    return markedName(file, QStringLiteral("ERROR"));
}

QString PLVBackupFiles::unsavedStateName(const QString& file)
{
    return markedName(file, QStringLiteral("UNSAVED"));
}

QString PLVBackupFiles::markedName(const QString& file, const QString& mark)
{
    // Only the part after the last dot counts as suffix, and base keeps that dot: Haus.v2.plp
    // becomes Haus.v2.ERROR.plp.
    const QString suffix = QFileInfo(file).suffix();
    const QString base = file.left(file.size() - suffix.size()) + mark;
    // A journal left under a name would be played back into the file that takes the name.
    const auto taken = [](const QString& name) {
        return QFileInfo::exists(name) || QFileInfo::exists(PLVProjectPaths::journal(name));
    };
    QString name = base + QLatin1Char('.') + suffix;
    for (int i = 1; taken(name); ++i)
        name = QStringLiteral("%1.%2.%3").arg(base).arg(i, 2, 10, QLatin1Char('0')).arg(suffix);
    return name;
}

QString PLVBackupFiles::newestIntactBackup(const QString& file, int* count)
{
    *count = 0;
    // A state kept aside is newer than every slot; the slots follow in their order.
    QStringList order;
    const QList<int> asides = asideNumbers(file);
    for (int number : asides)
        order << asideName(file, number);
    const int slotCount = numberOfBackupsToSearch();
    for (int slot = 0; slot < slotCount; ++slot)
        order << slotName(file, slot);
    for (const QString& backup : qAsConst(order)) {
        // Gaps in the numbering are normal here: a missing slot neither ends the search nor
        // counts.
        if (!QFileInfo::exists(backup))
            continue;
        // Counted before the check, so damaged backups count too. An empty result with a count
        // above 0 means that backups exist but none passed.
        ++*count;
        // Declared inside the loop, so that it is destroyed before the next pass uses the same
        // connection name again.
        PLVScopedConnection connection(QStringLiteral("BCKTEST"), backup,
                                       PLVScopedConnection::ReadOnly);
        if (connection.isOpen()
            && PLVDatabaseCheck::integrity(connection.database()) == QLatin1String("ok"))
            return backup;
    }
    return QString();
}

int PLVBackupFiles::restoreBackup(const QString& file, const QString& backup,
                                  QString* damagedFileNewName, QString* errorText)
{
    // Cleared before the first return, so the caller never sees a text or name from an earlier
    // call.
    errorText->clear();
    damagedFileNewName->clear();
    if (file.isEmpty())
        return NoFileName;
    if (!QFileInfo::exists(file))
        return FileMissing;

    PLVWaitCursor cursor;
    const QString copyFailed =
        PLVProject::tr("Fehler beim Kopieren der Backup-Datei %1.").arg(QFileInfo(backup).fileName());
    // The copy is complete beside the file before the damaged file gives up its name.
    if (!PLVFileOperations::copyToTemporary(backup, file)) {
        *errorText = copyFailed;
        return CopyFailed;
    }
    const QString temporary = PLVFileOperations::temporaryName(file);
    const QString newName = damagedFileName(file);
    *damagedFileNewName = newName;
    // Tells the undo step below where the damaged file is: true when it still has its own name as
    // well, false when it has only the new one.
    bool stillAtFile = false;
    if (!PLVFileOperations::addSecondName(file, newName, &stillAtFile)) {
        QFile::remove(temporary);
        *errorText = PLVProject::tr("Die Datei %1 konnte nicht in %2 umbenannt werden.")
                         .arg(QFileInfo(file).fileName(), QFileInfo(newName).fileName());
        return RenameFailed;
    }
    if (!PLVFileOperations::replaceFile(temporary, file)) {
        QFile::remove(temporary);
        // Put the damaged file back under its own name.
        const bool back = stillAtFile ? QFile::remove(newName)
                                       : PLVFileOperations::moveFile(newName, file);
        // If the undo fails too, the new name stays reported, so the caller can tell where the
        // damaged file lies.
        if (back)
            damagedFileNewName->clear();
        *errorText = copyFailed;
        return CopyFailed;
    }
    return Restored;
}
