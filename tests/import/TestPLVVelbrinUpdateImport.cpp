/*
 * Runs updateDataImport() on a project that has already imported a diary once, and compares the
 * project tables and the message boxes with what the situation calls for. init() leaves three
 * defects with three photos and nothing unsaved. A test then changes the diary through
 * changeDiary(), the project through SQL or its models, queues the button presses it expects to
 * need and calls update(). This order is binding: boxes and dialogs are modal, so answers and
 * handlers must be in place before update() is called. Several tests run the update twice, to show
 * that a decision once taken is not asked for again.
 */
#include "PLVGlobals.h"
#include "PLVImportWindowFixture.h"
#include "PLVMainWindow.h"
#include "PLVPhotoInfoDialog.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTableView.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"
#include "PLVVelbrinDataImport.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// The update import on generated diaries and the real main window: what it takes over, asks,
// keeps and reports, and what it leaves alone.
class TestPLVVelbrinUpdateImport : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void unchangedFileChangesNothingAndSaysNothing();
    void changedDefectsAreTakenOverUnlessEditedInTheProject();
    void companiesChangedEditedAndDeletedOnEitherSide();
    void reportDeletedInTheDiary_data();
    void reportDeletedInTheDiary();
    void defectDeletedInTheDiaryOrInTheProject_data();
    void defectDeletedInTheDiaryOrInTheProject();
    void newImportVersionPairsByContentAndRenewsLinks_data();
    void newImportVersionPairsByContentAndRenewsLinks();
    void unpairedDefectIsAssignedByTheUser_data();
    void unpairedDefectIsAssignedByTheUser();
    void successorFileFollowsWithTheSameAnswers();
    void defectListKeepsSortAndCurrentDefect_data();
    void defectListKeepsSortAndCurrentDefect();
    void photoTurnedInThePhotoListKeepsItsTurn_data();
    void photoTurnedInThePhotoListKeepsItsTurn();
    void failedWriteIsReportedAndUndone_data();
    void failedWriteIsReportedAndUndone();
    void movedDiaryIsChosenAnewAndStored();

private:
    // One complete update import with a new engine, so a second call knows only what the first one
    // stored in the project.
    void update(bool onlyNew = false, int reportMode = PLVVelbrinDataImport::ReportAlways);

    // Holds the project, its main window and the diary file; created in init() and deleted in
    // cleanup() for every data row.
    PLVImportWindowFixture* m_fixture = nullptr;
};

namespace {
// Picks the result box out of all boxes shown, since questions may come before it. An empty text
// means that no result was shown, which is different from a result without further notes.
QString resultText(const PLVMessageBoxAnswerer& answerer)
{
    for (const PLVMessageBoxAnswerer::Box& box : answerer.boxes()) {
        if (box.text.startsWith(QStringLiteral("Die Daten wurden aktualisiert.")))
            return box.text;
    }
    return QString();
}

// The project id stays with a defect while its velbrin_id can change during an import, so the
// tests fetch it before update() and use it afterwards. 0 when no defect has this velbrin_id.
int defectIdByVelbrinId(int velbrinId)
{
    return PLVImportWindowFixture::scalar(
               QStringLiteral("SELECT id FROM defect WHERE velbrin_id = %1").arg(velbrinId))
        .toInt();
}
}

// Brings every test to the same start: a written diary, imported once and saved. The checks at the
// end guard the numbers the tests count from.
void TestPLVVelbrinUpdateImport::init()
{
    m_fixture = new PLVImportWindowFixture;
    QVERIFY(m_fixture->writeDiary());
    // Takes the boxes of the initial import. It goes out of scope with init(), so its count does
    // not mix with that of the answerer in the test.
    PLVMessageBoxAnswerer answerer;
    QVERIFY(m_fixture->initialImport());
    QCOMPARE(PLVImportWindowFixture::count("defect"), 3);
    // g_projectModified is global and outlives the fixture. Tests that expect it to stay false or
    // become true need this starting value.
    QVERIFY(!g_projectModified);
}

void TestPLVVelbrinUpdateImport::cleanup()
{
    delete m_fixture;
    m_fixture = nullptr;
}

void TestPLVVelbrinUpdateImport::update(bool onlyNew, int reportMode)
{
    PLVVelbrinDataImport engine(m_fixture->project(), m_fixture->window());
    engine.updateDataImport(onlyNew, reportMode, false);
}

// The same unchanged diary is imported in both report modes. Each time the snapshot must be equal
// to the one taken before, so even a rewrite that changes a stored value would show.
void TestPLVVelbrinUpdateImport::unchangedFileChangesNothingAndSaysNothing()
{
    // As the automatic import runs it at every opening.
    const QString before = PLVImportWindowFixture::snapshot();
    PLVMessageBoxAnswerer answerer;
    update(false, PLVVelbrinDataImport::ReportIfChanged);
    QCOMPARE(answerer.summary(), QString());
    QVERIFY(!g_projectModified);
    QCOMPARE(PLVImportWindowFixture::snapshot(), before);

    // Asked for, the result says so and offers nothing to save.
    update(false, PLVVelbrinDataImport::ReportAlways);
    // The quiet run before added nothing to this answerer, so the one box belongs to the second
    // run. Its plain text without further lines means that nothing was skipped.
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().first().text, QStringLiteral("Die Daten wurden aktualisiert."));
    QCOMPARE(answerer.boxes().first().pressed, QMessageBox::Ok);
    QCOMPARE(PLVImportWindowFixture::snapshot(), before);
}

// Defect 11 is changed only in the diary and must be updated. Defect 21 and photo 101 are changed
// on both sides; there the project wins and the result names them.
void TestPLVVelbrinUpdateImport::changedDefectsAreTakenOverUnlessEditedInTheProject()
{
    const int riss = defectIdByVelbrinId(11);
    const int tuer = defectIdByVelbrinId(21);
    // velbrin_data_modified marks a row as edited by the user. Setting it with SQL stands in for
    // an edit in the window.
    QVERIFY(PLVImportWindowFixture::exec(
        QStringLiteral("UPDATE defect SET velbrin_data_modified = 1, roomname = 'Diele' "
                       "WHERE id = %1").arg(tuer)));
    QVERIFY(PLVImportWindowFixture::exec(
        "UPDATE photo_info SET velbrin_data_modified = 1 WHERE velbrin_id = 101"));
    QVERIFY(PLVImportWindowFixture::changeDiary(m_fixture->diaryPath(), [](PLVTestDiaryFile& d) {
        return d.exec("UPDATE entry_progress SET roomname = 'Wohnküche', company_id = 0 WHERE "
                      "id = 11")
            && d.exec("UPDATE entry_progress SET description = 'Tür klemmt stark' WHERE id = 21")
            && d.exec("UPDATE entry_photo SET caption = 'Riss unten' WHERE id = 101");
    }));
    // The SQL above went past the model, which still holds the old rows. Without a new select()
    // the import could work with values from before the edit.
    m_fixture->project()->defectModel()->select();

    PLVMessageBoxAnswerer answerer;
    // Saving later leaves the project modified, which the check of g_projectModified below needs.
    answerer.enqueueButtonText("Später speichern");
    update(false, PLVVelbrinDataImport::ReportIfChanged);
    // A defect is named by its id with four digits, so id 3 appears as "Mangel 0003"; photos are
    // only counted.
    QCOMPARE(resultText(answerer),
             QStringLiteral("Die Daten wurden aktualisiert.\n\nFolgende Mängel wurden nicht "
                            "aktualisiert, da sie bereits im Plenvo geändert wurden:\n\n"
                            "Mangel %1\n\n1 Foto wurde nicht aktualisiert, da es bereits im "
                            "Plenvo geändert wurde.\n")
                 .arg(QString::number(tuer).rightJustified(4, QLatin1Char('0'))));
    QVERIFY(g_projectModified);
    const auto value = [](const QString& field, int id) {
        return PLVImportWindowFixture::scalar(
            QStringLiteral("SELECT %1 FROM defect WHERE id = %2").arg(field).arg(id));
    };
    // Defect 11 had no mark, so both changes arrive: the new room, and company 0 of the diary as
    // no company.
    QCOMPARE(value("roomname", riss).toString(), QStringLiteral("Wohnküche"));
    // No company: NULL, not -1.
    QVERIFY(value("company_id", riss).isNull());
    // The whole defect is left alone, not just the edited field: the user changed only the room,
    // yet the diary's new description is not taken over either.
    QCOMPARE(value("description", tuer).toString(), QStringLiteral("Tür klemmt"));
    QCOMPARE(value("roomname", tuer).toString(), QStringLiteral("Diele"));
    QCOMPARE(PLVImportWindowFixture::scalar(
                 "SELECT caption FROM photo_info WHERE velbrin_id = 101").toString(),
             QStringLiteral("Riss"));
}

// Puts each kind of company conflict into one import: changed on one side, changed on both,
// deleted in the diary and deleted in the project. The first update only brings in the three extra
// companies.
void TestPLVVelbrinUpdateImport::companiesChangedEditedAndDeletedOnEitherSide()
{
    QVERIFY(PLVImportWindowFixture::changeDiary(m_fixture->diaryPath(), [](PLVTestDiaryFile& d) {
        PLVTestDiaryFile::Company alpha;
        alpha.id = 4;
        alpha.fields = QStringList{"Maler", "", "", "alpha Maler"};
        PLVTestDiaryFile::Company zeta;
        zeta.id = 5;
        zeta.fields = QStringList{"Sanitär", "", "", "Zeta Sanitär"};
        PLVTestDiaryFile::Company gone;
        gone.id = 6;
        gone.fields = QStringList{"Gerüst", "", "", "Gerüstbau"};
        return d.add(alpha) && d.add(zeta) && d.add(gone);
    }));
    PLVMessageBoxAnswerer answerer;
    update();
    // 2 companies from the initial import and the 3 added here. Saving then makes this the state
    // from which the conflicts start.
    QCOMPARE(PLVImportWindowFixture::count("company"), 5);
    QVERIFY(m_fixture->save());

    // alpha and Zeta edited in the project and changed in the diary; Strom changed in the diary;
    // Meier gone from the diary; Gerüstbau deleted in the project.
    QVERIFY(PLVImportWindowFixture::exec("UPDATE company SET modified = 1 WHERE velbrin_id IN "
                                         "(4, 5)"));
    QVERIFY(PLVImportWindowFixture::exec("DELETE FROM company WHERE velbrin_id = 6"));
    // A company deleted by the user leaves its diary id behind with restore_on_import 1. This row
    // is what makes the import ask, instead of taking company 6 for a new one.
    QVERIFY(PLVImportWindowFixture::exec("INSERT INTO deleted_velbrin_company (velbrin_id, "
                                         "restore_on_import) VALUES (6, 1)"));
    // Both tables were changed with SQL, so both models are read again before the import uses
    // them.
    m_fixture->project()->companyModel()->select();
    m_fixture->project()->deletedVelbrinCompanyModel()->select();
    QVERIFY(PLVImportWindowFixture::changeDiary(m_fixture->diaryPath(), [](PLVTestDiaryFile& d) {
        return d.exec("UPDATE company SET city = 'Ulm' WHERE id IN (2, 4, 5)")
            && d.exec("DELETE FROM company WHERE id = 1");
    }));

    // Drops the boxes of the first update; otherwise resultText() would return its result, being
    // the first that matches.
    answerer.clear();
    answerer.enqueueButtonText("Firma erneut importieren");
    answerer.enqueueButtonText("Firma im Plenvo löschen");
    update();
    QVERIFY2(answerer.summary().contains("wurde im Plenvo gelöscht.\nSoll diese Firma erneut"),
             qPrintable(answerer.summary()));
    QVERIFY(answerer.summary().contains("wurde im Velbrin gelöscht.\nSoll diese Firma auch"));
    // Zeta stands before alpha although its id is higher. That is the order by character code,
    // where 'Z' is 90 and 'a' is 97, not the one of a dictionary.
    QVERIFY2(resultText(answerer).endsWith(
                 "\nFolgende Firmen wurden nicht aktualisiert, da sie bereits im Plenvo "
                 "geändert wurden:\n\nZeta Sanitär\nalpha Maler\n"),
             qPrintable(resultText(answerer)));
    QCOMPARE(PLVImportWindowFixture::scalar("SELECT city FROM company WHERE velbrin_id = 2")
                 .toString(),
             QStringLiteral("Ulm"));
    // One of the two must be left: company 6 comes back and company 1 goes, as answered.
    QCOMPARE(PLVImportWindowFixture::scalar("SELECT COUNT(*) FROM company WHERE velbrin_id IN "
                                            "(1, 6)").toInt(),
             1);
    // Company 4 was edited in the project, so the city "Ulm" from the diary must not appear.
    QCOMPARE(PLVImportWindowFixture::scalar("SELECT city FROM company WHERE velbrin_id = 4")
                 .toString(),
             QString());
}

// Both answers to the question about the defects of a vanished report.
void TestPLVVelbrinUpdateImport::reportDeletedInTheDiary_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("defects deleted") << true;
    QTest::newRow("report kept") << false;
}

// Report BB-002 and its defect 21 are removed from the diary. Depending on the answer the project
// drops the defect with its photo, its picture and the report row, or keeps all of them.
void TestPLVVelbrinUpdateImport::reportDeletedInTheDiary()
{
    QFETCH(bool, yes);
    QVERIFY(PLVImportWindowFixture::changeDiary(m_fixture->diaryPath(), [](PLVTestDiaryFile& d) {
        return d.exec("DELETE FROM entry WHERE id = 2")
            && d.exec("DELETE FROM entry_progress WHERE entry_id = 2");
    }));
    // Fetched before the update, because after a deletion there is no row left to look it up from.
    const int tuer = defectIdByVelbrinId(21);
    PLVMessageBoxAnswerer answerer;
    // For "no" nothing is queued and the answerer's default applies, which must leave the defects
    // alone.
    if (yes)
        answerer.enqueueButtonText("Mängel im Plenvo löschen");
    update();
    QCOMPARE(answerer.boxes().value(0).text,
             QStringLiteral("Der Bericht BB-002 wurde im Velbrin gelöscht.\nSollen die Mängel "
                            "dieses Berichts im Plenvo gelöscht werden?\n"));
    // Of 3 defects, 3 pictures and 2 reports, one each belongs to the deleted report. After "yes"
    // this leaves 2, 2 and 1.
    QCOMPARE(PLVImportWindowFixture::count("defect"), yes ? 2 : 3);
    QCOMPARE(PLVImportWindowFixture::scalar(
                 QStringLiteral("SELECT COUNT(*) FROM photo_info WHERE defect_id = %1").arg(tuer))
                 .toInt(),
             yes ? 0 : 1);
    QCOMPARE(PLVImportWindowFixture::count("image"), yes ? 2 : 3);
    QCOMPARE(PLVImportWindowFixture::count("imported_report"), yes ? 1 : 2);
    // This table is for deletions the user made in the project. A defect deleted to follow the
    // diary must not be noted there.
    QCOMPARE(PLVImportWindowFixture::count("deleted_velbrin_defect"), 0);

    // Never asked again.
    answerer.clear();
    update();
    // The single box is the result; a repeated question would make it two.
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(PLVImportWindowFixture::count("defect"), yes ? 2 : 3);
}

// Side of the deletion and answer combined. "yes" means the active choice in each case: delete as
// well when the diary dropped the defect, import again when the project did.
void TestPLVVelbrinUpdateImport::defectDeletedInTheDiaryOrInTheProject_data()
{
    QTest::addColumn<bool>("inDiary");
    QTest::addColumn<bool>("yes");
    QTest::newRow("deleted in the diary, deleted too") << true << true;
    QTest::newRow("deleted in the diary, kept") << true << false;
    QTest::newRow("deleted in the project, imported again") << false << true;
    QTest::newRow("deleted in the project, not again") << false << false;
}

void TestPLVVelbrinUpdateImport::defectDeletedInTheDiaryOrInTheProject()
{
    QFETCH(bool, inDiary);
    QFETCH(bool, yes);
    // Id and number are kept now, because in the project case the row is gone before the question
    // that names it appears.
    const int fliese = defectIdByVelbrinId(12);
    const QString number = QString::number(fliese).rightJustified(4, QLatin1Char('0'));
    if (inDiary) {
        QVERIFY(PLVImportWindowFixture::changeDiary(m_fixture->diaryPath(),
                                                    [](PLVTestDiaryFile& d) {
            return d.exec("DELETE FROM entry_progress WHERE id = 12");
        }));
    } else {
        // As the defect table deletes an imported defect.
        PLVSqlTableModel* defects = m_fixture->project()->defectModel();
        // The row index and the report id are read while the defect still exists. The note in
        // deleted_velbrin_defect is written first, since it takes the report id from that row.
        const int row = defects->rowForId(fliese);
        QVERIFY(m_fixture->project()->appendDeletedVelbrinDefect(
                    12, number, defects->value(row, "imported_report_id").toInt())
                >= 0);
        // The note must be in the database before the import runs: it is how the import tells a
        // deleted defect from one that is new in the diary.
        QVERIFY(m_fixture->project()->deletedVelbrinDefectModel()->submitChanges(true));
        defects->removeRowsAndSubmit(row, 1, QModelIndex(), true);
        QVERIFY(m_fixture->save());
    }
    PLVMessageBoxAnswerer answerer;
    if (yes)
        answerer.enqueueButtonText(inDiary ? "Mangel im Plenvo löschen"
                                           : "Mangel erneut importieren");
    update();
    QCOMPARE(answerer.boxes().value(0).text,
             inDiary ? QStringLiteral("Der Mangel %1 wurde im Velbrin gelöscht.\nSoll dieser "
                                      "Mangel im Plenvo ebenfalls gelöscht werden?\n").arg(number)
                     : QStringLiteral("Der Mangel %1 wurde im Plenvo gelöscht.\nSoll dieser "
                                      "Mangel erneut importiert werden?\n").arg(number));
    // Deleted in the diary: 3 defects, or 2 once the user agrees. Deleted in the project: 2
    // defects, or 3 once it is imported again.
    const int expected = inDiary ? (yes ? 2 : 3) : (yes ? 3 : 2);
    QCOMPARE(PLVImportWindowFixture::count("defect"), expected);
    // The note survives only if the user declines the new import. It has to stay then, or the next
    // update would take defect 12 for a new one.
    QCOMPARE(PLVImportWindowFixture::count("deleted_velbrin_defect"), inDiary || yes ? 0 : 1);

    answerer.clear();
    update();
    // Only the result box comes. For a declined new import this means that the note is still there
    // but no longer leads to a question.
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(PLVImportWindowFixture::count("defect"), expected);
}

void TestPLVVelbrinUpdateImport::newImportVersionPairsByContentAndRenewsLinks_data()
{
    QTest::addColumn<bool>("onlyNewFirst");
    QTest::newRow("full import") << false;
    QTest::newRow("only new, then full") << true;
}

// The ids of all defects and photos change while the contents stay. The import has to recognise
// the pairs by content and store the new ids, without doubling a row or asking about a deletion.
void TestPLVVelbrinUpdateImport::newImportVersionPairsByContentAndRenewsLinks()
{
    QFETCH(bool, onlyNewFirst);
    // The diary was exported again: new ids for the same defects and photos.
    QVERIFY(PLVImportWindowFixture::changeDiary(m_fixture->diaryPath(), [](PLVTestDiaryFile& d) {
        // Defect 11 becomes 111 and photo 101 becomes 1101. relation_id moves with the defect ids,
        // so each photo still belongs to its defect.
        return d.exec("UPDATE entry SET import_version = '2024-05-01T10:00:00'")
            && d.exec("UPDATE entry_progress SET id = id + 100")
            && d.exec("UPDATE entry_photo SET id = id + 1000, relation_id = relation_id + 100");
    }));
    const int riss = defectIdByVelbrinId(11);
    PLVMessageBoxAnswerer answerer;
    if (onlyNewFirst) {
        // An import of new data only must renew the links already; otherwise the full import after
        // it would find ids that no longer exist in the diary.
        update(true);
        QCOMPARE(PLVImportWindowFixture::count("defect"), 3);
        // Same project row, new diary id: 11 has become 111.
        QCOMPARE(PLVImportWindowFixture::scalar(
                     QStringLiteral("SELECT velbrin_id FROM defect WHERE id = %1").arg(riss))
                     .toInt(),
                 111);
        // The photos paired by content are linked too, their data left alone.
        QCOMPARE(PLVImportWindowFixture::scalar(
                     "SELECT group_concat(velbrin_id, ',') FROM photo_info").toString(),
                 QStringLiteral("1101,1102,1201"));
    }
    update(false);
    // After a single run the result is the only box. With two runs the summary also covers the
    // first one, so the exact text is not compared there.
    QVERIFY2(answerer.summary() == QStringLiteral("Datenimport aus dem Velbrin: Die Daten wurden "
                                                  "aktualisiert.")
                 || onlyNewFirst,
             qPrintable(answerer.summary()));
    // Old ids that were not paired would look like defects deleted in the diary, and the question
    // about them would contain this word.
    QVERIFY2(!answerer.summary().contains("gelöscht"), qPrintable(answerer.summary()));
    QCOMPARE(PLVImportWindowFixture::count("defect"), 3);
    QCOMPARE(PLVImportWindowFixture::count("photo_info"), 3);
    // The old diary ids were all below 100 for defects and below 1000 for photos, so 3 rows above
    // these limits mean that no old link is left.
    QCOMPARE(PLVImportWindowFixture::scalar("SELECT COUNT(*) FROM defect WHERE velbrin_id > 100")
                 .toInt(),
             3);
    QCOMPARE(PLVImportWindowFixture::scalar(
                 "SELECT COUNT(*) FROM photo_info WHERE velbrin_id > 1000").toInt(),
             3);
    // The new version has to be stored with the report, since it is what marks the ids as renewed.
    // Left at the old value, the next update would see a new export again.
    QCOMPARE(PLVImportWindowFixture::scalar("SELECT import_version FROM imported_report WHERE "
                                            "velbrin_id = 1").toDateTime(),
             QDateTime(QDate(2024, 5, 1), QTime(10, 0)));
}

// Both modes ask the user for the assignment; they differ in what they do with the defect's data
// afterwards.
void TestPLVVelbrinUpdateImport::unpairedDefectIsAssignedByTheUser_data()
{
    QTest::addColumn<bool>("onlyNew");
    QTest::newRow("full import") << false;
    QTest::newRow("only new") << true;
}

// Defect 12 comes back as 13 with another text and room, so the pairing by content fails and the
// assign dialog opens. The test picks the offered defect in it and checks that the existing row
// was linked, not a new one added.
void TestPLVVelbrinUpdateImport::unpairedDefectIsAssignedByTheUser()
{
    QFETCH(bool, onlyNew);
    // Defect 12 returns with a new id and nothing left to recognise it by.
    QVERIFY(PLVImportWindowFixture::changeDiary(m_fixture->diaryPath(), [](PLVTestDiaryFile& d) {
        return d.exec("UPDATE entry SET import_version = '2024-05-01T10:00:00' WHERE id = 1")
            && d.exec("UPDATE entry_progress SET id = 13, description = 'Fliesen lose', "
                      "roomname = 'WC' WHERE id = 12");
    }));
    // The old id is looked up before the import replaces it by 13.
    const int fliese = defectIdByVelbrinId(12);
    QString offered;
    // Registered before update(), because the dialog runs its own event loop and update() does not
    // return until it is closed.
    plvWhenModalShown(
        "PLVDataImportDefectAssignDialog", [&offered](QWidget* dialog) {
            // All offers are collected with a separator. The comparison below thus also proves
            // that there was just one.
            const QList<QRadioButton*> buttons = dialog->findChildren<QRadioButton*>();
            for (QRadioButton* button : buttons)
                offered += button->text() + QLatin1Char('|');
            if (!buttons.isEmpty())
                buttons.first()->setChecked(true);
            // The button is found by its text and closes the dialog. Without this click the import
            // would wait for good.
            for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
                if (button->text() == QStringLiteral("Dem ausgewählten Mangel zuweisen"))
                    button->click();
            }
        });
    PLVMessageBoxAnswerer answerer;
    update(onlyNew);
    // Only the defect without a partner is offered. Defect 11 of the same report was paired by
    // content and must not appear in the list.
    QCOMPARE(offered, QStringLiteral("Mangel %1:\nFliese lose|")
                          .arg(QString::number(fliese).rightJustified(4, QLatin1Char('0'))));
    QCOMPARE(PLVImportWindowFixture::count("defect"), 3);
    // Diary id 13 now belongs to the project row that had 12. Together with the unchanged count of
    // 3 this rules out a deletion with a new import.
    QCOMPARE(defectIdByVelbrinId(13), fliese);
    // The import of new data only stores the link and keeps the old room "Bad"; the full import
    // also takes over "WC".
    QCOMPARE(PLVImportWindowFixture::scalar(
                 QStringLiteral("SELECT roomname FROM defect WHERE id = %1").arg(fliese))
                 .toString(),
             onlyNew ? QStringLiteral("Bad") : QStringLiteral("WC"));
}

// A diary can name a successor in its exportedTo entry. One update has to work through the first
// file, save, and go on with the second without a new start by the user.
void TestPLVVelbrinUpdateImport::successorFileFollowsWithTheSameAnswers()
{
    const QString successor = m_fixture->path("folge.vb2");
    // The successor continues the report numbering; report 2 and defect 12 are gone there, so
    // the apply-to-all answer given for the first file holds for the second.
    QVERIFY(m_fixture->writeDiary(
        [](PLVTestDiaryFile& d) {
            PLVTestDiaryFile::Entry entry;
            entry.id = 3;
            entry.number = "BB-003";
            entry.creationDate = "2024-04-02T09:00:00";
            entry.inspectionDate = "2024-04-02";
            PLVTestDiaryFile::Defect defect;
            defect.id = 31;
            defect.entryId = 3;
            defect.description = "Fenster undicht";
            return d.add(entry) && d.add(defect)
                && d.exec("DELETE FROM entry_progress WHERE id IN (12, 21)");
        },
        successor));
    QVERIFY(PLVImportWindowFixture::changeDiary(m_fixture->diaryPath(),
                                                [&successor](PLVTestDiaryFile& d) {
        // In the first file only defect 21 is missing, which raises the one question. Defect 12 is
        // still there and becomes missing in the second file.
        return d.setMeta("exportedTo", successor) && d.exec("DELETE FROM entry_progress WHERE id = 21");
    }));
    PLVMessageBoxAnswerer answerer;
    // Ticks the check box in the question, which makes the answer count for the later deletions
    // too.
    answerer.setTickCheckBox(true);
    // The answers cover the deletion, saving between the two files, and the closing message.
    answerer.enqueueButtonText("Mangel im Plenvo löschen");
    answerer.enqueueButtonText("Jetzt speichern");
    answerer.enqueueButtonText("OK");
    update(false, PLVVelbrinDataImport::ReportIfChanged);
    // The project now points to the successor, so the next update starts there and not at the old
    // file.
    QCOMPARE(PLVImportWindowFixture::scalar("SELECT value FROM meta WHERE key = "
                                            "'velbrinDatabasePath'").toString(),
             successor);
    // The lowest report number of the new file is stored with the path: its new report has id 3.
    QCOMPARE(PLVImportWindowFixture::scalar("SELECT value FROM meta WHERE key = "
                                            "'velbrinMinReportId'").toString(),
             QStringLiteral("3"));
    // One deletion question in all: defect 12 went without asking in the second run.
    QCOMPARE(answerer.summary().count("wurde im Velbrin gelöscht"), 1);
    // 3 defects at first, less 21 in the first file and 12 in the second, and 31 added.
    QCOMPARE(PLVImportWindowFixture::count("defect"), 2);
    QCOMPARE(PLVImportWindowFixture::scalar("SELECT COUNT(*) FROM defect WHERE velbrin_id = 31")
                 .toInt(),
             1);
}

void TestPLVVelbrinUpdateImport::defectListKeepsSortAndCurrentDefect_data()
{
    QTest::addColumn<bool>("currentDeleted");
    QTest::newRow("current defect stays") << false;
    QTest::newRow("current defect deleted") << true;
}

// The import replaces the data under a list the user has sorted and in which a defect is selected.
// Sorting and selection have to survive, the selection by defect and not by row.
void TestPLVVelbrinUpdateImport::defectListKeepsSortAndCurrentDefect()
{
    QFETCH(bool, currentDeleted);
    PLVTableView* list = m_fixture->window()->form().tvDefects;
    PLVSqlTableModel* defects = m_fixture->project()->defectModel();
    // Looked up by name, so the test does not depend on the column order.
    const int roomColumn = defects->fieldIndex("roomname");
    list->sortByColumn(roomColumn, Qt::DescendingOrder);
    // Küche, Flur, Bad: the middle one current.
    const int current = defectIdByVelbrinId(21);
    list->selectRow(defects->rowForId(current));
    // Row 1 is the middle of the three. A list that falls back to its first row would be noticed
    // in the case where the defect stays.
    QCOMPARE(list->currentIndex().row(), 1);

    QVERIFY(PLVImportWindowFixture::changeDiary(m_fixture->diaryPath(),
                                                [currentDeleted](PLVTestDiaryFile& d) {
        PLVTestDiaryFile::Defect added;
        added.id = 22;
        added.entryId = 2;
        added.description = "Neu";
        // In descending order "Abstellraum" comes after Küche, Flur and Bad, so the new defect
        // must appear in the last row. This proves that the model was sorted again after the
        // import.
        added.roomname = "Abstellraum";
        return d.add(added)
            && (!currentDeleted || d.exec("DELETE FROM entry_progress WHERE id = 21"));
    }));
    // Stays at -1 if no box appears. The handler is not bound to a dialog class and reads the row
    // count as soon as the first modal window opens.
    int rowsWhileImporting = -1;
    PLVMessageBoxAnswerer answerer;
    // Answers the boxes for which nothing is queued, such as the offer to save at the end.
    answerer.setDefaultAnswer(QMessageBox::Cancel);
    answerer.enqueueButtonText("Mangel im Plenvo löschen");
    // The first box comes while the list shows the model read at the start.
    plvWhenModalShown([&](QWidget*) { rowsWhileImporting = list->model()->rowCount(); });
    update();
    // Only with a deleted defect does a question come up during the import; there the list must
    // still show the 3 old rows. Otherwise the first box is the result, when the import is already
    // through.
    QVERIFY(rowsWhileImporting == 3 || !currentDeleted);
    QCOMPARE(list->model(), static_cast<QAbstractItemModel*>(m_fixture->project()->defectModel()));
    QCOMPARE(list->horizontalHeader()->sortIndicatorSection(), roomColumn);
    QCOMPARE(list->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    // The model is asked for again here, and the pointer taken before the import is not used any
    // more.
    PLVSqlTableModel* after = m_fixture->project()->defectModel();
    // 3 defects and the new one make 4, or 3 if the current one was deleted.
    QCOMPARE(after->rowCount(), currentDeleted ? 3 : 4);
    QCOMPARE(after->value(after->rowCount() - 1, "roomname").toString(),
             QStringLiteral("Abstellraum"));
    const QModelIndex index = list->currentIndex();
    QVERIFY(index.isValid());
    // If the current defect is gone, the first row becomes current, so the list is not left
    // without a selection. Otherwise the defect is looked for by its id, whatever row it is in.
    if (currentDeleted) {
        QCOMPARE(index.row(), 0);
    } else {
        QCOMPARE(after->value(index.row(), "id").toInt(), current);
    }
}

// Every row takes the comparison of diary and project pictures along a different way; the result
// for the user has to be the same each time.
void TestPLVVelbrinUpdateImport::photoTurnedInThePhotoListKeepsItsTurn_data()
{
    QTest::addColumn<QStringList>("diaryChanges");
    QTest::newRow("diary unchanged") << QStringList();
    // Without a usable thumbnail in the diary the pictures themselves are compared.
    QTest::newRow("diary without thumbnail")
        << QStringList{"UPDATE image SET thumbnail = x'' WHERE id = 1001"};
    // Exported again with new ids: the photos are paired by content.
    QTest::newRow("new import version")
        << QStringList{"UPDATE entry SET import_version = '2024-05-01T10:00:00'",
                       "UPDATE entry_progress SET id = id + 100",
                       "UPDATE entry_photo SET id = id + 1000, relation_id = relation_id + 100"};
}

// A photo turned in the photo list is the user's change, as one drawn on in the photo editor:
// no update import turns it back, and each names it as not updated.
void TestPLVVelbrinUpdateImport::photoTurnedInThePhotoListKeepsItsTurn()
{
    QFETCH(QStringList, diaryChanges);
    // Searches by caption, because the photo's diary id does not hold in all cases: with the new
    // import version 101 becomes 1101.
    const QString pictureOfRiss = QStringLiteral(
        "SELECT image FROM image WHERE id = (SELECT image_id FROM photo_info WHERE caption = "
        "'Riss')");
    const QByteArray diaryPicture =
        PLVImportWindowFixture::scalar(pictureOfRiss).toByteArray();
    {
        // The dialog lives in a block of its own, so it is destroyed before the update import
        // changes the photo model.
        PLVPhotoInfoDialog dialog(m_fixture->project(), defectIdByVelbrinId(11),
                                  m_fixture->window());
        dialog.init();
        dialog.show();
        // The list needs its final layout, or visualRect() below gives no usable position for the
        // context menu.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* view = dialog.findChild<PLVTableView*>("tvImageInfo");
        PLVSqlTableModel* photos = m_fixture->project()->photoInfoModel();
        // -1 stands for "not found" and is caught by the next check, before a wrong row is turned.
        const int row = photos->rowsWithValue("velbrin_id", 101).value(0, -1);
        QVERIFY(row >= 0);
        const QPoint at =
            view->visualRect(photos->index(row, photos->fieldIndex("caption"))).center();
        // The entry's text has to be in what the helper returns, so a missing or renamed menu
        // entry fails here and not later as an unchanged picture.
        QVERIFY(plvChooseContextMenuEntry(view->viewport(), at,
                                          QStringLiteral("Bild um 90° nach rechts drehen"))
                    .contains(QStringLiteral("Bild um 90° nach rechts drehen")));
        QTest::mouseClick(dialog.findChild<QPushButton*>("pbClose"), Qt::LeftButton);
    }
    const QByteArray turned = PLVImportWindowFixture::scalar(pictureOfRiss).toByteArray();
    // Shows that the turn really reached the database. Without these two checks the comparisons in
    // the loop could pass with a picture that was never turned.
    QVERIFY(!turned.isEmpty());
    QVERIFY(turned != diaryPicture);
    QVERIFY(m_fixture->save());
    QVERIFY(PLVImportWindowFixture::changeDiary(m_fixture->diaryPath(),
                                                [&diaryChanges](PLVTestDiaryFile& d) {
        // An empty list of changes runs through and counts as success. The first statement that
        // fails ends the change, and the test with it.
        for (const QString& statement : diaryChanges) {
            if (!d.exec(statement))
                return false;
        }
        return true;
    }));

    // The second run starts from what the first one stored. If the first had cleared the mark of
    // the user's change, the second would turn the picture back or no longer mention it.
    for (int run = 0; run < 2; ++run) {
        PLVMessageBoxAnswerer answerer;
        update();
        QCOMPARE(resultText(answerer),
                 QStringLiteral("Die Daten wurden aktualisiert.\n1 Foto wurde nicht "
                                "aktualisiert, da es bereits im Plenvo geändert wurde.\n"));
        // Byte for byte the turned picture. The counts below show that the diary's version was not
        // added beside it as a second photo or picture either.
        QCOMPARE(PLVImportWindowFixture::scalar(pictureOfRiss).toByteArray(), turned);
        QCOMPARE(PLVImportWindowFixture::count("photo_info"), 3);
        QCOMPARE(PLVImportWindowFixture::count("image"), 3);
    }
}

// The two triggers differ in what is left of the transaction. ABORT undoes a single statement, so
// the import itself has to take back the rest; ROLLBACK has already ended the transaction when the
// import gets the error.
void TestPLVVelbrinUpdateImport::failedWriteIsReportedAndUndone_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::newRow("the new defect is refused")
        << "BEFORE INSERT ON defect BEGIN SELECT RAISE(ABORT, 'Platte voll'); END";
    // As a full disk may: SQLite rolls back the whole transaction, and the import goes on with
    // the reports.
    QTest::newRow("SQLite ends the transaction at the company")
        << "BEFORE UPDATE ON company BEGIN SELECT RAISE(ROLLBACK, 'Platte voll'); END";
}

void TestPLVVelbrinUpdateImport::failedWriteIsReportedAndUndone()
{
    QFETCH(QString, trigger);
    // A changed company and a new defect, so that each trigger finds its statement and there is a
    // second change that must not remain alone.
    QVERIFY(PLVImportWindowFixture::changeDiary(m_fixture->diaryPath(), [](PLVTestDiaryFile& d) {
        PLVTestDiaryFile::Defect added;
        added.id = 22;
        added.entryId = 2;
        added.description = "Neu";
        return d.add(added) && d.exec("UPDATE company SET city = 'Ulm' WHERE id = 2");
    }));
    // Created after the initial import in init(), whose own inserts would otherwise be refused.
    QVERIFY(PLVImportWindowFixture::exec("CREATE TRIGGER refuse " + trigger));
    // Taken after the trigger was created and directly before the update, so a difference can only
    // come from the import.
    const QString before = PLVImportWindowFixture::snapshot();
    PLVMessageBoxAnswerer answerer;
    update(false, PLVVelbrinDataImport::ReportIfChanged);
    QVERIFY2(answerer.summary().contains("Beim Schreiben in das Projekt ist ein Fehler "
                                         "aufgetreten"),
             qPrintable(answerer.summary()));
    QVERIFY(answerer.summary().contains("Platte voll"));
    // An error message followed by the usual result would contradict itself; a failed import shows
    // only the first.
    QVERIFY(!answerer.summary().contains("Die Daten wurden aktualisiert."));
    // The company change and the new defect go together.
    QCOMPARE(PLVImportWindowFixture::snapshot(), before);
    // Nothing was kept, so there is nothing to save, and the message has to tell the user the
    // same.
    QVERIFY(!g_projectModified);
    QVERIFY(answerer.summary().contains("das Projekt ist so geblieben, wie es vor dem Import "
                                        "war."));
}

// The stored path leads nowhere. The import has to say so, let the user choose the file, go on
// with it, and store the new path.
void TestPLVVelbrinUpdateImport::movedDiaryIsChosenAnewAndStored()
{
    const QString moved = m_fixture->path("verschoben.vb2");
    QVERIFY(QFile::rename(m_fixture->diaryPath(), moved));
    // Registered before update(), since the file dialog blocks until it is accepted.
    plvWhenModalShown("QFileDialog", [moved](QWidget* modal) {
        auto* dialog = static_cast<QFileDialog*>(modal);
        dialog->setDirectory(QFileInfo(moved).absolutePath());
        // fileNameEdit is the input line of Qt's own file dialog. The directory is set first, so
        // the bare file name is enough.
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QFileInfo(moved).fileName());
        // accept() is protected in QFileDialog but public in QDialog. The call through the base
        // class is virtual and still runs the version of the file dialog.
        static_cast<QDialog*>(dialog)->accept();
    });
    PLVMessageBoxAnswerer answerer;
    // The first answer confirms the notice about the missing file, the second declines to save in
    // the result box.
    answerer.enqueue(QMessageBox::Ok);
    answerer.enqueueButtonText("Später speichern");
    update(false, PLVVelbrinDataImport::ReportIfChanged);
    // The message names the old path as the user's system writes it, hence the native separators.
    QCOMPARE(answerer.boxes().value(0).text,
             QStringLiteral("Die Velbrin-Datei %1 existiert nicht.\nBitte wählen Sie im "
                            "folgenden Dateidialog das Velbrin aus.\n")
                 .arg(QDir::toNativeSeparators(m_fixture->diaryPath())));
    // The new path counts as a change: the result is shown and offers to save.
    QCOMPARE(answerer.boxes().value(1).text, QStringLiteral("Die Daten wurden aktualisiert."));
    QCOMPARE(PLVImportWindowFixture::scalar("SELECT value FROM meta WHERE key = "
                                            "'velbrinDatabasePath'").toString(),
             moved);
    QVERIFY(g_projectModified);
    // The moved file has the same content, so a new path alone must neither add nor remove
    // defects.
    QCOMPARE(PLVImportWindowFixture::count("defect"), 3);
}

PLV_REGISTER_TEST(TestPLVVelbrinUpdateImport)
#include "TestPLVVelbrinUpdateImport.moc"
