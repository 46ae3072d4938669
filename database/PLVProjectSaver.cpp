#include "PLVProjectSaver.h"

#include "PLVBackupFiles.h"
#include "PLVFileOperations.h"
#include "PLVGlobals.h"
#include "PLVHelper.h"
#include "PLVMainWindow.h"
#include "PLVProject.h"
#include "PLVProjectOpener.h"
#include "PLVProjectPaths.h"
#include "PLVSqlTableModel.h"
#include "PLVUserDataFile.h"
#include "PLVWaitCursor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QSqlError>

namespace {
QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

qint64 sizeIfExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() ? info.size() : 0;
}

void fileWarning(const char* text, const QString& path)
{
    QMessageBox::warning(g_mainWindow, PLVProject::tr("Dateifehler"),
                         PLVProject::tr(text).arg(native(path)));
}

void fileError(const char* text)
{
    QMessageBox::critical(g_mainWindow, PLVProject::tr("Dateifehler"), PLVProject::tr(text));
}

const char* const kCopyFailed = QT_TRANSLATE_NOOP("PLVProject",
                                                  "Kopieren der Datei\n%1\n fehlgeschlagen.");
const char* const kBackupRenameFailed =
    QT_TRANSLATE_NOOP("PLVProject", "Umbenennen der Backup-Datei\n%1\n fehlgeschlagen.");
const char* const kBackupDeleteFailed =
    QT_TRANSLATE_NOOP("PLVProject", "Löschen der Backup-Datei\n%1\n fehlgeschlagen.");
const char* const kStateKeptElsewhere = QT_TRANSLATE_NOOP(
    "PLVProject", "Der bisherige Stand der Projektdatei wurde stattdessen in\n%1\ngesichert.");
const char* const kProjectFileNotKept = QT_TRANSLATE_NOOP(
    "PLVProject", "Die Datei\n%1\nkonnte nicht in eine Backup-Datei umbenannt werden. Das "
                  "Projekt wurde nicht gespeichert.\nSchließen Sie Programme, die die Datei "
                  "geöffnet haben, und versuchen Sie es erneut.");
const char* const kWorkingCopyCopyFailed =
    QT_TRANSLATE_NOOP("PLVProject", "Fehler beim Kopieren der Working Copy Datei.");
const char* const kUserDataCopyFailed =
    QT_TRANSLATE_NOOP("PLVProject", "Fehler beim Kopieren der User Data Datei.");

void showTargetInUse(const QString& target)
{
    QMessageBox::critical(g_mainWindow, PLVProject::tr("Dateifehler"),
                          PLVProject::tr("Die Datei\n%1\nkann nicht überschrieben werden, da sie "
                                         "in Bearbeitung ist oder ihre letzte Bearbeitung nicht "
                                         "ordnungsgemäß abgeschlossen wurde.\nWählen Sie einen "
                                         "anderen Dateinamen.")
                              .arg(native(target)));
}
}

PLVProjectSaver::PLVProjectSaver(PLVProject* project)
    : m_project(project)
{
}

int PLVProjectSaver::save(const QString& chosenTarget)
{
    if (!m_project->m_valid)
        return Failed;
    if (g_mainWindow)
        g_mainWindow->saveDefectSelection();
    if (!m_project->setFileVersion(QLatin1String(PLVProject::FileVersion))) {
        PLVHelper::showSqlError(m_project->metaModel()->lastError(),
                                QStringLiteral("PLVProjectSaver"), QStringLiteral("save"),
                                __LINE__);
        return Failed;
    }

    // Through a link the real file is saved, and everything is made beside it.
    const QString target =
        chosenTarget.isEmpty() ? QString() : PLVFileOperations::realPath(chosenTarget);
    const bool inPlace = target.isEmpty() || isSameFile(target);
    // Refusals come before the views are detached: the project stays as it is.
    if (inPlace ? refuseReadOnly(m_project->m_filepath) : refuseTarget(target))
        return Refused;
    // The views' answers to projectClosed and projectOpened clear the unsaved-changes mark; a
    // save that fails gives it back, so that closing still asks and keeps the working copy.
    m_modifiedBefore = g_projectModified;

    // From here until the views are attached again, on every way out.
    const QScopedValueRollback<bool> saving(m_project->m_saving, true);
    emit m_project->projectClosed();
    m_project->m_valid = false;
    // The working copy is copied as a closed, consistent file. The rows the models have read
    // stay with them for the models made after the copy, which changes nothing in them.
    m_project->retireTableModels();
    m_project->suspendConnection();

    PLVWaitCursor cursor;
    const int result = inPlace ? (saveInPlace(cursor) ? Saved : Failed) : saveAs(target, cursor);
    if (result != Saved) {
        fail(cursor);
        return result;
    }
    cursor.hide();

    QString error;
    if (!m_project->resumeConnection(&error)) {
        PLVProjectOpener::reportClosedAfterFailure(m_project->m_filepathWorkingCopy, error);
        g_projectModified = m_modifiedBefore;
        return Failed;
    }
    m_project->m_valid = true;
    m_project->m_newProject = false;
    m_project->m_saved = true;
    m_project->initTableModels();
    emit m_project->projectOpened();
    if (g_mainWindow)
        g_mainWindow->restoreDefectSelection();
    g_projectModified = false;
    return Saved;
}

bool PLVProjectSaver::isSameFile(const QString& target) const
{
    const QString& file = m_project->m_filepath;
    if (file.isEmpty())
        return false;
    const QFileInfo a(target);
    const QFileInfo b(file);
    if (a.exists() && b.exists())
        return a.canonicalFilePath() == b.canonicalFilePath();
    return QDir::cleanPath(a.absoluteFilePath()) == QDir::cleanPath(b.absoluteFilePath());
}

bool PLVProjectSaver::refuseReadOnly(const QString& file)
{
    // Saving writes beside the file and renames: the folder must take that as well.
    if (file.isEmpty() || !QFileInfo::exists(file) || PLVFileOperations::canReplace(file))
        return false;
    QMessageBox::warning(
        g_mainWindow, PLVProject::tr("Speicher-Fehler"),
        PLVProject::tr("Sie können die Datei %1 nicht speichern, da sie keine Schreibrechte "
                       "besitzen.\nWählen Sie im Menü 'Datei' den Menüpunkt 'Speichern unter',\num "
                       "die Datei unter einem anderen Namen oder in einen anderen Ordner zu "
                       "speichern.\n")
            .arg(native(file)));
    return true;
}

bool PLVProjectSaver::refuseTarget(const QString& target)
{
    if (!PLVProjectPaths::namesFit(target)) {
        PLVProjectPaths::reportNameTooLong(target);
        return true;
    }
    // A working copy beside the target belongs to an instance that has it open, or holds
    // unsaved work of a crashed one: overwriting the file would undercut either. An instance
    // that is opening the target holds its lock before it makes a working copy. This look is
    // only a hint: saveAs looks again once it holds the target's lock.
    if (!QFileInfo::exists(PLVProjectPaths::workingCopy(target))
        && !PLVProjectLock::isHeldElsewhere(PLVProjectPaths::userData(target)))
        return false;
    showTargetInUse(target);
    return true;
}

bool PLVProjectSaver::saveInPlace(PLVWaitCursor& cursor)
{
    const QString file = m_project->m_filepath;
    const QString workingCopy = m_project->m_filepathWorkingCopy;
    if (file.isEmpty()) {
        QMessageBox::critical(g_mainWindow, PLVProject::tr("interner Fehler"),
                              PLVProject::tr("Dateiname fehlt."));
        return false;
    }

    const PLVFileOperations::Volume volume =
        PLVFileOperations::volumeOf(QFileInfo(file).absolutePath());
    if (volume.valid && volume.available >= 0
        && !checkSpace(volume.name,
                       missingForSaveInPlace(volume.available, QFileInfo(workingCopy).size()),
                       cursor))
        return false;

    // The new file is complete beside the project file before a backup or the file itself gives
    // way: a failed save leaves both as they were.
    if (!PLVFileOperations::copyToTemporary(workingCopy, file)) {
        fileWarning(kCopyFailed, workingCopy);
        return false;
    }
    const QString temporary = PLVFileOperations::temporaryName(file);
    const int slotCount = PLVBackupFiles::numberOfBackupsToKeep();
    if (slotCount >= 1 && !keepBackups(slotCount)) {
        QFile::remove(temporary);
        return false;
    }
    if (!PLVFileOperations::replaceFile(temporary, file)) {
        QFile::remove(temporary);
        fileWarning(kCopyFailed, workingCopy);
        undoBackupSteps();
        return false;
    }
    removeGivenWay();
    return true;
}

bool PLVProjectSaver::keepBackups(int slotCount)
{
    const QString file = m_project->m_filepath;
    const auto slot = [&file](int number) { return PLVBackupFiles::slotName(file, number); };
    const auto aside = [&file](int number) { return PLVBackupFiles::asideName(file, number); };
    m_backupSteps.clear();
    m_givenWay.clear();
    // States that earlier saves kept aside because a backup could not move are newer than every
    // slot: a rotation gives them the places after the new backup, so that the slots hold the
    // states that rotations would have kept all along.
    const QList<int> asides = PLVBackupFiles::asideNumbers(file);
    QList<int> following = asides;
    // A later save of the same opening replaces the state its first save kept, so each opening
    // adds at most one older state: the newest backup, or the state kept aside in its place.
    // Only a first save that could not rotate leaves a state aside: the newest is this opening's.
    QString replaced;
    if (m_project->m_saved)
        replaced = asides.isEmpty() ? slot(0) : aside(following.takeFirst());
    // The slots move on past the new backup and the states kept aside before them.
    const int shift = m_project->m_saved && asides.isEmpty() ? 0 : 1 + following.size();

    // The backups that give way are moved out of their names until the new file is in place;
    // then the others move on, each onto a place given up before it. Slots beyond the kept ones
    // are left over from a larger setting and stay as they are.
    QString stuck;
    const char* stuckText = kBackupDeleteFailed;
    QStringList leaving;
    if (!replaced.isEmpty())
        leaving << replaced;
    for (int number = slotCount - 1; number >= 0 && number + shift >= slotCount; --number)
        leaving << slot(number);
    for (int i = slotCount - 1; i < following.size(); ++i)
        leaving << aside(following.at(i));
    for (const QString& backup : qAsConst(leaving)) {
        if (!giveWay(backup)) {
            stuck = backup;
            break;
        }
    }
    QList<QPair<QString, QString>> moves;
    for (int number = slotCount - 1 - shift; shift > 0 && number >= 0; --number)
        moves.append({slot(number), slot(number + shift)});
    for (int i = 0; i < following.size() && 1 + i < slotCount; ++i)
        moves.append({aside(following.at(i)), slot(1 + i)});
    for (int i = 0; stuck.isEmpty() && i < moves.size(); ++i) {
        if (!moveBackup(moves.at(i).first, moves.at(i).second)) {
            stuck = moves.at(i).first;
            stuckText = kBackupRenameFailed;
        }
    }
    const bool rotated = stuck.isEmpty();
    // A rotation that stops half way is undone, so that no backup is lost.
    if (!rotated)
        undoBackupSteps();
    if (!QFileInfo::exists(file)) {
        if (!rotated)
            fileWarning(stuckText, stuck);
        return true;
    }
    QString kept = slot(0);
    if (!rotated)
        kept = keepAside(slotCount, asides);
    bool stillAtFile = true;
    if (!PLVFileOperations::addSecondName(file, kept, &stillAtFile)) {
        // Replacing the file now would lose its state: the save stops with everything as it was.
        undoBackupSteps();
        fileWarning(kProjectFileNotKept, file);
        return false;
    }
    m_backupSteps.append({file, kept, stillAtFile});
    if (!rotated)
        QMessageBox::warning(g_mainWindow, PLVProject::tr("Dateifehler"),
                             PLVProject::tr(stuckText).arg(native(stuck)) + QLatin1Char('\n')
                                 + PLVProject::tr(kStateKeptElsewhere).arg(native(kept)));
    return true;
}

QString PLVProjectSaver::keepAside(int slotCount, QList<int> asides)
{
    const QString file = m_project->m_filepath;
    // The state the save replaces is kept under a name of its own, which no rotation touches.
    // A later save of the opening replaces the state its first save kept aside.
    if (m_project->m_saved && !asides.isEmpty()
        && giveWay(PLVBackupFiles::asideName(file, asides.first())))
        asides.removeFirst();
    // Of the states kept aside, as many stay as rotations keep: the oldest give way.
    while (asides.size() >= slotCount) {
        if (!giveWay(PLVBackupFiles::asideName(file, asides.last())))
            break;
        asides.removeLast();
    }
    // The next number after the newest that stays: the replaced state's own when it was newest.
    int number = asides.isEmpty() ? 1 : asides.first() + 1;
    while (QFileInfo::exists(PLVBackupFiles::asideName(file, number)))
        ++number;
    return PLVBackupFiles::asideName(file, number);
}

bool PLVProjectSaver::giveWay(const QString& backup)
{
    if (!QFileInfo::exists(backup))
        return true;
    const QString out = PLVFileOperations::temporaryName(backup);
    if (!PLVFileOperations::moveFile(backup, out))
        return false;
    m_backupSteps.append({backup, out, false});
    m_givenWay.append(out);
    return true;
}

bool PLVProjectSaver::moveBackup(const QString& from, const QString& to)
{
    if (!QFileInfo::exists(from))
        return true;
    // A backup still in the way stays: it is never replaced.
    if (QFileInfo::exists(to) || !PLVFileOperations::moveFile(from, to))
        return false;
    m_backupSteps.append({from, to, false});
    return true;
}

void PLVProjectSaver::undoBackupSteps()
{
    for (int i = m_backupSteps.size() - 1; i >= 0; --i) {
        const BackupStep& step = m_backupSteps.at(i);
        const bool undone = step.secondName
            ? QFile::remove(step.to)
            : !QFileInfo::exists(step.from) && PLVFileOperations::moveFile(step.to, step.from);
        // A step that stays keeps the steps before it: none may take its file's name.
        if (!undone)
            break;
    }
    m_backupSteps.clear();
    m_givenWay.clear();
}

void PLVProjectSaver::removeGivenWay()
{
    for (const QString& out : qAsConst(m_givenWay)) {
        if (!QFile::remove(out))
            fileWarning(kBackupDeleteFailed, out);
    }
    m_backupSteps.clear();
    m_givenWay.clear();
}

PLVProjectSaver::Result PLVProjectSaver::saveAs(const QString& target, PLVWaitCursor& cursor)
{
    // The target's lock is claimed before anything is written beside the target, and the old
    // one is given up only once everything is there: no other instance opens either meanwhile.
    // A user data file that cannot be made there fails the save when it is its turn.
    if (m_targetLock.claim(PLVProjectPaths::userData(target)) == PLVProjectLock::HeldElsewhere) {
        showTargetInUse(target);
        return Refused;
    }
    // A working copy that a crashed instance left after the look before the save holds its
    // unsaved work. With the lock held no other instance makes one now.
    const QString newWorkingCopy = PLVProjectPaths::workingCopy(target);
    if (QFileInfo::exists(newWorkingCopy)) {
        showTargetInUse(target);
        return Refused;
    }
    const QString workingCopy = m_project->m_filepathWorkingCopy;
    const PLVFileOperations::Volume volume =
        PLVFileOperations::volumeOf(QFileInfo(target).absolutePath());
    if (volume.valid && volume.available >= 0
        && !checkSpace(volume.name,
                       missingForSaveAs(volume.available, sizeIfExists(target),
                                        QFileInfo(workingCopy).size()),
                       cursor))
        return Failed;

    // An existing target is replaced in one step, never deleted first. A new name that the
    // save cannot finish is taken away again.
    const bool newName = !QFileInfo::exists(target);
    const auto removeNewTarget = [&]() {
        if (newName)
            QFile::remove(target);
    };
    if (!PLVFileOperations::copyFile(workingCopy, target)) {
        fileError(kWorkingCopyCopyFailed);
        return Failed;
    }
    // Onto another drive the working copy is copied whole before the old one goes. Only the
    // journal of a working copy that is gone can be left here.
    PLVFileOperations::removeDatabaseFile(newWorkingCopy);
    if (!PLVFileOperations::moveFile(workingCopy, newWorkingCopy)) {
        removeNewTarget();
        fileError(kWorkingCopyCopyFailed);
        return Failed;
    }
    m_project->m_filepathWorkingCopy = newWorkingCopy;

    // The user data file goes over by its content (a new project's names this user now).
    PLVProjectLock& lock = m_project->m_lock;
    const QByteArray userData = lock.isHeld() ? lock.contents() : PLVUserDataFile::contents(false);
    if (!m_targetLock.isHeld() || !m_targetLock.write(userData)) {
        fileError(kUserDataCopyFailed);
        // The project keeps its old name; only where its working copy cannot go back
        // does it follow the working copy to the new one.
        if (PLVFileOperations::moveFile(newWorkingCopy, workingCopy)) {
            m_project->m_filepathWorkingCopy = workingCopy;
            removeNewTarget();
        } else {
            m_project->m_filepath = target;
        }
        return Failed;
    }
    lock.release(true);
    lock = std::move(m_targetLock);
    m_project->m_userDataFilepath = lock.path();
    m_project->m_filepath = target;
    return Saved;
}

bool PLVProjectSaver::checkSpace(const QString& volumeName, qint64 missing,
                                 PLVWaitCursor& cursor)
{
    if (missing <= 0)
        return true;
    cursor.hide();
    QMessageBox::critical(g_mainWindow, PLVProject::tr("Speicherplatz nicht ausreichend"),
                          notEnoughSpaceText(volumeName, missing));
    return false;
}

QString PLVProjectSaver::notEnoughSpaceText(const QString& volumeName, qint64 missing)
{
    return PLVProject::tr("Auf dem Ziellaufwerk %1 steht nicht genügend Speicherplatz zur "
                          "Verfügung, um das Projekt zu speichern.\nGeben Sie mindestens %2 MB "
                          "Speicherplatz frei und versuchen Sie es erneut.")
        .arg(volumeName)
        .arg(PLVProjectOpener::megabytesMissing(missing));
}

int PLVProjectSaver::fail(PLVWaitCursor& cursor)
{
    m_targetLock.release(m_targetLock.madeFile());
    m_project->deleteRetiredModels();
    PLVProjectOpener::detachConnection(m_project);
    m_project->reopenWorkingCopy();
    g_projectModified = m_modifiedBefore;
    cursor.hide();
    return Failed;
}

qint64 PLVProjectSaver::missingForSaveInPlace(qint64 available, qint64 workingCopySize)
{
    // The new file is written while every backup still takes its room.
    return workingCopySize - available;
}

qint64 PLVProjectSaver::missingForSaveAs(qint64 available, qint64 existingTargetSize,
                                         qint64 workingCopySize)
{
    // The copy is written before an existing target gives way; moving the working copy to
    // another volume needs its size once more.
    return qMax(workingCopySize - available,
                2 * workingCopySize - (available + existingTargetSize));
}
