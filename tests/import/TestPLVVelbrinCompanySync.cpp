/*
 * Exercises the company part of the diary import: diary and project companies are paired by their
 * Velbrin id, then updated, appended, restored or deleted depending on the pair and on the user's
 * answers. A typical test fills both sides, lets openAndList() open the diary and build the list,
 * picks one pair with pairOf() and hands it to an engine method. The engine changes table models,
 * so tests call submitChanges() before they look at stored rows by SQL. Message boxes are answered
 * by a PLVMessageBoxAnswerer queued beforehand, and its count shows how often the user was asked.
 */
#include "PLVGlobals.h"
#include "PLVImportFixture.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTestDiaryFile.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"
#include "PLVVelbrinDataImport.h"

#include <QSqlField>
#include <QSqlRecord>
#include <QTest>

#include <algorithm>

// Keeping the project's companies in step with the construction diary's.
class TestPLVVelbrinCompanySync : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init() before and cleanup() after each test function and each of its data rows,
    // so no row sees companies or answers left by another.
    void init();
    void cleanup();

    void syncListPairsLinkedCompanies();
    // Qt Test calls a slot with the suffix _data first; the rows it adds are then fetched one at a
    // time with QFETCH in the slot of the same name.
    void updateCompany_data();
    void updateCompany();
    void companiesEditedInTheProjectAreNamedWhenTheyDiffer_data();
    void companiesEditedInTheProjectAreNamedWhenTheyDiffer();
    void newDiaryCompanyIsAppended();
    void companyDeletedInTheProjectIsOfferedOnce_data();
    void companyDeletedInTheProjectIsOfferedOnce();
    void answerAppliesToAllFurtherCompanies_data();
    void answerAppliesToAllFurtherCompanies();
    void companyDeletedInTheDiaryIsOfferedOnce_data();
    void companyDeletedInTheDiaryIsOfferedOnce();
    void closedReportCompanyIsMatchedByContent();
    void compareCompanyRecords_data();
    void compareCompanyRecords();

private:
    // A written project company; its id.
    int addProjectCompany(const QStringList& fields, int velbrinId, int modified = 0);
    // Opens the diary file in the engine and returns the sorted synchronisation list.
    QList<CompanySyncEntry> openAndList(PLVVelbrinDataImport& engine);
    // The entries of one diary company id: (diary entry, project entry), either may be empty.
    static QPair<CompanySyncEntry, CompanySyncEntry> pairOf(const QList<CompanySyncEntry>& list,
                                                            int velbrinId);
    // An in-memory record with the eleven text fields of a company, for comparisons that need no
    // table row.
    static QSqlRecord companyRecord(const QStringList& fields);

    // Owned by the test object: created in init(), deleted in cleanup().
    PLVImportFixture* m_fixture = nullptr;
    // Writes the diary file at the fixture's path. Tests add their rows before openAndList()
    // closes it.
    PLVTestDiaryFile* m_diary = nullptr;
};

namespace {
// The order is that of the names lists in addProjectCompany() and companyRecord(): 0 type, 1
// firstname, 2 lastname, 3 company, 4 street, 5 plz, 6 city, 7 telephone, 8 telefax, 9 mobile, 10
// email. Tests address fields by these indexes, so a new field in the middle would shift them.
const QStringList kMeier = {"Elektro", "Hans", "Meier", "Meier Elektro GmbH", "Hauptstr. 1",
                            "80331", "München", "089 1", "089 2", "0171 3", "info@meier.de"};

// Works on its own copy, so kMeier stays as it is. changed(kMeier, 2, "Huber") gives the same
// company with another last name; index must lie within the list, here 0 to 10.
QStringList changed(QStringList fields, int index, const QString& value)
{
    fields[index] = value;
    return fields;
}

// Counts by SQL rather than through the model, so pending model changes have to be submitted
// first.
int companyCount()
{
    return PLVImportFixture::scalar("SELECT COUNT(*) FROM company").toInt();
}
}

// The fixture comes first because it supplies the path of the diary file. A failed QVERIFY leaves
// init() at once, and m_diary then keeps its null pointer.
void TestPLVVelbrinCompanySync::init()
{
    m_fixture = new PLVImportFixture;
    QVERIFY(m_fixture->isOk());
    m_diary = new PLVTestDiaryFile(m_fixture->diaryPath());
    QVERIFY(m_diary->isOk());
}

// Deletes in reverse order of creation, since the diary file lies at a path the fixture provides.
// Deleting a null pointer does nothing, so a half-finished init() is covered too.
void TestPLVVelbrinCompanySync::cleanup()
{
    delete m_diary;
    m_diary = nullptr;
    delete m_fixture;
    m_fixture = nullptr;
}

// Appends through the project's own model and submits at once, so the company is stored before the
// engine looks for it. Returns -1 when appending or submitting fails, which is why callers check
// for an id above 0.
int TestPLVVelbrinCompanySync::addProjectCompany(const QStringList& fields, int velbrinId,
                                                 int modified)
{
    PLVSqlTableModel* companies = m_fixture->project()->companyModel();
    // delete_on_import starts at 1, so the engine may offer the company for deletion;
    // companyDeletedInTheDiaryIsOfferedOnce() expects the answer Nein to set it to 0. A velbrinId
    // of -1 stands for a company without a link to the diary.
    QHash<QString, QVariant> values{{"pos", companies->maxPos() + 1},
                                    {"modified", modified},
                                    {"velbrin_id", velbrinId},
                                    {"delete_on_import", 1}};
    const QStringList names = {"type", "firstname", "lastname", "company", "street", "plz",
                               "city", "telephone", "telefax", "mobile", "email"};
    // QStringList::value() yields an empty string past the end, so a shorter list leaves the
    // remaining fields empty.
    for (int i = 0; i < names.size(); ++i)
        values.insert(names.at(i), fields.value(i));
    const int row = companies->appendRecord(values);
    if (row < 0 || !companies->submitChanges())
        return -1;
    // The id is read only after the submit, from the last row; this relies on the model listing
    // the new company last.
    return companies->value(companies->rowCount() - 1, "id").toInt();
}

// May be called again with the same engine to play a further import; the tests for repeated
// questions do so.
QList<CompanySyncEntry> TestPLVVelbrinCompanySync::openAndList(PLVVelbrinDataImport& engine)
{
    // The test's own writer has to let go of the file before the engine opens it, because the
    // engine holds the diary exclusively.
    m_diary->close();
    QList<CompanySyncEntry> list;
    // A failed open shows up as an empty list, from which pairOf() makes two empty entries.
    if (m_fixture->open(engine) != 0)
        return list;
    engine.buildCompanySyncList(list);
    // Sorting gives the order the tests compare against: ascending Velbrin id, and the diary entry
    // before the project entry of the same id.
    std::sort(list.begin(), list.end(), lessThanCompanySyncEntry);
    return list;
}

QPair<CompanySyncEntry, CompanySyncEntry>
TestPLVVelbrinCompanySync::pairOf(const QList<CompanySyncEntry>& list, int velbrinId)
{
    // Both halves start empty; an empty half is how tests recognise a company that exists on one
    // side only.
    QPair<CompanySyncEntry, CompanySyncEntry> result;
    for (const CompanySyncEntry& entry : list) {
        if (entry.value(SyncVelbrinId) != velbrinId)
            continue;
        // SyncSide is 0 for the diary and 1 for the project. The list is expected to hold at most
        // one entry per id and side, as a later one would replace the earlier.
        if (entry.value(SyncSide) == 0)
            result.first = entry;
        else
            result.second = entry;
    }
    return result;
}

QSqlRecord TestPLVVelbrinCompanySync::companyRecord(const QStringList& fields)
{
    QSqlRecord record;
    const QStringList names = {"type", "firstname", "lastname", "company", "street", "plz",
                               "city", "telephone", "telefax", "mobile", "email"};
    // Field names and types are set by hand because no table provides them here; a comparison by
    // name finds the same columns as in the company table.
    for (int i = 0; i < names.size(); ++i) {
        QSqlField field(names.at(i), QVariant::String);
        field.setValue(fields.value(i));
        record.append(field);
    }
    return record;
}

// Covers which companies get into the list at all, from both sides, and in what order they stand
// after sorting.
void TestPLVVelbrinCompanySync::syncListPairsLinkedCompanies()
{
    m_diary->add(PLVImportFixture::company(3, 2, kMeier));
    m_diary->add(PLVImportFixture::company(4, -2, changed(kMeier, 2, "Huber")));
    m_diary->add(PLVImportFixture::company(5, -2, changed(kMeier, 2, "Berg")));
    m_diary->add(PLVImportFixture::company(6, 1, changed(kMeier, 2, "Lang")));
    // Only a defect of a closed report brings a company of category -2 in.
    m_diary->add(PLVImportFixture::entry(1, "B-1", 1));
    // Report 2 is not closed, so its defect 11 does not bring in company 5. Company 6 stays out
    // because its category is neither 2 nor -2.
    m_diary->add(PLVImportFixture::entry(2, "B-2", 0));
    m_diary->add(PLVImportFixture::defect(10, 1, "Riss", 4));
    m_diary->add(PLVImportFixture::defect(11, 2, "Fleck", 5));
    QVERIFY(addProjectCompany(kMeier, 3) > 0);
    QVERIFY(addProjectCompany(kMeier, 9) > 0);
    QVERIFY(addProjectCompany(kMeier, -1) > 0);

    PLVVelbrinDataImport engine(m_fixture->project());
    const QList<CompanySyncEntry> list = openAndList(engine);
    QStringList seen;
    for (const CompanySyncEntry& entry : list)
        seen << QString("%1/%2/%3").arg(entry.value(SyncVelbrinId)).arg(entry.value(SyncSide))
                    .arg(entry.value(SyncCategory));
    // Each text is id/side/category. Company 3 has an entry on both sides, 4 exists only in the
    // diary and 9 only in the project. The project company with Velbrin id -1 is not listed, and
    // project entries carry category 0.
    QCOMPARE(seen, QStringList({"3/0/2", "3/1/0", "4/0/-2", "9/1/0"}));
}

// The result column is the return value of updateCompany(): 1 when the diary's values were
// written, 0 when nothing was changed.
void TestPLVVelbrinCompanySync::updateCompany_data()
{
    QTest::addColumn<QStringList>("diary");
    QTest::addColumn<int>("category");
    QTest::addColumn<QStringList>("project");
    QTest::addColumn<int>("result");

    QTest::newRow("changed last name taken over")
        << changed(kMeier, 2, "Maier") << 2 << kMeier << 1;
    // The exact comparison takes a blank over as a change.
    QTest::newRow("trailing blank written")
        << changed(kMeier, 3, "Meier Elektro GmbH ") << 2 << kMeier << 1;
    QTest::newRow("equal") << kMeier << 2 << kMeier << 0;
    QTest::newRow("company of closed reports never updated")
        << changed(kMeier, 2, "Maier") << -2 << kMeier << 0;
}

void TestPLVVelbrinCompanySync::updateCompany()
{
    QFETCH(QStringList, diary);
    QFETCH(int, category);
    QFETCH(QStringList, project);
    QFETCH(int, result);

    // The closed report and its defect are there for the row with category -2, whose company would
    // otherwise not be listed. Companies of category 2 get in without them.
    m_diary->add(PLVImportFixture::company(3, category, diary));
    m_diary->add(PLVImportFixture::entry(1, "B-1", 1));
    m_diary->add(PLVImportFixture::defect(10, 1, "Riss", 3));
    const int id = addProjectCompany(project, 3);
    PLVVelbrinDataImport engine(m_fixture->project());
    const auto pair = pairOf(openAndList(engine), 3);
    QCOMPARE(engine.updateCompany(pair.first, pair.second), result);

    PLVSqlTableModel* companies = m_fixture->project()->companyModel();
    QVERIFY(companies->submitChanges());
    // With result 1 the project must now hold the diary's fields, otherwise its former ones. Last
    // name and company name suffice, as the rows differ in just these two.
    const QStringList expected = result == 1 ? diary : project;
    QCOMPARE(companies->valueById(id, "lastname").toString(), expected.at(2));
    QCOMPARE(companies->valueById(id, "company").toString(), expected.at(3));
    // Taking over diary values must not set modified, because 1 marks a company as edited in the
    // project.
    QCOMPARE(companies->valueById(id, "modified").toInt(), 0);

    // An entry that names another project company is refused.
    CompanySyncEntry other = pair.second;
    const int otherId = addProjectCompany(kMeier, 8);
    QVERIFY(otherId > 0);
    // The entry keeps Velbrin id 3 but now points at the model row of the company linked to 8. For
    // category 2 this mismatch gives -1; for category -2 the result stays 0, since such companies
    // are not updated anyway.
    other[SyncRow] = companies->rowForId(otherId);
    QCOMPARE(engine.updateCompany(pair.first, other), category == 2 ? -1 : 0);
}

// The named column is the expected content of notUpdatedCompanies after a single call; an empty
// list means the company was not worth reporting.
void TestPLVVelbrinCompanySync::companiesEditedInTheProjectAreNamedWhenTheyDiffer_data()
{
    QTest::addColumn<QStringList>("diary");
    QTest::addColumn<QStringList>("project");
    QTest::addColumn<QStringList>("named");

    QTest::newRow("different, named by company")
        << changed(kMeier, 4, "Ring 2") << kMeier << QStringList{"Meier Elektro GmbH"};
    // The diary does hold a company name here, so the expected Hans Meier shows that the name
    // comes from the project's record, with first and last name standing in for its empty company
    // field.
    QTest::newRow("different, no company name")
        << changed(kMeier, 3, "Meier") << changed(kMeier, 3, "")
        << QStringList{"Hans Meier"};
    QTest::newRow("equal") << kMeier << kMeier << QStringList();
}

void TestPLVVelbrinCompanySync::companiesEditedInTheProjectAreNamedWhenTheyDiffer()
{
    QFETCH(QStringList, diary);
    QFETCH(QStringList, project);
    QFETCH(QStringList, named);

    m_diary->add(PLVImportFixture::company(3, 2, diary));
    // The third argument sets modified to 1, the mark of a company edited in the project.
    const int id = addProjectCompany(project, 3, 1);
    PLVVelbrinDataImport engine(m_fixture->project());
    const auto pair = pairOf(openAndList(engine), 3);
    QCOMPARE(pair.second.value(SyncModified), 1);
    engine.addNotUpdatedCompany(pair.first, pair.second);
    QCOMPARE(engine.notUpdatedCompanies, named);
    // The call only reports. In the first row the diary says Ring 2, yet the project keeps
    // Hauptstr. 1.
    QCOMPARE(m_fixture->project()->companyModel()->valueById(id, "street").toString(),
             project.at(4));
}

// A diary company without a partner in the project is appended behind the existing ones and can
// then be found by its diary id.
void TestPLVVelbrinCompanySync::newDiaryCompanyIsAppended()
{
    QVERIFY(addProjectCompany(kMeier, -1) > 0);
    // Category 2 is always appended, even when an equal company exists.
    m_diary->add(PLVImportFixture::company(3, 2, kMeier));
    PLVVelbrinDataImport engine(m_fixture->project());
    const auto pair = pairOf(openAndList(engine), 3);
    // The equal company has Velbrin id -1 and so is no partner for id 3; pairing goes by id, not
    // by content.
    QVERIFY(pair.second.isEmpty());
    QCOMPARE(engine.importNewCompany(pair.first), 1);
    PLVSqlTableModel* companies = m_fixture->project()->companyModel();
    QVERIFY(companies->submitChanges());
    QCOMPARE(companyCount(), 2);
    // The company added first took position 1, so the appended one must follow with 2.
    QCOMPARE(PLVImportFixture::scalar("SELECT pos FROM company WHERE velbrin_id = 3").toInt(), 2);
    QCOMPARE(PLVImportFixture::scalar("SELECT email FROM company WHERE velbrin_id = 3").toString(),
             kMeier.at(10));
    // getPlvCompanyId() translates a diary id into the id of the project company. An id without a
    // partner, such as 77, gives -1.
    QCOMPARE(engine.getPlvCompanyId(3),
             PLVImportFixture::scalar("SELECT id FROM company WHERE velbrin_id = 3").toInt());
    QCOMPARE(engine.getPlvCompanyId(77), -1);
}

// The answer is the text of the button to press. The result is both the return value of
// importNewCompany() and the number of project companies afterwards, as the project starts without
// any.
void TestPLVVelbrinCompanySync::companyDeletedInTheProjectIsOfferedOnce_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("result");
    QTest::newRow("import again") << "Firma erneut importieren" << 1;
    QTest::newRow("Nein") << "Nein" << 0;
}

void TestPLVVelbrinCompanySync::companyDeletedInTheProjectIsOfferedOnce()
{
    QFETCH(QString, answer);
    QFETCH(int, result);

    // A field holding a placeholder must show as typed.
    m_diary->add(PLVImportFixture::company(3, 2, changed(kMeier, 3, "%5 Bau")));
    PLVSqlTableModel* deleted = m_fixture->project()->deletedVelbrinCompanyModel();
    // Notes that diary company 3 was once deleted in the project. It is this note that turns a
    // plain append into a question.
    QVERIFY(m_fixture->project()->appendDeletedVelbrinCompany(3) >= 0);
    QVERIFY(deleted->submitChanges());

    PLVMessageBoxAnswerer answerer;
    answerer.enqueueButtonText(answer);
    PLVVelbrinDataImport engine(m_fixture->project());
    const auto pair = pairOf(openAndList(engine), 3);
    QCOMPARE(engine.importNewCompany(pair.first), result);
    QVERIFY(m_fixture->project()->companyModel()->submitChanges());
    QVERIFY(deleted->submitChanges());

    QCOMPARE(answerer.count(), 1);
    // With chained QString::arg() calls, a later value would replace the %5 that came in with the
    // company name. The expected text therefore has the name unchanged and the street in its own
    // place.
    QVERIFY2(answerer.boxes().first().text.contains("Firma: %5 Bau\nStraße: Hauptstr. 1\n"),
             qPrintable(answerer.summary()));
    QVERIFY(answerer.boxes().first().text.contains(
        "Mobil: 0171 3\nE-Mail: info@meier.de\n\nwurde im Plenvo gelöscht."));
    QCOMPARE(companyCount(), result);
    // Importing again removes the note of the deletion, while Nein keeps it, so that the refusal
    // still holds at the next import.
    QCOMPARE(PLVImportFixture::scalar("SELECT COUNT(*) FROM deleted_velbrin_company").toInt(),
             result == 1 ? 0 : 1);
    // Expected after either answer, so the project counts as changed even when no company was
    // added.
    QVERIFY(g_projectModified);

    // Never asked twice: declined stays declined, imported again is linked again.
    const auto again = pairOf(openAndList(engine), 3);
    // After Nein the company is still unpaired and comes up again, but is passed over without a
    // box. After a new import it has a partner in the project, so it is no longer new.
    if (result == 0)
        QCOMPARE(engine.importNewCompany(again.first), 0);
    else
        QVERIFY(!again.second.isEmpty());
    QCOMPARE(answerer.count(), 1);
}

void TestPLVVelbrinCompanySync::answerAppliesToAllFurtherCompanies_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("companies");
    QTest::newRow("import all again") << "Firma erneut importieren" << 2;
    QTest::newRow("Nein for all") << "Nein" << 0;
}

// Two deleted companies meet one queued answer; the second has to be decided without a further
// box.
void TestPLVVelbrinCompanySync::answerAppliesToAllFurtherCompanies()
{
    QFETCH(QString, answer);
    QFETCH(int, companies);

    m_diary->add(PLVImportFixture::company(3, 2, kMeier));
    m_diary->add(PLVImportFixture::company(4, 2, changed(kMeier, 2, "Huber")));
    QVERIFY(m_fixture->project()->appendDeletedVelbrinCompany(3) >= 0);
    QVERIFY(m_fixture->project()->appendDeletedVelbrinCompany(4) >= 0);
    QVERIFY(m_fixture->project()->deletedVelbrinCompanyModel()->submitChanges());

    PLVMessageBoxAnswerer answerer;
    // The ticked check box extends the first answer to the companies that follow.
    answerer.setTickCheckBox(true);
    answerer.enqueueButtonText(answer);
    PLVVelbrinDataImport engine(m_fixture->project());
    const QList<CompanySyncEntry> list = openAndList(engine);
    // Both calls go to the same engine, which has to remember the first answer for the second
    // company.
    for (int id : {3, 4})
        engine.importNewCompany(pairOf(list, id).first);
    QVERIFY(m_fixture->project()->companyModel()->submitChanges());
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(companyCount(), companies);
    // Huber is the second company, the one decided without a box. The expected count is 2 / 2 = 1
    // after importing and 0 / 2 = 0 after Nein.
    QCOMPARE(PLVImportFixture::scalar(
                 "SELECT COUNT(*) FROM company WHERE lastname = 'Huber'").toInt(), companies / 2);
}

// The questions column counts the boxes shown, remaining the project companies left afterwards. An
// empty answer means that no button is queued because no box may appear.
void TestPLVVelbrinCompanySync::companyDeletedInTheDiaryIsOfferedOnce_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("modified");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("remaining");

    QTest::newRow("deleted") << "Firma im Plenvo löschen" << 0 << 1 << 1 << 0;
    QTest::newRow("kept") << "Nein" << 0 << 0 << 1 << 1;
    // A company edited in the project is never deleted by the import.
    QTest::newRow("edited in the project") << "" << 1 << 0 << 0 << 1;
}

void TestPLVVelbrinCompanySync::companyDeletedInTheDiaryIsOfferedOnce()
{
    QFETCH(QString, answer);
    QFETCH(int, modified);
    QFETCH(int, result);
    QFETCH(int, questions);
    QFETCH(int, remaining);

    // Company 3 is linked in the project but never written to the diary, which is how a deletion
    // in the diary looks to the import.
    const int id = addProjectCompany(kMeier, 3, modified);
    PLVMessageBoxAnswerer answerer;
    if (!answer.isEmpty())
        answerer.enqueueButtonText(answer);
    PLVVelbrinDataImport engine(m_fixture->project());
    const auto pair = pairOf(openAndList(engine), 3);
    QVERIFY(pair.first.isEmpty());
    QCOMPARE(engine.handleDeletedVlCompany(pair.second), result);
    QCOMPARE(answerer.count(), questions);
    if (questions > 0)
        QVERIFY(answerer.boxes().first().text.contains("wurde im Velbrin gelöscht."));
    PLVSqlTableModel* companies = m_fixture->project()->companyModel();
    QVERIFY(companies->submitChanges());
    QCOMPARE(companyCount(), remaining);
    // True only for the row with the answer Nein; the edited company also remains, but was never
    // asked about.
    if (remaining == 1 && modified == 0) {
        // The refusal is stored in the company itself: delete_on_import drops from 1 to 0, and the
        // second run returns 0 without another box.
        QCOMPARE(companies->valueById(id, "delete_on_import").toInt(), 0);
        const auto again = pairOf(openAndList(engine), 3);
        QCOMPARE(engine.handleDeletedVlCompany(again.second), 0);
        QCOMPARE(answerer.count(), questions);
    }
}

// Companies of closed reports are compared by content first and appended only when the project has
// no equal one.
void TestPLVVelbrinCompanySync::closedReportCompanyIsMatchedByContent()
{
    const int equalId = addProjectCompany(changed(kMeier, 2, "Meier "), -1);
    // Blanks around the fields do not count for the match by content.
    m_diary->add(PLVImportFixture::company(4, -2, changed(kMeier, 2, " Meier")));
    m_diary->add(PLVImportFixture::company(5, -2, changed(kMeier, 2, "Huber")));
    m_diary->add(PLVImportFixture::entry(1, "B-1", 1));
    m_diary->add(PLVImportFixture::defect(10, 1, "Riss", 4));
    m_diary->add(PLVImportFixture::defect(11, 1, "Fleck", 5));

    PLVVelbrinDataImport engine(m_fixture->project());
    const QList<CompanySyncEntry> list = openAndList(engine);
    // "Meier " and " Meier" are equal once trimmed, so company 4 returns 0 and uses the existing
    // company. Huber has no match and is appended, which makes two companies in all.
    QCOMPARE(engine.importNewCompany(pairOf(list, 4).first), 0);
    QCOMPARE(engine.importNewCompany(pairOf(list, 5).first), 1);
    QVERIFY(m_fixture->project()->companyModel()->submitChanges());
    // The match is kept in a table of its own, as a row from diary id 4 to the existing project
    // id, so this model needs its own submit.
    QVERIFY(m_fixture->project()->importedClosedReportCompanyModel()->submitChanges());
    QCOMPARE(companyCount(), 2);
    QCOMPARE(PLVImportFixture::scalar(
                 "SELECT plenvo_id FROM imported_closed_report_company WHERE velbrin_id = 4")
                 .toInt(),
             equalId);
    QCOMPARE(engine.getPlvCompanyId(4), equalId);

    // The next import neither asks nor appends again.
    PLVMessageBoxAnswerer answerer;
    QCOMPARE(engine.importNewCompany(pairOf(openAndList(engine), 4).first), 0);
    QCOMPARE(answerer.count(), 0);
    // One row in total: the appended company 5 has none, and matching company 4 again added no
    // second one.
    QCOMPARE(PLVImportFixture::scalar("SELECT COUNT(*) FROM imported_closed_report_company")
                 .toInt(),
             1);
}

// The blank rows show the difference between fields: a leading blank makes the type unequal but is
// ignored in the last name.
void TestPLVVelbrinCompanySync::compareCompanyRecords_data()
{
    QTest::addColumn<QStringList>("other");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same") << kMeier << true;
    QTest::newRow("type with a leading blank") << changed(kMeier, 0, " Elektro") << false;
    QTest::newRow("last name with a leading blank") << changed(kMeier, 2, " Meier") << true;
    QTest::newRow("other e-mail") << changed(kMeier, 10, "a@b.de") << false;
}

void TestPLVVelbrinCompanySync::compareCompanyRecords()
{
    QFETCH(QStringList, other);
    QFETCH(bool, equal);
    // The comparison works on the two records alone, so no diary has to be opened.
    PLVVelbrinDataImport engine(m_fixture->project());
    QCOMPARE(engine.compareCompanyRecords(companyRecord(kMeier), companyRecord(other)), equal);
}

// The class is defined in a source file, so the moc output for its Q_OBJECT macro has to be
// included here, after the class.
PLV_REGISTER_TEST(TestPLVVelbrinCompanySync)
#include "TestPLVVelbrinCompanySync.moc"
