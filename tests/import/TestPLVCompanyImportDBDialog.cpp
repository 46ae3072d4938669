/*
 * Takes the company import dialog from source file to stored rows. Each test writes a project or
 * diary file into a temporary folder, loads it with loadImportDatabase() and, where the import
 * itself matters, presses the buttons inside run(), which shows the dialog modally. The outcome is
 * read from the message boxes that m_answerer collected, from the company table through the
 * project connection, and from g_projectModified. init() and cleanup() surround each data row, so
 * no row sees companies, boxes or files of another. The functions ending in _data supply the rows
 * for the test of the same name.
 */
#include "PLVCompanyImportDBDialog.h"
#include "PLVCompanyImportTestSupport.h"
#include "PLVGlobals.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTestDiaryFile.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"
#include "PLVTestSpecialFile.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace PLVCompanyImportTestSupport;

// Company import from project files and construction diary files: loading with its checks and
// messages, the ticked list and the new company rows.
class TestPLVCompanyImportDBDialog : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each of its data rows.
    void init();
    void cleanup();

    void columnsAreReadFromTheCreateStatement_data();
    void columnsAreReadFromTheCreateStatement();
    void loadingChecksTheFile_data();
    void loadingChecksTheFile();
    void onlyARegularFileIsRead_data();
    void onlyARegularFileIsRead();
    void tickedCompaniesBecomeNewRows_data();
    void tickedCompaniesBecomeNewRows();
    void importingTwiceAddsTheCompaniesTwice();
    void rowsAndColumnsFitTheirContents();
    void failureHalfWayKeepsNothing_data();
    void failureHalfWayKeepsNothing();
    void fiveThousandCompaniesInOneGo_data();
    void fiveThousandCompaniesInOneGo();

private:
    // Returns the path of the new file, or an empty string when it could not be written.
    QString projectFile(const QString& name, const QList<QVariantList>& rows);
    // Runs the loaded dialog; body works on it while it is shown.
    int run(PLVCompanyImportDBDialog& dialog, const std::function<void(QWidget*)>& body);
    // One column of the project's company table in pos order. NULL reads "<NULL>" and a failed
    // query gives the single entry "<failed>", so neither passes for an empty string or an empty
    // table.
    QStringList storedCompanies(const QString& column) const;
    // A project file (kind 0) or diary file (kind 1) of count companies named "Bau <n>".
    QString sourceFile(int kind, int count);

    // Holds the source files; a new folder for each data row lets the tests reuse names such as
    // "a.plp".
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PLVProject> m_project;
    // Answers message boxes with OK, which would otherwise wait for a user, and keeps their titles
    // and texts for the checks.
    std::unique_ptr<PLVMessageBoxAnswerer> m_answerer;
};

namespace {
// The order must match the values returned by company(). Without the leading id and the trailing
// pos it is also the dialog's column order: company is column 4 in both, street 5 and mobile 10.
const QStringList kColumns = {"id",     "type", "firstname", "lastname",  "company", "street",
                              "plz",    "city", "telephone", "telefax",   "mobile",  "email",
                              "pos"};

// street is a QVariant so that a test can pass a null one, which is stored as NULL.
QVariantList company(int id, const QString& name, const QVariant& street, int pos)
{
    return {id, "Maler", "Anna", "Falkmer", name, street, "88212", "Ravensburg", "0751 1",
            "0751 2", "0170 3", "info@falkmer.de", pos};
}
} // namespace

void TestPLVCompanyImportDBDialog::init()
{
    QSettings().clear();
    g_projectModified = false;
    m_dir.reset(new QTemporaryDir);
    m_project.reset(new PLVProject);
    QVERIFY(m_project->createProject());
    m_answerer.reset(new PLVMessageBoxAnswerer(QMessageBox::Ok));
}

void TestPLVCompanyImportDBDialog::cleanup()
{
    // Taken down in the reverse order of init(), with the folder last. A project whose creation
    // failed is not valid and is not closed.
    m_answerer.reset();
    if (m_project->isValid())
        m_project->closeProject();
    m_project.reset();
    m_dir.reset();
    g_projectModified = false;
}

QString TestPLVCompanyImportDBDialog::projectFile(const QString& name,
                                                  const QList<QVariantList>& rows)
{
    const QString path = m_dir->filePath(name);
    if (!writeCompanyDatabase(path, {companyTableSql(true)}, kColumns, rows))
        return QString();
    return path;
}

int TestPLVCompanyImportDBDialog::run(PLVCompanyImportDBDialog& dialog,
                                      const std::function<void(QWidget*)>& body)
{
    // The watcher calls body, a reference of this function: it ends with the function.
    PLVTestScope scope;
    // Has to be set up before exec(), which does not return until the dialog is closed.
    plvWhenModalShown("PLVCompanyImportDBDialog", [&](QWidget* shown) {
        body(shown);
        // A body that leaves the dialog open, or returns early from a failed check, would keep
        // exec() waiting. Rejecting it here means that QDialog::Accepted can only come from the
        // dialog's own import.
        if (shown->isVisible())
            static_cast<QDialog*>(shown)->reject();
    });
    return dialog.exec();
}

QStringList TestPLVCompanyImportDBDialog::storedCompanies(const QString& column) const
{
    QSqlQuery query(PLVProject::database());
    QStringList result;
    if (!query.exec(QStringLiteral("SELECT %1 FROM company ORDER BY pos").arg(column)))
        return {QStringLiteral("<failed>")};
    while (query.next())
        result << (query.value(0).isNull() ? QStringLiteral("<NULL>") : query.value(0).toString());
    return result;
}

QString TestPLVCompanyImportDBDialog::sourceFile(int kind, int count)
{
    if (kind == PLVCompanyImportDBDialog::SourcePlenvoFile) {
        QList<QVariantList> rows;
        // Id and pos both run from 1 to count, so pos order is also the order of the names "Bau
        // 1", "Bau 2" and so on.
        for (int i = 1; i <= count; ++i)
            rows << company(i, QStringLiteral("Bau %1").arg(i), "Hauptstr. 1", i);
        return projectFile("quelle.plp", rows);
    }
    const QString path = m_dir->filePath(QStringLiteral("quelle.vb2"));
    PLVTestDiaryFile diary(path);
    // One transaction for all the rows; with 5,000 companies a commit for each row would make
    // SQLite very slow.
    bool ok = diary.isOk() && diary.begin();
    for (int i = 1; ok && i <= count; ++i) {
        PLVTestDiaryFile::Company row;
        row.id = i;
        // Five fields are set and the rest keep their defaults. So does the category, which has to
        // be one that the dialog lists.
        row.fields = QStringList{"Maler", "Anna", "Falkmer", QStringLiteral("Bau %1").arg(i),
                                 "Hauptstr. 1"};
        row.pos = i;
        ok = diary.add(row);
    }
    // commit() runs only if each row was added; a failure in either gives an empty path, which the
    // callers check.
    return ok && diary.commit() ? path : QString();
}

void TestPLVCompanyImportDBDialog::columnsAreReadFromTheCreateStatement_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("plzDefinition");

    // The brackets of "(16)" belong to the definition and must not end the column list.
    QTest::newRow("schema layout")
        << "CREATE TABLE company (\n    id INTEGER NOT NULL PRIMARY KEY,\n    plz VARCHAR "
           "(16) NOT NULL\n)"
        << QStringList{"id", "plz"} << "VARCHAR (16) NOT NULL";
    QTest::newRow("tabs and runs of blanks") << "CREATE TABLE company(id\tINTEGER,  plz   TEXT)"
                                             << QStringList{"id", "plz"} << "TEXT";
    // With no type after it, id yields no entry at all.
    QTest::newRow("name without type skipped") << "CREATE TABLE company (id, plz TEXT)"
                                               << QStringList{"plz"} << "TEXT";
    // The parser does not tell constraints from columns: "PRIMARY KEY (plz)" is split like a
    // definition, so callers find a key PRIMARY next to the real columns.
    QTest::newRow("constraint under its first word")
        << "CREATE TABLE company (plz TEXT, PRIMARY KEY (plz))"
        << QStringList{"plz", "PRIMARY"} << "TEXT";
    // The hash holds one definition for each name, so INTEGER takes the place of TEXT.
    QTest::newRow("later definition replaces") << "CREATE TABLE c (plz TEXT, plz INTEGER)"
                                               << QStringList{"plz"} << "INTEGER";
}

void TestPLVCompanyImportDBDialog::columnsAreReadFromTheCreateStatement()
{
    QFETCH(QString, sql);
    QFETCH(QStringList, names);
    QFETCH(QString, plzDefinition);

    const QHash<QString, QString> columns = PLVCompanyImportDBDialog::parseTableColumns(sql);
    // QHash returns its keys in no fixed order, so both lists are sorted before they are compared.
    QStringList keys = columns.keys();
    keys.sort();
    names.sort();
    QCOMPARE(keys, names);
    QCOMPARE(columns.value(QStringLiteral("plz")), plzDefinition);
}

void TestPLVCompanyImportDBDialog::loadingChecksTheFile_data()
{
    // The column create also selects how the file is made: "text" writes plain text, "diary" and
    // "diary without pos" use PLVTestDiaryFile, an empty list writes nothing, and anything else is
    // a list of SQL statements. An empty box means that no message may appear. The expected
    // results are 0 for loaded, -1 for no file name, -2 for a file that cannot be opened, -3 for a
    // missing or unsuitable table, -4 for a failed query or an unknown kind and -5 for an empty
    // list.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("create");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QList<QVariantList>>("rows");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("shown");

    const int plenvo = PLVCompanyImportDBDialog::SourcePlenvoFile;
    const int diary = PLVCompanyImportDBDialog::SourceVelbrinFile;
    const QString project = companyTableSql(true);
    const QList<QVariantList> twoCompanies = {company(1, "Beta Bau", "a", 2),
                                              company(2, "Alpha Bau", "b", 1)};
    // Diary files: "diary" and "diary without pos" are written by PLVTestDiaryFile from rows of
    // id, company, pos and category.
    const QList<QVariantList> diaryCompanies = {
        {1, "Zeta Bau", 3, 2}, {2, "Bauherr", 1, 1}, {3, "Alpha Bau", 2, 2}, {4, "Architekt", 4, 3}};

    // "Beta Bau" has id 1 but pos 2, so a list in id order would fail here.
    QTest::newRow("project file in pos order")
        << "a.plp" << QStringList{project} << kColumns << twoCompanies << plenvo << 0 << ""
        << QStringList{"Alpha Bau", "Beta Bau"};
    QTest::newRow("diary file: category 2 only, in pos order")
        << "d.vb2" << QStringList{"diary"} << QStringList{} << diaryCompanies << diary << 0 << ""
        << QStringList{"Alpha Bau", "Zeta Bau"};
    // The companies of category 2 have ids 1 and 3, which gives Zeta before Alpha; their pos
    // values 3 and 2 gave the opposite order in the row above.
    QTest::newRow("diary file without pos in id order")
        << "d.vb2" << QStringList{"diary without pos"} << QStringList{} << diaryCompanies << diary
        << 0 << "" << QStringList{"Zeta Bau", "Alpha Bau"};
    QTest::newRow("project file needs no category")
        << "a.plp" << QStringList{project} << kColumns << twoCompanies << plenvo << 0 << ""
        << QStringList{"Alpha Bau", "Beta Bau"};
    // SQLite itself ignores case in table names; the dialog is expected to insist on the exact
    // spelling.
    QTest::newRow("only a table Company")
        << "a.plp" << QStringList{QString(project).replace("TABLE company", "TABLE Company")}
        << QStringList{} << QList<QVariantList>{} << plenvo << -3 << "Tabelle company fehlt"
        << QStringList{};
    // A diary file that cannot be read is named.
    QTest::newRow("diary file without category")
        << "d.vb2" << QStringList{project} << kColumns << twoCompanies << diary << -3
        << "d.vb2\nkonnte nicht gelesen werden:\nFehlende Spalten in der Tabelle company: "
           "category."
        << QStringList{};
    // replace() does nothing when the text is not found, so this string must stay identical to the
    // one in companyTableSql(). Otherwise the table would keep its email column and the row would
    // test something else.
    QTest::newRow("project file without email")
        << "a.plp" << QStringList{QString(project).replace(", email VARCHAR (128)", "")}
        << QStringList{} << QList<QVariantList>{} << plenvo << -3 << "Tabelle company ungültig"
        << QStringList{};
    QTest::newRow("diary file with other categories only")
        << "d.vb2" << QStringList{"diary"} << QStringList{}
        << QList<QVariantList>{{2, "Bauherr", 1, 1}, {3, "Architekt", 2, 3}} << diary << -5
        << "Die Firmenliste der Import-Datenbank ist leer." << QStringList{};
    QTest::newRow("project file without companies")
        << "a.plp" << QStringList{project} << kColumns << QList<QVariantList>{} << plenvo << -5
        << "Die Firmenliste der Import-Datenbank ist leer." << QStringList{};
    // For a project file a missing pos is not caught by the column check, which would give -3, but
    // by the query that sorts by it. The text after "SQL Error: " comes from the database and is
    // left open.
    QTest::newRow("project file without pos")
        << "a.plp" << QStringList{companyTableSql(false)} << QStringList{}
        << QList<QVariantList>{} << plenvo << -4 << "SQL Error: " << QStringList{};
    // An unknown kind fails without a message, even though the file itself is good.
    QTest::newRow("unknown source kind") << "a.plp" << QStringList{project} << kColumns
                                         << twoCompanies << 7 << -4 << "" << QStringList{};
    // Files that are no database at all.
    QTest::newRow("text file") << "text.plp" << QStringList{"text"} << QStringList{}
                               << QList<QVariantList>{} << plenvo << -2
                               << "Fehler beim Öffnen der Import-Datenbank:\n" << QStringList{};
    // SQLite by default creates a file that does not exist when it opens it; the test checks at
    // its end that this did not happen.
    QTest::newRow("missing file") << "fehlt.vb2" << QStringList{} << QStringList{}
                                  << QList<QVariantList>{} << diary << -2
                                  << "fehlt.vb2\nkonnte nicht gelesen werden:\n"
                                  << QStringList{};
    QTest::newRow("no file name") << "" << QStringList{} << QStringList{}
                                  << QList<QVariantList>{} << plenvo << -1 << ""
                                  << QStringList{};
}

void TestPLVCompanyImportDBDialog::loadingChecksTheFile()
{
    QFETCH(QString, file);
    QFETCH(QStringList, create);
    QFETCH(QStringList, columns);
    QFETCH(QList<QVariantList>, rows);
    QFETCH(int, kind);
    QFETCH(int, result);
    QFETCH(QString, box);
    QFETCH(QStringList, shown);

    const QString path = file.isEmpty() ? QString() : m_dir->filePath(file);
    if (create == QStringList{"text"}) {
        QVERIFY(writeFile(path, "Firma,Ort\nFalkmer Bau,Ulm\n"));
    } else if (create.value(0).startsWith("diary")) {
        PLVTestDiaryFile diaryFile(path, create.first() == "diary"
                                             ? PLVTestDiaryFile::WithCompanyPos
                                             : PLVTestDiaryFile::WithoutCompanyPos);
        // The diary rows have a layout of their own, not that of kColumns: {1, "Zeta Bau", 3, 2}
        // is id 1, that name, pos 3 and category 2.
        for (const QVariantList& row : rows) {
            PLVTestDiaryFile::Company entry;
            entry.id = row.at(0).toInt();
            entry.fields = QStringList{"Maler", "Anna", "Falkmer", row.at(1).toString()};
            entry.pos = row.at(2).toInt();
            entry.category = row.at(3).toInt();
            QVERIFY2(diaryFile.add(entry), qPrintable(diaryFile.lastError()));
        }
        // Closed before the bytes are read below, so that the comparison starts from the finished
        // file.
        diaryFile.close();
    } else if (!create.isEmpty())
        QVERIFY(writeCompanyDatabase(path, create, columns, rows));
    // Stays null when there is no file, which later selects the check that none was created.
    QByteArray before;
    if (QFile::exists(path)) {
        QFile source(path);
        QVERIFY(source.open(QIODevice::ReadOnly));
        before = source.readAll();
    }

    PLVCompanyImportDBDialog dialog(m_project.get());
    QCOMPARE(dialog.loadImportDatabase(path, kind), result);

    if (box.isEmpty()) {
        QCOMPARE(m_answerer->count(), 0);
    } else {
        QCOMPARE(m_answerer->count(), 1);
        const QString seen = m_answerer->boxes().first().title + ": "
            + m_answerer->boxes().first().text;
        QVERIFY2(seen.contains(box), qPrintable(seen));
        // Rejects a message that reports something as missing where the row expects another error.
        // The comparison respects case, so "Fehlende Spalten" does not count, while the file name
        // "fehlt.vb2" does and is part of its row's expected text.
        QVERIFY2(!seen.contains("fehlt") || box.contains("fehlt"), qPrintable(seen));
    }
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("twSelectCompanies"));
    QStringList names;
    for (int row = 0; row < table->rowCount(); ++row) {
        // Column 0 holds a widget with the check box and column 4 the company name. All boxes must
        // be ticked after loading, and the texts must not be editable.
        names << table->item(row, 4)->text();
        QCOMPARE(table->cellWidget(row, 0)->findChild<QCheckBox*>()->isChecked(), true);
        QVERIFY(!(table->item(row, 1)->flags() & Qt::ItemIsEditable));
    }
    QCOMPARE(names, shown);
    if (result == 0) {
        // The check box column plus the eleven fields from type to email; column 10 is the mobile
        // number.
        QCOMPARE(table->columnCount(), 12);
        QCOMPARE(table->horizontalHeaderItem(10)->text(), QStringLiteral("Handy"));
    }

    // Every way out closes the file again, unchanged (a missing file is not made) and free
    // for other writers.
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("IMPORTDB")));
    if (before.isNull()) {
        QVERIFY(path.isEmpty() || !QFile::exists(path));
        return;
    }
    QFile source(path);
    QVERIFY(source.open(QIODevice::ReadOnly));
    QCOMPARE(source.readAll(), before);
    source.close();
    // Creating a table needs SQLite's write lock, so a lock left behind by the dialog would make
    // this fail. The text file is left out because it cannot take a table.
    if (create != QStringList{"text"})
        QVERIFY(writeCompanyDatabase(path, {"CREATE TABLE later (x)"}, {}, {}));
}

void TestPLVCompanyImportDBDialog::onlyARegularFileIsRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("sourceKind");
    QTest::addColumn<QString>("box");   // title and text; %1 the file

    const int plenvo = PLVCompanyImportDBDialog::SourcePlenvoFile;
    const int diary = PLVCompanyImportDBDialog::SourceVelbrinFile;
    // Both source kinds have to give the same reason; just the sentence before it differs.
    const QString reason = QStringLiteral("Dies ist keine gewöhnliche Datei, sondern zum Beispiel "
                                          "ein Ordner, eine benannte Pipe oder ein Gerät.");
    const QString projectBox = "Datenbankfehler: Fehler beim Öffnen der Import-Datenbank:\n"
        + reason;
    const QString diaryBox = "Datenbankfehler: Die Velbrin-Datei\n%1\nkonnte nicht gelesen "
                             "werden:\n"
        + reason;
    QTest::newRow("named pipe as project file") << "pipe" << plenvo << projectBox;
    QTest::newRow("named pipe as diary file") << "pipe" << diary << diaryBox;
    QTest::newRow("socket as project file") << "socket" << plenvo << projectBox;
    QTest::newRow("folder as diary file") << "folder" << diary << diaryBox;
}

// A named pipe would hold the program until a writer came; nothing is opened but a file.
void TestPLVCompanyImportDBDialog::onlyARegularFileIsRead()
{
    QFETCH(QString, kind);
    QFETCH(int, sourceKind);
    QFETCH(QString, box);

    const QString path = m_dir->filePath(QStringLiteral("Rohr.plp"));
    PLVTestSpecialFile entry(path, kind);
    // Where the system cannot make such an entry, the data row is skipped and not failed.
    if (!entry.isMade())
        QSKIP(qPrintable(entry.skipReason()));

    PLVCompanyImportDBDialog dialog(m_project.get());
    QCOMPARE(dialog.loadImportDatabase(path, sourceKind), -2);
    QCOMPARE(entry.readersReleased(), 0);
    QCOMPARE(m_answerer->count(), 1);
    // The whole message is compared. Only the diary text contains %1, so the path is filled in
    // there and the project text stays as it is.
    QCOMPARE(m_answerer->boxes().first().title + ": " + m_answerer->boxes().first().text,
             box.arg(QDir::toNativeSeparators(path)));
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("IMPORTDB")));
    // Nothing may appear beside the entry, for example a journal file. QDir::System is needed
    // because Qt leaves pipes and sockets out of a listing without it.
    QCOMPARE(QDir(m_dir->path())
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"Rohr.plp"});
}

void TestPLVCompanyImportDBDialog::tickedCompaniesBecomeNewRows_data()
{
    // clicks names buttons, pressed in the given order; untick names companies. An empty stored
    // list also means that the dialog must stay open and the project unmodified.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("untick");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("box");

    QTest::newRow("all ticked at start")
        << QStringList{} << QStringList{} << QStringList{"Alpha Bau", "Beta Bau"}
        << "Firmen-Import: 2 Adressen wurden der Firmenliste hinzugefügt.";
    QTest::newRow("one unticked") << QStringList{} << QStringList{"Alpha Bau"}
                                  << QStringList{"Beta Bau"}
                                  << "Firmen-Import: 1 Adressen wurden der Firmenliste "
                                     "hinzugefügt.";
    QTest::newRow("selection cleared")
        << QStringList{"pbClearCompanySelection"} << QStringList{} << QStringList{}
        << "Firmen-Import: Sie haben keine Datensätze zum Import ausgewählt";
    // Shows that clearing the selection is not final: the second button has to tick all rows
    // again.
    QTest::newRow("cleared, then all again")
        << QStringList{"pbClearCompanySelection", "pbSelectAllCompanies"} << QStringList{}
        << QStringList{"Alpha Bau", "Beta Bau"}
        << "Firmen-Import: 2 Adressen wurden der Firmenliste hinzugefügt.";
}

void TestPLVCompanyImportDBDialog::tickedCompaniesBecomeNewRows()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, untick);
    QFETCH(QStringList, stored);
    QFETCH(QString, box);

    const QString path = projectFile("a.plp", {company(1, "Beta Bau", "a", 2),
                                               company(2, "Alpha Bau", "b", 1)});
    PLVCompanyImportDBDialog dialog(m_project.get());
    QCOMPARE(dialog.loadImportDatabase(path, PLVCompanyImportDBDialog::SourcePlenvoFile), 0);
    bool stayedOpen = false;
    const int result = run(dialog, [&](QWidget* shown) {
        // The buttons come before the single boxes, since each of them changes the whole list and
        // would undo an unticked company.
        for (const QString& name : clicks)
            QTest::mouseClick(shown->findChild<QPushButton*>(name), Qt::LeftButton);
        auto* table = shown->findChild<QTableWidget*>(QStringLiteral("twSelectCompanies"));
        for (int row = 0; row < table->rowCount(); ++row) {
            if (untick.contains(table->item(row, 4)->text()))
                QTest::mouseClick(table->cellWidget(row, 0)->findChild<QCheckBox*>(),
                                  Qt::LeftButton);
        }
        QTest::mouseClick(shown->findChild<QPushButton*>(QStringLiteral("pbImport")),
                          Qt::LeftButton);
        // Read directly after the click, before run() rejects a dialog that is still open.
        stayedOpen = shown->isVisible();
    });

    QCOMPARE(m_answerer->summary().trimmed(), box);
    // Four results follow from whether anything was stored. With companies the dialog closes as
    // accepted and the project is modified; with none it stays open, run() rejects it and the
    // project stays unmodified.
    QCOMPARE(stayedOpen, stored.isEmpty());
    QCOMPARE(result, int(stored.isEmpty() ? QDialog::Rejected : QDialog::Accepted));
    QCOMPARE(g_projectModified, !stored.isEmpty());
    QCOMPARE(storedCompanies("company"), stored);
}

void TestPLVCompanyImportDBDialog::importingTwiceAddsTheCompaniesTwice()
{
    const QString longName(200, QLatin1Char('F'));
    // One street is NULL and the other an empty string; both must arrive as an empty string.
    const QString path = projectFile("a.plp", {company(1, longName, QVariant(QVariant::String), 1),
                                               company(2, "Alpha Bau", "", 2)});
    for (int pass = 0; pass < 2; ++pass) {
        // Each pass loads into a new dialog, so the second one meets a project that already holds
        // both companies.
        PLVCompanyImportDBDialog dialog(m_project.get());
        QCOMPARE(dialog.loadImportDatabase(path, PLVCompanyImportDBDialog::SourcePlenvoFile), 0);
        run(dialog, [](QWidget* shown) {
            QTest::mouseClick(shown->findChild<QPushButton*>(QStringLiteral("pbImport")),
                              Qt::LeftButton);
        });
    }

    // Nothing is compared or shortened; NULL keeps the new row's empty default.
    QCOMPARE(storedCompanies("company"),
             (QStringList{longName, "Alpha Bau", longName, "Alpha Bau"}));
    QCOMPARE(storedCompanies("street"), (QStringList{"", "", "", ""}));
    // New rows go to the end: the source's pos values 1 and 2 become 3 and 4 in the second pass.
    QCOMPARE(storedCompanies("pos"), (QStringList{"1", "2", "3", "4"}));
    QCOMPARE(storedCompanies("type"), (QStringList{"Maler", "Maler", "Maler", "Maler"}));
    QCOMPARE(storedCompanies("velbrin_id"), (QStringList{"-1", "-1", "-1", "-1"}));
    QCOMPARE(storedCompanies("email").value(3), QStringLiteral("info@falkmer.de"));
    QSqlQuery query(PLVProject::database());
    // The source ids are 1 and 2 in both passes, so four distinct ids show that each row received
    // a new one.
    QVERIFY(query.exec(QStringLiteral("SELECT COUNT(DISTINCT id) FROM company")) && query.next());
    QCOMPARE(query.value(0).toInt(), 4);
}

void TestPLVCompanyImportDBDialog::rowsAndColumnsFitTheirContents()
{
    const QString wide(80, QLatin1Char('W'));
    const QString path = projectFile("a.plp", {company(1, "Zeile 1\nZeile 2\nZeile 3", "a", 1),
                                               company(2, "Alpha Bau", wide, 2)});
    PLVCompanyImportDBDialog dialog(m_project.get());
    QCOMPARE(dialog.loadImportDatabase(path, PLVCompanyImportDBDialog::SourcePlenvoFile), 0);
    run(dialog, [&](QWidget* shown) {
        auto* table = shown->findChild<QTableWidget*>(QStringLiteral("twSelectCompanies"));
        // Three lines against one: the factor 2 instead of 3 leaves room for the padding that each
        // row has once. The check is repeated for a while because the heights may settle only
        // after the dialog is shown.
        QTRY_VERIFY(table->rowHeight(0) >= 2 * table->rowHeight(1));
        // Column 5 is the street. The width is measured with the table's own font, so the check
        // holds for whatever font the system uses.
        const int textWidth = table->fontMetrics().horizontalAdvance(wide);
        QVERIFY2(table->columnWidth(5) >= textWidth,
                 qPrintable(QStringLiteral("%1 < %2").arg(table->columnWidth(5)).arg(textWidth)));
    });
}

void TestPLVCompanyImportDBDialog::failureHalfWayKeepsNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("project file") << int(PLVCompanyImportDBDialog::SourcePlenvoFile);
    QTest::newRow("diary file") << int(PLVCompanyImportDBDialog::SourceVelbrinFile);
}

void TestPLVCompanyImportDBDialog::failureHalfWayKeepsNothing()
{
    QFETCH(int, kind);
    // Six companies put the failure in the middle: three are written, the fourth is refused and
    // two are still to come.
    const QString path = sourceFile(kind, 6);
    QVERIFY(!path.isEmpty());
    // Read before the import so that the end of the test can tell whether ids were used up.
    const QVariant counterBefore = PLVCompanyImportTestSupport::companyIdCounter();
    // The fourth company cannot be written.
    QVERIFY(PLVCompanyImportTestSupport::refuseCompaniesAfterTheThird());

    PLVCompanyImportDBDialog dialog(m_project.get());
    QCOMPARE(dialog.loadImportDatabase(path, kind), 0);
    const int result = run(dialog, [](QWidget* shown) {
        QTest::mouseClick(shown->findChild<QPushButton*>(QStringLiteral("pbImport")),
                          Qt::LeftButton);
    });

    QCOMPARE(result, int(QDialog::Rejected));
    // One box in total: loading was silent, and the failure is reported once and not again for the
    // companies after it.
    QCOMPARE(m_answerer->count(), 1);
    QVERIFY2(m_answerer->summary().contains(QStringLiteral("Platte voll")),
             qPrintable(m_answerer->summary()));
    // The three companies written before the failure must be gone too.
    QCOMPARE(storedCompanies("company"), QStringList());
    QCOMPARE(PLVCompanyImportTestSupport::companyIdCounter(), counterBefore);
    // The empty table alone would not reveal rows still waiting in the model, which a later submit
    // could write. So the model must be empty and without pending changes.
    QCOMPARE(m_project->companyModel()->rowCount(), 0);
    QVERIFY(!m_project->companyModel()->isDirty());
    QVERIFY(!g_projectModified);
}

void TestPLVCompanyImportDBDialog::fiveThousandCompaniesInOneGo_data()
{
    failureHalfWayKeepsNothing_data();
}

void TestPLVCompanyImportDBDialog::fiveThousandCompaniesInOneGo()
{
    QFETCH(int, kind);
    // Written before the clocks start, so that making the file does not count.
    const QString path = sourceFile(kind, 5000);
    QVERIFY(!path.isEmpty());

    QElapsedTimer clock;
    clock.start();
    const qint64 cpuStart = plvProcessCpuMs();
    PLVCompanyImportDBDialog dialog(m_project.get());
    QCOMPARE(dialog.loadImportDatabase(path, kind), 0);
    qint64 loaded = 0;
    qint64 imported = 0;
    const int result = run(dialog, [&](QWidget* shown) {
        // restart() returns the time since start() and begins again at zero, so the import time
        // below does not include loading.
        loaded = clock.restart();
        QTest::mouseClick(shown->findChild<QPushButton*>(QStringLiteral("pbImport")),
                          Qt::LeftButton);
        // The click is handled within mouseClick(), so the import has finished when this line is
        // reached.
        imported = clock.elapsed();
    });
    const qint64 cpu = plvProcessCpuMs() - cpuStart;
    qInfo("5,000 companies loaded and shown in %lld ms, imported in %lld ms, %lld ms of processor "
          "time",
          loaded, imported, cpu);

    QCOMPARE(result, int(QDialog::Accepted));
    // 5,000 rows with 5,000 distinct ids and pos from 1 to 5,000. Together with the row count this
    // means that no company was lost or given an id twice.
    QCOMPARE(PLVCompanyImportTestSupport::companyTableCounts(),
             (QList<int>{5000, 5000, 1, 5000}));
    // The model has to show all the rows as well, not just the first block that a Qt SQL model
    // fetches.
    QCOMPARE(m_project->companyModel()->rowCount(), 5000);
    // A generous bound for a slow machine under the sanitizers, on the processor time: on a
    // busy machine the wall clock counts the other processes too. bench_import_companies
    // measures the time itself.
    QVERIFY2(cpu < 60000, qPrintable(QString::number(cpu)));
}

PLV_REGISTER_TEST(TestPLVCompanyImportDBDialog)
#include "TestPLVCompanyImportDBDialog.moc"
