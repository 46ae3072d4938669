/*
 * Damages sound JPEG data in known ways and checks how its ending is classified and which bytes
 * are removed from it. Each row holds the data, the expected ending and the expected bytes after
 * cleaning, which equal the input unless stray bytes were put in. The pictures are built in memory
 * and no file is written.
 */
#include "PLVJpegStructure.h"
#include "PLVTestPictures.h"
#include "PLVTestRegistry.h"

#include <QTest>

// Lets the enum travel through QVariant, which the data table uses for its columns; it has to
// stand before the first use as a column type.
Q_DECLARE_METATYPE(PLVJpegStructure::Ending)

// How far JPEG data reaches, and the stray bytes between its segments.
class TestPLVJpegStructure : public QObject
{
    Q_OBJECT
private slots:
    void endingAndStrayBytes_data();
    void endingAndStrayBytes();
    void headerExtrasAreLeftOut();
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
    // FF FE starts a comment segment. Its length 7 counts the two length bytes and the five
    // letters; the size 9 is given because the zero byte would end a plain C string.
    const QByteArray comment("\xFF\xFE\x00\x07Notiz", 9);
    const QByteArray beforeLastScan =
        progressive.left(PLVTestPictures::markerOffsets(progressive, 0xDA).last());

    // Whole
    QTest::newRow("sound JPEG") << photo << PLVJpegStructure::Complete << photo;
    QTest::newRow("progressive JPEG") << progressive << PLVJpegStructure::Complete << progressive;
    QTest::newRow("data after the end") << afterEnd << PLVJpegStructure::Complete << afterEnd;
    // chopped(2) takes off the end marker FF D9. The segment that follows shows that the scan was
    // finished, so the data still counts as complete.
    QTest::newRow("a comment after the scan, without the end marker")
        << photo.chopped(2) + comment << PLVJpegStructure::Complete << photo.chopped(2) + comment;
    // Stray bytes are left out, fill bytes kept
    QTest::newRow("two stray bytes before the scan")
        << PLVTestPictures::insertedBefore(photo, 0xDA, "xx") << PLVJpegStructure::Complete
        << photo;
    // FF 00 is no marker but a stuffed data byte, so the search for the next segment has to go on
    // past it. All four bytes are removed.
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
        << beforeLastScan << PLVJpegStructure::Cut << beforeLastScan;
    // Unlike the comment after the single scan above, this one does not make the data complete: a
    // scan of the progressive picture is still lacking.
    QTest::newRow("progressive, cut before the last scan, behind a comment")
        << beforeLastScan + comment << PLVJpegStructure::Cut << beforeLastScan + comment;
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

void TestPLVJpegStructure::headerExtrasAreLeftOut()
{
    // Qt writes JFIF and EXIF segments in front of the tables.
    const QByteArray photo =
        PLVTestPictures::jpeg(PLVTestPictures::photoLike(QSize(400, 300)), 6);
    const int tables = PLVTestPictures::markerOffsets(photo, 0xDB).first();
    const QByteArray comment("\xFF\xFE\x00\x07Notiz", 9);
    const QByteArray data =
        PLVTestPictures::insertedBefore(photo, 0xDA, "xx").chopped(2) + comment;

    // The stray bytes go too; the comment behind the scan stays.
    QCOMPARE(PLVJpegStructure(data).withoutHeaderExtras(),
             photo.left(2) + photo.mid(tables).chopped(2) + comment);
}

PLV_REGISTER_TEST(TestPLVJpegStructure)
#include "TestPLVJpegStructure.moc"
