/*
 * Runs PLVDefectSelection against a real project database and compares which defects come back and
 * in which order. QtTest calls init() before each test function and each data row, so every case
 * starts from the same three companies and five defects. A data row pairs a Criteria with the
 * Result that select() must return and the expected numbers, which criteriaSelectAndSort()
 * compares as one joined text. The other two tests check the columns of a print row and the SQL
 * conditions built for value lists. The expected values depend on the defects in init(), so a
 * change there can shift many rows of the table.
 */
#include "PLVDefectSelection.h"
#include "PLVPrintingFixture.h"
#include "PLVTestRegistry.h"

#include <QTest>

// QTest::addColumn and QFETCH carry their values as QVariant, so both types must be declared as
// meta types before the data function uses them.
Q_DECLARE_METATYPE(PLVDefectSelection::Criteria)
Q_DECLARE_METATYPE(PLVDefectSelection::Result)

// Which defects the criteria select and in which order, on five defects that cover the cases:
// same company in two spellings, defects without company, texts with quotes and SQL, defects
// with and without dates.
class TestPLVDefectSelection : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup() { m_fixture.tearDown(); }

    void criteriaSelectAndSort_data();
    void criteriaSelectAndSort();
    void rowsCarryTheCurrentDeadlineAndItsKind();
    void textListsGetPlaceholdersOfTheirOwn();

private:
    PLVPrintingFixture m_fixture;
};

namespace {
// Fixed ids, handed to addCompany, so that the defects and the criteria can name a company without
// reading its id back.
const int s_bau = 101;
const int s_bauLower = 102;
const int s_zimmerei = 103;
}

void TestPLVDefectSelection::init()
{
    m_fixture.setUp();
    m_fixture.addCompany(QStringLiteral("Bau"), QString(), s_bau);
    m_fixture.addCompany(QStringLiteral("bau"), QString(), s_bauLower);
    m_fixture.addCompany(QStringLiteral("Zimmerei"), QString(), s_zimmerei);
    // The spaces around the number are there for the trimming test. A reduction of 0 must count as
    // no reduction.
    m_fixture.addDefect({{"number", " 0012 "}, {"creation_date", QDate(2026, 1, 10)},
                         {"company_id", s_bau}, {"status_id", 1}, {"type", "Mangel"},
                         {"roomname", QString::fromUtf8("Küche")}, {"roombook_number", "R1"},
                         {"priority", "Hoch"}, {"reduction", 0},
                         {"deadline_1", QDate(2026, 2, 1)}, {"image_cnt", 3}});
    // This defect has a correction date and no deadline, so its current date is 20 January with
    // kind 0.
    m_fixture.addDefect({{"number", "0100"}, {"creation_date", QDate(2026, 1, 11)},
                         {"company_id", s_bauLower}, {"status_id", 2}, {"type", "mangel"},
                         {"roomname", "Bad"}, {"roombook_number", "R2"}, {"priority", "Normal"},
                         {"reduction", 1}, {"correction_date", QDate(2026, 1, 20)}});
    // The second deadline replaces the first as the current one. No company_id is set here, while
    // the next defect has 0; both must count as having no company.
    m_fixture.addDefect({{"number", "A7"}, {"creation_date", QDate(2026, 1, 12)},
                         {"status_id", 1}, {"type", ""}, {"roomname", QString::fromUtf8("Küche")},
                         {"priority", "Hoch"}, {"deadline_1", QDate(2026, 1, 15)},
                         {"deadline_2", QDate(2026, 3, 1)}});
    // Added fourth but created first, so creation-date order differs from insertion order. The
    // quotes and the SQL text would break or widen a statement that pasted them in unescaped.
    m_fixture.addDefect({{"number", ""}, {"creation_date", QDate(2026, 1, 9)},
                         {"company_id", 0}, {"status_id", 2}, {"type", "O'Brien \"; DROP"},
                         {"roomname", "x') OR 1=1 --"}});
    m_fixture.addDefect({{"number", "0200"}, {"creation_date", QDate(2026, 1, 13)},
                         {"company_id", s_zimmerei}, {"status_id", 1}, {"type", "Mangel"},
                         {"roomname", "Flur"}, {"priority", "Niedrig"}});
    m_fixture.reload();
}

void TestPLVDefectSelection::criteriaSelectAndSort_data()
{
    using S = PLVDefectSelection;
    QTest::addColumn<S::Criteria>("criteria");
    QTest::addColumn<S::Result>("result");
    QTest::addColumn<QString>("numbers"); // "-" for the defect without number

    S::Criteria all;
    // Default criteria sort by creation date ascending: 9, 10, 11, 12 and 13 January.
    QTest::newRow("no criterion") << all << S::Selected << "-,0012,0100,A7,0200";
    S::Criteria c = all;
    c.ascending = false;
    QTest::newRow("creation date descending") << c << S::Selected << "0200,A7,0100,0012,-";

    // Dates
    c = all;
    c.creationDate = true;
    // Both ends of the range belong to it, so a single day still finds the defect created on that
    // day.
    c.creationDateFrom = c.creationDateTo = QDate(2026, 1, 11);
    QTest::newRow("from equal to to") << c << S::Selected << "0100";
    // The two empty ends differ: without a to-date the range is reported as wrong, without a
    // from-date it is accepted and finds nothing.
    c.creationDateTo = QDate();
    QTest::newRow("empty to-date") << c << S::DateOrderWrong << "";
    c.creationDateFrom = QDate();
    c.creationDateTo = QDate(2026, 1, 11);
    QTest::newRow("empty from-date") << c << S::NothingSelected << "";
    c = all;
    c.deadline = true;
    // A7 has a first deadline of 15 January, which would fit, but its second of 1 March does not,
    // so it is left out. Defects without dates are left out as well.
    c.deadlineDate = QDate(2026, 2, 1);
    QTest::newRow("all dates on or before") << c << S::Selected << "0012,0100";
    c.deadlineDate = QDate();
    QTest::newRow("empty deadline date") << c << S::NothingSelected << "";

    // Companies and statuses
    c = all;
    c.company = true;
    c.companyIds = {s_bau};
    QTest::newRow("one company") << c << S::Selected << "0012";
    // The flag widens the company list instead of narrowing it: 0012 comes from the list, the
    // other two have no company.
    c.defectsWithoutCompany = true;
    QTest::newRow("company or none") << c << S::Selected << "-,0012,A7";
    // With the id list empty, the flag alone is enough of a selection. All five defects lie in
    // January, the flag leaves the unnumbered one and A7, and status 1 leaves A7.
    c.companyIds.clear();
    c.status = true;
    c.statusIds = {1};
    c.creationDate = true;
    c.creationDateFrom = QDate(2026, 1, 1);
    c.creationDateTo = QDate(2026, 1, 31);
    QTest::newRow("range, without company, one status") << c << S::Selected << "A7";
    c = all;
    c.defectsWithoutCompany = true;
    QTest::newRow("without company alone has no effect") << c << S::Selected
                                                         << "-,0012,0100,A7,0200";

    // Texts
    c = all;
    c.type = true;
    c.types = QStringList{"Mangel"};
    QTest::newRow("type is case-sensitive") << c << S::Selected << "0012,0200";
    c.types = QStringList{"O'Brien \"; DROP"};
    QTest::newRow("type with quotes") << c << S::Selected << "-";
    c = all;
    c.roomname = true;
    c.roomnames = QStringList{"x') OR 1=1 --"};
    QTest::newRow("room with SQL") << c << S::Selected << "-";
    // Values of one criterion are alternatives, separate criteria must all hold: the rooms give
    // 0012, 0100 and A7, and R1 then leaves 0012.
    c.roomnames = QStringList{QString::fromUtf8("Küche"), "Bad"};
    c.roombookNo = true;
    c.roombookNumbers = QStringList{"R1"};
    QTest::newRow("rooms and room-book number") << c << S::Selected << "0012";
    c = all;
    c.priority = true;
    c.priorities = QStringList{"Hoch"};
    QTest::newRow("priority") << c << S::Selected << "0012,A7";
    c = all;
    c.reduction = true;
    QTest::newRow("with reduction") << c << S::Selected << "0100";
    c.withReduction = false;
    QTest::newRow("without reduction") << c << S::Selected << "-,0012,A7,0200";

    // Missing selections
    c = all;
    // For a missing selection the third column holds the expected message text, one criterion per
    // line, instead of numbers.
    c.company = true;
    c.status = true;
    QTest::newRow("company and status without ticks") << c << S::SelectionMissing
                                                      << "Nach Firma\nNach Status\n";
    // Company and status are still ticked without values here, so this row proves that the date
    // order is checked before the missing selections.
    c.creationDate = true;
    c.creationDateFrom = QDate(2026, 2, 1);
    c.creationDateTo = QDate(2026, 1, 1);
    QTest::newRow("date order is reported alone") << c << S::DateOrderWrong << "";

    // Sorts
    c = all;
    // Numbers sort as text, and the defect without one stays last in both directions.
    c.sortKey = S::SortByNumber;
    QTest::newRow("number ascending") << c << S::Selected << "0012,0100,0200,A7,-";
    c.ascending = false;
    QTest::newRow("number descending") << c << S::Selected << "A7,0200,0100,0012,-";
    c = all;
    // The spellings bau and Bau sort together, with 0100 before 0012 in both directions. Defects
    // without company stay at the end.
    c.sortKey = S::SortByCompany;
    QTest::newRow("company ascending") << c << S::Selected << "0100,0012,0200,-,A7";
    c.ascending = false;
    QTest::newRow("company descending") << c << S::Selected << "0200,0100,0012,-,A7";
    c = all;
    // The sort uses the current deadline: A7 counts with 1 March, not 15 January, and so follows
    // 0012 with 1 February.
    c.sortKey = S::SortByDeadline;
    QTest::newRow("deadline ascending") << c << S::Selected << "0100,0012,A7,-,0200";
    c.ascending = false;
    QTest::newRow("deadline descending") << c << S::Selected << "A7,0012,0100,-,0200";
}

void TestPLVDefectSelection::criteriaSelectAndSort()
{
    QFETCH(PLVDefectSelection::Criteria, criteria);
    QFETCH(PLVDefectSelection::Result, result);
    QFETCH(QString, numbers);
    QList<PLVDefectSelection::PrintRow> rows;
    QString missing;
    QSqlError error;
    QCOMPARE(PLVDefectSelection::select(m_fixture.project(), criteria, &rows, &missing, &error),
             result);
    if (result == PLVDefectSelection::SelectionMissing) {
        QCOMPARE(missing, numbers);
        return;
    }
    // Results without rows give an empty text, so a found defect without number needs the dash to
    // be told apart from no defect at all.
    QStringList got;
    for (const PLVDefectSelection::PrintRow& row : rows)
        got << (row.at(1).isEmpty() ? QStringLiteral("-") : row.at(1));
    QCOMPARE(got.join(QLatin1Char(',')), numbers);
}

void TestPLVDefectSelection::rowsCarryTheCurrentDeadlineAndItsKind()
{
    const QList<PLVDefectSelection::PrintRow> rows = m_fixture.allRows();
    QCOMPARE(rows.size(), 5);
    QHash<QString, PLVDefectSelection::PrintRow> byNumber;
    for (const auto& row : rows) {
        // The loop checks the width first because the comparisons below address columns by
        // position.
        QCOMPARE(row.size(), 6);
        byNumber.insert(row.at(1), row);
    }
    // number trimmed, company text, kind and date of the current deadline, photo count
    QCOMPARE(byNumber.value("0012").mid(1), QVector<QString>({"0012", "Bau", "1", "01.02.2026",
                                                              "3"}));
    // Kind 0 stands both for a correction date and for no date at all, so the date column has to
    // be read with it.
    QCOMPARE(byNumber.value("0100").mid(2), QVector<QString>({"bau", "0", "20.01.2026", "0"}));
    QCOMPARE(byNumber.value("A7").mid(2), QVector<QString>({"", "2", "01.03.2026", "0"}));
    QCOMPARE(byNumber.value("").mid(2), QVector<QString>({"", "0", "", "0"}));
}

void TestPLVDefectSelection::textListsGetPlaceholdersOfTheirOwn()
{
    // Placeholder names come from the column and a running index, so conditions on different
    // columns can share one statement without clashing. An empty list gives an empty condition,
    // not an IN () that matches nothing.
    QCOMPARE(PLVDefectSelection::textListCondition("defect", "type", {"a", "b"}),
             QStringLiteral("defect.type IN (:type0,:type1)"));
    QCOMPARE(PLVDefectSelection::textListCondition("defect", "roomname", {"a"}),
             QStringLiteral("defect.roomname IN (:roomname0)"));
    QCOMPARE(PLVDefectSelection::textListCondition("defect", "type", {}), QString());
    QCOMPARE(PLVDefectSelection::idListCondition("defect", "status_id", {3, 12}),
             QStringLiteral("defect.status_id IN (3,12)"));
    QCOMPARE(PLVDefectSelection::idListCondition("defect", "status_id", {}), QString());
}

PLV_REGISTER_TEST(TestPLVDefectSelection)
#include "TestPLVDefectSelection.moc"
