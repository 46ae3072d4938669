/*
 * Carries out the window's open, save, compact and restart commands and answers with result codes
 * that callers compare with ProjectDone. Restarting, and opening unless told otherwise, first go
 * through saveProject with userRequested false, so that unsaved changes are settled before the
 * project is closed. The shared flag g_projectModified decides whether a question is needed; it is
 * cleared after a successful save or when the user gives the changes up.
 */
#include "PLVProjectFileCommands.h"

#include "PLVFileDialogs.h"
#include "PLVGlobals.h"
#include "PLVMainWindow.h"
#include "PLVProject.h"
#include "PLVProjectFileQuestions.h"
#include "PLVShellSettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

PLVProjectFileCommands::PLVProjectFileCommands(PLVMainWindow* window) : w(window)
{
}

int PLVProjectFileCommands::openProject(const QString& path, bool noRecentEntry,
                                        bool skipSaveQuestion)
{
    if (!skipSaveQuestion) {
        const int result = saveProject(false, false);
        if (result != PLVMainWindow::ProjectDone)
            return result;
    }
    // Only a null path brings up the file dialog. An empty path that is not null skips it and ends
    // as cancelled, just like an empty answer from the dialog.
    QString file = path;
    if (file.isNull())
        file = selectOpenFileName(w, tr("Projekt öffnen"), QString(), tr("Plenvo Projekt (*.plp)"),
                                  nullptr, QFileDialog::Options(), FileDialogPurpose::DBOpen);
    if (file.isEmpty())
        return PLVMainWindow::ProjectCancelled;
    // The old project is closed only once a file name is known, so cancelling the dialog leaves it
    // open.
    if (w->m_project->isValid() && !w->closeProject(false))
        return PLVMainWindow::ProjectFailed;

    // openProject can clear this flag through the pointer; the general error message is then left
    // out.
    bool showGenericError = true;
    if (!w->m_project->openProject(file, &showGenericError)) {
        // An earlier project is already closed by now, so the commands are brought in line with
        // the new state before the message.
        w->updateProjectCommands();
        if (showGenericError)
            QMessageBox::critical(
                w, tr("Fehler"),
                tr("Beim Öffnen des gewählten Projekts ist ein Fehler aufgetreten!"));
        return PLVMainWindow::ProjectFailed;
    }
    if (!noRecentEntry)
        w->addRecentFile(w->m_project->filepath());
    return PLVMainWindow::ProjectDone;
}

QString PLVProjectFileCommands::askSaveFileName()
{
    return selectSaveFileName(w, tr("Datei speichern"), w->m_project->filepath(),
                              tr("Plenvo Projekt (*.plp)"), nullptr, QFileDialog::Options(),
                              FileDialogPurpose::DBSave);
}

// Settles the write protection first, then whether to save at all, then the target name. Without a
// valid project there is nothing to save, which counts as done and lets callers go on.
int PLVProjectFileCommands::saveProject(bool saveAs, bool userRequested)
{
    if (!w->m_project->isValid())
        return PLVMainWindow::ProjectDone;

    const QString file = w->m_project->filepath();
    bool readOnly = false;
    // Save as skips this test because it asks for a new name anyway, and a file that does not
    // exist is not treated as write-protected.
    if (!saveAs && !file.isEmpty() && QFileInfo::exists(file) && !QFileInfo(file).isWritable()) {
        readOnly = true;
        if (userRequested && !PLVProjectFileQuestions::askSaveAsForReadOnlyFile(w, file))
            return PLVMainWindow::ProjectCancelled;
    }
    if (!userRequested) {
        if (!g_projectModified)
            return PLVMainWindow::ProjectDone;
        // The read-only state is worked out before this question because its wording and its
        // possible answers depend on it.
        const int answer = PLVProjectFileQuestions::askToSaveChanges(w, readOnly, file);
        if (answer == QMessageBox::Cancel)
            return PLVMainWindow::ProjectCancelled;
        // Giving up the changes counts as done, so the caller goes on to leave the project.
        if (answer != QMessageBox::Save) {
            g_projectModified = false;
            return PLVMainWindow::ProjectDone;
        }
    }

    QString target;
    // These three cases need a new name. Otherwise target stays empty and the save goes to the
    // project's own file.
    if (saveAs || readOnly || w->m_project->isNewProject()) {
        target = askSaveFileName();
        if (target.isEmpty())
            return PLVMainWindow::ProjectCancelled;
    }
    return saveProjectFile(target);
}

// Saves to target (empty: the project's own file) and reports a failure.
int PLVProjectFileCommands::saveProjectFile(const QString& target)
{
    const int result = w->m_project->save(target);
    // A cancelled save is passed on without a message; only a real failure is reported.
    if (result == PLVMainWindow::ProjectCancelled)
        return PLVMainWindow::ProjectCancelled;
    if (result != PLVMainWindow::ProjectDone) {
        w->updateProjectCommands();
        QMessageBox::critical(w, tr("Fehler"),
                              tr("Beim Speichern des Projekts ist ein Fehler aufgetreten!"));
        return PLVMainWindow::ProjectFailed;
    }
    w->addRecentFile(w->m_project->filepath());
    // Cleared only after success: after a failed or cancelled save the changes still count as
    // unsaved.
    g_projectModified = false;
    return PLVMainWindow::ProjectDone;
}

// Each question or save that is declined or fails ends the command before the database is touched.
// A new project gets its file first, and that save clears g_projectModified, so the second
// question is then skipped.
void PLVProjectFileCommands::compactDatabase()
{
    if (!w->m_project->isValid() || !PLVProjectFileQuestions::askCompactDatabase(w))
        return;
    if (w->m_project->isNewProject()) {
        if (!PLVProjectFileQuestions::askSaveNewProjectBeforeCompacting(w))
            return;
        const QString target = askSaveFileName();
        if (target.isEmpty() || saveProjectFile(target) != PLVMainWindow::ProjectDone)
            return;
    }
    if (g_projectModified) {
        if (!PLVProjectFileQuestions::askSaveChangesBeforeCompacting(w))
            return;
        const int result = w->m_project->save(QString());
        // Cancelling ends the command silently; both outcomes leave through the next test.
        if (result == PLVMainWindow::ProjectFailed)
            QMessageBox::critical(w, tr("Datenbank bereinigen"),
                                  tr("Beim Speichern des Projekts ist ein Fehler aufgetreten!\n"
                                     "Die Datenbank konnte nicht bereinigt werden.\n"));
        if (result != PLVMainWindow::ProjectDone) {
            QCoreApplication::processEvents();
            return;
        }
        g_projectModified = false;
    }
    w->m_project->compactDatabase(false);
}

bool PLVProjectFileCommands::restartProgram()
{
    // A cancelled or failed close keeps the program running.
    if (saveProject(false, false) != PLVMainWindow::ProjectDone)
        return false;
    // The name is read before closeProject, while the project still holds it.
    const QString file = w->m_project->isValid() && !w->m_project->isNewProject()
                             ? w->m_project->filepath()
                             : QString();
    if (!w->closeProject(false))
        return false;
    // The restarted program gets the first start's arguments; the reopen name, empty for a
    // project without a file, tells it to open this project and not the command line's.
    PLVShellSettings::setReopenFilename(file);
    // exit only tells the event loop to end with this code, so the function still returns to its
    // caller.
    QCoreApplication::exit(PLVMainWindow::RestartExitCode);
    return true;
}
