/*
 * Checks the conversion of dates to text and back. Neither function is given a locale: both follow
 * the default QLocale, which selects day.month.year, day/month/year or month/day/year. Every row
 * therefore sets the default locale before it calls the function under test.
 */
#include "PLVDateText.h"
#include "PLVTestRegistry.h"

#include <QLocale>
#include <QTest>

// Date texts in the one pattern of each user-interface language.
class TestPLVDateText : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void dateToString_data();
    void dateToString();
    void stringToDate_data();
    void stringToDate();
};

void TestPLVDateText::cleanup()
{
    // The default locale holds for the whole process; without this, tests that run later would
    // work with the locale of the last row.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestPLVDateText::dateToString_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");

    // 3 March has the same day and month, so it shows the padding to two digits but not the order.
    // 31 December shows the order, because 31 cannot be a month.
    const QDate march(2024, 3, 3);
    const QDate newYearsEve(2024, 12, 31);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    // German, also in Austria
    QTest::newRow("German") << german << march << "03.03.2024";
    QTest::newRow("German, Austria") << QLocale(QLocale::German, QLocale::Austria)
                                     << newYearsEve << "31.12.2024";
    // Spanish and English day first, US English month first
    QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain) << newYearsEve
                             << "31/12/2024";
    QTest::newRow("English, United Kingdom") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                                             << newYearsEve << "31/12/2024";
    QTest::newRow("English, Australia") << QLocale(QLocale::English, QLocale::Australia)
                                        << newYearsEve << "31/12/2024";
    QTest::newRow("US English, March") << us << march << "03/03/2024";
    QTest::newRow("US English, December") << us << newYearsEve << "12/31/2024";
    // Every other language takes the German pattern
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << newYearsEve
                            << "31.12.2024";
    // No date, no text
    QTest::newRow("null date") << german << QDate() << "";
    // February 2024 has 29 days, so this QDate is invalid from the start and must give an empty
    // text, like the null date.
    QTest::newRow("invalid date") << us << QDate(2024, 2, 30) << "";
}

void TestPLVDateText::dateToString()
{
    QFETCH(QLocale, locale);
    QFETCH(QDate, date);
    QFETCH(QString, text);
    QLocale::setDefault(locale);
    // The leading :: is needed because the test slot of the same name hides the global function
    // inside the class.
    QCOMPARE(::dateToString(date), text);
}

void TestPLVDateText::stringToDate_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");

    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QDate newYearsEve(2024, 12, 31);
    QTest::newRow("German") << german << "31.12.2024" << newYearsEve;
    QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain) << "31/12/2024"
                             << newYearsEve;
    QTest::newRow("English, United Kingdom") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                                             << "31/12/2024" << newYearsEve;
    QTest::newRow("US English") << us << "12/31/2024" << newYearsEve;
    // A text in another language's pattern is no date
    QTest::newRow("German text under US English") << us << "31.12.2024" << QDate();
    // The separator is right here, but 31 stands in the place of the month. The function must
    // reject the text and not swap day and month to make it fit.
    QTest::newRow("day first under US English") << us << "31/12/2024" << QDate();
    // Even the unambiguous ISO form is refused, as the pattern of the language is the one
    // accepted.
    QTest::newRow("ISO text under German") << german << "2024-12-31" << QDate();
    // No text, no date
    QTest::newRow("empty") << german << "" << QDate();
}

void TestPLVDateText::stringToDate()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QLocale::setDefault(locale);
    const QDate result = ::stringToDate(text);
    QCOMPARE(result, date);
    // A text that cannot be read has to give an invalid date, which is how a caller can tell it
    // from a real one.
    QCOMPARE(result.isValid(), date.isValid());
}

PLV_REGISTER_TEST(TestPLVDateText)
#include "TestPLVDateText.moc"
