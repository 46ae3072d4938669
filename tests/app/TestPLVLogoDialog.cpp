/*
 * Drives the logo dialog with simulated clicks and checks the outcome by reading the plv and image
 * tables with SQL, not by asking the dialog. Qt Test runs init and cleanup around every test
 * function and every data row, so each starts with its own window and temporary directory. A test
 * builds the dialog on the stack, changes one or both panels, closes it with OK or Cancel, and
 * then compares ids, picture bytes, row counts, settings or g_projectModified. Tests that need
 * existing logos call storeTwoLogos first, which goes through the dialog as well and clears the
 * modified flag afterwards.
 */
#include "PLVGlobals.h"
#include "PLVLogoDialog.h"
#include "PLVLogoPanel.h"
#include "PLVMainWindow.h"
#include "PLVProject.h"
#include "PLVTestHelper.h"
#include "PLVTestMainWindow.h"
#include "PLVTestPictures.h"
#include "PLVTestRegistry.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The logo dialog: pictures stored by the picture rules, alignments, what OK writes (and what
// it leaves alone), Cancel, and a failed statement.
class TestPLVLogoDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void insertedLogoIsStoredByThePictureRules_data();
    void insertedLogoIsStoredByThePictureRules();
    void unreadableLogoIsRefusedWithAMessage_data();
    void unreadableLogoIsRefusedWithAMessage();
    void removedLogoDeletesItsRowOnOk();
    void cancelAndReturnChangeNothing();
    void unchangedOkWritesNothing();
    void alignmentOnlyChangeKeepsThePicture();
    void replacedLogoDeletesTheOldRow();
    void failedSecondPanelKeepsTheFirst();
    void settingsAreStoredOnOk();
    void dialogTakesItsShareOfTheDesktop();

private:
    // The -1 defaults survive only when the query yields no row. A NULL column and a stored 0 both
    // read as 0, which is the value the tests expect for a panel without a logo.
    struct Logo
    {
        int imageId = -1;
        int align = -1;
    };
    // Index 0 reads the first panel's columns; any other index reads the second panel's.
    Logo storedLogo(int index);
    int imageRows();
    QByteArray imageBlob(int id);
    QString writePicture(const QSize& size);
    void insertLogo(PLVLogoPanel* panel, const QString& file);
    // Stores a logo on both panels through the dialog.
    void storeTwoLogos();

    std::unique_ptr<PLVMainWindow> m_window;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPLVLogoDialog::init()
{
    // The window before goes first: it closes the project connection that the new one opens.
    m_window.reset();
    m_window.reset(new PLVTestMainWindow);
    m_dir.reset(new QTemporaryDir);
}

void TestPLVLogoDialog::cleanup()
{
    // Has to run while the window still holds the project connection, so it comes before the
    // reset. cleanup also runs after a test that returned early on a failed check, so the trigger
    // cannot outlive its test; IF EXISTS covers the tests that never create it.
    QSqlQuery(PLVProject::database()).exec("DROP TRIGGER IF EXISTS refuse_logo2");
    m_window.reset();
    m_dir.reset();
}

TestPLVLogoDialog::Logo TestPLVLogoDialog::storedLogo(int index)
{
    QSqlQuery query(PLVProject::database());
    query.exec(index == 0 ? "SELECT logo_image_id, logo_align FROM plv"
                          : "SELECT logo2_image_id, logo2_align FROM plv");
    Logo logo;
    if (query.next()) {
        logo.imageId = query.value(0).toInt();
        logo.align = query.value(1).toInt();
    }
    return logo;
}

int TestPLVLogoDialog::imageRows()
{
    QSqlQuery query(PLVProject::database());
    query.exec("SELECT COUNT(*) FROM image");
    // -1 marks a failed query, so it cannot be mistaken for the 0 of an empty table.
    return query.next() ? query.value(0).toInt() : -1;
}

QByteArray TestPLVLogoDialog::imageBlob(int id)
{
    QSqlQuery query(PLVProject::database());
    query.prepare("SELECT image FROM image WHERE id = ?");
    query.addBindValue(id);
    query.exec();
    // An id without a row gives an empty array; replacedLogoDeletesTheOldRow relies on this to see
    // that the old row is gone.
    return query.next() ? query.value(0).toByteArray() : QByteArray();
}

QString TestPLVLogoDialog::writePicture(const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    // A QImage built from a size and format has uninitialised pixels, so it is filled before it is
    // saved.
    picture.fill(Qt::darkCyan);
    // The size is part of the name, so pictures of different sizes can exist side by side in one
    // test: 300 x 100 becomes logo-300x100.png. A second picture of the same size would overwrite
    // the first.
    const QString file = m_dir->filePath(QStringLiteral("logo-%1x%2.png")
                                             .arg(size.width())
                                             .arg(size.height()));
    picture.save(file);
    return file;
}

void TestPLVLogoDialog::insertLogo(PLVLogoPanel* panel, const QString& file)
{
    // The answer is arranged before the click, because the click is what opens the file dialog.
    plvAnswerFileDialog(file);
    QTest::mouseClick(panel->pbAppend, Qt::LeftButton);
}

void TestPLVLogoDialog::storeTwoLogos()
{
    PLVLogoDialog dialog(m_window.get());
    insertLogo(dialog.panel1, writePicture(QSize(300, 100)));
    insertLogo(dialog.panel2, writePicture(QSize(100, 300)));
    QTest::mouseClick(dialog.pbOk, Qt::LeftButton);
    QVERIFY(storedLogo(0).imageId > 0);
    QVERIFY(storedLogo(1).imageId > 0);
    // Saving the logos marks the project as modified. Clearing the flag here lets a later check of
    // it speak only for the dialog that the test itself opens.
    g_projectModified = false;
}

// Alignments are stored as 1 for left, 2 for centre and 3 for right. No row picks one, so the
// first panel is expected to start at left and the second at right.
void TestPLVLogoDialog::insertedLogoIsStoredByThePictureRules_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<QSize>("thumbnail");
    QTest::addColumn<int>("align");
    QTest::addColumn<QString>("checked");

    // The longer side is limited to 1000 for the stored picture and 240 for the thumbnail, keeping
    // the proportions: 3000 x 1500 becomes 1000 x 500 and 240 x 120.
    QTest::newRow("large on the first tab") << 0 << QSize(3000, 1500) << QSize(1000, 500)
                                            << QSize(240, 120) << 1 << "Links";
    // A small picture is stored at its own size, but its thumbnail is still scaled up to 240 on
    // the longer side: 100 x 50 becomes 240 x 120.
    QTest::newRow("small on the second tab") << 1 << QSize(100, 50) << QSize(100, 50)
                                             << QSize(240, 120) << 3 << "Rechts";
    // A long thin strip keeps one pixel across
    QTest::newRow("wide strip") << 0 << QSize(3001, 2) << QSize(1000, 1) << QSize(240, 1) << 1
                                << "Links";
    // Plain scaling would give a thumbnail width of 2 * 240 / 3001, about 0.16, which rounds to 0
    // and leaves no picture at all. The expected width is therefore 1.
    QTest::newRow("tall strip") << 1 << QSize(2, 3001) << QSize(1, 1000) << QSize(1, 240) << 3
                                << "Rechts";
}

void TestPLVLogoDialog::insertedLogoIsStoredByThePictureRules()
{
    QFETCH(int, panel);
    QFETCH(QSize, picture);
    QFETCH(QSize, stored);
    QFETCH(QSize, thumbnail);
    QFETCH(int, align);
    QFETCH(QString, checked);

    PLVLogoDialog dialog(m_window.get());
    PLVLogoPanel* target = panel == 0 ? dialog.panel1 : dialog.panel2;
    insertLogo(target, writePicture(picture));
    // Shrunk while it is read, as a photo is, and shown.
    QCOMPARE(target->image.size(), stored);
    const auto* preview = qobject_cast<QLabel*>(target->scrollArea->widget());
    QVERIFY(preview && !preview->pixmap(Qt::ReturnByValue).isNull());
    QRadioButton* on = target->rbLeft->isChecked()     ? target->rbLeft
                       : target->rbCenter->isChecked() ? target->rbCenter
                                                       : target->rbRight;
    QCOMPARE(on->text(), checked);
    QTest::mouseClick(dialog.pbOk, Qt::LeftButton);

    const Logo logo = storedLogo(panel);
    QVERIFY(logo.imageId > 0);
    QCOMPARE(logo.align, align);
    QSqlQuery query(PLVProject::database());
    query.prepare("SELECT image_width, image_height, thumbnail_width, thumbnail_height, "
                  "image_ct, thumbnail FROM image WHERE id = ?");
    query.addBindValue(logo.imageId);
    QVERIFY(query.exec() && query.next());
    QCOMPARE(QSize(query.value(0).toInt(), query.value(1).toInt()), stored);
    QCOMPARE(QSize(query.value(2).toInt(), query.value(3).toInt()), thumbnail);
    QCOMPARE(query.value(4).toString(), QStringLiteral("image/jpeg"));
    // Decoding the stored bytes shows that the pictures really have the sizes their columns claim.
    QCOMPARE(QImage::fromData(query.value(5).toByteArray()).size(), thumbnail);
    QCOMPARE(QImage::fromData(imageBlob(logo.imageId)).size(), stored);
    QVERIFY(g_projectModified);
    // 1 - panel is the other panel, which was left empty and must not gain a logo on OK.
    QCOMPARE(storedLogo(1 - panel).imageId, 0);
}

void TestPLVLogoDialog::unreadableLogoIsRefusedWithAMessage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("data");

    const QByteArray photo = PLVTestPictures::jpeg(PLVTestPictures::photoLike(QSize(1000, 666)));
    QTest::newRow("JPEG cut at half") << "logo.jpg" << photo.left(photo.size() / 2);
    // The cut uses half the length of the untouched photo, not of the lengthened one. 0xDA is the
    // JPEG marker that starts the scan.
    QTest::newRow("JPEG with two stray bytes before its scan, cut at half")
        << "logo.jpg" << PLVTestPictures::insertedBefore(photo, 0xDA, "xx").left(photo.size() / 2);
    // The content decides, not the extension: a .png name does not make this readable.
    QTest::newRow("PDF named .png")
        << "logo.png" << QByteArray("%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\n%%EOF\n");
}

void TestPLVLogoDialog::unreadableLogoIsRefusedWithAMessage()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, data);
    const QString file = m_dir->filePath(name);
    QVERIFY(PLVTestPictures::writeFile(file, data));
    // With logos already stored, the test can show that a refused file leaves the existing picture
    // alone.
    storeTwoLogos();
    const Logo before = storedLogo(0);
    const QByteArray blob = imageBlob(before.imageId);
    const int rows = imageRows();

    // Must exist before the click that raises the message box.
    PLVMessageBoxAnswerer answerer;
    PLVLogoDialog dialog(m_window.get());
    const QSize shown = dialog.panel1->image.size();
    insertLogo(dialog.panel1, file);
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().first().text,
             QString("Das Logo %1 konnte nicht importiert werden.")
                 .arg(QDir::toNativeSeparators(file)));
    // The panel keeps the logo it showed, and OK stores nothing.
    QCOMPARE(dialog.panel1->image.size(), shown);
    QCOMPARE(dialog.panel1->imageId, before.imageId);
    QTest::mouseClick(dialog.pbOk, Qt::LeftButton);
    QCOMPARE(storedLogo(0).imageId, before.imageId);
    // The id alone would not reveal a row rewritten in place, so the bytes are compared too.
    QCOMPARE(imageBlob(before.imageId), blob);
    QCOMPARE(imageRows(), rows);
    QVERIFY(!g_projectModified);
}

void TestPLVLogoDialog::removedLogoDeletesItsRowOnOk()
{
    storeTwoLogos();
    const int rows = imageRows();
    PLVLogoDialog dialog(m_window.get());
    // The click only empties the panel; the row stays in the image table until OK, as the Cancel
    // test shows.
    QTest::mouseClick(dialog.panel1->pbDelete, Qt::LeftButton);
    QVERIFY(dialog.panel1->image.isNull());
    QTest::mouseClick(dialog.pbOk, Qt::LeftButton);
    QCOMPARE(storedLogo(0).imageId, 0);
    QCOMPARE(storedLogo(0).align, 0);
    QCOMPARE(imageRows(), rows - 1);
    QVERIFY(storedLogo(1).imageId > 0);
}

void TestPLVLogoDialog::cancelAndReturnChangeNothing()
{
    storeTwoLogos();
    const Logo before = storedLogo(0);
    const int rows = imageRows();
    {
        PLVLogoDialog dialog(m_window.get());
        QTest::mouseClick(dialog.panel1->pbDelete, Qt::LeftButton);
        insertLogo(dialog.panel2, writePicture(QSize(50, 50)));
        dialog.sbLogoHeight->setValue(40);
        QTest::mouseClick(dialog.pbCancel, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    {
        // Cancel is the default button: Return on the spin box cancels.
        PLVLogoDialog dialog(m_window.get());
        // QDialog passes Return on only to a default button that is visible, so this dialog has to
        // be shown, while the block above can click without that.
        dialog.show();
        QTest::mouseClick(dialog.panel1->pbDelete, Qt::LeftButton);
        dialog.sbLogoHeight->setFocus();
        QTest::keyClick(dialog.sbLogoHeight, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    QCOMPARE(storedLogo(0).imageId, before.imageId);
    QCOMPARE(imageRows(), rows);
    // The 40 entered in the first dialog must not have reached the settings.
    QCOMPARE(QSettings().value("Logo/LogoPrintHeight").toInt(), 25);
    QVERIFY(!g_projectModified);
}

void TestPLVLogoDialog::unchangedOkWritesNothing()
{
    storeTwoLogos();
    const Logo first = storedLogo(0);
    const Logo second = storedLogo(1);
    const QByteArray blob = imageBlob(first.imageId);
    const int rows = imageRows();
    // The second round opens a dialog on what the first OK left behind, so a picture that was
    // encoded anew on each OK would show up as changed bytes.
    for (int round = 0; round < 2; ++round) {
        PLVLogoDialog dialog(m_window.get());
        QTest::mouseClick(dialog.pbOk, Qt::LeftButton);
    }
    QCOMPARE(storedLogo(0).imageId, first.imageId);
    QCOMPARE(storedLogo(1).imageId, second.imageId);
    QCOMPARE(imageBlob(first.imageId), blob);
    QCOMPARE(imageRows(), rows);
    QVERIFY(!g_projectModified);
}

void TestPLVLogoDialog::alignmentOnlyChangeKeepsThePicture()
{
    storeTwoLogos();
    const Logo before = storedLogo(0);
    PLVLogoDialog dialog(m_window.get());
    dialog.show();
    // A resize shows the stored alignment again.
    QTest::mouseClick(dialog.panel1->rbCenter, Qt::LeftButton);
    dialog.resize(dialog.size() + QSize(20, 20));
    // The resize may take effect only once events are processed, so the check is retried. It also
    // discards the click on centre, which is why centre is clicked again before OK.
    QTRY_VERIFY(dialog.panel1->rbLeft->isChecked());
    QTest::mouseClick(dialog.panel1->rbCenter, Qt::LeftButton);
    QTest::mouseClick(dialog.pbOk, Qt::LeftButton);
    QCOMPARE(storedLogo(0).imageId, before.imageId);
    QCOMPARE(storedLogo(0).align, 2);
    QVERIFY(g_projectModified);
}

void TestPLVLogoDialog::replacedLogoDeletesTheOldRow()
{
    storeTwoLogos();
    const Logo before = storedLogo(1);
    const int rows = imageRows();
    PLVLogoDialog dialog(m_window.get());
    insertLogo(dialog.panel2, writePicture(QSize(80, 40)));
    QTest::mouseClick(dialog.pbOk, Qt::LeftButton);
    QVERIFY(storedLogo(1).imageId != before.imageId);
    QVERIFY(imageBlob(before.imageId).isEmpty());
    // One row added and one deleted leave the count as it was.
    QCOMPARE(imageRows(), rows);
}

void TestPLVLogoDialog::failedSecondPanelKeepsTheFirst()
{
    // The trigger fires only for updates that set logo2_image_id, so the first panel's update
    // passes and the second's fails. In SQLite, RAISE(ABORT) undoes the statement but leaves the
    // surrounding transaction open, so the rollback is up to the caller.
    QVERIFY(QSqlQuery(PLVProject::database())
                .exec("CREATE TRIGGER refuse_logo2 BEFORE UPDATE OF logo2_image_id ON plv "
                      "BEGIN SELECT RAISE(ABORT, 'logo refused'); END"));
    const int rows = imageRows();
    PLVMessageBoxAnswerer answerer;
    PLVLogoDialog dialog(m_window.get());
    insertLogo(dialog.panel1, writePicture(QSize(300, 100)));
    insertLogo(dialog.panel2, writePicture(QSize(100, 300)));
    QTest::mouseClick(dialog.pbOk, Qt::LeftButton);
    // The dialog still closes as accepted; the failure is reported by a single message that names
    // updatePLV.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(answerer.count(), 1);
    QVERIFY2(answerer.boxes().first().text.contains("updatePLV"), qPrintable(answerer.summary()));
    QVERIFY(storedLogo(0).imageId > 0);
    QCOMPARE(storedLogo(1).imageId, 0);
    // The second picture's row went with its rolled-back transaction.
    QCOMPARE(imageRows(), rows + 1);
    // No transaction may be left open after the failure. The update that follows shows that the
    // project still accepts writes; it sets logo_align, which the trigger does not watch.
    QCOMPARE(m_window->project()->transactionDepth(), 0);
    QVERIFY(QSqlQuery(PLVProject::database()).exec("UPDATE plv SET logo_align = 3"));
}

void TestPLVLogoDialog::settingsAreStoredOnOk()
{
    // 120 lies above the spin box's range, so the dialog shows 99, and OK writes the limited value
    // back to the settings.
    QSettings().setValue("Logo/LogoPrintHeight", 120);
    PLVLogoDialog dialog(m_window.get());
    QCOMPARE(dialog.sbLogoHeight->value(), 99);
    QVERIFY(dialog.cbLogosUnderHeader->isChecked());
    dialog.cbLogosUnderHeader->setChecked(false);
    QTest::mouseClick(dialog.pbOk, Qt::LeftButton);
    QCOMPARE(QSettings().value("Logo/LogoPrintHeight").toInt(), 99);
    QCOMPARE(QSettings().value("Logo/printLogosUnderHeader").toBool(), false);
    // The static readers need no dialog and must return what OK has just stored.
    QCOMPARE(PLVLogoDialog::logoPrintHeight(), 99);
    QVERIFY(!PLVLogoDialog::printLogosUnderHeader());
}

void TestPLVLogoDialog::dialogTakesItsShareOfTheDesktop()
{
    PLVLogoDialog dialog(m_window.get());
    dialog.show();
    // The expected size is 40 percent of the available width and 30 percent of its height, with
    // fractions cut off: a width of 1366 gives 546.
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    // The layout's minimum wins on a small screen.
    const QSize expected(qMax(int(desktop.width() * 0.4), dialog.minimumSizeHint().width()),
                         qMax(int(desktop.height() * 0.3), dialog.minimumSizeHint().height()));
    QCOMPARE(dialog.size(), expected);
    // A size set by hand lasts only until the dialog is hidden; showing it again restores the
    // computed size.
    dialog.resize(expected + QSize(100, 100));
    dialog.hide();
    dialog.show();
    QCOMPARE(dialog.size(), expected);
}

PLV_REGISTER_TEST(TestPLVLogoDialog)
#include "TestPLVLogoDialog.moc"
