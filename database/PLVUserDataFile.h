#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The user data file beside an open project file: who has the project open since when. Other
// instances read it to name that user when they find the project in use, and to tell whether
// a working copy left behind by a crash belongs to the user who opens the project now.
// One value per line in the system's 8-bit encoding: user, computer, date, time, process id.
class PLVUserDataFile
{
public:
    PLVUserDataFile() = delete;

    // The user and computer names written and compared: USERNAME and COMPUTERNAME as on
    // Windows; where they are unset, USER and the local host name.
    static QString userName();
    static QString computerName();

    // The content naming this user now: user, computer, date, time and, with withProcessId,
    // the process id.
    static QByteArray contents(bool withProcessId);
    // Up to maxLines lines from the top; false when the file cannot be opened for reading.
    static bool read(const QString& path, int maxLines, QStringList* lines);
    static QStringList parse(const QByteArray& contents, int maxLines);

    // Whether a working copy whose user data file held lines was left by the user who is
    // opening it now, on this computer (or whether that cannot be told, which counts the same).
    static bool belongsToThisUser(const QStringList& lines);
};
