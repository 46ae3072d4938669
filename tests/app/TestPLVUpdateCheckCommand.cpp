/*
 * Tests the update check that the main window starts, using a small HTTP server on the local
 * machine and a temporary program folder. init gives every data row a fresh window and folder. The
 * network cases then lay out files, start the check with that folder and a URL, and look at the
 * message boxes, the recorded requests and the arguments written by a shell script in the
 * checker's place. Page selection is tested separately, from stored values and without a request.
 */
#include "PLVGlobals.h"
#include "PLVMainWindow.h"
#include "PLVProject.h"
#include "PLVShellSettings.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"
#include "PLVUpdateCheckCommand.h"
#include "PLVUpdatePages.h"
#include "WinRegKey.h"

#include <QFile>
#include <QNetworkReply>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Answers every request on 127.0.0.1 with a fixed status and records the request lines.
class StatusServer : public QObject
{
public:
    explicit StatusServer(int status) : m_status(status)
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            // The socket is also the context object, so this handler disappears together with its
            // connection.
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                const QByteArray request = socket->readAll();
                // Keeps the text before the first carriage return, for example GET /plenvo/update/
                // HTTP/1.1.
                requests << QString::fromLatin1(request.left(request.indexOf('\r')));
                socket->write(QStringLiteral("HTTP/1.0 %1 Status\r\nContent-Length: 0\r\n\r\n")
                                  .arg(m_status)
                                  .toLatin1());
                // Qt closes the socket only after pending bytes are written, so the answer queued
                // above still goes out.
                socket->disconnectFromHost();
            });
        });
        // No port is given, so the system picks a free one; url() reads it back and is usable only
        // after this call.
        m_server.listen(QHostAddress::LocalHost);
    }

    QUrl url() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/plenvo/update/").arg(m_server.serverPort()));
    }

    QStringList requests;

private:
    QTcpServer m_server;
    int m_status;
};

}

// The Help menu's update check: files in the program folder, the page of the user's language,
// the probe and the start of the update checker.
class TestPLVUpdateCheckCommand : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void onlyTheFirstMissingFileIsReported_data();
    void onlyTheFirstMissingFileIsReported();
    void pageFollowsMarkerThenLanguage_data();
    void pageFollowsMarkerThenLanguage();
    void failedProbeShowsItsMessage_data();
    void failedProbeShowsItsMessage();
    void answeredProbeStartsTheCheckerWithPv();

private:
    void writeFiles(const QStringList& names);
    // Runs the check against url and waits for its answer.
    void runAndWait(const QUrl& url);

    std::unique_ptr<PLVMainWindow> m_window;
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestPLVUpdateCheckCommand::init()
{
    // QSignalSpy in runAndWait stores the signal's argument and needs this pointer type known to
    // the meta-type system.
    qRegisterMetaType<QNetworkReply*>();
    // Qt Test calls init before each data row, so a language or marker stored by one row cannot
    // decide the next; the row "nothing stored" depends on that.
    QSettings().clear();
    QFile::remove(WinRegKey::iniFilePath(HKEY_CURRENT_USER));
    m_window.reset(new PLVMainWindow);
    g_mainWindow = m_window.get();
    m_folder.reset(new QTemporaryDir);
}

void TestPLVUpdateCheckCommand::cleanup()
{
    m_window.reset();
    // The global is a plain pointer that owns nothing, so it would dangle once the window is gone.
    g_mainWindow = nullptr;
    m_folder.reset();
}

void TestPLVUpdateCheckCommand::writeFiles(const QStringList& names)
{
    // Names other than the program's become empty files, as their presence is enough for these
    // tests.
    for (const QString& name : names) {
        QFile file(m_folder->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (name == PLVUpdateCheckCommand::programFileName()) {
            // A stand-in that records its arguments.
            file.write(QStringLiteral("#!/bin/sh\necho \"$@\" > '%1'\n")
                           .arg(m_folder->filePath(QStringLiteral("arguments.txt")))
                           .toUtf8());
            // Without the execute bit the system would refuse to start the script as a program.
            file.setPermissions(file.permissions() | QFileDevice::ExeUser);
        }
    }
}

void TestPLVUpdateCheckCommand::onlyTheFirstMissingFileIsReported_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("named");

    QTest::newRow("all missing") << QStringList() << "'vercheck'";
    // Two files are absent here but only config.txt is expected, which pins the order of the
    // lookup: vercheck, config.txt, versions.txt.
    QTest::newRow("config and versions missing") << QStringList{"vercheck"} << "'config.txt'";
    QTest::newRow("versions missing") << QStringList{"vercheck", "config.txt"}
                                      << "'versions.txt'";
}

void TestPLVUpdateCheckCommand::onlyTheFirstMissingFileIsReported()
{
    QFETCH(QStringList, present);
    QFETCH(QString, named);

    writeFiles(present);
    StatusServer server(200);
    PLVMessageBoxAnswerer answerer;
    m_window->startUpdateCheck(m_folder->path(), server.url());
    // Runs the event loop for a while, so that a request sent despite the missing file would reach
    // the server and show up in the last check.
    QTest::qWait(200);
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().first().title, QStringLiteral("Update Test"));
    QVERIFY2(answerer.boxes().first().text.contains(named), qPrintable(answerer.summary()));
    QVERIFY(answerer.boxes().first().text.contains(m_folder->path()));
    QVERIFY(server.requests.isEmpty());
}

void TestPLVUpdateCheckCommand::pageFollowsMarkerThenLanguage_data()
{
    // In both number columns -1 means that the row stores no such value.
    QTest::addColumn<int>("marker");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("page");

    const QString german = PLVUpdatePages::german;
    const QString english = PLVUpdatePages::english;
    const QString spanish = PLVUpdatePages::spanish;
    // The marker wins over the language: 543910 gives the Spanish page, although language 31
    // without a marker gives the English one.
    QTest::newRow("spanish installation, english language") << 543910 << 31 << spanish;
    QTest::newRow("english installation, spanish language") << 958356 << 111 << english;
    // An unknown marker does not hand over to the language: with marker 0, language 111 gives
    // Spanish, but with 7 the page is German.
    QTest::newRow("other marker keeps the default") << 7 << 111 << german;
    QTest::newRow("no marker, german") << -1 << 42 << german;
    QTest::newRow("no marker, english") << -1 << 31 << english;
    QTest::newRow("marker 0, spanish") << 0 << 111 << spanish;
    QTest::newRow("nothing stored") << -1 << -1 << german;
}

void TestPLVUpdateCheckCommand::pageFollowsMarkerThenLanguage()
{
    QFETCH(int, marker);
    QFETCH(int, language);
    QFETCH(QString, page);

    // 0 passes this condition and is really written, so a stored 0 and an absent key are tested as
    // separate cases.
    if (marker >= 0) {
        WinRegKey key;
        QCOMPARE(key.create(HKEY_CURRENT_USER,
                            "Software\\Microsoft\\Windows\\CurrentVersion\\MultiSettings"),
                 ERROR_SUCCESS);
        QCOMPARE(key.writeDword("Log", static_cast<quint32>(marker)), ERROR_SUCCESS);
    }
    if (language >= 0)
        PLVShellSettings::setLanguage(language);
    QCOMPARE(PLVUpdateCheckCommand::chooseUpdatePage(), QUrl(page));

    // Reading never creates the marker key.
    if (marker < 0) {
        WinRegKey key;
        QVERIFY(key.open(HKEY_CURRENT_USER,
                         "Software\\Microsoft\\Windows\\CurrentVersion\\MultiSettings")
                != ERROR_SUCCESS);
    }
}

void TestPLVUpdateCheckCommand::runAndWait(const QUrl& url)
{
    m_window->startUpdateCheck(m_folder->path(), url);
    // Both lookups go by parent: the command must be a child of the window and the manager a child
    // of the command, already when startUpdateCheck returns.
    auto* command = m_window->findChild<PLVUpdateCheckCommand*>();
    QVERIFY(command);
    auto* manager = command->findChild<QNetworkAccessManager*>();
    QVERIFY(manager);
    // The spy is attached after the start; this relies on the answer being delivered only when
    // wait() runs the event loop.
    QSignalSpy finished(manager, &QNetworkAccessManager::finished);
    QVERIFY(finished.wait(5000));
}

void TestPLVUpdateCheckCommand::failedProbeShowsItsMessage_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("textStart");

    QTest::newRow("not found") << 404 << "Der Updateserver ist nicht erreichbar.";
    QTest::newRow("redirect is not followed") << 302 << "Der Updateserver ist nicht erreichbar.";
    // Status 0 is never sent; it selects the port without a listener, where a different message is
    // expected than for a server that answers.
    QTest::newRow("closed port") << 0 << "Die Prüfung auf Updates ist eine Internetverbindung";
}

void TestPLVUpdateCheckCommand::failedProbeShowsItsMessage()
{
    QFETCH(int, status);
    QFETCH(QString, textStart);

    writeFiles({"vercheck", "config.txt", "versions.txt"});
    QUrl url;
    // Declared outside the branches so that the server keeps listening until the test ends.
    std::unique_ptr<StatusServer> server;
    if (status == 0) {
        // A port nobody listens on: taken, then given back.
        QTcpServer probe;
        // The probe is destroyed at the end of this block, which frees the port before the check
        // connects to it.
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        url = QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(probe.serverPort()));
    } else {
        server.reset(new StatusServer(status));
        url = server->url();
    }
    PLVMessageBoxAnswerer answerer;
    runAndWait(url);
    // The box may appear only after the spy has seen the signal, so the macro keeps polling
    // instead of comparing once.
    QTRY_COMPARE(answerer.count(), 1);
    QVERIFY2(answerer.boxes().first().text.startsWith(textStart), qPrintable(answerer.summary()));
    QVERIFY(!QFile::exists(m_folder->filePath("arguments.txt")));
    // The answer released the manager.
    QTRY_VERIFY(!m_window->findChild<QNetworkAccessManager*>());
}

void TestPLVUpdateCheckCommand::answeredProbeStartsTheCheckerWithPv()
{
    writeFiles({"vercheck", "config.txt", "versions.txt"});
    StatusServer server(200);
    PLVMessageBoxAnswerer answerer;
    runAndWait(server.url());
    QCOMPARE(server.requests, QStringList{"GET /plenvo/update/ HTTP/1.1"});
    // The detached stand-in writes its arguments when it runs.
    QTRY_VERIFY(QFileInfo(m_folder->filePath("arguments.txt")).size() > 0);
    // Opened only once it has content, because the shell's redirection creates the file empty
    // before echo fills it.
    QFile arguments(m_folder->filePath("arguments.txt"));
    QVERIFY(arguments.open(QIODevice::ReadOnly));
    QCOMPARE(arguments.readAll().trimmed(), QByteArray("-pv"));
    QCOMPARE(answerer.count(), 0);
}

PLV_REGISTER_TEST(TestPLVUpdateCheckCommand)
#include "TestPLVUpdateCheckCommand.moc"
