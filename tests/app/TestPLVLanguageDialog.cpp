/*
 * Drives the language dialog by clicking its buttons and checks what reaches the settings, the
 * registry and the running program. A test works on the main window that init made for it, stores
 * a language and country pair where it needs one, and then builds the dialog on that window.
 * Answers to message boxes are set up before the click that raises them. The two restart tests run
 * the event loop themselves and read the outcome from its exit code and from the state of the
 * project.
 */
#include "PLVGlobals.h"
#include "PLVLanguageDialog.h"
#include "PLVMainWindow.h"
#include "PLVProject.h"
#include "PLVShellSettings.h"
#include "PLVTestHelper.h"
#include "PLVTestMainWindow.h"
#include "PLVTestRegistry.h"
#include "WinRegKey.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

// The language dialog: what it shows for the stored pair, what OK stores, and the restart.
class TestPLVLanguageDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void storedPairChecksItsButton_data();
    void storedPairChecksItsButton();
    void okWithoutAChoiceWritesNothing();
    void choiceWithoutProjectIsStoredWithoutQuestion();
    void changeOfCountryAsksForTheRestart_data();
    void changeOfCountryAsksForTheRestart();
    void restartNowReopensTheSavedProject();
    void restartCancelledAtTheSaveQuestionKeepsRunning();

private:
    void storePair(int language, int country);
    QString saveProjectAs(const QString& path);

    std::unique_ptr<PLVMainWindow> m_window;
};

void TestPLVLanguageDialog::init()
{
    // The window before goes first: it closes the project connection that the new one opens.
    m_window.reset();
    // This is a separate step because reset(new ...) alone would construct the new window before
    // deleting the old one.
    m_window.reset(new PLVTestMainWindow);
}

void TestPLVLanguageDialog::cleanup()
{
    // Qt Test calls cleanup after a failed row as well, so the window does not outlive its row.
    m_window.reset();
}

// Call this before the dialog is constructed: the tests look at the checked button right after
// construction.
void TestPLVLanguageDialog::storePair(int language, int country)
{
    PLVShellSettings::setLanguage(language);
    PLVShellSettings::setCountry(country);
}

QString TestPLVLanguageDialog::saveProjectAs(const QString& path)
{
    // The answer has to be in place before saveProject asks for a file. The path returned is the
    // one the project reports afterwards, so the caller can tell whether the save took the path it
    // was given.
    plvAnswerFileDialog(path);
    m_window->saveProject(false, true);
    return m_window->project()->filepath();
}

void TestPLVLanguageDialog::storedPairChecksItsButton_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("checked");

    // Language 42 checks the German button with country 82 as well as with 14, whereas under
    // language 31 the country decides: 224 gives the English button, 225 the US one.
    QTest::newRow("german") << 42 << 82 << "radioButtonLangGerman";
    QTest::newRow("german, other country") << 42 << 14 << "radioButtonLangGerman";
    QTest::newRow("english uk") << 31 << 224 << "radioButtonLangEnglish";
    QTest::newRow("english us") << 31 << 225 << "radioButtonLangEnglishUS";
    QTest::newRow("spanish") << 111 << 197 << "radioButtonLangSpanish";
    QTest::newRow("english, other country") << 31 << 13 << "";
    QTest::newRow("french") << 37 << 74 << "";
    // The test skips storePair for a negative language, so -1 itself is not written to the
    // settings.
    QTest::newRow("nothing stored") << -1 << -1 << "";
}

void TestPLVLanguageDialog::storedPairChecksItsButton()
{
    QFETCH(int, language);
    QFETCH(int, country);
    QFETCH(QString, checked);

    if (language >= 0)
        storePair(language, country);
    PLVLanguageDialog dialog(m_window.get());
    // Collecting all checked buttons, instead of asking the expected one, also catches a second
    // checked button: the joined text would then hold two names and match no row.
    QStringList on;
    for (QRadioButton* button : dialog.findChildren<QRadioButton*>()) {
        if (button->isChecked())
            on << button->objectName();
    }
    QCOMPARE(on.join(','), checked);
}

void TestPLVLanguageDialog::okWithoutAChoiceWritesNothing()
{
    PLVMessageBoxAnswerer answerer;
    PLVLanguageDialog dialog(m_window.get());
    // With a project set, the absence of a question can only come from the absence of a choice.
    dialog.project = m_window->project();
    QTest::mouseClick(dialog.form().pbOk, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!QSettings().contains("Language"));
    QVERIFY(!QSettings().contains("Country"));
    QCOMPARE(answerer.count(), 0);
}

void TestPLVLanguageDialog::choiceWithoutProjectIsStoredWithoutQuestion()
{
    PLVMessageBoxAnswerer answerer;
    PLVLanguageDialog dialog(m_window.get());
    QTest::mouseClick(dialog.form().radioButtonLangEnglishUS, Qt::LeftButton);
    QTest::mouseClick(dialog.form().pbOk, Qt::LeftButton);
    QCOMPARE(QSettings().value("Language").toInt(), 31);
    QCOMPARE(QSettings().value("Country").toInt(), 225);
    QCOMPARE(answerer.count(), 0);
    // The update checker reads the language from the registry.
    WinRegKey key;
    // A failed open ends the test here, so queryDword is not reached with a key that did not open.
    QCOMPARE(key.open(HKEY_CURRENT_USER, "Software\\Zorvane - Software\\Zorvane Plenvo"),
             ERROR_SUCCESS);
    QCOMPARE(key.queryDword("language"), 31);
}

void TestPLVLanguageDialog::changeOfCountryAsksForTheRestart_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("asked");

    // The first two rows keep language 31 and change just the country, 224 to 225 and back, so
    // comparing the languages alone would miss them. The last row clicks the button that the
    // stored pair has already checked.
    QTest::newRow("english to english us") << "radioButtonLangEnglish"
                                           << "radioButtonLangEnglishUS" << true;
    QTest::newRow("english us to english") << "radioButtonLangEnglishUS"
                                           << "radioButtonLangEnglish" << true;
    QTest::newRow("german to spanish") << "radioButtonLangGerman" << "radioButtonLangSpanish"
                                       << true;
    QTest::newRow("german unchanged") << "radioButtonLangGerman" << "radioButtonLangGerman"
                                      << false;
}

void TestPLVLanguageDialog::changeOfCountryAsksForTheRestart()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, asked);

    // These pairs must agree with the rows of storedPairChecksItsButton_data. They serve twice:
    // "from" is stored before the dialog opens, "to" is expected after OK.
    const QMap<QString, QPair<int, int>> pairs = {{"radioButtonLangGerman", {42, 82}},
                                                  {"radioButtonLangEnglish", {31, 224}},
                                                  {"radioButtonLangEnglishUS", {31, 225}},
                                                  {"radioButtonLangSpanish", {111, 197}}};
    storePair(pairs[from].first, pairs[from].second);
    PLVMessageBoxAnswerer answerer;
    // Queued before the click on OK, since the box opens and is answered within that click. In the
    // unchanged row it stays unused.
    answerer.enqueueButtonText(QStringLiteral("Später neu starten"));
    PLVLanguageDialog dialog(m_window.get());
    dialog.project = m_window->project();
    QTest::mouseClick(dialog.findChild<QRadioButton*>(to), Qt::LeftButton);
    QTest::mouseClick(dialog.form().pbOk, Qt::LeftButton);
    QCOMPARE(answerer.count(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(answerer.boxes().first().title, QStringLiteral("Sprache wurde geändert"));
        // "Later" loads the new values as the dialog's own.
        QCOMPARE(dialog.loadedLanguage, pairs[to].first);
        QCOMPARE(dialog.loadedCountry, pairs[to].second);
    }
    QCOMPARE(QSettings().value("Country").toInt(), pairs[to].second);
    QVERIFY(m_window->project()->isValid());
}

void TestPLVLanguageDialog::restartNowReopensTheSavedProject()
{
    QTemporaryDir dir;
    const QString file = saveProjectAs(dir.filePath("Schule.plp"));
    QCOMPARE(file, dir.filePath("Schule.plp"));
    // Read while the project is open, because the restart closes it and the path is needed
    // afterwards.
    const QString workingCopy = m_window->project()->filepathWorkingCopy();
    QVERIFY(QFileInfo::exists(workingCopy));
    storePair(31, 224);

    PLVMessageBoxAnswerer answerer;
    answerer.enqueueButtonText(QStringLiteral("Jetzt neu starten"));
    // The dialog has to run inside the event loop: QCoreApplication::exit has no effect before
    // exec has started.
    QTimer::singleShot(0, PLVTestScope::current(), [this]() {
        PLVLanguageDialog dialog(m_window.get());
        dialog.project = m_window->project();
        QTest::mouseClick(dialog.form().radioButtonLangSpanish, Qt::LeftButton);
        QTest::mouseClick(dialog.form().pbOk, Qt::LeftButton);
        // A project that is still open means the restart did not go through. Code 7 then ends the
        // loop, so the test fails on 7 against 1000 and does not hang.
        if (m_window->project()->isValid())
            QCoreApplication::exit(7);
    });
    QCOMPARE(qApp->exec(), 1000);
    QCOMPARE(PLVShellSettings::reopenFilename(), file);
    QVERIFY(!QFileInfo::exists(workingCopy));
    QCOMPARE(QSettings().value("Language").toInt(), 111);
}

void TestPLVLanguageDialog::restartCancelledAtTheSaveQuestionKeepsRunning()
{
    storePair(42, 82);
    g_projectModified = true;
    // Two boxes are expected: the queued text answers the restart question, and Cancel answers the
    // save question that the modified project brings up.
    PLVMessageBoxAnswerer answerer(QMessageBox::Cancel);
    answerer.enqueueButtonText(QStringLiteral("Jetzt neu starten"));
    QTimer::singleShot(0, PLVTestScope::current(), [this]() {
        PLVLanguageDialog dialog(m_window.get());
        dialog.project = m_window->project();
        QTest::mouseClick(dialog.form().radioButtonLangEnglish, Qt::LeftButton);
        QTest::mouseClick(dialog.form().pbOk, Qt::LeftButton);
        // Ends the loop whatever the dialog did, so it is the checks after exec that show the
        // cancelled restart: the project is still valid and no file name is kept for reopening.
        QCoreApplication::exit(7);
    });
    QCOMPARE(qApp->exec(), 7);
    QCOMPARE(answerer.count(), 2);
    QVERIFY(m_window->project()->isValid());
    QVERIFY(!PLVShellSettings::hasReopenFilename());
}

PLV_REGISTER_TEST(TestPLVLanguageDialog)
#include "TestPLVLanguageDialog.moc"
