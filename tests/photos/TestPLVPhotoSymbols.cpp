/*
 * Drives a real editor view with simulated clicks and checks the graphics item that appears: a
 * polygon, path, ellipse or text item, depending on the mode. The placing tests go through
 * placeAt(), which sets the drawing mode, sends a mouse release and reports the scene point it
 * hit; onlyItem() then fetches the result. init() builds a new scene and view for every data row
 * and cleanup() deletes them, so an item from one row can't be counted in the next. The _data
 * methods hold the expected numbers, already worked out for the row's scale factor or zoom.
 */
#include "PLVFonts.h"
#include "PLVGraphicsTextItem.h"
#include "PLVPhotoEditorGraphicsScene.h"
#include "PLVPhotoEditorGraphicsView.h"
#include "PLVPhotoSymbols.h"
#include "PLVTestRegistry.h"

#include <QApplication>
#include <QGraphicsEllipseItem>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

// The 63 symbols placed with one click: their point lists, sizes, pens and fonts.
class TestPLVPhotoSymbols : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // QtTest fills the table from the _data slot and runs the slot of the same name once per row.
    void pointLists_data();
    void pointLists();
    void filledSymbolPlacedAndScaledAboutTheClick_data();
    void filledSymbolPlacedAndScaledAboutTheClick();
    void viewPixelSymbolsKeepTheirScreenSize_data();
    void viewPixelSymbolsKeepTheirScreenSize();
    void filledCircleCentredOneUnitOffTheClick();
    void fontSymbols_data();
    void fontSymbols();

private:
    // A release at the view position nearest to the scene point; the click point it gives.
    QPointF placeAt(int mode, const QPointF& scenePoint);
    QGraphicsItem* onlyItem() const;

    // Set by init() and freed by cleanup(), so both are usable only while a test runs.
    PLVPhotoEditorGraphicsScene* m_scene = nullptr;
    PLVPhotoEditorGraphicsView* m_view = nullptr;
};

// Lets addColumn() and QFETCH carry a list of points as a column type.
Q_DECLARE_METATYPE(QVector<QPointF>)

void TestPLVPhotoSymbols::init()
{
    m_scene = new PLVPhotoEditorGraphicsScene;
    m_scene->setSceneRect(0, 0, 1200, 900);
    // The tests below expect these values on the items: width 3 on white outlines, width 4 on path
    // symbols. As they differ, a mix-up of the two widths shows.
    m_scene->setColor(Qt::red);
    m_scene->setOutlineWidth(3.0);
    m_scene->setLineWidth(4);
    m_view = new PLVPhotoEditorGraphicsView;
    m_view->setScene(m_scene);
    m_view->setPhotoScene(m_scene);
    // Without scroll bars and frame the viewport is the full 800 by 600 pixels, so the points
    // clicked in the tests lie inside it. The alignment keeps a scene smaller than the view, such
    // as 600 by 450 pixels at zoom 0.5, in the top left corner.
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_view->resize(800, 600);
    m_view->show();
    // The wait comes before resetTransform(), because the fit done on showing would otherwise
    // replace the one-to-one transform.
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    // Shown, the view fits the photo; here one scene unit is one view pixel.
    m_view->resetTransform();
}

void TestPLVPhotoSymbols::cleanup()
{
    // setScene() doesn't make the view the owner of the scene, so each is deleted here, the view
    // first while its scene still exists.
    delete m_view;
    delete m_scene;
}

// Sets the mode on every call, since the view is back in mode 0 after a placement. Only the
// release is sent, without a press before it.
QPointF TestPLVPhotoSymbols::placeAt(int mode, const QPointF& scenePoint)
{
    m_view->setDrawingMode(mode);
    // Mouse positions are whole pixels, so the scene point gets rounded. Mapping the pixel back
    // gives the point the view really saw, and tests that measure closely should compare with
    // that.
    const QPoint local = m_view->mapFromScene(scenePoint);
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, local);
    return m_view->mapToScene(local);
}

// Gives null for an empty scene and for more than one item; items() counts child items too. The
// casts in the tests pass null on, so their QVERIFY(item) also catches a click that placed nothing
// or too much.
QGraphicsItem* TestPLVPhotoSymbols::onlyItem() const
{
    return m_scene->items().size() == 1 ? m_scene->items().first() : nullptr;
}

// The expected lists are in unscaled symbol units, with the bounding box starting at 0, 0. Order,
// starting point and number of points count in the comparison, so the same outline begun at
// another corner would fail.
void TestPLVPhotoSymbols::pointLists_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QVector<QPointF>>("points");
    using P = QVector<QPointF>;
    // Arrow 1 names its first point again at the end, here 35, 25. The lists from arrow 3 on leave
    // the closing point out.
    QTest::newRow("1 arrow 1 left") << 1 << P{{35, 25}, {55, 25}, {55, 10}, {20, 10}, {20, 0},
                                              {0, 17.5}, {20, 35}, {20, 25}, {35, 25}};
    QTest::newRow("2 arrow 1 right") << 2 << P{{0, 15}, {0, 25}, {35, 25}, {35, 35}, {55, 17.5},
                                               {35, 0}, {35, 10}, {0, 10}, {0, 15}};
    QTest::newRow("3 arrow 1 up") << 3 << P{{30, 20}, {25, 20}, {25, 55}, {10, 55}, {10, 20},
                                            {0, 20}, {17.5, 0}, {35, 20}, {30, 20}};
    QTest::newRow("4 arrow 1 down") << 4 << P{{15, 0}, {25, 0}, {25, 35}, {35, 35}, {17.5, 55},
                                              {0, 35}, {10, 35}, {10, 0}, {15, 0}};
    QTest::newRow("9 arrow 3 left") << 9 << P{{36, 17.2}, {55, 17.2}, {55, 11.2}, {15, 11.2},
                                              {15, 0}, {0, 14.25}, {15, 28.5}, {15, 17.2}};
    QTest::newRow("10 arrow 3 right") << 10 << P{{0, 14.2}, {0, 11.2}, {40, 11.2}, {40, 0},
                                                 {55, 14.25}, {40, 28.5}, {40, 17.2}, {0, 17.2}};
    QTest::newRow("11 arrow 3 up") << 11 << P{{14.2, 55}, {17.2, 55}, {17.2, 15}, {28.5, 15},
                                              {14.2, 0}, {0, 15}, {11.2, 15}, {11.2, 55}};
    QTest::newRow("12 arrow 3 down") << 12 << P{{14.2, 0}, {17.2, 0}, {17.2, 40}, {28.5, 40},
                                                {14.2, 55}, {0, 40}, {11.2, 40}, {11.2, 0}};
    // Left and right of arrow 4 mirror each other point by point, with x becoming 55 - x: 10.55
    // turns into 44.45 and 22.51 into 32.49.
    QTest::newRow("13 arrow 4 left")
        << 13 << P{{55, 15.65}, {55, 12.8}, {10.55, 12.8}, {22.51, 0}, {15.1, 0}, {0, 15.65},
                   {15.1, 31.3}, {22.51, 31.3}, {10.55, 18.5}, {55, 18.5}};
    QTest::newRow("14 arrow 4 right")
        << 14 << P{{0, 15.65}, {0, 12.8}, {44.45, 12.8}, {32.49, 0}, {39.9, 0}, {55, 15.65},
                   {39.9, 31.3}, {32.49, 31.3}, {44.45, 18.5}, {0, 18.5}};
    QTest::newRow("15 arrow 4 up")
        << 15 << P{{15.65, 55}, {12.8, 55}, {12.8, 10.55}, {0, 22.51}, {0, 15.1}, {15.65, 0},
                   {31.3, 15.1}, {31.3, 22.51}, {18.5, 10.55}, {18.5, 55}};
    QTest::newRow("16 arrow 4 down")
        << 16 << P{{15.65, 0}, {12.8, 0}, {12.8, 44.45}, {0, 32.49}, {0, 39.9}, {15.65, 55},
                   {31.3, 39.9}, {31.3, 32.49}, {18.5, 44.45}, {18.5, 0}};
    QTest::newRow("17 arrow 5 left")
        << 17 << P{{55, 20.7}, {55, 13.58}, {26.26, 13.58}, {40.29, 0}, {21.05, 0}, {0, 20.71},
                   {21.05, 41.42}, {40.29, 41.42}, {26.26, 27.84}, {55, 27.84}};
    QTest::newRow("18 arrow 5 right")
        << 18 << P{{0, 20.7}, {0, 13.58}, {28.74, 13.58}, {14.71, 0}, {33.95, 0}, {55, 20.71},
                   {33.95, 41.42}, {14.71, 41.42}, {28.74, 27.84}, {0, 27.84}};
    QTest::newRow("19 arrow 5 up")
        << 19 << P{{20.7, 55}, {27.84, 55}, {27.84, 26.26}, {41.42, 40.29}, {41.42, 21.05},
                   {20.71, 0}, {0, 21.05}, {0, 40.29}, {13.58, 26.26}, {13.58, 55}};
    QTest::newRow("20 arrow 5 down")
        << 20 << P{{20.71, 0}, {13.58, 0}, {13.58, 28.74}, {0, 14.71}, {0, 33.95}, {20.71, 55},
                   {41.42, 33.95}, {41.42, 14.71}, {27.84, 28.74}, {27.84, 0}};
    // Symmetric about x = 27.5, as 10.33 and 44.67 add up to 55. The vertical form below is the
    // same list with x and y swapped.
    QTest::newRow("21 double arrow horizontal")
        << 21 << P{{27.5, 7.27}, {10.33, 7.27}, {18.98, 0}, {11.72, 0}, {0, 10.06},
                   {11.72, 20.12}, {18.98, 20.12}, {10.33, 12.85}, {44.67, 12.85},
                   {36.02, 20.12}, {43.28, 20.12}, {55, 10.06}, {43.28, 0}, {36.02, 0},
                   {44.67, 7.27}};
    QTest::newRow("22 double arrow vertical")
        << 22 << P{{7.27, 27.5}, {7.27, 10.33}, {0, 18.98}, {0, 11.72}, {10.06, 0},
                   {20.12, 11.72}, {20.12, 18.98}, {12.85, 10.33}, {12.85, 44.67},
                   {20.12, 36.02}, {20.12, 43.28}, {10.06, 55}, {0, 43.28}, {0, 36.02},
                   {7.27, 44.67}};
    // The first point lies on the straight base between two corners, so four points describe a
    // triangle. The tip is at 17, while the middle of the 33 unit base is at 16.5.
    QTest::newRow("27 triangle left") << 27 << P{{17, 15}, {17, 0}, {0, 17}, {17, 33}};
    QTest::newRow("28 triangle right") << 28 << P{{0, 15}, {0, 33}, {17, 17}, {0, 0}};
    QTest::newRow("29 triangle up") << 29 << P{{15, 17}, {0, 17}, {17, 0}, {33, 17}};
    QTest::newRow("30 triangle down") << 30 << P{{15, 0}, {33, 0}, {17, 17}, {0, 0}};
    QTest::newRow("34 diamond") << 34 << P{{16.5, 0}, {33, 16.5}, {16.5, 33}, {0, 16.5}};
    // Every other mode has none.
    for (int mode : {0, 5, 8, 23, 31, 32, 33, 35, 63, 64, 72})
        QTest::newRow(qPrintable(QString("%1 none").arg(mode))) << mode << P();
}

// Calls the static function alone; the scene and view from init() play no part in the result.
void TestPLVPhotoSymbols::pointLists()
{
    QFETCH(int, mode);
    QFETCH(QVector<QPointF>, points);
    QCOMPARE(PLVPhotoEditorGraphicsView::symbolPolygon(mode), QPolygonF(points));
}

// The size is the bounding box of the point list times the scale: arrow 5 down is 41.42 by 55,
// which gives 62.13 by 82.5 at 1.5. The last column tells symbols with a white outline from those
// with a hairline in the fill colour.
void TestPLVPhotoSymbols::filledSymbolPlacedAndScaledAboutTheClick_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<bool>("whiteOutline");
    QTest::newRow("arrow 1 left at scale 2") << 1 << 2.0 << QSizeF(110, 70) << true;
    QTest::newRow("arrow 1 up at scale 1") << 3 << 1.0 << QSizeF(35, 55) << true;
    QTest::newRow("arrow 3 right, hairline") << 10 << 2.0 << QSizeF(110, 57) << false;
    QTest::newRow("arrow 5 down") << 20 << 1.5 << QSizeF(62.13, 82.5) << true;
    QTest::newRow("double arrow vertical") << 22 << 1.0 << QSizeF(20.12, 55) << false;
    QTest::newRow("triangle right") << 28 << 2.0 << QSizeF(34, 66) << true;
    QTest::newRow("diamond") << 34 << 0.5 << QSizeF(16.5, 16.5) << false;
}

void TestPLVPhotoSymbols::filledSymbolPlacedAndScaledAboutTheClick()
{
    QFETCH(int, mode);
    QFETCH(double, scale);
    QFETCH(QSizeF, size);
    QFETCH(bool, whiteOutline);
    m_scene->setScaleFactor(scale);
    // Differs from the red of init(), so the checks show that the item takes the colour in force
    // at the click.
    m_scene->setColor(Qt::blue);
    const QPointF click = placeAt(mode, QPointF(500, 400));
    // One click places one symbol and ends the mode.
    QCOMPARE(m_view->drawingMode(), 0);
    auto* item = qgraphicsitem_cast<QGraphicsPolygonItem*>(onlyItem());
    QVERIFY(item);
    QCOMPARE(item->fillRule(), Qt::WindingFill);
    QCOMPARE(item->brush().color(), QColor(Qt::blue));
    QCOMPARE(item->scale(), scale);
    QVERIFY(item->isSelected());
    // Maps the bare polygon, without its pen, through the item's position and scale.
    // boundingRect() of the item would add the outline and miss the expected size.
    const QRectF covered = item->mapToScene(item->polygon()).boundingRect();
    QVERIFY2(qAbs(covered.width() - size.width()) < 0.01
                 && qAbs(covered.height() - size.height()) < 0.01,
             qPrintable(QString("%1 x %2").arg(covered.width()).arg(covered.height())));
    // Centred on the click within what the outline's corners add on one side.
    QVERIFY2(QLineF(covered.center(), click).length() < 2.5 * scale,
             qPrintable(QString("centre %1, %2").arg(covered.center().x()).arg(covered.center().y())));
    // The pen width is in item units and isn't divided by the scale, so it reads 3.0 at scale 2 as
    // well as at 1. Width 0 is Qt's hairline, one pixel wide at any zoom.
    if (whiteOutline) {
        QCOMPARE(item->pen().color(), QColor(Qt::white));
        QCOMPARE(item->pen().widthF(), 3.0);
    } else {
        QCOMPARE(item->pen().color(), QColor(Qt::blue));
        QCOMPARE(item->pen().widthF(), 0.0);
    }
    QCOMPARE(item->pen().joinStyle(), Qt::MiterJoin);
}

void TestPLVPhotoSymbols::viewPixelSymbolsKeepTheirScreenSize_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QSizeF>("size");
    QTest::newRow("arrow 2 left at half size") << 5 << 0.5 << QSizeF(110, 70);
    QTest::newRow("arrow 2 left at full size") << 5 << 1.0 << QSizeF(55, 35);
    QTest::newRow("arrow 2 up at double size") << 7 << 2.0 << QSizeF(17.5, 27.5);
    QTest::newRow("X symbol at half size") << 31 << 0.5 << QSizeF(66, 66);
    QTest::newRow("X symbol at full size") << 31 << 1.0 << QSizeF(33, 33);
    QTest::newRow("asterisk at half size") << 33 << 0.5 << QSizeF(56.56, 66);
}

void TestPLVPhotoSymbols::viewPixelSymbolsKeepTheirScreenSize()
{
    QFETCH(int, mode);
    QFETCH(double, zoom);
    QFETCH(QSizeF, size);
    // Set to show that it has no effect here: the item keeps scale 1.0, and a factor of 3 would
    // turn the expected width 55 into 165.
    m_scene->setScaleFactor(3.0);
    // scale() multiplies the present transform, so the zoom is right only when starting from the
    // identity. It must be set before the click, as the symbol's size is worked out on placing.
    m_view->resetTransform();
    m_view->scale(zoom, zoom);
    placeAt(mode, QPointF(300, 200));
    auto* item = qgraphicsitem_cast<QGraphicsPathItem*>(onlyItem());
    QVERIFY(item);
    QCOMPARE(item->scale(), 1.0);
    QCOMPARE(item->pen().color(), QColor(Qt::red));
    QCOMPARE(item->pen().widthF(), 4.0);
    QCOMPARE(item->brush().style(), Qt::NoBrush);
    const QRectF covered = item->mapToScene(item->path().boundingRect()).boundingRect();
    QVERIFY2(qAbs(covered.width() - size.width()) < 0.05
                 && qAbs(covered.height() - size.height()) < 0.05,
             qPrintable(QString("%1 x %2").arg(covered.width()).arg(covered.height())));
    // The allowance is two screen pixels, turned into scene units: 4 at zoom 0.5, 1 at zoom 2.
    QVERIFY(QLineF(covered.center(), QPointF(300, 200)).length() < 2.0 / zoom);
    // Later scaling or turning of the item then happens about its middle.
    QCOMPARE(item->transformOriginPoint(), item->boundingRect().center());
}

// The rectangle starts at 84.5 and is 33 wide, so its centre is 84.5 + 16.5 = 101 for a click at
// 100.
void TestPLVPhotoSymbols::filledCircleCentredOneUnitOffTheClick()
{
    m_scene->setScaleFactor(2.0);
    const QPointF click = placeAt(32, QPointF(100, 100));
    // The fixed numbers below hold only if no rounding moved the click.
    QCOMPARE(click, QPointF(100, 100));
    QCOMPARE(m_view->drawingMode(), 0);
    auto* item = qgraphicsitem_cast<QGraphicsEllipseItem*>(onlyItem());
    QVERIFY(item);
    QCOMPARE(item->rect(), QRectF(84.5, 84.5, 33, 33));
    const QRectF drawn = item->mapToScene(item->rect()).boundingRect();
    // Doubling about the circle's own centre leaves it at 101. Scaling about the click point would
    // move it to 102.
    QCOMPARE(drawn.center(), QPointF(101, 101));
    QCOMPARE(drawn.width(), 66.0);
    QCOMPARE(item->brush().color(), QColor(Qt::red));
    QCOMPARE(item->pen().widthF(), 0.0);
}

// The point sizes are the base size times 1.5: 36 becomes 54, 42 becomes 63, 44 becomes 66, 48
// becomes 72 and 54 becomes 81. In the number symbol rows the code rises with the mode: 39 has
// 0x81, and 45, six further on, has 0x87.
void TestPLVPhotoSymbols::fontSymbols_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("family");
    QTest::addColumn<uint>("code");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    // At scale factor 1.5.
    QTest::newRow("45 number symbol 7") << 45 << "Wingdings" << 0x87u << 54.0 << true;
    QTest::newRow("39 number symbol 1") << 39 << "Wingdings" << 0x81u << 54.0 << true;
    QTest::newRow("48 number symbol 10") << 48 << "Wingdings" << 0x8Au << 54.0 << true;
    QTest::newRow("23 arrow 7 left") << 23 << "Wingdings" << 0x45u << 81.0 << true;
    QTest::newRow("26 arrow 7 down") << 26 << "Wingdings" << 0x48u << 81.0 << true;
    QTest::newRow("35 panel symbol 1") << 35 << "Wingdings" << 0xB4u << 63.0 << true;
    QTest::newRow("36 panel symbol 2") << 36 << "Arial" << 0x21u << 54.0 << true;
    QTest::newRow("37 panel symbol 3, not bold") << 37 << "Wingdings" << 0xFBu << 66.0 << false;
    QTest::newRow("38 panel symbol 4, not bold") << 38 << "Wingdings" << 0xFCu << 54.0 << false;
    QTest::newRow("49 plus-minus") << 49 << "Arial" << 0xB1u << 54.0 << true;
    QTest::newRow("50 circled dot") << 50 << "Lucida Sans Unicode" << 0x2299u << 72.0 << true;
    QTest::newRow("52 empty set") << 52 << "Lucida Sans Unicode" << 0x2205u << 54.0 << true;
    QTest::newRow("58 nand") << 58 << "Lucida Sans Unicode" << 0x22BCu << 72.0 << true;
    QTest::newRow("59 position") << 59 << "Wingdings" << 0xB1u << 54.0 << true;
    QTest::newRow("63 frowning face") << 63 << "Wingdings" << 0x4Cu << 54.0 << true;
}

void TestPLVPhotoSymbols::fontSymbols()
{
    QFETCH(int, mode);
    QFETCH(QString, family);
    QFETCH(uint, code);
    QFETCH(double, points);
    QFETCH(bool, bold);
    m_scene->setScaleFactor(1.5);
    m_scene->setColor(Qt::darkMagenta);
    placeAt(mode, QPointF(400, 300));
    // dynamic_cast goes by the class itself and doesn't depend on the number that the item's
    // type() returns.
    auto* item = dynamic_cast<PLVGraphicsTextItem*>(onlyItem());
    QVERIFY(item);
    QVERIFY(item->symbol);
    // For text the scale factor goes into the font size, so the item itself stays unscaled;
    // otherwise it would count twice.
    QCOMPARE(item->scale(), 1.0);
    QCOMPARE(item->font().pointSizeF(), points);
    // Symbols that aren't bold keep the weight of a default QFont.
    QCOMPARE(item->font().weight(), bold ? int(QFont::Bold) : QFont().weight());
    // Drawn in the family itself, or for an incomplete Wingdings its stand-in.
    const PLVFonts::Glyph glyph = PLVFonts::glyph(family, code);
    QCOMPARE(item->font().family(), glyph.family);
    QCOMPARE(item->toPlainText(), glyph.text);
    // The two checks above take their expectation from PLVFonts too, so they can't notice a wrong
    // substitute. This branch compares with fixed values, on machines where Wingdings is
    // incomplete.
    if (family == "Wingdings" && !PLVFonts::isWingdingsComplete()) {
        QCOMPARE(glyph.family, QString("DejaVu Sans"));
        if (mode == 45)
            QCOMPARE(glyph.text, QString::fromUtf8("⑦"));
    }
    QTextCursor cursor(item->document());
    // charFormat() describes the character before the cursor, so the cursor has to stand behind
    // the glyph to read its colour.
    cursor.movePosition(QTextCursor::End);
    QCOMPARE(cursor.charFormat().foreground().color(), QColor(Qt::darkMagenta));
    QVERIFY(QLineF(item->mapToScene(item->boundingRect().center()), QPointF(400, 300)).length()
            < 1.0);
}

PLV_REGISTER_TEST(TestPLVPhotoSymbols)
#include "TestPLVPhotoSymbols.moc"
