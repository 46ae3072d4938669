/*
 * Drives the defect table through clicks, menu commands and header sorts in the real window, then
 * compares the model, the database, the settings and the plan view with what each gesture should
 * leave behind. Each run gets its own fixture from init(), and cleanup() drops it, so defect ids
 * start afresh. Tests set g_projectModified to false after their preparations, so that its later
 * value tells what the gesture did. Message boxes are answered by a PLVMessageBoxAnswerer made
 * before the gesture, because a modal box would otherwise block the click. The fixture cancels the
 * defect editor, and editedDefects() shows which defects it opened on.
 */
#include "PLVDefectWindowFixture.h"
#include "PLVGlobals.h"
#include "PLVMainWindow.h"
#include "PLVPlanGraphicsScene.h"
#include "PLVPlanGraphicsView.h"
#include "PLVProject.h"
#include "PLVRowFactory.h"
#include "PLVSqlTableModel.h"
#include "PLVTableView.h"
#include "PLVTestHelper.h"
#include "PLVTestPictures.h"
#include "PLVTestRegistry.h"
#include "PLVTestSmallVolume.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

// The main window's defect table: its two formats, adding, copying, the window's reaction to a
// deletion and the selection kept over a re-sort, driven through the real window.
class TestPLVDefectTableCommands : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void formatSwitch_data();
    void formatSwitch();
    void formatSwitchStoresAndRestoresTheWidthsOfEachFormat();
    void addGesturesAddOneFocusedDefect_data();
    void addGesturesAddOneFocusedDefect();
    void addAndCopyWhileSortedFindTheNewRowAndCentreIt();
    void copyTakesTheListedFieldsButNoPlanMarkersOrPhotos_data();
    void copyTakesTheListedFieldsButNoPlanMarkersOrPhotos();
    void copyWithoutCurrentRowDoesNothing();
    void doubleClickOnADefectOpensItsEditor();
    void failedInsertShowsTheErrorAndAddsNothing_data();
    void failedInsertShowsTheErrorAndAddsNothing();
    void deletion_data();
    void deletion();
    void deletionOnAFullVolumeIsWholeOrNothing_data();
    void deletionOnAFullVolumeIsWholeOrNothing();
    void deletionWhoseCommitFailsKeepsTheDefectCurrent();
    void sortingReselectsOnlyTheFirstSelectedDefect_data();
    void sortingReselectsOnlyTheFirstSelectedDefect();
    void openedTableShowsItsOrderWithTheIndicator();
    void rowNumbersShowWhileTheListHasRows();

private:
    QStringList visibleFields() const;
    QToolButton* tableButton(const char* name) const;
    void clickHeader(const QString& field);

    // Made anew for each test function and each of its data rows; the helpers below use it
    // unchecked, so they may run only between init() and cleanup().
    std::unique_ptr<PLVDefectWindowFixture> f;
};

void TestPLVDefectTableCommands::init()
{
    f.reset(new PLVDefectWindowFixture);
    // The fixture's constructor cannot report a failure, so a missing project is caught here,
    // before a test function relies on it.
    QVERIFY(f->project()->isValid());
}

void TestPLVDefectTableCommands::cleanup()
{
    f.reset();
}

// Goes through the columns in the model's order, not in the order the header may show them.
QStringList TestPLVDefectTableCommands::visibleFields() const
{
    QStringList fields;
    const QSqlRecord record = f->defects()->record();
    for (int column = 0; column < record.count(); ++column) {
        if (!f->table()->isColumnHidden(column))
            fields << record.fieldName(column);
    }
    return fields;
}

// Gives null when the table has no button of that name; the callers use the result directly.
QToolButton* TestPLVDefectTableCommands::tableButton(const char* name) const
{
    return f->table()->findChild<QToolButton*>(QLatin1String(name));
}

void TestPLVDefectTableCommands::clickHeader(const QString& field)
{
    QHeaderView* header = f->table()->horizontalHeader();
    const int section = f->defects()->fieldIndex(field);
    // The viewport position takes horizontal scrolling into account. The section must be in view,
    // as the click goes to the header's viewport and nothing scrolls to it first.
    const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// keyWritten belongs to the format that is left last, not to the one shown at the end: one click
// leaves compact and writes the short widths, the second leaves detailed and writes the long ones.
void TestPLVDefectTableCommands::formatSwitch_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("buttonText");
    QTest::addColumn<double>("planViewShare");
    QTest::addColumn<QString>("keyWritten");

    QTest::newRow("compact to detailed")
        << 1 << 2
        << "number description company_id type user_id creation_date roomname roombook_number "
           "plan_info_id image_cnt correction_instruction priority correction_date deadline_1 "
           "deadline_2 status_id"
        << "Spalten ausblenden" << 0.15 << "TableView/Defect/ShortColumnWidths";
    QTest::newRow("and back to compact")
        << 2 << 1 << "number description company_id roomname priority correction_date status_id"
        << "Alle Spalten einblenden" << 0.5 << "TableView/Defect/LongColumnWidths";
}

void TestPLVDefectTableCommands::formatSwitch()
{
    QFETCH(int, clicks);
    QFETCH(int, format);
    QFETCH(QString, fields);
    QFETCH(QString, buttonText);
    QFETCH(double, planViewShare);
    QFETCH(QString, keyWritten);

    QPushButton* button = f->window()->form().pbDefectTableDisplayFormat;
    QVERIFY(button->isEnabled());
    QCOMPARE(button->text(), QStringLiteral("Alle Spalten einblenden"));
    // Must be absent first, or finding it after the clicks would not prove that the switch wrote
    // it.
    QVERIFY(!QSettings().contains(keyWritten));
    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();

    QCOMPARE(f->window()->defectTableFormat(), format);
    QCOMPARE(QSettings().value("TableView/Defect/DefectTableFormat").toInt(), format);
    // Model order; the detailed list shows them in this order too.
    QStringList expected = fields.split(' ');
    QStringList shown = visibleFields();
    // Sorting both lists makes the comparison one of which columns are shown, whatever their
    // order.
    std::sort(expected.begin(), expected.end());
    std::sort(shown.begin(), shown.end());
    QCOMPARE(shown, expected);
    QCOMPARE(button->text(), buttonText);
    QVERIFY(QSettings().contains(keyWritten));

    // The plan view gets a share of the window's width less 24, cut to whole pixels. In a window
    // 1024 wide that is 1000 * 0.15 = 150 for the detailed format and 1000 * 0.5 = 500 for the
    // compact one.
    const int width = static_cast<int>((f->window()->width() - 24) * planViewShare);
    // Equal minimum and maximum pin the view to that width, so the layout cannot stretch it; the
    // hint inside has to follow, 4 pixels smaller each way.
    QCOMPARE(f->planView()->minimumWidth(), width);
    QCOMPARE(f->planView()->maximumWidth(), width);
    QCOMPARE(f->planView()->width(), width);
    QCOMPARE(f->noPlanHint()->size(), f->planView()->size() - QSize(4, 4));
}

// Four clicks go from compact to detailed, back, and through both once more. Each format is
// changed by hand before it is left, so the stored lists can be told from default widths: 77 for
// the number column in detailed, 300 for the description in compact.
void TestPLVDefectTableCommands::formatSwitchStoresAndRestoresTheWidthsOfEachFormat()
{
    // Wide enough that the compact columns fit beside each other with their headers in full:
    // the test's fonts are wider than a desktop's.
    f->window()->resize(1600, 1000);
    QTRY_COMPARE(f->window()->size(), QSize(1600, 1000));
    f->addDefect("Riss");
    QPushButton* button = f->window()->form().pbDefectTableDisplayFormat;
    PLVTableView* table = f->table();
    const int number = f->defects()->fieldIndex("number");
    const int description = f->defects()->fieldIndex("description");
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();

    // Resized by hand in the detailed format; the switch stores the widths of that moment.
    table->setColumnWidth(number, 77);
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
    const QStringList longWidths =
        QSettings().value("TableView/Defect/LongColumnWidths").toStringList();
    // The stored list has an entry for each model column, hidden ones included, so the field index
    // finds it. value() gives an empty string for a list that is too short, which fails the
    // comparison instead of asserting.
    QCOMPARE(longWidths.value(number), QStringLiteral("77"));

    // The compact widths stored when it was left come back scaled to the table's width.
    table->setColumnWidth(description, 300);
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
    // The third click opened detailed again, and 77 has to come back unscaled.
    QCOMPARE(table->columnWidth(number), 77);
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
    const QStringList shortWidths =
        QSettings().value("TableView/Defect/ShortColumnWidths").toStringList();
    // The fourth click left detailed and so wrote only the long widths; the 300 stored by the
    // third click must still be there.
    QCOMPARE(shortWidths.value(description), QStringLiteral("300"));
    // Since scaling may change the description's 300 on screen, the shown widths are checked by
    // their sum, with 2 pixels left for rounding.
    int sum = 0;
    for (int column = 0; column < f->defects()->columnCount(); ++column) {
        if (!table->isColumnHidden(column))
            sum += table->columnWidth(column);
    }
    QVERIFY2(qAbs(sum - table->viewport()->width()) <= 2,
             qPrintable(QStringLiteral("%1 of %2").arg(sum).arg(table->viewport()->width())));
}

void TestPLVDefectTableCommands::addGesturesAddOneFocusedDefect_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("rowsBefore");
    QTest::newRow("add button") << "button" << 2;
    QTest::newRow("menu command") << "action" << 2;
    QTest::newRow("double click below the rows") << "below" << 2;
    // The hint is there to be clicked only while the table is empty, hence no rows before.
    QTest::newRow("double click on the hint of the empty table") << "hint" << 0;
}

void TestPLVDefectTableCommands::addGesturesAddOneFocusedDefect()
{
    QFETCH(QString, gesture);
    QFETCH(int, rowsBefore);
    for (int i = 0; i < rowsBefore; ++i)
        f->addDefect(QStringLiteral("Mangel %1").arg(i));
    // addDefect() changes the project as well, so the mark is cleared after the preparation and
    // the later check sees the gesture alone.
    g_projectModified = false;
    QCoreApplication::processEvents();

    PLVTableView* table = f->table();
    QVERIFY(f->window()->form().actionAddDefect->isEnabled());
    QVERIFY(tableButton("addButton")->isVisible());
    if (gesture == "button") {
        QTest::mouseClick(tableButton("addButton"), Qt::LeftButton);
    } else if (gesture == "action") {
        f->window()->form().actionAddDefect->trigger();
    } else if (gesture == "below") {
        // Five pixels above the viewport's lower edge, which two rows do not reach, so the click
        // meets no row.
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                           QPoint(10, table->viewport()->height() - 5));
    } else {
        auto* hint = table->findChild<QLabel*>("hintLabel");
        QVERIFY(hint->isVisible());
        QTest::mouseDClick(hint, Qt::LeftButton, Qt::NoModifier, hint->rect().center());
    }

    QCOMPARE(f->defects()->rowCount(), rowsBefore + 1);
    QSqlQuery query(PLVProject::database());
    // The highest id is that of the defect just added. It comes from the database, so the checks
    // also prove that the row was stored and is not merely pending in the model.
    QVERIFY(query.exec("SELECT MAX(id), COUNT(*) FROM defect") && query.next());
    const int id = query.value(0).toInt();
    QCOMPARE(query.value(1).toInt(), rowsBefore + 1);
    QCOMPARE(f->defects()->value(table->currentIndex().row(), "id").toInt(), id);
    QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
    QVERIFY(g_projectModified);
    QVERIFY(tableButton("copyButton")->isVisible());
    // A new defect has no plan.
    QVERIFY(!f->noPlanHint()->isHidden());
    // The editor opened on the new defect.
    QCOMPARE(f->editedDefects(), QList<int>{id});
}

// Sixty defects overflow the viewport, so finding and centring a row can be told from its simply
// being there. The ids run from 1 to 60 and the descriptions from 00 to 59: defect 31 is "Mangel
// 30".
void TestPLVDefectTableCommands::addAndCopyWhileSortedFindTheNewRowAndCentreIt()
{
    // Two digits with a leading zero make the text order equal to the order of the numbers;
    // without it "Mangel 10" would sort before "Mangel 2".
    for (int i = 0; i < 60; ++i)
        f->addDefect(QStringLiteral("Mangel %1").arg(i, 2, 10, QLatin1Char('0')));
    clickHeader("description");
    QCOMPARE(f->defects()->value(0, "description").toString(), QStringLiteral("Mangel 00"));
    PLVTableView* table = f->table();
    f->selectDefect(1);
    g_projectModified = false;

    // Without a description the new defect sorts first, away from where it was appended.
    QTest::mouseClick(tableButton("addButton"), Qt::LeftButton);
    int row = table->currentIndex().row();
    QCOMPARE(row, 0);
    // Row 0 was already current, as defect 1 sorted first, so only the id proves that the
    // selection moved to the new defect.
    QCOMPARE(f->defects()->value(row, "id").toInt(), 61);
    QCOMPARE(f->defects()->value(row, "number").toString(), PLVRowFactory::defectNumber(61));
    QVERIFY(g_projectModified);
    QCOMPARE(f->editedDefects(), QList<int>{61});

    // A copy sorts beside its source in the middle of the list, and is centred there.
    f->selectDefect(31);
    // Takes the source row out of view, so that the copy's row is visible only if the command
    // scrolls to it.
    table->scrollToTop();
    QTest::mouseClick(tableButton("copyButton"), Qt::LeftButton);
    row = table->currentIndex().row();
    // Source and copy have the same description, so the id has to tell which of the two neighbours
    // is current.
    QCOMPARE(f->defects()->value(row, "id").toInt(), 62);
    QCOMPARE(f->defects()->value(row, "description").toString(), QStringLiteral("Mangel 30"));
    // The rectangle is in viewport coordinates. Its centre may be off the middle by a quarter of
    // the height: in a viewport 400 high it must lie between 100 and 300.
    const QRect rect = table->visualRect(f->defects()->cellIndexByField(row, "number"));
    // Centred as the table scrolls, by whole rows; merely scrolled into view it would sit at
    // the bottom edge.
    QVERIFY2(qAbs(rect.center().y() - table->viewport()->height() / 2)
                 <= table->viewport()->height() / 4,
             qPrintable(QStringLiteral("row at %1 of %2").arg(rect.center().y())
                            .arg(table->viewport()->height())));
    // Adding and copying must leave the user's sorting in place.
    QCOMPARE(table->horizontalHeader()->sortIndicatorSection(),
             f->defects()->fieldIndex("description"));
    QCOMPARE(f->editedDefects(), (QList<int>{61, 62}));
}

void TestPLVDefectTableCommands::copyTakesTheListedFieldsButNoPlanMarkersOrPhotos_data()
{
    QTest::addColumn<bool>("filled");
    QTest::newRow("every field filled") << true;
    // No company and no dates stay NULL, not 0 or empty text.
    QTest::newRow("a new defect's defaults") << false;
}

// The source lies on a plan with a marker and a marker text, so their absence from the copy means
// something. Its values are compared with the copy's directly in the database, once filled and
// once with the defaults of a new defect.
void TestPLVDefectTableCommands::copyTakesTheListedFieldsButNoPlanMarkersOrPhotos()
{
    QFETCH(bool, filled);
    int planId = 0;
    const int planInfoId = f->addPlan(QSize(400, 300), &planId);
    const int source = f->addDefect("<p>Fliese gesprungen</p>", planInfoId, planId);
    QVERIFY(source > 0);
    QSqlQuery query(PLVProject::database());
    // The update runs only for the filled case; otherwise the first operand already satisfies the
    // check.
    QVERIFY(!filled || query.exec(QStringLiteral(
        "UPDATE defect SET company_id = 3, type = 'Fliesen', user_id = 'mk', roomname = 'Bad', "
        "roombook_number = 'R12', correction_instruction = 'neu verlegen', priority = 'hoch', "
        "reduction = 1, creation_date = '2026-03-01', correction_date = '2026-04-01', "
        "deadline_1 = '2026-05-01', deadline_2 = '2026-06-01', deadline_3 = '2026-07-01', "
        "status_id = 4, image_cnt = 2, velbrin_id = 17, imported_report_id = 5 WHERE id = %1")
                               .arg(source)));
    // The update went past the model, which has to read the row again before the copy command can
    // see the new values.
    QVERIFY(f->defects()->select());
    f->selectDefect(source);
    QCOMPARE(f->markerCount(source), 1);

    QTest::mouseClick(tableButton("copyButton"), Qt::LeftButton);

    const int copy = f->defects()->value(f->table()->currentIndex().row(), "id").toInt();
    QVERIFY(copy > source);
    const QString fields = QStringLiteral(
        "description, company_id, type, user_id, roomname, roombook_number, "
        "correction_instruction, priority, reduction, creation_date, correction_date, "
        "deadline_1, deadline_2, deadline_3, status_id");
    QVERIFY(query.exec(QStringLiteral("SELECT %1 FROM defect WHERE id = %2")
                           .arg(fields).arg(source))
            && query.next());
    // Keeps the source's values, since the same query object is used for the copy next.
    const QSqlRecord original = query.record();
    QVERIFY(query.exec(QStringLiteral("SELECT %1, number, plan_info_id, plan_id, image_cnt, "
                                      "velbrin_id, imported_report_id FROM defect WHERE id = %2")
                           .arg(fields).arg(copy))
            && query.next());
    // Both statements begin with the same field list, so index i means the same field in each; the
    // copy's further columns lie behind it.
    for (int i = 0; i < original.count(); ++i) {
        QCOMPARE(query.value(i).toString(), original.value(i).toString());
        // toString() gives empty text for NULL too, so the comparison above cannot tell them
        // apart.
        QCOMPARE(query.value(i).isNull(), original.value(i).isNull());
    }
    if (filled) {
        // Fixed values from the update, so that the comparison cannot pass merely because source
        // and copy are both empty.
        QCOMPARE(query.value("deadline_3").toString(), QStringLiteral("2026-07-01"));
        QCOMPARE(query.value("reduction").toInt(), 1);
    } else {
        QVERIFY(query.value("company_id").isNull());
        QVERIFY(query.value("correction_date").isNull());
    }
    // The number is derived from the copy's own id and not taken from the source.
    QCOMPARE(query.value("number").toString(), PLVRowFactory::defectNumber(copy));
    QVERIFY(query.value("plan_info_id").isNull());
    // NULL turns into 0 here, so NULL, 0 and -1 all count as no plan.
    QVERIFY(query.value("plan_id").toInt() <= 0);
    // The filled source has 2, 17 and 5 in these three fields; the copy must start from their
    // defaults instead.
    QCOMPARE(query.value("image_cnt").toInt(), 0);
    QCOMPARE(query.value("velbrin_id").toInt(), -1);
    QCOMPARE(query.value("imported_report_id").toInt(), -1);
    QCOMPARE(f->markerCount(copy), 0);
    QVERIFY(query.exec(QStringLiteral("SELECT COUNT(*) FROM marker_text WHERE defect_id = %1")
                           .arg(copy))
            && query.next());
    QCOMPARE(query.value(0).toInt(), 0);
    // The source keeps its own.
    QCOMPARE(f->markerCount(source), 1);
}

void TestPLVDefectTableCommands::copyWithoutCurrentRowDoesNothing()
{
    f->addDefect("Riss");
    // The current index and the selection are kept separately, and clearing one leaves the other,
    // so both have to go.
    f->table()->selectionModel()->clearCurrentIndex();
    f->table()->selectionModel()->clearSelection();
    QTest::mouseClick(tableButton("copyButton"), Qt::LeftButton);
    QCOMPARE(f->defects()->rowCount(), 1);
    // A row that was appended but not submitted would leave the model dirty.
    QVERIFY(!f->defects()->isDirty());
}

void TestPLVDefectTableCommands::doubleClickOnADefectOpensItsEditor()
{
    f->addDefect("Riss");
    const int second = f->addDefect("Fleck");
    QCoreApplication::processEvents();
    const int rows = f->defects()->rowCount();
    PLVTableView* table = f->table();
    // Taken after the events were processed, so the rows are laid out and the click meets the
    // cell.
    const QRect cell = table->visualRect(
        f->defects()->cellIndexByField(f->rowOf(second), "description"));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    // Exactly one entry, so the plain click before must not open the editor, nor may the double
    // click open it twice.
    QTRY_COMPARE(f->editedDefects(), QList<int>{second});
    // A double click below the rows adds a defect; on a row it must not.
    QCOMPARE(f->defects()->rowCount(), rows);
    QCOMPARE(f->defects()->value(table->currentIndex().row(), "id").toInt(), second);
}

void TestPLVDefectTableCommands::failedInsertShowsTheErrorAndAddsNothing_data()
{
    QTest::addColumn<bool>("copy");
    QTest::newRow("add") << false;
    QTest::newRow("copy") << true;
}

void TestPLVDefectTableCommands::failedInsertShowsTheErrorAndAddsNothing()
{
    QFETCH(bool, copy);
    const int existing = f->addDefect("Riss");
    f->selectDefect(existing);
    QSqlQuery query(PLVProject::database());
    // The trigger makes the database refuse the insert with a text of its own, which the message
    // must pass on. It is created after the existing defect, which would be refused as well.
    QVERIFY(query.exec("CREATE TRIGGER refuse_defect BEFORE INSERT ON defect "
                       "BEGIN SELECT RAISE(ABORT, 'keine neuen Mängel'); END"));
    g_projectModified = false;

    PLVMessageBoxAnswerer answerer;
    if (copy)
        QTest::mouseClick(tableButton("copyButton"), Qt::LeftButton);
    else
        f->window()->form().actionAddDefect->trigger();

    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().first().icon, QMessageBox::Critical);
    QVERIFY2(answerer.boxes().first().text.contains("keine neuen Mängel"),
             qPrintable(answerer.summary()));
    QVERIFY(answerer.boxes().first().text.contains("Der neue Mangel konnte nicht gespeichert"));
    QCOMPARE(f->defects()->rowCount(), 1);
    // The row appended for the new defect has to be taken out of the model again, not left waiting
    // for a later submit.
    QVERIFY(!f->defects()->isDirty());
    // The table's copy button marks the project before the command runs; the command itself
    // leaves the mark as it found it.
    if (!copy)
        QVERIFY(!g_projectModified);
    // The defect that was current stays current, and no editor opened.
    QCOMPARE(f->defects()->value(f->table()->currentIndex().row(), "id").toInt(), existing);
    QVERIFY(f->editedDefects().isEmpty());
}

void TestPLVDefectTableCommands::deletion_data()
{
    QTest::addColumn<int>("defects");
    QTest::addColumn<int>("deletedRow");
    QTest::newRow("the last defect") << 1 << 0;
    QTest::newRow("the first row of two") << 2 << 0;
    QTest::newRow("the last row of two") << 2 << 1;
}

void TestPLVDefectTableCommands::deletion()
{
    QFETCH(int, defects);
    QFETCH(int, deletedRow);
    const bool rowsLeft = defects > 1;
    int planId = 0;
    const int planInfoId = f->addPlan(QSize(400, 300), &planId);
    for (int i = 0; i < defects; ++i)
        f->addDefect(QStringLiteral("Mangel %1").arg(i), planInfoId, planId);
    // Taken from the shown row, since the table's order need not be the one in which the defects
    // were added.
    const int deleted = f->defects()->value(deletedRow, "id").toInt();
    f->selectDefect(deleted);
    QCOMPARE(f->planView()->defectId, deleted);
    QVERIFY(tableButton("copyButton")->isVisible());

    PLVMessageBoxAnswerer answerer(QMessageBox::Yes);
    QTest::mouseClick(tableButton("deleteButton"), Qt::LeftButton);
    // Only the question whether to delete; a second box would be an error message.
    QCOMPARE(answerer.count(), 1);

    QCOMPARE(f->defects()->rowCount(), defects - 1);
    QCOMPARE(tableButton("copyButton")->isVisible(), rowsLeft);
    QCOMPARE(!f->noPlanHint()->isHidden(), !rowsLeft);
    QCOMPARE(f->window()->form().pbShowTotalPlan->isEnabled(), rowsLeft);
    if (rowsLeft) {
        // The remaining defect is current and its plan shown, without the deleted marker.
        QCOMPARE(f->table()->currentIndex().row(), 0);
        QCOMPARE(f->planView()->defectId, f->defects()->value(0, "id").toInt());
        // Both defects had a marker and a text on the same plan, so one of each remains.
        QCOMPARE(f->planView()->planScene()->markerItems().size(), 1);
        QCOMPARE(f->planView()->planScene()->markerTextItems().size(), 1);
        return;
    }
    QVERIFY(f->planView()->scene()->items().isEmpty());
    QCOMPARE(f->noPlanHint()->size(), f->planView()->size() - QSize(4, 4));
    // The horizontal and vertical distances of the centres are added, and 2 pixels are allowed for
    // halving odd sizes.
    QVERIFY((f->noPlanHint()->geometry().center() - f->planView()->rect().center())
                .manhattanLength()
            <= 2);
}

void TestPLVDefectTableCommands::deletionOnAFullVolumeIsWholeOrNothing_data()
{
    QTest::addColumn<int>("freeKB");
    // The room left decides which of the deletion's writes meets the full disk first.
    for (const int kb : {0, 4, 8, 12, 16, 20, 24, 32, 48})
        QTest::newRow(qPrintable(QStringLiteral("%1 KB left").arg(kb))) << kb;
}

// On a full volume a defect goes with its markers, texts, photos and pictures, or nothing of it
// goes: then the one message tells the database's reason, the defect stays current with its
// plan and marker, and the project is not marked changed. With room it goes.
void TestPLVDefectTableCommands::deletionOnAFullVolumeIsWholeOrNothing()
{
    QFETCH(int, freeKB);
    PLVTestSmallVolume volume(4 * 1024 * 1024);
    // Skipped, not failed, where no volume can be mounted.
    if (!volume.isMounted())
        QSKIP(qPrintable(volume.skipReason()));
    PLVProject* project = f->project();
    int planId = 0;
    const int planInfoId = f->addPlan(QSize(400, 300), &planId);
    const int kept = f->addDefect("Bleibt", planInfoId, planId);
    const int doomed = f->addDefect("Riss", planInfoId, planId);
    QTemporaryDir dir;
    const QString photo = dir.filePath("foto.jpg");
    QVERIFY(PLVTestPictures::writeFile(
        photo, PLVTestPictures::jpeg(PLVTestPictures::quarters(QSize(400, 300)))));
    for (int i = 0; i < 3; ++i)
        QVERIFY(project->appendPhotoInfo(doomed, QDate(2024, 1, 1), "Foto", "",
                                         project->createImageFromFile(photo), -1)
                >= 0);
    QVERIFY(project->photoInfoModel()->submitChanges());
    // The deletion can meet the full disk only if the project's file lies on the volume. The save
    // comes after all preparations and before the volume is filled, so both have the room they
    // need.
    QCOMPARE(project->save(volume.filePath("Haus.plp")), 0);
    // Leaves the given room: 8 KB, for example, is 8 * 1024 = 8192 bytes.
    QVERIFY(volume.fill(freeKB * 1024));
    f->selectDefect(doomed);
    const auto rows = [](const QString& table, int defectId) {
        QSqlQuery query(PLVProject::database());
        // A table name cannot be bound as a parameter and is put into the text; the id is bound.
        query.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE defect_id = ?").arg(table));
        query.addBindValue(defectId);
        return query.exec() && query.next() ? query.value(0).toInt() : -1;
    };
    // One string for all counts, so a single comparison covers them and a failure shows each.
    // Defects and pictures are counted in the whole project, the rest for the doomed defect.
    const auto stored = [&]() {
        QSqlQuery query(PLVProject::database());
        query.exec("SELECT (SELECT COUNT(*) FROM defect), (SELECT COUNT(*) FROM image)");
        query.next();
        return QStringLiteral("%1 defects, %2 markers, %3 texts, %4 photos, %5 pictures")
            .arg(query.value(0).toInt())
            .arg(f->markerCount(doomed))
            .arg(rows("marker_text", doomed))
            .arg(rows("photo_info", doomed))
            .arg(query.value(1).toInt());
    };
    const QString before = stored();
    QCOMPARE(before, QStringLiteral("2 defects, 1 markers, 1 texts, 3 photos, 3 pictures"));
    g_projectModified = false;

    PLVMessageBoxAnswerer answerer(QMessageBox::Yes);
    QTest::mouseClick(tableButton("deleteButton"), Qt::LeftButton);
    // Whether the room suffices is not laid down per data row. One box means that the deletion
    // went through after the question; two mean the question and an error, and then nothing may
    // have changed.
    if (answerer.count() > 1) {
        QCOMPARE(answerer.count(), 2);
        QCOMPARE(answerer.boxes().last().icon, QMessageBox::Critical);
        // SQLite's reason for a write without room is "database or disk is full".
        QVERIFY2(answerer.boxes().last().text.contains("full"), qPrintable(answerer.summary()));
        QCOMPARE(stored(), before);
        QVERIFY(!g_projectModified);
        QCOMPARE(f->defects()->rowCount(), 2);
        QCOMPARE(f->defects()->value(f->table()->currentIndex().row(), "id").toInt(), doomed);
        QCOMPARE(f->planView()->defectId, doomed);
        // The kept defect's marker and the doomed one's, which share the plan.
        QCOMPARE(f->planView()->planScene()->markerItems().size(), 2);
        QCOMPARE(project->photoInfoModel()->rowsWithValue("defect_id", doomed).size(), 3);

        // With the filler gone there is room, and the same deletion must now work, which shows
        // that the failed attempt left nothing behind that blocks it.
        QVERIFY(QFile::remove(volume.filePath("filler")));
        // Starts the count again, so that the 1 below is the new question alone.
        answerer.clear();
        QTest::mouseClick(tableButton("deleteButton"), Qt::LeftButton);
        QCOMPARE(answerer.count(), 1);
    }
    // Reached at once or by the second attempt, with the same result. No picture is left, because
    // only the doomed defect had photos.
    QCOMPARE(stored(), QStringLiteral("1 defects, 0 markers, 0 texts, 0 photos, 0 pictures"));
    QVERIFY(g_projectModified);
    QCOMPARE(f->defects()->rowCount(), 1);
    QCOMPARE(f->planView()->defectId, kept);
    // The project leaves the volume before it goes.
    g_projectModified = false;
    // cleanup() runs after this function has returned, when the local volume is already gone, so
    // leaving the close to it would be too late.
    QVERIFY(f->window()->closeProject(false));
}

// Every write of the deletion was taken, but not its commit: the table, which had let the row
// go, reads it again, and the defect is current again with its plan.
void TestPLVDefectTableCommands::deletionWhoseCommitFailsKeepsTheDefectCurrent()
{
    int planId = 0;
    const int planInfoId = f->addPlan(QSize(400, 300), &planId);
    f->addDefect("Bleibt", planInfoId, planId);
    const int doomed = f->addDefect("Riss", planInfoId, planId);
    f->addDefect("Auch", planInfoId, planId);
    QSqlQuery query(PLVProject::database());
    for (const char* statement :
         {"PRAGMA foreign_keys = ON", "CREATE TABLE fk_parent (id INTEGER PRIMARY KEY)",
          "CREATE TABLE fk_child (parent INTEGER REFERENCES fk_parent(id) "
          "DEFERRABLE INITIALLY DEFERRED)",
          "CREATE TRIGGER dangling AFTER DELETE ON defect BEGIN INSERT INTO fk_child "
          "VALUES (999); END"})
        QVERIFY2(query.exec(QLatin1String(statement)), statement);
    f->selectDefect(doomed);
    g_projectModified = false;

    PLVMessageBoxAnswerer answerer(QMessageBox::Yes);
    QTest::mouseClick(tableButton("deleteButton"), Qt::LeftButton);
    // Ends the checking right after the deletion, so that the trigger makes no later commit fail.
    QVERIFY(query.exec("PRAGMA foreign_keys = OFF"));
    // The question, then the error with SQLite's own text.
    QCOMPARE(answerer.count(), 2);
    QVERIFY2(answerer.boxes().last().text.contains("FOREIGN KEY"),
             qPrintable(answerer.summary()));
    QCOMPARE(f->defects()->rowCount(), 3);
    QCOMPARE(f->markerCount(doomed), 1);
    QVERIFY(!g_projectModified);
    QCOMPARE(f->defects()->value(f->table()->currentIndex().row(), "id").toInt(), doomed);
    // Reading the rows again drops a selection, so it has to be restored as well, with one row and
    // not several.
    QCOMPARE(f->table()->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(f->planView()->defectId, doomed);
    QCOMPARE(f->planView()->planScene()->markerItems().size(), 3);
}

void TestPLVDefectTableCommands::sortingReselectsOnlyTheFirstSelectedDefect_data()
{
    QTest::addColumn<bool>("select");
    QTest::newRow("two rows selected") << true;
    QTest::newRow("nothing selected") << false;
}

void TestPLVDefectTableCommands::sortingReselectsOnlyTheFirstSelectedDefect()
{
    QFETCH(bool, select);
    const QStringList descriptions = {"Delta", "Alpha", "Echo", "Bravo", "Charlie"};
    QList<int> ids;
    for (const QString& description : descriptions)
        ids << f->addDefect(description);
    QItemSelectionModel* selection = f->table()->selectionModel();
    // Takes away the current index along with the selection, so the case with nothing selected
    // starts without either.
    selection->clear();
    if (select) {
        f->selectDefect(ids.at(2));
        // "Echo" is current and was selected first. "Delta" joins through select(), which leaves
        // the current index where it is.
        selection->select(f->defects()->cellIndexByField(f->rowOf(ids.at(0)), "description"),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(selection->selectedRows().size(), 2);
    }

    clickHeader("description");
    // Either direction is accepted: "Alpha" is first in ascending order, "Echo" in descending.
    QCOMPARE(f->defects()->value(0, "description").toString(),
             f->table()->horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder
                 ? QStringLiteral("Alpha")
                 : QStringLiteral("Echo"));

    const QModelIndexList rows = selection->selectedRows();
    if (!select) {
        // Sorting must not select a row by itself.
        QVERIFY(rows.isEmpty());
        return;
    }
    QCOMPARE(rows.size(), 1);
    // Found by id, as "Echo" is probably in another row after the sort; "Delta" is no longer
    // selected.
    QCOMPARE(f->defects()->value(rows.first().row(), "id").toInt(), ids.at(2));
    QCOMPARE(selection->currentIndex().row(), rows.first().row());
}

void TestPLVDefectTableCommands::openedTableShowsItsOrderWithTheIndicator()
{
    for (int i = 0; i < 3; ++i)
        f->addDefect(QStringLiteral("Mangel %1").arg(i));
    // A save attaches the table anew, as opening does.
    QTemporaryDir dir;
    PLVMessageBoxAnswerer answerer;
    QCOMPARE(f->project()->save(dir.filePath("sorted.plp")), 0);

    QHeaderView* header = f->table()->horizontalHeader();
    // The indicator has to name the column the rows are really ordered by, and one that the user
    // can see.
    QCOMPARE(header->sortIndicatorSection(), f->defects()->fieldIndex("number"));
    QVERIFY(!f->table()->isColumnHidden(header->sortIndicatorSection()));
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    // Three defects in descending order put the highest number on top.
    QCOMPARE(f->defects()->value(0, "number").toString(), QStringLiteral("0003"));

    // The user's own order survives the next save.
    clickHeader("description");
    // Read from the header and not assumed, since the click decides the direction; the save must
    // keep whichever it was.
    const Qt::SortOrder order = header->sortIndicatorOrder();
    QCOMPARE(f->project()->save(QString()), 0);
    QCOMPARE(header->sortIndicatorSection(), f->defects()->fieldIndex("description"));
    QCOMPARE(header->sortIndicatorOrder(), order);
}

// Whichever way defects come or go, the row numbers are there exactly while the list has rows.
void TestPLVDefectTableCommands::rowNumbersShowWhileTheListHasRows()
{
    // The same header is watched through all the changes of project below, as the window keeps its
    // table.
    const QHeaderView* rowNumbers = f->table()->verticalHeader();
    QTRY_VERIFY(f->table()->paintedOnce());
    QVERIFY(rowNumbers->isHidden());

    QTest::mouseClick(tableButton("addButton"), Qt::LeftButton);
    QCOMPARE(f->defects()->rowCount(), 1);
    QVERIFY(rowNumbers->isVisible());
    QTest::mouseClick(tableButton("copyButton"), Qt::LeftButton);
    QCOMPARE(f->defects()->rowCount(), 2);
    QVERIFY(rowNumbers->isVisible());

    PLVMessageBoxAnswerer answerer(QMessageBox::Yes);
    // left is the number of rows expected after the deletion: 1, then 0, where the row numbers
    // must vanish.
    for (int left = 1; left >= 0; --left) {
        // Row 0 is there on both passes, so a current defect to delete is certain.
        f->selectDefect(f->defects()->value(0, "id").toInt());
        QTest::mouseClick(tableButton("deleteButton"), Qt::LeftButton);
        QCOMPARE(f->defects()->rowCount(), left);
        QCOMPARE(rowNumbers->isVisible(), left > 0);
    }

    // As the data import adds defects: appended to the model and submitted.
    f->addDefect(QStringLiteral("Riss"));
    QVERIFY(rowNumbers->isVisible());

    // A new project without defects, then the saved one with its defect opened again.
    QTemporaryDir dir;
    const QString file = dir.filePath("Zeilen.plp");
    QCOMPARE(f->project()->save(file), 0);
    // The saved project counts as unchanged when the new one replaces it.
    g_projectModified = false;
    QVERIFY(f->window()->createProject());
    QVERIFY(rowNumbers->isHidden());
    // The cast gives QCOMPARE two operands of the same type, which it needs.
    QCOMPARE(f->window()->openProject(file, true, true), int(PLVMainWindow::ProjectDone));
    QCOMPARE(f->defects()->rowCount(), 1);
    QVERIFY(rowNumbers->isVisible());
}

PLV_REGISTER_TEST(TestPLVDefectTableCommands)
#include "TestPLVDefectTableCommands.moc"
