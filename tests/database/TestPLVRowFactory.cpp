/*
 * Calls the append functions of PLVProject against a newly created project and compares the rows
 * they add, in the models and in the database tables, with fixed expectations. A table of names
 * drives the general tests: runFactory turns a name into a call with sample arguments, and
 * lastStoredRow reads the result back by plain SQL, so that a model cannot vouch for its own
 * contents. The remaining tests call the project directly to check ids, positions, status colours
 * and the marker rows of a defect. All tests share m_project and the global g_projectModified,
 * which are set up again before each run.
 */
#include "PLVGlobals.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"

#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

// The row factories of the project and the row operations on markers, marker texts and the
// status colour.
class TestPLVRowFactory : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around every test function, and for a data-driven one around
    // every data row. Expected ids such as id=1 rely on this, since each row starts with a new
    // project.
    void init();
    void cleanup();

    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row added there, so the two have to be renamed together.
    void factoryWritesItsDefaults_data();
    void factoryWritesItsDefaults();
    void onlyDefectsAndPlansMarkTheProjectModified_data();
    void onlyDefectsAndPlansMarkTheProjectModified();
    void defectNumberIsTheIdWithFourDigits();
    void failedInsertionReturnsMinusOneAndChangesNothing();
    void positionsFollowTheRowsOfTheModel();
    void photoPositionCountsTheWholeTableUnderAFilter();
    void companyPositionFollowsTheLargestPosition();
    void defectStatusColor();
    void markerRowsOfADefect();

private:
    // Runs the factory of that name with fixed sample arguments; returns the factory's result
    // and the model it wrote to.
    int runFactory(const QString& name, PLVSqlTableModel** model);
    // The last stored row of a table as "field=value" texts, NULL written as <NULL>.
    QHash<QString, QString> lastStoredRow(const QString& table);

    // Owned by the fixture: created in init, deleted in cleanup.
    PLVProject* m_project = nullptr;
};

namespace {
// The sample dates appear again as literal texts in the expected rows, so a change here has to be
// repeated there.
const QDate kSampleDate(2024, 3, 3);
const QDateTime kSampleDateTime(QDate(2024, 3, 4), QTime(10, 30, 5));
// Keeps SQL NULL apart from an empty text, which QVariant::toString would both turn into an empty
// string.
const QString kNull = QStringLiteral("<NULL>");
}

void TestPLVRowFactory::init()
{
    QSettings().clear();
    m_project = new PLVProject;
    QVERIFY(m_project->createProject());
    // Reset after createProject, so that the tests see only what the factories do to the flag.
    g_projectModified = false;
}

void TestPLVRowFactory::cleanup()
{
    // The project is closed while the object still exists; the next init then starts from a new
    // one.
    m_project->closeProject();
    delete m_project;
    m_project = nullptr;
}

// The model is handed back along with the row because each factory writes to a different one and
// leaves submitting to the caller. An unknown name gives a null model and -2, which differs from
// the -1 of a failed insertion, so a mistyped name in a data table fails the test.
int TestPLVRowFactory::runFactory(const QString& name, PLVSqlTableModel** model)
{
    PLVProject* p = m_project;
    if (name == "appendCompany") {
        *model = p->companyModel();
        return p->appendCompany("Elektro");
    }
    if (name == "appendDefect") {
        *model = p->defectModel();
        return p->appendDefect();
    }
    if (name == "appendImportedDefect") {
        *model = p->defectModel();
        return p->appendImportedDefect("Riss", 0, "AB", kSampleDate, "Bad", "R-12",
                                       QDate(2024, 4, 1), 5, 77);
    }
    // Counterpart of the case above: here the company is given and the correction date is invalid,
    // so the expected NULL moves from company_id to correction_date.
    if (name == "appendImportedDefect with company") {
        *model = p->defectModel();
        return p->appendImportedDefect("Riss", 4, "AB", kSampleDate, "Bad", "R-12", QDate(),
                                       5, 77);
    }
    if (name == "appendPhotoInfo") {
        *model = p->photoInfoModel();
        return p->appendPhotoInfo(3, kSampleDate, "Titel", "Kommentar", 0, -1);
    }
    if (name == "appendPhotoInfo with image") {
        *model = p->photoInfoModel();
        return p->appendPhotoInfo(3, kSampleDate, "Titel", "Kommentar", 9, 41);
    }
    if (name == "appendPlanInfo") {
        *model = p->planInfoModel();
        return p->appendPlanInfo(2, "EG Grundriss", "b", kSampleDate);
    }
    if (name == "appendStatus") {
        *model = p->statusModel();
        return p->appendStatus("Neu", "#123456", 2, 1);
    }
    if (name == "appendMarker") {
        *model = p->markerModel();
        // All numbers in this call differ, so two swapped arguments show up as a wrong column in
        // the stored row.
        return p->appendMarker(3, 10.5, 20.25, 1.5, 45, "#ff0000", "#00ff00", 2.5, 4, 6, 8, 9);
    }
    if (name == "appendMarkerText") {
        *model = p->markerTextModel();
        return p->appendMarkerText(10.5, 20.25, 1.5, 90, 4, 6, "<b>A</b>", "#0000ff", 3,
                                   "Arial", 12, 8, 9);
    }
    if (name == "appendImportedReport") {
        *model = p->importedReportModel();
        // The import time is one day after the creation time, so the two date columns cannot be
        // mistaken for each other.
        return p->appendImportedReport(12, "B-7", 1, "CD", kSampleDateTime, 0,
                                       kSampleDateTime.addDays(1));
    }
    if (name == "appendImportedClosedReportCompany") {
        *model = p->importedClosedReportCompanyModel();
        return p->appendImportedClosedReportCompany(13, 14);
    }
    if (name == "appendDeletedVelbrinDefect") {
        *model = p->deletedVelbrinDefectModel();
        return p->appendDeletedVelbrinDefect(15, "0015", 16);
    }
    if (name == "appendDeletedVelbrinPhotoInfo") {
        *model = p->deletedVelbrinPhotoInfoModel();
        return p->appendDeletedVelbrinPhotoInfo(17, 18);
    }
    if (name == "appendDeletedVelbrinCompany") {
        *model = p->deletedVelbrinCompanyModel();
        return p->appendDeletedVelbrinCompany(19);
    }
    *model = nullptr;
    return -2;
}

// Reads the table itself and not the model, so it sees submitted rows only. A failed query or an
// empty table gives an empty hash, which the caller notices at the first field it looks for.
QHash<QString, QString> TestPLVRowFactory::lastStoredRow(const QString& table)
{
    QHash<QString, QString> result;
    QSqlQuery query(PLVProject::database());
    if (!query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid DESC LIMIT 1").arg(table))
        || !query.next())
        return result;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        result.insert(record.fieldName(i),
                      query.value(i).isNull() ? kNull : query.value(i).toString());
    return result;
}

// A list of more than three pairs must name all columns of its table, because the test then
// compares the counts too. A shorter one, such as image_id=9|velbrin_id=41, is checked only for
// the fields it names.
void TestPLVRowFactory::factoryWritesItsDefaults_data()
{
    QTest::addColumn<QString>("factory");
    QTest::addColumn<QString>("table");
    // Every column of the stored row as "field=value|...", NULL written as <NULL>.
    QTest::addColumn<QString>("expected");

    // appendDefect takes no date and is expected to store the current day, so this text cannot be
    // a constant.
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    QTest::newRow("company") << "appendCompany" << "company"
        << "id=1|type=Elektro|firstname=|lastname=|company=|street=|plz=|city=|telephone=|"
           "telefax=|mobile=|email=|pos=1|modified=0|velbrin_id=-1|delete_on_import=1";
    QTest::newRow("defect") << "appendDefect" << "defect"
        << "id=1|number=0001|description=|company_id=<NULL>|type=|user_id=|creation_date="
               + today
               + "|roomname=|roombook_number=|plan_info_id=<NULL>|image_cnt=0|"
                 "correction_instruction=|priority=|correction_date=<NULL>|"
                 "deadline_1=<NULL>|deadline_2=<NULL>|deadline_3=<NULL>|status_id=1|"
                 "reduction=0|plan_id=<NULL>|velbrin_data_modified=0|imported_report_id=-1|"
                 "velbrin_id=-1|delete_on_import=1";
    // Company 0 means no company and is expected as NULL. Unlike appendDefect, which leaves the
    // priority empty, the import is expected to store Normal.
    QTest::newRow("imported defect, company 0") << "appendImportedDefect" << "defect"
        << "id=1|number=0001|description=Riss|company_id=<NULL>|type=|user_id=AB|"
           "creation_date=2024-03-03|roomname=Bad|roombook_number=R-12|plan_info_id=<NULL>|"
           "image_cnt=0|correction_instruction=|priority=Normal|correction_date=2024-04-01|"
           "deadline_1=<NULL>|deadline_2=<NULL>|deadline_3=<NULL>|status_id=1|reduction=0|"
           "plan_id=<NULL>|velbrin_data_modified=0|imported_report_id=5|velbrin_id=77|"
           "delete_on_import=1";
    QTest::newRow("imported defect with company") << "appendImportedDefect with company"
        << "defect" << "company_id=4|correction_date=<NULL>";
    QTest::newRow("photo, image 0") << "appendPhotoInfo" << "photo_info"
        << "id=1|caption=Titel|comment=Kommentar|date=2024-03-03|defect_id=3|"
           "image_id=<NULL>|pos=1|velbrin_data_modified=0|velbrin_id=-1|delete_on_import=1";
    QTest::newRow("photo with image") << "appendPhotoInfo with image" << "photo_info"
        << "image_id=9|velbrin_id=41";
    QTest::newRow("plan info") << "appendPlanInfo" << "plan_info"
        << "id=1|plan_name=EG Grundriss|plan_index=b|date=2024-03-03|plan_id=2|pos=1";
    // A new project already holds eight status rows, so the added one gets both id 9 and position
    // 9.
    QTest::newRow("status after the eight defaults") << "appendStatus" << "status"
        << "id=9|status=Neu|color=#123456|type=2|reduction_option=1|pos=9";
    QTest::newRow("marker") << "appendMarker" << "marker"
        << "id=1|type=3|pos_x=10.5|pos_y=20.25|scale_factor=1.5|rotation_angle=45|"
           "color1=#ff0000|color2=#00ff00|linewidth=2.5|transform_point_x=4|"
           "transform_point_y=6|plan_info_id=8|defect_id=9";
    QTest::newRow("marker text") << "appendMarkerText" << "marker_text"
        << "id=1|pos_x=10.5|pos_y=20.25|scale_factor=1.5|rotation_angle=90|"
           "transform_point_x=4|transform_point_y=6|text=<b>A</b>|color=#0000ff|"
           "text_properties=3|font_family=Arial|font_size=12|plan_info_id=8|defect_id=9";
    QTest::newRow("imported report") << "appendImportedReport" << "imported_report"
        << "id=1|velbrin_id=12|number=B-7|locked=1|user_id=CD|"
           "creation_date=2024-03-04T10:30:05.000|exported_by_app=0|"
           "import_version=2024-03-05T10:30:05.000|delete_on_import=1";
    QTest::newRow("closed report company") << "appendImportedClosedReportCompany"
        << "imported_closed_report_company" << "id=1|velbrin_id=13|plenvo_id=14";
    QTest::newRow("deleted defect") << "appendDeletedVelbrinDefect" << "deleted_velbrin_defect"
        << "id=1|velbrin_id=15|number=0015|imported_report_id=16|restore_on_import=1";
    QTest::newRow("deleted photo") << "appendDeletedVelbrinPhotoInfo"
        << "deleted_velbrin_photo_info" << "id=1|defect_id=17|velbrin_id=18|restore_on_import=1";
    QTest::newRow("deleted company") << "appendDeletedVelbrinCompany"
        << "deleted_velbrin_company" << "id=1|velbrin_id=19|restore_on_import=1";
}

void TestPLVRowFactory::factoryWritesItsDefaults()
{
    QFETCH(QString, factory);
    QFETCH(QString, table);
    QFETCH(QString, expected);

    QSqlQuery count(PLVProject::database());
    QVERIFY(count.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) && count.next());
    // The count is compared with this value and not with zero, because the status table is not
    // empty at the start.
    const int storedBefore = count.value(0).toInt();

    PLVSqlTableModel* model = nullptr;
    const int row = runFactory(factory, &model);
    QVERIFY(model);
    // The factories append, so the returned row must be the last one of the model.
    QCOMPARE(row, model->rowCount() - 1);

    // Nothing reaches the file before the caller submits.
    QVERIFY(count.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) && count.next());
    QCOMPARE(count.value(0).toInt(), storedBefore);
    QVERIFY2(model->submitChanges(), qPrintable(model->lastError().text()));

    const QHash<QString, QString> stored = lastStoredRow(table);
    const QStringList pairs = expected.split(QLatin1Char('|'));
    for (const QString& pair : pairs) {
        // Only the text before the first equals sign is the field name, so a value may contain
        // further ones. A vertical bar inside a value would break the split above.
        const QString field = pair.section(QLatin1Char('='), 0, 0);
        // Checked first because QHash::value returns an empty string for a missing key, so a
        // missing column would otherwise match an expected empty value.
        QVERIFY2(stored.contains(field), qPrintable(field));
        QCOMPARE(field + "=" + stored.value(field), pair);
    }
    // Catches a column that was added to the table but not to the expected list.
    if (pairs.size() > 3)
        QCOMPARE(pairs.size(), stored.size());
}

void TestPLVRowFactory::onlyDefectsAndPlansMarkTheProjectModified_data()
{
    QTest::addColumn<QString>("factory");
    QTest::addColumn<bool>("marks");
    QTest::newRow("defect") << "appendDefect" << true;
    QTest::newRow("imported defect") << "appendImportedDefect" << true;
    QTest::newRow("plan info") << "appendPlanInfo" << true;
    QTest::newRow("company") << "appendCompany" << false;
    QTest::newRow("photo") << "appendPhotoInfo" << false;
    QTest::newRow("status") << "appendStatus" << false;
    QTest::newRow("marker") << "appendMarker" << false;
    QTest::newRow("marker text") << "appendMarkerText" << false;
    QTest::newRow("imported report") << "appendImportedReport" << false;
    QTest::newRow("deleted company") << "appendDeletedVelbrinCompany" << false;
}

void TestPLVRowFactory::onlyDefectsAndPlansMarkTheProjectModified()
{
    QFETCH(QString, factory);
    QFETCH(bool, marks);
    PLVSqlTableModel* model = nullptr;
    // A failed insertion leaves the flag unset, so without this check the rows that expect false
    // would pass even if the factory did nothing.
    QVERIFY(runFactory(factory, &model) >= 0);
    QCOMPARE(g_projectModified, marks);
}

// The id is padded with zeros to four digits, so 1 becomes 0001 and 12345 stays as it is. The
// values are read from the model, as neither row is submitted.
void TestPLVRowFactory::defectNumberIsTheIdWithFourDigits()
{
    PLVSqlTableModel* defects = m_project->defectModel();
    QCOMPARE(m_project->appendDefect(), 0);
    QCOMPARE(defects->value(0, "number").toString(), QStringLiteral("0001"));
    // Move the counter on: longer ids are written in full.
    QSqlQuery query(PLVProject::database());
    // The counter holds the last id handed out, so 12344 makes the next defect 12345.
    QVERIFY(query.exec("UPDATE id_generator SET id_counter = 12344 WHERE id_table = 'defect'"));
    const int row = m_project->appendImportedDefect("Riss", 0, "", QDate(), "", "", QDate(),
                                                    -1, -1);
    QCOMPARE(defects->value(row, "id").toInt(), 12345);
    QCOMPARE(defects->value(row, "number").toString(), QStringLiteral("12345"));
}

void TestPLVRowFactory::failedInsertionReturnsMinusOneAndChangesNothing()
{
    // Created before the calls that fail, because its count has to reach 3, one for each of them.
    PLVMessageBoxAnswerer answerer;
    QSqlQuery query(PLVProject::database());
    // Without this table no new id can be drawn, which makes the three insertions below fail.
    QVERIFY(query.exec(QStringLiteral("DROP TABLE id_generator")));
    const int defects = m_project->defectModel()->rowCount();

    QCOMPARE(m_project->appendDefect(), -1);
    QCOMPARE(m_project->appendImportedDefect("Riss", 0, "", QDate(), "", "", QDate(), -1, -1),
             -1);
    QCOMPARE(m_project->appendPlanInfo(1, "Plan", "", QDate()), -1);
    // No half-filled row may stay behind in the model after a failure.
    QCOMPARE(m_project->defectModel()->rowCount(), defects);
    QVERIFY(!g_projectModified);
    // QTRY_COMPARE keeps the event loop running and repeats the comparison until it holds or times
    // out, so the count may arrive later than the calls return.
    QTRY_COMPARE(answerer.count(), 3);
}

void TestPLVRowFactory::positionsFollowTheRowsOfTheModel()
{
    for (int i = 0; i < 3; ++i)
        QVERIFY(m_project->appendStatus(QString::number(i), "#859FAF", 2, 1) >= 0);
    QVERIFY(m_project->statusModel()->submitChanges());
    // Eight default rows and the three submitted ones make eleven, so this one gets position 12.
    const int row = m_project->appendStatus("vierter", "#859FAF", 2, 1);
    QCOMPARE(m_project->statusModel()->value(row, "pos").toInt(), 12);

    // Photo positions run over the photos of every defect the model holds.
    m_project->appendPhotoInfo(1, QDate(), "", "", 0, -1);
    m_project->appendPhotoInfo(2, QDate(), "", "", 0, -1);
    // This is the second photo of defect 1 but the third in the model, hence position 3 and not 2.
    const int photo = m_project->appendPhotoInfo(1, QDate(), "", "", 0, -1);
    QCOMPARE(m_project->photoInfoModel()->value(photo, "pos").toInt(), 3);
}

void TestPLVRowFactory::photoPositionCountsTheWholeTableUnderAFilter()
{
    // Photos of two defects, written; then the photo list shows only defect 1.
    PLVSqlTableModel* photos = m_project->photoInfoModel();
    // The photos get positions 1 to 4 in turn, so defect 1 owns 1 and 3 and defect 2 owns 2 and 4.
    for (int defect : {1, 2, 1, 2})
        QVERIFY(m_project->appendPhotoInfo(defect, QDate(), "", "", 0, -1) >= 0);
    QVERIFY(photos->submitChanges());
    photos->setFilter("defect_id = 1");
    QVERIFY(photos->select());

    const int first = m_project->appendPhotoInfo(1, QDate(), "", "", 0, -1);
    const int second = m_project->appendPhotoInfo(1, QDate(), "", "", 0, -1);
    // The filtered model shows two photos, and counting those would give 3, which a photo of
    // defect 1 already has. Counting all four stored photos gives 5.
    QCOMPARE(photos->value(first, "pos").toInt(), 5);
    // The first new photo is not yet submitted but has to be counted as well, otherwise both would
    // get 5.
    QCOMPARE(photos->value(second, "pos").toInt(), 6);
    QVERIFY(photos->submitChanges());

    QSqlQuery query(PLVProject::database());
    // Equal counts mean that no position occurs twice within the defect; here the positions are 1,
    // 3, 5 and 6.
    QVERIFY(query.exec("SELECT COUNT(*), COUNT(DISTINCT pos) FROM photo_info WHERE defect_id = 1"));
    QVERIFY(query.next());
    QCOMPARE(query.value(1).toInt(), query.value(0).toInt());
}

void TestPLVRowFactory::companyPositionFollowsTheLargestPosition()
{
    PLVSqlTableModel* companies = m_project->companyModel();
    m_project->appendCompany("Maler");
    const int second = m_project->appendCompany("Fliesen");
    // Opens a gap: the positions are now 1 and 5. The next company must get 6, whereas counting
    // rows would give 3.
    QVERIFY(companies->setValue(second, "pos", 5));
    const int third = m_project->appendCompany("Dach");
    QCOMPARE(companies->value(third, "pos").toInt(), 6);
}

// The colour is found in two steps, from the defect id to its status_id and from there to the
// status row. If either step finds nothing, the result is the fallback #859FAF.
void TestPLVRowFactory::defectStatusColor()
{
    const int row = m_project->appendDefect();
    const int id = m_project->defectModel()->value(row, "id").toInt();
    QCOMPARE(m_project->defectStatusColor(id), QStringLiteral("#f3752c"));

    // The change is not submitted here, so the lookup has to work on the current model values.
    m_project->defectModel()->setValue(row, "status_id", 5);
    QCOMPARE(m_project->defectStatusColor(id), QStringLiteral("#88ff00"));

    // No such defect, a deleted status row, a defect without status.
    QCOMPARE(m_project->defectStatusColor(id + 100), QStringLiteral("#859FAF"));
    PLVSqlTableModel* statuses = m_project->statusModel();
    // The defect still refers to status 5 when that row is removed, which leaves it pointing at
    // nothing.
    QVERIFY(statuses->removeRowsAndSubmit(statuses->rowForId(5), 1, QModelIndex(), true));
    QCOMPARE(m_project->defectStatusColor(id), QStringLiteral("#859FAF"));
    // A QVariant built from a type alone is null, so this clears the status instead of setting it
    // to 0.
    m_project->defectModel()->setValue(row, "status_id", QVariant(QVariant::Int));
    QCOMPARE(m_project->defectStatusColor(id), QStringLiteral("#859FAF"));
}

void TestPLVRowFactory::markerRowsOfADefect()
{
    PLVSqlTableModel* markers = m_project->markerModel();
    PLVSqlTableModel* texts = m_project->markerTextModel();
    // The last two arguments are the plan info and the defect. Markers 1 and 3 belong to defect 10
    // on plans 1 and 2, marker 2 to defect 11.
    m_project->appendMarker(1, 1, 1, 1, 0, "#ff0000", "", 1, 0, 0, 1, 10);
    m_project->appendMarker(1, 2, 2, 1, 0, "#ff0000", "", 1, 0, 0, 1, 11);
    m_project->appendMarker(2, 3, 3, 1, 0, "#ff0000", "", 1, 0, 0, 2, 10);
    m_project->appendMarkerText(1, 1, 1, 0, 0, 0, "a", "#000000", 0, "Arial", 10, 1, 10);
    m_project->appendMarkerText(1, 1, 1, 0, 0, 0, "b", "#000000", 0, "Arial", 10, 1, 11);
    QVERIFY(markers->submitChanges());
    QVERIFY(texts->submitChanges());

    // Markers of a defect on any plan, in model order.
    QCOMPARE(m_project->markerIdsOfDefect(10), QList<int>({1, 3}));
    QCOMPARE(m_project->markerTextIdsOfDefect(11), QList<int>({2}));
    QCOMPARE(m_project->markerIdsOfDefect(12), QList<int>());

    // Removing a defect without markers changes nothing.
    m_project->removeMarkersOfDefect(12);
    // Everything was submitted above, so a dirty model here could only come from the removal call.
    QVERIFY(!markers->isDirty());

    m_project->removeMarkersOfDefect(10);
    m_project->removeMarkerTextsOfDefect(10);
    // Removal only marks the rows; they leave the table with the submit that follows, as with the
    // factories.
    QVERIFY(markers->isDirty());
    QVERIFY(markers->submitChanges());
    QVERIFY(texts->submitChanges());
    QCOMPARE(m_project->markerIdsOfDefect(10), QList<int>());
    // Marker 2 lay between the two removed rows, so this also shows that removing several rows
    // does not hit a neighbour.
    QCOMPARE(m_project->markerIdsOfDefect(11), QList<int>({2}));
    QCOMPARE(m_project->markerTextIdsOfDefect(11), QList<int>({2}));
    QCOMPARE(m_project->markerTextIdsOfDefect(10), QList<int>());
}

// The moc include below is needed because the Q_OBJECT class is declared in a source file and not
// in a header.
PLV_REGISTER_TEST(TestPLVRowFactory)
#include "TestPLVRowFactory.moc"
