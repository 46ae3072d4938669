/*
 * Writes the lines that name the current user and reads such lines back for comparison. contents()
 * puts user and computer first, and belongsToThisUser() compares exactly these two by position, so
 * a change of order must be made in both. Both take the names from userName() and computerName().
 */
#include "PLVUserDataFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QHostInfo>
#include <QLocale>
#include <QTextStream>
#include <QTime>

namespace {
// A user data file is a few lines; nothing more is read of it.
const qint64 kMaxBytes = 64 * 1024;

QString environmentValue(const char* name, const char* fallbackName)
{
    QString value = qEnvironmentVariable(name);
    // A variable that is set but empty also falls through to the second name.
    if (value.isEmpty())
        value = qEnvironmentVariable(fallbackName);
    return value;
}

QString orUnknown(const QString& value)
{
    return value.isEmpty() ? QCoreApplication::translate("PLVProject", "unbekannt") : value;
}
}

QString PLVUserDataFile::userName()
{
    return environmentValue("USERNAME", "USER");
}

QString PLVUserDataFile::computerName()
{
    QString name = qEnvironmentVariable("COMPUTERNAME");
    if (name.isEmpty())
        name = QHostInfo::localHostName();
    return name;
}

QByteArray PLVUserDataFile::contents(bool withProcessId)
{
    QBuffer buffer;
    // Text mode: the platform's line ends.
    buffer.open(QIODevice::WriteOnly | QIODevice::Text);
    QTextStream out(&buffer);
    out << orUnknown(userName()) << '\n'
        << orUnknown(computerName()) << '\n'
        << QLocale().toString(QDate::currentDate(), QLocale::ShortFormat) << '\n'
        << QTime::currentTime().toString(QStringLiteral("hh:mm")) << '\n';
    if (withProcessId)
        out << QCoreApplication::applicationPid() << '\n';
    // The stream buffers its text; without the flush the array could lack the last lines.
    out.flush();
    return buffer.data();
}

bool PLVUserDataFile::read(const QString& path, int maxLines, QStringList* lines)
{
    // Cleared before opening, so a failure leaves no lines from an earlier call.
    lines->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *lines = parse(file.read(kMaxBytes), maxLines);
    return true;
}

QStringList PLVUserDataFile::parse(const QByteArray& contents, int maxLines)
{
    QStringList lines;
    QTextStream in(contents);
    // Stops at whichever comes first: three lines with maxLines 2 give the first two.
    while (lines.size() < maxLines && !in.atEnd())
        lines.append(in.readLine());
    return lines;
}

bool PLVUserDataFile::belongsToThisUser(const QStringList& lines)
{
    if (lines.size() < 2)
        return true;
    const QString user = userName();
    const QString computer = computerName();
    // contents() writes a placeholder for an empty name, which would never equal the empty name
    // here.
    if (user.isEmpty() || computer.isEmpty())
        return true;
    return lines.at(0) == user && lines.at(1) == computer;
}
