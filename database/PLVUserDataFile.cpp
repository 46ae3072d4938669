#include "PLVUserDataFile.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QHostInfo>
#include <QLocale>
#include <QTextStream>
#include <QTime>

namespace {
QString environmentValue(const char* name, const char* fallbackName)
{
    QString value = qEnvironmentVariable(name);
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

bool PLVUserDataFile::write(const QString& path, bool withProcessId)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << orUnknown(userName()) << '\n'
        << orUnknown(computerName()) << '\n'
        << QLocale().toString(QDate::currentDate(), QLocale::ShortFormat) << '\n'
        << QTime::currentTime().toString(QStringLiteral("hh:mm")) << '\n';
    if (withProcessId)
        out << QCoreApplication::applicationPid() << '\n';
    out.flush();
    return out.status() == QTextStream::Ok && file.error() == QFile::NoError;
}

bool PLVUserDataFile::read(const QString& path, int maxLines, QStringList* lines)
{
    lines->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    while (lines->size() < maxLines && !in.atEnd())
        lines->append(in.readLine());
    return true;
}

bool PLVUserDataFile::belongsToThisUser(const QString& path)
{
    QStringList lines;
    if (!read(path, 2, &lines) || lines.size() < 2)
        return true;
    const QString user = userName();
    const QString computer = computerName();
    if (user.isEmpty() || computer.isEmpty())
        return true;
    return lines.at(0) == user && lines.at(1) == computer;
}
