/*
 * Draws test images, encodes them in memory and edits JPEG data byte by byte. The pixels come from
 * coordinates or a fixed random seed, so equal arguments give equal pictures. The EXIF segment is
 * built by hand and put into the encoded JPEG; the functions that change a finished JPEG find
 * their place by walking its segments. Painting four coloured quarters and reading them back as
 * letters belong together: the letters show how a picture was turned. Functions that return bytes
 * give an empty array on failure.
 */
#include "PLVTestPictures.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QTransform>
#include <QVector>
#include <QtEndian>

#include <algorithm>

namespace {
// Low byte first whatever the byte order of the machine: 0x0112 is stored as 12 01.
void appendU16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void appendU32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// One directory entry of 2 + 2 + 4 + 4 = 12 bytes, the size that the offsets in exifBlock() count
// on. A 16-bit value may go through the 32-bit field, because in little-endian order it then lies
// in the first two bytes, where a reader expects it.
void appendEntry(QByteArray& out, quint16 tag, quint16 type, quint32 count, quint32 value)
{
    appendU16(out, tag);
    appendU16(out, type);
    appendU32(out, count);
    appendU32(out, value);
}

// A little-endian TIFF structure: IFD 0 with the orientation and a pointer to the EXIF IFD,
// which holds DateTimeOriginal.
QByteArray exifBlock(int orientation, const QByteArray& dateTimeOriginal)
{
    const quint16 shortType = 3;
    const quint16 longType = 4;
    const quint16 asciiType = 2;
    // The offsets count from the start of the TIFF header and must match the order of the appends
    // below. A directory is a 2-byte count, 12 bytes per entry and a 4-byte link to the next one.
    // With orientation and date, the EXIF directory starts at 8 + 2 + 24 + 4 = 38 and the date
    // text at 38 + 2 + 12 + 4 = 56.
    const int ifd0Entries = (orientation > 0 ? 1 : 0) + (dateTimeOriginal.isEmpty() ? 0 : 1);
    const quint32 ifd0Offset = 8;
    const quint32 exifIfdOffset = ifd0Offset + 2 + 12 * ifd0Entries + 4;
    const quint32 dateOffset = exifIfdOffset + 2 + 12 + 4;

    // The explicit length keeps the zero byte, at which a plain string constructor would stop.
    QByteArray tiff("II*\0", 4);
    appendU32(tiff, ifd0Offset);
    appendU16(tiff, quint16(ifd0Entries));
    // Entries stand in ascending tag order, as TIFF demands, so the orientation comes before the
    // EXIF pointer.
    if (orientation > 0)
        appendEntry(tiff, 0x0112, shortType, 1, quint32(orientation));
    if (!dateTimeOriginal.isEmpty())
        appendEntry(tiff, 0x8769, longType, 1, exifIfdOffset);
    appendU32(tiff, 0);
    if (!dateTimeOriginal.isEmpty()) {
        QByteArray text = dateTimeOriginal;
        text.append('\0');
        appendU16(tiff, 1);
        appendEntry(tiff, 0x9003, asciiType, quint32(text.size()), dateOffset);
        appendU32(tiff, 0);
        tiff.append(text);
    }

    QByteArray block("Exif\0\0", 6);
    block.append(tiff);
    QByteArray segment("\xFF\xE1", 2);
    // The segment length counts its own two bytes but not the marker, and is big-endian, unlike
    // the TIFF data inside. A 19-character date with an orientation gives 76 bytes of TIFF, a
    // block of 82 and a length of 84.
    const quint16 length = quint16(block.size() + 2);
    segment.append(char(length >> 8));
    segment.append(char(length & 0xFF));
    segment.append(block);
    return segment;
}

// The picture written in format; empty when it cannot be written.
QByteArray written(const QImage& picture, const char* format, int quality = -1,
                   bool progressive = false)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    return writer.write(picture) ? data : QByteArray();
}

// Ink of a plan drawing at x, y: walls, thin axes and hatched rooms.
bool isPlanInk(int x, int y)
{
    // Walls 12 pixels thick repeat every 997 pixels across and 701 down; axes one pixel wide run
    // at 125, 375, 625 and so on. The hatching inks 2 of every 16 diagonals: (500, 412) has the
    // sum 912, a multiple of 16, and is ink, while (500, 400) is not.
    const int roomX = x % 997;
    const int roomY = y % 701;
    if (roomX < 12 || roomY < 12 || x % 250 == 125 || y % 250 == 125)
        return true;
    return roomX > 400 && roomX < 700 && roomY > 300 && roomY < 600 && (x + y) % 16 < 2;
}

// The colour number (1 to 255) of the ink at x, y; white is 0.
int planInkColour(int x, int y)
{
    // Constant within tiles of 97 by 89 pixels. The remainder is at most 254, so adding 1 keeps
    // ink off 0, the number of white: (200, 100) gives 1 + 2 + 1 = 4.
    return 1 + (x / 97 + y / 89) % 255;
}
}

QImage PLVTestPictures::quarters(const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    // With an odd size the right and lower quarters take the extra pixel, so no pixel stays
    // unpainted.
    const int w = size.width() / 2;
    const int h = size.height() / 2;
    QPainter painter(&picture);
    painter.fillRect(0, 0, w, h, Qt::red);
    painter.fillRect(w, 0, size.width() - w, h, Qt::green);
    painter.fillRect(0, h, w, size.height() - h, Qt::blue);
    painter.fillRect(w, h, size.width() - w, size.height() - h, Qt::white);
    return picture;
}

QImage PLVTestPictures::photoLike(const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(40, 90, 160));
    gradient.setColorAt(0.5, QColor(200, 180, 120));
    gradient.setColorAt(1, QColor(60, 120, 40));
    painter.fillRect(picture.rect(), gradient);
    // Painting has to be finished before the pixels are changed directly through scanLine().
    painter.end();
    // Fine noise, as a sensor gives it; it keeps the JPEG data as large as a photo's.
    QRandomGenerator random(42);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // From -12 to 11, the same for all three channels, so the noise changes brightness
            // rather than hue.
            const int noise = int(random.bounded(24)) - 12;
            const QRgb pixel = line[x];
            line[x] = qRgb(qBound(0, qRed(pixel) + noise, 255),
                           qBound(0, qGreen(pixel) + noise, 255),
                           qBound(0, qBlue(pixel) + noise, 255));
        }
    }
    return picture;
}

QString PLVTestPictures::quarterColours(const QImage& picture)
{
    const int w = picture.width();
    const int h = picture.height();
    // Reading order: top left, top right, bottom left, bottom right, so an unturned quarters()
    // picture gives "rgbw". Sampling the centres keeps clear of the edges, where JPEG compression
    // mixes the colours.
    const QPoint centres[] = {{w / 4, h / 4}, {3 * w / 4, h / 4}, {w / 4, 3 * h / 4},
                              {3 * w / 4, 3 * h / 4}};
    QString result;
    for (const QPoint& centre : centres) {
        const QColor colour = picture.pixelColor(centre);
        const int r = colour.red(), g = colour.green(), b = colour.blue();
        // White is tested first because none of its channels leads; the thresholds leave room for
        // JPEG losses.
        if (r > 200 && g > 200 && b > 200)
            result += QLatin1Char('w');
        else if (r > g && r > b)
            result += QLatin1Char('r');
        else if (g > r && g > b)
            result += QLatin1Char('g');
        else
            result += QLatin1Char('b');
    }
    return result;
}

QImage PLVTestPictures::storedForOrientation(const QSize& uprightSize, int orientation)
{
    const QImage upright = quarters(uprightSize);
    // The inverse of the turn a viewer applies for the orientation.
    switch (orientation) {
    // Orientation 6 asks the viewer for a quarter turn clockwise, so the picture is stored turned
    // by 270 degrees: "rgbw" becomes "gwrb", and an upright 40 x 60 is stored as 60 x 40. The half
    // turn and the mirroring undo themselves. Orientations without a case return the upright
    // picture.
    case 3: return upright.transformed(QTransform().rotate(180));
    case 6: return upright.transformed(QTransform().rotate(270));
    case 8: return upright.transformed(QTransform().rotate(90));
    case 2: return upright.mirrored(true, false);
    default: return upright;
    }
}

QByteArray PLVTestPictures::jpeg(const QImage& picture, int orientation,
                                 const QByteArray& dateTimeOriginal, int quality)
{
    QByteArray data = written(picture, "JPEG", quality);
    if (data.isEmpty() || (orientation <= 0 && dateTimeOriginal.isEmpty()))
        return data;
    // Right behind the start-of-image marker, as cameras write it.
    data.insert(2, exifBlock(orientation, dateTimeOriginal));
    return data;
}

bool PLVTestPictures::writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    // Replaces an existing file; a short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QImage PLVTestPictures::planDrawing(const QSize& size, QImage::Format format)
{
    // These formats get their pixel values written directly, so the exact values are known; others
    // are drawn in RGB32 and converted at the end.
    const bool direct = format == QImage::Format_Mono || format == QImage::Format_Grayscale8
        || format == QImage::Format_Grayscale16 || format == QImage::Format_Indexed8;
    QImage picture(size, direct ? format : QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    QVector<QRgb> colours{qRgb(255, 255, 255)};
    // Entry 0 is white and the inks are darker, with a brightness of 40 to 199, so that drawing
    // and paper stay distinct.
    for (int i = 1; i < 256; ++i)
        colours << QColor::fromHsv((i * 47) % 360, 220, 40 + (i * 13) % 160).rgb();
    if (picture.format() == QImage::Format_Mono)
        picture.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    else if (picture.format() == QImage::Format_Indexed8)
        picture.setColorTable(colours);
    for (int y = 0; y < size.height(); ++y) {
        uchar* line = picture.scanLine(y);
        // A new QImage has undefined contents, and the loop below only sets bits, so the line must
        // start as all white (index 0).
        if (picture.format() == QImage::Format_Mono)
            std::fill(line, line + picture.bytesPerLine(), uchar(0));
        for (int x = 0; x < size.width(); ++x) {
            const bool ink = isPlanInk(x, y);
            const int colour = ink ? planInkColour(x, y) : 0;
            switch (picture.format()) {
            case QImage::Format_Mono:
                // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
                if (ink)
                    line[x >> 3] |= uchar(0x80 >> (x & 7));
                break;
            case QImage::Format_Grayscale8:
                // Ink stays within 0 to 127, well apart from the white of 255; the 16-bit case
                // likewise stays within 128 to 32640.
                line[x] = uchar(ink ? colour / 2 : 255);
                break;
            case QImage::Format_Grayscale16:
                reinterpret_cast<quint16*>(line)[x] = quint16(ink ? colour * 128 : 65535);
                break;
            case QImage::Format_Indexed8:
                line[x] = uchar(colour);
                break;
            default:
                reinterpret_cast<QRgb*>(line)[x] = colours.at(colour);
                break;
            }
        }
    }
    return direct ? picture : picture.convertToFormat(format);
}

QByteArray PLVTestPictures::png(const QImage& picture)
{
    return written(picture, "PNG");
}

QByteArray PLVTestPictures::progressiveJpeg(const QImage& picture)
{
    return written(picture, "JPEG", 90, true);
}

QByteArray PLVTestPictures::claimingSize(const QByteArray& jpeg, const QSize& size)
{
    // The frame header of a baseline, extended or progressive JPEG.
    for (const uchar marker : {0xC0, 0xC1, 0xC2}) {
        const QList<int> frames = markerOffsets(jpeg, marker);
        if (frames.isEmpty())
            continue;
        QByteArray data = jpeg;
        const int at = frames.first();
        // Behind the marker, the length and the precision byte come height and then width, each
        // big-endian: 300 x 200 is written as 00 C8 01 2C. Only the header changes; the compressed
        // data still belongs to the old size. Each side must fit in 16 bits.
        data[at + 5] = char(size.height() >> 8);
        data[at + 6] = char(size.height() & 0xFF);
        data[at + 7] = char(size.width() >> 8);
        data[at + 8] = char(size.width() & 0xFF);
        return data;
    }
    return QByteArray();
}

QList<int> PLVTestPictures::markerOffsets(const QByteArray& jpeg, uchar marker)
{
    QList<int> offsets;
    // From behind the start-of-image marker to the end-of-image marker.
    int at = 2;
    while (at + 3 < jpeg.size() && uchar(jpeg.at(at)) == 0xFF) {
        const uchar found = uchar(jpeg.at(at + 1));
        if (found == marker)
            offsets << at;
        if (found == 0xD9)
            break;
        // The stored length includes its own two bytes, so the marker's two are added: a segment
        // at 2 with length 84 leads to 88. After a start-of-scan header the loop below passes the
        // compressed data to the next real marker; a progressive JPEG has several scans, so one
        // marker can give several offsets.
        at += 2 + ((uchar(jpeg.at(at + 2)) << 8) | uchar(jpeg.at(at + 3)));
        if (found != 0xDA)
            continue;
        // Compressed data: 0xFF is followed by a stuffed zero or a restart marker.
        while (at + 1 < jpeg.size()
               && (uchar(jpeg.at(at)) != 0xFF || uchar(jpeg.at(at + 1)) == 0
                   || (uchar(jpeg.at(at + 1)) >= 0xD0 && uchar(jpeg.at(at + 1)) <= 0xD7)))
            ++at;
    }
    return offsets;
}

QByteArray PLVTestPictures::insertedBefore(const QByteArray& jpeg, uchar marker,
                                           const QByteArray& bytes)
{
    // Only the first occurrence counts, and the argument itself stays unchanged. The bytes go in
    // as given, so a segment must bring its own marker and length.
    const QList<int> offsets = markerOffsets(jpeg, marker);
    if (offsets.isEmpty())
        return QByteArray();
    QByteArray data = jpeg;
    return data.insert(offsets.first(), bytes);
}
