/*
 * Tests the dialog in which the user edits the completers' lists: a table of fields with an on/off
 * switch on one side, the entries of the chosen field on the other. A test usually plants lists in
 * the store, opens the dialog on them, works its widgets by object name and then reads the store
 * again. The rule behind most checks is that edits stay in the dialog until OK, which writes just
 * the lists that changed, while a reset writes at once. The last test leaves the dialog's own
 * scope and follows a change back into input fields that are already open.
 */
#include "PLVCompleter.h"
#include "PLVCompleterDialog.h"
#include "PLVCompleterLineEdit.h"
#include "PLVCompleterModel.h"
#include "PLVCompleterSettings.h"
#include "PLVGlobals.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QListView>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedPointer>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

class TestPLVCompleterDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void languageWithoutListsShowsEmptyTable();
    void listsAreOrderedByTableAndNamed();
    void switchingAllMarksOnlyTheListsThatChanged();
    void entryButtonsFollowTheCurrentEntry();
    void okWritesOnlyChangedListsAsTheyStand();
    void returnInsideAnEntryAddsALineBreak();
    void textOfAnOpenEntryIsStoredByOkOnly_data();
    void textOfAnOpenEntryIsStoredByOkOnly();
    void resetRestoresTheBuiltInLists();
    void discardingChangesAsks_data();
    void discardingChangesAsks();
    void sizeAndHeaderAreRestored();
    void helpTextsFollowTheSwitch();
    void hintBoxOpensEditorAndReloadsOpenFields();

private:
    void store(const QString& group, const QStringList& values);
    static QStringList stored(const QString& group);
    QStringList shownEntries() const;
    void selectList(int row);
    // Finds a widget by object name and type. It returns null when either does not match, and the
    // callers use the result directly, so a renamed widget crashes the test instead of failing a
    // check.
    template <class T> T* child(const char* name) const
    {
        return m_dialog->findChild<T*>(QLatin1String(name));
    }

    QScopedPointer<PLVCompleterDialog> m_dialog;
};

void TestPLVCompleterDialog::init()
{
    QSettings().clear();
    QSettings().setValue("Language", int(QLocale::German));
    g_tooltipsActive = true;
}

// Runs after failed tests too. The dialog saves its geometry when destroyed, so it has to go
// before the next init() empties the store.
void TestPLVCompleterDialog::cleanup()
{
    m_dialog.reset();
    g_tooltipsActive = true;
}

// Writes the list as given, without a completer's trimming, so tests can also plant blanks,
// duplicates and empty lists.
void TestPLVCompleterDialog::store(const QString& group, const QStringList& values)
{
    QSettings settings;
    settings.beginGroup("Completer_42");
    PLVCompleterSettings::writeValues(settings, group, values);
}

QStringList TestPLVCompleterDialog::stored(const QString& group)
{
    QSettings settings;
    settings.beginGroup("Completer_42");
    return PLVCompleterSettings::readValues(settings, group);
}

// The entry view has no model while no field is chosen; that counts as an empty list here.
QStringList TestPLVCompleterDialog::shownEntries() const
{
    QStringList entries;
    const QAbstractItemModel* model = child<QListView>("lvValues")->model();
    for (int row = 0; model && row < model->rowCount(); ++row)
        entries << model->index(row, 0).data().toString();
    return entries;
}

// Making a row of the field table current is what fills the entry view. Rows count in the table's
// displayed order, not in the order the test stored the lists.
void TestPLVCompleterDialog::selectList(int row)
{
    auto* view = child<QTableView>("tvFields");
    view->setCurrentIndex(view->model()->index(row, 0));
}

void TestPLVCompleterDialog::languageWithoutListsShowsEmptyTable()
{
    // A list stored for another language number than the current 42 must not appear. The size key
    // is needed as well, since QSettings arrays carry their length there.
    QSettings().setValue("Completer_10/Mängel/Typ/Values/1/Centry", "anderes");
    QSettings().setValue("Completer_10/Mängel/Typ/Values/size", 1);
    m_dialog.reset(new PLVCompleterDialog);
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Autovervollständigen bearbeiten"));
    QCOMPARE(child<QTableView>("tvFields")->model()->rowCount(), 0);
    QVERIFY(!child<QPushButton>("pbAddItem")->isEnabled());
    QVERIFY(!child<QPushButton>("pbDeleteItem")->isEnabled());
    QVERIFY(!child<QPushButton>("pbDeleteAllItems")->isEnabled());
    QVERIFY(!(m_dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
}

void TestPLVCompleterDialog::listsAreOrderedByTableAndNamed()
{
    store("Mängel/Typ", {"a"});
    store("Mängel/Autor", {"b"});
    store("Fotos/Kommentar", {"c"});
    // A field named "Simple" is shown by its table name alone, so this row reads "Firmen" and not
    // "Firmen - Simple".
    store("Firmen/Simple", {"d"});
    QSettings().setValue("Completer_42/Mängel/Autor/Enabled", false);
    m_dialog.reset(new PLVCompleterDialog);
    // Watches the model for the rest of the test and reports broken row counts, parents or signals
    // as test failures.
    QAbstractItemModelTester tester(m_dialog->completerModel(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);

    QAbstractItemModel* model = child<QTableView>("tvFields")->model();
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Feld"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Aktiv"));
    QStringList names;
    QList<int> checks;
    for (int row = 0; row < model->rowCount(); ++row) {
        names << model->index(row, 0).data().toString();
        checks << model->index(row, 1).data(Qt::CheckStateRole).toInt();
    }
    // Within one table the order of the store; the store lists groups alphabetically.
    QCOMPARE(names, QStringList({"Firmen", "Fotos - Kommentar", "Mängel - Autor",
                                 "Mängel - Typ"}));
    QCOMPARE(checks, QList<int>({Qt::Checked, Qt::Checked, Qt::Unchecked, Qt::Checked}));
    QVERIFY(model->flags(model->index(0, 1)) & Qt::ItemIsUserCheckable);
    QVERIFY(!(model->flags(model->index(0, 0)) & Qt::ItemIsUserCheckable));
    // The name column is read-only; the model has to refuse the value, not just lack the flag.
    QVERIFY(!model->setData(model->index(0, 0), "x"));

    // Row 2 is "Mängel - Autor", the list that is switched off: its entries can still be viewed.
    selectList(2);
    QCOMPARE(shownEntries(), QStringList({"b"}));
}

void TestPLVCompleterDialog::switchingAllMarksOnlyTheListsThatChanged()
{
    store("Mängel/Typ", {"a"});
    store("Mängel/Autor", {"b"});
    store("Mängel/Priorität", {"c"});
    QSettings().setValue("Completer_42/Mängel/Autor/Enabled", false);
    m_dialog.reset(new PLVCompleterDialog);

    // A list without an Enabled key counts as on. So this click changes "Autor" alone, and the
    // other two lists must not gain a key when OK is pressed.
    QTest::mouseClick(child<QPushButton>("pbAllCompletersOn"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("pbOk"), Qt::LeftButton);
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    QSettings settings;
    QCOMPARE(settings.value("Completer_42/Mängel/Autor/Enabled").toBool(), true);
    QVERIFY(!settings.contains("Completer_42/Mängel/Typ/Enabled"));
    QVERIFY(!settings.contains("Completer_42/Mängel/Priorität/Enabled"));

    // Off and on again still counts as a change; "Keine" switches every list off.
    m_dialog.reset(new PLVCompleterDialog);
    auto* model = child<QTableView>("tvFields")->model();
    // Row 2 is "Typ", after "Autor" and "Priorität". Its final state equals the stored one, so the
    // key that appears shows that being touched is what counts, not a comparison of values.
    QVERIFY(model->setData(model->index(2, 1), Qt::Unchecked, Qt::CheckStateRole));
    QVERIFY(model->setData(model->index(2, 1), Qt::Checked, Qt::CheckStateRole));
    QTest::mouseClick(child<QPushButton>("pbOk"), Qt::LeftButton);
    QVERIFY(settings.contains("Completer_42/Mängel/Typ/Enabled"));
    QVERIFY(!settings.contains("Completer_42/Mängel/Priorität/Enabled"));

    m_dialog.reset(new PLVCompleterDialog);
    QTest::mouseClick(child<QPushButton>("pbAllCompletersOff"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("pbOk"), Qt::LeftButton);
    for (const char* field : {"Autor", "Priorität", "Typ"})
        QCOMPARE(settings.value(QString("Completer_42/Mängel/%1/Enabled").arg(field)).toBool(), false);
    // Writing the switch must leave the entries alone.
    QCOMPARE(stored("Mängel/Typ"), QStringList({"a"}));
}

void TestPLVCompleterDialog::entryButtonsFollowTheCurrentEntry()
{
    store("Mängel/Raum", {"Küche", "Bad"});
    m_dialog.reset(new PLVCompleterDialog);
    auto* add = child<QPushButton>("pbAddItem");
    auto* remove = child<QPushButton>("pbDeleteItem");
    auto* removeAll = child<QPushButton>("pbDeleteAllItems");
    auto* list = child<QListView>("lvValues");

    selectList(0);
    // A field is chosen but no entry is current: adding is possible, while both delete buttons
    // stay off, although the list holds two entries.
    QVERIFY(add->isEnabled());
    QVERIFY(!remove->isEnabled());
    QVERIFY(!removeAll->isEnabled());

    // Without a current entry the new one goes to the end and opens for editing.
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(shownEntries(), QStringList({"Küche", "Bad", "<Neuer Eintrag>"}));
    QCOMPARE(list->currentIndex().row(), 2);
    // The open editor is a child of the list view, which is how these tests tell whether an entry
    // is being edited.
    QVERIFY(list->findChild<QTextEdit*>());
    QVERIFY(remove->isEnabled());
    QVERIFY(removeAll->isEnabled());

    // With row 0 current the new entry goes directly below it, to row 1, while the one added
    // before stays last.
    list->setCurrentIndex(list->model()->index(0, 0));
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(shownEntries(), QStringList({"Küche", "<Neuer Eintrag>", "Bad", "<Neuer Eintrag>"}));

    // The entry just added is the current one, so it is removed and three of the four remain.
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(shownEntries().size(), 3);
    QTest::mouseClick(removeAll, Qt::LeftButton);
    QCOMPARE(shownEntries(), QStringList());
    QVERIFY(add->isEnabled());
    QVERIFY(!remove->isEnabled());
    QVERIFY(!removeAll->isEnabled());
}

void TestPLVCompleterDialog::okWritesOnlyChangedListsAsTheyStand()
{
    store("Mängel/Raum", {"Küche", "Bad", "Flur", "Keller"});
    store("Mängel/Typ", {"a", "b"});
    // This key lies beyond the two entries of "Typ". It is a marker: rewriting the list would be
    // expected to clear it, so finding it after OK shows that the list was left alone.
    QSettings().setValue("Completer_42/Mängel/Typ/Values/3/Centry", "left over");
    m_dialog.reset(new PLVCompleterDialog);

    // A list that was only looked at stays as it is stored.
    selectList(1);
    selectList(0);
    auto* model = child<QListView>("lvValues")->model();
    // Makes a duplicate of row 1, then blanks row 1 and removes "Keller". The dialog stores the
    // result literally, with the blank entry included; tidying up is left to the completer's
    // loading.
    model->setData(model->index(0, 0), "Bad");
    model->setData(model->index(1, 0), "  ");
    model->removeRows(3, 1);
    child<QListView>("lvValues")->setCurrentIndex(QModelIndex());
    QTest::mouseClick(child<QPushButton>("pbOk"), Qt::LeftButton);

    QCOMPARE(stored("Mängel/Raum"), QStringList({"Bad", "  ", "Flur"}));
    QSettings settings;
    // The list shrank from four entries to three, so the key of the fourth must be gone and not
    // just hidden by a smaller size.
    QVERIFY(!settings.contains("Completer_42/Mängel/Raum/Values/4/Centry"));
    // Entries and switch are tracked apart: changed entries alone do not write an Enabled key.
    QVERIFY(!settings.contains("Completer_42/Mängel/Raum/Enabled"));
    QCOMPARE(settings.value("Completer_42/Mängel/Typ/Values/3/Centry").toString(),
             QStringLiteral("left over"));

    // The completer drops the blank entry and keeps the duplicate.
    QLineEdit field;
    PLVCompleter completer("Mängel", 2, "Raum", 7, &field);
    QCOMPARE(completer.values(), QStringList({"Bad", "Flur"}));
}

void TestPLVCompleterDialog::returnInsideAnEntryAddsALineBreak()
{
    store("Mängel/Beschreibung", {"eins"});
    m_dialog.reset(new PLVCompleterDialog);
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.data()));
    selectList(0);
    auto* list = child<QListView>("lvValues");
    list->setCurrentIndex(list->model()->index(0, 0));
    list->edit(list->currentIndex());
    auto* editor = list->findChild<QTextEdit*>();
    QVERIFY(editor);
    // The old text is selected when the editor opens, so typing replaces "eins" instead of adding
    // to it.
    QVERIFY(editor->textCursor().hasSelection());
    QVERIFY(editor->height() >= 24);
    QTest::keyClicks(editor, "Zeile");
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClicks(editor, "zwei");
    // Return belongs to the text here and must not close the editor; Tab is what commits the
    // entry.
    QVERIFY(list->findChild<QTextEdit*>());
    QTest::keyClick(editor, Qt::Key_Tab);
    QCOMPARE(list->model()->index(0, 0).data().toString(), QStringLiteral("Zeile\nzwei"));
    // The view removes its editor with a delay, so the check has to let the event loop run.
    QTRY_VERIFY(!list->findChild<QTextEdit*>());

    // Escape cancels the editing of an entry without a question.
    PLVMessageBoxAnswerer answerer;
    list->edit(list->currentIndex());
    editor = list->findChild<QTextEdit*>();
    QTest::keyClicks(editor, "weg");
    QTest::keyClick(editor, Qt::Key_Escape);
    QTRY_VERIFY(!list->findChild<QTextEdit*>());
    QCOMPARE(answerer.count(), 0);
    // Escape has to end at the editor. If it reached the dialog too, the dialog would close or ask
    // about changes.
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(list->model()->index(0, 0).data().toString(), QStringLiteral("Zeile\nzwei"));
    QTest::mouseClick(child<QPushButton>("pbOk"), Qt::LeftButton);
    QCOMPARE(stored("Mängel/Beschreibung"), QStringList({"Zeile\nzwei"}));
}

void TestPLVCompleterDialog::textOfAnOpenEntryIsStoredByOkOnly_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("kept");

    QTest::newRow("OK, the entry keeping the focus") << "OK" << true;
    QTest::newRow("Escape in the entry, then OK") << "Escape" << false;
    QTest::newRow("Abbrechen") << "Abbrechen" << false;
    QTest::newRow("the window's close button") << "close" << false;
}

// The ways out while an entry's editor is open and holds the keyboard focus.
void TestPLVCompleterDialog::textOfAnOpenEntryIsStoredByOkOnly()
{
    QFETCH(QString, way);
    QFETCH(bool, kept);
    store("Mängel/Raum", {"Küche", "Bad"});
    m_dialog.reset(new PLVCompleterDialog);
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.data()));
    selectList(0);
    auto* list = child<QListView>("lvValues");
    list->setFocus();
    list->setCurrentIndex(list->model()->index(1, 0));
    // F2 goes through the view's own edit trigger and needs the focus set above. The editor opens
    // with "Bad" selected, so the typed word replaces it.
    QTest::keyClick(list, Qt::Key_F2);
    auto* editor = list->findChild<QTextEdit*>();
    QVERIFY(editor);
    QTest::keyClicks(editor, "Abstellraum");
    QVERIFY(editor->hasFocus());

    // Pressed by click(), as a shortcut or a button that takes no focus does: the focus stays in
    // the editor.
    PLVMessageBoxAnswerer answerer;
    // With the focus still in the editor, no loss of focus commits the text. OK therefore has to
    // fetch it from the open editor itself, or "Abstellraum" would be lost.
    if (way == "OK") {
        child<QPushButton>("pbOk")->click();
    } else if (way == "Escape") {
        QTest::keyClick(editor, Qt::Key_Escape);
        child<QPushButton>("pbOk")->click();
    } else if (way == "Abbrechen") {
        child<QPushButton>("pbCancel")->click();
    } else {
        m_dialog->close();
    }
    QVERIFY(!m_dialog->isVisible());
    // Text that is still in an open editor does not count as a change, so leaving by Cancel or the
    // close button drops it without a question.
    QCOMPARE(answerer.count(), 0);
    QCOMPARE(stored("Mängel/Raum"),
             kept ? QStringList({"Küche", "Abstellraum"}) : QStringList({"Küche", "Bad"}));
}

void TestPLVCompleterDialog::resetRestoresTheBuiltInLists()
{
    store("Mängel/Raum", {"Keller"});
    store("Mängel/Autor", {"AB"});
    // "Index" and "Autor" have no built-in entries, so the reset has to remove both lists, while
    // "Raum" gets its six standard rooms in place of "Keller".
    store("Pläne/Index", {"a"});
    QSettings().setValue("Completer_42/Mängel/Typ/Enabled", false);
    // Planted under another language number to show that the reset is confined to the current
    // language.
    QSettings().setValue("Completer_10/Mängel/Raum/Values/1/Centry", "other language");
    QSettings().setValue("Completer_10/Mängel/Raum/Values/size", 1);
    m_dialog.reset(new PLVCompleterDialog);
    selectList(0);

    // The first round declines the question, and the store must stay as it was.
    PLVMessageBoxAnswerer answerer(QMessageBox::Cancel);
    QTest::mouseClick(child<QPushButton>("pbResetDefaults"), Qt::LeftButton);
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().first().title, QStringLiteral("Alle Completer zurücksetzen"));
    QCOMPARE(stored("Mängel/Raum"), QStringList({"Keller"}));

    answerer.setDefaultAnswer(QMessageBox::Ok);
    QTest::mouseClick(child<QPushButton>("pbResetDefaults"), Qt::LeftButton);
    QCOMPARE(answerer.count(), 2);

    QSettings settings;
    settings.beginGroup("Completer_42");
    QCOMPARE(settings.childGroups(), QStringList({"Mängel"}));
    settings.beginGroup("Mängel");
    QStringList fields = settings.childGroups();
    // Sorted, so that the comparison does not depend on the order in which the store lists its
    // groups.
    fields.sort();
    QCOMPARE(fields, QStringList({"Priorität", "Raum", "Raumbuch-Nr.", "Typ"}));
    // The reset also drops the switch, which turns "Typ" back on because a missing key means on.
    QVERIFY(!settings.contains("Typ/Enabled"));
    settings.endGroup();
    // Both groups have to be left again, since the keys read next are named from the root of the
    // store.
    settings.endGroup();
    QCOMPARE(settings.value("init").toInt(), 1);
    QCOMPARE(settings.value("Completer_10/Mängel/Raum/Values/1/Centry").toString(),
             QStringLiteral("other language"));
    QCOMPARE(stored("Mängel/Raum"),
             QStringList({"Büro", "Küche", "WC", "Flur", "Treppenhaus", "Zimmer"}));
    QCOMPARE(stored("Mängel/Priorität"), QStringList({"Hoch", "Normal", "Niedrig"}));

    // The room field of the defect table reads the list the reset wrote.
    QLineEdit field;
    PLVCompleter room("Mängel", 2, "Raum", 7, &field);
    QCOMPARE(room.values().size(), 6);

    const QAbstractItemModel* model = child<QTableView>("tvFields")->model();
    QCOMPARE(model->rowCount(), 4);
    for (int row = 0; row < 4; ++row)
        QCOMPARE(model->index(row, 1).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // After the reset no field is chosen, so the entry view has lost its model and nothing can be
    // added until a row is picked.
    QVERIFY(!child<QListView>("lvValues")->model());
    QVERIFY(!child<QPushButton>("pbAddItem")->isEnabled());

    // A later Cancel does not undo the reset, and nothing is left to discard.
    QTest::mouseClick(child<QPushButton>("pbCancel"), Qt::LeftButton);
    QCOMPARE(answerer.count(), 2);
    QCOMPARE(stored("Mängel/Raum").size(), 6);
}

void TestPLVCompleterDialog::discardingChangesAsks_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel button") << "cancel";
    QTest::newRow("Escape key") << "escape";
    QTest::newRow("close button of the window") << "close";
}

void TestPLVCompleterDialog::discardingChangesAsks()
{
    QFETCH(QString, how);
    store("Mängel/Raum", {"Küche"});
    m_dialog.reset(new PLVCompleterDialog);
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.data()));
    // Leaves the dialog in the way the data row names. It is called three times: without changes,
    // with changes and a refusal, and with changes and consent.
    const auto leave = [&] {
        if (how == "cancel")
            QTest::mouseClick(child<QPushButton>("pbCancel"), Qt::LeftButton);
        else if (how == "escape")
            QTest::keyClick(child<QTableView>("tvFields"), Qt::Key_Escape);
        else
            m_dialog->close();
    };

    // Without changes the dialog closes at once.
    PLVMessageBoxAnswerer answerer(QMessageBox::Abort);
    leave();
    QCOMPARE(answerer.count(), 0);
    QVERIFY(!m_dialog->isVisible());

    m_dialog->show();
    // The single list was on, so switching all off is a real change, and the next attempt to leave
    // has to ask.
    QTest::mouseClick(child<QPushButton>("pbAllCompletersOff"), Qt::LeftButton);
    leave();
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().last().title, QStringLiteral("Änderungen verwerfen"));
    QCOMPARE(answerer.boxes().last().text,
             QStringLiteral("Sollen die Änderungen verworfen werden?"));
    // Any answer but OK keeps the dialog open with its changes, here Abort.
    QVERIFY(m_dialog->isVisible());

    answerer.setDefaultAnswer(QMessageBox::Ok);
    leave();
    QCOMPARE(answerer.count(), 2);
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    // The discarded switch must not have reached the store; a missing key still means on.
    QVERIFY(!QSettings().contains("Completer_42/Mängel/Raum/Enabled"));
}

void TestPLVCompleterDialog::sizeAndHeaderAreRestored()
{
    store("Mängel/Raum", {"Küche"});
    m_dialog.reset(new PLVCompleterDialog);
    QCOMPARE(m_dialog->size(), QSize(758, 397));
    m_dialog->resize(640, 300);
    // Geometry and header state are saved when the dialog is destroyed, so it has to go before the
    // keys can be checked and a second dialog can pick up 640 by 300.
    m_dialog.reset();
    QVERIFY(QSettings().contains("CompleterDialog/Geometry"));
    QVERIFY(QSettings().contains("CompleterDialog/HeaderFieldsV"));
    m_dialog.reset(new PLVCompleterDialog);
    QCOMPARE(m_dialog->size(), QSize(640, 300));
}

void TestPLVCompleterDialog::helpTextsFollowTheSwitch()
{
    m_dialog.reset(new PLVCompleterDialog);
    QCOMPARE(child<QPushButton>("pbAllCompletersOn")->toolTip(),
             QStringLiteral("Wählt alle Elemente in der Liste aus und setzt sie damit aktiv."));
    QVERIFY(!child<QTableView>("tvFields")->toolTip().isEmpty());
    // The OK button carries no help text even with the switch on, so an empty tooltip here is no
    // sign that help is off.
    QVERIFY(child<QPushButton>("pbOk")->toolTip().isEmpty());

    g_tooltipsActive = false;
    // Built anew after the switch has changed; the texts of a dialog already open are not
    // examined.
    m_dialog.reset(new PLVCompleterDialog);
    for (const char* name : {"pbAllCompletersOn", "pbAddItem", "pbResetDefaults"})
        QVERIFY(child<QPushButton>(name)->toolTip().isEmpty());
    QVERIFY(child<QTableView>("tvFields")->toolTip().isEmpty());
}

void TestPLVCompleterDialog::hintBoxOpensEditorAndReloadsOpenFields()
{
    // An empty stored list still gives "Autor" a row in the dialog while leaving the field without
    // entries. It comes before "Raum", so it is row 0 below.
    store("Mängel/Autor", {});
    QWidget window;
    auto* field = new PLVCompleterLineEdit(&window);
    auto* other = new PLVCompleterLineEdit(&window);
    field->initCompleter("Mängel", 2, "Autor", 5);
    other->initCompleter("Mängel", 2, "Raum", 7);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A deletion pending in another open field is stored before the editor runs.
    other->completer()->setCompletionPrefix(QString());
    other->completer()->complete();
    QAbstractItemView* popup = other->completer()->popup();
    // Row 0 is "Büro", the first built-in room. Its removal is still pending in memory when the
    // editor is opened.
    popup->setCurrentIndex(popup->model()->index(0, 0));
    QTest::keyClick(popup, Qt::Key_Delete);
    popup->hide();

    bool editorShown = false;
    plvWhenModalShown([&](QWidget* box) {
        // Armed before the button below is clicked, because that click opens the editor as the
        // next modal window and does not return until it closes.
        plvWhenModalShown([&](QWidget* widget) {
            auto* editor = qobject_cast<PLVCompleterDialog*>(widget);
            editorShown = editor != nullptr;
            if (!editor)
                return;
            auto* view = editor->findChild<QTableView*>("tvFields");
            view->setCurrentIndex(view->model()->index(0, 0));
            // Adds an entry whose editor is still open when OK is clicked, so OK has to store the
            // placeholder text as it stands.
            editor->findChild<QPushButton*>("pbAddItem")->click();
            editor->findChild<QPushButton*>("pbOk")->click();
        });
        for (QPushButton* button : box->findChildren<QPushButton*>()) {
            if (button->text() == QLatin1String("Autotexte bearbeiten"))
                button->click();
        }
    });
    QVERIFY(field->completer()->values().isEmpty());
    // Starts the chain: the button opens the hint box, whose watcher opens the editor, whose
    // watcher presses OK. The checks below run once all of it has closed again.
    QTest::mouseClick(field->completerButton(), Qt::LeftButton);
    QVERIFY(editorShown);
    QVERIFY(!field->isHintBoxOpen());
    QCOMPARE(field->completer()->values(), QStringList({"<Neuer Eintrag>"}));
    // "Büro" is still missing, so the deletion was saved before the editor ran and was not undone
    // when the open fields reloaded their lists.
    QCOMPARE(other->completer()->values(),
             QStringList({"Küche", "WC", "Flur", "Treppenhaus", "Zimmer"}));
}

PLV_REGISTER_TEST(TestPLVCompleterDialog)
#include "TestPLVCompleterDialog.moc"
