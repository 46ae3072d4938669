/*
 * Clicks, paints and resizes a table view and then compares the emitted signals, the models and
 * the database. init() takes a project and a view from the fixture, and cleanup() tears them down.
 * A test typically sets a model on the view, prepares the answers to the message boxes, which
 * block until they are answered, and then clicks a button. queryInt() reads the database past the
 * models, which tells written changes from those still pending in a model. The global
 * g_projectModified is shared with the code under test, so tests that prepare data first set it
 * back before the step they check.
 */
#include "PLVHelper.h"
#include "PLVItemDelegate.h"
#include "PLVShellSettings.h"
#include "PLVSqlTableModel.h"
#include "PLVTableTestSupport.h"
#include "PLVTestHelper.h"
#include "PLVTestPictures.h"
#include "PLVTestRegistry.h"
#include "PLVTooltips.h"

#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QToolButton>

// The program's table view driven on a created project: buttons, hint, double clicks, the
// delete rules, column widths and the selection kept over a submission.
class TestPLVTableView : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void buttonsSitAboveTheScrollBar_data();
    void buttonsSitAboveTheScrollBar();
    void addAndCopyButtonsAnnounceTheWish();
    void setModelInstallsTheModelsDelegate();
    void hintOnEmptyTables_data();
    void hintOnEmptyTables();
    void doubleClicks();
    void clicksOnCells();
    void deletingAStatusReleasesItsDefects();
    void answeringNoDeletesNothing();
    void deletingADefectRemovesEverythingOfIt();
    void deletionThatCannotBeWrittenKeepsTheDefect_data();
    void deletionThatCannotBeWrittenKeepsTheDefect();
    void statusDeletionThatCannotBeWrittenKeepsTheStatus_data();
    void statusDeletionThatCannotBeWrittenKeepsTheStatus();
    void deletingACompanyInASortedListWaitsForTheDialog();
    void columnWidthsSurviveANewView();
    void defectWidthsFollowTheTableFormat_data();
    void defectWidthsFollowTheTableFormat();
    void fitColumnsByModes();
    void rowNumbersOnlyBesideRows();
    void selectionSurvivesASubmit();
    void programmaticFocusOpensNoEditor();

private:
    int queryInt(const QString& sql);
    int addCompany(const QString& name, int velbrinId);
    void repaint();

    PLVTableFixture m_fixture;
    // Both pointers are borrowed from m_fixture and set again by each init(); use them between
    // init() and cleanup().
    PLVProject* m_project = nullptr;
    PLVTableView* m_view = nullptr;
};

void TestPLVTableView::init()
{
    // On failure QVERIFY leaves init() before the pointers are read, and Qt Test skips the test
    // slot.
    QVERIFY(m_fixture.setUp());
    m_project = m_fixture.project;
    m_view = m_fixture.view;
}

void TestPLVTableView::cleanup()
{
    m_fixture.tearDown();
}

// Returns the first column of the first row as a number, or -1 when the statement fails or gives
// no row. As a COUNT is at least 0, a mistyped query cannot pass for an empty table.
int TestPLVTableView::queryInt(const QString& sql)
{
    QSqlQuery query(PLVProject::database());
    if (!query.exec(sql) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// Appends a company through the model and returns its id. The row stays pending: it is not in the
// database until companyModel() submits, and revertAll() drops it again.
int TestPLVTableView::addCompany(const QString& name, int velbrinId)
{
    PLVSqlTableModel* companies = m_project->companyModel();
    const int row = m_project->appendCompany(QStringLiteral("Maurer"));
    companies->setValue(row, "company", name);
    companies->setValue(row, "velbrin_id", velbrinId);
    return companies->value(row, "id").toInt();
}

// Forces a paint at once and then handles the queued events. The hint label and a pending column
// fit are expected to be up to date only after a paint, so tests call this before they look.
void TestPLVTableView::repaint()
{
    m_view->viewport()->repaint();
    QApplication::processEvents();
}

void TestPLVTableView::buttonsSitAboveTheScrollBar_data()
{
    QTest::addColumn<bool>("helpActive");
    QTest::newRow("help texts on") << true;
    QTest::newRow("help texts off") << false;
}

void TestPLVTableView::buttonsSitAboveTheScrollBar()
{
    QFETCH(bool, helpActive);
    g_tooltipsActive = helpActive;
    // A view of its own instead of the fixture's: the help switch has to be set before the buttons
    // are built, and paintedOnce() has to be seen before the first paint.
    PLVTableView view;
    view.resize(300, 200);
    view.show();
    QVERIFY(!view.paintedOnce());
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Exposure of the window does not yet mean that the view has painted, so this waits for it.
    QTRY_VERIFY(view.paintedOnce());

    auto* add = view.findChild<QToolButton*>("addButton");
    auto* copy = view.findChild<QToolButton*>("copyButton");
    auto* remove = view.findChild<QToolButton*>("deleteButton");
    QVERIFY(add && copy && remove);
    // The positions are brought into the coordinates of the view, as they could not be compared if
    // the widgets had different parents.
    const QPoint addAt = add->mapTo(&view, QPoint());
    const QPoint copyAt = copy->mapTo(&view, QPoint());
    const QPoint removeAt = remove->mapTo(&view, QPoint());
    const QPoint barAt = view.verticalScrollBar()->mapTo(&view, QPoint());
    QVERIFY(addAt.y() < copyAt.y());
    QVERIFY(copyAt.y() < removeAt.y());
    QVERIFY(removeAt.y() < barAt.y());
    for (QToolButton* button : {add, copy, remove}) {
        QCOMPARE(button->iconSize(), QSize(10, 10));
        // An icon whose picture cannot be loaded gives a null pixmap.
        QVERIFY(!button->icon().pixmap(10, 10).isNull());
    }
    QCOMPARE(add->toolTip(), helpActive ? PLVTooltips::instance()->text(43) : QString());
    QCOMPARE(remove->toolTip(), helpActive ? PLVTooltips::instance()->text(44) : QString());
    QCOMPARE(copy->toolTip(), helpActive ? PLVTooltips::instance()->text(45) : QString());
    // Checks one text literally, since the comparisons above would also pass if text number 43
    // were the wrong one.
    if (helpActive)
        QCOMPARE(add->toolTip(), QStringLiteral("Eintrag hinzufügen"));

    view.setCopyButtonVisible(false);
    view.setAddButtonVisible(false);
    QVERIFY(!copy->isVisible());
    QVERIFY(!add->isVisible());
    // Hiding the other two must leave the delete button alone.
    QVERIFY(remove->isVisible());
}

void TestPLVTableView::addAndCopyButtonsAnnounceTheWish()
{
    m_view->setModel(m_project->statusModel());
    QSignalSpy added(m_view, &PLVTableView::signalAddButtonClicked);
    QSignalSpy copied(m_view, &PLVTableView::signalCopyButtonClicked);
    // Taken before the clicks, to show at the end that the view only announces the wish and leaves
    // the adding to the receiver of the signal.
    const int rows = m_project->statusModel()->rowCount();

    QTest::mouseClick(m_view->findChild<QToolButton*>("addButton"), Qt::LeftButton);
    QCOMPARE(added.count(), 1);
    QVERIFY(g_projectModified);
    // Reset, so that the second click has to set the flag itself.
    g_projectModified = false;
    QTest::mouseClick(m_view->findChild<QToolButton*>("copyButton"), Qt::LeftButton);
    QCOMPARE(copied.count(), 1);
    QVERIFY(g_projectModified);
    // The view itself adds nothing.
    QCOMPARE(m_project->statusModel()->rowCount(), rows);
}

void TestPLVTableView::setModelInstallsTheModelsDelegate()
{
    PLVSqlTableModel* statuses = m_project->statusModel();
    m_view->setModel(statuses);
    auto* delegate = qobject_cast<PLVItemDelegate*>(m_view->itemDelegate());
    QVERIFY(delegate);
    // The delegate belongs to the model, so the view has to take it over from there on each
    // setModel().
    QCOMPARE(delegate->parent(), statuses);
    QCOMPARE(delegate->editorType(statuses->fieldIndex("status")),
             int(PLVItemDelegate::LineEditor));

    // With a proxy in between, the view has to look through to the source model for the delegate,
    // the table and the settings key.
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(m_project->companyModel());
    m_view->setModel(&proxy);
    delegate = qobject_cast<PLVItemDelegate*>(m_view->itemDelegate());
    QVERIFY(delegate);
    QCOMPARE(delegate->editorType(m_project->companyModel()->fieldIndex("city")),
             int(PLVItemDelegate::CompanyFieldEditor));
    QCOMPARE(m_view->projectTableModel(), m_project->companyModel());
    QCOMPARE(m_view->columnWidthsKey(), QStringLiteral("TableView/company/ColumnWidths"));
    // Without a model there is no key to store widths under. It also detaches the view from the
    // local proxy before that is destroyed.
    m_view->setModel(nullptr);
    QCOMPARE(m_view->columnWidthsKey(), QString());
}

void TestPLVTableView::hintOnEmptyTables_data()
{
    QTest::addColumn<QString>("table");
    // Emptiness alone does not bring up the hint: the plan and photo lists are empty too and are
    // expected to stay without it.
    QTest::addColumn<bool>("hint");
    QTest::newRow("empty company list") << "company" << true;
    QTest::newRow("empty plan list") << "plan_info" << false;
    QTest::newRow("empty photo list") << "photo_info" << false;
    QTest::newRow("status list with rows") << "status" << false;
}

void TestPLVTableView::hintOnEmptyTables()
{
    QFETCH(QString, table);
    QFETCH(bool, hint);
    // The rows carry table names because the _data slot runs before init(), when there is no
    // project to take a model from.
    const QHash<QString, PLVSqlTableModel*> models{{"plan_info", m_project->planInfoModel()},
                                                   {"photo_info", m_project->photoInfoModel()},
                                                   {"status", m_project->statusModel()},
                                                   {"company", m_project->companyModel()}};
    m_view->setModel(models.value(table));
    repaint();
    auto* label = m_view->findChild<QLabel*>("hintLabel");
    QCOMPARE(label->isVisible(), hint);
    if (!hint)
        return;
    QCOMPARE(label->text(), QStringLiteral("Doppelklick für neue Zeile"));
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    // The hint goes as soon as a row exists.
    addCompany("Bau GmbH", -1);
    repaint();
    QVERIFY(!label->isVisible());
}

void TestPLVTableView::doubleClicks()
{
    PLVSqlTableModel* companies = m_project->companyModel();
    m_view->setModel(companies);
    repaint();
    QSignalSpy added(m_view, &PLVTableView::signalAddButtonClicked);
    auto* label = m_view->findChild<QLabel*>("hintLabel");
    QVERIFY(label->isVisible());

    // On the hint of an empty table: the wish to add, the project is not touched yet.
    QTest::mouseDClick(label, Qt::LeftButton, Qt::NoModifier, label->rect().center());
    QCOMPARE(added.count(), 1);
    QVERIFY(!g_projectModified);
    QVERIFY(!label->isVisible());

    addCompany("Bau GmbH", -1);
    repaint();
    // As in the main window's defect list, where a double click opens the defect editor.
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QSignalSpy cellDoubleClicked(m_view, &QAbstractItemView::doubleClicked);
    const QModelIndex cell = companies->cellIndexByField(0, "company");
    // A real double click starts with a click.
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      m_view->visualRect(cell).center());
    QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier,
                       m_view->visualRect(cell).center());
    // A double click on a cell reaches the view's doubleClicked signal and must not count as a
    // wish to add a row.
    QCOMPARE(added.count(), 1);
    QCOMPARE(cellDoubleClicked.count(), 1);

    // The point lies 5 pixels above the lower edge, below the single row. A double click there is
    // a wish to add and, unlike the one on the hint, marks the project as changed.
    QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier,
                       QPoint(10, m_view->viewport()->height() - 5));
    QCOMPARE(added.count(), 2);
    QVERIFY(g_projectModified);
}

void TestPLVTableView::clicksOnCells()
{
    PLVSqlTableModel* statuses = m_project->statusModel();
    m_view->setModel(statuses);
    // Keeps the clicks from opening an editor over the cells.
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    repaint();
    QSignalSpy colour(m_view, &PLVTableView::mouseClickOnStatusColorField);

    const QModelIndex name = statuses->cellIndexByField(2, "status");
    // A right click may neither select the cell nor make it current.
    QTest::mouseClick(m_view->viewport(), Qt::RightButton, Qt::NoModifier,
                      m_view->visualRect(name).center());
    QVERIFY(m_view->selectionModel()->selectedIndexes().isEmpty());
    QVERIFY(!m_view->currentIndex().isValid());

    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      m_view->visualRect(name).center());
    QCOMPARE(m_view->currentIndex(), name);
    // An ordinary cell only becomes current; the signal is reserved for the colour column.
    QCOMPARE(colour.count(), 0);
    const QModelIndex color = statuses->cellIndexByField(3, "color");
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      m_view->visualRect(color).center());
    QCOMPARE(colour.count(), 1);
    // The signal carries the index of the clicked cell as its first argument.
    QCOMPARE(colour.first().first().toModelIndex(), color);
}

void TestPLVTableView::deletingAStatusReleasesItsDefects()
{
    PLVSqlTableModel* defects = m_project->defectModel();
    // Two defects with status 4, which is about to be deleted, and one with status 2 as a control.
    for (const int status : {4, 4, 2})
        defects->setValue(m_project->appendDefect(), "status_id", status);
    QVERIFY(defects->submitChanges());
    PLVSqlTableModel* statuses = m_project->statusModel();
    m_view->setModel(statuses);
    // The row is looked up by id, as row numbers and ids need not agree.
    m_view->setRowFocus(statuses->rowForId(4));

    PLVMessageBoxAnswerer answerer(QMessageBox::Yes);
    QSignalSpy deleted(m_view, &PLVTableView::signalDeleteButtonClicked);
    QTest::mouseClick(m_view->findChild<QToolButton*>("deleteButton"), Qt::LeftButton);
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().first().title, QStringLiteral("Status löschen"));
    QVERIFY(answerer.boxes().first().text.startsWith(
        QStringLiteral("Wenn Sie einen Status löschen, der bereits Mängeln zugeordnet ist")));
    QCOMPARE(queryInt("SELECT COUNT(*) FROM status WHERE id = 4"), 0);
    QCOMPARE(queryInt("SELECT COUNT(*) FROM status"), 7);
    // Both defects of the deleted status now have status 0, and the control keeps its 2. The table
    // has gone from 8 statuses to 7.
    QCOMPARE(queryInt("SELECT COUNT(*) FROM defect WHERE status_id = 0"), 2);
    QCOMPARE(queryInt("SELECT COUNT(*) FROM defect WHERE status_id = 2"), 1);
    QVERIFY(g_projectModified);
    // Deleting a status does not emit the signal, whereas deleting a defect does.
    QCOMPARE(deleted.count(), 0);
}

void TestPLVTableView::answeringNoDeletesNothing()
{
    PLVSqlTableModel* defects = m_project->defectModel();
    m_project->appendDefect();
    QVERIFY(defects->submitChanges());
    // The preparation may have set the flag, and the check below is about the refused deletion
    // alone.
    g_projectModified = false;
    m_view->setModel(defects);
    m_view->setRowFocus(0);
    PLVMessageBoxAnswerer answerer(QMessageBox::No);
    QSignalSpy deleted(m_view, &PLVTableView::signalDeleteButtonClicked);
    QTest::mouseClick(m_view->findChild<QToolButton*>("deleteButton"), Qt::LeftButton);
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().first().title, QStringLiteral("Eintrag entfernen"));
    QCOMPARE(answerer.boxes().first().text,
             QStringLiteral("Soll der gewählte Eintrag tatsächlich entfernt werden?"));
    QCOMPARE(queryInt("SELECT COUNT(*) FROM defect"), 1);
    QVERIFY(!g_projectModified);
    QCOMPARE(deleted.count(), 0);

    // Without a selection there is nothing to ask.
    m_view->clearSelection();
    QTest::mouseClick(m_view->findChild<QToolButton*>("deleteButton"), Qt::LeftButton);
    QCOMPARE(answerer.count(), 1);
}

void TestPLVTableView::deletingADefectRemovesEverythingOfIt()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("foto.jpg");
    QVERIFY(PLVTestPictures::writeFile(
        path, PLVTestPictures::jpeg(PLVTestPictures::quarters(QSize(64, 48)))));

    PLVSqlTableModel* defects = m_project->defectModel();
    // The trailing 3 and 9 are the report id and the velbrin_id; they are looked for again in the
    // record of the deleted defect.
    const int doomedRow = m_project->appendImportedDefect("Riss", -1, "user", QDate(2024, 1, 1),
                                                          "Küche", "", QDate(), 3, 9);
    const int doomed = defects->value(doomedRow, "id").toInt();
    const int kept = defects->value(m_project->appendDefect(), "id").toInt();
    // Text with leading zeros, which a detour through a number would turn into "7".
    defects->setValueById(doomed, "number", "0007");
    QVERIFY(defects->submitChanges());

    QList<int> doomedImages;
    // The doomed defect goes through the loop twice and the other once, so afterwards there are
    // two photos, markers and texts against one. Each photo gets a picture of its own, whose id is
    // kept to check the image table.
    for (const int defect : {doomed, doomed, kept}) {
        const int image = m_project->createImageFromFile(path);
        QVERIFY(image > 0);
        if (defect == doomed)
            doomedImages << image;
        m_project->appendPhotoInfo(defect, QDate(2024, 1, 1), "Foto", "", image, -1);
        m_project->appendMarker(1, 1, 1, 1, 0, "#ff0000", "#00ff00", 1, 0, 0, 1, defect);
        m_project->appendMarkerText(1, 1, 1, 0, 0, 0, "Text", "#000000", 0, "Arial", 8, 1,
                                    defect);
    }
    // The rows are submitted, so that they are in the database and not just pending when the
    // deletion starts.
    QVERIFY(m_project->photoInfoModel()->submitChanges());
    QVERIFY(m_project->markerModel()->submitChanges());
    QVERIFY(m_project->markerTextModel()->submitChanges());
    // The photo list of the other defect was the last to use the shared photo model.
    const QString otherFilter = QStringLiteral("defect_id = '%1'").arg(kept);
    // The filter hides the photos of the doomed defect from the shared model. The deletion has to
    // find them all the same.
    m_project->photoInfoModel()->setFilter(otherFilter);
    g_projectModified = false;

    m_view->setModel(defects);
    m_view->setRowFocus(defects->rowForId(doomed));
    PLVMessageBoxAnswerer answerer(QMessageBox::Yes);
    QSignalSpy deleted(m_view, &PLVTableView::signalDeleteButtonClicked);
    QTest::mouseClick(m_view->findChild<QToolButton*>("deleteButton"), Qt::LeftButton);
    QCOMPARE(answerer.count(), 1);

    const QString ofDefect = QStringLiteral(" WHERE defect_id = %1");
    QCOMPARE(queryInt("SELECT COUNT(*) FROM defect WHERE id = " + QString::number(doomed)), 0);
    QCOMPARE(queryInt("SELECT COUNT(*) FROM photo_info" + ofDefect.arg(doomed)), 0);
    QCOMPARE(queryInt("SELECT COUNT(*) FROM marker" + ofDefect.arg(doomed)), 0);
    QCOMPARE(queryInt("SELECT COUNT(*) FROM marker_text" + ofDefect.arg(doomed)), 0);
    for (const int image : qAsConst(doomedImages))
        QCOMPARE(queryInt("SELECT COUNT(*) FROM image WHERE id = " + QString::number(image)), 0);
    // The other defect keeps all of its own.
    QCOMPARE(queryInt("SELECT COUNT(*) FROM defect"), 1);
    QCOMPARE(queryInt("SELECT COUNT(*) FROM photo_info" + ofDefect.arg(kept)), 1);
    QCOMPARE(queryInt("SELECT COUNT(*) FROM marker" + ofDefect.arg(kept)), 1);
    QCOMPARE(queryInt("SELECT COUNT(*) FROM marker_text" + ofDefect.arg(kept)), 1);
    // Of the three pictures, the one of the other defect is left.
    QCOMPARE(queryInt("SELECT COUNT(*) FROM image"), 1);
    // A later import must not bring it back.
    QSqlQuery query(PLVProject::database());
    // The deletion leaves a record with the ids and the number of the imported defect.
    QVERIFY(query.exec(
        "SELECT velbrin_id, number, imported_report_id FROM deleted_velbrin_defect"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 9);
    QCOMPARE(query.value(1).toString(), QStringLiteral("0007"));
    QCOMPARE(query.value(2).toInt(), 3);

    QCOMPARE(deleted.count(), 1);
    QVERIFY(g_projectModified);
    // The deletion must put back the filter it found, with the one photo of the other defect
    // visible through it.
    QCOMPARE(m_project->photoInfoModel()->filter(), otherFilter);
    QCOMPARE(m_project->photoInfoModel()->rowCount(), 1);
}

void TestPLVTableView::deletionThatCannotBeWrittenKeepsTheDefect_data()
{
    QTest::addColumn<QString>("refused"); // the write that a trigger refuses
    QTest::addColumn<QString>("ending");  // ABORT: the statement fails; ROLLBACK: SQLite ends
                                          // the transaction too, as on a full disk

    // In the order of the deletion's writes.
    QTest::newRow("markers") << "DELETE ON marker" << "ABORT";
    QTest::newRow("marker texts") << "DELETE ON marker_text" << "ABORT";
    QTest::newRow("photo rows") << "DELETE ON photo_info" << "ABORT";
    QTest::newRow("pictures") << "DELETE ON image" << "ABORT";
    QTest::newRow("diary record") << "INSERT ON deleted_velbrin_defect" << "ABORT";
    QTest::newRow("the defect") << "DELETE ON defect" << "ABORT";
    QTest::newRow("photo rows, transaction ended") << "DELETE ON photo_info" << "ROLLBACK";
    QTest::newRow("pictures, transaction ended") << "DELETE ON image" << "ROLLBACK";
    QTest::newRow("the defect, transaction ended") << "DELETE ON defect" << "ROLLBACK";
}

// A deletion is one unit: when any of its writes fails, nothing of the defect goes, the
// database's reason is told once, the defect stays current in the list, nothing of it waits
// pending for an unrelated write, and the project is not marked changed.
void TestPLVTableView::deletionThatCannotBeWrittenKeepsTheDefect()
{
    QFETCH(QString, refused);
    QFETCH(QString, ending);
    QTemporaryDir dir;
    const QString path = dir.filePath("foto.jpg");
    QVERIFY(PLVTestPictures::writeFile(
        path, PLVTestPictures::jpeg(PLVTestPictures::quarters(QSize(64, 48)))));
    PLVSqlTableModel* defects = m_project->defectModel();
    // A second defect with nothing attached, to show that neither the failed nor the later
    // successful deletion touches it.
    const int other = defects->value(m_project->appendDefect(), "id").toInt();
    const int id = defects->value(m_project->appendImportedDefect("Riss", -1, "user",
                                                                  QDate(2024, 1, 1), "Küche",
                                                                  "", QDate(), 3, 9),
                                  "id")
                       .toInt();
    QVERIFY(defects->submitChanges());
    // Two photos with a picture each, so that a deletion stopped halfway would show up as a count
    // of 1.
    for (int photo = 0; photo < 2; ++photo)
        m_project->appendPhotoInfo(id, QDate(2024, 1, 1), "Foto", "",
                                   m_project->createImageFromFile(path), -1);
    m_project->appendMarker(1, 1, 1, 1, 0, "#ff0000", "#00ff00", 1, 0, 0, 1, id);
    m_project->appendMarkerText(1, 1, 1, 0, 0, 0, "Text", "#000000", 0, "Arial", 8, 1, id);
    QVERIFY(m_project->photoInfoModel()->submitChanges());
    QVERIFY(m_project->markerModel()->submitChanges());
    QVERIFY(m_project->markerTextModel()->submitChanges());
    // Installed after all preparations, so that the trigger meets the deletion and not the setup.
    // It is dropped further down by its name, "refuse".
    QVERIFY(plvRefuseWrite(refused, ending));
    g_projectModified = false;

    m_view->setModel(defects);
    m_view->setRowFocus(defects->rowForId(id));
    PLVMessageBoxAnswerer answerer(QMessageBox::Yes);
    QSignalSpy deleted(m_view, &PLVTableView::signalDeleteButtonClicked);
    QTest::mouseClick(m_view->findChild<QToolButton*>("deleteButton"), Qt::LeftButton);

    // Two boxes: the question answered with Yes, then the error message, which has to contain the
    // text of the trigger.
    QCOMPARE(answerer.count(), 2);
    QCOMPARE(answerer.boxes().last().icon, QMessageBox::Critical);
    QVERIFY2(answerer.boxes().last().text.contains("refused"), qPrintable(answerer.summary()));
    QCOMPARE(deleted.count(), 0);
    const QString ofDefect = QStringLiteral(" WHERE defect_id = %1").arg(id);
    // The writes before the refused one had already succeeded, so these counts hold only if they
    // were undone.
    QCOMPARE(queryInt("SELECT COUNT(*) FROM defect"), 2);
    QCOMPARE(queryInt("SELECT COUNT(*) FROM marker" + ofDefect), 1);
    QCOMPARE(queryInt("SELECT COUNT(*) FROM marker_text" + ofDefect), 1);
    QCOMPARE(queryInt("SELECT COUNT(*) FROM photo_info" + ofDefect), 2);
    QCOMPARE(queryInt("SELECT COUNT(*) FROM image"), 2);
    QCOMPARE(queryInt("SELECT COUNT(*) FROM deleted_velbrin_defect"), 0);
    QVERIFY(!g_projectModified);
    // No model may keep a change pending, or the next submission of that model would carry out
    // part of the failed deletion.
    for (PLVSqlTableModel* model :
         {defects, m_project->markerModel(), m_project->markerTextModel(),
          m_project->photoInfoModel(), m_project->deletedVelbrinDefectModel()})
        QVERIFY2(!model->isDirty(), qPrintable(model->tableName()));
    // The models have to show the same rows as the database again, including those they had
    // already taken out.
    QCOMPARE(defects->rowCount(), 2);
    QCOMPARE(m_project->markerModel()->rowCount(), 1);
    QCOMPARE(m_project->photoInfoModel()->rowCount(), 2);
    QCOMPARE(m_project->deletedVelbrinDefectModel()->rowCount(), 0);
    // Compared by id and not by row, since the row number says nothing about which defect it shows
    // after a reload.
    QCOMPARE(defects->value(m_view->currentIndex().row(), "id").toInt(), id);

    // Once the write is taken, the same command removes the defect and everything of it.
    QVERIFY(QSqlQuery(PLVProject::database()).exec("DROP TRIGGER refuse"));
    // Starts the count again, so that the 1 below means the question alone, without an error
    // message.
    answerer.clear();
    QTest::mouseClick(m_view->findChild<QToolButton*>("deleteButton"), Qt::LeftButton);
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(deleted.count(), 1);
    // With one defect left the list is just its id. With two it would be text such as "1,2", which
    // converts to 0 and fails the comparison.
    QCOMPARE(queryInt("SELECT group_concat(id) FROM defect"), other);
    // The remaining defect has no markers, texts or photos, so these tables have to be empty
    // altogether.
    for (const char* table : {"marker", "marker_text", "photo_info", "image"})
        QCOMPARE(queryInt(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), 0);
    QCOMPARE(queryInt("SELECT velbrin_id FROM deleted_velbrin_defect"), 9);
    QVERIFY(g_projectModified);
}

void TestPLVTableView::statusDeletionThatCannotBeWrittenKeepsTheStatus_data()
{
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("ending");
    QTest::newRow("the status") << "DELETE ON status" << "ABORT";
    QTest::newRow("the status, transaction ended") << "DELETE ON status" << "ROLLBACK";
    // Here the write that takes the status away from the defects is refused, and not the deletion
    // of the status itself.
    QTest::newRow("its defects, transaction ended") << "UPDATE ON defect" << "ROLLBACK";
}

// The defects lose their status only together with the status; a name edited in the list is
// not lost with the failed deletion.
void TestPLVTableView::statusDeletionThatCannotBeWrittenKeepsTheStatus()
{
    QFETCH(QString, refused);
    QFETCH(QString, ending);
    PLVSqlTableModel* defects = m_project->defectModel();
    for (const int status : {4, 4, 2})
        defects->setValue(m_project->appendDefect(), "status_id", status);
    QVERIFY(defects->submitChanges());
    QVERIFY(plvRefuseWrite(refused, ending));
    g_projectModified = false;
    PLVSqlTableModel* statuses = m_project->statusModel();
    m_view->setModel(statuses);
    // Left pending on purpose: the deletion starts while the list holds an edit of another status.
    statuses->setValueById(2, "status", "Umbenannt");
    m_view->setRowFocus(statuses->rowForId(4));

    PLVMessageBoxAnswerer answerer(QMessageBox::Yes);
    QTest::mouseClick(m_view->findChild<QToolButton*>("deleteButton"), Qt::LeftButton);
    QCOMPARE(answerer.count(), 2);
    QVERIFY2(answerer.boxes().last().text.contains("refused"), qPrintable(answerer.summary()));
    QCOMPARE(queryInt("SELECT COUNT(*) FROM status"), 8);
    // The two defects must still have status 4, in the database here and in the model below.
    QCOMPARE(queryInt("SELECT COUNT(*) FROM defect WHERE status_id = 4"), 2);
    QCOMPARE(statuses->valueById(2, "status").toString(), QStringLiteral("Umbenannt"));
    // The new name is in the database although the deletion failed, so it must not be undone
    // together with the deletion.
    QCOMPARE(queryInt("SELECT COUNT(*) FROM status WHERE status = 'Umbenannt'"), 1);
    // By the name stored; the deletion changed nothing.
    QVERIFY(g_projectModified);
    QVERIFY(!defects->isDirty() && !statuses->isDirty());
    QCOMPARE(defects->rowsWithValue("status_id", 4).size(), 2);
    QCOMPARE(statuses->rowCount(), 8);
    // The status that could not be deleted is still the current one.
    QCOMPARE(statuses->value(m_view->currentIndex().row(), "id").toInt(), 4);
}

void TestPLVTableView::deletingACompanyInASortedListWaitsForTheDialog()
{
    PLVSqlTableModel* companies = m_project->companyModel();
    addCompany("Zeta Bau", 11);
    addCompany("Alpha Bau", 12);
    QVERIFY(companies->submitChanges());
    // Companies have a changed flag of their own, reset here after the preparation.
    m_project->companyDataModified = false;

    QSortFilterProxyModel proxy;
    proxy.setSourceModel(companies);
    // Sorted by name, "Alpha Bau" is row 0 of the proxy although it was added second and is row 1
    // of the model. A deletion that used the proxy's row number on the model would hit "Zeta Bau".
    proxy.sort(companies->fieldIndex("company"), Qt::AscendingOrder);
    m_view->setModel(&proxy);
    m_view->setCurrentIndex(proxy.index(0, companies->fieldIndex("company")));
    QCOMPARE(m_view->currentIndex().data().toString(), QStringLiteral("Alpha Bau"));

    PLVMessageBoxAnswerer answerer(QMessageBox::Yes);
    QSignalSpy deleted(m_view, &PLVTableView::signalDeleteButtonClicked);
    QTest::mouseClick(m_view->findChild<QToolButton*>("deleteButton"), Qt::LeftButton);
    QCOMPARE(answerer.count(), 1);
    // Deleting a company sets the flag of the company data and leaves that of the project alone.
    QVERIFY(m_project->companyDataModified);
    QVERIFY(!g_projectModified);
    QCOMPARE(deleted.count(), 0);
    PLVSqlTableModel* records = m_project->deletedVelbrinCompanyModel();
    QCOMPARE(records->rowCount(), 1);
    // 12 is the velbrin_id of "Alpha Bau", which shows that the proxy row was mapped to the right
    // company.
    QCOMPARE(records->value(0, "velbrin_id").toInt(), 12);
    // Pending until the company list submits.
    QCOMPARE(queryInt("SELECT COUNT(*) FROM company"), 2);
    QVERIFY(companies->submitChanges());
    QSqlQuery query(PLVProject::database());
    QVERIFY(query.exec("SELECT company FROM company"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("Zeta Bau"));
    // Exactly one company is left after the submission.
    QVERIFY(!query.next());
}

void TestPLVTableView::columnWidthsSurviveANewView()
{
    PLVSqlTableModel* statuses = m_project->statusModel();
    m_view->setModel(statuses);
    QCOMPARE(m_view->columnWidthsKey(), QStringLiteral("TableView/status/ColumnWidths"));
    const QList<int> widths{40, 120, 60, 70, 45, 50};
    // Guards the list above: it needs one width for each column of the status table.
    QCOMPARE(widths.size(), statuses->columnCount());
    for (int column = 0; column < widths.size(); ++column)
        m_view->setColumnWidth(column, widths.at(column));
    // A hidden column has width 0 and is stored like that.
    m_view->setColumnHidden(0, true);
    m_view->saveColumnWidths();
    QList<int> stored = widths;
    stored[0] = 0; // hidden
    stored[5] = m_view->columnWidth(5); // the last column fills the rest
    const QStringList saved = QSettings().value("TableView/status/ColumnWidths").toStringList();
    QCOMPARE(PLVHelper::toIntList(saved), stored);

    PLVTableView other;
    other.setModel(statuses);
    other.restoreColumnWidths();
    QCOMPARE(other.columnWidths(), stored);
    // Leaves out column 0, which is hidden, and column 5, whose width depends on the size of the
    // view.
    for (int column = 1; column < 5; ++column)
        QCOMPARE(other.columnWidth(column), widths.at(column));

    // A longer stored list is applied to the columns there are.
    QSettings().setValue("TableView/status/ColumnWidths",
                         QStringList{"11", "22", "33", "44", "55", "66", "77", "88"});
    PLVTableView third;
    third.setModel(statuses);
    third.restoreColumnWidths();
    // All eight stored widths are kept although the table has six columns; column 5 gets the sixth
    // entry, 66.
    QCOMPARE(third.columnWidths().size(), 8);
    QCOMPARE(third.columnWidth(5), 66);

    // The list takes a list of its own length only.
    third.setColumnWidths({1, 2});
    QCOMPARE(third.columnWidths().size(), 8);
    third.setColumnWidths({});
    QCOMPARE(third.columnWidths().size(), 8);
}

void TestPLVTableView::defectWidthsFollowTheTableFormat_data()
{
    // The defect table keeps separate widths for each format, so the format decides which settings
    // key is used.
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("key");
    QTest::newRow("compact") << 1 << "TableView/Defect/ShortColumnWidths";
    QTest::newRow("detailed") << 2 << "TableView/Defect/LongColumnWidths";
}

void TestPLVTableView::defectWidthsFollowTheTableFormat()
{
    QFETCH(int, format);
    QFETCH(QString, key);
    // Set before the main window is built, and the model is set on the view after that, so that
    // both start with the wanted format.
    PLVShellSettings::setDefectTableFormat(format);
    PLVMainWindow mainWindow;
    g_mainWindow = &mainWindow;
    m_view->setModel(m_project->defectModel());
    QCOMPARE(m_view->columnWidthsKey(), key);
    m_view->saveColumnWidths();
    // Points back to the fixture's window before the local one is destroyed at the end of the
    // test.
    g_mainWindow = m_fixture.mainWindow.data();
    QSettings settings;
    QVERIFY(settings.contains(key));
    // One stored width for each column of the defect model, hidden ones included.
    QCOMPARE(settings.value(key).toStringList().size(), m_project->defectModel()->columnCount());
}

void TestPLVTableView::fitColumnsByModes()
{
    PLVSqlTableModel* statuses = m_project->statusModel();
    m_view->setModel(statuses);
    repaint();
    m_view->horizontalHeader()->setMinimumSectionSize(20);
    // A hidden column must not take part in the sharing out of the width.
    m_view->setColumnHidden(0, true);
    m_view->setColumnWidthMode("status", PLVTableView::FixedWidth, 100);
    m_view->setColumnWidthMode("color", PLVTableView::FixedWidth, 50);
    m_view->setColumnWidthMode("type", PLVTableView::PercentWidth, 50);
    // A field name without a column must not disturb the calculation below.
    m_view->setColumnWidthMode("no such field", PLVTableView::FixedWidth, 10);
    // reduction_option and pos have no mode: the header's minimum size.
    m_view->fitColumnsPending = true;
    repaint();
    QVERIFY(!m_view->fitColumnsPending);

    // The room for the columns: the view without its scroll bar and row numbers, less 5 pixels.
    const int available = m_view->width() - m_view->verticalScrollBar()->width()
                          - m_view->verticalHeader()->sizeHint().width() - 5;
    QCOMPARE(m_view->columnWidth(statuses->fieldIndex("status")), 100);
    QCOMPARE(m_view->columnWidth(statuses->fieldIndex("color")), 50);
    QCOMPARE(m_view->columnWidth(statuses->fieldIndex("reduction_option")), 20);
    // 190 is 100 for "status", 50 for "color" and 20 each for "reduction_option" and "pos". "type"
    // gets half of the rest: with 590 available that is (590 - 190) * 50 / 100 = 200.
    QCOMPARE(m_view->columnWidth(statuses->fieldIndex("type")), (available - 190) * 50 / 100);

    // Too narrow for the fixed columns: the percent column keeps its width.
    const int before = m_view->columnWidth(statuses->fieldIndex("type"));
    m_fixture.window->resize(200, 400);
    QApplication::processEvents();
    m_view->fitColumns();
    QCOMPARE(m_view->columnWidth(statuses->fieldIndex("type")), before);

    // Setting the model again forgets the modes.
    m_view->setModel(statuses);
    // A width that differs from the former fixed 100. If the old mode were still in force,
    // fitColumns() would set it back.
    m_view->setColumnWidth(statuses->fieldIndex("status"), 33);
    m_view->fitColumns();
    QCOMPARE(m_view->columnWidth(statuses->fieldIndex("status")), 33);
}

// Rows added, submitted, reverted, removed or read with a model: the row numbers follow.
void TestPLVTableView::rowNumbersOnlyBesideRows()
{
    const QHeaderView* rowNumbers = m_view->verticalHeader();
    PLVSqlTableModel* companies = m_project->companyModel();
    m_view->setModel(companies);
    repaint();
    QVERIFY(rowNumbers->isHidden());

    addCompany("Bau GmbH", -1);
    // Checked without a repaint: the row numbers have to follow the model's changes and not wait
    // for the next paint.
    QVERIFY(rowNumbers->isVisible());
    // Drops the pending row, which leaves the table empty again without anything having been
    // written.
    companies->revertAll();
    QCOMPARE(companies->rowCount(), 0);
    QVERIFY(rowNumbers->isHidden());

    addCompany("Bau GmbH", -1);
    QVERIFY(companies->submitChanges(true));
    QVERIFY(rowNumbers->isVisible());
    // The row was submitted this time, so it is removed from the database too.
    QVERIFY(companies->removeRowsAndSubmit(0, 1, QModelIndex(), true));
    QCOMPARE(companies->rowCount(), 0);
    QVERIFY(rowNumbers->isHidden());

    // Another model, with rows, and back.
    m_view->setModel(m_project->statusModel());
    // No row is added or removed here, so setModel() itself has to judge by the rows of the new
    // model.
    QVERIFY(rowNumbers->isVisible());
    m_view->setModel(companies);
    QVERIFY(rowNumbers->isHidden());
}

void TestPLVTableView::selectionSurvivesASubmit()
{
    PLVSqlTableModel* statuses = m_project->statusModel();
    m_view->setModel(statuses);
    m_view->setRowFocus(2);
    // The edit is in row 0 while row 2 is current, so a selection that moved to the edited row
    // would be noticed.
    QVERIFY(statuses->setValue(0, "status", "Geändert"));
    QVERIFY(statuses->submitChanges());
    QCOMPARE(m_view->currentIndex().row(), 2);
    const QModelIndexList rows = m_view->selectionModel()->selectedRows();
    // Exactly one row is selected, and not the old one together with a restored one.
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().row(), 2);

    // When the rows shrink below the remembered one, nothing is current.
    m_view->setRowFocus(7);
    QVERIFY(statuses->removeRows(0, 2));
    QVERIFY(statuses->submitChanges());
    QCOMPARE(statuses->rowCount(), 6);
    QVERIFY(!m_view->currentIndex().isValid());
}

void TestPLVTableView::programmaticFocusOpensNoEditor()
{
    PLVSqlTableModel* defects = m_project->defectModel();
    m_project->appendDefect();
    m_project->appendDefect();
    QVERIFY(defects->submitChanges());
    m_view->setModel(defects);
    // Moves the focus away first, so that the check below shows that setRowFocus() brought it to
    // the view.
    m_fixture.other->setFocus();

    m_view->setRowFocus(1);
    QCOMPARE(m_view->currentIndex(), defects->index(1, 4));
    QVERIFY(m_view->selectionModel()->isRowSelected(1, QModelIndex()));
    // An open editor would be found as the widget of the current index.
    QVERIFY(!m_view->indexWidget(m_view->currentIndex()));
    QCOMPARE(QApplication::focusWidget(), m_view);

    m_view->slotSetItemFocus(0, 1);
    QCOMPARE(m_view->currentIndex().row(), 0);
    QVERIFY(!m_view->indexWidget(m_view->currentIndex()));
    // There is no row 99 among the two, so the call must leave the current row as it is.
    m_view->slotSetItemFocus(99, 1);
    QCOMPARE(m_view->currentIndex().row(), 0);

    // Moving the current cell otherwise opens its editor (every edit trigger is on).
    m_view->setCurrentIndex(defects->index(1, 4));
    // The counterpart to the checks above: with the same cell, an editor that does open is seen by
    // indexWidget().
    QVERIFY(m_view->indexWidget(defects->index(1, 4)));
}

PLV_REGISTER_TEST(TestPLVTableView)
#include "TestPLVTableView.moc"
