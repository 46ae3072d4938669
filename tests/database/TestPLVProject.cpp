/*
 * Exercises a real SQLite project file from creation to close. Before every test function and data
 * row a new project is created on disk, and afterwards it is closed and deleted, so no test sees
 * another's tables or counters. Tests reach the same database by two routes: through the project's
 * methods and table models, and through plain SQL on the shared named connection. The SQL route
 * checks what was really stored and also plants conditions such as a stray BEGIN, a dropped table
 * or a trigger that rolls back. Application settings and the temporary folder are shared by the
 * whole process, so tests that touch them depend on a reset.
 */
#include "PLVGlobals.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

// A failing QVERIFY or QCOMPARE returns from the slot at once. Anything that must be undone in
// every case therefore belongs in cleanup(), in a scoped object, or ahead of the first check.
class TestPLVProject : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void createdSchemaMatchesTheFileFormat_data();
    void createdSchemaMatchesTheFileFormat();
    void createdProjectHasItsDefaultRows();
    void createProjectSetsStateAndSignals();
    void createProjectWithoutTemporaryFolderSaysWhere();
    void secondCreateWithoutCloseIsRefused();
    void closeDeletesTheTemporaryFile();
    void idsComeFromPerTableCounters();
    void idsSurviveAReopenOfTheModels();
    void callerChosenIdIsKept();
    void failedIdDrawingFailsTheInsert();
    void nestedBracketsCommitOnce();
    void bracketEndsATransactionLeftOpenElsewhere();
    void guardEndsTransactionOnEarlyExit();
    void writesAfterSQLiteEndedTheTransactionAreRefused_data();
    void writesAfterSQLiteEndedTheTransactionAreRefused();
    void defaultStatusesStopWhenSQLiteEndsTheirTransaction();
    void automaticImportModeIsStoredInMeta();
    void fileVersionIsReadAndWritten();
    void tempFileNameHonoursSuffix_data();
    void tempFileNameHonoursSuffix();
    void completerDefaultsAreWrittenOncePerLanguage();
    void readTableSchemasParsesColumns();
    void emptyTextIsStoredAsEmptyNotNull();

private:
    bool inTransaction();
    // These two helpers can be static because the connection is looked up through
    // PLVProject::database() and not through the instance in m_project.
    static bool exec(const QString& statement);
    static QVariant scalar(const QString& statement);
    // Owned by the fixture: init() creates it and cleanup() deletes it. A test may close the
    // project or create it anew, but must leave the object itself alive.
    PLVProject* m_project = nullptr;
};

void TestPLVProject::init()
{
    // Must come before createProject(): opening the table models writes completer defaults into
    // the settings when they are missing, so leftovers of an earlier test would otherwise remain
    // in force.
    QSettings().clear();
    m_project = new PLVProject;
    // When this check fails in init(), Qt Test skips the test function, so test bodies can rely on
    // an open project.
    QVERIFY(m_project->createProject());
}

void TestPLVProject::cleanup()
{
    // Some tests end with the project already closed, and closeProject() returns false when
    // nothing is open. Closing also drops the named connection, which the next init() sets up
    // again.
    if (m_project->isValid())
        m_project->closeProject();
    delete m_project;
    m_project = nullptr;
}

// Whether the project connection is inside a transaction: BEGIN only succeeds outside one.
bool TestPLVProject::inTransaction()
{
    QSqlQuery query(PLVProject::database());
    if (query.exec(QStringLiteral("BEGIN"))) {
        // Ends the transaction that the probe itself has just begun, so that asking the question
        // leaves the connection as it was.
        query.exec(QStringLiteral("COMMIT"));
        return false;
    }
    return true;
}

// Returns success alone, because several tests expect the statement to fail. The temporary query
// is gone when the call returns, so no half-read statement stays active on the connection.
bool TestPLVProject::exec(const QString& statement)
{
    return QSqlQuery(PLVProject::database()).exec(statement);
}

// Gives the first column of the first row, or an invalid QVariant when the statement fails or
// yields no row. An invalid variant converts to 0 and to an empty string.
QVariant TestPLVProject::scalar(const QString& statement)
{
    QSqlQuery query(PLVProject::database());
    return query.exec(statement) && query.next() ? query.value(0) : QVariant();
}

// Pins the file format, one data row per table. Read "logo2_image_id INTEGER 1 0 0" as NOT NULL,
// default 0, not in the primary key. A lone "-" means no default, while "-1" is a default of minus
// one, as in "plan_info_id INTEGER 0 -1 0". A deliberate change of the schema has to be repeated
// here.
void TestPLVProject::createdSchemaMatchesTheFileFormat_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("columns");

    // Each column as "name type notnull default pk", in declaration order.
    QTest::newRow("id_generator") << "id_generator"
                                  << "id_table TEXT 0 - 1|id_counter INTEGER 1 - 0";
    // The primary key shows notnull 0 because SQLite reports only a declared NOT NULL, and a TEXT
    // primary key does not imply one. The id columns of the other tables show 1 since they declare
    // it.
    QTest::newRow("meta") << "meta" << "key TEXT 0 - 1|value TEXT 1 - 0";
    QTest::newRow("plv") << "plv"
        << "id INTEGER 1 - 1|projectname TEXT 1 - 0|projectnumber TEXT 0 - 0|"
           "logo_image_id INTEGER 0 - 0|logo_align INTEGER 1 - 0|logo2_image_id INTEGER 1 0 0|"
           "logo2_align INTEGER 1 0 0|headline_left TEXT 1 - 0|headline_center TEXT 1 - 0|"
           "headline_right TEXT 1 - 0|footer_left TEXT 1 - 0|footer_center TEXT 1 - 0|"
           "footer_right TEXT 1 - 0|email_subject TEXT 1 - 0|email_body TEXT 1 - 0|"
           "project_data_modified INTEGER 0 0 0";
    // SQLite hands back the type as the CREATE TABLE statement spells it, so the space in "VARCHAR
    // (64)" is part of the comparison.
    QTest::newRow("defect") << "defect"
        << "id INTEGER 1 - 1|number VARCHAR (64) 0 - 0|description TEXT 1 - 0|"
           "company_id INTEGER 0 - 0|type TEXT 0 - 0|user_id TEXT 0 - 0|"
           "creation_date DATE 0 - 0|roomname TEXT 0 - 0|roombook_number TEXT 0 - 0|"
           "plan_info_id INTEGER 0 -1 0|image_cnt INTEGER 0 - 0|"
           "correction_instruction TEXT 0 - 0|priority TEXT 0 - 0|"
           "correction_date DATE 0 - 0|deadline_1 DATE 0 - 0|deadline_2 DATE 0 - 0|"
           "deadline_3 DATE 0 - 0|status_id INTEGER 0 0 0|reduction INTEGER 0 0 0|"
           "plan_id INTEGER 0 - 0|velbrin_data_modified INTEGER 0 0 0|"
           "imported_report_id INTEGER 0 -1 0|velbrin_id INTEGER 0 -1 0|"
           "delete_on_import INTEGER 0 1 0";
    QTest::newRow("company") << "company"
        << "id INTEGER 1 - 1|type VARCHAR (64) 1 - 0|firstname VARCHAR (64) 1 - 0|"
           "lastname VARCHAR (64) 1 - 0|company VARCHAR (128) 1 - 0|"
           "street VARCHAR (128) 1 - 0|plz VARCHAR (16) 1 - 0|city VARCHAR (64) 1 - 0|"
           "telephone VARCHAR (64) 1 - 0|telefax VARCHAR (64) 1 - 0|"
           "mobile VARCHAR (64) 1 - 0|email VARCHAR (128) 1 - 0|pos INTEGER 1 - 0|"
           "modified INTEGER 0 0 0|velbrin_id INTEGER 0 -1 0|delete_on_import INTEGER 0 1 0";
    QTest::newRow("status") << "status"
        << "id INTEGER 1 - 1|status TEXT 1 - 0|color TEXT 1 - 0|type INTEGER 1 - 0|"
           "reduction_option INTEGER 1 - 0|pos INTEGER 1 - 0";
    QTest::newRow("plan_info") << "plan_info"
        << "id INTEGER 1 - 1|plan_name TEXT 0 - 0|plan_index TEXT 0 - 0|date DATE 0 - 0|"
           "plan_id INTEGER 0 - 0|pos INTEGER 1 - 0";
    QTest::newRow("plan") << "plan"
        << "id INTEGER 1 - 1|plan BLOB 1 - 0|plan_ct TEXT 1 - 0|plan_width INTEGER 0 - 0|"
           "plan_height INTEGER 0 - 0|thumbnail BLOB 1 - 0|thumbnail_ct TEXT 1 - 0|"
           "thumbnail_width INTEGER 1 - 0|thumbnail_height INTEGER 1 - 0";
    QTest::newRow("marker") << "marker"
        << "id INTEGER 1 - 1|type INTEGER 0 - 0|pos_x REAL 0 - 0|pos_y REAL 0 - 0|"
           "scale_factor REAL 0 - 0|rotation_angle REAL 0 - 0|color1 TEXT 0 - 0|"
           "color2 TEXT 0 - 0|linewidth REAL 0 - 0|transform_point_x REAL 0 - 0|"
           "transform_point_y REAL 0 - 0|plan_info_id INTEGER 0 - 0|defect_id INTEGER 0 - 0";
    QTest::newRow("marker_text") << "marker_text"
        << "id INTEGER 1 - 1|pos_x REAL 0 - 0|pos_y REAL 0 - 0|scale_factor REAL 0 - 0|"
           "rotation_angle REAL 0 - 0|transform_point_x REAL 0 - 0|"
           "transform_point_y REAL 0 - 0|text TEXT 0 - 0|color TEXT 0 - 0|"
           "text_properties INTEGER 0 - 0|font_family TEXT 0 - 0|font_size INTEGER 0 - 0|"
           "plan_info_id INTEGER 0 - 0|defect_id INTEGER 0 - 0";
    QTest::newRow("photo_info") << "photo_info"
        << "id INTEGER 1 - 1|caption TEXT 0 - 0|comment TEXT 0 - 0|date DATE 0 - 0|"
           "defect_id INTEGER 0 - 0|image_id INTEGER 0 - 0|pos INTEGER 1 - 0|"
           "velbrin_data_modified INTEGER 0 0 0|velbrin_id INTEGER 0 -1 0|"
           "delete_on_import INTEGER 0 1 0";
    // The sizes are declared INT here but INTEGER in the plan table. SQLite gives both the same
    // integer affinity, yet the text comparison tells them apart, so the spelling has to stay.
    QTest::newRow("image") << "image"
        << "id INTEGER 1 - 1|image BLOB 1 - 0|image_ct TEXT 1 - 0|image_width INT 1 - 0|"
           "image_height INT 1 - 0|thumbnail BLOB 1 - 0|thumbnail_ct TEXT 1 - 0|"
           "thumbnail_width INT 1 - 0|thumbnail_height INT 1 - 0";
    QTest::newRow("addresslist") << "addresslist" << "id INTEGER 1 - 1|name TEXT 1 - 0";
    QTest::newRow("addresslist_item") << "addresslist_item"
        << "id INTEGER 1 - 1|addresslist_id INTEGER 1 - 0|active INTEGER 1 - 0|"
           "bcc INTEGER 1 - 0|type VARCHAR (64) 1 - 0|lastname VARCHAR (64) 1 - 0|"
           "company VARCHAR (128) 1 - 0|email VARCHAR (128) 1 - 0";
    QTest::newRow("filter_state") << "filter_state"
        << "id INTEGER 1 - 1|key TEXT 1 - 0|value TEXT 0 - 0|date DATE 0 - 0";
    QTest::newRow("imported_report") << "imported_report"
        << "id INTEGER 1 - 1|velbrin_id INTEGER 0 -1 0|number TEXT 0 - 0|"
           "locked INTEGER 0 -1 0|user_id TEXT 0 - 0|creation_date DATETIME 0 - 0|"
           "exported_by_app INTEGER 0 -1 0|import_version DATETIME 0 - 0|"
           "delete_on_import INTEGER 0 1 0";
    QTest::newRow("imported_closed_report_company") << "imported_closed_report_company"
        << "id INTEGER 1 - 1|velbrin_id INTEGER 0 -1 0|plenvo_id INTEGER 0 -1 0";
    QTest::newRow("deleted_velbrin_defect") << "deleted_velbrin_defect"
        << "id INTEGER 1 - 1|velbrin_id INTEGER 0 -1 0|number VARCHAR (64) 0 - 0|"
           "imported_report_id INTEGER 0 -1 0|restore_on_import INTEGER 0 1 0";
    QTest::newRow("deleted_velbrin_photo_info") << "deleted_velbrin_photo_info"
        << "id INTEGER 1 - 1|defect_id INTEGER 0 - 0|velbrin_id INTEGER 0 -1 0|"
           "restore_on_import INTEGER 0 1 0";
    QTest::newRow("deleted_velbrin_company") << "deleted_velbrin_company"
        << "id INTEGER 1 - 1|velbrin_id INTEGER 0 -1 0|restore_on_import INTEGER 0 1 0";
}

void TestPLVProject::createdSchemaMatchesTheFileFormat()
{
    QFETCH(QString, table);
    QFETCH(QString, columns);

    QSqlQuery query(PLVProject::database());
    QVERIFY(query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)));
    QStringList actual;
    while (query.next()) {
        // dflt_value is NULL for a column without a default. Testing for that first keeps "no
        // default" apart from a default whose text is 0.
        const QVariant dflt = query.value(QStringLiteral("dflt_value"));
        // The arg() overload with several strings fills all places in one pass, so a percent sign
        // inside a value is not taken for another place marker.
        actual << QStringLiteral("%1 %2 %3 %4 %5")
                      .arg(query.value(QStringLiteral("name")).toString(),
                           query.value(QStringLiteral("type")).toString(),
                           query.value(QStringLiteral("notnull")).toString(),
                           dflt.isNull() ? QStringLiteral("-") : dflt.toString(),
                           query.value(QStringLiteral("pk")).toString());
    }
    QCOMPARE(actual.join(QLatin1Char('|')), columns);
}

// Checks the content of a new project: the set of tables, the file version, the id counters, the
// one project row and the eight statuses. The closing !query.next() after a result makes a surplus
// row fail just as a missing one does.
void TestPLVProject::createdProjectHasItsDefaultRows()
{
    QSqlQuery query(PLVProject::database());
    // sqlite_sequence is left out because SQLite creates that table itself for AUTOINCREMENT.
    // Ordering by rowid gives the order of creation in a new database, so the list below also
    // fixes that order.
    QVERIFY(query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' "
                                      "AND name <> 'sqlite_sequence' ORDER BY rowid")));
    QStringList tables;
    while (query.next())
        tables << query.value(0).toString();
    QCOMPARE(tables,
             QStringList({"id_generator", "meta", "plv", "defect", "company", "status",
                          "plan_info", "plan", "marker", "marker_text", "photo_info", "image",
                          "addresslist", "addresslist_item", "filter_state", "imported_report",
                          "imported_closed_report_company", "deleted_velbrin_defect",
                          "deleted_velbrin_photo_info", "deleted_velbrin_company"}));

    QVERIFY(query.exec(QStringLiteral("SELECT key, value FROM meta")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("fileversion"));
    QCOMPARE(query.value(1).toString(), QStringLiteral("0.1"));
    QVERIFY(!query.next());

    QVERIFY(query.exec(QStringLiteral("SELECT id_table, id_counter FROM id_generator "
                                      "ORDER BY id_table")));
    QStringList counters;
    while (query.next())
        counters << query.value(0).toString() + QLatin1Char('=') + query.value(1).toString();
    // A counter holds the last id given out, and a table without rows has no counter yet. With
    // status at 8 the next status gets id 9.
    QCOMPARE(counters, QStringList({"plv=1", "status=8"}));

    // The NULL test for logo_image_id is done in SQL because toInt() turns NULL into 0, which
    // would look like a stored 0.
    QVERIFY(query.exec(QStringLiteral(
        "SELECT id, projectname, projectnumber, logo_image_id IS NULL, logo_align, "
        "logo2_image_id, logo2_align, headline_left, headline_center, footer_left, "
        "footer_center, email_subject, project_data_modified FROM plv")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 1);
    QCOMPARE(query.value(1).toString(), QStringLiteral("Neues Projekt"));
    // NULL and empty text both become an empty QString, so the check that the project number is
    // stored as empty text needs isNull() beside the comparison.
    QVERIFY(!query.value(2).isNull());
    QCOMPARE(query.value(2).toString(), QString());
    QCOMPARE(query.value(3).toInt(), 1);
    QCOMPARE(query.value(4).toInt(), 2);
    QCOMPARE(query.value(5).toInt(), 0);
    QCOMPARE(query.value(6).toInt(), 0);
    QCOMPARE(query.value(7).toString(), QStringLiteral("Neues Projekt"));
    QCOMPARE(query.value(8).toString(), QString());
    QCOMPARE(query.value(9).toString(), QStringLiteral("Zorvane"));
    QCOMPARE(query.value(10).toString(), QStringLiteral("Plenvo"));
    QCOMPARE(query.value(11).toString(), QString());
    QCOMPARE(query.value(12).toInt(), 0);
    QVERIFY(!query.next());

    QVERIFY(query.exec(QStringLiteral(
        "SELECT id, status, color, type, reduction_option, pos FROM status ORDER BY id")));
    const QStringList names = {"Offen, zu beseitigen", "Offen, in Arbeit",
                               "Offen, unzureichend beseitigt", "Offen, streitig",
                               "Erledigt, komplett beseitigt", "Erledigt, teilweise beseitigt",
                               "Erledigt, bleibt", "Erledigt, streitig abgelehnt"};
    for (int i = 1; i <= 8; ++i) {
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), i);
        QCOMPARE(query.value(1).toString(), names.at(i - 1));
        // Colours are compared with the project's own list, so they may change there without
        // touching this test, whereas the names are fixed above. Ids count from 1 and the lists
        // from 0, hence i - 1.
        QCOMPARE(query.value(2).toString(), PLVProject::defaultStatusColors().at(i - 1));
        QCOMPARE(query.value(3).toInt(), 1);
        // Ids 1 to 5 carry 0 and ids 6 to 8 carry 1. The limit does not follow the "Erledigt"
        // names: the fifth status already has one and still carries 0.
        QCOMPARE(query.value(4).toInt(), i <= 5 ? 0 : 1);
        QCOMPARE(query.value(5).toInt(), i);
    }
    QVERIFY(!query.next());
}

void TestPLVProject::createProjectSetsStateAndSignals()
{
    // The project from init() has to go first, since createProject() refuses while one is open.
    // The spy is attached after the close and before the new creation, so it counts that one
    // opening.
    m_project->closeProject();
    QSignalSpy opened(m_project, &PLVProject::projectOpened);
    // Set to true on purpose: the check for false further down then shows that createProject()
    // resets the flag, not that it happened to be clear.
    g_projectModified = true;
    QVERIFY(m_project->createProject());
    QCOMPARE(opened.count(), 1);
    QVERIFY(m_project->isValid());
    QVERIFY(m_project->isNewProject());
    QVERIFY(!m_project->isSaved());
    // A new project has a working copy in the temporary folder but no path of its own until it is
    // saved, so filepath() is empty while filepathWorkingCopy() names an existing file.
    QVERIFY(m_project->filepath().isEmpty());
    QVERIFY(!g_projectModified);
    const QFileInfo file(m_project->filepathWorkingCopy());
    QVERIFY(file.exists());
    QVERIFY(QRegExp(QStringLiteral("plv_temp\\.\\d+\\.\\d+")).exactMatch(file.fileName()));
    // Both sides go through QFileInfo, so a trailing slash or a relative TMPDIR does not make
    // equal folders differ.
    QCOMPARE(file.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    QCOMPARE(m_project->fileVersion(), QStringLiteral("0.1"));
    QVERIFY(m_project->defectModel());
    QCOMPARE(m_project->completerKeys().size(), 10);
}

void TestPLVProject::createProjectWithoutTemporaryFolderSaysWhere()
{
    m_project->closeProject();
    // A file where the folder should be: nothing can be made in it, not even by root.
    const QString folder = QDir::tempPath() + QStringLiteral("/keinOrdner");
    // The path was built while TMPDIR still had its old value. Afterwards QDir::tempPath() follows
    // the variable and would point at the blocker itself.
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QByteArray before = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(folder));
    // Has to exist before createProject() runs, since the failure is reported in a message box
    // during that call and its title and text are compared below.
    PLVMessageBoxAnswerer answerer;
    // The result is kept and the environment restored before anything is checked. A check that
    // failed earlier would return with TMPDIR still pointing at a file, and every later
    // createProject() would fail too.
    const bool created = m_project->createProject();
    qputenv("TMPDIR", before);
    QFile::remove(folder);
    QVERIFY(!created);
    QVERIFY(!m_project->isValid());
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().first().title, QStringLiteral("Datenbankfehler"));
    QVERIFY2(answerer.boxes().first().text.startsWith(
                 QStringLiteral("Im Temp-Ordner\n%1\nkonnte keine Datei für das neue Projekt "
                                "angelegt werden:\n")
                     .arg(folder)),
             qPrintable(answerer.boxes().first().text));
}

// A refused creation must leave the open project as it was: same working copy, models still
// present, no projectOpened signal.
void TestPLVProject::secondCreateWithoutCloseIsRefused()
{
    const QString path = m_project->filepathWorkingCopy();
    QSignalSpy opened(m_project, &PLVProject::projectOpened);
    QVERIFY(!m_project->createProject());
    QCOMPARE(opened.count(), 0);
    QCOMPARE(m_project->filepathWorkingCopy(), path);
    QVERIFY(m_project->defectModel());
}

void TestPLVProject::closeDeletesTheTemporaryFile()
{
    // Fetched while the project is open, because the file is looked up by this path after the
    // close.
    const QString path = m_project->filepathWorkingCopy();
    QSignalSpy closed(m_project, &PLVProject::projectClosed);
    QVERIFY(m_project->closeProject());
    QCOMPARE(closed.count(), 1);
    QVERIFY(!QFile::exists(path));
    QVERIFY(!m_project->isValid());
    QVERIFY(!m_project->defectModel());
    QVERIFY(!m_project->metaModel());
    // The connection must be gone from Qt's list as well, so that the next project can register
    // the same name without replacing a live connection.
    QVERIFY(!QSqlDatabase::contains(PLVProject::ConnectionName));
    QVERIFY(!m_project->closeProject());
}

void TestPLVProject::idsComeFromPerTableCounters()
{
    PLVSqlTableModel* defects = m_project->defectModel();
    const QHash<QString, QVariant> defect{{"description", "Riss"}};
    // appendRecord() returns a row number, not an id. The id is drawn while the row is being
    // appended, which is why it can be read below before submitChanges().
    const int first = defects->appendRecord(defect);
    const int second = defects->appendRecord(defect);
    QCOMPARE(defects->value(first, "id").toInt(), 1);
    QCOMPARE(defects->value(second, "id").toInt(), 2);
    QVERIFY(defects->submitChanges());

    // A status does not advance the defect counter; statuses continue after the eight defaults.
    PLVSqlTableModel* statuses = m_project->statusModel();
    const int status = statuses->appendRecord(
        {{"status", "Neu"}, {"color", "#123456"}, {"type", 2}, {"reduction_option", 0},
         {"pos", 9}});
    // The eight default statuses left their counter at 8, and the two defects above did not move
    // it, so this row gets 9.
    QCOMPARE(statuses->value(status, "id").toInt(), 9);
    QVERIFY(statuses->submitChanges());

    // Deleting the newest defect does not give its id away again.
    QVERIFY(defects->removeRowsAndSubmit(defects->rowForId(2), 1, QModelIndex(), true));
    const int third = defects->appendRecord(defect);
    // Taking the highest existing id plus one would give 2 here, the id just deleted. The stored
    // counter stands at 2 and gives 3, so an old reference can never point to a new defect.
    QCOMPARE(defects->value(third, "id").toInt(), 3);
    QVERIFY(defects->submitChanges());
}

// Throws the models away and builds them again on the same database. Three defects used ids 1 to
// 3, so the next must be 4; a count kept in the model object would have started over.
void TestPLVProject::idsSurviveAReopenOfTheModels()
{
    PLVSqlTableModel* defects = m_project->defectModel();
    for (int i = 0; i < 3; ++i)
        defects->appendRecord({{"description", QStringLiteral("Mangel %1").arg(i)}});
    QVERIFY(defects->submitChanges());

    m_project->deleteTableModels();
    QVERIFY(!m_project->defectModel());
    m_project->initTableModels();
    defects = m_project->defectModel();
    QCOMPARE(defects->rowCount(), 3);
    const int row = defects->appendRecord({{"description", "danach"}});
    QCOMPARE(defects->value(row, "id").toInt(), 4);
    QVERIFY(defects->submitChanges());
}

void TestPLVProject::callerChosenIdIsKept()
{
    PLVSqlTableModel* plans = m_project->planInfoModel();
    const int row = plans->appendRecord({{"id", 41}, {"pos", 1}});
    QCOMPARE(plans->value(row, "id").toInt(), 41);
    QVERIFY(plans->submitChanges());
    // The counter advanced all the same: the slot ran before the caller's id was written.
    const int next = plans->appendRecord({{"pos", 2}});
    // The first append drew 1 and then had it replaced by 41, so this one draws 2. A chosen id
    // does not lift the counter, or the result here would be 42.
    QCOMPARE(plans->value(next, "id").toInt(), 2);
    QVERIFY(plans->submitChanges());
}

void TestPLVProject::failedIdDrawingFailsTheInsert()
{
    PLVMessageBoxAnswerer answerer;
    PLVSqlTableModel* defects = m_project->defectModel();
    const int before = defects->rowCount();
    QSqlQuery query(PLVProject::database());
    // Takes away the counters while the defect table stays intact, so that drawing the id is the
    // step that fails and not the insert itself.
    QVERIFY(query.exec(QStringLiteral("DROP TABLE id_generator")));

    QCOMPARE(defects->appendRecord({{"description", "ohne Nummer"}}), -1);
    // The refused row must not linger in the model, where a later submit would try to write it
    // without an id.
    QCOMPARE(defects->rowCount(), before);
    // Waits with a running event loop, so the box may also appear after appendRecord() has
    // returned.
    QTRY_COMPARE(answerer.count(), 1);
    QVERIFY(answerer.boxes().first().text.contains(QLatin1String("sqlTableIdGenerator")));
    // A failed drawing must not leave a transaction open, or later writes would gather in it
    // uncommitted.
    QVERIFY(!inTransaction());
}

// SQLite accepts no BEGIN inside a transaction, so brackets are counted. Two begins take the depth
// to 2, the first end lowers it to 1 and leaves the transaction open, and the second brings it to
// 0 and commits.
void TestPLVProject::nestedBracketsCommitOnce()
{
    m_project->beginTransaction();
    m_project->beginTransaction();
    QVERIFY(inTransaction());
    QVERIFY(m_project->endTransaction());
    QVERIFY(inTransaction());
    QVERIFY(m_project->endTransaction());
    QVERIFY(!inTransaction());
    QCOMPARE(m_project->transactionDepth(), 0);
}

void TestPLVProject::bracketEndsATransactionLeftOpenElsewhere()
{
    QSqlQuery query(PLVProject::database());
    QVERIFY(query.exec(QStringLiteral("BEGIN")));
    QVERIFY(query.exec(QStringLiteral("INSERT INTO meta (key, value) VALUES ('a', 'b')")));
    // The stray BEGIN is still open, so the bracket takes that transaction over instead of
    // starting one. Its end then commits the row written before the bracket as well.
    m_project->beginTransaction();
    QVERIFY(m_project->endTransaction());
    QVERIFY(!inTransaction());
    // Being outside a transaction could also mean a rollback; finding the row proves that it was a
    // commit.
    QVERIFY(query.exec(QStringLiteral("SELECT COUNT(*) FROM meta WHERE key = 'a'")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 1);

    // A transaction left open without any bracket is committed before the connection closes.
    QVERIFY(query.exec(QStringLiteral("BEGIN")));
    QVERIFY(m_project->commitOpenTransaction());
    QVERIFY(!inTransaction());
}

void TestPLVProject::guardEndsTransactionOnEarlyExit()
{
    {
        // The guard needs a name and a block of its own: its destructor ends the bracket at the
        // closing brace, also when the check inside returns early. An unnamed guard would be
        // destroyed on the same line.
        PLVProject::TransactionGuard guard(m_project);
        QVERIFY(inTransaction());
    }
    QVERIFY(!inTransaction());
    QCOMPARE(m_project->transactionDepth(), 0);
}

void TestPLVProject::writesAfterSQLiteEndedTheTransactionAreRefused_data()
{
    // "nested" opens a second bracket, "openElsewhere" runs a plain BEGIN before the first, and
    // "rollback" chooses whether the unit finishes with rollbackTransaction() or with
    // endTransaction().
    QTest::addColumn<bool>("nested");
    QTest::addColumn<bool>("openElsewhere");
    QTest::addColumn<bool>("rollback");
    QTest::newRow("rolled back") << false << false << true;
    QTest::newRow("ended as if nothing had failed") << false << false << false;
    QTest::newRow("nested bracket") << true << false << true;
    // The bracket took over a transaction that another statement left open: what the unit
    // writes after SQLite ended it cannot be kept out, and the rollback does not claim it.
    QTest::newRow("begun on a transaction left open elsewhere") << false << true << true;
}

// Follows one unit of work whose transaction SQLite ends by itself halfway. "vorher" is written
// and lost, "voll" triggers the rollback, and "danach" tests whether later writes are held back
// until the bracket is closed.
void TestPLVProject::writesAfterSQLiteEndedTheTransactionAreRefused()
{
    QFETCH(bool, nested);
    QFETCH(bool, openElsewhere);
    QFETCH(bool, rollback);
    // SQLite rolls the whole transaction back on this write, as it may on a full disk.
    QVERIFY(exec("CREATE TRIGGER full_disk BEFORE INSERT ON meta WHEN NEW.key = 'voll' BEGIN "
                 "SELECT RAISE(ROLLBACK, 'database or disk is full'); END"));
    // Model and row count are fetched before the trouble starts, so the later comparison shows
    // that the refused append left no row behind.
    PLVSqlTableModel* defects = m_project->defectModel();
    const int defectRows = defects->rowCount();
    PLVMessageBoxAnswerer answerer;
    if (openElsewhere)
        QVERIFY(exec("BEGIN"));
    m_project->beginTransaction();
    if (nested)
        m_project->beginTransaction();
    QVERIFY(exec("INSERT INTO meta (key, value) VALUES ('vorher', '1')"));
    QVERIFY(m_project->isTransactionIntact());
    // RAISE(ROLLBACK) fails this statement and undoes the whole transaction, "vorher" included.
    // The project still counts its bracket as open, and isTransactionIntact() is how callers
    // notice the difference.
    QVERIFY(!exec("INSERT INTO meta (key, value) VALUES ('voll', '1')"));
    QVERIFY(!m_project->isTransactionIntact());

    // Nothing more is written for the unit: a new row draws no id, and no box says so.
    const bool fenced = !openElsewhere;
    // With its transaction gone SQLite commits each statement by itself, so "danach" would be
    // stored as a fragment of a failed unit. In a transaction the bracket began itself the write
    // is refused; in one it took over the write goes through, hence the expected value !fenced.
    QCOMPARE(exec("INSERT INTO meta (key, value) VALUES ('danach', '1')"), !fenced);
    QCOMPARE(defects->appendRecord({{"description", "Riss"}}), -1);
    // The inner end has to report failure too, so that code in the nested bracket does not take
    // its part for stored. The outer bracket stays open for the call below.
    if (nested)
        QVERIFY(!m_project->endTransaction());
    if (rollback) {
        // True means that nothing of the unit remains. In the taken-over case "danach" has been
        // stored, so the answer is false.
        QCOMPARE(m_project->rollbackTransaction(), fenced);
    } else {
        // Ending normally must not look like success: the call returns false and
        // lastTransactionError() gives the reason, while the message box is left to the caller.
        QVERIFY(!m_project->endTransaction());
        QCOMPARE(m_project->lastTransactionError().text().trimmed(),
                 QStringLiteral("Die Datenbank hat den Vorgang nach einem Schreibfehler "
                                "abgebrochen."));
    }
    // Still readable after the bracket has closed, so a caller can ask afterwards whether the unit
    // left anything behind.
    QCOMPARE(m_project->transactionUndone(), fenced);
    QCOMPARE(answerer.count(), 0);
    // When no key matches, group_concat gives NULL, which reads as an empty string. In the
    // taken-over case "danach" alone is left: "vorher" went with the rollback and "voll" never got
    // in.
    QCOMPARE(scalar("SELECT group_concat(key) FROM meta WHERE key IN ('vorher', 'voll', "
                    "'danach')").toString(),
             fenced ? QString() : QStringLiteral("danach"));
    QCOMPARE(defects->rowCount(), defectRows);

    // After the bracket's end everything is written again.
    QCOMPARE(m_project->transactionDepth(), 0);
    QVERIFY(!inTransaction());
    // The trigger still exists but reacts to the key "voll" only, so this write succeeds once the
    // bracket no longer holds writes back.
    QVERIFY(exec("INSERT INTO meta (key, value) VALUES ('später', '1')"));
    QVERIFY(defects->appendRecord({{"description", "Riss"}}) >= 0);
    QVERIFY(defects->submitChanges());
}

void TestPLVProject::defaultStatusesStopWhenSQLiteEndsTheirTransaction()
{
    QVERIFY(exec("DELETE FROM status"));
    // The counter must go along with the rows. Left at 8 it would hand out ids 9 to 16, and the
    // trigger waiting for id 3 would never fire.
    QVERIFY(exec("DELETE FROM id_generator WHERE id_table = 'status'"));
    QVERIFY(exec("CREATE TRIGGER full_disk BEFORE INSERT ON status WHEN NEW.id = 3 BEGIN "
                 "SELECT RAISE(ROLLBACK, 'database or disk is full'); END"));
    PLVMessageBoxAnswerer answerer;
    QVERIFY(!m_project->insertDefaultStatuses());
    // One box, for the row that met the full disk; no row and no counter stay.
    QCOMPARE(answerer.count(), 1);
    QVERIFY(answerer.boxes().first().text.contains("database or disk is full"));
    // Rows 1 and 2 had been inserted before the third failed; they vanish because all defaults
    // share one transaction.
    QCOMPARE(scalar("SELECT COUNT(*) FROM status").toInt(), 0);
    // Ids are drawn inside that same transaction, so the counter is undone with the rows and a new
    // attempt starts at 1 again.
    QCOMPARE(scalar("SELECT COUNT(*) FROM id_generator WHERE id_table = 'status'").toInt(), 0);
    // The failing path has to close its bracket as well, or the next unit would count as nested
    // and never commit.
    QCOMPARE(m_project->transactionDepth(), 0);
}

void TestPLVProject::automaticImportModeIsStoredInMeta()
{
    // A new project has no entry for the mode, and -1 keeps "never set" apart from
    // AutomaticImportOff, which is 0.
    QCOMPARE(m_project->readAutomaticImportMode(), -1);
    QVERIFY(m_project->setAutomaticImportMode(PLVProject::AutomaticImportUpdate));
    QCOMPARE(m_project->readAutomaticImportMode(), 2);
    QVERIFY(m_project->setAutomaticImportMode(PLVProject::AutomaticImportOff));
    QCOMPARE(m_project->readAutomaticImportMode(), 0);
    QSqlQuery query(PLVProject::database());
    QVERIFY(query.exec(QStringLiteral("SELECT COUNT(*) FROM meta")));
    QVERIFY(query.next());
    // One row is the file version and the other the mode: the second call replaced the stored
    // value instead of adding a row.
    QCOMPARE(query.value(0).toInt(), 2);
}

void TestPLVProject::fileVersionIsReadAndWritten()
{
    QVERIFY(m_project->setFileVersion(QStringLiteral("0.2")));
    // setFileVersion() writes to the database only. The getter answers from a loaded copy, which
    // stays at 0.1 until loadFileVersion() reads it again.
    QCOMPARE(m_project->fileVersion(), QStringLiteral("0.1"));
    m_project->loadFileVersion();
    QCOMPARE(m_project->fileVersion(), QStringLiteral("0.2"));
}

void TestPLVProject::tempFileNameHonoursSuffix_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("pattern");
    // Null and empty suffixes behave differently: a null one adds nothing, while an empty one
    // still gets the separating dot. Callers that want no extension must pass QString().
    QTest::newRow("null suffix") << QString() << "plv_temp\\.\\d+\\.\\d+";
    QTest::newRow("pdf") << "pdf" << "plv_temp\\.\\d+\\.\\d+\\.pdf";
    QTest::newRow("empty suffix leaves a dot") << "" << "plv_temp\\.\\d+\\.\\d+\\.";
}

void TestPLVProject::tempFileNameHonoursSuffix()
{
    QFETCH(QString, suffix);
    QFETCH(QString, pattern);
    const QString name = PLVProject::tempFileName(suffix);
    QVERIFY2(QRegExp(pattern).exactMatch(QFileInfo(name).fileName()), qPrintable(name));
    // The call only composes a name and creates no file; the caller does that.
    QVERIFY(!QFile::exists(name));
}

void TestPLVProject::completerDefaultsAreWrittenOncePerLanguage()
{
    // QSettings objects for the same application share their data within the process, so this one
    // sees at once what the project writes through its own.
    QSettings settings;
    // init() cleared the settings, so no "Language" is stored and the group is numbered after the
    // system language.
    const QString group = QStringLiteral("Completer_%1/").arg(int(QLocale::system().language()));
    QCOMPARE(settings.value(group + "Mängel/Beschreibung/Enabled").toString(),
             QStringLiteral("true"));
    QCOMPARE(settings.value(group + "Mängel/Raum/Values/size").toInt(), 6);
    // Entries follow the layout of QSettings arrays: "size" holds the count and the entries are
    // numbered from 1, so this is the second of six.
    QCOMPARE(settings.value(group + "Mängel/Raum/Values/2/Centry").toString(),
             QStringLiteral("Küche"));
    QCOMPARE(settings.value(group + "Mängel/Priorität/Values/size").toInt(), 3);
    QCOMPARE(settings.value(group + "Mängel/Typ/Values/size").toInt(), 4);
    QCOMPARE(settings.value(group + "Mängel/Raumbuch-Nr./Values/1/Centry").toString(),
             QStringLiteral("UG-001"));
    QCOMPARE(settings.value(group + "Pläne/Index/Values/size").toInt(), 0);
    QCOMPARE(settings.value(group + "Fotos/Kommentar/Enabled").toString(),
             QStringLiteral("true"));

    // A second opening writes nothing; a reset language group is written anew.
    settings.setValue(group + "Mängel/Raum/Values/size", 1);
    m_project->deleteTableModels();
    m_project->initTableModels();
    QCOMPARE(settings.value(group + "Mängel/Raum/Values/size").toInt(), 1);
    // The key removed belongs to another list than the one checked next. Its absence alone makes
    // the whole language group be written again, which also overwrites the changed room list: 1
    // becomes 6.
    settings.remove(group + "Mängel/Beschreibung/Enabled");
    m_project->deleteTableModels();
    m_project->initTableModels();
    QCOMPARE(settings.value(group + "Mängel/Raum/Values/size").toInt(), 6);

    // Another language has lists of its own.
    settings.setValue("Language", int(QLocale::Spanish));
    m_project->deleteTableModels();
    m_project->initTableModels();
    QCOMPARE(settings.value(QStringLiteral("Completer_%1/Mängel/Raum/Values/size")
                                .arg(int(QLocale::Spanish)))
                 .toInt(),
             6);
}

// The result maps a table name to its columns, and each column to the rest of its definition after
// the name, constraints included. "VARCHAR (64)" shows that a space within the type does not cut
// it short.
void TestPLVProject::readTableSchemasParsesColumns()
{
    const auto schemas = m_project->readTableSchemas();
    QCOMPARE(schemas.size(), 21); // the twenty tables and SQLite's sequence table
    QCOMPARE(schemas.value("plv").value("projectname"), QStringLiteral("TEXT NOT NULL"));
    QCOMPARE(schemas.value("plv").value("id"), QStringLiteral("INTEGER NOT NULL PRIMARY KEY"));
    QCOMPARE(schemas.value("defect").value("number"), QStringLiteral("VARCHAR (64)"));
}

void TestPLVProject::emptyTextIsStoredAsEmptyNotNull()
{
    PLVSqlTableModel* companies = m_project->companyModel();
    // These are the company columns that are NOT NULL and have no default; leaving one out would
    // make the insert fail for another reason than the one tested.
    QHash<QString, QVariant> values{{"pos", 1}};
    for (const char* field : {"type", "firstname", "lastname", "company", "street", "plz", "city",
                              "telephone", "telefax", "mobile", "email"})
        values.insert(QLatin1String(field), QString());
    QVERIFY(companies->appendRecord(values) >= 0);
    QVERIFY2(companies->submitChanges(), qPrintable(companies->lastError().text()));

    PLVSqlTableModel* plv = m_project->projectDataModel();
    // The same rule for changing an existing row, here the single project row, whose name is also
    // NOT NULL.
    QVERIFY(plv->setValue(0, "projectname", QString()));
    QVERIFY2(plv->submitChanges(), qPrintable(plv->lastError().text()));
    QSqlQuery query(PLVProject::database());
    // Asked in SQL because toString() gives an empty string for NULL and for empty text alike.
    QVERIFY(query.exec("SELECT projectname IS NULL, projectname FROM plv"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 0);
    QCOMPARE(query.value(1).toString(), QString());
}

// The .moc include after this is needed because the Q_OBJECT class is declared in a .cpp file, so
// its generated code has to be compiled together with it.
PLV_REGISTER_TEST(TestPLVProject)
#include "TestPLVProject.moc"
