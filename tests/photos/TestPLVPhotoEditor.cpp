/*
 * Drives the photo editor as a user would, with clicks, key presses and mouse releases, and
 * compares the scene, the dialog result and the stored image row with fixed expectations. Before a
 * test, a new project receives a small white photo; the test then opens the editor on a pixmap of
 * its own choosing for that image id. Because the two pictures differ, a store that happens or
 * fails to happen shows in the database. Tests that expect a modal dialog or message box arrange
 * its answer before the click, since the click does not return until the box is closed.
 */
#include "PLVGlobals.h"
#include "PLVGraphicsTextItem.h"
#include "PLVPhotoEditor.h"
#include "PLVPhotoEditorGraphicsView.h"
#include "PLVPhotoTestFixture.h"
#include "PLVProject.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"
#include "PLVTooltips.h"

#include <QColorDialog>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

// QTest::addColumn and QFETCH need the type known to the meta-type system;
// discardQuestionOnlyWithAnnotation() uses it for its answer column.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

// The photo editor: scale and line widths, the shown part of a portrait, the commands on drawn
// objects, the tools and pop-ups, and OK and Cancel with what they store.
class TestPLVPhotoEditor : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before a test function and cleanup() after it, and does so again for
    // each data row, so no row sees the project or editor of another.
    void init();
    void cleanup();

    void scaleAndLineWidths_data();
    void scaleAndLineWidths();
    void visibleRect_data();
    void visibleRect();
    void everySlotSetsItsMode_data();
    void everySlotSetsItsMode();
    void popupsToggleAndCloseOnChoice();
    void textToolsSetModeOnlyWhenAccepted_data();
    void textToolsSetModeOnlyWhenAccepted();
    void resizeAndRotateSelection();
    void commandsWithoutSelectionExplain_data();
    void commandsWithoutSelectionExplain();
    void colourPerItemKind();
    void lineWidthPerItemKind();
    void deleteRemovesSelectedAnnotations();
    void okWithoutChangeStoresNothing();
    void okPaintsAnnotationsIntoStoredPhoto();
    void okPaintsOnlyTheVisibleBand();
    void backgroundRotation_data();
    void backgroundRotation();
    void okQuestionAbortedKeepsEditing();
    void refusedStoringKeepsAnnotationsAndPaintsOnce();
    void discardQuestionOnlyWithAnnotation_data();
    void discardQuestionOnlyWithAnnotation();
    void escapeEndsToolThenPopupThenEditor();
    void tooltipsFollowTheHelpSwitch();
    void extremePhotoSizes_data();
    void extremePhotoSizes();

private:
    // Keeps the new editor in m_editor, which the other helpers rely on; call it before view(),
    // button(), annotations() or a placing helper. The pixmap need not match the stored photo.
    PLVPhotoEditor* openEditor(const QPixmap& photo);
    PLVPhotoEditorGraphicsView* view() const;
    // Places a symbol or shape by releasing the mouse over the scene point.
    void releaseAt(const QPointF& scenePoint);
    // Places the arrow of mode 1 at (300, 300); nullptr when the scene holds no annotation
    // afterwards or the topmost one is not a polygon.
    QGraphicsPolygonItem* addArrow();
    // The annotation that the mode places at the scene point.
    QGraphicsItem* place(int mode, const QPointF& scenePoint);
    // The scene's items without the photo itself, topmost first.
    QList<QGraphicsItem*> annotations() const;
    QToolButton* button(const char* name) const;

    PLVPhotoTestFixture* m_fixture = nullptr;
    PLVPhotoEditor* m_editor = nullptr;
    // Image row that the editor is opened for. It holds an 80 x 60 white photo until an OK in the
    // editor replaces it.
    int m_imageId = -1;
};

namespace {
QPixmap plain(const QSize& size, const QColor& color = QColor(128, 128, 128))
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}

// Compares channel by channel and ignores alpha. The tolerance leaves room for rounding while
// painting and for loss when the photo is encoded; at 8, a grey of 128 matches 120 to 136.
bool near(const QColor& a, const QColor& b, int tolerance = 8)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

QString describe(const QColor& c)
{
    return QString("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}
}

void TestPLVPhotoEditor::init()
{
    // Switched off before an editor exists, because tooltipsFollowTheHelpSwitch() expects a new
    // editor to start without help texts and leaves the switch on at its end.
    g_tooltipsActive = false;
    m_fixture = new PLVPhotoTestFixture;
    QVERIFY(m_fixture->isValid());
    QImage photo(80, 60, QImage::Format_RGB32);
    photo.fill(Qt::white);
    m_imageId = m_fixture->addPhoto(photo, "a");
    // Reset after the photo has been added, so that a later true can be put down to the editor and
    // not to this preparation.
    g_projectModified = false;
}

void TestPLVPhotoEditor::cleanup()
{
    // The editor was given the fixture's project, so it goes first. Both pointers are cleared
    // because a test such as visibleRect() opens no editor, and deleting a null pointer does
    // nothing.
    delete m_editor;
    m_editor = nullptr;
    delete m_fixture;
    m_fixture = nullptr;
    // Override cursors form a stack; a test that stopped halfway may leave several, and one left
    // over would carry on into the next test.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

PLVPhotoEditor* TestPLVPhotoEditor::openEditor(const QPixmap& photo)
{
    m_editor = new PLVPhotoEditor(m_fixture->project(), m_imageId, photo);
    m_editor->show();
    // Mouse positions are mapped through the view, so the window should be laid out and on screen
    // before a test clicks. A timeout gives just a warning; the test goes on.
    if (!QTest::qWaitForWindowExposed(m_editor))
        qWarning("editor not shown");
    return m_editor;
}

PLVPhotoEditorGraphicsView* TestPLVPhotoEditor::view() const
{
    return m_editor->findChild<PLVPhotoEditorGraphicsView*>("gvImageEditor");
}

QToolButton* TestPLVPhotoEditor::button(const char* name) const
{
    return m_editor->findChild<QToolButton*>(name);
}

void TestPLVPhotoEditor::releaseAt(const QPointF& scenePoint)
{
    // Sends a release without a press, which is enough for the editor to place an item.
    // mapFromScene() yields whole viewport pixels, so when the view is scaled the point can differ
    // slightly from the one asked for.
    QTest::mouseRelease(view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                        view()->mapFromScene(scenePoint));
}

QGraphicsPolygonItem* TestPLVPhotoEditor::addArrow()
{
    view()->setDrawingMode(1);
    releaseAt(QPointF(300, 300));
    const QList<QGraphicsItem*> items = annotations();
    // items() lists the topmost item first, so first() is the new arrow as long as nothing lies
    // above it. Tests therefore call this before placing other items, or use place().
    return items.isEmpty() ? nullptr : qgraphicsitem_cast<QGraphicsPolygonItem*>(items.first());
}

QGraphicsItem* TestPLVPhotoEditor::place(int mode, const QPointF& scenePoint)
{
    // The scene's order does not tell which item is new, so the list from before the release is
    // kept and the first item missing from it is returned. If the release places nothing, the
    // result is nullptr and the caller has to check it.
    const QList<QGraphicsItem*> before = annotations();
    view()->setDrawingMode(mode);
    releaseAt(scenePoint);
    for (QGraphicsItem* item : annotations()) {
        if (!before.contains(item))
            return item;
    }
    return nullptr;
}

QList<QGraphicsItem*> TestPLVPhotoEditor::annotations() const
{
    QList<QGraphicsItem*> items = m_editor->photoScene()->items();
    // Runs from the back because removeAt() moves the later entries down; going forward would skip
    // the entry after a removed one. Pixmap items are taken to be the photo.
    for (int i = items.size() - 1; i >= 0; --i) {
        if (qgraphicsitem_cast<QGraphicsPixmapItem*>(items[i]))
            items.removeAt(i);
    }
    return items;
}

// The expected scale is the longer side divided by 600: 1200 gives 2.0, and the 2000 x 3000
// portrait gives 5.0 from its height. The starting width is 5 times the scale with the fraction
// cut off, so 500 / 600 gives 4 (from 4.17) and 100 / 600 gives 0 (from 0.83).
void TestPLVPhotoEditor::scaleAndLineWidths_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("startWidth");
    QTest::addColumn<QList<int>>("menuWidths");
    QTest::newRow("1200 x 900") << QSize(1200, 900) << 2.0 << 10
                                << QList<int>{2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26,
                                              28, 30, 32};
    // Menu entry k stands for k times the scale, rounded and at least 1. At 500 / 600 entry 3 is
    // 2.5 and becomes 3, entry 4 is 3.33 and becomes 3 too, which is why values repeat. At 100 /
    // 600 entry 8 is 1.33 and gives 1, entry 9 is 1.5 and gives 2.
    QTest::newRow("500 x 400, halves round up")
        << QSize(500, 400) << 500 / 600.0 << 4
        << QList<int>{1, 2, 3, 3, 4, 5, 6, 7, 8, 8, 9, 10, 11, 12, 13, 13};
    QTest::newRow("100 x 80, at least 1") << QSize(100, 80) << 100 / 600.0 << 0
                                          << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2,
                                                        2, 3, 3};
    QTest::newRow("3000 x 2000 portrait side") << QSize(2000, 3000) << 5.0 << 25
                                               << QList<int>{5, 10, 15, 20, 25, 30, 35, 40, 45,
                                                             50, 55, 60, 65, 70, 75, 80};
}

void TestPLVPhotoEditor::scaleAndLineWidths()
{
    QFETCH(QSize, size);
    QFETCH(double, scale);
    QFETCH(int, startWidth);
    QFETCH(QList<int>, menuWidths);
    openEditor(plain(size));
    QCOMPARE(m_editor->photoScene()->scaleFactor(), scale);
    QCOMPARE(m_editor->photoScene()->lineWidth(), startWidth);
    // The outline of symbols does not grow with the photo: it is 3.0 in all four rows, while the
    // line width follows the scale.
    QCOMPARE(m_editor->photoScene()->outlineWidth(), 3.0);
    const QList<QAction*> actions = m_editor->lineWidthMenuOf()->actions();
    QCOMPARE(actions.size(), 16);
    QCOMPARE(actions.first()->text(), QString("  1pt"));
    QCOMPARE(actions.last()->text(), QString("16pt"));
    QCOMPARE(button("tbLineWidth")->menu(), m_editor->lineWidthMenuOf());
    QList<int> widths;
    // Triggering an entry with nothing selected still sets the width for the next line, so reading
    // it back after each trigger gives the complete table of the menu.
    for (QAction* action : actions) {
        action->trigger();
        widths << m_editor->photoScene()->lineWidth();
    }
    QCOMPARE(widths, menuWidths);
}

// A portrait taller than 1.34 times its width is cut to a centred band with a height of 4/3 of the
// width. For 3000 x 4500 the band is 4000 high and starts at (4500 - 4000) / 2 = 250. At exactly
// 1.34 the photo is still shown whole, as are landscapes and squares.
void TestPLVPhotoEditor::visibleRect_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("visible");
    QTest::newRow("portrait 3000 x 4500") << QSize(3000, 4500) << QRect(0, 250, 3000, 4000);
    QTest::newRow("portrait 3000 x 4020, exactly 1.34") << QSize(3000, 4020)
                                                         << QRect(0, 0, 3000, 4020);
    QTest::newRow("portrait 3:4") << QSize(750, 1000) << QRect(0, 0, 750, 1000);
    QTest::newRow("landscape") << QSize(4500, 3000) << QRect(0, 0, 4500, 3000);
    QTest::newRow("square") << QSize(500, 500) << QRect(0, 0, 500, 500);
    QTest::newRow("one pixel") << QSize(1, 1) << QRect(0, 0, 1, 1);
    // The ratio of 2 calls for a band, and 4/3 of one pixel has to end up as 1 and not 0. The
    // offset of half a pixel becomes 0.
    QTest::newRow("one pixel wide, two high") << QSize(1, 2) << QRect(0, 0, 1, 1);
}

void TestPLVPhotoEditor::visibleRect()
{
    QFETCH(QSize, size);
    QFETCH(QRect, visible);
    QCOMPARE(PLVPhotoEditor::visibleRect(size), visible);
}

void TestPLVPhotoEditor::everySlotSetsItsMode_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("state");
    const char* directions[] = {"Left", "Right", "Up", "Down"};
    // Modes 1 to 20 run through the types and, within a type, through Left, Right, Up, Down. Type
    // 3 Right is therefore 4 * 2 + 2 = 10. The order of the directions array is part of the
    // expectation.
    int mode = 1;
    for (int type = 1; type <= 5; ++type) {
        for (const char* direction : directions) {
            const QString slot = QString("slotArrow%1%2Clicked").arg(type).arg(direction);
            QTest::newRow(qPrintable(slot)) << slot << mode++ << 0;
        }
    }
    // This arrow has two directions instead of four, so it takes 21 and 22 and the next group
    // starts at 23.
    QTest::newRow("slotArrow6LeftClicked") << "slotArrow6LeftClicked" << 21 << 0;
    QTest::newRow("slotArrow6UpClicked") << "slotArrow6UpClicked" << 22 << 0;
    for (int i = 0; i < 4; ++i) {
        const QString arrow = QString("slotArrow7%1Clicked").arg(directions[i]);
        QTest::newRow(qPrintable(arrow)) << arrow << 23 + i << 0;
        const QString triangle = QString("slotTriangle%1Clicked").arg(directions[i]);
        QTest::newRow(qPrintable(triangle)) << triangle << 27 + i << 0;
    }
    const char* panel[] = {"tbSymbolX", "tbSymbolFilledCircle", "tbSymbolAsterisk",
                           "tbSymbolDiamond", "tbTextSymbol1", "tbTextSymbol2", "tbTextSymbol3",
                           "tbTextSymbol4"};
    // The three symbol groups follow each other without a gap: the panel buttons take 31 to 38,
    // the number symbols 39 to 48 and the text symbols 49 to 63. Modes 64 and 65 are missing here
    // because they open a dialog first; textToolsSetModeOnlyWhenAccepted() covers them.
    for (int i = 0; i < 8; ++i) {
        const QString slot = QString("on_%1_clicked").arg(panel[i]);
        QTest::newRow(qPrintable(slot)) << slot << 31 + i << 0;
    }
    for (int k = 1; k <= 10; ++k) {
        const QString slot = QString("slotNumberSymbol%1Clicked").arg(k);
        QTest::newRow(qPrintable(slot)) << slot << 38 + k << 0;
    }
    for (int k = 1; k <= 15; ++k) {
        const QString slot = QString("slotTextSymbol%1Clicked").arg(k);
        QTest::newRow(qPrintable(slot)) << slot << 48 + k << 0;
    }
    const char* shapes[] = {"tbLine", "tbSquare", "tbRect", "tbCircle", "tbEllipse",
                            "tbPolygon", "tbFreehand"};
    // Shapes are drawn in several steps, so they start with a drawing state as well as a mode. The
    // states are odd: tbLine has mode 66 and state 1, tbFreehand mode 72 and state 13.
    for (int i = 0; i < 7; ++i) {
        const QString slot = QString("on_%1_clicked").arg(shapes[i]);
        QTest::newRow(qPrintable(slot)) << slot << 66 + i << 2 * i + 1;
    }
}

void TestPLVPhotoEditor::everySlotSetsItsMode()
{
    QFETCH(QString, slot);
    QFETCH(int, mode);
    QFETCH(int, state);
    openEditor(plain(QSize(600, 400)));
    // An unfinished line is dropped by any tool.
    view()->setDrawingMode(66);
    // Mode 66 with state 1 is what the line tool sets up, as its row in the data shows. One
    // release then leaves a line begun but not finished.
    m_editor->photoScene()->setDrawingState(1);
    releaseAt(QPointF(10, 10));
    QCOMPARE(annotations().size(), 1);
    // The slot is called by name, so invokeMethod() returns false for a name the editor does not
    // have, and a wrong or renamed row fails here instead of passing unnoticed.
    QVERIFY(QMetaObject::invokeMethod(m_editor, qPrintable(slot)));
    QCOMPARE(view()->drawingMode(), mode);
    QCOMPARE(m_editor->photoScene()->drawingState(), state);
    QCOMPARE(annotations().size(), 0);
}

// Pop-ups are addressed by index: 5 belongs to tbArrow6, 6 to tbArrow7 and 8 to tbNumberSymbols. A
// second click on a button closes its pop-up, and opening one closes another that is still open.
void TestPLVPhotoEditor::popupsToggleAndCloseOnChoice()
{
    openEditor(plain(QSize(600, 400)));
    QToolButton* arrow7 = button("tbArrow7");
    QTest::mouseClick(arrow7, Qt::LeftButton);
    QVERIFY(m_editor->popup(6)->isVisible());
    QTest::mouseClick(button("tbNumberSymbols"), Qt::LeftButton);
    QVERIFY(!m_editor->popup(6)->isVisible());
    QVERIFY(m_editor->popup(8)->isVisible());
    QTest::mouseClick(button("tbNumberSymbols"), Qt::LeftButton);
    QVERIFY(!m_editor->popup(8)->isVisible());

    // The double-arrow pop-up lists the vertical arrow first.
    QTest::mouseClick(button("tbArrow6"), Qt::LeftButton);
    QVERIFY(m_editor->popup(5)->isVisible());
    // Entry 1 is the horizontal arrow with mode 21 and entry 0 the vertical one with mode 22, so
    // the entries stand in the reverse order of their modes.
    m_editor->popupEntries(5).at(1)->click();
    QVERIFY(!m_editor->popup(5)->isVisible());
    QCOMPARE(view()->drawingMode(), 21);
    QTest::mouseClick(button("tbArrow6"), Qt::LeftButton);
    m_editor->popupEntries(5).at(0)->click();
    QCOMPARE(view()->drawingMode(), 22);
    QTest::mouseClick(button("tbNumberSymbols"), Qt::LeftButton);
    // The tenth number symbol: 38 + 10 = 48.
    m_editor->popupEntries(8).at(9)->click();
    QCOMPARE(view()->drawingMode(), 48);
    // Fifteen text symbols and, as the last entry, the one that lets the user create a symbol.
    // hidePopups() reports whether it had something to close; false here confirms that choosing an
    // entry had closed the pop-up.
    QCOMPARE(m_editor->popupEntries(9).size(), 16);
    QVERIFY(!m_editor->hidePopups());
}

void TestPLVPhotoEditor::textToolsSetModeOnlyWhenAccepted_data()
{
    QTest::addColumn<bool>("ownSymbol");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("mode");
    QTest::newRow("text, OK") << false << true << 65;
    QTest::newRow("text, cancelled") << false << false << 0;
    QTest::newRow("own symbol, OK") << true << true << 64;
    QTest::newRow("own symbol, cancelled") << true << false << 0;
}

void TestPLVPhotoEditor::textToolsSetModeOnlyWhenAccepted()
{
    QFETCH(bool, ownSymbol);
    QFETCH(bool, accept);
    QFETCH(int, mode);
    openEditor(plain(QSize(1200, 900)));
    m_editor->photoScene()->setColor(Qt::blue);
    bool shown = false;
    // Registered before the click because the dialog blocks the click until it is closed. The flag
    // shows that the dialog really appeared; without it, the cancelled rows could pass with no
    // dialog at all.
    plvWhenModalShown([&](QWidget* modal) {
        shown = true;
        modal->findChild<QPlainTextEdit*>("textEdit")->insertPlainText("Riss");
        modal->findChild<QPushButton*>(accept ? "pbOk" : "pbCancel")->click();
    });
    if (ownSymbol)
        QVERIFY(QMetaObject::invokeMethod(m_editor, "slotTextSymbol16Clicked"));
    else
        QTest::mouseClick(button("tbText"), Qt::LeftButton);
    QVERIFY(shown);
    QCOMPARE(view()->drawingMode(), mode);
    // An accepted dialog leaves its document with the scene, from which the next release makes the
    // text item. After a cancel there is none and the mode stays 0.
    QCOMPARE(m_editor->photoScene()->textDocument() != nullptr, accept);
    if (!accept)
        return;
    QCOMPARE(m_editor->photoScene()->fontFamily(),
             QString(ownSymbol ? "Wingdings" : "Arial"));
    QCOMPARE(m_editor->photoScene()->fontSize(), ownSymbol ? 36 : 16);
    // A symbol takes over the drawing colour, set to blue above, while plain text starts black
    // whatever that colour is.
    QCOMPARE(m_editor->photoScene()->textColor(), QColor(ownSymbol ? Qt::blue : Qt::black));
    releaseAt(QPointF(600, 450));
    QCOMPARE(annotations().size(), 1);
    auto* item = dynamic_cast<PLVGraphicsTextItem*>(annotations().first());
    QVERIFY(item);
    QCOMPARE(item->toPlainText(), QString("Riss"));
    // The item remembers whether it is a symbol or plain text, although both are made by the same
    // release on the scene.
    QCOMPARE(item->symbol, ownSymbol);
}

void TestPLVPhotoEditor::resizeAndRotateSelection()
{
    openEditor(plain(QSize(1200, 900)));
    PLVPhotoEditorGraphicsScene* scene = m_editor->photoScene();
    // The circle is put into the scene directly and not with a tool, so the test has to set the
    // flags that make it selectable.
    QGraphicsEllipseItem* circle = scene->addEllipse(QRectF(100, 100, 200, 200));
    circle->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
    circle->setSelected(true);
    const QPointF centre = circle->mapToScene(circle->rect().center());
    QTest::mouseClick(button("tbDownscale"), Qt::LeftButton);
    QTest::mouseClick(button("tbUpscale"), Qt::LeftButton);
    // One step down and one step up do not cancel out: the width goes from 200 to 198. The
    // rectangle itself is changed and the item's scale stays 1.0, so the pen keeps its width. The
    // centre must stay in place.
    QVERIFY(qFuzzyCompare(circle->rect().width(), 200 * 0.99));
    QCOMPARE(circle->scale(), 1.0);
    QVERIFY(QLineF(circle->mapToScene(circle->rect().center()), centre).length() < 1e-9);
    // Deselected so that the following commands act on the arrow alone.
    circle->setSelected(false);

    QGraphicsPolygonItem* arrow = addArrow();
    QVERIFY(arrow);
    QVERIFY(arrow->isSelected());
    const double start = arrow->scale();
    QTest::mouseClick(button("tbDownscale"), Qt::LeftButton);
    QTest::mouseClick(button("tbUpscale"), Qt::LeftButton);
    // Unlike the circle, the arrow is resized through its scale, and its two steps leave a factor
    // of 1.00001.
    QVERIFY(qFuzzyCompare(arrow->scale(), start * 1.00001));

    // One click turns by 15 degrees, so 24 clicks make a full turn. The angle is not wrapped: it
    // reads 360 and not 0, and one click back gives 345.
    for (int i = 0; i < 24; ++i)
        QTest::mouseClick(button("tbRotateRight"), Qt::LeftButton);
    QCOMPARE(arrow->rotation(), 360.0);
    QTest::mouseClick(button("tbRotateLeft"), Qt::LeftButton);
    QCOMPARE(arrow->rotation(), 345.0);
    // addArrow() had set mode 1; placing the arrow ended the tool.
    QCOMPARE(view()->drawingMode(), 0);
}

void TestPLVPhotoEditor::commandsWithoutSelectionExplain_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("title");
    QTest::newRow("rotate right") << "tbRotateRight" << "Objekte drehen";
    QTest::newRow("rotate left") << "tbRotateLeft" << "Objekte drehen";
    QTest::newRow("enlarge") << "tbUpscale" << "Objekt vergrößern";
    QTest::newRow("shrink") << "tbDownscale" << "Objekt verkleinern";
}

void TestPLVPhotoEditor::commandsWithoutSelectionExplain()
{
    QFETCH(QString, command);
    QFETCH(QString, title);
    openEditor(plain(QSize(600, 400)));
    // Has to exist before the click, since the message box is modal and the click would otherwise
    // wait for an answer. It also records the boxes for the checks below.
    PLVMessageBoxAnswerer answerer;
    QTest::mouseClick(button(qPrintable(command)), Qt::LeftButton);
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().first().title, title);
    QVERIFY(answerer.boxes().first().text.startsWith("Sie haben kein Objekt ausgewählt."));
}

void TestPLVPhotoEditor::colourPerItemKind()
{
    openEditor(plain(QSize(1200, 900)));
    PLVPhotoEditorGraphicsScene* scene = m_editor->photoScene();
    // Two polygons with different outlines are needed: the arrow of mode 1 has a white outline
    // that a new colour must leave alone, the arrow of mode 10 one that takes the colour of its
    // filling. Mode 45 is the seventh number symbol, a text item.
    QGraphicsPolygonItem* whiteOutlined = addArrow();
    auto* hairline = qgraphicsitem_cast<QGraphicsPolygonItem*>(place(10, QPointF(600, 300)));
    auto* symbol = dynamic_cast<PLVGraphicsTextItem*>(place(45, QPointF(600, 600)));
    QGraphicsLineItem* line = scene->addLine(QLineF(0, 0, 50, 50), QPen(Qt::red));
    QGraphicsEllipseItem* circle = scene->addEllipse(QRectF(0, 0, 50, 50), QPen(Qt::red));
    QGraphicsRectItem* unselected = scene->addRect(QRectF(0, 0, 50, 50), QPen(Qt::red));
    for (QGraphicsItem* item : QList<QGraphicsItem*>{whiteOutlined, hairline, symbol, line, circle}) {
        QVERIFY(item);
        // Items added straight to the scene are not selectable at first, and setSelected() does
        // nothing without the flag. The rectangle is left out on purpose, to show that unselected
        // items keep their colour.
        item->setFlag(QGraphicsItem::ItemIsSelectable);
        item->setSelected(true);
    }

    // Cancelled: nothing changes, not even the drawing colour.
    plvWhenModalShown([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    QTest::mouseClick(button("tbColor"), Qt::LeftButton);
    QCOMPARE(scene->color(), QColor(Qt::red));
    QCOMPARE(line->pen().color(), QColor(Qt::red));

    plvWhenModalShown([](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QString("Objektfarbe wählen"));
        dialog->setCurrentColor(Qt::green);
        dialog->accept();
    });
    QTest::mouseClick(button("tbColor"), Qt::LeftButton);
    QCOMPARE(scene->color(), QColor(Qt::green));
    QCOMPARE(whiteOutlined->brush().color(), QColor(Qt::green));
    QCOMPARE(whiteOutlined->pen().color(), QColor(Qt::white));
    QCOMPARE(hairline->brush().color(), QColor(Qt::green));
    QCOMPARE(hairline->pen().color(), QColor(Qt::green));
    QCOMPARE(symbol->textColor, QColor(Qt::green));
    // textColor is just the item's own record. The format at the end of the document shows that
    // the characters already there were recoloured too.
    QTextCursor cursor(symbol->document());
    cursor.movePosition(QTextCursor::End);
    QCOMPARE(cursor.charFormat().foreground().color(), QColor(Qt::green));
    QCOMPARE(line->pen().color(), QColor(Qt::green));
    QCOMPARE(circle->pen().color(), QColor(Qt::green));
    QCOMPARE(unselected->pen().color(), QColor(Qt::red));
}

// A line width applies to drawn lines and shapes, not to symbols: the arrow keeps its outline of 3
// and the filled circle its width of 0, even though both are selected.
void TestPLVPhotoEditor::lineWidthPerItemKind()
{
    openEditor(plain(QSize(1200, 900)));
    PLVPhotoEditorGraphicsScene* scene = m_editor->photoScene();
    QGraphicsPolygonItem* arrow = addArrow();
    auto* filledCircle = qgraphicsitem_cast<QGraphicsEllipseItem*>(place(32, QPointF(600, 600)));
    QGraphicsLineItem* line = scene->addLine(QLineF(0, 0, 50, 50), QPen(Qt::red, 2));
    QGraphicsEllipseItem* circle = scene->addEllipse(QRectF(0, 0, 50, 50), QPen(Qt::red, 2));
    QGraphicsRectItem* rect = scene->addRect(QRectF(0, 0, 50, 50), QPen(Qt::red, 2));
    for (QGraphicsItem* item : QList<QGraphicsItem*>{arrow, filledCircle, line, circle, rect}) {
        QVERIFY(item);
        item->setFlag(QGraphicsItem::ItemIsSelectable);
        item->setSelected(true);
    }
    // The value is taken as it is: 7 stays 7 although this photo has scale 2. The scaling belongs
    // to the menu entries.
    m_editor->applyLineWidth(7);
    QCOMPARE(scene->lineWidth(), 7);
    QCOMPARE(line->pen().width(), 7);
    QCOMPARE(circle->pen().width(), 7);
    QCOMPARE(rect->pen().width(), 7);
    QCOMPARE(arrow->pen().widthF(), 3.0);
    QCOMPARE(filledCircle->pen().widthF(), 0.0);
    // A width of 0 is raised to 1, both for the scene and for the selected items. Small photos
    // start with a width of 0, as the 100 x 80 row above shows.
    m_editor->applyLineWidth(0);
    QCOMPARE(scene->lineWidth(), 1);
    QCOMPARE(line->pen().width(), 1);
}

void TestPLVPhotoEditor::deleteRemovesSelectedAnnotations()
{
    openEditor(plain(QSize(600, 400)));
    // With nothing selected the key must change nothing; the one remaining item is the photo,
    // which is not an annotation and must not go.
    QTest::keyClick(m_editor, Qt::Key_Delete);
    QCOMPARE(m_editor->photoScene()->items().size(), 1);
    addArrow();
    // A placed arrow is selected at once, a line added by hand is not, so one press removes the
    // first and keeps the second. Photo and line make the two items counted below.
    QGraphicsLineItem* kept = m_editor->photoScene()->addLine(QLineF(0, 0, 5, 5));
    QTest::keyClick(m_editor, Qt::Key_Delete);
    QCOMPARE(annotations(), QList<QGraphicsItem*>{kept});
    QCOMPARE(m_editor->photoScene()->items().size(), 2);
}

void TestPLVPhotoEditor::okWithoutChangeStoresNothing()
{
    const QByteArray before = m_fixture->storedBlob(m_imageId);
    // The editor shows a grey 1200 x 900 picture while the row holds the small white one, so a
    // store made by mistake would change the blob.
    openEditor(plain(QSize(1200, 900)));
    PLVMessageBoxAnswerer answerer;
    QTest::mouseClick(m_editor->findChild<QPushButton*>("pbOk"), Qt::LeftButton);
    QCOMPARE(answerer.count(), 0);
    QCOMPARE(m_editor->result(), int(QDialog::Accepted));
    QCOMPARE(m_editor->imageChanged, 0);
    QCOMPARE(m_fixture->storedBlob(m_imageId), before);
    QVERIFY(!g_projectModified);
}

void TestPLVPhotoEditor::okPaintsAnnotationsIntoStoredPhoto()
{
    openEditor(plain(QSize(1200, 900)));
    view()->setDrawingMode(32);
    releaseAt(QPointF(200, 200));
    // Answers the question with OK. Without the arranged answer the click on pbOk would wait in
    // the box.
    PLVMessageBoxAnswerer answerer(QMessageBox::Ok);
    QTest::mouseClick(m_editor->findChild<QPushButton*>("pbOk"), Qt::LeftButton);
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().first().title, QString("Änderungen übernehmen"));
    QCOMPARE(m_editor->result(), int(QDialog::Accepted));
    QCOMPARE(m_editor->imageChanged, 1);
    QVERIFY(g_projectModified);

    QImage stored;
    QVERIFY(stored.loadFromData(m_fixture->storedBlob(m_imageId)));
    // The annotations are painted at the photo's full resolution, not at the size of the view.
    QCOMPARE(stored.size(), QSize(1200, 900));
    QVERIFY2(near(stored.pixelColor(201, 201), Qt::red),
             qPrintable(describe(stored.pixelColor(201, 201))));
    // The circle is 66 wide at scale 2: 240 is outside, 225 inside.
    QVERIFY(near(stored.pixelColor(225, 201), Qt::red));
    QVERIFY(near(stored.pixelColor(240, 240), QColor(128, 128, 128)));
    QSqlQuery query(PLVProject::database());
    query.prepare("SELECT thumbnail_width, thumbnail_height, image_width FROM image WHERE id = ?");
    query.addBindValue(m_imageId);
    QVERIFY(query.exec() && query.next());
    // The thumbnail is written with the photo: 1200 x 900 becomes 240 x 180, one fifth.
    // image_width was 80 before, so 1200 shows that the columns follow the new picture.
    QCOMPARE(query.value(0).toInt(), 240);
    QCOMPARE(query.value(1).toInt(), 180);
    QCOMPARE(query.value(2).toInt(), 1200);
}

void TestPLVPhotoEditor::okPaintsOnlyTheVisibleBand()
{
    // 300 x 450: the band is y 25 to 425.
    openEditor(plain(QSize(300, 450)));
    QCOMPARE(m_editor->visibleRect(), QRect(0, 25, 300, 400));
    // A line across the top edge of the band.
    m_editor->photoScene()->addLine(QLineF(150, 0, 150, 100), QPen(Qt::red, 10));
    PLVMessageBoxAnswerer answerer(QMessageBox::Ok);
    QTest::mouseClick(m_editor->findChild<QPushButton*>("pbOk"), Qt::LeftButton);
    QCOMPARE(m_editor->imageChanged, 1);
    QImage stored;
    QVERIFY(stored.loadFromData(m_fixture->storedBlob(m_imageId)));
    // The band limits the painting, not the photo: the stored picture keeps its 450 rows.
    QCOMPARE(stored.size(), QSize(300, 450));
    QVERIFY(near(stored.pixelColor(150, 10), QColor(128, 128, 128)));
    QVERIFY(near(stored.pixelColor(150, 60), Qt::red));
}

void TestPLVPhotoEditor::backgroundRotation_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK asks and stores") << true;
    QTest::newRow("Cancel does not ask") << false;
}

void TestPLVPhotoEditor::backgroundRotation()
{
    QFETCH(bool, ok);
    const QByteArray before = m_fixture->storedBlob(m_imageId);
    openEditor(plain(QSize(1200, 900)));
    QTest::mouseClick(button("tbImageRotateRight"), Qt::LeftButton);
    // Turning swaps the sides, and 1200 / 900 is 1.33, below the limit of 1.34, so the whole photo
    // stays visible.
    QCOMPARE(m_editor->currentPhoto().size(), QSize(900, 1200));
    QCOMPARE(m_editor->visibleRect(), QRect(0, 0, 900, 1200));
    PLVMessageBoxAnswerer answerer(QMessageBox::Ok);
    QTest::mouseClick(m_editor->findChild<QPushButton*>(ok ? "pbOk" : "pbCancel"),
                      Qt::LeftButton);
    // A turned photo counts as a change for OK, which asks and stores. Cancel drops it without a
    // question, as that question depends on annotations alone.
    QCOMPARE(answerer.count(), ok ? 1 : 0);
    QCOMPARE(m_editor->result(), int(ok ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(m_editor->imageChanged, ok ? 1 : 0);
    if (ok)
        QCOMPARE(m_fixture->storedSize(m_imageId), QSize(900, 1200));
    else
        QCOMPARE(m_fixture->storedBlob(m_imageId), before);
}

void TestPLVPhotoEditor::okQuestionAbortedKeepsEditing()
{
    const QByteArray before = m_fixture->storedBlob(m_imageId);
    openEditor(plain(QSize(1200, 900)));
    addArrow();
    // Abort means going back to the editor: it stays open with its arrow, and neither imageChanged
    // nor the stored photo may change.
    PLVMessageBoxAnswerer answerer(QMessageBox::Abort);
    QTest::mouseClick(m_editor->findChild<QPushButton*>("pbOk"), Qt::LeftButton);
    QCOMPARE(answerer.count(), 1);
    QVERIFY(m_editor->isVisible());
    QCOMPARE(m_editor->imageChanged, 0);
    QCOMPARE(annotations().size(), 1);
    QCOMPARE(m_fixture->storedBlob(m_imageId), before);
}

void TestPLVPhotoEditor::refusedStoringKeepsAnnotationsAndPaintsOnce()
{
    const QByteArray before = m_fixture->storedBlob(m_imageId);
    QSqlQuery query(PLVProject::database());
    // The trigger makes each update of the image table fail with a text the test can look for, so
    // the editor meets a real database error.
    QVERIFY(query.exec("CREATE TRIGGER refuse_image BEFORE UPDATE ON image "
                       "BEGIN SELECT RAISE(ABORT, 'kein Platz'); END"));
    openEditor(plain(QSize(600, 400)));
    const QColor halfRed(255, 0, 0, 128);
    // The half-transparent pen makes repeated painting visible, which an opaque one would hide.
    // The left edge at x 100 is 20 wide and covers x 90 to 110, so the pixel probed at (100, 150)
    // lies in the middle of it.
    m_editor->photoScene()->addRect(QRectF(100, 100, 200, 100), QPen(halfRed, 20));

    PLVMessageBoxAnswerer answerer(QMessageBox::Ok);
    QTest::mouseClick(m_editor->findChild<QPushButton*>("pbOk"), Qt::LeftButton);
    // The question, then the database's reason.
    QCOMPARE(answerer.count(), 2);
    QVERIFY2(answerer.boxes().at(1).text.contains("kein Platz"), qPrintable(answerer.summary()));
    QCOMPARE(answerer.boxes().at(1).icon, QMessageBox::Critical);
    // After the refusal the editor must be as it was before OK, with the annotation still an
    // object in the scene and the project not marked as modified. Otherwise a second OK could not
    // start from the same picture.
    QCOMPARE(m_editor->imageChanged, 0);
    QVERIFY(m_editor->isVisible());
    QCOMPARE(annotations().size(), 1);
    QCOMPARE(m_fixture->storedBlob(m_imageId), before);
    QVERIFY(!g_projectModified);

    // Once storing works again, the half-transparent line is painted once, not twice.
    QVERIFY(query.exec("DROP TRIGGER refuse_image"));
    QTest::mouseClick(m_editor->findChild<QPushButton*>("pbOk"), Qt::LeftButton);
    QCOMPARE(m_editor->imageChanged, 1);
    QImage stored;
    QVERIFY(stored.loadFromData(m_fixture->storedBlob(m_imageId)));
    // Half red over grey 128 gives about (191, 64, 64). Painted a second time it would be about
    // (223, 32, 32), far outside the tolerance of 8, so a first attempt left in the photo would be
    // noticed.
    const QColor painted = stored.pixelColor(100, 150);
    QVERIFY2(near(painted, QColor(191, 64, 64)), qPrintable(describe(painted)));
}

// Only "close" has a meaning for the test; with the other text it clicks pbCancel. Both ways have
// to ask when something is drawn, and the first row shows that an empty scene closes without a
// question.
void TestPLVPhotoEditor::discardQuestionOnlyWithAnnotation_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("annotated");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("Cancel, nothing drawn") << "Abbrechen" << false << QMessageBox::Abort << true;
    QTest::newRow("Cancel, answered OK") << "Abbrechen" << true << QMessageBox::Ok << true;
    QTest::newRow("Cancel, answered Abort") << "Abbrechen" << true << QMessageBox::Abort << false;
    QTest::newRow("window close, answered OK") << "close" << true << QMessageBox::Ok << true;
    QTest::newRow("window close, answered Abort") << "close" << true << QMessageBox::Abort
                                                  << false;
}

void TestPLVPhotoEditor::discardQuestionOnlyWithAnnotation()
{
    QFETCH(QString, way);
    QFETCH(bool, annotated);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, closed);
    openEditor(plain(QSize(600, 400)));
    if (annotated)
        addArrow();
    PLVMessageBoxAnswerer answerer(answer);
    if (way == "close")
        m_editor->close();
    else
        QTest::mouseClick(m_editor->findChild<QPushButton*>("pbCancel"), Qt::LeftButton);
    QCOMPARE(answerer.count(), annotated ? 1 : 0);
    if (annotated)
        QCOMPARE(answerer.boxes().first().title, QString("Änderungen verwerfen"));
    QCOMPARE(m_editor->isVisible(), !closed);
    if (closed)
        QCOMPARE(m_editor->result(), int(QDialog::Rejected));
    // Closing hides the dialog but does not delete it, so the scene can still be counted. The
    // arrow remains even after the answer OK: discarding means not storing, not emptying the
    // scene.
    QCOMPARE(annotations().size(), annotated ? 1 : 0);
}

// One press of Escape undoes one step: first the active tool, then an open pop-up, and with
// neither left it closes the editor.
void TestPLVPhotoEditor::escapeEndsToolThenPopupThenEditor()
{
    openEditor(plain(QSize(600, 400)));
    addArrow();
    PLVMessageBoxAnswerer answerer;
    QTest::mouseClick(button("tbCircle"), Qt::LeftButton);
    QTest::keyClick(m_editor, Qt::Key_Escape);
    QCOMPARE(view()->drawingMode(), 0);
    QVERIFY(m_editor->isVisible());
    QTest::mouseClick(button("tbTriangle"), Qt::LeftButton);
    QVERIFY(m_editor->popup(7)->isVisible());
    // Sent to the view this time, since the key must also work when the drawing area has the
    // focus.
    QTest::keyClick(view(), Qt::Key_Escape);
    QVERIFY(!m_editor->popup(7)->isVisible());
    QVERIFY(m_editor->isVisible());
    QTest::keyClick(m_editor, Qt::Key_Escape);
    QVERIFY(!m_editor->isVisible());
    QCOMPARE(m_editor->result(), int(QDialog::Rejected));
    // The arrow drawn at the start is still there, yet Escape closes without the question that
    // Cancel and the window's close button ask.
    QCOMPARE(answerer.count(), 0);
}

void TestPLVPhotoEditor::tooltipsFollowTheHelpSwitch()
{
    openEditor(plain(QSize(600, 400)));
    QCOMPARE(button("tbLine")->toolTip(), QString());
    QCOMPARE(m_editor->findChild<QPushButton*>("pbOk")->toolTip(), QString());
    // The entry for a custom symbol has a fixed tooltip that does not depend on the help switch,
    // which init() turned off.
    QCOMPARE(m_editor->popupEntries(9).last()->toolTip(), QString("Eigenes Symbol erstellen"));
    QCOMPARE(m_editor->popupEntries(9).first()->toolTip(), QString());
    g_tooltipsActive = true;
    // Changing the switch does not reach an editor that is already open; setTooltips() has to be
    // called for it.
    m_editor->setTooltips();
    QCOMPARE(button("tbLine")->toolTip(), PLVTooltips::instance()->text(100));
    QCOMPARE(button("tbLineWidth")->toolTip(), PLVTooltips::instance()->text(126));
    // The comparison above would also hold if both texts were empty, so the text itself is checked
    // as well.
    QVERIFY(!button("tbLine")->toolTip().isEmpty());
}

void TestPLVPhotoEditor::extremePhotoSizes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("one pixel") << QSize(1, 1);
    QTest::newRow("6000 x 4000") << QSize(6000, 4000);
}

void TestPLVPhotoEditor::extremePhotoSizes()
{
    QFETCH(QSize, size);
    // Created before the editor, so that a warning shown while it opens would be counted, and
    // answered instead of blocking the test. The same object later answers the question after OK.
    PLVMessageBoxAnswerer answerer(QMessageBox::Ok);
    openEditor(plain(size));
    // The fonts the symbols need are there: no warning.
    QCOMPARE(answerer.count(), 0);
    view()->setDrawingMode(32);
    // The centre lies on the photo at both sizes; for one pixel it is (0.5, 0.5). Both symbols go
    // to the same point, and the second must not replace the first.
    releaseAt(QPointF(size.width() / 2.0, size.height() / 2.0));
    view()->setDrawingMode(45);
    releaseAt(QPointF(size.width() / 2.0, size.height() / 2.0));
    QCOMPARE(annotations().size(), 2);
    QTest::mouseClick(m_editor->findChild<QPushButton*>("pbOk"), Qt::LeftButton);
    QCOMPARE(m_editor->imageChanged, 1);
    // Symbols larger than the photo must not enlarge it: one pixel stays one pixel after painting.
    QCOMPARE(m_fixture->storedSize(m_imageId), size);
}

// The class is declared in a .cpp file with Q_OBJECT, so the generated moc code has to be included
// below, after the class.
PLV_REGISTER_TEST(TestPLVPhotoEditor)
#include "TestPLVPhotoEditor.moc"
