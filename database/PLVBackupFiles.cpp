#include "PLVBackupFiles.h"

#include "PLVDatabaseCheck.h"
#include "PLVFileOperations.h"
#include "PLVProject.h"
#include "PLVScopedConnection.h"
#include "PLVWaitCursor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

const char* const PLVBackupFiles::NumberOfBackupsKey = "File/NumberOfBackups";

namespace {
const int kSlotsToKeepByDefault = 5;
const int kSlotsSearchedAtLeast = 8;
}

int PLVBackupFiles::numberOfBackupsToKeep()
{
    return QSettings().value(QLatin1String(NumberOfBackupsKey), kSlotsToKeepByDefault).toInt();
}

int PLVBackupFiles::numberOfBackupsToSearch()
{
    return qMax(QSettings().value(QLatin1String(NumberOfBackupsKey), kSlotsSearchedAtLeast)
                    .toInt(),
                kSlotsSearchedAtLeast);
}

QString PLVBackupFiles::slotName(const QString& file, int slot)
{
    if (slot == 0)
        return QStringLiteral("%1.bak").arg(file);
    if (slot < 10)
        return QStringLiteral("%1.0%2.bak").arg(file).arg(slot);
    return QStringLiteral("%1.%2.bak").arg(file).arg(slot);
}

QList<int> PLVBackupFiles::existingSlots(const QString& file)
{
    QList<int> found;
    if (QFileInfo::exists(slotName(file, 0)))
        found << 0;
    const QFileInfo info(file);
    const QString prefix = info.fileName() + QLatin1Char('.');
    const QString suffix = QStringLiteral(".bak");
#ifdef Q_OS_WIN
    const Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    const QStringList names = QDir(info.absolutePath())
                                  .entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (name.size() <= prefix.size() + suffix.size() || !name.startsWith(prefix, cs)
            || !name.endsWith(suffix, cs))
            continue;
        bool isNumber = false;
        const int slot = name.midRef(prefix.size(), name.size() - prefix.size() - suffix.size())
                             .toInt(&isNumber);
        // Only the spelling slotName gives: "03", "12", never "3" or "012".
        if (isNumber && slot >= 1
            && QFileInfo(slotName(file, slot)).fileName().compare(name, cs) == 0)
            found << slot;
    }
    std::sort(found.begin(), found.end());
    return found;
}

QList<int> PLVBackupFiles::keptAsideSlots(const QString& file, int keepCount)
{
    keepCount = qMax(keepCount, 1);
    struct Slot
    {
        int number;
        qint64 time;
    };
    QList<Slot> beyond;
    bool hasKept = false;
    qint64 newestKept = 0;
    const QList<int> found = existingSlots(file);
    for (int slot : found) {
        // A move or a second name keeps the time the state was written: the time of its save.
        const qint64 time = QFileInfo(slotName(file, slot)).lastModified().toMSecsSinceEpoch();
        if (slot < keepCount) {
            newestKept = hasKept ? qMax(newestKept, time) : time;
            hasKept = true;
        } else {
            beyond.append({slot, time});
        }
    }
    std::sort(beyond.begin(), beyond.end(), [](const Slot& a, const Slot& b) {
        return a.time != b.time ? a.time > b.time : a.number > b.number;
    });
    // Without a kept slot no save has kept a state aside: what lies beyond is left over.
    QList<int> aside;
    for (const Slot& slot : qAsConst(beyond)) {
        if (hasKept && slot.time >= newestKept)
            aside << slot.number;
    }
    return aside;
}

QString PLVBackupFiles::damagedFileName(const QString& file)
{
    return setAsideName(file, QStringLiteral("ERROR"));
}

QString PLVBackupFiles::unsavedStateName(const QString& file)
{
    return setAsideName(file, QStringLiteral("UNSAVED"));
}

QString PLVBackupFiles::setAsideName(const QString& file, const QString& mark)
{
    const QString suffix = QFileInfo(file).suffix();
    const QString base = file.left(file.size() - suffix.size()) + mark;
    // A journal left under a name would be played back into the file that takes the name.
    const auto taken = [](const QString& name) {
        return QFileInfo::exists(name) || QFileInfo::exists(name + QStringLiteral("-journal"));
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
    QList<int> order = keptAsideSlots(file, numberOfBackupsToKeep());
    const int slotCount = numberOfBackupsToSearch();
    for (int slot = 0; slot < slotCount; ++slot) {
        if (!order.contains(slot))
            order << slot;
    }
    for (int slot : qAsConst(order)) {
        const QString backup = slotName(file, slot);
        if (!QFileInfo::exists(backup))
            continue;
        ++*count;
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
        if (back)
            damagedFileNewName->clear();
        *errorText = copyFailed;
        return CopyFailed;
    }
    return Restored;
}
