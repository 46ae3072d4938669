#include "PLVExifReader.h"

#include "PLVFileOperations.h"

#include <QFile>

#include <libexif/exif-data.h>
#include <libexif/exif-utils.h>

namespace {
// Frees the EXIF data on every way out.
class ExifFile
{
public:
    // A named pipe is not read: libexif would wait for a writer for good.
    explicit ExifFile(const QString& path)
        : m_data(PLVFileOperations::isRegularFile(path)
                     ? exif_data_new_from_file(QFile::encodeName(path).constData())
                     : nullptr)
    {
    }
    ~ExifFile()
    {
        if (m_data)
            exif_data_free(m_data);
    }
    ExifFile(const ExifFile&) = delete;
    ExifFile& operator=(const ExifFile&) = delete;

    ExifEntry* entry(ExifIfd ifd, ExifTag tag) const
    {
        return m_data ? exif_content_get_entry(m_data->ifd[ifd], tag) : nullptr;
    }
    ExifByteOrder byteOrder() const { return exif_data_get_byte_order(m_data); }

private:
    ExifData* m_data;
};
}

int PLVExifReader::orientation(const QString& path)
{
    const ExifFile file(path);
    const ExifEntry* entry = file.entry(EXIF_IFD_0, EXIF_TAG_ORIENTATION);
    // The number itself, not libexif's value text, which is worded differently between
    // versions and translated.
    if (!entry || entry->format != EXIF_FORMAT_SHORT || entry->components < 1 || !entry->data
        || entry->size < 2)
        return 0;
    const int value = exif_get_short(entry->data, file.byteOrder());
    return value >= 1 && value <= 8 ? value : 0;
}

QDateTime PLVExifReader::dateTimeOriginal(const QString& path)
{
    const ExifFile file(path);
    ExifEntry* entry = file.entry(EXIF_IFD_EXIF, EXIF_TAG_DATE_TIME_ORIGINAL);
    if (!entry)
        return QDateTime();
    char buffer[32] = {};
    exif_entry_get_value(entry, buffer, sizeof(buffer));
    buffer[sizeof(buffer) - 1] = '\0';
    return QDateTime::fromString(QString::fromLatin1(buffer),
                                 QStringLiteral("yyyy:MM:dd hh:mm:ss"));
}
