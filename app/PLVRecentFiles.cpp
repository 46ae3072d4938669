/*
 * Holds the recent files in memory, loaded once at construction; add and remove change that copy
 * and write it back whole.
 */
#include "PLVRecentFiles.h"

#include "PLVShellSettings.h"

#include <QFileInfo>

PLVRecentFiles::PLVRecentFiles() : m_files(PLVShellSettings::recentFileList())
{
}

void PLVRecentFiles::add(const QString& path)
{
    const QString file = absolute(path);
    // Removing first moves a known file to the front instead of listing it twice.
    m_files.removeAll(file);
    m_files.prepend(file);
    PLVShellSettings::setRecentFileList(m_files);
}

void PLVRecentFiles::remove(const QString& path)
{
    m_files.removeAll(absolute(path));
    PLVShellSettings::setRecentFileList(m_files);
}

QString PLVRecentFiles::absolute(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}
