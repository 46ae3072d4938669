/*
 * Tests a date field: how it writes and reads dates in different languages, how it reports a text
 * that is no date, and how its button opens a calendar that fills the field. init() sets a German
 * default locale and g_mainWindow before it creates the field, which shows no date without a main
 * window. Error boxes come up later than the focus change or click that causes them, so tests hold
 * a PLVMessageBoxAnswerer that counts them while the event loop runs.
 */
#include "PLVDateEdit.h"
#include "PLVGlobals.h"
#include "PLVMainWindow.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLocale>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

class TestPLVDateEdit : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void datesRoundTripInEachLanguage_data();
    void datesRoundTripInEachLanguage();
    void withoutMainWindowNoDateIsShown();
    void badTextIsReportedAndClearedOnFocusLoss_data();
    void badTextIsReportedAndClearedOnFocusLoss();
    void emptyTextIsNoError();
    void invalidDateKeepsTheText();
    void buttonOpensCalendarOnTheFieldsDate();
    void buttonOnBadTextWarnsAndOpensOnToday();
    void calendarOpensBelowOrAboveTheCursor();
    void clickOnADayFillsTheFieldAndCloses();
    void deactivatedCalendarClosesWithoutChange();
    void buttonCoversTheRightEnd();

private:
    PLVDateEdit* focusedEdit();

    QScopedPointer<PLVMainWindow> m_mainWindow;
    QScopedPointer<QWidget> m_window;
    PLVDateEdit* m_edit = nullptr;
    QLineEdit* m_other = nullptr;
};

void TestPLVDateEdit::init()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_mainWindow.reset(new PLVMainWindow);
    g_mainWindow = m_mainWindow.data();
    m_window.reset(new QWidget);
    auto* layout = new QVBoxLayout(m_window.data());
    m_edit = new PLVDateEdit(m_window.data());
    m_other = new QLineEdit(m_window.data());
    layout->addWidget(m_edit);
    layout->addWidget(m_other);
    m_window->show();
    QApplication::setActiveWindow(m_window.data());
    QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
}

// The field goes first, then the global pointer, then the main window, so g_mainWindow never
// points to a deleted object. The default locale holds for the whole process and is set back
// because tests change it.
void TestPLVDateEdit::cleanup()
{
    m_window.reset();
    g_mainWindow = nullptr;
    m_mainWindow.reset();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

// Events are processed so that the focus has arrived before a test types; moving on to m_other
// then counts as a focus loss.
PLVDateEdit* TestPLVDateEdit::focusedEdit()
{
    m_edit->setFocus();
    QApplication::processEvents();
    return m_edit;
}

void TestPLVDateEdit::datesRoundTripInEachLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    // Day 31 can't be a month, so a field that mixes up day and month can't pass by accident.
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "31.01.2024";
    QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain) << "31/01/2024";
    QTest::newRow("English UK") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                                << "31/01/2024";
    QTest::newRow("English US") << QLocale(QLocale::English, QLocale::UnitedStates)
                                << "01/31/2024";
}

void TestPLVDateEdit::datesRoundTripInEachLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QLocale::setDefault(locale);
    PLVMessageBoxAnswerer answerer;

    m_edit->setDate(QDate(2024, 1, 31));
    QCOMPARE(m_edit->text(), text);
    QCOMPARE(m_edit->date(), QDate(2024, 1, 31));
    QCOMPARE(m_edit->property("date").toDate(), QDate(2024, 1, 31));

    m_edit->clear();
    QTest::keyClicks(focusedEdit(), text);
    m_other->setFocus();
    // A box about a bad date would come late; the wait gives it time to be counted.
    QTest::qWait(50);
    QCOMPARE(m_edit->date(), QDate(2024, 1, 31));
    QCOMPARE(answerer.count(), 0);
}

void TestPLVDateEdit::withoutMainWindowNoDateIsShown()
{
    g_mainWindow = nullptr;
    // The old text shows that the field is emptied, not left alone, when g_mainWindow is null.
    m_edit->setText(QStringLiteral("old"));
    m_edit->setDate(QDate(2024, 1, 31));
    QCOMPARE(m_edit->text(), QString());
    QVERIFY(m_edit->date().isNull());
}

void TestPLVDateEdit::badTextIsReportedAndClearedOnFocusLoss_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("hint");
    // The form is right here, but April has 30 days. The hint follows the default locale:
    // Australia gets the same order as the UK, and French gets the German hint. In the US row 31
    // stands in the place of the month.
    QTest::newRow("day 31 in April") << QLocale(QLocale::German, QLocale::Germany)
                                     << "31.04.2024" << "TT.MM.JJJJ";
    QTest::newRow("letters") << QLocale(QLocale::German, QLocale::Germany) << "morgen"
                             << "TT.MM.JJJJ";
    QTest::newRow("German date in Spanish") << QLocale(QLocale::Spanish, QLocale::Spain)
                                            << "31.01.2024" << "DD/MM/AAAA";
    QTest::newRow("UK order in the US") << QLocale(QLocale::English, QLocale::UnitedStates)
                                        << "31/01/2024" << "MM/DD/YYYY";
    QTest::newRow("English in Australia") << QLocale(QLocale::English, QLocale::Australia)
                                          << "2024" << "DD/MM/YYYY";
    QTest::newRow("French falls back to German") << QLocale(QLocale::French, QLocale::France)
                                                 << "x" << "TT.MM.JJJJ";
}

void TestPLVDateEdit::badTextIsReportedAndClearedOnFocusLoss()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QString, hint);
    QLocale::setDefault(locale);
    PLVMessageBoxAnswerer answerer;
    QSignalSpy finished(m_edit, &QLineEdit::editingFinished);

    QTest::keyClicks(focusedEdit(), typed);
    m_other->setFocus();
    // The field is emptied at once; the box comes only after the focus change was handled.
    QCOMPARE(m_edit->text(), QString());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(answerer.count(), 0);
    QTRY_COMPARE(answerer.count(), 1);
    // Waits on after the first box: a second one for the same text would raise the count to 2.
    QTest::qWait(50);
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().first().title, QStringLiteral("Format-Fehler"));
    QCOMPARE(answerer.boxes().first().text,
             QStringLiteral("Das eingegebene Datum ist nicht korrekt.\nBitte verwenden Sie das "
                            "Format %1!")
                 .arg(hint));
    QCOMPARE(answerer.boxes().first().icon, QMessageBox::Warning);
}

void TestPLVDateEdit::emptyTextIsNoError()
{
    PLVMessageBoxAnswerer answerer;
    focusedEdit();
    QVERIFY(m_edit->date().isNull());
    m_other->setFocus();
    QTest::qWait(50);
    QCOMPARE(m_edit->text(), QString());
    QCOMPARE(answerer.count(), 0);
}

void TestPLVDateEdit::invalidDateKeepsTheText()
{
    m_edit->setDate(QDate(2023, 5, 6));
    // A null date and 30 February are both invalid and leave the text as it was, unlike a valid
    // date without a main window, which empties it.
    m_edit->setDate(QDate());
    m_edit->setDate(QDate(2023, 2, 30));
    QCOMPARE(m_edit->text(), QStringLiteral("06.05.2023"));
}

void TestPLVDateEdit::buttonOpensCalendarOnTheFieldsDate()
{
    m_edit->setDate(QDate(2021, 7, 14));
    QTest::mouseClick(m_edit->popupButton(), Qt::LeftButton);
    QVERIFY(m_edit->isCalendarVisible());
    QCOMPARE(m_edit->calendar()->selectedDate(), QDate(2021, 7, 14));
    QCOMPARE(m_edit->calendar()->windowTitle(), QStringLiteral("Datum auswählen"));
    QVERIFY(m_edit->calendar()->windowFlags() & Qt::WindowStaysOnTopHint);
}

void TestPLVDateEdit::buttonOnBadTextWarnsAndOpensOnToday()
{
    PLVMessageBoxAnswerer answerer;
    // setText() causes no focus loss, so the report comes from the click itself. The calendar
    // opens at once on today's date and the box follows from the event loop.
    m_edit->setText(QStringLiteral("irgendwann"));
    QTest::mouseClick(m_edit->popupButton(), Qt::LeftButton);
    QVERIFY(m_edit->isCalendarVisible());
    QCOMPARE(m_edit->calendar()->selectedDate(), QDate::currentDate());
    QTRY_COMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().first().title, QStringLiteral("Format-Fehler"));

    m_edit->calendar()->hide();
    // An empty field opens on today as well but adds no box: the count stays at 1.
    m_edit->clear();
    QTest::mouseClick(m_edit->popupButton(), Qt::LeftButton);
    QCOMPARE(m_edit->calendar()->selectedDate(), QDate::currentDate());
    QTest::qWait(50);
    QCOMPARE(answerer.count(), 1);
}

void TestPLVDateEdit::calendarOpensBelowOrAboveTheCursor()
{
    const QPoint cursor(300, 400);
    QCursor::setPos(cursor);
    if (QCursor::pos() != cursor)
        QSKIP("The platform does not move the mouse cursor");

    // The slot is called directly after the mouse is placed. Opened below, the calendar has its
    // top left corner at the cursor; opened above, its lower edge is there, so a calendar 200 high
    // starts at y = 400 - 200 = 200.
    m_edit->on_toolButtonPopup_clicked(false);
    QCOMPARE(m_edit->calendar()->pos(), cursor);
    m_edit->calendar()->hide();

    m_edit->popupPosition = PLVDateEdit::AboveCursor;
    m_edit->on_toolButtonPopup_clicked(false);
    QCOMPARE(m_edit->calendar()->x(), cursor.x());
    QCOMPARE(m_edit->calendar()->y() + m_edit->calendar()->height(), cursor.y());
}

void TestPLVDateEdit::clickOnADayFillsTheFieldAndCloses()
{
    m_edit->setDate(QDate(2022, 3, 1));
    QTest::mouseClick(m_edit->popupButton(), Qt::LeftButton);
    QVERIFY(m_edit->isCalendarVisible());
    // Created after the calendar was opened, so it counts only what picking a day sets off.
    // Emitting clicked() reaches the connected slots without having to find the day's cell.
    QSignalSpy finished(m_edit, &QLineEdit::editingFinished);
    emit m_edit->calendar()->clicked(QDate(2022, 3, 17));
    QCOMPARE(m_edit->text(), QStringLiteral("17.03.2022"));
    QVERIFY(!m_edit->isCalendarVisible());
    // Writing the picked date is no finished edit; the next focus change is.
    QCOMPARE(finished.count(), 0);
}

void TestPLVDateEdit::deactivatedCalendarClosesWithoutChange()
{
    m_edit->setDate(QDate(2022, 3, 1));
    QTest::mouseClick(m_edit->popupButton(), Qt::LeftButton);
    QVERIFY(m_edit->isCalendarVisible());
    QEvent deactivate(QEvent::WindowDeactivate);
    // sendEvent() delivers at once, so the result can be checked without running the event loop
    // and the event may live on the stack.
    QApplication::sendEvent(m_edit->calendar(), &deactivate);
    QVERIFY(!m_edit->isCalendarVisible());
    QCOMPARE(m_edit->text(), QStringLiteral("01.03.2022"));
}

void TestPLVDateEdit::buttonCoversTheRightEnd()
{
    m_edit->resize(120, 24);
    QApplication::processEvents();
    // The button is 14 wide and keeps 1 pixel from the edges: x is 120 - 14 - 1 = 105 and the
    // height is 24 - 2 = 22.
    QCOMPARE(m_edit->popupButton()->geometry(), QRect(105, 1, 14, 22));
    QVERIFY(m_edit->popupButton()->isVisible());
    QCOMPARE(m_edit->popupButton()->iconSize(), QSize(8, 8));
}

PLV_REGISTER_TEST(TestPLVDateEdit)
#include "TestPLVDateEdit.moc"
