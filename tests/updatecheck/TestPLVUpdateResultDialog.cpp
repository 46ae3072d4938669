/*
 * Checks the update result dialog by reading its widgets back by object name. One test goes
 * through a table of kinds and languages, while the other two fix the kind to Updates and look at
 * its list and buttons. Each dialog is built from a VCRunState that is filled in beforehand. The
 * last test runs the dialog's own event loop, so the click and the answer to the error box are
 * armed before exec() blocks.
 */
#include "PLVUpdateResultDialog.h"
#include "VCTestSupport.h"
#include "VCTextFiles.h"
#include "VCUpdateCheck.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

// The three result dialogs: their texts in each language, their controls, and the files their
// buttons write.
class TestPLVUpdateResultDialog : public QObject
{
    Q_OBJECT

private slots:
    void textsInEachLanguage_data();
    void textsInEachLanguage();
    void updatesDialogControls();
    void pageThatCannotBeOpenedIsReported();
};

// Each row gives the raw number of the dialog kind, the language number and the product mode, then
// the texts expected for them. An empty heading or error line means that the test does not compare
// that text.
void TestPLVUpdateResultDialog::textsInEachLanguage_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("product");
    QTest::addColumn<QString>("checkBox");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("errorLine");

    const QString de = QString::fromUtf8("&Nicht mehr anzeigen");
    const QString en = QString::fromUtf8("&Don't show again");
    const QString es = QString::fromUtf8("&No mostrar este aviso de nuevo");
    QTest::newRow("failure German") << 102 << 1 << true << de
        << QString::fromUtf8("Die Update-Prüfung ist aufgrund folgender Fehler fehlgeschlagen:")
        << QString::fromUtf8("- Die Datei 'config.txt' ist ungültig.");
    QTest::newRow("failure English") << 102 << 2 << true << en
        << "The check for updates failed due to the following errors:"
        << "- The file 'config.txt' is corrupted.";
    QTest::newRow("failure Spanish") << 102 << 3 << true << es
        << QString::fromUtf8("La prueba de actualizaciones falló por los siguientes errores:")
        << QString::fromUtf8("- El archivo 'config.txt' no es válido.");
    // Language 0 has no texts of its own here: the row expects the same three strings as language
    // 1.
    QTest::newRow("failure other language is German") << 102 << 0 << true << de
        << QString::fromUtf8("Die Update-Prüfung ist aufgrund folgender Fehler fehlgeschlagen:")
        << QString::fromUtf8("- Die Datei 'config.txt' ist ungültig.");
    QTest::newRow("up to date German product") << 103 << 1 << true << de
        << "Ihr Plenvo ist auf dem aktuellen Stand." << "";
    QTest::newRow("up to date German programs") << 103 << 1 << false << de
        << "Ihre Programme sind auf dem aktuellen Stand." << "";
    QTest::newRow("up to date English product") << 103 << 2 << true << en
        << "Your Plenvo is up to date." << "";
    QTest::newRow("up to date English programs") << 103 << 2 << false << en
        << "Your programs are up to date." << "";
    QTest::newRow("up to date Spanish product") << 103 << 3 << true << es
        << QString::fromUtf8("Su Plenvo está en el último estado.") << "";
    QTest::newRow("up to date Spanish programs") << 103 << 3 << false << es
        << QString::fromUtf8("Su programa está en el último estado.") << "";
    // These rows carry no heading or error line, so they check the check box, the default button,
    // the window title and the layout.
    QTest::newRow("updates German") << 101 << 1 << true << de << "" << "";
    QTest::newRow("updates English") << 101 << 2 << true << en << "" << "";
    QTest::newRow("updates Spanish") << 101 << 3 << false << es << "" << "";
}

void TestPLVUpdateResultDialog::textsInEachLanguage()
{
    QFETCH(int, kind);
    QFETCH(int, language);
    QFETCH(bool, product);
    QFETCH(QString, checkBox);
    QFETCH(QString, heading);
    QFETCH(QString, errorLine);

    // Both modes run for every row, because the check box may only be visible in automatic mode.
    // For the row "up to date English product", both passes expect the heading "Your Plenvo is up
    // to date." and pbOk as default button; only the visibility of the box differs.
    for (bool automatic : {true, false}) {
        VCRunState state;
        state.language = language;
        state.productMode = product;
        state.automaticMode = automatic;
        // The error list and the update list are filled for every kind, so one state serves all
        // rows.
        state.errorList = buildErrorList(ErrorConfigInvalid, language);
        state.updateList = "Plenvo\t  2.0\t Update:  2.1\r\n";
        PLVUpdateResultDialog dialog(PLVUpdateResultDialog::Kind(kind), state);
        // The dialog has to be shown first: isVisible() is false for a child of a hidden window,
        // whatever the mode.
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QString("Zorvane Update"));
        auto* box = dialog.findChild<QCheckBox*>("cbDontShow");
        QCOMPARE(box->text(), checkBox);
        QCOMPARE(box->isVisible(), automatic);
        QVERIFY(!box->isChecked());
        if (!heading.isEmpty())
            QCOMPARE(dialog.findChild<QTextEdit*>("teHeading")->toPlainText(), heading);
        if (!errorLine.isEmpty())
            QCOMPARE(dialog.findChild<QTextEdit*>("teText")->toPlainText(), errorLine + "\n");
        // Return presses the default button, so it has to be the update button where there are
        // updates and the OK button in the other kinds.
        const char* defaultButton = kind == PLVUpdateResultDialog::Updates ? "pbUpdate" : "pbOk";
        QVERIFY(dialog.findChild<QPushButton*>(defaultButton)->isDefault());
        // The texts fit their dialog.
        for (QWidget* child : dialog.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            QVERIFY2(dialog.rect().contains(child->geometry()), qPrintable(child->objectName()));
    }
}

void TestPLVUpdateResultDialog::updatesDialogControls()
{
    VCRunState state;
    state.updateList = "Plenvo\t  2.0\t Update:  2.1\r\nViewer\t  1\t Update:  2\r\n";
    PLVUpdateResultDialog dialog(PLVUpdateResultDialog::Updates, state);
    QCOMPARE(dialog.findChild<QPushButton*>("pbUpdate")->text(), QString("&Update..."));
    QCOMPARE(dialog.findChild<QPushButton*>("pbCancel")->text(), QString("&Cancel"));
    QCOMPARE(dialog.findChild<QLabel*>("lblUpdates")->text(), QString("Updates:"));
    auto* list = dialog.findChild<QTextEdit*>("teText");
    QVERIFY(list->isReadOnly());
    // The text edit turns each "\r\n" into a paragraph break, which toPlainText() gives back as a
    // single "\n"; the tabs and double spaces must survive.
    QCOMPARE(list->toPlainText(),
             QString("Plenvo\t  2.0\t Update:  2.1\nViewer\t  1\t Update:  2\n"));
}

void TestPLVUpdateResultDialog::pageThatCannotBeOpenedIsReported()
{
    // A scheme nobody handles stands for a desktop without a web browser.
    QDesktopServices::setUrlHandler("https", nullptr, nullptr);
    // If the address can be opened after all, the error box under test would not come up, so the
    // test is skipped rather than failed.
    if (QDesktopServices::openUrl(QUrl("https://localhost.invalid/")))
        QSKIP("this platform opens web pages");

    // A temporary folder takes the file the dialog writes, so the test starts without an earlier
    // versions_known.txt and leaves none behind.
    QTemporaryDir data;
    VCRunState state;
    state.language = 2;
    state.automaticMode = true;
    state.dataFolder = data.path();
    state.serverText = "Plenvo: 2.1\r\n";
    state.updateList = "Plenvo\t  2.0\t Update:  2.1\r\n";
    PLVUpdateResultDialog dialog(PLVUpdateResultDialog::Updates, state);
    dialog.findChild<QCheckBox*>("cbDontShow")->setChecked(true);

    QString title;
    QString text;
    // Declared after title and text, so it is destroyed before the strings that the lambda below
    // writes to.
    QObject guard;
    vcWhenDialogShown(&guard, [&](QDialog* shown) {
        auto* box = qobject_cast<QMessageBox*>(shown);
        QVERIFY(box);
        // The texts are copied out here, as the box may no longer exist when exec() has returned
        // and they are compared.
        title = box->windowTitle();
        text = box->text();
        QCOMPARE(box->icon(), QMessageBox::Warning);
        box->accept();
    });
    // A zero timer fires only once an event loop runs, here the one of exec() below; a direct
    // click at this point would come before the dialog is executing. With the dialog as context,
    // the call is dropped if the dialog goes first.
    QTimer::singleShot(0, &dialog, [&dialog] {
        QTest::mouseClick(dialog.findChild<QPushButton*>("pbUpdate"), Qt::LeftButton);
    });
    // The failure to open the page must not turn the result into a rejection: the dialog still
    // ends as accepted, and with the box ticked the server's text must be in versions_known.txt,
    // byte for byte.
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(title, QString("Error"));
    QVERIFY2(text.startsWith("The update page could not be opened:"), qPrintable(text));
    QCOMPARE(readWholeFile(data.filePath("versions_known.txt")), state.serverText);
}

VC_REGISTER_TEST(TestPLVUpdateResultDialog)
#include "TestPLVUpdateResultDialog.moc"
