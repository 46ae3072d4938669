#include "PLVPicture.h"

#include "PLVExifReader.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QTransform>

namespace {
// Reads the picture; with a valid target size the reader scales while decoding (a JPEG is
// decoded at a reduced size by the codec itself), smoothly.
QImage readScaled(QImageReader& reader, const QSize& storedTarget)
{
    reader.setAutoTransform(false);
    if (storedTarget.isValid())
        reader.setScaledSize(storedTarget);
    return reader.read();
}

bool isQuarterTurn(int orientation)
{
    return orientation == 6 || orientation == 8;
}
}

QSize PLVPicture::fittedSize(const QSize& size, int side)
{
    return size.scaled(side, side, Qt::KeepAspectRatio);
}

QImage PLVPicture::readFile(const QString& path, int maxSize)
{
    const int orientation = PLVExifReader::orientation(path);
    QImageReader reader(path);
    const QSize stored = reader.size();
    QSize target;
    if (maxSize > 0 && stored.isValid()) {
        const QSize upright = isQuarterTurn(orientation) ? stored.transposed() : stored;
        if (upright.width() > maxSize || upright.height() > maxSize) {
            // Shrinking before the turn gives the same picture as after it: the limit is a
            // square, so a quarter turn only swaps the sides of the target.
            const QSize fitted = fittedSize(upright, maxSize);
            target = isQuarterTurn(orientation) ? fitted.transposed() : fitted;
        }
    }
    QImage picture = readScaled(reader, target);
    if (picture.isNull())
        return picture;
    picture = turnedUpright(picture, orientation);
    // A reader that could not tell the size beforehand read the picture whole.
    if (maxSize > 0 && (picture.width() > maxSize || picture.height() > maxSize))
        picture = picture.scaled(maxSize, maxSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return picture;
}

QImage PLVPicture::decode(const QByteArray& data, int fitInto)
{
    if (data.isEmpty())
        return QImage();
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QSize target;
    if (fitInto > 0) {
        const QSize stored = reader.size();
        if (stored.isValid())
            target = fittedSize(stored, fitInto);
    }
    QImage picture = readScaled(reader, target);
    if (!picture.isNull() && fitInto > 0 && !target.isValid())
        picture = picture.scaled(fitInto, fitInto, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return picture;
}

QImage PLVPicture::turnedUpright(const QImage& picture, int orientation)
{
    int degrees = 0;
    switch (orientation) {
    case 3: degrees = 180; break;
    case 6: degrees = 90; break;
    case 8: degrees = 270; break;
    default: return picture;
    }
    // Whole quarter turns move pixels without filtering.
    return picture.transformed(QTransform().rotate(degrees));
}

QImage PLVPicture::thumbnail(const QImage& picture)
{
    if (picture.isNull())
        return QImage();
    return picture.scaled(ThumbnailSide, ThumbnailSide, Qt::KeepAspectRatio,
                          Qt::SmoothTransformation);
}

QByteArray PLVPicture::encode(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setQuality(100);
    if (!writer.write(picture))
        return QByteArray();
    return bytes;
}
