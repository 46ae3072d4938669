#pragma once

#include <QDir>
#include <QFileDialog>
#include <QString>
#include <QStringList>

class QWidget;

// File dialogs that open in the folder last used for the same purpose. The folders live in the
// settings group "FileDialogPaths", one key per purpose, as absolute paths with forward slashes.
// Purposes outside 1 to 7 start in the base folder and remember nothing.
namespace FileDialogPurpose {
enum Purpose : int {
    DBOpen = 1,            // opening a project; the project or diary file of a company import
    DBSave = 2,            // saving a project under a new name
    ImageAdd = 3,          // adding photos
    ImageAddDirectory = 4, // adding a folder of photos
    PlanAdd = 5,           // adding and replacing plans
    LogoAdd = 6,           // choosing a logo picture
    PDFExport = 7          // saving a defect list as PDF
};
}

// The settings key of a purpose below "FileDialogPaths"; empty for unknown purposes.
QString fileDialogPathKey(int purpose);

// The remembered folder of a purpose, else the base folder: the top-level setting
// "currentDirectory" when it exists (only read, never written by the program), else the
// Documents folder, or the home folder when there is none.
QDir fileDialogStartDirectory(int purpose);

// dir: null to start in the remembered folder, or a file name to preselect (a relative one is
// taken inside the remembered folder). A cancelled dialog returns an empty result and leaves
// the remembered folder as it was.
QString selectOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                           const QString& filter, QString* selectedFilter,
                           QFileDialog::Options options, int purpose);
// Remembers the folder of the first chosen file.
QStringList selectOpenFileNames(QWidget* parent, const QString& caption, const QString& dir,
                                const QString& filter, QString* selectedFilter,
                                QFileDialog::Options options, int purpose);
// As the Windows dialog does, a name without the suffix of the chosen filter gets it, and the
// overwrite question (unless options leave it out) concerns the name completed so.
QString selectSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                           const QString& filter, QString* selectedFilter,
                           QFileDialog::Options options, int purpose);

// The save name as it is written: name itself when it matches one of the patterns of filter (one
// name filter such as "Plenvo Projekt (*.plp)", case ignored) or when the filter names no
// suffix, otherwise name with the filter's first suffix appended ("Haus.v2" -> "Haus.v2.plp").
QString completeSaveFileName(const QString& name, const QString& filter);

// Remembers the folder of path (path itself when isDirectory) for the purpose; an empty path
// changes nothing.
void storeFileDialogDirectory(const QString& path, int purpose, bool isDirectory);
