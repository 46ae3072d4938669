/*
 * Tests a text input dialog from the outside: what a fresh one shows, how configure() fills and
 * sizes it, which keys its line edit takes and how its buttons end exec(). Each test builds its
 * own dialog on the stack, so nothing carries over between tests. Child widgets are looked up by
 * object name, which makes those names part of the tested contract. A function ending in _data
 * fills a table, and Qt Test then runs the function of the same name once per row.
 */
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"
#include "PLVTextInputDialog.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>
#include <QTest>

class TestPLVTextInputDialog : public QObject
{
    Q_OBJECT
private slots:
    void formHasItsNamesAndNoTexts();
    void configureSetsTextsAndSize();
    void longHeadingIsNotCut();
    void heightIsWhatTheHeadingNeeds_data();
    void heightIsWhatTheHeadingNeeds();
    void typedTextIsFiltered_data();
    void typedTextIsFiltered();
    void secondPatternReplacesFirst();
    void emptyPatternKeepsValidator();
    void buttonsEndTheDialog_data();
    void buttonsEndTheDialog();

private:
    static QLineEdit* lineEdit(PLVTextInputDialog& dialog);
};

QLineEdit* TestPLVTextInputDialog::lineEdit(PLVTextInputDialog& dialog)
{
    // The lookup goes by type and object name and gives null if either differs, so the name here
    // has to follow the form.
    return dialog.findChild<QLineEdit*>(QStringLiteral("leText"));
}

void TestPLVTextInputDialog::formHasItsNamesAndNoTexts()
{
    PLVTextInputDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("PLVTextInputDialogClass"));
    QVERIFY(dialog.windowTitle().isEmpty());
    // In Qt releases that have QRegExpValidator, a QDialog gets the help button by default, so
    // this holds only if the dialog cleared the flag. The next check makes sure the close button
    // was not lost with it.
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    for (const char* name : {"lblHeader", "lblText"})
        QVERIFY(dialog.findChild<QLabel*>(name)->text().isEmpty());
    QVERIFY(dialog.findChild<QLabel*>("lblHeader")->wordWrap());
    QCOMPARE(dialog.findChild<QPushButton*>("pbOK")->text(), QStringLiteral("OK"));
    auto* cancel = dialog.findChild<QPushButton*>("pbCancel");
    QCOMPARE(cancel->text(), QStringLiteral("Abbrechen"));
    // Push buttons inside a QDialog are autoDefault unless told otherwise. With it off, Enter
    // pressed in the line edit cannot trigger Cancel.
    QVERIFY(!cancel->autoDefault());
    QVERIFY(lineEdit(dialog)->validator() == nullptr);
}

void TestPLVTextInputDialog::configureSetsTextsAndSize()
{
    PLVTextInputDialog dialog;
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    dialog.configure("Neuen Status anlegen", QIcon(pixmap),
                     "Sie können hier einen neuen Status für dieses Projekt anlegen", "Status:",
                     "offen", 128, 300, 150, QRegExp());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Neuen Status anlegen"));
    QVERIFY(!dialog.windowIcon().isNull());
    QCOMPARE(dialog.findChild<QLabel*>("lblHeader")->text(),
             QStringLiteral("Sie können hier einen neuen Status für dieses Projekt anlegen"));
    QCOMPARE(dialog.findChild<QLabel*>("lblText")->text(), QStringLiteral("Status:"));
    QCOMPARE(dialog.text(), QStringLiteral("offen"));
    QCOMPARE(dialog.minimumSize(), QSize(300, 150));
    // expandedTo() takes the larger value per dimension: a hint 220 wide gives 300, a hint 340
    // wide gives 340. The hint depends on font and style, so no fixed width is expected.
    QCOMPARE(dialog.width(), dialog.minimumSizeHint().expandedTo(QSize(300, 150)).width());
    // The length argument sets no limit.
    QCOMPARE(lineEdit(dialog)->maxLength(), QLineEdit().maxLength());
}

void TestPLVTextInputDialog::longHeadingIsNotCut()
{
    PLVTextInputDialog dialog;
    // A minimum of 100 by 100 is too narrow for this heading on one line, so the label has to
    // wrap.
    dialog.configure("Neuen Status anlegen", QIcon(),
                     "Sie können hier einen neuen Status für dieses Projekt anlegen", "Status:",
                     QString(), 128, 100, 100, QRegExp());
    dialog.show();
    // Label geometry is final only once the layout has been applied to a visible window, so
    // measure after this wait.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* header = dialog.findChild<QLabel*>("lblHeader");
    // heightForWidth() is the height the wrapped text needs at the label's real width; anything
    // less would cut off lines. The width check below shows that the dialog grew in height instead
    // of stretching to fit the heading.
    QVERIFY(header->height() >= header->heightForWidth(header->width()));
    QVERIFY(dialog.width() < 300);
}

void TestPLVTextInputDialog::heightIsWhatTheHeadingNeeds_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("height");   // -1: as tall as the wrapped heading needs
    QTest::newRow("one line: the minimum size") << "Geben Sie den Namen ein." << 120;
    QTest::newRow("142 characters: every line")
        << "Geben Sie hier den Namen des neuen Status ein. Der Name erscheint in der "
           "Mängelliste, im Filter und in allen Ausdrucken dieses Bauprojektes 1." << -1;
}

void TestPLVTextInputDialog::heightIsWhatTheHeadingNeeds()
{
    QFETCH(QString, heading);
    QFETCH(int, height);
    // Guards the table itself: only a heading over 100 characters may carry -1. The short row
    // compares false with false, the long one true with true.
    QCOMPARE(heading.size() > 100, height < 0);
    PLVTextInputDialog dialog;
    dialog.configure("Neuer Status", QIcon(), heading, "Status:", "abc", 128, 300, 120,
                     QRegExp());
    QCOMPARE(dialog.width(), 300);
    // The height is read before show(), so configure() must already have set it.
    if (height > 0)
        QCOMPARE(dialog.height(), height);
    else
        // Taller than the minimum, but not by the spacers' preferred heights.
        QVERIFY(dialog.height() > 120
                && dialog.height() < dialog.layout()->totalHeightForWidth(300));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* header = dialog.findChild<QLabel*>("lblHeader");
    QVERIFY(header->height() >= header->heightForWidth(header->width()));
}

void TestPLVTextInputDialog::typedTextIsFiltered_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::newRow("no pattern takes everything") << "" << "Riss 12 #Wand!" << "Riss 12 #Wand!";
    // The digits 1 and 2 are refused one by one while the spaces on both sides stay, hence the two
    // spaces in the result.
    QTest::newRow("letters only drop digits")
        << "[A-Za-z ]*" << "Riss 12 Wand" << "Riss  Wand";
    // "123" still matches; adding 4 or 5 would make the text invalid, so those keys have no
    // effect.
    QTest::newRow("length limit stops typing") << "[0-9]{0,3}" << "12345" << "123";
}

void TestPLVTextInputDialog::typedTextIsFiltered()
{
    QFETCH(QString, pattern);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    PLVTextInputDialog dialog;
    dialog.configure("Titel", QIcon(), "Kopf", "Text:", QString(), 128, 100, 100,
                     QRegExp(pattern));
    // Real key events are needed because a QLineEdit applies its validator to typing, not to
    // setText().
    QTest::keyClicks(lineEdit(dialog), typed);
    QCOMPARE(dialog.text(), text);
}

void TestPLVTextInputDialog::secondPatternReplacesFirst()
{
    PLVTextInputDialog dialog;
    dialog.configure("T", QIcon(), "", "", "", 128, 100, 100, QRegExp("[a-z]*"));
    dialog.configure("T", QIcon(), "", "", "", 128, 100, 100, QRegExp("[0-9]*"));
    // No event loop runs between the two configure() calls and this search, so a first validator
    // left to deleteLater() would still be counted. It has to be reused or deleted at once.
    const auto validators = dialog.findChildren<QRegExpValidator*>();
    QCOMPARE(validators.size(), 1);
    QCOMPARE(lineEdit(dialog)->validator(), validators.first());
    QCOMPARE(validators.first()->regExp().pattern(), QStringLiteral("[0-9]*"));
    QTest::keyClicks(lineEdit(dialog), "ab12");
    QCOMPARE(dialog.text(), QStringLiteral("12"));
}

void TestPLVTextInputDialog::emptyPatternKeepsValidator()
{
    PLVTextInputDialog dialog;
    dialog.configure("T", QIcon(), "", "", "", 128, 100, 100, QRegExp("[a-z]*"));
    // An empty pattern means "leave the filter alone", not "remove it": [a-z]* stays active, so
    // "ab12" becomes "ab".
    dialog.configure("T2", QIcon(), "", "", "", 128, 100, 100, QRegExp());
    QCOMPARE(dialog.findChildren<QRegExpValidator*>().size(), 1);
    QTest::keyClicks(lineEdit(dialog), "ab12");
    QCOMPARE(dialog.text(), QStringLiteral("ab"));
}

void TestPLVTextInputDialog::buttonsEndTheDialog_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("result");
    QTest::newRow("OK with text") << "pbOK" << "Nachbesserung" << int(QDialog::Accepted);
    // Empty input is no obstacle to OK; a caller that needs text has to check for it.
    QTest::newRow("OK with empty text") << "pbOK" << "" << int(QDialog::Accepted);
    QTest::newRow("Cancel") << "pbCancel" << "verworfen" << int(QDialog::Rejected);
}

void TestPLVTextInputDialog::buttonsEndTheDialog()
{
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(int, result);
    PLVTextInputDialog dialog;
    dialog.configure("Neuen Status anlegen", QIcon(), "Kopf", "Status:", QString(), 128, 100,
                     100, QRegExp());
    bool shown = false;
    // Must be set up before exec(), which blocks until the dialog ends. The captured locals
    // outlive the callback because exec() returns within this function. Typing comes before the
    // click, since the click closes the dialog.
    plvWhenModalShown([&](QWidget* modal) {
        shown = modal == &dialog;
        QTest::keyClicks(modal->findChild<QLineEdit*>("leText"), typed);
        QTest::mouseClick(modal->findChild<QPushButton*>(button), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), result);
    QVERIFY(shown);
    // Still readable after Cancel; callers ignore it then.
    QCOMPARE(dialog.text(), typed);
}

// The class is declared in a .cpp file, so its moc output has to be included here as well, or the
// Q_OBJECT members would not link.
PLV_REGISTER_TEST(TestPLVTextInputDialog)
#include "TestPLVTextInputDialog.moc"
