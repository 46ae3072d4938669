/*
 * Tests PLVCompleter, the list of learned entries behind an input field, against a settings store
 * that is emptied before each test. The tests follow an entry through its stages: trimming and
 * duplicate checks on learning, the shortened text shown in the popup, the way back from that text
 * to the full entry, and storing and reloading. Several tests destroy one completer and build a
 * second on the same names, because that is how a restart and a delayed save become visible. Lists
 * are kept per language, table and field, which is why the store is read below "Completer_42".
 */
#include "PLVCompleter.h"
#include "PLVCompleterSettings.h"
#include "PLVTestRegistry.h"

#include <QAbstractItemView>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QScopedPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class TestPLVCompleter : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void displayText_data();
    void displayText();
    void appendEntry_data();
    void appendEntry();
    void learnedEntriesSurviveRestartOfTheStore();
    void loadSkipsBlankEntriesAndKeepsDuplicates();
    void deleteInPopupForgetsEntryWhenSaved();
    void fullTextPicksNewestOfEqualDisplayTexts();
    void builtInListSeeding_data();
    void builtInListSeeding();
    void otherLanguageHasListsOfItsOwn();
    void lineEditLearnsFinishedEdits();

private:
    static QStringList storedValues(const QString& group);
    // Rebuilt by init(). The completers are locals of the tests and so are gone before the field
    // they were given is deleted.
    QScopedPointer<QLineEdit> m_field;
};

namespace {
const QString Table = QStringLiteral("Mängel");
}

void TestPLVCompleter::init()
{
    QSettings().clear();
    // The language number becomes part of the group name, so this value has to match the
    // "Completer_42" that the tests read and write directly.
    QSettings().setValue("Language", int(QLocale::German));
    m_field.reset(new QLineEdit);
}

// Reads the store past any completer, so a test can tell what is saved from what a completer
// merely holds in memory.
QStringList TestPLVCompleter::storedValues(const QString& group)
{
    QSettings settings;
    settings.beginGroup("Completer_42");
    return PLVCompleterSettings::readValues(settings, group);
}

void TestPLVCompleter::displayText_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "Küche" << "Küche";
    QTest::newRow("two lines joined") << "Riss in der Wand\nim Bad" << "Riss in der Wand | im Bad";
    QTest::newRow("white space simplified") << "  Flur \t  OG  " << "Flur OG";
    QTest::newRow("80 characters cut to 60") << QString(80, 'x') << QString(60, 'x');
    // Lines are joined before the cut: 58 letters, " | " and "bbbb" make 65 characters, and the
    // first 60 end just after the bar.
    QTest::newRow("line break before the cut")
        << QString(58, 'a') + "\nbbbb" << QString(58, 'a') + " |";
}

void TestPLVCompleter::displayText()
{
    QFETCH(QString, entry);
    QFETCH(QString, shown);
    QCOMPARE(PLVCompleter::displayText(entry), shown);
}

void TestPLVCompleter::appendEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("duplicate after trimming") << "  Küche  " << QStringList{"Küche"};
    // New entries go to the front, so the newest one is listed first; the comparison for
    // duplicates is case-sensitive.
    QTest::newRow("other case is a new entry") << "küche" << QStringList{"küche", "Küche"};
    QTest::newRow("blanks") << "   " << QStringList{"Küche"};
    QTest::newRow("tabs and line breaks") << "\t\n \n" << QStringList{"Küche"};
    QTest::newRow("empty") << "" << QStringList{"Küche"};
    QTest::newRow("trimmed before storing") << "\n Bad  " << QStringList{"Bad", "Küche"};
}

void TestPLVCompleter::appendEntry()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, values);
    {
        // The inner block ends this completer's life, so the one below starts from what was stored
        // and not from shared memory.
        PLVCompleter completer("Fotos", 4, "Kommentar", 4, m_field.data());
        completer.appendEntry("Küche");
    }
    PLVCompleter completer("Fotos", 4, "Kommentar", 4, m_field.data());
    completer.appendEntry(entry);
    QCOMPARE(completer.values(), values);
    // The second completer is still alive here, so a learned entry must reach the store at once
    // and not just on destruction.
    QCOMPARE(storedValues("Fotos/Kommentar"), values);
    QCOMPARE(completer.model()->rowCount(), values.size());
}

void TestPLVCompleter::learnedEntriesSurviveRestartOfTheStore()
{
    {
        PLVCompleter completer(Table, 2, "Autor", 5, m_field.data());
        completer.appendEntry("MK");
        completer.appendEntry("Zwei\nZeilen");
        completer.appendEntry("AB");
    }
    QSettings settings;
    // Forces pending changes into the file; without it the copy made below could lack the entries.
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);

    // A copy of the store's file, read from disk by a settings object of its own.
    QTemporaryDir dir;
    const QString copy = dir.filePath("copy.conf");
    QVERIFY(QFile::copy(settings.fileName(), copy));
    QSettings reread(copy, QSettings::IniFormat);
    reread.beginGroup("Completer_42");
    QCOMPARE(PLVCompleterSettings::readValues(reread, "Mängel/Autor"),
             QStringList({"AB", "Zwei\nZeilen", "MK"}));
    QCOMPARE(reread.value("Mängel/TableID").toInt(), 2);
    QCOMPARE(reread.value("Mängel/Autor/ColumnID").toInt(), 5);
    QCOMPARE(reread.value("Mängel/Autor/Enabled").toBool(), true);

    PLVCompleter again(Table, 2, "Autor", 5, m_field.data());
    QCOMPARE(again.values(), QStringList({"AB", "Zwei\nZeilen", "MK"}));
    QCOMPARE(again.displayValues(), QStringList({"AB", "Zwei | Zeilen", "MK"}));
    // Loading alone must not count as a change, or a completer that was merely opened would be
    // seen as having something to save.
    QVERIFY(!again.isModified());
}

void TestPLVCompleter::loadSkipsBlankEntriesAndKeepsDuplicates()
{
    QSettings settings;
    settings.beginGroup("Completer_42");
    // Written directly, past the trimming and duplicate check of appendEntry(). Of the five values
    // the two blank ones are dropped on loading, both "a" stay, and " b " keeps its spaces except
    // in the display text.
    PLVCompleterSettings::writeValues(settings, "Pläne/Index", {"a", "  ", "", "a", " b "});
    PLVCompleter completer("Pläne", 3, "Index", 3, m_field.data());
    QCOMPARE(completer.values(), QStringList({"a", "a", " b "}));
    QCOMPARE(completer.displayValues(), QStringList({"a", "a", "b"}));
}

void TestPLVCompleter::deleteInPopupForgetsEntryWhenSaved()
{
    m_field->show();
    QScopedPointer<PLVCompleter> completer(new PLVCompleter(Table, 2, "Raum", 7, m_field.data()));
    const QStringList builtIn{"Büro", "Küche", "WC", "Flur", "Treppenhaus", "Zimmer"};
    QCOMPARE(completer->values(), builtIn);
    completer->setWidget(m_field.data());
    // An empty prefix matches all entries, so popup rows and list positions agree and the row
    // numbers used below are valid.
    completer->setCompletionPrefix(QString());
    completer->complete();
    QAbstractItemView* popup = completer->popup();
    QTRY_VERIFY(popup->isVisible());

    // The last entry: the one before it becomes current.
    popup->setCurrentIndex(popup->model()->index(5, 0));
    QTest::keyClick(popup, Qt::Key_Delete);
    QCOMPARE(popup->model()->rowCount(), 5);
    QCOMPARE(popup->currentIndex().data().toString(), QStringLiteral("Treppenhaus"));

    // An entry in the middle: the following one takes its place.
    popup->setCurrentIndex(popup->model()->index(1, 0));
    QTest::keyClick(popup, Qt::Key_Delete);
    QCOMPARE(popup->currentIndex().data().toString(), QStringLiteral("WC"));
    QCOMPARE(completer->values(), QStringList({"Büro", "WC", "Flur", "Treppenhaus"}));
    QVERIFY(completer->isModified());
    // The Delete key must act on the popup's entry and leave the field's text alone.
    QVERIFY(m_field->text().isEmpty());

    // Deletions wait in memory: the store still holds all six entries until the completer is
    // destroyed, after which the four remaining ones are saved.
    QCOMPARE(storedValues("Mängel/Raum"), builtIn);
    completer.reset();
    QCOMPARE(storedValues("Mängel/Raum"), QStringList({"Büro", "WC", "Flur", "Treppenhaus"}));
}

void TestPLVCompleter::fullTextPicksNewestOfEqualDisplayTexts()
{
    const QString common(60, 'm');
    PLVCompleter completer(Table, 2, "Beschreibung", 2, m_field.data());
    // Both entries share their first 60 characters, so they look the same in the popup. The list
    // then runs from "erste Zeile" over "neu" to "alt", and the search from the front finds "neu".
    completer.appendEntry(common + " alt");
    completer.appendEntry(common + " neu");
    completer.appendEntry("erste Zeile\nzweite Zeile");
    QCOMPARE(completer.displayValues().at(1), common);
    QCOMPARE(completer.fullText(common), common + " neu");
    QCOMPARE(completer.fullText("erste Zeile | zweite Zeile"),
             QStringLiteral("erste Zeile\nzweite Zeile"));
    // A text that belongs to no entry comes back unchanged.
    QCOMPARE(completer.fullText("unbekannt"), QStringLiteral("unbekannt"));

    // A typed prefix longer than any display text matches nothing.
    completer.setCompletionPrefix(common + "m");
    QCOMPARE(completer.completionCount(), 0);
    // Matching ignores case, unlike the duplicate check when an entry is learned.
    completer.setCompletionPrefix("ERSTE");
    QCOMPARE(completer.completionCount(), 1);
}

void TestPLVCompleter::builtInListSeeding_data()
{
    QTest::addColumn<int>("tableId");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("field");
    // Says what the store holds beforehand: nothing, a list the user "emptied", or a list switched
    // "off".
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("values");

    const QStringList types{"Mangel vor Abnahme (§ 4 Nr. 7 VOB/B)",
                            "Gewährleistungsmangel (§ 13 Abs. 5 Nr. 1 VOB/B)",
                            "Mangelfolgeschaden", "Mangel im Bestand"};
    QTest::newRow("new language group gets the types") << 2 << 4 << "Typ" << "" << types;
    QTest::newRow("priorities") << 2 << 12 << "Priorität" << "" << QStringList{"Hoch", "Normal",
                                                                                "Niedrig"};
    QTest::newRow("room-book numbers") << 2 << 8 << "Raumbuch-Nr." << ""
                                       << QStringList{"UG-001", "EG-001", "OG-001", "DG-001"};
    QTest::newRow("emptied list stays empty") << 2 << 7 << "Raum" << "emptied" << QStringList();
    QTest::newRow("switched-off list is not seeded") << 2 << 7 << "Raum" << "off"
                                                     << QStringList();
    QTest::newRow("column without built-in list") << 2 << 5 << "Autor" << "" << QStringList();
    QTest::newRow("other table") << 3 << 4 << "Typ" << "" << QStringList();
}

void TestPLVCompleter::builtInListSeeding()
{
    QFETCH(int, tableId);
    QFETCH(int, column);
    QFETCH(QString, field);
    QFETCH(QString, stored);
    QFETCH(QStringList, values);

    QSettings settings;
    settings.beginGroup("Completer_42");
    // An empty list that was written differs from one never written: hasValues() is true for it,
    // and that keeps the built-in entries from coming back.
    if (stored == "emptied")
        PLVCompleterSettings::writeValues(settings, Table + "/" + field, {});
    if (stored == "off")
        settings.setValue(Table + "/" + field + "/Enabled", false);

    PLVCompleter completer(Table, tableId, field, column, m_field.data());
    QCOMPARE(completer.values(), values);
    QCOMPARE(completer.isEnabled(), stored != "off");
    // Seeding itself writes to the store, so a filled list is found there. A switched-off list, or
    // a column without built-in entries, leaves no values behind.
    QCOMPARE(PLVCompleterSettings::hasValues(settings, Table + "/" + field),
             !values.isEmpty() || stored == "emptied");
}

void TestPLVCompleter::otherLanguageHasListsOfItsOwn()
{
    {
        PLVCompleter german(Table, 2, "Raum", 7, m_field.data());
        german.appendEntry("Keller");
    }
    // The next completer reads this setting and works in another group. It must not see "Keller",
    // but it still gets the same German built-in entries.
    QSettings().setValue("Language", int(QLocale::Spanish));
    PLVCompleter spanish(Table, 2, "Raum", 7, m_field.data());
    QCOMPARE(spanish.values(),
             QStringList({"Büro", "Küche", "WC", "Flur", "Treppenhaus", "Zimmer"}));
    QVERIFY(QSettings().contains(QString("Completer_%1/Mängel/Raum/Values/size")
                                     .arg(int(QLocale::Spanish))));
}

void TestPLVCompleter::lineEditLearnsFinishedEdits()
{
    // A plain line edit is not wired: only the completer's own field learns by itself.
    PLVCompleter completer(Table, 2, "Autor", 5, m_field.data());
    m_field->setText("XY");
    emit m_field->editingFinished();
    QVERIFY(completer.values().isEmpty());
    // Takes the field's current text into the list, as a wired field would do when an edit is
    // finished.
    completer.updateFromWidget();
    QCOMPARE(completer.values(), QStringList({"XY"}));
}

PLV_REGISTER_TEST(TestPLVCompleter)
#include "TestPLVCompleter.moc"
