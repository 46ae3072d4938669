/*
 * Each test fills one table by plain SQL, saves and reopens the project so that its models start
 * from the file, then appends rows through the project and compares what the models show with what
 * SQL reads back. The statements run on the project's own connection, so the helpers need an open
 * project. Helpers that check rows return a text, empty for success, and leave the failing to the
 * test function, because a Qt Test macro leaves only the function it stands in. The ids handed out
 * along the way are collected in one list and checked for duplicates at the end.
 */
#include "PLVGlobals.h"
#include "../import/PLVImportWindowFixture.h"
#include "PLVMainWindow.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"
#include "PLVVelbrinDataImport.h"

#include <QApplication>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <algorithm>

// New rows of the nine tables that draw their ids from id_generator, before and after every
// path that makes the project's models anew (saving, saving under a new name, compaction, the
// imports with their saves, a failed import's rollback), and after the file was closed and
// opened again: each new row takes the next id of its counter and nothing of another row.
class TestPLVRowIdsAcrossSaves : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void newRowsDrawTheirIdsOnEveryPath_data();
    void newRowsDrawTheirIdsOnEveryPath();
    void counterBehindItsTableIsRaisedAtOpening_data();
    void counterBehindItsTableIsRaisedAtOpening();

private:
    // Asked of the fixture at each call, so no test holds on to a pointer of its own across saving
    // and reopening.
    PLVProject* project() const { return m_fixture->project(); }
    bool reopen(const QString& file);
    // Adds a row to table through its factory or model and submits it; an empty text when the
    // row took the next id of the counter, kept nothing of another row and was stored.
    QString addRow(const QString& table, QList<int>* ids);

    // Owned by the test object: created in init, deleted and set back to null in cleanup.
    PLVImportWindowFixture* m_fixture = nullptr;
};

namespace {
// More than one batch of rows a model reads at once (256).
const int kRows = 300;

// Each name serves three purposes: as the SQL table, as the id_table key in id_generator, and as
// the tableName by which modelOf finds the model.
const QStringList& idTables()
{
    static const QStringList tables{"defect",     "company",   "status",
                                    "marker",     "marker_text", "photo_info",
                                    "plan_info",  "plv",       "addresslist"};
    return tables;
}

QVariant scalar(const QString& statement)
{
    return PLVImportWindowFixture::scalar(statement);
}

// Gives -1 when the table has no counter row, which stays distinct from a counter that stands at
// 0.
qlonglong counterOf(const QString& table)
{
    QSqlQuery query(PLVProject::database());
    query.prepare(QStringLiteral("SELECT id_counter FROM id_generator WHERE id_table = :table"));
    query.bindValue(QStringLiteral(":table"), table);
    if (!query.exec() || !query.next())
        return -1;
    return query.value(0).toLongLong();
}

// COALESCE turns the NULL of an empty table into 0. The name is put into the text because SQL
// cannot bind a table name as a parameter.
qlonglong maxIdOf(const QString& table)
{
    return scalar(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM %1").arg(table)).toLongLong();
}

// Looks the model up anew at each call, since saving and the other paths replace the project's
// models and a pointer kept from before could be stale. The result is null when no direct child of
// the project serves the table.
PLVSqlTableModel* modelOf(PLVProject* project, const QString& table)
{
    const QList<PLVSqlTableModel*> models =
        project->findChildren<PLVSqlTableModel*>(QString(), Qt::FindDirectChildrenOnly);
    for (PLVSqlTableModel* model : models) {
        if (model->tableName() == table)
            return model;
    }
    return nullptr;
}

// Pads to four digits as the SQL printf('%04d', id) does: 7 becomes 0007 and 301 becomes 0301,
// while 12345 keeps its five digits.
QString number(qlonglong id)
{
    return QStringLiteral("%1").arg(id, 4, 10, QLatin1Char('0'));
}

// kRows rows more in table, with values in the columns a new row's factory leaves alone, and
// the counter at the largest id.
bool fillTable(const QString& table)
{
    // Numbers the new rows on from the largest id: an empty table gets 1 to 300, one whose largest
    // id is 8 gets 9 to 308. The first arg fills every %1 with the table, the second puts kRows in
    // place of %2.
    const QString rows = QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT (SELECT COALESCE(MAX(id), 0) + 1 FROM %1) UNION ALL "
        "SELECT i + 1 FROM n WHERE i < (SELECT COALESCE(MAX(id), 0) + %2 FROM %1)) ")
                             .arg(table)
                             .arg(kRows);
    // Two values matter to later checks. The defect number follows the id, because the test ends
    // by looking for defects where the two differ. The velbrin_id starts above 1000, clear of ids
    // such as 11, 22 and 31 by which the tests count imported defects.
    QString insert;
    if (table == QLatin1String("defect"))
        insert = QStringLiteral(
            "INSERT INTO defect (id, number, description, company_id, type, user_id, "
            "creation_date, roomname, roombook_number, plan_info_id, image_cnt, "
            "correction_instruction, priority, status_id, reduction, plan_id, "
            "velbrin_data_modified, imported_report_id, velbrin_id, delete_on_import) "
            "SELECT i, printf('%04d', i), 'Riss ' || i, NULL, 'Putz', 'BL', '2024-03-01', "
            "'Raum ' || i, 'R-' || i, NULL, 0, 'Ausbessern', 'Normal', 2, 1, 7, 1, 5, 1000 + i, "
            "0 FROM n");
    else if (table == QLatin1String("company"))
        insert = QStringLiteral(
            "INSERT INTO company (id, type, firstname, lastname, company, street, plz, city, "
            "telephone, telefax, mobile, email, pos, modified, velbrin_id, delete_on_import) "
            "SELECT i, 'Maurer', 'Hans', 'Meier', 'Bau ' || i, 'Weg 1', '12345', 'Ulm', '1', "
            "'2', '3', 'a@b.de', i, 1, 1000 + i, 0 FROM n");
    else if (table == QLatin1String("status"))
        insert = QStringLiteral("INSERT INTO status (id, status, color, type, "
                                "reduction_option, pos) SELECT i, 'Status ' || i, '#123456', "
                                "2, 1, i FROM n");
    else if (table == QLatin1String("marker"))
        insert = QStringLiteral(
            "INSERT INTO marker (id, type, pos_x, pos_y, scale_factor, rotation_angle, color1, "
            "color2, linewidth, transform_point_x, transform_point_y, plan_info_id, defect_id) "
            "SELECT i, 2, i, i, 2.5, 45, '#ff0000', '#00ff00', 3, 7, 8, 9, i FROM n");
    else if (table == QLatin1String("marker_text"))
        insert = QStringLiteral(
            "INSERT INTO marker_text (id, pos_x, pos_y, scale_factor, rotation_angle, "
            "transform_point_x, transform_point_y, text, color, text_properties, font_family, "
            "font_size, plan_info_id, defect_id) SELECT i, i, i, 2.5, 45, 7, 8, 'Text ' || i, "
            "'#ff0000', 3, 'Courier', 14, 9, i FROM n");
    else if (table == QLatin1String("photo_info"))
        insert = QStringLiteral(
            "INSERT INTO photo_info (id, caption, comment, date, defect_id, image_id, pos, "
            "velbrin_data_modified, velbrin_id, delete_on_import) SELECT i, 'Foto ' || i, "
            "'Kommentar', '2024-03-01', i, 99, i, 1, 1000 + i, 0 FROM n");
    else if (table == QLatin1String("plan_info"))
        insert = QStringLiteral("INSERT INTO plan_info (id, plan_name, plan_index, date, "
                                "plan_id, pos) SELECT i, 'Plan ' || i, 'B', '2024-03-01', 99, i "
                                "FROM n");
    else if (table == QLatin1String("plv"))
        insert = QStringLiteral(
            "INSERT INTO plv (id, projectname, projectnumber, logo_image_id, logo_align, "
            "logo2_image_id, logo2_align, headline_left, headline_center, headline_right, "
            "footer_left, footer_center, footer_right, email_subject, email_body, "
            "project_data_modified) SELECT i, 'Projekt ' || i, 'P-' || i, 99, 3, 98, 1, 'L', "
            "'C', 'R', 'FL', 'FC', 'FR', 'Betreff', 'Text', 1 FROM n");
    else
        insert = QStringLiteral("INSERT INTO addresslist (id, name) SELECT i, 'Liste ' || i "
                                "FROM n");
    QSqlQuery query(PLVProject::database());
    if (!query.exec(rows + insert))
        return false;
    // The inserts above bypass the factories that draw ids, so the counter has to be set by hand.
    // Left where it was, it would make the next drawn id collide with a row just written.
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO id_generator (id_table, id_counter) "
                                 "VALUES (:table, (SELECT MAX(id) FROM %1))")
                      .arg(table));
    query.bindValue(QStringLiteral(":table"), table);
    return query.exec();
}

// Returns the model row of the new record, or a negative number on failure. The record is only
// pending then; addRow inspects it before submitting it.
int appendRow(PLVProject* project, const QString& table)
{
    const QDate day(2024, 3, 1);
    if (table == QLatin1String("defect"))
        return project->appendDefect();
    if (table == QLatin1String("company"))
        return project->appendCompany(QStringLiteral("Maler"));
    if (table == QLatin1String("status"))
        return project->appendStatus(QStringLiteral("Prüfen"), QStringLiteral("#859FAF"), 2, 1);
    if (table == QLatin1String("marker"))
        return project->appendMarker(1, 10, 20, 1, 0, QStringLiteral("#ffff00"),
                                     QStringLiteral("#000000"), 5, 0, 0, 1, 1);
    if (table == QLatin1String("marker_text"))
        return project->appendMarkerText(30, 20, 1, 0, 0, 0, QStringLiteral("Neu"),
                                         QStringLiteral("#000000"), 0, QStringLiteral("Arial"),
                                         10, 1, 1);
    if (table == QLatin1String("photo_info"))
        return project->appendPhotoInfo(1, day, QStringLiteral("Neu"), QString(), 0, -1);
    if (table == QLatin1String("plan_info"))
        return project->appendPlanInfo(0, QStringLiteral("EG"), QStringLiteral("A"), day);
    // The two tables left, plv and addresslist, are filled through the model itself. For plv the
    // logo image ids are not given, so a 99 or 98 from the filled rows would show up in the new
    // one.
    PLVSqlTableModel* model = modelOf(project, table);
    if (table == QLatin1String("plv")) {
        QHash<QString, QVariant> values;
        for (const char* field : {"headline_left", "headline_center", "headline_right",
                                  "footer_left", "footer_center", "footer_right",
                                  "email_subject", "email_body"})
            values.insert(QLatin1String(field), QString());
        values.insert(QStringLiteral("projectname"), QStringLiteral("Neu"));
        values.insert(QStringLiteral("logo_align"), 0);
        return model->appendRecord(values);
    }
    return model->appendRecord({{QStringLiteral("name"), QStringLiteral("Neu")}});
}

// Reads rows of every model, as a view painting them or a look-up does.
void touchRows(PLVProject* project)
{
    for (const QString& table : idTables()) {
        PLVSqlTableModel* model = modelOf(project, table);
        // The values read are dropped; what counts is that rows at the middle, by id and near the
        // end have been asked for before the next step changes or replaces the models.
        model->fetchAll();
        model->value(model->rowCount() / 2, QStringLiteral("id"));
        model->rowForId(5);
        model->value(model->rowCount() - 2, QStringLiteral("id"));
    }
    QApplication::processEvents();
}

// Every row of the table is in its model, and the model holds no other.
QString modelHoldsTable(PLVProject* project, const QString& table)
{
    PLVSqlTableModel* model = modelOf(project, table);
    if (!model)
        return table + QStringLiteral(": no model");
    // A SQL table model loads its rows in batches, and rowCount covers only those loaded so far.
    // Without fetching the rest, a table of 300 rows would seem to lack some.
    model->fetchAll();
    QList<qlonglong> inModel;
    for (int row = 0; row < model->rowCount(); ++row)
        inModel << model->value(row, QStringLiteral("id")).toLongLong();
    QList<qlonglong> inTable;
    QSqlQuery query(PLVProject::database());
    query.exec(QStringLiteral("SELECT id FROM %1").arg(table));
    while (query.next())
        inTable << query.value(0).toLongLong();
    // Model and table may list their rows in different orders, so both sides are sorted.
    // Duplicates are kept, so an id that the model holds twice counts as a difference.
    std::sort(inModel.begin(), inModel.end());
    std::sort(inTable.begin(), inTable.end());
    if (inModel != inTable)
        return QStringLiteral("%1: the model holds %2 rows, the table %3")
            .arg(table)
            .arg(inModel.size())
            .arg(inTable.size());
    return QString();
}

// A bool would turn into the text true or false, while the database gives back 1 or 0; going
// through the integer makes both sides read alike.
QString storedText(const QVariant& value)
{
    if (value.type() == QVariant::Bool)
        return QString::number(value.toInt());
    return value.toString();
}
}

void TestPLVRowIdsAcrossSaves::init()
{
    m_fixture = new PLVImportWindowFixture;
}

void TestPLVRowIdsAcrossSaves::cleanup()
{
    delete m_fixture;
    m_fixture = nullptr;
    // The flag is global and outlives the fixture, so it is cleared here for the next row.
    g_projectModified = false;
}

// Closes the project and opens the file again, so that models and counters come from what was
// stored. Each call follows a save. Pointers to the project or its models taken before the call
// must not be used after it.
bool TestPLVRowIdsAcrossSaves::reopen(const QString& file)
{
    PLVMainWindow* window = m_fixture->window();
    if (!window->closeProject(false))
        return false;
    if (window->openProject(file, true, true) != PLVMainWindow::ProjectDone)
        return false;
    QApplication::processEvents();
    return true;
}

QString TestPLVRowIdsAcrossSaves::addRow(const QString& table, QList<int>* ids)
{
    // Read before the append, because appending already draws the id and moves the counter.
    const qlonglong counter = counterOf(table);
    PLVSqlTableModel* model = modelOf(project(), table);
    const int row = appendRow(project(), table);
    if (row < 0)
        return table + QStringLiteral(": no row appended");
    // The values the model holds for the new row, unconverted.
    QSqlRecord pending = model->record();
    for (int column = 0; column < pending.count(); ++column)
        pending.setValue(column, model->QSqlTableModel::data(model->index(row, column)));
    const int id = pending.value(QStringLiteral("id")).toInt();
    // Both halves are needed: the id is the next one, and the counter has been moved on in the
    // database before the row is submitted. With the counter at 300, the row has to get 301 and
    // the counter has to read 301.
    if (id != counter + 1 || counterOf(table) != id)
        return QStringLiteral("%1: the new row got id %2 with the counter at %3, then at %4")
            .arg(table)
            .arg(id)
            .arg(counter)
            .arg(counterOf(table));
    if (!model->submitChanges())
        return QStringLiteral("%1: not stored: %2").arg(table, model->lastError().text());
    // Reads the row back by SQL rather than from the model, which could repeat its own mistake.
    QSqlQuery stored(PLVProject::database());
    stored.prepare(QStringLiteral("SELECT * FROM %1 WHERE id = :id").arg(table));
    stored.bindValue(QStringLiteral(":id"), id);
    if (!stored.exec() || !stored.next())
        return QStringLiteral("%1: row %2 is not in the table").arg(table).arg(id);
    // What the model showed of the new row is what was stored: nothing came from another row.
    for (int i = 0; i < pending.count(); ++i) {
        // Columns that are null in the model are passed over, since only a value shown there can
        // have come from another row.
        const QString field = pending.fieldName(i);
        if (pending.isNull(i))
            continue;
        const QString shown = storedText(pending.value(i));
        const QString kept = storedText(stored.value(field));
        if (shown != kept)
            return QStringLiteral("%1: the new row showed %2 = %3, stored is %4")
                .arg(table, field, shown, kept);
    }
    if (table == QLatin1String("defect")
        && stored.value(QStringLiteral("number")).toString() != number(id))
        return QStringLiteral("defect %1 is numbered %2")
            .arg(id)
            .arg(stored.value(QStringLiteral("number")).toString());
    // Only a row that passed all the checks above adds its id, so the list holds ids that are
    // really stored.
    ids->append(id);
    return QString();
}

void TestPLVRowIdsAcrossSaves::newRowsDrawTheirIdsOnEveryPath_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("path");
    // The test picks its branches by words in these names, such as update, import and failed, so
    // rewording one changes what is run. Six paths with nine tables make 54 rows.
    const QStringList paths{"save", "save as", "compaction", "initial import then save",
                            "update import", "failed update import"};
    for (const QString& path : paths) {
        for (const QString& table : idTables())
            QTest::newRow(qPrintable(table + QStringLiteral(", ") + path)) << table << path;
    }
}

void TestPLVRowIdsAcrossSaves::newRowsDrawTheirIdsOnEveryPath()
{
    QFETCH(QString, table);
    QFETCH(QString, path);
    const bool update = path.contains(QLatin1String("update"));
    PLVMessageBoxAnswerer answerer;
    // An update import builds on an earlier initial import, so that one runs first, and before the
    // table is filled, so that the filling counts on from the ids the import used. The initial
    // import path needs only the diary file at this point.
    if (update)
        QVERIFY(m_fixture->writeDiary() && m_fixture->initialImport());
    else if (path.contains(QLatin1String("import")))
        QVERIFY(m_fixture->writeDiary());
    QVERIFY(fillTable(table));
    // The filled rows went past the models, which learn of them only when the project is opened
    // again. The check after it makes sure that the test starts with model and table in step.
    QVERIFY(m_fixture->save());
    QVERIFY(reopen(m_fixture->projectPath()));
    QVERIFY2(modelHoldsTable(project(), table).isEmpty(),
             qPrintable(modelHoldsTable(project(), table)));

    QList<int> ids;
    // One row is added and the models are read before the path runs, so the project is changed and
    // its models are in use when they are replaced.
    QString error = addRow(table, &ids);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    touchRows(project());

    QString file = m_fixture->projectPath();
    if (path == QLatin1String("save")) {
        QCOMPARE(project()->save(), 0);
    } else if (path == QLatin1String("save as")) {
        // Keeps the new name, since the reopening further down has to use the file that was saved
        // last.
        file = m_fixture->path(QStringLiteral("anders.plp"));
        QCOMPARE(project()->save(file), 0);
    } else if (path == QLatin1String("compaction")) {
        // The call gives no result that is looked at here; that its save went through is read from
        // the cleared flag.
        project()->compactDatabase(true);
        QVERIFY(!g_projectModified);
    } else if (path == QLatin1String("initial import then save")) {
        // The project is changed: the import saves it first, then adds its rows.
        answerer.enqueueButtonText(QStringLiteral("Speichern und Starten des Imports"));
        QVERIFY(m_fixture->initialImport());
        QCOMPARE(PLVImportWindowFixture::scalar("SELECT COUNT(*) FROM defect WHERE velbrin_id "
                                                "IN (11, 12, 21)")
                     .toInt(),
                 3);
    } else {
        // A new report and a new defect of a known report, after the import saved the project;
        // and a report whose author changed, whose defects come anew.
        const bool fails = path.startsWith(QLatin1String("failed"));
        // The diary gains report 3 with defect 31, and defect 22 in the known report 2. Only the
        // run that is to succeed also changes the author of report 1, whose defects 11 and 12 then
        // have to come back with the new user.
        QVERIFY(PLVImportWindowFixture::changeDiary(
            m_fixture->diaryPath(), [fails](PLVTestDiaryFile& diary) {
                PLVTestDiaryFile::Entry report;
                report.id = 3;
                report.number = QStringLiteral("BB-003");
                report.creationDate = QStringLiteral("2024-03-22T09:00:00");
                report.importVersion = report.creationDate;
                report.inspectionDate = QStringLiteral("2024-03-22");
                PLVTestDiaryFile::Defect known;
                known.id = 22;
                known.entryId = 2;
                known.description = QStringLiteral("Fenster undicht");
                PLVTestDiaryFile::Defect added;
                added.id = 31;
                added.entryId = 3;
                added.description = QStringLiteral("Sockel fehlt");
                return diary.setEntryCounter(3) && diary.add(report) && diary.add(known)
                    && diary.add(added)
                    && (fails || diary.exec("UPDATE entry SET user_id = 'KM' WHERE id = 1"));
            }));
        // The trigger refuses each defect that carries a positive velbrin_id, so the import breaks
        // off at its first new defect. Its message is looked for in the boxes below, which shows
        // that the import failed for this reason and no other.
        if (fails)
            QVERIFY(PLVImportWindowFixture::exec(
                "CREATE TRIGGER refuse BEFORE INSERT ON defect WHEN NEW.velbrin_id > 0 BEGIN "
                "SELECT RAISE(ABORT, 'Platte voll'); END"));
        // The answers are queued in the order in which the boxes are expected. The question about
        // deleting defects belongs to the changed author, so it gets an answer only in the run
        // that changes him.
        answerer.enqueueButtonText(QStringLiteral("Speichern und Starten des Imports"));
        if (!fails)
            answerer.enqueueButtonText(QStringLiteral("Mängel im Plenvo löschen"));
        answerer.enqueueButtonText(QStringLiteral("Jetzt speichern"));
        {
            // The block ends the import object's life before the results are checked and more rows
            // are added.
            PLVVelbrinDataImport engine(project(), m_fixture->window());
            engine.updateDataImport(false, PLVVelbrinDataImport::ReportAlways, false);
        }
        // Counts 22 and 31 as new defects, and 11 and 12 only if they carry the new author: four
        // after a successful import. A rollback has to leave none, as the old 11 and 12 have
        // another user.
        const int imported =
            PLVImportWindowFixture::scalar("SELECT COUNT(*) FROM defect WHERE velbrin_id IN "
                                           "(22, 31) OR (velbrin_id IN (11, 12) AND user_id = "
                                           "'KM')")
                .toInt();
        if (fails) {
            QVERIFY2(answerer.summary().contains(QLatin1String("Platte voll")),
                     qPrintable(answerer.summary()));
            QCOMPARE(imported, 0);
            // Removed again once the rollback has been checked, so that the project is saved
            // without it.
            QVERIFY(PLVImportWindowFixture::exec("DROP TRIGGER refuse"));
        } else {
            QVERIFY2(answerer.summary().contains(QLatin1String("Die Daten wurden aktualisiert.")),
                     qPrintable(answerer.summary()));
            QCOMPARE(imported, 4);
            QVERIFY(!g_projectModified);
        }
    }
    QVERIFY2(modelHoldsTable(project(), table).isEmpty(),
             qPrintable(modelHoldsTable(project(), table)));

    // Two rows follow the path, one on the fresh models and one after they have been read; another
    // follows after saving and reopening. With the row added before the path, the list ends with
    // four ids.
    error = addRow(table, &ids);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    touchRows(project());
    error = addRow(table, &ids);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(project()->save(), 0);
    QVERIFY(reopen(file));
    touchRows(project());
    error = addRow(table, &ids);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(project()->save(), 0);

    // A set drops duplicates, so equal sizes mean that no id was handed out twice.
    QCOMPARE(QSet<int>(ids.begin(), ids.end()).size(), ids.size());
    QCOMPARE(counterOf(table), maxIdOf(table));
    // IS NOT also counts a NULL number as different, so a defect left without a number would be
    // found, imported ones included.
    QCOMPARE(scalar("SELECT COUNT(*) FROM defect WHERE number IS NOT printf('%04d', id)").toInt(),
             0);
    // Looks at all nine tables, since a path replaces the models of the whole project and not just
    // the one that got the new rows.
    for (const QString& other : idTables())
        QVERIFY2(modelHoldsTable(project(), other).isEmpty(),
                 qPrintable(modelHoldsTable(project(), other)));
    // SQLite names a clash of keys with this word; a message box showing it would mean that an id
    // was used twice somewhere on the way, even if the row checks passed.
    QVERIFY2(!answerer.summary().contains(QLatin1String("UNIQUE")), qPrintable(answerer.summary()));
}

// A file whose counter fell behind its table (written by a program with this fault, or by
// another one) takes new rows all the same; numbers the file holds twice stay as they are.
void TestPLVRowIdsAcrossSaves::counterBehindItsTableIsRaisedAtOpening_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("counterMissing");
    for (const QString& table : idTables()) {
        QTest::newRow(qPrintable(table + QStringLiteral(", counter behind"))) << table << false;
        QTest::newRow(qPrintable(table + QStringLiteral(", no counter"))) << table << true;
    }
}

void TestPLVRowIdsAcrossSaves::counterBehindItsTableIsRaisedAtOpening()
{
    QFETCH(QString, table);
    QFETCH(bool, counterMissing);
    QVERIFY(fillTable(table));
    // Taken before the counter is disturbed; it is the value that opening the file has to restore.
    const qlonglong largest = maxIdOf(table);
    QSqlQuery query(PLVProject::database());
    // Both statements use the same placeholder, so one bind serves either. A counter of 2 lies far
    // behind, as the table has at least 300 rows.
    query.prepare(counterMissing
                      ? QStringLiteral("DELETE FROM id_generator WHERE id_table = :table")
                      : QStringLiteral("UPDATE id_generator SET id_counter = 2 WHERE id_table = "
                                       ":table"));
    query.bindValue(QStringLiteral(":table"), table);
    QVERIFY(query.exec());
    // Defect 1 already has the number 0001 from the filling, so the file now holds it twice, which
    // opening must leave alone.
    if (table == QLatin1String("defect"))
        QVERIFY(PLVImportWindowFixture::exec("UPDATE defect SET number = '0001' WHERE id = 2"));
    QVERIFY(m_fixture->save());

    QVERIFY(reopen(m_fixture->projectPath()));
    // Compared before any row is added, so the counter was raised by the opening and not by the
    // append. For a largest id of 300 it goes from 2, or from no entry, to 300, and the next row
    // gets 301.
    QCOMPARE(counterOf(table), largest);
    QList<int> ids;
    const QString error = addRow(table, &ids);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(ids, QList<int>{int(largest + 1)});
    // Printed lists may carry them: the numbers stay.
    QCOMPARE(scalar("SELECT COUNT(*) FROM defect WHERE number = '0001'").toInt(),
             table == QLatin1String("defect") ? 2 : 0);
    // The other counters are left as they were.
    QCOMPARE(counterOf(QStringLiteral("status")), table == QLatin1String("status") ? largest + 1 : 8);
}

PLV_REGISTER_TEST(TestPLVRowIdsAcrossSaves)
#include "TestPLVRowIdsAcrossSaves.moc"
