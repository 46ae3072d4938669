/*
 * Drives a photo editor's graphics view with synthetic mouse, key and enter/leave events and
 * checks what ends up in the scene. A drawing test arms a mode on the view and a starting state on
 * the scene, sends releases to the viewport, then reads mode, state and items back. Once a shape,
 * text or symbol is placed, or Escape is pressed, mode and state are expected to be 0 again. The
 * text tests follow a pending document held by the scene until an item takes it over or it is
 * dropped. Fixture geometry makes viewport and scene coordinates equal, and both objects are
 * rebuilt for each run.
 */
#include "PLVGraphicsTextItem.h"
#include "PLVPhotoEditorGraphicsScene.h"
#include "PLVPhotoEditorGraphicsView.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"
#include "PLVTextEditor.h"

#include <QApplication>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

// The drawing canvas: tools and their drawing states, how shapes follow the clicks, the polyline
// endings, Escape, texts and the ownership of their documents.
class TestPLVPhotoEditorGraphicsView : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this pair around each test function and around each data row, so no row sees
    // items, modes or cursors of the one before.
    void init();
    void cleanup();

    // Qt Test pairs a slot with the one carrying its name plus _data: the latter fills a table and
    // the former runs once per row, reading the columns with QFETCH by name and type.
    void shapeFromTwoClicks_data();
    void shapeFromTwoClicks();
    void shapeFollowsTheMouse_data();
    void shapeFollowsTheMouse();
    void polylineEndings_data();
    void polylineEndings();
    void escapeDropsUnfinishedShape_data();
    void escapeDropsUnfinishedShape();
    void cursorWhileToolActive();
    void textNeedsPendingDocument();
    void textItemOwnsItsDocument();
    void pendingDocumentsAreFreed();
    void textEditCancelRestoresFormat();
    void symbolIgnoresDoubleClick();

private:
    void release(const QPointF& scenePoint, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A release at a viewport position with fractions (the view is not scaled here).
    void releaseAtLocal(const QPointF& local);
    void arm(int mode, int state = 0);
    // The annotations: every item but the rubber band of an unfinished shape.
    QList<QGraphicsItem*> items() const { return m_scene->items(); }

    // Raw pointers without a parent, made in init() and deleted in cleanup(); a test must not
    // delete them or keep them beyond its own run.
    PLVPhotoEditorGraphicsScene* m_scene = nullptr;
    PLVPhotoEditorGraphicsView* m_view = nullptr;
};

void TestPLVPhotoEditorGraphicsView::init()
{
    m_scene = new PLVPhotoEditorGraphicsScene;
    m_scene->setSceneRect(0, 0, 600, 400);
    m_view = new PLVPhotoEditorGraphicsView;
    m_view->setScene(m_scene);
    m_view->setPhotoScene(m_scene);
    // From here to resetTransform() the view is set up so that one viewport pixel is one scene
    // unit with a common origin: no scroll bars or frame taking space, scene at the top left, same
    // 600 x 400 size. The expected rectangles in the tables rest on this.
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_view->resize(600, 400);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    // Comes after showing, so a scale applied to the view up to that moment is gone before a test
    // clicks.
    m_view->resetTransform();
    // shapeFromTwoClicks() expects this width in the pen of each finished shape.
    m_scene->setLineWidth(4);
}

void TestPLVPhotoEditorGraphicsView::cleanup()
{
    // The view goes first, since it holds pointers to the scene.
    delete m_view;
    delete m_scene;
    // Override cursors form a stack shared by the whole application and outlive the view. One
    // restore pops only one entry, so the loop runs until none is left; otherwise a failed test
    // would hand its cursor to the next.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// Sends a release without a press, which is enough for the drawing tools to take a point.
// mapFromScene() yields whole pixels, so fractions are rounded away here; use releaseAtLocal()
// where they matter.
void TestPLVPhotoEditorGraphicsView::release(const QPointF& scenePoint, Qt::MouseButton button,
                                             Qt::KeyboardModifiers modifiers)
{
    QTest::mouseRelease(m_view->viewport(), button, modifiers,
                        m_view->mapFromScene(scenePoint));
}

void TestPLVPhotoEditorGraphicsView::releaseAtLocal(const QPointF& local)
{
    // Built by hand because QTest::mouseRelease() takes only whole pixels. The button appears as
    // the one that changed but not among those still held, as in a real release.
    QMouseEvent event(QEvent::MouseButtonRelease, local, local, local, Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(m_view->viewport(), &event);
}

// The state is set after the mode, so the test's value is the one in force when the first click
// arrives. Two-click shapes and the polyline start at an odd state and the first click raises it
// by one, as 66 with 1 going to 2; texts and symbols use the default 0.
void TestPLVPhotoEditorGraphicsView::arm(int mode, int state)
{
    m_view->setDrawingMode(mode);
    m_scene->setDrawingState(state);
}

void TestPLVPhotoEditorGraphicsView::shapeFromTwoClicks_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("state");
    QTest::addColumn<QPointF>("first");
    QTest::addColumn<QPointF>("second");
    QTest::addColumn<QRectF>("shape");
    QTest::addColumn<int>("join");
    QTest::newRow("line") << 66 << 1 << QPointF(100, 100) << QPointF(160, 180)
                          << QRectF(100, 100, 60, 80) << int(Qt::BevelJoin);
    // The larger distance sets the side and the signs set the direction: dx = -30 and dy = 10 give
    // side 30, reaching left to x = 70 and down to y = 130.
    QTest::newRow("square into the lower left quadrant")
        << 67 << 3 << QPointF(100, 100) << QPointF(70, 110) << QRectF(70, 100, 30, 30)
        << int(Qt::MiterJoin);
    // Here dy = -60 wins over dx = 10, so the square spans x 100 to 160 and y 40 to 100.
    QTest::newRow("square, larger side vertical")
        << 67 << 3 << QPointF(100, 100) << QPointF(110, 40) << QRectF(100, 40, 60, 60)
        << int(Qt::MiterJoin);
    // The second point lies above and left of the first, so the rectangle must come out
    // normalized, with its top left at (40, 70) and positive sizes.
    QTest::newRow("rectangle, second corner above left")
        << 68 << 5 << QPointF(100, 100) << QPointF(40, 70) << QRectF(40, 70, 60, 30)
        << int(Qt::MiterJoin);
    // The first click is the centre and the distance to the second is the radius: dx = 30 and dy =
    // 40 give 50, hence a box from (0, 0) to (100, 100).
    QTest::newRow("circle around the first click")
        << 69 << 7 << QPointF(50, 50) << QPointF(80, 90) << QRectF(0, 0, 100, 100)
        << int(Qt::BevelJoin);
    QTest::newRow("ellipse") << 70 << 9 << QPointF(200, 150) << QPointF(120, 190)
                             << QRectF(120, 150, 80, 40) << int(Qt::BevelJoin);
    QTest::newRow("free hand") << 72 << 13 << QPointF(10, 20) << QPointF(90, 60)
                               << QRectF(10, 20, 80, 40) << int(Qt::BevelJoin);
    // Truncation turns (10.7, 20.9) into (10, 20) and (30.2, 40.6) into (30, 40). Rounding would
    // give (11, 21) and (30, 41) and fail this row.
    QTest::newRow("click point truncated")
        << 68 << 5 << QPointF(10.7, 20.9) << QPointF(30.2, 40.6) << QRectF(10, 20, 20, 20)
        << int(Qt::MiterJoin);
}

void TestPLVPhotoEditorGraphicsView::shapeFromTwoClicks()
{
    QFETCH(int, mode);
    QFETCH(int, state);
    QFETCH(QPointF, first);
    QFETCH(QPointF, second);
    QFETCH(QRectF, shape);
    QFETCH(int, join);
    m_scene->setColor(Qt::blue);
    arm(mode, state);
    releaseAtLocal(first);
    // The first click only opens the shape: the state advances by one while the mode stays armed
    // for the second.
    QCOMPARE(m_scene->drawingState(), state + 1);
    QCOMPARE(m_view->drawingMode(), mode);
    releaseAtLocal(second);
    QCOMPARE(m_view->drawingMode(), 0);
    QCOMPARE(m_scene->drawingState(), 0);
    QCOMPARE(items().size(), 1);
    QGraphicsItem* item = items().first();
    QVERIFY(item->isSelected());
    QVERIFY(item->flags() & QGraphicsItem::ItemIsMovable);
    // Rotation and scaling then act around the middle of the shape instead of the item's own
    // origin.
    QCOMPARE(item->transformOriginPoint(), item->boundingRect().center());

    QPen pen;
    QRectF geometry;
    // qgraphicsitem_cast matches the item's type, so one branch at most applies. With an
    // unexpected type the geometry stays a null rectangle and the comparison below fails.
    if (auto* line = qgraphicsitem_cast<QGraphicsLineItem*>(item)) {
        pen = line->pen();
        geometry = QRectF(line->line().p1(), line->line().p2());
    } else if (auto* rect = qgraphicsitem_cast<QGraphicsRectItem*>(item)) {
        pen = rect->pen();
        geometry = rect->rect();
        QCOMPARE(rect->brush().style(), Qt::NoBrush);
    } else if (auto* ellipse = qgraphicsitem_cast<QGraphicsEllipseItem*>(item)) {
        pen = ellipse->pen();
        geometry = ellipse->rect();
    } else if (auto* path = qgraphicsitem_cast<QGraphicsPathItem*>(item)) {
        pen = path->pen();
        geometry = path->path().boundingRect();
    }
    QCOMPARE(geometry, shape);
    QCOMPARE(pen.color(), QColor(Qt::blue));
    QCOMPARE(pen.widthF(), 4.0);
    QCOMPARE(pen.capStyle(), Qt::SquareCap);
    QCOMPARE(int(pen.joinStyle()), join);
}

void TestPLVPhotoEditorGraphicsView::shapeFollowsTheMouse_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("state");
    QTest::addColumn<QRectF>("shape");
    // From (100, 100) to the mouse at (130, 140).
    QTest::newRow("line") << 66 << 1 << QRectF(100, 100, 30, 40);
    // The larger distance, dy = 40, becomes the side, so the square reaches past the mouse to x =
    // 140.
    QTest::newRow("square") << 67 << 3 << QRectF(100, 100, 40, 40);
    QTest::newRow("rectangle") << 68 << 5 << QRectF(100, 100, 30, 40);
    // Distances 30 and 40 give radius 50 around (100, 100).
    QTest::newRow("circle") << 69 << 7 << QRectF(50, 50, 100, 100);
    QTest::newRow("ellipse") << 70 << 9 << QRectF(100, 100, 30, 40);
    QTest::newRow("free hand") << 72 << 13 << QRectF(100, 100, 30, 40);
}

void TestPLVPhotoEditorGraphicsView::shapeFollowsTheMouse()
{
    QFETCH(int, mode);
    QFETCH(int, state);
    QFETCH(QRectF, shape);
    arm(mode, state);
    release(QPointF(100, 100));
    // A move with no button held: shapes are drawn between two separate clicks, not by dragging.
    QMouseEvent move(QEvent::MouseMove, QPointF(130, 140), QPointF(130, 140), QPointF(130, 140),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(m_view->viewport(), &move);
    // The shape is in the scene from the first click on, so it can be measured before it is
    // finished.
    QCOMPARE(items().size(), 1);
    QGraphicsItem* item = items().first();
    QRectF geometry;
    if (auto* line = qgraphicsitem_cast<QGraphicsLineItem*>(item))
        geometry = QRectF(line->line().p1(), line->line().p2());
    else if (auto* rect = qgraphicsitem_cast<QGraphicsRectItem*>(item))
        geometry = rect->rect();
    else if (auto* ellipse = qgraphicsitem_cast<QGraphicsEllipseItem*>(item))
        geometry = ellipse->rect();
    else if (auto* path = qgraphicsitem_cast<QGraphicsPathItem*>(item))
        geometry = path->path().boundingRect();
    QCOMPARE(geometry, shape);
}

void TestPLVPhotoEditorGraphicsView::polylineEndings_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<int>("vertices");
    // Each row starts from the same three clicks; the vertex count shows whether the ending itself
    // contributed a fourth point.
    QTest::newRow("Return") << "Return" << 3;
    QTest::newRow("Control click adds its point") << "Control" << 4;
    QTest::newRow("right click adds nothing") << "right" << 3;
}

void TestPLVPhotoEditorGraphicsView::polylineEndings()
{
    QFETCH(QString, ending);
    QFETCH(int, vertices);
    arm(71, 11);
    release(QPointF(10, 10));
    QCOMPARE(m_scene->drawingState(), 12);
    QVERIFY(m_scene->lineItem());
    release(QPointF(50, 10));
    release(QPointF(50, 60));
    QCOMPARE(m_scene->drawingState(), 12);
    // After each click the rubber band line restarts at the newest vertex with zero length, ready
    // to follow the mouse from there.
    QCOMPARE(m_scene->lineItem()->line(), QLineF(QPointF(50, 60), QPointF(50, 60)));

    if (ending == "Return") {
        QTest::keyClick(m_view, Qt::Key_Return);
    } else if (ending == "Control") {
        // Control is sent both as a key event to the view and as the modifier of the click, as a
        // real keyboard and mouse would deliver it.
        QTest::keyPress(m_view, Qt::Key_Control);
        release(QPointF(90, 60), Qt::LeftButton, Qt::ControlModifier);
        QTest::keyRelease(m_view, Qt::Key_Control);
    } else {
        release(QPointF(90, 60), Qt::RightButton);
    }
    QCOMPARE(m_view->drawingMode(), 0);
    QCOMPARE(m_scene->drawingState(), 0);
    QVERIFY(!m_scene->lineItem());
    QVERIFY(!m_scene->pathItem());
    QCOMPARE(items().size(), 1);
    auto* path = qgraphicsitem_cast<QGraphicsPathItem*>(items().first());
    QVERIFY(path);
    QVERIFY(path->isSelected());
    // A path holds one move element for its start and one line element per further vertex, so
    // three clicks make three elements.
    QCOMPARE(path->path().elementCount(), vertices);
    // The first vertex is where the polyline began, not the scene's origin.
    QCOMPARE(QPointF(path->path().elementAt(0)), QPointF(10, 10));
    QCOMPARE(QPointF(path->path().elementAt(vertices - 1)),
             vertices == 4 ? QPointF(90, 60) : QPointF(50, 60));
}

void TestPLVPhotoEditorGraphicsView::escapeDropsUnfinishedShape_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("clicks");
    QTest::newRow("line") << 66 << 1 << 1;
    QTest::newRow("square") << 67 << 3 << 1;
    QTest::newRow("circle") << 69 << 7 << 1;
    QTest::newRow("polyline with two segments") << 71 << 11 << 3;
    QTest::newRow("free hand") << 72 << 13 << 1;
    // No click here, because a single one would place the symbol and leave nothing to abort.
    QTest::newRow("symbol tool, nothing placed") << 12 << 0 << 0;
}

void TestPLVPhotoEditorGraphicsView::escapeDropsUnfinishedShape()
{
    QFETCH(int, mode);
    QFETCH(int, state);
    QFETCH(int, clicks);
    // A finished annotation stays.
    arm(66, 1);
    release(QPointF(1, 1));
    release(QPointF(5, 5));
    arm(mode, state);
    for (int i = 0; i < clicks; ++i)
        release(QPointF(100 + 20 * i, 100 + 10 * i));
    // Puts a cursor on the stack so that the last check proves Escape removes it, also for tools
    // that set none during this test.
    QApplication::setOverrideCursor(Qt::DragCopyCursor);
    QTest::keyClick(m_view, Qt::Key_Escape);
    QCOMPARE(m_view->drawingMode(), 0);
    QCOMPARE(m_scene->drawingState(), 0);
    QCOMPARE(items().size(), 1);
    QVERIFY(qgraphicsitem_cast<QGraphicsLineItem*>(items().first()));
    QVERIFY(!QApplication::overrideCursor());
}

void TestPLVPhotoEditorGraphicsView::cursorWhileToolActive()
{
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    // With no tool armed, leaving the view must not touch the cursor.
    QApplication::sendEvent(m_view, &leave);
    QVERIFY(!QApplication::overrideCursor());
    arm(31);
    QApplication::sendEvent(m_view, &leave);
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    QApplication::sendEvent(m_view, &enter);
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::DragCopyCursor);
    // Placing the symbol gives the cursor back.
    release(QPointF(100, 100));
    // A null override cursor means the whole stack is empty, so the forbidden cursor from leaving
    // must not remain beneath the copy cursor from entering.
    QVERIFY(!QApplication::overrideCursor());
}

void TestPLVPhotoEditorGraphicsView::textNeedsPendingDocument()
{
    arm(65);
    release(QPointF(100, 100));
    // Without a document the click places nothing and the text tool stays armed, so a later click
    // can still succeed. A document without text is treated alike below.
    QCOMPARE(items().size(), 0);
    QCOMPARE(m_view->drawingMode(), 65);

    QTextDocument empty;
    m_scene->setTextDocument(&empty);
    release(QPointF(100, 100));
    QCOMPARE(items().size(), 0);
    QCOMPARE(m_view->drawingMode(), 65);
}

void TestPLVPhotoEditorGraphicsView::textItemOwnsItsDocument()
{
    QTextDocument typed(QStringLiteral("Riss im Putz"));
    m_scene->slotTextBold(true);
    m_scene->slotFontFamily(QStringLiteral("Arial"));
    m_scene->slotFontSize(20);
    m_scene->setTextColor(Qt::darkGreen);
    m_scene->setTextDocument(&typed);
    QPointer<QTextDocument> pending = m_scene->textDocument();
    // The scene keeps its own copy, which is why a document on the stack can be passed in.
    QVERIFY(pending && pending != &typed);

    // Placing an item uses up the pending document, so the second round has to supply a new one.
    // After the loop, pending tracks the document of the mode 64 item.
    for (int mode : {65, 64}) {
        if (mode == 64)
            m_scene->setTextDocument(&typed);
        pending = m_scene->textDocument();
        arm(mode);
        release(QPointF(300, 200));
        QCOMPARE(m_view->drawingMode(), 0);
        QVERIFY(!m_scene->textDocument());
    }
    QCOMPARE(items().size(), 2);
    for (QGraphicsItem* graphicsItem : items()) {
        auto* item = dynamic_cast<PLVGraphicsTextItem*>(graphicsItem);
        QVERIFY(item);
        QCOMPARE(item->document()->toPlainText(), QString("Riss im Putz"));
        // The click marks the centre of the text, not its top left corner.
        QCOMPARE(item->mapToScene(item->boundingRect().center()), QPointF(300, 200));
        QVERIFY(item->bold);
        QCOMPARE(item->fontSize, 20);
        QCOMPARE(item->textColor, QColor(Qt::darkGreen));
        QCOMPARE(item->scale(), 1.0);
        QVERIFY(item->isSelected());
    }
    // The last placed document goes with its item.
    auto* last = dynamic_cast<PLVGraphicsTextItem*>(items().first());
    QVERIFY(pending);
    QCOMPARE(last->document(), pending.data());
    const bool ownSymbolSeen = dynamic_cast<PLVGraphicsTextItem*>(items().at(0))->symbol
                               != dynamic_cast<PLVGraphicsTextItem*>(items().at(1))->symbol;
    QVERIFY2(ownSymbolSeen, "mode 64 makes a symbol, mode 65 a text");
    // removeItem() hands ownership back to the caller, so the item has to be deleted here. The
    // guarded pointer turning null then shows that the document died with it.
    m_scene->removeItem(last);
    delete last;
    QVERIFY(!pending);
}

// Three ways a pending document ends without being placed: replaced by another, cleared, or
// dropped by abortDrawing(). QPointer turns null on destruction, and as no event loop runs before
// the checks, deletion must happen inside each call.
void TestPLVPhotoEditorGraphicsView::pendingDocumentsAreFreed()
{
    QTextDocument typed(QStringLiteral("a"));
    m_scene->setTextDocument(&typed);
    QPointer<QTextDocument> first = m_scene->textDocument();
    m_scene->setTextDocument(&typed);
    QVERIFY(!first);
    QPointer<QTextDocument> second = m_scene->textDocument();
    m_scene->clearTextDocument();
    QVERIFY(!second);
    m_scene->setTextDocument(&typed);
    QPointer<QTextDocument> third = m_scene->textDocument();
    m_view->abortDrawing();
    QVERIFY(!third);
    QVERIFY(!m_scene->textDocument());
}

void TestPLVPhotoEditorGraphicsView::textEditCancelRestoresFormat()
{
    auto* item = new PLVGraphicsTextItem;
    // Set by hand because this item is built directly and not placed through a tool.
    item->photoScene = m_scene;
    item->setPlainText(QStringLiteral("Riss"));
    item->bold = false;
    item->fontFamily = QStringLiteral("Arial");
    item->fontSize = 16;
    item->textColor = Qt::black;
    item->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
    m_scene->addItem(item);
    item->setPos(100, 100);
    QTextDocument* before = item->document();

    QString seenText;
    // Registered before the double click: seenText is compared straight after mouseDClick(), so
    // the callback has to run while that call is still in progress. It captures locals by
    // reference, which stay alive for the same reason.
    plvWhenModalShown([&](QWidget* modal) {
        auto* editor = qobject_cast<PLVTextEditor*>(modal);
        QVERIFY(editor);
        seenText = editor->findChild<QPlainTextEdit*>("textEdit")->toPlainText();
        // Changes both format and text, so that cancelling has something of each kind to discard.
        editor->findChild<QPushButton*>("pbTextBold")->click();
        editor->findChild<QPlainTextEdit*>("textEdit")->appendPlainText("neu");
        // Created before pbCancel is clicked, so it is ready to answer Yes when the click asks for
        // confirmation.
        PLVMessageBoxAnswerer* answerer = new PLVMessageBoxAnswerer(QMessageBox::Yes, editor);
        Q_UNUSED(answerer);
        editor->findChild<QPushButton*>("pbCancel")->click();
    });
    QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier,
                       m_view->mapFromScene(item->mapToScene(item->boundingRect().center())));
    QCOMPARE(seenText, QString("Riss"));
    QVERIFY(!item->bold);
    // The same document object must still be attached, not merely one with equal text.
    QCOMPARE(item->document(), before);
    QCOMPARE(item->toPlainText(), QString("Riss"));
    QVERIFY(!m_scene->textDocument());
}

void TestPLVPhotoEditorGraphicsView::symbolIgnoresDoubleClick()
{
    arm(45);
    // A symbol needs neither a pending document nor a second click: one release places it.
    release(QPointF(200, 200));
    QCOMPARE(items().size(), 1);
    auto* item = dynamic_cast<PLVGraphicsTextItem*>(items().first());
    QVERIFY(item && item->symbol);
    const QString text = item->toPlainText();
    bool opened = false;
    plvWhenModalShown([&](QWidget* modal) {
        opened = true;
        // Closes a dialog that should not have appeared, so the test fails on the flag instead of
        // hanging in it.
        modal->close();
    });
    QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier,
                       m_view->mapFromScene(QPointF(200, 200)));
    // Leaves time for a dialog that would open with a delay; checking at once could miss it.
    QTest::qWait(400);
    QVERIFY(!opened);
    QCOMPARE(item->toPlainText(), text);
}

// The Q_OBJECT class is declared in a source file, so its generated moc code is included after the
// declaration; without it the meta-object would be undefined at link time.
PLV_REGISTER_TEST(TestPLVPhotoEditorGraphicsView)
#include "TestPLVPhotoEditorGraphicsView.moc"
