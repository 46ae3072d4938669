#pragma once

#include <QDialog>

class QPushButton;
class PLVProject;

// "Quelle wählen": where the company import takes its companies from (an address file, another
// project file or a construction diary file). Asks for the file, runs the matching import
// dialog and closes itself accepted after a completed import. Also holds the file question and
// run of each source, which the main window's three import commands use directly. The project
// is not owned. Built on the stack and run modally; GUI thread only.
class PLVCompanyImportSelectDialog : public QDialog
{
    Q_OBJECT
public:
    enum Outcome { NoFileChosen, LoadFailed, ImportCancelled, Imported };

    PLVCompanyImportSelectDialog(PLVProject* project, QWidget* parent = nullptr);

    // Asks for a project file (SourcePlenvoFile) or a construction diary file
    // (SourceVelbrinFile) in the remembered project folder and runs its import dialog when the
    // companies could be loaded.
    static Outcome importFromDatabaseFile(PLVProject* project, QWidget* parent, int sourceKind);
    // Asks for an address file in the user's documents (not remembered) and runs its import;
    // LoadFailed when the file is refused as no regular file.
    static Outcome importFromAddressFile(PLVProject* project, QWidget* parent);
    // Documents, or the home folder when there is no documents folder.
    static QString addressFileStartFolder();

    void setTooltips();

private slots:
    void pbImportExternalData_clicked();
    void pbImportPlenvoData_clicked();
    void pbImportVelbrinData_clicked();

private:
    PLVProject* project;
    QPushButton* pbImportExternalData;
    QPushButton* pbImportPlenvoData;
    QPushButton* pbImportVelbrinData;
    QPushButton* pbCancel;
};
