#include "PLVCompleterSettings.h"
#include "PLVTestRegistry.h"

#include <QLocale>
#include <QSettings>
#include <QTest>

class TestPLVCompleterSettings : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void languageGroupFollowsTheLanguageSetting();
    void builtInLists_data();
    void builtInLists();
    void shorterListKeepsOldElementsButReadsItsSize();
    void storedSizeReadsOnlyElementsThatExist_data();
    void storedSizeReadsOnlyElementsThatExist();
    void absentEnabledCountsAsOn();
};

void TestPLVCompleterSettings::init()
{
    QSettings().clear();
}

void TestPLVCompleterSettings::languageGroupFollowsTheLanguageSetting()
{
    QCOMPARE(PLVCompleterSettings::languageGroup(),
             QStringLiteral("Completer_%1").arg(int(QLocale::system().language())));
    QSettings().setValue("Language", int(QLocale::German));
    QCOMPARE(PLVCompleterSettings::languageGroup(), QStringLiteral("Completer_42"));
    QCOMPARE(PLVCompleterSettings::listGroup("Mängel", "Raum"), QStringLiteral("Mängel/Raum"));
    QCOMPARE(PLVCompleterSettings::listGroup("Firmen", ""), QStringLiteral("Firmen/Simple"));
}

void TestPLVCompleterSettings::builtInLists_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("type") << 4
        << QStringList{"Mangel vor Abnahme (§ 4 Nr. 7 VOB/B)",
                       "Gewährleistungsmangel (§ 13 Abs. 5 Nr. 1 VOB/B)", "Mangelfolgeschaden",
                       "Mangel im Bestand"};
    QTest::newRow("room") << 7
        << QStringList{"Büro", "Küche", "WC", "Flur", "Treppenhaus", "Zimmer"};
    QTest::newRow("room-book number") << 8
        << QStringList{"UG-001", "EG-001", "OG-001", "DG-001"};
    QTest::newRow("priority") << 12 << QStringList{"Hoch", "Normal", "Niedrig"};
    QTest::newRow("description has none") << 2 << QStringList();
}

void TestPLVCompleterSettings::builtInLists()
{
    QFETCH(int, column);
    QFETCH(QStringList, entries);
    const int code = PLVCompleterSettings::builtInListForColumn(2, column);
    QCOMPARE(PLVCompleterSettings::builtInList(code, "PLVCompleter"), entries);
    QCOMPARE(PLVCompleterSettings::builtInListForColumn(3, column),
             int(PLVCompleterSettings::NoList));
}

void TestPLVCompleterSettings::shorterListKeepsOldElementsButReadsItsSize()
{
    QSettings settings;
    settings.beginGroup("Completer_42");
    PLVCompleterSettings::writeValues(settings, "Mängel/Raum", {"a", "b\nzwei Zeilen", "c"});
    QCOMPARE(PLVCompleterSettings::readValues(settings, "Mängel/Raum"),
             QStringList({"a", "b\nzwei Zeilen", "c"}));
    PLVCompleterSettings::writeValues(settings, "Mängel/Raum", {"x"});
    QCOMPARE(PLVCompleterSettings::readValues(settings, "Mängel/Raum"), QStringList({"x"}));
    QCOMPARE(settings.value("Mängel/Raum/Values/size").toInt(), 1);
    QCOMPARE(settings.value("Mängel/Raum/Values/3/Centry").toString(), QStringLiteral("c"));
    QVERIFY(PLVCompleterSettings::hasValues(settings, "Mängel/Raum"));
    QVERIFY(!PLVCompleterSettings::hasValues(settings, "Mängel/Typ"));
    PLVCompleterSettings::writeValues(settings, "Mängel/Typ", {});
    QVERIFY(PLVCompleterSettings::hasValues(settings, "Mängel/Typ"));
}

void TestPLVCompleterSettings::storedSizeReadsOnlyElementsThatExist_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QList<int>>("elements");   // numbers of the elements in the store
    QTest::addColumn<QStringList>("read");

    QTest::newRow("damaged size over three elements")
        << "2147483647" << QList<int>{1, 2, 3} << QStringList{"e1", "e2", "e3"};
    QTest::newRow("a gap ends the list") << "5" << QList<int>{1, 2, 4, 5}
                                         << QStringList{"e1", "e2"};
    QTest::newRow("smaller size wins") << "2" << QList<int>{1, 2, 3} << QStringList{"e1", "e2"};
    QTest::newRow("negative size") << "-3" << QList<int>{1} << QStringList();
    QTest::newRow("size that is no number") << "viele" << QList<int>{1} << QStringList();
}

// A settings file damaged or edited by hand must neither hang the program nor invent entries.
void TestPLVCompleterSettings::storedSizeReadsOnlyElementsThatExist()
{
    QFETCH(QString, size);
    QFETCH(QList<int>, elements);
    QFETCH(QStringList, read);

    QSettings settings;
    settings.beginGroup("Completer_42");
    settings.setValue("T/F/Values/size", size);
    for (int element : elements)
        settings.setValue(QStringLiteral("T/F/Values/%1/Centry").arg(element),
                          QStringLiteral("e%1").arg(element));
    QCOMPARE(PLVCompleterSettings::readValues(settings, "T/F"), read);
}

void TestPLVCompleterSettings::absentEnabledCountsAsOn()
{
    QSettings settings;
    QVERIFY(PLVCompleterSettings::isEnabled(settings, "Mängel/Raum"));
    settings.setValue("Mängel/Raum/Enabled", false);
    QVERIFY(!PLVCompleterSettings::isEnabled(settings, "Mängel/Raum"));
    settings.setValue("Mängel/Raum/Enabled", "true");
    QVERIFY(PLVCompleterSettings::isEnabled(settings, "Mängel/Raum"));
}

PLV_REGISTER_TEST(TestPLVCompleterSettings)
#include "TestPLVCompleterSettings.moc"
