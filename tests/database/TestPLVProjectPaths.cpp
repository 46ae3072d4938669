#include "PLVBackupFiles.h"
#include "PLVFileOperations.h"
#include "PLVProject.h"
#include "PLVProjectFileFixture.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"
#include "PLVTestSpecialFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopedPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using Fixture = PLVProjectFileFixture;

// The path a project is opened and saved under: links resolved to the real file, only regular
// files opened, and names that leave room for the files made beside them.
class TestPLVProjectPaths : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void projectOpenedThroughALinkIsHeldAtTheRealFile_data();
    void projectOpenedThroughALinkIsHeldAtTheRealFile();
    void savingThroughALinkWritesTheRealFile_data();
    void savingThroughALinkWritesTheRealFile();
    void onlyARegularFileIsOpened_data();
    void onlyARegularFileIsOpened();
    void namesThatLeaveNoRoomBesideThemAreRefused_data();
    void namesThatLeaveNoRoomBesideThemAreRefused();

private:
    QStringList filesIn(const QString& folder) const;

    QTemporaryDir m_masters;
    QString m_master;   // an intact project with 3 defects
    QScopedPointer<QTemporaryDir> m_dir;
    QString m_real;     // real/Haus.plp, a copy of m_master
    QString m_link;     // link/Verknuepfung.plp, a symbolic link to it
    PLVProject* m_project = nullptr;
};

void TestPLVProjectPaths::initTestCase()
{
    m_master = m_masters.filePath(QStringLiteral("drei.plp"));
    QVERIFY(Fixture::makeProject(m_master, 3));
}

void TestPLVProjectPaths::init()
{
    QSettings().remove(QLatin1String(PLVBackupFiles::NumberOfBackupsKey));
    m_dir.reset(new QTemporaryDir);
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("real")));
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("link")));
    m_real = m_dir->filePath(QStringLiteral("real/Haus.plp"));
    m_link = m_dir->filePath(QStringLiteral("link/Verknuepfung.plp"));
    QVERIFY(QFile::copy(m_master, m_real));
    QVERIFY(QFile::link(m_real, m_link));
    m_project = new PLVProject;
}

void TestPLVProjectPaths::cleanup()
{
    if (m_project->isValid())
        m_project->closeProject();
    delete m_project;
    m_project = nullptr;
    m_dir.reset();
}

QStringList TestPLVProjectPaths::filesIn(const QString& folder) const
{
    return QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
}

void TestPLVProjectPaths::projectOpenedThroughALinkIsHeldAtTheRealFile_data()
{
    QTest::addColumn<bool>("firstThroughLink");

    QTest::newRow("link open, real name opened") << true;
    QTest::newRow("real name open, link opened") << false;
}

// Two instances, one through the link: the second is refused as for the same name, and
// nothing is made beside the link.
void TestPLVProjectPaths::projectOpenedThroughALinkIsHeldAtTheRealFile()
{
    QFETCH(bool, firstThroughLink);
    const QString home = m_dir->filePath(QStringLiteral("home"));
    QDir().mkpath(home);
    QProcess first;
    first.setProcessEnvironment(
        Fixture::helperEnvironment(home, QStringLiteral("Polier"), QStringLiteral("BAUSTELLE")));
    first.start(Fixture::helperProgram(),
                {QStringLiteral("hold"), firstThroughLink ? m_link : m_real});
    QByteArray output;
    while (!output.contains("opened") && first.waitForReadyRead(60000))
        output += first.readAllStandardOutput();
    QVERIFY2(output.contains("opened 3"), output.constData());
    QCOMPARE(filesIn(QFileInfo(m_link).absolutePath()), QStringList{"Verknuepfung.plp"});
    QVERIFY(QFileInfo::exists(m_real + QStringLiteral(".workingcopy")));
    QVERIFY(QFileInfo::exists(m_real + QStringLiteral(".udf")));

    PLVMessageBoxAnswerer answerer;
    bool showGenericError = true;
    QVERIFY(!m_project->openProject(firstThroughLink ? m_real : m_link, &showGenericError));
    QVERIFY(!showGenericError);
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().at(0).title, QStringLiteral("Datenbank in Bearbeitung"));
    QVERIFY2(answerer.boxes().at(0).text.contains(QLatin1String("User: Polier")),
             qPrintable(answerer.summary()));

    first.closeWriteChannel();
    QVERIFY(first.waitForFinished(60000));
    output += first.readAllStandardOutput();
    QVERIFY2(output.contains("close 1"), output.constData());
    QCOMPARE(filesIn(QFileInfo(m_real).absolutePath()), QStringList{"Haus.plp"});
    QCOMPARE(filesIn(QFileInfo(m_link).absolutePath()), QStringList{"Verknuepfung.plp"});
}

void TestPLVProjectPaths::savingThroughALinkWritesTheRealFile_data()
{
    QTest::addColumn<bool>("openThroughLink");
    // empty: save in place; "link", "real", "other link", "new link"
    QTest::addColumn<QString>("target");

    QTest::newRow("save in place through the link") << true << QString();
    QTest::newRow("save as through the link onto the real name") << true << "real";
    QTest::newRow("save as onto a link to the open file") << false << "link";
    QTest::newRow("save as onto a link to another project") << false << "other link";
    QTest::newRow("save as onto a link to a file not made yet") << false << "new link";
}

// The link stays a link, the real file is written, its backup and working copy sit beside it.
void TestPLVProjectPaths::savingThroughALinkWritesTheRealFile()
{
    QFETCH(bool, openThroughLink);
    QFETCH(QString, target);
    const QString other = m_dir->filePath(QStringLiteral("real/Anderes.plp"));
    const QString otherLink = m_dir->filePath(QStringLiteral("link/Anderes.plp"));
    QVERIFY(QFile::copy(m_master, other));
    QVERIFY(QFile::link(other, otherLink));
    // A link whose target is yet to be made, written relative to the link's folder.
    const QString fresh = m_dir->filePath(QStringLiteral("real/Neu.plp"));
    const QString freshLink = m_dir->filePath(QStringLiteral("link/Neu.plp"));
    QVERIFY(QFile::link(QStringLiteral("../real/Neu.plp"), freshLink));
    const QByteArray before = Fixture::contents(m_real);

    bool showGenericError = true;
    QVERIFY(m_project->openProject(openThroughLink ? m_link : m_real, &showGenericError));
    QCOMPARE(m_project->filepath(), m_real);
    QVERIFY(Fixture::addDefects(m_project, 1));

    PLVMessageBoxAnswerer answerer;
    const QString chosen = target.isEmpty()                       ? QString()
                           : target == QLatin1String("real")      ? m_real
                           : target == QLatin1String("link")      ? m_link
                           : target == QLatin1String("new link")  ? freshLink
                                                                  : otherLink;
    QCOMPARE(m_project->save(chosen), 0);
    QVERIFY2(answerer.boxes().isEmpty(), qPrintable(answerer.summary()));

    const QString saved = target == QLatin1String("other link") ? other
                          : target == QLatin1String("new link") ? fresh
                                                                : m_real;
    QCOMPARE(m_project->filepath(), saved);
    QCOMPARE(m_project->filepathWorkingCopy(), saved + QStringLiteral(".workingcopy"));
    QCOMPARE(m_project->userDataFilepath(), saved + QStringLiteral(".udf"));
    QCOMPARE(Fixture::defectCount(saved), 4);
    for (const QString& link : {m_link, otherLink}) {
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFileInfo(link).symLinkTarget(), link == m_link ? m_real : other);
    }
    QVERIFY(QFileInfo(freshLink).isSymLink());
    QCOMPARE(QFileInfo(freshLink).symLinkTarget(), fresh);
    QCOMPARE(filesIn(m_dir->filePath(QStringLiteral("link"))),
             QStringList({"Anderes.plp", "Neu.plp", "Verknuepfung.plp"}));
    QStringList real{"Anderes.plp", "Haus.plp"};
    if (saved == m_real) {
        QCOMPARE(Fixture::contents(PLVBackupFiles::slotName(m_real, 0)), before);
        real << "Haus.plp.bak";
    } else {
        QCOMPARE(Fixture::contents(m_real), before);
    }
    const QString name = QFileInfo(saved).fileName();
    real << name << name + QStringLiteral(".udf") << name + QStringLiteral(".workingcopy");
    real.removeDuplicates();
    real.sort();
    QCOMPARE(filesIn(m_dir->filePath(QStringLiteral("real"))), real);
}

void TestPLVProjectPaths::onlyARegularFileIsOpened_data()
{
    QTest::addColumn<QString>("kind");

    QTest::newRow("named pipe") << "pipe";
    QTest::newRow("socket") << "socket";
    QTest::newRow("device") << "device";
    QTest::newRow("folder") << "folder";
}

// The opening runs in a second process: on a named pipe it could wait for a writer for good.
void TestPLVProjectPaths::onlyARegularFileIsOpened()
{
    QFETCH(QString, kind);
    const QString folder = m_dir->filePath(QStringLiteral("sonder"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Rohr.plp");
    PLVTestSpecialFile entry(path, kind);
    if (!entry.isMade())
        QSKIP(qPrintable(entry.skipReason()));

    const QString home = m_dir->filePath(QStringLiteral("home"));
    QDir().mkpath(home);
    QProcess second;
    second.setProcessEnvironment(
        Fixture::helperEnvironment(home, QStringLiteral("Polier"), QStringLiteral("BAUSTELLE")));
    second.start(Fixture::helperProgram(), {QStringLiteral("hold"), path});
    // Had it opened the project, it would close it again at once.
    second.closeWriteChannel();
    if (!second.waitForFinished(60000)) {
        second.kill();
        second.waitForFinished(30000);
        QFAIL("the opening did not end");
    }
    const QString output = QString::fromLocal8Bit(second.readAllStandardOutput());
    // The general sentence, the file, and why it is no project.
    QCOMPARE(output,
             QStringLiteral("box\tDateifehler\tBeim Öffnen des gewählten Projekts ist ein Fehler "
                            "aufgetreten!\\n\\n%1\\n%2\nopen 0\n")
                 .arg(QDir::toNativeSeparators(path), PLVFileOperations::notRegularFileText()));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"Rohr.plp"});
}

void TestPLVProjectPaths::namesThatLeaveNoRoomBesideThemAreRefused_data()
{
    QTest::addColumn<bool>("saveAs");    // false: the project is opened under the name
    QTest::addColumn<int>("spare");      // the folder's name limit minus the name's bytes
    QTest::addColumn<QString>("fill");   // what the name is made of
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QVariant>("setting");   // backups kept
    // A working copy with unsaved work, of nobody known, lies beside the file.
    QTest::addColumn<bool>("leftover");

    // ".workingcopy-journal", 20 bytes, is the longest that is made beside the file.
    QTest::newRow("open: longest name that fits")
        << false << 20 << "a" << false << QVariant() << false;
    QTest::newRow("open: journal one byte too long")
        << false << 19 << "a" << true << QVariant() << false;
    QTest::newRow("open: working copy too long")
        << false << 11 << "a" << true << QVariant() << false;
    QTest::newRow("open: only the file itself fits")
        << false << 0 << "a" << true << QVariant() << false;
    QTest::newRow("open: umlauts count in bytes")
        << false << 19 << "ä" << true << QVariant() << false;
    QTest::newRow("save as: longest name that fits")
        << true << 20 << "a" << false << QVariant() << false;
    QTest::newRow("save as: journal one byte too long")
        << true << 19 << "a" << true << QVariant() << false;
    QTest::newRow("save as: working copy too long")
        << true << 11 << "a" << true << QVariant() << false;
    QTest::newRow("save as: the file itself too long")
        << true << -1 << "a" << true << QVariant() << false;
    QTest::newRow("save as: umlauts count in bytes")
        << true << 19 << "ä" << true << QVariant() << false;
    // With this many backups kept, the last slot ".59999999.bak" and a state set aside
    // ".aside.9999.bak" are still shorter than the journal, and their temporary names are
    // shortened where ".plvtmp" leaves no room.
    QTest::newRow("save as: slots set aside fit")
        << true << 20 << "a" << false << QVariant(60000000) << false;
    // The leftover is set aside as "<name without .plp>.UNSAVED.plp", shorter than the journal.
    QTest::newRow("open: leftover set aside beside the longest name that fits")
        << false << 20 << "a" << false << QVariant() << true;
    QTest::newRow("open: leftover stays beside a name one byte too long")
        << false << 19 << "a" << true << QVariant() << true;
}

void TestPLVProjectPaths::namesThatLeaveNoRoomBesideThemAreRefused()
{
    QFETCH(bool, saveAs);
    QFETCH(int, spare);
    QFETCH(QString, fill);
    QFETCH(bool, refused);
    QFETCH(QVariant, setting);
    QFETCH(bool, leftover);
    if (setting.isValid())
        QSettings().setValue(QLatin1String(PLVBackupFiles::NumberOfBackupsKey), setting);
    const QString folder = m_dir->filePath(QStringLiteral("lang"));
    QVERIFY(QDir().mkpath(folder));
    const long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    QVERIFY(limit > 40);
    // A name of exactly limit - spare bytes.
    const int bytes = int(limit) - spare - 4;
    QString base;
    while (QFile::encodeName(base + fill).size() <= bytes)
        base += fill;
    while (QFile::encodeName(base).size() < bytes)
        base += QLatin1Char('a');
    const QString name = base + QStringLiteral(".plp");
    QCOMPARE(QFile::encodeName(name).size(), int(limit) - spare);
    const QString file = folder + QLatin1Char('/') + name;

    PLVMessageBoxAnswerer answerer;
    bool showGenericError = true;
    if (saveAs) {
        QVERIFY(m_project->openProject(m_real, &showGenericError));
        QVERIFY(Fixture::addDefects(m_project, 1));
        QCOMPARE(m_project->save(file), refused ? 1 : 0);
        QCOMPARE(m_project->filepath(), refused ? m_real : file);
    } else {
        QVERIFY(QFile::copy(m_master, file));
        if (leftover) {
            // Written where SQLite's journal fits, then put beside the file.
            const QString unsaved = m_dir->filePath(QStringLiteral("ungespeichert.plp"));
            QVERIFY(QFile::copy(m_master, unsaved));
            QVERIFY(Fixture::execute(unsaved, {"INSERT INTO defect (description) VALUES "
                                               "('Riss')"}));
            QVERIFY(QFile::rename(unsaved, file + QStringLiteral(".workingcopy")));
        }
        QCOMPARE(m_project->openProject(file, &showGenericError), !refused);
    }

    if (refused) {
        QCOMPARE(answerer.count(), 1);
        QCOMPARE(answerer.boxes().at(0).title, QStringLiteral("Dateifehler"));
        QCOMPARE(answerer.boxes().at(0).text,
                 QStringLiteral("Der Dateiname\n%1\nist zu lang: Neben der Projektdatei legt das "
                                "Programm weitere Dateien an, deren Namen länger sind und in "
                                "diesem Ordner nicht angelegt werden können.\nVerwenden Sie einen "
                                "kürzeren Dateinamen.")
                     .arg(QDir::toNativeSeparators(file)));
        if (!saveAs)
            QVERIFY(!showGenericError);
        // Nothing was written: a refused save leaves no file, a refused opening nothing beside
        // (and the leftover where it was).
        QStringList files;
        if (!saveAs)
            files << name;
        if (leftover)
            files << name + QStringLiteral(".workingcopy");
        QCOMPARE(filesIn(folder), files);
        return;
    }
    // Only the leftover is told about.
    QCOMPARE(answerer.count(), leftover ? 1 : 0);
    // Every file of an open project fits: a change, a save and its backup.
    QVERIFY(Fixture::addDefects(m_project, 1));
    QCOMPARE(m_project->save(), 0);
    QCOMPARE(answerer.count(), leftover ? 1 : 0);
    QCOMPARE(Fixture::defectCount(file), saveAs ? 5 : 4);
    QVERIFY(m_project->closeProject());
    QStringList files{name, name + QStringLiteral(".bak")};
    if (leftover) {
        const QString setAside = base + QStringLiteral(".UNSAVED.plp");
        QCOMPARE(Fixture::defectCount(folder + QLatin1Char('/') + setAside), 4);
        files << setAside;
        files.sort();
    }
    QCOMPARE(filesIn(folder), files);
}

PLV_REGISTER_TEST(TestPLVProjectPaths)
#include "TestPLVProjectPaths.moc"
