/*
 * Feeds small generated diaries to PLVVelbrinDataImport and checks the rows, counters and messages
 * that come out of it. The tests write entries, defects, photos and pictures through m_diary,
 * close it, let an engine open the same file and import report by report, and then read the
 * project database back with SQL. importAll() bundles these steps for tests that need only the
 * totals; the others drive an engine themselves because they look at its state in between, such as
 * the progress counter or a write failure. The ordering and matching functions for reports and
 * companies are tested on hand-made records without a diary.
 */
#include "PLVGlobals.h"
#include "PLVImportFixture.h"
#include "PLVProgressDialog.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTestDiaryFile.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"
#include "PLVVelbrinDataImport.h"

#include <QLabel>
#include <QProgressBar>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>

// Reports and defects of a construction diary file brought into the project.
class TestPLVVelbrinReportImport : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void reportIsImportedRowByRow();
    void companyOfADefect_data();
    void companyOfADefect();
    void progressNamesTheDefectOfTheTotal();
    void largeDiaryIsImportedWhole();
    void importGoesOnAfterTheProjectWasSaved();
    void readReportsReadsBothSides();
    void reportOrder();
    void sameReport_data();
    void sameReport();
    void failedWritesAreShownOnceAndNothingDependsOnThem_data();
    void failedWritesAreShownOnceAndNothingDependsOnThem();

private:
    // Imports every report of the diary with the company map; false when the diary did not open.
    bool importAll(const QHash<int, int>& companyMap, int* defects, int* photos);
    // column of the defect whose velbrin_id is velbrinId, "<NULL>" for NULL.
    static QString defectValue(int velbrinId, const QString& column);

    // Owned by the test and created anew in init(), so no row of one test or data row reaches the
    // next.
    PLVImportFixture* m_fixture = nullptr;
    // Writes into the diary file at the fixture's diaryPath(), so it depends on m_fixture and has
    // to go before it.
    PLVTestDiaryFile* m_diary = nullptr;
};

// Qt calls this before every test function and, for data-driven ones, before every data row. A
// failed QVERIFY here keeps the test function from running on a half-built fixture.
void TestPLVVelbrinReportImport::init()
{
    m_fixture = new PLVImportFixture;
    QVERIFY(m_fixture->isOk());
    m_diary = new PLVTestDiaryFile(m_fixture->diaryPath());
    QVERIFY(m_diary->isOk());
}

void TestPLVVelbrinReportImport::cleanup()
{
    // Reverse order of creation: the diary's file lies in the place the fixture provides. The
    // pointers are reset so that a later cleanup() without a successful init() deletes null, which
    // does nothing.
    delete m_diary;
    m_diary = nullptr;
    delete m_fixture;
    m_fixture = nullptr;
}

bool TestPLVVelbrinReportImport::importAll(const QHash<int, int>& companyMap, int* defects,
                                           int* photos)
{
    // The test's own connection to the diary is closed first, so everything it wrote is in the
    // file before the engine opens it.
    m_diary->close();
    PLVVelbrinDataImport engine(m_fixture->project());
    if (m_fixture->open(engine) != 0)
        return false;
    // One transaction, as the import drivers write.
    PLVProject::TransactionGuard transaction(m_fixture->project());
    // A Qt SQL model on SQLite loads rows in blocks and rowCount() counts only the loaded ones.
    // Without fetchAll() the loop below would end after the first block;
    // largeDiaryIsImportedWhole() with its 300 reports depends on this.
    engine.entryModel->fetchAll();
    for (int row = 0; row < engine.entryModel->rowCount(); ++row)
        engine.importReport(row, companyMap, defects, photos, false);
    // The rows are still pending in the models until they are submitted, and this has to happen
    // inside the transaction. If the photos fail, the defects are not submitted at all, and the
    // function returns false.
    const bool written = m_fixture->project()->photoInfoModel()->submitChanges()
        && m_fixture->project()->defectModel()->submitChanges();
    engine.closeVelbrinFile();
    // finish() stands on the left so that it runs even when a submit failed; with the operands
    // swapped the short circuit would skip it.
    return transaction.finish() && written;
}

QString TestPLVVelbrinReportImport::defectValue(int velbrinId, const QString& column)
{
    // A NULL column must not pass for an empty text or a 0, so it gets a text of its own. A query
    // that finds no row gives the same result, which is how reportIsImportedRowByRow() shows that
    // defect 12 was not imported.
    const QVariant value = PLVImportFixture::scalar(
        QString("SELECT %1 FROM defect WHERE velbrin_id = %2").arg(column).arg(velbrinId));
    return value.isNull() ? QString("<NULL>") : value.toString();
}

// Follows one report through all tables it touches. The diary holds near misses beside the valid
// rows, so the totals at the end, 2 defects and 2 photos, also prove what was left out.
void TestPLVVelbrinReportImport::reportIsImportedRowByRow()
{
    // Entry 1 gets no defects. It must leave no row in imported_report, so the query further down
    // expects exactly one row, that of entry 2.
    m_diary->add(PLVImportFixture::entry(1, "B-1", 0, "2024-03-01"));
    PLVTestDiaryFile::Entry report = PLVImportFixture::entry(2, "B-2", 1, "2024-03-08");
    report.creationDate = "2024-03-08T09:15:00";
    report.importVersion = "2024-03-09T10:00:00";
    report.exportedByApp = 1;
    m_diary->add(report);
    // Diary company 3 and an image count of 2, which matches the two photos below that qualify,
    // 100 and 101. The description is HTML and has to arrive unchanged.
    PLVTestDiaryFile::Defect crack = PLVImportFixture::defect(10, 2, "<p>Riss</p>", 3, 2);
    crack.roomname = "Bad";
    crack.roombookNumber = "R-1";
    crack.date = "2024-04-01";
    m_diary->add(crack);
    m_diary->add(PLVImportFixture::defect(11, 2, "Fleck", 3, 0));
    // Type 3 is not taken over as a defect, although this one belongs to the same report and has a
    // company. The count therefore stays at 2 of 3 rows.
    PLVTestDiaryFile::Defect note = PLVImportFixture::defect(12, 2, "Notiz", 3, 1);
    note.type = 3;
    m_diary->add(note);
    m_diary->add(PLVImportFixture::photo(100, 10, "Nord", "2024-03-08", 1000));
    m_diary->add(PLVImportFixture::photo(101, 10, "", "", 1001));
    // Not photos of this defect: another type; a picture that is missing.
    m_diary->add(PLVImportFixture::photo(102, 10, "Typ 1", "2024-03-08", 1002, 1));
    m_diary->add(PLVImportFixture::photo(103, 10, "ohne Bild", "2024-03-08", 9999));
    // image_cnt 0: its photo row is not imported.
    m_diary->add(PLVImportFixture::photo(104, 11, "Süd", "2024-03-08", 1002));
    // Picture 1002 exists, so photos 102 and 104 can only be left out because of their type and
    // the defect's image count, not for want of a picture. Picture 9999 is the one that is not
    // written.
    for (int id : {1000, 1001, 1002})
        QVERIFY(m_diary->addImage(id, id));

    PLVSqlTableModel* companies = m_fixture->project()->companyModel();
    QVERIFY(m_fixture->project()->appendCompany("Maler") >= 0);
    QVERIFY(companies->submitChanges());
    // The id is read after submitChanges(), once the database has given the row its key.
    const int companyId = companies->value(0, "id").toInt();

    int defects = 0;
    int photos = 0;
    QVERIFY(importAll({{3, companyId}}, &defects, &photos));
    QCOMPARE(defects, 2);
    QCOMPARE(photos, 2);

    // A report without defects is not recorded.
    QSqlQuery reports(PLVProject::database());
    QVERIFY(reports.exec("SELECT id, velbrin_id, number, locked, user_id, creation_date, "
                         "exported_by_app, import_version, delete_on_import "
                         "FROM imported_report"));
    // The first next() takes the only expected row and the one after the checks must fail;
    // together they prove that there is exactly one imported report.
    QVERIFY(reports.next());
    const int reportId = reports.value(0).toInt();
    QCOMPARE(reports.value(1).toInt(), 2);
    QCOMPARE(reports.value(2).toString(), QString("B-2"));
    QCOMPARE(reports.value(3).toInt(), 1);
    QCOMPARE(reports.value(4).toString(), QString("BL"));
    QCOMPARE(reports.value(5).toDateTime(), QDateTime(QDate(2024, 3, 8), QTime(9, 15)));
    QCOMPARE(reports.value(6).toInt(), 1);
    QCOMPARE(reports.value(7).toDateTime(), QDateTime(QDate(2024, 3, 9), QTime(10, 0)));
    QCOMPARE(reports.value(8).toInt(), 1);
    QVERIFY(!reports.next());

    QCOMPARE(defectValue(10, "description"), QString("<p>Riss</p>"));
    QCOMPARE(defectValue(10, "company_id"), QString::number(companyId));
    QCOMPARE(defectValue(10, "user_id"), QString("BL"));
    QCOMPARE(defectValue(10, "creation_date"), QString("2024-03-08"));
    QCOMPARE(defectValue(10, "roomname"), QString("Bad"));
    QCOMPARE(defectValue(10, "roombook_number"), QString("R-1"));
    QCOMPARE(defectValue(10, "correction_date"), QString("2024-04-01"));
    QCOMPARE(defectValue(10, "imported_report_id"), QString::number(reportId));
    QCOMPARE(defectValue(10, "image_cnt"), QString("2"));
    // A defect's number is its project id, filled up with zeros to four digits: id 7 becomes
    // "0007". It does not come from the diary.
    QCOMPARE(defectValue(10, "number"),
             QString("%1").arg(defectValue(10, "id").toInt(), 4, 10, QChar('0')));
    QCOMPARE(defectValue(11, "image_cnt"), QString("0"));
    QCOMPARE(defectValue(12, "id"), QString("<NULL>"));

    QSqlQuery photoRows(PLVProject::database());
    QVERIFY(photoRows.exec("SELECT velbrin_id, caption, date, comment, image_id, defect_id "
                           "FROM photo_info ORDER BY velbrin_id"));
    // Filled in the order of the query, so index 0 is the picture of photo 100 and index 1 that of
    // photo 101. The byte comparison below relies on this when it pairs index i with diary picture
    // 1000 + i.
    QList<int> imageIds;
    for (int velbrinId : {100, 101}) {
        QVERIFY(photoRows.next());
        QCOMPARE(photoRows.value(0).toInt(), velbrinId);
        // Photo 101 has neither caption nor date; both have to read back as empty text.
        QCOMPARE(photoRows.value(1).toString(), velbrinId == 100 ? QString("Nord") : QString());
        QCOMPARE(photoRows.value(2).toString(),
                 velbrinId == 100 ? QString("2024-03-08") : QString());
        QCOMPARE(photoRows.value(3).toString(), QString());
        QCOMPARE(photoRows.value(5).toString(), defectValue(10, "id"));
        imageIds << photoRows.value(4).toInt();
    }
    QVERIFY(!photoRows.next());
    QCOMPARE(PLVImportFixture::scalar("SELECT COUNT(*) FROM image").toInt(), 2);
    // Byte for byte: no new JPEG, no new thumbnail.
    for (int i = 0; i < 2; ++i) {
        for (const char* column : {"image", "thumbnail"}) {
            const QByteArray stored = PLVImportFixture::scalar(
                QString("SELECT %1 FROM image WHERE id = %2").arg(column).arg(imageIds.at(i)))
                                          .toByteArray();
            QCOMPARE(stored,
                     PLVTestDiaryFile::imageBytes(m_fixture->diaryPath(), 1000 + i, column));
        }
    }
}

// The rows cross two ways to find the company: the map given by the caller and, with an empty map,
// the velbrin_id stored at the project's company. A diary company of 0 means that the defect has
// none.
void TestPLVVelbrinReportImport::companyOfADefect_data()
{
    QTest::addColumn<bool>("withMap");
    QTest::addColumn<int>("diaryCompany");
    QTest::addColumn<bool>("hasCompany");

    QTest::newRow("map, company in the map") << true << 3 << true;
    QTest::newRow("map, company not in the map") << true << 4 << false;
    QTest::newRow("no map, linked company") << false << 3 << true;
    // Without a project counterpart the defect is one without company (NULL), not -1.
    QTest::newRow("no map, no counterpart") << false << 4 << false;
    QTest::newRow("no map, no company") << false << 0 << false;
}

void TestPLVVelbrinReportImport::companyOfADefect()
{
    QFETCH(bool, withMap);
    QFETCH(int, diaryCompany);
    QFETCH(bool, hasCompany);

    // Two project companies: the first is linked to diary company 3, the second has no link. The
    // second is there so that a wrong match would have a row to hit.
    PLVSqlTableModel* companies = m_fixture->project()->companyModel();
    const int linked = m_fixture->project()->appendCompany("Maler");
    QVERIFY(companies->setValue(linked, "velbrin_id", 3));
    QVERIFY(m_fixture->project()->appendCompany("Platzhalter") >= 0);
    QVERIFY(companies->submitChanges());
    const int companyId = companies->value(0, "id").toInt();
    m_diary->add(PLVImportFixture::entry(1, "B-1"));
    m_diary->add(PLVImportFixture::defect(10, 1, "Riss", diaryCompany));

    QHash<int, int> map;
    // Key 5 belongs to no defect here. Diary company 4 is missing from a map that is filled, and
    // the result must be NULL instead of some other entry. Without withMap the map stays empty,
    // which makes the engine go by the links.
    if (withMap)
        map = {{3, companyId}, {5, companies->value(1, "id").toInt()}};
    int defects = 0;
    int photos = 0;
    QVERIFY(importAll(map, &defects, &photos));
    QCOMPARE(defects, 1);
    QCOMPARE(defectValue(10, "company_id"),
             hasCompany ? QString::number(companyId) : QString("<NULL>"));
}

// Calls importReport() directly, so the test has to supply what the display needs: the total and
// the window.
void TestPLVVelbrinReportImport::progressNamesTheDefectOfTheTotal()
{
    m_diary->add(PLVImportFixture::entry(1, "B-1"));
    for (int id : {10, 11, 12})
        m_diary->add(PLVImportFixture::defect(id, 1, "Riss"));
    m_diary->close();

    PLVVelbrinDataImport engine(m_fixture->project());
    QCOMPARE(m_fixture->open(engine), 0);
    // The total is larger than the 3 defects in the diary, so "3 von 12" can only come from
    // defectCounter and defectTotal, not from the number of rows.
    engine.defectTotal = 12;
    engine.progressDialog = new PLVProgressDialog(nullptr, engine.textImportingDefects, "", 0,
                                                  12, 0);
    int defects = 0;
    int photos = 0;
    // The return value 0 means success; the call further down with row -1 returns 1 and must leave
    // the counters alone.
    QCOMPARE(engine.importReport(0, {}, &defects, &photos, true), 0);
    QCOMPARE(engine.defectCounter, 3);
    QCOMPARE(engine.progressDialog->findChild<QLabel*>("lblProgressBar")->text(),
             QString("Mangel 3 von 12"));
    QCOMPARE(engine.progressDialog->findChild<QProgressBar*>("progressBar")->value(), 3);
    // Without showProgress (the update import) the window stays as it is.
    QCOMPARE(engine.importReport(0, {}, &defects, &photos, false), 0);
    QCOMPARE(engine.defectCounter, 3);
    QCOMPARE(engine.importReport(-1, {}, &defects, &photos, true), 1);
    QCOMPARE(defects, 6);
    // The dialog was made here without a parent, so the test deletes it. The engine's pointer is
    // cleared as well, since the engine lives on until the end of the function.
    delete engine.progressDialog;
    engine.progressDialog = nullptr;
}

void TestPLVVelbrinReportImport::largeDiaryIsImportedWhole()
{
    // More rows than a model fetches at once, in every diary table the import reads.
    QVERIFY(m_diary->begin());
    for (int report = 1; report <= 300; ++report) {
        m_diary->add(PLVImportFixture::entry(report, QString::number(report)));
        for (int i = 0; i < 2; ++i) {
            // Gives each report two ids of its own: report 1 gets 2 and 3, report 300 gets 600 and
            // 601. A defect's report can be worked out from its id later.
            const int id = report * 2 + i;
            m_diary->add(PLVImportFixture::defect(id, report, "Riss", 0, i));
            // i is also the image count, so the first defect of a report has no photo and the
            // second has one. That makes 600 defects and 300 photos. Photo, defect and picture
            // share the id.
            if (i == 1) {
                m_diary->add(PLVImportFixture::photo(id, id, "Foto", "2024-03-08", id));
                QVERIFY(m_diary->addImage(id, id, 4));
            }
        }
    }
    QVERIFY(m_diary->commit());
    int defects = 0;
    int photos = 0;
    QVERIFY(importAll({}, &defects, &photos));
    QCOMPARE(defects, 600);
    QCOMPARE(photos, 300);
    QCOMPARE(PLVImportFixture::scalar("SELECT COUNT(*) FROM imported_report").toInt(), 300);
    // Photo and defect had the same diary id, so a photo attached to the wrong defect drops out of
    // this join and the count falls below 300.
    QCOMPARE(PLVImportFixture::scalar("SELECT COUNT(*) FROM photo_info p JOIN defect d ON "
                                      "d.id = p.defect_id AND d.velbrin_id = p.velbrin_id")
                 .toInt(),
             300);
    // Checks that each defect hangs on its own report: for report 5 the diary ids 10 and 11 fall
    // into the range from 5 * 2 to 5 * 2 + 1, and a defect of a neighbouring report does not.
    QCOMPARE(PLVImportFixture::scalar("SELECT COUNT(*) FROM defect d JOIN imported_report r "
                                      "ON r.id = d.imported_report_id AND r.velbrin_id * 2 "
                                      "<= d.velbrin_id AND d.velbrin_id <= r.velbrin_id * 2 + 1")
                 .toInt(),
             600);
}

void TestPLVVelbrinReportImport::importGoesOnAfterTheProjectWasSaved()
{
    // The initial import saves before it continues with a successor file on the same engine.
    for (int report : {1, 2}) {
        m_diary->add(PLVImportFixture::entry(report, QString("B-%1").arg(report)));
        m_diary->add(PLVImportFixture::defect(report * 10, report, "Riss"));
    }
    m_diary->close();
    PLVVelbrinDataImport engine(m_fixture->project());
    QCOMPARE(m_fixture->open(engine), 0);
    int defects = 0;
    int photos = 0;
    // Defects are submitted before the project is saved, so the save finds no pending rows and the
    // second report starts from an empty model cache.
    engine.importReport(0, {}, &defects, &photos, false);
    QVERIFY(m_fixture->project()->defectModel()->submitChanges());
    QCOMPARE(m_fixture->project()->save(m_fixture->path("projekt.plp")), 0);
    engine.importReport(1, {}, &defects, &photos, false);
    QVERIFY(m_fixture->project()->defectModel()->submitChanges());
    QVERIFY(!engine.hasWriteFailure());
    QCOMPARE(PLVImportFixture::scalar("SELECT COUNT(*) FROM imported_report").toInt(), 2);
    // A defect whose report row got lost or has another id after the save is not counted here, so
    // 2 means both links hold.
    QCOMPARE(PLVImportFixture::scalar("SELECT COUNT(*) FROM defect WHERE imported_report_id IN "
                                      "(SELECT id FROM imported_report)").toInt(),
             2);
}

// Reports of the diary and of the project end up in one list. source() tells them apart: 0 for the
// diary, 1 for the project.
void TestPLVVelbrinReportImport::readReportsReadsBothSides()
{
    // The entry with the smaller id has the later date. Reading in id order would give B-1 before
    // B-2 and fail.
    m_diary->add(PLVImportFixture::entry(1, "B-1", 0, "2024-03-08"));
    m_diary->add(PLVImportFixture::entry(2, "B-2", 1, "2024-03-01"));
    m_diary->close();
    PLVProject* project = m_fixture->project();
    project->appendImportedReport(7, "B-7", 1, "CD", QDateTime(QDate(2024, 2, 1), QTime(8, 0)),
                                  0, QDateTime());
    QVERIFY(project->importedReportModel()->submitChanges());

    PLVVelbrinDataImport engine(project);
    QCOMPARE(m_fixture->open(engine), 0);
    QList<ImportedReportRecord*> reports;
    QCOMPARE(engine.readReports(reports), 0);
    QStringList seen;
    // source:number:locked:deleteOnImport. The last is a setting of the project; a diary report
    // carries -1 there.
    for (const ImportedReportRecord* r : qAsConst(reports))
        seen << QString("%1:%2:%3:%4").arg(r->source()).arg(r->number()).arg(r->locked())
                    .arg(r->deleteOnImport());
    // The diary's reports by report date first, then the project's.
    QCOMPARE(seen, QStringList({"0:B-2:1:-1", "0:B-1:0:-1", "1:B-7:1:1"}));
    // The diary entries were written without a creation date, which must give an invalid QDateTime
    // and not some default date.
    QVERIFY(!reports.first()->creationDate().isValid());
    QCOMPARE(reports.last()->creationDate(), QDateTime(QDate(2024, 2, 1), QTime(8, 0)));
    PLVVelbrinDataImport::clearImportedReportRecords(reports);
    QVERIFY(reports.isEmpty());
}

// The input is shuffled so that every criterion has to decide at least once. Records without a
// creation date come first, then the earlier date, then the user, then the source.
void TestPLVVelbrinReportImport::reportOrder()
{
    const QDateTime morning(QDate(2024, 3, 8), QTime(9, 0));
    const auto record = [](int source, int id, const QDateTime& created, const QString& user) {
        return new ImportedReportRecord(source, id, QString::number(id), 0, user, created, 0,
                                        QDateTime(), -1);
    };
    // Label: source/id/user.
    QList<ImportedReportRecord*> records = {
        record(1, 5, morning, "BL"),           record(0, 5, morning, "Bl"),
        record(0, 5, morning, "BL"),           record(1, 2, QDateTime(), "BL"),
        record(0, 9, morning.addDays(-7), "ZZ"), record(0, 2, QDateTime(), "BL"),
        record(0, 7, morning, "AB"),
    };
    std::sort(records.begin(), records.end(), lessThanImportedReportRecord);
    QStringList order;
    for (const ImportedReportRecord* r : qAsConst(records))
        order << QString("%1/%2/%3").arg(r->source()).arg(r->velbrinId()).arg(r->userId());
    // At the same time 0/7/AB comes before 0/5/BL, so the user outranks the id. "Bl" comes after
    // "BL" even from source 0, because the comparison is by case: 'L' is 76 and 'l' is 108.
    QCOMPARE(order, QStringList({"0/2/BL", "1/2/BL", "0/9/ZZ", "0/7/AB", "0/5/BL", "1/5/BL",
                                 "0/5/Bl"}));
    PLVVelbrinDataImport::clearImportedReportRecords(records);

    // With the same first value the second decides, although the third and fourth point the other
    // way (2 against 0, 9 against 1). The next check puts the first value, 3 against 4, above the
    // rest.
    QVERIFY(lessThanCompanySyncEntry(makeCompanySyncEntry(3, 0, 2, 9, 0),
                                     makeCompanySyncEntry(3, 1, 0, 1, 0)));
    QVERIFY(lessThanCompanySyncEntry(makeCompanySyncEntry(3, 1, 0, 1, 0),
                                     makeCompanySyncEntry(4, 0, 2, 0, 0)));
    // Equal entries must not be less than each other; std::sort needs a strict order and its
    // behaviour is undefined without one.
    QVERIFY(!lessThanCompanySyncEntry(makeCompanySyncEntry(3, 0, 2, 1, 0),
                                      makeCompanySyncEntry(3, 0, 2, 1, 0)));
}

void TestPLVVelbrinReportImport::sameReport_data()
{
    QTest::addColumn<int>("firstId");
    QTest::addColumn<QString>("firstCreated");
    QTest::addColumn<QString>("firstUser");
    QTest::addColumn<int>("secondId");
    QTest::addColumn<QString>("secondCreated");
    QTest::addColumn<QString>("secondUser");
    QTest::addColumn<bool>("same");

    // With no date on either side the id alone decides, so the differing users BL and CD do not
    // matter.
    QTest::newRow("no dates, same id") << 5 << "" << "BL" << 5 << "" << "CD" << true;
    QTest::newRow("no dates, other id") << 5 << "" << "BL" << 6 << "" << "BL" << false;
    // A successor file numbers its reports anew: creation date and user identify them.
    QTest::newRow("same date and user, other id")
        << 5 << "2024-03-08T09:00:00" << "BL" << 41 << "2024-03-08T09:00:00" << "BL" << true;
    QTest::newRow("same date, other user")
        << 5 << "2024-03-08T09:00:00" << "BL" << 5 << "2024-03-08T09:00:00" << "CD" << false;
    QTest::newRow("other date") << 5 << "2024-03-08T09:00:00" << "BL" << 5
                                << "2024-03-08T09:00:01" << "BL" << false;
    // An id is not a fallback here: as soon as one side has a date, the dates are compared, and a
    // missing one is not equal.
    QTest::newRow("one date missing")
        << 5 << "2024-03-08T09:00:00" << "BL" << 5 << "" << "BL" << false;
}

void TestPLVVelbrinReportImport::sameReport()
{
    QFETCH(int, firstId);
    QFETCH(QString, firstCreated);
    QFETCH(QString, firstUser);
    QFETCH(int, secondId);
    QFETCH(QString, secondCreated);
    QFETCH(QString, secondUser);
    QFETCH(bool, same);
    // Source and deleteOnImport differ between a and b on purpose, as they do between a diary
    // report and its project counterpart; neither may influence the match. An empty text gives an
    // invalid QDateTime, which stands for "no date".
    const ImportedReportRecord a(0, firstId, "1", 0, firstUser,
                                 QDateTime::fromString(firstCreated, Qt::ISODate), 0,
                                 QDateTime(), -1);
    const ImportedReportRecord b(1, secondId, "1", 0, secondUser,
                                 QDateTime::fromString(secondCreated, Qt::ISODate), 0,
                                 QDateTime(), 1);
    QCOMPARE(isSameImportedReport(&a, &b), same);
    // The match has to hold in both directions, since callers may pass the two sides in either
    // order.
    QCOMPARE(isSameImportedReport(&b, &a), same);
}

// The expected totals follow from what depends on the refused row: without a report row there are
// no defects and no photos, without pictures the 2 defects remain but their photos do not.
void TestPLVVelbrinReportImport::failedWritesAreShownOnceAndNothingDependsOnThem_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("defects");
    QTest::addColumn<int>("photos");

    QTest::newRow("report row refused") << "imported_report" << 0 << 0;
    QTest::newRow("pictures refused") << "image" << 2 << 0;
}

void TestPLVVelbrinReportImport::failedWritesAreShownOnceAndNothingDependsOnThem()
{
    QFETCH(QString, table);
    QFETCH(int, defects);
    QFETCH(int, photos);

    for (int report : {1, 2}) {
        m_diary->add(PLVImportFixture::entry(report, QString("B-%1").arg(report)));
        // The diary promises 2 photos per defect. If these fail, the project must not keep the 2,
        // which the sum of image_cnt checks further down.
        m_diary->add(PLVImportFixture::defect(report * 10, report, "Riss", 0, 2));
        for (int photo : {0, 1}) {
            const int id = report * 100 + photo;
            m_diary->add(PLVImportFixture::photo(id, report * 10, "Foto", "2024-03-08", id));
            QVERIFY(m_diary->addImage(id, id));
        }
    }
    // RAISE(ABORT) undoes only the refused statement, so the import can go on and run into the
    // same failure again at the second report.
    QVERIFY(PLVImportFixture::exec(
        QString("CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, "
                "'Schreiben abgelehnt'); END")
            .arg(table)));

    // Has to exist before the import starts, because a message box is modal and would wait for a
    // click that nobody makes.
    PLVMessageBoxAnswerer answerer;
    m_diary->close();
    PLVVelbrinDataImport engine(m_fixture->project());
    QCOMPARE(m_fixture->open(engine), 0);
    int importedDefects = 0;
    int importedPhotos = 0;
    for (int row = 0; row < 2; ++row)
        engine.importReport(row, {}, &importedDefects, &importedPhotos, false);
    QCOMPARE(importedDefects, defects);
    QCOMPARE(importedPhotos, photos);
    QCOMPARE(m_fixture->project()->defectModel()->rowCount(), defects);
    QCOMPARE(m_fixture->project()->photoInfoModel()->rowCount(), photos);
    QVERIFY(m_fixture->project()->defectModel()->submitChanges());
    // SUM over no rows is NULL, which toInt() turns into 0, so the same line also fits the case in
    // which no defect was imported.
    QCOMPARE(PLVImportFixture::scalar("SELECT SUM(image_cnt) FROM defect").toInt(), photos);
    QCOMPARE(PLVImportFixture::scalar("SELECT COUNT(*) FROM image").toInt(), 0);

    QVERIFY(engine.hasWriteFailure());
    QVERIFY(engine.writeFailure().text().contains("Schreiben abgelehnt"));
    // Both reports fail, yet the user sees a single box; the engine keeps the failure for
    // writeFailure().
    QCOMPARE(answerer.count(), 1);
    QVERIFY2(answerer.boxes().first().text.contains("Schreiben abgelehnt"),
             qPrintable(answerer.summary()));
}

PLV_REGISTER_TEST(TestPLVVelbrinReportImport)
#include "TestPLVVelbrinReportImport.moc"
