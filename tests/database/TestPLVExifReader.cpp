/*
 * Writes small pictures with a chosen orientation tag and date into a temporary folder and checks
 * what is read back from them. The _data functions build the rows, file bytes next to the expected
 * value, and the function of the same name runs once for each row, writes the bytes out and reads
 * them by path. What cannot be read must come back as 0 or as an invalid date.
 */
#include "PLVExifReader.h"
#include "PLVProject.h"
#include "PLVTestPictures.h"
#include "PLVTestRegistry.h"
#include "PLVTestSpecialFile.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

// Orientation and date taken from the EXIF block of picture files.
class TestPLVExifReader : public QObject
{
    Q_OBJECT
private slots:
    void orientation_data();
    void orientation();
    void dateTimeOriginal_data();
    void dateTimeOriginal();
    void namesWithUmlautsAreRead();
    void namedPipeIsNeverOpened();

private:
    QTemporaryDir m_dir;
};

namespace {
// Built during static initialisation, normally before an application object exists; a QImage
// allows that, a QPixmap would not.
const QImage kSmall = PLVTestPictures::quarters(QSize(16, 8));
}

void TestPLVExifReader::orientation_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("orientation");

    for (int value = 1; value <= 8; ++value)
        QTest::newRow(qPrintable(QStringLiteral("tag %1").arg(value)))
            << PLVTestPictures::jpeg(kSmall, value) << value;
    // No orientation to be had
    QTest::newRow("JPEG without EXIF") << PLVTestPictures::jpeg(kSmall) << 0;
    QTest::newRow("EXIF without orientation")
        << PLVTestPictures::jpeg(kSmall, 0, "2015:06:30 14:05:09") << 0;
    // 9 is the first value above the valid range. It must come back as 0, so that callers have a
    // single value for "no orientation".
    QTest::newRow("value outside 1 to 8") << PLVTestPictures::jpeg(kSmall, 9) << 0;
    QTest::newRow("not a picture") << QByteArray("plain text") << 0;
}

void TestPLVExifReader::orientation()
{
    QFETCH(QByteArray, file);
    QFETCH(int, orientation);
    const QString path = m_dir.filePath(QStringLiteral("orientation.jpg"));
    QVERIFY(PLVTestPictures::writeFile(path, file));
    QCOMPARE(PLVExifReader::orientation(path), orientation);
}

void TestPLVExifReader::dateTimeOriginal_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDateTime>("taken");

    QTest::newRow("camera date") << PLVTestPictures::jpeg(kSmall, 1, "2015:06:30 14:05:09")
                                 << "photo.jpg"
                                 << QDateTime(QDate(2015, 6, 30), QTime(14, 5, 9));
    // Invalid: no block, no entry, another pattern, not a JPEG
    QTest::newRow("JPEG without EXIF") << PLVTestPictures::jpeg(kSmall) << "photo.jpg"
                                       << QDateTime();
    QTest::newRow("EXIF without date") << PLVTestPictures::jpeg(kSmall, 6) << "photo.jpg"
                                       << QDateTime();
    QTest::newRow("dashes in the date")
        << PLVTestPictures::jpeg(kSmall, 1, "2015-06-30 14:05:09") << "photo.jpg" << QDateTime();
    QByteArray png;
    {
        // The inner block closes the buffer, which writes straight into png, before the bytes go
        // into the row.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        kSmall.save(&buffer, "PNG");
    }
    QTest::newRow("PNG") << png << "picture.png" << QDateTime();
}

void TestPLVExifReader::dateTimeOriginal()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, name);
    QFETCH(QDateTime, taken);
    const QString path = m_dir.filePath(name);
    QVERIFY(PLVTestPictures::writeFile(path, file));
    const QDateTime result = PLVProject::readExifDateTimeOriginal(path);
    // Validity is compared first: a row that expects no date ends here, and only a valid date is
    // compared by value.
    QCOMPARE(result.isValid(), taken.isValid());
    if (taken.isValid())
        QCOMPARE(result, taken);
}

void TestPLVExifReader::namesWithUmlautsAreRead()
{
    const QString path = m_dir.filePath(QStringLiteral("Bäder Übersicht ß.jpg"));
    QVERIFY(PLVTestPictures::writeFile(path,
                                       PLVTestPictures::jpeg(kSmall, 6, "2020:01:02 03:04:05")));
    QCOMPARE(PLVExifReader::orientation(path), 6);
    QCOMPARE(PLVExifReader::dateTimeOriginal(path),
             QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
    // A file that does not exist gives the same 0 as one without an orientation.
    QCOMPARE(PLVExifReader::orientation(m_dir.filePath("fehlt.jpg")), 0);
}

void TestPLVExifReader::namedPipeIsNeverOpened()
{
    // libexif would wait for a writer for good.
    const QString path = m_dir.filePath(QStringLiteral("rohr.jpg"));
    PLVTestSpecialFile pipe(path, QStringLiteral("pipe"));
    // A pipe that cannot be made fails the test with the reason as its message; the test is not
    // skipped.
    QVERIFY2(pipe.isMade(), qPrintable(pipe.skipReason()));
    QCOMPARE(PLVExifReader::orientation(path), 0);
    QVERIFY(!PLVExifReader::dateTimeOriginal(path).isValid());
    QCOMPARE(pipe.readersReleased(), 0);
}

PLV_REGISTER_TEST(TestPLVExifReader)
#include "TestPLVExifReader.moc"
