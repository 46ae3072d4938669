/*
 * Drives the line edit with synthetic key and mouse events in a shown window and checks the
 * pop-up, the button and the stored settings. init() empties the settings and sets the language to
 * German before the window exists; buildField() then attaches a suggestion list, so a list or
 * switch a test stores itself must be written before that call. Events go to the field, the pop-up
 * or the button, and results are read back through popupEntries(), the field's text or a fresh
 * QSettings, which sees values set elsewhere in the process.
 */
#include "PLVCompleter.h"
#include "PLVCompleterLineEdit.h"
#include "PLVCompleterSettings.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLocale>
#include <QScopedPointer>
#include <QSettings>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

// QTest calls init() before and cleanup() after each test function and each data row, so no row
// inherits a window, a list or a setting from the one before.
class TestPLVCompleterLineEdit : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void typingOffersMatchingEntries_data();
    void typingOffersMatchingEntries();
    void returnInPopupInsertsFullEntry();
    void buttonFollowsFocusAndSwitch();
    void switchedOffListLeavesNoCompleter();
    void finishedEditIsLearned();
    void emptyListShowsHintUntilSwitchedOff();

private:
    void buildField(const QString& field, int column);
    // Needs a field whose list is switched on: with the list off, completer() is null and this
    // would dereference it.
    QAbstractItemView* popup() const { return m_edit->completer()->popup(); }
    QStringList popupEntries() const;

    // Owns both line edits as its children, so m_edit and m_other dangle from cleanup() until the
    // next init().
    QScopedPointer<QWidget> m_window;
    PLVCompleterLineEdit* m_edit = nullptr;
    QLineEdit* m_other = nullptr;
};

namespace {
// QTest types ASCII only; umlauts go as key events carrying their text.
void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        // For "kü" the k goes through keyClick, while ü (252) is sent as an event below.
        if (c.unicode() < 128) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        const QString letter(c);
        // The line edit inserts the event's text, not its key code, so an unknown key is enough to
        // enter the letter.
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, letter, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, letter, Qt::NoModifier);
    }
}
}

void TestPLVCompleterLineEdit::init()
{
    QSettings().clear();
    // Has to follow clear(), which would erase it. German is 42, hence the Completer_42 group the
    // tests address directly.
    QSettings().setValue("Language", int(QLocale::German));
    m_window.reset(new QWidget);
    auto* layout = new QVBoxLayout(m_window.data());
    m_edit = new PLVCompleterLineEdit(m_window.data());
    m_other = new QLineEdit(m_window.data());
    layout->addWidget(m_edit);
    layout->addWidget(m_other);
    m_window->show();
    // A widget reports focus only inside the active window; without this the focus checks would
    // time out.
    QApplication::setActiveWindow(m_window.data());
    // If this fails, QTest skips the test function that follows.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
}

void TestPLVCompleterLineEdit::cleanup()
{
    m_window.reset();
}

// May be called again on the same line edit to swap its list. A timeout here returns from this
// helper only; the calling test is marked as failed but runs on.
void TestPLVCompleterLineEdit::buildField(const QString& field, int column)
{
    m_edit->initCompleter(QStringLiteral("Mängel"), 2, field, column);
    m_edit->setFocus();
    QTRY_VERIFY(m_edit->hasFocus());
}

// Reads the pop-up's own model, so it yields the entries that match the typed text, in shown order
// and as displayed, which for a long entry is its displayText() form.
QStringList TestPLVCompleterLineEdit::popupEntries() const
{
    QStringList entries;
    const QAbstractItemModel* model = popup()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        entries << model->index(row, 0).data().toString();
    return entries;
}

// A row types "typed" first and then sends one further key with the given text and modifiers. An
// empty "shown" means the pop-up must be closed afterwards.
void TestPLVCompleterLineEdit::typingOffersMatchingEntries_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    // The text the key event carries, given apart from the key code: Control+E sends the control
    // character 0x05, Shift and the cursor keys send none.
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("shown");

    const int none = Qt::NoModifier;
    const QStringList hidden;
    QTest::newRow("prefix matches case-insensitively")
        << "kü" << int(Qt::Key_C) << "c" << none << QStringList{"Küche"};
    QTest::newRow("word-end character hides") << "Kü" << int(Qt::Key_Period) << "." << none
                                              << hidden;
    // "Küch" still offers "Küche"; the final e makes the text equal to that entry, leaving nothing
    // to complete.
    QTest::newRow("complete text of the only match hides")
        << "Küch" << int(Qt::Key_E) << "e" << none << hidden;
    QTest::newRow("Control+E on an empty field shows the whole list")
        << "" << int(Qt::Key_E) << "\x05" << int(Qt::ControlModifier)
        << QStringList{"Büro", "Küche", "WC", "Flur", "Treppenhaus", "Zimmer"};
    // The list stays filtered by "t", so Control+E opens the matches for the prefix rather than
    // the whole list.
    QTest::newRow("Control+E after a prefix") << "t" << int(Qt::Key_E) << "\x05"
                                              << int(Qt::ControlModifier)
                                              << QStringList{"Treppenhaus"};
    QTest::newRow("Shift alone keeps the pop-up") << "Z" << int(Qt::Key_Shift) << ""
                                                  << int(Qt::ShiftModifier)
                                                  << QStringList{"Zimmer"};
    // Pairs with the next row: the same Left key closes the pop-up once Control is not held.
    QTest::newRow("Control with a cursor key keeps the pop-up")
        << "Z" << int(Qt::Key_Left) << "" << int(Qt::ControlModifier) << QStringList{"Zimmer"};
    QTest::newRow("cursor key hides") << "Z" << int(Qt::Key_Left) << "" << none << hidden;
    QTest::newRow("keypad digit hides") << "Z" << int(Qt::Key_1) << "1"
                                        << int(Qt::KeypadModifier) << hidden;
    QTest::newRow("Alt key hides") << "Z" << int(Qt::Key_I) << "i" << int(Qt::AltModifier)
                                   << hidden;
    QTest::newRow("no match shows nothing") << "Kx" << int(Qt::Key_Y) << "y" << none << hidden;
}

void TestPLVCompleterLineEdit::typingOffersMatchingEntries()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, keyText);
    QFETCH(int, modifiers);
    QFETCH(QStringList, shown);

    buildField("Raum", 7);
    typeText(m_edit, typed);
    const auto mods = Qt::KeyboardModifiers(modifiers);
    // Sent straight to the field, even while the pop-up is open, with exactly the text the row
    // asks for.
    QTest::sendKeyEvent(QTest::Press, m_edit, Qt::Key(key), keyText, mods);
    QTest::sendKeyEvent(QTest::Release, m_edit, Qt::Key(key), keyText, mods);
    // Comes first because a mismatch leaves the function before the entries are compared.
    QCOMPARE(popup()->isVisible(), !shown.isEmpty());
    if (!shown.isEmpty())
        QCOMPARE(popupEntries(), shown);
    // After a typed prefix the first match is already highlighted, ready for Return. The row with
    // an empty field is left out of this check.
    if (!typed.isEmpty() && !shown.isEmpty())
        QCOMPARE(popup()->currentIndex().row(), 0);
}

void TestPLVCompleterLineEdit::returnInPopupInsertsFullEntry()
{
    // 12 + 70 = 82 characters, to tell the text shown in the pop-up from the text inserted.
    const QString longEntry = QStringLiteral("Fensterbank ") + QString(70, 'x');
    QSettings settings;
    settings.beginGroup("Completer_42");
    // Stored before the field is built, so the field starts with these two entries. The key is
    // relative to the group opened above.
    PLVCompleterSettings::writeValues(settings, "Mängel/Beseitigungsanweisung",
                                      {longEntry, "Fenster putzen"});
    buildField("Beseitigungsanweisung", 11);

    QTest::keyClicks(m_edit, "fens");
    QTRY_VERIFY(popup()->isVisible());
    // The entries keep their stored order: sorted by text, "Fenster putzen" would come first, as a
    // space sorts before b.
    QCOMPARE(popupEntries(), QStringList({PLVCompleter::displayText(longEntry),
                                          "Fenster putzen"}));
    // With the pop-up open, Return picks the highlighted entry instead of reaching the field.
    QTest::keyClick(popup(), Qt::Key_Return);
    // The field receives the whole entry, not its displayText() form, and the typed "fens" is
    // replaced along with its lower-case f.
    QCOMPARE(m_edit->text(), longEntry);
    QVERIFY(!popup()->isVisible());

    m_edit->clear();
    QTest::keyClicks(m_edit, "Fens");
    // Typing has highlighted row 0, so one Down reaches row 1, "Fenster putzen". Enter on the
    // keypad then accepts it just as Return does.
    QTest::keyClick(popup(), Qt::Key_Down);
    QTest::keyClick(popup(), Qt::Key_Enter);
    QCOMPARE(m_edit->text(), QStringLiteral("Fenster putzen"));
}

void TestPLVCompleterLineEdit::buttonFollowsFocusAndSwitch()
{
    buildField("Raum", 7);
    QToolButton* button = m_edit->completerButton();
    QVERIFY(button->isVisible());
    QCOMPARE(button->cursor().shape(), Qt::ArrowCursor);
    // right() is x + width - 1, so one pixel column stays free beside the button: in a field 200
    // wide it ends at 198, and column 199 is left.
    QCOMPARE(button->geometry().right(), m_edit->width() - 2);
    QCOMPARE(button->height(), m_edit->height() - 2);

    m_other->setFocus();
    QTRY_VERIFY(!button->isVisible());

    // The button opens the pop-up with the entries matching the whole text.
    m_edit->setFocus();
    QTRY_VERIFY(button->isVisible());
    // setText() does not count as typing, so it is the click that has to open the pop-up.
    m_edit->setText("T");
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(popup()->isVisible());
    QCOMPARE(popupEntries(), QStringList({"Treppenhaus"}));
}

// Gives the field a working list first, so that the second buildField() must remove a completer
// that is already there, not merely refrain from creating one.
void TestPLVCompleterLineEdit::switchedOffListLeavesNoCompleter()
{
    QSettings().setValue("Completer_42/Mängel/Raum/Enabled", false);
    buildField("Typ", 4);
    QVERIFY(m_edit->completer());
    buildField("Raum", 7);
    QVERIFY(!m_edit->completer());
    QVERIFY(!m_edit->completerButton()->isVisible());
    // Without a completer the field must still take plain input. popup() must not be called from
    // here on.
    typeText(m_edit, "Kü");
    QCOMPARE(m_edit->text(), QStringLiteral("Kü"));
    // Losing focus finishes the edit, the moment at which a switched-on list could learn the text.
    m_other->setFocus();
    QTRY_VERIFY(m_other->hasFocus());
    // Nothing was learned and no built-in list was written for the switched-off list.
    QVERIFY(!QSettings().contains("Completer_42/Mängel/Raum/Values/size"));
}

void TestPLVCompleterLineEdit::finishedEditIsLearned()
{
    buildField("Autor", 5);
    // The surrounding spaces must not reach the list: " AB " is learned as "AB".
    QTest::keyClicks(m_edit, " AB ");
    QTest::keyClick(m_edit, Qt::Key_Return);
    QCOMPARE(m_edit->completer()->values(), QStringList({"AB"}));
    // QSettings arrays count from 1, so the first learned entry is element 1.
    QCOMPARE(QSettings().value("Completer_42/Mängel/Autor/Values/1/Centry").toString(),
             QStringLiteral("AB"));
}

// Clicks the button three times on an empty list: the first click shows the hint, the second shows
// it again and ticks its check box, the third must stay silent.
void TestPLVCompleterLineEdit::emptyListShowsHintUntilSwitchedOff()
{
    buildField("Autor", 5);
    // Must exist before the click, because the box is opened and answered while mouseClick() is
    // still running.
    PLVMessageBoxAnswerer answerer(QMessageBox::Cancel);
    bool openWhileShown = false;
    // Runs while the box is up and writes to a local by reference; isHintBoxOpen() is already
    // false again once the click returns.
    plvWhenModalShown([&](QWidget*) { openWhileShown = m_edit->isHintBoxOpen(); });
    QTest::mouseClick(m_edit->completerButton(), Qt::LeftButton);
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().first().title, QStringLiteral("Autotexte"));
    QCOMPARE(answerer.boxes().first().text,
             QStringLiteral("Diese Funktion erlaubt das automatische Einfügen der Texte, die "
                            "bisher in dieses Feld eingetragen wurden.\nFür dieses Feld stehen "
                            "noch keine gespeicherten Eingaben zur Verfügung. Sobald einmal Text "
                            "eingegeben wurde, wird dieser für künftige Berichte in diesem Feld "
                            "zur Auswahl angeboten.\n\nSie können Ihre Textblöcke auch löschen, "
                            "ändern, oder manuell neue Texte hinzufügen.\n"));
    QVERIFY(openWhileShown);
    QVERIFY(!m_edit->isHintBoxOpen());
    QVERIFY(!popup()->isVisible());

    answerer.setTickCheckBox(true);
    QTest::mouseClick(m_edit->completerButton(), Qt::LeftButton);
    QCOMPARE(answerer.count(), 2);
    QVERIFY(QSettings().value("Messages/DontShowCompleterMsg").toBool());
    // The stored flag now suppresses the box, so the count stays at 2.
    QTest::mouseClick(m_edit->completerButton(), Qt::LeftButton);
    QCOMPARE(answerer.count(), 2);
}

PLV_REGISTER_TEST(TestPLVCompleterLineEdit)
#include "TestPLVCompleterLineEdit.moc"
