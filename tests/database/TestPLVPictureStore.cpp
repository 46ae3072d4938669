/*
 * Stores photos and plans through PLVProject and compares three views of the result: the return
 * value, the columns read directly with SQL, and the getters. QTest calls init and cleanup around
 * each test and each of its data rows, so every run starts with empty settings and a new project
 * and leaves none behind. A picture is drawn, written as a file and stored by createImageFromFile
 * or storePlanFromFile; later steps replace, search, shrink or delete it by its id. Where a test
 * needs a state that the project refuses to create, it writes that state with SQL.
 */
#include "PLVConfig.h"
#include "PLVGlobals.h"
#include "PLVProject.h"
#include "PLVTestHelper.h"
#include "PLVTestPictures.h"
#include "PLVTestRegistry.h"

#include <QSettings>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

// Photos in table image and plan pictures in table plan, through the project.
class TestPLVPictureStore : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void photoIsStoredWithItsThumbnail_data();
    void photoIsStoredWithItsThumbnail();
    void unreadablePhotoStoresNothing();
    void damagedPictureIsNotStored_data();
    void damagedPictureIsNotStored();
    void pictureStoredDamagedIsStillShown();
    void updateImageReplacesPictureAndThumbnail();
    void oversizedPicturesAreFoundByTheirStoredSize();
    void downscaleImagesKeepsThumbnails();
    void downscaleStopsAtAPictureThatCannotBeRead_data();
    void downscaleStopsAtAPictureThatCannotBeRead();
    void gettersOfMissingRowsAreEmpty();
    void failedSearchIsShown();
    void planSizeLimit_data();
    void planSizeLimit();
    void planUpdateKeepsIdAndContentType();
    void downscalePlans();
    void thinPictureKeepsOnePixelAcross_data();
    void thinPictureKeepsOnePixelAcross();

private:
    // A quarters picture that is uprightSize once its orientation is applied.
    QString writeJpeg(const QSize& uprightSize, int orientation = 0);
    // Stored columns of a row of table image or plan, as "field" -> value.
    QVariantMap storedRow(const QString& table, int id);

    // Both objects are pointers because they are made anew in init and deleted in cleanup, once
    // per data row.
    QTemporaryDir* m_dir = nullptr;
    PLVProject* m_project = nullptr;
};

void TestPLVPictureStore::init()
{
    // Empties all settings kept under the application's organisation and name. Rows that expect a
    // default limit depend on this, as other rows set limits of their own.
    QSettings().clear();
    m_dir = new QTemporaryDir;
    m_project = new PLVProject;
    // If this fails, QTest does not run the test itself, so the tests can rely on an open project.
    QVERIFY(m_project->createProject());
}

void TestPLVPictureStore::cleanup()
{
    m_project->closeProject();
    // The project goes before the directory; deleting the QTemporaryDir also removes the picture
    // files of this row from the disk.
    delete m_project;
    delete m_dir;
    // Cleared once more so that a limit set by the last test does not reach test classes that run
    // later.
    QSettings().clear();
}

// The size is the one expected after reading. For 3000 by 4000 and orientation 6 the file itself
// holds 4000 by 3000 pixels.
QString TestPLVPictureStore::writeJpeg(const QSize& uprightSize, int orientation)
{
    static int counter = 0;
    const QString path = m_dir->filePath(QStringLiteral("picture%1.jpg").arg(++counter));
    const QImage stored = PLVTestPictures::storedForOrientation(uprightSize, orientation);
    PLVTestPictures::writeFile(path, PLVTestPictures::jpeg(stored, orientation));
    return path;
}

QVariantMap TestPLVPictureStore::storedRow(const QString& table, int id)
{
    QVariantMap row;
    QSqlQuery query(PLVProject::database());
    // A table name cannot be bound as a value, so it is put into the text; the callers pass the
    // fixed names "image" and "plan". The id is bound.
    query.prepare(QStringLiteral("SELECT * FROM %1 WHERE id = :id").arg(table));
    query.bindValue(":id", id);
    // A failed query and a missing row both give an empty map. Its values then read as 0 or empty,
    // and the comparisons in the caller fail.
    if (!query.exec() || !query.next())
        return row;
    // The map takes its keys from the result, so a new column appears in it without a change here.
    for (int i = 0; i < query.record().count(); ++i)
        row.insert(query.record().fieldName(i), query.value(i));
    return row;
}

void TestPLVPictureStore::photoIsStoredWithItsThumbnail_data()
{
    QTest::addColumn<QSize>("upright");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("setting");
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<QSize>("thumbnail");

    // Default limit of 1000 pixels
    QTest::newRow("camera photo") << QSize(4000, 3000) << 0 << 0 << QSize(1000, 750)
                                  << QSize(240, 180);
    // A 4000 by 3000 file turned a quarter by its orientation
    QTest::newRow("camera photo, orientation 6") << QSize(3000, 4000) << 6 << 0
                                                 << QSize(750, 1000) << QSize(180, 240);
    QTest::newRow("smaller photo") << QSize(800, 600) << 0 << 0 << QSize(800, 600)
                                   << QSize(240, 180);
    // The two sizes follow different rules: the stored picture is not enlarged, while the
    // thumbnail is fitted to 240 and grows from 100 by 50 to 240 by 120.
    QTest::newRow("tiny picture") << QSize(100, 50) << 0 << 0 << QSize(100, 50)
                                  << QSize(240, 120);
    // The limit comes from the setting
    QTest::newRow("setting 500") << QSize(800, 600) << 0 << 500 << QSize(500, 375)
                                 << QSize(240, 180);
}

void TestPLVPictureStore::photoIsStoredWithItsThumbnail()
{
    QFETCH(QSize, upright);
    QFETCH(int, orientation);
    QFETCH(int, setting);
    QFETCH(QSize, stored);
    QFETCH(QSize, thumbnail);
    // A setting of 0 in the table means that nothing is set and the default limit stays in force.
    if (setting)
        PLVConfig::setImageSize(setting);
    // Reset first, because createProject or an earlier test may have left the flag set. Storing a
    // photo by itself must not mark the project as modified.
    g_projectModified = false;

    const int id = m_project->createImageFromFile(writeJpeg(upright, orientation));
    QVERIFY(id > 0);
    QVERIFY(!g_projectModified);
    const QVariantMap row = storedRow("image", id);
    QCOMPARE(row.value("image_ct").toString(), QStringLiteral("image/jpeg"));
    QCOMPARE(row.value("thumbnail_ct").toString(), QStringLiteral("image/jpeg"));
    // The size columns describe the stored picture and not the file: a photo of 4000 by 3000 is
    // entered as 1000 by 750.
    QCOMPARE(QSize(row.value("image_width").toInt(), row.value("image_height").toInt()), stored);
    QCOMPARE(QSize(row.value("thumbnail_width").toInt(), row.value("thumbnail_height").toInt()),
             thumbnail);

    // What is stored is what the columns say, and upright.
    QCOMPARE(m_project->imageData(id), row.value("image").toByteArray());
    // The stored bytes are decoded again, so that a column with the right number but the wrong
    // picture is noticed.
    const QPixmap picture = m_project->image(id);
    QCOMPARE(picture.size(), stored);
    // For the row with orientation 6 this shows that the turn was carried out before storing, as
    // the size alone would not tell a turn to the left from one to the right.
    QCOMPARE(PLVTestPictures::quarterColours(picture.toImage()), QStringLiteral("rgbw"));
    QCOMPARE(m_project->imageThumbnail(id).size(), thumbnail);
    QCOMPARE(m_project->imageThumbnailData(id), row.value("thumbnail").toByteArray());
}

void TestPLVPictureStore::unreadablePhotoStoresNothing()
{
    const QString path = m_dir->filePath("kaputt.jpg");
    PLVTestPictures::writeFile(path, "not a picture");
    // A file without a picture and a file that does not exist both give -1, the value that stands
    // for "nothing stored" in place of an id.
    QCOMPARE(m_project->createImageFromFile(path), -1);
    QCOMPARE(m_project->createImageFromFile(m_dir->filePath("fehlt.jpg")), -1);
    QSqlQuery query(PLVProject::database());
    // The return value is not enough: a row could have been inserted before the failure was
    // noticed.
    QVERIFY(query.exec("SELECT COUNT(*) FROM image") && query.next());
    QCOMPARE(query.value(0).toInt(), 0);
}

void TestPLVPictureStore::damagedPictureIsNotStored_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("stored");

    const QByteArray photo = PLVTestPictures::jpeg(PLVTestPictures::photoLike(QSize(800, 600)));
    const QByteArray png = PLVTestPictures::png(PLVTestPictures::photoLike(QSize(800, 600)));
    QTest::newRow("sound JPEG") << photo << true;
    QTest::newRow("JPEG cut at 40 %") << photo.left(photo.size() * 4 / 10) << false;
    // The header claims 2520 million pixels, about 10 GB at four bytes each, while the data are
    // those of 800 by 600.
    QTest::newRow("JPEG claiming 60000 x 42000")
        << PLVTestPictures::claimingSize(photo, QSize(60000, 42000)) << false;
    QTest::newRow("PNG cut at 40 %") << png.left(png.size() * 4 / 10) << false;
}

void TestPLVPictureStore::damagedPictureIsNotStored()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, stored);
    const QString path = m_dir->filePath("picture");
    QVERIFY(PLVTestPictures::writeFile(path, data));
    // A sound plan is stored first, so that there is a row which the damaged picture could
    // overwrite. The last two arguments choose between a new row and an update of the given id.
    const int oldPlan = m_project->storePlanFromFile(writeJpeg(QSize(300, 200)), -1, false, 0);
    const QByteArray oldPicture = m_project->planData(oldPlan);

    // As a photo, as a new plan and as a new version of a plan.
    QCOMPARE(m_project->createImageFromFile(path) > 0, stored);
    QCOMPARE(m_project->storePlanFromFile(path, -1, false, 0) > 0, stored);
    // An update returns the id it was given, or -1 if the picture is refused.
    QCOMPARE(m_project->storePlanFromFile(path, -1, true, oldPlan), stored ? oldPlan : -1);
    QSqlQuery query(PLVProject::database());
    QVERIFY(query.exec("SELECT (SELECT COUNT(*) FROM image), (SELECT COUNT(*) FROM plan)")
            && query.next());
    QCOMPARE(query.value(0).toInt(), stored ? 1 : 0);
    // The plan stored at the start counts as one. A sound picture adds one as a new plan, and its
    // use as a new version adds none, which makes 2.
    QCOMPARE(query.value(1).toInt(), stored ? 2 : 1);
    // The old bytes must survive a refused update and must be gone after an accepted one.
    QCOMPARE(m_project->planData(oldPlan) == oldPicture, !stored);
}

void TestPLVPictureStore::pictureStoredDamagedIsStillShown()
{
    // A photo and a plan cut short in a project written before such pictures were refused.
    const QByteArray photo = PLVTestPictures::jpeg(PLVTestPictures::photoLike(QSize(800, 600)));
    // The first 40 % still contain the header with its size, so a decoder knows the full
    // dimensions but lacks the lower part of the data.
    const QByteArray cut = photo.left(photo.size() * 4 / 10);
    // Storing the cut picture directly would be refused. Both rows are therefore made from sound
    // pictures and get the cut bytes by SQL.
    const int image = m_project->createImageFromFile(writeJpeg(QSize(300, 200)));
    const int plan = m_project->storePlanFromFile(writeJpeg(QSize(300, 200)), -1, false, 0);
    QSqlQuery query(PLVProject::database());
    QVERIFY(query.prepare("UPDATE image SET image = :data WHERE id = :id"));
    query.bindValue(":data", cut);
    query.bindValue(":id", image);
    QVERIFY(query.exec());
    QVERIFY(query.prepare("UPDATE plan SET plan = :data WHERE id = :id"));
    query.bindValue(":data", cut);
    query.bindValue(":id", plan);
    QVERIFY(query.exec());

    // Shown with what can be decoded, as they always were; never shrunk and stored again.
    QCOMPARE(m_project->image(image).size(), QSize(800, 600));
    // The size comes from the picture data: the size columns were not touched by the updates above
    // and still belong to the 300 by 200 picture.
    QCOMPARE(m_project->plan(plan).size(), QSize(800, 600));
    QString failure;
    // 800 is above 400, so the picture would have to be shrunk. It is refused instead: the count
    // is 0, the reason is in failure, and the bytes checked below are unchanged.
    QCOMPARE(m_project->downscaleImages(400, {image}, &failure), 0);
    QCOMPARE(failure, QStringLiteral("Ein gespeichertes Bild konnte nicht gelesen werden."));
    QCOMPARE(m_project->imageData(image), cut);
}

void TestPLVPictureStore::updateImageReplacesPictureAndThumbnail()
{
    const int id = m_project->createImageFromFile(writeJpeg(QSize(400, 300)));
    QSqlQuery query(PLVProject::database());
    // A content type that no code here would write. If it is still there after the update, the
    // update left that column alone.
    QVERIFY(query.exec(QStringLiteral("UPDATE image SET image_ct = 'image/x-old' WHERE id = %1")
                           .arg(id)));

    // Stored at the size it has, also above the photo limit.
    PLVConfig::setImageSize(500);
    const QPixmap edited = QPixmap::fromImage(PLVTestPictures::quarters(QSize(600, 1200)));
    // Returns 0 for success and not an id. The picture of 600 by 1200 keeps its size although the
    // limit was just set to 500.
    QCOMPARE(m_project->updateImage(id, edited, false), 0);
    const QVariantMap row = storedRow("image", id);
    QCOMPARE(row.value("image_width").toInt(), 600);
    QCOMPARE(row.value("image_height").toInt(), 1200);
    // The thumbnail is made anew from the edited picture: 600 * 240 / 1200 is 120.
    QCOMPARE(row.value("thumbnail_width").toInt(), 120);
    QCOMPARE(row.value("thumbnail_height").toInt(), 240);
    QCOMPARE(row.value("image_ct").toString(), QStringLiteral("image/x-old"));
    QCOMPARE(m_project->image(id).size(), QSize(600, 1200));

    // An id without a row is no failure, since the statement runs and changes nothing. A null
    // picture, below, is one.
    QCOMPARE(m_project->updateImage(id + 50, edited, false), 0);
    QCOMPARE(m_project->updateImage(id, QPixmap(), false), -1);
}

void TestPLVPictureStore::oversizedPicturesAreFoundByTheirStoredSize()
{
    // The limit is raised above all three pictures, as they would otherwise be shrunk on storing
    // and the search would find none.
    PLVConfig::setImageSize(2000);
    const int square = m_project->createImageFromFile(writeJpeg(QSize(1000, 1000)));
    const int wide = m_project->createImageFromFile(writeJpeg(QSize(1001, 10)));
    const int tall = m_project->createImageFromFile(writeJpeg(QSize(10, 1500)));

    // The entry 99 shows that the search appends to the list and does not clear it.
    QList<int> ids{99};
    // The count covers the new hits and not the 99. The square of exactly 1000 is not larger than
    // 1000, while one side above it is enough, be it the width or the height.
    QCOMPARE(m_project->imageIdsLargerThan(1000, &ids), 2);
    QCOMPARE(ids, QList<int>({99, wide, tall}));
    Q_UNUSED(square)
}

void TestPLVPictureStore::downscaleImagesKeepsThumbnails()
{
    // Lets both photos in at full size, so that the shrinking below has something to do.
    PLVConfig::setImageSize(2000);
    const int first = m_project->createImageFromFile(writeJpeg(QSize(1600, 1200)));
    // The file is turned by its orientation, but what is stored is upright. Shrinking it later
    // must not turn it again, which the quarter colours check.
    const int second = m_project->createImageFromFile(writeJpeg(QSize(600, 1800), 6));
    const QByteArray thumbnail = m_project->imageThumbnailData(second);

    // Filled beforehand, so that an empty string afterwards proves that the call cleared it.
    QString failure = "vorher";
    // An empty list of ids is valid: nothing is shrunk and no failure is reported.
    QCOMPARE(m_project->downscaleImages(1000, {}, &failure), 0);
    QVERIFY(failure.isEmpty());
    QCOMPARE(m_project->downscaleImages(500, {first, second}, &failure), 2);
    QVERIFY(failure.isEmpty());
    QCOMPARE(m_project->image(first).size(), QSize(500, 375));
    // The size columns have to change together with the picture, since the search for oversized
    // pictures goes by the stored size.
    QCOMPARE(storedRow("image", first).value("image_width").toInt(), 500);
    QCOMPARE(storedRow("image", first).value("image_height").toInt(), 375);
    // 600 * 500 / 1800 is 166.7, rounded down to 166.
    QCOMPARE(m_project->image(second).size(), QSize(166, 500));
    QCOMPARE(PLVTestPictures::quarterColours(m_project->image(second).toImage()),
             QStringLiteral("rgbw"));
    // Compared byte by byte: a thumbnail made anew from the shrunk picture would very likely
    // differ.
    QCOMPARE(m_project->imageThumbnailData(second), thumbnail);
}

void TestPLVPictureStore::downscaleStopsAtAPictureThatCannotBeRead_data()
{
    QTest::addColumn<QByteArray>("data");
    const QByteArray photo =
        PLVTestPictures::jpeg(PLVTestPictures::photoLike(QSize(2000, 2000)));
    QTest::newRow("no picture") << QByteArray("broken");
    // The start of a real JPEG with its header, unlike the row above, where not even the first
    // bytes fit.
    QTest::newRow("JPEG cut short") << photo.left(photo.size() / 2);
}

void TestPLVPictureStore::downscaleStopsAtAPictureThatCannotBeRead()
{
    QFETCH(QByteArray, data);
    PLVConfig::setImageSize(2000);
    const int first = m_project->createImageFromFile(writeJpeg(QSize(1600, 1200)));
    const int last = m_project->createImageFromFile(writeJpeg(QSize(1600, 1200)));
    QSqlQuery query(PLVProject::database());
    // Inserted by SQL because createImageFromFile would refuse these bytes. The one bound value
    // fills both the picture and the thumbnail.
    query.prepare("INSERT INTO image (image, image_ct, image_width, image_height, thumbnail, "
                  "thumbnail_ct, thumbnail_width, thumbnail_height) VALUES "
                  "(:data, 'image/jpeg', 2000, 2000, :data, 'image/jpeg', 240, 240)");
    query.bindValue(":data", data);
    QVERIFY(query.exec());
    const int broken = query.lastInsertId().toInt();

    // Made before the call, so that a message box opened by it would be counted.
    PLVMessageBoxAnswerer answerer;
    QString failure;
    // The ids are handled in the order given. The first picture is shrunk and stays so, the second
    // stops the run, and the third is not reached. The return value counts the pictures done until
    // then, here 1.
    QCOMPARE(m_project->downscaleImages(800, {first, broken, last}, &failure), 1);
    QVERIFY(!failure.isEmpty());
    QCOMPARE(m_project->image(first).width(), 800);
    QCOMPARE(m_project->image(last).width(), 1600);
    // The failure is reported through the string alone; showing it is left to the caller.
    QCOMPARE(answerer.count(), 0);
}

void TestPLVPictureStore::gettersOfMissingRowsAreEmpty()
{
    PLVMessageBoxAnswerer answerer;
    // The project is new and holds no pictures, so id 7 has no row in either table.
    QVERIFY(m_project->image(7).isNull());
    QVERIFY(m_project->imageThumbnail(7).isNull());
    QVERIFY(m_project->imageData(7).isEmpty());
    QVERIFY(m_project->plan(7).isNull());
    QVERIFY(m_project->planThumbnail(7).isNull());
    QVERIFY(m_project->planThumbnailData(7).isEmpty());
    QVERIFY(!m_project->planSize(7).isValid());
    // A box may be opened only once the event loop runs, so the loop gets some time before the
    // count is checked.
    QTest::qWait(50);
    QCOMPARE(answerer.count(), 0);

    const int id = m_project->createImageFromFile(writeJpeg(QSize(40, 30)));
    QVERIFY(m_project->deleteImage(id));
    // A deleted picture behaves like one that never existed.
    QVERIFY(m_project->image(id).isNull());
}

void TestPLVPictureStore::failedSearchIsShown()
{
    PLVMessageBoxAnswerer answerer;
    QSqlQuery query(PLVProject::database());
    // Dropping the table makes the search itself fail, which is something else than a search
    // without hits.
    QVERIFY(query.exec("DROP TABLE plan"));
    QList<int> ids;
    // The return value is 0 as it is without hits, so the message box is what tells the two apart.
    QCOMPARE(m_project->planIdsLargerThan(10, &ids), 0);
    // Waits with a running event loop until the box has appeared, as it need not be there when the
    // search returns.
    QTRY_COMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().first().title, QStringLiteral("Datenbankfehler"));
    QCOMPARE(answerer.boxes().first().icon, QMessageBox::Critical);
    // The text must carry the name of the table, so that the message says what went wrong. On
    // failure the summary of the boxes is printed.
    QVERIFY2(answerer.boxes().first().text.contains("plan"), qPrintable(answerer.summary()));
    QVERIFY(ids.isEmpty());
}

void TestPLVPictureStore::planSizeLimit_data()
{
    QTest::addColumn<QSize>("fileSize");
    QTest::addColumn<int>("setting");
    QTest::addColumn<int>("maxSize");
    QTest::addColumn<QSize>("stored");

    // 1500 * 5000 / 6000 is 1250.
    QTest::newRow("default 5000") << QSize(6000, 1500) << 0 << -1 << QSize(5000, 1250);
    // 0 and -1 both mean that the caller gives no limit, so the setting of 1000 applies. For
    // readFile, by contrast, 0 means no limit at all.
    QTest::newRow("setting, maxSize 0") << QSize(3000, 1500) << 1000 << 0 << QSize(1000, 500);
    QTest::newRow("setting, maxSize -1") << QSize(3000, 1500) << 1000 << -1 << QSize(1000, 500);
    QTest::newRow("maxSize wins over the setting") << QSize(3000, 1500) << 1000 << 2000
                                                   << QSize(2000, 1000);
    QTest::newRow("within the limit") << QSize(1200, 800) << 0 << -1 << QSize(1200, 800);
}

void TestPLVPictureStore::planSizeLimit()
{
    QFETCH(QSize, fileSize);
    QFETCH(int, setting);
    QFETCH(int, maxSize);
    QFETCH(QSize, stored);
    if (setting)
        PLVConfig::setPlanSize(setting);
    // The last two arguments ask for a new row, so the id 0 names no plan.
    const int id = m_project->storePlanFromFile(writeJpeg(fileSize), maxSize, false, 0);
    QVERIFY(id > 0);
    const QVariantMap row = storedRow("plan", id);
    QCOMPARE(QSize(row.value("plan_width").toInt(), row.value("plan_height").toInt()), stored);
    QCOMPARE(row.value("plan_ct").toString(), QStringLiteral("image/jpeg"));
    // The size is obtained in three ways: from the columns, from planSize and from the decoded
    // picture. All must agree.
    QCOMPARE(m_project->planSize(id), stored);
    QCOMPARE(m_project->plan(id).size(), stored);
    // The expected thumbnail is calculated from the stored size: 5000 by 1250 gives 240 by 60.
    QCOMPARE(m_project->planThumbnail(id).size(), stored.scaled(240, 240, Qt::KeepAspectRatio));
    QCOMPARE(m_project->planData(id), row.value("plan").toByteArray());
}

void TestPLVPictureStore::planUpdateKeepsIdAndContentType()
{
    // The limit equals the width, so the plan is stored unshrunk.
    const int id = m_project->storePlanFromFile(writeJpeg(QSize(4000, 2000)), 4000, false, 0);
    QSqlQuery query(PLVProject::database());
    QVERIFY(query.exec(QStringLiteral("UPDATE plan SET plan_ct = 'image/x-old' WHERE id = %1")
                           .arg(id)));

    // The new version is smaller and upside down in its file. It must be turned upright as in a
    // first import and keep the id, so that references to the plan stay valid.
    QCOMPARE(m_project->storePlanFromFile(writeJpeg(QSize(2000, 1000), 3), 4000, true, id), id);
    const QVariantMap row = storedRow("plan", id);
    QCOMPARE(row.value("plan_width").toInt(), 2000);
    QCOMPARE(row.value("plan_height").toInt(), 1000);
    QCOMPARE(row.value("plan_ct").toString(), QStringLiteral("image/x-old"));
    QCOMPARE(PLVTestPictures::quarterColours(m_project->plan(id).toImage()),
             QStringLiteral("rgbw"));

    // An id without a row: the statement runs and changes nothing.
    QCOMPARE(m_project->storePlanFromFile(writeJpeg(QSize(20, 10)), 0, true, id + 10), id + 10);
    // A file that cannot be read gives -1 even though the row exists, while a missing row with a
    // readable file, above, returns the id it was given.
    QCOMPARE(m_project->storePlanFromFile(m_dir->filePath("fehlt.jpg"), 0, true, id), -1);
    QVERIFY(m_project->deletePlan(id));
    QVERIFY(m_project->plan(id).isNull());
}

void TestPLVPictureStore::downscalePlans()
{
    // With this limit both plans are stored at full size, and -1 makes storePlanFromFile use it.
    PLVConfig::setPlanSize(3000);
    const int big = m_project->storePlanFromFile(writeJpeg(QSize(2000, 1000)), -1, false, 0);
    const int small = m_project->storePlanFromFile(writeJpeg(QSize(800, 400)), -1, false, 0);
    const QByteArray thumbnail = m_project->planThumbnailData(big);

    QList<int> ids;
    // The search fills the list that the next call takes, so this is the path from finding
    // oversized plans to shrinking them.
    QCOMPARE(m_project->planIdsLargerThan(1000, &ids), 1);
    QCOMPARE(ids, QList<int>({big}));
    QString failure;
    QCOMPARE(m_project->downscalePlans(1000, ids, &failure), 1);
    QVERIFY(failure.isEmpty());
    QCOMPARE(m_project->planSize(big), QSize(1000, 500));
    QCOMPARE(m_project->plan(big).size(), QSize(1000, 500));
    // As with photos, shrinking replaces the picture and its size but leaves the thumbnail bytes
    // alone.
    QCOMPARE(m_project->planThumbnailData(big), thumbnail);
    // The small plan is not in the list and keeps its size.
    QCOMPARE(m_project->planSize(small), QSize(800, 400));
}

void TestPLVPictureStore::thinPictureKeepsOnePixelAcross_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("side");
    QTest::addColumn<QSize>("fitted");

    // 7 * 100 / 1001 is 0.7 and must become 1, as a picture with a side of 0 could not be stored.
    QTest::newRow("wide strip") << QSize(1001, 7) << 100 << QSize(100, 1);
    QTest::newRow("tall strip") << QSize(7, 1001) << 100 << QSize(1, 100);
    QTest::newRow("photo") << QSize(1200, 900) << 400 << QSize(400, 300);
}

void TestPLVPictureStore::thinPictureKeepsOnePixelAcross()
{
    QFETCH(QSize, size);
    QFETCH(int, side);
    QFETCH(QSize, fitted);
    const QString path = writeJpeg(size);

    // A plan stored from its file, and one shrunk after it was stored.
    const int stored = m_project->storePlanFromFile(path, side, false, 0);
    QVERIFY(stored > 0);
    QCOMPARE(m_project->planSize(stored), fitted);
    // A limit of 2000 is above all sizes in the table, so this plan goes in unshrunk and
    // downscalePlans has to do the work.
    const int shrunk = m_project->storePlanFromFile(path, 2000, false, 0);
    QString failure;
    QCOMPARE(m_project->downscalePlans(side, {shrunk}, &failure), 1);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // Both ways must lead to the same size, whether the picture was shrunk from its file or from
    // its stored bytes.
    QCOMPARE(m_project->plan(shrunk).size(), fitted);
}

PLV_REGISTER_TEST(TestPLVPictureStore)
#include "TestPLVPictureStore.moc"
