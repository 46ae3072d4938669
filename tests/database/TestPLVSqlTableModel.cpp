/*
 * Qt Test cases that check table models against a real project database: look-ups by id and value,
 * pending changes, submission, sorting, value conversion, display roles and item delegates. Qt
 * Test calls init() and cleanup() around each test function and each data row, so a case starts
 * with a freshly created project and its own row numbers and ids. A typical case appends rows
 * through a project model, changes or submits them, and then compares what the model answers with
 * a scan of its rows or with a direct SQL query. Expected texts are German because init() sets
 * that locale.
 */
#include "PLVItemDelegate.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTestRegistry.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. The helpers below are plain private functions so that they are not run as
// tests.
class TestPLVSqlTableModel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void tableDisplayNames_data();
    void tableDisplayNames();
    void appendRecordOnEmptyTable();
    void rowSearchAndPositions();
    void unknownFieldsYieldNothing();
    void lookupsFollowRowChanges_data();
    void lookupsFollowRowChanges();
    void secondModelOnTheSameTable();
    void sortingAgainReadsOnlyWhatChanged();
    void submitSignals();
    void failedSubmitStillNotifiesViews();
    void removalWithoutSubmitStaysPending();
    void writeConversions_data();
    void writeConversions();
    void datesRoundTripInTheLocalePattern();
    void displayKinds();
    void backgroundsAndFlags();
    void modelPassesTheModelTester();
    void cameraIconInThePhotoCountColumnOnly();
    void thumbnailToolTips_data();
    void thumbnailToolTips();
    void delegateEditorTypes_data();
    void delegateEditorTypes();

private:
    int addDefect(const QHash<QString, QVariant>& values);
    // A failed QCOMPARE in here returns only from this helper. The calling test carries on, but is
    // still reported as failed.
    static void verifyLookups(PLVSqlTableModel* model);
    // Created in init() and deleted in cleanup(), so models obtained from it belong to one test
    // run and must not be kept between tests.
    PLVProject* m_project = nullptr;
};

void TestPLVSqlTableModel::init()
{
    // Settings left by an earlier test or run are dropped before the project is created, so that
    // they cannot affect it.
    QSettings().clear();
    // Dates are read and written in the pattern of the default locale, so expected texts such as
    // 02.01.2024 depend on this line.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_project = new PLVProject;
    QVERIFY(m_project->createProject());
}

// The locale is set back here and not at the end of the test that changes it, because a failing
// check leaves a test function early while cleanup() still runs.
void TestPLVSqlTableModel::cleanup()
{
    m_project->closeProject();
    delete m_project;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

// Appends a defect without submitting it and returns its row. Values of the caller replace the
// default description, since insert() overwrites an existing key: passing an empty description
// gives an empty one, not "Riss".
int TestPLVSqlTableModel::addDefect(const QHash<QString, QVariant>& values)
{
    QHash<QString, QVariant> all{{"description", "Riss"}};
    for (auto it = values.begin(); it != values.end(); ++it)
        all.insert(it.key(), it.value());
    return m_project->defectModel()->appendRecord(all);
}

// The ids cover named tables, ids without a display name, and values on both sides of the valid
// range. The last two kinds have to give an empty string.
void TestPLVSqlTableModel::tableDisplayNames_data()
{
    QTest::addColumn<int>("tableId");
    QTest::addColumn<QString>("name");
    QTest::newRow("meta") << 0 << "Meta";
    QTest::newRow("defect") << 2 << "Mängel";
    QTest::newRow("plan_info") << 3 << "Pläne";
    QTest::newRow("photo_info") << 4 << "Fotos";
    QTest::newRow("status has none") << 5 << "";
    QTest::newRow("addresslist") << 8 << "Mail-Addresslisten";
    QTest::newRow("company") << 9 << "Firmen";
    QTest::newRow("unused id 10") << 10 << "Mail-Addressen";
    QTest::newRow("imported_report has none") << 11 << "";
    QTest::newRow("negative") << -1 << "";
    QTest::newRow("beyond the table") << 20 << "";
}

void TestPLVSqlTableModel::tableDisplayNames()
{
    QFETCH(int, tableId);
    QFETCH(QString, name);
    QCOMPARE(PLVSqlTableModel::tableDisplayName(tableId), name);
}

void TestPLVSqlTableModel::appendRecordOnEmptyTable()
{
    PLVSqlTableModel* plans = m_project->planInfoModel();
    // With no rows there is nothing to find: a search by id gives -1 and the highest position is
    // 0, not an error value.
    QCOMPARE(plans->rowCount(), 0);
    QCOMPARE(plans->rowForId(1), -1);
    QCOMPARE(plans->maxPos(), 0);
    // Only the generated id is set; the NOT NULL position makes the submission fail.
    QCOMPARE(plans->appendRecord({}), 0);
    // The id is already assigned when the row is appended, before anything is written to the
    // database.
    QCOMPARE(plans->value(0, "id").toInt(), 1);
    QVERIFY(!plans->submitChanges());
    // Discards whatever the failed submission left pending, so that the project is closed without
    // an unwritable row.
    plans->revertAll();
}

void TestPLVSqlTableModel::rowSearchAndPositions()
{
    PLVSqlTableModel* statuses = m_project->statusModel();
    // A new project already contains eight status rows, with ids counting up from 1, so id 5 is
    // found in row 4.
    QCOMPARE(statuses->maxPos(), 8);
    QCOMPARE(statuses->rowForId(5), 4);
    QCOMPARE(statuses->valueById(5, "status").toString(),
             QStringLiteral("Erledigt, komplett beseitigt"));
    QVERIFY(statuses->setValueById(5, "pos", 20));
    // The new position has not been submitted, so the maximum has to take pending values into
    // account.
    QCOMPARE(statuses->maxPos(), 20);
    QVERIFY(!statuses->cellIndexById(99, "status").isValid());
    QVERIFY(statuses->cellIndexById(3, "status").isValid());

    // Two rows with the same id: the first one is found.
    PLVSqlTableModel* defects = m_project->defectModel();
    // Both rows stay pending, so the duplicate id exists only in the model and never reaches the
    // database.
    addDefect({{"id", 7}});
    addDefect({{"id", 7}, {"number", "second"}});
    QCOMPARE(defects->rowForId(7), 0);
    QCOMPARE(defects->maxPos(), 0); // no pos column
}

// Every look-up answers what a scan over the rows in model order answers.
void TestPLVSqlTableModel::verifyLookups(PLVSqlTableModel* model)
{
    // The qualified call asks the base class directly, so a count that the model answers
    // differently would show up here.
    QCOMPARE(model->rowCount(), model->QSqlTableModel::rowCount());
    QHash<int, int> firstRows;
    QHash<int, QList<int>> statusRows;
    // Walking from the last row to the first makes the first match win: with id 7 in rows 0 and 1,
    // the entry is set to 1 and then overwritten with 0. For the same reason prepend() leaves each
    // list of rows in ascending order.
    for (int row = model->rowCount() - 1; row >= 0; --row) {
        firstRows.insert(model->value(row, "id", Qt::DisplayRole).toInt(), row);
        // No display role here: the display text of status_id is the name of the status, which
        // toInt() would turn into 0 for every row.
        statusRows[model->value(row, "status_id").toInt()].prepend(row);
    }
    for (auto it = firstRows.constBegin(); it != firstRows.constEnd(); ++it)
        QCOMPARE(model->rowForId(it.key()), it.value());
    for (auto it = statusRows.constBegin(); it != statusRows.constEnd(); ++it)
        QCOMPARE(model->rowsWithValue("status_id", it.key()), it.value());
    // A value that no row holds must give -1 or an empty list, also after it has been looked up
    // once.
    QCOMPARE(model->rowForId(9999), -1);
    QVERIFY(model->rowsWithValue("status_id", 9999).isEmpty());
}

// Each text is both the name of the data row and the key for the branch in the test. A text
// without a matching branch would still pass, as only the unchanged model would be checked, so add
// both together.
void TestPLVSqlTableModel::lookupsFollowRowChanges_data()
{
    QTest::addColumn<QString>("change");
    for (const char* change :
         {"append", "append while sorted", "append with signals blocked", "remove a pending row",
          "remove a stored row", "revert", "submit", "select", "change an id",
          "change a status", "remove a pending row with signals blocked",
          "change an id with signals blocked"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

void TestPLVSqlTableModel::lookupsFollowRowChanges()
{
    QFETCH(QString, change);
    PLVSqlTableModel* defects = m_project->defectModel();
    // Stores rows 0 to 5 with ids 1 to 6, statuses 1, 2, 3, 1, 2, 3 and descriptions a to f. The
    // loop after the submission adds rows 6 to 8 with ids 7 to 9 and status 2, which stay pending.
    for (int i = 0; i < 6; ++i)
        addDefect({{"status_id", 1 + i % 3}, {"description", QString(QChar('a' + i))}});
    QVERIFY(defects->submitChanges());
    for (int i = 0; i < 3; ++i)
        addDefect({{"status_id", 2}});
    // The indexes are in use before the change.
    QCOMPARE(defects->rowForId(4), 3);
    // Status 2 is held by the stored rows 1 and 4 and by the pending rows 6, 7 and 8.
    QCOMPARE(defects->rowsWithValue("status_id", 2).size(), 5);

    if (change == "append") {
        addDefect({{"status_id", 3}});
    } else if (change == "append while sorted") {
        // Descending descriptions put the stored rows in the order f to a, so the ids run from 6
        // down to 1 and a row can no longer be derived from its id. Sorting reads the table again,
        // which drops the three pending rows.
        defects->sort(defects->fieldIndex("description"), Qt::DescendingOrder);
        verifyLookups(defects);
        addDefect({{"status_id", 3}});
        addDefect({{"status_id", 1}});
    } else if (change == "append with signals blocked") {
        // A look-up index that was updated only through the model's own signals would miss a row
        // added in this state.
        defects->suspendSignals();
        addDefect({{"status_id", 3}});
        defects->resumeSignals();
    } else if (change == "remove a pending row") {
        // Rows that were never stored disappear at once instead of being marked. The last defect,
        // id 9, moves from row 8 up to row 6, and the look-ups have to follow.
        QVERIFY(defects->removeRows(6, 2));
    } else if (change == "remove a pending row with signals blocked") {
        defects->suspendSignals();
        QVERIFY(defects->removeRows(6, 1));
        defects->resumeSignals();
    } else if (change == "remove a stored row") {
        QVERIFY(defects->removeRows(1, 1));
        QCOMPARE(defects->rowForId(2), 1);   // still there until the submission
    } else if (change == "revert") {
        // Reverting has to undo both kinds of pending change: the altered status in row 0 and the
        // three appended rows, which brings the count from 9 back to 6.
        QVERIFY(defects->setValue(0, "status_id", 3));
        defects->revertAll();
        QCOMPARE(defects->rowCount(), 6);
    } else if (change == "submit") {
        // Row 2 holds id 3 and stays in the model until the submission. Of the nine rows eight
        // remain, and the three appended ones are now stored.
        QVERIFY(defects->removeRows(2, 1));
        QVERIFY(defects->submitChanges());
        QCOMPARE(defects->rowCount(), 8);
        QCOMPARE(defects->rowForId(3), -1);
    } else if (change == "select") {
        // Reading the table again discards the pending rows, so id 8 is no longer found.
        QVERIFY(defects->select());
        QCOMPARE(defects->rowCount(), 6);
        QCOMPARE(defects->rowForId(8), -1);
    } else if (change == "change an id") {
        // Row 7 is a pending row with id 8. The new id must be found and the old one forgotten,
        // even though the number of rows did not change.
        QVERIFY(defects->setValue(7, "id", 500));
        QCOMPARE(defects->rowForId(500), 7);
        QCOMPARE(defects->rowForId(8), -1);
    } else if (change == "change an id with signals blocked") {
        defects->suspendSignals();
        QVERIFY(defects->setValue(2, "id", 600));
        defects->resumeSignals();
        QCOMPARE(defects->rowForId(600), 2);
    } else if (change == "change a status") {
        // Status 1 was held by rows 0 and 3, so after the change only row 3 is left.
        QVERIFY(defects->setValue(0, "status_id", 2));
        QCOMPARE(defects->rowsWithValue("status_id", 1), QList<int>{3});
    }
    // Whatever branch ran, the look-ups are compared with a full scan, which also catches stale
    // entries that the branch did not ask for.
    verifyLookups(defects);
}

void TestPLVSqlTableModel::secondModelOnTheSameTable()
{
    PLVSqlTableModel* defects = m_project->defectModel();
    addDefect({});
    addDefect({});
    QVERIFY(defects->submitChanges());
    QVERIFY(defects->isInStepWithTable());

    // A model of its own on the defect table, as the data import keeps one.
    PLVSqlTableModel other(2, m_project, PLVProject::database());
    // Keeps the appended row pending, so the test can look at both models before and after it is
    // written.
    other.setEditStrategy(QSqlTableModel::OnManualSubmit);
    other.setTable("defect");
    QVERIFY(other.select());
    // primeInsert is emitted while a new row is being set up, which lets the project fill in the
    // id. This model is created here by hand, so the connection has to be made before the first
    // append.
    connect(&other, &QSqlTableModel::primeInsert, m_project, &PLVProject::sqlTableIdGenerator);
    QCOMPARE(other.appendRecord({{"description", "importiert"}}), 2);
    // Ids 1 and 2 are taken by the submitted defects, so the new row gets id 3. The project's
    // model knows nothing of it yet.
    QCOMPARE(other.rowForId(3), 2);
    QCOMPARE(defects->rowForId(3), -1);
    QVERIFY(other.submitChanges());
    verifyLookups(&other);

    // The project's model no longer holds what the table holds, until it reads it again.
    QVERIFY(!defects->isInStepWithTable());
    // Being out of step concerns the table only. The look-ups must still agree with the two rows
    // this model holds.
    verifyLookups(defects);
    QVERIFY(defects->select());
    QCOMPARE(defects->rowForId(3), 2);
    QVERIFY(defects->isInStepWithTable());
}

// Counts modelReset to tell a sort that reads the table from one that is skipped, and reads row 0
// to see which data arrived.
void TestPLVSqlTableModel::sortingAgainReadsOnlyWhatChanged()
{
    PLVSqlTableModel* defects = m_project->defectModel();
    addDefect({{"roomname", "A"}});
    addDefect({{"roomname", "B"}});
    QVERIFY(defects->submitChanges());
    const int id = defects->fieldIndex("id");
    defects->sort(id, Qt::DescendingOrder);
    QCOMPARE(defects->value(0, "roomname").toString(), QStringLiteral("B"));

    // The same order again: nothing to read, the views keep what they show.
    QSignalSpy resets(defects, &QAbstractItemModel::modelReset);
    defects->sort(id, Qt::DescendingOrder);
    QCOMPARE(resets.count(), 0);

    // Another order, pending changes, or a table written past the model: read again.
    defects->sort(id, Qt::AscendingOrder);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(defects->value(0, "roomname").toString(), QStringLiteral("A"));
    // The pending text is lost by the next sort although the order is the same: row 0 shows the
    // stored "A" again.
    QVERIFY(defects->setValue(0, "roomname", "pending"));
    defects->sort(id, Qt::AscendingOrder);
    QCOMPARE(resets.count(), 2);
    QCOMPARE(defects->value(0, "roomname").toString(), QStringLiteral("A"));
    // This write goes past the model, which holds no pending change and keeps its order. Only
    // reading the table again can bring "C" into row 0.
    QSqlQuery query(PLVProject::database());
    QVERIFY(query.exec("UPDATE defect SET roomname = 'C' WHERE id = 1"));
    defects->sort(id, Qt::AscendingOrder);
    QCOMPARE(resets.count(), 3);
    QCOMPARE(defects->value(0, "roomname").toString(), QStringLiteral("C"));
}

void TestPLVSqlTableModel::unknownFieldsYieldNothing()
{
    PLVSqlTableModel* defects = m_project->defectModel();
    const int row = addDefect({});
    QVERIFY(!defects->value(row, "nonexistent").isValid());
    QVERIFY(!defects->setValue(row, "nonexistent", 1));
    QVERIFY(!defects->valueById(1, "nonexistent").isValid());
    QVERIFY(!defects->setValueById(1, "nonexistent", 1));
    // Here the field exists but the id does not; the result is invalid just as for an unknown
    // field.
    QVERIFY(!defects->valueById(99, "number").isValid());
    const QVariant before = defects->value(row, "description");
    // Setting a type for an unknown field must leave the existing columns alone, and -1, the index
    // Qt gives for a field that is not found, must have no type.
    defects->setColumnType("nonexistent", QVariant::Int);
    QCOMPARE(defects->value(row, "description"), before);
    QCOMPARE(defects->columnType(-1), QVariant::Invalid);
}

void TestPLVSqlTableModel::submitSignals()
{
    PLVSqlTableModel* defects = m_project->defectModel();
    QSignalSpy before(defects, &PLVSqlTableModel::beforeSubmit);
    QSignalSpy after(defects, &PLVSqlTableModel::afterSubmit);
    addDefect({});
    // The argument decides only whether beforeSubmit and afterSubmit are emitted. The row is
    // written either way, which the count of 2 at the end confirms.
    QVERIFY(defects->submitChanges(false));
    QCOMPARE(before.count(), 0);
    QCOMPARE(after.count(), 0);
    addDefect({});
    QVERIFY(defects->submitChanges(true));
    QCOMPARE(before.count(), 1);
    QCOMPARE(after.count(), 1);
    QSqlQuery query(PLVProject::database());
    QVERIFY(query.exec("SELECT COUNT(*) FROM defect"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 2);
}

void TestPLVSqlTableModel::failedSubmitStillNotifiesViews()
{
    PLVSqlTableModel* companies = m_project->companyModel();
    QSignalSpy after(companies, &PLVSqlTableModel::afterSubmit);
    companies->appendRecord({}); // misses the NOT NULL columns
    QVERIFY(!companies->submitChanges(true));
    // afterSubmit arrives although the submission failed, so a receiver must not take it as a sign
    // of success.
    QCOMPARE(after.count(), 1);
}

void TestPLVSqlTableModel::removalWithoutSubmitStaysPending()
{
    PLVSqlTableModel* statuses = m_project->statusModel();
    // With false as the last argument the row is only marked for removal. The queries read the
    // table itself, which keeps its 8 rows until submitChanges() brings them down to 7.
    QVERIFY(statuses->removeRowsAndSubmit(0, 1, QModelIndex(), false));
    QSqlQuery query(PLVProject::database());
    QVERIFY(query.exec("SELECT COUNT(*) FROM status"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 8);
    QVERIFY(statuses->submitChanges());
    QVERIFY(query.exec("SELECT COUNT(*) FROM status"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 7);
}

void TestPLVSqlTableModel::writeConversions_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<QString>("stored"); // SQL text of the stored value; "NULL" for NULL

    QTest::newRow("date from a date") << "correction_date" << QVariant(QDate(2024, 3, 3))
                                      << "2024-03-03";
    QTest::newRow("date from German text") << "correction_date" << QVariant("31.12.2024")
                                           << "2024-12-31";
    // ISO dates are understood even though the locale is German, next to the pattern of the locale
    // itself.
    QTest::newRow("date from ISO text") << "correction_date" << QVariant("2024-12-31")
                                        << "2024-12-31";
    // Empty and unreadable text both clear the date. The test also expects setValue() to succeed
    // for them, so a caller cannot detect bad text by the return value.
    QTest::newRow("date from empty text") << "correction_date" << QVariant("") << "NULL";
    QTest::newRow("date from garbage") << "correction_date" << QVariant("morgen") << "NULL";
    QTest::newRow("int from text") << "image_cnt" << QVariant("3") << "3";
    QTest::newRow("int from empty text") << "image_cnt" << QVariant("") << "NULL";
    QTest::newRow("bool from true") << "reduction" << QVariant(true) << "1";
    QTest::newRow("text with umlauts") << "roomname" << QVariant("Küche") << "Küche";
    // Text columns get an empty string where date and integer columns get NULL, so a null or
    // invalid value must not end up as NULL here.
    QTest::newRow("null text becomes empty") << "roomname" << QVariant(QString()) << "";
    QTest::newRow("invalid text becomes empty") << "roomname" << QVariant() << "";
}

void TestPLVSqlTableModel::writeConversions()
{
    QFETCH(QString, field);
    QFETCH(QVariant, written);
    QFETCH(QString, stored);

    PLVSqlTableModel* defects = m_project->defectModel();
    const int row = addDefect({});
    QVERIFY(defects->setValue(row, field, written));
    QVERIFY(defects->submitChanges());
    QSqlQuery query(PLVProject::database());
    // NULL and an empty string look the same after toString(), so the query returns the NULL test
    // as a separate first column. The field name is put into the text because SQL parameters can
    // stand for values but not for column names.
    QVERIFY(query.exec(QStringLiteral("SELECT %1 IS NULL, %1 FROM defect").arg(field)));
    QVERIFY(query.next());
    if (stored == QLatin1String("NULL")) {
        QCOMPARE(query.value(0).toInt(), 1);
    } else {
        QCOMPARE(query.value(0).toInt(), 0);
        QCOMPARE(query.value(1).toString(), stored);
    }
}

void TestPLVSqlTableModel::datesRoundTripInTheLocalePattern()
{
    PLVSqlTableModel* defects = m_project->defectModel();
    const int row = addDefect({{"correction_date", QDate(2024, 3, 3)}});
    QCOMPARE(defects->value(row, "correction_date").toString(), QStringLiteral("03.03.2024"));
    // The text read from the model can be written back unchanged, which an editor working with
    // that text relies on.
    QVERIFY(defects->setValue(row, "correction_date", "03.03.2024"));
    QCOMPARE(defects->value(row, "correction_date").toString(), QStringLiteral("03.03.2024"));

    // The model is kept while the locale changes, so the pattern has to be looked up on each
    // access and not stored when the model is created.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(defects->value(row, "correction_date").toString(), QStringLiteral("03/03/2024"));
    // With 31 in second place the text is valid only if the month is read first. The database
    // still receives the ISO form, whatever the locale.
    QVERIFY(defects->setValue(row, "correction_date", "12/31/2024"));
    QVERIFY(defects->submitChanges());
    QSqlQuery query(PLVProject::database());
    QVERIFY(query.exec("SELECT correction_date FROM defect"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("2024-12-31"));

    // A null double column reads as invalid, a null int column as a null int.
    PLVSqlTableModel* markers = m_project->markerModel();
    // Only the type is given, so pos_x and plan_info_id remain null for the checks below.
    const int marker = markers->appendRecord({{"type", 1}});
    QVERIFY(!markers->value(marker, "pos_x").isValid());
    QVERIFY(!markers->value(marker, "pos_x", Qt::DisplayRole).isValid());
    QVERIFY(markers->value(marker, "plan_info_id").isNull());
}

void TestPLVSqlTableModel::displayKinds()
{
    PLVSqlTableModel* defects = m_project->defectModel();
    PLVSqlTableModel* companies = m_project->companyModel();
    QHash<QString, QVariant> company{{"pos", 1}};
    // An empty company record is refused because of its NOT NULL columns, so the fields that do
    // not matter here are filled in as well.
    for (const char* field : {"firstname", "lastname", "street", "plz", "city", "telephone",
                              "telefax", "mobile", "email"})
        company.insert(QLatin1String(field), QString());
    company.insert("company", "Bau GmbH");
    company.insert("type", "Maurer");
    const int companyRow = companies->appendRecord(company);
    const int companyId = companies->value(companyRow, "id").toInt();
    QVERIFY(companies->submitChanges());

    const int row = addDefect({{"description", "<p>Ein <b>fetter</b> Riss</p>"},
                               {"status_id", 4},
                               {"reduction", true},
                               {"company_id", companyId},
                               {"deadline_1", QDate(2024, 1, 2)}});
    QCOMPARE(defects->value(row, "description", Qt::DisplayRole).toString(),
             QStringLiteral("Ein fetter Riss"));
    // The display text depends on two columns: status_id gives the name and the reduction flag
    // adds the ending. The edit role still returns the plain id 4.
    QCOMPARE(defects->value(row, "status_id", Qt::DisplayRole).toString(),
             QStringLiteral("Offen, streitig - mit Minderung"));
    QCOMPARE(defects->value(row, "status_id", Qt::EditRole).toInt(), 4);
    QCOMPARE(defects->value(row, "company_id", Qt::DisplayRole).toString(),
             QStringLiteral("Bau GmbH  (Maurer)"));
    QCOMPARE(defects->value(row, "deadline_1", Qt::DisplayRole).toString(),
             QStringLiteral("02.01.2024"));
    // A bool column shows no text, because its value is presented through the check state instead.
    QCOMPARE(defects->value(row, "reduction", Qt::DisplayRole).toString(), QString());

    // Status 0 and a company that was not set refer to no row, and their display text has to be
    // empty rather than a number.
    const int other = addDefect({{"description", ""}, {"status_id", 0}});
    QCOMPARE(defects->value(other, "description", Qt::DisplayRole).toString(), QString());
    QCOMPARE(defects->value(other, "status_id", Qt::DisplayRole).toString(), QString());
    QCOMPARE(defects->value(other, "company_id", Qt::DisplayRole).toString(), QString());

    PLVSqlTableModel* statuses = m_project->statusModel();
    QCOMPARE(statuses->value(0, "type", Qt::DisplayRole).toString(),
             QStringLiteral("Standardstatus"));
    // The colour is shown as the background of the cell, so its code must not appear as text.
    QCOMPARE(statuses->value(0, "color", Qt::DisplayRole).toString(), QString());
}

void TestPLVSqlTableModel::backgroundsAndFlags()
{
    PLVSqlTableModel* statuses = m_project->statusModel();
    const QModelIndex color = statuses->cellIndexByField(0, "color");
    QCOMPARE(statuses->data(color, Qt::BackgroundRole).value<QColor>(), QColor("#f3752c"));

    PLVSqlTableModel* defects = m_project->defectModel();
    const int row = addDefect({});
    const QModelIndex number = defects->cellIndexByField(row, "number");
    // The background marks the state of a row: green while it is new and not submitted, none once
    // stored, red while it is marked for removal.
    QCOMPARE(defects->data(number, Qt::BackgroundRole).value<QColor>(), QColor(120, 255, 120));
    QVERIFY(defects->submitChanges());
    // The index from before the submission can be used again only because the single row keeps its
    // place in row 0.
    QVERIFY(!defects->data(number, Qt::BackgroundRole).isValid());
    QVERIFY(defects->removeRows(0, 1));
    QCOMPARE(defects->data(number, Qt::BackgroundRole).value<QColor>(), QColor(255, 120, 120));

    const QModelIndex reduction = defects->cellIndexByField(0, "reduction");
    // The box is checkable but not enabled, so the standard delegate draws it without letting a
    // click change it. Code can still set it through setData(), as the last check on this cell
    // shows.
    const Qt::ItemFlags flags = defects->flags(reduction);
    QVERIFY(flags & Qt::ItemIsUserCheckable);
    QVERIFY(!(flags & Qt::ItemIsEnabled));
    QCOMPARE(defects->data(reduction, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QVERIFY(defects->setData(reduction, Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(defects->data(reduction, Qt::CheckStateRole).toInt(), int(Qt::Checked));

    PLVSqlTableModel* markers = m_project->markerModel();
    markers->appendRecord({{"pos_x", 1.5}});
    QCOMPARE(markers->data(markers->cellIndexByField(0, "pos_x"), Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignRight));
}

void TestPLVSqlTableModel::modelPassesTheModelTester()
{
    addDefect({});
    addDefect({{"reduction", true}});
    // The tester watches the model for as long as it exists and turns violations into test
    // failures. It is created before the submission and the last append so that the signals of
    // both are checked.
    QAbstractItemModelTester tester(m_project->defectModel(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(m_project->defectModel()->submitChanges());
    addDefect({});
}

void TestPLVSqlTableModel::cameraIconInThePhotoCountColumnOnly()
{
    PLVSqlTableModel* defects = m_project->defectModel();
    // The photo count is 0 on purpose: the icon belongs to the column and does not depend on there
    // being photos.
    const int row = addDefect({{"image_cnt", 0}});
    const int photoCount = defects->fieldIndex("image_cnt");
    for (int column = 0; column < defects->columnCount(); ++column) {
        const QVariant icon = defects->data(defects->cellIndex(row, column), Qt::DecorationRole);
        QCOMPARE(icon.isValid(), column == photoCount);
    }
    const QVariant icon = defects->value(row, "image_cnt", Qt::DecorationRole);
    QCOMPARE(icon.userType(), int(QMetaType::QIcon));
    // A QIcon is a valid object even if its image could not be loaded, so only a non-null pixmap
    // proves that there is something to draw.
    QVERIFY(!icon.value<QIcon>().pixmap(12, 12).isNull());

    PLVSqlTableModel* statuses = m_project->statusModel();
    for (int column = 0; column < statuses->columnCount(); ++column)
        QVERIFY(!statuses->data(statuses->cellIndex(0, column), Qt::DecorationRole).isValid());
}

void TestPLVSqlTableModel::thumbnailToolTips_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("withPicture");
    QTest::newRow("photo with picture") << "photo_info" << true;
    QTest::newRow("photo whose picture is missing") << "photo_info" << false;
    QTest::newRow("plan with picture") << "plan_info" << true;
    QTest::newRow("plan whose picture is missing") << "plan_info" << false;
}

void TestPLVSqlTableModel::thumbnailToolTips()
{
    QFETCH(QString, table);
    QFETCH(bool, withPicture);

    QTemporaryDir dir;
    const QString path = dir.filePath("bild.jpg");
    // Larger than the thumbnail and with sides of 4 to 3, so that the size check at the end
    // notices missing scaling as well as distortion.
    QImage picture(480, 360, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 30));
    QVERIFY(picture.save(path, "JPG"));

    PLVSqlTableModel* model = nullptr;
    int row = -1;
    if (table == QLatin1String("photo_info")) {
        // Without a picture the record points to id 4711, which the new project has not assigned,
        // so the thumbnail look-up finds nothing.
        const int imageId = withPicture ? m_project->createImageFromFile(path) : 4711;
        QVERIFY(imageId > 0);
        model = m_project->photoInfoModel();
        row = m_project->appendPhotoInfo(1, QDate(2024, 5, 1), "Riss", "", imageId, -1);
    } else {
        const int planId = withPicture ? m_project->storePlanFromFile(path, -1, false, 0) : 4711;
        QVERIFY(planId > 0);
        model = m_project->planInfoModel();
        row = m_project->appendPlanInfo(planId, "EG", "a", QDate(2024, 5, 1));
    }
    QVERIFY(row >= 0);
    const QVariant tip = model->value(row, "date", Qt::ToolTipRole);
    // A missing picture gives an empty tool tip. The test ends here, since there is no image data
    // to decode.
    if (!withPicture) {
        QCOMPARE(tip.toString(), QString());
        return;
    }
    // An HTML image tag with the thumbnail as inline JPEG data.
    QCOMPARE(tip.userType(), int(QMetaType::QByteArray));
    // The anchors demand that the tool tip consists of this one tag, and the group captures the
    // base64 text that is decoded below.
    const QRegularExpression tag(
        QStringLiteral("^<img src=\"data:image/jpg;base64,([A-Za-z0-9+/=]+)\"/>$"));
    const QRegularExpressionMatch match = tag.match(tip.toString());
    QVERIFY2(match.hasMatch(), qPrintable(tip.toString().left(80)));
    QImage thumbnail;
    QVERIFY(thumbnail.loadFromData(QByteArray::fromBase64(match.captured(1).toLatin1()), "JPG"));
    // 480 by 360 halved in both directions, so the proportions are kept.
    QCOMPARE(thumbnail.size(), QSize(240, 180));

    // Tables without pictures keep the plain tool tip.
    QVERIFY(!m_project->statusModel()->value(0, "status", Qt::ToolTipRole).isValid());
}

// The last column is the number editorType() returns. 0 is expected where a field has no special
// editor, so a change to the numbering has to be repeated here.
void TestPLVSqlTableModel::delegateEditorTypes_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("type");

    // From the column types: Bool and Date columns of every table.
    QTest::newRow("defect reduction") << "defect" << "reduction" << 9;
    QTest::newRow("defect correction_date") << "defect" << "correction_date" << 4;
    QTest::newRow("defect creation_date") << "defect" << "creation_date" << 4;
    QTest::newRow("defect photo count") << "defect" << "image_cnt" << 5;
    QTest::newRow("defect description has none") << "defect" << "description" << 0;
    // By table and field.
    QTest::newRow("plan name") << "plan_info" << "plan_name" << 2;
    QTest::newRow("plan index") << "plan_info" << "plan_index" << 2;
    QTest::newRow("plan date") << "plan_info" << "date" << 4;
    QTest::newRow("photo caption") << "photo_info" << "caption" << 8;
    QTest::newRow("photo comment") << "photo_info" << "comment" << 2;
    QTest::newRow("photo date replaces the date editor") << "photo_info" << "date" << 7;
    QTest::newRow("status name") << "status" << "status" << 1;
    QTest::newRow("status type") << "status" << "type" << 9;
    QTest::newRow("status colour has none") << "status" << "color" << 0;
    QTest::newRow("company type") << "company" << "type" << 6;
    QTest::newRow("company name") << "company" << "company" << 6;
    QTest::newRow("company e-mail") << "company" << "email" << 6;
    QTest::newRow("company id has none") << "company" << "id" << 0;
}

void TestPLVSqlTableModel::delegateEditorTypes()
{
    QFETCH(QString, table);
    QFETCH(QString, field);
    QFETCH(int, type);

    // value() returns a null pointer for a name that is not listed, and the next lines use the
    // pointer unchecked. A data row for another table needs an entry here first.
    const QHash<QString, PLVSqlTableModel*> models{{"defect", m_project->defectModel()},
                                                   {"plan_info", m_project->planInfoModel()},
                                                   {"photo_info", m_project->photoInfoModel()},
                                                   {"status", m_project->statusModel()},
                                                   {"company", m_project->companyModel()}};
    PLVSqlTableModel* model = models.value(table);
    PLVItemDelegate* delegate = model->createItemDelegate(nullptr, 0);
    // No parent is passed, yet the model becomes the parent. It therefore deletes the delegate,
    // and the test must not do so.
    QCOMPARE(delegate->parent(), model);
    QCOMPARE(delegate->editorType(model->fieldIndex(field)), type);
}

// Q_OBJECT is used in a source file here, so the moc output has to be included in the same file,
// after the complete class.
PLV_REGISTER_TEST(TestPLVSqlTableModel)
#include "TestPLVSqlTableModel.moc"
