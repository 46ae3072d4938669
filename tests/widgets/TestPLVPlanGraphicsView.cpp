/*
 * These Qt Test cases check how the plan view turns marker and marker_text rows into scene items,
 * and how it styles, recolours, moves and deletes them. They also cover pinch and pan gestures and
 * the end of a drawing mode. init() fills a project, submits it and connects it to a fresh scene
 * and view; tests that need loaded items then call loadPlan(), which adds the picture, the markers
 * and the texts in that order. Results are read from the scene's items, from the project's models,
 * or from both where a change has to reach the rows.
 */
#include "PLVFonts.h"
#include "PLVMarkerItem.h"
#include "PLVMarkerTextItem.h"
#include "PLVPlanGraphicsScene.h"
#include "PLVPlanGraphicsView.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"
#include "PLVTextEditor.h"

#include <QApplication>
#include <QGestureEvent>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QMouseEvent>
#include <QPanGesture>
#include <QPinchGesture>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

// A project with one plan holding the markers and texts of two defects, and a third defect's
// marker on another plan.
class TestPLVPlanGraphicsView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadsThePlansMarkersAndTexts_data();
    void loadsThePlansMarkersAndTexts();
    void loadingFollowsRowsThatChanged_data();
    void loadingFollowsRowsThatChanged();
    void newMarkerStyleByType_data();
    void newMarkerStyleByType();
    void markerFromRowStyleByType_data();
    void markerFromRowStyleByType();
    void missingRowsOrProjectBuildNothing();
    void statusColorChangeReachesAllMarkers();
    void defaultTextTakesTheStoredLook();
    void setEditableSparesThePlanPicture();
    void dragMovesAMarkerAndFlagsIt();
    void deleteKeyRemovesRowsAndItems();
    void deleteKeyAsksFirst_data();
    void deleteKeyAsksFirst();
    void pinchZoomsOutsideItsBand_data();
    void pinchZoomsOutsideItsBand();
    void panMovesByZoom_data();
    void panMovesByZoom();
    void abortDrawingDropsThePendingText();

private:
    int addDefect(const QString& description, const QString& statusColor);
    // This and addText() return the id of the new row, not its row number, because row numbers
    // shift when rows are removed.
    int addMarker(int type, int planInfoId, int defectId, double x, double y);
    int addText(const QString& text, int planInfoId, int defectId, double x, double y);
    void loadPlan(bool editable, int currentDefect);
    void sendGesture(QGesture* gesture);

    PLVProject* m_project = nullptr;
    PLVPlanGraphicsScene* m_scene = nullptr;
    PLVPlanGraphicsView* m_view = nullptr;
    // The ids are filled in anew by init() for each test; -1 stands for no row.
    int m_planInfoId = -1;
    int m_otherPlanInfoId = -1;
    int m_defect1 = -1;
    int m_defect2 = -1;
    int m_marker1 = -1;
    int m_marker2 = -1;
    int m_text1 = -1;
    int m_text2 = -1;
};

void TestPLVPlanGraphicsView::initTestCase()
{
    PLVFonts::registerApplicationFonts();
}

int TestPLVPlanGraphicsView::addDefect(const QString& description, const QString& statusColor)
{
    // Each defect gets a status of its own, so the colour inside a marker shows which defect it
    // was built for.
    const int statusRow = m_project->appendStatus(QStringLiteral("Test"), statusColor, 2, 1);
    const int row = m_project->appendDefect();
    PLVSqlTableModel* defects = m_project->defectModel();
    defects->setValue(row, QStringLiteral("description"), description);
    defects->setValue(row, QStringLiteral("status_id"),
                      m_project->statusModel()->value(statusRow, QStringLiteral("id")));
    return defects->value(row, QStringLiteral("id")).toInt();
}

int TestPLVPlanGraphicsView::addMarker(int type, int planInfoId, int defectId, double x, double y)
{
    // After the position come scale 0.5, rotation 30, fill colour, outline colour, outline width 4
    // and the transform origin (160, 512). The values differ from one another so that a mixed-up
    // column shows in loadsThePlansMarkersAndTexts().
    const int row = m_project->appendMarker(type, x, y, 0.5, 30.0, QStringLiteral("#00ff00"),
                                            QStringLiteral("#0000ff"), 4.0, 160.0, 512.0,
                                            planInfoId, defectId);
    return m_project->markerModel()->value(row, QStringLiteral("id")).toInt();
}

int TestPLVPlanGraphicsView::addText(const QString& text, int planInfoId, int defectId, double x,
                                     double y)
{
    // After the position come scale 2, rotation -15 and the transform origin (3, 4). The
    // properties value 5 reads back as bold and underlined but not italic.
    const int row = m_project->appendMarkerText(x, y, 2.0, -15.0, 3.0, 4.0, text,
                                                QStringLiteral("#123456"), 5,
                                                QStringLiteral("Liberation Serif"), 11,
                                                planInfoId, defectId);
    return m_project->markerTextModel()->value(row, QStringLiteral("id")).toInt();
}

void TestPLVPlanGraphicsView::init()
{
    // Stored look and other settings of an earlier test must not reach this one.
    QSettings().clear();
    m_project = new PLVProject;
    QVERIFY(m_project->createProject());
    const int planRow = m_project->appendPlanInfo(0, QStringLiteral("EG"), QStringLiteral("a"),
                                                  QDate(2024, 5, 1));
    const int otherRow = m_project->appendPlanInfo(0, QStringLiteral("OG"), QStringLiteral("b"),
                                                   QDate(2024, 5, 1));
    // Ids and not row numbers are kept, because the marker and text rows refer to their plan by
    // id.
    m_planInfoId = m_project->planInfoModel()->value(planRow, QStringLiteral("id")).toInt();
    m_otherPlanInfoId = m_project->planInfoModel()->value(otherRow, QStringLiteral("id")).toInt();

    // The markup is there to be stripped: the default text made from this description must read
    // "Riss im Putz".
    m_defect1 = addDefect(QStringLiteral("<p>Riss im <b>Putz</b></p>"), QStringLiteral("#aa0000"));
    m_defect2 = addDefect(QStringLiteral("Fliese lose"), QStringLiteral("#00aa00"));
    const int defect3 = addDefect(QStringLiteral("Anderer Plan"), QStringLiteral("#0000aa"));
    m_marker1 = addMarker(1, m_planInfoId, m_defect1, 100, 200);
    m_marker2 = addMarker(3, m_planInfoId, m_defect2, 300, 400);
    // Third marker row, on the other plan and without a text. It must stay off the shown plan
    // until loadingFollowsRowsThatChanged() moves it there.
    addMarker(2, m_otherPlanInfoId, defect3, 50, 50);
    m_text1 = addText(QStringLiteral("<p>0001: Riss</p>"), m_planInfoId, m_defect1, 120, 260);
    m_text2 = addText(QStringLiteral("0002: Fliese lose"), m_planInfoId, m_defect2, 320, 460);
    // Submitting leaves the models clean, so a later isDirty() can be put down to what the test
    // itself did.
    QVERIFY(m_project->markerModel()->submitChanges());
    QVERIFY(m_project->markerTextModel()->submitChanges());
    QVERIFY(m_project->defectModel()->submitChanges());
    QVERIFY(m_project->statusModel()->submitChanges());

    m_scene = new PLVPlanGraphicsScene;
    // Differs from the stored outline width of 4, so a test can tell whether a pen took its width
    // from the scene or from the row.
    m_scene->setLineWidth(9.0);
    m_view = new PLVPlanGraphicsView;
    m_view->setScene(m_scene);
    // The view is given the scene a second time through its own setter, besides the one that
    // QGraphicsView provides.
    m_view->setPlanScene(m_scene);
    m_view->project = m_project;
    m_view->planInfoId = m_planInfoId;
}

void TestPLVPlanGraphicsView::cleanup()
{
    // The view and the scene go first, while the project they work on still exists.
    delete m_view;
    delete m_scene;
    m_project->closeProject();
    delete m_project;
}

void TestPLVPlanGraphicsView::loadPlan(bool editable, int currentDefect)
{
    QPixmap plan(1000, 800);
    plan.fill(Qt::white);
    m_scene->addPixmap(plan);
    m_view->setPlanPixmap(plan);
    // Has to be set before loading, because the items take their movable and selectable flags and
    // their highlighting from these two fields as they are built.
    m_view->editable = editable;
    m_view->defectId = currentDefect;
    // Markers come before texts, so that a text finds the marker it is linked to.
    m_view->loadMarkers();
    m_view->loadMarkerTexts();
}

void TestPLVPlanGraphicsView::loadsThePlansMarkersAndTexts_data()
{
    QTest::addColumn<bool>("editable");
    QTest::addColumn<bool>("currentIsFirst");
    QTest::newRow("main window, first defect current") << false << true;
    QTest::newRow("plan editor") << true << true;
    QTest::newRow("printed annex without current defect") << false << false;
}

void TestPLVPlanGraphicsView::loadsThePlansMarkersAndTexts()
{
    QFETCH(bool, editable);
    QFETCH(bool, currentIsFirst);
    // With -1 no defect is current, so nothing may be highlighted.
    loadPlan(editable, currentIsFirst ? m_defect1 : -1);

    QCOMPARE(m_scene->markerItems().size(), 2);
    QCOMPARE(m_scene->markerTextItems().size(), 2);
    PLVMarkerItem* first = m_scene->markerItemById(m_marker1);
    PLVMarkerItem* second = m_scene->markerItemById(m_marker2);
    QVERIFY(first && second);
    QCOMPARE(first->pos(), QPointF(100, 200));
    QCOMPARE(first->scale(), 0.5);
    QCOMPARE(first->rotation(), 30.0);
    QCOMPARE(first->transformOriginPoint(), QPointF(160, 512));
    QVERIFY(first->flags() & QGraphicsItem::ItemSendsScenePositionChanges);
    // Testing a flag gives a QFlags value, which has to become a bool before QCOMPARE can compare
    // it with one.
    QCOMPARE(bool(first->flags() & QGraphicsItem::ItemIsMovable), editable);
    QCOMPARE(first->defectId, m_defect1);
    QCOMPARE(first->markerType, 1);
    // Stored colours: fill color1, outline color2 with the stored width.
    QCOMPARE(second->outerItem->brush().color(), QColor(QStringLiteral("#00ff00")));
    QCOMPARE(second->outerItem->pen().color(), QColor(QStringLiteral("#0000ff")));
    QCOMPARE(second->outerItem->pen().widthF(), 4.0);
    // The inner part takes the colour of the defect's status, not one stored with the marker.
    QCOMPARE(first->innerItem->brush().color(), QColor(QStringLiteral("#aa0000")));
    QCOMPARE(second->innerItem->brush().color(), QColor(QStringLiteral("#00aa00")));

    QCOMPARE(first->highlighted, currentIsFirst);
    // Highlighting replaces the stored outline: blue becomes red and the width grows from 4 to 6.
    QCOMPARE(first->outerItem->pen().color(),
             currentIsFirst ? QColor(Qt::red) : QColor(QStringLiteral("#0000ff")));
    QCOMPARE(first->outerItem->pen().widthF(), currentIsFirst ? 6.0 : 4.0);
    QVERIFY(!second->highlighted);

    PLVMarkerTextItem* text1 = first->linkedTextItem;
    PLVMarkerTextItem* text2 = second->linkedTextItem;
    QVERIFY(text1 && text2);
    QCOMPARE(text1->markerTextId, m_text1);
    QCOMPARE(text2->markerTextId, m_text2);
    // The row holds this text as HTML and the second one as plain text; both must show without
    // tags.
    QCOMPARE(text1->toPlainText(), QStringLiteral("0001: Riss"));
    QCOMPARE(text2->toPlainText(), QStringLiteral("0002: Fliese lose"));
    QCOMPARE(text2->pos(), QPointF(320, 460));
    QCOMPARE(text2->scale(), 2.0);
    QCOMPARE(text2->rotation(), -15.0);
    QCOMPARE(text2->transformOriginPoint(), QPointF(3, 4));
    QCOMPARE(text2->fontFamily(), QStringLiteral("Liberation Serif"));
    QCOMPARE(text2->fontSize(), 11);
    QVERIFY(text2->isBold() && !text2->isItalic() && text2->isUnderlined());
    QCOMPARE(text2->textColor(), QColor(QStringLiteral("#123456")));
    // Written as #AARRGGBB: b4 is an alpha of 180, so the plan shows through behind the text.
    QCOMPARE(text2->backgroundColor, QColor(QStringLiteral("#b470b69e")));
    QCOMPARE(text2->planScene, m_scene);
    QCOMPARE(text2->editable, editable);
    QCOMPARE(bool(text2->flags() & QGraphicsItem::ItemIsSelectable), editable);
    QCOMPARE(text2->textInteractionFlags(), Qt::NoTextInteraction);

    QTextCursor cursor(text1->document());
    // The colour is read from the document's characters, because that is what gets painted.
    cursor.select(QTextCursor::Document);
    QCOMPARE(cursor.charFormat().foreground().color(),
             currentIsFirst ? QColor(Qt::red) : QColor(QStringLiteral("#123456")));
    QCOMPARE(text1->highlighted, currentIsFirst);
    QVERIFY(!text2->highlighted);
}

// The plan's rows are found by an index of the marker models: it must follow every change of
// the rows made before the plan is shown again.
void TestPLVPlanGraphicsView::loadingFollowsRowsThatChanged_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("markers");
    QTest::addColumn<int>("linkedTexts");
    // The text of the moved marker stays on this plan but has no marker to link to, which leaves
    // one link.
    QTest::newRow("marker moved to the other plan") << "move away" << 1 << 1;
    // The marker that arrives belongs to the third defect, which has no text, so there are three
    // markers but still two links.
    QTest::newRow("marker of the other plan moved here") << "move here" << 3 << 2;
    QTest::newRow("marker and text added, not yet submitted") << "add" << 3 << 3;
    // Defect 1 now has two markers on the plan for its one text, and the expected number of links
    // drops from two to one.
    QTest::newRow("second marker added for a defect") << "second" << 3 << 1;
    // Just the marker model is reverted. The added text row stays, but without a marker it adds no
    // link.
    QTest::newRow("added marker reverted") << "revert" << 2 << 2;
    QTest::newRow("markers read again after a submission") << "submit" << 3 << 3;
}

void TestPLVPlanGraphicsView::loadingFollowsRowsThatChanged()
{
    QFETCH(QString, change);
    QFETCH(int, markers);
    QFETCH(int, linkedTexts);
    PLVSqlTableModel* model = m_project->markerModel();
    // Shown once, so that the indexes are in use before the change.
    loadPlan(false, -1);
    // Removes the first load's items, including the plan picture, so that the counts below come
    // from the second load alone.
    m_scene->clear();

    if (change == QLatin1String("move away")) {
        QVERIFY(model->setValueById(m_marker2, QStringLiteral("plan_info_id"), m_otherPlanInfoId));
    } else if (change == QLatin1String("move here")) {
        // Row 2 is the third marker that init() added, the one on the other plan.
        QVERIFY(model->setValue(2, QStringLiteral("plan_info_id"), m_planInfoId));
    } else if (change == QLatin1String("second")) {
        addMarker(4, m_planInfoId, m_defect1, 10, 10);
    } else {
        const int defect = addDefect(QStringLiteral("Neu"), QStringLiteral("#abcdef"));
        addMarker(4, m_planInfoId, defect, 10, 10);
        addText(QStringLiteral("0004: Neu"), m_planInfoId, defect, 20, 20);
        if (change == QLatin1String("revert"))
            model->revertAll();
        else if (change == QLatin1String("submit"))
            QVERIFY(model->submitChanges() && m_project->markerTextModel()->submitChanges());
    }
    loadPlan(false, -1);

    QCOMPARE(m_scene->markerItems().size(), markers);
    int linked = 0;
    for (PLVMarkerItem* marker : m_scene->markerItems()) {
        // Each marker is checked against its row as well, since a stale index could give the right
        // count with the wrong markers.
        QCOMPARE(model->value(model->rowForId(marker->markerId),
                              QStringLiteral("plan_info_id")).toInt(),
                 m_planInfoId);
        if (marker->linkedTextItem)
            ++linked;
    }
    QCOMPARE(linked, linkedTexts);
}

void TestPLVPlanGraphicsView::newMarkerStyleByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("penStyle");
    QTest::addColumn<QColor>("penColor");
    QTest::addColumn<double>("penWidth");
    QTest::newRow("pin: black outline of the line width") << 1 << int(Qt::SolidLine)
                                                          << QColor(Qt::black) << 9.0;
    // Without an outline the test skips colour and width, so the last two values of this row are
    // not compared.
    QTest::newRow("needle: no outline") << 2 << int(Qt::NoPen) << QColor(Qt::black) << 1.0;
    // Width 0 is a cosmetic pen in Qt: one pixel wide at any zoom.
    QTest::newRow("flag: hairline in the fill colour") << 3 << int(Qt::SolidLine)
                                                       << QColor(Qt::magenta) << 0.0;
    QTest::newRow("ring: hairline in the fill colour") << 4 << int(Qt::SolidLine)
                                                       << QColor(Qt::magenta) << 0.0;
}

void TestPLVPlanGraphicsView::newMarkerStyleByType()
{
    QFETCH(int, type);
    QFETCH(int, penStyle);
    QFETCH(QColor, penColor);
    QFETCH(double, penWidth);
    // Magenta is used nowhere else in the fixture, so finding it proves that the fill comes from
    // the scene's current colour.
    m_scene->setMarkerColor(Qt::magenta);
    m_view->editable = true;
    PLVMarkerItem* marker = m_view->createMarker(type, m_defect2);
    QVERIFY(marker);
    QCOMPARE(marker->scene(), m_scene);
    // A new marker has no row yet, which -1 marks.
    QCOMPARE(marker->markerId, -1);
    QCOMPARE(marker->defectId, m_defect2);
    QVERIFY(marker->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(marker->flags() & QGraphicsItem::ItemIsSelectable);
    const QPen pen = marker->outerItem->pen();
    QCOMPARE(int(pen.style()), penStyle);
    if (pen.style() != Qt::NoPen) {
        QCOMPARE(pen.color(), penColor);
        QCOMPARE(pen.widthF(), penWidth);
        QCOMPARE(pen.capStyle(), Qt::SquareCap);
        QCOMPARE(pen.joinStyle(), Qt::BevelJoin);
    }
    QCOMPARE(marker->outerItem->brush().color(), QColor(Qt::magenta));
    QCOMPARE(marker->innerItem->brush().color(), QColor(QStringLiteral("#00aa00")));
    // Half of the scene's line width: 9 / 2 = 4.5.
    if (type == 4)
        QCOMPARE(marker->crosshairItem->pen().widthF(), 4.5);
    QVERIFY(!marker->positionChanged && !marker->highlighted);
}

void TestPLVPlanGraphicsView::markerFromRowStyleByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("outlined");
    QTest::newRow("pin") << 1 << true;
    QTest::newRow("needle") << 2 << false;
    QTest::newRow("flag") << 3 << true;
    // A ring loaded from a row has no outline, while one made by createMarker() has a hairline.
    // The two ways of building a marker are styled apart and have to be changed with that in mind.
    QTest::newRow("ring") << 4 << false;
}

void TestPLVPlanGraphicsView::markerFromRowStyleByType()
{
    QFETCH(int, type);
    QFETCH(bool, outlined);
    const int id = addMarker(type, m_planInfoId, m_defect2, 10, 10);
    PLVMarkerItem* marker = m_view->createMarkerFromRecord(id);
    QVERIFY(marker);
    QCOMPARE(marker->markerId, id);
    QCOMPARE(marker->outerItem->pen().style(), outlined ? Qt::SolidLine : Qt::NoPen);
    QVERIFY(!(marker->flags() & QGraphicsItem::ItemIsMovable));
    if (type == 4) {
        QCOMPARE(marker->crosshairItem->pen().color(), QColor(Qt::black));
        // Again half of the scene's 9 and not of the 4 stored in the row.
        QCOMPARE(marker->crosshairItem->pen().widthF(), 4.5);
    }
}

void TestPLVPlanGraphicsView::missingRowsOrProjectBuildNothing()
{
    // No row has this id, so the lookup fails while the project itself is still there.
    QVERIFY(!m_view->createMarkerFromRecord(9999));
    QVERIFY(!m_view->createMarkerTextFromRecord(9999));
    // Clears just the view's pointer; cleanup() closes and deletes the project through the test's
    // own one.
    m_view->project = nullptr;
    QVERIFY(!m_view->createMarker(1, m_defect1));
    QVERIFY(!m_view->createMarkerFromRecord(m_marker1));
    QVERIFY(!m_view->createMarkerTextFromRecord(m_text1));
    QVERIFY(!m_view->createDefaultMarkerText(m_defect1, m_scene));
    m_view->loadMarkers();
    m_view->loadMarkerTexts();
    // loadPlan() was not called, so not even a plan picture is there and a single item would show
    // that something was built.
    QVERIFY(m_scene->items().isEmpty());
}

void TestPLVPlanGraphicsView::statusColorChangeReachesAllMarkers()
{
    loadPlan(false, m_defect1);
    PLVSqlTableModel* statuses = m_project->statusModel();
    PLVSqlTableModel* defects = m_project->defectModel();
    // The two defects have different statuses, so both colours are changed to make the recolouring
    // visible on both markers.
    for (int defect : {m_defect1, m_defect2}) {
        const int statusId = defects->valueById(defect, QStringLiteral("status_id")).toInt();
        statuses->setValueById(statusId, QStringLiteral("color"), QStringLiteral("#005d52"));
    }
    // The argument names one defect, yet every marker is recoloured.
    m_view->updateMarkerStatusColors(m_defect1);
    for (PLVMarkerItem* marker : m_scene->markerItems())
        QCOMPARE(marker->innerItem->brush().color(), QColor(QStringLiteral("#005d52")));
}

void TestPLVPlanGraphicsView::defaultTextTakesTheStoredLook()
{
    PLVTextEditor::MarkerTextDefaults look;
    look.fontFamily = QStringLiteral("Liberation Mono");
    look.fontSize = 10;
    look.color = QColor(QStringLiteral("#ff8800"));
    look.properties = PLVTextEditor::PropertyItalic;
    // Has to be stored before the text is created, because createDefaultMarkerText() takes its
    // look from these defaults.
    PLVTextEditor::setMarkerTextDefaults(look);
    loadPlan(true, m_defect1);
    // Defect 1 keeps its loaded text; the new default text is linked in its place.
    PLVMarkerTextItem* text = m_view->createDefaultMarkerText(m_defect1, m_scene);
    QVERIFY(text);
    const QString number = m_project->defectModel()->valueById(m_defect1, "number").toString();
    QCOMPARE(text->toPlainText(), number + QStringLiteral(": Riss im Putz"));
    QCOMPARE(text->scene(), m_scene);
    QCOMPARE(text->planScene, m_scene);
    QCOMPARE(text->defectId, m_defect1);
    // Like a new marker, a new text has no row yet.
    QCOMPARE(text->markerTextId, -1);
    QCOMPARE(text->fontFamily(), QStringLiteral("Liberation Mono"));
    QCOMPARE(text->fontSize(), 10);
    QVERIFY(text->isItalic() && !text->isBold() && !text->isUnderlined());
    QCOMPARE(text->textColor(), QColor(QStringLiteral("#ff8800")));
    QCOMPARE(text->backgroundColor, QColor(QStringLiteral("#b470b69e")));
    QVERIFY(text->flags() & QGraphicsItem::ItemIsMovable);
    QTextCursor cursor(text->document());
    cursor.select(QTextCursor::Document);
    QCOMPARE(cursor.charFormat().fontFamily(), QStringLiteral("Liberation Mono"));
    QCOMPARE(cursor.charFormat().fontPointSize(), 10.0);
    QVERIFY(cursor.charFormat().fontItalic());
    QCOMPARE(cursor.charFormat().foreground().color(), QColor(QStringLiteral("#ff8800")));
    // The marker now points to the new text, although the loaded one is still linked to it from
    // loadPlan().
    QCOMPARE(m_scene->markerItemById(m_marker1)->linkedTextItem.data(), text);
    QCOMPARE(text->textWidth(), -1.0);

    // A long description wraps at 200.
    const int longDefect = addDefect(QString(30, 'W') + ' ' + QString(30, 'W'), "#000000");
    PLVMarkerTextItem* wide = m_view->createDefaultMarkerText(longDefect, m_scene);
    QCOMPARE(wide->textWidth(), 200.0);
}

void TestPLVPlanGraphicsView::setEditableSparesThePlanPicture()
{
    loadPlan(false, -1);
    m_view->setEditable(true);
    for (QGraphicsItem* item : m_scene->items()) {
        // The scene also lists the parts inside a marker. They move with their parent, so the
        // flags matter on top-level items alone.
        if (item->parentItem())
            continue;
        const bool isPlan = qgraphicsitem_cast<QGraphicsPixmapItem*>(item) != nullptr;
        QCOMPARE(bool(item->flags() & QGraphicsItem::ItemIsMovable), !isPlan);
        QCOMPARE(bool(item->flags() & QGraphicsItem::ItemIsSelectable), !isPlan);
    }
    for (PLVMarkerTextItem* text : m_scene->markerTextItems())
        QVERIFY(text->editable);
    // setEditable() changes the items but leaves the view's own field as loadPlan() set it, so
    // later loads still follow that field.
    QVERIFY(!m_view->editable);
    m_view->setEditable(false);
    for (PLVMarkerTextItem* text : m_scene->markerTextItems())
        QVERIFY(!text->editable && !(text->flags() & QGraphicsItem::ItemIsMovable));
}

void TestPLVPlanGraphicsView::dragMovesAMarkerAndFlagsIt()
{
    loadPlan(true, m_defect1);
    // Clears the flags before the drag, so that those found afterwards come from the mouse and not
    // from placing the items.
    m_view->clearPositionChangedFlags();
    // As large as the plan picture, so the marker is inside the viewport when its position is
    // mapped.
    m_view->resize(1000, 800);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    PLVMarkerItem* marker = m_scene->markerItemById(m_marker1);
    PLVMarkerTextItem* text = marker->linkedTextItem;
    QVERIFY(!marker->positionChanged && !text->positionChanged);
    const QPointF markerBefore = marker->pos();
    const QPointF textBefore = text->pos();

    // (160, 150) is in the marker's own coordinates. Mapping it through the scene takes the scale
    // of 0.5 and the rotation of 30 degrees into account, so the press hits the marker.
    const QPoint from = m_view->mapFromScene(marker->mapToScene(QPointF(160, 150)));
    const QPoint to = from + QPoint(40, 0);
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, from);
    // Made by hand to carry the held left button, without which the item would not follow the
    // move.
    QMouseEvent move(QEvent::MouseMove, to, m_view->viewport()->mapToGlobal(to), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_view->viewport(), &move);
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, to);

    QVERIFY(marker->positionChanged);
    const QPointF moved = marker->pos() - markerBefore;
    QVERIFY(moved.x() > 1.0);
    // The linked text travels by exactly the marker's distance and is flagged as well, so that its
    // new position counts as changed too.
    QCOMPARE(text->pos() - textBefore, moved);
    QVERIFY(text->positionChanged);
    QVERIFY(!m_scene->markerItemById(m_marker2)->positionChanged);
}

void TestPLVPlanGraphicsView::deleteKeyRemovesRowsAndItems()
{
    loadPlan(true, m_defect1);
    PLVMarkerItem* marker = m_scene->markerItemById(m_marker1);
    // The marker of one defect and the text of the other are selected. This shows that deleting a
    // marker leaves its text behind, and deleting a text leaves its marker.
    PLVMarkerTextItem* text = m_scene->markerItemById(m_marker2)->linkedTextItem;
    marker->setSelected(true);
    text->setSelected(true);

    PLVMessageBoxAnswerer answerer(QMessageBox::Ok);
    QTest::keyClick(m_view, Qt::Key_Delete);
    // One question covers the whole selection, not one per item.
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().at(0).title, QStringLiteral("Marker/Texte löschen"));
    QCOMPARE(answerer.boxes().at(0).text,
             QStringLiteral("Sollen die selektierten Elemente wirklich gelöscht werden?"));
    QVERIFY(m_view->itemsDeleted);
    QVERIFY(!m_scene->markerItemById(m_marker1));
    QCOMPARE(m_scene->markerItems().size(), 1);
    QCOMPARE(m_scene->markerTextItems().size(), 1);
    // The surviving marker must let go of its deleted text.
    QVERIFY(m_scene->markerItemById(m_marker2)->linkedTextItem.isNull());
    QCOMPARE(m_scene->sceneRect(), m_scene->itemsBoundingRect());
    // The removals wait for the plan editor, which submits or reverts both models.
    QVERIFY(m_project->markerModel()->isDirty());
    QVERIFY(m_project->markerTextModel()->isDirty());
    QVERIFY(m_project->markerModel()->submitChanges());
    QVERIFY(m_project->markerTextModel()->submitChanges());
    // Ids are looked up again because the removed rows may have shifted the row numbers.
    QCOMPARE(m_project->markerModel()->rowForId(m_marker1), -1);
    QCOMPARE(m_project->markerTextModel()->rowForId(m_text2), -1);
    QVERIFY(m_project->markerModel()->rowForId(m_marker2) >= 0);
    QVERIFY(m_project->markerTextModel()->rowForId(m_text1) >= 0);

    // Loaded again, the deleted marker and text do not come back.
    m_scene->clear();
    loadPlan(false, -1);
    QCOMPARE(m_scene->markerItems().size(), 1);
    QCOMPARE(m_scene->markerTextItems().size(), 1);
    QCOMPARE(m_scene->markerTextItems().first()->markerTextId, m_text1);
}

void TestPLVPlanGraphicsView::deleteKeyAsksFirst_data()
{
    QTest::addColumn<bool>("editable");
    QTest::addColumn<bool>("select");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    // The prepared answer is OK although no question is expected: if one did come up, the deletion
    // would go through and the checks would catch it.
    QTest::newRow("not editable") << false << true << int(QMessageBox::Ok) << 0;
    QTest::newRow("nothing selected") << true << false << int(QMessageBox::Ok) << 0;
    QTest::newRow("question cancelled") << true << true << int(QMessageBox::Abort) << 1;
}

void TestPLVPlanGraphicsView::deleteKeyAsksFirst()
{
    QFETCH(bool, editable);
    QFETCH(bool, select);
    QFETCH(int, answer);
    QFETCH(int, questions);
    loadPlan(editable, -1);
    if (select) {
        for (QGraphicsItem* item : m_scene->items()) {
            if (!item->parentItem() && !qgraphicsitem_cast<QGraphicsPixmapItem*>(item)) {
                // Items loaded as not editable cannot be selected, and setSelected() would do
                // nothing without this flag.
                item->setFlag(QGraphicsItem::ItemIsSelectable);
                item->setSelected(true);
            }
        }
    }
    const int itemCount = m_scene->items().size();
    // The braces matter: with round brackets this line would declare a function named answerer
    // that takes a parameter called answer.
    PLVMessageBoxAnswerer answerer{QMessageBox::StandardButton(answer)};
    QTest::keyClick(m_view, Qt::Key_Delete);
    QCOMPARE(answerer.count(), questions);
    QCOMPARE(m_scene->items().size(), itemCount);
    QVERIFY(!m_view->itemsDeleted);
    QVERIFY(!m_project->markerModel()->isDirty());
    QVERIFY(!m_project->markerTextModel()->isDirty());
}

void TestPLVPlanGraphicsView::sendGesture(QGesture* gesture)
{
    m_view->setGestures({Qt::PanGesture, Qt::PinchGesture});
    // The event is sent directly, as no touch hardware is involved. sendEvent() returns after
    // handling, so the gesture and the event can live on the stack.
    QGestureEvent event(QList<QGesture*>{gesture});
    QApplication::sendEvent(m_view, &event);
}

void TestPLVPlanGraphicsView::pinchZoomsOutsideItsBand_data()
{
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("expectedZoom");
    // The total factor decides whether to zoom and the step says by how much. The upper edge of
    // 1.5 still belongs to the band.
    QTest::newRow("1.5 is inside the band") << 1.5 << 1.2 << 1.0;
    QTest::newRow("1.51 zooms by the step") << 1.51 << 1.2 << 1.2;
    QTest::newRow("0.66 is inside the band") << 0.66 << 0.9 << 1.0;
    // The zoom starts at 1, so one step gives 1 * 0.9 = 0.9. The lower edge of the band lies
    // between 0.65 and 0.66.
    QTest::newRow("0.65 zooms out") << 0.65 << 0.9 << 0.9;
}

void TestPLVPlanGraphicsView::pinchZoomsOutsideItsBand()
{
    QFETCH(double, total);
    QFETCH(double, step);
    QFETCH(double, expectedZoom);
    QPinchGesture pinch;
    pinch.setTotalScaleFactor(total);
    pinch.setScaleFactor(step);
    sendGesture(&pinch);
    QCOMPARE(m_view->zoom, expectedZoom);
    // The zoom field and the view's transformation have to stay in step, equally in both
    // directions.
    QCOMPARE(m_view->transform().m11(), expectedZoom);
    QCOMPARE(m_view->transform().m22(), expectedZoom);
}

void TestPLVPlanGraphicsView::panMovesByZoom_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPointF>("delta");
    QTest::addColumn<int>("horizontalDrop");
    QTest::addColumn<int>("verticalDrop");
    // The rows fit the delta times the zoom divided by 0.9, with the fraction dropped: 9 * 2 / 0.9
    // = 20, 10 / 0.9 = 11.1 gives 11, and -9 / 0.9 = -10.
    QTest::newRow("zoom 2, 9 to the right") << 2.0 << QPointF(9, 0) << 20 << 0;
    QTest::newRow("zoom 1, 10 truncated") << 1.0 << QPointF(10, 10) << 11 << 11;
    QTest::newRow("upwards raises the value") << 1.0 << QPointF(0, -9) << 0 << -10;
}

void TestPLVPlanGraphicsView::panMovesByZoom()
{
    QFETCH(double, zoom);
    QFETCH(QPointF, delta);
    QFETCH(int, horizontalDrop);
    QFETCH(int, verticalDrop);
    // Much larger than the view, so the scroll bars can move both ways from 1000 without hitting
    // an end.
    m_scene->setSceneRect(0, 0, 5000, 5000);
    m_view->resize(400, 300);
    m_view->horizontalScrollBar()->setValue(1000);
    m_view->verticalScrollBar()->setValue(1000);
    // Sets the field alone; the transformation stays as it is, and so do the scroll ranges.
    m_view->zoom = zoom;
    QPanGesture pan;
    // The delta of a pan is its offset minus its last offset, so a last offset of zero makes it
    // equal to the given value.
    pan.setLastOffset(QPointF(0, 0));
    pan.setOffset(delta);
    QCOMPARE(pan.delta(), delta);
    sendGesture(&pan);
    QCOMPARE(m_view->horizontalScrollBar()->value(), 1000 - horizontalDrop);
    QCOMPARE(m_view->verticalScrollBar()->value(), 1000 - verticalDrop);
}

void TestPLVPlanGraphicsView::abortDrawingDropsThePendingText()
{
    QTextDocument document(QStringLiteral("Riss"));
    m_scene->setTextDocument(&document);
    QVERIFY(m_scene->pendingTextDocument());
    // The scene keeps a copy, so the caller's document may go away while the text waits to be
    // placed.
    QVERIFY(m_scene->pendingTextDocument() != &document);
    QCOMPARE(m_scene->pendingTextDocument()->toPlainText(), QStringLiteral("Riss"));
    m_view->setDrawingMode(3);
    m_view->abortDrawing();
    QCOMPARE(m_view->drawingMode(), 0);
    QVERIFY(!m_scene->pendingTextDocument());
    // The override cursor belongs to the whole application; one left behind would stay on for the
    // tests that follow.
    QVERIFY(!QApplication::overrideCursor());

    // While a drawing tool is active, entering and leaving switch the cursor.
    m_view->setDrawingMode(1);
    // The view is not shown in this test, so the pointer's coming and going is simulated with
    // events.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(m_view, &enter);
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::DragCopyCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(m_view, &leave);
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    m_view->abortDrawing();
    // One call has to clear the cursor even after both enter and leave have set one.
    QVERIFY(!QApplication::overrideCursor());
}

PLV_REGISTER_TEST(TestPLVPlanGraphicsView)
#include "TestPLVPlanGraphicsView.moc"
