/*
 * Opens project files under many starting conditions and checks three outcomes: what the user is
 * told, which content ends up open, and which files lie beside the project afterwards. init()
 * gives each run a new folder holding a copy of the three-defect master; a test then prepares it
 * with SQL statements, deliberate damage, leftover files or a second process, calls openProject()
 * and compares. The masters hold 2, 3 and 5 defects, so openDefectCount() reveals whether the
 * project file, a leftover or a backup was opened. The message box answerer records each box and
 * presses the queued button, so no test waits for a user. USERNAME and COMPUTERNAME are state of
 * the whole process: they are saved before the first test and put back after the last.
 */
#include "PLVAutomaticImport.h"
#include "PLVBackupFiles.h"
#include "PLVGlobals.h"
#include "PLVProject.h"
#include "PLVProjectFileFixture.h"
#include "PLVProjectOpener.h"
#include "PLVSqlTableModel.h"
#include "PLVTestHelper.h"
#include "PLVTestPinnedFile.h"
#include "PLVTestRegistry.h"
#include "PLVUserDataFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QLocale>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <csignal>
#include <sys/resource.h>

using Fixture = PLVProjectFileFixture;

// QtTest calls init() and cleanup() around each data row, not just around each test function. Rows
// therefore share nothing but the masters, the settings and the environment, and a row may damage
// or delete whatever it likes in its folder.
class TestPLVProjectOpener : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void openingWorksOnAWorkingCopy();
    void editsOfTheOpenProjectAreWrittenDurably();
    void missingFileIsReported();
    void openingWhileOpenIsRefused();
    void fileVersions_data();
    void fileVersions();
    void leftovers_data();
    void leftovers();
    void statesSetAsideOpenAsProjects();
    void leftoverLikeTheProjectFile_data();
    void leftoverLikeTheProjectFile();
    void leftoverThatCannotBeSetAsideRefusesTheOpening();
    void projectInUseByAnotherInstance();
    void secondInstanceNeverOpensAProjectInUse_data();
    void secondInstanceNeverOpensAProjectInUse();
    void leftoverThatCannotBeWrittenIsNoForeignLock();
    void readOnlyLeftoverIsNoForeignLock();
    void damagedFile_data();
    void damagedFile();
    void damagedFileIsRestoredFromTheStateSetAside();
    void unreadableTableOfADamagedFile_data();
    void unreadableTableOfADamagedFile();
    void failedOpenReleasesTheConnection_data();
    void failedOpenReleasesTheConnection();
    void probeRowOfAnInterruptedOpeningIsNoObstacle();
    void spaceRules_data();
    void spaceRules();
    void automaticImport_data();
    void automaticImport();

private:
    // Tells the opening, through the environment, who is working at which computer.
    void setIdentity(const QString& user, const QString& computer);
    // Counts the rows of the open project, not those of a file on disk; Fixture::defectCount()
    // does the latter.
    int openDefectCount();
    // Writes the user data file a crashed session would have left: user, computer, date, time and
    // process id, one per line, cut short at will.
    void writeUserData(const QStringList& lines);

    // Lives as long as the test object. The masters in it are copied, not opened by the tests, so
    // that they stay intact for later rows.
    QTemporaryDir m_masters;
    QString m_master2;   // intact project files with 2, 3 and 5 defects
    QString m_master3;
    QString m_master5;
    // Replaced in init(), which deletes the folder of the previous run together with everything
    // left in it.
    QScopedPointer<QTemporaryDir> m_dir;
    QString m_file;      // a copy of m_master3 in a fresh folder per test
    // Just the path; whether a file exists there before the opening is for the test to decide.
    QString m_workingCopy;
    QString m_userData;
    // Owned by hand: made in init(), deleted in cleanup(). It has to be closed before that, while
    // its folder still exists.
    PLVProject* m_project = nullptr;
    QByteArray m_savedUserName;
    QByteArray m_savedComputerName;
};

// Building a project is done once per master; init() then needs no more than a file copy. The
// environment is saved here because init() overwrites it before the first test.
void TestPLVProjectOpener::initTestCase()
{
    m_savedUserName = qgetenv("USERNAME");
    m_savedComputerName = qgetenv("COMPUTERNAME");
    m_master2 = m_masters.filePath(QStringLiteral("zwei.plp"));
    m_master3 = m_masters.filePath(QStringLiteral("drei.plp"));
    m_master5 = m_masters.filePath(QStringLiteral("fuenf.plp"));
    QVERIFY(Fixture::makeProject(m_master2, 2));
    QVERIFY(Fixture::makeProject(m_master3, 3));
    QVERIFY(Fixture::makeProject(m_master5, 5));
}

void TestPLVProjectOpener::cleanupTestCase()
{
    qputenv("USERNAME", m_savedUserName);
    qputenv("COMPUTERNAME", m_savedComputerName);
}

// Order matters little here except for the copy: the paths must be derived from the new folder
// before the master is copied to m_file.
void TestPLVProjectOpener::init()
{
    // A number of backups stored by an earlier test or run would change which slots a save uses,
    // so each run starts without the setting.
    QSettings().remove(QLatin1String(PLVBackupFiles::NumberOfBackupsKey));
    // The same names as in the "ours" list of leftovers_data(), and different from kOtherUser. A
    // leftover of "Polier" on "BAUSTELLE" is therefore a foreign one unless a test changes the
    // identity.
    setIdentity(QStringLiteral("Bauleiter"), QStringLiteral("BUERO1"));
    m_dir.reset(new QTemporaryDir);
    m_file = m_dir->filePath(QStringLiteral("Haus.plp"));
    m_workingCopy = m_file + QStringLiteral(".workingcopy");
    m_userData = m_file + QStringLiteral(".udf");
    QVERIFY(QFile::copy(m_master3, m_file));
    m_project = new PLVProject;
    // Set to the opposite of what a plain opening must leave behind; otherwise the checks that the
    // flag is cleared would pass even if nobody touched it.
    g_projectModified = true;
}

// Runs after a failed check too, since QVERIFY and QCOMPARE merely return from the test function.
// Whatever is still open is closed here, so that the next run finds the connection name and the
// files free.
void TestPLVProjectOpener::cleanup()
{
    if (m_project->isValid())
        m_project->closeProject();
    delete m_project;
    m_project = nullptr;
    // automaticImport() installs a lambda that refers to its local variables. They are gone by
    // now, and a later opening must not call it.
    PLVAutomaticImport::setRunner(nullptr);
}

// An empty string stands for a name that is not set, which is how the rows of leftovers_data() use
// it.
void TestPLVProjectOpener::setIdentity(const QString& user, const QString& computer)
{
    qputenv("USERNAME", user.toLocal8Bit());
    qputenv("COMPUTERNAME", computer.toLocal8Bit());
}

// Gives -1 when there is no model, a value that no expected count equals, so that a closed project
// cannot pass for an empty one.
int TestPLVProjectOpener::openDefectCount()
{
    PLVSqlTableModel* defects = m_project->defectModel();
    if (!defects)
        return -1;
    // A model that loads its rows in portions would report just those loaded so far.
    defects->fetchAll();
    return defects->rowCount();
}

// A failed QVERIFY in here leaves this helper and not the calling test, which goes on, though the
// failure is recorded.
void TestPLVProjectOpener::writeUserData(const QStringList& lines)
{
    QFile file(m_userData);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
    // Declared after the file and therefore destroyed before it: the stream writes out its buffer
    // while the file is still open.
    QTextStream out(&file);
    for (const QString& line : lines)
        out << line << '\n';
}

void TestPLVProjectOpener::openingWorksOnAWorkingCopy()
{
    // Compared again at the very end: after an edit that is not saved and a close, the project
    // file must be the same byte for byte.
    const QByteArray before = Fixture::contents(m_file);
    QSignalSpy opened(m_project, &PLVProject::projectOpened);
    PLVMessageBoxAnswerer answerer;
    bool showGenericError = false;
    QVERIFY(m_project->openProject(m_file, &showGenericError));
    QVERIFY2(answerer.boxes().isEmpty(), qPrintable(answerer.summary()));
    QCOMPARE(opened.count(), 1);
    // Started as false, so the opening itself has set it. After a success it tells the caller
    // nothing about a failure.
    QVERIFY(showGenericError);
    QVERIFY(m_project->isValid());
    QVERIFY(!m_project->isNewProject());
    QVERIFY(!m_project->isSaved());
    QVERIFY(!g_projectModified);
    QCOMPARE(m_project->filepath(), m_file);
    QCOMPARE(m_project->filepathWorkingCopy(), m_workingCopy);
    QCOMPARE(m_project->userDataFilepath(), m_userData);
    QCOMPARE(m_project->fileVersion(), QStringLiteral("0.1"));
    QCOMPARE(openDefectCount(), 3);

    QFile userData(m_userData);
    QVERIFY(userData.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromLocal8Bit(userData.readAll()).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 6);   // five lines, each ended by a line break
    QCOMPARE(lines.at(0), QStringLiteral("Bauleiter"));
    QCOMPARE(lines.at(1), QStringLiteral("BUERO1"));
    // Written in the short format of the user's locale, as the in-use message later shows it to
    // other users.
    QCOMPARE(lines.at(2), QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    // Checked for its form alone: the minute may change between the writing and this line.
    QVERIFY(QTime::fromString(lines.at(3), QStringLiteral("hh:mm")).isValid());
    QCOMPARE(lines.at(4), QString::number(QCoreApplication::applicationPid()));

    // Not followed by a save. The new defect lives in the working copy alone and has to vanish
    // with it, as the comparison of the bytes below shows.
    QVERIFY(PLVProjectFileFixture::addDefects(m_project, 1));
    QVERIFY(m_project->closeProject());
    QVERIFY(!QFileInfo::exists(m_workingCopy));
    QVERIFY(!QFileInfo::exists(m_userData));
    QCOMPARE(Fixture::contents(m_file), before);
}

void TestPLVProjectOpener::editsOfTheOpenProjectAreWrittenDurably()
{
    // Only the probe of a fresh working copy and the raising of a counter that fell behind its
    // table skip the flush; the connection then flushes every commit again, as SQLite does by
    // default.
    QVERIFY(Fixture::execute(m_file, {QStringLiteral("DELETE FROM id_generator WHERE id_table = "
                                                     "'defect'")}));
    bool showGenericError = true;
    // With its id_generator row deleted, the counter for the defect table is missing altogether.
    // Opening has to bring it back to the largest id, 3 for this file.
    QVERIFY(m_project->openProject(m_file, &showGenericError));
    QSqlQuery query(PLVProject::database());
    QVERIFY(query.exec(QStringLiteral("SELECT id_counter FROM id_generator WHERE id_table = "
                                      "'defect'"))
            && query.next());
    QCOMPARE(query.value(0).toInt(), Fixture::defectCount(m_file));
    // Asked over the project's own connection, because SQLite keeps this setting per connection
    // and not in the file. The answer 2 means FULL.
    QVERIFY(query.exec(QStringLiteral("PRAGMA synchronous")) && query.next());
    QCOMPARE(query.value(0).toInt(), 2);
}

// The flag starts as true and must come back false: the box has said what is wrong, and a second,
// general message would add nothing.
void TestPLVProjectOpener::missingFileIsReported()
{
    const QString missing = m_dir->filePath(QStringLiteral("weg.plp"));
    PLVMessageBoxAnswerer answerer;
    bool showGenericError = true;
    QVERIFY(!m_project->openProject(missing, &showGenericError));
    QVERIFY(!showGenericError);
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().at(0).title, QStringLiteral("Dateifehler"));
    QCOMPARE(answerer.boxes().at(0).text,
             QStringLiteral("Die Datei\n%1\nexistiert nicht.").arg(QDir::toNativeSeparators(missing)));
    // The check for existence has to come before anything is created beside the missing file.
    QVERIFY(!QFileInfo::exists(missing + QStringLiteral(".workingcopy")));
}

void TestPLVProjectOpener::openingWhileOpenIsRefused()
{
    bool showGenericError = false;
    QVERIFY(m_project->openProject(m_file, &showGenericError));
    PLVMessageBoxAnswerer answerer;
    const QString other = m_dir->filePath(QStringLiteral("Anderes.plp"));
    QVERIFY(QFile::copy(m_master2, other));
    showGenericError = false;
    QVERIFY(!m_project->openProject(other, &showGenericError));
    // No box is shown by the refusal itself, so here the flag asks the caller for the general
    // message.
    QVERIFY(showGenericError);
    QCOMPARE(answerer.count(), 0);
    // The refusal must leave the first project open and usable, and must not start on the second:
    // no working copy of it may appear.
    QCOMPARE(m_project->filepath(), m_file);
    QVERIFY(!QFileInfo::exists(other + QStringLiteral(".workingcopy")));
}

// A version counts as newer by its major or its minor number, compared with 0.1. What is older,
// missing or cannot be read as two numbers is opened without a word, so that a file with a strange
// meta table is not locked away from its user.
void TestPLVProjectOpener::fileVersions_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<bool>("refused");

    const QString set = QStringLiteral("UPDATE meta SET value = '%1' WHERE key = 'fileversion'");
    QTest::newRow("0.2 is newer") << set.arg("0.2") << false << true;
    QTest::newRow("1.0 is newer") << set.arg("1.0") << false << true;
    // The damage question would offer to continue with a file this program cannot handle anyway,
    // so the version has to be looked at first. The test then finds one box, the one about the
    // version.
    QTest::newRow("newer and damaged: no damage question first") << set.arg("0.2") << true << true;
    QTest::newRow("0.1 is ours") << set.arg("0.1") << false << false;
    QTest::newRow("0.0 is older") << set.arg("0.0") << false << false;
    QTest::newRow("abc does not parse") << set.arg("abc") << false << false;
    QTest::newRow("1 has no minor") << set.arg("1") << false << false;
    QTest::newRow("empty") << set.arg("") << false << false;
    QTest::newRow("missing key") << QStringLiteral("DELETE FROM meta WHERE key = 'fileversion'")
                                 << false << false;
}

void TestPLVProjectOpener::fileVersions()
{
    QFETCH(QString, statement);
    QFETCH(bool, damaged);
    QFETCH(bool, refused);
    // The statement needs a sound database, so it runs before the damage is done.
    QVERIFY(Fixture::execute(m_file, {statement}));
    if (damaged)
        QVERIFY(Fixture::damage(m_file));

    PLVMessageBoxAnswerer answerer;
    bool showGenericError = true;
    // Each row begins with the flag set to true, which makes the "false" expected after a refusal
    // a real change.
    QCOMPARE(m_project->openProject(m_file, &showGenericError), !refused);
    if (refused) {
        QVERIFY(!showGenericError);
        QCOMPARE(answerer.count(), 1);
        QCOMPARE(answerer.boxes().at(0).title, QStringLiteral("Datei öffnen"));
        QCOMPARE(answerer.boxes().at(0).text,
                 QStringLiteral("Die Datei kann nicht geöffnet werden, da sie mit einer neueren "
                                "Programmversion erstellt wurde."));
        QCOMPARE(answerer.boxes().at(0).icon, QMessageBox::Critical);
        // A refused file must not leave a working copy, which the next opening would take for the
        // remains of a crash.
        QVERIFY(!QFileInfo::exists(m_workingCopy));
    } else {
        QVERIFY2(answerer.boxes().isEmpty(), qPrintable(answerer.summary()));
    }
}

namespace {
// What the opening says about a leftover working copy that it sets aside in setAside: who left
// it, as the user data file says, and where it is now.
QString setAsideText(const QString& who, bool damaged, const QString& setAside)
{
    // Both texts name the file where the state now lies. For a damaged state the user is told that
    // some of the data may still be readable, not that the file can simply be opened.
    const QString where =
        damaged ? QStringLiteral("Dieser Bearbeitungsstand ist beschädigt. Er wurde in der "
                                 "Datei\n%1\nabgelegt. Sie können versuchen, diese Datei als "
                                 "Projekt zu öffnen, um noch lesbare Daten daraus zu "
                                 "übernehmen.\nDie Projektdatei wird ohne diesen Stand geöffnet.")
                : QStringLiteral("Dieser Bearbeitungsstand wurde in der Datei\n%1\nabgelegt. Sie "
                                 "können diese Datei als Projekt öffnen.\nDie Projektdatei wird "
                                 "ohne diesen Stand geöffnet.");
    // arg() is applied to the second part alone, so a percent sign in a user or computer name
    // within who is not taken for a placeholder.
    return who + QStringLiteral("\n\n") + where.arg(QDir::toNativeSeparators(setAside));
}

// Statements that leave free pages in a project file and its rows as they were.
QStringList freePages()
{
    // The blob needs about 25 pages at SQLite's default page size of 4096 bytes. Dropping the
    // table puts them on the free list, which Fixture::damageFreeList() can then damage without
    // touching a single row of the project.
    return {"CREATE TABLE ballast (b BLOB)", "INSERT INTO ballast VALUES (zeroblob(100000))",
            "DROP TABLE ballast"};
}

// Lines in the order of the user data file: user, computer, date, time, process id. The sentence
// in kOtherUserTold is built from the first four, so the two constants have to be changed
// together.
const QStringList kOtherUser{"Polier", "BAUSTELLE", "01.02.2024", "08:15", "4711"};
const QString kOtherUserTold =
    QStringLiteral("Die letzte Bearbeitung der Mängel-Datei durch den Benutzer Polier auf dem "
                   "Computer BAUSTELLE vom 01.02.2024 08:15 Uhr wurde nicht ordnungsgemäß "
                   "abgeschlossen und nicht gespeichert.");
}

// Decides between three outcomes. A state is continued when user and computer match or cannot be
// compared, set aside when it is somebody else's, of unknown origin or damaged, and discarded when
// the copy is empty. The copy holds five defects against three in the project file, so a wrong
// choice shows in the count.
void TestPLVProjectOpener::leftovers_data()
{
    // intact, damaged, damaged free list, damaged with journal, empty
    QTest::addColumn<QString>("copyState");
    QTest::addColumn<QStringList>("userData");   // lines; null list: no user data file
    QTest::addColumn<QString>("user");           // USERNAME
    QTest::addColumn<QString>("unixUser");       // USER, where USERNAME is unset
    QTest::addColumn<QString>("computer");       // COMPUTERNAME; unset: the host name
    QTest::addColumn<QString>("outcome");        // continued, set aside, discarded
    QTest::addColumn<QString>("told");           // who left a state set aside, as told

    // The identity that init() sets. The rows change the current user or computer instead of this
    // list, so that byUs fits all of them.
    const QStringList ours{"Bauleiter", "BUERO1", "01.02.2024", "08:15", "4711"};
    const QString byUs = QStringLiteral(
        "Die letzte Bearbeitung der Mängel-Datei durch den Benutzer Bauleiter auf dem Computer "
        "BUERO1 vom 01.02.2024 08:15 Uhr wurde nicht ordnungsgemäß abgeschlossen und nicht "
        "gespeichert.");
    QTest::newRow("same user and computer: last editing state")
        << "intact" << ours << "Bauleiter" << "" << "BUERO1" << "continued" << "";
    QTest::newRow("another user: set aside")
        << "intact" << ours << "Polier" << "" << "BUERO1" << "set aside" << byUs;
    QTest::newRow("another computer: set aside")
        << "intact" << ours << "Bauleiter" << "" << "LAPTOP" << "set aside" << byUs;
    QTest::newRow("names compared exactly")
        << "intact" << ours << "bauleiter" << "" << "BUERO1" << "set aside" << byUs;
    // Without a computer name in the file the owner cannot be compared in full. The doubt goes in
    // favour of continuing, although the user differs.
    QTest::newRow("one line only: kept")
        << "intact" << QStringList{"Polier"} << "Bauleiter" << "" << "BUERO1" << "continued" << "";
    // Here the current side is unknown: neither USERNAME nor USER has a value. Again nothing
    // proves a foreign owner, so the state is continued although both lines name somebody else.
    QTest::newRow("user name unknown here: kept")
        << "intact" << QStringList{"Polier", "LAPTOP"} << "" << "" << "BUERO1" << "continued"
        << "";
    QTest::newRow("USER stands in for USERNAME")
        << "intact" << ours << "" << "Bauleiter" << "BUERO1" << "continued" << "";
    QTest::newRow("USER of another user")
        << "intact" << ours << "" << "Polier" << "BUERO1" << "set aside" << byUs;
    // The host name differs from machine to machine; leftovers() puts the real one in place of the
    // marker.
    QTest::newRow("host name stands in for COMPUTERNAME")
        << "intact" << QStringList{"Bauleiter", "<host>"} << "Bauleiter" << "" << "" << "continued"
        << "";
    // Without date and time in the user data file the message names user and computer alone.
    QTest::newRow("another host")
        << "intact" << QStringList{"Bauleiter", "LAPTOP"} << "Bauleiter" << "" << "" << "set aside"
        << "Die letzte Bearbeitung der Mängel-Datei durch den Benutzer Bauleiter auf dem Computer "
           "LAPTOP wurde nicht ordnungsgemäß abgeschlossen und nicht gespeichert.";
    // A missing file is treated differently from an incomplete one: with no owner at all the state
    // is not continued but set aside, and the message says that its origin is unknown.
    QTest::newRow("no user data file: set aside, nobody named")
        << "intact" << QStringList() << "Bauleiter" << "" << "BUERO1" << "set aside"
        << "Die letzte Bearbeitung der Mängel-Datei wurde nicht ordnungsgemäß abgeschlossen und "
           "nicht gespeichert. Von wem sie stammt, ist nicht bekannt.";
    // User and computer match, yet damage outweighs ownership: the project file is opened in its
    // place, and the user is told where the damaged state is.
    QTest::newRow("damaged working copy: set aside as it is")
        << "damaged" << ours << "Bauleiter" << "" << "BUERO1" << "set aside" << byUs;
    // The probe's write would go through here: the copy must be set aside unwritten.
    QTest::newRow("damaged free list: set aside unwritten")
        << "damaged free list" << ours << "Bauleiter" << "" << "BUERO1" << "set aside" << byUs;
    // A crash leaves the journal of a connection in exclusive locking mode behind, its header
    // zeroed: SQLite plays nothing back, and it goes along with the damaged copy.
    QTest::newRow("damaged working copy with its journal")
        << "damaged with journal" << ours << "Polier" << "" << "BUERO1" << "set aside" << byUs;
    // A file of zero bytes holds no state that could be lost, so it goes without a message and the
    // three defects of the project file are opened.
    QTest::newRow("empty working copy: discarded")
        << "empty" << ours << "Bauleiter" << "" << "BUERO1" << "discarded" << "";
}

// Plays one crash per row: builds the leftover, puts the identity in place, opens the project and
// then checks message, content, user data file and, after closing, the whole folder.
void TestPLVProjectOpener::leftovers()
{
    QFETCH(QString, copyState);
    QFETCH(QStringList, userData);
    QFETCH(QString, user);
    QFETCH(QString, unixUser);
    QFETCH(QString, computer);
    QFETCH(QString, outcome);
    QFETCH(QString, told);
    userData.replaceInStrings(QStringLiteral("<host>"), QHostInfo::localHostName());
    // Covers three of the copy states: plain damage, a damaged free list and damage with a
    // journal.
    const bool damaged = copyState.startsWith(QLatin1String("damaged"));

    // A crash left the working copy with two unsaved defects more than the project file.
    if (copyState == QLatin1String("empty")) {
        // Opening for writing is enough to create the file with zero bytes.
        QFile empty(m_workingCopy);
        QVERIFY(empty.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(QFile::copy(m_master5, m_workingCopy));
        if (copyState == QLatin1String("damaged free list")) {
            // The free pages have to exist before they can be damaged, and the statements need a
            // copy that is still sound.
            QVERIFY(Fixture::execute(m_workingCopy, freePages()));
            QVERIFY(Fixture::damageFreeList(m_workingCopy));
        } else if (damaged) {
            QVERIFY(Fixture::damage(m_workingCopy));
        }
    }
    const QString journal = m_workingCopy + QStringLiteral("-journal");
    // The first 512 bytes, where a journal's header belongs, are zero, so SQLite finds nothing to
    // play back. The text behind them lets the test recognise the file after it has been renamed.
    const QByteArray journalBytes = QByteArray(512, '\0') + "Rest einer Transaktion";
    if (copyState == QLatin1String("damaged with journal")) {
        QFile file(journal);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(journalBytes), qint64(journalBytes.size()));
    }
    // Taken after the damage and before the opening: a damaged copy must reach its new name with
    // exactly these bytes.
    const QByteArray leftoverBytes = Fixture::contents(m_workingCopy);
    if (!userData.isEmpty())
        writeUserData(userData);
    setIdentity(user, computer);
    const QByteArray savedUnixUser = qgetenv("USER");
    // USER is changed just for the one call and put back before the result is checked, because a
    // failing check leaves the function at once and would carry the foreign value into the
    // following tests.
    qputenv("USER", unixUser.toLocal8Bit());

    PLVMessageBoxAnswerer answerer;
    bool showGenericError = true;
    const bool opened = m_project->openProject(m_file, &showGenericError);
    qputenv("USER", savedUnixUser);
    QVERIFY2(opened, qPrintable(answerer.summary()));
    const QString setAside = m_dir->filePath(QStringLiteral("Haus.UNSAVED.plp"));
    // Collects what may remain beside the project; the branches below add the state set aside and
    // its journal.
    QStringList files{"Haus.plp"};
    if (outcome == QLatin1String("continued")) {
        QCOMPARE(answerer.count(), 1);
        QCOMPARE(answerer.boxes().at(0).title, QStringLiteral("Datei öffnen"));
        QCOMPARE(answerer.boxes().at(0).text,
                 QStringLiteral("Die letzte Bearbeitung der Mängel-Datei wurde nicht "
                                "ordnungsgemäß abgeschlossen.\nDer letzte Bearbeitungsstand wird "
                                "geöffnet. Speichern Sie die Datei, wenn Sie diesen Stand "
                                "behalten wollen."));
        // Five defects: the leftover itself is open, with the two that were not saved.
        QCOMPARE(openDefectCount(), 5);
    } else if (outcome == QLatin1String("set aside")) {
        // One message, before the project file is opened without the state.
        QCOMPARE(answerer.count(), 1);
        QCOMPARE(answerer.boxes().at(0).title, QStringLiteral("Datei öffnen"));
        QCOMPARE(answerer.boxes().at(0).icon, QMessageBox::Warning);
        QCOMPARE(answerer.boxes().at(0).text, setAsideText(told, damaged, setAside));
        QCOMPARE(openDefectCount(), 3);
        // A damaged state is compared byte by byte, as nothing may have written to it. For an
        // intact one it is enough that all five defects are still there.
        if (damaged)
            QCOMPARE(Fixture::contents(setAside), leftoverBytes);
        else
            QCOMPARE(Fixture::defectCount(setAside), 5);
        files << "Haus.UNSAVED.plp";
        if (copyState == QLatin1String("damaged with journal")) {
            // SQLite finds a journal by the name of its database with "-journal" added. The two
            // must be renamed together, or the journal would lie beside a working copy it does not
            // belong to.
            QCOMPARE(Fixture::contents(setAside + QStringLiteral("-journal")), journalBytes);
            files << "Haus.UNSAVED.plp-journal";
        }
    } else {
        QVERIFY2(answerer.boxes().isEmpty(), qPrintable(answerer.summary()));
        QCOMPARE(openDefectCount(), 3);
    }
    // Edits taken over from a crash are in no project file yet.
    QCOMPARE(g_projectModified, outcome == QLatin1String("continued"));
    // The user data file now names who opened the project, with the same stand-ins.
    QFile file(m_userData);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'));
    const QString expectedUser = !user.isEmpty() ? user : unixUser;
    QCOMPARE(lines.value(0), expectedUser.isEmpty() ? QStringLiteral("unbekannt") : expectedUser);
    QCOMPARE(lines.value(1), computer.isEmpty() ? QHostInfo::localHostName() : computer);
    QCOMPARE(lines.value(4), QString::number(QCoreApplication::applicationPid()));
    // Nothing else is left beside the project.
    QVERIFY(m_project->closeProject());
    // Sorted by plain string comparison, as the folder listing is. Hidden files are listed too, so
    // a stray temporary file would be noticed.
    files.sort();
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), files);
}

// Two crashes of other users' sessions: each state gets a name of its own, and each opens as a
// project of its own.
void TestPLVProjectOpener::statesSetAsideOpenAsProjects()
{
    QStringList told;
    // The first round leaves a state with five defects, the second one with two; the counts later
    // tell which name belongs to which crash.
    for (const QString& master : {m_master5, m_master2}) {
        QVERIFY(QFile::copy(master, m_workingCopy));
        writeUserData(kOtherUser);
        PLVMessageBoxAnswerer answerer;
        bool showGenericError = true;
        QVERIFY2(m_project->openProject(m_file, &showGenericError), qPrintable(answerer.summary()));
        QCOMPARE(answerer.count(), 1);
        told << answerer.boxes().at(0).text;
        QCOMPARE(openDefectCount(), 3);
        // Closing removes the user data file and the working copy, so the next round can put its
        // own leftover there.
        QVERIFY(m_project->closeProject());
    }
    const QString first = m_dir->filePath(QStringLiteral("Haus.UNSAVED.plp"));
    // The plain name is taken by the first state, which must not be overwritten, so the second
    // gets a number between "UNSAVED" and the suffix.
    const QString second = m_dir->filePath(QStringLiteral("Haus.UNSAVED.01.plp"));
    QCOMPARE(told, QStringList({setAsideText(kOtherUserTold, false, first),
                                setAsideText(kOtherUserTold, false, second)}));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             QStringList({"Haus.UNSAVED.01.plp", "Haus.UNSAVED.plp", "Haus.plp"}));

    for (const QString& state : {first, second}) {
        PLVMessageBoxAnswerer answerer;
        bool showGenericError = true;
        QVERIFY2(m_project->openProject(state, &showGenericError), qPrintable(answerer.summary()));
        // A state set aside is a complete project file. Opened by its own name it has no leftover
        // and no owner, and so raises no question.
        QVERIFY2(answerer.boxes().isEmpty(), qPrintable(answerer.summary()));
        QCOMPARE(openDefectCount(), state == first ? 5 : 2);
        QVERIFY(m_project->closeProject());
    }
    // Neither the two crashes nor the opening of their states may have changed the project file.
    QCOMPARE(Fixture::defectCount(m_file), 3);
}

// Each row describes two files: statements for the project file, which the copy inherits, and
// further ones for the copy alone. Rows without statements of the second kind leave both with the
// same content.
void TestPLVProjectOpener::leftoverLikeTheProjectFile_data()
{
    QTest::addColumn<QStringList>("project");    // statements on the project file, then copied
    QTest::addColumn<QStringList>("leftover");   // statements on the copy that is left over
    QTest::addColumn<bool>("damageFreeList");    // of the project file, after the copy
    QTest::addColumn<bool>("setAside");

    // The image is random, so both files have the same bytes only because the copy is made after
    // this statement has run.
    const QString photo = QStringLiteral(
        "INSERT INTO image (image, image_ct, image_width, image_height, thumbnail, thumbnail_ct, "
        "thumbnail_width, thumbnail_height) VALUES (randomblob(300000), 'image/jpeg', 1, 1, "
        "X'', 'image/jpeg', 1, 1)");
    // Two bytes that are no UTF-8: read as text, both would be the same replacement character.
    const QString lastByte = QStringLiteral(
        "UPDATE image SET image = CAST(substr(image, 1, length(image) - 1) || X'%1' AS BLOB)");
    QTest::newRow("same rows: goes without a word") << QStringList() << QStringList() << false
                                                    << false;
    QTest::newRow("same rows and photo") << QStringList{photo} << QStringList() << false << false;
    QTest::newRow("a defect edited")
        << QStringList()
        << QStringList{"UPDATE defect SET description = 'Riss im Putz' WHERE id = 2"} << false
        << true;
    // NULL and an empty text look the same on the screen, but a comparison has to tell them apart:
    // the user may have cleared the field on purpose.
    QTest::newRow("an empty text where the project file has none")
        << QStringList{"UPDATE defect SET roomname = NULL"}
        << QStringList{"UPDATE defect SET roomname = '' WHERE id = 3"} << false << true;
    // The project file's photo ends in FE and that of the copy in FF, with the same length and the
    // same bytes before. A comparison by size, or of the bytes as text, would miss the difference
    // and drop the state.
    QTest::newRow("the last byte of a photo")
        << QStringList{photo, lastByte.arg("FE")} << QStringList{lastByte.arg("FF")} << false
        << true;
    QTest::newRow("a table more")
        << QStringList() << QStringList{"CREATE TABLE notiz (text TEXT)"} << false << true;
    // Here the leftover holds less than the project file. A difference counts in either direction.
    QTest::newRow("a table fewer")
        << QStringList{"CREATE TABLE notiz (text TEXT)"} << QStringList{"DROP TABLE notiz"}
        << false << true;
    // Beside a damaged project file the copy may be the only intact state.
    QTest::newRow("same rows beside a damaged project file")
        << freePages() << QStringList() << true << true;
}

// Another user's leftover that holds nothing the intact project file does not goes without a
// word; any difference in the rows, however small, is kept.
void TestPLVProjectOpener::leftoverLikeTheProjectFile()
{
    QFETCH(QStringList, project);
    QFETCH(QStringList, leftover);
    QFETCH(bool, damageFreeList);
    QFETCH(bool, setAside);
    // The order makes the two files differ in the wanted way alone: first the common statements,
    // then the copy, then the statements for the leftover, and the damage to the project file
    // last, so that the copy stays intact.
    QVERIFY(Fixture::execute(m_file, project));
    QVERIFY(QFile::copy(m_file, m_workingCopy));
    QVERIFY(Fixture::execute(m_workingCopy, leftover));
    if (damageFreeList)
        QVERIFY(Fixture::damageFreeList(m_file));
    writeUserData(kOtherUser);

    PLVMessageBoxAnswerer answerer;
    // Answers are used in the order they were queued. The notice about the state set aside comes
    // first where it is expected, and the question about the damaged project file after it.
    if (setAside)
        answerer.enqueue(QMessageBox::Ok);
    answerer.enqueueButtonText(QStringLiteral("Beschädigte Datei öffnen"));
    bool showGenericError = true;
    QVERIFY2(m_project->openProject(m_file, &showGenericError), qPrintable(answerer.summary()));
    const QString state = m_dir->filePath(QStringLiteral("Haus.UNSAVED.plp"));
    if (setAside) {
        QVERIFY(answerer.count() >= 1);
        QCOMPARE(answerer.boxes().at(0).text, setAsideText(kOtherUserTold, false, state));
        QCOMPARE(Fixture::defectCount(state), 3);
    } else {
        QVERIFY2(answerer.boxes().isEmpty(), qPrintable(answerer.summary()));
        QVERIFY(!QFileInfo::exists(state));
    }
    // The project file's own damage is asked about after that.
    QCOMPARE(answerer.count(), int(setAside) + int(damageFreeList));
    // In the row with both, the count is 2 and the damage question is the second box, at index 1.
    // In the rows with identical files and no damage it is 0.
    if (damageFreeList)
        QCOMPARE(answerer.boxes().at(1).title, QStringLiteral("Beschädigte Datenbank-Datei"));
    QCOMPARE(openDefectCount(), 3);
}

// A leftover that can be neither continued nor renamed stays where it is, and so does
// everything else: the opening is refused with the reason.
void TestPLVProjectOpener::leftoverThatCannotBeSetAsideRefusesTheOpening()
{
    // The leftover belongs to another user and differs from the project file by two defects, so it
    // can neither be continued nor dropped. Renaming is the one way left, and the pin below blocks
    // it.
    QVERIFY(QFile::copy(m_master5, m_workingCopy));
    writeUserData(kOtherUser);
    const QByteArray project = Fixture::contents(m_file);
    const QByteArray userData = Fixture::contents(m_userData);
    {
        // Holds the file in its place for the length of this block. It has to be released before
        // the folder is looked at below and removed later. Where pinning does not work the test is
        // skipped, not passed.
        const PLVTestPinnedFile pin(m_workingCopy);
        if (!pin.isPinned())
            QSKIP(qPrintable(pin.skipReason()));
        PLVMessageBoxAnswerer answerer;
        bool showGenericError = true;
        QVERIFY(!m_project->openProject(m_file, &showGenericError));
        // The box has explained the refusal, so the caller is not asked for a general message.
        QVERIFY(!showGenericError);
        QCOMPARE(answerer.count(), 1);
        const PLVMessageBoxAnswerer::Box& box = answerer.boxes().at(0);
        QCOMPARE(box.title, QStringLiteral("Dateifehler"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        const QString text =
            QStringLiteral("Der letzte, nicht gespeicherte Bearbeitungsstand der Mängel-Datei in "
                           "der Datei\n%1\nkonnte nicht unter dem neuen Namen\n%2\nabgelegt "
                           "werden. Damit nichts verloren geht, wird das Projekt nicht "
                           "geöffnet.\nSchließen Sie Programme, die diese Datei geöffnet haben, "
                           "prüfen Sie, ob Sie in diesem Ordner Dateien umbenennen dürfen, und "
                           "versuchen Sie es erneut.\n\n")
                .arg(QDir::toNativeSeparators(m_workingCopy),
                     QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("Haus.UNSAVED.plp"))));
        QVERIFY2(box.text.startsWith(text), qPrintable(box.text));
        // The system's reason follows.
        QVERIFY2(box.text.size() > text.size(), qPrintable(box.text));
        QVERIFY(!m_project->isValid());
    }
    // The state, the note of its owner and the project file must all be as before: a later attempt
    // has to find the same situation and be able to set the state aside then.
    QCOMPARE(Fixture::defectCount(m_workingCopy), 5);
    QCOMPARE(Fixture::contents(m_userData), userData);
    QCOMPARE(Fixture::contents(m_file), project);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             QStringList({"Haus.plp", "Haus.plp.udf", "Haus.plp.workingcopy"}));
}

// The other instance is a real process of its own, because it has to be killed later and has to
// have its own identity and connection.
void TestPLVProjectOpener::projectInUseByAnotherInstance()
{
    QProcess holder;
    const QString home = m_dir->filePath(QStringLiteral("home"));
    QDir().mkpath(home);
    holder.setProcessEnvironment(
        Fixture::helperEnvironment(home, QStringLiteral("Polier"), QStringLiteral("BAUSTELLE")));
    holder.start(Fixture::helperProgram(), {QStringLiteral("hold"), m_file});
    QByteArray output;
    // Ends when the word has arrived, or when nothing comes for 30 seconds or the helper has
    // ended; the check after the loop tells these cases apart and shows the output.
    while (!output.contains("opened") && holder.waitForReadyRead(30000))
        output += holder.readAllStandardOutput();
    QVERIFY2(output.contains("opened 3"), output.constData());

    QFile userData(m_userData);
    QVERIFY(userData.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromLocal8Bit(userData.readAll()).split(QLatin1Char('\n'));
    userData.close();

    PLVMessageBoxAnswerer answerer;
    bool showGenericError = true;
    QVERIFY(!m_project->openProject(m_file, &showGenericError));
    QVERIFY(!showGenericError);
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().at(0).title, QStringLiteral("Datenbank in Bearbeitung"));
    QCOMPARE(answerer.boxes().at(0).text,
             QStringLiteral("Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist "
                            "von\nUser: Polier\nComputer: BAUSTELLE\nseit dem %1 %2 Uhr.")
                 .arg(lines.value(2), lines.value(3)));
    // A refused opening must give back the connection name, or the next attempt in this process
    // would meet its own remains.
    QVERIFY(!QSqlDatabase::contains(PLVProject::ConnectionName));

    // Without its user data file the message cannot name anybody.
    QVERIFY(QFile::remove(m_userData));
    answerer.clear();
    QVERIFY(!m_project->openProject(m_file, &showGenericError));
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().at(0).text,
             QStringLiteral("Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist."));
    QVERIFY(QFileInfo::exists(m_workingCopy));

    // The other instance crashes: its working copy is free now and, without a user data
    // file, discarded; the project opens from its file.
    holder.kill();
    QVERIFY(holder.waitForFinished(30000));
    answerer.clear();
    // No box appears, unlike in the row of leftovers_data() without a user data file: there the
    // copy holds two defects more than the project file, here it has nothing to add.
    QVERIFY(m_project->openProject(m_file, &showGenericError));
    QVERIFY2(answerer.boxes().isEmpty(), qPrintable(answerer.summary()));
    QCOMPARE(openDefectCount(), 3);
}

namespace {
// Reads the helper's output until it holds text; false when the helper ends first.
bool waitForOutput(QProcess& helper, QByteArray* output, const QByteArray& text)
{
    // The output is kept across calls. A text that arrived earlier is found at once, so a second
    // wait for the same word would not wait at all.
    while (!output->contains(text)) {
        // The limit of one minute applies to each wait for new output, not to the whole loop. What
        // has arrived is read even after a failed wait, since the last words of a helper may come
        // together with its end.
        const bool more = helper.waitForReadyRead(60000);
        *output += helper.readAllStandardOutput();
        if (!more)
            return output->contains(text);
    }
    return true;
}
}

// The pauses mark the two moments at which the first instance is open to a mistake: while it is
// still setting up its lock and copy, and while a save has let go of the working copy.
void TestPLVProjectOpener::secondInstanceNeverOpensAProjectInUse_data()
{
    QTest::addColumn<QString>("pause");   // where the first instance stops: opening, saving
    QTest::addColumn<QString>("secondUser");
    QTest::addColumn<QString>("secondComputer");

    QTest::newRow("started while the first opens") << "opening" << "Bauleiter" << "BUERO1";
    QTest::newRow("started while the first saves") << "saving" << "Bauleiter" << "BUERO1";
    // The working copy of the same user, which no connection holds during the save, looks
    // like the leftover of a crash.
    QTest::newRow("started by the same user while the first saves")
        << "saving" << "Polier" << "BAUSTELLE";
}

// Two instances started close together, or one started while the other saves: the first keeps
// the project, the second is told who has it, and nothing of the first's is touched.
void TestPLVProjectOpener::secondInstanceNeverOpensAProjectInUse()
{
    QFETCH(QString, pause);
    QFETCH(QString, secondUser);
    QFETCH(QString, secondComputer);
    const QString home = m_dir->filePath(QStringLiteral("home"));
    QDir().mkpath(home);

    QProcess first;
    first.setProcessEnvironment(
        Fixture::helperEnvironment(home, QStringLiteral("Polier"), QStringLiteral("BAUSTELLE")));
    // The third argument makes the helper stop at the named point, report "paused" and wait for
    // "go". The overlap of the two instances is thus fixed and does not depend on timing.
    first.start(Fixture::helperProgram(), {QStringLiteral("hold"), m_file, pause});
    QByteArray firstOutput;
    // To pause in a save the first must have finished opening, so it is given the command just
    // after "opened 3". A pause in the opening comes before that word.
    if (pause == QLatin1String("saving")) {
        QVERIFY2(waitForOutput(first, &firstOutput, "opened 3"), firstOutput.constData());
        first.write("save\n");
    }
    // The first waits there until the second has tried.
    QVERIFY2(waitForOutput(first, &firstOutput, "paused"), firstOutput.constData());
    // The first stands still at this point, so the bytes cannot change through its own work; any
    // difference found later comes from the second instance.
    const QByteArray workingCopy = Fixture::contents(m_workingCopy);
    const QByteArray userData = Fixture::contents(m_userData);

    QProcess second;
    second.setProcessEnvironment(Fixture::helperEnvironment(home, secondUser, secondComputer));
    second.start(Fixture::helperProgram(), {QStringLiteral("hold"), m_file});
    // Had it opened the project, it would close it again at once.
    second.closeWriteChannel();
    QVERIFY(second.waitForFinished(60000));
    const QString secondOutput = QString::fromLocal8Bit(second.readAllStandardOutput());
    // The helper prints each box on one line: title and text separated by tabs, line breaks as a
    // backslash and an n. The date after "seit dem" varies, so the comparison stops before it.
    QVERIFY2(secondOutput.startsWith(QStringLiteral(
                 "box\tDatenbank in Bearbeitung\tDie Datei konnte nicht geöffnet werden, da sie "
                 "in Bearbeitung ist von\\nUser: Polier\\nComputer: BAUSTELLE\\nseit dem ")),
             qPrintable(secondOutput));
    QVERIFY2(secondOutput.endsWith(QStringLiteral("open 0\n")), qPrintable(secondOutput));
    QCOMPARE(Fixture::contents(m_workingCopy), workingCopy);
    QCOMPARE(Fixture::contents(m_userData), userData);

    first.write("go\n");
    // After "go" the first finishes what it was doing. In this row that was the opening, so the
    // save has yet to be ordered; in the others it is already under way.
    if (pause == QLatin1String("opening")) {
        QVERIFY2(waitForOutput(first, &firstOutput, "opened 3"), firstOutput.constData());
        first.write("save\n");
    }
    // Four defects after the save, one more than were opened: the first instance's work went on
    // undisturbed by the second attempt.
    QVERIFY2(waitForOutput(first, &firstOutput, "saved 4 0"), firstOutput.constData());
    QCOMPARE(Fixture::defectCount(m_file), 4);
    QStringList lines;
    QVERIFY(PLVUserDataFile::read(m_userData, 2, &lines));
    QCOMPARE(lines, QStringList({"Polier", "BAUSTELLE"}));
    // The end of its input makes the helper close the project and finish, which it reports with
    // "close 1".
    first.closeWriteChannel();
    QVERIFY2(waitForOutput(first, &firstOutput, "close 1"), firstOutput.constData());
    QVERIFY(first.waitForFinished(60000));
    // The save has made one backup; the working copy and the user data file are gone. The helper's
    // home is a folder and does not show among the files.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files),
             QStringList({"Haus.plp", "Haus.plp.bak"}));
}

void TestPLVProjectOpener::leftoverThatCannotBeWrittenIsNoForeignLock()
{
    // Writes fail with an I/O error (file size limit): the leftover is neither in use by
    // somebody else nor damaged, so it is reported as what it is and kept.
    QVERIFY(QFile::copy(m_master5, m_workingCopy));
    // The same identity as the current one, so the leftover is a state to be continued. The
    // opening then has to write to it, which is where the limit strikes.
    writeUserData({"Bauleiter", "BUERO1", "01.02.2024", "08:15", "4711"});

    PLVMessageBoxAnswerer answerer;
    bool showGenericError = false;
    rlimit old;
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit tiny = old;
    // Lowers the soft limit to one byte and leaves the hard limit alone, so the process may raise
    // it again afterwards.
    tiny.rlim_cur = 1;
    // By default this signal ends the process at the first write beyond the limit. Ignored, it
    // lets the write fail with an error that SQLite can report.
    std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
    // The result is kept and checked later: until the limit is lifted, a failing check would leave
    // the function with every further write of the test program blocked.
    const bool opened = m_project->openProject(m_file, &showGenericError);
    ::setrlimit(RLIMIT_FSIZE, &old);
    // Goes back to the default after the limit has been lifted, so no write in between can end the
    // process.
    std::signal(SIGXFSZ, SIG_DFL);

    QVERIFY(!opened);
    // The box names the failure in German and in the driver's words: nothing more to say.
    QVERIFY(!showGenericError);
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().at(0).title, QStringLiteral("Datenbankfehler"));
    QVERIFY2(answerer.boxes().at(0).text.contains(QLatin1String("I/O")),
             qPrintable(answerer.summary()));
    // The state with its five defects is still under the name of the working copy, and can be
    // continued once writing works again.
    QCOMPARE(Fixture::defectCount(m_workingCopy), 5);
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("VLBLOCK")));
}

// The helper process does the opening here, and its printed output is checked. Where the read-only
// case cannot be set up, the fixture gives a reason and the test is skipped.
void TestPLVProjectOpener::readOnlyLeftoverIsNoForeignLock()
{
    QVERIFY(QFile::copy(m_master5, m_workingCopy));
    QString skipReason;
    const QString output = Fixture::runReadOnlyCase(m_workingCopy, QStringLiteral("hold"),
                                                    m_file, &skipReason);
    if (!skipReason.isEmpty())
        QSKIP(qPrintable(skipReason));
    QVERIFY2(output.contains(QLatin1String("open 0")), qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("box\tDatenbankfehler\tBeim Öffnen des gewählten "
                                            "Projekts ist ein Fehler aufgetreten!")),
             qPrintable(output));
    QVERIFY2(output.contains(QLatin1String("attempt to write a readonly database")),
             qPrintable(output));
    // The word occurs in the message about a project in use. A copy that cannot be written must
    // not be put down to another user, who could then be looked for in vain.
    QVERIFY2(!output.contains(QLatin1String("Bearbeitung")), qPrintable(output));
    QVERIFY(QFileInfo::exists(m_workingCopy));
}

// The rows cross the state of the backups with the button pressed. The question names the newest
// intact backup, or says that there is none or that all are damaged. Cancelling leaves the flag
// false: the user knows why nothing opened.
void TestPLVProjectOpener::damagedFile_data()
{
    QTest::addColumn<QStringList>("backups");   // per slot: intact, damaged, empty
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("showGenericError");
    QTest::addColumn<int>("defects");           // -1: not looked at

    const QString restore = QStringLiteral("Backup wiederherstellen");
    const QString openDamaged = QStringLiteral("Beschädigte Datei öffnen");
    const QString cancel = QStringLiteral("Abbrechen");
    const QString offer = QStringLiteral("Das neueste unbeschädigte Backup stammt vom ");
    const QString none = QStringLiteral("Es existieren keine Backup-Dateien.");
    const QString allDamaged = QStringLiteral("Die Backup-Dateien sind ebenfalls beschädigt.");
    // Slot 0 is the newer of the two but damaged, so the offer has to pass over it to slot 1. The
    // two defects of that backup prove which one was used.
    QTest::newRow("restore the newest intact backup")
        << QStringList{"damaged", "intact"} << restore << offer << true << true << 2;
    // How many defects can be read from a damaged file is not laid down, so the count is left out.
    QTest::newRow("open the damaged file anyway")
        << QStringList{"intact"} << openDamaged << offer << true << true << -1;
    QTest::newRow("no backups: cancel")
        << QStringList() << cancel << none << false << false << -1;
    QTest::newRow("no backups: open anyway")
        << QStringList() << openDamaged << none << true << true << -1;
    // An empty backup counts among the damaged ones and must not be offered.
    QTest::newRow("backups damaged too: cancel")
        << QStringList{"damaged", "empty"} << cancel << allDamaged << false << false << -1;
}

void TestPLVProjectOpener::damagedFile()
{
    QFETCH(QStringList, backups);
    QFETCH(QString, answer);
    QFETCH(QString, question);
    QFETCH(bool, opened);
    QFETCH(bool, showGenericError);
    QFETCH(int, defects);

    for (int slot = 0; slot < backups.size(); ++slot) {
        const QString name = PLVBackupFiles::slotName(m_file, slot);
        if (backups.at(slot) == QLatin1String("empty")) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(QFile::copy(m_master2, name));
            if (backups.at(slot) == QLatin1String("damaged"))
                QVERIFY(Fixture::damage(name));
        }
    }
    // The damage is put into the image table and done after the backups have been made from
    // another master, so the backups have just the faults listed in the row.
    QVERIFY(Fixture::damage(m_file, QStringLiteral("image")));
    const QByteArray damaged = Fixture::contents(m_file);

    PLVMessageBoxAnswerer answerer;
    answerer.enqueueButtonText(answer);
    // Begins with the opposite of the expected value, so a flag that the opening does not set
    // cannot pass.
    bool flag = !showGenericError;
    QCOMPARE(m_project->openProject(m_file, &flag), opened);
    QCOMPARE(flag, showGenericError);
    QVERIFY(answerer.count() >= 1);
    const PLVMessageBoxAnswerer::Box& box = answerer.boxes().at(0);
    QCOMPARE(box.title, QStringLiteral("Beschädigte Datenbank-Datei"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QVERIFY2(box.text.startsWith(QStringLiteral(
                 "Die interne Struktur der Mängel-Datenbank ist beschädigt.\nWenn Sie mit dieser "
                 "Datenbank weiterarbeiten, drohen Datenverluste!\n")),
             qPrintable(box.text));
    QVERIFY2(box.text.contains(question), qPrintable(box.text));
    QCOMPARE(box.pressedText, answer);

    const QString errorName = m_dir->filePath(QStringLiteral("Haus.ERROR.plp"));
    if (answer == QLatin1String("Backup wiederherstellen")) {
        QCOMPARE(answerer.count(), 2);
        QCOMPARE(answerer.boxes().at(1).title, QStringLiteral("Backup wiederherstellen"));
        QCOMPARE(answerer.boxes().at(1).text,
                 QStringLiteral("Die Datei wurde erfolgreich wiederhergestellt und wird jetzt "
                                "geöffnet.\nDie beschädigte Datei wurde umbenannt in %1.")
                     .arg(errorName));
        // The damaged file is renamed, not overwritten: it keeps its bytes in case something can
        // still be saved from it.
        QCOMPARE(Fixture::contents(errorName), damaged);
        // The backup is copied into place and stays in its slot. After a second accident it is
        // still there.
        QCOMPARE(Fixture::contents(PLVBackupFiles::slotName(m_file, 1)),
                 Fixture::contents(m_master2));
    } else {
        QCOMPARE(answerer.count(), 1);
        QVERIFY(!QFileInfo::exists(errorName));
        QCOMPARE(Fixture::contents(m_file), damaged);
    }
    if (defects >= 0)
        QCOMPARE(openDefectCount(), defects);
    // A cancelled opening leaves no working copy, while each of the others works on one.
    QCOMPARE(QFileInfo::exists(m_workingCopy), opened);
}

// A save whose backups could not rotate keeps the state it replaced aside. When the project
// file is damaged later, that state is the newest intact one: it is offered, with its date,
// before the older kept backups.
void TestPLVProjectOpener::damagedFileIsRestoredFromTheStateSetAside()
{
    // Fills five slots with backups of two defects, dated 2 to 6 days back: slot 0 gets 2 days,
    // slot 4 gets 6. All are older than the state that the save below sets aside.
    for (int slot = 0; slot < 5; ++slot) {
        const QString name = PLVBackupFiles::slotName(m_file, slot);
        QVERIFY(QFile::copy(m_master2, name));
        QFile backup(name);
        QVERIFY(backup.open(QIODevice::ReadWrite));
        QVERIFY(backup.setFileTime(QDateTime::currentDateTime().addDays(-2 - slot),
                                   QFileDevice::FileModificationTime));
    }
    const QByteArray opened = Fixture::contents(m_file);
    bool flag = false;
    QVERIFY(m_project->openProject(m_file, &flag));
    // Gives three distinct counts: the saved file will have 4 defects, the state set aside 3 and
    // the backups 2.
    QVERIFY(Fixture::addDefects(m_project, 1));
    {
        // Slot 2 cannot be moved, so the backups cannot shift to make room for a new one. The save
        // must succeed all the same, with one message about it.
        const PLVTestPinnedFile pin(PLVBackupFiles::slotName(m_file, 2));
        if (!pin.isPinned())
            QSKIP(qPrintable(pin.skipReason()));
        PLVMessageBoxAnswerer answerer;
        QCOMPARE(m_project->save(), 0);
        QCOMPARE(answerer.count(), 1);
    }
    m_project->closeProject();
    const QString setAside = PLVBackupFiles::asideName(m_file, 1);
    // The bytes are those of the file as it was opened, before the save replaced it.
    QCOMPARE(Fixture::contents(setAside), opened);
    QVERIFY(Fixture::damage(m_file));

    PLVMessageBoxAnswerer answerer;
    answerer.enqueueButtonText(QStringLiteral("Backup wiederherstellen"));
    QVERIFY2(m_project->openProject(m_file, &flag), qPrintable(answerer.summary()));
    QVERIFY(answerer.count() >= 1);
    // The date in the question is the modification date of the state set aside. Had a kept backup
    // been chosen, it would be at least two days older.
    QVERIFY2(answerer.boxes().at(0).text.contains(
                 QStringLiteral("Das neueste unbeschädigte Backup stammt vom %1.")
                     .arg(QLocale().toString(QFileInfo(setAside).lastModified().date(),
                                             QLocale::ShortFormat))),
             qPrintable(answerer.boxes().at(0).text));
    // Three defects: neither the damaged file with 4 nor a backup with 2 was opened.
    QCOMPARE(openDefectCount(), 3);
}

// Tables that hold no rows in the fresh project. Each row brings the values for a new record,
// which the test tries to write to the damaged page.
void TestPLVProjectOpener::unreadableTableOfADamagedFile_data()
{
    QTest::addColumn<QString>("table");   // whose page is damaged
    QTest::addColumn<QVariantHash>("row");   // a new row for it

    QTest::newRow("empty address list")
        << "addresslist" << QVariantHash{{"name", QStringLiteral("Nachunternehmer")}};
    QTest::newRow("empty marker table") << "marker" << QVariantHash{{"type", 1}, {"defect_id", 1}};
}

// The user has chosen to open a damaged file: a table whose largest id cannot be read is no
// reason to refuse it, and still nothing is overwritten.
void TestPLVProjectOpener::unreadableTableOfADamagedFile()
{
    QFETCH(QString, table);
    QFETCH(QVariantHash, row);
    // Counters behind their tables, as another program may leave them, are raised all the same.
    QVERIFY(Fixture::execute(m_file, {QStringLiteral("DELETE FROM id_generator")}));
    QVERIFY(Fixture::damage(m_file, table));

    PLVMessageBoxAnswerer answerer;
    answerer.enqueueButtonText(QStringLiteral("Beschädigte Datei öffnen"));
    bool showGenericError = false;
    QVERIFY2(m_project->openProject(m_file, &showGenericError), qPrintable(answerer.summary()));
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(openDefectCount(), 3);

    // New rows of the other tables get fresh ids.
    PLVSqlTableModel* defects = m_project->defectModel();
    const int defect = m_project->appendDefect();
    QVERIFY(defect >= 0);
    QVERIFY2(defects->submitChanges(), qPrintable(defects->lastError().text()));
    // The file has three defects, so the next id is 4. A counter left at its lowest value would
    // have handed out an id already in use.
    QCOMPARE(defects->value(defects->rowCount() - 1, QStringLiteral("id")).toInt(), 4);
    PLVSqlTableModel* statuses = m_project->statusModel();
    QVERIFY(m_project->appendStatus(QStringLiteral("Geprüft"), QStringLiteral("#000000"), 2, 0)
            >= 0);
    QVERIFY2(statuses->submitChanges(), qPrintable(statuses->lastError().text()));
    // The same for the statuses, where the new project already has rows with ids up to 8.
    QCOMPARE(statuses->value(statuses->rowCount() - 1, QStringLiteral("id")).toInt(), 9);

    // A write to the damaged table fails with the database's message.
    PLVSqlTableModel* damaged = nullptr;
    // The models are children of the project; the one for the damaged table is found by its table
    // name, which lets the same code serve each row.
    for (PLVSqlTableModel* model : m_project->findChildren<PLVSqlTableModel*>()) {
        if (model->tableName() == table)
            damaged = model;
    }
    QVERIFY(damaged);
    // Adding the record touches the model alone and succeeds. The database is reached on
    // submitting, and there the damage has to come out as an error and not as a lost row.
    QVERIFY(damaged->appendRecord(row) >= 0);
    QVERIFY(!damaged->submitChanges());
    QVERIFY2(damaged->lastError().text().contains(QLatin1String("malformed")),
             qPrintable(damaged->lastError().text()));
}

void TestPLVProjectOpener::failedOpenReleasesTheConnection_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("showGenericError");

    // The driver's English text follows the German sentence, which then says it all.
    QTest::newRow("write probe fails") << "trigger" << "SQL Error" << "keine neuen Zeilen" << false;
    QTest::newRow("text file named .plp") << "text" << "SQL Error" << "file is not a database"
                                          << false;
    QTest::newRow("empty file") << "empty" << "SQL Error" << "no such table: meta" << false;
    QTest::newRow("truncated project") << "truncated" << "SQL Error"
                                       << "database disk image is malformed" << false;
    // The one row that leaves the flag true: its box names the missing table but lacks the general
    // sentence about the failed opening, which the caller then has to add.
    QTest::newRow("no table plv") << "noplv" << "Datenbankfehler" << "Tabelle PLV fehlt" << true;
    QTest::newRow("user data file cannot be made") << "udf" << "Dateifehler"
                                                   << "konnte nicht angelegt werden" << false;
    // An intact file whose largest defect id, which the defect counter must not fall below,
    // cannot be read.
    QTest::newRow("largest id unreadable") << "noid" << "Datenbankfehler" << "no such column: id"
                                           << false;
}

// Every way out of a failed opening leaves the project file as it was and takes away the
// working copy and user data file it made.
void TestPLVProjectOpener::failedOpenReleasesTheConnection()
{
    QFETCH(QString, fault);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(bool, showGenericError);
    if (fault == QLatin1String("trigger")) {
        // The opening tests whether it can write by inserting a row into meta. The trigger makes
        // exactly that fail, with a text of its own that can be found again in the box.
        QVERIFY(Fixture::execute(m_file, {"CREATE TRIGGER refuse BEFORE INSERT ON meta BEGIN "
                                          "SELECT RAISE(ABORT, 'keine neuen Zeilen'); END"}));
    } else if (fault == QLatin1String("noplv")) {
        QVERIFY(Fixture::execute(m_file, {"DROP TABLE plv"}));
    } else if (fault == QLatin1String("udf")) {
        // A folder with the name of the user data file keeps the file from being created.
        QVERIFY(QDir().mkdir(m_userData));
    } else if (fault == QLatin1String("noid")) {
        // The new table has no id column, so the query for its largest id fails although the file
        // is intact. In a file without damage this ends the opening, unlike in
        // unreadableTableOfADamagedFile().
        QVERIFY(Fixture::execute(m_file, {"DROP TABLE addresslist",
                                          "CREATE TABLE addresslist (name TEXT)"}));
    } else if (fault == QLatin1String("truncated")) {
        // The beginning of the file survives, so SQLite still takes it for a database and finds
        // the missing pages only when it reads on.
        QVERIFY(QFile::resize(m_file, QFileInfo(m_file).size() / 2));
    } else {
        // Cuts the file to zero bytes. That is all for the row "empty"; the row "text" gets two
        // lines that are no database.
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        if (fault == QLatin1String("text"))
            file.write("Mängelliste Haus Ahornweg\n1. Riss im Putz\n");
    }
    const QByteArray contents = Fixture::contents(m_file);

    for (int attempt = 1; attempt <= 2; ++attempt) {
        // A second attempt meets the same fault, not a lock or a leftover of the first.
        PLVMessageBoxAnswerer answerer;
        // Some faults raise the damage question before they fail. The queued answer carries the
        // opening past it to the fault itself.
        answerer.enqueueButtonText(QStringLiteral("Beschädigte Datei öffnen"));
        bool flag = !showGenericError;
        QVERIFY(!m_project->openProject(m_file, &flag));
        QCOMPARE(flag, showGenericError);
        // The last box is the one about the failure; a damage question may stand before it.
        const PLVMessageBoxAnswerer::Box& box = answerer.boxes().last();
        QCOMPARE(box.title, title);
        QVERIFY2(box.text.contains(text), qPrintable(answerer.summary()));
        if (!showGenericError)
            QVERIFY2(box.text.startsWith(QStringLiteral("Beim Öffnen des gewählten Projekts ist "
                                                        "ein Fehler aufgetreten!\n\n")),
                     qPrintable(box.text));
        // If the first attempt had kept its lock or connection, the second would report the
        // project as in use.
        QVERIFY2(!answerer.summary().contains(QLatin1String("in Bearbeitung")),
                 qPrintable(answerer.summary()));
        QVERIFY(!m_project->isValid());
        QVERIFY(!QSqlDatabase::contains(PLVProject::ConnectionName));
        // Lists files without folders, so the folder made for the row "udf" does not count.
        // Neither a working copy nor a user data file may remain.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"Haus.plp"});
        QCOMPARE(Fixture::contents(m_file), contents);
    }

    // The same project object has to be usable after two failures: it opens another file,
    // recognisable by its two defects.
    bool flag = false;
    const QString other = m_dir->filePath(QStringLiteral("Anderes.plp"));
    QVERIFY(QFile::copy(m_master2, other));
    QVERIFY(m_project->openProject(other, &flag));
    QCOMPARE(openDefectCount(), 2);
}

void TestPLVProjectOpener::probeRowOfAnInterruptedOpeningIsNoObstacle()
{
    // The row that the write test of an opening leaves behind when it is cut off before tidying
    // up. The next opening must get past it without a message.
    QVERIFY(Fixture::execute(m_file, {QStringLiteral("INSERT INTO meta (key, value) VALUES "
                                                     "('dummy', 'dummy')")}));
    PLVMessageBoxAnswerer answerer;
    bool showGenericError = false;
    QVERIFY2(m_project->openProject(m_file, &showGenericError), qPrintable(answerer.summary()));
    QVERIFY2(answerer.boxes().isEmpty(), qPrintable(answerer.summary()));
}

// Covers both sides of each limit. Three times the size of the file or more is enough, from there
// down to its own size gives a warning, and less than its size is too little.
void TestPLVProjectOpener::spaceRules_data()
{
    QTest::addColumn<qint64>("available");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<qint64>("megabytes");

    QTest::newRow("plenty") << qint64(10000000) << qint64(1000000)
                            << int(PLVProjectOpener::EnoughSpace) << qint64(0);
    QTest::newRow("three times the file") << qint64(3000000) << qint64(1000000)
                                          << int(PLVProjectOpener::EnoughSpace) << qint64(0);
    QTest::newRow("below three times: warning") << qint64(2999999) << qint64(1000000)
                                                << int(PLVProjectOpener::LittleSpace) << qint64(0);
    QTest::newRow("exactly the file") << qint64(1000000) << qint64(1000000)
                                      << int(PLVProjectOpener::LittleSpace) << qint64(0);
    // The missing amount is rounded up, so that the user is not told that 0 MB are missing: 1 byte
    // gives 1, 1000000 bytes give 1, and 2500000 bytes give 3.
    QTest::newRow("one byte short shows 1 MB") << qint64(999999) << qint64(1000000)
                                               << int(PLVProjectOpener::NotEnoughSpace)
                                               << qint64(1);
    QTest::newRow("exactly 1 MB short shows 1 MB") << qint64(1000000) << qint64(2000000)
                                                   << int(PLVProjectOpener::NotEnoughSpace)
                                                   << qint64(1);
    QTest::newRow("2.5 MB short shows 3 MB") << qint64(1000000) << qint64(3500000)
                                             << int(PLVProjectOpener::NotEnoughSpace)
                                             << qint64(3);
}

void TestPLVProjectOpener::spaceRules()
{
    QFETCH(qint64, available);
    QFETCH(qint64, size);
    QFETCH(int, verdict);
    QFETCH(qint64, megabytes);
    // The table holds the verdict as an int, because QCOMPARE wants the same type on both sides.
    QCOMPARE(int(PLVProjectOpener::spaceForOpening(available, size)), verdict);
    // In the other rows no space is missing and the 0 in the last column is just a filler.
    if (verdict == PLVProjectOpener::NotEnoughSpace)
        QCOMPARE(PLVProjectOpener::megabytesMissing(size - available), megabytes);
}

void TestPLVProjectOpener::automaticImport_data()
{
    // A null text means that the key is not written to meta at all, which must act like mode 0.
    QTest::addColumn<QString>("mode");   // null: no meta key
    QTest::addColumn<int>("expected");   // -1 no import, 1 new records only, 0 everything

    QTest::newRow("mode 1: new records") << "1" << 1;
    QTest::newRow("mode 2: changes and new records") << "2" << 0;
    QTest::newRow("mode 0: off") << "0" << -1;
    QTest::newRow("no mode") << QString() << -1;
}

void TestPLVProjectOpener::automaticImport()
{
    QFETCH(QString, mode);
    QFETCH(int, expected);
    if (!mode.isNull())
        QVERIFY(Fixture::execute(m_file, {QStringLiteral("INSERT INTO meta (key, value) VALUES "
                                                         "('automaticImportMode', '%1')")
                                              .arg(mode)}));
    QSignalSpy opened(m_project, &PLVProject::projectOpened);
    int calls = 0;
    // Stays at -1 when the runner is not called, which is the value the rows without an import
    // expect.
    int onlyNew = -1;
    int openedBefore = -1;
    // Takes the place of the real import and notes how it was called. It refers to local
    // variables, so it must not outlive this test; cleanup() removes it.
    PLVAutomaticImport::setRunner([&](PLVProject* project, bool newOnly) {
        // A failure here leaves just the lambda. The call is then not counted, and the comparison
        // of calls below fails as well.
        QCOMPARE(project, m_project);
        ++calls;
        onlyNew = newOnly ? 1 : 0;
        // The number of projectOpened signals at the moment of the call. The value 1 shows that
        // the import starts after the project has been announced as open.
        openedBefore = opened.count();
    });
    bool showGenericError = false;
    QVERIFY(m_project->openProject(m_file, &showGenericError));
    QCOMPARE(calls, expected < 0 ? 0 : 1);
    QCOMPARE(onlyNew, expected);
    if (expected >= 0)
        QCOMPARE(openedBefore, 1);
}

// The class with Q_OBJECT is declared in this source file and not in a header, so the generated
// code has to be included at the end.
PLV_REGISTER_TEST(TestPLVProjectOpener)
#include "TestPLVProjectOpener.moc"
