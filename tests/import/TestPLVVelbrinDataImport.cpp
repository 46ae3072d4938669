/*
 * Checks how the import engine opens, guards and closes a construction diary file, and what it
 * remembers about that file in the project. prepare() and writeDiary() put a situation on disk,
 * openVelbrinFile() is called on it, and the tests compare its return code, the boxes shown and
 * the values it hands back through its reference parameters. Files may name a successor or
 * predecessor, which decides the file finally opened and the first report id of the successor. A
 * fixture made anew for each data row holds the project and the folder; special files such as
 * named pipes are put into that folder and removed before it. Answers to message boxes and file
 * dialogs have to be set up before the engine call that shows them.
 */
#include "PLVGlobals.h"
#include "PLVImportFixture.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTestDiaryFile.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"
#include "PLVTestSpecialFile.h"
#include "PLVVelbrinDataImport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <memory>

// The import engine's handling of the construction diary file: choosing it, the diary
// program's lock, the connection, the predecessor and successor files and the project's link.
class TestPLVVelbrinDataImport : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before all tests, unlike init() and cleanup(), which surround each
    // data row.
    void initTestCase();
    void init();
    void cleanup();

    void openVelbrinFile_data();
    void openVelbrinFile();
    void fileDialogChoosesTheFile_data();
    void fileDialogChoosesTheFile();
    void chainOfFiles_data();
    void chainOfFiles();
    void diaryIsHeldExclusivelyAndNeverChanged();
    void closingRemovesModelsAndConnectionAndMayBeRepeated();
    void projectMetaKeys();
    void checkSuccessorFile_data();
    void checkSuccessorFile();

private:
    // Writes the files of a named situation and returns the file to open.
    QString prepare(const QString& situation);
    // False when the file cannot be opened or not all bytes are written.
    bool writeText(const QString& path, const QByteArray& text);
    // Answers the next file dialog with path (empty: cancel) and notes its start folder.
    void answerFileDialog(const QString& path);

    // Owned by the test object: created in init(), deleted in cleanup().
    PLVImportFixture* m_fixture = nullptr;
    // A named pipe or folder that a situation put where a diary file is looked for.
    std::unique_ptr<PLVTestSpecialFile> m_special;
    // Filled by the callback in answerFileDialog() while the dialog is open. init() resets this
    // and the flag below, so a dialog of an earlier row cannot satisfy a check.
    QString m_dialogDirectory;
    bool m_dialogShown = false;
};

namespace {
// Set as environment variables in initTestCase() and written into the user file by prepare(); a
// lock counts as the user's own only if both places agree.
const char* const kUser = "tester";
const char* const kComputer = "PC-1";
// The common part of the message for a pipe and for a folder. Tests look for it inside the box
// text, so the file name before it does not matter.
const char* const kNotAFile = "konnte nicht gelesen werden:\nDies ist keine gewöhnliche Datei, "
                              "sondern zum Beispiel ein Ordner, eine benannte Pipe oder ein "
                              "Gerät.\n\nEs wurde nichts importiert.";

// Hashes the content, so any changed byte shows while a changed file time does not. An unreadable
// file gives an empty array.
QByteArray fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
}

// Optional values are left out of the file: a negative entryCounter writes no counter, and an
// empty path writes no link in that direction. That lets a test build a diary with a successor but
// without a counter.
bool writeDiary(const QString& path, int entryCounter = -1, const QString& exportedTo = {},
                const QString& exportedFrom = {})
{
    // A local object, so the writer is gone when the function returns and the engine finds the
    // file free.
    PLVTestDiaryFile diary(path);
    bool ok = diary.isOk();
    // Each step runs only if the ones before it succeeded, so the result stands for the whole
    // file.
    if (entryCounter >= 0)
        ok = ok && diary.setEntryCounter(entryCounter);
    if (!exportedTo.isEmpty())
        ok = ok && diary.setMeta("exportedTo", exportedTo);
    if (!exportedFrom.isEmpty())
        ok = ok && diary.setMeta("exportedFrom", exportedFrom);
    return ok;
}
}

void TestPLVVelbrinDataImport::initTestCase()
{
    // The environment is set before any engine exists, so the row with this user's lock does not
    // depend on who runs the tests.
    qputenv("USERNAME", kUser);
    qputenv("COMPUTERNAME", kComputer);
}

void TestPLVVelbrinDataImport::init()
{
    m_fixture = new PLVImportFixture;
    QVERIFY(m_fixture->isOk());
    m_dialogShown = false;
    m_dialogDirectory.clear();
}

void TestPLVVelbrinDataImport::cleanup()
{
    // The pipe or folder lies inside the fixture's folder and has to go before the fixture does.
    m_special.reset();
    delete m_fixture;
    m_fixture = nullptr;
}

bool TestPLVVelbrinDataImport::writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// A name that no branch knows leaves the folder without a diary file and still returns its usual
// path. The results of the writing helpers are not checked here; a failure shows in the test's own
// expectations.
QString TestPLVVelbrinDataImport::prepare(const QString& situation)
{
    const QString diary = m_fixture->diaryPath();
    const QString userFile = m_fixture->path("tagebuch.udf");
    if (situation == "diary") {
        writeDiary(diary);
    } else if (situation.startsWith("lock")) {
        // The lock consists of two files. The working copy appends to the full name, giving
        // tagebuch.vb2.workingcopy, whereas the user file replaces the extension, giving
        // tagebuch.udf with user and computer on separate lines. A situation such as "lock without
        // user file" matches none of the inner cases and gets the working copy alone.
        writeDiary(diary);
        writeText(diary + ".workingcopy", "");
        if (situation == "lock other user")
            writeText(userFile, "fremd\nPC-7\n16.03.2024\n");
        else if (situation == "lock this user")
            writeText(userFile, QByteArray(kUser) + "\n" + kComputer + "\n");
        else if (situation == "lock one line")
            writeText(userFile, QByteArray(kUser) + "\n");
        else if (situation == "lock by a named pipe")
            m_special.reset(new PLVTestSpecialFile(userFile, "pipe"));
    } else if (situation == "dotted folder") {
        // A file without extension in a folder with a dot: the user file sits beside the file.
        QDir(m_fixture->path("")).mkdir("bau.2024");
        // Cutting the whole path at its last dot would turn bau.2024/tagebuch into bau and lead to
        // bau.udf. That decoy names this user, the right file names fremd, so the box text tells
        // which of the two was read.
        const QString file = m_fixture->path("bau.2024/tagebuch");
        writeDiary(file);
        writeText(file + ".workingcopy", "");
        writeText(m_fixture->path("bau.2024/tagebuch.udf"), "fremd\nPC-7\n");
        writeText(m_fixture->path("bau.udf"), QByteArray(kUser) + "\n" + kComputer + "\n");
        return file;
    } else if (situation == "text file") {
        writeText(diary, "Dies ist keine Datenbank, sondern ein Brief an die Bauleitung.\n");
    } else if (situation == "project file") {
        // Builds a valid SQLite database that has the project's tables instead of the diary's. The
        // script is split at semicolons because the SQLite driver executes one statement per call.
        QFile schema(":/PLVDatabase/Resources/database_create.sql");
        schema.open(QIODevice::ReadOnly);
        const QStringList statements = QString::fromUtf8(schema.readAll()).split(';');
        {
            // The inner block ends the life of the handle and its queries before removeDatabase();
            // Qt requires that no handle to a connection is left when it is removed.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "PROJECT_FILE");
            db.setDatabaseName(diary);
            db.open();
            for (const QString& statement : statements) {
                // The piece behind the last semicolon may be blank and would not be a statement.
                if (!statement.trimmed().isEmpty())
                    QSqlQuery(db).exec(statement);
            }
            db.close();
        }
        QSqlDatabase::removeDatabase("PROJECT_FILE");
    } else if (situation == "named pipe" || situation == "folder") {
        m_special.reset(new PLVTestSpecialFile(diary, situation == "folder" ? "folder" : "pipe"));
    } else if (situation == "diary without entry") {
        PLVTestDiaryFile file(diary);
        // A diary complete except for one table, so the message must name just that table.
        file.exec("DROP TABLE entry");
    }
    return diary;
}

// The result is the return code: 0 means open, -1 cancelled by the user, -2 in use by another
// user, -3 not a diary file. Each entry of boxTexts is a part of one expected box, in the order of
// appearance; an empty list means that no box may appear.
void TestPLVVelbrinDataImport::openVelbrinFile_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("boxTexts");

    QTest::newRow("plain diary file") << "diary" << "" << 0 << QStringList();
    QTest::newRow("open in the diary program by another user")
        << "lock other user" << "" << -2 << QStringList{"User: fremd\nComputer: PC-7."};
    QTest::newRow("open by this user, continued")
        << "lock this user" << "Fortfahren" << 0 << QStringList{"zur Bearbeitung geöffnet"};
    QTest::newRow("open by this user, cancelled")
        << "lock this user" << "Import abbrechen" << -1
        << QStringList{"zur Bearbeitung geöffnet"};
    // One line lacks the computer name, so the lock names nobody and the file is opened without a
    // question. An unreadable or absent user file is treated likewise in the next two rows.
    QTest::newRow("user file of one line") << "lock one line" << "" << 0 << QStringList();
    QTest::newRow("user file is a named pipe") << "lock by a named pipe" << "" << 0
                                               << QStringList();
    QTest::newRow("working copy without user file")
        << "lock without user file" << "" << 0 << QStringList();
    QTest::newRow("user file beside a file without extension in a dotted folder")
        << "dotted folder" << "" << -2 << QStringList{"User: fremd"};
    // Not a construction diary file at all: nothing may be linked or imported.
    QTest::newRow("text file") << "text file" << "" << -3 << QStringList{"database"};
    // The box lists the tables that the project database lacks.
    QTest::newRow("project file")
        << "project file" << "" << -3 << QStringList{"entry, entry_progress, entry_photo"};
    QTest::newRow("diary without table entry")
        << "diary without entry" << "" << -3 << QStringList{"Tabellen: entry."};
    // A named pipe would hold the import until a writer came: it is never opened.
    QTest::newRow("named pipe") << "named pipe" << "" << -3 << QStringList{kNotAFile};
    QTest::newRow("folder") << "folder" << "" << -3 << QStringList{kNotAFile};
}

void TestPLVVelbrinDataImport::openVelbrinFile()
{
    QFETCH(QString, situation);
    QFETCH(QString, answer);
    QFETCH(int, result);
    QFETCH(QStringList, boxTexts);

    // Passed by reference, as the engine may put another file in its place; the copy below proves
    // that it does not do so here.
    QString file = prepare(situation);
    const QString chosen = file;
    PLVMessageBoxAnswerer answerer;
    if (!answer.isEmpty())
        answerer.enqueueButtonText(answer);
    PLVVelbrinDataImport engine(m_fixture->project());
    // Deliberately wrong starting values. Both must be reset to an empty string and -1, even when
    // the file is refused.
    QString successor = "x";
    int minReportId = 7;
    QCOMPARE(engine.openVelbrinFile(file, false, true, successor, minReportId), result);

    QCOMPARE(answerer.count(), boxTexts.size());
    for (int i = 0; i < boxTexts.size(); ++i)
        QVERIFY2(answerer.boxes().at(i).text.contains(boxTexts.at(i)),
                 qPrintable(answerer.summary()));
    QCOMPARE(file, chosen);
    QCOMPARE(successor, QString());
    QCOMPARE(minReportId, -1);
    // Only result 0 leaves the connection open; a cancelled or locked import must not hold the
    // file.
    QCOMPARE(engine.velbrinDb.isOpen(), result == 0);
    // After a refusal the connection must already be gone before closeVelbrinFile() is called.
    if (result == -3)
        QVERIFY(!QSqlDatabase::contains(PLVVelbrinDataImport::ConnectionName));
    // Called after failed openings as well, so closing must cope with a file that was never open.
    engine.closeVelbrinFile();
    // Opening a pipe for reading waits for a writer. No reader may have been waiting, which shows
    // that the engine recognised the pipe without opening it.
    if (m_special)
        QCOMPARE(m_special->readersReleased(), 0);
}

void TestPLVVelbrinDataImport::answerFileDialog(const QString& path)
{
    // The callback gets the dialog itself, so its start folder can be read before the answer
    // closes it.
    plvAnswerFileDialog(path, [this](QFileDialog* dialog) {
        m_dialogShown = true;
        m_dialogDirectory = dialog->directory().absolutePath();
    });
}

// Rows without fromApp reach the dialog because the path is empty or leads to no file; cancelling
// it gives -1, like a cancelled import.
void TestPLVVelbrinDataImport::fileDialogChoosesTheFile_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("fromApp");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<int>("result");

    QTest::newRow("no file given") << "" << false << false << 0;
    QTest::newRow("file gone") << "weg.vb2" << false << false << 0;
    QTest::newRow("no file given, dialog cancelled") << "" << false << true << -1;
    // An app export is always chosen anew, starting at the one imported before.
    QTest::newRow("app export still there") << "app/export.vb2" << true << false << 0;
}

void TestPLVVelbrinDataImport::fileDialogChoosesTheFile()
{
    QFETCH(QString, given);
    QFETCH(bool, fromApp);
    QFETCH(bool, cancel);
    QFETCH(int, result);

    const QString chosen = prepare("diary");
    QString file;
    if (!given.isEmpty()) {
        file = m_fixture->path(given);
        // Only the app export is really written. The path weg.vb2 stays without a file, which is
        // the point of its row.
        if (fromApp) {
            QDir(m_fixture->path("")).mkdir("app");
            QVERIFY(writeDiary(file));
        }
    }
    answerFileDialog(cancel ? QString() : chosen);
    PLVVelbrinDataImport engine(m_fixture->project());
    QString successor;
    int minReportId = -1;
    QCOMPARE(engine.openVelbrinFile(file, fromApp, false, successor, minReportId), result);
    QVERIFY(m_dialogShown);
    // The chosen diary lies one level above app, so the start folder can only come from the path
    // handed in.
    if (fromApp)
        QCOMPARE(m_dialogDirectory, QFileInfo(m_fixture->path(given)).absolutePath());
    // The engine replaces the given path by the chosen one, so the caller goes on with the right
    // file. After cancelling the path is not checked.
    if (result == 0)
        QCOMPARE(file, chosen);
    engine.closeVelbrinFile();
}

// The minimum report id is the entry counter of the file being opened plus one: a counter of 41
// gives 42 for the successor. Without a usable successor it stays -1 and the successor path stays
// empty. The last column counts the boxes shown.
void TestPLVVelbrinDataImport::chainOfFiles_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("expectedFile");
    QTest::addColumn<QString>("expectedSuccessor");
    QTest::addColumn<int>("expectedMinReportId");
    QTest::addColumn<int>("boxes");

    QTest::newRow("successor") << "successor" << "" << "tagebuch.vb2" << "folge.vb2" << 42 << 0;
    QTest::newRow("successor gone") << "successor gone" << "" << "tagebuch.vb2" << "" << -1 << 0;
    // Without a counter there is no first report id for the successor, so the link is dropped
    // although the file exists.
    QTest::newRow("successor, no entry counter")
        << "successor without counter" << "" << "tagebuch.vb2" << "" << -1 << 0;
    // Accepting moves one step back in the chain: vorher.vb2 is opened, the diary first given
    // becomes its successor, and the counter 30 of the predecessor gives 31.
    QTest::newRow("predecessor accepted")
        << "predecessor" << "Daten aus Vorgängerdatei importieren" << "vorher.vb2"
        << "tagebuch.vb2" << 31 << 1;
    QTest::newRow("predecessor declined")
        << "predecessor" << "Nein" << "tagebuch.vb2" << "" << -1 << 1;
    // Two boxes: the question and then the message that the file cannot be read. The import goes
    // on with the diary given at first, so the return code is still 0.
    QTest::newRow("predecessor cannot be opened")
        << "predecessor not a diary" << "Daten aus Vorgängerdatei importieren"
        << "tagebuch.vb2" << "" << -1 << 2;
    // Never opened: a named pipe would hold the import until a writer came.
    QTest::newRow("successor is a named pipe")
        << "successor pipe" << "" << "tagebuch.vb2" << "" << -1 << 0;
    QTest::newRow("predecessor is a named pipe")
        << "predecessor pipe" << "Daten aus Vorgängerdatei importieren" << "tagebuch.vb2" << ""
        << -1 << 2;
}

void TestPLVVelbrinDataImport::chainOfFiles()
{
    QFETCH(QString, situation);
    QFETCH(QString, answer);
    QFETCH(QString, expectedFile);
    QFETCH(QString, expectedSuccessor);
    QFETCH(int, expectedMinReportId);
    QFETCH(int, boxes);

    const QString diary = m_fixture->diaryPath();
    const QString successorPath = m_fixture->path("folge.vb2");
    const QString predecessorPath = m_fixture->path("vorher.vb2");
    if (situation == "successor") {
        QVERIFY(writeDiary(diary, 41, successorPath));
        QVERIFY(writeDiary(successorPath));
    } else if (situation == "successor gone") {
        QVERIFY(writeDiary(diary, 41, successorPath));
    } else if (situation == "successor without counter") {
        QVERIFY(writeDiary(diary, -1, successorPath));
        QVERIFY(writeDiary(successorPath));
    } else if (situation == "predecessor") {
        // The two files point at each other. The diary's own counter of 50 must not show up in the
        // result, since the predecessor's counter of 30 decides.
        QVERIFY(writeDiary(diary, 50, QString(), predecessorPath));
        QVERIFY(writeDiary(predecessorPath, 30, diary));
    } else if (situation == "successor pipe") {
        QVERIFY(writeDiary(diary, 41, successorPath));
        m_special.reset(new PLVTestSpecialFile(successorPath, "pipe"));
    } else if (situation == "predecessor pipe") {
        QVERIFY(writeDiary(diary, 50, QString(), predecessorPath));
        m_special.reset(new PLVTestSpecialFile(predecessorPath, "pipe"));
    } else {
        // Reached by the row whose predecessor exists but is no database.
        QVERIFY(writeDiary(diary, 50, QString(), predecessorPath));
        QVERIFY(writeText(predecessorPath, "kein Velbrin"));
    }

    PLVMessageBoxAnswerer answerer;
    if (!answer.isEmpty())
        answerer.enqueueButtonText(answer);
    PLVVelbrinDataImport engine(m_fixture->project());
    QString file = diary;
    QString successor;
    int minReportId = -1;
    QCOMPARE(engine.openVelbrinFile(file, false, true, successor, minReportId), 0);
    QCOMPARE(answerer.count(), boxes);
    // The tables hold bare file names, which are turned into paths inside the fixture's folder
    // here.
    QCOMPARE(file, m_fixture->path(expectedFile));
    // An empty name is kept apart, because path("") would give the folder instead of an empty
    // string.
    QCOMPARE(successor, expectedSuccessor.isEmpty() ? QString() : m_fixture->path(expectedSuccessor));
    QCOMPARE(minReportId, expectedMinReportId);
    // The file named in `file` is the one open.
    QCOMPARE(engine.velbrinDb.databaseName(), file);
    QVERIFY(engine.velbrinDb.isOpen());
    engine.closeVelbrinFile();
    if (m_special)
        QCOMPARE(m_special->readersReleased(), 0);
}

// Runs a complete import and compares the file before and after it, with attempts to write from a
// second connection during and after the import.
void TestPLVVelbrinDataImport::diaryIsHeldExclusivelyAndNeverChanged()
{
    {
        // The block closes the writer, so the hash below is taken from the finished file.
        PLVTestDiaryFile diary(m_fixture->diaryPath());
        diary.add(PLVImportFixture::entry(1, "B-1"));
        diary.add(PLVImportFixture::defect(5, 1, "Riss"));
    }
    const QByteArray before = fileHash(m_fixture->diaryPath());

    PLVVelbrinDataImport engine(m_fixture->project());
    QCOMPARE(m_fixture->open(engine), 0);
    int defects = 0;
    int photos = 0;
    QVERIFY(m_fixture->importAllReports(engine, &defects, &photos));
    QCOMPARE(defects, 1);
    {
        // Existing opens the file already there. The insert has to fail because the engine still
        // holds the diary, even though its reports have been read.
        PLVTestDiaryFile other(m_fixture->diaryPath(), PLVTestDiaryFile::Existing);
        QVERIFY(!other.exec("INSERT INTO entry (id, number) VALUES (2, 'B-2')"));
    }
    engine.closeVelbrinFile();
    // Compared after closing, so anything written on closing would show as well, and before the
    // next insert, which changes the file on purpose.
    QCOMPARE(fileHash(m_fixture->diaryPath()), before);
    PLVTestDiaryFile other(m_fixture->diaryPath(), PLVTestDiaryFile::Existing);
    // The same insert now succeeds, which proves that closing released the lock.
    QVERIFY2(other.exec("INSERT INTO entry (id, number) VALUES (2, 'B-2')"),
             qPrintable(other.lastError()));
}

// Opening has to create all four models and closing has to remove them along with the connection.
void TestPLVVelbrinDataImport::closingRemovesModelsAndConnectionAndMayBeRepeated()
{
    prepare("diary");
    PLVVelbrinDataImport engine(m_fixture->project());
    QCOMPARE(m_fixture->open(engine), 0);
    QVERIFY(engine.entryModel && engine.entryProgressModel && engine.entryPhotoModel
            && engine.velbrinCompanyModel);
    // The filters keep rows of other kinds away from the import. The company filter admits the
    // categories 2 and -2, the only ones the company synchronisation expects.
    QCOMPARE(engine.entryProgressModel->filter(), QString("type = '4'"));
    QCOMPARE(engine.entryPhotoModel->filter(), QString("type = '2'"));
    QCOMPARE(engine.velbrinCompanyModel->filter(),
             QString("category = '2' OR category = '-2'"));

    engine.closeVelbrinFile();
    QVERIFY(!engine.entryModel && !engine.entryProgressModel && !engine.entryPhotoModel
            && !engine.velbrinCompanyModel);
    // The engine's own handle must be reset too; a handle still kept would leave the connection in
    // use when it is removed.
    QVERIFY(!engine.velbrinDb.isValid());
    QVERIFY(!QSqlDatabase::contains(PLVVelbrinDataImport::ConnectionName));
    // The second call finds neither models nor connection and must not bring the connection name
    // back.
    engine.closeVelbrinFile();
    QVERIFY(!QSqlDatabase::contains(PLVVelbrinDataImport::ConnectionName));
}

// The paths of the diary and of the app export are kept under separate keys, so writing one leaves
// the other alone.
void TestPLVVelbrinDataImport::projectMetaKeys()
{
    PLVVelbrinDataImport engine(m_fixture->project());
    // A new project has no link yet: both paths read as empty and the report id as 0.
    QCOMPARE(engine.readDatabasePath(false), QString());
    QCOMPARE(engine.readDatabasePath(true), QString());
    QCOMPARE(engine.readVelbrinMinReportId(), 0);

    engine.writeDatabasePath("/bau/tagebuch.vb2", false);
    engine.writeDatabasePath("/bau/app.vb2", true);
    engine.writeDatabasePath("/bau/tagebuch2.vb2", false);
    QCOMPARE(engine.readDatabasePath(false), QString("/bau/tagebuch2.vb2"));
    QCOMPARE(engine.readDatabasePath(true), QString("/bau/app.vb2"));
    // Stored under the key existing project files use.
    QCOMPARE(PLVImportFixture::scalar(
                 "SELECT value FROM meta WHERE key = 'appImportlDatabasePath'").toString(),
             QString("/bau/app.vb2"));
    // Two diary paths were written, yet one row remains: the second write replaces the value
    // instead of adding a row.
    QCOMPARE(PLVImportFixture::scalar(
                 "SELECT COUNT(*) FROM meta WHERE key = 'velbrinDatabasePath'").toInt(), 1);

    engine.writeVelbrinMinReportId("17");
    QCOMPARE(engine.readVelbrinMinReportId(), 17);
    // The id is stored as text. What is not a number reads back as 0, the same as no value at all,
    // and does not count as a failed write.
    engine.writeVelbrinMinReportId("siebzehn");
    QCOMPARE(engine.readVelbrinMinReportId(), 0);
    QVERIFY(!engine.hasWriteFailure());
}

// The relinked column is the return value of checkSuccessorFile() and also tells whether the
// project must point to the successor afterwards.
void TestPLVVelbrinDataImport::checkSuccessorFile_data()
{
    QTest::addColumn<QString>("kind");   // of the successor: a diary file or a special entry
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("relinked");
    QTest::newRow("OK") << "diary" << "OK" << true;
    QTest::newRow("Abbrechen") << "diary" << "Abbrechen" << false;
    // It would be linked and then refused at every import: no successor at all.
    QTest::newRow("named pipe") << "pipe" << "OK" << false;
}

void TestPLVVelbrinDataImport::checkSuccessorFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, answer);
    QFETCH(bool, relinked);

    const QString successor = m_fixture->path("folge.vb2");
    QVERIFY(writeDiary(m_fixture->diaryPath(), 41, successor));
    // Any other kind is passed on as the type of special file to create in the successor's place.
    if (kind == "diary")
        QVERIFY(writeDiary(successor));
    else
        m_special.reset(new PLVTestSpecialFile(successor, kind));
    PLVVelbrinDataImport engine(m_fixture->project());
    // Links the project to the first diary, so that a refusal can be told from a change by the
    // stored path.
    engine.writeDatabasePath(m_fixture->diaryPath(), false);
    // Cleared after the setup, so that a true value further down comes from the steps that follow.
    g_projectModified = false;
    // checkSuccessorFile() takes no arguments; it works on what the engine learned while opening
    // this diary.
    QCOMPARE(m_fixture->open(engine), 0);

    PLVMessageBoxAnswerer answerer;
    answerer.enqueueButtonText(answer);
    QCOMPARE(engine.checkSuccessorFile(), relinked);
    // For the pipe the queued OK is left unused, because no question may be asked.
    QCOMPARE(answerer.count(), kind == "diary" ? 1 : 0);
    if (kind == "diary")
        QCOMPARE(answerer.boxes().first().title, QString("Velbrin Folgedatei gefunden"));
    QCOMPARE(engine.readDatabasePath(false), relinked ? successor : m_fixture->diaryPath());
    // After relinking, the next import starts in folge.vb2 at report 41 + 1 = 42. Otherwise
    // nothing was stored and the value reads as 0.
    QCOMPARE(engine.readVelbrinMinReportId(), relinked ? 42 : 0);
    QCOMPARE(g_projectModified, relinked);
    engine.closeVelbrinFile();
}

// As the class is defined in this source file, its moc output has to be included after it.
PLV_REGISTER_TEST(TestPLVVelbrinDataImport)
#include "TestPLVVelbrinDataImport.moc"
