/*
 * Sends mouse moves, key presses and wheel events to a real graphics view and checks how the zoom
 * changes its scale, scroll position and drag mode. Each test and each data row starts with a new
 * view, scene, zoom and counter from init. Events go straight to the viewport, pass the zoom first
 * and then the counter, so an unchanged count shows that the zoom kept the event. A wheel test has
 * to move the mouse before it turns the wheel, because the earlier moves settle the point that the
 * zoom holds still.
 */
#include "PLVGraphicsViewZoom.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <cmath>

// Counts the wheel events that reach the viewport past the zoom filter.
class WheelCounter : public QObject
{
public:
    using QObject::QObject;
    // Grows over the whole test, so wheel() compares it before and after one event.
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Wheel)
            ++count;
        // Returning false passes the event on to the view. The rows that expect scrolling depend
        // on it.
        return false;
    }
};

class TestPLVGraphicsViewZoom : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void wheelZoomsAboutTheMouse_data();
    void wheelZoomsAboutTheMouse();
    void smallMovesKeepTheZoomCentre_data();
    void smallMovesKeepTheZoomCentre();
    void dragModeFollowsScrollBars();

private:
    void moveMouse(const QPoint& pos);
    // Holds the keys as the application sees them, as a real key press does.
    void holdKeys(Qt::KeyboardModifiers keys);
    // True when the zoom consumed the event.
    bool wheel(const QPoint& pos, const QPoint& angle, Qt::KeyboardModifiers keys);
    // Lets the view show or hide its scroll bars and paints it.
    void settle();
    QPoint scrollPosition() const;
    static bool withinAPixel(const QPointF& a, const QPointF& b);

    // The view does not own its scene. Members are destroyed in reverse order, so declaring the
    // scene first lets it outlive the view.
    QScopedPointer<QGraphicsScene> m_scene;
    QScopedPointer<QGraphicsView> m_view;
    // Called directly only for zoomBy in the drag mode test. The other tests reach it through
    // events sent to the viewport.
    PLVGraphicsViewZoom* m_zoom = nullptr;
    // A child of the view, deleted together with it, so the pointer is valid only between init and
    // cleanup.
    WheelCounter* m_passed = nullptr;
};

void TestPLVGraphicsViewZoom::init()
{
    // Ten times the size of the view in both directions, so there is room to scroll even at scale
    // 1.
    m_scene.reset(new QGraphicsScene(0, 0, 4000, 3000));
    m_scene->addRect(0, 0, 4000, 3000, QPen(Qt::black), QBrush(Qt::white));
    m_view.reset(new QGraphicsView(m_scene.data()));
    m_view->resize(400, 300);
    // Filters run newest first: this one sees only what the zoom lets through.
    m_passed = new WheelCounter(m_view.data());
    m_view->viewport()->installEventFilter(m_passed);
    m_zoom = new PLVGraphicsViewZoom(m_view.data());
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.data()));
    // Starting in the middle leaves scroll range on all sides, so neither a zoom about the mouse
    // nor a plain scroll is stopped at an end.
    m_view->centerOn(2000, 1500);
}

void TestPLVGraphicsViewZoom::cleanup()
{
    // The modifier state belongs to the application and would carry over into the next row. It
    // must be cleared while the view still exists, since the key event is sent to it.
    holdKeys(Qt::NoModifier);
    m_view.reset();
    m_scene.reset();
}

void TestPLVGraphicsViewZoom::moveMouse(const QPoint& pos)
{
    // No button is pressed, so this is a plain hover and starts no drag. sendEvent delivers at
    // once, so the move has been handled when this method returns.
    QMouseEvent move(QEvent::MouseMove, pos, m_view->viewport()->mapToGlobal(pos), Qt::NoButton,
                     Qt::NoButton, QApplication::keyboardModifiers());
    QApplication::sendEvent(m_view->viewport(), &move);
}

void TestPLVGraphicsViewZoom::holdKeys(Qt::KeyboardModifiers keys)
{
    // The modifiers argument decides what is held, not the key code: with NoModifier the state is
    // cleared, although Key_Shift is named.
    QTest::keyEvent(QTest::Press, m_view.data(), Qt::Key_Shift, keys);
    // A failed comparison leaves only this helper. The calling test is marked as failed but runs
    // on.
    QCOMPARE(QApplication::keyboardModifiers(), keys);
}

bool TestPLVGraphicsViewZoom::wheel(const QPoint& pos, const QPoint& angle,
                                    Qt::KeyboardModifiers keys)
{
    // The pixel delta is left null, so the angle delta alone describes the turn, as with an
    // ordinary mouse wheel. One notch is 120.
    QWheelEvent event(pos, m_view->viewport()->mapToGlobal(pos), QPoint(), angle, Qt::NoButton,
                      keys, Qt::NoScrollPhase, false);
    const int passedBefore = m_passed->count;
    QApplication::sendEvent(m_view->viewport(), &event);
    // The result of sendEvent would not tell the two cases apart, because a view that scrolls
    // handles the event too.
    return m_passed->count == passedBefore;
}

void TestPLVGraphicsViewZoom::settle()
{
    // Pending layout work goes first, so that the painting already sees the new state of the
    // scroll bars. repaint() paints at once, whereas update() would only queue it.
    QCoreApplication::processEvents();
    m_view->repaint();
}

QPoint TestPLVGraphicsViewZoom::scrollPosition() const
{
    return QPoint(m_view->horizontalScrollBar()->value(), m_view->verticalScrollBar()->value());
}

bool TestPLVGraphicsViewZoom::withinAPixel(const QPointF& a, const QPointF& b)
{
    // Scroll bars hold whole numbers, so a scene point cannot be kept in place more exactly than
    // this. Each axis is checked on its own.
    return std::abs(a.x() - b.x()) <= 1.0 && std::abs(a.y() - b.y()) <= 1.0;
}

void TestPLVGraphicsViewZoom::wheelZoomsAboutTheMouse_data()
{
    QTest::addColumn<QPoint>("angle");
    // The keys the application sees as held. The next column holds the keys written into the wheel
    // event, which may differ.
    QTest::addColumn<int>("keys");
    QTest::addColumn<int>("eventKeys");
    // A scale of exactly 1.0 also marks the rows in which the wheel must scroll and not zoom.
    QTest::addColumn<double>("scale");
    const int none = Qt::NoModifier;
    // The factor is 1.001 to the power of the angle, about 1.127 for a notch of 120. A notch back
    // gives the inverse, about 0.887.
    const double in = std::pow(1.001, 120);
    QTest::newRow("notch forward zooms in") << QPoint(0, 120) << none << none << in;
    QTest::newRow("notch back zooms out") << QPoint(0, -120) << none << none << 1.0 / in;
    QTest::newRow("Ctrl held zooms too") << QPoint(0, 120) << int(Qt::ControlModifier)
                                         << int(Qt::ControlModifier) << in;
    // The event claims Shift while no key is held. It must still zoom, so the zoom has to ask the
    // application for the keys and not the event.
    QTest::newRow("keys of the moment count, not the event's")
        << QPoint(0, 120) << none << int(Qt::ShiftModifier) << in;
    // These scroll as usual.
    QTest::newRow("Shift held") << QPoint(0, -120) << int(Qt::ShiftModifier)
                                << int(Qt::ShiftModifier) << 1.0;
    QTest::newRow("Alt held") << QPoint(0, -120) << int(Qt::AltModifier)
                              << int(Qt::AltModifier) << 1.0;
    // Ctrl alone zooms, but Shift together with it leaves the wheel to the view.
    QTest::newRow("Ctrl and Shift held")
        << QPoint(0, -120) << int(Qt::ControlModifier | Qt::ShiftModifier)
        << int(Qt::ControlModifier | Qt::ShiftModifier) << 1.0;
    // An eighth of a notch. With the next row, which turns 240 at once, it shows that steps
    // smaller or larger than 120 are not zoomed.
    QTest::newRow("touchpad step") << QPoint(0, -15) << none << none << 1.0;
    QTest::newRow("two notches at once") << QPoint(0, -240) << none << none << 1.0;
    QTest::newRow("horizontal wheel") << QPoint(-120, 0) << none << none << 1.0;
}

void TestPLVGraphicsViewZoom::wheelZoomsAboutTheMouse()
{
    QFETCH(QPoint, angle);
    QFETCH(int, keys);
    QFETCH(int, eventKeys);
    QFETCH(double, scale);
    // Well away from the middle of the viewport. A zoom about the middle would shift this point by
    // about 8 pixels on each axis in one notch and fail the check.
    const QPoint mouse(130, 210);
    moveMouse(mouse);
    // Has to be read before the wheel turns, because the zoom changes the mapping.
    const QPointF underMouse = m_view->mapToScene(mouse);
    const QPoint scrolledBefore = scrollPosition();

    holdKeys(Qt::KeyboardModifiers(keys));
    const bool consumed = wheel(mouse, angle, Qt::KeyboardModifiers(eventKeys));
    // The exact comparison is fine here, as the scrolling rows hold the literal 1.0.
    const bool zooms = scale != 1.0;
    QCOMPARE(consumed, zooms);
    // m11 is the horizontal and m22 the vertical scale. Both must match, or the picture would be
    // distorted.
    QVERIFY(qFuzzyCompare(m_view->transform().m11(), scale));
    QVERIFY(qFuzzyCompare(m_view->transform().m22(), scale));
    if (zooms) {
        QVERIFY2(withinAPixel(m_view->mapFromScene(underMouse), mouse),
                 qPrintable(QStringLiteral("scene point now at %1,%2")
                                .arg(m_view->mapFromScene(underMouse).x())
                                .arg(m_view->mapFromScene(underMouse).y())));
    } else {
        // It is not enough that the scale stays: the event must have reached the view and scrolled
        // it.
        QVERIFY(scrollPosition() != scrolledBefore);
    }
}

void TestPLVGraphicsViewZoom::smallMovesKeepTheZoomCentre_data()
{
    QTest::addColumn<QPoint>("step");
    QTest::addColumn<bool>("moves");
    QTest::newRow("3 by 3 pixels") << QPoint(3, 3) << false;
    // The limit counts per axis: this step is about 7 pixels long in a straight line, yet still
    // counts as small. The next rows pass the limit with 6 pixels on one axis.
    QTest::newRow("exactly 5 pixels") << QPoint(-5, 5) << false;
    QTest::newRow("6 pixels right") << QPoint(6, 0) << true;
    QTest::newRow("6 pixels up") << QPoint(0, -6) << true;
}

void TestPLVGraphicsViewZoom::smallMovesKeepTheZoomCentre()
{
    QFETCH(QPoint, step);
    QFETCH(bool, moves);
    const QPoint first(200, 100);
    moveMouse(first);
    const QPoint second = first + step;
    moveMouse(second);
    const QPoint centre = moves ? second : first;
    // Taken once before the loop, so that shifts add up over the notches and are not hidden by a
    // new start each time.
    const QPointF target = m_view->mapToScene(centre);

    // One notch would hardly show a wrong centre. With the centre 5 pixels off, the target shifts
    // by about 0.6 pixels after one notch but 2.2 after three, which is beyond the tolerance.
    for (int notch = 0; notch < 3; ++notch) {
        QVERIFY(wheel(second, QPoint(0, 120), Qt::NoModifier));
        QVERIFY(withinAPixel(m_view->mapFromScene(target), centre));
    }
    // Three notches of 120 multiply to 1.001 to the power of 360, about 1.433.
    QVERIFY(qFuzzyCompare(m_view->transform().m11(), std::pow(1.001, 360)));
}

void TestPLVGraphicsViewZoom::dragModeFollowsScrollBars()
{
    // At scale 1 this scene fits into the 400 by 300 view, so no scroll bar is needed.
    m_scene->setSceneRect(0, 0, 200, 150);
    settle();
    QVERIFY(!m_view->horizontalScrollBar()->isVisible());
    QCOMPARE(m_view->dragMode(), QGraphicsView::NoDrag);

    // The scene now takes 800 by 600 pixels and no longer fits.
    m_zoom->zoomBy(4.0);
    settle();
    QVERIFY(m_view->horizontalScrollBar()->isVisible());
    QCOMPARE(m_view->dragMode(), QGraphicsView::ScrollHandDrag);

    // zoomBy multiplies the current scale: 4.0 * 0.25 is back at 1.0, where the scene fits again.
    m_zoom->zoomBy(0.25);
    settle();
    QVERIFY(!m_view->horizontalScrollBar()->isVisible());
    QVERIFY(!m_view->verticalScrollBar()->isVisible());
    QCOMPARE(m_view->dragMode(), QGraphicsView::NoDrag);

    // A drag mode set by the view's owner is left alone.
    m_view->setDragMode(QGraphicsView::RubberBandDrag);
    // The same zoom as above, which switched to ScrollHandDrag when the mode was NoDrag.
    m_zoom->zoomBy(4.0);
    settle();
    QCOMPARE(m_view->dragMode(), QGraphicsView::RubberBandDrag);
}

PLV_REGISTER_TEST(TestPLVGraphicsViewZoom)
#include "TestPLVGraphicsViewZoom.moc"
