#pragma once

#include <QCoreApplication>
#include <QString>

class PLVMainWindow;

// The work of the main window's project file commands: open, save, save as, compact and the
// restart after a language change, with their questions and messages. Results as
// PLVMainWindow::ProjectResult. Works on the window's project; owned by the window. Texts
// belong to the main window's translation context. GUI thread only.
class PLVProjectFileCommands
{
    Q_DECLARE_TR_FUNCTIONS(PLVMainWindow)
public:
    explicit PLVProjectFileCommands(PLVMainWindow* window);

    int openProject(const QString& path, bool noRecentEntry, bool skipSaveQuestion);
    int saveProject(bool saveAs, bool userRequested);
    void compactDatabase();
    bool restartProgram();

private:
    QString askSaveFileName();
    int saveProjectFile(const QString& target);

    PLVMainWindow* w;
};
