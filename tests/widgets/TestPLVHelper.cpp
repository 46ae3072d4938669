/*
 * Checks the helper functions for company texts, plan names, SQL error boxes, cursors and window
 * placement. The company format is static state in PLVHelper: a test sets it with setFormat, and
 * the text functions then read it without being given it. For that reason init puts the built-in
 * format back before each test and each data row. Tests that need tables create a project, fill
 * its models and close it at the end. The data rows pin down where the three company text
 * functions differ, so a change to one should not be copied blindly to the others.
 */
#include "PLVHelper.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"

#include <QScreen>
#include <QSettings>
#include <QTest>

class TestPLVHelper : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();

    void fieldTable_data();
    void fieldTable();
    void companyOutputText_data();
    void companyOutputText();
    void companyOutputTextFromValues_data();
    void companyOutputTextFromValues();
    void companyOutputTextFromMap_data();
    void companyOutputTextFromMap();
    void formatIsStoredAndLoaded();
    void joinWithBrackets_data();
    void joinWithBrackets();
    void listConversions();
    void planNameWithIndex();
    void sqlErrorBox_data();
    void sqlErrorBox();
    void waitCursorStacks();
    void desktopPlacement();

private:
    // Takes the field numbers of the three parts, then whether part 2 and part 3 stand in
    // brackets. Field 0 means that the part is left out.
    void setFormat(int f1, int f2, int f3, bool b2, bool b3);
};

void TestPLVHelper::init()
{
    // The built-in format: no first part, then the company (4), then the type (1) in brackets, as
    // in "C (T)".
    setFormat(0, 4, 1, false, true);
}

void TestPLVHelper::cleanupTestCase()
{
    // init runs before a test but not after the last one, so the built-in format is restored here
    // for whatever runs next in the same process.
    setFormat(0, 4, 1, false, true);
}

void TestPLVHelper::setFormat(int f1, int f2, int f3, bool b2, bool b3)
{
    PLVHelper::setCompanyFormatField1(f1);
    PLVHelper::setCompanyFormatField2(f2);
    PLVHelper::setCompanyFormatField3(f3);
    PLVHelper::setCompanyFormatField2InBrackets(b2);
    PLVHelper::setCompanyFormatField3InBrackets(b3);
}

void TestPLVHelper::fieldTable_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::newRow("no field") << 0 << "empty";
    QTest::newRow("type") << 1 << "type";
    QTest::newRow("company") << 4 << "company";
    QTest::newRow("email") << 11 << "email";
    // Numbers outside 0 to 11 are treated like field 0 and do not fail.
    QTest::newRow("beyond") << 12 << "empty";
    QTest::newRow("negative") << -1 << "empty";
}

void TestPLVHelper::fieldTable()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QCOMPARE(PLVHelper::companyFieldName(index), name);
    // Only valid numbers survive the way back: 12 gives "empty", and "empty" leads to 0.
    if (index >= 0 && index <= 11)
        QCOMPARE(PLVHelper::companyFieldIndex(name), index);
    QCOMPARE(PLVHelper::companyFieldIndex("unknown"), 0);
    // Part 1 is field 0 in the built-in format. Its name is an empty string here, although
    // companyFieldName(0) gives "empty".
    QCOMPARE(PLVHelper::companyFormatField1Name(), QString());
    QCOMPARE(PLVHelper::companyFormatField2Name(), QStringLiteral("company"));
}

void TestPLVHelper::companyOutputText_data()
{
    QTest::addColumn<QList<int>>("format"); // field1, field2, field3, 2 in brackets, 3 in brackets
    QTest::addColumn<QString>("lastname");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");

    // The last two numbers become the bool arguments of setFormat.
    const QList<int> builtIn{0, 4, 1, 0, 1};
    QTest::newRow("built-in, table separator") << builtIn << "" << "A" << "B" << "  "
                                               << "A  (B)";
    // An empty type takes its brackets and the separator with it, so nothing trails after "A".
    QTest::newRow("built-in, empty type") << builtIn << "" << "A" << "" << "  " << "A";
    // Without a company there is no separator in front of the bracket either.
    QTest::newRow("built-in, empty company") << builtIn << "" << "" << "B" << "  " << "(B)";
    const QList<int> withName{3, 4, 1, 0, 1};
    QTest::newRow("lastname first") << withName << "L" << "C" << "T" << " " << "L C (T)";
    QTest::newRow("empty lastname, no leading blank") << withName << "" << "C" << "T" << " "
                                                      << "C (T)";
    // With both bracket flags set, parts 2 and 3 share one pair of brackets and are divided by a
    // comma.
    const QList<int> shared{0, 4, 1, 1, 1};
    // The comma is put in front of the separator: a blank gives "(A, B)", two blanks give "(A,
    // B)".
    QTest::newRow("shared bracket, one blank") << shared << "" << "A" << "B" << " "
                                               << "(A, B)";
    QTest::newRow("shared bracket, two blanks") << shared << "" << "A" << "B" << "  "
                                                << "(A,  B)";
    // A separator that is itself a comma is not doubled.
    QTest::newRow("shared bracket, comma separator") << shared << "" << "A" << "B" << ","
                                                     << "(A,B)";
    QTest::newRow("shared bracket, empty type") << shared << "" << "C" << "" << " " << "(C)";
    // Part 3 is field 0, so the type "T" does not appear although it has a value.
    QTest::newRow("both in brackets, part 3 no field") << QList<int>{0, 4, 0, 1, 1} << "" << "C"
                                                       << "T" << " " << "(C)";
    QTest::newRow("part 2 alone in brackets") << QList<int>{0, 4, 1, 1, 0} << "" << "C" << "T"
                                              << " " << "(C) T";
}

void TestPLVHelper::companyOutputText()
{
    QFETCH(QList<int>, format);
    QFETCH(QString, lastname);
    QFETCH(QString, company);
    QFETCH(QString, type);
    QFETCH(QString, separator);
    QFETCH(QString, text);

    setFormat(format[0], format[1], format[2], format[3], format[4]);
    PLVProject project;
    QVERIFY(project.createProject());
    PLVSqlTableModel* companies = project.companyModel();
    // Returns the row of the new record, which companyOutputText takes to find its values.
    const int row = companies->appendRecord(
        {{"pos", 1}, {"lastname", lastname}, {"company", company}, {"type", type}});
    QCOMPARE(PLVHelper::companyOutputText(companies, row, separator), text);
    // An invalid row or a null model gives an empty string, so callers need not check for them
    // first.
    QCOMPARE(PLVHelper::companyOutputText(companies, -1, separator), QString());
    QCOMPARE(PLVHelper::companyOutputText(nullptr, row, separator), QString());
    project.closeProject();
}

void TestPLVHelper::companyOutputTextFromValues_data()
{
    QTest::addColumn<QList<int>>("format");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("built-in") << QList<int>{0, 4, 1, 0, 1} << "T" << "C (T)";
    // Differs from companyOutputText, where an empty type drops its brackets: here "C ()" is
    // expected.
    QTest::newRow("empty type keeps its brackets") << QList<int>{0, 4, 1, 0, 1} << "" << "C ()";
    // This function is handed the company, lastname and type only. Part 1 asks for field 2, which
    // is none of them, so it adds neither text nor a separator.
    QTest::newRow("other column contributes nothing") << QList<int>{2, 4, 1, 0, 1} << "T"
                                                      << "C (T)";
}

void TestPLVHelper::companyOutputTextFromValues()
{
    QFETCH(QList<int>, format);
    QFETCH(QString, type);
    QFETCH(QString, text);
    setFormat(format[0], format[1], format[2], format[3], format[4]);
    QCOMPARE(PLVHelper::companyOutputTextFromValues("C", "L", type, " "), text);
}

void TestPLVHelper::companyOutputTextFromMap_data()
{
    QTest::addColumn<QList<int>>("format");
    QTest::addColumn<bool>("multiLine");
    QTest::addColumn<QString>("text");
    // The line break takes the place of the blank between company and type.
    QTest::newRow("multi-line puts the type below") << QList<int>{0, 4, 1, 0, 1} << true
                                                    << "C\n(T)";
    QTest::newRow("one line") << QList<int>{0, 4, 1, 0, 1} << false << "C (T)";
    // A shared bracket is never split: multiLine has no effect on it in this row.
    QTest::newRow("shared bracket stays on one line") << QList<int>{0, 4, 1, 1, 1} << true
                                                      << "(C, T)";
    // The lastname is followed by a comma here, while companyOutputText puts just the separator
    // there, as in "L C (T)".
    QTest::newRow("name first") << QList<int>{3, 4, 1, 0, 1} << false << "L, C (T)";
}

void TestPLVHelper::companyOutputTextFromMap()
{
    QFETCH(QList<int>, format);
    QFETCH(bool, multiLine);
    QFETCH(QString, text);
    setFormat(format[0], format[1], format[2], format[3], format[4]);
    const QMap<QString, QString> values{{"company", "C"}, {"type", "T"}, {"lastname", "L"}};
    QCOMPARE(PLVHelper::companyOutputTextFromMap(values, multiLine), text);
    // An empty map gives an empty string and no bare brackets, in each of the formats above.
    QCOMPARE(PLVHelper::companyOutputTextFromMap({}, multiLine), QString());
}

void TestPLVHelper::formatIsStoredAndLoaded()
{
    // Removing the group also removes the keys below it, so the first load finds nothing stored.
    QSettings().remove("MasterDataDialog");
    // Deliberately unlike the built-in format. Otherwise the checks below would pass even if the
    // load did nothing.
    setFormat(3, 4, 0, true, false);
    PLVHelper::loadCompanyOutputFormat(); // nothing stored: the built-in format
    QCOMPARE(PLVHelper::companyFormatField1(), 0);
    QCOMPARE(PLVHelper::companyFormatField2(), 4);
    QCOMPARE(PLVHelper::companyFormatField3(), 1);
    QVERIFY(!PLVHelper::companyFormatField2InBrackets());
    QVERIFY(PLVHelper::companyFormatField3InBrackets());

    setFormat(3, 4, 0, true, false);
    PLVHelper::saveCompanyOutputFormat();
    QSettings settings;
    // The settings hold field names, not numbers: 3 is stored as "lastname" and 0 as "empty".
    // Renaming a field would therefore make stored formats unreadable.
    QCOMPARE(settings.value("MasterDataDialog/CompanyOutputFormats/FormatField1").toString(),
             QStringLiteral("lastname"));
    QCOMPARE(settings.value("MasterDataDialog/CompanyOutputFormats/FormatField3").toString(),
             QStringLiteral("empty"));
    // The format in memory is changed after saving, so the values checked below can only come from
    // the settings.
    setFormat(0, 4, 1, false, true);
    PLVHelper::loadCompanyOutputFormat();
    QCOMPARE(PLVHelper::companyFormatField1(), 3);
    QCOMPARE(PLVHelper::companyFormatField3(), 0);
    QVERIFY(PLVHelper::companyFormatField2InBrackets());
    QVERIFY(!PLVHelper::companyFormatField3InBrackets());
}

void TestPLVHelper::joinWithBrackets_data()
{
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QString>("main");
    QTest::addColumn<bool>("newLine");
    QTest::addColumn<QString>("text");
    // The first argument is the addition and the second the main text, although the main text
    // comes first in the result.
    QTest::newRow("both empty") << "" << "" << false << "";
    QTest::newRow("main only") << "" << "M" << false << "M";
    // An addition on its own gets no brackets, and newLine adds no line break when there is no
    // main text.
    QTest::newRow("extra only") << "E" << "" << true << "E";
    QTest::newRow("same line") << "E" << "M" << false << "M (E)";
    QTest::newRow("new line") << "E" << "M" << true << "M\n(E)";
}

void TestPLVHelper::joinWithBrackets()
{
    QFETCH(QString, extra);
    QFETCH(QString, main);
    QFETCH(bool, newLine);
    QFETCH(QString, text);
    QCOMPARE(PLVHelper::joinWithBrackets(extra, main, newLine), text);
}

void TestPLVHelper::listConversions()
{
    // Text that is not a number becomes 0 and keeps its place, so both lists have the same length.
    QCOMPARE(PLVHelper::toIntList({"1", "x", "-3"}), QList<int>({1, 0, -3}));
    QCOMPARE(PLVHelper::toStringList({4, 0, -2}), QStringList({"4", "0", "-2"}));
}

void TestPLVHelper::planNameWithIndex()
{
    PLVProject project;
    QVERIFY(project.createProject());
    PLVSqlTableModel* plans = project.planInfoModel();
    const int a = plans->appendRecord({{"pos", 1}, {"plan_name", "EG"}, {"plan_index", "b"}});
    const int b = plans->appendRecord({{"pos", 2}, {"plan_name", "OG"}, {"plan_index", ""}});
    // The function wants the record's id, whereas appendRecord returned a row, so the id is read
    // from that row first.
    QCOMPARE(PLVHelper::planNameWithIndex(plans, plans->value(a, "id").toInt(), "/"),
             QStringLiteral("EG/b"));
    // With an empty index the separator is dropped too: "OG" and not "OG/".
    QCOMPARE(PLVHelper::planNameWithIndex(plans, plans->value(b, "id").toInt(), "/"),
             QStringLiteral("OG"));
    // No plan has the id 99. An unknown id gives an empty string.
    QCOMPARE(PLVHelper::planNameWithIndex(plans, 99, "/"), QString());
    project.closeProject();
}

void TestPLVHelper::sqlErrorBox_data()
{
    QTest::addColumn<QString>("driverText");
    QTest::addColumn<QString>("databaseText");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");
    QTest::newRow("all parts") << "driver" << "database" << 12
        << "driver\ndatabase\nClass name: C\nFunction name: f\nLine: 12";
    // Two equal texts are shown once, and a line of -1 leaves out the "Line:" entry.
    QTest::newRow("same texts once, no line") << "same" << "same" << -1
        << "same\nClass name: C\nFunction name: f";
    // The missing driver text leaves no empty line at the top.
    QTest::newRow("database text only") << "" << "db" << 3
        << "db\nClass name: C\nFunction name: f\nLine: 3";
}

void TestPLVHelper::sqlErrorBox()
{
    QFETCH(QString, driverText);
    QFETCH(QString, databaseText);
    QFETCH(int, line);
    QFETCH(QString, message);
    // Has to exist before the error is shown, since the box is read back from it afterwards.
    PLVMessageBoxAnswerer answerer;
    PLVHelper::showSqlError(QSqlError(driverText, databaseText, QSqlError::StatementError),
                            "C", "f", line);
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().first().text, message);
    QCOMPARE(answerer.boxes().first().icon, QMessageBox::Critical);
    // A default QSqlError has the type NoError, so no box appears.
    PLVHelper::showSqlError(QSqlError(), "C", "f", 1);
    // The type decides and not the texts: even with "x" and "y" set, NoError shows nothing. The
    // count therefore stays at 1.
    PLVHelper::showSqlError(QSqlError("x", "y", QSqlError::NoError), "C", "f", 1);
    QCOMPARE(answerer.count(), 1);
}

void TestPLVHelper::waitCursorStacks()
{
    PLVHelper::setWaitCursor();
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    PLVHelper::setWaitCursor(); // same shape: nothing new on the stack
    PLVHelper::setAppCursor(QCursor(Qt::CrossCursor));
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
    PLVHelper::restoreCursor();
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Two restores must empty the stack. Had the second setWaitCursor pushed an entry, a wait
    // cursor would still be left here.
    PLVHelper::restoreCursor();
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestPLVHelper::desktopPlacement()
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget widget;
    PLVHelper::resizeToDesktop(&widget, 80, 75, true);
    // The sizes are percentages of the available area, cut to whole pixels: 80 percent of 1366 is
    // 1092.8 and gives 1092.
    QCOMPARE(widget.size(), QSize(int(area.width() * 80 * 0.01), int(area.height() * 75 * 0.01)));
    // Centred from the sizes alone, halves rounded down.
    QCOMPARE(widget.pos(), QPoint((area.width() - widget.width()) / 2,
                                  (area.height() - widget.height()) / 2));
    // Wider than the desktop by an odd number, so that half the difference is negative and not
    // whole.
    widget.resize(area.width() + 3, 10);
    PLVHelper::centerOnDesktop(&widget);
    // Half of -3 is -1.5 and must be rounded down to -2. A plain integer division by 2 would cut
    // it to -1.
    QCOMPARE(widget.x(), -2);
}

PLV_REGISTER_TEST(TestPLVHelper)
#include "TestPLVHelper.moc"
