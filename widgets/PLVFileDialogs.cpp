/*
 * Wraps Qt's file dialogs so that each purpose starts in the folder last used for it. The folder
 * is read by fileDialogStartDirectory() before a dialog opens and written by
 * storeFileDialogDirectory() after a choice; both take their key from fileDialogPathKey(), so a
 * purpose without a key starts in the base folder and remembers nothing. Opening relies on Qt's
 * static functions, while saving runs its own dialog, because the name must be completed before
 * the question about replacing a file makes sense.
 */
#include "PLVFileDialogs.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

namespace {

const char* const kPathsGroup = "FileDialogPaths";
const char* const kCurrentDirectoryKey = "currentDirectory";

// The fallback for purposes with no remembered folder: a configured current directory wins, then
// the documents folder if it exists, then the home directory.
QString baseDirectory()
{
    QSettings settings;
    if (settings.contains(kCurrentDirectoryKey))
        return settings.value(kCurrentDirectoryKey).toString();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QFileInfo::exists(documents))
        return QDir::homePath();
    return documents;
}

QString initialPath(const QString& dir, int purpose)
{
    const QDir start = fileDialogStartDirectory(purpose);
    // A relative name is placed in the start folder: "plan.pdf" with "/home/docs" gives
    // "/home/docs/plan.pdf". An absolute path comes back unchanged and so overrides the remembered
    // folder.
    return dir.isEmpty() ? start.absolutePath() : start.absoluteFilePath(dir);
}

// The patterns of one name filter: the words inside its last parentheses, or the whole text
// when it has none ("*.plp", "*.jpg *.jpeg").
QStringList filterPatterns(const QString& filter)
{
    // The greedy start and the anchored end pick the last parentheses: "Bilder (neu) (*.jpg
    // *.jpeg)" yields "*.jpg" and "*.jpeg".
    static const QRegularExpression withName(QStringLiteral("^.*\\(([^()]*)\\)\\s*$"));
    const QRegularExpressionMatch match = withName.match(filter);
    const QString patterns = match.hasMatch() ? match.captured(1) : filter;
    return patterns.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

bool askToReplace(QWidget* parent, const QString& caption, const QString& file)
{
    // No is the default button, so pressing Enter by reflex does not replace the file; every
    // answer but Yes counts as a refusal.
    return QMessageBox::warning(parent, caption,
                                QCoreApplication::translate(
                                    "PLVFileDialogs",
                                    "Die Datei %1 existiert bereits.\nMöchten Sie sie ersetzen?")
                                    .arg(QFileInfo(file).fileName()),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

} // namespace

// These names are the keys in the settings store: renaming one loses the folder remembered under
// it. An empty result means that nothing is read or stored for the purpose.
QString fileDialogPathKey(int purpose)
{
    switch (purpose) {
    case FileDialogPurpose::DBOpen: return QStringLiteral("DBOpenPath");
    case FileDialogPurpose::DBSave: return QStringLiteral("DBSavePath");
    case FileDialogPurpose::ImageAdd: return QStringLiteral("ImageAddPath");
    case FileDialogPurpose::ImageAddDirectory: return QStringLiteral("ImageAddDirectoryPath");
    case FileDialogPurpose::PlanAdd: return QStringLiteral("PlanAddPath");
    case FileDialogPurpose::LogoAdd: return QStringLiteral("LogoAddPath");
    case FileDialogPurpose::PDFExport: return QStringLiteral("PDFPath");
    default: return QString();
    }
}

QDir fileDialogStartDirectory(int purpose)
{
    const QString base = baseDirectory();
    const QString key = fileDialogPathKey(purpose);
    QString folder = base;
    if (!key.isEmpty()) {
        QSettings settings;
        settings.beginGroup(kPathsGroup);
        folder = settings.value(key, base).toString();
    }
    return QDir(QDir::toNativeSeparators(folder));
}

QString selectOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                           const QString& filter, QString* selectedFilter,
                           QFileDialog::Options options, int purpose)
{
    const QString file = QFileDialog::getOpenFileName(parent, caption, initialPath(dir, purpose),
                                                      filter, selectedFilter, options);
    // After a cancelled dialog the name is empty and the call returns at once, so the remembered
    // folder survives.
    storeFileDialogDirectory(file, purpose, false);
    return file;
}

QStringList selectOpenFileNames(QWidget* parent, const QString& caption, const QString& dir,
                                const QString& filter, QString* selectedFilter,
                                QFileDialog::Options options, int purpose)
{
    const QStringList files = QFileDialog::getOpenFileNames(
        parent, caption, initialPath(dir, purpose), filter, selectedFilter, options);
    // first() must not be called on an empty list, which is what a cancelled dialog returns.
    if (!files.isEmpty())
        storeFileDialogDirectory(files.first(), purpose, false);
    return files;
}

QString selectSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                           const QString& filter, QString* selectedFilter,
                           QFileDialog::Options options, int purpose)
{
    // The dialog's own overwrite question would concern the name as typed, not as written.
    QFileDialog dialog(parent, caption, initialPath(dir, purpose), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOptions(options | QFileDialog::DontConfirmOverwrite);
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);
    QString file;
    // Each round asks for a name, completes it and checks the completed file. Typing "Plan" under
    // a "*.pdf" filter tests "Plan.pdf"; if the user declines to replace it, the dialog opens
    // again with that name and the cleared variable keeps the loop going. Cancelling in any round
    // returns before selectedFilter or the remembered folder is touched.
    while (file.isEmpty()) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        file = completeSaveFileName(dialog.selectedFiles().first(), dialog.selectedNameFilter());
        // A caller that passed DontConfirmOverwrite gets no question; the option set on the dialog
        // above silences only Qt's own.
        if (QFileInfo::exists(file) && !options.testFlag(QFileDialog::DontConfirmOverwrite)
            && !askToReplace(&dialog, caption, file)) {
            dialog.selectFile(file);
            file.clear();
        }
    }
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    storeFileDialogDirectory(file, purpose, false);
    return file;
}

// Appends a suffix only when no pattern of the filter fits the name. With "JPEG (*.jpg *.jpeg)",
// "foto" becomes "foto.jpg", "foto.JPEG" stays because case is ignored, and "foto.png" becomes
// "foto.png.jpg". With "*.*" alone there is no fixed suffix to add, so "foto" stays as it is.
QString completeSaveFileName(const QString& name, const QString& filter)
{
    if (name.isEmpty())
        return name;
    const QString fileName = QFileInfo(name).fileName();
    QString suffix;
    for (const QString& pattern : filterPatterns(filter)) {
        // The converted expression is anchored, so the pattern must cover the whole file name; the
        // folder was cut off beforehand because a wildcard star does not match a slash.
        const QRegularExpression match(
            QRegularExpression::wildcardToRegularExpression(pattern),
            QRegularExpression::CaseInsensitiveOption);
        if (match.match(fileName).hasMatch())
            return name;
        const QString tail = pattern.mid(2);
        // The first fixed suffix is only noted, since a later pattern may still fit the name.
        // "*.tar.gz" gives "tar.gz"; a tail with wildcards of its own cannot serve as a suffix.
        if (suffix.isEmpty() && pattern.startsWith(QLatin1String("*.")) && !tail.isEmpty()
            && !tail.contains(QRegularExpression(QStringLiteral("[*?\\[]"))))
            suffix = tail;
    }
    return suffix.isEmpty() ? name : name + QLatin1Char('.') + suffix;
}

void storeFileDialogDirectory(const QString& path, int purpose, bool isDirectory)
{
    if (path.isEmpty())
        return;
    const QString key = fileDialogPathKey(purpose);
    if (key.isEmpty())
        return;
    const QFileInfo info(path);
    QSettings settings;
    settings.beginGroup(kPathsGroup);
    // The caller states what the path is, the disk is not asked: "/a/b" is stored as "/a/b" for a
    // directory and as "/a" for a file.
    settings.setValue(key, isDirectory ? info.absoluteFilePath() : info.absolutePath());
}
