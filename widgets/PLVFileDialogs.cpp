#include "PLVFileDialogs.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const char* const kPathsGroup = "FileDialogPaths";
const char* const kCurrentDirectoryKey = "currentDirectory";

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
    return dir.isEmpty() ? start.absolutePath() : start.absoluteFilePath(dir);
}

} // namespace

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
    storeFileDialogDirectory(file, purpose, false);
    return file;
}

QStringList selectOpenFileNames(QWidget* parent, const QString& caption, const QString& dir,
                                const QString& filter, QString* selectedFilter,
                                QFileDialog::Options options, int purpose)
{
    const QStringList files = QFileDialog::getOpenFileNames(
        parent, caption, initialPath(dir, purpose), filter, selectedFilter, options);
    if (!files.isEmpty())
        storeFileDialogDirectory(files.first(), purpose, false);
    return files;
}

QString selectSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                           const QString& filter, QString* selectedFilter,
                           QFileDialog::Options options, int purpose)
{
    const QString file = QFileDialog::getSaveFileName(parent, caption, initialPath(dir, purpose),
                                                      filter, selectedFilter, options);
    storeFileDialogDirectory(file, purpose, false);
    return file;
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
    settings.setValue(key, isDirectory ? info.absoluteFilePath() : info.absolutePath());
}
