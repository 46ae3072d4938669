#pragma once

#include <QString>

class PLVProject;

// Compacts the open project: VACUUM on the working copy, then a save in place, with a notice
// while it runs and a report of the file size before and after. GUI thread only; blocks it.
class PLVDatabaseCompactor
{
public:
    explicit PLVDatabaseCompactor(PLVProject* project);

    // silent: no notice, no pause and no report of success; failures are always shown.
    void compact(bool silent);

    // "488 KB", "2 MB": whole units of 1,024,000 bytes, below one of them of 1,024 bytes.
    static QString sizeText(qint64 bytes);
    // Whether the size texts show that the file shrank.
    static bool showsShrinking(const QString& before, const QString& after);

private:
    PLVProject* m_project;
};
