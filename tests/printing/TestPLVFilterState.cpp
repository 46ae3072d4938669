/*
 * Checks how PLVFilterDialog saves its settings to the filter_state table and restores them.
 * store() puts rows into the table directly, dialog() builds a dialog that restores from them, and
 * stored() reads the table back in insertion order. The order of these calls matters: rows stored
 * after the dialog is built no longer influence it. SQL triggers make a save fail at chosen
 * points, to show that the old rows survive and one message appears. The last two tests cover a
 * save during a project transaction and the save that follows a successful print.
 */
#include "PLVFilterDialog.h"
#include "PLVFilterState.h"
#include "PLVGlobals.h"
#include "PLVPrintingFixture.h"
#include "PLVProject.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTest>

#include <memory>

using Row = QStringList; // key, value, date ("NULL" for NULL)
// Needed so that lists of rows can be a column of the test tables. Row is an alias, so the
// declared type is really a list of string lists.
Q_DECLARE_METATYPE(QList<Row>)

// The stored settings of the filter dialog: what a store writes, what the dialog restores from
// it, and that a failed store keeps the rows stored before.
class TestPLVFilterState : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup() { m_fixture.tearDown(); }

    void storeWritesTheDialogAsItIs();
    void restoreFollowsTheStoredRows_data();
    void restoreFollowsTheStoredRows();
    void failedStoreKeepsTheOldRows_data();
    void failedStoreKeepsTheOldRows();
    void storeWaitsForTheProjectsTransaction();
    void printStoresAndRefusedPrintDoesNot();

private:
    std::unique_ptr<PLVFilterDialog> dialog();
    void store(const QList<Row>& rows);
    QList<Row> stored();

    PLVPrintingFixture m_fixture;
};

void TestPLVFilterState::init()
{
    m_fixture.setUp();
    // Each company belongs to a defect, since the dialog offers just the companies that defects
    // use. The third defect has no type, which leaves two types to offer.
    for (int id : {101, 102, 103})
        m_fixture.addCompany(QStringLiteral("Firma %1").arg(id), QString(), id);
    m_fixture.addDefect({{"number", "0001"}, {"company_id", 101}, {"type", "Mangel"},
                         {"creation_date", QDate(2026, 1, 2)}});
    m_fixture.addDefect({{"number", "0002"}, {"company_id", 102}, {"type", "Hinweis"},
                         {"creation_date", QDate(2026, 1, 3)}});
    m_fixture.addDefect({{"number", "0003"}, {"company_id", 103},
                         {"creation_date", QDate(2026, 1, 4)}});
    m_fixture.reload();
}

// The dialog is not shown, because these tests use setters and click() on the widgets and need
// neither mouse nor focus. Every call gives a new dialog that restores from the table as it is
// then.
std::unique_ptr<PLVFilterDialog> TestPLVFilterState::dialog()
{
    return std::make_unique<PLVFilterDialog>(m_fixture.project(),
                                             PLVFilterDialog::DefectListShort,
                                             m_fixture.window());
}

// The text NULL stands for SQL NULL and is bound as an empty QVariant. A failed insert marks the
// test as failed but returns from this helper alone, so the caller goes on.
void TestPLVFilterState::store(const QList<Row>& rows)
{
    for (const Row& row : rows) {
        QSqlQuery query(PLVProject::database());
        query.prepare(QStringLiteral("INSERT INTO filter_state (key, value, date) "
                                     "VALUES (:key, :value, :date)"));
        query.bindValue(QStringLiteral(":key"), row.at(0));
        query.bindValue(QStringLiteral(":value"),
                        row.at(1) == QLatin1String("NULL") ? QVariant() : QVariant(row.at(1)));
        query.bindValue(QStringLiteral(":date"),
                        row.at(2) == QLatin1String("NULL") ? QVariant() : QVariant(row.at(2)));
        QVERIFY(query.exec());
    }
}

// Reading by id keeps the order in which rows were written, so comparisons check the order as well
// as the content.
QList<Row> TestPLVFilterState::stored()
{
    QList<Row> rows;
    QSqlQuery query(PLVProject::database());
    query.exec(QStringLiteral("SELECT key, value, date FROM filter_state ORDER BY id"));
    while (query.next()) {
        Row row;
        for (int i = 0; i < 3; ++i)
            row << (query.value(i).isNull() ? QStringLiteral("NULL") : query.value(i).toString());
        rows << row;
    }
    return rows;
}

void TestPLVFilterState::storeWritesTheDialogAsItIs()
{
    // Leftovers that the save must remove: an id that belongs to no company and a key the dialog
    // does not know.
    store({{"CompanyList", "999", "NULL"}, {"Unknown", "x", "NULL"}});
    auto filter = dialog();
    const auto& ui = filter->form();
    ui.cbCreationDate->setChecked(true);
    ui.deCreationDateFrom->setDate(QDate(2026, 1, 5));
    // An emptied date is stored as a row whose date is NULL; the row is not left out.
    ui.deDeadline->setText(QString());
    ui.cbCompany->setChecked(true);
    // Ticking the criterion makes its list current, so the button below ticks companies. After
    // cbType is ticked, the same button works on the types.
    QCOMPARE(filter->currentListModel()->rowCount(), 3);
    ui.pbSelectionListCheckAll->click();
    // A switched-off criterion keeps its ticked items.
    ui.cbType->setChecked(true);
    ui.pbSelectionListCheckAll->click();
    ui.cbType->setChecked(false);
    ui.rbSortByCompany->setChecked(true);
    ui.rbSortDesc->setChecked(true);
    ui.cbPrintPhotosInList->setChecked(true);
    ui.cbPrintPlansAsAnnex->setChecked(true);
    filter->saveFilterStates();

    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // Dates come first, then ticked controls, then list items. Unticked controls write no row, so
    // TypeFilter is missing although the TypeList rows are there. WithReductionKey is written even
    // with the reduction criterion off.
    const QList<Row> expected = {{"CreationDateFrom", "NULL", "2026-01-05"},
                                 {"CreationDateTo", "NULL", today},
                                 {"DeadlineDate", "NULL", "NULL"},
                                 {"CreationDateFilter", "checked", "NULL"},
                                 {"CompanyFilter", "checked", "NULL"},
                                 {"WithReductionKey", "checked", "NULL"},
                                 {"SortByCompany", "checked", "NULL"},
                                 {"SortDesc", "checked", "NULL"},
                                 {"PrintPhotosInList", "checked", "NULL"},
                                 {"PrintPlansAsAnnex", "checked", "NULL"},
                                 {"CompanyList", "101", "NULL"},
                                 {"CompanyList", "102", "NULL"},
                                 {"CompanyList", "103", "NULL"},
                                 {"TypeList", "Hinweis", "NULL"},
                                 {"TypeList", "Mangel", "NULL"}};
    QCOMPARE(stored(), expected);
    // Saving the dialog must not make the project count as modified.
    QVERIFY(!g_projectModified);

    // Read back by a new dialog.
    auto again = dialog();
    // The second dialog shares nothing with the first but the table, so whatever matches here went
    // through the stored rows.
    QVERIFY(again->form().cbCreationDate->isChecked());
    QCOMPARE(again->form().deCreationDateFrom->date(), QDate(2026, 1, 5));
    QVERIFY(again->form().rbSortByCompany->isChecked());
    QVERIFY(again->form().rbSortDesc->isChecked());
    QCOMPARE(again->selectedCompanyIds(), QList<int>({101, 102, 103}));
    QCOMPARE(again->selectedTypes(), QStringList({"Hinweis", "Mangel"}));
    QVERIFY(!again->form().cbType->isChecked());
}

void TestPLVFilterState::restoreFollowsTheStoredRows_data()
{
    // Columns: the rows in the table, the object names of all buttons that must be checked
    // afterwards, and the text of the from-date.
    QTest::addColumn<QList<Row>>("rows");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QString>("fromDate");
    const QString today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    // Unticked output boxes although the form ticks them: no rows means off.
    QTest::newRow("no rows") << QList<Row>() << QStringList{"rbSortByCreationDate", "rbSortAsc",
                                                            "rbWithReduction"}
                             << today;
    // Each group of radio buttons falls back on its own default: the sort key is restored while
    // direction and reduction choice keep theirs.
    QTest::newRow("sort by company alone")
        << QList<Row>{{"SortByCompany", "checked", "NULL"}}
        << QStringList{"rbSortByCompany", "rbSortAsc", "rbWithReduction"} << today;
    // The first row says nein, so the criterion stays off and the later checked row is ignored.
    QTest::newRow("first of two rows counts")
        << QList<Row>{{"TypeFilter", "nein", "NULL"}, {"TypeFilter", "checked", "NULL"}}
        << QStringList{"rbSortByCreationDate", "rbSortAsc", "rbWithReduction"} << today;
    // Reduction and its choice have separate keys. The restored choice pushes rbWithReduction out
    // of the checked buttons.
    QTest::newRow("reduction and output options")
        << QList<Row>{{"ReductionKey", "checked", "NULL"},
                      {"WithoutReductionKey", "checked", "NULL"},
                      {"PrintPhotosAsAnnex", "checked", "NULL"}}
        << QStringList{"cbReduction", "rbWithoutReduction", "rbSortByCreationDate", "rbSortAsc",
                       "cbPrintPhotosAsAnnex"}
        << today;
    // Dates follow the opposite rule to the ticks: 6 January is read last and replaces 5 January.
    QTest::newRow("dates, last row wins")
        << QList<Row>{{"CreationDateFilter", "checked", "NULL"},
                      {"CreationDateFrom", "NULL", "2026-01-05"},
                      {"CreationDateFrom", "NULL", "2026-01-06"}}
        << QStringList{"cbCreationDate", "rbSortByCreationDate", "rbSortAsc", "rbWithReduction"}
        << "06.01.2026";
    // None of these rows may take effect: an unknown key, a text that is no date and leaves today
    // in the field, an id that is no number, and a criterion whose value is NULL.
    QTest::newRow("damaged and unknown rows")
        << QList<Row>{{"Garbage", "NULL", "NULL"},
                      {"CreationDateFrom", "NULL", "kein Datum"},
                      {"CompanyList", "elf", "NULL"},
                      {"StatusFilter", "NULL", "2026-01-01"}}
        << QStringList{"rbSortByCreationDate", "rbSortAsc", "rbWithReduction"} << today;
}

void TestPLVFilterState::restoreFollowsTheStoredRows()
{
    QFETCH(QList<Row>, rows);
    QFETCH(QStringList, checked);
    QFETCH(QString, fromDate);
    store(rows);
    // Created before the dialog, so that a message raised while restoring damaged rows would be
    // counted.
    PLVMessageBoxAnswerer boxes;
    auto filter = dialog();
    QStringList got;
    // Looks at all buttons of the dialog, so one that is checked unexpectedly fails the test as
    // surely as one that is missing.
    for (QAbstractButton* button : filter->findChildren<QAbstractButton*>()) {
        if (button->isCheckable() && button->isChecked())
            got << button->objectName();
    }
    // Child order in the form and order in the table differ, so both lists are sorted before
    // comparing.
    got.sort();
    checked.sort();
    QCOMPARE(got, checked);
    QCOMPARE(filter->form().deCreationDateFrom->text(), fromDate);
    // The reduction choice can be used just while its criterion is ticked.
    QCOMPARE(filter->form().rbWithReduction->isEnabled(), checked.contains("cbReduction"));
    QCOMPARE(boxes.count(), 0);
}

void TestPLVFilterState::failedStoreKeepsTheOldRows_data()
{
    // Columns: the statements that prepare the failure, and a piece of text the error message must
    // contain.
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("reason");
    // ABORT undoes the failing insert alone and keeps the transaction open. The old rows are
    // deleted and others written by then, so they come back only if the save rolls back.
    QTest::newRow("failed insert") << QStringList{
        "CREATE TRIGGER refuse BEFORE INSERT ON filter_state WHEN NEW.key = 'TypeList' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END"} << "refused";
    // As on a full disk, SQLite ends the transaction itself: there is nothing to roll back,
    // and that is no second message.
    QTest::newRow("transaction ended by the deletion") << QStringList{
        "CREATE TRIGGER refuse BEFORE DELETE ON filter_state "
        "BEGIN SELECT RAISE(ROLLBACK, 'database or disk is full'); END"} << "full";
    // Same point of failure, but ROLLBACK makes SQLite end the transaction, so a further rollback
    // by the save would find none.
    QTest::newRow("transaction ended by an insert") << QStringList{
        "CREATE TRIGGER refuse BEFORE INSERT ON filter_state WHEN NEW.key = 'TypeList' "
        "BEGIN SELECT RAISE(ROLLBACK, 'database or disk is full'); END"} << "full";
    // The foreign key is deferred, so the insert of 999 succeeds and the violation shows at
    // COMMIT. SQLite then keeps the transaction open, and the save must still roll it back.
    // SortAsc fires the trigger because ascending is the default direction.
    QTest::newRow("failed commit") << QStringList{
        "PRAGMA foreign_keys = ON",
        "CREATE TABLE fk_parent (id INTEGER PRIMARY KEY)",
        "CREATE TABLE fk_child (parent INTEGER REFERENCES fk_parent(id) "
        "DEFERRABLE INITIALLY DEFERRED)",
        "CREATE TRIGGER dangling AFTER INSERT ON filter_state WHEN NEW.key = 'SortAsc' "
        "BEGIN INSERT INTO fk_child VALUES (999); END"} << "FOREIGN KEY";
}

void TestPLVFilterState::failedStoreKeepsTheOldRows()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, reason);
    const QList<Row> old = {{"CompanyFilter", "checked", "NULL"}, {"CompanyList", "101", "NULL"}};
    store(old);
    for (const QString& statement : setup)
        QVERIFY(m_fixture.exec(statement));
    auto filter = dialog();
    // Without ticked types the save would write no TypeList row, and the triggers that wait for
    // that key would not fire.
    filter->form().cbType->setChecked(true);
    filter->form().pbSelectionListCheckAll->click();
    PLVMessageBoxAnswerer boxes;
    filter->saveFilterStates();
    // One failure gives one message, even where the rollback has nothing left to do.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.boxes().first().icon, QMessageBox::Critical);
    QVERIFY2(boxes.boxes().first().text.contains(reason), qPrintable(boxes.summary()));
    QCOMPARE(stored(), old);
    // No transaction was left open.
    QVERIFY(m_fixture.exec(QStringLiteral("BEGIN")));
    // SQLite refuses BEGIN inside a transaction, so the BEGIN above proves that the save closed
    // its own. This ends the probe.
    QVERIFY(m_fixture.exec(QStringLiteral("ROLLBACK")));
    m_fixture.exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
}

void TestPLVFilterState::storeWaitsForTheProjectsTransaction()
{
    store({{"CompanyFilter", "checked", "NULL"}});
    auto filter = dialog();
    // A completed save would drop the CompanyFilter row, which makes it visible whether one took
    // place.
    filter->form().cbCompany->setChecked(false);
    m_fixture.project()->beginTransaction();
    // With the project's transaction open, the save writes nothing, and the old row is still there
    // right after the transaction ends.
    filter->saveFilterStates();
    QVERIFY(m_fixture.project()->endTransaction());
    QCOMPARE(stored(), QList<Row>({{"CompanyFilter", "checked", "NULL"}}));
}

void TestPLVFilterState::printStoresAndRefusedPrintDoesNot()
{
    auto filter = dialog();
    // A criterion ticked without values makes the print refuse with -1, name the criterion and
    // leave the table empty.
    filter->form().cbStatus->setChecked(true);
    PLVMessageBoxAnswerer boxes;
    QCOMPARE(filter->filterDefectRecords(2), -1);
    QCOMPARE(boxes.count(), 1);
    QVERIFY(boxes.boxes().first().text.contains(QStringLiteral("Nach Status")));
    QVERIFY(stored().isEmpty());

    // Printing changes nothing else in the project.
    auto otherTables = [] {
        QString dump;
        for (const char* table : {"defect", "company", "status", "plv", "photo_info", "meta",
                                  "id_generator"}) {
            QSqlQuery query(PLVProject::database());
            query.exec(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table)));
            while (query.next())
                for (int i = 0; i < query.record().count(); ++i)
                    dump += query.value(i).toString() + QLatin1Char('|');
        }
        return dump;
    };
    const QString before = otherTables();
    // With the incomplete criterion off, the same call succeeds and returns 0. The file dialog's
    // answer has to be ready before that call.
    filter->form().cbStatus->setChecked(false);
    const QString pdf = m_fixture.path(QStringLiteral("liste.pdf"));
    PLVPrintingFixture::answerFileDialog(pdf);
    QCOMPARE(filter->filterDefectRecords(2), 0);
    QVERIFY(QFileInfo::exists(pdf));
    QCOMPARE(stored().size(), 6); // three dates, reduction choice, sort key and direction
    QCOMPARE(otherTables(), before);
    QVERIFY(!g_projectModified);
}

PLV_REGISTER_TEST(TestPLVFilterState)
#include "TestPLVFilterState.moc"
