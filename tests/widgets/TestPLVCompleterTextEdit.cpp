/*
 * Drives a PLVCompleterTextEdit in a shown window with key, mouse and focus events and checks
 * which entries its pop-up offers, what a picked entry replaces and which texts are learned.
 * init() clears the settings and builds a fresh window with the editor and a second field; a test
 * then calls attach() to give the editor a completer for a field name and column. Moving the focus
 * to the second field triggers learning. Results are read from the pop-up, from the completer or
 * back from the settings.
 */
#include "PLVCompleter.h"
#include "PLVCompleterSettings.h"
#include "PLVCompleterTextEdit.h"
#include "PLVTestRegistry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QScopedPointer>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

class TestPLVCompleterTextEdit : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void typingOffersEntriesForTheWholeText_data();
    void typingOffersEntriesForTheWholeText();
    void pickedEntryReplacesParagraphBeforeCursor();
    void focusLossLearnsWholeTextEvenWhenSwitchedOff();
    void switchedOffListShowsNoButtonAndNoPopup();
    void buttonStaysLeftOfScrollBarAndClearOfCursor();
    void destructorStoresPendingDeletions();
    void replacedCompleterNoLongerLearns();

private:
    PLVCompleter* attach(const QString& field, int column);
    QStringList popupEntries() const;

    // Owns both fields as their parent widget. m_edit and m_other dangle once it is reset and must
    // not be used until init() has run again.
    QScopedPointer<QWidget> m_window;
    PLVCompleterTextEdit* m_edit = nullptr;
    QLineEdit* m_other = nullptr;
};

void TestPLVCompleterTextEdit::init()
{
    QSettings().clear();
    QSettings().setValue("Language", int(QLocale::German));
    m_window.reset(new QWidget);
    auto* layout = new QVBoxLayout(m_window.data());
    m_edit = new PLVCompleterTextEdit(m_window.data());
    m_other = new QLineEdit(m_window.data());
    layout->addWidget(m_edit);
    layout->addWidget(m_other);
    m_window->resize(300, 200);
    m_window->show();
    QApplication::setActiveWindow(m_window.data());
    QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
}

void TestPLVCompleterTextEdit::cleanup()
{
    m_window.reset();
}

PLVCompleter* TestPLVCompleterTextEdit::attach(const QString& field, int column)
{
    // The editor becomes the completer's parent, so resetting m_window deletes the completer too,
    // unless a test takes it out with setParent().
    auto* completer = new PLVCompleter(QStringLiteral("Mängel"), 2, field, column, m_edit);
    m_edit->setCompleter(completer);
    m_edit->setFocus();
    return completer;
}

// Reads the rows of the pop-up's model in their order, even while the pop-up is hidden; whether it
// is open has to be checked separately.
QStringList TestPLVCompleterTextEdit::popupEntries() const
{
    QStringList entries;
    const QAbstractItemModel* model = m_edit->completer()->popup()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        entries << model->index(row, 0).data().toString();
    return entries;
}

void TestPLVCompleterTextEdit::typingOffersEntriesForTheWholeText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("shown");

    const int none = Qt::NoModifier;
    // Blanks in front and upper or lower case do not count: "  h" followed by "o" still finds
    // Hoch.
    QTest::newRow("prefix of the whole text") << "  h" << int(Qt::Key_O) << "o" << none
                                              << QStringList{"Hoch"};
    QTest::newRow("second word is still the whole text")
        << "Hoch" << int(Qt::Key_Space) << " " << none << QStringList();
    QTest::newRow("Shift alone hides") << "n" << int(Qt::Key_Shift) << ""
                                       << int(Qt::ShiftModifier) << QStringList();
    QTest::newRow("Control+E on an empty field shows the whole list")
        << "" << int(Qt::Key_E) << "\x05" << int(Qt::ControlModifier)
        << QStringList{"Hoch", "Normal", "Niedrig"};
    QTest::newRow("word-end character hides") << "N" << int(Qt::Key_Comma) << "," << none
                                              << QStringList();
}

void TestPLVCompleterTextEdit::typingOffersEntriesForTheWholeText()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, keyText);
    QFETCH(int, modifiers);
    QFETCH(QStringList, shown);

    attach("Priorität", 12);
    QTest::keyClicks(m_edit, typed);
    const auto mods = Qt::KeyboardModifiers(modifiers);
    // sendKeyEvent() takes the key and its text apart, which the rows for Shift (no text) and
    // Control+E need. An empty shown list means the pop-up must be hidden.
    QTest::sendKeyEvent(QTest::Click, m_edit, Qt::Key(key), keyText, mods);
    QCOMPARE(m_edit->completer()->popup()->isVisible(), !shown.isEmpty());
    if (!shown.isEmpty())
        QCOMPARE(popupEntries(), shown);
}

void TestPLVCompleterTextEdit::pickedEntryReplacesParagraphBeforeCursor()
{
    QSettings settings;
    settings.beginGroup("Completer_42");
    PLVCompleterSettings::writeValues(settings, "Mängel/Beschreibung",
                                      {"Putz\nabgeplatzt", "Riss"});
    attach("Beschreibung", 2);
    m_edit->setPlainText("Erste Zeile\nPuXYZ");
    QTextCursor cursor = m_edit->textCursor();
    // The cursor stands at 11 + 1 + 2 = 14, right after Pu. Those two characters alone are
    // replaced; XYZ stays behind the inserted text, where the cursor ends at 27.
    cursor.setPosition(QStringLiteral("Erste Zeile\nPu").length());
    m_edit->setTextCursor(cursor);

    // The entry is passed in its one-line form, where " | " stands for the line break of the
    // stored value; the insertion puts the line break back.
    m_edit->insertCompletion("Putz | abgeplatzt");
    QCOMPARE(m_edit->toPlainText(), QStringLiteral("Erste Zeile\nPutz\nabgeplatztXYZ"));
    QCOMPARE(m_edit->textCursor().position(),
             QStringLiteral("Erste Zeile\nPutz\nabgeplatzt").length());

    // Picked in the pop-up with Return.
    m_edit->clear();
    QTest::keyClicks(m_edit, "R");
    QAbstractItemView* popup = m_edit->completer()->popup();
    QTRY_VERIFY(popup->isVisible());
    QTest::keyClick(popup, Qt::Key_Return);
    QCOMPARE(m_edit->toPlainText(), QStringLiteral("Riss"));
}

void TestPLVCompleterTextEdit::focusLossLearnsWholeTextEvenWhenSwitchedOff()
{
    PLVCompleter* completer = attach("Beschreibung", 2);
    QTRY_VERIFY(m_edit->hasFocus());
    m_edit->setCompleterEnabled(false);
    m_edit->setPlainText("  Wand\nfeucht  ");
    m_other->setFocus();
    QTRY_VERIFY(m_other->hasFocus());
    // Blanks at both ends are cut off and the line break inside is kept. Switching the list off
    // stops the offers, not the learning.
    QCOMPARE(completer->values(), QStringList({"Wand\nfeucht"}));
    QCOMPARE(QSettings().value("Completer_42/Mängel/Beschreibung/Enabled").toBool(), false);
}

void TestPLVCompleterTextEdit::switchedOffListShowsNoButtonAndNoPopup()
{
    PLVCompleter* completer = attach("Priorität", 12);
    QTRY_VERIFY(m_edit->completerButton()->isVisible());
    m_edit->setCompleterEnabled(false);
    QVERIFY(!m_edit->completerButton()->isVisible());
    QVERIFY(!completer->isEnabled());
    QTest::keyClicks(m_edit, "Ho");
    QVERIFY(!m_edit->completerButton()->isVisible());
    QVERIFY(!completer->popup()->isVisible());
    QTest::mouseClick(m_edit->completerButton(), Qt::LeftButton);
    QVERIFY(!completer->popup()->isVisible());
}

void TestPLVCompleterTextEdit::buttonStaysLeftOfScrollBarAndClearOfCursor()
{
    attach("Priorität", 12);
    QTRY_VERIFY(m_edit->hasFocus());
    QToolButton* button = m_edit->completerButton();
    QVERIFY(button->isVisible());
    QCOMPARE(button->size(), QSize(16, 14));
    const int fw = m_edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    // The button sits in the top right corner inside the frame. With a width of 280 and a frame of
    // 1, x is 280 - 16 - 1 = 263 and y is 2.
    QCOMPARE(button->x(), m_edit->width() - 16 - fw);
    QCOMPARE(button->y(), fw + 1);

    // Forty line breaks give 41 lines, too many for the window, so the scroll bar appears. Growing
    // by one pixel sends a resize event after the text is set.
    m_edit->setPlainText(QString(40, '\n'));
    m_edit->resize(m_edit->size() + QSize(0, 1));
    QTRY_VERIFY(m_edit->verticalScrollBar()->isVisible());
    m_edit->moveCursor(QTextCursor::Start);
    QTest::keyClick(m_edit, Qt::Key_Down);
    const QScrollBar* bar = m_edit->verticalScrollBar();
    // mapTo() is needed because the scroll bar sits in a container of its own, so its x() is not
    // in the editor's coordinates.
    QVERIFY(button->geometry().right() < bar->mapTo(m_edit, QPoint(0, 0)).x());

    // The cursor at the end of a long first line runs under the button.
    m_edit->setLineWrapMode(QTextEdit::NoWrap);
    m_edit->setPlainText(QString(200, 'W'));
    m_edit->moveCursor(QTextCursor::Start);
    m_edit->horizontalScrollBar()->setValue(0);
    int steps = 0;
    // One key press per W at most: the loop ends even if the button never hides, and the check
    // after it then fails.
    while (button->isVisible() && steps++ < 200)
        QTest::keyClick(m_edit, Qt::Key_Right);
    QVERIFY(!button->isVisible());
    QTest::keyClick(m_edit, Qt::Key_Home);
    QVERIFY(button->isVisible());
}

void TestPLVCompleterTextEdit::destructorStoresPendingDeletions()
{
    PLVCompleter* completer = attach("Priorität", 12);
    QTest::keyClicks(m_edit, "N");
    QAbstractItemView* popup = completer->popup();
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(popupEntries(), QStringList({"Normal", "Niedrig"}));
    QTest::keyClick(popup, Qt::Key_Delete);
    QCOMPARE(popupEntries(), QStringList({"Niedrig"}));

    // Turns null when the completer is destroyed, which shows that the window took it along. The
    // stored list must then lack Normal but keep Hoch, which was not offered for N.
    QPointer<PLVCompleter> watch(completer);
    m_window.reset();
    QVERIFY(!watch);
    QSettings settings;
    settings.beginGroup("Completer_42");
    QCOMPARE(PLVCompleterSettings::readValues(settings, "Mängel/Priorität"),
             QStringList({"Hoch", "Niedrig"}));
}

void TestPLVCompleterTextEdit::replacedCompleterNoLongerLearns()
{
    PLVCompleter* first = attach("Beschreibung", 2);
    // Held here and without a parent, the first completer outlives its replacement, can still be
    // asked for its values and is deleted once, at the end of the test.
    QScopedPointer<PLVCompleter> keepFirst(first);
    first->setParent(nullptr);
    PLVCompleter* second = attach("Beseitigungsanweisung", 11);
    QTRY_VERIFY(m_edit->hasFocus());
    m_edit->setPlainText("Neu streichen");
    m_other->setFocus();
    QTRY_VERIFY(m_other->hasFocus());
    QCOMPARE(second->values(), QStringList({"Neu streichen"}));
    QVERIFY(first->values().isEmpty());
}

PLV_REGISTER_TEST(TestPLVCompleterTextEdit)
#include "TestPLVCompleterTextEdit.moc"
