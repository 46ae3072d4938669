/*
 * Checks how Wingdings codes are turned into Unicode characters, which family and text a glyph
 * gets, and whether a list of characters can be drawn with a family. Each test slot reads its rows
 * from the slot of the same name ending in _data, which Qt Test runs first. The application fonts
 * are registered once before all rows, so the lookups work on the same set of fonts.
 */
#include "PLVFonts.h"
#include "PLVTestRegistry.h"

#include <QTest>

// The Wingdings stand-ins and the check whether the characters of a font can be drawn.
class TestPLVFonts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void standInTable_data();
    void standInTable();
    void glyphOfIncompleteWingdingsIsTheStandIn_data();
    void glyphOfIncompleteWingdingsIsTheStandIn();
    void charactersThatCanBeDrawn_data();
    void charactersThatCanBeDrawn();
};

void TestPLVFonts::initTestCase()
{
    // Qt Test runs initTestCase before the first test slot, so the fonts are there before a glyph
    // is looked up.
    PLVFonts::registerApplicationFonts();
}

void TestPLVFonts::standInTable_data()
{
    QTest::addColumn<uint>("code");
    QTest::addColumn<QString>("standIn");
    QTest::newRow("number 1") << 0x81u << QString::fromUtf8("①");
    QTest::newRow("number 10") << 0x8Au << QString::fromUtf8("⑩");
    QTest::newRow("number 1, private-use face") << 0xF081u << QString::fromUtf8("①");
    QTest::newRow("hand left") << 0x45u << QString::fromUtf8("☜");
    QTest::newRow("hand right") << 0x46u << QString::fromUtf8("☞");
    QTest::newRow("hand up") << 0x47u << QString::fromUtf8("☝");
    QTest::newRow("hand down") << 0x48u << QString::fromUtf8("☟");
    QTest::newRow("smiling face") << 0x4Au << QString::fromUtf8("☺");
    QTest::newRow("frowning face") << 0x4Cu << QString::fromUtf8("☹");
    QTest::newRow("flag") << 0x50u << QString::fromUtf8("⚐");
    QTest::newRow("command key") << 0x7Au << QString::fromUtf8("⌘");
    QTest::newRow("cross") << 0xFBu << QString::fromUtf8("✗");
    QTest::newRow("tick") << 0xFCu << QString::fromUtf8("✓");
    QTest::newRow("position") << 0xB1u << QString::fromUtf8("⊕");
    QTest::newRow("question, private-use face") << 0xF0B4u << QString("?");
    QTest::newRow("not used: A") << 0x41u << QString();
    // 0x2460 is already the Unicode code of ①, so it must not be taken for a Wingdings code and
    // mapped again.
    QTest::newRow("not Wingdings") << 0x2460u << QString();
}

void TestPLVFonts::standInTable()
{
    QFETCH(uint, code);
    QFETCH(QString, standIn);
    const uint found = PLVFonts::wingdingsStandIn(code);
    QCOMPARE(found == 0 ? QString() : QString::fromUcs4(&found, 1), standIn);
}

void TestPLVFonts::glyphOfIncompleteWingdingsIsTheStandIn_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<uint>("code");
    QTest::addColumn<QString>("glyphFamily");
    QTest::addColumn<QString>("text");
    // Wine's Wingdings holds 0x47 and 0xFC only: the whole table stands in, those two too.
    QTest::newRow("number 7") << "Wingdings" << 0x87u << "DejaVu Sans" << QString::fromUtf8("⑦");
    QTest::newRow("hand up, which Wine has") << "Wingdings" << 0x47u << "DejaVu Sans"
                                             << QString::fromUtf8("☝");
    // For other families the code is plain Unicode and the family stays: 0x21 gives "!" in Arial.
    QTest::newRow("Arial stays") << "Arial" << 0x21u << "Arial" << "!";
    QTest::newRow("Lucida stays") << "Lucida Sans Unicode" << 0x2299u << "Lucida Sans Unicode"
                                  << QString::fromUtf8("⊙");
}

void TestPLVFonts::glyphOfIncompleteWingdingsIsTheStandIn()
{
    QFETCH(QString, family);
    QFETCH(uint, code);
    QFETCH(QString, glyphFamily);
    QFETCH(QString, text);
    if (PLVFonts::isWingdingsComplete())
        QSKIP("a complete Wingdings is installed");
    const PLVFonts::Glyph glyph = PLVFonts::glyph(family, code);
    QCOMPARE(glyph.family, glyphFamily);
    QCOMPARE(glyph.text, text);
}

void TestPLVFonts::charactersThatCanBeDrawn_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QVector<uint>>("characters");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("Arial through Liberation Sans") << "Arial" << QVector<uint>{0x21, 0xB1} << true;
    QTest::newRow("Wingdings through the stand-ins")
        << "Wingdings"
        << QVector<uint>{0x45, 0x46, 0x47, 0x48, 0x4A, 0x4C, 0x50, 0x7A, 0x81, 0x8A, 0xB1, 0xB4,
                         0xFB, 0xFC}
        << true;
    QTest::newRow("Lucida Sans Unicode through DejaVu Sans")
        << "Lucida Sans Unicode"
        << QVector<uint>{0x2299, 0x22A1, 0x2205, 0x22BE, 0x2222, 0x2298, 0x25CC, 0x25EC, 0x22BC}
        << true;
    // 0x41 is a plain A, while 0xE123 lies in the private-use area. The answer is for the list as
    // a whole, so one drawable character does not make it true.
    QTest::newRow("a private-use character nobody has")
        << "Kein Font" << QVector<uint>{0x41, 0xE123} << false;
}

void TestPLVFonts::charactersThatCanBeDrawn()
{
    QFETCH(QString, family);
    QFETCH(QVector<uint>, characters);
    QFETCH(bool, drawn);
    QCOMPARE(PLVFonts::canDrawCharacters(family, characters), drawn);
}

// The moc include below is needed because the class with Q_OBJECT is declared in this source file
// and not in a header.
PLV_REGISTER_TEST(TestPLVFonts)
#include "TestPLVFonts.moc"
