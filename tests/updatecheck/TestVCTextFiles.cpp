/*
 * Checks the text and file helpers the update checker builds on, using short byte strings and real
 * files in temporary folders. The splitting and key tests run once per row of their _data
 * function. The file tests write with writeWholeFile and read back with readWholeFile, so a fault
 * in either shows up. Tests that need files make their own QTemporaryDir, so no state is shared
 * and the order of the tests does not matter.
 */
#include "VCTestSupport.h"
#include "VCTextFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The update checker's line splitting, key matching and file helpers.
class TestVCTextFiles : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a test with its rows by name: the function with the suffix _data runs first,
    // then the test once per row.
    void splitLinesKeepsLinesAsWritten_data();
    void splitLinesKeepsLinesAsWritten();
    void keysEqualUpToDelimiter_data();
    void keysEqualUpToDelimiter();
    void findLineByKeyFindsFirstMatch();
    void readWholeFileIsByteExact();
    void createFolderReportsWhatItFound();
    void writeAndDeleteFiles();
};

void TestVCTextFiles::splitLinesKeepsLinesAsWritten_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<QList<QByteArray>>("lines");

    using L = QList<QByteArray>;
    QTest::newRow("empty text is one empty line") << QByteArray("") << 5 << L{""};
    QTest::newRow("no line feed") << QByteArray("host/v.txt") << 5 << L{"host/v.txt"};
    QTest::newRow("two line feeds make three lines")
        << QByteArray("a\nb\n") << 5 << L{"a", "b", ""};
    QTest::newRow("carriage return before line feed dropped")
        << QByteArray("a:1\r\nb:2\r\n") << 5 << L{"a:1", "b:2", ""};
    QTest::newRow("lone carriage return kept") << QByteArray("a\rb\nc") << 5 << L{"a\rb", "c"};
    QTest::newRow("blank after colon kept") << QByteArray("Plenvo: 2.0 \n") << 5
                                            << L{"Plenvo: 2.0 ", ""};
    QTest::newRow("rest beyond the maximum ignored")
        << QByteArray("1\n2\n3\n4\n5") << 3 << L{"1", "2", "3"};
}

void TestVCTextFiles::splitLinesKeepsLinesAsWritten()
{
    QFETCH(QByteArray, text);
    QFETCH(int, maxLines);
    QFETCH(QList<QByteArray>, lines);
    QCOMPARE(splitLines(text, '\n', maxLines), lines);
}

void TestVCTextFiles::keysEqualUpToDelimiter_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<bool>("equal");

    QTest::newRow("same key, other versions") << QByteArray("Plenvo:1") << QByteArray("Plenvo:2")
                                              << true;
    // A text without the delimiter is all key, so "Plenvo" equals the part of "Plenvo: 1" before
    // its colon.
    QTest::newRow("key against a bare key") << QByteArray("Plenvo: 1") << QByteArray("Plenvo")
                                            << true;
    QTest::newRow("prefix is not equal") << QByteArray("Plenvo:1") << QByteArray("Plenvo X:1")
                                         << false;
    QTest::newRow("case counts") << QByteArray("plenvo:1") << QByteArray("Plenvo:1") << false;
    QTest::newRow("blanks count") << QByteArray("Plenvo :1") << QByteArray("Plenvo:1") << false;
}

void TestVCTextFiles::keysEqualUpToDelimiter()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(bool, equal);
    QCOMPARE(keysEqual(a, b, ':'), equal);
    QCOMPARE(keysEqual(b, a, ':'), equal);
}

void TestVCTextFiles::findLineByKeyFindsFirstMatch()
{
    const QList<QByteArray> lines{"Velbrin: 3.1", "Plenvo: 1.0", "Plenvo: 2.0"};
    // Indexes 1 and 2 both carry the key and the lower one is returned. A mere prefix of a key
    // gives -1, as an empty list does.
    QCOMPARE(findLineByKey(lines, "Plenvo"), 1);
    QCOMPARE(findLineByKey(lines, "Plenv"), -1);
    QCOMPARE(findLineByKey({}, "Plenvo"), -1);
}

void TestVCTextFiles::readWholeFileIsByteExact()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("versions.txt");
    // The length is explicit because the constructor would otherwise stop at the NUL byte: 9
    // characters, \r\n and the three bytes \xe4, \x00 and x make 14.
    const QByteArray bytes("Plenvo: 1\r\n\xe4\x00x", 14);
    QVERIFY(writeWholeFile(path, bytes));
    QCOMPARE(readWholeFile(path), bytes);

    // An empty file reads as empty but not null; null is kept for files that cannot be read.
    QVERIFY(writeWholeFile(path, QByteArray()));
    const QByteArray empty = readWholeFile(path);
    QVERIFY(!empty.isNull());
    QVERIFY(empty.isEmpty());

    QVERIFY(readWholeFile(dir.filePath("missing.txt")).isNull());
    QVERIFY(readWholeFile(dir.path()).isNull());
    // The file name alone has kMaxPathLength characters, so the whole path is over the limit for
    // writing and reading.
    const QString tooLong = dir.path() + QLatin1Char('/') + QString(kMaxPathLength, 'x');
    QVERIFY(!writeWholeFile(tooLong, "x"));
    QVERIFY(readWholeFile(tooLong).isNull());
}

void TestVCTextFiles::createFolderReportsWhatItFound()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("Update");
    // The result tells the cases apart: 0 for a folder just made, 1 for one already there, 2 for a
    // file in its place.
    QCOMPARE(createFolder(folder), 0);
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(createFolder(folder), 1);

    const QString file = dir.filePath("taken");
    QVERIFY(writeWholeFile(file, "x"));
    QCOMPARE(createFolder(file), 2);
    // Only the last folder is made: a missing parent fails.
    QCOMPARE(createFolder(dir.filePath("missing/Update")), 3);
}

void TestVCTextFiles::writeAndDeleteFiles()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("msg1.txt");
    QVERIFY(writeWholeFile(path, "no messages"));
    QVERIFY(writeWholeFile(path, "x"));
    QCOMPARE(readWholeFile(path), QByteArray("x"));
    QVERIFY(deleteFile(path));
    QVERIFY(!QFile::exists(path));
    // Deleting a file that is already gone counts as success, so callers need not check first.
    QVERIFY(deleteFile(path));
}

// The class with Q_OBJECT is defined in this source file, so the generated .moc has to be included
// after it.
VC_REGISTER_TEST(TestVCTextFiles)
#include "TestVCTextFiles.moc"
