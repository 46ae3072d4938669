/*
 * Checks which words the highlighter underlines while a text is set, typed and highlighted again.
 * useDictionary() installs a checker for the wanted language, the highlighter is attached to the
 * document of a text field, and plvUnderlinedWords() returns the result as "block:word" strings.
 * The checker is reached through the global g_spellChecker, so cleanup() has to clear that before
 * it destroys the checker.
 */
#include "PLVSpellCheckerHighlighter.h"
#include "PLVSpellingTestSupport.h"
#include "PLVTestRegistry.h"

#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

class TestPLVSpellCheckerHighlighter : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void underlinedRanges_data();
    void underlinedRanges();
    void nothingWhenSwitchedOffOrMissing();

private:
    void useDictionary(const QString& name);

    // Keeps the installed checker alive until cleanup().
    std::unique_ptr<PLVSpellChecker> m_checker;
};

void TestPLVSpellCheckerHighlighter::cleanup()
{
    // The global goes first, so that it does not point to a destroyed checker in between.
    g_spellChecker = nullptr;
    m_checker.reset();
}

void TestPLVSpellCheckerHighlighter::useDictionary(const QString& name)
{
    m_checker = plvInstallSpellChecker(name, QString{});
    QVERIFY(m_checker);
}

void TestPLVSpellCheckerHighlighter::underlinedRanges_data()
{
    QTest::addColumn<QString>("dictionary");
    QTest::addColumn<QString>("text");
    // Each entry is the block number, counted from 0, and the word. In "every block on its own"
    // the empty line is block 2, so "Fenstr" is reported as "3:Fenstr".
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("punctuation after words")
        << "tzm_DE" << "Ein Fehlr, ein Fenstr. Und Wasserschadn! (Mängl) „Fenstr“"
        << QStringList{"0:Fehlr", "0:Fenstr", "0:Wasserschadn", "0:Mängl", "0:Fenstr"};
    QTest::newRow("umlauts and ß are word letters")
        << "tzm_DE" << "Die Mängl der Küche, die Straße und die Strasse."
        << QStringList{"0:Mängl", "0:Strasse"};
    QTest::newRow("each occurrence, not inside a longer word")
        << "tzm_DE" << "Fenst, Fenster Fenst  Fenst" << QStringList{"0:Fenst", "0:Fenst", "0:Fenst"};
    // Without a space after the comma, "Haus,Tür" is looked up whole and fails; with the space,
    // both words are found without the comma.
    QTest::newRow("words joined by a comma are one token")
        << "tzm_DE" << "Haus,Tür und Haus, Tür" << QStringList{"0:Haus,Tür"};
    // A caret has a special meaning in regular expressions, but here it has to be matched as a
    // plain character.
    QTest::newRow("a caret is no pattern") << "tzm_DE" << "Fe^hlr und Haus" << QStringList{"0:Fe^hlr"};
    QTest::newRow("one letter and backslash words are skipped")
        << "tzm_DE" << "x q \\Fehlr Haus\\Fenstr Fehlr\\n" << QStringList{"0:Fehlr"};
    QTest::newRow("every block on its own")
        << "tzm_DE" << "  Gut   gemacht.\n\tEin   Fehlr\n\nFenstr" << QStringList{"1:Fehlr", "3:Fenstr"};
    QTest::newRow("English contractions") << "tzm_EN" << "It isn't a colur, it doesn’t."
                                          << QStringList{"0:colur"};
    QTest::newRow("Spanish") << "tzm_ES" << "La ventna está rota, mañana." << QStringList{"0:ventna"};
}

void TestPLVSpellCheckerHighlighter::underlinedRanges()
{
    QFETCH(QString, dictionary);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);

    useDictionary(dictionary);
    QTextEdit field;
    QTextDocument& document = *field.document();
    // Attached before the text is set, so that setPlainText() itself triggers the highlighting.
    PLVSpellCheckerHighlighter highlighter(&document);
    field.setPlainText(text);
    QCOMPARE(plvUnderlinedWords(document), expected);
}

void TestPLVSpellCheckerHighlighter::nothingWhenSwitchedOffOrMissing()
{
    useDictionary("tzm_DE");
    QTextEdit field;
    QTextDocument& document = *field.document();
    PLVSpellCheckerHighlighter highlighter(&document);
    field.setPlainText("Ein Fehlr.");
    QCOMPARE(plvUnderlinedWords(document), QStringList{"0:Fehlr"});
    QTextCursor typing(&document);
    typing.movePosition(QTextCursor::End);
    typing.insertText(" Fenstr");
    QCOMPARE(plvUnderlinedWords(document), (QStringList{"0:Fehlr", "0:Fenstr"}));
    // Selects the 6 letters of "Fenstr", so that the next insertion replaces the wrong word; its
    // underline has to vanish without a call of rehighlight().
    typing.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 6);
    typing.insertText("Fenster");
    QCOMPARE(plvUnderlinedWords(document), QStringList{"0:Fehlr"});

    g_spellChecker->setActive(false);
    // Nothing in the document has changed here, so the highlighting has to be asked for
    // explicitly.
    highlighter.rehighlight();
    QCOMPARE(plvUnderlinedWords(document), QStringList{});

    g_spellChecker->setActive(true);
    highlighter.rehighlight();
    QCOMPARE(plvUnderlinedWords(document), QStringList{"0:Fehlr"});

    // A missing checker must clear the underlines as a switched-off one does.
    g_spellChecker = nullptr;
    highlighter.rehighlight();
    QCOMPARE(plvUnderlinedWords(document), QStringList{});
}

PLV_REGISTER_TEST(TestPLVSpellCheckerHighlighter)
#include "TestPLVSpellCheckerHighlighter.moc"
