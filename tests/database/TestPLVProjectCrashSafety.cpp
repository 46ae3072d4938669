#include "PLVBackupFiles.h"
#include "PLVFileOperations.h"
#include "PLVProject.h"
#include "PLVProjectFileFixture.h"
#include "PLVSqlTableModel.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <sys/types.h>

using Fixture = PLVProjectFileFixture;

// A save or a compaction cut off at any moment (a killed process, in place of a power loss)
// must leave an intact project file, old or new, and a project that opens.
class TestPLVProjectCrashSafety : public QObject
{
    Q_OBJECT
private slots:
    void killedSaveOrCompactionLeavesAnIntactFile();
};

namespace {
const int kKills = 100;

// The rounds may take what QtTest gives the test function, less a minute for the round under
// way. Each round starts the helper program, several times slower on a busy machine: ctest
// gives this test a longer limit.
qint64 maxMs()
{
    bool ok = false;
    const int limit = qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT", &ok);
    return (ok && limit > 0 ? limit : 300000) - 60000;
}

// What the helper reported before it was killed: the defect count of the last finished save
// and of a save under way (-1 when none was).
struct Progress
{
    int saved = -1;
    int underWay = -1;
    bool killedInSave = false;
};

Progress parse(const QByteArray& output)
{
    Progress progress;
    for (const QByteArray& line : output.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() < 2)
            continue;
        const int count = words.at(1).toInt();
        if (words.first() == "opened" || words.first() == "saved"
            || words.first() == "compacted") {
            progress.saved = count;
            progress.underWay = -1;
        } else if (words.first() == "saving" || words.first() == "compacting") {
            progress.underWay = count;
        }
    }
    progress.killedInSave = progress.underWay >= 0;
    return progress;
}
}

void TestPLVProjectCrashSafety::killedSaveOrCompactionLeavesAnIntactFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Haus.plp"));
    const QString workingCopy = file + QStringLiteral(".workingcopy");
    // Big enough that copying takes a moment, small enough for many rounds.
    QVERIFY(Fixture::makeProject(file, 3, 2000000));
    const QString home = dir.filePath(QStringLiteral("home"));
    QDir().mkpath(home);

    const quint32 seed = quint32(QDateTime::currentMSecsSinceEpoch());
    QRandomGenerator random(seed);
    const QByteArray userName = qgetenv("USERNAME");
    const QByteArray computerName = qgetenv("COMPUTERNAME");
    QElapsedTimer clock;
    clock.start();
    int kills = 0;
    int killsInSaves = 0;
    int fromBackup = 0;
    const qint64 allowedMs = maxMs();
    while (kills < kKills && clock.elapsed() < allowedMs) {
        QProcess helper;
        helper.setProcessEnvironment(Fixture::helperEnvironment(home, QStringLiteral("Polier"),
                                                                QStringLiteral("BAUSTELLE")));
        helper.start(Fixture::helperProgram(), {QStringLiteral("saveloop"), file});
        QByteArray output;
        while (!output.contains("opened ") && helper.waitForReadyRead(30000))
            output += helper.readAllStandardOutput();
        QVERIFY2(output.contains("opened "), output.constData());

        QThread::msleep(random.bounded(120));
        ::kill(pid_t(helper.processId()), SIGKILL);
        QVERIFY(helper.waitForFinished(30000));
        output += helper.readAllStandardOutput();
        QVERIFY2(helper.exitStatus() == QProcess::CrashExit, output.constData());
        ++kills;

        const Progress progress = parse(output);
        killsInSaves += progress.killedInSave ? 1 : 0;
        const QString round = QStringLiteral("round %1, seed %2, helper said:\n%3")
                                  .arg(kills)
                                  .arg(seed)
                                  .arg(QString::fromLocal8Bit(output.right(300)));
        const int count = Fixture::defectCount(file);
        if (count != progress.saved && count != progress.underWay) {
            // Cut off between two steps: then the newest backup is the intact old state.
            int backups = 0;
            const QString backup = PLVBackupFiles::newestIntactBackup(file, &backups);
            const int backupCount = Fixture::defectCount(backup);
            QVERIFY2(backupCount == progress.saved || backupCount == progress.underWay,
                     qPrintable(QStringLiteral("project file has %1 defects, newest intact "
                                               "backup %2; %3")
                                    .arg(count)
                                    .arg(backupCount)
                                    .arg(round)));
            ++fromBackup;
        }

        // Every other round the program meets the leftover working copy of the killed
        // instance; otherwise another user does, and opens the project file afresh.
        const bool viaLeftover = kills % 2 == 0;
        qputenv("USERNAME", viaLeftover ? "Polier" : "Bauleiter");
        qputenv("COMPUTERNAME", "BAUSTELLE");
        PLVProject project;
        PLVMessageBoxAnswerer answerer;
        answerer.enqueueButtonText(QStringLiteral("Backup wiederherstellen"));
        bool showGenericError = false;
        QVERIFY2(project.openProject(file, &showGenericError),
                 qPrintable(answerer.summary() + QLatin1Char('\n') + round));
        for (const PLVMessageBoxAnswerer::Box& box : answerer.boxes()) {
            QVERIFY2(box.title == QStringLiteral("Datei öffnen")
                         || box.title == QStringLiteral("Beschädigte Datenbank-Datei")
                         || box.title == QStringLiteral("Backup wiederherstellen"),
                     qPrintable(answerer.summary() + QLatin1Char('\n') + round));
        }
        project.defectModel()->fetchAll();
        const int opened = project.defectModel()->rowCount();
        if (viaLeftover)
            QVERIFY2(opened >= progress.saved, qPrintable(round));
        else
            QVERIFY2(opened == Fixture::defectCount(file), qPrintable(round));
        QVERIFY(project.closeProject());
        QVERIFY(!QFileInfo::exists(workingCopy));
    }
    qputenv("USERNAME", userName);
    qputenv("COMPUTERNAME", computerName);
    qInfo("%d kills in %lld ms, %d of them during a save or compaction, %d needed the backup "
          "(seed %u)",
          kills, clock.elapsed(), killsInSaves, fromBackup, seed);
    QVERIFY2(kills >= 100, "too few rounds in the time allowed");
    QVERIFY2(killsInSaves >= kills / 4, "too few kills fell into a save");
}

PLV_REGISTER_TEST(TestPLVProjectCrashSafety)
#include "TestPLVProjectCrashSafety.moc"
