#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

// The questions that the main window's project file commands ask before they save, leave or
// compact a project. Texts belong to the main window's translation context. GUI thread only.
class PLVProjectFileQuestions
{
    Q_DECLARE_TR_FUNCTIONS(PLVMainWindow)
public:
    PLVProjectFileQuestions() = delete;

    // A save was asked for but the project file is write-protected: true for "Speichern unter".
    static bool askSaveAsForReadOnlyFile(QWidget* parent, const QString& file);
    // A modified project is about to be left: QMessageBox::Save, Discard or Cancel.
    static int askToSaveChanges(QWidget* parent, bool readOnly, const QString& file);
    // The explanation of the compaction: true to go on.
    static bool askCompactDatabase(QWidget* parent);
    // A project without a file must be saved before it is compacted: true for Save.
    static bool askSaveNewProjectBeforeCompacting(QWidget* parent);
    // Changes are saved before the compaction: true to save and compact.
    static bool askSaveChangesBeforeCompacting(QWidget* parent);
};
