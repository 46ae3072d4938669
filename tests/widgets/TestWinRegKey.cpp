/*
 * Drives WinRegKey mostly by writing through one key object and reading back through another, so
 * that a value has to survive in the store and not just in the object. Without the Windows
 * registry, init() deletes the INI files of both roots before each test function and each data
 * row, which gives every row an empty store. The tests share no members, only those files and the
 * two key paths. writeIni() and readIni() go around the layer, so the file format can be checked
 * apart from the code that produces it.
 */
#include "PLVTestRegistry.h"
#include "WinRegKey.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

// The registry layer as the program and the update checker use it; without the Windows
// registry it works on the INI files in the temporary configuration folder of the test run.
class TestWinRegKey : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();

    void readsValuesWrittenThroughTheLayer_data();
    void readsValuesWrittenThroughTheLayer();
    void failures_data();
    void failures();
    void createMakesAMissingKey();
    void keyOpenedForReadingRefusesWrites();
    void closeAndReopen();
    void iniFileIsSharedWithTheUpdateChecker();
    void readsFilesWrittenByQSettings();

private:
    static void writeIni(HKEY root, const QByteArray& text);
    static QByteArray readIni(HKEY root);
};

namespace {
// Paths below a root, without the root's name. Both turn up unchanged as section names in the INI
// text that iniFileIsSharedWithTheUpdateChecker() expects.
const QString kAppKey = QStringLiteral("Software\\Zorvane - Software\\Zorvane Plenvo");
const QString kMarkerKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\MultiSettings");
}

// The result of remove() is ignored because a file that does not exist yet is the normal case, for
// instance before the first test.
void TestWinRegKey::init()
{
#ifndef _WIN32
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
        QFile::remove(WinRegKey::iniFilePath(root));
#endif
}

// Runs once after the last test. init() only runs ahead of tests, so without this call the files
// of the last one would stay behind.
void TestWinRegKey::cleanupTestCase()
{
    init();
}

// Replaces the whole file. It is opened without the Text flag, so the line ends in text reach the
// disk as given, "\r\n" included.
void TestWinRegKey::writeIni(HKEY root, const QByteArray& text)
{
#ifndef _WIN32
    const QString path = WinRegKey::iniFilePath(root);
    // QFile::open() creates a file but no folders, and a test may get here before the layer has
    // written anything.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
#else
    Q_UNUSED(root)
    Q_UNUSED(text)
#endif
}

// Gives the raw bytes for exact comparison. If the file cannot be opened the result is an empty
// array, the same as for an empty file.
QByteArray TestWinRegKey::readIni(HKEY root)
{
#ifndef _WIN32
    QFile file(WinRegKey::iniFilePath(root));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
#else
    Q_UNUSED(root)
    return QByteArray();
#endif
}

// Apart from the plain row, the texts are ones a simple name=value line could lose or change:
// backslashes, quotes, separators, outer blanks, line breaks and characters outside ASCII.
void TestWinRegKey::readsValuesWrittenThroughTheLayer_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "Zorvane Plenvo";
    QTest::newRow("empty") << "";
    QTest::newRow("path with backslashes") << "C:\\Programme\\Zorvane\\Plenvo";
    QTest::newRow("comma, semicolon, quotes") << "a, b; \"c\"";
    QTest::newRow("blanks at the ends") << "  eingerückt ";
    QTest::newRow("line breaks and tab") << "eins\nzwei\r\n\tdrei";
    QTest::newRow("umlauts and euro") << "Mängelliste für Ärzte 5 €";
    // The longest text expected to come back; failures_data() holds the other side of the limit,
    // where 200 characters give ERROR_MORE_DATA.
    QTest::newRow("199 characters fit") << QString(199, 'x');
}

void TestWinRegKey::readsValuesWrittenThroughTheLayer()
{
    QFETCH(QString, text);
    {
        // The inner scope destroys the writing key before the reading one is opened.
        WinRegKey key;
        QCOMPARE(key.create(HKEY_CURRENT_USER, kAppKey), ERROR_SUCCESS);
        QCOMPARE(key.path(), kAppKey);
        QCOMPARE(key.writeDword("language", 111), ERROR_SUCCESS);
        QCOMPARE(key.writeString("InstallPath", text), ERROR_SUCCESS);
        QCOMPARE(key.writeDword("Big", 4000000000u), ERROR_SUCCESS);
    }
    WinRegKey key;
    QCOMPARE(key.open(HKEY_CURRENT_USER, kAppKey), ERROR_SUCCESS);
    // Names compare without regard to case, as in the registry.
    QCOMPARE(key.queryDword("Language"), 111);
    // 4000000000 is above the int maximum of 2147483647, so the same 32 bits come back as
    // 4000000000 - 4294967296 = -294967296.
    QCOMPARE(key.queryDword("big"), int(4000000000u));
    // Starts with a different text, so a query that reports success without filling in the value
    // is noticed, even in the row with the empty text.
    QString value = "alt";
    QCOMPARE(key.queryString("installpath", value), ERROR_SUCCESS);
    QCOMPARE(value, text);
    QCOMPARE(key.readString("InstallPath"), text);
    QVERIFY(!key.readString("InstallPath").isNull());

    // Writing again replaces the value and keeps the others.
    WinRegKey writer;
    // The upper-case path must lead to the existing key and not to a second one; the checks below
    // read through the key opened earlier under the original spelling.
    QCOMPARE(writer.create(HKEY_CURRENT_USER, kAppKey.toUpper()), ERROR_SUCCESS);
    QCOMPARE(writer.writeDword("LANGUAGE", 31), ERROR_SUCCESS);
    // key was opened before this write, so an open key has to see later changes instead of a copy
    // taken at open().
    QCOMPARE(key.queryDword("language"), 31);
    QCOMPARE(key.readString("InstallPath"), text);
}

// Results are int columns, hence the casts here and in failures(): QCOMPARE wants both sides to
// have the same type.
void TestWinRegKey::failures_data()
{
    QTest::addColumn<QString>("subKey");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("doOpen");
    QTest::addColumn<int>("openResult");
    QTest::addColumn<int>("queryResult");
    const QString app = kAppKey;
    // After the failed open there is no key to query, so the second result is an invalid handle
    // and not a missing file.
    QTest::newRow("missing key") << app + "\\Fehlt" << "language" << true
                                 << int(ERROR_FILE_NOT_FOUND) << int(ERROR_INVALID_HANDLE);
    QTest::newRow("missing value") << app << "Fehlt" << true << int(ERROR_SUCCESS)
                                   << int(ERROR_FILE_NOT_FOUND);
    QTest::newRow("300 characters do not fit") << app << "Long" << true << int(ERROR_SUCCESS)
                                               << int(ERROR_MORE_DATA);
    QTest::newRow("200 characters do not fit") << app << "Edge" << true << int(ERROR_SUCCESS)
                                               << int(ERROR_MORE_DATA);
    // The value exists, but nothing is opened. openResult is not compared in this row because
    // doOpen is false.
    QTest::newRow("no key opened") << app << "language" << false << int(ERROR_SUCCESS)
                                   << int(ERROR_INVALID_HANDLE);
}

// Each row starts from the same three stored values and then fails in its own way. The three read
// methods must agree: queryString() reports the error, readString() gives an empty text and
// queryDword() gives 0.
void TestWinRegKey::failures()
{
    QFETCH(QString, subKey);
    QFETCH(QString, name);
    QFETCH(bool, doOpen);
    QFETCH(int, openResult);
    QFETCH(int, queryResult);
    {
        WinRegKey writer;
        QCOMPARE(writer.create(HKEY_CURRENT_USER, kAppKey), ERROR_SUCCESS);
        QCOMPARE(writer.writeDword("language", 111), ERROR_SUCCESS);
        QCOMPARE(writer.writeString("Long", QString(300, 'x')), ERROR_SUCCESS);
        QCOMPARE(writer.writeString("Edge", QString(200, 'x')), ERROR_SUCCESS);
    }
    WinRegKey key;
    if (doOpen)
        QCOMPARE(int(key.open(HKEY_CURRENT_USER, subKey)), openResult);
    // A failed query must leave the caller's text alone, also for ERROR_MORE_DATA, where a cut-off
    // text would be conceivable.
    QString value = "unverändert";
    QCOMPARE(int(key.queryString(name, value)), queryResult);
    QCOMPARE(value, QStringLiteral("unverändert"));
    QCOMPARE(key.readString(name), QStringLiteral(""));
    // QCOMPARE treats a null and an empty QString as equal, so this needs its own check.
    QVERIFY(!key.readString(name).isNull());
    QCOMPARE(key.queryDword(name), 0);
}

void TestWinRegKey::createMakesAMissingKey()
{
    // Two levels are missing here, so create() has to make "Neu" as well as "Tiefer".
    const QString subKey = kAppKey + "\\Neu\\Tiefer";
    WinRegKey probe;
    QCOMPARE(probe.open(HKEY_CURRENT_USER, subKey), ERROR_FILE_NOT_FOUND);
    QCOMPARE(probe.handle(), HKEY());
    {
        WinRegKey key;
        QCOMPARE(key.create(HKEY_CURRENT_USER, subKey), ERROR_SUCCESS);
        QVERIFY(key.handle() != HKEY());
    }
    // The new key and the keys above it exist now, even without any value.
    for (const QString& path : {subKey, kAppKey + "\\neu", kAppKey})
        QCOMPARE(probe.open(HKEY_CURRENT_USER, path), ERROR_SUCCESS);
    // "Ne" is only the beginning of "Neu". Paths must match by whole components, not by leading
    // characters.
    QCOMPARE(probe.open(HKEY_CURRENT_USER, kAppKey + "\\Ne"), ERROR_FILE_NOT_FOUND);
    // Creating it again changes nothing.
    const QByteArray before = readIni(HKEY_CURRENT_USER);
    // The comparison below is on the file's bytes, so even a reordering would show. Under Windows
    // readIni() is empty both times.
    WinRegKey again;
    QCOMPARE(again.create(HKEY_CURRENT_USER, subKey), ERROR_SUCCESS);
    QCOMPARE(readIni(HKEY_CURRENT_USER), before);
}

void TestWinRegKey::keyOpenedForReadingRefusesWrites()
{
    // The key has to exist first, since open() does not create one. creator stays open with write
    // access while reader is refused, so the right to write belongs to the object and not to the
    // key.
    WinRegKey creator;
    QCOMPARE(creator.create(HKEY_CURRENT_USER, kMarkerKey), ERROR_SUCCESS);
    WinRegKey reader;
    QCOMPARE(reader.open(HKEY_CURRENT_USER, kMarkerKey), ERROR_SUCCESS);
    QCOMPARE(reader.writeDword("Log", 958356), ERROR_ACCESS_DENIED);
    // The refused write must leave nothing behind; a missing value reads as 0.
    QCOMPARE(reader.queryDword("Log"), 0);
    WinRegKey closed;
    QCOMPARE(closed.writeDword("Log", 958356), ERROR_INVALID_HANDLE);
}

// Closing is allowed in any state: on a key never opened, on an open one and again on a closed
// one. Each time the result is success.
void TestWinRegKey::closeAndReopen()
{
    WinRegKey key;
    QCOMPARE(key.close(), ERROR_SUCCESS);
    QCOMPARE(key.path(), QString());
    QVERIFY(key.path().isNull());
    QCOMPARE(key.create(HKEY_CURRENT_USER, kMarkerKey), ERROR_SUCCESS);
    QCOMPARE(key.writeDword("Log", 543910), ERROR_SUCCESS);
    QCOMPARE(key.close(), ERROR_SUCCESS);
    QCOMPARE(key.handle(), HKEY());
    QCOMPARE(key.close(), ERROR_SUCCESS);
    QCOMPARE(key.queryDword("Log"), 0);
    // Opening another key lets go of the first one.
    QCOMPARE(key.open(HKEY_CURRENT_USER, kMarkerKey), ERROR_SUCCESS);
    // The failed open still releases the first key. Log is stored as 543910, yet the object must
    // read 0 afterwards instead of falling back on its old key.
    QCOMPARE(key.open(HKEY_CURRENT_USER, "Software\\Fehlt"), ERROR_FILE_NOT_FOUND);
    QCOMPARE(key.handle(), HKEY());
    QCOMPARE(key.queryDword("Log"), 0);
}

void TestWinRegKey::iniFileIsSharedWithTheUpdateChecker()
{
#ifdef _WIN32
    QSKIP("The Windows registry holds the values.");
#else
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QCOMPARE(WinRegKey::iniFilePath(HKEY_CURRENT_USER),
             config + "/Zorvane - Software/registry/HKEY_CURRENT_USER.ini");
    QCOMPARE(WinRegKey::iniFilePath(HKEY_LOCAL_MACHINE),
             config + "/Zorvane - Software/registry/HKEY_LOCAL_MACHINE.ini");
    // A root the layer does not know has no file, and opening a key below it reports an invalid
    // handle, not a missing key.
    QCOMPARE(WinRegKey::iniFilePath(HKEY(12345)), QString());
    WinRegKey unknownRoot;
    QCOMPARE(unknownRoot.open(HKEY(12345), kAppKey), ERROR_INVALID_HANDLE);

    // What the layer writes is what the update checker reads.
    {
        WinRegKey key;
        QCOMPARE(key.create(HKEY_CURRENT_USER, kMarkerKey), ERROR_SUCCESS);
        QCOMPARE(key.writeDword("Log", 958356), ERROR_SUCCESS);
        // The same object moves on to a second key without close(), and the values of the first
        // must still reach the file.
        QCOMPARE(key.create(HKEY_CURRENT_USER, kAppKey), ERROR_SUCCESS);
        QCOMPARE(key.writeDword("language", 111), ERROR_SUCCESS);
        QCOMPARE(key.writeString("Path", "C:\\Plenvo"), ERROR_SUCCESS);
    }
    // Compares every byte: numbers stand bare, texts are quoted with backslashes doubled
    // (C:\Plenvo becomes "C:\\Plenvo"), and an empty line ends each section.
    QCOMPARE(readIni(HKEY_CURRENT_USER),
             QByteArray("[Software\\Microsoft\\Windows\\CurrentVersion\\MultiSettings]\n"
                        "Log=958356\n\n"
                        "[Software\\Zorvane - Software\\Zorvane Plenvo]\n"
                        "language=111\n"
                        "Path=\"C:\\\\Plenvo\"\n\n"));

    // And a file written by hand (or by the update checker's tests) reads as well.
    writeIni(HKEY_LOCAL_MACHINE,
             "; Windows build\r\n"
             "[SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion]\r\n"
             "CurrentBuild = 19045\r\n"
             "ProductName=Windows 10 Pro\r\n");
    WinRegKey machine;
    QCOMPARE(machine.open(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion"),
             ERROR_SUCCESS);
    QCOMPARE(machine.readString("CurrentBuild"), QStringLiteral("19045"));
    // The file keeps no types, so 19045 reads as text and as a number, while a text that is no
    // number reads as 0.
    QCOMPARE(machine.queryDword("CurrentBuild"), 19045);
    QCOMPARE(machine.readString("ProductName"), QStringLiteral("Windows 10 Pro"));
    QCOMPARE(machine.queryDword("ProductName"), 0);
#endif
}

void TestWinRegKey::readsFilesWrittenByQSettings()
{
#ifdef _WIN32
    QSKIP("The Windows registry holds the values.");
#else
    {
        // QSettings writes its changes at the latest when destroyed, so the scope must end before
        // the layer opens the file.
        QSettings settings(WinRegKey::iniFilePath(HKEY_CURRENT_USER), QSettings::IniFormat);
        // QSettings makes only the first path part a section. This becomes [Software] with the
        // entry Microsoft\Windows\CurrentVersion\MultiSettings\Log, so the layer must find the key
        // although its path is split between section and entry name.
        settings.setValue("Software/Microsoft/Windows/CurrentVersion/MultiSettings/Log", 543910);
        settings.setValue("Software/Zorvane - Software/Zorvane Plenvo/language", 31);
        settings.setValue("Software/Zorvane - Software/Zorvane Plenvo/Text", "a, b");
    }
    WinRegKey key;
    QCOMPARE(key.open(HKEY_CURRENT_USER, kMarkerKey), ERROR_SUCCESS);
    QCOMPARE(key.queryDword("Log"), 543910);
    QCOMPARE(key.open(HKEY_CURRENT_USER, kAppKey), ERROR_SUCCESS);
    QCOMPARE(key.queryDword("language"), 31);
    QCOMPARE(key.readString("Text"), QStringLiteral("a, b"));

    // QSettings reads what the layer writes.
    QCOMPARE(key.create(HKEY_CURRENT_USER, kAppKey), ERROR_SUCCESS);
    QCOMPARE(key.writeDword("language", 111), ERROR_SUCCESS);
    // Unquoted, the comma would make QSettings read a list and the semicolon would start a
    // comment, so the text tests quoting and escaping together.
    QCOMPARE(key.writeString("Text", "x; \"y\", z\\w"), ERROR_SUCCESS);
    QSettings settings(WinRegKey::iniFilePath(HKEY_CURRENT_USER), QSettings::IniFormat);
    QCOMPARE(settings.value("Software/Zorvane - Software/Zorvane Plenvo/language").toInt(), 111);
    QCOMPARE(settings.value("Software/Zorvane - Software/Zorvane Plenvo/Text").toString(),
             QStringLiteral("x; \"y\", z\\w"));
    // This value came from the first QSettings object; the layer's writes to the other key must
    // have kept it.
    QCOMPARE(settings.value("Software/Microsoft/Windows/CurrentVersion/MultiSettings/Log").toInt(),
             543910);
#endif
}

PLV_REGISTER_TEST(TestWinRegKey)
#include "TestWinRegKey.moc"
