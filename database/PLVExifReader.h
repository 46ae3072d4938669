#pragma once

#include <QDateTime>
#include <QString>

// Reads the two EXIF values the program uses from picture files, through libexif: the camera
// orientation and the moment the picture was taken. Files are opened by their name in the
// file system's encoding, so names with umlauts work. Static only; any thread.
class PLVExifReader
{
public:
    PLVExifReader() = delete;

    // The orientation entry (tag 0x0112 of IFD 0) as its number 1 to 8; 0 when the file has no
    // EXIF data, no such entry, or a value outside 1 to 8.
    static int orientation(const QString& path);
    // DateTimeOriginal (tag 0x9003 of the EXIF IFD) read with the pattern "yyyy:MM:dd hh:mm:ss";
    // an invalid QDateTime when the file has none or the text does not match.
    static QDateTime dateTimeOriginal(const QString& path);
};
