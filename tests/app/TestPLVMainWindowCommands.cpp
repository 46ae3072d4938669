/*
 * Triggers menu actions of a real main window and checks what they open, show or change. A test
 * takes its window from init(), finds the action by object name or through form(), and triggers
 * it. The comparison follows right after trigger(), so the callback for the modal window, or the
 * message box answerer, has to be in place before. Such a callback copies what it sees into locals
 * of the test and closes the window. The import switch test also depends on the global
 * g_projectModified, which it clears itself before the trigger.
 */
#include "PLVCompleterDialog.h"
#include "PLVGlobals.h"
#include "PLVLanguageDialog.h"
#include "PLVLogoDialog.h"
#include "PLVMainWindow.h"
#include "PLVProgramInfo.h"
#include "PLVProject.h"
#include "PLVShortHelpDialog.h"
#include "PLVSqlTableModel.h"
#include "PLVStandardMarkerDialog.h"
#include "PLVTestHelper.h"
#include "PLVTestMainWindow.h"
#include "PLVTestRegistry.h"
#include "PLVTextEditor.h"

#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QTextEdit>

#include <memory>

// The settings, switch, help and about commands of the main window menus.
class TestPLVMainWindowCommands : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // Qt Test calls the slot with the _data suffix first and then runs its partner once for each
    // row, with init() and cleanup() around each run.
    void commandOpensItsDialog_data();
    void commandOpensItsDialog();
    void everyCommandCanBeChosenWithAProject();
    void automaticImportSwitchesToggleTheMode_data();
    void automaticImportSwitchesToggleTheMode();
    void versionTextFromTheBuildDate_data();
    void versionTextFromTheBuildDate();
    void aboutBoxShowsTheVersion();
    void shortHelpGuidesAreReadOnlyWithTheirTitles_data();
    void shortHelpGuidesAreReadOnlyWithTheirTitles();

private:
    // Gives the project the stored path of a diary. The import switch test needs this before it
    // refreshes the import actions, whose visibility depends on the project's link.
    void linkToDiary();

    std::unique_ptr<PLVMainWindow> m_window;
};

void TestPLVMainWindowCommands::init()
{
    // The window before goes first: it closes the project connection that the new one opens.
    m_window.reset();
    m_window.reset(new PLVTestMainWindow);
    // A failed check in init() makes Qt Test skip the test function, so the tests use the project
    // without checking it again.
    QVERIFY(m_window->project()->isValid());
}

void TestPLVMainWindowCommands::cleanup()
{
    m_window.reset();
}

void TestPLVMainWindowCommands::linkToDiary()
{
    // The row count taken before the insertion is the index of the new row: with three rows, the
    // new one gets index 3. A failing QVERIFY leaves just this helper, but the running test is
    // already marked as failed.
    PLVSqlTableModel* meta = m_window->project()->metaModel();
    const int row = meta->rowCount();
    QVERIFY(meta->insertRow(row));
    QVERIFY(meta->setValue(row, QStringLiteral("key"), QStringLiteral("velbrinDatabasePath")));
    QVERIFY(meta->setValue(row, QStringLiteral("value"), QStringLiteral("/d.vb2")));
    QVERIFY(meta->submitChanges(true));
}

void TestPLVMainWindowCommands::commandOpensItsDialog_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("dialogClass");

    // The second column is compared with the exact runtime class name, so a subclass with its own
    // Q_OBJECT would not match its base class here.
    QTest::newRow("logos") << "actionEditLogos" << "PLVLogoDialog";
    QTest::newRow("app import") << "actionImportFromApp" << "PLVImportFromAppDialog";
    QTest::newRow("standard marker") << "actionStandardMarker" << "PLVStandardMarkerDialog";
    QTest::newRow("marker text defaults") << "actionStandardMarkerText" << "PLVTextEditor";
    QTest::newRow("language") << "actionSettingsLanguage" << "PLVLanguageDialog";
    QTest::newRow("suggestion lists") << "actionSettingsCompleter" << "PLVCompleterDialog";
    QTest::newRow("diary guide") << "actionShortHelpImportFromVelbrin" << "PLVShortHelpDialog";
    QTest::newRow("app guide") << "actionShortHelpImportFromMobile" << "PLVShortHelpDialog";
    QTest::newRow("about") << "actionProgramInfoDialog" << "QMessageBox";
}

void TestPLVMainWindowCommands::commandOpensItsDialog()
{
    QFETCH(QString, action);
    QFETCH(QString, dialogClass);

    // findChild() returns null for a name no action has, so the check has to come before the first
    // use of the pointer.
    auto* command = m_window->findChild<QAction*>(action);
    QVERIFY(command);
    QVERIFY(command->isEnabled());
    QString seen;
    plvWhenModalShown([&seen](QWidget* modal) {
        // metaObject() is virtual and gives the class of the actual object, although the parameter
        // is a plain QWidget.
        seen = QString::fromLatin1(modal->metaObject()->className());
        // reject() ends a dialog's modal loop. A modal window that is no QDialog has no such
        // method and is closed instead.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    // If nothing modal appears, seen stays empty and the comparison fails, since no row expects an
    // empty class name.
    command->trigger();
    QCOMPARE(seen, dialogClass);
}

void TestPLVMainWindowCommands::everyCommandCanBeChosenWithAProject()
{
    // Separators and submenu entries are QAction objects too, but not commands to choose. Actions
    // without an object name are passed over as well; for the others the name serves as the
    // failure text.
    for (QAction* action : m_window->findChildren<QAction*>()) {
        // Hidden actions (the import commands that do not fit the project's link) are disabled
        // by Qt itself.
        if (action->isSeparator() || action->menu() || action->objectName().isEmpty()
            || !action->isVisible())
            continue;
        QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
    }
}

void TestPLVMainWindowCommands::automaticImportSwitchesToggleTheMode_data()
{
    // A switch turns its own mode on, or back to 0 when that mode is already set: the update
    // switch leads from 1 to 2 and from 2 to 0, the new records switch from 0 to 1 and from 1 to
    // 0. The new records switch is hidden exactly in the rows that end in mode 2, which are also
    // those where the update text offers to switch off. A start mode of -1 stands for a project
    // without a stored mode.
    QTest::addColumn<int>("startMode");
    QTest::addColumn<bool>("updateSwitch");
    QTest::addColumn<int>("endMode");
    QTest::addColumn<bool>("newRecordsVisible");
    QTest::addColumn<QString>("updateText");

    const QString updOn = "Automatischen Import und Aktualisierung vorhandener Mängel und "
                          "Firmen einschalten";
    const QString updOff = "Automatischen Import und Aktualisierung vorhandener Mängel und "
                           "Firmen ausschalten";
    QTest::newRow("update on from off") << 0 << true << 2 << false << updOff;
    QTest::newRow("update off from update") << 2 << true << 0 << true << updOn;
    QTest::newRow("update on from new records") << 1 << true << 2 << false << updOff;
    QTest::newRow("new records on from off") << 0 << false << 1 << true << updOn;
    QTest::newRow("new records off") << 1 << false << 0 << true << updOn;
    QTest::newRow("new records from absent") << -1 << false << 1 << true << updOn;
}

void TestPLVMainWindowCommands::automaticImportSwitchesToggleTheMode()
{
    QFETCH(int, startMode);
    QFETCH(bool, updateSwitch);
    QFETCH(int, endMode);
    QFETCH(bool, newRecordsVisible);
    QFETCH(QString, updateText);

    PLVProject* project = m_window->project();
    linkToDiary();
    // With -1 nothing is written, so the switch has to cope with a missing entry and treat it like
    // mode 0.
    if (startMode >= 0)
        QVERIFY(project->setAutomaticImportMode(startMode));
    // The link and the mode were changed behind the window's back, so its actions are refreshed
    // before one is triggered. A hidden action is disabled, and trigger() has no effect on a
    // disabled one.
    m_window->updateDataImportActions();
    // Cleared after the preparation, so that a set flag below can come from the switch alone.
    g_projectModified = false;

    const Ui::PLVMainWindowClass& ui = m_window->form();
    (updateSwitch ? ui.actionAutomaticUpdateImport : ui.actionAutomaticNewRecordsImport)
        ->trigger();

    QCOMPARE(project->readAutomaticImportMode(), endMode);
    QVERIFY(g_projectModified);
    QCOMPARE(ui.actionAutomaticNewRecordsImport->isVisible(), newRecordsVisible);
    QCOMPARE(ui.actionAutomaticUpdateImport->text(), updateText);
}

void TestPLVMainWindowCommands::versionTextFromTheBuildDate_data()
{
    QTest::addColumn<QString>("buildDate");
    QTest::addColumn<QString>("version");

    // The dates have the form of the compiler's __DATE__: an English month name and a day padded
    // with a blank, hence the two blanks in "Mar  5 2027". The German "Okt" matches no month and
    // gives "unknown".
    QTest::newRow("two-digit day") << "Oct 14 2026" << "2026-10-14";
    QTest::newRow("blank-padded day") << "Mar  5 2027" << "2027-03-05";
    QTest::newRow("january") << "Jan  1 2025" << "2025-01-01";
    QTest::newRow("december") << "Dec 31 2026" << "2026-12-31";
    QTest::newRow("unknown month") << "Okt 14 2026" << "unknown";
}

void TestPLVMainWindowCommands::versionTextFromTheBuildDate()
{
    QFETCH(QString, buildDate);
    QFETCH(QString, version);
    QCOMPARE(PLVProgramInfo::versionText(buildDate), version);
}

void TestPLVMainWindowCommands::aboutBoxShowsTheVersion()
{
    // Must exist before the trigger, because it answers the box while the command is still
    // running.
    PLVMessageBoxAnswerer answerer;
    m_window->form().actionProgramInfoDialog->trigger();
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().first().title, QStringLiteral("Plenvo"));
    // The program's build date, which need not be the test's: a build may cross midnight.
    QVERIFY2(answerer.boxes().first().text.contains(
                 QRegularExpression(QStringLiteral("Version \\d{4}-\\d{2}-\\d{2}\n"))),
             qPrintable(answerer.summary()));
}

void TestPLVMainWindowCommands::shortHelpGuidesAreReadOnlyWithTheirTitles_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("textStart");
    QTest::addColumn<QSize>("minimumTextSize");

    QTest::newRow("diary") << "actionShortHelpImportFromVelbrin"
                           << "Anleitung für den Datenimport aus einem Velbrin"
                           << "Datenimport aus dem Velbrin für PC und Mac\n\nBeim Datenimport"
                           << QSize(600, 465);
    QTest::newRow("app") << "actionShortHelpImportFromMobile"
                         << "Anleitung für den Datenimport von einem Mobilgerät"
                         << "Datenimport von einem Mobilgerät\n\nSie können Mängel"
                         << QSize(650, 570);
}

void TestPLVMainWindowCommands::shortHelpGuidesAreReadOnlyWithTheirTitles()
{
    QFETCH(QString, action);
    QFETCH(QString, title);
    QFETCH(QString, textStart);
    QFETCH(QSize, minimumTextSize);

    QString seenTitle;
    QString seenText;
    // Starts as false, so a callback that did not get as far as the text view cannot pass the
    // check.
    bool readOnly = false;
    QSize seenMinimum;
    plvWhenModalShown([&](QWidget* modal) {
        auto* dialog = qobject_cast<PLVShortHelpDialog*>(modal);
        QVERIFY(dialog);
        seenTitle = dialog->windowTitle();
        seenText = dialog->textView()->toPlainText();
        readOnly = dialog->textView()->isReadOnly();
        seenMinimum = dialog->textView()->minimumSize();
        // Nothing else in this callback closes the dialog, so the click on its button also shows
        // that the button ends it. Without a name, findChild() takes the first push button it
        // finds.
        QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
    });
    m_window->findChild<QAction*>(action)->trigger();
    QCOMPARE(seenTitle, title);
    // Just the beginning of the guide is compared; a failure prints its first 80 characters.
    QVERIFY2(seenText.startsWith(textStart), qPrintable(seenText.left(80)));
    QVERIFY(readOnly);
    QCOMPARE(seenMinimum, minimumTextSize);
}

PLV_REGISTER_TEST(TestPLVMainWindowCommands)
#include "TestPLVMainWindowCommands.moc"
