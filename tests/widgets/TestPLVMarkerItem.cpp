/*
 * Checks the shapes of the plan markers and how finished markers behave in a scene. The static
 * path functions are compared with fixed coordinates, first by bounds and element counts, then by
 * single points and by what lies inside. buildMarker() assembles complete markers with known pens
 * and colours, so that stacking, highlighting and status colour can be read back from their child
 * items. The last tests place markers and texts in a PLVPlanGraphicsScene, where moves are
 * reported only once the item flags are set, and send mouse events through a view.
 */
#include "PLVMarkerItem.h"
#include "PLVMarkerTextItem.h"
#include "PLVPlanGraphicsScene.h"
#include "PLVTestRegistry.h"

#include <QApplication>
#include <QBrush>
#include <QMouseEvent>
#include <QGraphicsPathItem>
#include <QGraphicsView>
#include <QPen>
#include <QTest>

class TestPLVMarkerItem : public QObject
{
    Q_OBJECT
private slots:
    void outerPathBoundsAndControlPoints_data();
    void outerPathBoundsAndControlPoints();
    void innerPathBoundsAndControlPoints_data();
    void innerPathBoundsAndControlPoints();
    void crosshairOnlyForType4();
    void exactPointsOfTheShapes_data();
    void exactPointsOfTheShapes();
    void ringsAreHollow();
    void builtMarkerStacksItsParts_data();
    void builtMarkerStacksItsParts();
    void highlightWidensOnce_data();
    void highlightWidensOnce();
    void statusColorFillsTheInnerPart();
    void positionAndOriginChangesAreFlagged();
    void dragMovesTheLinkedText();
    void deletedTextLeavesNoDanglingLink();

private:
    // The caller owns the result: it goes either into a QScopedPointer or into a scene, which
    // takes it over in addItem().
    static PLVMarkerItem* buildMarker(int type);
    static void drag(QGraphicsView* view, const QPoint& from, const QPoint& to);
};

// QTest::mouseMove carries no pressed button to widgets: the move is sent by hand.
void TestPLVMarkerItem::drag(QGraphicsView* view, const QPoint& from, const QPoint& to)
{
    // Both points are in viewport coordinates. Press, one move over the whole distance and release
    // are enough, as a movable item follows the position of the move event.
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, from);
    // A move event names no button of its own but lists Left among the buttons held down. A
    // movable graphics item checks that list and would stay in place without it.
    QMouseEvent move(QEvent::MouseMove, to, view->viewport()->mapToGlobal(to), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, to);
}

// Gives each part a value that can be recognized later: defect id 7, a yellow outer brush, an
// outline 5.0 wide and a crosshair 2.5 wide. The needle, type 2, gets no outline pen, so its
// highlight has to show in the brush.
PLVMarkerItem* TestPLVMarkerItem::buildMarker(int type)
{
    QPen outline(Qt::black, 5.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    QPen cross(Qt::black, 2.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    return PLVMarkerItem::build(7, type, type == 2 ? QPen(Qt::NoPen) : outline,
                                QBrush(Qt::yellow), cross, QColor(QStringLiteral("#859FAF")));
}

void TestPLVMarkerItem::outerPathBoundsAndControlPoints_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QRectF>("bounds");
    QTest::addColumn<QRectF>("controlPoints");
    // QPainterPath counts a move or a line as one element and a cubic curve as three. An ellipse
    // therefore has 1 + 4 * 3 = 13 elements, and the ring's 26 are those of two ellipses.
    QTest::addColumn<int>("elements");
    // The pin's head reaches x 320; one control point lies at 320.719.
    QTest::newRow("pin") << 1 << QRectF(0, 0, 320, 512) << QRectF(0, 0, 320.719, 512) << 17;
    QTest::newRow("needle shaft") << 2 << QRectF(240, 256, 32, 256) << QRectF(240, 256, 32, 256)
                                  << 6;
    QTest::newRow("flag pole") << 3 << QRectF(64, 0, 32, 512) << QRectF(64, 0, 32, 512) << 11;
    // The ring is centred on (256, 256): its left edge 48 is 256 - 208, and its width 416 is twice
    // the radius of 208.
    QTest::newRow("outer ring") << 4 << QRectF(48, 48, 416, 416) << QRectF(48, 48, 416, 416)
                                << 26;
    // A type without a shape gives an empty path, with no elements and a null rectangle, instead
    // of falling back to another marker.
    QTest::newRow("unknown type") << 5 << QRectF() << QRectF() << 0;
    QTest::newRow("type 0") << 0 << QRectF() << QRectF() << 0;
}

void TestPLVMarkerItem::outerPathBoundsAndControlPoints()
{
    QFETCH(int, type);
    QFETCH(QRectF, bounds);
    QFETCH(QRectF, controlPoints);
    QFETCH(int, elements);
    const QPainterPath path = PLVMarkerItem::outerPath(type);
    QCOMPARE(path.elementCount(), elements);
    // The curves of the pin's head bulge a few thousandths beyond x 320.
    const QRectF shown = path.boundingRect();
    QVERIFY2(qAbs(shown.left() - bounds.left()) < 0.01 && qAbs(shown.top() - bounds.top()) < 0.01
                 && qAbs(shown.right() - bounds.right()) < 0.01
                 && qAbs(shown.bottom() - bounds.bottom()) < 0.01,
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(shown.left()).arg(shown.top())
                            .arg(shown.right()).arg(shown.bottom())));
    // The control points are plain input coordinates, so they can be compared without the
    // tolerance that the computed curve bounds need.
    QCOMPARE(path.controlPointRect(), controlPoints);
    // With the odd-even rule a second outline inside the first cuts a hole whatever its direction.
    // The ring depends on this.
    QCOMPARE(path.fillRule(), Qt::OddEvenFill);
}

void TestPLVMarkerItem::innerPathBoundsAndControlPoints_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QRectF>("bounds");
    QTest::addColumn<QRectF>("controlPoints");
    // A circle of radius 102 around (160, 165): 160 - 102 = 58 and 165 - 102 = 63.
    QTest::newRow("pin head disc") << 1 << QRectF(58, 63, 204, 204) << QRectF(58, 63, 204, 204);
    // The ball touches the top of the design box.
    QTest::newRow("needle ball") << 2 << QRectF(128, 0, 256, 256) << QRectF(128, 0, 256, 256);
    // The bounds stay empty because the test treats type 3 separately and does not read them.
    QTest::newRow("flag cloth") << 3 << QRectF() << QRectF(64, 31.168, 384, 288.832);
    QTest::newRow("inner ring") << 4 << QRectF(114, 114, 284, 284) << QRectF(114, 114, 284, 284);
    QTest::newRow("unknown type") << 9 << QRectF() << QRectF();
}

void TestPLVMarkerItem::innerPathBoundsAndControlPoints()
{
    QFETCH(int, type);
    QFETCH(QRectF, bounds);
    QFETCH(QRectF, controlPoints);
    const QPainterPath path = PLVMarkerItem::innerPath(type);
    QCOMPARE(path.controlPointRect(), controlPoints);
    if (type == 3) {
        // The cloth's curves stay inside their control points, from the pole at x 64 to 448.
        const QRectF cloth = path.boundingRect();
        QCOMPARE(cloth.left(), 64.0);
        QVERIFY(qAbs(cloth.right() - 448.0) < 0.01);
    } else {
        QCOMPARE(path.boundingRect(), bounds);
    }
}

// Other types must return an empty path. For type 4 the cross consists of two separate lines
// through (256, 256), each reaching 206 to both sides: 256 - 206 = 50 and 256 + 206 = 462.
void TestPLVMarkerItem::crosshairOnlyForType4()
{
    for (int type : {0, 1, 2, 3, 5})
        QVERIFY(PLVMarkerItem::crosshairPath(type).isEmpty());
    const QPainterPath cross = PLVMarkerItem::crosshairPath(4);
    QCOMPARE(cross.elementCount(), 4);
    QCOMPARE(QPointF(cross.elementAt(0)), QPointF(256, 50));
    QCOMPARE(QPointF(cross.elementAt(1)), QPointF(256, 462));
    // The second line has to start with a move. A line element here would add a diagonal from
    // (256, 462) to (50, 256).
    QVERIFY(cross.elementAt(2).isMoveTo());
    QCOMPARE(QPointF(cross.elementAt(2)), QPointF(50, 256));
    QCOMPARE(QPointF(cross.elementAt(3)), QPointF(462, 256));
    // The ends lie inside the outer ring's outer edge (radius 208).
    QVERIFY(PLVMarkerItem::outerPath(4).contains(QPointF(256, 50)));
    QVERIFY(PLVMarkerItem::outerPath(4).contains(QPointF(462, 256)));
}

// The element numbers count control points as well as end points, so element 1 of the pin is the
// first control point of its opening curve. The last element of the pin, the pole and the cloth
// repeats the first one, which shows that the outline is closed.
void TestPLVMarkerItem::exactPointsOfTheShapes_data()
{
    QTest::addColumn<bool>("outer");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("element");
    QTest::addColumn<QPointF>("point");
    QTest::newRow("pin start") << true << 1 << 0 << QPointF(160, 0);
    QTest::newRow("pin curve control") << true << 1 << 1 << QPointF(71.641, 0);
    QTest::newRow("pin point") << true << 1 << 9 << QPointF(160, 512);
    QTest::newRow("pin line end") << true << 1 << 10 << QPointF(302.594, 232.625);
    // This is the control point that makes the pin's control rectangle 320.719 wide while the
    // drawn head ends at about 320.
    QTest::newRow("pin head control") << true << 1 << 14 << QPointF(320.719, 71.625);
    QTest::newRow("pin closes") << true << 1 << 16 << QPointF(160, 0);
    QTest::newRow("needle point") << true << 2 << 2 << QPointF(256, 512);
    QTest::newRow("pole foot") << true << 3 << 0 << QPointF(80, 512);
    QTest::newRow("pole top control") << true << 3 << 6 << QPointF(88.823, 0);
    QTest::newRow("pole ends at its foot") << true << 3 << 10 << QPointF(80, 512);
    QTest::newRow("cloth start") << false << 3 << 0 << QPointF(437.472, 160.96);
    QTest::newRow("cloth odd end point") << false << 3 << 17 << QPointF(85.472, 319.038648);
    QTest::newRow("cloth tip") << false << 3 << 20 << QPointF(448, 176);
    QTest::newRow("cloth closes") << false << 3 << 23 << QPointF(437.472, 160.96);
}

void TestPLVMarkerItem::exactPointsOfTheShapes()
{
    QFETCH(bool, outer);
    QFETCH(int, type);
    QFETCH(int, element);
    QFETCH(QPointF, point);
    const QPainterPath path =
        outer ? PLVMarkerItem::outerPath(type) : PLVMarkerItem::innerPath(type);
    // Checked first because elementAt() must not be called with an index beyond the last element.
    QVERIFY(element < path.elementCount());
    QCOMPARE(QPointF(path.elementAt(element)), point);
}

// Probes points at fixed distances from the centre. The inner ring's outer edge has radius 142 and
// the outer ring's 208, so 170 lies in the outer ring, 100 lies in its hole but within the inner
// ring, and the centre belongs to neither.
void TestPLVMarkerItem::ringsAreHollow()
{
    const QPointF centre(256, 256);
    QVERIFY(!PLVMarkerItem::outerPath(4).contains(centre));
    QVERIFY(PLVMarkerItem::outerPath(4).contains(centre + QPointF(170, 0)));
    QVERIFY(!PLVMarkerItem::outerPath(4).contains(centre + QPointF(100, 0)));
    QVERIFY(!PLVMarkerItem::innerPath(4).contains(centre));
    QVERIFY(PLVMarkerItem::innerPath(4).contains(centre + QPointF(100, 0)));
}

void TestPLVMarkerItem::builtMarkerStacksItsParts_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("pin") << 1;
    QTest::newRow("needle") << 2;
    QTest::newRow("flag") << 3;
    QTest::newRow("ring") << 4;
}

void TestPLVMarkerItem::builtMarkerStacksItsParts()
{
    QFETCH(int, type);
    // No scene owns this marker, so the scoped pointer deletes it, together with its child items.
    QScopedPointer<PLVMarkerItem> marker(buildMarker(type));
    // QGraphicsItem::UserType is 65536, so this is the first custom type number after it.
    // qgraphicsitem_cast() relies on such a number to recognize a class.
    QCOMPARE(marker->type(), 65537);
    QCOMPARE(marker->defectId, 7);
    QCOMPARE(marker->markerType, type);
    // build() is given a defect id but no marker id, which stays at -1 in a new marker.
    QCOMPARE(marker->markerId, -1);
    QVERIFY(marker->outerItem && marker->innerItem);
    // Only type 4 has a crosshair, and the pointer is null for the others, so code using it has to
    // test it first.
    QCOMPARE(marker->crosshairItem != nullptr, type == 4);
    QCOMPARE(marker->innerItem->pen().style(), Qt::NoPen);
    QCOMPARE(marker->innerItem->brush().color(), QColor(QStringLiteral("#859FAF")));
    QCOMPARE(marker->outerItem->brush().color(), QColor(Qt::yellow));

    // Children are drawn in order: the pole lies over the cloth, otherwise the outer part is
    // at the bottom and the crosshair on top.
    const QList<QGraphicsItem*> children = marker->childItems();
    if (type == 3) {
        QCOMPARE(children, (QList<QGraphicsItem*>{marker->innerItem, marker->outerItem}));
    } else if (type == 4) {
        QCOMPARE(children, (QList<QGraphicsItem*>{marker->outerItem, marker->innerItem,
                                                  marker->crosshairItem}));
    } else {
        QCOMPARE(children, (QList<QGraphicsItem*>{marker->outerItem, marker->innerItem}));
    }
    QVERIFY(!marker->positionChanged && !marker->typeChanged && !marker->highlighted);
}

void TestPLVMarkerItem::highlightWidensOnce_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("outerWidth");
    QTest::addColumn<QColor>("outerPenColor");
    QTest::addColumn<QColor>("outerBrushColor");
    QTest::newRow("pin outline") << 1 << 7.5 << QColor(Qt::red) << QColor(Qt::yellow);
    // Width and pen colour of this row are not compared: the needle has no outline, and the test
    // only checks that highlighting does not give it one.
    QTest::newRow("needle shaft filled red") << 2 << 1.0 << QColor(Qt::black) << QColor(Qt::red);
    QTest::newRow("flag outline") << 3 << 7.5 << QColor(Qt::red) << QColor(Qt::yellow);
    // The ring's own outline stays as it is, because the highlight goes to its crosshair.
    QTest::newRow("ring keeps its outline") << 4 << 5.0 << QColor(Qt::black)
                                            << QColor(Qt::yellow);
}

// Calls highlight() twice and expects the result of a single call. The outline goes from 5.0 to
// 7.5 and must not grow again the second time.
void TestPLVMarkerItem::highlightWidensOnce()
{
    QFETCH(int, type);
    QFETCH(double, outerWidth);
    QFETCH(QColor, outerPenColor);
    QFETCH(QColor, outerBrushColor);
    QScopedPointer<PLVMarkerItem> marker(buildMarker(type));
    marker->highlight();
    marker->highlight();
    QVERIFY(marker->highlighted);
    if (type == 2) {
        QCOMPARE(marker->outerItem->pen().style(), Qt::NoPen);
    } else {
        QCOMPARE(marker->outerItem->pen().widthF(), outerWidth);
        QCOMPARE(marker->outerItem->pen().color(), outerPenColor);
    }
    QCOMPARE(marker->outerItem->brush().color(), outerBrushColor);
    if (type == 4) {
        QCOMPARE(marker->crosshairItem->pen().color(), QColor(Qt::red));
        // The crosshair starts at 2.5 and ends at 7.5, also after the second call.
        QCOMPARE(marker->crosshairItem->pen().widthF(), 7.5);
    }
}

void TestPLVMarkerItem::statusColorFillsTheInnerPart()
{
    QScopedPointer<PLVMarkerItem> marker(buildMarker(1));
    marker->setStatusColor(QColor(QStringLiteral("#005d52")));
    QCOMPARE(marker->innerItem->brush().color(), QColor(QStringLiteral("#005d52")));
    // The style is checked along with the colour, since a brush can carry a colour and still paint
    // nothing if its style is NoBrush.
    QCOMPARE(marker->innerItem->brush().style(), Qt::SolidPattern);
    QCOMPARE(marker->outerItem->brush().color(), QColor(Qt::yellow));
}

// Qt reports changes to an item only if the matching flag is set, so the marker's change marks
// depend on flags its owner has to set. Without them a move goes unnoticed.
void TestPLVMarkerItem::positionAndOriginChangesAreFlagged()
{
    PLVPlanGraphicsScene scene;
    PLVMarkerItem* marker = buildMarker(1);
    scene.addItem(marker);
    marker->setPos(10, 10);
    QVERIFY2(!marker->positionChanged, "no notification without the flag the owner sets");
    marker->setFlag(QGraphicsItem::ItemSendsScenePositionChanges);
    marker->setPos(20, 10);
    QVERIFY(marker->positionChanged);
    QVERIFY(!marker->transformOriginChanged);
    // The flag for scene positions does not cover the transform origin, which needs
    // ItemSendsGeometryChanges. The new origin (160, 512) is the pin's point.
    marker->setFlag(QGraphicsItem::ItemSendsGeometryChanges);
    marker->setTransformOriginPoint(160, 512);
    QVERIFY(marker->transformOriginChanged);
}

// Follows a marker and its linked text through three drags: the marker alone, both selected, and
// the text alone. Each drag starts from the positions the previous one left, so their order
// matters.
void TestPLVMarkerItem::dragMovesTheLinkedText()
{
    PLVPlanGraphicsScene scene;
    // A fixed scene rectangle, smaller than the view below, keeps the view from scrolling while
    // items move. Together with the reset transform one pixel equals one scene unit, so a drag by
    // (30, 20) moves an item by exactly that.
    scene.setSceneRect(0, 0, 1000, 1000);
    PLVMarkerItem* marker = buildMarker(1);
    marker->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable
                     | QGraphicsItem::ItemSendsScenePositionChanges);
    scene.addItem(marker);
    marker->setPos(100, 100);
    auto* text = new PLVMarkerTextItem(nullptr);
    text->setPlainText(QStringLiteral("0001: Riss"));
    text->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable
                   | QGraphicsItem::ItemSendsScenePositionChanges);
    scene.addItem(text);
    text->setPos(400, 400);
    marker->linkedTextItem = text;
    // The setPos() calls above came after the flags were set and have already marked both items as
    // changed, so the marks are cleared before the drag.
    marker->positionChanged = false;
    text->positionChanged = false;

    QGraphicsView view(&scene);
    view.setFixedSize(1100, 1100);
    view.setTransformationAnchor(QGraphicsView::NoAnchor);
    view.resetTransform();
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // Dragging the marker moves its text by the same distance.
    const QPoint start = view.mapFromScene(marker->mapToScene(QPointF(160, 160)));
    drag(&view, start, start + QPoint(30, 20));
    QCOMPARE(marker->pos(), QPointF(130, 120));
    QCOMPARE(text->pos(), QPointF(430, 420));
    QVERIFY(marker->positionChanged);
    QVERIFY(text->positionChanged);

    // With the text selected too, the selection moves it once, not twice.
    text->setSelected(true);
    const QPoint again = view.mapFromScene(marker->mapToScene(QPointF(160, 160)));
    drag(&view, again, again + QPoint(10, 0));
    QCOMPARE(marker->pos(), QPointF(140, 120));
    QCOMPARE(text->pos(), QPointF(440, 420));

    // Dragging the text alone leaves the marker where it is.
    scene.clearSelection();
    // A point just inside the text's top left corner, so that the press hits the text. As the
    // selection was cleared before, only the text is selected and moved.
    const QPoint onText = view.mapFromScene(text->mapToScene(QPointF(5, 5)));
    drag(&view, onText, onText + QPoint(0, 50));
    QCOMPARE(text->pos(), QPointF(440, 470));
    QCOMPARE(marker->pos(), QPointF(140, 120));
}

// Deleting a text through the scene must reset the marker's link to null by itself and leave the
// marker in place. Code that follows the link therefore has to test it first.
void TestPLVMarkerItem::deletedTextLeavesNoDanglingLink()
{
    PLVPlanGraphicsScene scene;
    PLVMarkerItem* marker = buildMarker(2);
    marker->setFlag(QGraphicsItem::ItemIsMovable);
    scene.addItem(marker);
    auto* text = new PLVMarkerTextItem(nullptr);
    scene.addItem(text);
    marker->linkedTextItem = text;

    // The scene deletes the item here, so the local pointer must not be used afterwards; the
    // checks go through the marker and the scene's lists.
    scene.deleteItem(text);
    QVERIFY(marker->linkedTextItem.isNull());
    QVERIFY(scene.markerTextItems().isEmpty());
    QCOMPARE(scene.markerItems(), QList<PLVMarkerItem*>{marker});
}

PLV_REGISTER_TEST(TestPLVMarkerItem)
#include "TestPLVMarkerItem.moc"
