/*
 * Drives the photo list dialog of a defect through simulated clicks and keys, then checks what
 * reached the screen, the table model and the database. Each test first fills the database through
 * the fixture, may install SQLite triggers that refuse certain writes, and opens the dialog after
 * that. Message boxes, file dialogs and modal windows block the code that opens them, so their
 * answers are arranged before the click that triggers them. Results are read twice where it
 * matters, from the model and by a query of its own, because the model can hold changes the
 * database has refused. The fixture, the dialog and the global modified flag are set up anew for
 * each run of a test.
 */
#include "PLVGlobals.h"
#include "PLVPhotoEditor.h"
#include "PLVPhotoInfoDialog.h"
#include "PLVPhotoTestFixture.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTableView.h"
#include "PLVTestHelper.h"
#include "PLVTestPictures.h"
#include "PLVTestRegistry.h"

#include <QFileDialog>
#include <QGraphicsView>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSqlQuery>
#include <QTest>

// Lets the button type be a column of the test data; removing_data() and its QFETCH need the type
// known to Qt's meta type system.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

class TestPLVPhotoInfoDialog : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before and cleanup() after every test function, and for data driven
    // ones around each row, so no row sees the photos of another.
    void init();
    void cleanup();

    void exifDateForwardsToProject();
    void addingStoresRowsAndReportsBadFiles();
    void portraitHintOnceJudgedOnStoredPicture_data();
    void portraitHintOnceJudgedOnStoredPicture();
    void removing_data();
    void removing();
    void removingImportedPhotoRemembersIt_data();
    void removingImportedPhotoRemembersIt();
    void removalThatCannotBeWrittenKeepsEveryPhoto_data();
    void removalThatCannotBeWrittenKeepsEveryPhoto();
    void photoThatCannotBeListedLeavesNoPicture();
    void turningStoresAndMarksThePhotoChanged();
    void turningThatCannotBeMarkedTurnsNothing();
    void contextMenuTurnsThePhotoUnderTheMouse_data();
    void contextMenuTurnsThePhotoUnderTheMouse();
    void editorResultMarksPhotoChanged_data();
    void editorResultMarksPhotoChanged();
    void editorOkThatCannotBeMarkedStoresNoDrawing_data();
    void editorOkThatCannotBeMarkedStoresNoDrawing();
    void everyWayOutSetsPhotoCount_data();
    void everyWayOutSetsPhotoCount();
    void selectionKeptOverHeaderSort();
    void undecodablePhotoLeavesPreviewEmpty();
    void photoSizeButtonOpensThePhotoSizeSettings();
    void failedWriteIsShownAndTheTextKept_data();
    void failedWriteIsShownAndTheTextKept();
    void openCellIsStoredByEveryWayOutButEscape_data();
    void openCellIsStoredByEveryWayOutButEscape();

private:
    // Shows the dialog (not modal) on the fixture's defect.
    void openDialog();
    // Adds files through the dialog's add button and the widget file dialog.
    void addThroughFileDialog(const QStringList& files);
    // The captions in the order of the model's rows, so a test can check content and sorting with
    // one comparison.
    QStringList captions() const;
    void selectRows(const QList<int>& rows);
    // Types text into a cell of the list and leaves it with Tab; the editor Tab went on to.
    QWidget* typeIntoCell(int row, const QString& field, const QString& text);
    // Makes every change of a photo row fail, as in a project folder that cannot be written.
    static bool refuseWrites();
    // Reads one field of a photo past the model. It takes the first row the query returns, without
    // an ORDER BY, so it suits tests where that row is unambiguous.
    static QString stored(const QString& field);

    // Both are owned here and deleted in cleanup(). The dialog works on the fixture's project and
    // must go first.
    PLVPhotoTestFixture* m_fixture = nullptr;
    PLVPhotoInfoDialog* m_dialog = nullptr;
};

void TestPLVPhotoInfoDialog::init()
{
    g_tooltipsActive = false;
    m_fixture = new PLVPhotoTestFixture;
    QVERIFY(m_fixture->isValid());
    // The flag is global and would carry over from the test before; several tests rely on it being
    // false until the dialog changes something.
    g_projectModified = false;
}

void TestPLVPhotoInfoDialog::cleanup()
{
    // The dialog goes before the project it was built on. Tests that never call openDialog() leave
    // the pointer null, and deleting null does nothing.
    delete m_dialog;
    // Reset so that a following test without a dialog does not delete the same object again.
    m_dialog = nullptr;
    delete m_fixture;
    m_fixture = nullptr;
}

void TestPLVPhotoInfoDialog::openDialog()
{
    // Created without a parent, so cleanup() has to delete it.
    m_dialog = new PLVPhotoInfoDialog(m_fixture->project(), m_fixture->defectId());
    m_dialog->init();
    m_dialog->show();
    // A failed check here only leaves this helper: the test is recorded as failed, but its
    // function runs on after the call.
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
}

void TestPLVPhotoInfoDialog::addThroughFileDialog(const QStringList& files)
{
    // Arranged before the click, because the click opens the file dialog and the tests check the
    // result as soon as this helper returns.
    plvAnswerFileDialog(files);
    QTest::mouseClick(m_dialog->findChild<QPushButton*>("pbAddImages"), Qt::LeftButton);
}

QStringList TestPLVPhotoInfoDialog::captions() const
{
    // Goes through the model rather than a query, so the result follows the current sorting and
    // includes edits that are not written yet.
    PLVSqlTableModel* model = m_fixture->project()->photoInfoModel();
    QStringList result;
    for (int row = 0; row < model->rowCount(); ++row)
        result << model->value(row, "caption").toString();
    return result;
}

void TestPLVPhotoInfoDialog::selectRows(const QList<int>& rows)
{
    auto* view = m_dialog->findChild<PLVTableView*>("tvImageInfo");
    // Clears the selection but not the current index, so a photo can be current without being
    // selected. With an empty list of rows, nothing is selected afterwards.
    view->selectionModel()->clearSelection();
    // Select without a clear flag adds to what is selected, and Rows extends the one index to its
    // whole row, which selectedRows() needs to report it.
    for (int row : rows)
        view->selectionModel()->select(view->model()->index(row, 1),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

QWidget* TestPLVPhotoInfoDialog::typeIntoCell(int row, const QString& field, const QString& text)
{
    auto* view = m_dialog->findChild<PLVTableView*>("tvImageInfo");
    PLVSqlTableModel* model = m_fixture->project()->photoInfoModel();
    view->setFocus();
    // The index comes straight from the photo model, which works because the view shows that model
    // without a proxy between them.
    view->setCurrentIndex(model->index(row, model->fieldIndex(field)));
    // F2 is the view's edit key and opens the cell's editor, which indexWidget() then returns. A
    // cell that opens no editor yields null, and callers check for it.
    QTest::keyClick(view, Qt::Key_F2);
    QWidget* editor = view->indexWidget(view->currentIndex());
    if (!editor)
        return nullptr;
    // The typed text replaces the old one: typed into caption "a", "Riss an der Decke" is expected
    // as exactly that, without the "a".
    QTest::keyClicks(editor, text);
    // Tab commits this cell and moves the view on to the next one with its editor open. The
    // current index has changed by the following line, so the widget returned belongs to the next
    // cell.
    QTest::keyClick(editor, Qt::Key_Tab);
    return view->indexWidget(view->currentIndex());
}

bool TestPLVPhotoInfoDialog::refuseWrites()
{
    // The trigger stops updates of photo_info only: inserts, deletes and writes to the image table
    // still pass. Tests look for "readonly" in the message shown and drop the trigger by its name
    // read_only when writing shall work again.
    return QSqlQuery(PLVProject::database())
        .exec("CREATE TRIGGER read_only BEFORE UPDATE ON photo_info "
              "BEGIN SELECT RAISE(ABORT, 'attempt to write a readonly database'); END");
}

QString TestPLVPhotoInfoDialog::stored(const QString& field)
{
    QSqlQuery query(PLVProject::database());
    // The column name is put into the text because SQL cannot bind names. "no row" keeps a missing
    // photo apart from an empty field, as a NULL would read as an empty string too.
    if (!query.exec(QString("SELECT %1 FROM photo_info").arg(field)) || !query.next())
        return QString("no row");
    return query.value(0).toString();
}

void TestPLVPhotoInfoDialog::exifDateForwardsToProject()
{
    // The name holds umlauts, ß and a space, so the date is also read through a path that is not
    // plain ASCII.
    const QString dated = m_fixture->writeFile(
        "Größe Süd.jpg",
        PLVTestPictures::jpeg(PLVTestPictures::quarters({64, 48}), 0, "2015:06:30 14:05:09"));
    const QString png = m_fixture->writePicture("plan.png", PLVTestPictures::quarters({64, 48}),
                                                "PNG");
    QCOMPARE(PLVPhotoInfoDialog::readExifDateTimeOriginal(dated),
             QDateTime(QDate(2015, 6, 30), QTime(14, 5, 9)));
    // A picture without an EXIF date yields an invalid QDateTime, not some default date.
    QVERIFY(!PLVPhotoInfoDialog::readExifDateTimeOriginal(png).isValid());
}

void TestPLVPhotoInfoDialog::addingStoresRowsAndReportsBadFiles()
{
    const QString dated = m_fixture->writeFile(
        "Größe Süd.jpg",
        PLVTestPictures::jpeg(PLVTestPictures::quarters({640, 480}), 0, "2015:06:30 14:05:09"));
    // Plain text under a .jpg name: the import has to judge the content, not the file ending.
    const QString broken = m_fixture->writeFile("Notiz.jpg", "kein Bild, nur Text");
    const QString png = m_fixture->writePicture("plan.png", PLVTestPictures::quarters({320, 240}),
                                                "PNG");
    QFile pngFile(png);
    // Qt sets a file time only on an open file, hence the opening without any read or write.
    QVERIFY(pngFile.open(QIODevice::ReadWrite));
    // The PNG carries no EXIF date, so the import is expected to fall back to the file's
    // modification time. A fixed day in the past cannot be mistaken for the day of the test run.
    const QDateTime modified(QDate(2021, 2, 3), QTime(10, 0));
    QVERIFY(pngFile.setFileTime(modified, QFileDevice::FileModificationTime));
    pngFile.close();

    openDialog();
    PLVMessageBoxAnswerer answerer;
    addThroughFileDialog({dated, broken, png});

    // One box for the one bad file. The good pictures are both 4:3 landscape, so no portrait hint
    // adds a second, and the PNG listed after the bad file still has to arrive.
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().at(0).title, QString("Fehler Fotoimport"));
    QCOMPARE(answerer.boxes().at(0).text,
             QString("Das Foto %1 konnte nicht importiert werden.").arg(broken));
    QVERIFY(g_projectModified);

    QSqlQuery query(PLVProject::database());
    // COALESCE lets a NULL comment count as empty like ''. Ordering by id gives the order of
    // adding, so row 0 is the JPEG and row 1 the PNG.
    QVERIFY(query.exec("SELECT caption, COALESCE(comment, '') = '', date, defect_id, image_id, velbrin_id, "
                       "velbrin_data_modified FROM photo_info ORDER BY id"));
    QList<QVariantList> rows;
    while (query.next())
        rows << QVariantList{query.value(0), query.value(1), query.value(2), query.value(3),
                             query.value(4), query.value(5), query.value(6)};
    // Ends the test on a wrong number of rows, before rows[0] and rows[1] are accessed.
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0][0].toString(), QString("Größe Süd.jpg"));
    QCOMPARE(rows[1][0].toString(), QString("plan.png"));
    for (const QVariantList& row : rows) {
        QVERIFY2(row[1].toBool(), "comment must be empty");
        QCOMPARE(row[3].toInt(), m_fixture->defectId());
        // -1 stands for a photo that was not imported, and such a new photo does not carry the
        // changed mark.
        QCOMPARE(row[5].toInt(), -1);
        QCOMPARE(row[6].toInt(), 0);
        // The row's image id must lead to a picture with a valid size, so row and picture are
        // checked as a pair.
        QCOMPARE(m_fixture->storedSize(row[4].toInt()).isValid(), true);
    }
    QCOMPARE(QDate::fromString(rows[0][2].toString(), Qt::ISODate), QDate(2015, 6, 30));
    QCOMPARE(QDate::fromString(rows[1][2].toString(), Qt::ISODate), modified.date());
    // Two pictures for two rows: the file that was refused left nothing in the image table.
    QCOMPARE(m_fixture->count("image"), 2);

    // The last added photo is current and previewed.
    auto* view = m_dialog->findChild<PLVTableView*>("tvImageInfo");
    QCOMPARE(m_fixture->project()->photoInfoModel()->value(view->currentIndex().row(), "caption")
                 .toString(),
             QString("plan.png"));
    QVERIFY(m_dialog->findChild<QPushButton*>("pbStartPhotoEditor")->isEnabled());
}

void TestPLVPhotoInfoDialog::portraitHintOnceJudgedOnStoredPicture_data()
{
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::addColumn<bool>("hint");
    // An empty list of files stands for a cancelled file dialog.
    QTest::newRow("cancelled") << QList<QSize>() << false;
    // The hint is due when width divided by height is below 3:4. 750/1000 is exactly 0.75 and
    // gives none, while 740/1000 = 0.74 in the next row does.
    QTest::newRow("3:4 exactly (750x1000)") << QList<QSize>{{750, 1000}} << false;
    QTest::newRow("above 4:3 (740x1000)") << QList<QSize>{{740, 1000}} << true;
    // 1480x2000 becomes 740x1000 when shrunk to 1000, still 0.74, so the hint must not get lost by
    // the scaling.
    QTest::newRow("shrunk to 1000 keeps the ratio") << QList<QSize>{{1480, 2000}} << true;
    // The ratios are 0.67, 0.5 and 0.74, each of which would earn the hint alone; together they
    // bring one box, not three.
    QTest::newRow("three portraits, one hint")
        << QList<QSize>{{600, 900}, {500, 1000}, {740, 1000}} << true;
    QTest::newRow("landscape and square") << QList<QSize>{{1000, 600}, {500, 500}} << false;
}

void TestPLVPhotoInfoDialog::portraitHintOnceJudgedOnStoredPicture()
{
    QFETCH(QList<QSize>, sizes);
    QFETCH(bool, hint);
    QStringList files;
    // The size of the list is read before the new name is appended, so the files are bild0.jpg,
    // bild1.jpg and so on, and none overwrites another.
    for (const QSize& size : sizes)
        files << m_fixture->writePicture(QString("bild%1.jpg").arg(files.size()),
                                         PLVTestPictures::quarters(size));
    openDialog();
    PLVMessageBoxAnswerer answerer;
    addThroughFileDialog(files);
    QCOMPARE(m_fixture->count("photo_info"), sizes.size());
    QCOMPARE(answerer.count(), hint ? 1 : 0);
    if (hint)
        QCOMPARE(answerer.boxes().at(0).title, QString("Fotoimport"));
    // A wait cursor set during the import must be taken back on every path, the cancelled one
    // included.
    QVERIFY(!QApplication::overrideCursor());
}

void TestPLVPhotoInfoDialog::removing_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("left");
    // An empty title means that no question may appear at all.
    QTest::newRow("nothing selected") << QList<int>() << QMessageBox::Ok << QString()
                                      << QStringList{"a", "b", "c"};
    QTest::newRow("one") << QList<int>{1} << QMessageBox::Ok << "Foto löschen"
                         << QStringList{"a", "c"};
    // Rows 0 and 2 are not adjacent: once row 0 is gone, the photo of row 2 stands in row 1, so a
    // removal that ignored the shift would miss "c".
    QTest::newRow("two") << QList<int>{0, 2} << QMessageBox::Ok << "Fotos löschen"
                         << QStringList{"b"};
    // Any photo lost here would mean that the answer was not respected.
    QTest::newRow("two, Abort") << QList<int>{0, 2} << QMessageBox::Abort << "Fotos löschen"
                                << QStringList{"a", "b", "c"};
    QTest::newRow("all") << QList<int>{0, 1, 2} << QMessageBox::Ok << "Fotos löschen"
                         << QStringList();
}

void TestPLVPhotoInfoDialog::removing()
{
    QFETCH(QList<int>, selected);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QString, title);
    QFETCH(QStringList, left);
    for (const char* caption : {"a", "b", "c"})
        m_fixture->addPhoto(PLVTestPictures::quarters({80, 60}), caption);
    openDialog();
    selectRows(selected);

    PLVMessageBoxAnswerer answerer(answer);
    // The key goes to the dialog itself, not to the list, so Delete has to work as a shortcut of
    // the window.
    QTest::keyClick(m_dialog, Qt::Key_Delete);
    QCOMPARE(answerer.count(), title.isEmpty() ? 0 : 1);
    if (!title.isEmpty()) {
        QCOMPARE(answerer.boxes().at(0).title, title);
        // The question counts in words that fit the number: "1 Foto" for one, "2 Fotos" for two.
        const QString count = selected.size() == 1 ? QString("1 Foto") :
                                                     QString("%1 Fotos").arg(selected.size());
        QVERIFY2(answerer.boxes().at(0).text.startsWith("Sie haben " + count + " zum Löschen"),
                 qPrintable(answerer.boxes().at(0).text));
    }
    QCOMPARE(captions(), left);
    // Each photo here has its own picture, so equal numbers show that the pictures went with their
    // rows.
    QCOMPARE(m_fixture->count("image"), left.size());
    auto* editorButton = m_dialog->findChild<QPushButton*>("pbStartPhotoEditor");
    // As long as a photo is left, one becomes current after the removal and can be edited; only
    // the empty list disables the button.
    QCOMPARE(editorButton->isEnabled(), !left.isEmpty());
}

void TestPLVPhotoInfoDialog::removingImportedPhotoRemembersIt_data()
{
    // An id such as 17 marks an imported photo, whose removal is recorded in
    // deleted_velbrin_photo_info; -1 marks the user's own, which needs no record.
    QTest::addColumn<int>("velbrinId");
    QTest::addColumn<int>("remembered");
    QTest::newRow("imported (17)") << 17 << 1;
    QTest::newRow("own photo (-1)") << -1 << 0;
}

void TestPLVPhotoInfoDialog::removingImportedPhotoRemembersIt()
{
    QFETCH(int, velbrinId);
    QFETCH(int, remembered);
    m_fixture->addPhoto(PLVTestPictures::quarters({80, 60}), "a", velbrinId);
    openDialog();
    selectRows({0});
    PLVMessageBoxAnswerer answerer(QMessageBox::Ok);
    QTest::mouseClick(m_dialog->findChild<QPushButton*>("pbRemoveImages"), Qt::LeftButton);
    QCOMPARE(m_fixture->count("photo_info"), 0);
    QCOMPARE(m_fixture->count("deleted_velbrin_photo_info"), remembered);
    // The count above rules out surplus records; this one checks that the record names the right
    // defect and photo.
    QCOMPARE(m_fixture->count("deleted_velbrin_photo_info", "defect_id = ? AND velbrin_id = ?",
                              {m_fixture->defectId(), velbrinId}),
             remembered);
}

// A turned photo is the user's change, as one drawn on in the photo editor: marked, so that
// the update import keeps it.
void TestPLVPhotoInfoDialog::removalThatCannotBeWrittenKeepsEveryPhoto_data()
{
    // The photos c and then a (imported) are removed; %1 is the image id of a.
    QTest::addColumn<QString>("refused");
    // In SQLite, ABORT undoes the failing statement and leaves the transaction open, while
    // ROLLBACK ends the transaction itself. The dialog must cope with both, including a
    // transaction that is already gone when it wants to roll back.
    QTest::addColumn<QString>("ending");
    QTest::newRow("the first row, transaction ended") << "DELETE ON photo_info" << "ROLLBACK";
    // By the time the picture of a is refused, photo c has been deleted within the same
    // transaction and must come back.
    QTest::newRow("the second picture") << "DELETE ON image WHEN OLD.id = %1" << "ABORT";
    QTest::newRow("the record of the imported photo")
        << "INSERT ON deleted_velbrin_photo_info" << "ABORT";
}

// The selected photos go together with their pictures, or none of them goes: the reason is told
// once, the photos stay listed and selected, and the project is not marked changed.
void TestPLVPhotoInfoDialog::removalThatCannotBeWrittenKeepsEveryPhoto()
{
    QFETCH(QString, refused);
    QFETCH(QString, ending);
    const int imported = m_fixture->addPhoto(PLVTestPictures::quarters({80, 60}), "a", 17);
    for (const char* caption : {"b", "c"})
        m_fixture->addPhoto(PLVTestPictures::quarters({80, 60}), caption);
    // Only one of the patterns contains %1. For the others arg() returns the text unchanged, with
    // no more than a Qt warning in the log.
    QVERIFY(plvRefuseWrite(refused.arg(imported), ending));
    openDialog();
    selectRows({0, 2});
    g_projectModified = false;

    PLVMessageBoxAnswerer answerer(QMessageBox::Ok);
    QTest::mouseClick(m_dialog->findChild<QPushButton*>("pbRemoveImages"), Qt::LeftButton);
    // The first box is the question before removing, the second the reason for the failure.
    QCOMPARE(answerer.count(), 2);
    QCOMPARE(answerer.boxes().last().icon, QMessageBox::Critical);
    QVERIFY2(answerer.boxes().last().text.contains("refused"), qPrintable(answerer.summary()));
    QCOMPARE(captions(), QStringList({"a", "b", "c"}));
    QCOMPARE(m_fixture->count("photo_info"), 3);
    QCOMPARE(m_fixture->count("image"), 3);
    QCOMPARE(m_fixture->count("deleted_velbrin_photo_info"), 0);
    QVERIFY(!g_projectModified);
    // A deletion left pending in either model would be written along with the next unrelated
    // change.
    QVERIFY(!m_fixture->project()->photoInfoModel()->isDirty());
    QVERIFY(!m_fixture->project()->deletedVelbrinPhotoInfoModel()->isDirty());
    auto* view = m_dialog->findChild<PLVTableView*>("tvImageInfo");
    // The selection has to survive the failure, as the second click below removes the same two
    // photos without selecting them again.
    QCOMPARE(view->selectionModel()->selectedRows().size(), 2);

    // With the trigger gone, the same removal succeeds, which shows that the failed attempt left
    // neither an open transaction nor a blocked model behind.
    QVERIFY(QSqlQuery(PLVProject::database()).exec("DROP TRIGGER refuse"));
    answerer.clear();
    QTest::mouseClick(m_dialog->findChild<QPushButton*>("pbRemoveImages"), Qt::LeftButton);
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(captions(), QStringList({"b"}));
    QCOMPARE(m_fixture->count("image"), 1);
    // Of the two removed photos only a was imported, so there is one record, and none from the
    // failed attempt.
    QCOMPARE(m_fixture->count("deleted_velbrin_photo_info"), 1);
    QVERIFY(g_projectModified);
}

// A photo whose row cannot be written leaves no picture behind, also when a picture cannot be
// deleted either; the photos before it stay, the files after it are not tried.
void TestPLVPhotoInfoDialog::photoThatCannotBeListedLeavesNoPicture()
{
    QStringList files;
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        files << m_fixture->writePicture(name, PLVTestPictures::quarters({80, 60}));
    // The import takes the file name as caption, so this refuses the second of the three files
    // only.
    QVERIFY(plvRefuseWrite("INSERT ON photo_info WHEN NEW.caption = 'b.jpg'"));
    // Also refuses to delete pictures, so the picture of b.jpg can only vanish by undoing its
    // insert, not by deleting it afterwards. The trigger needs a name of its own, as trigger names
    // are unique in a database.
    QVERIFY(plvRefuseWrite("DELETE ON image", "ABORT", "refuse_image"));
    openDialog();
    PLVMessageBoxAnswerer answerer;
    addThroughFileDialog(files);

    QCOMPARE(answerer.count(), 1);
    QVERIFY2(answerer.boxes().last().text.contains("refused"), qPrintable(answerer.summary()));
    QCOMPARE(captions(), QStringList({"a.jpg"}));
    // Only the picture of a.jpg is there: that of b.jpg was undone and c.jpg, which no trigger
    // refuses, was never started.
    QCOMPARE(m_fixture->count("image"), 1);
    QVERIFY(!m_fixture->project()->photoInfoModel()->isDirty());
    // One photo was stored before the failure, so the project has changed despite the message.
    QVERIFY(g_projectModified);
}

void TestPLVPhotoInfoDialog::turningStoresAndMarksThePhotoChanged()
{
    const int imageId = m_fixture->addPhoto(PLVTestPictures::quarters({800, 600}), "a", 17);
    openDialog();
    QVERIFY(!g_projectModified);

    // Nothing is selected by the test; the turn applies to the photo that is current once the
    // dialog has opened.
    m_dialog->slot_rotateImageRight();
    QCOMPARE(m_fixture->storedSize(imageId), QSize(600, 800));
    QImage stored;
    // The colours are named top left, top right, bottom left, bottom right, starting as "rgbw". A
    // right turn brings bottom left b to top left, r to top right, w to bottom left and g to
    // bottom right: "brwg".
    stored.loadFromData(m_fixture->storedBlob(imageId));
    // Red top left turned right lands top right.
    QCOMPARE(PLVTestPictures::quarterColours(stored), QString("brwg"));
    QVERIFY(g_projectModified);
    // The class name is needed because the local image called stored hides the member function.
    QCOMPARE(TestPLVPhotoInfoDialog::stored("velbrin_data_modified"), QString("1"));

    // Turning back restores size and colours, yet the photo stays marked as changed: the mark
    // records that the user worked on it, not whether it differs.
    m_dialog->slot_rotateImageLeft();
    stored.loadFromData(m_fixture->storedBlob(imageId));
    QCOMPARE(stored.size(), QSize(800, 600));
    QCOMPARE(PLVTestPictures::quarterColours(stored), QString("rgbw"));
    QCOMPARE(m_fixture->project()->photoInfoModel()->value(0, "velbrin_data_modified").toInt(), 1);
    QVERIFY(m_dialog->findChild<QPushButton*>("pbStartPhotoEditor")->isEnabled());
}

void TestPLVPhotoInfoDialog::turningThatCannotBeMarkedTurnsNothing()
{
    const int imageId = m_fixture->addPhoto(PLVTestPictures::quarters({800, 600}), "a", 17);
    const QByteArray before = m_fixture->storedBlob(imageId);
    // Only the photo row refuses the update, the image table would accept the turned picture. An
    // unchanged blob thus shows that picture and mark are stored together or not at all.
    QVERIFY(refuseWrites());
    openDialog();
    PLVMessageBoxAnswerer answerer;
    m_dialog->slot_rotateImageRight();
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().first().icon, QMessageBox::Critical);
    QVERIFY2(answerer.boxes().first().text.contains("readonly"), qPrintable(answerer.summary()));
    QCOMPARE(m_fixture->storedBlob(imageId), before);
    QVERIFY(!g_projectModified);
    // No mark waits to be written with a later change.
    QCOMPARE(m_fixture->project()->photoInfoModel()->value(0, "velbrin_data_modified").toInt(), 0);
    QCOMPARE(stored("velbrin_data_modified"), QString("0"));
}

void TestPLVPhotoInfoDialog::contextMenuTurnsThePhotoUnderTheMouse_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QList<int>>("selectedAfter");
    // A right click outside the selection moves the selection to the clicked row; one inside it
    // leaves both rows selected.
    QTest::newRow("another photo than the selected one") << QList<int>{0} << QList<int>{1};
    QTest::newRow("a photo of a selection of two") << QList<int>{0, 1} << QList<int>{0, 1};
}

// A right click on a photo of the list, then "nach rechts drehen": that photo turns, made the
// current one first; one of a selection leaves the selection as it is.
void TestPLVPhotoInfoDialog::contextMenuTurnsThePhotoUnderTheMouse()
{
    QFETCH(QList<int>, selected);
    QFETCH(QList<int>, selectedAfter);
    const int first = m_fixture->addPhoto(PLVTestPictures::quarters({800, 600}), "a");
    const int second = m_fixture->addPhoto(PLVTestPictures::quarters({800, 600}), "b");
    openDialog();
    auto* view = m_dialog->findChild<PLVTableView*>("tvImageInfo");
    // Row 0 is current at first, so the turn of row 1 below can only come from the click.
    QCOMPARE(view->currentIndex().row(), 0);
    selectRows(selected);

    const QPoint at = view->visualRect(view->model()->index(1, 1)).center();
    // Press and release come before the menu, as with a real right click, so whatever the press
    // does to the selection has happened when the menu opens.
    QTest::mousePress(view->viewport(), Qt::RightButton, Qt::NoModifier, at);
    QTest::mouseRelease(view->viewport(), Qt::RightButton, Qt::NoModifier, at);
    const QStringList entries = plvChooseContextMenuEntry(
        view->viewport(), at, QStringLiteral("Bild um 90° nach rechts drehen"));

    QVERIFY(entries.contains(QStringLiteral("Bild um 90° nach rechts drehen")));
    // Checking both photos shows that one was turned and that it was the right one, also when both
    // are selected.
    QCOMPARE(m_fixture->storedSize(second), QSize(600, 800));
    QCOMPARE(m_fixture->storedSize(first), QSize(800, 600));
    QCOMPARE(view->currentIndex().row(), 1);
    QList<int> rows;
    for (const QModelIndex& index : view->selectionModel()->selectedRows())
        rows << index.row();
    // selectedRows() promises no order, so the rows are sorted before they are compared.
    std::sort(rows.begin(), rows.end());
    QCOMPARE(rows, selectedAfter);
}

void TestPLVPhotoInfoDialog::editorResultMarksPhotoChanged_data()
{
    QTest::addColumn<bool>("store");
    QTest::newRow("annotation stored") << true;
    QTest::newRow("editor cancelled") << false;
}

void TestPLVPhotoInfoDialog::editorResultMarksPhotoChanged()
{
    QFETCH(bool, store);
    const int imageId = m_fixture->addPhoto(PLVTestPictures::quarters({400, 300}), "a");
    const QByteArray before = m_fixture->storedBlob(imageId);
    openDialog();
    auto* editorButton = m_dialog->findChild<QPushButton*>("pbStartPhotoEditor");
    QVERIFY(editorButton->isEnabled());
    PLVMessageBoxAnswerer answerer(QMessageBox::Ok);
    bool ran = false;
    // Registered before the click on the editor button, because that click does not return until
    // the modal editor has closed.
    plvWhenModalShown([&](QWidget* modal) {
        auto* editor = qobject_cast<PLVPhotoEditor*>(modal);
        // A failed check leaves only this lambda, not the test. The flag ran, checked after the
        // click, also catches an editor that never opened.
        QVERIFY(editor);
        ran = true;
        QCOMPARE(editor->currentPhoto().size(), QSize(400, 300));
        // The line is drawn in the cancelled case too, so that case shows that a drawing is
        // dropped and not merely that nothing was drawn.
        editor->photoScene()->addLine(QLineF(0, 0, 400, 300), QPen(Qt::black, 9));
        QTest::mouseClick(editor->findChild<QPushButton*>(store ? "pbOk" : "pbCancel"),
                          Qt::LeftButton);
    });
    QTest::mouseClick(editorButton, Qt::LeftButton);
    QVERIFY(ran);
    QCOMPARE(m_fixture->project()->photoInfoModel()->value(0, "velbrin_data_modified").toInt(),
             store ? 1 : 0);
    QCOMPARE(m_fixture->storedBlob(imageId) != before, store);
    QVERIFY(editorButton->isEnabled());
    QSqlQuery query(PLVProject::database());
    // The model was asked above; this asks the database, since a mark that is only set in the
    // model would be lost.
    QVERIFY(query.exec("SELECT velbrin_data_modified FROM photo_info"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), store ? 1 : 0);
}

void TestPLVPhotoInfoDialog::editorOkThatCannotBeMarkedStoresNoDrawing_data()
{
    // Supplies the rows with the column "ending", the way in which the refusing trigger ends the
    // statement.
    plvAddRefusalEndings(QStringLiteral("mark refused"));
}

// The editor's OK stores the drawing and the photo's mark as changed in one transaction: a
// drawing without the mark would be replaced by the diary's original at the next update import.
// When the mark cannot be written, the picture stays as it was and the editor stays open with
// the drawing.
void TestPLVPhotoInfoDialog::editorOkThatCannotBeMarkedStoresNoDrawing()
{
    QFETCH(QString, ending);
    const int imageId = m_fixture->addPhoto(PLVTestPictures::quarters({400, 300}), "a", 17);
    const QByteArray before = m_fixture->storedBlob(imageId);
    QVERIFY(plvRefuseWrite("UPDATE ON photo_info", ending));
    openDialog();
    PLVMessageBoxAnswerer answerer(QMessageBox::Ok);
    bool open = false;
    int drawings = 0;
    plvWhenModalShown([&](QWidget* modal) {
        auto* editor = qobject_cast<PLVPhotoEditor*>(modal);
        QVERIFY(editor);
        editor->photoScene()->addLine(QLineF(0, 0, 400, 300), QPen(Qt::black, 9));
        QTest::mouseClick(editor->findChild<QPushButton*>("pbOk"), Qt::LeftButton);
        // Noted inside the lambda, while the editor still exists; after the click on the button
        // has returned there is nothing left to ask.
        open = editor->isVisible();
        // The scene also holds the photo itself as one item: two items less one leave the one line
        // drawn.
        drawings = editor->photoScene()->items().size() - 1;
        // The editor stayed open after the refused OK, so it has to be closed here, or the click
        // that opened it would never return.
        editor->reject();
    });
    QTest::mouseClick(m_dialog->findChild<QPushButton*>("pbStartPhotoEditor"), Qt::LeftButton);

    QVERIFY(open);
    QCOMPARE(drawings, 1);
    // The question, then the database's reason.
    QCOMPARE(answerer.count(), 2);
    QVERIFY2(answerer.boxes().last().text.contains("refused"), qPrintable(answerer.summary()));
    QCOMPARE(m_fixture->storedBlob(imageId), before);
    QCOMPARE(stored("velbrin_data_modified"), QString("0"));
    QCOMPARE(m_fixture->project()->photoInfoModel()->value(0, "velbrin_data_modified").toInt(), 0);
    QVERIFY(!g_projectModified);
}

void TestPLVPhotoInfoDialog::everyWayOutSetsPhotoCount_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("removeAll");
    // Three ways out, each with all photos kept and with all removed, make six rows.
    for (const char* way : {"Schließen", "window close", "Escape"}) {
        QTest::newRow(way) << QString(way) << false;
        QTest::newRow(qPrintable(QString(way) + ", all removed")) << QString(way) << true;
    }
}

void TestPLVPhotoInfoDialog::everyWayOutSetsPhotoCount()
{
    QFETCH(QString, way);
    QFETCH(bool, removeAll);
    for (const char* caption : {"a", "b", "c"})
        m_fixture->addPhoto(PLVTestPictures::quarters({80, 60}), caption);
    // Another defect's photo is not counted.
    const int otherRow = m_fixture->project()->appendDefect();
    // The new defect is written first so that its row has an id for the photo to refer to.
    QVERIFY(m_fixture->project()->defectModel()->submitChanges());
    m_fixture->project()->appendPhotoInfo(
        m_fixture->project()->defectModel()->value(otherRow, "id").toInt(), QDate(2024, 1, 1),
        "fremd", QString(), -1, -1);
    QVERIFY(m_fixture->project()->photoInfoModel()->submitChanges());

    // Without init(): showing the dialog runs it.
    PLVPhotoInfoDialog dialog(m_fixture->project(), m_fixture->defectId());
    PLVMessageBoxAnswerer answerer(QMessageBox::Ok);
    bool ran = false;
    // exec() blocks until the dialog is left, so removing and leaving both happen in this
    // callback.
    plvWhenModalShown([&](QWidget* modal) {
        ran = true;
        QCOMPARE(modal, static_cast<QWidget*>(&dialog));
        if (removeAll) {
            auto* view = dialog.findChild<PLVTableView*>("tvImageInfo");
            view->selectAll();
            QTest::keyClick(&dialog, Qt::Key_Delete);
        }
        if (way == "Schließen")
            QTest::mouseClick(dialog.findChild<QPushButton*>("pbClose"), Qt::LeftButton);
        else if (way == "window close")
            dialog.close();
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    dialog.exec();
    QVERIFY(ran);
    // Four photos are stored, but the count is 3, as "fremd" belongs to another defect; after
    // removing all it is 0, not the number at opening.
    QCOMPARE(dialog.photoCount, removeAll ? 0 : 3);
    QVERIFY(QSettings().contains(PLVPhotoInfoDialog::GeometryKey));
}

void TestPLVPhotoInfoDialog::selectionKeptOverHeaderSort()
{
    // Added out of order on purpose: the list has to come up sorted by caption, not in the order
    // of adding.
    for (const char* caption : {"b", "c", "a"})
        m_fixture->addPhoto(PLVTestPictures::quarters({80, 60}), caption);
    openDialog();
    PLVSqlTableModel* model = m_fixture->project()->photoInfoModel();
    QCOMPARE(captions(), QStringList({"a", "b", "c"}));
    // Row numbers change with sorting, so the photo is recognised by its id afterwards.
    const int idOfA = model->value(0, "id").toInt();
    selectRows({0});

    auto* view = m_dialog->findChild<PLVTableView*>("tvImageInfo");
    QHeaderView* header = view->horizontalHeader();
    const int captionColumn = model->fieldIndex("caption");
    // Five pixels into the section hits the caption header itself and stays clear of its left
    // edge, where a drag would resize the column.
    const QPoint inSection(header->sectionViewportPosition(captionColumn) + 5, 5);
    // The first click sorts by caption ascending, the second descending.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, inSection);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, inSection);
    QCOMPARE(captions(), QStringList({"c", "b", "a"}));
    QCOMPARE(m_fixture->count("photo_info"), 3);
    const QModelIndexList selected = view->selectionModel()->selectedRows(0);
    QCOMPARE(selected.size(), 1);
    // Sorted descending, a moves from row 0 to row 2. The selection must move with it instead of
    // staying on row 0, which now shows c.
    QCOMPARE(selected.first().row(), 2);
    QCOMPARE(model->value(selected.first().row(), "id").toInt(), idOfA);
}

void TestPLVPhotoInfoDialog::photoSizeButtonOpensThePhotoSizeSettings()
{
    openDialog();
    auto* button = m_dialog->findChild<QPushButton*>("pbImageSize");
    QVERIFY(button->isEnabled());
    QString title;
    // Closing the settings window here lets the click below return.
    plvWhenModalShown([&title](QWidget* modal) {
        title = modal->windowTitle();
        modal->close();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("Bildgröße Fotos"));
}

void TestPLVPhotoInfoDialog::undecodablePhotoLeavesPreviewEmpty()
{
    const int imageId = m_fixture->addPhoto(PLVTestPictures::quarters({80, 60}), "a");
    // Overwrites the stored picture behind the dialog's back with bytes that are no image, while
    // the photo's row stays intact.
    QSqlQuery query(PLVProject::database());
    query.prepare("UPDATE image SET image = ? WHERE id = ?");
    query.addBindValue(QByteArray("kaputt"));
    query.addBindValue(imageId);
    QVERIFY(query.exec());

    openDialog();
    QCOMPARE(m_fixture->project()->photoInfoModel()->rowCount(), 1);
    // The photo stays listed so that it can still be seen and removed, but there is no picture for
    // the editor to open.
    QVERIFY(!m_dialog->findChild<QPushButton*>("pbStartPhotoEditor")->isEnabled());
    QVERIFY(m_dialog->findChild<QGraphicsView*>("gvImage")->scene()->items().isEmpty());
    // Turning has nothing to turn.
    m_dialog->slot_rotateImageRight();
    QCOMPARE(m_fixture->storedBlob(imageId), QByteArray("kaputt"));
}

void TestPLVPhotoInfoDialog::failedWriteIsShownAndTheTextKept_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("then");

    // The second column names what the user does after the failed write; the test branches on it.
    QTest::newRow("caption, stored by Schließen") << "caption" << "Schließen";
    QTest::newRow("comment, stored by Schließen") << "comment" << "Schließen";
    QTest::newRow("comment, stored by the next Tab") << "comment" << "Tab";
    QTest::newRow("comment, a header click does not sort it away") << "comment" << "header";
    QTest::newRow("comment, Escape leaves without it") << "comment" << "Escape";
}

// A cell edit that cannot be written is shown as the database reports it and stays in the list,
// so that a later write stores it; the window's own ways out leave without it.
void TestPLVPhotoInfoDialog::failedWriteIsShownAndTheTextKept()
{
    QFETCH(QString, field);
    QFETCH(QString, then);
    m_fixture->addPhoto(PLVTestPictures::quarters({80, 60}), "a", 17);
    // Read before the trigger is installed and the cell is edited, as the value the database must
    // still hold after each refused write.
    const QString before = stored(field);
    QVERIFY(refuseWrites());
    openDialog();
    PLVSqlTableModel* model = m_fixture->project()->photoInfoModel();
    auto* view = m_dialog->findChild<PLVTableView*>("tvImageInfo");
    auto* close = m_dialog->findChild<QPushButton*>("pbClose");
    PLVMessageBoxAnswerer answerer;

    const QString text = QStringLiteral("Riss an der Decke");
    QVERIFY(typeIntoCell(0, field, text));
    // The message need not be up when the Tab returns, so the check runs the event loop until it
    // appears.
    QTRY_COMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().first().icon, QMessageBox::Critical);
    QVERIFY2(answerer.boxes().first().text.contains("readonly"), qPrintable(answerer.summary()));
    const QModelIndex cell = model->index(0, model->fieldIndex(field));
    QCOMPARE(cell.data().toString(), text);
    QCOMPARE(stored(field), before);
    // The message took the focus from the editor Tab went on to: that one wrote nothing again.
    QTest::qWait(50);
    QCOMPARE(answerer.count(), 1);

    if (then == "Escape") {
        QTest::keyClick(m_dialog, Qt::Key_Escape);
        // Escape tries the write once more, hence a second message, but then closes all the same.
        // The edit is discarded, so the model, which outlives the window, keeps nothing pending.
        QTRY_COMPARE(answerer.count(), 2);
        QVERIFY(!m_dialog->isVisible());
        QVERIFY(!model->isDirty());
        QCOMPARE(m_dialog->photoCount, 1);
        QCOMPARE(stored(field), before);
        return;
    }
    if (then == "header") {
        QHeaderView* header = view->horizontalHeader();
        const QPoint inSection(header->sectionViewportPosition(model->fieldIndex("date")) + 5, 5);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, inSection);
        // The second box shows that the sort tried to store the text first. Reading the rows anew
        // for the new order would have dropped it.
        QCOMPARE(answerer.count(), 2);
        QCOMPARE(model->value(0, field).toString(), text);
    }
    if (then != "Tab") {
        // Schließen keeps the window open with the text while it cannot be written.
        const int boxes = answerer.count();
        QTest::mouseClick(close, Qt::LeftButton);
        QCOMPARE(answerer.count(), boxes + 1);
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(model->value(0, field).toString(), text);
    }

    // From here on the write can succeed, and no further message may appear, whichever way is
    // taken.
    QVERIFY(QSqlQuery(PLVProject::database()).exec("DROP TRIGGER read_only"));
    const int boxes = answerer.count();
    if (then == "Tab") {
        // The cell opened again and left as it is.
        view->setCurrentIndex(cell);
        // Nothing is typed this time: leaving the unchanged cell still has to write the text
        // pending from before.
        QTest::keyClick(view, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(cell));
        QVERIFY(editor);
        QCOMPARE(editor->text(), text);
        QTest::keyClick(editor, Qt::Key_Tab);
        QTRY_COMPARE(stored(field), text);
        QVERIFY(m_dialog->isVisible());
        // Reading the rows anew closed the editor of the next cell; it is open again.
        QCOMPARE(view->currentIndex().column(), model->fieldIndex("date"));
        QVERIFY(view->indexWidget(view->currentIndex()));
    } else {
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!m_dialog->isVisible());
    }
    QCOMPARE(answerer.count(), boxes);
    QCOMPARE(stored(field), text);
    // Editing the caption marks the imported photo as changed, editing the comment does not.
    QCOMPARE(stored("velbrin_data_modified"), field == "caption" ? QString("1") : QString("0"));
}

void TestPLVPhotoInfoDialog::openCellIsStoredByEveryWayOutButEscape_data()
{
    // Supplies the columns "way" and "kept", shared with other tests of lists that have an open
    // cell.
    plvAddWaysOutWithOpenCell();
}

// Text typed into a cell whose editor is still open when the user leaves is the user's work:
// each way out that stores the list stores it, and a sort does not read it away.
void TestPLVPhotoInfoDialog::openCellIsStoredByEveryWayOutButEscape()
{
    QFETCH(QString, way);
    QFETCH(bool, kept);
    // The list shows "a" before "b"; the first stored photo is "a".
    for (const char* caption : {"a", "b"})
        m_fixture->addPhoto(PLVTestPictures::quarters({80, 60}), caption);
    openDialog();
    PLVSqlTableModel* model = m_fixture->project()->photoInfoModel();
    auto* view = m_dialog->findChild<PLVTableView*>("tvImageInfo");
    const QString text = QStringLiteral("Riss an der Decke");
    // Unlike typeIntoCell(), this leaves the editor open, so the text exists only in the editor
    // and not yet in the model.
    QLineEdit* editor = plvTypeIntoOpenCell(view, model->index(0, model->fieldIndex("comment")),
                                            text);
    QVERIFY(editor);

    // The first click sorts by caption ascending, as listed; the second descending, which reads
    // the rows anew.
    plvLeaveWithOpenCell(m_dialog, view, editor, way, model->fieldIndex("caption"), 2);
    if (way == "sort") {
        // After the descending sort, a stands in row 1, so its comment is looked up there.
        QCOMPARE(captions(), QStringList({"b", "a"}));
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(model->value(1, "comment").toString(), text);
    }
    // Where the text is not kept, the comment is still empty, as the photo was added without one.
    QCOMPARE(stored("comment"), kept ? text : QString());
    // Kept or discarded, the edit must be settled: a leftover in the model would be stored by the
    // next write of the list.
    QVERIFY(!model->isDirty());
}

// Adds the class to the tests that are run. The moc include below is needed because a class with
// Q_OBJECT is declared in a source file, not in a header.
PLV_REGISTER_TEST(TestPLVPhotoInfoDialog)
#include "TestPLVPhotoInfoDialog.moc"
