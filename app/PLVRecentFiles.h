#pragma once

#include <QStringList>

// The list of recently used project files: absolute paths, newest first, no duplicates (exact
// text comparison), no length limit; stored in the settings after every change.
class PLVRecentFiles
{
public:
    PLVRecentFiles();

    const QStringList& files() const { return m_files; }
    // Puts the absolute form of path in front, removing any equal entry.
    void add(const QString& path);
    void remove(const QString& path);

private:
    static QString absolute(const QString& path);

    QStringList m_files;
};
