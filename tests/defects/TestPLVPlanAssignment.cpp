/*
 * Drives a PLVDefectEditor through its own widgets and then checks which plan and markers the
 * defect ends up with. A test opens the editor, queues answers for the dialogs to come, picks a
 * combo box entry or clicks a button, and closes with OK or Cancel. The answers have to be queued
 * first, because the dialogs open and close inside the call that triggers them. Window, project,
 * plan ids and defect id are shared through members that init sets anew, so no test builds on what
 * another one stored.
 */
#include "PLVDefectEditor.h"
#include "PLVGlobals.h"
#include "PLVMainWindow.h"
#include "PLVPlanEditor.h"
#include "PLVPlanGraphicsScene.h"
#include "PLVPlanGraphicsView.h"
#include "PLVPlanInfoDialog.h"
#include "PLVPlanInfoEditor.h"
#include "PLVPlanTestSupport.h"
#include "PLVTestHelper.h"
#include "PLVTestMainWindow.h"
#include "PLVTestRegistry.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace PLVPlanTest;

// The plan assignment of the defect editor on a created project with the plans EG and OG: a
// defect on EG with a marker and a text, and what OK and Cancel keep of each way to change it.
class TestPLVPlanAssignment : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init before and cleanup after each test function, and for data-driven ones
    // around each row, so a row never sees the plans or markers of the row before.
    void init();
    void cleanup();

    // Qt Test pairs a slot ending in _data with the test of the same name; renaming one without
    // the other leaves the test without its rows.
    void removingTheAssignment_data();
    void removingTheAssignment();
    void removalThatCannotBeStoredKeepsPlanAndMarkers_data();
    void removalThatCannotBeStoredKeepsPlanAndMarkers();
    void newPdfPlanStaysAfterAcceptedEditorAndCancel();
    void failingNewPlanAddsNoEntry_data();
    void failingNewPlanAddsNoEntry();
    void otherPlanOfTheList_data();
    void otherPlanOfTheList();
    void ownPlanChosenAgainKeepsItsMarkers();
    void removedMarkersAreGoneFromThePlanShown();
    void markersEndOnTheDefectsPlanOnly();
    void planListRemovingTheOwnPlanOpensNoEditor();
    void planListStoresOnlyThePlanColumns();
    void cancelShowsWhatThePlanListStoredForOthers();

private:
    void openEditor();
    void choose(int data);
    QPushButton* button(QDialogButtonBox::StandardButton which) const;

    // Lives as long as the test object, not just for one test: files written here are still
    // present when the next test runs.
    QTemporaryDir m_dir;
    // Declared before m_editor, so it is destroyed after it; the editor is built with a pointer to
    // this window.
    std::unique_ptr<PLVMainWindow> m_window;
    std::unique_ptr<PLVDefectEditor> m_editor;
    // Deleted by cleanup and created again by init, so count() covers the message boxes of one
    // test only.
    PLVMessageBoxAnswerer* m_answers = nullptr;
    // Borrowed from m_window and valid only until that window is reset.
    PLVProject* m_project = nullptr;
    int m_eg = -1;
    int m_og = -1;
    int m_defect = -1;
};

void TestPLVPlanAssignment::init()
{
    // The window before goes first: it closes the project connection that the new one opens.
    m_window.reset();
    // The separate reset() above is needed: reset(new ...) alone would construct the new window
    // first and delete the old one afterwards.
    m_window.reset(new PLVTestMainWindow);
    // Ok is the standing answer; a test that wants another one enqueues it before the box appears.
    m_answers = new PLVMessageBoxAnswerer(QMessageBox::Ok, this);
    m_project = m_window->project();
    m_eg = addPlan(m_project, m_dir.path(), "EG", QSize(1200, 600));
    m_og = addPlan(m_project, m_dir.path(), "OG", QSize(1200, 600));
    m_defect = addDefect(m_project, "Riss im Putz", m_eg);
    // This single marker makes markersOf return 2, since the marker and its text both count. The
    // tests therefore expect 2 for kept markers and 0 for removed ones.
    addMarker(m_project, m_eg, m_defect);
    // Cleared last, because a test that checks the flag must see only its own changes and not
    // those of the setup.
    g_projectModified = false;
}

// Also runs after a failed check, which leaves the test early with the editor possibly still open.
// The editor goes first, while the window and project it was given still exist, and the window
// goes last.
void TestPLVPlanAssignment::cleanup()
{
    m_editor.reset();
    endAnswering();
    delete m_answers;
    m_window.reset();
}

// Uses show(), which returns at once, so the test can go on operating the open editor. The defect
// is looked up by its id, so its row in the model does not matter.
void TestPLVPlanAssignment::openEditor()
{
    PLVSqlTableModel* defects = m_project->defectModel();
    m_editor = std::make_unique<PLVDefectEditor>(defects->cellIndexById(m_defect, "description"),
                                                 m_project, defects, nullptr, m_defect,
                                                 m_window.get());
    m_editor->show();
}

// Picks an entry by its data: -3 removes the assignment, -2 adds a plan from a file, and other
// values are plan_info ids. A failed QVERIFY in here leaves only this helper; the test is marked
// as failed but continues.
void TestPLVPlanAssignment::choose(int data)
{
    auto* combo = m_editor->findChild<QComboBox*>("cbxPlan");
    const int index = combo->findData(data);
    QVERIFY(index >= 0);
    // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so the
    // signal is emitted by hand afterwards.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Finds the button by its standard role, so its caption and language do not matter. Needs an
// editor opened by openEditor.
QPushButton* TestPLVPlanAssignment::button(QDialogButtonBox::StandardButton which) const
{
    return m_editor->findChild<QDialogButtonBox*>("buttonBox")->button(which);
}

void TestPLVPlanAssignment::removingTheAssignment_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("Cancel restores plan and markers") << false;
    QTest::newRow("OK stores no plan, no markers") << true;
}

void TestPLVPlanAssignment::removingTheAssignment()
{
    QFETCH(bool, ok);
    openEditor();
    // The removal shows in the editor at once, before OK or Cancel: no entry is selected and the
    // plan editor cannot be opened.
    choose(-3);
    QVERIFY(!m_editor->findChild<QPushButton*>("pbPlanEditor")->isEnabled());
    QCOMPARE(m_editor->findChild<QComboBox*>("cbxPlan")->currentIndex(), -1);
    button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    // planInfoOf gives -1 for a defect without a plan.
    QCOMPARE(planInfoOf(m_defect), ok ? -1 : m_eg);
    QCOMPARE(markersOf(m_defect), ok ? 0 : 2);
    QCOMPARE(g_projectModified, ok);
}

void TestPLVPlanAssignment::removalThatCannotBeStoredKeepsPlanAndMarkers_data()
{
    // Adds the column "ending" that the test fetches. The text has to contain "refused", the word
    // the test looks for in the message box.
    plvAddRefusalEndings(QStringLiteral("marker text refused"));
}

// OK stores the defect with its plan and markers in one transaction: when the last of them
// cannot be written, the defect keeps its plan and markers, and the dialog stays open with the
// removal for the next OK, which also takes what is typed in the meantime.
void TestPLVPlanAssignment::removalThatCannotBeStoredKeepsPlanAndMarkers()
{
    QFETCH(QString, ending);
    QVERIFY(plvRefuseWrite("DELETE ON marker_text", ending));
    openEditor();
    choose(-3);
    button(QDialogButtonBox::Ok)->click();

    QCOMPARE(m_answers->count(), 1);
    QVERIFY2(m_answers->boxes().last().text.contains("refused"), qPrintable(m_answers->summary()));
    QVERIFY(m_editor->isVisible());
    QCOMPARE(planInfoOf(m_defect), m_eg);
    QCOMPARE(markersOf(m_defect, m_eg), 2);
    QVERIFY(!g_projectModified);

    // Lifts the refusal so that the second OK can succeed. "refuse" is the trigger's name when
    // plvRefuseWrite is given no other.
    QVERIFY(QSqlQuery(PLVProject::database()).exec("DROP TRIGGER refuse"));
    auto* room = m_editor->findChild<QLineEdit*>("leRoomName");
    room->setFocus();
    room->selectAll();
    // Real key strokes instead of setText, so the line edit reports them as user input
    // (textEdited). With everything selected, they replace the old content.
    QTest::keyClicks(room, "Keller");
    button(QDialogButtonBox::Ok)->click();
    QVERIFY(!m_editor->isVisible());
    // Still the one box of the first attempt; the second OK raised none.
    QCOMPARE(m_answers->count(), 1);
    QCOMPARE(stored("SELECT roomname FROM defect WHERE id = ?", m_defect).toString(),
             QStringLiteral("Keller"));
    QCOMPARE(planInfoOf(m_defect), -1);
    QCOMPARE(markersOf(m_defect), 0);
    QVERIFY(g_projectModified);
}

void TestPLVPlanAssignment::newPdfPlanStaysAfterAcceptedEditorAndCancel()
{
    // Inner dots and a mixed-case suffix on purpose: a name cut at the first dot would be just
    // "Grundriss", and a case-sensitive check for "pdf" would not match.
    const QString pdf = writePdf(m_dir.filePath("Grundriss.EG.v2.PdF"));
    openEditor();
    // Held by a shared_ptr because the handler is stored and called later; its copy keeps the
    // string alive independently of this scope.
    auto info = std::make_shared<QString>();
    answerDialogs({{"QFileDialog", chooseFiles({pdf})},
                   {"PLVPlanInfoEditor",
                    [info](QWidget* dialog) {
                        *info = dialog->findChild<QLineEdit*>("lePlanName")->text();
                        dialog->findChild<QLineEdit*>("lePlanIndex")->setText("c");
                        click("pbOk")(dialog);
                    }},
                   {"PLVPlanEditor", click("pbOk")}});
    choose(-2);
    QCOMPARE(*info, QStringLiteral("Grundriss.EG.v2.PdF"));
    QVERIFY2(m_answers->count() == 1, qPrintable(m_answers->summary()));  // "Plan austauschen"
    const int planInfoId =
        stored("SELECT id FROM plan_info WHERE plan_name = 'Grundriss.EG.v2.PdF'").toInt();
    // Without a matching row the query result converts to 0, so this also proves that the plan was
    // stored.
    QVERIFY(planInfoId > 0);
    QCOMPARE(stored("SELECT plan_index FROM plan_info WHERE id = ?", planInfoId).toString(),
             QStringLiteral("c"));
    QCOMPARE(m_editor->findChild<QComboBox*>("cbxPlan")->currentData().toInt(), planInfoId);

    // Cancel does not take the new plan back: the plan stays assigned and both marker rows have
    // moved from EG to it.
    button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(planInfoOf(m_defect), planInfoId);
    QCOMPARE(markersOf(m_defect, planInfoId), 2);
    QCOMPARE(markersOf(m_defect, m_eg), 0);
}

void TestPLVPlanAssignment::failingNewPlanAddsNoEntry_data()
{
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QString>("told");
    QTest::newRow("not a picture") << false << "Fehler Plan Import";
    // Its picture goes with it, also when a picture cannot be deleted.
    QTest::newRow("the row cannot be written") << true << "refused";
}

// The first row fails on the file's content, the second on writing plan_info although the picture
// is valid. Both must leave the combo box, the tables and the model as they were.
void TestPLVPlanAssignment::failingNewPlanAddsNoEntry()
{
    QFETCH(bool, picture);
    QFETCH(QString, told);
    const QString path = m_dir.filePath("neu.jpg");
    if (picture) {
        writePicture(path, QSize(600, 300));
        QVERIFY(plvRefuseWrite("INSERT ON plan_info"));
        // Needs a trigger name of its own to exist beside the first one. With deletes on plan
        // refused, the count of 2 below cannot come from deleting the new picture again.
        QVERIFY(plvRefuseWrite("DELETE ON plan", "ABORT", "refuse_plan"));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("no picture");
    }
    openEditor();
    auto* combo = m_editor->findChild<QComboBox*>("cbxPlan");
    const int entries = combo->count();
    answerDialogs({{"QFileDialog", chooseFiles({path})},
                   {"PLVPlanInfoEditor", click("pbOk")}});
    choose(-2);
    // "Plan austauschen", then why.
    QCOMPARE(m_answers->count(), 2);
    QVERIFY2(m_answers->summary().contains(told), qPrintable(m_answers->summary()));
    QCOMPARE(combo->count(), entries);
    QCOMPARE(combo->currentData().toInt(), m_eg);
    QCOMPARE(stored("SELECT COUNT(*) FROM plan_info").toInt(), 2);
    QCOMPARE(stored("SELECT COUNT(*) FROM plan").toInt(), 2);
    // The model is checked besides the table: an insert left pending would give 3 rows or a dirty
    // model, and a later submit could still write it.
    QCOMPARE(m_project->planInfoModel()->rowCount(), 2);
    QVERIFY(!m_project->planInfoModel()->isDirty());
    QVERIFY(!g_projectModified);
}

void TestPLVPlanAssignment::otherPlanOfTheList_data()
{
    QTest::addColumn<int>("replace");
    QTest::addColumn<QString>("editorButton");
    QTest::addColumn<int>("plan");
    QTest::addColumn<int>("markersOnOg");
    // Refusing the exchange leaves EG with its 2. Once it is agreed to, OG stays the plan even if
    // the plan editor is cancelled, but then neither plan has markers.
    QTest::newRow("refused") << int(QMessageBox::Abort) << QString() << 0 << 0;
    QTest::newRow("editor accepted") << int(QMessageBox::Ok) << "pbOk" << 1 << 2;
    QTest::newRow("editor cancelled") << int(QMessageBox::Ok) << "pbCancel" << 1 << 0;
}

void TestPLVPlanAssignment::otherPlanOfTheList()
{
    QFETCH(int, replace);
    QFETCH(QString, editorButton);
    QFETCH(int, plan);
    QFETCH(int, markersOnOg);
    m_answers->enqueue(QMessageBox::StandardButton(replace));
    openEditor();
    auto editorRuns = std::make_shared<int>(0);
    if (!editorButton.isEmpty())
        answerDialogs({{"PLVPlanEditor", click(editorButton == "pbOk" ? "pbOk" : "pbCancel")}},
                      editorRuns);
    choose(m_og);
    // The dialogs are finished when choose returns, so the count is final here. A refused exchange
    // must not open the plan editor at all.
    QCOMPARE(*editorRuns, editorButton.isEmpty() ? 0 : 1);
    QCOMPARE(m_editor->findChild<QComboBox*>("cbxPlan")->currentData().toInt(),
             plan ? m_og : m_eg);
    button(QDialogButtonBox::Ok)->click();
    QCOMPARE(planInfoOf(m_defect), plan ? m_og : m_eg);
    QCOMPARE(markersOf(m_defect, m_eg), plan ? 0 : 2);
    QCOMPARE(markersOf(m_defect, m_og), markersOnOg);
}

// Choosing the current plan exchanges nothing, so no question is asked, but the plan editor still
// opens. Cancelling it keeps the 2 on EG, whereas cancelling after a change to OG leaves none.
void TestPLVPlanAssignment::ownPlanChosenAgainKeepsItsMarkers()
{
    openEditor();
    auto editorRuns = std::make_shared<int>(0);
    answerDialogs({{"PLVPlanEditor", click("pbCancel")}}, editorRuns);
    choose(m_eg);
    QCOMPARE(*editorRuns, 1);
    QCOMPARE(m_answers->count(), 0);
    QVERIFY(m_editor->findChild<QPushButton*>("pbPlanEditor")->isEnabled());
    button(QDialogButtonBox::Ok)->click();
    QCOMPARE(planInfoOf(m_defect), m_eg);
    QCOMPARE(markersOf(m_defect, m_eg), 2);
}

// The assignment removed, then the same plan chosen again: the old marker's row is still in
// the model, pending removal, and must neither show on the plan nor count as the defect's.
void TestPLVPlanAssignment::removedMarkersAreGoneFromThePlanShown()
{
    openEditor();
    choose(-3);
    QCOMPARE(m_project->markerIdsOfDefect(m_defect).size(), 0);
    // Starts at -1 so that a plan editor that never opened differs from one that showed no
    // markers.
    auto shown = std::make_shared<int>(-1);
    answerDialogs({{"PLVPlanEditor", [shown](QWidget* dialog) {
                        auto* view = dialog->findChild<PLVPlanGraphicsView*>("gvPlanEditor");
                        *shown = static_cast<PLVPlanGraphicsScene*>(view->scene())
                                     ->markerItems()
                                     .size();
                        click("pbOk")(dialog);
                    }}});
    choose(m_eg);
    QCOMPARE(*shown, 1);  // the new default marker only
    button(QDialogButtonBox::Ok)->click();
    // The new marker and its text; had the old pair survived, the result would be 4.
    QCOMPARE(markersOf(m_defect, m_eg), 2);
}

// EG to OG with the editor cancelled, then "Marker bearbeiten" cancelled: the old markers,
// brought back by the second Cancel, must not stay on EG.
void TestPLVPlanAssignment::markersEndOnTheDefectsPlanOnly()
{
    openEditor();
    // One entry for each opening: the first is used up by choose, the second by the click on
    // pbPlanEditor.
    answerDialogs({{"PLVPlanEditor", click("pbCancel")}, {"PLVPlanEditor", click("pbCancel")}});
    choose(m_og);
    m_editor->findChild<QPushButton*>("pbPlanEditor")->click();
    button(QDialogButtonBox::Ok)->click();
    QCOMPARE(planInfoOf(m_defect), m_og);
    QCOMPARE(markersOf(m_defect, m_eg), 0);
}

void TestPLVPlanAssignment::planListRemovingTheOwnPlanOpensNoEditor()
{
    openEditor();
    auto editorRuns = std::make_shared<int>(0);
    // The PLVPlanEditor answer is there to catch a mistake: if that editor did open, it would be
    // answered and counted, giving 2 instead of 1.
    answerDialogs({{"PLVPlanInfoDialog",
                    [](QWidget* dialog) {
                        // The defect's plan is the current row; remove it, then close.
                        dialog->findChild<QPushButton*>("pbRemovePlans")->click();
                        click("pbClose")(dialog);
                    }},
                   {"PLVPlanEditor", click("pbOk")}},
                  editorRuns);
    m_editor->findChild<QPushButton*>("pbPlanDialog")->click();
    QCOMPARE(*editorRuns, 1);  // the plan list only
    QVERIFY(!m_editor->findChild<QPushButton*>("pbPlanEditor")->isEnabled());
    QCOMPARE(m_editor->findChild<QComboBox*>("cbxPlan")->findData(m_eg), -1);
    // Cancel does not bring the plan back, since the list has already stored its removal; of the 2
    // plans only OG remains.
    button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(planInfoOf(m_defect), -1);
    QCOMPARE(markersOf(m_defect), 0);
    QCOMPARE(stored("SELECT COUNT(*) FROM plan_info").toInt(), 1);
}

void TestPLVPlanAssignment::planListStoresOnlyThePlanColumns()
{
    openEditor();
    // An unsaved edit that must not slip into the database when the plan list stores the new
    // assignment.
    m_editor->findChild<QTextEdit*>("teDescription")->setPlainText("Nicht gespeichert");
    answerDialogs({{"PLVPlanInfoDialog",
                    [this](QWidget* dialog) {
                        auto* table = dialog->findChild<QTableView*>("tvPlanInfo");
                        // The model's row is used directly as the table's row, which holds as long
                        // as the table shows the rows in model order.
                        const int row =
                            m_project->planInfoModel()->rowForId(m_og);
                        table->selectRow(row);
                        click("pbAssignPlanToDefect")(dialog);
                    }},
                   {"PLVPlanEditor", click("pbOk")}});
    m_editor->findChild<QPushButton*>("pbPlanDialog")->click();
    QCOMPARE(m_editor->findChild<QComboBox*>("cbxPlan")->currentData().toInt(), m_og);
    // Cancel discards the description only; the plan assigned from the list and the markers placed
    // on it stay.
    button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(stored("SELECT description FROM defect WHERE id = ?", m_defect).toString(),
             QStringLiteral("Riss im Putz"));
    QCOMPARE(planInfoOf(m_defect), m_og);
    QCOMPARE(markersOf(m_defect, m_og), 2);
    QCOMPARE(markersOf(m_defect, m_eg), 0);
}

// The plan list removed OG, the plan of another defect, while the editor was open: after the
// editor's Cancel the model shows that defect without a plan, as the file has it.
void TestPLVPlanAssignment::cancelShowsWhatThePlanListStoredForOthers()
{
    // Added before the editor opens, so that the removal of OG affects a defect other than the one
    // being edited.
    const int other = addDefect(m_project, "Anderer Mangel", m_og);
    openEditor();
    answerDialogs({{"PLVPlanInfoDialog", [this](QWidget* dialog) {
                        auto* table = dialog->findChild<QTableView*>("tvPlanInfo");
                        table->selectRow(m_project->planInfoModel()->rowForId(m_og));
                        dialog->findChild<QPushButton*>("pbRemovePlans")->click();
                        click("pbClose")(dialog);
                    }}});
    m_editor->findChild<QPushButton*>("pbPlanDialog")->click();
    button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(planInfoOf(other), -1);
    // The line above checks planInfoOf, this one the defect model, which must not go back to the
    // old plan id on Cancel.
    QCOMPARE(m_project->defectModel()->valueById(other, "plan_info_id").toInt(), -1);
    QCOMPARE(planInfoOf(m_defect), m_eg);
}

// The .moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
PLV_REGISTER_TEST(TestPLVPlanAssignment)
#include "TestPLVPlanAssignment.moc"
