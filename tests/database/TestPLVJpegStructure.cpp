#include "PLVJpegStructure.h"
#include "PLVTestPictures.h"
#include "PLVTestRegistry.h"

#include <QTest>

Q_DECLARE_METATYPE(PLVJpegStructure::Ending)

// How far JPEG data reaches, and the stray bytes between its segments.
class TestPLVJpegStructure : public QObject
{
    Q_OBJECT
private slots:
    void endingAndStrayBytes_data();
    void endingAndStrayBytes();
};

void TestPLVJpegStructure::endingAndStrayBytes_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<PLVJpegStructure::Ending>("ending");
    QTest::addColumn<QByteArray>("withoutStrayBytes");

    const QImage picture = PLVTestPictures::photoLike(QSize(400, 300));
    const QByteArray photo = PLVTestPictures::jpeg(picture, 6);
    const QByteArray progressive = PLVTestPictures::progressiveJpeg(picture);
    const QByteArray afterEnd = photo + QByteArray("\xFF\xD8 more", 7);
    const QByteArray fillBytes = PLVTestPictures::insertedBefore(photo, 0xDB, "\xFF\xFF");

    // Whole
    QTest::newRow("sound JPEG") << photo << PLVJpegStructure::Complete << photo;
    QTest::newRow("progressive JPEG") << progressive << PLVJpegStructure::Complete << progressive;
    QTest::newRow("data after the end") << afterEnd << PLVJpegStructure::Complete << afterEnd;
    // Stray bytes are left out, fill bytes kept
    QTest::newRow("two stray bytes before the scan")
        << PLVTestPictures::insertedBefore(photo, 0xDA, "xx") << PLVJpegStructure::Complete
        << photo;
    QTest::newRow("stray bytes and a stuffed zero between segments")
        << PLVTestPictures::insertedBefore(photo, 0xDB, QByteArray("x\xFF\x00y", 4))
        << PLVJpegStructure::Complete << photo;
    QTest::newRow("fill bytes before a marker") << fillBytes << PLVJpegStructure::Complete
                                                << fillBytes;
    // Ending early
    QTest::newRow("without the end marker")
        << photo.chopped(2) << PLVJpegStructure::EndsInScan << photo.chopped(2);
    QTest::newRow("cut in the scan")
        << photo.left(photo.size() / 2) << PLVJpegStructure::EndsInScan
        << photo.left(photo.size() / 2);
    QTest::newRow("progressive, cut before the last scan")
        << progressive.left(PLVTestPictures::markerOffsets(progressive, 0xDA).last())
        << PLVJpegStructure::Cut
        << progressive.left(PLVTestPictures::markerOffsets(progressive, 0xDA).last());
    QTest::newRow("cut in a segment") << photo.left(40) << PLVJpegStructure::Cut << photo.left(40);
    // Other data
    QTest::newRow("PNG") << PLVTestPictures::png(picture) << PLVJpegStructure::NotJpeg
                         << PLVTestPictures::png(picture);
}

void TestPLVJpegStructure::endingAndStrayBytes()
{
    QFETCH(QByteArray, data);
    QFETCH(PLVJpegStructure::Ending, ending);
    QFETCH(QByteArray, withoutStrayBytes);
    const PLVJpegStructure jpeg(data);
    QCOMPARE(jpeg.ending(), ending);
    QCOMPARE(jpeg.withoutStrayBytes(), withoutStrayBytes);
}

PLV_REGISTER_TEST(TestPLVJpegStructure)
#include "TestPLVJpegStructure.moc"
