#include "PLVProjectOpener.h"

#include "PLVAutomaticImport.h"
#include "PLVBackupFiles.h"
#include "PLVDatabaseCheck.h"
#include "PLVFileOperations.h"
#include "PLVGlobals.h"
#include "PLVIdCounters.h"
#include "PLVMainWindow.h"
#include "PLVProject.h"
#include "PLVProjectLock.h"
#include "PLVProjectPaths.h"
#include "PLVScopedConnection.h"
#include "PLVUserDataFile.h"
#include "PLVWaitCursor.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {
// Another instance holds its working copy for good; a short wait is enough to tell.
const int kLeftoverBusyTimeoutMs = 250;

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The database driver speaks English only: its text follows the German sentence as a detail.
QString openErrorText(const QString& driverText)
{
    return PLVProject::tr("Beim Öffnen des gewählten Projekts ist ein Fehler aufgetreten!")
           + QStringLiteral("\n\n") + driverText;
}

// While it lives, commits on the project connection do not wait until the file is on the
// disk, when noDiskWait is set; the setting before is put back. For writes to a fresh working
// copy: it holds nothing the project file does not, and a lost copy is made anew.
class DiskWaitSuspension
{
public:
    explicit DiskWaitSuspension(bool noDiskWait)
    {
        QSqlQuery pragma(PLVProject::database());
        if (noDiskWait && pragma.exec(QStringLiteral("PRAGMA synchronous")) && pragma.next()) {
            m_synchronous = pragma.value(0);
            pragma.exec(QStringLiteral("PRAGMA synchronous = OFF"));
        }
    }
    ~DiskWaitSuspension()
    {
        if (m_synchronous.isValid())
            QSqlQuery(PLVProject::database())
                .exec(QStringLiteral("PRAGMA synchronous = %1").arg(m_synchronous.toInt()));
    }

private:
    QVariant m_synchronous;
    Q_DISABLE_COPY(DiskWaitSuspension)
};

bool parseVersion(const QString& text, int* major, int* minor)
{
    bool majorOk = false;
    bool minorOk = false;
    *major = text.section(QLatin1Char('.'), 0, 0).toInt(&majorOk);
    *minor = text.section(QLatin1Char('.'), 1, 1).toInt(&minorOk);
    return majorOk && minorOk;
}
}

PLVProjectOpener::PLVProjectOpener(PLVProject* project)
    : m_project(project)
{
}

bool PLVProjectOpener::open(const QString& chosenFile, bool* showGenericError)
{
    *showGenericError = true;
    if (m_project->m_valid)
        return false;
    if (!QFileInfo::exists(chosenFile)) {
        QMessageBox::critical(g_mainWindow, PLVProject::tr("Dateifehler"),
                              PLVProject::tr("Die Datei\n%1\nexistiert nicht.")
                                  .arg(native(chosenFile)));
        if (g_mainWindow)
            g_mainWindow->removeRecentFile(chosenFile);
        *showGenericError = false;
        return false;
    }
    // Everything is worked out beside the real file, so that an instance that opens it through
    // a link and one that opens it by its own name meet at the same lock and working copy.
    const QString file = PLVFileOperations::realPath(chosenFile);
    // SQLite would wait for a writer on a named pipe for good; a device or a socket is no
    // project either. Nothing is made beside them.
    if (!PLVFileOperations::isRegularFile(file)) {
        QMessageBox::critical(g_mainWindow, PLVProject::tr("Dateifehler"),
                              openErrorText(native(chosenFile) + QLatin1Char('\n')
                                            + PLVFileOperations::notRegularFileText()));
        *showGenericError = false;
        return false;
    }
    if (!PLVProjectPaths::namesFit(file)) {
        PLVProjectPaths::reportNameTooLong(file);
        *showGenericError = false;
        return false;
    }

    m_project->m_userDataFilepath = PLVProjectPaths::userData(file);
    PLVWaitCursor cursor;
    // Which instance opens the project is settled here, in one step, before anything is looked
    // at: the one that holds the lock on the user data file, and holds it while the project is
    // open, saves included. Everything beside the project file is then this instance's alone.
    PLVProjectLock& lock = m_project->m_lock;
    QString lockError;
    switch (lock.claim(m_project->m_userDataFilepath, &lockError)) {
    case PLVProjectLock::HeldElsewhere: {
        QStringList lines;
        PLVUserDataFile::read(m_project->m_userDataFilepath, 4, &lines);
        reportInUse(lines, cursor);
        *showGenericError = false;
        return false;
    }
    case PLVProjectLock::Failed:
        cursor.hide();
        QMessageBox::critical(
            g_mainWindow, PLVProject::tr("Dateifehler"),
            openErrorText(PLVProject::tr("Die User Data Datei\n%1\nkonnte nicht angelegt werden.")
                              .arg(native(m_project->m_userDataFilepath))
                          + QStringLiteral("\n") + lockError));
        *showGenericError = false;
        return false;
    case PLVProjectLock::Claimed:
        break;
    }

    if (openClaimed(file, cursor, showGenericError))
        return true;
    // A failed opening takes away the user data file that it made or wrote, unless that names
    // who left the working copy that stays beside the project file.
    const QString workingCopy = PLVProjectPaths::workingCopy(file);
    lock.release(lock.isWritten() ? !QFileInfo::exists(workingCopy) : lock.madeFile());
    return false;
}

bool PLVProjectOpener::openClaimed(const QString& file, PLVWaitCursor& cursor,
                                   bool* showGenericError)
{
    const QString workingCopy = PLVProjectPaths::workingCopy(file);
    LeftoverVerdict leftover = OpenAfresh;
    if (QFileInfo::exists(workingCopy)) {
        leftover = judgeLeftover(file, workingCopy, cursor, showGenericError);
        if (leftover == Refuse)
            return false;
    }
    // From here on the user data file names this instance to any other that finds the project
    // in use. A failure to write it is no reason not to open.
    m_project->m_lock.write(PLVUserDataFile::contents(true));

    bool openDamaged = false;
    if (leftover == Keep) {
        cursor.hide();
        QMessageBox::information(
            g_mainWindow, PLVProject::tr("Datei öffnen"),
            PLVProject::tr("Die letzte Bearbeitung der Mängel-Datei wurde nicht ordnungsgemäß "
                           "abgeschlossen.\nDer letzte Bearbeitungsstand wird geöffnet. "
                           "Speichern Sie die Datei, wenn Sie diesen Stand behalten wollen."));
        cursor.show();
    } else {
        bool tooNew = false;
        bool damaged = false;
        {
            PLVScopedConnection test(QStringLiteral("VERSIONTEST"), file,
                                     PLVScopedConnection::ReadOnly);
            if (!test.isOpen()) {
                cursor.hide();
                QMessageBox::warning(nullptr, PLVProject::tr("Datenbankfehler"),
                                     openErrorText(test.errorText()));
                *showGenericError = false;
                return false;
            }
            QSqlQuery query(test.database());
            query.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
            query.prepare(QStringLiteral("SELECT value FROM meta WHERE key = :fileversion"));
            query.bindValue(QStringLiteral(":fileversion"), QStringLiteral("fileversion"));
            if (query.exec() && query.next())
                tooNew = isNewerFileVersion(query.value(0).toString());
            query.finish();
            if (!tooNew)
                damaged = PLVDatabaseCheck::integrity(test.database()) != QLatin1String("ok");
        }
        if (damaged) {
            cursor.hide();
            switch (offerRestore(file)) {
            case Restored:
                // Again from the start, still under this instance's lock.
                return openClaimed(file, cursor, showGenericError);
            case RestoreFailed:
                return false;
            case Cancelled:
                *showGenericError = false;
                return false;
            case OpenDamaged:
                openDamaged = true;
                cursor.show();
                break;
            }
        }
        if (tooNew) {
            cursor.hide();
            QMessageBox::critical(g_mainWindow, PLVProject::tr("Datei öffnen"),
                                  PLVProject::tr("Die Datei kann nicht geöffnet werden, da sie "
                                                 "mit einer neueren Programmversion erstellt "
                                                 "wurde."));
            *showGenericError = false;
            return false;
        }
        if (!checkSpace(file, cursor))
            return false;
        PLVProject::reachStep(PLVProject::Step::OpeningChecked);
        // A journal left beside the name would be played back into the fresh copy. The copy
        // takes the name only when it is complete.
        PLVFileOperations::removeDatabaseFile(workingCopy);
        if (!PLVFileOperations::copyToTemporary(file, workingCopy, nullptr, false)
            || !PLVFileOperations::replaceFile(PLVFileOperations::temporaryName(workingCopy),
                                               workingCopy)) {
            QFile::remove(PLVFileOperations::temporaryName(workingCopy));
            cursor.hide();
            QMessageBox::critical(g_mainWindow, PLVProject::tr("Dateifehler"),
                                  PLVProject::tr("Die Working Copy Datei konnte nicht erstellt "
                                                 "werden."));
            return false;
        }
    }

    // A copy of a read-only project file is read-only as well.
    QFileInfo workingCopyInfo(workingCopy);
    if (!workingCopyInfo.isWritable())
        QFile::setPermissions(workingCopy, workingCopyInfo.permissions() | QFile::WriteOwner);
    if (!PLVFileOperations::canReplace(file)) {
        cursor.hide();
        QMessageBox::warning(
            g_mainWindow, PLVProject::tr("Datei-Warnung"),
            PLVProject::tr("Sie haben keine Schreibrechte für die Datei %1.\nWenn Sie die Datei "
                           "speichern wollen, können Sie dies nur unter einem anderen Namen oder "
                           "in einen anderen Ordner.\nWählen Sie hierzu im Menü 'Datei' den "
                           "Menüpunkt 'Speichern unter'.")
                .arg(native(file)));
        cursor.show();
    }

    // A failed opening takes away the working copy it made; one taken over from a crash holds
    // the user's last edits and stays for the next attempt.
    const bool madeWorkingCopy = leftover != Keep;
    const auto removeWorkingCopyMade = [&]() {
        if (madeWorkingCopy)
            PLVFileOperations::removeDatabaseFile(workingCopy);
    };
    if (!attachAndProbe(workingCopy, madeWorkingCopy, cursor, showGenericError)) {
        removeWorkingCopyMade();
        return false;
    }
    if (!m_project->readTableSchemas().contains(QStringLiteral("plv"))) {
        detachConnection(m_project);
        removeWorkingCopyMade();
        cursor.hide();
        QMessageBox::warning(nullptr, PLVProject::tr("Datenbankfehler"),
                             PLVProject::tr("Tabelle PLV fehlt"));
        return false;
    }

    // Before any model can draw an id. The counters of a fresh copy are raised again from the
    // tables at the next opening if lost. Counters that could not be checked might hand out ids
    // in use: the opening ends like the other checks, unless the user has chosen to open a
    // damaged file, whose unreadable tables then refuse their writes themselves.
    QSqlError counterError;
    bool countersRaised = false;
    {
        const DiskWaitSuspension noWait(madeWorkingCopy);
        countersRaised = PLVIdCounters::raiseToTables(PLVProject::database(), &counterError,
                                                      openDamaged);
    }
    if (!countersRaised) {
        detachConnection(m_project);
        removeWorkingCopyMade();
        cursor.hide();
        QMessageBox::warning(nullptr, PLVProject::tr("Datenbankfehler"),
                             openErrorText(counterError.text()));
        *showGenericError = false;
        return false;
    }

    m_project->initTableModels();
    m_project->m_valid = true;
    m_project->m_newProject = false;
    m_project->m_saved = false;
    m_project->m_filepath = file;
    m_project->m_filepathWorkingCopy = workingCopy;
    m_project->loadFileVersion();
    g_projectModified = false;
    cursor.hide();

    emit m_project->projectOpened();
    m_project->notifyMainWindowProjectLabel();
    m_project->notifyMainWindowImportActions();
    // The edits taken over from a crash are in no project file yet: closing asks to save them.
    if (leftover == Keep)
        g_projectModified = true;

    const int mode = m_project->readAutomaticImportMode();
    if (mode == PLVProject::AutomaticImportNewRecords || mode == PLVProject::AutomaticImportUpdate)
        PLVAutomaticImport::run(m_project, mode == PLVProject::AutomaticImportNewRecords);
    return true;
}

PLVProjectOpener::LeftoverVerdict PLVProjectOpener::judgeLeftover(const QString& file,
                                                                  const QString& workingCopy,
                                                                  PLVWaitCursor& cursor,
                                                                  bool* showGenericError)
{
    bool inUse = false;
    bool damaged = false;
    {
        PLVScopedConnection lock(QStringLiteral("VLBLOCK"), workingCopy,
                                 PLVScopedConnection::ReadWrite, kLeftoverBusyTimeoutMs);
        if (!lock.isOpen()) {
            cursor.hide();
            QMessageBox::warning(nullptr, PLVProject::tr("Datenbankfehler"),
                                 openErrorText(lock.errorText()));
            *showGenericError = false;
            return Refuse;
        }
        // A damaged copy is not written to: it is set aside as it is.
        QSqlError error;
        QString integrity;
        const PLVDatabaseCheck::ProbeResult probe =
            PLVDatabaseCheck::writeProbeIfIntact(lock.database(), &error, &integrity);
        if (probe == PLVDatabaseCheck::ProbeLocked) {
            inUse = true;
        } else {
            damaged = integrity != QLatin1String("ok");
            // An intact copy that cannot be written (read-only, disk full, I/O error) is
            // reported as what it is: it is neither in use nor to be set aside.
            if (probe == PLVDatabaseCheck::ProbeFailed && !damaged) {
                cursor.hide();
                QMessageBox::warning(nullptr, PLVProject::tr("Datenbankfehler"),
                                     openErrorText(error.text()));
                *showGenericError = false;
                return Refuse;
            }
        }
    }

    // What the user data file held before this instance claimed it.
    const PLVProjectLock& userData = m_project->m_lock;
    const QStringList lines = PLVUserDataFile::parse(userData.previousContents(), 4);
    if (inUse) {
        // Held through SQLite's lock alone: an instance that does not lock the user data file.
        reportInUse(lines, cursor);
        *showGenericError = false;
        return Refuse;
    }

    if (!damaged && !userData.madeFile() && PLVUserDataFile::belongsToThisUser(lines))
        return Keep;
    // Work that is not continued (another user's or computer's, nobody's known, or damaged) is
    // set aside and told, never deleted: only the user decides that it may go. The user data
    // file is this instance's now and is written anew.
    if (holdsNothingUnsaved(file, workingCopy, damaged))
        return deleteLeftover(workingCopy, cursor) ? OpenAfresh : Refuse;
    QString setAside;
    if (!setAsideLeftover(file, workingCopy, &setAside, cursor)) {
        *showGenericError = false;
        return Refuse;
    }
    reportSetAside(lines, damaged, setAside, cursor);
    return OpenAfresh;
}

bool PLVProjectOpener::holdsNothingUnsaved(const QString& file, const QString& workingCopy,
                                           bool damaged)
{
    // A journal that the checks could not play back holds part of the copy's last state.
    if (QFileInfo::exists(PLVProjectPaths::journal(workingCopy)))
        return false;
    // A crash before the copy was written leaves it empty.
    if (QFileInfo(workingCopy).size() == 0)
        return true;
    if (damaged)
        return false;
    PLVScopedConnection leftover(QStringLiteral("LEFTOVERTEST"), workingCopy,
                                 PLVScopedConnection::ReadOnly);
    PLVScopedConnection project(QStringLiteral("PROJECTTEST"), file,
                                PLVScopedConnection::ReadOnly);
    // The rows first: a copy with work of its own usually differs in its counts at once. Only
    // a copy like the project file costs the project file's check, which it needs: beside a
    // damaged project file the copy may be the only intact state.
    return leftover.isOpen() && project.isOpen()
           && PLVDatabaseCheck::holdSameRows(leftover.database(), project.database())
           && PLVDatabaseCheck::integrity(project.database()) == QLatin1String("ok");
}

bool PLVProjectOpener::setAsideLeftover(const QString& file, const QString& workingCopy,
                                        QString* setAside, PLVWaitCursor& cursor)
{
    *setAside = PLVBackupFiles::unsavedStateName(file);
    // A rename in the folder: the state is at every moment whole under one of the two names.
    // Its journal, where one is left, goes along to the name SQLite looks for it under.
    const QString journal = PLVProjectPaths::journal(workingCopy);
    QString error;
    bool moved = PLVFileOperations::moveFile(workingCopy, *setAside, &error);
    if (moved && QFileInfo::exists(journal)
        && !PLVFileOperations::moveFile(journal, PLVProjectPaths::journal(*setAside), &error)) {
        // The copy goes back to its journal.
        PLVFileOperations::moveFile(*setAside, workingCopy);
        moved = false;
    }
    if (moved)
        return true;
    cursor.hide();
    QMessageBox::critical(
        g_mainWindow, PLVProject::tr("Dateifehler"),
        PLVProject::tr("Der letzte, nicht gespeicherte Bearbeitungsstand der Mängel-Datei in "
                       "der Datei\n%1\nkonnte nicht unter dem neuen Namen\n%2\nabgelegt "
                       "werden. Damit nichts verloren geht, wird das Projekt nicht geöffnet.\n"
                       "Schließen Sie Programme, die diese Datei geöffnet haben, prüfen Sie, ob "
                       "Sie in diesem Ordner Dateien umbenennen dürfen, und versuchen Sie es "
                       "erneut.")
                .arg(native(workingCopy), native(*setAside))
            + QStringLiteral("\n\n") + error);
    return false;
}

void PLVProjectOpener::reportSetAside(const QStringList& userData, bool damaged,
                                      const QString& setAside, PLVWaitCursor& cursor)
{
    QString who;
    if (userData.size() >= 4)
        who = PLVProject::tr("Die letzte Bearbeitung der Mängel-Datei durch den Benutzer %1 auf "
                             "dem Computer %2 vom %3 %4 Uhr wurde nicht ordnungsgemäß "
                             "abgeschlossen und nicht gespeichert.")
                  .arg(userData.at(0), userData.at(1), userData.at(2), userData.at(3));
    else if (userData.size() >= 2)
        who = PLVProject::tr("Die letzte Bearbeitung der Mängel-Datei durch den Benutzer %1 auf "
                             "dem Computer %2 wurde nicht ordnungsgemäß abgeschlossen und nicht "
                             "gespeichert.")
                  .arg(userData.at(0), userData.at(1));
    else
        who = PLVProject::tr("Die letzte Bearbeitung der Mängel-Datei wurde nicht ordnungsgemäß "
                             "abgeschlossen und nicht gespeichert. Von wem sie stammt, ist nicht "
                             "bekannt.");
    const QString where =
        damaged ? PLVProject::tr("Dieser Bearbeitungsstand ist beschädigt. Er wurde in der "
                                 "Datei\n%1\nabgelegt. Sie können versuchen, diese Datei als "
                                 "Projekt zu öffnen, um noch lesbare Daten daraus zu "
                                 "übernehmen.\nDie Projektdatei wird ohne diesen Stand geöffnet.")
                : PLVProject::tr("Dieser Bearbeitungsstand wurde in der Datei\n%1\nabgelegt. Sie "
                                 "können diese Datei als Projekt öffnen.\nDie Projektdatei wird "
                                 "ohne diesen Stand geöffnet.");
    cursor.hide();
    QMessageBox::warning(g_mainWindow, PLVProject::tr("Datei öffnen"),
                         who + QStringLiteral("\n\n") + where.arg(native(setAside)));
    cursor.show();
}

void PLVProjectOpener::reportInUse(const QStringList& userData, PLVWaitCursor& cursor)
{
    QString text;
    if (!userData.isEmpty()) {
        QStringList lines = userData;
        while (lines.size() < 4)
            lines << QString();
        text = PLVProject::tr("Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist "
                              "von\nUser: %1\nComputer: %2\nseit dem %3 %4 Uhr.")
                   .arg(lines.at(0), lines.at(1), lines.at(2), lines.at(3));
    } else {
        text = PLVProject::tr("Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist.");
    }
    cursor.hide();
    QMessageBox::critical(g_mainWindow, PLVProject::tr("Datenbank in Bearbeitung"), text);
}

bool PLVProjectOpener::deleteLeftover(const QString& path, PLVWaitCursor& cursor)
{
    if (PLVFileOperations::removeDatabaseFile(path))
        return true;
    m_project->m_userDataFilepath.clear();
    cursor.hide();
    QMessageBox::warning(g_mainWindow, PLVProject::tr("Dateifehler"),
                         PLVProject::tr("Löschen der Datei\n%1\n fehlgeschlagen.")
                             .arg(native(path)));
    return false;
}

PLVProjectOpener::RestoreOutcome PLVProjectOpener::offerRestore(const QString& file)
{
    const QString damagedText =
        PLVProject::tr("Die interne Struktur der Mängel-Datenbank ist beschädigt.\nWenn Sie mit "
                       "dieser Datenbank weiterarbeiten, drohen Datenverluste!\n");
    int count = 0;
    const QString backup = PLVBackupFiles::newestIntactBackup(file, &count);

    QMessageBox box(g_mainWindow);
    box.setWindowTitle(PLVProject::tr("Beschädigte Datenbank-Datei"));
    box.setIcon(QMessageBox::Critical);
    if (backup.isEmpty()) {
        box.setText(damagedText
                    + (count == 0
                           ? PLVProject::tr("Es existieren keine Backup-Dateien. Wenn sie über "
                                            "Sicherungskopien dieser Datei verfügen, stellen Sie "
                                            "diese wieder her.\n")
                           : PLVProject::tr("Die Backup-Dateien sind ebenfalls beschädigt. Wenn "
                                            "sie über Sicherungskopien dieser Datei verfügen, "
                                            "stellen Sie diese wieder her.\n")));
        QPushButton* cancel = box.addButton(PLVProject::tr("Abbrechen"), QMessageBox::AcceptRole);
        box.addButton(PLVProject::tr("Beschädigte Datei öffnen"), QMessageBox::RejectRole);
        box.exec();
        return box.clickedButton() == cancel ? Cancelled : OpenDamaged;
    }

    const QString backupDate =
        QLocale().toString(QFileInfo(backup).lastModified().date(), QLocale::ShortFormat);
    box.setText(damagedText
                + PLVProject::tr("Das neueste unbeschädigte Backup stammt vom %1.\nSoll dieses "
                                 "Backup wiederhergestellt werden (empfohlen)?")
                      .arg(backupDate));
    QPushButton* restore =
        box.addButton(PLVProject::tr("Backup wiederherstellen"), QMessageBox::AcceptRole);
    box.addButton(PLVProject::tr("Beschädigte Datei öffnen"), QMessageBox::RejectRole);
    box.exec();
    if (box.clickedButton() != restore)
        return OpenDamaged;

    QString newName;
    QString errorText;
    if (PLVBackupFiles::restoreBackup(file, backup, &newName, &errorText)
        == PLVBackupFiles::Restored) {
        QMessageBox::information(g_mainWindow, PLVProject::tr("Backup wiederherstellen"),
                                 PLVProject::tr("Die Datei wurde erfolgreich wiederhergestellt "
                                                "und wird jetzt geöffnet.\nDie beschädigte Datei "
                                                "wurde umbenannt in %2.")
                                     .arg(newName));
        return Restored;
    }
    QMessageBox::information(g_mainWindow, PLVProject::tr("Backup wiederherstellen"),
                             PLVProject::tr("Die Datei konnte nicht wiederhegestellt werden.\n")
                                 + errorText);
    return RestoreFailed;
}

PLVProjectOpener::SpaceVerdict PLVProjectOpener::spaceForOpening(qint64 available,
                                                                 qint64 fileSize)
{
    if (available - fileSize < 0)
        return NotEnoughSpace;
    if (available < 3 * fileSize)
        return LittleSpace;
    return EnoughSpace;
}

bool PLVProjectOpener::checkSpace(const QString& file, PLVWaitCursor& cursor)
{
    const QFileInfo info(file);
    const PLVFileOperations::Volume volume = PLVFileOperations::volumeOf(info.absolutePath());
    if (!volume.valid || volume.available < 0)
        return true;
    switch (spaceForOpening(volume.available, info.size())) {
    case NotEnoughSpace:
        cursor.hide();
        QMessageBox::critical(
            g_mainWindow, PLVProject::tr("Speicherplatz nicht ausreichend"),
            PLVProject::tr("Auf dem Laufwerk %1 steht nicht genügend Speicherplatz zur "
                           "Verfügung, um das Projekt zu öffnen.\nGeben Sie mindestens %2 MB "
                           "Speicherplatz frei und versuchen Sie es erneut.")
                .arg(volume.name)
                .arg(megabytesMissing(info.size() - volume.available)));
        return false;
    case LittleSpace:
        cursor.hide();
        QMessageBox::warning(g_mainWindow, PLVProject::tr("Speicherplatz"),
                             PLVProject::tr("Sie sollten auf dem Laufwerk %1 Speicherplatz "
                                            "freigeben, da es sonst zu Problemen beim Speichern "
                                            "des Projekts kommen kann.")
                                 .arg(volume.name));
        cursor.show();
        return true;
    case EnoughSpace:
        break;
    }
    return true;
}

bool PLVProjectOpener::attachAndProbe(const QString& workingCopy, bool freshCopy,
                                      PLVWaitCursor& cursor, bool* showGenericError)
{
    QString error;
    if (!attachConnection(workingCopy, &error)) {
        cursor.hide();
        QMessageBox::warning(nullptr, PLVProject::tr("Datenbankfehler"), openErrorText(error));
        *showGenericError = false;
        return false;
    }
    // With the probe's write the connection takes the exclusive lock on the working copy and
    // keeps it while the project is open: that is how other instances see it is in use.
    // The commit of a fresh copy's probe does not wait until the whole copy is on the disk,
    // which for a large project took longer than the copy itself.
    QSqlError probeError;
    PLVDatabaseCheck::ProbeResult probe = PLVDatabaseCheck::ProbeOk;
    {
        const DiskWaitSuspension noWait(freshCopy);
        probe = PLVDatabaseCheck::writeProbe(PLVProject::database(), &probeError);
    }
    if (probe != PLVDatabaseCheck::ProbeOk) {
        detachConnection(m_project);
        cursor.hide();
        QMessageBox::warning(nullptr, PLVProject::tr("SQL Error"),
                             openErrorText(probeError.text()));
        *showGenericError = false;
        return false;
    }
    return true;
}

void PLVProjectOpener::reopenWorkingCopy()
{
    QString error;
    if (!attachConnection(m_project->m_filepathWorkingCopy, &error)) {
        // The project is closed; its working copy and user data file stay for the next
        // opening.
        m_project->m_lock.release(false);
        reportClosedAfterFailure(m_project->m_filepathWorkingCopy, error);
        return;
    }
    // newProject stays as it was: a new project whose first save failed is still new and
    // must be saved under a name.
    m_project->m_valid = true;
    m_project->initTableModels();
    emit m_project->projectOpened();
}

void PLVProjectOpener::reportClosedAfterFailure(const QString& workingCopy, const QString& error)
{
    // Nothing deletes the working copy of a project that is not open: the next opening of the
    // project file takes it up as the last state of editing.
    QString text = PLVProject::tr("Das Projekt konnte nicht wieder geöffnet werden und wurde "
                                  "geschlossen.");
    if (QFileInfo::exists(workingCopy))
        text += QLatin1Char('\n')
            + PLVProject::tr("Ihr letzter Bearbeitungsstand ist in der Datei\n%1\nerhalten.")
                  .arg(native(workingCopy));
    QMessageBox::critical(g_mainWindow, PLVProject::tr("Datenbankfehler"),
                          text + QStringLiteral("\n\n") + error);
}

bool PLVProjectOpener::attachConnection(const QString& path, QString* error)
{
    QSqlDatabase& db = PLVProject::database();
    db = QSqlDatabase();
    if (QSqlDatabase::contains(PLVProject::ConnectionName))
        QSqlDatabase::removeDatabase(PLVProject::ConnectionName);
    // SQLite would make an empty database of a missing file.
    if (!QFileInfo::exists(path)) {
        *error = PLVProject::tr("Die Datei\n%1\nexistiert nicht.").arg(native(path));
        return false;
    }
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), PLVProject::ConnectionName);
    db.setDatabaseName(path);
    if (!db.open()) {
        *error = db.lastError().text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(PLVProject::ConnectionName);
        return false;
    }
    QSqlQuery(db).exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    return true;
}

void PLVProjectOpener::detachConnection(PLVProject* project)
{
    project->commitOpenTransaction();
    QSqlDatabase& db = PLVProject::database();
    db.close();
    db = QSqlDatabase();
    if (QSqlDatabase::contains(PLVProject::ConnectionName))
        QSqlDatabase::removeDatabase(PLVProject::ConnectionName);
}

bool PLVProjectOpener::isNewerFileVersion(const QString& version)
{
    int major = 0;
    int minor = 0;
    int programMajor = 0;
    int programMinor = 0;
    if (version.isEmpty() || !parseVersion(version, &major, &minor)
        || !parseVersion(QLatin1String(PLVProject::FileVersion), &programMajor, &programMinor))
        return false;
    return major > programMajor || (major == programMajor && minor > programMinor);
}
