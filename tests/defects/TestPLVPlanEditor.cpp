/*
 * Drives the real editor dialog from code: tests press its buttons, or change the items in its
 * scene directly, and then read the resulting rows with plain SQL. init() builds a fresh project,
 * plan, defect and scene before each test row, and cleanup() takes them down again. Tests that
 * need stored rows run the editor twice: the first OK writes the defaults, reloadScene() rebuilds
 * the scene from the database, and the second editor is the one under test. g_projectModified is
 * shared with the program, so it is reset before the step whose effect on it is checked. Message
 * boxes are answered and recorded by m_answers, whose count shows whether the user was asked or
 * warned.
 */
#include "PLVFonts.h"
#include "PLVGlobals.h"
#include "PLVMarkerItem.h"
#include "PLVMarkerTextItem.h"
#include "PLVPlanEditor.h"
#include "PLVPlanGraphicsScene.h"
#include "PLVPlanGraphicsView.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTestHelper.h"
#include "PLVTestPictures.h"
#include "PLVTestRegistry.h"
#include "PLVTestSmallVolume.h"

#include <QColorDialog>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsPathItem>
#include <QGraphicsView>
#include <QPushButton>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>

#include <memory>

// The plan editor on a created project with one 2400 x 1200 plan and one defect: the default
// marker and text it creates, what OK writes and what Cancel, Escape and the close button undo.
class TestPLVPlanEditor : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls these three itself: initTestCase() once, init() and cleanup() around each row
    // of a data-driven test. No state of a row may be relied on in the next.
    void initTestCase();
    void init();
    void cleanup();

    // A slot ending in _data supplies the rows for the slot of the same name without the suffix.
    void defaultMarkerAnchorsOnThePlanCentre_data();
    void defaultMarkerAnchorsOnThePlanCentre();
    void defaultTextLiesUnderTheMarkerWithoutRed();
    void unchangedOkWritesNothing();
    void everyCancelWayRestoresADeletedMarker_data();
    void everyCancelWayRestoresADeletedMarker();
    void everyCancelWayDropsTheDefaultRows_data();
    void everyCancelWayDropsTheDefaultRows();
    void exchangedHighlightedMarkerKeepsItsColour();
    void toolButtonsTransformTheSelection_data();
    void toolButtonsTransformTheSelection();
    void colouringATextKeepsItsContent();
    void movedItemsAreWritten();
    void okThatCannotBeStoredKeepsEverythingUntilThereIsRoom();
    void okStoresMarkerAndTextTogether_data();
    void okStoresMarkerAndTextTogether();
    void planFitsTheViewOnceItHasItsSize_data();
    void planFitsTheViewOnceItHasItsSize();

private:
    // A new project with the plan and the defect; its working copy in the temporary folder.
    void createProjectWithPlan();
    // The editor on the main plan, shown (not run) so that the test drives it.
    std::unique_ptr<PLVPlanEditor> openEditor(bool alwaysCreateDefaults = false);
    // Has to run after an OK and before the next openEditor(), so that the new editor meets items
    // loaded from the database and not those the previous one left behind.
    void reloadScene();
    // Gives an invalid QVariant when the query fails or no row has the id; it then converts to 0
    // or an empty string.
    QVariant stored(const char* table, int id, const char* column) const;
    // -1 stands for a failed query, so that it can't pass for an empty table.
    int count(const char* table) const;
    void cancelBy(const QString& way);

    // Created in init() and deleted in cleanup(), so its count starts at 0 for each test row.
    PLVMessageBoxAnswerer* m_answers = nullptr;
    QTemporaryDir m_dir;
    // Set by the full-volume test alone. The project's working copy then lies on it, so it has to
    // outlive the project.
    std::unique_ptr<PLVTestSmallVolume> m_volume;
    PLVProject* m_project = nullptr;
    // Owned here and lent to the editor, which is why it survives m_editor.reset() and can be
    // refilled for the next editor.
    std::unique_ptr<PLVPlanGraphicsScene> m_scene;
    std::unique_ptr<PLVPlanEditor> m_editor;
    QPixmap m_plan;
    // Ids of the plan info and the defect from createProjectWithPlan(); -1 until it has run.
    int m_planInfoId = -1;
    int m_defectId = -1;
};

void TestPLVPlanEditor::initTestCase()
{
    // Needed before the first editor opens: the marker test expects that opening it brings up no
    // message, and the default text is checked for its font family.
    PLVFonts::registerApplicationFonts();
}

void TestPLVPlanEditor::init()
{
    // Settings and the two globals outlive a test, so they are put back to a known state before
    // anything reads them.
    QSettings().clear();
    g_projectModified = false;
    g_tooltipsActive = false;
    // Installed before the project is created, so that a message box during the setup is answered
    // too instead of blocking the run.
    m_answers = new PLVMessageBoxAnswerer(QMessageBox::Ok, this);
    createProjectWithPlan();
}

void TestPLVPlanEditor::createProjectWithPlan()
{
    // Overwrites the pointer without deleting the old project. A caller that replaces a project
    // closes and deletes it first, as the full-volume test does.
    m_project = new PLVProject(this);
    QVERIFY(m_project->createProject());
    const QString file = m_dir.filePath(QStringLiteral("plan.jpg"));
    QVERIFY(PLVTestPictures::writeFile(
        file, PLVTestPictures::jpeg(PLVTestPictures::quarters(QSize(2400, 1200)))));
    // The size check below matters to the tests: the expected anchor (1200, 600) and the marker
    // scale both follow from a plan that is stored at full size.
    const int planId = m_project->storePlanFromFile(file, -1, false, -1);
    QVERIFY(planId > 0);
    m_plan = m_project->plan(planId);
    QCOMPARE(m_plan.size(), QSize(2400, 1200));
    // The id is read from the row before the submit and used again for the defect, so it has to be
    // the one the row is stored under. The plan info is submitted first because the defect refers
    // to it.
    const int planRow = m_project->appendPlanInfo(planId, "EG", "", QDate());
    m_planInfoId = m_project->planInfoModel()->value(planRow, "id").toInt();
    QVERIFY(m_project->planInfoModel()->submitChanges());
    const int row = m_project->appendDefect();
    PLVSqlTableModel* defects = m_project->defectModel();
    defects->setValue(row, "description", "Riss im Putz");
    defects->setValue(row, "plan_info_id", m_planInfoId);
    defects->setValue(row, "plan_id", planId);
    m_defectId = defects->value(row, "id").toInt();
    QVERIFY(defects->submitChanges());
    // Type 4 is the ring in the marker test's table. Tests that don't choose a type get a yellow
    // ring with its origin at (256, 256).
    m_project->standardMarkerType = 4;
    m_project->standardMarkerColor = QStringLiteral("#ffff00");
    m_scene.reset(new PLVPlanGraphicsScene);
    reloadScene();
    // Comes last because the steps above write to the project; the tests must see only what the
    // editor does to the flag.
    g_projectModified = false;
}

void TestPLVPlanEditor::cleanup()
{
    // The order follows who uses whom: the editor works on the scene and the project, so it goes
    // first, and the project is closed before the volume that may hold its working copy is
    // released.
    m_editor.reset();
    m_scene.reset();
    if (m_project)
        m_project->closeProject();
    delete m_project;
    m_project = nullptr;
    m_volume.reset();
    delete m_answers;
    g_projectModified = false;
}

// As the callers show a plan: the picture and every marker and text of the plan.
void TestPLVPlanEditor::reloadScene()
{
    // Removes the items of the previous round, so pointers to markers and texts taken from the
    // scene before this call are dangling afterwards.
    m_scene->clear();
    m_scene->addPixmap(m_plan);
    // A temporary view used just for its loading methods. A QGraphicsView doesn't own its scene,
    // so the loaded items stay when the view is destroyed at the end.
    PLVPlanGraphicsView loader;
    loader.setPlanScene(m_scene.get());
    loader.project = m_project;
    loader.planInfoId = m_planInfoId;
    loader.defectId = m_defectId;
    // For the 1200 pixel high plan this is 1200 / 600 * 0.09 = 0.18, the scale_factor the tests
    // expect of a default marker.
    m_scene->setMarkerScale(m_plan.height() / 600.0 * 0.09);
    loader.loadMarkers();
    loader.loadMarkerTexts();
}

std::unique_ptr<PLVPlanEditor> TestPLVPlanEditor::openEditor(bool alwaysCreateDefaults)
{
    // Without a parent, so the unique_ptr is the sole owner. Scene and project are passed as raw
    // pointers and have to outlive the dialog.
    auto editor = std::make_unique<PLVPlanEditor>(m_scene.get(), m_project, m_planInfoId, m_plan,
                                                  m_defectId, true, alwaysCreateDefaults,
                                                  nullptr);
    // show() returns at once, whereas exec() would block until the dialog is closed. The test can
    // therefore click and inspect while the editor is open, and read result() after it has closed.
    editor->show();
    return editor;
}

QVariant TestPLVPlanEditor::stored(const char* table, int id, const char* column) const
{
    QSqlQuery query(PLVProject::database());
    // Table and column are put into the text because SQL can't bind identifiers; only the id is a
    // bound value. The query goes past the table models, so an edit still pending in a model
    // doesn't look stored.
    query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE id = ?")
                      .arg(QLatin1String(column), QLatin1String(table)));
    query.addBindValue(id);
    return query.exec() && query.next() ? query.value(0) : QVariant();
}

int TestPLVPlanEditor::count(const char* table) const
{
    QSqlQuery query(PLVProject::database());
    query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
    // After a failed exec() there is no record, next() returns false and the result is -1.
    return query.next() ? query.value(0).toInt() : -1;
}

void TestPLVPlanEditor::cancelBy(const QString& way)
{
    // Takes the strings of the "way" column: "button", "escape", and for anything else the
    // window's close. The dialog object stays alive, so isVisible() and result() can be checked
    // afterwards.
    if (way == QLatin1String("button"))
        QTest::mouseClick(m_editor->findChild<QPushButton*>("pbCancel"), Qt::LeftButton);
    else if (way == QLatin1String("escape"))
        QTest::keyClick(m_editor.get(), Qt::Key_Escape);
    else
        m_editor->close();
}

void TestPLVPlanEditor::defaultMarkerAnchorsOnThePlanCentre_data()
{
    // The origin is in the marker's own unscaled coordinates and is compared with the stored
    // transform_point_x and transform_point_y.
    QTest::addColumn<int>("type");
    QTest::addColumn<QPointF>("origin");
    // The tip of the pin and of the needle, the foot of the pole, the ring's centre.
    QTest::newRow("pin") << 1 << QPointF(160.184, 514.046);  // of the stroked outline
    QTest::newRow("needle") << 2 << QPointF(256, 512);
    QTest::newRow("flag") << 3 << QPointF(80, 512);
    QTest::newRow("ring") << 4 << QPointF(256, 256);
}

void TestPLVPlanEditor::defaultMarkerAnchorsOnThePlanCentre()
{
    QFETCH(int, type);
    QFETCH(QPointF, origin);
    m_project->standardMarkerType = type;
    m_editor = openEditor();
    QVERIFY(m_answers->summary().isEmpty());  // the fonts are there
    // Still 0, as the dialog has been neither accepted nor rejected: the defaults are there from
    // opening alone.
    QCOMPARE(m_editor->result(), 0);
    m_editor->findChild<QPushButton*>("pbOk")->click();

    const QList<int> ids = m_project->markerIdsOfDefect(m_defectId);
    QCOMPARE(ids.size(), 1);
    const int id = ids.first();
    QCOMPARE(stored("marker", id, "type").toInt(), type);
    QCOMPARE(stored("marker", id, "scale_factor").toDouble(), 0.18);
    QCOMPARE(stored("marker", id, "color1").toString(), QStringLiteral("#ffff00"));
    const QPointF storedOrigin(stored("marker", id, "transform_point_x").toDouble(),
                               stored("marker", id, "transform_point_y").toDouble());
    // The wider tolerance of 0.05 leaves room for the pin, whose origin comes from a computed
    // outline and not from round numbers.
    QVERIFY2(QLineF(storedOrigin, origin).length() < 0.05, qPrintable(QStringLiteral("%1 %2").arg(storedOrigin.x()).arg(storedOrigin.y())));
    // The point an item is scaled and rotated about lies at position plus origin in the scene,
    // whatever the scale. For the ring a position of (944, 344) plus (256, 256) gives (1200, 600),
    // the plan's centre.
    const QPointF anchor = storedOrigin + QPointF(stored("marker", id, "pos_x").toDouble(),
                                                  stored("marker", id, "pos_y").toDouble());
    QVERIFY(QLineF(anchor, QPointF(1200, 600)).length() < 0.01);
    QCOMPARE(stored("marker", id, "plan_info_id").toInt(), m_planInfoId);
    QVERIFY(g_projectModified);
}

void TestPLVPlanEditor::defaultTextLiesUnderTheMarkerWithoutRed()
{
    m_editor = openEditor();
    m_editor->findChild<QPushButton*>("pbOk")->click();
    const QList<int> ids = m_project->markerTextIdsOfDefect(m_defectId);
    QCOMPARE(ids.size(), 1);
    const int id = ids.first();
    QCOMPARE(stored("marker_text", id, "scale_factor").toDouble(), 2.0);
    QCOMPARE(stored("marker_text", id, "font_family").toString(), QStringLiteral("Arial"));
    QCOMPARE(stored("marker_text", id, "font_size").toInt(), 8);
    const QString html = stored("marker_text", id, "text").toString();
    QVERIFY(html.contains("Riss im Putz"));
    // The editor shows the current defect's items highlighted in red; that colour must not get
    // into the stored HTML.
    QVERIFY2(!html.contains("#ff0000", Qt::CaseInsensitive), qPrintable(html));
    const int markerId = m_project->markerIdsOfDefect(m_defectId).first();
    // Under the ring: its top plus its height at marker scale plus the offset (2 x 10).
    const double markerTop = stored("marker", markerId, "pos_y").toDouble();
    // A lower bound. The ring's pos_y is that of the unscaled item, 600 - 256 = 344, so the text
    // has to start below 364.
    QVERIFY(stored("marker_text", id, "pos_y").toDouble() > markerTop + 20.0);
}

void TestPLVPlanEditor::unchangedOkWritesNothing()
{
    // The first round stores the default marker and text, so that the second one opens on existing
    // rows and has nothing to create.
    m_editor = openEditor();
    m_editor->findChild<QPushButton*>("pbOk")->click();
    m_editor.reset();
    const int markerId = m_project->markerIdsOfDefect(m_defectId).first();
    const int textId = m_project->markerTextIdsOfDefect(m_defectId).first();
    const QVariant html = stored("marker_text", textId, "text");
    const QVariant x = stored("marker", markerId, "pos_x");

    // The flag is cleared after the reload because the first OK has set it.
    reloadScene();
    g_projectModified = false;
    m_editor = openEditor();
    m_editor->findChild<QPushButton*>("pbOk")->click();
    QCOMPARE(m_editor->result(), int(QDialog::Accepted));
    QVERIFY(!g_projectModified);
    QCOMPARE(count("marker"), 1);
    QCOMPARE(count("marker_text"), 1);
    // Row counts alone would miss an update in place, so the HTML and the position are compared
    // with the values from before the second OK.
    QCOMPARE(stored("marker_text", textId, "text"), html);
    QCOMPARE(stored("marker", markerId, "pos_x"), x);
    QCOMPARE(m_answers->count(), 0);
}

void TestPLVPlanEditor::everyCancelWayRestoresADeletedMarker_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Cancel") << "button";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close button") << "close";
}

void TestPLVPlanEditor::everyCancelWayRestoresADeletedMarker()
{
    QFETCH(QString, way);
    // The marker has to be in the database first: cancelling should bring back a stored row, not
    // drop a default one.
    m_editor = openEditor();
    m_editor->findChild<QPushButton*>("pbOk")->click();
    m_editor.reset();
    reloadScene();
    m_editor = openEditor();
    auto* view = m_editor->findChild<PLVPlanGraphicsView*>("gvPlanEditor");
    // The Delete key acts on the selection, so the marker is made the only selected item and the
    // text stays out of it.
    m_scene->clearSelection();
    m_scene->markerItems().first()->setSelected(true);
    QTest::keyClick(view, Qt::Key_Delete);
    QVERIFY(m_scene->markerItems().isEmpty());

    cancelBy(way);
    QVERIFY(!m_editor->isVisible());
    QCOMPARE(m_editor->result(), int(QDialog::Rejected));
    // The Delete key's question, then the question before discarding.
    QCOMPARE(m_answers->count(), 2);
    QCOMPARE(m_answers->boxes().last().title, QStringLiteral("Änderungen verwerfen"));
    // A later unrelated submit must not carry the removal out.
    QVERIFY(m_project->markerModel()->submitChanges());
    QCOMPARE(count("marker"), 1);
    QCOMPARE(m_project->markerIdsOfDefect(m_defectId).size(), 1);
}

void TestPLVPlanEditor::everyCancelWayDropsTheDefaultRows_data()
{
    // The same three ways, "button", "escape" and "close", for the case where nothing was stored
    // before.
    everyCancelWayRestoresADeletedMarker_data();
}

void TestPLVPlanEditor::everyCancelWayDropsTheDefaultRows()
{
    QFETCH(QString, way);
    m_editor = openEditor();
    QCOMPARE(m_scene->markerItems().size(), 1);
    cancelBy(way);
    QVERIFY(!m_editor->isVisible());
    // Cancelling defaults the user hasn't touched asks no question, in contrast to the deleted
    // marker above.
    QCOMPARE(m_answers->count(), 0);
    // Submitting both models would write any default row still pending in them, so the zero counts
    // below show that the rows are gone and not merely unsaved.
    QVERIFY(m_project->markerModel()->submitChanges());
    QVERIFY(m_project->markerTextModel()->submitChanges());
    QCOMPARE(count("marker"), 0);
    QCOMPARE(count("marker_text"), 0);
    QVERIFY(!g_projectModified);
}

void TestPLVPlanEditor::exchangedHighlightedMarkerKeepsItsColour()
{
    m_editor = openEditor();
    m_editor->findChild<QPushButton*>("pbOk")->click();
    m_editor.reset();
    reloadScene();
    m_editor = openEditor();
    PLVMarkerItem* marker = m_scene->markerItems().first();
    // Makes sure the test starts from a highlighted item, where the colour on screen differs from
    // the stored one.
    QVERIFY(marker->highlighted);
    QVERIFY(m_editor->exchangeMarker(marker, 2));
    // Exchanging for the type the marker already has is refused. The item is fetched from the
    // scene again, as the exchange may have replaced the object behind the old pointer.
    QVERIFY(!m_editor->exchangeMarker(m_scene->markerItems().first(), 2));
    m_editor->findChild<QPushButton*>("pbOk")->click();
    const int id = m_project->markerIdsOfDefect(m_defectId).first();
    QCOMPARE(stored("marker", id, "type").toInt(), 2);
    QCOMPARE(stored("marker", id, "color1").toString(), QStringLiteral("#ffff00"));
    // The needle's anchor stays where the ring's centre was.
    const QPointF anchor(stored("marker", id, "pos_x").toDouble()
                             + stored("marker", id, "transform_point_x").toDouble(),
                         stored("marker", id, "pos_y").toDouble()
                             + stored("marker", id, "transform_point_y").toDouble());
    // The needle's origin is (256, 512), so its position has to become (944, 88) for the anchor to
    // stay at (1200, 600). Keeping the ring's position (944, 344) would put the tip 256 pixels too
    // low.
    QVERIFY(QLineF(anchor, QPointF(1200, 600)).length() < 0.01);

    // Exchanged back on the reloaded plan: the stored yellow again, not the highlight's red.
    m_editor.reset();
    reloadScene();
    m_editor = openEditor();
    QVERIFY(m_editor->exchangeMarker(m_scene->markerItems().first(), 1));
    m_editor->findChild<QPushButton*>("pbOk")->click();
    // Read under the id from the first exchange, so the second one has to keep the marker's row as
    // well as its colour.
    QCOMPARE(stored("marker", id, "color1").toString(), QStringLiteral("#ffff00"));
}

void TestPLVPlanEditor::toolButtonsTransformTheSelection_data()
{
    // One click turns by 15 degrees. After 24 right turns the angle is stored as 360, not wrapped
    // to 0; a left turn gives a negative angle.
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<double>("scale");
    QTest::newRow("24 right turns") << QStringList(QVector<QString>(24, "pbRotateRight").toList()) << 360.0 << 0.18;
    QTest::newRow("left turn") << QStringList{"pbRotateLeft"} << -15.0 << 0.18;
    // 1.1 * 0.9091 is 1.00001, so the pair ends at 0.1800018 and not exactly at 0.18. The
    // tolerance of 1e-9 in the test is fine enough to tell the two apart.
    QTest::newRow("enlarge, shrink")
        << QStringList{"pbUpscale", "pbDownscale"} << 0.0 << 0.18 * 1.1 * 0.9091;
}

void TestPLVPlanEditor::toolButtonsTransformTheSelection()
{
    QFETCH(QStringList, buttons);
    QFETCH(double, rotation);
    QFETCH(double, scale);
    m_editor = openEditor();
    // The buttons work on the selection. With only the marker selected, the text's angle at the
    // end shows whether they leave other items alone.
    m_scene->clearSelection();
    m_scene->markerItems().first()->setSelected(true);
    for (const QString& name : buttons)
        m_editor->findChild<QPushButton*>(name)->click();
    m_editor->findChild<QPushButton*>("pbOk")->click();
    const int id = m_project->markerIdsOfDefect(m_defectId).first();
    QCOMPARE(stored("marker", id, "rotation_angle").toDouble(), rotation);
    QVERIFY(qAbs(stored("marker", id, "scale_factor").toDouble() - scale) < 1e-9);
    // The text was not selected.
    const int textId = m_project->markerTextIdsOfDefect(m_defectId).first();
    QCOMPARE(stored("marker_text", textId, "rotation_angle").toDouble(), 0.0);
}

void TestPLVPlanEditor::colouringATextKeepsItsContent()
{
    m_editor = openEditor();
    m_editor->findChild<QPushButton*>("pbOk")->click();
    m_editor.reset();
    const int textId = m_project->markerTextIdsOfDefect(m_defectId).first();
    // Taken from the stored row, as the reference for the comparison after colouring.
    const QVariant html = stored("marker_text", textId, "text");
    reloadScene();
    m_editor = openEditor();
    m_scene->clearSelection();
    m_scene->markerTextItems().first()->setSelected(true);
    // Set up before the click, because the colour dialog is modal and click() doesn't return until
    // it is closed. The callback picks the colour and accepts from within that dialog.
    plvWhenModalShown([](QWidget* dialog) {
        auto* colors = qobject_cast<QColorDialog*>(dialog);
        if (!colors)
            return;
        colors->setCurrentColor(QColor("#0000ff"));
        colors->accept();
    });
    m_editor->findChild<QPushButton*>("pbColor")->click();
    m_editor->findChild<QPushButton*>("pbOk")->click();
    QCOMPARE(stored("marker_text", textId, "color").toString(), QStringLiteral("#0000ff"));
    // The colour goes to its own column; the HTML must come out unchanged, without the new colour
    // written into it.
    QCOMPARE(stored("marker_text", textId, "text"), html);
    QVERIFY(g_projectModified);
}

void TestPLVPlanEditor::movedItemsAreWritten()
{
    m_editor = openEditor();
    m_editor->findChild<QPushButton*>("pbOk")->click();
    m_editor.reset();
    reloadScene();
    g_projectModified = false;
    m_editor = openEditor();
    PLVMarkerTextItem* text = m_scene->markerTextItems().first();
    // Moved from code without a mouse event, so OK has to notice the changed position itself.
    text->moveBy(10, 20);
    // Read before OK and compared with the row afterwards, so the stored position is the item's
    // own and not one adjusted on writing.
    const QPointF at = text->pos();
    m_editor->findChild<QPushButton*>("pbOk")->click();
    const int textId = m_project->markerTextIdsOfDefect(m_defectId).first();
    QCOMPARE(stored("marker_text", textId, "pos_x").toDouble(), at.x());
    QCOMPARE(stored("marker_text", textId, "pos_y").toDouble(), at.y());
    QVERIFY(g_projectModified);
}

// The marker and a long text drawn on a defect without a marker, while the working copy's volume
// is full: OK shows why nothing could be stored and keeps the editor open with everything on it;
// once there is room, OK stores it all.
void TestPLVPlanEditor::okThatCannotBeStoredKeepsEverythingUntilThereIsRoom()
{
    m_volume.reset(new PLVTestSmallVolume(8 * 1024 * 1024));
    // Skips while the project from init() is still intact, so cleanup() finds the usual state.
    if (!m_volume->isMounted())
        QSKIP(qPrintable(m_volume->skipReason()));
    // The project from init() has its working copy elsewhere. It is taken down, scene first, and
    // built again on the small volume.
    m_scene.reset();
    m_project->closeProject();
    delete m_project;
    const QByteArray temporaryFolder = qgetenv("TMPDIR");
    // The project puts its working copy in the temporary folder, which TMPDIR names. It is changed
    // just for the creation and set back at once, so that later temporary files don't land on the
    // small volume.
    qputenv("TMPDIR", QFile::encodeName(m_volume->filePath(QStringLiteral("."))));
    createProjectWithPlan();
    qputenv("TMPDIR", temporaryFolder);
    // Without this check the test could pass or fail for the wrong reason: filling the volume has
    // no effect on a working copy that lies elsewhere.
    QCOMPARE(QFileInfo(PLVProject::database().databaseName()).absolutePath(),
             QFileInfo(m_volume->filePath(QStringLiteral("filler"))).absolutePath());

    m_editor = openEditor();
    PLVMarkerTextItem* text = m_scene->markerTextItems().first();
    QStringList lines;
    // 400 lines of about 42 characters make some 17 KB, so that storing the text needs more room
    // than a short note would.
    for (int line = 1; line <= 400; ++line)
        lines << QStringLiteral("Zeile %1: Riss im Putz, Rand ausgebrochen").arg(line);
    text->document()->setPlainText(lines.join(QLatin1Char('\n')));
    // Marks the document as edited, as typing would; the text was replaced from code.
    text->document()->setModified(true);
    // Filled only now, since creating the project and opening the editor need room on the volume
    // themselves.
    QVERIFY(m_volume->fill());

    auto* ok = m_editor->findChild<QPushButton*>("pbOk");
    ok->click();
    QCOMPARE(m_answers->count(), 1);
    QCOMPARE(m_answers->boxes().first().icon, QMessageBox::Critical);
    QVERIFY2(m_answers->boxes().first().text.contains(QStringLiteral("full")),
             qPrintable(m_answers->summary()));
    QVERIFY(m_editor->isVisible());
    // Neither row may be there: a marker stored without its text would be half an OK.
    QCOMPARE(count("marker_text"), 0);
    QCOMPARE(count("marker"), 0);
    QVERIFY(!g_projectModified);
    QCOMPARE(m_scene->markerItems().size(), 1);
    // Compares pointers: the item itself has to survive the failed OK, not a copy reloaded from
    // the database, which would have lost the unsaved lines.
    QCOMPARE(m_scene->markerTextItems().first(), text);
    QVERIFY(text->document()->toPlainText().endsWith(QStringLiteral("Zeile 400: Riss im Putz, "
                                                                    "Rand ausgebrochen")));

    QVERIFY(QFile::remove(m_volume->filePath(QStringLiteral("filler"))));
    // The same editor is used again without reopening. The answer count stays at 1 below, so this
    // OK brings up no second message.
    ok->click();
    QVERIFY(!m_editor->isVisible());
    QCOMPARE(m_editor->result(), int(QDialog::Accepted));
    QCOMPARE(m_answers->count(), 1);
    QVERIFY(g_projectModified);
    QCOMPARE(count("marker"), 1);
    QCOMPARE(count("marker_text"), 1);
    const int textId = m_project->markerTextIdsOfDefect(m_defectId).first();
    QVERIFY(stored("marker_text", textId, "text").toString().contains(
        QStringLiteral("Zeile 400: Riss im Putz")));
}

void TestPLVPlanEditor::okStoresMarkerAndTextTogether_data()
{
    QTest::addColumn<bool>("onRecord"); // the defect has its marker and text stored before
    // The statement the database is made to refuse, as event and table, and in the next column how
    // the refusal ends. In SQLite, ABORT undoes the failing statement and leaves the transaction
    // open, while ROLLBACK ends the whole transaction, so the editor then has none left to roll
    // back.
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("ending");
    QTest::newRow("new text refused") << false << "INSERT ON marker_text" << "ABORT";
    QTest::newRow("new text refused, transaction ended")
        << false << "INSERT ON marker_text" << "ROLLBACK";
    QTest::newRow("moved text refused") << true << "UPDATE ON marker_text" << "ABORT";
}

// The marker and its text are written in one transaction: when the text cannot be written, the
// marker is not stored either, and the editor stays open with both for the next OK.
void TestPLVPlanEditor::okStoresMarkerAndTextTogether()
{
    QFETCH(bool, onRecord);
    QFETCH(QString, refused);
    QFETCH(QString, ending);
    if (onRecord) {
        m_editor = openEditor();
        m_editor->findChild<QPushButton*>("pbOk")->click();
        m_editor.reset();
        reloadScene();
        g_projectModified = false;
    }
    // The state to compare with after the refused OK: no marker for a new defect, one for a defect
    // on record.
    const int markers = count("marker");
    const QVariant storedX =
        onRecord ? stored("marker", m_project->markerIdsOfDefect(m_defectId).first(), "pos_x")
                 : QVariant();
    // Set after the first round, whose own writes to marker_text would otherwise be refused too.
    QVERIFY(plvRefuseWrite(refused, ending));
    m_editor = openEditor();
    PLVMarkerItem* marker = m_scene->markerItems().first();
    PLVMarkerTextItem* text = m_scene->markerTextItems().first();
    // Both items are moved so that both have something to write, also where their rows already
    // exist.
    marker->moveBy(30, 40);
    text->moveBy(10, 20);
    const QPointF markerAt = marker->pos();
    const QPointF textAt = text->pos();
    auto* ok = m_editor->findChild<QPushButton*>("pbOk");
    ok->click();

    QCOMPARE(m_answers->count(), 1);
    QCOMPARE(m_answers->boxes().first().icon, QMessageBox::Critical);
    QVERIFY2(m_answers->boxes().first().text.contains("refused"), qPrintable(m_answers->summary()));
    QVERIFY(m_editor->isVisible());
    QCOMPARE(count("marker"), markers);
    // With a row on record the count is 1 either way; only the unchanged pos_x shows that the
    // marker's update was taken back together with the text's.
    if (onRecord)
        QCOMPARE(stored("marker", m_project->markerIdsOfDefect(m_defectId).first(), "pos_x"),
                 storedX);
    QVERIFY(!g_projectModified);

    // Lifts the refusal. The next OK has to write the same moves, so the failed attempt must not
    // have marked them as stored.
    QVERIFY(QSqlQuery(PLVProject::database()).exec("DROP TRIGGER refuse"));
    ok->click();
    QCOMPARE(m_answers->count(), 1);
    QCOMPARE(m_editor->result(), int(QDialog::Accepted));
    QCOMPARE(count("marker"), 1);
    QCOMPARE(count("marker_text"), 1);
    const int markerId = m_project->markerIdsOfDefect(m_defectId).first();
    const int textId = m_project->markerTextIdsOfDefect(m_defectId).first();
    QCOMPARE(stored("marker", markerId, "pos_x").toDouble(), markerAt.x());
    QCOMPARE(stored("marker", markerId, "pos_y").toDouble(), markerAt.y());
    QCOMPARE(stored("marker_text", textId, "pos_x").toDouble(), textAt.x());
    QCOMPARE(stored("marker_text", textId, "pos_y").toDouble(), textAt.y());
    QVERIFY(g_projectModified);
}

void TestPLVPlanEditor::planFitsTheViewOnceItHasItsSize_data()
{
    // Width in pixels to force on the tool strip beside the view; 0 leaves the layout alone. A
    // wide strip takes room from the view, a width of 1 gives room to it.
    QTest::addColumn<int>("toolStripWidth");
    QTest::newRow("as shown") << 0;
    // The view's size changes by the layout alone, the dialog keeps its own.
    QTest::newRow("view made narrower") << 300;
    QTest::newRow("view made wider") << 1;
}

// The whole plan in view, as large as the view allows: a side of the plan (2:1) on the view's
// edges, no scroll bar, whenever the view's size has settled.
void TestPLVPlanEditor::planFitsTheViewOnceItHasItsSize()
{
    QFETCH(int, toolStripWidth);
    m_editor = openEditor();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    const QSize dialogSize = m_editor->size();
    auto* view = m_editor->findChild<QGraphicsView*>("gvPlanEditor");
    auto* toolStrip = m_editor->findChild<QWidget*>("dockWidget");
    QVERIFY(view && toolStrip);
    if (toolStripWidth > 0) {
        // Lets the first layout settle, so that the width taken as "before" isn't one that was
        // about to change anyway.
        QTest::qWait(50);
        const int before = view->width();
        toolStrip->setFixedWidth(toolStripWidth);
        QTRY_VERIFY(view->width() != before);
    }
    // The dialog must not have grown or shrunk, or its own resizing could have caused the new fit
    // instead of the view's.
    QCOMPARE(m_editor->size(), dialogSize);

    // The plan's rectangle in viewport pixels, worked out anew at each call so that the retries
    // below see the current transform.
    const auto shown = [view] {
        return view->mapFromScene(view->scene()->sceneRect()).boundingRect();
    };
    // Retried because the fit may follow the resize with a delay. The width within 6 pixels rules
    // out a plan left too small, the contains() one left too large. Comparing widths suits a view
    // less than twice as wide as high, where the 2:1 plan meets the left and right edges first.
    QTRY_VERIFY2(qAbs(shown().width() - view->viewport()->width()) <= 6
                     && view->viewport()->rect().contains(shown()),
                 qPrintable(QStringLiteral("plan %1 x %2 in a view of %3 x %4")
                                .arg(shown().width())
                                .arg(shown().height())
                                .arg(view->viewport()->width())
                                .arg(view->viewport()->height())));
    QVERIFY(!view->horizontalScrollBar()->isVisible());
    QVERIFY(!view->verticalScrollBar()->isVisible());
}

// The class with Q_OBJECT is declared in a source file, so the moc file has to be included after
// it, as below.
PLV_REGISTER_TEST(TestPLVPlanEditor)
#include "TestPLVPlanEditor.moc"
