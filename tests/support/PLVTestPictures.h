#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

// Picture files for tests and benchmarks: JPEG files with a hand-made EXIF block, and pictures
// whose four quarters have four colours, so that a turn or a mirror can be seen.
class PLVTestPictures
{
public:
    PLVTestPictures() = delete;

    // Red top left, green top right, blue bottom left, white bottom right.
    static QImage quarters(const QSize& size);
    // Gradients and noise, decoding and encoding like a camera photo.
    static QImage photoLike(const QSize& size);
    // The colour of the middle of each quarter, in the order above, as "r g b w" letters of
    // the nearest of the four colours (for example "rgbw" for an upright picture).
    static QString quarterColours(const QImage& picture);
    // A quarters picture stored so that a viewer that applies the orientation shows it upright
    // at uprightSize.
    static QImage storedForOrientation(const QSize& uprightSize, int orientation);

    // The picture as JPEG; with an orientation (1 to 8; 0 none) and a DateTimeOriginal text
    // (empty: none) in an EXIF block in front of the JPEG data.
    static QByteArray jpeg(const QImage& picture, int orientation = 0,
                           const QByteArray& dateTimeOriginal = QByteArray(), int quality = 90);
    // The picture as progressive JPEG: several scans, each refining the one before.
    static QByteArray progressiveJpeg(const QImage& picture);
    static bool writeFile(const QString& path, const QByteArray& data);

    // A floor plan drawing, black walls and axes and coloured hatching on white, written
    // straight into the rows of a picture of the given pixel format (1 bit, 8 or 16 bit
    // greyscale, palette or 32 bit), so that even an A0 scan at 600 dpi is made quickly.
    static QImage planDrawing(const QSize& size, QImage::Format format);
    // The picture as PNG in its own pixel format (1 bit, greyscale, palette or true colour).
    static QByteArray png(const QImage& picture);
    // The JPEG with its frame header changed to claim size; the data stays as it is.
    static QByteArray claimingSize(const QByteArray& jpeg, const QSize& size);
    // Where the markers of the JPEG begin (the offset of their 0xFF), in order, found segment by
    // segment and through the compressed data of each scan; restart markers are left out.
    static QList<int> markerOffsets(const QByteArray& jpeg, uchar marker);
    // The JPEG with bytes inserted in front of the first marker given, as some cameras and
    // editors write stray bytes between two segments.
    static QByteArray insertedBefore(const QByteArray& jpeg, uchar marker,
                                     const QByteArray& bytes);
};
