/*
 * Runs the size dialog through its own spin box and buttons, while a PLVMessageBoxAnswerer presses
 * the buttons of the message boxes and records what they said. The checks then compare the stored
 * setting, the widths in the project database, the backup on disk and the recorded boxes. init()
 * gives each data row a fresh project and empty settings, but the temporary directory lives as
 * long as the test object, so files of earlier rows are still there. Answers have to be queued
 * before OK is clicked, since the boxes come up during that click.
 */
#include "PLVFileOperations.h"
#include "PLVGlobals.h"
#include "PLVProject.h"
#include "PLVSettingsImageSizeDialog.h"
#include "PLVSqlTableModel.h"
#include "PLVTestHelper.h"
#include "PLVTestPictures.h"
#include "PLVTestRegistry.h"
#include "PLVTestSmallVolume.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

// The photo and plan size dialog on a project with three photos of 1000 x 1000: the limit it
// stores, the question on lowering it, the backup copy and the shrinking.
class TestPLVSettingsImageSizeDialog : public QObject
{
    Q_OBJECT
private slots:
    // QTest calls init() before and cleanup() after each data row, not just once per test
    // function.
    void init();
    void cleanup();

    // QTest pairs the slots by name: the _data slot fills a table, and the slot without the suffix
    // runs once per row of it.
    void savingTheLimit_data();
    void savingTheLimit();
    void defaultButtonOnlyFillsIn_data();
    void defaultButtonOnlyFillsIn();
    void oneLargerPhotoIsNamedInTheSingular_data();
    void oneLargerPhotoIsNamedInTheSingular();
    void failedBackupShrinksNothing();
    void failedShrinkingIsToldWithWhatWasShrunk_data();
    void failedShrinkingIsToldWithWhatWasShrunk();

private:
    // Counts photos strictly wider than the given width, so one shrunk to exactly 800 no longer
    // counts for 800.
    int photosWiderThan(int width) const;
    static int widerThan(const QString& table, int width);

    // Shared by all tests of this object and emptied by none of them, so a file name used twice
    // meets the older file.
    QTemporaryDir m_dir;
    PLVProject* m_project = nullptr;
    PLVMessageBoxAnswerer* m_answers = nullptr;
};

// A QVERIFY that fails in here makes QTest skip the test function, so the tests can rely on an
// open project with three photos.
void TestPLVSettingsImageSizeDialog::init()
{
    // Both the settings and the modified flag outlive a single test. Without the reset, a limit
    // stored by one row would be the starting value of the next.
    QSettings().clear();
    g_projectModified = false;
    // The tests queue an answer for the question only; the notices that follow it are left to the
    // Ok given here.
    m_answers = new PLVMessageBoxAnswerer(QMessageBox::Ok, this);
    m_project = new PLVProject(this);
    QVERIFY(m_project->createProject());
    const QString photo = m_dir.filePath("foto.jpg");
    QVERIFY(PLVTestPictures::writeFile(
        photo, PLVTestPictures::jpeg(PLVTestPictures::quarters(QSize(1000, 1000)))));
    // The same file is read in three times, which gives three rows of equal width. A limit below
    // 1000 therefore concerns all three and a limit of 1000 or more concerns none.
    for (int i = 0; i < 3; ++i)
        QVERIFY(m_project->createImageFromFile(photo) > 0);
}

// Both objects have the test object as parent, which would free them only after the last test.
// They are deleted here so that no old project or answerer is around in the next row. The answerer
// goes last and is still there while the project closes.
void TestPLVSettingsImageSizeDialog::cleanup()
{
    m_project->closeProject();
    delete m_project;
    delete m_answers;
    g_projectModified = false;
}

int TestPLVSettingsImageSizeDialog::photosWiderThan(int width) const
{
    return widerThan("image", width);
}

// Works for both picture tables because their width column is named after the table. With "image"
// the text becomes SELECT COUNT(*) FROM image WHERE image_width > ?.
int TestPLVSettingsImageSizeDialog::widerThan(const QString& table, int width)
{
    QSqlQuery query(PLVProject::database());
    // A table or column name cannot be a bound value in SQL, so it is put into the text; arg()
    // replaces both places marked %1. The width is bound as usual.
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %1_width > ?").arg(table));
    query.addBindValue(width);
    // A failing query gives -1, which no caller expects, so it shows up as a failed comparison and
    // not as "no larger photos".
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

// An empty answer means that no box may appear at all, and an empty backup means that no backup
// file is looked for.
void TestPLVSettingsImageSizeDialog::savingTheLimit_data()
{
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("shrunk");
    QTest::addColumn<QString>("backup");
    // This row has to run before any other that makes a backup of projekt.plp. It expects
    // .Backup.1 to be free and .Backup.2 to be missing, and the .Backup.1 it makes stays in the
    // shared directory.
    QTest::newRow("lowered, with backup") << true << 800 << "Bestehende Fotos verkleinern" << 3
                                          << ".Backup.1";
    // Refusing concerns the existing photos only: the new limit of 800 is stored all the same.
    QTest::newRow("lowered, refused") << true << 800 << "Abbrechen" << 0 << "";
    // A project that was never saved has no file to copy, yet its photos are shrunk.
    QTest::newRow("lowered, never saved") << false << 800 << "Bestehende Fotos verkleinern" << 3
                                          << "";
    QTest::newRow("raised") << true << 1200 << "" << 0 << "";
}

// The width check uses 800 in each row, also in the one that raises the limit. There shrunk is 0
// and all three photos of 1000 still count.
void TestPLVSettingsImageSizeDialog::savingTheLimit()
{
    QFETCH(bool, saved);
    QFETCH(int, limit);
    QFETCH(QString, answer);
    QFETCH(int, shrunk);
    QFETCH(QString, backup);
    const QString file = m_dir.filePath("projekt.plp");
    if (saved) {
        QCOMPARE(m_project->save(file), 0);
        // A backup of an earlier shrinking is there already.
        QFile earlier(file + ".Backup");
        // Opening for writing creates the empty file, which takes the plain name and forces the
        // dialog on to a numbered one.
        QVERIFY(earlier.open(QIODevice::WriteOnly));
    }
    // The starting limit equals the photos' width, so none is too large until the limit goes down.
    QSettings().setValue("Foto/Imagesize", 1000);
    if (!answer.isEmpty())
        m_answers->enqueueButtonText(answer);

    PLVSettingsImageSizeDialog dialog(PLVSettingsImageSizeDialog::PhotoSize, m_project, nullptr);
    dialog.show();
    QCOMPARE(dialog.findChild<QSpinBox*>()->value(), 1000);
    dialog.findChild<QSpinBox*>()->setValue(limit);
    dialog.findChild<QPushButton*>("okButton")->click();

    // Holds for each row, whatever was answered to the question.
    QCOMPARE(QSettings().value("Foto/Imagesize").toInt(), limit);
    // With three photos shrunk 3 - 3 = 0 are left above 800; after a refusal 3 - 0 = 3 are.
    QCOMPARE(photosWiderThan(800), 3 - shrunk);
    // Raising the limit ends here. There is no recorded box, so first() below would have nothing
    // to return.
    if (answer.isEmpty()) {
        QCOMPARE(m_answers->count(), 0);
        return;
    }
    const PLVMessageBoxAnswerer::Box question = m_answers->boxes().first();
    QCOMPARE(question.title, QStringLiteral("Fotogröße"));
    QVERIFY(question.text.contains("3 bestehende Fotos sind größer"));
    // The question speaks of a backup exactly when the project has a file.
    QCOMPARE(question.text.contains("Backup"), saved);
    if (!backup.isEmpty()) {
        // The number goes up by one from the name already taken: .Backup exists, so the copy is
        // .Backup.1 and .Backup.2 must not appear.
        QVERIFY(QFile::exists(file + backup));
        QVERIFY(!QFile::exists(file + ".Backup.2"));
        // The message shows the path with the separators of the platform, so the expected path is
        // converted the same way.
        QVERIFY(m_answers->boxes().last().text.contains(
            QDir::toNativeSeparators(file + backup)));
    }
    // The closing message points to the database cleanup, and the project counts as modified
    // because the pictures in it have changed.
    if (shrunk > 0) {
        QVERIFY(m_answers->boxes().last().text.contains("Datei->Datenbank bereinigen"));
        QVERIFY(g_projectModified);
    }
}

// The mode is passed as int, which QTest can hold in a column without registering the enum as a
// metatype.
void TestPLVSettingsImageSizeDialog::defaultButtonOnlyFillsIn_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("standard");
    QTest::newRow("plans") << int(PLVSettingsImageSizeDialog::PlanSize) << "Plans/Plansize"
                           << 5000;
    QTest::newRow("photos") << int(PLVSettingsImageSizeDialog::PhotoSize) << "Foto/Imagesize"
                            << 1000;
}

// The stored 700 differs from both defaults, so the jump to 5000 or 1000 is visible, and so is a
// setting written too early.
void TestPLVSettingsImageSizeDialog::defaultButtonOnlyFillsIn()
{
    QFETCH(int, mode);
    QFETCH(QString, key);
    QFETCH(int, standard);
    QSettings().setValue(key, 700);
    PLVSettingsImageSizeDialog dialog(mode, m_project, nullptr);
    dialog.show();
    auto* box = dialog.findChild<QSpinBox*>();
    QCOMPARE(box->value(), 700);
    dialog.findChild<QPushButton*>("defaultButton")->click();
    QCOMPARE(box->value(), standard);
    // The spin box does not go below 300 and lifts the 100 to that.
    box->setValue(100);
    QCOMPARE(box->value(), 300);
    // Cancel drops both the default filled in and the later 300; the setting still holds 700.
    dialog.findChild<QPushButton*>("cancelButton")->click();
    QCOMPARE(QSettings().value(key).toInt(), 700);
}

// The cancel column is needed because the answerer finds the button by its label, which changes
// with the language.
void TestPLVSettingsImageSizeDialog::oneLargerPhotoIsNamedInTheSingular_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("count");

    QTest::newRow("German") << "plv_de" << "Abbrechen"
                            << "1 bestehendes Foto ist größer als die aktuelle Einstellung. "
                               "Soll dieses Foto verkleinert werden?";
    QTest::newRow("English") << "plv_en" << "Cancel"
                             << "1 existing photo is larger than the current setting. Do you "
                                "want to reduce this photo?";
    QTest::newRow("Spanish") << "plv_es" << "Cancelar"
                             << "1 foto existente es mayor que la configuración actual. ¿Desea "
                                "reducir esta foto?";
}

void TestPLVSettingsImageSizeDialog::oneLargerPhotoIsNamedInTheSingular()
{
    QFETCH(QString, translation);
    QFETCH(QString, cancel);
    QFETCH(QString, count);

    QTranslator translator;
    QVERIFY(translator.load(translation,
                            QCoreApplication::applicationDirPath() + "/../Translations"));
    // Has to come before the dialog is built, so that its texts and those of the question are
    // looked up in this language.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QSqlQuery query(PLVProject::database());
    QVERIFY(query.exec("SELECT id FROM image ORDER BY id"));
    // The ids are collected first, so that the deletions do not run while the query is still
    // stepping through the same table.
    QList<int> ids;
    while (query.next())
        ids << query.value(0).toInt();
    QCOMPARE(ids.size(), 3);
    // Two of the three photos go, which leaves exactly one above 800 and calls for the singular.
    QVERIFY(m_project->deleteImage(ids.at(0)) && m_project->deleteImage(ids.at(1)));
    QSettings().setValue("Foto/Imagesize", 1000);
    m_answers->enqueueButtonText(cancel);

    PLVSettingsImageSizeDialog dialog(PLVSettingsImageSizeDialog::PhotoSize, m_project, nullptr);
    dialog.show();
    dialog.findChild<QSpinBox*>()->setValue(800);
    dialog.findChild<QPushButton*>("okButton")->click();
    // Taken out before the checks, since a failing one leaves the function at once.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(m_answers->count(), 1);
    QVERIFY2(m_answers->boxes().first().text.contains(count),
             qPrintable(m_answers->boxes().first().text));
    // The question was answered with cancel, so the one photo keeps its width of 1000.
    QCOMPARE(photosWiderThan(800), 1);
}

// Shrinking cannot be undone: when the backup asked for cannot be made, nothing is shrunk.
void TestPLVSettingsImageSizeDialog::failedBackupShrinksNothing()
{
    const QString file = m_dir.filePath("projekt.plp");
    QCOMPARE(m_project->save(file), 0);
    // Nothing can be written under the backup's name.
    const QString backup = PLVSettingsImageSizeDialog::backupFileName(file);
    // A directory under the temporary name keeps a file of that name from being created, so
    // writing the backup fails. The name is asked for before the dialog runs, while the same
    // backup name is still free.
    QVERIFY(QDir().mkdir(PLVFileOperations::temporaryName(backup)));
    QSettings().setValue("Foto/Imagesize", 1000);
    m_answers->enqueueButtonText("Bestehende Fotos verkleinern");

    PLVSettingsImageSizeDialog dialog(PLVSettingsImageSizeDialog::PhotoSize, m_project, nullptr);
    dialog.show();
    dialog.findChild<QSpinBox*>()->setValue(800);
    dialog.findChild<QPushButton*>("okButton")->click();

    QCOMPARE(photosWiderThan(800), 3);
    QVERIFY(!g_projectModified);
    QVERIFY(!QFile::exists(backup));
    const PLVMessageBoxAnswerer::Box failure = m_answers->boxes().last();
    QCOMPARE(failure.title, QStringLiteral("Dateifehler"));
    QCOMPARE(failure.text, QStringLiteral("Die Backup-Datei %1 konnte nicht erstellt werden.\n"
                                          "Die bestehenden Fotos wurden nicht verkleinert.")
                               .arg(QDir::toNativeSeparators(backup)));
    // The failure must be the outcome told to the user; no box may report success as well.
    QVERIFY2(!m_answers->summary().contains("erfolgreich"), qPrintable(m_answers->summary()));
}

// The text column holds the start of the message only. Its end, the line about the backup, depends
// on the file name and is checked in the test.
void TestPLVSettingsImageSizeDialog::failedShrinkingIsToldWithWhatWasShrunk_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("shrunk");
    QTest::addColumn<QString>("text");
    const int photos = PLVSettingsImageSizeDialog::PhotoSize;
    const int plans = PLVSettingsImageSizeDialog::PlanSize;
    // Room for the backup of the project file, none for the shrinking.
    QTest::newRow("photos on a full volume")
        << photos << "full volume" << 0
        << "Es ist ein Fehler aufgetreten.\nDie Größe der bestehenden Fotos konnte nicht "
           "geändert werden.\n\ndatabase or disk is full";
    QTest::newRow("plans on a full volume")
        << plans << "full volume" << 0
        << "Es ist ein Fehler aufgetreten.\nDie Größe der bestehenden Pläne konnte nicht "
           "geändert werden.\n\ndatabase or disk is full";
    QTest::newRow("the third photo is refused")
        << photos << "third refused" << 2
        << "Es ist sind Fehler aufgetreten.\nDie Größe von 1 bestehenden Fotos konnte nicht "
           "geändert werden.\n2 bestehende Fotos wurden verkleinert.\n\ngesperrt";
    // The plan goes back to its size with its markers.
    QTest::newRow("the markers of the third plan cannot be moved")
        << plans << "third refused" << 2
        << "Es ist sind Fehler aufgetreten.\nDie Größe von 1 bestehenden Pläne konnte nicht "
           "geändert werden.\n2 bestehende Pläne wurden verkleinert.\n\ngesperrt";
}

// Sets up the pictures, saves, puts the fault in place and only then lowers the limit. The order
// matters: saving and the backup have to succeed, and just the shrinking may fail.
void TestPLVSettingsImageSizeDialog::failedShrinkingIsToldWithWhatWasShrunk()
{
    QFETCH(int, mode);
    QFETCH(QString, fault);
    QFETCH(int, shrunk);
    QFETCH(QString, text);
    const bool plans = mode == PLVSettingsImageSizeDialog::PlanSize;
    const QString table = plans ? QStringLiteral("plan") : QStringLiteral("image");
    QList<int> ids;
    QSqlQuery query(PLVProject::database());
    QVERIFY(query.exec("SELECT id FROM image ORDER BY id"));
    while (query.next())
        ids << query.value(0).toInt();
    // Overwritten in each pass of the loop below, so it ends as the entry of the third plan, the
    // one that gets the marker.
    int lastPlanInfo = -1;
    if (plans) {
        ids.clear();
        const QString picture = m_dir.filePath("plan.jpg");
        QVERIFY(PLVTestPictures::writeFile(
            picture, PLVTestPictures::jpeg(PLVTestPictures::quarters(QSize(1000, 1000)))));
        for (int i = 0; i < 3; ++i) {
            ids << m_project->storePlanFromFile(picture, -1, false, 0);
            QVERIFY(ids.last() > 0);
            const int row = m_project->appendPlanInfo(ids.last(), "EG", "", QDate());
            lastPlanInfo = m_project->planInfoModel()->value(row, "id").toInt();
        }
        QVERIFY(m_project->planInfoModel()->submitChanges());
        // The only marker in the project sits on the third plan at 500, 400. The first two plans
        // have none to move and so do not meet the trigger.
        m_project->appendMarker(1, 500, 400, 1, 0, "#ff0000", "#000000", 2, 0, 0, lastPlanInfo,
                                0);
        QVERIFY(m_project->markerModel()->submitChanges());
    }
    QCOMPARE(ids.size(), 3);

    std::unique_ptr<PLVTestSmallVolume> volume;
    // Each row saves under its own name, so the plain .Backup is free and the expected backup has
    // no number.
    QString file = m_dir.filePath(QStringLiteral("%1.plp").arg(QTest::currentDataTag()));
    if (fault == "full volume") {
        // The small volume may not be available on a machine; the row is then skipped, not failed.
        volume.reset(new PLVTestSmallVolume(4 * 1024 * 1024));
        if (!volume->isMounted())
            QSKIP(qPrintable(volume->skipReason()));
        file = volume->filePath("Haus.plp");
    }
    QCOMPARE(m_project->save(file), 0);
    if (volume) {
        // Rounds the file size up to whole blocks of 4096 and adds two. A file of 10000 bytes
        // gives (10000 + 4095) / 4096 = 3, and (3 + 2) * 4096 = 20480 is passed on.
        const qint64 pages = (QFileInfo(file).size() + 4095) / 4096;
        QVERIFY(volume->fill((pages + 2) * 4096));
    } else {
        // For photos the trigger refuses only the row with the last id, so the first two go
        // through. For plans it refuses any change of a marker. RAISE(ABORT) undoes the statement
        // and hands its text to the caller, which is how "gesperrt" gets into the message.
        const QString refused = plans ? QStringLiteral("UPDATE ON marker")
                                      : QStringLiteral("UPDATE ON image WHEN OLD.id = %1")
                                            .arg(ids.last());
        QVERIFY(query.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE %1 BEGIN SELECT "
                                          "RAISE(ABORT, 'gesperrt'); END")
                               .arg(refused)));
    }
    QSettings().setValue(plans ? "Plans/Plansize" : "Foto/Imagesize", 1000);
    m_answers->enqueueButtonText(plans ? "Bestehende Pläne verkleinern"
                                       : "Bestehende Fotos verkleinern");

    {
        // The block ends the dialog before the results are checked and the project is closed.
        PLVSettingsImageSizeDialog dialog(mode, m_project, nullptr);
        dialog.show();
        dialog.findChild<QSpinBox*>()->setValue(800);
        dialog.findChild<QPushButton*>("okButton")->click();
    }

    QCOMPARE(widerThan(table, 800), 3 - shrunk);
    // A run that shrank nothing must not leave the project marked as modified.
    QCOMPARE(g_projectModified, shrunk > 0);
    // One message for the whole run, after the question (and maybe the progress notice).
    const PLVMessageBoxAnswerer::Box told = m_answers->boxes().last();
    QCOMPARE(m_answers->summary().count(QStringLiteral("Fehler: ")), 1);
    QCOMPARE(told.title, QStringLiteral("Fehler"));
    QVERIFY2(told.text.startsWith(text), qPrintable(told.text));
    QVERIFY2(told.text.endsWith(QStringLiteral("Die Backup-Datei %1 wurde erstellt.")
                                    .arg(QDir::toNativeSeparators(file + ".Backup"))),
             qPrintable(told.text));
    QVERIFY(QFile::exists(file + ".Backup"));
    if (plans && shrunk > 0) {
        QVERIFY(query.exec(QStringLiteral("SELECT pos_x, pos_y FROM marker WHERE plan_info_id = %1")
                               .arg(lastPlanInfo)));
        QVERIFY(query.next());
        // Shrinking from 1000 to 800 would have moved the marker to 400, 320. The old position
        // shows that the plan and its marker went back together.
        QCOMPARE(query.value(0).toDouble(), 500.0);
        QCOMPARE(query.value(1).toDouble(), 400.0);
        // The model may not keep the refused position as a pending edit, or a later submit would
        // write it.
        QVERIFY(!m_project->markerModel()->isDirty());
    }
    // The project leaves the volume before it goes.
    g_projectModified = false;
    QVERIFY(m_project->closeProject());
}

PLV_REGISTER_TEST(TestPLVSettingsImageSizeDialog)
#include "TestPLVSettingsImageSizeDialog.moc"
