#include "PLVUpdatePages.h"
#include "PLVUpdateResultDialog.h"
#include "VCRegistry.h"
#include "VCTestSupport.h"
#include "VCTextFiles.h"
#include "VCUpdateCheck.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QUrl>

namespace {

// Marks "no such file" in the rows, both as a starting state and as an expected result. It is
// compared by content, so no test file may really hold this text.
const QByteArray kMissing("<missing>");
// The installed side of most comparisons: Plenvo at 2.0 and Velbrin at 5.1. A server list has to
// differ from these lines to be announced.
const QByteArray kInstalled("Plenvo: 2.0\r\nVelbrin: 5.1\r\n");
// The line break after the address matters: the row with the same address and no line break
// expects config.txt to be reported as invalid.
const QByteArray kConfig("127.0.0.1/updates/versions.txt\r\n\r\n");

// The parent of both possible data folders, "Update" for the other programs and "Zorvane
// Plenvo/Update" for this product. init deletes it with everything in it.
QString organisationDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/Zorvane - Software");
}

QSettings applicationSettings()
{
    // QSettings cannot be copied, so the object is built directly in the return statement and the
    // caller receives that very object.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                     QStringLiteral("Zorvane - Software"), QStringLiteral("Zorvane Plenvo"));
}

// Returns void because QVERIFY leaves the function with a plain return. A failed write is recorded
// as a test failure, but only this helper is left at that point, not the calling test.
void setFile(const QString& path, const QByteArray& content)
{
    if (content == kMissing)
        QFile::remove(path);
    else
        QVERIFY(writeWholeFile(path, content));
}

// The reverse of setFile: a null result becomes kMissing, while an empty file stays an empty
// array, so a row can tell a deleted file from an emptied one.
QByteArray fileContent(const QString& path)
{
    const QByteArray content = readWholeFile(path);
    return content.isNull() ? kMissing : content;
}

}

// Records the web pages the program asks the desktop to open.
class VCUrlCatcher : public QObject
{
    Q_OBJECT
public:
    // In the order of opening; init empties it so that pages from an earlier row do not count.
    QList<QUrl> opened;
public slots:
    // Has to stay a slot with this name and a QUrl argument, since QDesktopServices calls it
    // through the name given to setUrlHandler.
    void open(const QUrl& url) { opened << url; }
};

// The update checker's run: command line, language, data folder, version comparison, and whole
// runs against a loopback server with their dialogs answered and their files checked.
class TestVCUpdateCheck : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once before the first test and cleanupTestCase once after the
    // last, but init before every test function and again before each of its rows.
    void initTestCase();
    void cleanupTestCase();
    void init();

    void commandLineModes_data();
    void commandLineModes();
    void languageFromInstallerAndSettings_data();
    void languageFromInstallerAndSettings();
    void dataFolderFallsBackToProgramFolder_data();
    void dataFolderFallsBackToProgramFolder();
    void compareAnnouncesExactDifferences_data();
    void compareAnnouncesExactDifferences();
    void compareKeepsToTheLimits();
    void runShowsResultAndRemembersChoices_data();
    void runShowsResultAndRemembersChoices();
    void runSpeaksTheInstallationLanguage();

private:
    // Registered as URL handler by address, so it is a member and lives as long as the test
    // object.
    VCUrlCatcher m_urls;
};

void TestVCUpdateCheck::initTestCase()
{
    // Handlers are kept per scheme, so http and https are each registered; a page with an
    // unregistered scheme would go to the real desktop.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_urls, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_urls, "open");
}

void TestVCUpdateCheck::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

void TestVCUpdateCheck::init()
{
    // A row of the data folder test leaves a plain file in place of this folder. removeRecursively
    // does not delete a file, and mkpath would then fail, so the file goes first. On a real folder
    // this call fails without effect.
    QFile::remove(organisationDataFolder());
    QDir(organisationDataFolder()).removeRecursively();
    // The application makes its own data folder; the checker expects it.
    QDir().mkpath(organisationDataFolder() + QStringLiteral("/Zorvane Plenvo"));
    // Clearing drops installer markers and diary settings left by earlier rows, which would
    // otherwise decide the language of the next one.
    QSettings registry(registryStandInFile(), QSettings::IniFormat);
    registry.clear();
    QSettings settings = applicationSettings();
    settings.clear();
    m_urls.opened.clear();
}

void TestVCUpdateCheck::commandLineModes_data()
{
    // The rows pin down an uneven rule: -s counts only as the first option and also as a prefix,
    // while -pv counts at any position, even that of the program path, but must match whole.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("product");
    QTest::addColumn<bool>("automatic");

    QTest::newRow("start by the application") << QStringList{"vercheck", "-s", "-pv"} << true
                                              << true;
    QTest::newRow("Help menu") << QStringList{"vercheck", "-pv"} << true << false;
    // Here -pv takes the first option's place, so -s is not looked at and the run is manual. The
    // first row has the same two options the other way round and is automatic.
    QTest::newRow("-pv first then -s is manual") << QStringList{"vercheck", "-pv", "-s"} << true
                                                 << false;
    QTest::newRow("only the first option counts for -s")
        << QStringList{"vercheck", "-x", "-s"} << false << false;
    QTest::newRow("-s as a prefix") << QStringList{"vercheck", "-silent"} << false << true;
    QTest::newRow("-pv must match whole") << QStringList{"vercheck", "-s", "-pvx"} << false
                                          << true;
    QTest::newRow("program path counts for -pv") << QStringList{"-pv"} << true << false;
    QTest::newRow("no arguments") << QStringList{"vercheck"} << false << false;
}

void TestVCUpdateCheck::commandLineModes()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, product);
    QFETCH(bool, automatic);
    // Both start as the opposite of the expected value, so the row fails if parseCommandLine
    // leaves either of them unwritten.
    bool isProduct = !product;
    bool isAutomatic = !automatic;
    parseCommandLine(arguments, &isProduct, &isAutomatic);
    QCOMPARE(isProduct, product);
    QCOMPARE(isAutomatic, automatic);
}

// The language column is the one plenvo speaks with the same settings on the same system (its
// "Language" value, else the system's language; German for any language it does not speak),
// wherever no installer recorded another.
void TestVCUpdateCheck::languageFromInstallerAndSettings_data()
{
    // The result is 1 for German, 2 for English and 3 for Spanish. An invalid QVariant means that
    // the value is not stored at all, which is not the same as storing an empty one.
    QTest::addColumn<QString>("system");  // the system locale, as LANG names it
    QTest::addColumn<QVariant>("installerMarker");
    QTest::addColumn<bool>("product");
    QTest::addColumn<QVariant>("appLanguage");
    QTest::addColumn<QVariant>("velbrinLanguage");
    QTest::addColumn<int>("language");

    const QVariant none;
    // A fresh profile: the program speaks the system's language.
    QTest::newRow("fresh profile, German system") << "de_DE" << none << true << none << none << 1;
    QTest::newRow("fresh profile, British system") << "en_GB" << none << true << none << none
                                                   << 2;
    QTest::newRow("fresh profile, American system") << "en_US" << none << true << none << none
                                                    << 2;
    QTest::newRow("fresh profile, Spanish system") << "es_ES" << none << true << none << none
                                                   << 3;
    QTest::newRow("fresh profile, Mexican system") << "es_MX" << none << true << none << none
                                                   << 3;
    QTest::newRow("fresh profile, bare C system") << "C" << none << true << none << none << 1;
    QTest::newRow("fresh profile, French system") << "fr_FR" << none << true << none << none
                                                  << 1;
    // The language dialog's choice outweighs the system's language.
    QTest::newRow("application English on a German system") << "de_DE" << none << true
                                                             << QVariant(31) << none << 2;
    QTest::newRow("application Spanish on a British system") << "en_GB" << none << true
                                                             << QVariant(111) << none << 3;
    // The diary's setting is English here, yet the result is German: for this product Velbrin's
    // value plays no part.
    QTest::newRow("application German on an American system")
        << "en_US" << none << true << QVariant(42) << QVariant(31) << 1;
    // A stored language that is not spoken gives German at once; it does not fall back to the
    // Spanish system.
    QTest::newRow("application French (not spoken) on a Spanish system")
        << "es_ES" << none << true << QVariant(85) << none << 1;
    // The installer's record outweighs both.
    QTest::newRow("installer German beats settings") << "en_GB" << QVariant(123377) << true
                                                     << QVariant(31) << none << 1;
    QTest::newRow("installer English") << "de_DE" << QVariant(958356) << true << none << none
                                       << 2;
    QTest::newRow("installer Spanish, settings English not read")
        << "en_GB" << QVariant(543910) << true << QVariant(31) << none << 3;
    // A marker that is not one of the known numbers is treated as if there were none, so the
    // application's setting decides, and the system's language if that is missing too.
    QTest::newRow("unknown marker goes on to settings") << "de_DE" << QVariant(7) << true
                                                        << QVariant(111) << none << 3;
    QTest::newRow("unknown marker goes on to the system") << "en_GB" << QVariant(7) << true
                                                          << none << none << 2;
    // 0xE9F94 is 958356, the English marker of the row above, so text with a 0x prefix has to be
    // read as the same number.
    QTest::newRow("marker written as text in hex") << "de_DE" << QVariant("0xE9F94") << true
                                                   << none << none << 2;
    // The other programs of the family follow the construction diary's setting.
    QTest::newRow("other programs: diary English 51") << "de_DE" << none << false
                                                      << QVariant(111) << QVariant(51) << 2;
    QTest::newRow("other programs: diary English 55") << "de_DE" << none << false << none
                                                      << QVariant(55) << 2;
    QTest::newRow("other programs: diary Spanish 54") << "de_DE" << none << false << none
                                                      << QVariant(54) << 3;
    // Neither the British system nor the application's Spanish setting counts for the other
    // programs; without the diary's value they speak German.
    QTest::newRow("other programs: no diary key") << "en_GB" << none << false << QVariant(111)
                                                  << none << 1;
}

void TestVCUpdateCheck::languageFromInstallerAndSettings()
{
    QFETCH(QString, system);
    QFETCH(QVariant, installerMarker);
    QFETCH(bool, product);
    QFETCH(QVariant, appLanguage);
    QFETCH(QVariant, velbrinLanguage);
    QFETCH(int, language);
    {
        // The block ends before determineLanguage is called because QSettings writes its changes
        // at the latest when destroyed; the checker opens the stores anew and has to find the
        // values there.
        QSettings registry(registryStandInFile(), QSettings::IniFormat);
        // Registry names do not depend on case.
        if (installerMarker.isValid())
            registry.setValue("software/Microsoft/Windows/CurrentVersion/MultiSettings/LOG",
                              installerMarker);
        // Only the name of the last part differs in case from row to row in practice; this key is
        // the one read when product is false.
        if (velbrinLanguage.isValid())
            registry.setValue("Software/Zorvane - Software/Velbrin/language", velbrinLanguage);
        QSettings settings = applicationSettings();
        // What plenvo writes at every start, before it starts the checker.
        settings.setValue("Messages/showFilterUncheckMsgOnce", true);
        if (appLanguage.isValid())
            settings.setValue("Language", appLanguage);
    }
    QCOMPARE(determineLanguage(product, QLocale(system)), language);
}

void TestVCUpdateCheck::dataFolderFallsBackToProgramFolder_data()
{
    // init has made the organisation's folder and the application's folder inside it, but no
    // Update folder. Each row changes that state and names the folder expected, where "<program>"
    // stands for the temporary program folder, whose path is not known yet.
    QTest::addColumn<bool>("product");
    QTest::addColumn<QString>("replaced");  // this folder is removed ...
    QTest::addColumn<bool>("byFile");       // ... and a file put in its place
    QTest::addColumn<QString>("expected");

    QTest::newRow("this product") << true << "" << false
                                  << "/Zorvane - Software/Zorvane Plenvo/Update";
    QTest::newRow("other programs") << false << "" << false << "/Zorvane - Software/Update";
    // createFolder makes only the last folder of a path, so without "Zorvane Plenvo" the Update
    // folder cannot be made and the program folder is used.
    QTest::newRow("application folder missing") << true << "/Zorvane - Software/Zorvane Plenvo"
                                                << false << "<program>";
    QTest::newRow("file in place of the organisation folder")
        << false << "/Zorvane - Software" << true << "<program>";
    // Nothing exists at this path before the row, so removing does nothing and the file is simply
    // put where the folder would go.
    QTest::newRow("file in place of Update") << false << "/Zorvane - Software/Update" << true
                                             << "<program>";
}

void TestVCUpdateCheck::dataFolderFallsBackToProgramFolder()
{
    QFETCH(bool, product);
    QFETCH(QString, replaced);
    QFETCH(bool, byFile);
    QFETCH(QString, expected);
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!replaced.isEmpty()) {
        // The folder has to go first, since a file cannot be written at the path of an existing
        // folder.
        QDir(base + replaced).removeRecursively();
        if (byFile)
            QVERIFY(writeWholeFile(base + replaced, "x"));
    }

    QTemporaryDir program;
    const QString folder = determineDataFolder(product, program.path());
    if (expected == QLatin1String("<program>")) {
        QCOMPARE(folder, program.path());
    } else {
        // The name alone is not enough: determineDataFolder must also have made the folder,
        // because the run writes its files there.
        QCOMPARE(folder, base + expected);
        QVERIFY(QFileInfo(folder).isDir());
    }
}

void TestVCUpdateCheck::compareAnnouncesExactDifferences_data()
{
    QTest::addColumn<QByteArray>("installed");
    QTest::addColumn<QByteArray>("server");
    QTest::addColumn<QByteArray>("known");
    QTest::addColumn<bool>("product");
    QTest::addColumn<QByteArray>("updates");

    QTest::newRow("same version: nothing") << kInstalled << QByteArray("Plenvo: 2.0\r\n")
                                           << kMissing << true << QByteArray();
    // The texts after the colons are taken as they stand, blank included. "Plenvo: 2.0" gives the
    // key, "\t " and " 2.0", hence two blanks before the number, and " 2.1" follows "\t Update: "
    // in the same way.
    QTest::newRow("newer version") << kInstalled << QByteArray("Velbrin: 5.0\nPlenvo: 2.1\n")
                                   << kMissing << true
                                   << QByteArray("Plenvo\t  2.0\t Update:  2.1\r\n");
    // Versions are compared as text for equality, not by size, so 1.9 against 2.0 is a difference
    // like any other.
    QTest::newRow("older server version is announced too")
        << kInstalled << QByteArray("Plenvo: 1.9") << kMissing << true
        << QByteArray("Plenvo\t  2.0\t Update:  1.9\r\n");
    // " 2.0" and "2.0" differ by the blank, so the same number is announced; the missing blank
    // also shows in the output.
    QTest::newRow("missing blank after colon differs")
        << kInstalled << QByteArray("Plenvo:2.0\r\n") << kMissing << true
        << QByteArray("Plenvo\t  2.0\t Update: 2.0\r\n");
    // Both programs have new versions, but without -pv the Plenvo line is left out and Velbrin
    // alone is announced.
    QTest::newRow("other programs only without -pv")
        << kInstalled << QByteArray("Plenvo: 3.0\r\nVelbrin: 5.2\r\n") << kMissing << false
        << QByteArray("Velbrin\t  5.1\t Update:  5.2\r\n");
    QTest::newRow("product name anywhere in the line")
        << QByteArray("Plenvo Viewer: 1\r\nVelbrin: 5.1\r\n")
        << QByteArray("Velbrin: 5.2\r\nPlenvo Viewer: 2\r\n") << kMissing << true
        << QByteArray("Plenvo Viewer\t  1\t Update:  2\r\n");
    // A leading semicolon, a leading blank, "MacOS" in the name and a missing colon each keep an
    // installed line out, although the first three have a differing partner on the server.
    QTest::newRow("ignored installed lines")
        << QByteArray("; Plenvo: 1\r\n Plenvo: 1\r\nPlenvo MacOS: 1\r\nPlenvo 1\r\n\r\n")
        << QByteArray("; Plenvo: 2\r\n Plenvo: 2\r\nPlenvo MacOS: 2\r\nPlenvo 1\r\n") << kMissing
        << true << QByteArray();
    // The bare "Plenvo" line matches the key first and ends the search. It has no version to
    // compare, so the good line after it is not reached.
    QTest::newRow("server line without colon announces nothing")
        << kInstalled << QByteArray("Plenvo\r\nPlenvo: 2.1\r\n") << kMissing << true
        << QByteArray();
    QTest::newRow("unknown program on the server") << kInstalled << QByteArray("Plenvo X: 9\r\n")
                                                   << kMissing << true << QByteArray();
    // A difference from the installed version is kept back when the known file holds the very same
    // line; with 2.2 on the server, as in the next row, it is announced again.
    QTest::newRow("known version not announced again")
        << kInstalled << QByteArray("Plenvo: 2.1\r\n") << QByteArray("Plenvo: 2.1\r\n") << true
        << QByteArray();
    QTest::newRow("newer than the known version")
        << kInstalled << QByteArray("Plenvo: 2.2\r\n") << QByteArray("Plenvo: 2.1\r\n") << true
        << QByteArray("Plenvo\t  2.0\t Update:  2.2\r\n");
    QTest::newRow("known file without this program")
        << kInstalled << QByteArray("Plenvo: 2.1\r\n") << QByteArray("Velbrin: 5.1\r\n") << true
        << QByteArray("Plenvo\t  2.0\t Update:  2.1\r\n");
    // Seventeen filler lines push Plenvo to the eighteenth place, so the new version is cut off by
    // splitLines before the comparison starts.
    QTest::newRow("server lines beyond the 17th are not read")
        << kInstalled << QByteArray(QByteArray("x: 1\n").repeated(17) + "Plenvo: 2.1\n")
        << kMissing << true << QByteArray();
}

void TestVCUpdateCheck::compareAnnouncesExactDifferences()
{
    QFETCH(QByteArray, installed);
    QFETCH(QByteArray, server);
    QFETCH(QByteArray, known);
    QFETCH(bool, product);
    QFETCH(QByteArray, updates);
    // A null pointer stands for "no known file", so kMissing itself is split but not passed on.
    // The list has to be a named variable because compareVersions receives its address.
    const QList<QByteArray> knownLines = splitLines(known, '\n', kMaxKnownLines);
    QCOMPARE(compareVersions(splitLines(installed, '\n', kMaxInstalledLines),
                             splitLines(server, '\n', kMaxServerLines),
                             known == kMissing ? nullptr : &knownLines, product),
             updates);
}

void TestVCUpdateCheck::compareKeepsToTheLimits()
{
    // Twenty programs with long names: every announced line and the whole list stay in bounds.
    QByteArray installed;
    QByteArray server;
    // With i = 0 the key has 38 characters, and the line uncut would be 38 + 4 + 10 + 301 + 2 =
    // 355 bytes long with its \r\n. All twenty lines are therefore made to run into the limit.
    for (int i = 0; i < 20; ++i) {
        const QByteArray key = "Plenvo " + QByteArray::number(i) + QByteArray(30, 'k');
        installed += key + ": 1\n";
        server += key + ": " + QByteArray(300, 'v') + "\n";
    }
    // A maximum of 30 is given instead of kMaxServerLines, so that all twenty programs reach the
    // comparison and the size of the list is the limit that stops it.
    const QList<QByteArray> serverLines = splitLines(server, '\n', 30);
    const QByteArray updates = compareVersions(splitLines(installed, '\n', kMaxInstalledLines),
                                               serverLines, nullptr, true);
    QVERIFY(updates.size() <= kMaxUpdateList);
    const QList<QByteArray> lines = updates.split('\n');
    // As many full lines as fit are expected, with no part of a further one. The 1 is for the
    // empty piece that split returns after the last line feed.
    QCOMPARE(lines.size(), kMaxUpdateList / kMaxAnnouncedLine + 1);
    for (const QByteArray& line : lines.mid(0, lines.size() - 1)) {
        // split removes the line feed, which the 1 puts back. The \r checked next shows that a
        // line is shortened in its text and keeps its line end.
        QCOMPARE(line.size() + 1, kMaxAnnouncedLine);
        QVERIFY(line.endsWith('\r'));
    }

    // A key longer than the limit is no program name.
    const QByteArray longKey = "Plenvo" + QByteArray(kMaxKeyLength, 'k');
    QCOMPARE(compareVersions({longKey + ": 1"}, {longKey + ": 2"}, nullptr, true), QByteArray());
}

void TestVCUpdateCheck::runShowsResultAndRemembersChoices_data()
{
    // Each row gives the files and the server's reply before the run, the answer to the dialog,
    // and what must be left afterwards. The dialog is 101 for updates, 102 for a failure, 103 for
    // up to date and 0 when none may appear.
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QByteArray>("versions");
    QTest::addColumn<QByteArray>("reply");  // kMissing: nobody listens
    QTest::addColumn<QByteArray>("knownBefore");
    QTest::addColumn<QByteArray>("msg1Before");
    QTest::addColumn<QByteArray>("msg2Before");
    QTest::addColumn<QString>("action");  // none, ok, update, cancel, close; "+" ticks the box
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("knownAfter");
    QTest::addColumn<QByteArray>("msg1After");
    QTest::addColumn<QByteArray>("msg2After");
    QTest::addColumn<bool>("pageOpened");

    const QByteArray none = kMissing;
    // The content that switches a dialog off. The rows with "old" in msg2.txt and "x" in msg1.txt
    // still show their dialogs, so it is the text that counts and not the mere existence of the
    // file.
    const QByteArray no = "no messages";
    const QByteArray newer = vcOkReply("Plenvo: 2.1\r\nVelbrin: 5.1\r\n");
    const QByteArray same = vcOkReply("Plenvo: 2.0\r\n");
    // Read back from the text field, so the line ends in a line feed alone and not in the \r\n
    // that compareVersions writes.
    const QString updateText = "Plenvo\t  2.0\t Update:  2.1\n";
    // A failed connection cannot be told apart further, so these three possible reasons are shown
    // together; a server that does answer wrongly gives just one of them.
    const QString noConnection = "- Es wurde keine Internet-Verbindung gefunden.\n"
                                 "- Der Update-Server ist nicht erreichbar.\n"
                                 "- Die Server-Datei ist ungültig.\n";

    // Updates dialog.
    QTest::newRow("update ticked: stores the list, opens the page, clears the messages")
        << "-s -pv" << kConfig << kInstalled << newer << none << no << no << "+update" << 101
        << updateText << 0 << QByteArray("Plenvo: 2.1\r\nVelbrin: 5.1\r\n") << none << none
        << true;
    // What is stored is the whole list from the server, Velbrin line included, and not only the
    // programs that were announced.
    QTest::newRow("cancel ticked stores the list without the page")
        << "-s -pv" << kConfig << kInstalled << newer << none << none << none << "+cancel" << 101
        << updateText << 0 << QByteArray("Plenvo: 2.1\r\nVelbrin: 5.1\r\n") << none << none
        << false;
    // Closing the window does not store the list even with the box ticked, so the old known file
    // stays. msg1.txt is still removed, since an automatic run that announces updates clears the
    // messages whichever way it is answered.
    QTest::newRow("close ticked keeps the known list")
        << "-s -pv" << kConfig << kInstalled << newer << QByteArray("Plenvo: 1.5\r\n") << no
        << none << "+close" << 101 << updateText << 0 << QByteArray("Plenvo: 1.5\r\n") << none
        << none << false;
    QTest::newRow("known version not announced again: no dialog at all")
        << "-s -pv" << kConfig << kInstalled << newer << QByteArray("Plenvo: 2.1\r\n") << none
        << none << "none" << 0 << "" << 0 << QByteArray("Plenvo: 2.1\r\n") << none << none
        << false;
    // With the box unticked the page opens but the known file keeps 2.1, so 2.2 will be announced
    // again by the next automatic run.
    QTest::newRow("newer than the known version is announced")
        << "-s -pv" << kConfig << kInstalled << vcOkReply("Plenvo: 2.2\r\n")
        << QByteArray("Plenvo: 2.1\r\n") << none << none << "update" << 101
        << "Plenvo\t  2.0\t Update:  2.2\n" << 0 << QByteArray("Plenvo: 2.1\r\n") << none << none
        << true;
    // The known file already holds 2.1 and would silence an automatic run; that the dialog appears
    // shows that a manual run does not read it.
    QTest::newRow("manual: known file not read, nothing written")
        << "-pv" << kConfig << kInstalled << newer << QByteArray("Plenvo: 2.1\r\n") << no << no
        << "cancel" << 101 << updateText << 0 << QByteArray("Plenvo: 2.1\r\n") << no << no
        << false;

    // Up-to-date dialog.
    QTest::newRow("up to date ticked writes msg2")
        << "-s -pv" << kConfig << kInstalled << same << none << none << none << "+ok" << 103
        << "Ihr Plenvo ist auf dem aktuellen Stand." << 0 << none << none << no << false;
    QTest::newRow("up to date unticked deletes msg2")
        << "-s -pv" << kConfig << kInstalled << same << none << none << QByteArray("old") << "ok"
        << 103 << "Ihr Plenvo ist auf dem aktuellen Stand." << 0 << none << none << none << false;
    // Silence after a good comparison gives exit code 0, whereas a failure silenced by msg1.txt,
    // further down, gives -1.
    QTest::newRow("up to date switched off by msg2")
        << "-s -pv" << kConfig << kInstalled << same << none << none << no << "none" << 0 << ""
        << 0 << none << none << no << false;
    // Without -pv the files lie in the other data folder and the heading speaks of all programs
    // instead of Plenvo.
    QTest::newRow("manual up to date ignores msg2, other programs")
        << "-x" << kConfig << kInstalled << vcOkReply("Velbrin: 5.1\r\n") << none << none << no
        << "ok" << 103 << "Ihre Programme sind auf dem aktuellen Stand." << 0 << none << none
        << no << false;

    // Failure dialog.
    QTest::newRow("no server: three lines together, manual despite -s later")
        << "-pv -s" << kConfig << kInstalled << none << none << no << none << "ok" << 102
        << noConnection << 0 << none << no << none << false;
    // The only case here with an exit code other than 0: the failure was not shown to anyone. Once
    // a dialog has shown it, the run ends with 0.
    QTest::newRow("failure switched off by msg1")
        << "-s -pv" << kConfig << kInstalled << none << none << no << none << "none" << 0 << ""
        << -1 << none << no << none << false;
    QTest::newRow("failure unticked deletes msg1")
        << "-s -pv" << kConfig << kInstalled << none << none << QByteArray("x") << none << "ok"
        << 102 << noConnection << 0 << none << none << none << false;
    QTest::newRow("files missing, ticked writes msg1")
        << "-s" << kMissing << kMissing << newer << none << none << none << "+ok" << 102
        << "- Die Datei 'config.txt' fehlt im Programmordner.\n"
           "- Die Datei 'versions.txt' fehlt im Programmordner.\n"
        << 0 << none << no << none << false;
    // The request goes out before the file is judged, so the server counts one connection, yet the
    // good reply is not used and config.txt is the only complaint.
    QTest::newRow("one-line config: request tried, then invalid")
        << "-pv" << QByteArray("127.0.0.1/updates/versions.txt") << kInstalled << newer << none
        << none << none << "ok" << 102 << "- Die Datei 'config.txt' ist ungültig.\n" << 0 << none
        << none << none << false;
    QTest::newRow("missing versions.txt still asks the server")
        << "-pv" << kConfig << kMissing << newer << none << none << none << "ok" << 102
        << "- Die Datei 'versions.txt' fehlt im Programmordner.\n" << 0 << none << none << none
        << false;
    // The body would announce version 3, but without 200 OK in the reply it is not looked at.
    QTest::newRow("server without 200 OK")
        << "-pv" << kConfig << kInstalled << QByteArray("HTTP/1.0 404 Not Found\r\n\r\nPlenvo: 3")
        << none << none << none << "ok" << 102 << "- Der Update-Server ist nicht erreichbar.\n"
        << 0 << none << none << none << false;
    // The list begins after the empty line that ends an HTTP header. That line is missing here, so
    // there is no list although the status is good.
    QTest::newRow("reply without header end")
        << "-pv" << kConfig << kInstalled << QByteArray("HTTP/1.0 200 OK\r\nPlenvo: 3\r\n") << none
        << none << none << "ok" << 102 << "- Die Server-Datei ist ungültig.\n" << 0 << none
        << none << none << false;
}

void TestVCUpdateCheck::runShowsResultAndRemembersChoices()
{
    QFETCH(QString, arguments);
    QFETCH(QByteArray, config);
    QFETCH(QByteArray, versions);
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, knownBefore);
    QFETCH(QByteArray, msg1Before);
    QFETCH(QByteArray, msg2Before);
    QFETCH(QString, action);
    QFETCH(int, dialog);
    QFETCH(QString, text);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, knownAfter);
    QFETCH(QByteArray, msg1After);
    QFETCH(QByteArray, msg2After);
    QFETCH(bool, pageOpened);

    // "vercheck" takes the place of the program path, so the first word of the row becomes the
    // first option, where -s is looked for.
    const QStringList args = QStringList{"vercheck"} + arguments.split(' ');
    bool product = false;
    bool automatic = false;
    parseCommandLine(args, &product, &automatic);

    QTemporaryDir program;
    setFile(program.filePath("config.txt"), config);
    setFile(program.filePath("versions.txt"), versions);
    // Called before the run so that the Update folder exists and can be filled. It needs the same
    // product flag as the run, or the files would be put where the run does not look.
    const QString data = determineDataFolder(product, program.path());
    setFile(data + "/versions_known.txt", knownBefore);
    setFile(data + "/msg1.txt", msg1Before);
    setFile(data + "/msg2.txt", msg2Before);

    int port = 0;
    {
        // Takes a free port and gives it up again at the end of the block, so rows without a reply
        // have a port where nothing listens.
        VCTestServer probe{QByteArray()};
        port = probe.port();
    }
    QScopedPointer<VCTestServer> server;
    if (reply != kMissing) {
        server.reset(new VCTestServer(reply));
        port = server->port();
    }

    // Stays 0 when no result dialog appears, which is the value such rows expect.
    int shownKind = 0;
    QString shownText;
    bool checkBoxShown = false;
    // Declared after the variables the callback refers to, and therefore destroyed before them.
    QObject guard;
    // Set up before the run, because runUpdateCheck returns only once its dialog has been
    // answered.
    vcWhenDialogShown(
        &guard,
        [&](QDialog* shown) {
            auto* result = qobject_cast<PLVUpdateResultDialog*>(shown);
            // Any other dialog is dismissed so that the run can end; shownKind remains 0, and a
            // row waiting for a result dialog then fails.
            if (!result) {
                shown->reject();
                return;
            }
            shownKind = result->kind();
            // The up-to-date dialog has its message in the heading, the other two in the text
            // field.
            auto* field = result->findChild<QTextEdit*>(
                result->kind() == PLVUpdateResultDialog::UpToDate ? "teHeading" : "teText");
            shownText = field ? field->toPlainText() : QString();
            auto* box = result->findChild<QCheckBox*>("cbDontShow");
            // Asks whether the box would be visible with the dialog shown, so the answer does not
            // depend on the state of the window itself.
            checkBoxShown = box->isVisibleTo(result);
            QString what = action;
            // The box is ticked before the button is pressed, since pressing it ends the dialog.
            // "+cancel" becomes a tick followed by "cancel".
            if (what.startsWith('+')) {
                box->setChecked(true);
                what.remove(0, 1);
            }
            const char* button = what == "update" ? "pbUpdate"
                                 : what == "cancel" ? "pbCancel"
                                                    : "pbOk";
            // A dialog in a "none" row is unexpected but is closed all the same, so the row fails
            // at the comparison of its kind instead of waiting for an answer.
            if (what == "close" || what == "none")
                result->close();
            else
                QTest::mouseClick(result->findChild<QPushButton*>(button), Qt::LeftButton);
        });

    QCOMPARE(runUpdateCheck(args, program.path(), port), exitCode);
    QCOMPARE(shownKind, dialog);
    QCOMPARE(shownText, text);
    // The box is offered in automatic runs only; a manual run neither reads nor writes the files
    // it stands for.
    QCOMPARE(checkBoxShown, dialog != 0 && automatic);
    if (server && config != kMissing)
        QVERIFY2(server->connections() == 1, "the request is sent whenever config.txt exists");
    // Without config.txt there is no address to ask, so even a listening server must not be
    // contacted.
    if (server && config == kMissing)
        QCOMPARE(server->connections(), 0);
    QCOMPARE(fileContent(data + "/versions_known.txt"), knownAfter);
    QCOMPARE(fileContent(data + "/msg1.txt"), msg1After);
    QCOMPARE(fileContent(data + "/msg2.txt"), msg2After);
    // The German page and texts are expected because init leaves no recorded language and no row
    // sets one.
    if (pageOpened)
        QCOMPARE(m_urls.opened, QList<QUrl>{QUrl(PLVUpdatePages::german)});
    else
        QVERIFY(m_urls.opened.isEmpty());
}

void TestVCUpdateCheck::runSpeaksTheInstallationLanguage()
{
    {
        // Spanish by the installer's marker, as in the language rows. The block closes the
        // settings before the run so that the value is in the file when the checker reads it.
        QSettings registry(registryStandInFile(), QSettings::IniFormat);
        registry.setValue("Software/Microsoft/Windows/CurrentVersion/MultiSettings/Log", 543910);
    }
    QTemporaryDir program;
    setFile(program.filePath("config.txt"), kConfig);
    setFile(program.filePath("versions.txt"), kInstalled);
    VCTestServer server(vcOkReply("Plenvo: 2.1\r\n"));

    QString checkBoxText;
    QObject guard;
    vcWhenDialogShown(&guard, [&](QDialog* shown) {
        // The text is fetched before the click, as the dialog is finished by it. The ampersand
        // compared below marks the shortcut key and is part of the text.
        checkBoxText = shown->findChild<QCheckBox*>("cbDontShow")->text();
        QTest::mouseClick(shown->findChild<QPushButton*>("pbUpdate"), Qt::LeftButton);
    });
    QCOMPARE(runUpdateCheck({"vercheck", "-s", "-pv"}, program.path(), server.port()), 0);
    QCOMPARE(checkBoxText, QString("&No mostrar este aviso de nuevo"));
    // The language has to reach the choice of the page as well as the dialog's texts.
    QCOMPARE(m_urls.opened, QList<QUrl>{QUrl(PLVUpdatePages::spanish)});
}

// Both classes with Q_OBJECT, VCUrlCatcher and the test, are defined in this source file, so the
// one generated .moc included below serves them both.
VC_REGISTER_TEST(TestVCUpdateCheck)
#include "TestVCUpdateCheck.moc"
