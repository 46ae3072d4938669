#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The update checker's small file and text helpers. Its files are plain 8-bit text, kept as
// bytes; lines end with a line feed, a carriage return before it is dropped.

// Longest file or folder path the checker works with; a longer one counts as not there.
constexpr int kMaxPathLength = 259;

// The whole file byte for byte, or a null array when it cannot be opened.
QByteArray readWholeFile(const QString& path);
// Creates or replaces the file with data; false when that failed.
bool writeWholeFile(const QString& path, const QByteArray& data);
// Removes the file; an absent file is no failure.
bool deleteFile(const QString& path);

// At most maxLines lines of text split at separator (text after the last separator is a line
// of its own, so "a\nb\n" has three); the rest of the text is ignored.
QList<QByteArray> splitLines(const QByteArray& text, char separator, int maxLines);
// Equal when both agree character by character up to delimiter or their end and both end there.
bool keysEqual(const QByteArray& a, const QByteArray& b, char delimiter);
// Index of the first line whose text before the colon is key, or -1.
int findLineByKey(const QList<QByteArray>& lines, const QByteArray& key);
bool textEqual(const QByteArray& a, const QByteArray& b);

// 0 created, 1 a folder of that name exists, 2 a file of that name exists, 3 creating failed.
// Only the last folder of path is created.
int createFolder(const QString& path);
