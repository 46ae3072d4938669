#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// The picture rules shared by stored photos and plans: a picture file is turned upright by its
// camera orientation and shrunk into a square of the size limit, its thumbnail fits 240 by 240
// with the longer side exactly 240, and both are stored as JPEG of quality 100. A picture that
// its reader finds incomplete or damaged counts as unreadable; JPEG data is judged by its
// marker structure too (PLVJpegStructure), as libjpeg reports only the first oddity it meets.
// Every picture the program takes is read here. Static only; any thread (decoding takes turns
// across threads, see PLVPicture.cpp).
class PLVPicture
{
public:
    PLVPicture() = delete;

    static const int ThumbnailSide = 240;

    // The file's picture upright (EXIF orientations 3, 6 and 8 turned; mirrored ones left as
    // they are) and, with maxSize > 0, shrunk into a square of maxSize with its aspect ratio
    // kept; a picture within the limit keeps its size. Null when the file cannot be read or is
    // incomplete or damaged (a JPEG cut short, or with less data than its header promises).
    // Decodes once: a large JPEG or true-colour PNG already at the reduced size, any other
    // picture in its own pixel format (1 bit, greyscale, palette), shrunk a band of rows at a
    // time, so that the full-size picture never takes 32 bits a pixel.
    static QImage readFile(const QString& path, int maxSize);
    // What a read does with a picture that its reader finds incomplete or damaged: refuse it
    // (a picture to be stored, or shrunk and stored again), or give what could be decoded (a
    // picture stored before such pictures were refused, shown as it always was).
    enum Damage { RefuseDamage, ShowDamage };
    // Stored picture bytes decoded; with fitInto > 0 scaled to the largest size that fits into
    // a square of fitInto, whatever its size. Null when the bytes cannot be decoded or, unless
    // damage is ShowDamage, are incomplete or damaged.
    static QImage decode(const QByteArray& data, int fitInto = 0, Damage damage = RefuseDamage);
    // Whether data is a complete, undamaged picture. Every byte of it is decoded, a JPEG at an
    // eighth of its size.
    static bool isSound(const QByteArray& data);

    // The largest size of the aspect ratio of size that fits into a square of side, neither
    // side below one pixel; invalid when size is empty or side not positive.
    static QSize fittedSize(const QSize& size, int side);
    // The same for a box of any shape.
    static QSize fittedSize(const QSize& size, const QSize& box);
    // The picture turned as the EXIF orientation asks (3, 6, 8); any other value: unchanged.
    static QImage turnedUpright(const QImage& picture, int orientation);
    // The picture scaled to fit 240 by 240 (small pictures are enlarged), smoothly.
    static QImage thumbnail(const QImage& picture);
    // JPEG of quality 100; empty when the picture cannot be written.
    static QByteArray encode(const QImage& picture);
};
