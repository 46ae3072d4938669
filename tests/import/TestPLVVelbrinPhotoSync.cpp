/*
 * Checks how a defect's photos in the project follow later changes in a diary file. Before each
 * test function and each data row, init() builds a small diary, imports it and resets the counters
 * and the modified flag. A test then alters the diary or the project behind the engine's back,
 * runs the synchronisation through update() or compares photos with haveEqualPhotos(), and reads
 * the outcome from the project's tables. Diary ids and project ids are separate: velbrin_id in a
 * project row is the link between them. Where the user may be asked something, the answer is
 * queued beforehand and the number of boxes shown is part of the check.
 */
#include "PLVGlobals.h"
#include "PLVImportFixture.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTestDiaryFile.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"
#include "PLVVelbrinDataImport.h"

#include <QTest>

// The photos of an imported defect kept in step with the construction diary.
class TestPLVVelbrinPhotoSync : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void changesAreTakenOver_data();
    void changesAreTakenOver();
    void photoRemovedInTheDiary_data();
    void photoRemovedInTheDiary();
    void photoDeletedInTheProject_data();
    void photoDeletedInTheProject();
    void pairingByContentLinksThePhotos();
    void haveEqualPhotos();
    void failedWriteKeepsTheOldPicture();

private:
    // Changes the diary file through a connection of its own.
    bool changeDiary(const QString& statement, const QVariantList& values = QVariantList());
    // Opens the diary and synchronises the photos of diary defect 10; the function's result.
    int update(PLVVelbrinDataImport& engine, bool importVersionChanged);
    static QVariant photoValue(int velbrinId, const QString& column);
    static int count(const QString& table);

    // Owned by the test object: created in init() and deleted in cleanup(), so every data row
    // starts from a freshly imported project.
    PLVImportFixture* m_fixture = nullptr;
    // The project's own id of the defect that came from diary defect 10; the synchronisation needs
    // both ids.
    int m_defectId = -1;
    // Output arguments of the synchronisation, set to zero in init() after the first import so
    // that its two photos do not count in the tests.
    int m_updated = 0;
    int m_imported = 0;
    int m_deleted = 0;
};

void TestPLVVelbrinPhotoSync::init()
{
    m_fixture = new PLVImportFixture;
    QVERIFY(m_fixture->isOk());
    {
        // The block ends the life of this diary object before the engine opens the same file
        // below.
        PLVTestDiaryFile diary(m_fixture->diaryPath());
        diary.add(PLVImportFixture::entry(1, "B-1"));
        // Defect 10 gets both photos and defect 11 none, which gives haveEqualPhotos() its empty
        // case. Photo 100 has a caption while 101 has none, so the two take different ways in
        // pairing and in the message texts.
        diary.add(PLVImportFixture::defect(10, 1, "Riss", 0, 2));
        diary.add(PLVImportFixture::defect(11, 1, "Fleck", 0, 0));
        diary.add(PLVImportFixture::photo(100, 10, "Nord", "2024-03-08", 1000));
        diary.add(PLVImportFixture::photo(101, 10, "", "2024-03-08", 1001));
        QVERIFY(diary.addImage(1000, 1));
        QVERIFY(diary.addImage(1001, 2));
    }
    PLVVelbrinDataImport engine(m_fixture->project());
    QCOMPARE(m_fixture->open(engine), 0);
    int defects = 0;
    int photos = 0;
    QVERIFY(m_fixture->importAllReports(engine, &defects, &photos));
    QCOMPARE(photos, 2);
    m_defectId = PLVImportFixture::scalar("SELECT id FROM defect WHERE velbrin_id = 10").toInt();
    m_updated = m_imported = m_deleted = 0;
    // Tests later expect this flag to be true, so a value left by the first import would hide a
    // synchronisation that fails to set it.
    g_projectModified = false;
}

void TestPLVVelbrinPhotoSync::cleanup()
{
    delete m_fixture;
    m_fixture = nullptr;
}

// Returns the result instead of checking it here, because a QVERIFY inside a helper would leave
// only the helper and let the test run on.
bool TestPLVVelbrinPhotoSync::changeDiary(const QString& statement, const QVariantList& values)
{
    PLVTestDiaryFile diary(m_fixture->diaryPath(), PLVTestDiaryFile::Existing);
    return diary.exec(statement, values);
}

int TestPLVVelbrinPhotoSync::update(PLVVelbrinDataImport& engine, bool importVersionChanged)
{
    // Closing and opening again makes the engine read the diary as it stands after changeDiary(),
    // also when the same engine is used for a second run.
    engine.closeVelbrinFile();
    if (m_fixture->open(engine) != 0)
        return -99;
    // The callers expect 0, so the -99 above for a diary that did not open fails their comparison
    // and stays distinct from the function's own result.
    const int result = engine.updateDefectPhotos(10, m_defectId, importVersionChanged,
                                                 &m_updated, &m_imported, &m_deleted);
    // Leaves the diary closed, so that a following changeDiary() does not meet a connection still
    // held by the engine.
    engine.closeVelbrinFile();
    return result;
}

QVariant TestPLVVelbrinPhotoSync::photoValue(int velbrinId, const QString& column)
{
    // Table and column names cannot be bound as SQL values, so they are put into the text; pass
    // only fixed names from the tests.
    return PLVImportFixture::scalar(
        QString("SELECT %1 FROM photo_info WHERE velbrin_id = %2").arg(column).arg(velbrinId));
}

int TestPLVVelbrinPhotoSync::count(const QString& table)
{
    return PLVImportFixture::scalar(QString("SELECT COUNT(*) FROM %1").arg(table)).toInt();
}

// The change column steers the test by its text: the prefix "caption" changes the diary caption
// and the suffix "edited" marks the project row. "caption, edited" does both, and the expected
// result is that the caption stays "Nord" and the photo is counted as not updated.
void TestPLVVelbrinPhotoSync::changesAreTakenOver_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("updated");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("pictureReplaced");
    QTest::addColumn<int>("notUpdated");

    QTest::newRow("nothing") << "" << 0 << "Nord" << "2024-03-08" << false << 0;
    // Caption and date are taken over without a new picture.
    QTest::newRow("caption") << "caption" << 1 << "Nord-Ost" << "2024-03-08" << false << 0;
    QTest::newRow("date") << "date" << 1 << "Nord" << "2024-03-10" << false << 0;
    QTest::newRow("one thumbnail byte") << "thumbnail" << 1 << "Nord" << "2024-03-08" << true
                                        << 0;
    QTest::newRow("edited in the project")
        << "caption, edited" << 0 << "Nord" << "2024-03-08" << false << 1;
}

void TestPLVVelbrinPhotoSync::changesAreTakenOver()
{
    QFETCH(QString, change);
    QFETCH(int, updated);
    QFETCH(QString, caption);
    QFETCH(QString, date);
    QFETCH(bool, pictureReplaced);
    QFETCH(int, notUpdated);

    if (change.startsWith("caption"))
        QVERIFY(changeDiary("UPDATE entry_photo SET caption = 'Nord-Ost' WHERE id = 100"));
    if (change == "date")
        QVERIFY(changeDiary("UPDATE entry_photo SET date = '2024-03-10' WHERE id = 100"));
    // Read before the change, because the altered copy is both written to the diary and later
    // compared with what the project stored.
    QByteArray thumbnail = PLVTestDiaryFile::imageBytes(m_fixture->diaryPath(), 1000,
                                                        "thumbnail");
    if (change == "thumbnail") {
        // Flips the lowest bit of the middle byte, for example 0x40 to 0x41 at index 50 of 100.
        // The length stays the same, so a comparison by size alone would miss the change.
        thumbnail[thumbnail.size() / 2] = char(thumbnail.at(thumbnail.size() / 2) ^ 0x01);
        QVERIFY(changeDiary("UPDATE image SET thumbnail = ? WHERE id = 1000", {thumbnail}));
    }
    if (change.endsWith("edited"))
        QVERIFY(PLVImportFixture::exec(
            "UPDATE photo_info SET velbrin_data_modified = 1 WHERE velbrin_id = 100"));
    const int oldImage = photoValue(100, "image_id").toInt();
    // The edit mark was written by a plain SQL statement; the model is reloaded so that it does
    // not keep the old row.
    m_fixture->project()->photoInfoModel()->select();

    PLVMessageBoxAnswerer answerer;
    PLVVelbrinDataImport engine(m_fixture->project());
    QCOMPARE(update(engine, false), 0);
    QCOMPARE(m_updated, updated);
    QCOMPARE(engine.notUpdatedPhotoCount, notUpdated);
    // A replaced picture counts as one update, not as a deletion plus an import.
    QCOMPARE(m_imported + m_deleted, 0);
    QCOMPARE(answerer.count(), 0);
    QCOMPARE(photoValue(100, "caption").toString(), caption);
    QCOMPARE(photoValue(100, "date").toString(), date);
    // A replacement that left the old picture behind would give 3 here.
    QCOMPARE(count("image"), 2);
    const int image = photoValue(100, "image_id").toInt();
    // The new picture gets a row of its own, so image_id changes exactly when the picture was
    // replaced; a new caption or date must leave it alone.
    QCOMPARE(image != oldImage, pictureReplaced);
    if (pictureReplaced) {
        QVERIFY(PLVImportFixture::scalar(
                    QString("SELECT COUNT(*) FROM image WHERE id = %1").arg(oldImage)).toInt()
                == 0);
        QCOMPARE(PLVImportFixture::scalar(
                     QString("SELECT thumbnail FROM image WHERE id = %1").arg(image))
                     .toByteArray(),
                 thumbnail);
    }
}

void TestPLVVelbrinPhotoSync::photoRemovedInTheDiary_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("removed");
    QTest::newRow("removed") << "Foto im Plenvo entfernen" << true;
    QTest::newRow("kept") << "Nein" << false;
}

void TestPLVVelbrinPhotoSync::photoRemovedInTheDiary()
{
    QFETCH(QString, answer);
    QFETCH(bool, removed);

    QVERIFY(changeDiary("DELETE FROM entry_photo WHERE id = 101"));
    // Must be read before the synchronisation, since the photo row that holds the id may be gone
    // afterwards.
    const int image = photoValue(101, "image_id").toInt();
    PLVMessageBoxAnswerer answerer;
    // Queued before update(), because the box appears during that call.
    answerer.enqueueButtonText(answer);
    PLVVelbrinDataImport engine(m_fixture->project());
    QCOMPARE(update(engine, false), 0);
    QCOMPARE(answerer.count(), 1);
    // The photo without caption appears as "Ohne Titel", and the stored date 2024-03-08 is shown
    // as 08.03.2024.
    QVERIFY2(answerer.boxes().first().text.startsWith(
                 "Das Foto \"Ohne Titel\" vom 08.03.2024 wurde im Velbrin aus dem Mangel "
                 "entfernt."),
             qPrintable(answerer.summary()));
    QCOMPARE(m_deleted, removed ? 1 : 0);
    QCOMPARE(count("photo_info"), removed ? 1 : 2);
    QCOMPARE(PLVImportFixture::scalar(QString("SELECT COUNT(*) FROM image WHERE id = %1")
                                          .arg(image)).toInt(),
             removed ? 0 : 1);
    // Expected for both answers, so also when the user keeps the photo and no row is removed.
    QVERIFY(g_projectModified);
    if (!removed)
        QCOMPARE(photoValue(101, "delete_on_import").toInt(), 0);

    // Not asked again, whatever the answer was.
    QCOMPARE(update(engine, false), 0);
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(count("photo_info"), removed ? 1 : 2);
}

void TestPLVVelbrinPhotoSync::photoDeletedInTheProject_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("restored");
    QTest::newRow("imported again") << "Foto erneut importieren" << true;
    QTest::newRow("stays deleted") << "Nein" << false;
}

void TestPLVVelbrinPhotoSync::photoDeletedInTheProject()
{
    QFETCH(QString, answer);
    QFETCH(bool, restored);

    // What the photo list does when the user deletes an imported photo.
    PLVProject* project = m_fixture->project();
    // The picture goes first, because its id is looked up through the photo_info row that the next
    // statement deletes.
    project->deleteImage(photoValue(100, "image_id").toInt());
    QVERIFY(PLVImportFixture::exec("DELETE FROM photo_info WHERE velbrin_id = 100"));
    // Records the deletion under the project's defect id and the diary's photo id. Without this
    // entry the engine could not tell a photo deleted by the user from one that is new in the
    // diary.
    QVERIFY(project->appendDeletedVelbrinPhotoInfo(m_defectId, 100) >= 0);
    // Appending changes the model; submitting writes the entry to the table that is counted below.
    QVERIFY(project->deletedVelbrinPhotoInfoModel()->submitChanges());
    project->photoInfoModel()->select();

    PLVMessageBoxAnswerer answerer;
    answerer.enqueueButtonText(answer);
    PLVVelbrinDataImport engine(project);
    QCOMPARE(update(engine, false), 0);
    QCOMPARE(answerer.count(), 1);
    QVERIFY2(answerer.boxes().first().text.startsWith(
                 "Das Foto \"Nord\" vom 08.03.2024 wurde im Plenvo gelöscht."),
             qPrintable(answerer.summary()));
    QCOMPARE(m_imported, restored ? 1 : 0);
    QCOMPARE(count("photo_info"), restored ? 2 : 1);
    QCOMPARE(count("image"), restored ? 2 : 1);
    // The entry goes once the photo is back. After "Nein" it stays, and so do the single remaining
    // photo and picture.
    QCOMPARE(count("deleted_velbrin_photo_info"), restored ? 0 : 1);
    if (!restored)
        QCOMPARE(PLVImportFixture::scalar(
                     "SELECT restore_on_import FROM deleted_velbrin_photo_info").toInt(), 0);

    // The second run must show no further box: a restored photo is paired again, and a declined
    // one stays deleted.
    QCOMPARE(update(engine, false), 0);
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(count("photo_info"), restored ? 2 : 1);
}

void TestPLVVelbrinPhotoSync::pairingByContentLinksThePhotos()
{
    // A new diary file with other ids for the same photos: one pairs by caption and date, the
    // one without caption by its thumbnail.
    QVERIFY(changeDiary("UPDATE entry_photo SET id = id + 100"));
    PLVMessageBoxAnswerer answerer;
    PLVVelbrinDataImport engine(m_fixture->project());
    // The ids become 200 and 201 while the project still links to 100 and 101, so no pair can be
    // found by link. Passing true for the changed version makes the engine compare content
    // instead.
    QCOMPARE(update(engine, true), 0);
    // Linking a photo anew is not counted as an update, although it marks the project as modified.
    QCOMPARE(m_imported + m_deleted + m_updated, 0);
    QCOMPARE(photoValue(200, "caption").toString(), QString("Nord"));
    QCOMPARE(photoValue(201, "caption").toString(), QString(""));
    QVERIFY(g_projectModified);

    // The next import without a new version pairs them by link: nothing doubled or offered.
    QCOMPARE(update(engine, false), 0);
    QCOMPARE(m_imported + m_deleted + m_updated, 0);
    QCOMPARE(answerer.count(), 0);
    QCOMPARE(count("photo_info"), 2);
    QCOMPARE(count("image"), 2);
}

void TestPLVVelbrinPhotoSync::haveEqualPhotos()
{
    const int otherDefect =
        PLVImportFixture::scalar("SELECT id FROM defect WHERE velbrin_id = 11").toInt();
    PLVVelbrinDataImport engine(m_fixture->project());
    QCOMPARE(m_fixture->open(engine), 0);
    QCOMPARE(engine.haveEqualPhotos(10, m_defectId), 1);
    // Neither has photos, or the numbers differ.
    QCOMPARE(engine.haveEqualPhotos(11, otherDefect), 0);
    QCOMPARE(engine.haveEqualPhotos(11, m_defectId), 0);
    // A diary id without a defect gives -1, which is kept apart from 0 for photos that differ.
    QCOMPARE(engine.haveEqualPhotos(-1, m_defectId), -1);
    engine.closeVelbrinFile();
    // From here the captions differ, so the result 1 below shows that equality rests on the
    // pictures.
    QVERIFY(changeDiary("UPDATE entry_photo SET caption = 'anders' WHERE id = 100"));
    // Without a usable thumbnail in the diary the pictures themselves are compared.
    QVERIFY(changeDiary("UPDATE image SET thumbnail = x'00' WHERE id = 1000"));
    QCOMPARE(m_fixture->open(engine), 0);
    QCOMPARE(engine.haveEqualPhotos(10, m_defectId), 1);
    engine.closeVelbrinFile();
    // A usable thumbnail decides again: this one is made from 7, the picture in init() from 1. The
    // result is 0 although the full picture in the diary was not touched.
    QVERIFY(changeDiary("UPDATE image SET thumbnail = ? WHERE id = 1000",
                        {PLVTestDiaryFile::thumbnailFor(7)}));
    QCOMPARE(m_fixture->open(engine), 0);
    QCOMPARE(engine.haveEqualPhotos(10, m_defectId), 0);
}

void TestPLVVelbrinPhotoSync::failedWriteKeepsTheOldPicture()
{
    // New pictures in the diary for both photos.
    QVERIFY(changeDiary("UPDATE image SET thumbnail = ? WHERE id = 1000",
                        {PLVTestDiaryFile::thumbnailFor(7)}));
    QVERIFY(changeDiary("UPDATE image SET thumbnail = ? WHERE id = 1001",
                        {PLVTestDiaryFile::thumbnailFor(8)}));
    // The trigger refuses each update of a photo_info row but no insert into image, so a new
    // picture can be stored before the row that should point at it fails.
    QVERIFY(PLVImportFixture::exec("CREATE TRIGGER refuse BEFORE UPDATE ON photo_info BEGIN "
                                   "SELECT RAISE(ABORT, 'Schreiben abgelehnt'); END"));
    const int oldImage = photoValue(100, "image_id").toInt();
    PLVMessageBoxAnswerer answerer;
    PLVVelbrinDataImport engine(m_fixture->project());
    // A refused write does not change the return value; it shows in hasWriteFailure() and in one
    // box for both photos together.
    QCOMPARE(update(engine, false), 0);
    QCOMPARE(answerer.count(), 1);
    QVERIFY(engine.hasWriteFailure());
    QCOMPARE(m_updated, 0);
    QCOMPARE(photoValue(100, "image_id").toInt(), oldImage);
    // The picture the row still points at is there; the new ones are gone again.
    QVERIFY(!m_fixture->project()->imageThumbnailData(oldImage).isEmpty());
    // Two new pictures left without a photo row would make this 4.
    QCOMPARE(count("image"), 2);
}

// The moc include has to follow the class, because a Q_OBJECT class defined in a source file needs
// its generated code in the same file.
PLV_REGISTER_TEST(TestPLVVelbrinPhotoSync)
#include "TestPLVVelbrinPhotoSync.moc"
