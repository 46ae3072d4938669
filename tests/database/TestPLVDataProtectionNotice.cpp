/*
 * Checks when the notice about personal data appears: with German as the stored language it
 * returns until its check box is ticked, and with English or Spanish it stays away. A
 * PLVMessageBoxAnswerer takes the user's part and records the boxes it meets. Language and tick
 * are passed through QSettings, which is emptied before and after every run.
 */
#include "PLVProject.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"

#include <QLocale>
#include <QSettings>
#include <QTest>

class TestPLVDataProtectionNotice : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void shownOnceUntilTurnedOff();
    void notShownForOtherLanguages_data();
    void notShownForOtherLanguages();
};

void TestPLVDataProtectionNotice::init()
{
    QSettings().clear();
}

void TestPLVDataProtectionNotice::cleanup()
{
    QSettings().clear();
}

void TestPLVDataProtectionNotice::shownOnceUntilTurnedOff()
{
    QSettings().setValue("Language", int(QLocale::German));
    // Has to exist before the notice is shown, so that it can answer the box.
    PLVMessageBoxAnswerer answerer;

    // Closed without the check box: it comes again.
    PLVProject::showDataProtectionNotice();
    QCOMPARE(answerer.count(), 1);
    const PLVMessageBoxAnswerer::Box box = answerer.boxes().first();
    QCOMPARE(box.title, QStringLiteral("Erfassung personenbezogener Daten"));
    QCOMPARE(box.icon, QMessageBox::Information);
    QVERIFY(box.text.startsWith("<html><head/><body><p>Wenn Sie hier personenbezogene Daten"));
    QVERIFY(box.text.contains("Muster-Einwilligungserklärung: <a href=\"https://"));
    QVERIFY(box.text.endsWith("&quot;Firma Tessler Mitarbeiter AB&quot;. <br/></p></body>"
                              "</html>"));
    QVERIFY(!QSettings().value("Messages/DontShowDataProtectionMsg").toBool());

    // From here on the answerer ticks the check box, so the second showing is the last one and
    // stores the choice.
    answerer.setTickCheckBox(true);
    PLVProject::showDataProtectionNotice();
    QCOMPARE(answerer.count(), 2);
    QCOMPARE(QSettings().value("Messages/DontShowDataProtectionMsg").toBool(), true);

    PLVProject::showDataProtectionNotice();
    // Gives a box that opens with a delay time to appear; an immediate look at the count could
    // miss it.
    QTest::qWait(100);
    QCOMPARE(answerer.count(), 2);
}

void TestPLVDataProtectionNotice::notShownForOtherLanguages_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(QLocale::English);
    QTest::newRow("Spanish") << int(QLocale::Spanish);
}

void TestPLVDataProtectionNotice::notShownForOtherLanguages()
{
    QFETCH(int, language);
    QSettings().setValue("Language", language);
    // init() has removed any stored tick, so a missing box can be put down to the language.
    PLVMessageBoxAnswerer answerer;
    PLVProject::showDataProtectionNotice();
    QTest::qWait(100);
    QCOMPARE(answerer.count(), 0);
}

PLV_REGISTER_TEST(TestPLVDataProtectionNotice)
#include "TestPLVDataProtectionNotice.moc"
