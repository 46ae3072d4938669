/*
 * Runs the diary import against a real project window and checks the outcome by querying the
 * project's database and the recorded message boxes. The tests share one pattern: change the diary
 * or the project, queue the answers for the dialogs to come, start an import, then compare rows,
 * meta entries and g_projectModified. Queueing comes first because the import blocks in modal
 * dialogs, and the queue is used up in order, so a missing or extra answer shifts those after it.
 * The diary is changed on disk through its own helper, so the import meets the change as it would
 * one made by another program.
 */
#include "PLVFileOperations.h"
#include "PLVGlobals.h"
#include "PLVImportFromAppDialog.h"
#include "PLVImportWindowFixture.h"
#include "PLVInitialImportDialog.h"
#include "PLVMainWindow.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"
#include "PLVTestSmallVolume.h"
#include "PLVVelbrinDataImport.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

// The initial import, its option dialogs, the main window's import commands and the
// automatic import, on generated diaries and the real main window.
class TestPLVVelbrinInitialImport : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void importsCompaniesDefectsAndPhotosRowByRow();
    void resultCountsAndClosedReportCompanies_data();
    void resultCountsAndClosedReportCompanies();
    void optionsDecideLinkAndAutomaticImport_data();
    void optionsDecideLinkAndAutomaticImport();
    void secondBoxOnlyWhileTheFirstIsChecked();
    void changedProjectIsSavedFirst_data();
    void changedProjectIsSavedFirst();
    void successorFileFollowsAfterTheResult_data();
    void successorFileFollowsAfterTheResult();
    void appExportIsImportedWithoutOptionsAndThenUpdated();
    void linkedProjectIsUpdatedInsteadOfImportedTwice();
    void automaticImportWhenALinkedProjectOpens();
    void updateCommandTakesItsModeOrAsks_data();
    void updateCommandTakesItsModeOrAsks();
    void failedWriteLeavesTheProjectUnlinkedAndUnchanged_data();
    void failedWriteLeavesTheProjectUnlinkedAndUnchanged();
    void fullVolumeLeavesTheProjectAsItWas_data();
    void fullVolumeLeavesTheProjectAsItWas();

private:
    // Answers the next file dialog with path.
    static void answerFileDialog(const QString& path);

    // Made in init() and deleted in cleanup(), so it is valid throughout each test function. It
    // holds the project, the window and the paths that the tests work on.
    PLVImportWindowFixture* m_fixture = nullptr;
};

namespace {
// Reads the value alone; where it matters whether a key is there at all, use hasMeta, which counts
// rows and so also sees a key stored with an empty value.
QString meta(const QString& key)
{
    return PLVImportWindowFixture::scalar(
               QStringLiteral("SELECT value FROM meta WHERE key = '%1'").arg(key))
        .toString();
}

bool hasMeta(const QString& key)
{
    return PLVImportWindowFixture::scalar(
               QStringLiteral("SELECT COUNT(*) FROM meta WHERE key = '%1'").arg(key))
               .toInt()
        > 0;
}

// Fills in just what a diary defect needs to be recognised later: id turns up as velbrin_id in the
// project, and entryId decides which report it belongs to. The company stays at its default until
// the caller sets companyId.
PLVTestDiaryFile::Defect newDefect(int id, int entryId, const QString& description)
{
    PLVTestDiaryFile::Defect defect;
    defect.id = id;
    defect.entryId = entryId;
    defect.description = description;
    return defect;
}
}

void TestPLVVelbrinInitialImport::init()
{
    // Qt Test calls init() and cleanup() around every data row, not once per function, so no row
    // sees the link, the saved file or the changed diary of the row before.
    m_fixture = new PLVImportWindowFixture;
    QVERIFY(m_fixture->writeDiary());
}

void TestPLVVelbrinInitialImport::cleanup()
{
    // This also runs after a test function has returned early at a failed check, which is why the
    // tests do not release the fixture themselves.
    delete m_fixture;
    m_fixture = nullptr;
}

void TestPLVVelbrinInitialImport::answerFileDialog(const QString& path)
{
    // Has to be called before the dialog opens, since the caller is then blocked in it. The
    // directory is set first so that the bare file name typed afterwards is looked up there.
    plvWhenModalShown("QFileDialog", [path](QWidget* modal) {
        auto* dialog = static_cast<QFileDialog*>(modal);
        dialog->setDirectory(QFileInfo(path).absolutePath());
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QFileInfo(path).fileName());
        // QFileDialog declares accept() protected while QDialog has it public; calling through the
        // base class still reaches the file dialog's own version, which takes over the typed name.
        static_cast<QDialog*>(dialog)->accept();
    });
}

void TestPLVVelbrinInitialImport::importsCompaniesDefectsAndPhotosRowByRow()
{
    PLVMessageBoxAnswerer answerer;
    // The result box offers to save at once. Putting that off keeps the import unsaved, and the
    // check of g_projectModified below relies on it.
    answerer.enqueueButtonText("Später speichern");
    QVERIFY(m_fixture->initialImport(0, false));
    QCOMPARE(answerer.summary(), QStringLiteral("Datenimport aus dem Velbrin: Es wurden 2 Firmen "
                                                "und 3 Mängel mit 3 Fotos importiert."));
    QVERIFY(g_projectModified);
    QCOMPARE(meta("velbrinDatabasePath"), m_fixture->diaryPath());
    const Ui::PLVMainWindowClass& ui = m_fixture->window()->form();
    // The two menu commands take turns: once the project is linked, the initial import is hidden
    // and the update is shown in its place.
    QVERIFY(!ui.actionInitialDataImport->isVisible() && ui.actionUpdateDataImport->isVisible());

    // Category -2 companies come only with a closed report that names them.
    QCOMPARE(PLVImportWindowFixture::scalar("SELECT group_concat(company || '/' || velbrin_id "
                                            "|| '/' || modified, ';') FROM company").toString(),
             QStringLiteral("Meier Bau/1/0;Strom GmbH/2/0"));
    // The LEFT JOIN and ifnull keep "Fliese lose", which has no company. In SQLite a NULL anywhere
    // in a || chain makes the whole text NULL, and group_concat skips NULL, so the defect would
    // silently vanish from the result. The image counts 2, 0 and 1 add up to the 3 photos of the
    // message.
    QCOMPARE(PLVImportWindowFixture::scalar(
                 "SELECT group_concat(d.description || '|' || ifnull(c.company, '-') || '|' || "
                 "d.creation_date || '|' || d.correction_date || '|' || d.roomname || '|' || "
                 "d.image_cnt || '|' || r.number, ';') FROM defect d LEFT JOIN company c ON "
                 "c.id = d.company_id JOIN imported_report r ON r.id = d.imported_report_id")
                 .toString(),
             QStringLiteral("<p>Riss im <b>Putz</b></p>|Meier Bau|2024-03-08|2024-04-01|Küche|2|"
                            "BB-001;Fliese lose|-|2024-03-08|2024-04-01|Bad|0|BB-001;Tür klemmt|"
                            "Strom GmbH|2024-03-15|2024-04-01|Flur|1|BB-002"));
    // Joins through the project's own ids but prints the diary's, so a photo attached to the wrong
    // defect shows up: 101 and 102 belong to defect 11, 201 to defect 21.
    QCOMPARE(PLVImportWindowFixture::scalar(
                 "SELECT group_concat(p.caption || '/' || p.velbrin_id || '/' || d.velbrin_id, "
                 "';') FROM photo_info p JOIN defect d ON d.id = p.defect_id").toString(),
             QStringLiteral("Riss/101/11;Riss nah/102/11;Tür/201/21"));
    // Photo 102 has picture 1002 in the diary. The comparison is byte for byte, so a picture that
    // was decoded and encoded again on the way would fail here.
    QCOMPARE(PLVImportWindowFixture::scalar("SELECT image FROM image i JOIN photo_info p ON "
                                            "p.image_id = i.id WHERE p.velbrin_id = 102")
                 .toByteArray(),
             PLVTestDiaryFile::imageBytes(m_fixture->diaryPath(), 1002, "image"));
}

void TestPLVVelbrinInitialImport::resultCountsAndClosedReportCompanies_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("companies");
    QTest::addColumn<int>("closedRecords");

    // One of each checks the singular forms of the message; the next row checks that zero takes
    // the plural.
    QTest::newRow("one of each") << "one" << "Es wurden 1 Firma und 1 Mangel mit 1 Foto importiert."
                                 << 1 << 0;
    QTest::newRow("nothing") << "empty" << "Es wurden 0 Firmen und 0 Mängel mit 0 Fotos importiert."
                             << 0 << 0;
    // In this row and the next the message says 2 Firmen, yet the tables differ. A company equal
    // to one already imported adds no company row but one in imported_closed_report_company; a
    // different one becomes the third company row, which the message does not count. The defect of
    // the closed report is counted in both: 3 + 1 = 4.
    QTest::newRow("closed report names an equal company")
        << "equal" << "Es wurden 2 Firmen und 4 Mängel mit 3 Fotos importiert." << 2 << 1;
    QTest::newRow("closed report names another company")
        << "other" << "Es wurden 2 Firmen und 4 Mängel mit 3 Fotos importiert." << 3 << 0;
}

void TestPLVVelbrinInitialImport::resultCountsAndClosedReportCompanies()
{
    QFETCH(QString, situation);
    QFETCH(QString, result);
    QFETCH(int, companies);
    QFETCH(int, closedRecords);
    QVERIFY(PLVImportWindowFixture::changeDiary(m_fixture->diaryPath(),
                                                [&situation](PLVTestDiaryFile& d) {
        if (situation == "one")
            return d.exec("DELETE FROM company WHERE id <> 1")
                && d.exec("DELETE FROM entry_progress WHERE id <> 11")
                && d.exec("DELETE FROM entry_photo WHERE id <> 101");
        // The statements leave entry_photo alone, and the expected message still says 0 Fotos:
        // photos are not to be counted without their defects.
        if (situation == "empty")
            return d.exec("DELETE FROM company") && d.exec("DELETE FROM entry_progress");
        PLVTestDiaryFile::Entry closed;
        closed.id = 3;
        closed.number = "BB-003";
        closed.locked = 1;
        closed.inspectionDate = "2024-03-20";
        PLVTestDiaryFile::Defect named = newDefect(31, 3, "Dachrinne");
        // Company 3 is one that the standard import leaves out; this defect in the locked report 3
        // is what brings it in.
        named.companyId = 3;
        // In the equal case company 3 takes on the type and names of "Meier Bau" but keeps its id,
        // so it can be recognised as the same company only by its contents. Defect 31 must then
        // point to the existing "Meier Bau" row; otherwise it points to the new "Dach AG".
        const bool equal = situation == "equal";
        return d.add(closed) && d.add(named)
            && (!equal || d.exec("UPDATE company SET type = 'Maurer', firstname = 'Hans', "
                                 "lastname = 'Meier', company = 'Meier Bau' WHERE id = 3"));
    }));
    PLVMessageBoxAnswerer answerer;
    answerer.enqueueButtonText("Später speichern");
    QVERIFY(m_fixture->initialImport(0, false));
    // value(0) gives an empty box when none came up, so a missing message fails the comparison
    // instead of reading past the end of the list.
    QCOMPARE(answerer.boxes().value(0).text, result);
    QCOMPARE(PLVImportWindowFixture::count("company"), companies);
    QCOMPARE(PLVImportWindowFixture::count("imported_closed_report_company"), closedRecords);
    if (situation == "equal" || situation == "other")
        QCOMPARE(PLVImportWindowFixture::scalar("SELECT c.company FROM defect d JOIN company c "
                                                "ON c.id = d.company_id WHERE d.velbrin_id = 31")
                     .toString(),
                 situation == "equal" ? QStringLiteral("Meier Bau") : QStringLiteral("Dach AG"));
}

void TestPLVVelbrinInitialImport::optionsDecideLinkAndAutomaticImport_data()
{
    QTest::addColumn<int>("modeBefore");
    // The answer is what the options dialog is given: -1 cancels it, 0 accepts it with no box
    // ticked, 1 ticks automatic import, 2 also ticks the updating of imported data. In the mode
    // columns -1 means that the project has no mode stored, so answer 0 leaves -1 or an earlier 1
    // as it was and does not store 0.
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("modeAfter");
    QTest::newRow("cancelled") << -1 << -1 << -1;
    QTest::newRow("no automatic import") << -1 << 0 << -1;
    QTest::newRow("no box ticked keeps the mode") << 1 << 0 << 1;
    QTest::newRow("new records") << -1 << 1 << 1;
    QTest::newRow("also updates") << 1 << 2 << 2;
}

void TestPLVVelbrinInitialImport::optionsDecideLinkAndAutomaticImport()
{
    QFETCH(int, modeBefore);
    QFETCH(int, answer);
    QFETCH(int, modeAfter);
    if (modeBefore >= 0) {
        QVERIFY(m_fixture->project()->setAutomaticImportMode(modeBefore));
        // Saved so that the import does not begin on a changed project, which would bring up the
        // question tested in changedProjectIsSavedFirst and take the first answer.
        QVERIFY(m_fixture->save());
    }
    PLVMessageBoxAnswerer answerer;
    QCOMPARE(m_fixture->initialImport(answer, false), answer >= 0);
    QCOMPARE(m_fixture->project()->readAutomaticImportMode(), modeAfter);
    QCOMPARE(PLVImportWindowFixture::count("defect"), answer >= 0 ? 3 : 0);
    if (answer < 0) {
        QCOMPARE(answerer.count(), 0);
        QVERIFY(!g_projectModified);
        // The diary file is let go.
        QVERIFY(PLVImportWindowFixture::changeDiary(m_fixture->diaryPath(), [](PLVTestDiaryFile& d) {
            // With SQLite's rollback journal, a reader still holding its lock on the file would
            // keep this change from being committed, so a cancelled import that forgot to end its
            // reading would be noticed here.
            return d.exec("UPDATE entry SET number = 'X'");
        }));
    }
}

void TestPLVVelbrinInitialImport::secondBoxOnlyWhileTheFirstIsChecked()
{
    PLVInitialImportDialog dialog("Text", m_fixture->window());
    // isVisible() is false for every child of a window that is not shown, so without this the
    // first check would pass for the wrong reason and the later ones would fail.
    dialog.show();
    QVERIFY(!dialog.cbUpdateImportedData->isVisible());
    QTest::mouseClick(dialog.cbAutomaticImport, Qt::LeftButton);
    QVERIFY(dialog.cbUpdateImportedData->isVisible());
    QTest::mouseClick(dialog.cbUpdateImportedData, Qt::LeftButton);
    QVERIFY(dialog.cbUpdateImportedData->isChecked());
    // Unticking the first box must also clear the second, not just hide it. The next click brings
    // the second box back, and it has to be empty, or a choice that the user could no longer see
    // would have survived.
    QTest::mouseClick(dialog.cbAutomaticImport, Qt::LeftButton);
    QVERIFY(!dialog.cbUpdateImportedData->isVisible());
    QTest::mouseClick(dialog.cbAutomaticImport, Qt::LeftButton);
    QVERIFY(dialog.cbUpdateImportedData->isVisible() && !dialog.cbUpdateImportedData->isChecked());
    // The title bar's close button counts as cancel.
    dialog.close();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestPLVVelbrinInitialImport::changedProjectIsSavedFirst_data()
{
    QTest::addColumn<bool>("newProject");
    // "Cancel" and "Save" stand for the standard buttons in the question about a new project;
    // other values are the text of a button in the question about a project that has a file
    // already.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("saveFails");
    QTest::addColumn<bool>("imported");
    QTest::newRow("saved project, cancelled") << false << "Abbrechen" << false << false;
    QTest::newRow("saved project, saved and imported")
        << false << "Speichern und Starten des Imports" << false << true;
    QTest::newRow("saved project, the save fails")
        << false << "Speichern und Starten des Imports" << true << false;
    QTest::newRow("new project, cancelled") << true << "Cancel" << false << false;
    QTest::newRow("new project, the save fails") << true << "Save" << true << false;
}

void TestPLVVelbrinInitialImport::changedProjectIsSavedFirst()
{
    QFETCH(bool, newProject);
    QFETCH(QString, answer);
    QFETCH(bool, saveFails);
    QFETCH(bool, imported);
    if (newProject)
        QVERIFY(m_fixture->window()->createProject());
    QVERIFY(m_fixture->project()->isNewProject() == newProject);
    QVERIFY(PLVImportWindowFixture::exec("UPDATE plv SET projectname = 'Geändert'"));
    // Set by hand so that the import meets a project marked as changed, whatever the statement
    // before did to the flag.
    g_projectModified = true;
    // Where the save will go: the file chosen in the dialog for a new project, otherwise the
    // project's own file. The save writes a temporary file beside it first, so a directory of that
    // name makes the save fail without touching the target.
    const QString target = newProject ? m_fixture->path("neu.plp") : m_fixture->projectPath();
    // Nothing can be written beside the project file.
    if (saveFails)
        QVERIFY(QDir().mkdir(PLVFileOperations::temporaryName(target)));
    PLVMessageBoxAnswerer answerer;
    if (answer == "Cancel") {
        answerer.enqueue(QMessageBox::Cancel);
    } else if (answer == "Save") {
        answerer.enqueue(QMessageBox::Save);
        // A new project has no file yet, so "Save" leads on to a file dialog. Its answer has to be
        // waiting before the import starts.
        answerFileDialog(target);
    } else {
        answerer.enqueueButtonText(answer);
    }
    // Used only when the import reaches its result. Saving is put off there too, so
    // g_projectModified ends up true in every row: after a cancel, after a failed save and after
    // an unsaved import.
    answerer.enqueueButtonText("Später speichern");
    m_fixture->initialImport(0, false);
    QCOMPARE(answerer.boxes().value(0).text,
             newProject ? QStringLiteral("Das Projekt wurde noch nicht gespeichert.\nSie müssen "
                                         "das Projekt vor dem Import speichern.")
                        : QStringLiteral("Das Projekt wurde geändert.\nVor dem Datenimport "
                                         "werden die Änderungen gespeichert.\n"));
    QCOMPARE(PLVImportWindowFixture::count("defect"), imported ? 3 : 0);
    QCOMPARE(hasMeta("velbrinDatabasePath"), imported);
    // A failed save leaves the change unsaved, and the import does not start.
    QVERIFY(g_projectModified);
    if (saveFails) {
        QVERIFY2(answerer.summary().contains("Beim Speichern des Projekts ist ein Fehler "
                                             "aufgetreten!"),
                 qPrintable(answerer.summary()));
        QVERIFY2(!answerer.summary().contains("importiert"), qPrintable(answerer.summary()));
        QCOMPARE(m_fixture->project()->isNewProject(), newProject);
        QCOMPARE(PLVImportWindowFixture::scalar("SELECT projectname FROM plv").toString(),
                 QStringLiteral("Geändert"));
    }
    if (imported) {
        // Saved before the import: the file has the change but no defect yet.
        QString name;
        // Starts at a value no count can have, so that 0 can only come from the query.
        int defects = -1;
        {
            // The project's own connection already shows the imported defects, so a second
            // connection opens the file on disk to see what the save before the import wrote. The
            // block around it ends the query and the database handle before removeDatabase, which
            // Qt requires for a connection to be removed without being in use.
            QSqlDatabase file = QSqlDatabase::addDatabase("QSQLITE", "SAVED_FIRST");
            file.setDatabaseName(m_fixture->projectPath());
            QVERIFY(file.open());
            QSqlQuery query(file);
            QVERIFY(query.exec("SELECT projectname, (SELECT COUNT(*) FROM defect) FROM plv"));
            QVERIFY(query.next());
            name = query.value(0).toString();
            defects = query.value(1).toInt();
        }
        QSqlDatabase::removeDatabase("SAVED_FIRST");
        QCOMPARE(name, QStringLiteral("Geändert"));
        QCOMPARE(defects, 0);
    }
}

void TestPLVVelbrinInitialImport::successorFileFollowsAfterTheResult_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Abbrechen") << false;
}

void TestPLVVelbrinInitialImport::successorFileFollowsAfterTheResult()
{
    QFETCH(bool, ok);
    const QString successor = m_fixture->path("folge.vb2");
    QVERIFY(m_fixture->writeDiary(
        [](PLVTestDiaryFile& d) {
            // The successor holds the standard records as well as report 3 with defect 31.
            // Importing it therefore also tests that records already taken from the first diary
            // are not brought in twice.
            PLVTestDiaryFile::Entry entry;
            entry.id = 3;
            entry.number = "BB-003";
            entry.creationDate = "2024-04-02T09:00:00";
            entry.inspectionDate = "2024-04-02";
            return d.add(entry) && d.add(newDefect(31, 3, "Fenster undicht"));
        },
        successor));
    QVERIFY(PLVImportWindowFixture::changeDiary(m_fixture->diaryPath(), [&](PLVTestDiaryFile& d) {
        return d.setMeta("exportedTo", successor);
    }));
    PLVMessageBoxAnswerer answerer;
    answerer.enqueueButtonText(ok ? "OK" : "Abbrechen");
    QVERIFY(m_fixture->initialImport(0, false));
    QVERIFY(answerer.boxes().value(0).text.endsWith(
        "\n\nKlicken Sie auf 'OK', um die importierten Daten zu speichern und im Anschluss die "
        "Folgedatei des Velbrins zu importieren."));
    QCOMPARE(meta("velbrinDatabasePath"), ok ? successor : m_fixture->diaryPath());
    // After OK the project is linked to the successor and takes reports from id 3 on; reports 1
    // and 2 came from the first diary. So the defects go from 3 to 4. After a cancel the link
    // stays with the first diary and no lower limit is stored.
    QCOMPARE(meta("velbrinMinReportId"), ok ? QStringLiteral("3") : QString());
    QCOMPARE(PLVImportWindowFixture::count("defect"), ok ? 4 : 3);
    // Only new records from the successor, reported only because something changed.
    QCOMPARE(answerer.count(), ok ? 2 : 1);
    // The successor's result offered to save, and the default button saved.
    QCOMPARE(g_projectModified, !ok);
}

void TestPLVVelbrinInitialImport::appExportIsImportedWithoutOptionsAndThenUpdated()
{
    QVERIFY(PLVImportWindowFixture::changeDiary(m_fixture->diaryPath(), [&](PLVTestDiaryFile& d) {
        // Here exportedTo names the diary itself, not another file as in the successor test. The
        // result expected below accordingly offers no successor.
        return d.setMeta("exportedTo", m_fixture->diaryPath());
    }));
    bool optionsShown = false;
    // Rejecting the dialog keeps a wrongly shown one from blocking the test, and the flag reports
    // it. The returned object must be kept, as the watch lasts only as long as it does.
    const auto options =
        PLVImportWindowFixture::watchDialogs("PLVInitialImportDialog", [&](QWidget* dialog) {
            optionsShown = true;
            static_cast<QDialog*>(dialog)->reject();
        });
    PLVMessageBoxAnswerer answerer;
    answerer.enqueueButtonText("Später speichern");
    {
        PLVImportFromAppDialog dialog(m_fixture->project(), m_fixture->window());
        answerFileDialog(m_fixture->diaryPath());
        // Queued so that the click is handled inside exec(), once the dialog runs its event loop;
        // a direct click would start the import before the dialog is open.
        QMetaObject::invokeMethod(dialog.pbImport, "click", Qt::QueuedConnection);
        dialog.exec();
    }
    QVERIFY(!optionsShown);
    QCOMPARE(answerer.boxes().value(0).text,
             QStringLiteral("Es wurden 2 Firmen und 3 Mängel mit 3 Fotos importiert."));
    // The export's path goes under a key of its own, so the project does not count as linked to a
    // diary and gets no lower report limit.
    QCOMPARE(meta("appImportlDatabasePath"), m_fixture->diaryPath());
    QVERIFY(!hasMeta("velbrinDatabasePath") && !hasMeta("velbrinMinReportId"));
    // Without this save the second import would meet a changed project and first ask to save it,
    // and the answers queued below would go to the wrong boxes.
    QVERIFY(m_fixture->save());

    // The second time: the update question, then the update import of the app export.
    QVERIFY(PLVImportWindowFixture::changeDiary(m_fixture->diaryPath(), [](PLVTestDiaryFile& d) {
        return d.add(newDefect(22, 2, "Neu aus der App"));
    }));
    answerer.clear();
    answerer.enqueueButtonText("OK");
    answerer.enqueueButtonText("Später speichern");
    {
        PLVImportFromAppDialog dialog(m_fixture->project(), m_fixture->window());
        answerFileDialog(m_fixture->diaryPath());
        QMetaObject::invokeMethod(dialog.pbImport, "click", Qt::QueuedConnection);
        dialog.exec();
    }
    QCOMPARE(answerer.boxes().value(0).title,
             QStringLiteral("Mängel und Firmen aus dem Velbrin aktualisieren"));
    QCOMPARE(answerer.boxes().value(1).text, QStringLiteral("Die Daten wurden aktualisiert."));
    QCOMPARE(PLVImportWindowFixture::count("defect"), 4);
}

void TestPLVVelbrinInitialImport::linkedProjectIsUpdatedInsteadOfImportedTwice()
{
    // As connect mode 102 does with a project that is linked already.
    PLVMessageBoxAnswerer answerer;
    QVERIFY(m_fixture->initialImport(0));
    answerer.clear();
    // Three boxes follow: the note that the project is linked already, the question about updating
    // and the result. Only the first two get an answer here. That the counts stay at 2 and 3 shows
    // that the known records were matched and not added again.
    answerer.enqueue(QMessageBox::Ok);
    answerer.enqueueButtonText("OK");
    {
        PLVVelbrinDataImport engine(m_fixture->project(), m_fixture->window());
        engine.initialDataImport(false, m_fixture->diaryPath());
    }
    QVERIFY2(answerer.boxes().value(0).text.startsWith("Das Projekt ist bereits mit dem Velbrin"),
             qPrintable(answerer.summary()));
    QCOMPARE(answerer.boxes().value(1).title,
             QStringLiteral("Mängel und Firmen aus dem Velbrin aktualisieren"));
    QCOMPARE(answerer.boxes().value(2).text, QStringLiteral("Die Daten wurden aktualisiert."));
    QCOMPARE(PLVImportWindowFixture::count("company"), 2);
    QCOMPARE(PLVImportWindowFixture::count("defect"), 3);
}

void TestPLVVelbrinInitialImport::automaticImportWhenALinkedProjectOpens()
{
    PLVMessageBoxAnswerer answerer;
    QVERIFY(m_fixture->initialImport(2));
    answerer.clear();
    PLVMainWindow* window = m_fixture->window();
    // With nothing new in the diary, opening the project stays silent and does not mark it as
    // changed, so the user is not asked to save for no reason.
    QCOMPARE(window->openProject(m_fixture->projectPath(), true, true), 0);
    QCOMPARE(answerer.count(), 0);
    QVERIFY(!g_projectModified);

    QVERIFY(PLVImportWindowFixture::changeDiary(m_fixture->diaryPath(), [](PLVTestDiaryFile& d) {
        return d.add(newDefect(22, 2, "Neu"));
    }));
    answerer.enqueueButtonText("Später speichern");
    QCOMPARE(window->openProject(m_fixture->projectPath(), true, true), 0);
    QCOMPARE(answerer.summary(), QStringLiteral("Datenimport aus dem Velbrin: Die Daten wurden "
                                                "aktualisiert."));
    QCOMPARE(PLVImportWindowFixture::count("defect"), 4);
    QVERIFY(g_projectModified);
}

void TestPLVVelbrinInitialImport::updateCommandTakesItsModeOrAsks_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("asked");
    // The diary gets a new room for defect 11 and a new defect 22, so room and count together tell
    // the outcomes apart: "Wohnküche" and 4 is a full update, "Küche" and 4 brought only the new
    // defect, "Küche" and 3 changed nothing.
    QTest::addColumn<QString>("room");
    QTest::addColumn<int>("defects");
    QTest::newRow("mode 2: full update") << 2 << "" << false << "Wohnküche" << 4;
    QTest::newRow("mode 1: only new") << 1 << "" << false << "Küche" << 4;
    QTest::newRow("no mode, asked, cancelled") << 0 << "Abbrechen" << true << "Küche" << 3;
    QTest::newRow("no mode, asked, OK") << 0 << "OK" << true << "Wohnküche" << 4;
}

void TestPLVVelbrinInitialImport::updateCommandTakesItsModeOrAsks()
{
    QFETCH(int, mode);
    QFETCH(QString, answer);
    QFETCH(bool, asked);
    QFETCH(QString, room);
    QFETCH(int, defects);
    PLVMessageBoxAnswerer answerer;
    QVERIFY(m_fixture->initialImport(mode));
    const Ui::PLVMainWindowClass& ui = m_fixture->window()->form();
    // trigger() runs the command without going through the menu, so whether a user could reach it
    // is checked separately.
    QVERIFY(ui.actionUpdateDataImport->isEnabled() && ui.actionUpdateDataImport->isVisible());
    QVERIFY(PLVImportWindowFixture::changeDiary(m_fixture->diaryPath(), [](PLVTestDiaryFile& d) {
        return d.add(newDefect(22, 2, "Neu"))
            && d.exec("UPDATE entry_progress SET roomname = 'Wohnküche' WHERE id = 11");
    }));
    answerer.clear();
    if (asked)
        answerer.enqueueButtonText(answer);
    // Queued after the answer to the question, which exists only when no mode is stored. In the
    // cancelled row no result box comes up and this answer is left over.
    answerer.enqueueButtonText("Später speichern");
    ui.actionUpdateDataImport->trigger();
    QCOMPARE(answerer.boxes().value(0).title == "Mängel und Firmen aus dem Velbrin aktualisieren",
             asked);
    QCOMPARE(PLVImportWindowFixture::count("defect"), defects);
    QCOMPARE(PLVImportWindowFixture::scalar("SELECT roomname FROM defect WHERE velbrin_id = 11")
                 .toString(),
             room);
}

void TestPLVVelbrinInitialImport::failedWriteLeavesTheProjectUnlinkedAndUnchanged_data()
{
    QTest::addColumn<QString>("raise");
    QTest::addColumn<bool>("leftOpen");
    // ABORT undoes just the refused INSERT and leaves the transaction open, so the import itself
    // has to roll back what it wrote before.
    QTest::newRow("the row is refused") << "ABORT" << false;
    // As a full disk may: SQLite rolls back the whole transaction, and the import goes on.
    QTest::newRow("SQLite ends the transaction") << "ROLLBACK" << false;
    // The import's bracket took over a transaction that another statement left open: what
    // follows SQLite's rollback cannot be kept out, and the message does not deny it.
    QTest::newRow("SQLite ends a transaction left open elsewhere") << "ROLLBACK" << true;
}

void TestPLVVelbrinInitialImport::failedWriteLeavesTheProjectUnlinkedAndUnchanged()
{
    QFETCH(QString, raise);
    QFETCH(bool, leftOpen);
    // The refusal comes from inside SQLite at the first photo row, so companies, reports or
    // defects written by then have to disappear again as well.
    QVERIFY(PLVImportWindowFixture::exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON "
                                                        "photo_info BEGIN SELECT RAISE(%1, "
                                                        "'Platte voll'); END")
                                             .arg(raise)));
    const QString before = PLVImportWindowFixture::snapshot();
    if (leftOpen)
        QVERIFY(PLVImportWindowFixture::exec("BEGIN"));
    PLVMessageBoxAnswerer answerer;
    // Asks for automatic import so that a mode stored in spite of the failure would be found by
    // the check of automaticImportMode below.
    QVERIFY(!m_fixture->initialImport(1, false));
    QVERIFY2(answerer.summary().contains("Beim Schreiben in das Projekt ist ein Fehler "
                                         "aufgetreten"),
             qPrintable(answerer.summary()));
    QVERIFY(!answerer.summary().contains("importiert."));
    QVERIFY(!hasMeta("automaticImportMode"));
    QVERIFY(m_fixture->window()->form().actionInitialDataImport->isVisible());
    if (leftOpen) {
        QVERIFY2(answerer.summary().contains("ein Teil davon kann im Projekt geblieben sein"),
                 qPrintable(answerer.summary()));
        // Once SQLite has ended the transaction, later statements of the import stand on their own
        // and are kept. The project therefore differs and has to be marked as changed.
        QVERIFY(PLVImportWindowFixture::snapshot() != before);
        QVERIFY(g_projectModified);
        return;
    }
    QVERIFY(answerer.summary().contains("das Projekt ist so geblieben, wie es vor dem Import "
                                        "war."));
    QCOMPARE(PLVImportWindowFixture::snapshot(), before);
    QVERIFY(!g_projectModified);
}

void TestPLVVelbrinInitialImport::fullVolumeLeavesTheProjectAsItWas_data()
{
    QTest::addColumn<int>("freeKB");
    // The room left decides where the import meets the full disk: its first write, the drawing
    // of an id, a picture, the commit. SQLite then rolls back the whole transaction or only
    // the statement.
    for (const int kb : {0, 12, 16, 24, 32, 48})
        QTest::newRow(qPrintable(QStringLiteral("%1 KB left").arg(kb))) << kb;
}

void TestPLVVelbrinInitialImport::fullVolumeLeavesTheProjectAsItWas()
{
    QFETCH(int, freeKB);
    PLVTestSmallVolume volume(4 * 1024 * 1024);
    // Setting up the small volume may not be possible on every machine; the test is then skipped
    // with the reason and does not fail.
    if (!volume.isMounted())
        QSKIP(qPrintable(volume.skipReason()));
    PLVProject* project = m_fixture->project();
    // From here on the project lives on the small volume, so the import's writes compete for its
    // space. The save has to come before the filling, which would leave it no room.
    QCOMPARE(project->save(volume.filePath("Haus.plp")), 0);
    const QString before = PLVImportWindowFixture::snapshot();
    QVERIFY(volume.fill(freeKB * 1024));

    PLVMessageBoxAnswerer answerer;
    // Either outcome is allowed, since whether the import fits depends on the room left. If it
    // fails, nothing may remain and it is repeated with space; both ways end in the same checks
    // below.
    if (!m_fixture->initialImport(0, false)) {
        // Nothing of it stays, and the message says so: no row, no link, not marked changed,
        // nothing waiting in the models.
        QVERIFY2(answerer.summary().contains("das Projekt ist so geblieben, wie es vor dem "
                                             "Import war."),
                 qPrintable(answerer.summary()));
        QCOMPARE(PLVImportWindowFixture::snapshot(), before);
        QVERIFY(!g_projectModified);
        // The models are checked besides the database because rows still held in them could show
        // up in the window or be written later, although the tables are unchanged.
        QCOMPARE(project->companyModel()->rowCount(), 0);
        QCOMPARE(project->defectModel()->rowCount(), 0);
        QCOMPARE(project->importedReportModel()->rowCount(), 0);
        QVERIFY(m_fixture->window()->form().actionInitialDataImport->isVisible());

        // Once there is room the import is made again, and everything comes once.
        QVERIFY(QFile::remove(volume.filePath("filler")));
        // Drops the failure message, so that the summary checked below belongs to the second
        // attempt alone.
        answerer.clear();
        QVERIFY(m_fixture->initialImport(0, false));
    }
    QVERIFY2(answerer.summary().contains("Es wurden 2 Firmen und 3 Mängel mit 3 Fotos "
                                         "importiert."),
             qPrintable(answerer.summary()));
    QCOMPARE(PLVImportWindowFixture::count("company"), 2);
    // Exactly one set: had the failed attempt left rows behind, the repeated import would push
    // these counts above 2, 3, 3 and 2.
    QCOMPARE(PLVImportWindowFixture::count("defect"), 3);
    QCOMPARE(PLVImportWindowFixture::count("photo_info"), 3);
    QCOMPARE(PLVImportWindowFixture::count("imported_report"), 2);
    QCOMPARE(project->defectModel()->rowCount(), 3);
    // The project leaves the volume before it goes.
    g_projectModified = false;
    // The volume is a local object and goes at the end of this function, before cleanup() deletes
    // the fixture, so the project's file has to be closed here. With the changed mark cleared,
    // closing has nothing to ask about.
    QVERIFY(m_fixture->window()->closeProject(false));
}

PLV_REGISTER_TEST(TestPLVVelbrinInitialImport)
#include "TestPLVVelbrinInitialImport.moc"
