/*
 * Works the company entry dialog as a user would and checks its layout, what the four getters
 * return after each way of ending it, the notice on personal data and the tool tip. Tests that
 * call exec() first queue a callback with plvWhenModalShown, because exec() blocks until the
 * dialog ends and the callback is what ends it. QSettings and g_tooltipsActive are shared with the
 * dialog, so init() puts both into a known state before each run. Where message boxes may open, a
 * PLVMessageBoxAnswerer is in place and its count tells how many did.
 */
#include "PLVCompanyDialog.h"
#include "PLVDataProtectionNotice.h"
#include "PLVGlobals.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"
#include "PLVTooltips.h"

#include <QCloseEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QToolTip>

// The quick company entry: what its buttons leave in the getters, the notice on personal data
// and its help text.
class TestPLVCompanyDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void formListsItsFieldsInOrder();
    void endingLeavesTheEnteredTexts_data();
    void endingLeavesTheEnteredTexts();
    void noticeOnlyForGermanUntilTicked_data();
    void noticeOnlyForGermanUntilTicked();
    void helpTextIsShownOncePerOpening();

private:
    static QLineEdit* field(PLVCompanyDialog& dialog, const char* name);
};

void TestPLVCompanyDialog::init()
{
    // Clearing drops what an earlier test stored, such as the tick that silences the notice. The
    // language has to be written afterwards, or it would be wiped as well.
    QSettings().clear();
    QSettings().setValue("Language", int(QLocale::German));
    g_tooltipsActive = true;
}

void TestPLVCompanyDialog::cleanup()
{
    // QToolTip is shared by the whole application, so a tip left open here would still be visible
    // when another test waits on isVisible().
    QToolTip::hideText();
    QSettings().clear();
}

QLineEdit* TestPLVCompanyDialog::field(PLVCompanyDialog& dialog, const char* name)
{
    // Gives null when no line edit has that name. Callers use the result unchecked, so the names
    // must match the dialog's object names.
    return dialog.findChild<QLineEdit*>(QLatin1String(name));
}

void TestPLVCompanyDialog::formListsItsFieldsInOrder()
{
    PLVCompanyDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("PLVCompanyDialogClass"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Gewerk / Baufirma anlegen"));
    QVERIFY(!dialog.windowIcon().isNull());
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    // expandedTo() takes the larger value per dimension, so this holds only for a minimum of at
    // least 400 x 210. A minimum of 380 x 250 would grow to 400 x 250 and fail.
    QCOMPARE(dialog.minimumSize().expandedTo(QSize(400, 210)), dialog.minimumSize());
    QCOMPARE(dialog.maximumSize(), QSize(750, 300));
    QVERIFY(dialog.isSizeGripEnabled());
    QCOMPARE(dialog.toolTip(), PLVTooltips::instance()->text(69));

    // Label texts top to bottom, each beside its field.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QList<QPair<const char*, const char*>> rows = {{"lblCompany", "leCompany"},
                                                         {"lblType", "leType"},
                                                         {"lblFirstName", "leFirstName"},
                                                         {"lblName", "leName"}};
    QStringList texts;
    int previousY = -1;
    for (const auto& row : rows) {
        auto* label = dialog.findChild<QLabel*>(QLatin1String(row.first));
        QLineEdit* edit = field(dialog, row.second);
        // A buddy is optional: without one the edit is compared with itself. One that is set must
        // be the field of the same row.
        QCOMPARE(label->buddy() ? label->buddy() : edit, edit);
        // Mapped to dialog coordinates, as y() alone counts from the field's own parent.
        const int y = edit->mapTo(&dialog, QPoint()).y();
        QVERIFY(y > previousY);
        previousY = y;
        QVERIFY(label->alignment() & Qt::AlignRight);
        // A larger system font does not squeeze the fields.
        QVERIFY(edit->height() >= edit->minimumSizeHint().height());
        texts << label->text();
    }
    QCOMPARE(texts, QStringList({"Firma:", "Gewerk:", "Vorname:", "Nachname:"}));
    QCOMPARE(QApplication::focusWidget(), field(dialog, "leCompany"));
}

void TestPLVCompanyDialog::endingLeavesTheEnteredTexts_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("lastName");
    QTest::addColumn<QString>("ending");
    // Compared with what exec() returns: 1 is QDialog::Accepted, 0 is QDialog::Rejected.
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("textsKept");

    // OK keeps the texts as typed; with all four empty it ends like Cancel.
    QTest::newRow("ok, all four") << "Bau GmbH" << "Maler" << "Eva" << "Roth" << "ok" << 1
                                  << true;
    QTest::newRow("ok, only the trade") << "" << "Maler" << "" << "" << "ok" << 1 << true;
    QTest::newRow("ok, blanks count as filled") << "  " << "" << "" << "" << "ok" << 1 << true;
    QTest::newRow("ok, blanks kept around a name") << " Bau " << "" << "" << "" << "ok" << 1
                                                   << true;
    QTest::newRow("ok, all empty") << "" << "" << "" << "" << "ok" << 0 << false;
    // Every other ending leaves the getters empty.
    QTest::newRow("cancel after typing") << "Bau GmbH" << "Maler" << "Eva" << "Roth"
                                         << "cancel" << 0 << false;
    QTest::newRow("escape after typing") << "Bau GmbH" << "" << "" << "" << "escape" << 0
                                         << false;
    QTest::newRow("close after typing") << "Bau GmbH" << "" << "" << "" << "close" << 0
                                        << false;
}

void TestPLVCompanyDialog::endingLeavesTheEnteredTexts()
{
    QFETCH(QString, company);
    QFETCH(QString, type);
    QFETCH(QString, firstName);
    QFETCH(QString, lastName);
    QFETCH(QString, ending);
    QFETCH(int, result);
    QFETCH(bool, textsKept);

    // The language is German from init(), so OK would bring up the notice. This setting keeps it
    // away, which the count of 0 at the end confirms.
    QSettings().setValue(PLVDataProtectionNotice::DontShowKey, true);
    PLVMessageBoxAnswerer answerer;
    PLVCompanyDialog dialog;
    // Runs inside the exec() below. Capturing by reference works because exec() does not return
    // before the callback has ended the dialog.
    plvWhenModalShown([&](QWidget*) {
        QTest::keyClicks(field(dialog, "leCompany"), company);
        QTest::keyClicks(field(dialog, "leType"), type);
        QTest::keyClicks(field(dialog, "leFirstName"), firstName);
        QTest::keyClicks(field(dialog, "leName"), lastName);
        if (ending == QLatin1String("ok"))
            QTest::mouseClick(dialog.findChild<QPushButton*>("pbOk"), Qt::LeftButton);
        else if (ending == QLatin1String("cancel"))
            QTest::mouseClick(dialog.findChild<QPushButton*>("pbCancel"), Qt::LeftButton);
        else if (ending == QLatin1String("escape"))
            QTest::keyClick(field(dialog, "leName"), Qt::Key_Escape);
        else
            dialog.close();
    });
    QCOMPARE(dialog.exec(), result);
    // QString() equals any empty string, null or not, so the getters may return either after an
    // ending that drops the texts.
    QCOMPARE(dialog.company(), textsKept ? company : QString());
    QCOMPARE(dialog.type(), textsKept ? type : QString());
    QCOMPARE(dialog.firstName(), textsKept ? firstName : QString());
    QCOMPARE(dialog.lastName(), textsKept ? lastName : QString());
    QCOMPARE(answerer.count(), 0);
}

void TestPLVCompanyDialog::noticeOnlyForGermanUntilTicked_data()
{
    QTest::addColumn<int>("language");
    // One number per dialog opened in turn: {1, 0} means one notice at the first OK and none at
    // the second.
    QTest::addColumn<QList<int>>("noticesPerOk");

    // The first OK ticks the box: later dialogs show no notice.
    QTest::newRow("German") << int(QLocale::German) << QList<int>{1, 0};
    QTest::newRow("English") << int(QLocale::English) << QList<int>{0, 0};
}

void TestPLVCompanyDialog::noticeOnlyForGermanUntilTicked()
{
    QFETCH(int, language);
    QFETCH(QList<int>, noticesPerOk);

    QSettings().setValue("Language", language);
    PLVMessageBoxAnswerer answerer;
    answerer.setTickCheckBox(true);
    for (int notices : noticesPerOk) {
        // The answerer lives through the whole loop, so its count has to start anew for each
        // dialog.
        answerer.clear();
        PLVCompanyDialog dialog;
        // Any text will do, but one is needed: with all four fields empty, OK would end as
        // Rejected.
        field(dialog, "leCompany")->setText("Bau GmbH");
        plvWhenModalShown([&](QWidget*) {
            QTest::mouseClick(dialog.findChild<QPushButton*>("pbOk"), Qt::LeftButton);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(answerer.count(), notices);
        if (notices)
            QCOMPARE(answerer.boxes().first().title,
                     QStringLiteral("Erfassung personenbezogener Daten"));
    }
    // In German the tick was stored as true. In English no notice came, the key is still missing
    // and the default false is read.
    QCOMPARE(QSettings().value(PLVDataProtectionNotice::DontShowKey, false).toBool(),
             language == int(QLocale::German));
    // The same setting silences the master data dialog's notice.
    QVERIFY(!PLVDataProtectionNotice::isDue());
}

void TestPLVCompanyDialog::helpTextIsShownOncePerOpening()
{
    // The second round uses a new dialog, which must show the text again: having shown it once
    // counts for one opening only.
    for (int opening = 0; opening < 2; ++opening) {
        PLVCompanyDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QPoint at = dialog.mapToGlobal(QPoint(5, 5));
        // Sent directly instead of moving the mouse, so the test depends neither on the cursor nor
        // on the delay before a tip appears.
        QHelpEvent first(QEvent::ToolTip, QPoint(5, 5), at);
        QApplication::sendEvent(&dialog, &first);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), PLVTooltips::instance()->text(69));

        QHelpEvent second(QEvent::ToolTip, QPoint(5, 5), at);
        QApplication::sendEvent(&dialog, &second);
        // The second event takes the text away instead of showing it again. The check waits, as a
        // tool tip may close with a delay.
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    // Without help texts the dialog has no tool tip and leaves the events to Qt.
    g_tooltipsActive = false;
    PLVCompanyDialog dialog;
    QVERIFY(dialog.toolTip().isEmpty());
}

PLV_REGISTER_TEST(TestPLVCompanyDialog)
#include "TestPLVCompanyDialog.moc"
