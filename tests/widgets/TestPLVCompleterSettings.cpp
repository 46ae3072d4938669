/*
 * Checks how suggestion lists are named, stored and read in QSettings, and which built-in lists a
 * fresh store receives. A list lives under language group, table and field, with an Enabled switch
 * and a numbered Values array beside each other. Most tests call the PLVCompleterSettings
 * functions directly with a QSettings object whose open group the keys are relative to; the
 * language test goes through PLVCompleter and the dialog's reset, which both have to deliver the
 * same lists. The store is emptied before each test, so a test sets the language or values it
 * depends on.
 */
#include "PLVCompleter.h"
#include "PLVCompleterDialog.h"
#include "PLVCompleterSettings.h"
#include "PLVTestRegistry.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QSettings>
#include <QTest>
#include <QTranslator>

class TestPLVCompleterSettings : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void languageGroupFollowsTheLanguageSetting();
    void builtInLists_data();
    void builtInLists();
    void builtInListsSpeakTheProgramsLanguage_data();
    void builtInListsSpeakTheProgramsLanguage();
    void shorterListKeepsOldElementsButReadsItsSize();
    void storedSizeReadsOnlyElementsThatExist_data();
    void storedSizeReadsOnlyElementsThatExist();
    void absentEnabledCountsAsOn();
};

void TestPLVCompleterSettings::init()
{
    // This removes the Language entry as well, which the first check of the next test relies on.
    QSettings().clear();
}

// With no Language stored, the group follows the system locale; once stored, the setting decides.
// German has the number 42, giving "Completer_42".
void TestPLVCompleterSettings::languageGroupFollowsTheLanguageSetting()
{
    QCOMPARE(PLVCompleterSettings::languageGroup(),
             QStringLiteral("Completer_%1").arg(int(QLocale::system().language())));
    QSettings().setValue("Language", int(QLocale::German));
    QCOMPARE(PLVCompleterSettings::languageGroup(), QStringLiteral("Completer_42"));
    QCOMPARE(PLVCompleterSettings::listGroup("Mängel", "Raum"), QStringLiteral("Mängel/Raum"));
    // A list without a field name is filed under "Simple", so the path keeps its two levels.
    QCOMPARE(PLVCompleterSettings::listGroup("Firmen", ""), QStringLiteral("Firmen/Simple"));
}

// No translator is installed here, so the expected entries are the German source texts.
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
    // A column without a list must give an empty list, not an error.
    QTest::newRow("description has none") << 2 << QStringList();
}

// Looks up a list in two steps, from column to list code and from code to entries. The same
// columns asked for with 3 instead of 2 must give NoList, so the column alone does not decide.
void TestPLVCompleterSettings::builtInLists()
{
    QFETCH(int, column);
    QFETCH(QStringList, entries);
    const int code = PLVCompleterSettings::builtInListForColumn(2, column);
    QCOMPARE(PLVCompleterSettings::builtInList(code), entries);
    QCOMPARE(PLVCompleterSettings::builtInListForColumn(3, column),
             int(PLVCompleterSettings::NoList));
}

void TestPLVCompleterSettings::builtInListsSpeakTheProgramsLanguage_data()
{
    QTest::addColumn<QString>("translation"); // the compiled catalogue, empty for German
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("rooms");
    QTest::addColumn<QStringList>("roomBookNumbers");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QStringList>("priorities");

    QTest::newRow("German") << "" << int(QLocale::German)
        << QStringList{"Büro", "Küche", "WC", "Flur", "Treppenhaus", "Zimmer"}
        << QStringList{"UG-001", "EG-001", "OG-001", "DG-001"}
        << QStringList{"Mangel vor Abnahme (§ 4 Nr. 7 VOB/B)",
                       "Gewährleistungsmangel (§ 13 Abs. 5 Nr. 1 VOB/B)", "Mangelfolgeschaden",
                       "Mangel im Bestand"}
        << QStringList{"Hoch", "Normal", "Niedrig"};
    // Differs from the next row in the catalogue but not in the language number. "WC" here against
    // "Restroom" there shows that the entries come from the installed translation, not from the
    // Language setting.
    QTest::newRow("English") << "plv_en" << int(QLocale::English)
        << QStringList{"Office", "Kitchen", "WC", "Corridor", "Staircase", "Room"}
        << QStringList{"B-001", "GF-001", "1F-001", "AT-001"}
        << QStringList{"Defect before acceptance (§ 4 No. 7 VOB/B)",
                       "Warranty defect (§ 13 para. 5 No. 1 VOB/B)", "Consequential damage",
                       "Defect in existing building"}
        << QStringList{"High", "Normal", "Low"};
    // The numbering shifts as well as the words: "1F-001" is third in the English list but second
    // here.
    QTest::newRow("US English") << "plv_usa" << int(QLocale::English)
        << QStringList{"Office", "Kitchen", "Restroom", "Hallway", "Stairwell", "Room"}
        << QStringList{"B-001", "1F-001", "2F-001", "AT-001"}
        << QStringList{"Defect before acceptance (§ 4 No. 7 VOB/B)",
                       "Warranty defect (§ 13 para. 5 No. 1 VOB/B)", "Consequential damage",
                       "Defect in existing building"}
        << QStringList{"High", "Normal", "Low"};
    QTest::newRow("Spanish") << "plv_es" << int(QLocale::Spanish)
        << QStringList{"Oficina", "Cocina", "Aseo", "Pasillo", "Escalera", "Habitación"}
        << QStringList{"S-001", "PB-001", "P1-001", "BC-001"}
        << QStringList{"Defecto antes de la recepción (§ 4 n.º 7 VOB/B)",
                       "Defecto en garantía (§ 13 apdo. 5 n.º 1 VOB/B)",
                       "Daño derivado del defecto", "Defecto en la construcción existente"}
        << QStringList{"Alta", "Normal", "Baja"};
}

// The lists a new language group starts with are those of the program's language, whoever
// writes them: a field's suggestion list and the list editor's reset.
void TestPLVCompleterSettings::builtInListsSpeakTheProgramsLanguage()
{
    QFETCH(QString, translation);
    QFETCH(int, language);
    QFETCH(QStringList, rooms);
    QFETCH(QStringList, roomBookNumbers);
    QFETCH(QStringList, types);
    QFETCH(QStringList, priorities);

    // Has to outlive the lookups below. If a check fails and returns early, its destructor takes
    // it out of the application again.
    QTranslator translator;
    if (!translation.isEmpty()) {
        // The catalogue is looked for beside the program's own directory, so a row fails if the
        // translations have not been built there.
        QVERIFY(translator.load(translation,
                                QCoreApplication::applicationDirPath() + "/../Translations"));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    // Selects the settings group only. Both English rows use the same group and stay apart because
    // init() clears the store between them.
    QSettings().setValue("Language", language);
    // Pairs a column with its expected list: 7 rooms, 8 room-book numbers, 4 types, 12 priorities.
    const QList<QPair<int, QStringList>> lists = {
        {7, rooms}, {8, roomBookNumbers}, {4, types}, {12, priorities}};
    QLineEdit field;
    for (const auto& list : lists) {
        // The column number doubles as the field name, so each completer meets a group of its own
        // with nothing stored, such as "Mängel/7", and has to start from the built-in list.
        PLVCompleter completer("Mängel", 2, QString::number(list.first), list.first, &field);
        QCOMPARE(completer.values(), list.second);
    }

    // The second writer. Any group left over from the loop above would put its entries into the
    // result twice and fail the comparison.
    PLVCompleterDialog::resetCompleterSettings();
    QSettings settings;
    settings.beginGroup(PLVCompleterSettings::languageGroup());
    QStringList written;
    // Walks table and field without naming them, so a list written in an unexpected place is found
    // too. beginGroup() and endGroup() must stay paired, as childGroups() and readValues() work
    // relative to the open group.
    for (const QString& table : settings.childGroups()) {
        settings.beginGroup(table);
        // This field is a group name and hides the line edit of the same name.
        for (const QString& field : settings.childGroups())
            written << PLVCompleterSettings::readValues(settings, field);
        settings.endGroup();
    }
    // The groups come back in the store's order, not that of the columns, so both sides are
    // sorted. The check therefore covers which entries exist, not which field holds them.
    written.sort();
    QStringList expected = rooms + roomBookNumbers + types + priorities;
    expected.sort();
    QCOMPARE(written, expected);
    // Later tests need the German source texts again.
    QCoreApplication::removeTranslator(&translator);
}

// Writing a shorter list lowers the size but leaves the surplus elements in place: after {"x"}
// replaces three entries, size is 1 and element 3 still holds "c". Readers must therefore honour
// the size and not collect whatever elements they find.
void TestPLVCompleterSettings::shorterListKeepsOldElementsButReadsItsSize()
{
    QSettings settings;
    settings.beginGroup("Completer_42");
    // The second entry contains a line break, which has to survive storing.
    PLVCompleterSettings::writeValues(settings, "Mängel/Raum", {"a", "b\nzwei Zeilen", "c"});
    QCOMPARE(PLVCompleterSettings::readValues(settings, "Mängel/Raum"),
             QStringList({"a", "b\nzwei Zeilen", "c"}));
    PLVCompleterSettings::writeValues(settings, "Mängel/Raum", {"x"});
    QCOMPARE(PLVCompleterSettings::readValues(settings, "Mängel/Raum"), QStringList({"x"}));
    QCOMPARE(settings.value("Mängel/Raum/Values/size").toInt(), 1);
    QCOMPARE(settings.value("Mängel/Raum/Values/3/Centry").toString(), QStringLiteral("c"));
    QVERIFY(PLVCompleterSettings::hasValues(settings, "Mängel/Raum"));
    QVERIFY(!PLVCompleterSettings::hasValues(settings, "Mängel/Typ"));
    // Storing an empty list counts as having values, which keeps a list that was emptied distinct
    // from one that was never written.
    PLVCompleterSettings::writeValues(settings, "Mängel/Typ", {});
    QVERIFY(PLVCompleterSettings::hasValues(settings, "Mängel/Typ"));
}

void TestPLVCompleterSettings::storedSizeReadsOnlyElementsThatExist_data()
{
    // Kept as text so that a row can hold something that is not a number.
    QTest::addColumn<QString>("size");
    QTest::addColumn<QList<int>>("elements");   // numbers of the elements in the store
    QTest::addColumn<QStringList>("read");

    // The largest int: reading must stop after element 3 instead of counting up to the stored
    // size.
    QTest::newRow("damaged size over three elements")
        << "2147483647" << QList<int>{1, 2, 3} << QStringList{"e1", "e2", "e3"};
    // Element 3 is missing, so reading ends after 2, although 4 and 5 exist and the size would
    // allow them.
    QTest::newRow("a gap ends the list") << "5" << QList<int>{1, 2, 4, 5}
                                         << QStringList{"e1", "e2"};
    QTest::newRow("smaller size wins") << "2" << QList<int>{1, 2, 3} << QStringList{"e1", "e2"};
    // A negative or non-numeric size yields an empty list, even though element 1 exists.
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
    // Writes the raw keys instead of using writeValues(), since only then can size and elements
    // disagree. For 1, 2, 4 this creates e1, e2 and e4 with no third key.
    for (int element : elements)
        settings.setValue(QStringLiteral("T/F/Values/%1/Centry").arg(element),
                          QStringLiteral("e%1").arg(element));
    QCOMPARE(PLVCompleterSettings::readValues(settings, "T/F"), read);
}

// A list counts as on until it is explicitly switched off, so a fresh store needs no Enabled
// entry.
void TestPLVCompleterSettings::absentEnabledCountsAsOn()
{
    QSettings settings;
    QVERIFY(PLVCompleterSettings::isEnabled(settings, "Mängel/Raum"));
    settings.setValue("Mängel/Raum/Enabled", false);
    QVERIFY(!PLVCompleterSettings::isEnabled(settings, "Mängel/Raum"));
    // Settings read back from an INI file arrive as strings, so the text "true" must count as well
    // as a real bool.
    settings.setValue("Mängel/Raum/Enabled", "true");
    QVERIFY(PLVCompleterSettings::isEnabled(settings, "Mängel/Raum"));
}

PLV_REGISTER_TEST(TestPLVCompleterSettings)
#include "TestPLVCompleterSettings.moc"
