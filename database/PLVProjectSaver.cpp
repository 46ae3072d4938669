#include "PLVProjectSaver.h"

#include "PLVBackupFiles.h"
#include "PLVFileOperations.h"
#include "PLVGlobals.h"
#include "PLVHelper.h"
#include "PLVMainWindow.h"
#include "PLVProject.h"
#include "PLVProjectOpener.h"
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

int PLVProjectSaver::save(const QString& target)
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

    const bool inPlace = target.isEmpty() || isSameFile(target);
    // Refusals come before the views are detached: the project stays as it is.
    if (inPlace ? refuseReadOnly(m_project->m_filepath) : refuseOpenTarget(target))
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
    if (!(inPlace ? saveInPlace(cursor) : saveAs(target, cursor)))
        return fail(cursor);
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

bool PLVProjectSaver::refuseOpenTarget(const QString& target)
{
    // A working copy beside the target belongs to an instance that has it open, or holds
    // unsaved work of a crashed one: overwriting the file would undercut either. An instance
    // that is opening the target holds its lock before it makes a working copy.
    if (!QFileInfo::exists(target + QStringLiteral(".workingcopy"))
        && !PLVProjectLock::isHeldElsewhere(target + QStringLiteral(".udf")))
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
    const int slotCount = PLVBackupFiles::numberOfBackupsToKeep();
    if (slotCount >= 1)
        keepBackups(slotCount);
    const QString temporary = PLVFileOperations::temporaryName(file);
    if (!PLVFileOperations::replaceFile(temporary, file)) {
        QFile::remove(temporary);
        fileWarning(kCopyFailed, workingCopy);
        undoBackupSteps();
        return false;
    }
    removeSetAside();
    return true;
}

void PLVProjectSaver::keepBackups(int slotCount)
{
    const QString file = m_project->m_filepath;
    m_backupSteps.clear();
    m_setAside.clear();
    // A later save of the same opening only replaces the newest backup, so each opening adds
    // at most one older state. The backup that gives way is set aside until the new file is
    // in place.
    setAside(PLVBackupFiles::slotName(file, m_project->m_saved ? 0 : slotCount - 1));
    if (!m_project->m_saved) {
        for (int slot = slotCount - 1; slot >= 1; --slot)
            moveBackup(PLVBackupFiles::slotName(file, slot - 1),
                       PLVBackupFiles::slotName(file, slot));
    }
    if (!QFileInfo::exists(file))
        return;
    const QString newest = PLVBackupFiles::slotName(file, 0);
    bool stillAtFile = true;
    if (PLVFileOperations::addSecondName(file, newest, &stillAtFile))
        m_backupSteps.append({file, newest, stillAtFile});
    else
        fileWarning(kBackupRenameFailed, newest);
}

void PLVProjectSaver::setAside(const QString& backup)
{
    if (!QFileInfo::exists(backup))
        return;
    const QString aside = PLVFileOperations::temporaryName(backup);
    if (!PLVFileOperations::moveFile(backup, aside)) {
        fileWarning(kBackupDeleteFailed, backup);
        return;
    }
    m_backupSteps.append({backup, aside, false});
    m_setAside.append(aside);
}

void PLVProjectSaver::moveBackup(const QString& from, const QString& to)
{
    if (!QFileInfo::exists(from))
        return;
    // A backup still in the way stays: it is never replaced.
    if (QFileInfo::exists(to) || !PLVFileOperations::moveFile(from, to)) {
        fileWarning(kBackupRenameFailed, from);
        return;
    }
    m_backupSteps.append({from, to, false});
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
    m_setAside.clear();
}

void PLVProjectSaver::removeSetAside()
{
    for (const QString& aside : qAsConst(m_setAside)) {
        if (!QFile::remove(aside))
            fileWarning(kBackupDeleteFailed, aside);
    }
    m_backupSteps.clear();
    m_setAside.clear();
}

bool PLVProjectSaver::saveAs(const QString& target, PLVWaitCursor& cursor)
{
    // The target's lock is claimed before anything is written beside the target, and the old
    // one is given up only once everything is there: no other instance opens either meanwhile.
    // A user data file that cannot be made there fails the save when it is its turn.
    if (m_targetLock.claim(target + QStringLiteral(".udf")) == PLVProjectLock::HeldElsewhere) {
        showTargetInUse(target);
        return false;
    }
    const QString workingCopy = m_project->m_filepathWorkingCopy;
    const PLVFileOperations::Volume volume =
        PLVFileOperations::volumeOf(QFileInfo(target).absolutePath());
    if (volume.valid && volume.available >= 0
        && !checkSpace(volume.name,
                       missingForSaveAs(volume.available, sizeIfExists(target),
                                        QFileInfo(workingCopy).size()),
                       cursor))
        return false;

    // An existing target is replaced in one step, never deleted first.
    if (!PLVFileOperations::copyFile(workingCopy, target)) {
        fileError(kWorkingCopyCopyFailed);
        return false;
    }
    // Onto another drive the working copy is copied whole before the old one goes.
    const QString newWorkingCopy = target + QStringLiteral(".workingcopy");
    PLVFileOperations::removeDatabaseFile(newWorkingCopy);
    if (!PLVFileOperations::moveFile(workingCopy, newWorkingCopy)) {
        fileError(kWorkingCopyCopyFailed);
        return false;
    }
    m_project->m_filepathWorkingCopy = newWorkingCopy;

    // The user data file goes over by its content (a new project's names this user now).
    PLVProjectLock& lock = m_project->m_lock;
    const QByteArray userData = lock.isHeld() ? lock.contents() : PLVUserDataFile::contents(false);
    if (!m_targetLock.isHeld() || !m_targetLock.write(userData)) {
        fileError(kUserDataCopyFailed);
        // The project keeps its old name; only where its working copy cannot go back
        // does it follow the working copy to the new one.
        if (PLVFileOperations::moveFile(newWorkingCopy, workingCopy))
            m_project->m_filepathWorkingCopy = workingCopy;
        else
            m_project->m_filepath = target;
        return false;
    }
    lock.release(true);
    lock = std::move(m_targetLock);
    m_project->m_userDataFilepath = lock.path();
    m_project->m_filepath = target;
    return true;
}

bool PLVProjectSaver::checkSpace(const QString& volumeName, qint64 missing,
                                 PLVWaitCursor& cursor)
{
    if (missing <= 0)
        return true;
    cursor.hide();
    QMessageBox::critical(
        g_mainWindow, PLVProject::tr("Speicherplatz nicht ausreichend"),
        PLVProject::tr("Auf dem Ziellaufwerk %1 steht nicht genügend Speicherplatz zur "
                       "Verfügung, um das Projekt zu speichern.\nGeben Sie mindestens %2 MB "
                       "Speicherplatz frei und versuchen Sie es erneut.")
            .arg(volumeName)
            .arg(PLVProjectOpener::megabytesMissing(missing)));
    return false;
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
