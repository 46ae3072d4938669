/*
 * Drives the field assignment dialog as a user would, with focus changes, keys, wheel turns and
 * button clicks, then checks the boxes, the message boxes shown and the rows in the project
 * database. A test passes its records, the column count and the import's first row to the dialog,
 * picks targets by index in the boxes of table column 1, and presses pbImport. Project, settings,
 * modified flag and message box answerer are set up again for every test run, so no test depends
 * on another. The tests with a _data partner repeat their body for each row of that function.
 */
#include "PLVCompanyImportFieldAssignComboBox.h"
#include "PLVCompanyImportTestSupport.h"
#include "PLVCompanyImportFieldAssignDialog.h"
#include "PLVGlobals.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>

#include <memory>

// Assigning the fields of an address file to company fields and creating the companies.
class TestPLVCompanyImportFieldAssignDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void eachTargetIsKeptByTheBoxLeftLast();
    void wheelColoursFromTheLastUpdate();
    void choiceMadeLastWinsHoweverTheImportStarts_data();
    void choiceMadeLastWinsHoweverTheImportStarts();
    void navigationWraps_data();
    void navigationWraps();
    void recordsBecomeCompanies_data();
    void recordsBecomeCompanies();
    void nothingAssignedWritesNothing();
    void failureHalfWayKeepsNothing();
    void fiveThousandRecordsInOneGo();
    void twentyThousandFieldsOpenAtOnce();

private:
    // Records written as "field|field".
    static QList<QStringList> records(const QStringList& lines);
    // Gives the dialog its column count where records differ in length: "Huber|Bau" and "Falkmer"
    // give 2. Without records the result is 0.
    static int widest(const QList<QStringList>& records);
    // Company and city of every stored company, as "company|city".
    static QStringList storedCompaniesAndCities();
    // Null when the row has no box at the moment, which the large table test relies on. Other
    // callers use the result at once, so the row must be in view or hold the focus in a long
    // table.
    PLVCompanyImportFieldAssignComboBox* box(QDialog& dialog, int row) const;
    void showActive(QDialog& dialog);

    // Declared before the answerer, so that even without cleanup() the project would be destroyed
    // after it.
    std::unique_ptr<PLVProject> m_project;
    std::unique_ptr<PLVMessageBoxAnswerer> m_answerer;
};

// Qt Test calls this before each test function and again before each data row. The answerer comes
// last, so the message counts compared in the tests start after the project has been created.
void TestPLVCompanyImportFieldAssignDialog::init()
{
    // Settings left by an earlier run could otherwise change how the dialog comes up.
    QSettings().clear();
    // Must be false at the start, as the tests take it as proof of whether the import changed the
    // project.
    g_projectModified = false;
    m_project.reset(new PLVProject);
    QVERIFY(m_project->createProject());
    m_answerer.reset(new PLVMessageBoxAnswerer(QMessageBox::Ok));
}

// Undoes init() in reverse order, the answerer first. The global flag is cleared last, so nothing
// the closing does to it can reach the next test.
void TestPLVCompanyImportFieldAssignDialog::cleanup()
{
    m_answerer.reset();
    // A project that is not open, for example because createProject() failed, is not closed again.
    if (m_project->isValid())
        m_project->closeProject();
    m_project.reset();
    g_projectModified = false;
}

QList<QStringList> TestPLVCompanyImportFieldAssignDialog::records(const QStringList& lines)
{
    // Empty parts are kept, so an empty line becomes a record with one empty field, not a record
    // without fields.
    QList<QStringList> result;
    for (const QString& line : lines)
        result << line.split(QLatin1Char('|'));
    return result;
}

int TestPLVCompanyImportFieldAssignDialog::widest(const QList<QStringList>& records)
{
    int columns = 0;
    for (const QStringList& record : records)
        columns = qMax(columns, record.size());
    return columns;
}

QStringList TestPLVCompanyImportFieldAssignDialog::storedCompaniesAndCities()
{
    QStringList result;
    QSqlQuery query(PLVProject::database());
    // On failure the error text is returned as the only entry. The QCOMPARE in the calling test
    // then prints it instead of a bare empty list.
    if (!query.exec(QStringLiteral("SELECT company, city FROM company ORDER BY pos")))
        return {query.lastError().text()};
    while (query.next())
        result << query.value(0).toString() + QLatin1Char('|') + query.value(1).toString();
    return result;
}

PLVCompanyImportFieldAssignComboBox* TestPLVCompanyImportFieldAssignDialog::box(QDialog& dialog,
                                                                             int row) const
{
    // Finds the table by its object name, so renaming twAssignTable breaks nearly every test here.
    // A row without a cell widget gives null through qobject_cast.
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("twAssignTable"));
    return qobject_cast<PLVCompanyImportFieldAssignComboBox*>(table->cellWidget(row, 1));
}

void TestPLVCompanyImportFieldAssignDialog::showActive(QDialog& dialog)
{
    dialog.show();
    // Qt gives the keyboard focus only to widgets of the active window. Without the wait,
    // setFocus() might not send the focus events that the tests on leaving a box depend on.
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
}

void TestPLVCompanyImportFieldAssignDialog::eachTargetIsKeptByTheBoxLeftLast()
{
    const QList<QStringList> data = records({"Falkmer Bau|Ulm|Huber|x"});
    PLVCompanyImportFieldAssignDialog dialog(m_project.get(), data, 4, 0);
    showActive(dialog);
    // Index in the target list, where 0 means no assignment. The tests together fix these
    // positions: 4 is company, 5 street, 6 plz and 7 city.
    const int firma = 4;
    for (int row = 0; row < 4; ++row) {
        QCOMPARE(box(dialog, row)->property("row").toInt(), row);
        QCOMPARE(box(dialog, row)->count(), 12);
        QCOMPARE(box(dialog, row)->currentIndex(), 0);
        // An unassigned position is an empty box, not "nicht zuordnen".
        QCOMPARE(box(dialog, row)->currentText(), QString());
    }

    // The order matters: take the focus, choose, then move the focus on. Leaving row 0 makes Firma
    // count as used. Row 2 then picks it too, and once row 2 is left, row 0 must have fallen back
    // to index 0.
    box(dialog, 0)->setFocus();
    box(dialog, 0)->setCurrentIndex(firma);
    box(dialog, 2)->setFocus();
    QVERIFY(dialog.isTargetUsed(firma));
    box(dialog, 2)->setCurrentIndex(firma);
    box(dialog, 3)->setFocus();

    QCOMPARE(box(dialog, 0)->currentIndex(), 0);
    QCOMPARE(box(dialog, 0)->currentText(), QString());
    QCOMPARE(box(dialog, 2)->currentIndex(), firma);
    QCOMPARE(box(dialog, 2)->currentText(), QStringLiteral("Firma"));
    // The box that owns the target shows it in black, while the entry in every list is blue,
    // including the owner's own list.
    QCOMPARE(box(dialog, 2)->styleSheet(), QStringLiteral("QComboBox{color:black;}"));
    for (int row = 0; row < 4; ++row) {
        QCOMPARE(box(dialog, row)->itemData(firma, Qt::ForegroundRole).value<QColor>(),
                 QColor(Qt::blue));
        // Index 5 is chosen nowhere and serves as the counter-check that only used targets turn
        // blue.
        QCOMPARE(box(dialog, row)->itemData(5, Qt::ForegroundRole).value<QColor>(),
                 QColor(Qt::black));
    }

    // Leaving a box on "nicht zuordnen" frees its target.
    box(dialog, 2)->setFocus();
    box(dialog, 2)->setCurrentIndex(0);
    box(dialog, 1)->setFocus();
    QVERIFY(!dialog.isTargetUsed(firma));
    QCOMPARE(box(dialog, 2)->currentText(), QString());
    QCOMPARE(box(dialog, 1)->itemData(firma, Qt::ForegroundRole).value<QColor>(),
             QColor(Qt::black));
}

void TestPLVCompanyImportFieldAssignDialog::wheelColoursFromTheLastUpdate()
{
    PLVCompanyImportFieldAssignDialog dialog(m_project.get(), records({"a|b"}), 2, 0);
    showActive(dialog);
    box(dialog, 0)->setFocus();
    box(dialog, 0)->setCurrentIndex(4);
    box(dialog, 1)->setFocus();
    // Row 1 keeps the focus after this choice, so index 3 does not yet count as used when the
    // wheel turns begin.
    box(dialog, 1)->setCurrentIndex(3);

    // Positive steps go down the list: one step is an angle delta of -120, a single wheel notch
    // towards the user, which selects the next entry. The event goes straight to the box, so the
    // position of the real pointer plays no part.
    const auto turn = [&](int steps) {
        PLVCompanyImportFieldAssignComboBox* target = box(dialog, 1);
        const QPoint centre = target->rect().center();
        QWheelEvent event(centre, target->mapToGlobal(centre), QPoint(), QPoint(0, -120 * steps),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    };
    // Onto "Firma", chosen in the other box: blue until the box is left.
    turn(1);
    QCOMPARE(box(dialog, 1)->currentIndex(), 4);
    QCOMPARE(box(dialog, 1)->styleSheet(), QStringLiteral("QComboBox{color:blue;}"));
    // One entry further, from 4 to 5, lands on a target no box has chosen, so the colour must
    // return to black.
    turn(1);
    QCOMPARE(box(dialog, 1)->currentIndex(), 5);
    QCOMPARE(box(dialog, 1)->styleSheet(), QStringLiteral("QComboBox{color:black;}"));
    // The box's own earlier choice counts as used, as of the last update.
    box(dialog, 1)->setCurrentIndex(3);
    // Moving the focus away and back brings the used targets up to date, now with index 3 of row
    // 1. The two turns then go from 3 to 2 and back to 3, which must show blue although no other
    // box holds it.
    box(dialog, 0)->setFocus();
    box(dialog, 1)->setFocus();
    turn(-1);
    turn(1);
    QCOMPARE(box(dialog, 1)->currentIndex(), 3);
    QCOMPARE(box(dialog, 1)->styleSheet(), QStringLiteral("QComboBox{color:blue;}"));
}

void TestPLVCompanyImportFieldAssignDialog::choiceMadeLastWinsHoweverTheImportStarts_data()
{
    QTest::addColumn<QString>("start");

    QTest::newRow("click on Importieren") << "click";
    QTest::newRow("Alt+I") << "Alt+I";
    QTest::newRow("Enter in the box, then Alt+I") << "Enter, Alt+I";
}

// Stadt chosen in a row out of view, then Firma and Stadt in the first two rows with the arrow
// keys (over Firma on the way to Stadt); the import starts while the box chosen last still has
// the focus.
void TestPLVCompanyImportFieldAssignDialog::choiceMadeLastWinsHoweverTheImportStarts()
{
    QFETCH(QString, start);

    QStringList fields;
    for (int i = 1; i <= 60; ++i)
        fields << QStringLiteral("Feld %1").arg(i);
    // A single record of 60 fields makes a table of 60 rows. The fixed size below keeps it short
    // enough that row 50 is out of view once the first rows are shown.
    PLVCompanyImportFieldAssignDialog dialog(m_project.get(), {fields}, fields.size(), 0);
    dialog.resize(498, 544);
    showActive(dialog);
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("twAssignTable"));
    // Chooses by keyboard, starting from index 0: Stadt takes seven presses of Down and passes
    // Firma at the fourth. That passing selection must not take Firma away from row 0.
    const auto choose = [&](int row, int target) {
        table->scrollTo(table->model()->index(row, 1));
        // Lets the table finish scrolling, so that the row has its box before box() asks for it.
        QApplication::processEvents();
        PLVCompanyImportFieldAssignComboBox* chosen = box(dialog, row);
        QVERIFY(chosen);
        chosen->setFocus(Qt::TabFocusReason);
        for (int step = 0; step < target; ++step)
            QTest::keyClick(chosen, Qt::Key_Down);
        QCOMPARE(chosen->currentIndex(), target);
    };
    const int firma = 4;
    const int stadt = 7;
    // Row 50 takes Stadt first and loses it to row 1 later, while it is out of view. The check
    // below makes sure that it really is.
    choose(50, stadt);
    choose(0, firma);
    choose(1, stadt);
    QVERIFY(!table->viewport()->rect().intersects(
        table->visualRect(table->model()->index(50, 1))));
    QVERIFY(box(dialog, 1)->hasFocus());

    if (start == "click") {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("pbImport")),
                          Qt::LeftButton);
    } else {
        // Enter starts nothing: none of the dialog's buttons is a default one.
        if (start.startsWith("Enter")) {
            QTest::keyClick(box(dialog, 1), Qt::Key_Return);
            QVERIFY(dialog.isVisible());
            QVERIFY(box(dialog, 1)->hasFocus());
        }
        QTest::keyClick(box(dialog, 1), Qt::Key_I, Qt::AltModifier);
    }
    // Polls instead of checking once, as the dialog may close only after further events have been
    // handled.
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // "Feld 2" comes from row 1. "Feld 51" would mean that row 50 had kept Stadt, and an empty
    // city that the choice in the box still focused was lost.
    QCOMPARE(storedCompaniesAndCities(), QStringList{"Feld 1|Feld 2"});
}

void TestPLVCompanyImportFieldAssignDialog::navigationWraps_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("shown");

    QTest::newRow("first shown at start") << QStringList{} << 1;
    QTest::newRow("next") << QStringList{"pbNextRecord"} << 2;
    // Three records, so the third click leaves record 3 and must arrive at record 1 again.
    QTest::newRow("next after the last") << QStringList{"pbNextRecord", "pbNextRecord",
                                                        "pbNextRecord"} << 1;
    QTest::newRow("previous before the first") << QStringList{"pbPrevRecord"} << 3;
    QTest::newRow("first") << QStringList{"pbPrevRecord", "pbFirstRecord"} << 1;
}

void TestPLVCompanyImportFieldAssignDialog::navigationWraps()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, shown);

    const QStringList lines = {"Firma|Ort|Telefon", "Falkmer Bau|Ulm", "Huber|Ravensburg|0751"};
    // The first record shown is the file's first, whatever row the import starts at.
    PLVCompanyImportFieldAssignDialog dialog(m_project.get(), records(lines), 3, 1);
    for (const QString& name : clicks)
        QTest::mouseClick(dialog.findChild<QPushButton*>(name), Qt::LeftButton);

    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblActRowIdx"))->text(),
             QStringLiteral("Angezeigter Datensatz der Import-Datei: %1").arg(shown));
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("twAssignTable"));
    const QStringList record = lines.at(shown - 1).split(QLatin1Char('|'));
    for (int row = 0; row < 3; ++row) {
        QTableWidgetItem* item = table->item(row, 0);
        QCOMPARE(item ? item->text() : QStringLiteral("<none>"),
                 record.value(row, QStringLiteral("<none>")));
    }
}

void TestPLVCompanyImportFieldAssignDialog::recordsBecomeCompanies_data()
{
    // In each data row, targets holds the index to select in the box of each position, firstRow
    // counts from 0, column names the database column to read back, and values lists its expected
    // content per company in order of pos.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<int>>("targets");
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("shortened");

    const QString street(130, QLatin1Char('s'));
    const QString plz(17, QLatin1Char('7'));
    QTest::newRow("street of 130 kept at 128")
        << QStringList{street} << QList<int>{5} << 0 << "street"
        << QStringList{street.left(128)} << 1;
    QTest::newRow("plz of 17 kept at 16") << QStringList{plz} << QList<int>{6} << 0 << "plz"
                                          << QStringList{plz.left(16)} << 1;
    // The count is per field, not per record: one record with a street of 130 and a plz of 17
    // gives 2.
    QTest::newRow("two long fields count twice")
        << QStringList{street + "|" + plz} << QList<int>{5, 6} << 0 << "plz"
        << QStringList{plz.left(16)} << 2;
    // A character outside the basic plane at the cut goes whole.
    QTest::newRow("no half character")
        << QStringList{QString(127, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9D\x84\x9E")}
        << QList<int>{5} << 0 << "street" << QStringList{QString(127, QLatin1Char('a'))} << 1;
    QTest::newRow("exactly the width is kept")
        << QStringList{plz.left(16)} << QList<int>{6} << 0 << "plz"
        << QStringList{plz.left(16)} << 0;
    // "Falkmer" has no second field, but position 2 is assigned to the company. The company is
    // still created, with empty text as its name.
    QTest::newRow("short record gives an empty value")
        << QStringList{"Huber|Bau", "Falkmer"} << QList<int>{3, 4} << 0 << "company"
        << QStringList{"Bau", ""} << 0;
    QTest::newRow("empty line becomes a company") << QStringList{"A", "", "B"} << QList<int>{4}
                                                  << 0 << "company"
                                                  << QStringList{"A", "", "B"} << 0;
    QTest::newRow("header row skipped") << QStringList{"Firma", "A", "B"} << QList<int>{4} << 1
                                        << "company" << QStringList{"A", "B"} << 0;
    // Both boxes are set to 4 without moving the focus between them, so two positions claim the
    // same target when the import starts.
    QTest::newRow("later position wins") << QStringList{"a|b"} << QList<int>{4, 4} << 0
                                         << "company" << QStringList{"b"} << 0;
    QTest::newRow("unassigned column keeps its default")
        << QStringList{"a|b"} << QList<int>{4, 0} << 0 << "street" << QStringList{""} << 0;
}

void TestPLVCompanyImportFieldAssignDialog::recordsBecomeCompanies()
{
    QFETCH(QStringList, lines);
    QFETCH(QList<int>, targets);
    QFETCH(int, firstRow);
    QFETCH(QString, column);
    QFETCH(QStringList, values);
    QFETCH(int, shortened);

    const QList<QStringList> data = records(lines);
    PLVCompanyImportFieldAssignDialog dialog(m_project.get(), data, widest(data), firstRow);
    dialog.show();
    // Positions beyond the end of targets stay unassigned.
    for (int row = 0; row < targets.size(); ++row)
        box(dialog, row)->setCurrentIndex(targets.at(row));
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("pbImport")),
                      Qt::LeftButton);

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(g_projectModified);
    // One message reports the number of companies, and a second follows only if something was
    // shortened.
    QCOMPARE(m_answerer->count(), shortened > 0 ? 2 : 1);
    QCOMPARE(m_answerer->boxes().at(0).title, QStringLiteral("Import von Adressen"));
    QCOMPARE(m_answerer->boxes().at(0).text,
             QStringLiteral("%1 Adressen wurden der Firmenliste hinzugefügt.")
                 .arg(values.size()));
    if (shortened > 0)
        QCOMPARE(m_answerer->boxes().at(1).text,
                 QStringLiteral("Für %1 Adressfelder wurden Texte gekürzt, da sie für die "
                                "Firmenliste zu lang waren.")
                     .arg(shortened));

    // Stored in the database, not only in the model's cache.
    QSqlQuery query(PLVProject::database());
    // Reads through a query of its own, not through the company model. The column name is put into
    // the statement as text, so the data rows must give a real column of the table.
    QVERIFY(query.exec(QStringLiteral("SELECT %1, type, pos FROM company ORDER BY pos")
                           .arg(column)));
    QStringList stored;
    while (query.next()) {
        stored << query.value(0).toString();
        // toString() turns NULL into empty text as well, so the comparison with values alone would
        // not notice a NULL.
        QVERIFY(!query.value(0).isNull());
        QCOMPARE(query.value(1).toString(), QString());
    }
    QCOMPARE(stored, values);
}

void TestPLVCompanyImportFieldAssignDialog::nothingAssignedWritesNothing()
{
    PLVCompanyImportFieldAssignDialog dialog(m_project.get(), records({"a|b", "c|d"}), 2, 0);
    dialog.show();
    box(dialog, 0)->setCurrentIndex(4);
    // Choosing a target and taking it back must count the same as never having chosen one.
    box(dialog, 0)->setCurrentIndex(0);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("pbImport")),
                      Qt::LeftButton);

    QVERIFY(dialog.isVisible());
    QCOMPARE(m_answerer->count(), 1);
    QCOMPARE(m_answerer->boxes().at(0).title, QStringLiteral("fehlerhafte Zuordnung der Felder"));
    QCOMPARE(m_answerer->boxes().at(0).text,
             QStringLiteral("Sie haben keine Felder der Firmenliste ausgewählt!"));
    QCOMPARE(m_project->companyModel()->rowCount(), 0);
    QVERIFY(!g_projectModified);
}

void TestPLVCompanyImportFieldAssignDialog::failureHalfWayKeepsNothing()
{
    // Taken before the import, to show afterwards that the id counter is restored along with the
    // rows.
    const QVariant counterBefore = PLVCompanyImportTestSupport::companyIdCounter();
    // The fourth company cannot be written.
    QVERIFY(PLVCompanyImportTestSupport::refuseCompaniesAfterTheThird());
    PLVCompanyImportFieldAssignDialog dialog(m_project.get(),
                                             records({"A", "B", "C", "D", "E", "F"}), 1, 0);
    dialog.show();
    box(dialog, 0)->setCurrentIndex(4);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("pbImport")),
                      Qt::LeftButton);

    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(m_answerer->count(), 1);
    // Searches all of the recorded message for the reason of the failure, so the wording around it
    // may change freely.
    QVERIFY2(m_answerer->summary().contains(QStringLiteral("Platte voll")),
             qPrintable(m_answerer->summary()));
    // Three companies could be written before the refusal, so a count of 0 shows that they were
    // taken back. The model must also be empty and not dirty, or a later save could bring them in
    // again.
    QSqlQuery count(PLVProject::database());
    QVERIFY(count.exec(QStringLiteral("SELECT COUNT(*) FROM company")) && count.next());
    QCOMPARE(count.value(0).toInt(), 0);
    QCOMPARE(PLVCompanyImportTestSupport::companyIdCounter(), counterBefore);
    QCOMPARE(m_project->companyModel()->rowCount(), 0);
    QVERIFY(!m_project->companyModel()->isDirty());
    QVERIFY(!g_projectModified);
}

void TestPLVCompanyImportFieldAssignDialog::fiveThousandRecordsInOneGo()
{
    QStringList lines;
    // arg() replaces both places of %1 with the same number, giving "Bau 7 GmbH|Hauptstr.
    // 7|80331|München" for 7.
    for (int i = 1; i <= 5000; ++i)
        lines << QStringLiteral("Bau %1 GmbH|Hauptstr. %1|80331|München").arg(i);
    const QList<QStringList> data = records(lines);
    PLVCompanyImportFieldAssignDialog dialog(m_project.get(), data, 4, 0);
    dialog.show();
    for (int row = 0; row < 4; ++row)
        box(dialog, row)->setCurrentIndex(QList<int>{4, 5, 6, 7}.at(row));
    // Only the import itself is timed, not building the records or the dialog. The time is
    // reported without a limit.
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("pbImport")),
                      Qt::LeftButton);
    const qint64 elapsed = clock.elapsed();
    qInfo("5,000 address records imported in %lld ms", elapsed);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(PLVCompanyImportTestSupport::companyTableCounts(),
             (QList<int>{5000, 5000, 1, 5000}));
    QCOMPARE(m_project->companyModel()->rowCount(), 5000);
}

void TestPLVCompanyImportFieldAssignDialog::twentyThousandFieldsOpenAtOnce()
{
    // One record of 20,000 fields, as a file with carriage-return line ends gives.
    QStringList fields;
    for (int i = 1; i <= 20000; ++i)
        fields << QStringLiteral("Feld %1").arg(i);
    const QList<QStringList> data{fields};
    QElapsedTimer clock;
    clock.start();
    // The clock covers construction, showing and the first round of events, so work put off until
    // the first display is counted too.
    PLVCompanyImportFieldAssignDialog dialog(m_project.get(), data, fields.size(), 0);
    dialog.show();
    QApplication::processEvents();
    const qint64 elapsed = clock.elapsed();
    qInfo("assignment of 20,000 fields shown in %lld ms", elapsed);
    // Well under a second; the bound leaves room for the sanitizers and a busy machine.
    QVERIFY2(elapsed < 2500, qPrintable(QString::number(elapsed)));
    // Waiting for activation depends on the window system, so it comes after the measurement.
    showActive(dialog);

    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("twAssignTable"));
    QCOMPARE(table->rowCount(), 20000);
    QCOMPARE(table->item(19999, 0)->text(), QStringLiteral("Feld 20000"));
    // The first and the last field, and one taken from a position whose box is gone.
    box(dialog, 0)->setFocus();
    box(dialog, 0)->setCurrentIndex(4);
    box(dialog, 1)->setFocus();
    box(dialog, 1)->setCurrentIndex(7);
    // Moves the focus off row 1, so its choice is taken over and its box may go. Row 2 now has the
    // focus and must keep its box while out of view.
    box(dialog, 2)->setFocus();
    table->scrollToBottom();
    QApplication::processEvents();
    // Boxes for the rows shown, and for the one with the focus.
    QVERIFY(!box(dialog, 1));
    QVERIFY(box(dialog, 2));
    QVERIFY(!box(dialog, 10000));
    QVERIFY(box(dialog, 19999));
    QCOMPARE(box(dialog, 19999)->property("row").toInt(), 19999);
    QCOMPARE(box(dialog, 19999)->currentText(), QString());
    // Both choices must still be marked as used in a box created later, although the box that made
    // the second one no longer exists.
    for (int target : {4, 7})
        QCOMPARE(box(dialog, 19999)->itemData(target, Qt::ForegroundRole).value<QColor>(),
                 QColor(Qt::blue));
    box(dialog, 19999)->setFocus();
    box(dialog, 19999)->setCurrentIndex(7);
    // Leaving row 19999 hands Stadt over from row 1, which has no box at this point. Back at the
    // top, the new box of row 1 must therefore start at index 0, while row 0 still shows Firma.
    box(dialog, 19998)->setFocus();
    QVERIFY(dialog.isTargetUsed(7));
    table->scrollToTop();
    QApplication::processEvents();
    QCOMPARE(box(dialog, 1)->currentIndex(), 0);
    QCOMPARE(box(dialog, 1)->currentText(), QString());
    QCOMPARE(box(dialog, 0)->currentText(), QStringLiteral("Firma"));

    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("pbImport")),
                      Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The city comes from the last field, not from "Feld 2", so the handover also holds for the
    // import and not just for the display.
    QCOMPARE(storedCompaniesAndCities(), QStringList{"Feld 1|Feld 20000"});
}

// The class with Q_OBJECT is defined in this source file, so the moc include that follows must
// stay, and its name must match the file's.
PLV_REGISTER_TEST(TestPLVCompanyImportFieldAssignDialog)
#include "TestPLVCompanyImportFieldAssignDialog.moc"
