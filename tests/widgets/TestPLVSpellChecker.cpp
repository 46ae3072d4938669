#include "PLVSpellChecker.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestPLVSpellChecker : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void realDictionaries_data();
    void realDictionaries();
    void encodingComesFromHunspell_data();
    void encodingComesFromHunspell();
    void unknownEncodingFailsWithoutCrash();
    void unreadableFilesFail_data();
    void unreadableFilesFail();
    void addedWordIsStoredAndLoadedAgain();
    void userDictionaryWithEmptyLinesLoadsEveryWord();
    void ignoredWordLastsOnlyThisRun();
    void emptyUserDictionaryPathWritesNothing();
    void unwritableUserDictionaryWarnsAndKeepsWord();

private:
    QString writeDictionary(const QByteArray& affix, const QByteArray& words);

    QScopedPointer<QTemporaryDir> m_dir;
};

namespace {

QString programDictionary(const QString& name)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../Dictionaries/") + name;
}

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}

void TestPLVSpellChecker::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

QString TestPLVSpellChecker::writeDictionary(const QByteArray& affix, const QByteArray& words)
{
    const QString base = m_dir->filePath(QStringLiteral("test"));
    QFile aff(base + QStringLiteral(".aff"));
    QFile dic(base + QStringLiteral(".dic"));
    if (!aff.open(QIODevice::WriteOnly) || !dic.open(QIODevice::WriteOnly))
        return QString();
    aff.write(affix);
    dic.write(words);
    return base;
}

void TestPLVSpellChecker::realDictionaries_data()
{
    QTest::addColumn<QString>("dictionary");
    QTest::addColumn<QStringList>("correct");
    QTest::addColumn<QString>("misspelt");
    QTest::addColumn<QString>("suggestion");
    QTest::newRow("German") << "tzm_DE" << QStringList{"Küche", "Mängel", "Straße", "Wasserschaden"}
                            << "Mängl" << "Mängel";
    QTest::newRow("German, umlaut suggested") << "tzm_DE" << QStringList{"Fenster"} << "Kuche"
                                              << "Küche";
    QTest::newRow("English") << "tzm_EN" << QStringList{"colour", "isn't"} << "colur"
                             << "colour";
    QTest::newRow("US English") << "tzm_USA" << QStringList{"color", "isn’t"} << "colr"
                                << "color";
    QTest::newRow("Spanish") << "tzm_ES" << QStringList{"ventana", "mañana", "está"} << "ventna"
                             << "ventana";
}

void TestPLVSpellChecker::realDictionaries()
{
    QFETCH(QString, dictionary);
    QFETCH(QStringList, correct);
    QFETCH(QString, misspelt);
    QFETCH(QString, suggestion);

    PLVSpellChecker checker(m_dir->filePath(QStringLiteral("user.txt")));
    QVERIFY2(checker.loadDictionaries(programDictionary(dictionary)),
             "the build lays the dictionaries out in build/Dictionaries");
    QVERIFY(checker.isReady());
    QCOMPARE(checker.encoding(), QStringLiteral("UTF-8"));
    for (const QString& word : correct)
        QVERIFY2(checker.spell(word), qPrintable(word));
    QVERIFY(!checker.spell(misspelt));
    const QStringList suggestions = checker.suggest(misspelt);
    QVERIFY2(suggestions.mid(0, 5).contains(suggestion), qPrintable(suggestions.join(", ")));
}

void TestPLVSpellChecker::encodingComesFromHunspell_data()
{
    QTest::addColumn<QByteArray>("affix");
    QTest::addColumn<QByteArray>("words");
    QTest::addColumn<QString>("encoding");

    // Debian's German affix file starts with comments and an empty line before SET.
    QTest::newRow("SET after an empty line")
        << QByteArray("# comment\n\nSET UTF-8\nTRY ü\n") << QByteArray("2\nKüche\nHaus\n")
        << "UTF-8";
    QTest::newRow("no SET line") << QByteArray("TRY \xfc\n") << QByteArray("2\nK\xfc" "che\nHaus\n")
                                 << "ISO8859-1";
    QTest::newRow("Latin-1 named") << QByteArray("SET ISO8859-1\nTRY \xfc\n")
                                   << QByteArray("2\nK\xfc" "che\nHaus\n") << "ISO8859-1";
    QTest::newRow("Latin-9 named") << QByteArray("SET ISO8859-15\nTRY \xfc\n")
                                   << QByteArray("2\nK\xfc" "che\nHaus\n") << "ISO8859-15";
}

void TestPLVSpellChecker::encodingComesFromHunspell()
{
    QFETCH(QByteArray, affix);
    QFETCH(QByteArray, words);
    QFETCH(QString, encoding);

    PLVSpellChecker checker(QString{});
    QVERIFY(checker.loadDictionaries(writeDictionary(affix, words)));
    QCOMPARE(checker.encoding(), encoding);
    QVERIFY(checker.spell(QStringLiteral("Küche")));
    QVERIFY(!checker.spell(QStringLiteral("Kuche")));
    // Suggestions come back through the dictionary's codec, not as local text.
    QCOMPARE(checker.suggest(QStringLiteral("Kuche")), QStringList{QStringLiteral("Küche")});
}

void TestPLVSpellChecker::unknownEncodingFailsWithoutCrash()
{
    PLVSpellChecker checker(m_dir->filePath(QStringLiteral("user.txt")));
    QVERIFY(!checker.loadDictionaries(writeDictionary("SET NO-SUCH-CODE\n", "1\nHaus\n")));
    QVERIFY(!checker.isReady());
    QVERIFY(checker.spell(QStringLiteral("Hxus")));
    QVERIFY(checker.suggest(QStringLiteral("Hxus")).isEmpty());
    checker.ignoreWord(QStringLiteral("Hxus"));
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("user.txt"))));
}

void TestPLVSpellChecker::unreadableFilesFail_data()
{
    QTest::addColumn<QString>("missing");
    QTest::newRow("affix file") << ".aff";
    QTest::newRow("word file") << ".dic";
    QTest::newRow("both") << "";
}

void TestPLVSpellChecker::unreadableFilesFail()
{
    QFETCH(QString, missing);
    const QString base = writeDictionary("SET UTF-8\n", "1\nHaus\n");
    if (missing.isEmpty()) {
        QFile::remove(base + ".aff");
        QFile::remove(base + ".dic");
    } else {
        QVERIFY(QFile::remove(base + missing));
    }
    PLVSpellChecker checker(m_dir->filePath(QStringLiteral("user.txt")));
    QVERIFY(!checker.loadDictionaries(base));
    QVERIFY(!checker.isReady());
    // Without a dictionary nothing is flagged.
    QVERIFY(checker.spell(QStringLiteral("Hxus")));
}

void TestPLVSpellChecker::addedWordIsStoredAndLoadedAgain()
{
    const QString userDictionary = m_dir->filePath(QStringLiteral("plv_userDict_DE.txt"));
    const QString word = QStringLiteral("Mängelrügenfux");
    {
        PLVSpellChecker checker(userDictionary);
        QVERIFY(checker.loadDictionaries(programDictionary("tzm_DE")));
        QVERIFY2(QFile::exists(userDictionary), "the first load creates the user dictionary");
        QCOMPARE(fileContent(userDictionary), QByteArray());
        QVERIFY(!checker.spell(word));
        checker.addToUserDictionary(word);
        QVERIFY(checker.spell(word));
        checker.addToUserDictionary(word);
    }
    QCOMPARE(QString::fromLocal8Bit(fileContent(userDictionary)), word + "\n" + word + "\n");

    PLVSpellChecker nextStart(userDictionary);
    QVERIFY(nextStart.loadDictionaries(programDictionary("tzm_DE")));
    QVERIFY(nextStart.spell(word));
}

void TestPLVSpellChecker::userDictionaryWithEmptyLinesLoadsEveryWord()
{
    const QString userDictionary = m_dir->filePath(QStringLiteral("user.txt"));
    QFile file(userDictionary);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QString("\nBaustellenfux\n\n\nGewerkeplänchen\n").toLocal8Bit());
    file.close();

    PLVSpellChecker checker(userDictionary);
    QVERIFY(checker.loadDictionaries(writeDictionary("SET ISO8859-1\n", "1\nHaus\n")));
    QVERIFY(checker.spell(QStringLiteral("Baustellenfux")));
    QVERIFY(checker.spell(QStringLiteral("Gewerkeplänchen")));
    QVERIFY(!checker.spell(QStringLiteral("Gewerkeplanchen")));
}

void TestPLVSpellChecker::ignoredWordLastsOnlyThisRun()
{
    const QString userDictionary = m_dir->filePath(QStringLiteral("user.txt"));
    const QString base = writeDictionary("SET UTF-8\n", "1\nHaus\n");
    {
        PLVSpellChecker checker(userDictionary);
        QVERIFY(checker.loadDictionaries(base));
        checker.ignoreWord(QStringLiteral("Übermaß"));
        QVERIFY(checker.spell(QStringLiteral("Übermaß")));
    }
    QCOMPARE(fileContent(userDictionary), QByteArray());
    PLVSpellChecker nextStart(userDictionary);
    QVERIFY(nextStart.loadDictionaries(base));
    QVERIFY(!nextStart.spell(QStringLiteral("Übermaß")));
}

void TestPLVSpellChecker::emptyUserDictionaryPathWritesNothing()
{
    PLVMessageBoxAnswerer answerer;
    PLVSpellChecker checker(QString{});
    QVERIFY(checker.loadDictionaries(writeDictionary("SET UTF-8\n", "1\nHaus\n")));
    checker.addToUserDictionary(QStringLiteral("Hxus"));
    QVERIFY(checker.spell(QStringLiteral("Hxus")));
    QTest::qWait(100);
    QCOMPARE(answerer.count(), 0);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), 2);
}

void TestPLVSpellChecker::unwritableUserDictionaryWarnsAndKeepsWord()
{
    // A folder that does not exist cannot hold the file, not even for root.
    const QString userDictionary = m_dir->filePath(QStringLiteral("missing/user.txt"));
    PLVMessageBoxAnswerer answerer;
    PLVSpellChecker checker(userDictionary);
    QVERIFY2(checker.loadDictionaries(writeDictionary("SET UTF-8\n", "1\nHaus\n")),
             "a missing user dictionary does not stop the spell checker");
    QTRY_COMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().at(0).title, QStringLiteral("Dateifehler"));
    QCOMPARE(answerer.boxes().at(0).icon, QMessageBox::Warning);
    QVERIFY(answerer.boxes().at(0).text.contains(userDictionary));

    checker.addToUserDictionary(QStringLiteral("Hxus"));
    QTRY_COMPARE(answerer.count(), 2);
    QVERIFY(answerer.boxes().at(1).text.contains(QStringLiteral("Hinzufügen des Wortes nicht möglich")));
    QVERIFY(checker.spell(QStringLiteral("Hxus")));
}

PLV_REGISTER_TEST(TestPLVSpellChecker)
#include "TestPLVSpellChecker.moc"
