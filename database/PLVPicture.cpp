#include "PLVPicture.h"

#include "PLVExifReader.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QMutex>
#include <QThread>
#include <QTransform>

#include <atomic>
#include <functional>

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
// grey, and says so only in a qWarning(): a read is watched for that warning. The message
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

    bool foundDamage() const { return m_damaged; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        DamageWatch* watch = s_active.load();
        if (watch && type == QtWarningMsg && QThread::currentThread() == watch->m_thread
            && isDamageWarning(text)) {
            watch->m_damaged = true;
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
    bool m_damaged = false;
};
QMutex DamageWatch::s_turn;
std::atomic<DamageWatch*> DamageWatch::s_active{nullptr};
std::atomic<QtMessageHandler> DamageWatch::s_previous{nullptr};

// The reader's picture scaled to target (as stored when target is not valid); null when it
// cannot be read or the reader finds it incomplete or damaged.
QImage readPicture(QImageReader& reader, const QSize& target)
{
    reader.setAutoTransform(false);
    if (target.isValid())
        reader.setScaledSize(target);
    DamageWatch watch;
    const QImage picture = reader.read();
    return watch.foundDamage() ? QImage() : picture;
}

QImage readBytes(const QByteArray& data, const std::function<QSize(QImageReader&)>& target)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return readPicture(reader, target(reader));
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
    QImage picture = readPicture(reader, target);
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
    bool sizeKnown = false;
    QImage picture = readBytes(data, [&](QImageReader& reader) {
        const QSize stored = reader.size();
        sizeKnown = stored.isValid();
        return fitInto > 0 && sizeKnown ? fittedSize(stored, fitInto) : QSize();
    });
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
