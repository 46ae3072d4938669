/*
 * Drives a real main window through a fixture and checks what its plan view then holds: scene
 * items, scales, the pixmap, the hint label and button states. Before each test, and before each
 * row of a data-driven one, init() builds a window with three plans and five defects, keeping
 * their ids in members that the test bodies use to select rows. One path shows a plan by selecting
 * a defect, another by calling the window's own methods directly. Tests that close, open or save
 * the project also check what happens at once and what only after events are processed. The resize
 * test replaces the fixture, because it needs another language.
 */
#include "PLVDefectWindowFixture.h"
#include "PLVGlobals.h"
#include "PLVMainWindow.h"
#include "PLVMarkerItem.h"
#include "PLVMarkerTextItem.h"
#include "PLVPlanGraphicsScene.h"
#include "PLVPlanGraphicsView.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTableView.h"
#include "PLVTestLanguage.h"
#include "PLVTestRegistry.h"
#include "PLVTooltips.h"

#include <QLabel>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>

#include <memory>

// The plan view of the main window: which plan it shows for the current defect, with which
// markers and texts at which scale, the hint for a defect without plan, and its two buttons.
class TestPLVPlanViewDisplay : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again for each data row, so no row sees
    // what an earlier one changed.
    void init();
    void cleanup();

    void rowChangeShowsThePlanOfTheDefect_data();
    void rowChangeShowsThePlanOfTheDefect();
    void showPlanOfDefectLaysTheHintOverTheWholeView();
    void wholePlanButtonFitsThePlanAgainAfterWheelZoom();
    void zoomHelpShowsItsTextAlsoWithHelpTextsOff();
    void withoutProjectNothingIsShownAndQueriesGiveMinusOne();
    void openedProjectShowsItsTableFirstThenThePlanOfTheFirstRow();
    void saveShowsThePictureAgainAndReadsTheMarkersAgain_data();
    void saveShowsThePictureAgainAndReadsTheMarkersAgain();
    void noPlanHintFitsTheViewAfterTheWindowIsResized_data();
    void noPlanHintFitsTheViewAfterTheWindowIsResized();

private:
    // Fetched through the fixture on each call, so it stays right after a test has replaced the
    // fixture.
    PLVPlanGraphicsScene* scene() const { return f->planView()->planScene(); }

    // Owns the window and its project. Pointers taken from it, such as the view, a marker or the
    // hint, end with the next reset().
    std::unique_ptr<PLVDefectWindowFixture> f;
    PLVTestLanguage m_language;
    // Two defects on a plan 600 pixels high, one on a plan 6000 pixels high, one without plan
    // and one whose plan was deleted.
    int m_low1 = 0;
    int m_low2 = 0;
    int m_high = 0;
    int m_none = 0;
    int m_gone = 0;
    // The two ids of the 800 x 600 plan. addDefect() takes both, so tests can put a third defect
    // on that plan.
    int m_lowInfo = 0;
    int m_lowPlan = 0;
};

void TestPLVPlanViewDisplay::init()
{
    f.reset(new PLVDefectWindowFixture);
    int highPlan = 0;
    int gonePlan = 0;
    // addPlan() hands back two ids: one as its result, the other through the pointer. They must be
    // passed on as a pair from the same call.
    const int low = m_lowInfo = f->addPlan(QSize(800, 600), &m_lowPlan);
    const int lowPlan = m_lowPlan;
    const int high = f->addPlan(QSize(300, 6000), &highPlan);
    const int gone = f->addPlan(QSize(200, 100), &gonePlan);
    m_low1 = f->addDefect("Riss", low, lowPlan);
    m_low2 = f->addDefect("Fleck", low, lowPlan);
    m_high = f->addDefect("Kratzer", high, highPlan);
    m_none = f->addDefect("Tür klemmt");
    m_gone = f->addDefect("Fenster", gone, gonePlan);
    // The defect has to exist before its plan is deleted; that makes it a different case from
    // m_none, which was added without plan ids. A failure here in init() makes Qt Test skip the
    // test body.
    QVERIFY(m_gone > 0);
    QVERIFY(f->project()->deletePlan(gonePlan));
}

void TestPLVPlanViewDisplay::cleanup()
{
    // The window goes first, then the language: the resize test likewise changes the language only
    // while no window exists.
    f.reset();
    m_language.reset();
}

void TestPLVPlanViewDisplay::rowChangeShowsThePlanOfTheDefect_data()
{
    // Qt Test runs this function before init(), so the defect ids are not known yet. The rows
    // therefore carry names, which the test turns into ids.
    QTest::addColumn<QString>("defect");
    QTest::addColumn<int>("planHeight");  // 0: no plan shown
    // The expected scale grows with the plan's height: 600 pixels give 0.09 and 6000 give 0.9, ten
    // times as much. The line width is 9.0 for both.
    QTest::addColumn<double>("markerScale");
    QTest::addColumn<int>("markers");
    QTest::addColumn<bool>("hint");
    QTest::addColumn<bool>("wholePlanButton");

    QTest::newRow("600 pixels high, with the other defect's marker")
        << "low1" << 600 << 0.09 << 2 << false << true;
    QTest::newRow("6000 pixels high") << "high" << 6000 << 0.9 << 1 << false << true;
    QTest::newRow("no plan") << "none" << 0 << 0.0 << 0 << true << false;
    // Differs from a defect without plan although the scene is empty in both cases: no hint
    // appears and the button stays enabled.
    QTest::newRow("plan deleted") << "gone" << 0 << 0.0 << 0 << false << true;
}

void TestPLVPlanViewDisplay::rowChangeShowsThePlanOfTheDefect()
{
    QFETCH(QString, defect);
    QFETCH(int, planHeight);
    QFETCH(double, markerScale);
    QFETCH(int, markers);
    QFETCH(bool, hint);
    QFETCH(bool, wholePlanButton);
    const QHash<QString, int> ids{
        {"low1", m_low1}, {"high", m_high}, {"none", m_none}, {"gone", m_gone}};
    // A name missing from the hash would give 0, so a new row in the data function needs an entry
    // here too.
    const int id = ids.value(defect);
    // From a defect on another plan, or with a plan when the new one has none.
    f->selectDefect(defect == "low1" ? m_high : m_low2);
    // Makes sure there is something to clear; otherwise the empty scene expected for "none" and
    // "gone" would prove nothing.
    QVERIFY(!scene()->markerItems().isEmpty());

    f->selectDefect(id);

    QCOMPARE(f->window()->form().pbShowTotalPlan->isEnabled(), wholePlanButton);
    QCOMPARE(!f->noPlanHint()->isHidden(), hint);
    if (hint) {
        // Two pixels stay free on each side: in a view of 400 x 300 the hint is 396 x 296 and
        // starts at (2, 2).
        QCOMPARE(f->noPlanHint()->size(), f->planView()->size() - QSize(4, 4));
        QCOMPARE(f->noPlanHint()->pos(), QPoint(2, 2));
    }
    // Both rows without a picture end here; the checks below need a plan.
    if (planHeight == 0) {
        QVERIFY(scene()->items().isEmpty());
        QVERIFY(f->planView()->planPixmap().isNull());
        return;
    }
    QCOMPARE(f->planView()->planPixmap().height(), planHeight);
    QCOMPARE(scene()->markerScale(), markerScale);
    QCOMPARE(scene()->lineWidth(), 9.0);
    QCOMPARE(f->planView()->defectId, id);
    QCOMPARE(f->planView()->zoom, 1.0);
    const QList<PLVMarkerItem*> shown = scene()->markerItems();
    QCOMPARE(shown.size(), markers);
    QCOMPARE(scene()->markerTextItems().size(), markers);
    // All markers of the plan are shown, but only the selected defect's is highlighted: for "low1"
    // one of two.
    for (PLVMarkerItem* marker : shown)
        QCOMPARE(marker->highlighted, marker->defectId == id);
    // The whole plan fits into the view.
    const QRectF plan = f->planView()->mapFromScene(scene()->sceneRect()).boundingRect();
    // mapFromScene() gives whole pixels, so the size may be one pixel over. The check after it
    // needs only one direction to be filled, since a plan of 300 x 6000 is limited by its height
    // and leaves room at the sides.
    const QRect view = f->planView()->viewport()->rect();
    QVERIFY(plan.width() <= view.width() + 1 && plan.height() <= view.height() + 1);
    // fitInView keeps a margin of a few pixels.
    QVERIFY2(plan.width() >= view.width() - 6 || plan.height() >= view.height() - 6,
             qPrintable(QStringLiteral("%1 x %2 in %3 x %4")
                            .arg(plan.width()).arg(plan.height())
                            .arg(view.width()).arg(view.height())));
    QVERIFY(f->table()->findChild<QToolButton*>("copyButton")->isVisible());
}

void TestPLVPlanViewDisplay::showPlanOfDefectLaysTheHintOverTheWholeView()
{
    f->selectDefect(m_low1);
    f->window()->showPlanOfDefect(f->rowOf(m_none));
    QVERIFY(!f->noPlanHint()->isHidden());
    // Called directly, the method gives the hint the view's full size, without the 2 pixel border
    // it has after a selection.
    QCOMPARE(f->noPlanHint()->size(), f->planView()->size());
    QVERIFY(!f->window()->form().pbShowTotalPlan->isEnabled());

    // Shown again from the database, as the plan dialogs ask for after a change.
    f->window()->showPlanOfDefect(f->rowOf(m_low2));
    QVERIFY(f->noPlanHint()->isHidden());
    QCOMPARE(scene()->markerItems().size(), 2);
    // The row passed in decides, not the defect selected last, which is still m_low1.
    QCOMPARE(f->planView()->defectId, m_low2);
}

void TestPLVPlanViewDisplay::wholePlanButtonFitsThePlanAgainAfterWheelZoom()
{
    f->selectDefect(m_low1);
    PLVPlanGraphicsView* view = f->planView();
    // m11() is the horizontal scale of the view, here the one at which the whole plan fits.
    const double fitted = view->transform().m11();
    const QPoint centre = view->viewport()->rect().center();
    for (int i = 0; i < 3; ++i) {
        // An angle delta of 120 is one notch of a usual wheel. The event goes to the viewport,
        // where a scroll area receives its mouse input.
        QWheelEvent wheel(centre, view->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view->viewport(), &wheel);
    }
    // Three notches together must enlarge by more than a fifth, so about 6.3 percent each is
    // enough (1.063 cubed is 1.2).
    QVERIFY(view->transform().m11() > fitted * 1.2);

    QTest::mouseClick(f->window()->form().pbShowTotalPlan, Qt::LeftButton);
    // One percent is allowed: a fitted scale of 0.5 may come back as 0.495 to 0.505.
    QVERIFY(qAbs(view->transform().m11() - fitted) < fitted * 0.01);
    QCOMPARE(view->zoom, 1.0);
}

void TestPLVPlanViewDisplay::zoomHelpShowsItsTextAlsoWithHelpTextsOff()
{
    g_tooltipsActive = false;
    QPushButton* button = f->window()->form().pbZoomInfo;
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(QToolTip::text(), PLVTooltips::instance()->text(42));
    // Without this, two empty strings would pass the comparison above.
    QVERIFY(!QToolTip::text().isEmpty());
    QToolTip::hideText();
}

void TestPLVPlanViewDisplay::withoutProjectNothingIsShownAndQueriesGiveMinusOne()
{
    f->selectDefect(m_low1);
    PLVSqlTableModel* model = f->defects();
    // The project is still open here. Each of the three calls spoils one argument and leaves the
    // others usable, so each check is tested by itself.
    QCOMPARE(f->window()->showPlan(-1, model, 0), -1);
    QCOMPARE(f->window()->showPlan(1, nullptr, 0), -1);
    QCOMPARE(f->window()->showPlan(1, model, -1), -1);

    QVERIFY(f->window()->closeProject(false));
    QCOMPARE(f->window()->currentDefectRow(), -1);
    QCOMPARE(f->window()->currentDefectPlanInfoId(), -1);
    // From here on the window is used without a project. That the calls do no harm shows in the
    // last two checks: no project has come into being and nothing counts as modified.
    f->window()->showPlanOfDefect(0);
    f->window()->form().actionAddDefect->trigger();
    QTest::mouseClick(f->window()->form().pbShowTotalPlan, Qt::LeftButton);
    // The format is the user's choice, not the project's: it switches all the same.
    QTest::mouseClick(f->window()->form().pbDefectTableDisplayFormat, Qt::LeftButton);
    QCOMPARE(f->window()->defectTableFormat(), int(PLVMainWindow::DefectTableDetailed));
    QVERIFY(!f->project()->isValid());
    QVERIFY(!g_projectModified);
}

void TestPLVPlanViewDisplay::openedProjectShowsItsTableFirstThenThePlanOfTheFirstRow()
{
    // Newest first: this defect is the first row.
    const int newest = f->addDefect("Neu", m_lowInfo, m_lowPlan);
    QTemporaryDir dir;
    const QString path = dir.filePath("plaene.plp");
    QCOMPARE(f->project()->save(path), 0);
    QVERIFY(f->window()->closeProject(false));

    QCOMPARE(f->window()->openProject(path, true, true), int(PLVMainWindow::ProjectDone));
    QCOMPARE(f->defects()->value(f->table()->currentIndex().row(), "id").toInt(), newest);
    // The row is already current but the plan is not drawn yet: that waits for the event loop.
    // Code that needs the plan right after openProject() has to let events run first.
    QVERIFY(scene()->items().isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(f->planView()->defectId, newest);
    // The two defects from init() and the new one share this plan.
    QCOMPARE(scene()->markerItems().size(), 3);
    QVERIFY(f->window()->form().pbShowTotalPlan->isEnabled());
}

// A save changes nothing in a plan picture: the one shown is shown again without being decoded
// anew, while the markers and texts come from the models made after the save. Only the showing
// that follows the save takes the picture over.
void TestPLVPlanViewDisplay::saveShowsThePictureAgainAndReadsTheMarkersAgain_data()
{
    QTest::addColumn<bool>("firstRow");
    // A table that simply jumped to its first row after the save would pass this case; the other
    // one shows that the current defect is kept.
    QTest::newRow("the first row is current") << true;
    QTest::newRow("another row is current") << false;
}

void TestPLVPlanViewDisplay::saveShowsThePictureAgainAndReadsTheMarkersAgain()
{
    QFETCH(bool, firstRow);
    // Newest first: this defect is the first row.
    const int newest = f->addDefect("Neu", m_lowInfo, m_lowPlan);
    QTemporaryDir dir;
    // Gives the project its path, which the later save() without argument relies on.
    QCOMPARE(f->project()->save(dir.filePath("plaene.plp")), 0);
    QCoreApplication::processEvents();
    const int shown = firstRow ? newest : m_low1;
    f->selectDefect(shown);
    QCOMPARE(f->planView()->defectId, shown);
    // Copies of a pixmap share their cache key, while a newly decoded one gets another, so an
    // equal key means the same picture.
    const qint64 picture = f->planView()->planPixmap().cacheKey();
    // Items built before the save carry a mark.
    const QList<PLVMarkerItem*> before = scene()->markerItems();
    QCOMPARE(before.size(), 3);
    // A mark is used rather than the address, since a new item may lie where an old one was. The
    // pointers in this list are not used again after the save.
    for (PLVMarkerItem* marker : before)
        marker->setData(0, QStringLiteral("vor dem Speichern"));

    QCOMPARE(f->project()->save(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(f->defects()->value(f->table()->currentIndex().row(), "id").toInt(), shown);
    QCOMPARE(f->planView()->defectId, shown);
    QCOMPARE(f->planView()->planPixmap().cacheKey(), picture);
    const QList<PLVMarkerItem*> after = scene()->markerItems();
    QCOMPARE(after.size(), 3);
    // An item that never had data set returns an invalid QVariant, so each marker here was built
    // anew.
    for (PLVMarkerItem* marker : after)
        QVERIFY(!marker->data(0).isValid());

    f->window()->showPlanOfDefect(f->table()->currentIndex().row());
    QVERIFY(!f->planView()->planPixmap().isNull());
    QVERIFY(f->planView()->planPixmap().cacheKey() != picture);
}

void TestPLVPlanViewDisplay::noPlanHintFitsTheViewAfterTheWindowIsResized_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("first");
    QTest::addColumn<QSize>("then");
    QTest::addColumn<bool>("detailed");

    // Four sizes or formats for each of four languages make 16 rows; the prefix keeps their names
    // distinct.
    for (const char* language : {"de_DE", "en_GB", "en_US", "es_ES"}) {
        const QString prefix = QLatin1String(language) + QLatin1Char(' ');
        QTest::newRow(qPrintable(prefix + "1600x1000 made 1013x571"))
            << language << QSize(1600, 1000) << QSize(1013, 571) << false;
        QTest::newRow(qPrintable(prefix + "1013x571 made 900x500"))
            << language << QSize(1013, 571) << QSize(900, 500) << false;
        QTest::newRow(qPrintable(prefix + "1600x1000 made 1013x571, detailed"))
            << language << QSize(1600, 1000) << QSize(1013, 571) << true;
        QTest::newRow(qPrintable(prefix + "1013x571 made 1600x1000"))
            << language << QSize(1013, 571) << QSize(1600, 1000) << false;
    }
}

// A defect with a plan, then one without, then the window resized: the hint fills the view as
// it does when shown, without scroll bars (the empty scene is still as large as the plan was)
// and with its whole text.
void TestPLVPlanViewDisplay::noPlanHintFitsTheViewAfterTheWindowIsResized()
{
    QFETCH(QString, language);
    QFETCH(QSize, first);
    QFETCH(QSize, then);
    QFETCH(bool, detailed);

    // The hint's text is that of the window's language.
    f.reset();
    QVERIFY(m_language.set(language));
    f.reset(new PLVDefectWindowFixture);
    int planId = 0;
    // The ids set by init() belong to the fixture just destroyed, so this test adds its own plan
    // and defects.
    const int planInfoId = f->addPlan(QSize(800, 600), &planId);
    const int onPlan = f->addDefect("Riss", planInfoId, planId);
    const int withoutPlan = f->addDefect("Tür klemmt");
    QVERIFY(onPlan > 0 && withoutPlan > 0);
    f->window()->resize(first);
    // A resize may take effect only later, so the size is polled until it matches or the time runs
    // out.
    QTRY_COMPARE(f->window()->size(), first);
    if (detailed)
        QTest::mouseClick(f->window()->form().pbDefectTableDisplayFormat, Qt::LeftButton);
    f->selectDefect(onPlan);
    f->selectDefect(withoutPlan);
    QLabel* hint = f->noPlanHint();
    QVERIFY(hint->isVisible());

    f->window()->resize(then);
    QTRY_COMPARE(f->window()->size(), then);
    PLVPlanGraphicsView* view = f->planView();
    // The view's width is settled once it has reached its maximum; measuring the hint earlier
    // could catch a state in between.
    QTRY_COMPARE(view->width(), view->maximumWidth());
    QCoreApplication::processEvents();

    QVERIFY(hint->isVisible());
    QVERIFY(!view->horizontalScrollBar()->isVisible());
    QVERIFY(!view->verticalScrollBar()->isVisible());
    QCOMPARE(hint->size(), view->size() - QSize(4, 4));
    QCOMPARE(hint->pos(), QPoint(2, 2));
    // The height the wrapped text needs at the label's present width must not exceed the label's
    // height: 80 needed in 120 passes, 130 would mean cut text.
    QVERIFY2(hint->heightForWidth(hint->width()) <= hint->height(),
             qPrintable(QStringLiteral("%1 high needed, %2 high")
                            .arg(hint->heightForWidth(hint->width()))
                            .arg(hint->height())));
}

// The moc file is included below because a class with Q_OBJECT is declared in this source file and
// not in a header.
PLV_REGISTER_TEST(TestPLVPlanViewDisplay)
#include "TestPLVPlanViewDisplay.moc"
