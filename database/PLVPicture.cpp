#include "PLVPicture.h"

#include "PLVExifReader.h"
#include "PLVFileOperations.h"
#include "PLVJpegStructure.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QMutex>
#include <QStringList>
#include <QThread>
#include <QTransform>

#include <algorithm>
#include <atomic>
#include <functional>
#include <vector>

namespace {
// libjpeg's warnings about data that ends too early or cannot be decoded. Extra bytes before a
// marker and a damaged colour profile leave the picture whole.
bool isDamageWarning(const QString& text)
{
    if (text.startsWith(QLatin1String("Premature end of JPEG file")))
        return true;
    return text.startsWith(QLatin1String("Corrupt JPEG data"))
        && !text.contains(QLatin1String("extraneous bytes"))
        && !text.contains(QLatin1String("ICC"));
}

// Qt's JPEG reader returns a picture that libjpeg found cut short or corrupt, the missing part
// grey, and says so only in a qWarning(): a read is watched for its warnings. The message
// handler is process-wide, so watched reads take turns.
class DamageWatch
{
public:
    DamageWatch() : m_turn(&s_turn), m_thread(QThread::currentThread())
    {
        // Logging rules that silence warnings must not let a damaged picture through.
        QLoggingCategory* category = QLoggingCategory::defaultCategory();
        m_warningsWereOn = category->isWarningEnabled();
        category->setEnabled(QtWarningMsg, true);
        s_active.store(this);
        s_previous.store(qInstallMessageHandler(&DamageWatch::handle));
    }
    ~DamageWatch()
    {
        qInstallMessageHandler(s_previous.load());
        s_active.store(nullptr);
        QLoggingCategory::defaultCategory()->setEnabled(QtWarningMsg, m_warningsWereOn);
    }
    DamageWatch(const DamageWatch&) = delete;
    DamageWatch& operator=(const DamageWatch&) = delete;

    // The warnings of the read, in order; libjpeg gives only the first of its own.
    const QStringList& warnings() const { return m_warnings; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        DamageWatch* watch = s_active.load();
        if (watch && type == QtWarningMsg && QThread::currentThread() == watch->m_thread) {
            watch->m_warnings << text;
            if (isDamageWarning(text))
                return;
        }
        if (const QtMessageHandler previous = s_previous.load())
            previous(type, context, text);
    }

    static QMutex s_turn;
    static std::atomic<DamageWatch*> s_active;
    static std::atomic<QtMessageHandler> s_previous;

    QMutexLocker m_turn;
    QThread* m_thread;
    bool m_warningsWereOn = true;
    QStringList m_warnings;
};
QMutex DamageWatch::s_turn;
std::atomic<DamageWatch*> DamageWatch::s_active{nullptr};
std::atomic<QtMessageHandler> DamageWatch::s_previous{nullptr};

// Whether the warnings of a read show that the picture is incomplete or damaged. JPEG data is
// read without its stray bytes between segments, so that libjpeg's one warning is about the
// picture data. Data that ends in a scan is whole only when libjpeg decoded it completely: no
// warning at all, or only one about the last bytes in front of the end that Qt's reader adds.
bool showsDamage(const QStringList& warnings, PLVJpegStructure::Ending ending)
{
    if (ending != PLVJpegStructure::EndsInScan)
        return std::any_of(warnings.begin(), warnings.end(), isDamageWarning);
    return std::any_of(warnings.begin(), warnings.end(), [](const QString& text) {
        return !(text.contains(QLatin1String("extraneous bytes"))
                 && text.endsWith(QLatin1String("marker 0xd9")));
    });
}

// The weights of the source pixels of one target pixel add up to exactly this.
const quint32 kUnit = 4096;

// How `from` source pixels in a line are shared out over `to` target pixels (to <= from):
// target pixel t averages the count[t] source pixels from first[t] on, each weighted by the
// part of it that t covers; the weights follow each other in weights.
struct Shares
{
    std::vector<int> first;
    std::vector<int> count;
    std::vector<quint32> weights;
};

Shares shares(int from, int to)
{
    Shares result;
    result.first.reserve(size_t(to));
    result.count.reserve(size_t(to));
    result.weights.reserve(size_t(from) + size_t(to));
    // Positions in units of 1/to source pixel, which are 1/from target pixel.
    for (int t = 0; t < to; ++t) {
        const qint64 start = qint64(t) * from;
        const qint64 end = start + from;
        int source = int(start / to);
        result.first.push_back(source);
        quint32 given = 0;
        int count = 0;
        for (; qint64(source) * to < end; ++source, ++count) {
            const qint64 covered = std::min(end, qint64(source + 1) * to) - start;
            // Rounded as a running total, so that no weight is lost.
            const quint32 upTo = quint32(covered * kUnit / from);
            result.weights.push_back(upTo - given);
            given = upTo;
        }
        result.count.push_back(count);
    }
    return result;
}

// The picture shrunk to size by averaging the source pixels that each target pixel covers,
// as Qt's smooth scaling does, a band of rows at a time: Qt shrinks the band's rows to the
// target width, and the narrow rows are summed up into target rows. Only a band is converted
// to 32 bits, so a 1-bit or greyscale picture never takes 32 bits a pixel at full size.
QImage shrinkInBands(const QImage& source, const QSize& size)
{
    const QImage::Format format = source.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                           : QImage::Format_RGB32;
    QImage result(size, format);
    if (result.isNull())
        return result;
    const Shares rows = shares(source.height(), size.height());
    const int bandHeight = int(std::max<qint64>(1, 8 * 1024 * 1024 / (qint64(source.width()) * 4)));

    QImage band;
    int bandTop = 0;
    // The four bytes of each pixel, in the order they lie in memory.
    std::vector<quint32> sums(size_t(size.width()) * 4);
    const quint32* rowWeight = rows.weights.data();
    for (int t = 0; t < size.height(); ++t) {
        std::fill(sums.begin(), sums.end(), 0);
        for (int i = 0; i < rows.count[t]; ++i) {
            const int y = rows.first[t] + i;
            const quint32 w = *rowWeight++;
            if (band.isNull() || y >= bandTop + band.height()) {
                bandTop = y;
                const int height = std::min(bandHeight, source.height() - y);
                // The band's rows of the source, seen in place (QImage::copy of a rectangle
                // goes pixel by pixel for 1-bit pictures).
                QImage rowsOfBand(source.constScanLine(y), source.width(), height,
                                  source.bytesPerLine(), source.format());
                rowsOfBand.setColorTable(source.colorTable());
                band = rowsOfBand.convertToFormat(format).scaled(
                    size.width(), height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                if (band.isNull())
                    return QImage();
            }
            const uchar* bytes = band.constScanLine(y - bandTop);
            quint32* sum = sums.data();
            for (size_t b = 0; b < sums.size(); ++b)
                sum[b] += w * bytes[b];
        }
        uchar* line = result.scanLine(t);
        for (size_t b = 0; b < sums.size(); ++b)
            line[b] = uchar((sums[b] + kUnit / 2) / kUnit);
    }
    return result;
}

// Whether the codec shrinks while it decodes, without a 32-bit picture of the full size:
// libjpeg decodes at a half, a quarter or an eighth, and Qt's PNG reader shrinks true-colour
// rows as it reads them. Qt shrinks any other picture only after converting it whole.
bool shrinksWhileDecoding(QImageReader& reader)
{
    const QByteArray format = reader.format();
    if (format == "jpeg")
        return true;
    const QImage::Format pixels = reader.imageFormat();
    return format == "png"
        && (pixels == QImage::Format_RGB32 || pixels == QImage::Format_ARGB32);
}

// Whether JPEG data whose header raised a warning is whole. libjpeg prints only the first
// warning of a picture, so after one about the header (an unknown JFIF version) the decoding
// shows nothing, not even that the data is cut short: the picture data is decoded once more,
// at an eighth of its size, behind a header without the segments such warnings are about.
bool isWholeBehindItsHeader(const PLVJpegStructure& jpeg)
{
    QBuffer buffer;
    buffer.setData(jpeg.withoutHeaderExtras());
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    DamageWatch watch;
    const QSize stored = reader.size();
    if (!stored.isValid())
        return false;
    reader.setScaledSize(QSize((stored.width() + 7) / 8, (stored.height() + 7) / 8));
    return !reader.read().isNull() && !showsDamage(watch.warnings(), jpeg.ending());
}

// The reader's picture scaled to target (as stored when target is not valid); null when it
// cannot be read or, with PLVPicture::RefuseDamage, when the reader finds it incomplete or
// damaged. jpeg: the walked structure of the reader's data when it is JPEG data to be judged.
QImage readPicture(QImageReader& reader, const std::function<QSize(QImageReader&)>& target,
                   PLVPicture::Damage damage, const PLVJpegStructure* jpeg = nullptr)
{
    reader.setAutoTransform(false);
    QImage picture;
    QSize size;
    bool inBands = false;
    bool headerWarned = false;
    QStringList warnings;
    {
        // The header is read under the same watch as the picture: its warnings are the read's.
        DamageWatch watch;
        const QSize stored = reader.size();
        headerWarned = !watch.warnings().isEmpty();
        size = target(reader);
        const bool scaled = size.isValid() && size != stored;
        inBands = scaled && stored.isValid() && size.width() <= stored.width()
            && size.height() <= stored.height() && !shrinksWhileDecoding(reader);
        if (scaled && !inBands)
            reader.setScaledSize(size);
        picture = reader.read();
        warnings = watch.warnings();
    }
    if (damage == PLVPicture::RefuseDamage) {
        const bool damaged = jpeg && headerWarned
            ? !isWholeBehindItsHeader(*jpeg)
            : showsDamage(warnings, jpeg ? jpeg->ending() : PLVJpegStructure::NotJpeg);
        if (damaged)
            return QImage();
    }
    if (inBands && !picture.isNull())
        picture = shrinkInBands(picture, size);
    return picture;
}

// The same for data in memory. JPEG data that is to be refused when damaged is walked first:
// data that ends before its picture data does is refused without decoding, and the stray bytes
// between its segments are left out of the decoding.
QImage readBytes(const QByteArray& data, const std::function<QSize(QImageReader&)>& target,
                 PLVPicture::Damage damage = PLVPicture::RefuseDamage)
{
    QBuffer buffer;
    if (damage == PLVPicture::ShowDamage) {
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        return readPicture(reader, target, damage);
    }
    const PLVJpegStructure jpeg(data);
    if (jpeg.ending() == PLVJpegStructure::Cut)
        return QImage();
    buffer.setData(jpeg.withoutStrayBytes());
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return readPicture(reader, target, damage,
                       jpeg.ending() == PLVJpegStructure::NotJpeg ? nullptr : &jpeg);
}

bool isQuarterTurn(int orientation)
{
    return orientation == 6 || orientation == 8;
}
}

QSize PLVPicture::fittedSize(const QSize& size, int side)
{
    return fittedSize(size, QSize(side, side));
}

QSize PLVPicture::fittedSize(const QSize& size, const QSize& box)
{
    if (size.isEmpty() || box.isEmpty())
        return QSize();
    // QSize rounds the shorter side down, to 0 for a long thin picture such as a strip of a
    // plan (QImage::scaled keeps one pixel, the target of a read did not).
    return size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QImage PLVPicture::readFile(const QString& path, int maxSize)
{
    // A named pipe would be waited on for good, a device read without end.
    if (!PLVFileOperations::isRegularFile(path))
        return QImage();
    const int orientation = PLVExifReader::orientation(path);
    const auto target = [&](QImageReader& reader) {
        const QSize stored = reader.size();
        if (maxSize <= 0 || !stored.isValid())
            return QSize();
        const QSize upright = isQuarterTurn(orientation) ? stored.transposed() : stored;
        if (upright.width() <= maxSize && upright.height() <= maxSize)
            return QSize();
        // Shrinking before the turn gives the same picture as after it: the limit is a
        // square, so a quarter turn only swaps the sides of the target.
        const QSize fitted = fittedSize(upright, maxSize);
        return isQuarterTurn(orientation) ? fitted.transposed() : fitted;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    QImage picture;
    if (file.peek(2) == QByteArray("\xFF\xD8", 2)) {
        // JPEG data is walked before it is decoded, so it is read whole first.
        picture = readBytes(file.readAll(), target);
    } else {
        QImageReader reader(&file);
        picture = readPicture(reader, target, RefuseDamage);
    }
    if (picture.isNull())
        return picture;
    picture = turnedUpright(picture, orientation);
    // A reader that could not tell the size beforehand read the picture whole.
    if (maxSize > 0 && (picture.width() > maxSize || picture.height() > maxSize))
        picture = shrinkInBands(picture, fittedSize(picture.size(), maxSize));
    return picture;
}

QImage PLVPicture::decode(const QByteArray& data, int fitInto, Damage damage)
{
    if (data.isEmpty())
        return QImage();
    bool sizeKnown = false;
    QImage picture = readBytes(data, [&](QImageReader& reader) {
        const QSize stored = reader.size();
        sizeKnown = stored.isValid();
        return fitInto > 0 && sizeKnown ? fittedSize(stored, fitInto) : QSize();
    }, damage);
    if (!picture.isNull() && fitInto > 0 && !sizeKnown)
        picture = picture.scaled(fitInto, fitInto, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return picture;
}

bool PLVPicture::isSound(const QByteArray& data)
{
    if (data.isEmpty())
        return false;
    return !readBytes(data, [](QImageReader& reader) {
        // libjpeg reads every byte of the data also when it decodes at an eighth of the size.
        const QSize stored = reader.size();
        if (!stored.isValid() || reader.format() != "jpeg")
            return QSize();
        return QSize((stored.width() + 7) / 8, (stored.height() + 7) / 8);
    }).isNull();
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
