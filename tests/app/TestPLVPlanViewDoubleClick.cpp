/*
 * Checks which modal dialogs come up when a defect without a plan is double-clicked in the plan
 * view, or when a menu command is triggered, and what the project database holds afterwards. The
 * dialogs run inside the call that opens them, so each test first starts timers that watch for the
 * active modal widget and answer it, and only then sends the click or triggers the command. Shared
 * counters and strings carry what the timers saw back to the test body, which compares them once
 * the call has returned.
 */
#include "PLVGlobals.h"
#include "PLVMainWindow.h"
#include "PLVPlanGraphicsView.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTableView.h"
#include "PLVTestHelper.h"
#include "PLVTestMainWindow.h"
#include "PLVTestPictures.h"
#include "PLVTestRegistry.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {
// Answers the dialogs of the given classes in order as they appear, counting them. It waits as
// long as the steps before take, until owner goes.
void answerDialogs(QList<QPair<const char*, std::function<void(QWidget*)>>> steps,
                   std::shared_ptr<int> done, QObject* owner)
{
    // As a child of owner the timer dies with it, so steps whose dialog never appeared stop being
    // polled when the test drops its owner.
    auto* timer = new QTimer(owner);
    // The lambda holds copies that it cannot change; through the shared pointers it keeps one
    // queue and one list of answered dialogs across all ticks.
    auto queue = std::make_shared<decltype(steps)>(steps);
    auto seen = std::make_shared<QList<QPointer<QWidget>>>();
    QObject::connect(timer, &QTimer::timeout, [=]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (queue->isEmpty()) {
            timer->stop();
            timer->deleteLater();
            return;
        }
        // Only the class at the head of the queue is answered, any other dialog is left alone.
        // That lets two calls poll side by side, one waiting for the list and one for the editor.
        if (!plvModalReady(modal) || !modal->inherits(queue->first().first))
            return;
        // An answered dialog can still be the active one at the next tick. Without this check, a
        // second step for the same class would be spent on the same dialog instead of on a new
        // one. The guarded pointers turn null when a dialog is destroyed, so a later dialog at the
        // same address still counts as new.
        for (const QPointer<QWidget>& widget : *seen) {
            if (widget == modal)
                return;
        }
        seen->append(modal);
        ++*done;
        queue->takeFirst().second(modal);
    });
    timer->start(10);
}

// Only the pointer to name is captured, so it has to outlive the step; string literals do. The
// button has to exist in the dialog under that name.
std::function<void(QWidget*)> click(const char* name)
{
    return [name](QWidget* dialog) { dialog->findChild<QPushButton*>(name)->click(); };
}
}

// A double click in the main window's plan view on a defect without a plan: the plan list, and
// after an assignment at once the plan editor on the new plan.
class TestPLVPlanViewDoubleClick : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around each data row, so each row starts with its own window
    // and project.
    void init();
    void cleanup();

    void doubleClickWithoutPlan_data();
    void doubleClickWithoutPlan();
    void menuCommandsOpenTheirDialogs_data();
    void menuCommandsOpenTheirDialogs();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<PLVMainWindow> m_window;
    PLVMessageBoxAnswerer* m_answers = nullptr;
    // Ids of the one defect and the one plan entry that init creates; the checks after the click
    // look for them in the database.
    int m_defect = -1;
    int m_plan = -1;
    // Owns the answering of dialogs, which ends with the test.
    std::unique_ptr<QObject> m_steps;
};

void TestPLVPlanViewDoubleClick::init()
{
    // The window before goes first: it closes the project connection that the new one opens.
    m_window.reset();
    m_window.reset(new PLVTestMainWindow);
    m_answers = new PLVMessageBoxAnswerer(QMessageBox::Ok, this);
    m_steps.reset(new QObject);
    PLVProject* project = m_window->project();
    const QString file = m_dir.filePath("EG.jpg");
    QVERIFY(PLVTestPictures::writeFile(
        file, PLVTestPictures::jpeg(PLVTestPictures::quarters(QSize(1200, 600)))));
    // Two records make up a plan: the stored picture, whose id is planId, and the plan entry that
    // refers to it. m_plan keeps the id of the entry, because that is what a defect's plan_info_id
    // is compared with.
    const int planId = project->storePlanFromFile(file, -1, false, -1);
    const int planRow = project->appendPlanInfo(planId, "EG", "", QDate());
    m_plan = project->planInfoModel()->value(planRow, "id").toInt();
    QVERIFY(project->planInfoModel()->submitChanges());
    const int row = project->appendDefect();
    // An appended row has its id before it is submitted, so it can be read here and used
    // afterwards to find the row again.
    m_defect = project->defectModel()->value(row, "id").toInt();
    QVERIFY(project->defectModel()->submitChanges());
    m_window->show();
    auto* table = m_window->findChild<QTableView*>("tvDefects");
    table->setCurrentIndex(
        project->defectModel()->index(project->defectModel()->rowForId(m_defect), 1));
    // The hint that the defect has no plan.
    for (QLabel* label : m_window->form().gvPlan->findChildren<QLabel*>())
        label->show();
}

void TestPLVPlanViewDoubleClick::cleanup()
{
    // The timers go first, so none of them can tick while the window is being torn down.
    m_steps.reset();
    delete m_answers;
    m_window.reset();
}

void TestPLVPlanViewDoubleClick::doubleClickWithoutPlan_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("assign");
    QTest::newRow("viewport, plan assigned") << "viewport" << true;
    QTest::newRow("viewport, list closed") << "viewport" << false;
    // The hint covers nearly the whole view: most double clicks land on it.
    QTest::newRow("hint, plan assigned") << "hint" << true;
    QTest::newRow("hint, list closed") << "hint" << false;
    // Press, release, press and release at the window, delivered to the widget on top.
    QTest::newRow("hint through the window, list closed") << "window" << false;
}

void TestPLVPlanViewDoubleClick::doubleClickWithoutPlan()
{
    QFETCH(QString, where);
    QFETCH(bool, assign);
    auto lists = std::make_shared<int>(0);
    auto editors = std::make_shared<int>(0);
    PLVProject* project = m_window->project();
    const int plan = m_plan;
    // Two steps for the list although one list is expected: should it open a second time, it is
    // closed and counted, and the comparison below fails instead of the test hanging in a modal
    // dialog.
    answerDialogs({{"PLVPlanInfoDialog",
                    [=](QWidget* dialog) {
                        if (!assign) {
                            click("pbClose")(dialog);
                            return;
                        }
                        auto* table = dialog->findChild<QTableView*>("tvPlanInfo");
                        table->selectRow(project->planInfoModel()->rowForId(plan));
                        click("pbAssignPlanToDefect")(dialog);
                    }},
                   {"PLVPlanInfoDialog", click("pbClose")}},
                  lists, m_steps.get());
    answerDialogs({{"PLVPlanEditor", click("pbOk")}}, editors, m_steps.get());
    QCOMPARE(m_window->currentDefectRow(), 0);
    auto* hint = m_window->form().gvPlan->findChild<QLabel*>("noPlanLabel");
    QVERIFY(hint->isVisible());
    const QPoint onHint = hint->rect().center();
    if (where == "viewport") {
        // Without a position the click goes to the centre of the viewport, and it is sent to that
        // widget directly even where the hint lies above it.
        QTest::mouseDClick(m_window->form().gvPlan->viewport(), Qt::LeftButton);
    } else if (where == "hint") {
        QTest::mouseDClick(hint, Qt::LeftButton, Qt::NoModifier, onHint);
    } else {
        QWidget* window = m_window.get();
        // An event sent to the window goes to the topmost child at that point, so the hint has to
        // be that child for this row to test it.
        QCOMPARE(window->childAt(hint->mapTo(window, onHint)), hint);
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           hint->mapTo(window, onHint));
    }

    QCOMPARE(*lists, 1);
    QCOMPARE(*editors, assign ? 1 : 0);
    QCOMPARE(m_window->currentDefectRow(), 0);
    QSqlQuery query(PLVProject::database());
    query.prepare("SELECT plan_info_id FROM defect WHERE id = ?");
    query.addBindValue(m_defect);
    QVERIFY(query.exec() && query.next());
    // A defect without a plan reads as 0 when the column is NULL; that and any negative value
    // become -1, so both outcomes compare against one number.
    QCOMPARE(query.value(0).toInt() > 0 ? query.value(0).toInt() : -1, assign ? m_plan : -1);
    query.prepare("SELECT COUNT(*) FROM marker WHERE defect_id = ?");
    query.addBindValue(m_defect);
    QVERIFY(query.exec() && query.next());
    QCOMPARE(query.value(0).toInt(), assign ? 1 : 0);
}

void TestPLVPlanViewDoubleClick::menuCommandsOpenTheirDialogs_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("title");
    QTest::newRow("plans") << "actionEditPlanTable" << "Pläne";
    QTest::newRow("plan size") << "actionSettingsPlanSize" << "Bildgröße Pläne";
    QTest::newRow("photo size") << "actionSettingsImageSize" << "Bildgröße Fotos";
}

void TestPLVPlanViewDoubleClick::menuCommandsOpenTheirDialogs()
{
    QFETCH(QString, action);
    QFETCH(QString, title);
    auto* command = m_window->findChild<QAction*>(action);
    QVERIFY(command->isEnabled());
    auto shown = std::make_shared<QString>();
    auto done = std::make_shared<int>(0);
    // QDialog matches every class derived from it, so one step serves all three commands. If no
    // dialog appears, the text stays empty and the comparison with the title fails.
    answerDialogs({{"QDialog",
                    [shown](QWidget* dialog) {
                        *shown = dialog->windowTitle();
                        static_cast<QDialog*>(dialog)->reject();
                    }}},
                  done, m_steps.get());
    // Returns only after the timer has rejected the dialog, so the title is already there for the
    // next line.
    command->trigger();
    QCOMPARE(*shown, title);
}

PLV_REGISTER_TEST(TestPLVPlanViewDoubleClick)
#include "TestPLVPlanViewDoubleClick.moc"
