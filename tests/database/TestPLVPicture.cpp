/*
 * Tests how PLVPicture reads a picture from a file or from bytes, shrinks it, makes its thumbnail
 * and encodes it. A slot whose name ends in _data fills a table, and QTest runs the slot of the
 * same name once per row, which takes its values with QFETCH. The input is drawn by
 * PLVTestPictures, written to a temporary directory or handed over as bytes, and the result is
 * compared by size, by quarter colours, by pixel or by being null. Rows share that directory, so a
 * fixed file name is written again by the next row.
 */
#include "PLVPicture.h"
#include "PLVTestPictures.h"
#include "PLVTestRegistry.h"
#include "PLVTestSpecialFile.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The picture rules: orientation, size limit, thumbnail and encoding.
class TestPLVPicture : public QObject
{
    Q_OBJECT
private slots:
    void cameraOrientationIsTurnedUpright_data();
    void cameraOrientationIsTurnedUpright();
    void sizeLimit_data();
    void sizeLimit();
    void unreadableFileGivesNullPicture();
    void damagedPictureCountsAsUnreadable_data();
    void damagedPictureCountsAsUnreadable();
    void everyPixelFormatIsShrunkAsSmoothScalingDoes_data();
    void everyPixelFormatIsShrunkAsSmoothScalingDoes();
    void thumbnailLongerSideIs240_data();
    void thumbnailLongerSideIs240();
    void decodeFitsIntoTheSquare();
    void fittedSideIsNeverBelowOnePixel_data();
    void fittedSideIsNeverBelowOnePixel();
    void encodingIsJpegOfQuality100();

private:
    // Returns the path of the new file, or an empty string if it could not be written. Orientation
    // 0 is used for a file without EXIF data.
    QString writeJpeg(const QImage& picture, int orientation);
    // A JPEG file that Qt cannot write, from the test's resources.
    static QByteArray sample(const char* name);
    // The JPEG with the version of its JFIF header changed.
    static QByteArray withJfifVersion(const QByteArray& jpeg, int major, int minor);
    // Made with the test object and removed together with its files when the object is destroyed,
    // so it outlives the single rows.
    QTemporaryDir m_dir;
};

QString TestPLVPicture::writeJpeg(const QImage& picture, int orientation)
{
    // Counts over all calls, so each call gets a name of its own and a row cannot read the picture
    // of an earlier one by mistake.
    static int counter = 0;
    const QString path = m_dir.filePath(QStringLiteral("picture%1.jpg").arg(++counter));
    return PLVTestPictures::writeFile(path, PLVTestPictures::jpeg(picture, orientation))
        ? path
        : QString();
}

QByteArray TestPLVPicture::sample(const char* name)
{
    // The leading colon makes this a path into the Qt resources, so the samples do not depend on
    // the working directory. A name that cannot be opened gives an empty array.
    QFile file(QStringLiteral(":/pictures/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray TestPLVPicture::withJfifVersion(const QByteArray& jpeg, int major, int minor)
{
    // Writing to the copy detaches it, so the caller's JPEG keeps its old version and can serve
    // for other rows.
    QByteArray data = jpeg;
    // The version follows the identifier "JFIF" and its zero byte.
    const int at = data.indexOf(QByteArray("JFIF\0", 5));
    // The search text needs its explicit length of 5, as the zero byte would otherwise end it.
    // Without a JFIF header the result is empty.
    if (at < 0)
        return QByteArray();
    // The identifier takes the bytes at + 0 to at + 4, so the major version is at + 5 and the
    // minor one at + 6. Passing 2 and 1 gives version 2.01.
    data[at + 5] = char(major);
    data[at + 6] = char(minor);
    return data;
}

void TestPLVPicture::cameraOrientationIsTurnedUpright_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QString>("colours");

    // The turned orientations come out upright
    QTest::newRow("1 upright") << 1 << "rgbw";
    // The letters name the quarters row by row: top left, top right, bottom left, bottom right.
    // Read without the half turn, this file would give "wbgr".
    QTest::newRow("3 upside down") << 3 << "rgbw";
    QTest::newRow("6 turned a quarter") << 6 << "rgbw";
    QTest::newRow("8 turned three quarters") << 8 << "rgbw";
    QTest::newRow("no EXIF") << 0 << "rgbw";
    // Mirrored orientations are stored as they are
    QTest::newRow("2 mirrored") << 2 << "grwb";
}

// Each file is drawn so that applying its orientation yields the upright picture. For the mirrored
// row the stored pixels come back unchanged, so the upper "rg" reads "gr" and the lower "bw" reads
// "wb".
void TestPLVPicture::cameraOrientationIsTurnedUpright()
{
    QFETCH(int, orientation);
    QFETCH(QString, colours);
    const QSize upright(240, 160);
    const QString path =
        writeJpeg(PLVTestPictures::storedForOrientation(upright, orientation), orientation);

    // Without and with shrinking (the shrinking happens while decoding, before the turn).
    for (const int maxSize : {0, 120}) {
        // A maxSize of 0 means no limit. With 120 the longer side of 240 is halved, and so 160
        // becomes 80, also where the file itself holds 160 by 240 pixels.
        const QImage picture = PLVPicture::readFile(path, maxSize);
        QCOMPARE(picture.size(), maxSize ? QSize(120, 80) : upright);
        QCOMPARE(PLVTestPictures::quarterColours(picture), colours);
    }
}

void TestPLVPicture::sizeLimit_data()
{
    QTest::addColumn<QSize>("fileSize");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("maxSize");
    QTest::addColumn<QSize>("stored");

    QTest::newRow("camera photo") << QSize(4000, 3000) << 1 << 1000 << QSize(1000, 750);
    // 600 * 1000 / 1800 is 333.3, which gives 333.
    QTest::newRow("portrait") << QSize(600, 1800) << 1 << 1000 << QSize(333, 1000);
    QTest::newRow("within the limit") << QSize(800, 600) << 1 << 1000 << QSize(800, 600);
    // A longer side equal to the limit is not shrunk; the next row, one pixel more, is.
    QTest::newRow("exactly the limit") << QSize(1000, 400) << 1 << 1000 << QSize(1000, 400);
    // 10 * 1000 / 1001 is 9.99 and still gives 9: the shorter side is rounded down, not to the
    // nearest pixel.
    QTest::newRow("one above the limit") << QSize(1001, 10) << 1 << 1000 << QSize(1000, 9);
    QTest::newRow("no limit") << QSize(1200, 900) << 1 << 0 << QSize(1200, 900);
    // The limit applies to the upright picture
    QTest::newRow("orientation 6") << QSize(4000, 3000) << 6 << 1000 << QSize(750, 1000);
    // The 1600 by 400 file stands upright as 400 by 1600. The limit of 800 halves both sides.
    QTest::newRow("orientation 8") << QSize(1600, 400) << 8 << 800 << QSize(200, 800);
}

void TestPLVPicture::sizeLimit()
{
    QFETCH(QSize, fileSize);
    QFETCH(int, orientation);
    QFETCH(int, maxSize);
    QFETCH(QSize, stored);
    // The size here is that of the pixels in the file, before any turn, so the picture is drawn
    // without regard to the orientation. The expected size is the upright one.
    const QString path = writeJpeg(PLVTestPictures::quarters(fileSize), orientation);
    QCOMPARE(PLVPicture::readFile(path, maxSize).size(), stored);
}

void TestPLVPicture::unreadableFileGivesNullPicture()
{
    const QString path = m_dir.filePath(QStringLiteral("broken.jpg"));
    // The two bytes FF D8 begin a JPEG, so the start of the file looks right and only the rest
    // shows that there is no picture.
    QVERIFY(PLVTestPictures::writeFile(path, QByteArray("\xFF\xD8 no picture here")));
    QVERIFY(PLVPicture::readFile(path, 1000).isNull());
    QVERIFY(PLVPicture::readFile(m_dir.filePath(QStringLiteral("missing.jpg")), 0).isNull());
    // Never opened: a named pipe would hold the program until a writer came.
    PLVTestSpecialFile pipe(m_dir.filePath(QStringLiteral("rohr.jpg")), QStringLiteral("pipe"));
    QVERIFY2(pipe.isMade(), qPrintable(pipe.skipReason()));
    QVERIFY(PLVPicture::readFile(m_dir.filePath(QStringLiteral("rohr.jpg")), 1000).isNull());
    QCOMPARE(pipe.readersReleased(), 0);
    // Empty bytes and a null picture are valid input and come back as a null picture.
    QVERIFY(PLVPicture::decode(QByteArray()).isNull());
    QVERIFY(PLVPicture::thumbnail(QImage()).isNull());
}

void TestPLVPicture::damagedPictureCountsAsUnreadable_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("sound");

    // Most rows below are made from this one picture, so a sound row and its damaged partner
    // differ just in what was done to the bytes.
    const QImage picture = PLVTestPictures::photoLike(QSize(800, 600));
    const QByteArray photo = PLVTestPictures::jpeg(picture);
    const QByteArray png = PLVTestPictures::png(picture);
    const QByteArray progressive = PLVTestPictures::progressiveJpeg(picture);
    const QByteArray restartMarkers = sample("restart-markers.jpg");
    const QByteArray cmyk = sample("cmyk.jpg");
    const QByteArray arithmetic = sample("arithmetic.jpg");
    // libjpeg warns of a JFIF version other than 1.x while it reads the header.
    const QByteArray jfif201 = withJfifVersion(photo, 2, 1);
    // A comment segment: the marker FF FE, then the length 7, which counts its own two bytes and
    // the five letters. With the marker that makes 9 bytes, given explicitly because of the zero
    // byte inside.
    const QByteArray comment("\xFF\xFE\x00\x07Notiz", 9);
    // libjpeg skips bytes between two segments with a warning, and prints only the first
    // warning of a picture.
    const QByteArray strayBytes = PLVTestPictures::insertedBefore(photo, 0xDB, "xx");
    // 0xDA marks the start of a scan and 0xDB a quantization table, so the stray bytes lie
    // directly before the picture data here and further ahead in strayBytes.
    const QByteArray strayBytesBeforeScan = PLVTestPictures::insertedBefore(photo, 0xDA, "xx");
    const auto half = [](const QByteArray& data) { return data.left(data.size() / 2); };

    // Whole pictures
    QTest::newRow("sound JPEG") << photo << true;
    QTest::newRow("JPEG with data after its end") << photo + QByteArray(5000, 'p') << true;
    // The end marker FF D9 is the last two bytes. Without it the picture data are still complete,
    // so the picture counts as whole.
    QTest::newRow("JPEG without its end marker") << photo.chopped(2) << true;
    QTest::newRow("JPEG with stray bytes between its segments") << strayBytes << true;
    QTest::newRow("JPEG with two stray bytes before its scan") << strayBytesBeforeScan << true;
    // The stray bytes cause the first warning, so the missing end marker can no longer show up as
    // a printed one. Both oddities together still leave a whole picture.
    QTest::newRow("JPEG with two stray bytes before its scan, without its end marker")
        << strayBytesBeforeScan.chopped(2) << true;
    QTest::newRow("progressive JPEG") << progressive << true;
    QTest::newRow("JPEG with restart markers") << restartMarkers << true;
    QTest::newRow("CMYK JPEG") << cmyk << true;
    QTest::newRow("JPEG turned by its EXIF orientation") << PLVTestPictures::jpeg(picture, 6)
                                                          << true;
    QTest::newRow("sound PNG") << png << true;
    QTest::newRow("JPEG of JFIF version 2.01") << jfif201 << true;
    QTest::newRow("JPEG of JFIF version 2.01 without its end marker") << jfif201.chopped(2)
                                                                       << true;
    // The comment stands where the end marker was, so the scan is followed by another segment and
    // then by the end of the data.
    QTest::newRow("JPEG with a comment after its scan, without its end marker")
        << photo.chopped(2) + comment << true;
    QTest::newRow("arithmetic-coded JPEG") << arithmetic << true;
    // Incomplete or damaged ones
    QTest::newRow("JPEG cut at 40 %") << photo.left(photo.size() * 4 / 10) << false;
    // Ten times per side is a hundred times the pixels: the data of 800 by 600 run out long before
    // 8000 by 6000 are filled.
    QTest::newRow("JPEG claiming ten times its size")
        << PLVTestPictures::claimingSize(photo, QSize(8000, 6000)) << false;
    QTest::newRow("PNG cut at 40 %") << png.left(png.size() * 4 / 10) << false;
    // ... also when a harmless oddity came first
    QTest::newRow("JPEG with two stray bytes before its scan, cut at half")
        << half(strayBytesBeforeScan) << false;
    // The counterpart of the sound row with the same stray bytes. The first warning is alike in
    // both, so it cannot decide whether the picture is whole.
    QTest::newRow("JPEG with stray bytes between its segments, cut at half") << half(strayBytes)
                                                                             << false;
    QTest::newRow("JPEG with two stray bytes before its scan, claiming ten times its size")
        << PLVTestPictures::claimingSize(strayBytesBeforeScan, QSize(8000, 6000)) << false;
    QTest::newRow("JPEG of JFIF version 2.01, cut at half") << half(jfif201) << false;
    // An end marker alone does not prove that the picture data before it are complete.
    QTest::newRow("JPEG of JFIF version 2.01, cut at half behind an end marker")
        << half(jfif201) + QByteArray("\xFF\xD9", 2) << false;
    QTest::newRow("JPEG of JFIF version 2.01, claiming ten times its size")
        << PLVTestPictures::claimingSize(jfif201, QSize(8000, 6000)) << false;
    // ... and whatever kind of JPEG it is
    QTest::newRow("progressive JPEG cut at half") << half(progressive) << false;
    // Keeps everything before the marker of the last scan. The earlier scans are complete and
    // cover the whole area, so the loss is one of detail and not of rows.
    QTest::newRow("progressive JPEG cut before its last scan")
        << progressive.left(PLVTestPictures::markerOffsets(progressive, 0xDA).last()) << false;
    QTest::newRow("progressive JPEG cut before its last scan, behind a comment")
        << progressive.left(PLVTestPictures::markerOffsets(progressive, 0xDA).last()) + comment
        << false;
    QTest::newRow("JPEG with restart markers cut at half") << half(restartMarkers) << false;
    QTest::newRow("CMYK JPEG cut at half") << half(cmyk) << false;
    // An arithmetic decoder fills in missing data without a warning: such a picture is whole
    // only with its end marker.
    QTest::newRow("arithmetic-coded JPEG cut at 40 %") << arithmetic.left(arithmetic.size() * 4 / 10)
                                                       << false;
    // The same two bytes missing from the ordinary JPEG above leave it sound; for arithmetic
    // coding they decide.
    QTest::newRow("arithmetic-coded JPEG without its end marker") << arithmetic.chopped(2)
                                                                   << false;
}

void TestPLVPicture::damagedPictureCountsAsUnreadable()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, sound);
    // An empty array would come from a missing sample or marker, and rows that expect damage would
    // then pass without testing it.
    QVERIFY(!data.isEmpty());
    // The name has no suffix, so it cannot tell whether the file is a JPEG or a PNG.
    const QString path = m_dir.filePath(QStringLiteral("picture"));
    QVERIFY(PLVTestPictures::writeFile(path, data));

    // The check itself, decoding from bytes and reading from a file must give the same verdict on
    // the same data.
    QCOMPARE(PLVPicture::isSound(data), sound);
    // Decoded at the stored size and shrunk while decoding.
    QCOMPARE(PLVPicture::decode(data, 400).isNull(), !sound);
    QCOMPARE(PLVPicture::readFile(path, 400).isNull(), !sound);
    // The sound 800 by 600 rows lie within this limit, so here they are read without being shrunk,
    // unlike with 400 above.
    QCOMPARE(PLVPicture::readFile(path, 1000).isNull(), !sound);
}

void TestPLVPicture::everyPixelFormatIsShrunkAsSmoothScalingDoes_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("1 bit") << QImage::Format_Mono;
    QTest::newRow("greyscale") << QImage::Format_Grayscale8;
    QTest::newRow("16-bit greyscale") << QImage::Format_Grayscale16;
    QTest::newRow("palette") << QImage::Format_Indexed8;
    QTest::newRow("true colour") << QImage::Format_RGB32;
}

void TestPLVPicture::everyPixelFormatIsShrunkAsSmoothScalingDoes()
{
    QFETCH(QImage::Format, format);
    // Wide enough to be shrunk in several bands of rows.
    const QImage drawing = PLVTestPictures::planDrawing(QSize(4000, 1500), format);
    const QString path = m_dir.filePath(QStringLiteral("plan.png"));
    QVERIFY(PLVTestPictures::writeFile(path, PLVTestPictures::png(drawing)));

    // Brought to 32 bits per pixel so that the rows can be read as QRgb below, whatever format
    // readFile returned.
    const QImage shrunk = PLVPicture::readFile(path, 1000).convertToFormat(QImage::Format_RGB32);
    // This also guards the loop: an unread picture would be null and fail here, and equal sizes
    // keep both row pointers within their pictures.
    QCOMPARE(shrunk.size(), QSize(1000, 375));
    // The drawing gets its colours before it is scaled, so that a palette or 1-bit picture is
    // averaged by colour and not by index.
    const QImage expected = drawing.convertToFormat(QImage::Format_RGB32)
                                .scaled(shrunk.size(), Qt::IgnoreAspectRatio,
                                        Qt::SmoothTransformation);
    // The greatest difference in a single channel over all pixels. Up to 2 of 255 is accepted, so
    // the two ways of scaling may round differently.
    int largest = 0;
    for (int y = 0; y < shrunk.height(); ++y) {
        const auto* got = reinterpret_cast<const QRgb*>(shrunk.constScanLine(y));
        const auto* want = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < shrunk.width(); ++x) {
            largest = qMax(largest, qAbs(qRed(got[x]) - qRed(want[x])));
            largest = qMax(largest, qAbs(qGreen(got[x]) - qGreen(want[x])));
            largest = qMax(largest, qAbs(qBlue(got[x]) - qBlue(want[x])));
        }
    }
    QVERIFY2(largest <= 2, qPrintable(QString::number(largest)));
}

void TestPLVPicture::thumbnailLongerSideIs240_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("thumbnail");
    QTest::newRow("landscape") << QSize(1000, 750) << QSize(240, 180);
    QTest::newRow("portrait") << QSize(750, 1000) << QSize(180, 240);
    QTest::newRow("square") << QSize(500, 500) << QSize(240, 240);
    // Small pictures are enlarged
    QTest::newRow("small landscape") << QSize(100, 50) << QSize(240, 120);
    // The longer side grows from 60 to 240, a factor of 4, so 30 becomes 120.
    QTest::newRow("small portrait") << QSize(30, 60) << QSize(120, 240);
}

void TestPLVPicture::thumbnailLongerSideIs240()
{
    QFETCH(QSize, size);
    QFETCH(QSize, thumbnail);
    const QImage result = PLVPicture::thumbnail(PLVTestPictures::quarters(size));
    QCOMPARE(result.size(), thumbnail);
    // The size alone would not reveal a thumbnail that was cropped or turned.
    QCOMPARE(PLVTestPictures::quarterColours(result), QStringLiteral("rgbw"));
}

void TestPLVPicture::decodeFitsIntoTheSquare()
{
    const QByteArray data = PLVPicture::encode(PLVTestPictures::quarters(QSize(800, 400)));
    // Without a side the picture keeps its stored size.
    QCOMPARE(PLVPicture::decode(data).size(), QSize(800, 400));
    // 400 * 500 / 800 is 250. The side given to decode is a target and not a limit, whereas
    // readFile leaves a picture within its limit alone.
    QCOMPARE(PLVPicture::decode(data, 500).size(), QSize(500, 250));
    // Fitted whatever the size: a smaller picture grows.
    QCOMPARE(PLVPicture::decode(data, 1600).size(), QSize(1600, 800));
    QCOMPARE(PLVTestPictures::quarterColours(PLVPicture::decode(data, 500)),
             QStringLiteral("rgbw"));
}

void TestPLVPicture::fittedSideIsNeverBelowOnePixel_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("side");
    QTest::addColumn<QSize>("fitted");

    // 7 * 100 / 1001 is 0.7, which rounded down would be 0 and thus an empty picture. The side is
    // kept at 1.
    QTest::newRow("wide strip") << QSize(1001, 7) << 100 << QSize(100, 1);
    QTest::newRow("tall strip") << QSize(7, 1001) << 100 << QSize(1, 100);
    QTest::newRow("camera photo") << QSize(4000, 3000) << 1000 << QSize(1000, 750);
}

void TestPLVPicture::fittedSideIsNeverBelowOnePixel()
{
    QFETCH(QSize, size);
    QFETCH(int, side);
    QFETCH(QSize, fitted);
    // The size is first checked by calculation; the reading paths below must then arrive at
    // exactly the same one.
    QCOMPARE(PLVPicture::fittedSize(size, side), fitted);
    // A picture file shrunk while it is read, and a stored picture shrunk again.
    const QByteArray data = PLVTestPictures::jpeg(PLVTestPictures::quarters(size));
    const QString path = m_dir.filePath(QStringLiteral("strip.jpg"));
    QVERIFY(PLVTestPictures::writeFile(path, data));
    QCOMPARE(PLVPicture::readFile(path, side).size(), fitted);
    QCOMPARE(PLVPicture::decode(data, side).size(), fitted);
    // Also when the picture is read whole before it is shrunk.
    const QString pngPath = m_dir.filePath(QStringLiteral("strip.png"));
    // A PNG with a palette takes another path than the JPEG above, and its thin side must survive
    // there too.
    QVERIFY(PLVTestPictures::writeFile(
        pngPath, PLVTestPictures::png(PLVTestPictures::quarters(size).convertToFormat(
                     QImage::Format_Indexed8))));
    QCOMPARE(PLVPicture::readFile(pngPath, side).size(), fitted);
}

void TestPLVPicture::encodingIsJpegOfQuality100()
{
    const QByteArray data = PLVPicture::encode(PLVTestPictures::quarters(QSize(64, 32)));
    QVERIFY(data.startsWith("\xFF\xD8"));
    // At quality 100 every entry of the quantization tables is 1.
    int tables = 0;
    // Goes from one table segment to the next; a search beginning two bytes on cannot find the
    // same marker again.
    for (int at = data.indexOf("\xFF\xDB"); at >= 0; at = data.indexOf("\xFF\xDB", at + 2)) {
        // The length is stored high byte first and counts its own two bytes but not the marker, so
        // the segment ends at at + 2 + length.
        const int length = (uchar(data.at(at + 2)) << 8) | uchar(data.at(at + 3));
        // A table is one byte of information and 64 entries, 65 bytes in all. A length of 67 holds
        // one table, a length of 132 holds two.
        for (int table = at + 4; table < at + 2 + length; table += 65) {
            // The upper four bits give the size of the entries. Were they 16 bits wide, the step
            // of 65 would be wrong.
            QCOMPARE(uchar(data.at(table)) >> 4, 0); // 8-bit entries
            for (int i = 1; i <= 64; ++i)
                QCOMPARE(int(uchar(data.at(table + i))), 1);
            ++tables;
        }
    }
    // Without this the test would pass if the loop found no table at all.
    QVERIFY(tables >= 1);
}

PLV_REGISTER_TEST(TestPLVPicture)
#include "TestPLVPicture.moc"
