/*
 * Drives the plan list dialog as a user would, with clicks, keys and picked files, and then
 * compares three places that must agree: the project database as read by SQL, the table models and
 * the dialog itself. Qt Test calls init() and cleanup() around every test and every data row, so
 * each starts with a new main window and project. A test first builds plans, defects and markers,
 * then opens the dialog, selects plans by id and presses a button. Answers for message boxes and
 * file dialogs must be prepared before the click, because the click returns only after they are
 * closed. Failed writes are provoked by SQLite triggers.
 */
#include "PLVDateText.h"
#include "PLVGlobals.h"
#include "PLVMainWindow.h"
#include "PLVPlanInfoDialog.h"
#include "PLVPlanInfoEditor.h"
#include "PLVPlanTestSupport.h"
#include "PLVTestHelper.h"
#include "PLVTestMainWindow.h"
#include "PLVTestRegistry.h"

#include <QHeaderView>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace PLVPlanTest;

// The plan list on a created project: removing plans and what becomes of their defects,
// assigning a plan to a defect, adding plan files and loading new plan versions.
class TestPLVPlanInfoDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void openingSelectsThePlanOfTheDefect_data();
    void openingSelectsThePlanOfTheDefect();
    void sortingKeepsTheSelection();
    void removingAPlanDetachesItsDefects();
    void refusingOneOfTwoPlansKeepsIt();
    void removalThatCannotBeWrittenKeepsEveryPlan_data();
    void removalThatCannotBeWrittenKeepsEveryPlan();
    void assignmentThatCannotBeWrittenChangesNothing();
    void assigningAPlan_data();
    void assigningAPlan();
    void escapeStoresTableEdits();
    void openCellIsStoredByEveryWayOutButEscape_data();
    void openCellIsStoredByEveryWayOutButEscape();
    void nameThatCannotBeWrittenStaysOnScreen();
    void addingPlansGoesOnPastAFailure();
    void planThatCannotBeListedIsNotKept_data();
    void planThatCannotBeListedIsNotKept();
    void newVersion_data();
    void newVersion();
    void planDataEditorReturnsItsTable_data();
    void planDataEditorReturnsItsTable();

private:
    void openDialog(int defectId);
    void selectPlans(const QList<int>& planInfoIds);

    // One folder for the whole run, not emptied between tests; newVersion() writes neu.jpg into it
    // anew for each of its rows.
    QTemporaryDir m_dir;
    std::unique_ptr<PLVMainWindow> m_window;
    // Holds a pointer to the project of m_window and is opened with that window as parent, so it
    // has to be destroyed first.
    std::unique_ptr<PLVPlanInfoDialog> m_dialog;
    // Records the message boxes as well as answering them: count() and boxes() tell a test which
    // questions and errors came up, and in which order.
    PLVMessageBoxAnswerer* m_answers = nullptr;
    // Borrowed from m_window and valid only as long as that window; init() sets it anew.
    PLVProject* m_project = nullptr;
};

void TestPLVPlanInfoDialog::init()
{
    // The window before goes first: it closes the project connection that the new one opens.
    m_window.reset();
    m_window.reset(new PLVTestMainWindow);
    // Boxes without a queued answer get Ok, so a test needs to prepare answers only where it wants
    // a refusal.
    m_answers = new PLVMessageBoxAnswerer(QMessageBox::Ok, this);
    m_project = m_window->project();
}

// Takes things down in the reverse order of their making. The answering objects stay until the
// dialog is gone, and the window with its project goes last.
void TestPLVPlanInfoDialog::cleanup()
{
    m_dialog.reset();
    endAnswering();
    delete m_answers;
    m_window.reset();
}

// Opens the list for one defect, or for none with -1. It is shown without exec(), so the test
// keeps control and can press buttons while the dialog is open.
void TestPLVPlanInfoDialog::openDialog(int defectId)
{
    m_dialog = std::make_unique<PLVPlanInfoDialog>(m_project, defectId, m_window.get());
    m_dialog->init();
    m_dialog->show();
}

// Replaces the selection by the rows of the given plan ids. The ids are turned into row numbers at
// the time of the call, so it works after a sort too, but a sort coming later has to carry the
// selection along itself. The current cell is not moved, which newVersion() relies on.
void TestPLVPlanInfoDialog::selectPlans(const QList<int>& planInfoIds)
{
    auto* table = m_dialog->findChild<QTableView*>("tvPlanInfo");
    table->clearSelection();
    for (int id : planInfoIds)
        table->selectionModel()->select(
            m_project->planInfoModel()->index(m_project->planInfoModel()->rowForId(id), 0),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void TestPLVPlanInfoDialog::openingSelectsThePlanOfTheDefect_data()
{
    QTest::addColumn<bool>("plans");
    QTest::addColumn<int>("defect");  // 0 none, 1 without plan, 2 on OG
    // Names of the selected plans joined by commas, empty when nothing may be selected.
    QTest::addColumn<QString>("selected");
    QTest::newRow("no plans") << false << 0 << "";
    // Without a defect the first plan of the list is selected; a defect that has no plan leaves
    // the selection empty instead, so that none looks assigned.
    QTest::newRow("no defect") << true << 0 << "EG";
    QTest::newRow("defect without plan") << true << 1 << "";
    QTest::newRow("defect on OG") << true << 2 << "OG";
}

void TestPLVPlanInfoDialog::openingSelectsThePlanOfTheDefect()
{
    QFETCH(bool, plans);
    QFETCH(int, defect);
    QFETCH(QString, selected);
    // Stays -1 in the row without plans, the same value that stands for "no plan" when a defect is
    // added.
    int og = -1;
    if (plans) {
        addPlan(m_project, m_dir.path(), "EG", QSize(600, 300));
        og = addPlan(m_project, m_dir.path(), "OG", QSize(600, 300));
    }
    const int defectId = defect == 0 ? -1 : addDefect(m_project, "Riss", defect == 2 ? og : -1);
    openDialog(defectId);
    auto* assign = m_dialog->findChild<QPushButton*>("pbAssignPlanToDefect");
    // The assign button is there only when the list was opened for a defect, and then it is also
    // the one that Return presses.
    QCOMPARE(assign->isVisible(), defectId > 0);
    QCOMPARE(assign->isDefault(), defectId > 0);
    QStringList names;
    auto* table = m_dialog->findChild<QTableView*>("tvPlanInfo");
    for (const QModelIndex& index : table->selectionModel()->selectedRows())
        names << m_project->planInfoModel()->value(index.row(), "plan_name").toString();
    QCOMPARE(names.join(','), selected);
    // The preview follows the selection: a picture exactly when a plan is selected.
    QCOMPARE(m_dialog->previewPixmap().isNull(), selected.isEmpty());
    if (!plans)
        QCOMPARE(m_dialog->previewPlanId(), 0);
}

// A sort changes the row numbers, so the selection has to be kept by plan and not by row. A and C
// start in rows 0 and 2; by index the order becomes B with "", C with "a", A with "z", which puts
// them in rows 2 and 1. A selection kept by row number would then hold B.
void TestPLVPlanInfoDialog::sortingKeepsTheSelection()
{
    const int a = addPlan(m_project, m_dir.path(), "A", QSize(60, 30));
    addPlan(m_project, m_dir.path(), "B", QSize(60, 30));
    const int c = addPlan(m_project, m_dir.path(), "C", QSize(60, 30));
    m_project->planInfoModel()->setValueById(a, "plan_index", "z");
    m_project->planInfoModel()->setValueById(c, "plan_index", "a");
    // The indexes must be in the database before the click, since sorting reads the rows from
    // there.
    QVERIFY(m_project->planInfoModel()->submitChanges(true));
    openDialog(-1);
    selectPlans({a, c});
    auto* table = m_dialog->findChild<QTableView*>("tvPlanInfo");
    QHeaderView* header = table->horizontalHeader();
    const int column = m_project->planInfoModel()->fieldIndex("plan_index");
    // Five pixels inside the section, because a press right on its border could start a change of
    // the column width instead of a sort.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionViewportPosition(column) + 5, 5));
    QStringList names;
    for (const QModelIndex& index : table->selectionModel()->selectedRows())
        names << m_project->planInfoModel()->value(index.row(), "plan_name").toString();
    // The order in which the selected rows are listed is of no interest here, so both lists are
    // compared sorted.
    names.sort();
    QCOMPARE(names, QStringList({"A", "C"}));
    // Proves that the click did sort; otherwise an unchanged selection would say nothing.
    QStringList order;
    for (int row = 0; row < 3; ++row)
        order << m_project->planInfoModel()->value(row, "plan_index").toString();
    QCOMPARE(order, QStringList({"", "a", "z"}));
}

// Removing a plan with defects asks twice, once for the command and once for the defects on it.
// After that the defects still exist but have neither plan nor markers, and the picture in table
// plan is gone along with the row in plan_info. OG and its defect show that only the selected plan
// is touched.
void TestPLVPlanInfoDialog::removingAPlanDetachesItsDefects()
{
    const int eg = addPlan(m_project, m_dir.path(), "EG", QSize(600, 300));
    const int og = addPlan(m_project, m_dir.path(), "OG", QSize(600, 300));
    QList<int> defects;
    for (int i = 0; i < 3; ++i) {
        defects << addDefect(m_project, QString("Mangel %1").arg(i), eg);
        addMarker(m_project, eg, defects.last());
    }
    const int elsewhere = addDefect(m_project, "Anderer Plan", og);
    // Read before the removal, because afterwards the row that links to the picture no longer
    // exists.
    const int planId = m_project->planInfoModel()->valueById(eg, "plan_id").toInt();
    openDialog(-1);
    selectPlans({eg});
    m_dialog->findChild<QPushButton*>("pbRemovePlans")->click();

    QCOMPARE(m_answers->count(), 2);
    QCOMPARE(m_answers->boxes().at(0).text,
             QStringLiteral("Sie haben 1 Plan zum Löschen ausgewählt.\nSoll dieser Plan "
                            "tatsächlich gelöscht werden?"));
    QVERIFY(m_answers->boxes().at(1).text.startsWith("Der Plan EG ist 3 Mängeln zugeordnet."));
    for (int id : defects) {
        QCOMPARE(planInfoOf(id), -1);
        // A defect refers to its plan by two columns, plan_info_id and plan_id, and both must be
        // back at -1.
        QCOMPARE(stored("SELECT plan_id FROM defect WHERE id = ?", id).toInt(), -1);
        QCOMPARE(markersOf(id), 0);
    }
    QCOMPARE(planInfoOf(elsewhere), og);
    QCOMPARE(stored("SELECT COUNT(*) FROM plan_info").toInt(), 1);
    QCOMPARE(stored("SELECT COUNT(*) FROM plan WHERE id = ?", planId).toInt(), 0);
    QVERIFY(g_projectModified);
}

// Each plan with defects is asked about separately, and a refusal spares just that plan: the
// command goes on with the next one instead of stopping.
void TestPLVPlanInfoDialog::refusingOneOfTwoPlansKeepsIt()
{
    const int eg = addPlan(m_project, m_dir.path(), "EG", QSize(600, 300));
    const int og = addPlan(m_project, m_dir.path(), "OG", QSize(600, 300));
    const int onEg = addDefect(m_project, "Erdgeschoss", eg);
    const int onOg = addDefect(m_project, "Obergeschoss", og);
    openDialog(-1);
    selectPlans({eg, og});
    // The plans go from the last row up: OG is asked about first, and refused.
    m_answers->enqueue(QMessageBox::Ok);
    m_answers->enqueue(QMessageBox::Abort);
    m_answers->enqueue(QMessageBox::Ok);
    m_dialog->findChild<QPushButton*>("pbRemovePlans")->click();
    QVERIFY(m_answers->boxes().at(0).text.startsWith("Sie haben 2 Pläne zum Löschen"));
    QVERIFY(m_answers->boxes().at(1).text.startsWith("Der Plan OG ist einem Mangel zugeordnet."));
    QCOMPARE(planInfoOf(onOg), og);
    QCOMPARE(planInfoOf(onEg), -1);
    // The query has no condition, so it reads the one row that is left.
    QCOMPARE(stored("SELECT plan_name FROM plan_info").toString(), QStringLiteral("OG"));
}

void TestPLVPlanInfoDialog::removalThatCannotBeWrittenKeepsEveryPlan_data()
{
    // %1 is the plan_info id and %2 the plan id of EG, which goes second.
    QTest::addColumn<QString>("refused");
    // How the trigger refuses. With ABORT SQLite undoes the failed statement and leaves the
    // transaction open, so the code has to roll back itself; with ROLLBACK the transaction is
    // already over when the error arrives. The outcome must be the same in both cases.
    QTest::addColumn<QString>("ending");
    QTest::newRow("its picture") << "DELETE ON plan WHEN OLD.id = %2" << "ABORT";
    QTest::newRow("a defect of it") << "UPDATE ON defect WHEN OLD.plan_info_id = %1" << "ABORT";
    QTest::newRow("a marker of it, transaction ended")
        << "DELETE ON marker WHEN OLD.plan_info_id = %1" << "ROLLBACK";
    QTest::newRow("a marker text of it")
        << "DELETE ON marker_text WHEN OLD.plan_info_id = %1" << "ABORT";
    QTest::newRow("its row, transaction ended")
        << "DELETE ON plan_info WHEN OLD.id = %1" << "ROLLBACK";
}

// The selected plans go together with everything of them, or nothing goes: the database's
// reason is told once, after the questions, and the list, the defects and the project mark stay
// as they were.
void TestPLVPlanInfoDialog::removalThatCannotBeWrittenKeepsEveryPlan()
{
    QFETCH(QString, refused);
    QFETCH(QString, ending);
    const int eg = addPlan(m_project, m_dir.path(), "EG", QSize(600, 300));
    const int og = addPlan(m_project, m_dir.path(), "OG", QSize(600, 300));
    QList<int> defects;
    // The first defect lies on OG and the other two on EG; the loop after the removal counts on
    // this order.
    for (const int plan : {og, eg, eg}) {
        defects << addDefect(m_project, "Riss", plan);
        addMarker(m_project, plan, defects.last());
    }
    const int egPlan = m_project->planInfoModel()->valueById(eg, "plan_id").toInt();
    QVERIFY(plvRefuseWrite(refused.arg(eg).arg(egPlan), ending));
    // Building the project may have set the mark, so it is cleared here and the later check speaks
    // of the removal alone.
    g_projectModified = false;
    openDialog(-1);
    selectPlans({eg, og});
    m_dialog->findChild<QPushButton*>("pbRemovePlans")->click();

    // The question for both, one for each plan with defects, the message.
    QCOMPARE(m_answers->count(), 4);
    QCOMPARE(m_answers->boxes().last().icon, QMessageBox::Critical);
    QVERIFY2(m_answers->boxes().last().text.contains("refused"), qPrintable(m_answers->summary()));
    QCOMPARE(stored("SELECT COUNT(*) FROM plan_info").toInt(), 2);
    QCOMPARE(stored("SELECT COUNT(*) FROM plan").toInt(), 2);
    QCOMPARE(m_project->planInfoModel()->rowCount(), 2);
    // A pending deletion left in the model would be written by the next submit, although the user
    // was told that the removal failed.
    QVERIFY(!m_project->planInfoModel()->isDirty());
    for (int i = 0; i < defects.size(); ++i) {
        const int plan = i == 0 ? og : eg;
        QCOMPARE(planInfoOf(defects.at(i)), plan);
        QCOMPARE(m_project->defectModel()->valueById(defects.at(i), "plan_info_id").toInt(), plan);
        // Two for each defect: the marker and its text, which are rows in two tables.
        QCOMPARE(markersOf(defects.at(i), plan), 2);
    }
    // The models are checked besides the database, because a rollback changes the tables without
    // the models noticing; they have to be read again.
    QCOMPARE(m_project->markerModel()->rowCount(), 3);
    QCOMPARE(m_project->markerTextModel()->rowCount(), 3);
    QVERIFY(!g_projectModified);

    // Once the writes are taken, the same command removes both.
    QVERIFY(QSqlQuery(PLVProject::database()).exec("DROP TRIGGER refuse"));
    m_answers->clear();
    selectPlans({eg, og});
    m_dialog->findChild<QPushButton*>("pbRemovePlans")->click();
    // One question for both plans and one for each of them, this time without an error message.
    QCOMPARE(m_answers->count(), 3);
    QCOMPARE(stored("SELECT COUNT(*) FROM plan_info").toInt(), 0);
    QCOMPARE(stored("SELECT COUNT(*) FROM plan").toInt(), 0);
    for (const int defect : qAsConst(defects)) {
        QCOMPARE(planInfoOf(defect), -1);
        QCOMPARE(markersOf(defect), 0);
    }
    QVERIFY(g_projectModified);
}

// Giving a defect another plan takes its old plan and markers in one unit: when that cannot be
// written, the defect keeps them and the list stays open.
void TestPLVPlanInfoDialog::assignmentThatCannotBeWrittenChangesNothing()
{
    const int eg = addPlan(m_project, m_dir.path(), "EG", QSize(600, 300));
    const int og = addPlan(m_project, m_dir.path(), "OG", QSize(600, 300));
    const int defect = addDefect(m_project, "Riss", eg);
    addMarker(m_project, eg, defect);
    // No condition: the deletion of any marker text fails and ends the transaction, at a point
    // where other changes for the defect may already have been made.
    QVERIFY(plvRefuseWrite("DELETE ON marker_text", "ROLLBACK"));
    openDialog(defect);
    selectPlans({og});
    m_dialog->findChild<QPushButton*>("pbAssignPlanToDefect")->click();

    QVERIFY(m_dialog->isVisible());
    // The question about exchanging the plan and the error message.
    QCOMPARE(m_answers->count(), 2);
    QVERIFY2(m_answers->boxes().last().text.contains("refused"), qPrintable(m_answers->summary()));
    QCOMPARE(planInfoOf(defect), eg);
    QCOMPARE(markersOf(defect, eg), 2);
    QCOMPARE(m_project->defectModel()->valueById(defect, "plan_info_id").toInt(), eg);
    // The new plan must not stay pending either, or a later save of the defect would assign it
    // after all.
    QVERIFY(!m_project->defectModel()->isDirty());
    QVERIFY(!m_project->markerModel()->isDirty());
}

void TestPLVPlanInfoDialog::assigningAPlan_data()
{
    QTest::addColumn<bool>("samePlan");
    QTest::newRow("the plan it has") << true;
    QTest::newRow("another plan") << false;
}

// Choosing the plan that the defect has already is no change: no question, markers kept, dialog
// still open. Another plan asks first, then drops the old markers, whose positions belong to the
// old picture, and closes the dialog.
void TestPLVPlanInfoDialog::assigningAPlan()
{
    QFETCH(bool, samePlan);
    const int eg = addPlan(m_project, m_dir.path(), "EG", QSize(600, 300));
    const int og = addPlan(m_project, m_dir.path(), "OG", QSize(600, 300));
    const int defect = addDefect(m_project, "Riss", eg);
    addMarker(m_project, eg, defect);
    openDialog(defect);
    QVERIFY(m_dialog->findChild<QPushButton*>("pbAssignPlanToDefect")->isVisible());
    // Opening for a defect has already brought its plan into the preview, before anything is
    // selected by hand.
    QCOMPARE(m_dialog->previewPlanId(),
             m_project->planInfoModel()->valueById(eg, "plan_id").toInt());
    selectPlans({samePlan ? eg : og});
    m_dialog->findChild<QPushButton*>("pbAssignPlanToDefect")->click();

    PLVSqlTableModel* defects = m_project->defectModel();
    if (samePlan) {
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(m_answers->count(), 0);
        QCOMPARE(markersOf(defect, eg), 2);
        return;
    }
    QVERIFY(!m_dialog->isVisible());
    // value(0) gives an empty box when none was shown, so a missing question fails the comparison
    // instead of reading past the end of the list.
    QCOMPARE(m_answers->boxes().value(0).title, QStringLiteral("Plan austauschen"));
    QCOMPARE(markersOf(defect), 0);
    // The new plan is left pending for the caller; the file holds no plan meanwhile.
    QCOMPARE(defects->valueById(defect, "plan_info_id").toInt(), og);
    QCOMPARE(planInfoOf(defect), -1);
}

// Escape on the dialog itself does not discard: an edit that has reached the model but not the
// database is stored on the way out. An open cell editor behaves differently, as the next test
// shows.
void TestPLVPlanInfoDialog::escapeStoresTableEdits()
{
    const int eg = addPlan(m_project, m_dir.path(), "EG", QSize(600, 300));
    openDialog(-1);
    m_project->planInfoModel()->setValueById(eg, "plan_name", "Erdgeschoss");
    QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(stored("SELECT plan_name FROM plan_info WHERE id = ?", eg).toString(),
             QStringLiteral("Erdgeschoss"));
    QVERIFY(!m_project->planInfoModel()->isDirty());
}

void TestPLVPlanInfoDialog::openCellIsStoredByEveryWayOutButEscape_data()
{
    // The shared helper supplies the rows with their columns "way" and "kept".
    plvAddWaysOutWithOpenCell();
}

// A name typed into a cell whose editor is still open when the user leaves is stored by each way
// out, and a sort does not read it away.
void TestPLVPlanInfoDialog::openCellIsStoredByEveryWayOutButEscape()
{
    QFETCH(QString, way);
    QFETCH(bool, kept);
    const int eg = addPlan(m_project, m_dir.path(), "EG", QSize(600, 300));
    addPlan(m_project, m_dir.path(), "OG", QSize(600, 300));
    openDialog(-1);
    // Keys typed into a cell editor need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    PLVSqlTableModel* model = m_project->planInfoModel();
    auto* table = m_dialog->findChild<QTableView*>("tvPlanInfo");
    const QString text = QStringLiteral("Erdgeschoss");
    QLineEdit* editor =
        plvTypeIntoOpenCell(table, model->cellIndexById(eg, "plan_name"), text);
    QVERIFY(editor);

    // Listed by name ascending: the click sorts descending, the rows are read anew.
    plvLeaveWithOpenCell(m_dialog.get(), table, editor, way, model->fieldIndex("plan_name"));
    if (way == "sort") {
        QVERIFY(m_dialog->isVisible());
        // Descending by name, OG is in row 0 and the edited plan in row 1.
        QCOMPARE(model->value(1, "id").toInt(), eg);
        QCOMPARE(model->valueById(eg, "plan_name").toString(), text);
    }
    // Read from the file, not from the model, since an edit that is only pending would look the
    // same in the list.
    QCOMPARE(stored("SELECT plan_name FROM plan_info WHERE id = ?", eg).toString(),
             kept ? text : QStringLiteral("EG"));
    QVERIFY(!model->isDirty());
}

// A name that cannot be written is shown as the database reports it and stays in the list, no
// sort reads it away, and Schließen stores it once it can.
void TestPLVPlanInfoDialog::nameThatCannotBeWrittenStaysOnScreen()
{
    const int eg = addPlan(m_project, m_dir.path(), "EG", QSize(600, 300));
    const int og = addPlan(m_project, m_dir.path(), "OG", QSize(600, 300));
    // Refuses changes of existing plans only, with the wording SQLite uses for a read-only
    // database file; reading and sorting still work.
    QVERIFY(QSqlQuery(PLVProject::database())
                .exec("CREATE TRIGGER read_only BEFORE UPDATE ON plan_info BEGIN "
                      "SELECT RAISE(ABORT, 'attempt to write a readonly database'); END"));
    openDialog(-1);
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    PLVSqlTableModel* model = m_project->planInfoModel();
    auto* table = m_dialog->findChild<QTableView*>("tvPlanInfo");
    auto* close = m_dialog->findChild<QPushButton*>("pbClose");
    const QString text = QStringLiteral("Zwischengeschoss");
    QLineEdit* editor = plvTypeIntoOpenCell(table, model->cellIndexById(eg, "plan_name"), text);
    QVERIFY(editor);
    // Tab takes the text from the editor into the model, so what fails below is the writing of a
    // pending edit and not the editing itself.
    QTest::keyClick(editor, Qt::Key_Tab);

    close->click();
    QCOMPARE(m_answers->count(), 1);
    QCOMPARE(m_answers->boxes().first().icon, QMessageBox::Critical);
    QVERIFY2(m_answers->boxes().first().text.contains("readonly"),
             qPrintable(m_answers->summary()));
    // A failed save keeps the dialog open, because closing it would lose the name that was typed.
    QVERIFY(m_dialog->isVisible());
    // Sorted by name, the renamed plan would come last.
    plvClickHeaderSection(table, model->fieldIndex("plan_name"));
    // The click on the header tries to store the pending name first and fails with a second
    // message. The rows are then not read anew, so the plan keeps its place and its typed name.
    QCOMPARE(m_answers->count(), 2);
    QCOMPARE(model->value(0, "id").toInt(), eg);
    QCOMPARE(model->valueById(eg, "plan_name").toString(), text);

    QVERIFY(QSqlQuery(PLVProject::database()).exec("DROP TRIGGER read_only"));
    close->click();
    QVERIFY(!m_dialog->isVisible());
    // Still the two messages from before: this time the save went through without a word.
    QCOMPARE(m_answers->count(), 2);
    QCOMPARE(stored("SELECT plan_name FROM plan_info WHERE id = ?", eg).toString(), text);
    QCOMPARE(stored("SELECT plan_name FROM plan_info WHERE id = ?", og).toString(),
             QStringLiteral("OG"));
}

// Of three chosen files the middle one is no picture. It costs one message, and the files before
// and after it are added all the same. The file name with its suffix becomes the plan name, and
// the unusual spelling "PdF" must still be recognised as a PDF.
void TestPLVPlanInfoDialog::addingPlansGoesOnPastAFailure()
{
    const QString pdf = writePdf(m_dir.filePath("Grundriss.EG.v2.PdF"));
    const QString broken = m_dir.filePath("kaputt.png");
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("no picture");
    file.close();
    const QString photo = writePicture(m_dir.filePath("Foto.jpg"), QSize(800, 600),
                                       "2025:03:04 10:11:12");
    openDialog(-1);
    // The file dialog blocks inside click(), so the choice has to be arranged beforehand.
    answerDialogs({{"QFileDialog", chooseFiles({pdf, broken, photo})}});
    m_dialog->findChild<QPushButton*>("pbAddPlans")->click();

    int importBoxes = 0;
    for (const auto& box : m_answers->boxes())
        importBoxes += box.title == QLatin1String("Fehler Plan Import");
    // Counted by title, so that other boxes shown during the import do not disturb the check.
    QCOMPARE(importBoxes, 1);
    QCOMPARE(stored("SELECT COUNT(*) FROM plan_info").toInt(), 2);
    const QVariant pdfDate =
        stored("SELECT date FROM plan_info WHERE plan_name = 'Grundriss.EG.v2.PdF'");
    // The PDF has a row, but no date. The photo carries its own, and "2025:03:04 10:11:12" becomes
    // the 4th of March 2025.
    QVERIFY(pdfDate.isValid() && pdfDate.toString().isEmpty());
    QCOMPARE(stored("SELECT date FROM plan_info WHERE plan_name = 'Foto.jpg'").toDate(),
             QDate(2025, 3, 4));
    // The plan added last becomes the current one, so the user sees what was just added.
    auto* table = m_dialog->findChild<QTableView*>("tvPlanInfo");
    QCOMPARE(m_project->planInfoModel()->value(table->currentIndex().row(), "plan_name")
                 .toString(),
             QStringLiteral("Foto.jpg"));
}

void TestPLVPlanInfoDialog::planThatCannotBeListedIsNotKept_data()
{
    // Of OG.jpg, the only plan 301 pixels high.
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("ending");
    QTest::newRow("its row") << "INSERT ON plan_info WHEN NEW.plan_name = 'OG.jpg'" << "ABORT";
    // The database's reason, not the file's fault.
    QTest::newRow("its picture") << "INSERT ON plan WHEN NEW.plan_height = 301" << "ABORT";
    QTest::newRow("its picture, transaction ended")
        << "INSERT ON plan WHEN NEW.plan_height = 301" << "ROLLBACK";
}

// A plan whose row cannot be written leaves no picture behind, also when the picture cannot be
// deleted either; the plans before it stay, the files after it are not tried.
void TestPLVPlanInfoDialog::planThatCannotBeListedIsNotKept()
{
    QFETCH(QString, refused);
    QFETCH(QString, ending);
    const QString first = writePicture(m_dir.filePath("EG.jpg"), QSize(600, 300));
    // One pixel higher than the others: a row in table plan holds no name, so the trigger
    // recognises this picture by its height.
    const QString second = writePicture(m_dir.filePath("OG.jpg"), QSize(600, 301));
    const QString third = writePicture(m_dir.filePath("DG.jpg"), QSize(600, 300));
    QVERIFY(plvRefuseWrite(refused, ending));
    // A second trigger under its own name, next to the first. With deletions refused as well, the
    // picture cannot be cleared away by deleting it afterwards; only undoing the transaction gets
    // rid of it.
    QVERIFY(plvRefuseWrite("DELETE ON plan", "ABORT", "refuse_plan"));
    openDialog(-1);
    answerDialogs({{"QFileDialog", chooseFiles({first, second, third})}});
    m_dialog->findChild<QPushButton*>("pbAddPlans")->click();

    // One message for three files: the import stops at the database error, unlike after an
    // unreadable file.
    QCOMPARE(m_answers->count(), 1);
    QVERIFY2(m_answers->boxes().last().text.contains("refused"), qPrintable(m_answers->summary()));
    QCOMPARE(stored("SELECT group_concat(plan_name) FROM plan_info").toString(),
             QStringLiteral("EG.jpg"));
    QCOMPARE(stored("SELECT COUNT(*) FROM plan").toInt(), 1);
    QCOMPARE(m_project->planInfoModel()->rowCount(), 1);
    QVERIFY(!m_project->planInfoModel()->isDirty());
    // The first plan was stored, so the project counts as modified despite the failure.
    QVERIFY(g_projectModified);
}

void TestPLVPlanInfoDialog::newVersion_data()
{
    // Size of the picture to load; an invalid size makes the test write a file that is no picture.
    QTest::addColumn<QSize>("file");
    QTest::addColumn<QSize>("storedSize");
    // Expected place of a marker put at 100 with its transform point at 20 and scale 0.6. The
    // point on the plan is their sum, 120. At half the size it moves to 60, and less the unchanged
    // 20 this gives pos_x 40; the scale halves to 0.3.
    QTest::addColumn<double>("posX");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("refused"); // "write, ending" refused by a trigger, "" for none
    QTest::addColumn<QString>("lastBox");
    const QString question = QStringLiteral("Neue Planversion laden");
    QTest::newRow("half the size") << QSize(2000, 1000) << QSize(2000, 1000) << 40.0 << 0.3
                                   << "" << question;
    // The picture is reduced to 4000 x 2000 before it is stored. That is the size of the old one,
    // so the markers stay where they are.
    QTest::newRow("twice the size, shrunk") << QSize(8000, 4000) << QSize(4000, 2000) << 100.0
                                            << 0.6 << "" << question;
    QTest::newRow("not a picture") << QSize() << QSize(4000, 2000) << 100.0 << 0.6 << ""
                                   << "Fehler Plan Import";
    // The version is stored whole or not at all: the database's message, no word of success,
    // the old picture, date and markers.
    const QSize half(2000, 1000);
    const QSize old(4000, 2000);
    QTest::newRow("the picture cannot be written")
        << half << old << 100.0 << 0.6 << "UPDATE ON plan, ABORT" << QString();
    QTest::newRow("the picture cannot be written, transaction ended")
        << half << old << 100.0 << 0.6 << "UPDATE ON plan, ROLLBACK" << QString();
    QTest::newRow("the date cannot be written")
        << half << old << 100.0 << 0.6 << "UPDATE ON plan_info, ABORT" << QString();
    QTest::newRow("the markers cannot follow")
        << half << old << 100.0 << 0.6 << "UPDATE ON marker, ABORT" << QString();
    QTest::newRow("the marker texts cannot follow, transaction ended")
        << half << old << 100.0 << 0.6 << "UPDATE ON marker_text, ROLLBACK" << QString();
}

// Loads a new picture for an existing plan that has a marker. Size, marker and date must change
// together or stay as they were, in the database as well as in the models, while the plan keeps
// its name and the defect its marker.
void TestPLVPlanInfoDialog::newVersion()
{
    QFETCH(QSize, file);
    QFETCH(QSize, storedSize);
    QFETCH(double, posX);
    QFETCH(double, scale);
    QFETCH(QString, refused);
    QFETCH(QString, lastBox);
    const int plan = addPlan(m_project, m_dir.path(), "EG", QSize(4000, 2000));
    const int other = addPlan(m_project, m_dir.path(), "OG", QSize(600, 300));
    const int defect = addDefect(m_project, "Riss", plan);
    addMarker(m_project, plan, defect, 100, 20, 0.6);
    const int planId = m_project->planInfoModel()->valueById(plan, "plan_id").toInt();
    QString path = m_dir.filePath("neu.jpg");
    if (file.isValid()) {
        writePicture(path, file);
    } else {
        QFile broken(path);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("no picture");
    }
    if (!refused.isEmpty())
        QVERIFY(plvRefuseWrite(refused.section(", ", 0, 0), refused.section(", ", 1)));
    openDialog(-1);
    // The preview shows another plan than the selected one.
    auto* table = m_dialog->findChild<QTableView*>("tvPlanInfo");
    table->setCurrentIndex(
        m_project->planInfoModel()->index(m_project->planInfoModel()->rowForId(other), 1));
    QCOMPARE(m_dialog->previewPixmap().size(), QSize(600, 300));
    // Moves the selection but not the current cell, so selection and preview now differ. The new
    // version must go to the selected plan.
    selectPlans({plan});
    g_projectModified = false;
    // No answers are queued, so the boxes are answered with Abort, and the version is stored
    // nevertheless.
    m_answers->setDefaultAnswer(QMessageBox::Abort);
    answerDialogs({{"QFileDialog", chooseFiles({path})}});
    m_dialog->findChild<QPushButton*>("pbNewPlanVersion")->click();

    QCOMPARE(m_project->planSize(planId), storedSize);
    const QString marker = "SELECT %1 FROM marker WHERE defect_id = ?";
    QCOMPARE(stored(marker.arg("pos_x"), defect).toDouble(), posX);
    // The transform point belongs to the marker itself and is not scaled with the plan.
    QCOMPARE(stored(marker.arg("transform_point_x"), defect).toDouble(), 20.0);
    QCOMPARE(stored(marker.arg("scale_factor"), defect).toDouble(), scale);
    QCOMPARE(stored("SELECT scale_factor FROM marker_text WHERE defect_id = ?", defect)
                 .toDouble(),
             scale);
    QCOMPARE(m_answers->boxes().last().title, lastBox);
    if (lastBox.isEmpty())
        QVERIFY2(m_answers->boxes().last().text.contains("refused"),
                 qPrintable(m_answers->summary()));
    const bool changed = lastBox == QLatin1String("Neue Planversion laden");
    QCOMPARE(g_projectModified, changed);
    const QDate date = stored("SELECT date FROM plan_info WHERE id = ?", plan).toDate();
    // The plan has this date from the start: a loaded version replaces it, a failed one leaves it.
    QCOMPARE(date == QDate(2026, 1, 5), !changed);
    QCOMPARE(m_project->planInfoModel()->valueById(plan, "date").toString(),
             dateToString(date));
    // A marker view reads the model, so the moved position must have arrived there too and not
    // only in the table.
    QCOMPARE(m_project->markerModel()->valueById(m_project->markerIdsOfDefect(defect).value(0),
                                                 "pos_x")
                 .toDouble(),
             posX);
    QVERIFY(!m_project->planInfoModel()->isDirty());
    QVERIFY(!m_project->markerModel()->isDirty());
    QVERIFY(!m_project->markerTextModel()->isDirty());
    if (file.isValid())
        QCOMPARE(m_dialog->previewPixmap().size(), storedSize);
    QCOMPARE(stored("SELECT plan_name FROM plan_info WHERE id = ?", plan).toString(),
             QStringLiteral("EG"));
}

void TestPLVPlanInfoDialog::planDataEditorReturnsItsTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("button");
    // Value of QDialog::result(): 1 for accepted, 0 for rejected.
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("resultName");
    QTest::addColumn<QDate>("resultDate");
    // The leading space is kept; the name is returned as typed.
    QTest::newRow("OK with a name") << " A 1" << "" << "pbOk" << 1 << " A 1" << QDate();
    QTest::newRow("OK with a date only") << "" << "05.03.2026" << "pbOk" << 1 << ""
                                         << QDate(2026, 3, 5);
    // With no name and no date there is nothing to return, so OK counts as rejected here.
    QTest::newRow("OK with nothing") << "" << "" << "pbOk" << 0 << "" << QDate();
    // Cancel empties the values, while Escape leaves those that were set before the editor was
    // opened; neither returns the typed text.
    QTest::newRow("Cancel") << "A" << "05.03.2026" << "pbCancel" << 0 << "" << QDate();
    QTest::newRow("Escape") << "B" << "" << "" << 0 << "Vorgabe.pdf" << QDate(2026, 1, 2);
}

// Presets a name and a date, overwrites both fields and leaves by the button of the row. What the
// getters return afterwards shows whether the typed, the preset or no values count.
void TestPLVPlanInfoDialog::planDataEditorReturnsItsTable()
{
    QFETCH(QString, name);
    QFETCH(QString, date);
    QFETCH(QString, button);
    QFETCH(int, result);
    QFETCH(QString, resultName);
    QFETCH(QDate, resultDate);
    PLVPlanInfoEditor editor(m_window.get());
    editor.setPlanName("Vorgabe.pdf");
    editor.setDate(QDate(2026, 1, 2));
    editor.show();
    editor.findChild<QLineEdit*>("lePlanName")->setText(name);
    editor.findChild<QLineEdit*>("deDate")->setText(date);
    // An empty button name stands for the Escape key.
    if (button.isEmpty())
        QTest::keyClick(&editor, Qt::Key_Escape);
    else
        editor.findChild<QPushButton*>(button)->click();
    QCOMPARE(editor.result(), result);
    QCOMPARE(editor.planName(), resultName);
    // No row enters an index, so it stays empty whichever way the editor is left.
    QCOMPARE(editor.planIndex(), QString());
    QCOMPARE(editor.date(), resultDate);
}

PLV_REGISTER_TEST(TestPLVPlanInfoDialog)
#include "TestPLVPlanInfoDialog.moc"
