/*
 * Pins the print margins and fonts of the one PLVConfig object and the default picture sizes.
 * Margins and fonts are read from the object, while the sizes go through static functions that
 * keep their values in QSettings.
 */
#include "PLVConfig.h"
#include "PLVTestRegistry.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTest>

class TestPLVConfig : public QObject
{
    Q_OBJECT
private slots:
    void oneInstanceOwnedByTheApplication();
    void printDefaults();
    void pictureSizesComeFromTheSettings();
};

void TestPLVConfig::oneInstanceOwnedByTheApplication()
{
    PLVConfig* config = PLVConfig::instance();
    QVERIFY(config);
    QCOMPARE(PLVConfig::instance(), config);
    // As a child of the application the object is deleted together with it, so callers must not
    // delete it.
    QCOMPARE(config->parent(), QCoreApplication::instance());
}

void TestPLVConfig::printDefaults()
{
    const PLVConfig* config = PLVConfig::instance();
    QCOMPARE(config->marginLeft, 15);
    QCOMPARE(config->marginRight, 15);
    QCOMPARE(config->marginTop, 10);
    QCOMPARE(config->marginBottom, 10);

    // The font is held by reference, which is sound because the configuration object outlives this
    // table.
    struct Expected
    {
        const QFont& font;
        int pointSize;
        bool bold;
    };
    const Expected fonts[] = {{config->headerFont, 10, true},  {config->titleFont, 17, true},
                              {config->textFont, 9, false},    {config->textBoldFont, 9, true},
                              {config->smallFont, 7, false},   {config->tinyFont, 5, false}};
    for (const Expected& expected : fonts) {
        QCOMPARE(expected.font.family(), QStringLiteral("Arial"));
        QCOMPARE(expected.font.pointSize(), expected.pointSize);
        QCOMPARE(expected.font.bold(), expected.bold);
    }
    // The bold text font differs from the text font in its weight only.
    QFont bold = config->textBoldFont;
    // QFont compares all its attributes, so once the weights match, any other difference between
    // the two fonts fails the comparison.
    bold.setWeight(config->textFont.weight());
    QCOMPARE(bold, config->textFont);
}

void TestPLVConfig::pictureSizesComeFromTheSettings()
{
    // Without stored values the defaults 1000 and 5000 must come back.
    QSettings().clear();
    QCOMPARE(PLVConfig::imageSize(), 1000);
    QCOMPARE(PLVConfig::planSize(), 5000);
    PLVConfig::setImageSize(800);
    PLVConfig::setPlanSize(3000);
    // Reading the keys directly pins their spelling; under a changed key, sizes already stored by
    // users would no longer be found.
    QCOMPARE(QSettings().value("Foto/Imagesize").toInt(), 800);
    QCOMPARE(QSettings().value("Plans/Plansize").toInt(), 3000);
    QCOMPARE(PLVConfig::imageSize(), 800);
    QCOMPARE(PLVConfig::planSize(), 3000);
    // Keeps 800 and 3000 from reaching tests that run later.
    QSettings().clear();
}

PLV_REGISTER_TEST(TestPLVConfig)
#include "TestPLVConfig.moc"
