/*
 * Starts the built vercheck binary as a child process and checks the traces it leaves: exit code,
 * a file whose content must stay, the HTTP request and the folders it made. Each data row
 * describes a starting state; the test function builds it in two temporary folders, one for the
 * program and one as home, then runs the program and compares. Rows without a server use an
 * address that fails at once; rows with one need loopback port 80 and are skipped when it cannot
 * be bound. A run that does not end in time counts as showing a dialog.
 */
#include "VCTestSupport.h"
#include "VCTextFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The real vercheck program, copied into a temporary program folder and run with a temporary
// home: exit codes and the folders and files of runs that end without a dialog.
class TestVercheckProgram : public QObject
{
    Q_OBJECT

private slots:
    void runsWithoutDialog_data();
    void runsWithoutDialog();
};

void TestVercheckProgram::runsWithoutDialog_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<bool>("server");        // a server on port 80 answers
    QTest::addColumn<bool>("appDataFolder");  // the application made its own data folder
    QTest::addColumn<QString>("dataFolder");  // below the per-user data folder, or <program>
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("installed");  // the server offers Plenvo 2.1

    // A dotted address that is none: the request fails at once, without any network.
    QTest::newRow("failure message switched off, this product")
        << "-s -pv" << false << true << "Zorvane - Software/Zorvane Plenvo/Update" << "msg1.txt"
        << QByteArray("no messages") << 255
        << QByteArray("Plenvo: 2.0\r\n");
    // Without -pv the choices are expected in the folder above the product's own, so msg1.txt has
    // to lie there to silence the message.
    QTest::newRow("failure message switched off, other programs")
        << "-s" << false << true << "Zorvane - Software/Update" << "msg1.txt"
        << QByteArray("no messages") << 255
        << QByteArray("Plenvo: 2.0\r\n");
    QTest::newRow("no application folder: choices in the program folder")
        << "-s -pv" << false << false << "<program>" << "msg1.txt" << QByteArray("no messages")
        << 255 << QByteArray("Plenvo: 2.0\r\n");
    // Installed 2.0 is older than the offered 2.1, yet versions_known.txt already lists 2.1, so
    // there is nothing to announce and the run ends with 0.
    QTest::newRow("known versions and nothing new")
        << "-s -pv" << true << true << "Zorvane - Software/Zorvane Plenvo/Update"
        << "versions_known.txt" << QByteArray("Plenvo: 2.1\r\n") << 0
        << QByteArray("Plenvo: 2.0\r\n");
    QTest::newRow("up-to-date message switched off")
        << "-s -pv" << true << true << "Zorvane - Software/Zorvane Plenvo/Update" << "msg2.txt"
        << QByteArray("no messages") << 0 << QByteArray("Plenvo: 2.1\r\n");
}

void TestVercheckProgram::runsWithoutDialog()
{
    QFETCH(QString, arguments);
    QFETCH(bool, server);
    QFETCH(bool, appDataFolder);
    QFETCH(QString, dataFolder);
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, installed);

    QScopedPointer<VCTestServer> updateServer;
    if (server) {
        updateServer.reset(new VCTestServer(
            "HTTP/1.0 200 OK\r\n\r\nPlenvo: 2.1\r\nVelbrin: 5.1\r\n", 80));
        // Ports below 1024 usually need extra rights, so a failed bind says nothing about vercheck
        // and must not fail the test.
        if (!updateServer->isListening())
            QSKIP("port 80 is not free for a test server here");
    }

    QTemporaryDir home;
    QTemporaryDir program;
    const QString binary = program.filePath("vercheck");
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/vercheck", binary));
    QVERIFY(writeWholeFile(program.filePath("config.txt"),
                           server ? "127.0.0.1/updates/versions.txt\n\n" : "9.bad/versions.txt\n\n"));
    QVERIFY(writeWholeFile(program.filePath("versions.txt"), installed + "Velbrin: 5.1\r\n"));
    const QString dataHome = home.filePath(".local/share");
    if (appDataFolder)
        QVERIFY(QDir().mkpath(dataHome + "/Zorvane - Software/Zorvane Plenvo"));
    const QString data = dataFolder == "<program>" ? program.path() : dataHome + '/' + dataFolder;
    QVERIFY(QDir().mkpath(data));
    QVERIFY(writeWholeFile(data + '/' + file, content));

    // The child inherits the whole environment, so library paths keep working; the home folders
    // and the platform plugin are replaced.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("XDG_DATA_HOME", dataHome);
    environment.insert("XDG_CONFIG_HOME", home.filePath(".config"));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(binary, arguments.split(' '));
    QVERIFY(process.waitForStarted());
    if (!process.waitForFinished(20000)) {
        // Kill and wait again, so that the QProcess is not destroyed while its child still runs.
        process.kill();
        process.waitForFinished();
        QFAIL("vercheck did not end: it shows a dialog");
    }
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), exitCode);
    QCOMPARE(readWholeFile(data + '/' + file), content);
    if (server)
        QCOMPARE(updateServer->request(),
                 QByteArray("GET /updates/versions.txt HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n"));
    // In the rows with both conditions the set-up has already made this folder. The comparison
    // matters for the other two rows, where the program must not create it.
    QCOMPARE(QFileInfo::exists(dataHome + "/Zorvane - Software/Zorvane Plenvo/Update"),
             appDataFolder && arguments.contains("-pv"));
}

VC_REGISTER_TEST(TestVercheckProgram)
#include "TestVercheckProgram.moc"
