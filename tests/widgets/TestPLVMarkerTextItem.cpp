/*
 * These Qt Test cases check how a marker's text item builds its default caption, paints its
 * background, wraps, and behaves when a double click opens its editor. init() gives each test a
 * fresh project, scene and view, and placeText() adds a defect, its marker and a linked text with
 * its own row. The editor tests register a callback with plvWhenModalShown() before the double
 * click, because the callback works the dialog while doubleClickText() is still running. The
 * checks that follow then look at the item, the marker's link, the scene and the marker_text
 * model.
 */
#include "PLVFonts.h"
#include "PLVMarkerItem.h"
#include "PLVMarkerTextItem.h"
#include "PLVPlanGraphicsScene.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"

#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

class TestPLVMarkerTextItem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void defaultText_data();
    void defaultText();
    void backgroundIsPaintedBehindTheText();
    void widthRuleWrapsWideTexts();
    void readOnlyTextOpensNoEditor();
    void cancelledEditorRestoresLookAndFlags();
    void acceptedEditorReplacesTheDocument();
    void blankTextIsTakenOffThePlan();

private:
    // A text item in a shown view, linked to a marker, with its row in the marker_text model.
    void placeText(const QString& text);
    void doubleClickText();

    PLVProject* m_project = nullptr;
    PLVPlanGraphicsScene* m_scene = nullptr;
    QGraphicsView* m_view = nullptr;
    // Set by placeText() and owned by the scene from then on, so it must not be deleted here or
    // used in tests that place no text.
    PLVMarkerItem* m_marker = nullptr;
    // A QPointer turns null when the item is deleted, which lets blankTextIsTakenOffThePlan()
    // check that the item is really gone.
    QPointer<PLVMarkerTextItem> m_text;
};

void TestPLVMarkerTextItem::initTestCase()
{
    PLVFonts::registerApplicationFonts();
}

void TestPLVMarkerTextItem::init()
{
    // Settings outlive a test, so they are emptied to keep one test's stored values from reaching
    // the next.
    QSettings().clear();
    m_project = new PLVProject;
    QVERIFY(m_project->createProject());
    m_scene = new PLVPlanGraphicsScene;
    m_scene->setSceneRect(0, 0, 600, 400);
    m_view = new QGraphicsView(m_scene);
    // Larger than the 600 x 400 scene, so the whole scene fits into the view and mapped click
    // points fall inside the viewport.
    m_view->setFixedSize(700, 500);
}

void TestPLVMarkerTextItem::cleanup()
{
    // The view goes before the scene it shows, and the scene before the project, because the
    // scene's text items were built with a pointer to the project.
    delete m_view;
    delete m_scene;
    // createProject() may have failed in init(), in which case there is nothing to close.
    if (m_project->isValid())
        m_project->closeProject();
    delete m_project;
}

void TestPLVMarkerTextItem::defaultText_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("expected");

    QTest::newRow("number and description") << "0007" << "Riss" << "0007: Riss";
    QTest::newRow("no description") << "0007" << "" << "Mangel 0007";
    QTest::newRow("no number") << "" << "Riss im Putz" << "Riss im Putz";
    QTest::newRow("neither") << "" << "" << "";

    // The number prefix counts towards the 100 characters.
    const QString ninetyFour = QString(94, QLatin1Char('a'));
    // "0001: " takes 6 characters, so 6 + 94 = 100 is the longest text that gets no dots.
    QTest::newRow("exactly 100 stays whole") << "0001" << ninetyFour << "0001: " + ninetyFour;
    // 60 + 1 + 40 = 101 characters: the cut falls on the blank at index 60, and the blank itself
    // is dropped.
    QTest::newRow("101 cut at its only blank")
        << "" << QString(60, QLatin1Char('b')) + QLatin1Char(' ') + QString(40, QLatin1Char('c'))
        << QString(60, QLatin1Char('b')) + "...";
    // Of the 112 characters the first 100 hold a blank at index 50 and a line break at index 71.
    // The later one wins, and a line break counts like a blank.
    QTest::newRow("cut at the later line break")
        << "" << QString(50, 'd') + ' ' + QString(20, 'e') + '\n' + QString(40, 'f')
        << QString(50, 'd') + ' ' + QString(20, 'e') + "...";
    QTest::newRow("no blank at all keeps 100") << "" << QString(150, QLatin1Char('g'))
                                               << QString(100, QLatin1Char('g')) + "...";
    // Cutting at index 0 would leave nothing but the dots, so a blank there is passed over and the
    // first 100 characters stay.
    QTest::newRow("only a leading blank keeps 100")
        << "" << ' ' + QString(149, 'h') << ' ' + QString(99, 'h') + "...";
    // The prefix supplies the blank at index 5 and the next one comes at index 126, beyond the
    // limit. The cut therefore falls inside the prefix and leaves "0002:".
    QTest::newRow("blank after the first 100 is not used")
        << "0002" << QString(120, 'i') + " j" << "0002:" + QString("...");
}

void TestPLVMarkerTextItem::defaultText()
{
    QFETCH(QString, number);
    QFETCH(QString, description);
    QFETCH(QString, expected);
    const QString text = PLVMarkerTextItem::defaultText(number, description);
    QCOMPARE(text, expected);
    // At most 100 characters are kept, plus the three dots.
    QVERIFY(text.length() <= 103);
}

void TestPLVMarkerTextItem::backgroundIsPaintedBehindTheText()
{
    auto* text = new PLVMarkerTextItem(m_project);
    text->setPlainText(QStringLiteral("Riss"));
    text->backgroundColor = PLVMarkerTextItem::defaultBackgroundColor();
    // The scene owns the item from here on, and cleanup() deletes it together with the scene.
    m_scene->addItem(text);

    QImage image(600, 400, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Source and target rectangles are equal, so one scene unit is one pixel and the item's corner
    // lies at the image's origin.
    m_scene->render(&painter, QRectF(0, 0, 600, 400), QRectF(0, 0, 600, 400));
    painter.end();
    // Alpha 180 of #70b69e over white.
    const QColor corner = image.pixelColor(1, 1);
    // Red is (112 * 180 + 255 * 75) / 255 = 154 and green (182 * 180 + 255 * 75) / 255 = 203. The
    // margin of 2 absorbs rounding while blending.
    QVERIFY2(qAbs(corner.red() - (0x70 * 180 + 255 * 75) / 255) <= 2
                 && qAbs(corner.green() - (0xb6 * 180 + 255 * 75) / 255) <= 2,
             qPrintable(corner.name()));
    // Just right of the item the page must stay white, so the background may not reach past the
    // bounding rectangle.
    QCOMPARE(image.pixelColor(int(text->boundingRect().width()) + 5, 5), QColor(Qt::white));
}

void TestPLVMarkerTextItem::widthRuleWrapsWideTexts()
{
    PLVMarkerTextItem text(m_project);
    text.setPlainText(QStringLiteral("Riss"));
    text.applyWidthRule();
    // A text width of -1 is Qt's value for a document that does not wrap.
    QCOMPARE(text.textWidth(), -1.0);
    // The blank between the two runs gives the wrapped text a place to break.
    text.setPlainText(QString(20, QLatin1Char('W')) + ' ' + QString(20, QLatin1Char('W')));
    text.applyWidthRule();
    QCOMPARE(text.textWidth(), 200.0);
}

void TestPLVMarkerTextItem::placeText(const QString& content)
{
    // The defect comes first because both the marker_text row and the marker need its id.
    const int defectRow = m_project->appendDefect();
    QVERIFY(defectRow >= 0);
    const int defectId = m_project->defectModel()->value(defectRow, "id").toInt();
    const int row = m_project->appendMarkerText(10, 10, 1.0, 0.0, 0, 0, content, "#000000", 1,
                                                "Liberation Serif", 12, 1, defectId);
    QVERIFY(row >= 0);

    m_marker = PLVMarkerItem::build(defectId, 1, QPen(Qt::black), QBrush(Qt::yellow),
                                    QPen(Qt::black), Qt::gray);
    m_scene->addItem(m_marker);
    m_marker->setPos(400, 200);

    // The item is filled by hand and not read from the row. The two differ on purpose in places,
    // for example blue against the row's #000000, and share the id, the content and the bold font.
    m_text = new PLVMarkerTextItem(m_project);
    m_text->markerTextId = m_project->markerTextModel()->value(row, "id").toInt();
    m_text->defectId = defectId;
    m_text->planScene = m_scene;
    m_text->editable = true;
    m_text->setPlainText(content);
    m_text->setLook(QStringLiteral("Liberation Serif"), 12, PLVMarkerTextItem::PropertyBold);
    m_text->setTextColor(Qt::blue);
    m_scene->addItem(m_text);
    m_text->setPos(50, 50);
    // Without this link the marker would not know its text, and the test for blank texts could not
    // check that the link is cleared.
    m_marker->linkedTextItem = m_text;

    m_view->show();
    // Mouse positions are mapped through the view, so it has to be on screen before a test clicks.
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
}

void TestPLVMarkerTextItem::doubleClickText()
{
    // (5, 5) lies just inside the text's top left corner. The point goes from item to scene to
    // viewport coordinates, because the viewport is the widget that receives the mouse events.
    const QPoint point = m_view->mapFromScene(m_text->mapToScene(QPointF(5, 5)));
    QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
}

void TestPLVMarkerTextItem::readOnlyTextOpensNoEditor()
{
    placeText(QStringLiteral("0001: Riss"));
    m_text->editable = false;
    bool opened = false;
    plvWhenModalShown([&opened](QWidget* modal) {
        opened = true;
        // Closing an unexpected dialog lets the test go on to fail at the check below and not hang
        // in the dialog.
        modal->close();
    });
    doubleClickText();
    // Leaves time for a dialog that opens late to reach the callback.
    QTest::qWait(400);
    QVERIFY(!opened);
}

void TestPLVMarkerTextItem::cancelledEditorRestoresLookAndFlags()
{
    placeText(QStringLiteral("0001: Riss"));
    QTextDocument* original = m_text->document();
    // Must exist before the double click, since the message box it answers appears while the
    // editor is being cancelled.
    PLVMessageBoxAnswerer answerer(QMessageBox::Yes);
    QString title;
    plvWhenModalShown([&title](QWidget* modal) {
        title = modal->windowTitle();
        auto* edit = modal->findChild<QPlainTextEdit*>(QStringLiteral("textEdit"));
        QCOMPARE(edit->toPlainText(), QStringLiteral("0001: Riss"));
        // The text starts bold and not italic, so these two clicks flip both properties and
        // cancelling has both to undo.
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("pbTextBold")),
                          Qt::LeftButton);
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("pbTextItalic")),
                          Qt::LeftButton);
        QTest::keyClicks(edit, QStringLiteral(" breit"));
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("pbCancel")),
                          Qt::LeftButton);
    });
    doubleClickText();
    QCOMPARE(title, QStringLiteral("Text bearbeiten"));
    QCOMPARE(answerer.count(), 1);
    QVERIFY(m_text->isBold());
    QVERIFY(!m_text->isItalic());
    QCOMPARE(m_text->textColor(), QColor(Qt::blue));
    QCOMPARE(m_text->fontFamily(), QStringLiteral("Liberation Serif"));
    QCOMPARE(m_text->fontSize(), 12);
    QVERIFY(!m_text->textChanged && !m_text->boldChanged && !m_text->italicChanged);
    // The same document object must be back in place, not a copy with equal text.
    QCOMPARE(m_text->document(), original);
    QCOMPARE(m_text->toPlainText(), QStringLiteral("0001: Riss"));
    QVERIFY(!m_scene->pendingTextDocument());
}

void TestPLVMarkerTextItem::acceptedEditorReplacesTheDocument()
{
    placeText(QStringLiteral("0001: Riss"));
    plvWhenModalShown([](QWidget* modal) {
        auto* edit = modal->findChild<QPlainTextEdit*>(QStringLiteral("textEdit"));
        // Typed text goes in at the cursor, so it is moved behind "Riss" to append.
        edit->moveCursor(QTextCursor::End);
        QTest::keyClicks(edit, QStringLiteral(" im Putz, breit und lang, bitte sofort "
                                              "ausbessern lassen und danach neu streichen"));
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("pbTextItalic")),
                          Qt::LeftButton);
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("pbOk")),
                          Qt::LeftButton);
    });
    doubleClickText();
    QVERIFY(m_text->toPlainText().startsWith(QStringLiteral("0001: Riss im Putz")));
    QVERIFY(m_text->textChanged);
    QVERIFY(m_text->italicChanged && m_text->isItalic());
    QVERIFY(m_text->isBold());
    // Bold was left alone in the editor, so its flag stays down although the text is bold.
    QVERIFY(!m_text->boldChanged);
    QVERIFY(m_text->document()->isModified());
    // The appended sentence makes the line wider than the limit, so the width rule has to be
    // applied again after editing.
    QCOMPARE(m_text->textWidth(), 200.0);
    QVERIFY(!m_scene->pendingTextDocument());
    QTextCursor cursor(m_text->document());
    cursor.select(QTextCursor::Document);
    QVERIFY(cursor.charFormat().fontItalic());
    QCOMPARE(cursor.charFormat().fontPointSize(), 12.0);
}

void TestPLVMarkerTextItem::blankTextIsTakenOffThePlan()
{
    placeText(QStringLiteral("0001: Riss"));
    PLVSqlTableModel* model = m_project->markerTextModel();
    const int rowsBefore = model->rowCount();
    const int id = m_text->markerTextId;
    PLVMessageBoxAnswerer answerer(QMessageBox::Yes);
    plvWhenModalShown([](QWidget* modal) {
        auto* edit = modal->findChild<QPlainTextEdit*>(QStringLiteral("textEdit"));
        edit->selectAll();
        // The typed blanks replace the selected text, leaving a text that is not empty but holds
        // nothing visible.
        QTest::keyClicks(edit, QStringLiteral("   "));
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("pbOk")),
                          Qt::LeftButton);
    });
    doubleClickText();
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().at(0).title, QStringLiteral("Text"));
    QVERIFY(m_scene->markerTextItems().isEmpty());
    QVERIFY(m_marker->linkedTextItem.isNull());
    // The scene rectangle is fitted to what remains, which is the marker alone.
    QCOMPARE(m_scene->sceneRect(), m_scene->itemsBoundingRect());
    QCOMPARE(model->rowForId(id), -1);
    QCOMPARE(model->rowCount(), rowsBefore - 1);
    // Deletion through deleteLater() waits for the event loop, so the pending deletion is carried
    // out here before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_text.isNull());

    // Dragging the marker afterwards touches no freed text.
    m_marker->setFlag(QGraphicsItem::ItemIsMovable);
    const QPoint from = m_view->mapFromScene(m_marker->mapToScene(QPointF(160, 160)));
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, from);
    // Built by hand so that it reports the left button as held, which a movable item needs to
    // follow the mouse.
    QMouseEvent move(QEvent::MouseMove, from + QPoint(5, 5), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(m_view->viewport(), &move);
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, from + QPoint(5, 5));
}

// The Q_OBJECT class is defined in a source file, so its moc output has to be included after it.
PLV_REGISTER_TEST(TestPLVMarkerTextItem)
#include "TestPLVMarkerTextItem.moc"
