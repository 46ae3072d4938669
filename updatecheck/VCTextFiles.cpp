/*
 * Loads, stores and removes small files whole and cuts their bytes into lines that can be searched
 * by key. The content of readWholeFile goes through splitLines to findLineByKey, which compares
 * with keysEqual. Failures are reported through return values only.
 */
#include "VCTextFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QByteArray readWholeFile(const QString& path)
{
    QFile file(path);
    if (path.size() > kMaxPathLength || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray data = file.readAll();
    // An empty file is still a file that was read.
    if (data.isNull())
        data = QByteArray("");
    return data;
}

bool writeWholeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    if (path.size() > kMaxPathLength || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The flush belongs to the test because write may only fill the buffer, and a disk error would
    // then show up later.
    return file.write(data) == data.size() && file.flush();
}

bool deleteFile(const QString& path)
{
    if (path.size() > kMaxPathLength)
        return false;
    return !QFileInfo::exists(path) || QFile::remove(path);
}

QList<QByteArray> splitLines(const QByteArray& text, char separator, int maxLines)
{
    QList<QByteArray> lines;
    int start = 0;
    while (lines.size() < maxLines) {
        const int end = text.indexOf(separator, start);
        if (end < 0) {
            lines.append(text.mid(start));
            break;
        }
        // "a\r\nb" gives "a" and "b". Comparing with start keeps an empty first line from reading
        // index -1.
        int lineEnd = end;
        if (separator == '\n' && lineEnd > start && text.at(lineEnd - 1) == '\r')
            --lineEnd;
        lines.append(text.mid(start, lineEnd - start));
        start = end + 1;
    }
    return lines;
}

bool keysEqual(const QByteArray& a, const QByteArray& b, char delimiter)
{
    // Without a delimiter the whole array is the key, so "abc" matches "abc:1.2" but not
    // "abcd:1.2".
    const int aEnd = a.contains(delimiter) ? a.indexOf(delimiter) : a.size();
    const int bEnd = b.contains(delimiter) ? b.indexOf(delimiter) : b.size();
    return aEnd == bEnd && a.left(aEnd) == b.left(bEnd);
}

int findLineByKey(const QList<QByteArray>& lines, const QByteArray& key)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (keysEqual(lines.at(i), key, ':'))
            return i;
    }
    return -1;
}

bool textEqual(const QByteArray& a, const QByteArray& b)
{
    return a == b;
}

int createFolder(const QString& path)
{
    const QFileInfo info(path);
    // Existing names are sorted out first because mkdir fails for them too.
    if (info.isDir())
        return 1;
    if (info.exists())
        return 2;
    if (path.size() > kMaxPathLength || !QDir().mkdir(path))
        return 3;
    return 0;
}
