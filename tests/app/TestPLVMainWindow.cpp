/*
 * Drives the main window through its actions, close events and project calls, then checks menus,
 * texts, message boxes, settings and files on disk. Before a test, init() builds a fresh window
 * with a valid new project, and cleanup() destroys it afterwards. Dialogs would block the test, so
 * their answers are arranged before the step that opens them: message boxes by a
 * PLVMessageBoxAnswerer on the stack, file dialogs by answerFileDialog(). Tests also read and set
 * state outside the window, such as g_projectModified, g_tooltipsActive and the stored settings.
 * Slots ending in _data supply the rows for the test of the same name.
 */
#include "PLVGlobals.h"
#include "PLVMainWindow.h"
#include "PLVProject.h"
#include "PLVShellSettings.h"
#include "PLVSqlTableModel.h"
#include "PLVTableView.h"
#include "PLVTestHelper.h"
#include "PLVTestMainWindow.h"
#include "PLVTestRegistry.h"
#include "PLVTooltips.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <functional>
#include <memory>

namespace {
// Hands every event the application delivers to a function while it lives.
class EventWatcher : public QObject
{
public:
    // What the function captures by reference has to outlive the watcher, because it can be called
    // until the destructor has run.
    explicit EventWatcher(std::function<void(QObject*, QEvent*)> watch)
        : m_watch(std::move(watch))
    {
        // A filter on the application object sees an event before its receiver does, so a widget
        // that does not exist yet, such as a message box opened later, is covered too.
        qApp->installEventFilter(this);
    }
    // Unhooks before m_watch is destroyed, so no event can reach a function that is already gone.
    ~EventWatcher() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // Runs for receivers of all kinds, widgets or not, so the function has to cast and filter
        // for itself.
        m_watch(object, event);
        // Returning false passes the event on to its receiver; true would swallow it and freeze
        // painting and input.
        return false;
    }

private:
    std::function<void(QObject*, QEvent*)> m_watch;
};
}

// The main window's frame: menus, tool bar, help ids, title, the project life cycle it drives,
// the recent-file list and the defect selection kept over a save.
class TestPLVMainWindow : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init() and cleanup() around each data row as well as around each plain test, so
    // a row does not inherit the window of the row before.
    void init();
    void cleanup();

    // Qt Test finds the data slot by its name: the test's name plus _data. Renaming one of the
    // pair without the other leaves the test without its rows.
    void actionHasTextIconAndHelpId_data();
    void actionHasTextIconAndHelpId();
    void menusListTheirEntriesInOrder_data();
    void menusListTheirEntriesInOrder();
    void toolBarListsItsEntriesInOrder();
    void windowTitleFollowsTheProject();
    void projectLabelShowsTheProjectName();
    void newProjectAsksToSaveAModifiedProject_data();
    void newProjectAsksToSaveAModifiedProject();
    void closingTheWindowAsksAndKeepsItOpenOnCancel();
    void closingTheWindowStoresGeometryAndState();
    void recentFilesAreAbsoluteNewestFirstWithoutDuplicates();
    void tooltipHelpSwitchTogglesTextIconAndSetting();
    void viewHelpShowsOncePerMouseEntry_data();
    void viewHelpShowsOncePerMouseEntry();
    void toolBarHelpFollowsTheSwitch();
    void spellCheckingWithoutDictionaryReportsIt();
    void defectSelectionIsRestoredAsTheCurrentRowOnly();
    void msleepReturnsAtOnceForZeroAndBelow();
    void dataImportActionsFollowTheLinkAndMode_data();
    void dataImportActionsFollowTheLinkAndMode();
    void planViewTakesHalfOrAFifthOfTheWindow();
    void columnWidthsSurviveOpenAndSave_data();
    void columnWidthsSurviveOpenAndSave();
    void restartEndsTheLoopOnlyWhenTheProjectClosed_data();
    void saveOfANewProjectAsksForAFileAndNamesTheWindow();
    void saveOfANewProjectCancelledKeepsItUnsaved();
    void openCancelledKeepsTheProject();
    void openedProjectLeadsTheRecentListAndTitle();
    void vanishedRecentFileIsDroppedAndANewProjectTakesItsPlace();
    void openingFromTheRecentMenuKeepsItsOrder();
    void saveKeepsTheCurrentDefectAsTheOnlySelectedRow();
    void writeProtectedProjectOffersSaveAs();
    void compactingAnUnsavedProjectNeedsASave();
    void compactingSavesChangesFirst();
    void recoveredWorkIsOfferedForSavingOnClose();
    void restartEndsTheLoopOnlyWhenTheProjectClosed();
    void closingAndSavingPrintNoQtWarning();
    void widthsNotYetLaidOutAreNotStored();

private:
    QStringList entries(const QList<QAction*>& actions) const;
    // Answers the next file dialog with path, or cancels it when path is empty.
    void answerFileDialog(const QString& path);
    QString saveNewProjectAs(const QString& path);
    void addDefects(int count);

    // Held by the base type: init() stores a PLVTestMainWindow here, while
    // columnWidthsSurviveOpenAndSave() swaps in a plain PLVMainWindow.
    std::unique_ptr<PLVMainWindow> m_window;
};

void TestPLVMainWindow::init()
{
    // The window before goes first: it closes the project connection that the new one opens.
    m_window.reset();
    // The argument of reset() is evaluated before the old object is deleted. With this call alone
    // the two windows would overlap, hence the separate reset above.
    m_window.reset(new PLVTestMainWindow);
    // If a check in init() fails, Qt Test does not run the test function, so the tests can rely on
    // a valid project from the start.
    QVERIFY(m_window->project()->isValid());
}

// Also runs after a failed check has left a test early, so the window and its open project do not
// linger until the next init().
void TestPLVMainWindow::cleanup()
{
    m_window.reset();
}

// Turns a list of actions into names that can be compared as one string list. The file menu, for
// example, begins with actionCreateFile, actionOpenFile, menuFileRecent, "-".
QStringList TestPLVMainWindow::entries(const QList<QAction*>& actions) const
{
    QStringList names;
    for (QAction* action : actions) {
        // A submenu appears in the list as the action that opens it. The name wanted is the menu's
        // own, so menu() is asked before falling back to the action's name.
        if (action->isSeparator())
            names << QStringLiteral("-");
        else if (action->menu())
            names << action->menu()->objectName();
        else
            names << action->objectName();
    }
    return names;
}

// Only arranges the answer. The dialog is opened by a later step, so this call has to come first.
void TestPLVMainWindow::answerFileDialog(const QString& path)
{
    plvAnswerFileDialog(path);
}

// Returns the project's path after a successful save and otherwise the result code as text, so a
// failure shows up in the caller's comparison: a cancelled dialog gives "1". QVERIFY cannot be
// used here because it expands to a plain return, which a function with a return value does not
// allow.
QString TestPLVMainWindow::saveNewProjectAs(const QString& path)
{
    answerFileDialog(path);
    const int result = m_window->saveProject(false, true);
    return result == PLVMainWindow::ProjectDone ? m_window->project()->filepath()
                                                : QString::number(result);
}

// Appends count defects and submits them to the project's database. A failed check leaves this
// helper but not the test that called it: the test is recorded as failed and runs on.
void TestPLVMainWindow::addDefects(int count)
{
    PLVSqlTableModel* model = m_window->project()->defectModel();
    for (int i = 0; i < count; ++i)
        QVERIFY(m_window->project()->appendDefect() >= 0);
    QVERIFY(model->submitChanges(true));
}

// The help ids have gaps: 2, 33 and 36 have no row. Id 33 belongs to actionTooltipHelp as well,
// which carries it instead of 34 while help texts are switched off.
void TestPLVMainWindow::actionHasTextIconAndHelpId_data()
{
    // Values are streamed in the order of these columns. Plain string literals become QString by
    // way of UTF-8, so the umlauts below depend on this source staying UTF-8 encoded.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("helpId");

    // File menu
    QTest::newRow("new") << "actionCreateFile" << "Neu" << 0;
    QTest::newRow("open") << "actionOpenFile" << "Öffnen" << 1;
    QTest::newRow("save") << "actionSaveFile" << "Speichern" << 3;
    QTest::newRow("save as") << "actionFileSaveAs" << "Speichern unter" << 4;
    QTest::newRow("compact") << "actionCompactDB" << "Datenbank bereinigen" << 5;
    // Data import menu
    QTest::newRow("initial import") << "actionInitialDataImport"
                                    << "Mängel und Firmen aus einem Velbrin importieren" << 6;
    QTest::newRow("update import") << "actionUpdateDataImport"
                                   << "Mängel und Firmen aus dem Velbrin aktualisieren" << 7;
    QTest::newRow("automatic new")
        << "actionAutomaticNewRecordsImport"
        << "Automatischen Import neuer Mängel und Firmen einschalten" << 8;
    QTest::newRow("automatic update") << "actionAutomaticUpdateImport"
                                      << "Automatischen Import und Aktualisierung vorhandener "
                                         "Mängel und Firmen einschalten"
                                      << 9;
    // The line break at the end is part of the expected text, since the comparison is exact.
    QTest::newRow("app import") << "actionImportFromApp"
                                << "Mängel und Firmen aus der Zorvane App importieren\n" << 10;
    QTest::newRow("short help velbrin") << "actionShortHelpImportFromVelbrin"
                                        << "Wie übernehme ich Mängel und\nFirmen aus einem "
                                           "Velbrin?"
                                        << 11;
    QTest::newRow("short help mobile") << "actionShortHelpImportFromMobile"
                                       << "Wie übernehme ich Mängel und Firmen\nvon einem "
                                          "Mobilgerät?"
                                       << 12;
    QTest::newRow("companies plenvo") << "actionImportPlenvoCompanies"
                                      << "Import von Firmen aus anderer Plenvo-Datei" << 13;
    QTest::newRow("companies velbrin") << "actionImportVelbrinCompanies"
                                       << "Import von Firmen aus Zorvane Velbrin" << 14;
    QTest::newRow("companies csv") << "actionImportCSVCompanies"
                                   << "Import von Firmen aus externer Adress-Datei" << 15;
    // Print menu
    QTest::newRow("print short") << "actionPrintDefectListShort" << "Mängelliste kompakt" << 16;
    QTest::newRow("print long") << "actionPrintDefectListLong" << "Mängelliste detailliert"
                                << 17;
    QTest::newRow("preview") << "actionPrintPreview" << "Druckvorschau" << 18;
    // Edit and master data menus
    QTest::newRow("add defect") << "actionAddDefect" << "Mangel hinzufügen" << 19;
    QTest::newRow("plans") << "actionEditPlanTable" << "Pläne" << 20;
    QTest::newRow("status") << "actionEditStatusTable" << "Status" << 21;
    QTest::newRow("project data") << "actionEditProjectData" << "Projektdaten bearbeiten" << 22;
    QTest::newRow("company list") << "actionEditCompanyTable" << "Firmenliste bearbeiten" << 23;
    QTest::newRow("logos") << "actionEditLogos" << "Logo hinzufügen / bearbeiten" << 24;
    // Settings menu
    QTest::newRow("standard marker") << "actionStandardMarker" << "Standardmarker" << 25;
    QTest::newRow("marker text") << "actionStandardMarkerText" << "Mängeltexte im Plan" << 26;
    QTest::newRow("company format") << "actionEditCompanyFormat"
                                    << "Firmendaten Ausgabeformat" << 27;
    QTest::newRow("language") << "actionSettingsLanguage" << "Sprache wählen" << 28;
    QTest::newRow("completer") << "actionSettingsCompleter" << "Texte ändern - Eingabe" << 29;
    QTest::newRow("plan size") << "actionSettingsPlanSize" << "Plangröße" << 30;
    QTest::newRow("image size") << "actionSettingsImageSize" << "Fotogröße" << 31;
    QTest::newRow("spell checking") << "actionStartSpellChecking" << "Rechtschreibprüfung ein"
                                    << 32;
    // Help menu
    QTest::newRow("help texts") << "actionTooltipHelp" << "Hilfetexte ausschalten" << 34;
    QTest::newRow("about") << "actionProgramInfoDialog" << "Info über Plenvo" << 35;
    QTest::newRow("updates") << "actionUpdateTest" << "Auf Updates prüfen" << 37;
}

void TestPLVMainWindow::actionHasTextIconAndHelpId()
{
    QFETCH(QString, action);
    QFETCH(QString, text);
    QFETCH(int, helpId);

    // The lookup goes by object name through the whole child tree and gives null when nothing
    // matches. The check that follows returns before the pointer is used.
    auto* found = m_window->findChild<QAction*>(action);
    QVERIFY(found);
    QCOMPARE(found->text(), text);
    // A pixmap is requested because an icon made from a file name counts as not null even when
    // that file cannot be loaded. Only rendering it shows that the image is there.
    QVERIFY(!found->icon().pixmap(32, 32).isNull());
    QVERIFY(found->shortcut().isEmpty());
    QVERIFY(!found->isCheckable());
    QCOMPARE(found->property("plvHelpId").toInt(), helpId);
}

// Rows list the object names in display order, with "-" for a separator, so a moved separator
// fails the test just as a moved action does.
void TestPLVMainWindow::menusListTheirEntriesInOrder_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("file") << "menuFile" << "Datei"
                          << QStringList{"actionCreateFile", "actionOpenFile", "menuFileRecent",
                                         "-", "actionSaveFile", "actionFileSaveAs", "-",
                                         "actionCompactDB"};
    QTest::newRow("print") << "menuPrint" << "Drucken"
                           << QStringList{"actionPrintDefectListShort",
                                          "actionPrintDefectListLong", "actionPrintPreview"};
    QTest::newRow("data import")
        << "menuDataImport" << "Datenimport"
        << QStringList{"actionInitialDataImport", "actionUpdateDataImport", "-",
                       "actionAutomaticNewRecordsImport", "actionAutomaticUpdateImport", "-",
                       "actionImportFromApp", "-", "actionShortHelpImportFromVelbrin",
                       "actionShortHelpImportFromMobile", "-", "actionImportPlenvoCompanies",
                       "actionImportVelbrinCompanies", "actionImportCSVCompanies"};
    QTest::newRow("edit") << "menuTables" << "Bearbeiten"
                          << QStringList{"actionAddDefect", "actionEditPlanTable"};
    QTest::newRow("master data")
        << "menuMasterData" << "Stammdaten"
        << QStringList{"actionEditProjectData", "actionEditCompanyTable", "actionEditLogos"};
    QTest::newRow("settings")
        << "menuSettings" << "Einstellungen"
        << QStringList{"actionEditStatusTable", "actionStandardMarker",
                       "actionStandardMarkerText", "-", "actionEditCompanyFormat",
                       "actionSettingsLanguage", "actionSettingsCompleter", "-",
                       "actionSettingsPlanSize", "actionSettingsImageSize", "-",
                       "actionStartSpellChecking"};
    QTest::newRow("help") << "menuHelp" << "Hilfe"
                          << QStringList{"actionTooltipHelp", "-", "actionUpdateTest", "-",
                                         "actionProgramInfoDialog"};
}

void TestPLVMainWindow::menusListTheirEntriesInOrder()
{
    QFETCH(QString, menu);
    QFETCH(QString, title);
    QFETCH(QStringList, entries);

    auto* found = m_window->findChild<QMenu*>(menu);
    QVERIFY(found);
    QCOMPARE(found->title(), title);
    // this-> is required: QFETCH has declared a local variable named entries, which hides the
    // member function.
    QCOMPARE(this->entries(found->actions()), entries);

    const QStringList bar = this->entries(m_window->form().menuBar->actions());
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas and
    // handing QCOMPARE too many arguments.
    QCOMPARE(bar, (QStringList{"menuFile", "menuPrint", "menuDataImport", "menuTables",
                               "menuMasterData", "menuSettings", "menuHelp"}));
    // A native menu bar would be shown by the desktop outside the window on platforms that support
    // it, macOS for one.
    QVERIFY(!m_window->form().menuBar->isNativeMenuBar());
}

// The tool bar has an order of its own. The update import stands before the initial import, the
// reverse of the data import menu, and the status table sits beside the plans although its menu
// entry is under the settings. Changing a menu therefore does not mean changing this list.
void TestPLVMainWindow::toolBarListsItsEntriesInOrder()
{
    const Ui::PLVMainWindowClass& ui = m_window->form();
    QCOMPARE(ui.mainToolBar->windowTitle(), QStringLiteral("Symbolleiste"));
    QCOMPARE(ui.mainToolBar->iconSize(), QSize(32, 32));
    QCOMPARE(entries(ui.mainToolBar->actions()),
             (QStringList{"actionCreateFile", "actionOpenFile", "actionSaveFile", "-",
                          "actionPrintDefectListShort", "actionPrintDefectListLong",
                          "actionPrintPreview", "-", "actionEditCompanyTable",
                          "actionEditProjectData", "actionEditLogos", "-", "actionAddDefect",
                          "actionUpdateDataImport", "actionInitialDataImport",
                          "actionImportFromApp", "-", "actionEditPlanTable",
                          "actionEditStatusTable", "actionStandardMarker",
                          "actionStandardMarkerText", "actionSettingsCompleter", "-",
                          "actionTooltipHelp"}));
    QCOMPARE(ui.menuFileRecent->title(), QStringLiteral("Vorherige Dateien..."));
    QCOMPARE(m_window->minimumSize(), QSize(750, 300));
}

void TestPLVMainWindow::windowTitleFollowsTheProject()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Neues Plenvo-Projekt"));
    QVERIFY(m_window->closeProject(false));
    // After closing, the title is refreshed by hand. After createProject() below there is no such
    // call, so creating a project has to set the title by itself.
    m_window->updateWindowTitle();
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Zorvane Plenvo"));
    QVERIFY(m_window->createProject());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Neues Plenvo-Projekt"));
}

void TestPLVMainWindow::projectLabelShowsTheProjectName()
{
    PLVSqlTableModel* model = m_window->project()->projectDataModel();
    // The test submits nothing, so the label must take the name from the model's current value.
    // The window puts "Projekt: " in front of it.
    QVERIFY(model->setValue(0, QStringLiteral("projectname"), QStringLiteral("Rathaus Nord")));
    m_window->updateProjectLabel();
    QCOMPARE(m_window->form().lblProjectHeader->text(), QStringLiteral("Projekt: Rathaus Nord"));
}

void TestPLVMainWindow::newProjectAsksToSaveAModifiedProject_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<int>("questions");

    // No box is expected in this row, so its answer is a filler that is not used.
    QTest::newRow("unmodified: no question") << false << int(QMessageBox::Discard) << true << 0;
    QTest::newRow("discard") << true << int(QMessageBox::Discard) << true << 1;
    QTest::newRow("cancel keeps the project") << true << int(QMessageBox::Cancel) << false << 1;
}

void TestPLVMainWindow::newProjectAsksToSaveAModifiedProject()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    QFETCH(int, questions);

    // The working copy's path identifies the project. A new project has no file path to compare,
    // but replacing it brings a different working copy.
    const QString before = m_window->project()->filepathWorkingCopy();
    g_projectModified = modified;
    // Must exist before the action is triggered: trigger() does not return until the box it opens
    // has been answered.
    PLVMessageBoxAnswerer answerer(static_cast<QMessageBox::StandardButton>(answer));
    m_window->form().actionCreateFile->trigger();

    QCOMPARE(answerer.count(), questions);
    // Guards first(), which must not be called on an empty list, as it would be in the row without
    // a question.
    if (questions > 0) {
        QCOMPARE(answerer.boxes().first().title, QStringLiteral("Projekt geändert"));
        QCOMPARE(answerer.boxes().first().text,
                 QStringLiteral("Das Projekt wurde geändert. Möchten Sie die Änderungen "
                                "speichern?"));
    }
    QVERIFY(m_window->project()->isValid());
    QCOMPARE(m_window->project()->filepathWorkingCopy() != before, replaced);
    // The flag goes with the project. After "cancel" replaced is false, so the working copy is the
    // same and the flag still true; after "discard" the path is new and the flag false.
    QCOMPARE(g_projectModified, !replaced);
}

void TestPLVMainWindow::closingTheWindowAsksAndKeepsItOpenOnCancel()
{
    g_projectModified = true;
    PLVMessageBoxAnswerer answerer(QMessageBox::Cancel);
    QCloseEvent event;
    // Sending the event directly runs the window's close handling before the call returns, and the
    // event stays on the stack where its state can be read. A QCloseEvent starts out accepted, so
    // the window has to ignore it actively to stay open.
    QApplication::sendEvent(m_window.get(), &event);
    QVERIFY(!event.isAccepted());
    QCOMPARE(answerer.count(), 1);
    QVERIFY(m_window->project()->isValid());
    // A cancelled close must not write window settings. The check relies on the key being absent
    // when the test starts.
    QVERIFY(!QSettings().contains(QStringLiteral("MainWindow/Geometry")));
}

void TestPLVMainWindow::closingTheWindowStoresGeometryAndState()
{
    // Read before closing, because the project is no longer valid afterwards. Its working copy
    // must be gone from disk once the changes are discarded.
    const QString workingCopy = m_window->project()->filepathWorkingCopy();
    QVERIFY(QFile::exists(workingCopy));
    g_projectModified = true;
    PLVMessageBoxAnswerer answerer(QMessageBox::Discard);
    QCloseEvent event;
    QApplication::sendEvent(m_window.get(), &event);
    QVERIFY(event.isAccepted());
    QVERIFY(!m_window->project()->isValid());
    QVERIFY(!QFile::exists(workingCopy));
    QVERIFY(!PLVShellSettings::mainWindowGeometry().isEmpty());
    QVERIFY(!PLVShellSettings::mainWindowState().isEmpty());
}

void TestPLVMainWindow::recentFilesAreAbsoluteNewestFirstWithoutDuplicates()
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.plp"));
    const QString b = dir.filePath(QStringLiteral("b.plp"));
    m_window->addRecentFile(a);
    m_window->addRecentFile(b);
    // Adding a again moves the existing entry instead of duplicating it: a gives {a}, b gives {b,
    // a}, and the second a gives {a, b}.
    m_window->addRecentFile(a);
    QCOMPARE(m_window->recentFiles(), (QStringList{a, b}));
    QCOMPARE(PLVShellSettings::recentFileList(), (QStringList{a, b}));

    const QList<QAction*> actions = m_window->form().menuFileRecent->actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions.at(0)->text(), QStringLiteral("a.plp"));
    // The menu shows the bare file name, while the action's data carries the full path that tells
    // equally named files apart.
    QCOMPARE(actions.at(0)->data().toString(), a);
    QVERIFY(!actions.at(0)->icon().isNull());

    // A relative name is stored in its absolute form.
    const QString cwd = QDir::currentPath();
    // Makes "b.plp" resolve to the stored path of b, so that removing it by its relative name
    // leaves {a}. The working directory belongs to the whole process and is put back at once, also
    // because some systems cannot delete a directory that is still the current one.
    QDir::setCurrent(dir.path());
    m_window->removeRecentFile(QStringLiteral("b.plp"));
    QDir::setCurrent(cwd);
    QCOMPARE(m_window->recentFiles(), QStringList{a});

    // A new window reads the stored list.
    PLVMainWindow other;
    QCOMPARE(other.recentFiles(), QStringList{a});
    QCOMPARE(other.form().menuFileRecent->actions().size(), 1);
}

void TestPLVMainWindow::tooltipHelpSwitchTogglesTextIconAndSetting()
{
    QAction* help = m_window->form().actionTooltipHelp;
    QCOMPARE(help->text(), QStringLiteral("Hilfetexte ausschalten"));
    // Each trigger flips the global flag, the stored setting, the action's text and the menu's
    // tool tips together. The text names what the next click will do, so it reads "einschalten"
    // while help is off.
    help->trigger();
    QVERIFY(!g_tooltipsActive);
    QVERIFY(!PLVShellSettings::tooltipHelpActive());
    QCOMPARE(help->text(), QStringLiteral("Hilfetexte einschalten"));
    QCOMPARE(help->property("plvHelpId").toInt(), 33);
    QVERIFY(!m_window->form().menuFile->toolTipsVisible());
    help->trigger();
    QVERIFY(g_tooltipsActive);
    QVERIFY(PLVShellSettings::tooltipHelpActive());
    QCOMPARE(help->text(), QStringLiteral("Hilfetexte ausschalten"));
    QVERIFY(m_window->form().menuFile->toolTipsVisible());

    // The switch is read when a window is built.
    help->trigger();
    PLVMainWindow other;
    QVERIFY(!g_tooltipsActive);
    QCOMPARE(other.form().actionTooltipHelp->text(), QStringLiteral("Hilfetexte einschalten"));
}

void TestPLVMainWindow::viewHelpShowsOncePerMouseEntry_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("helpId");

    QTest::newRow("defect table") << "tvDefects" << 38;
    QTest::newRow("plan view") << "gvPlan" << 39;
}

// One tip is allowed per entry of the mouse: the first request after an enter event shows it, a
// further request hides it, and a new enter event allows it again.
void TestPLVMainWindow::viewHelpShowsOncePerMouseEntry()
{
    QFETCH(QString, view);
    QFETCH(int, helpId);

    m_window->show();
    // The tip is tied to a widget on screen, so the window has to be exposed before events are
    // sent.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // QAbstractScrollArea is the common base of the table and the graphics view, and it provides
    // the viewport that the tip request needs.
    auto* widget = m_window->findChild<QAbstractScrollArea*>(view);
    QVERIFY(widget);
    const QString help = PLVTooltips::instance()->text(helpId);
    QVERIFY(!help.isEmpty());
    auto requestTip = [widget]() {
        const QPoint pos(10, 10);
        QHelpEvent event(QEvent::ToolTip, pos, widget->viewport()->mapToGlobal(pos));
        // The tip request goes to the viewport, the child that covers the contents and lies under
        // the mouse. The enter event below goes to the view itself.
        QApplication::sendEvent(widget->viewport(), &event);
    };
    auto enter = [widget]() {
        QEvent event(QEvent::Enter);
        QApplication::sendEvent(widget, &event);
    };

    enter();
    requestTip();
    // Tool tips appear and vanish through timers and events, so the state is polled while the
    // event loop runs instead of being read once.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), help);
    requestTip();
    QTRY_VERIFY(!QToolTip::isVisible());
    enter();
    requestTip();
    QTRY_VERIFY(QToolTip::isVisible());

    // With help texts off nothing shows.
    QToolTip::hideText();
    // Waits until the tip is really gone. A tip still fading out would be mistaken for a new one
    // in the last check.
    QTRY_VERIFY(!QToolTip::isVisible());
    m_window->form().actionTooltipHelp->trigger();
    // Enters again first, so that a missing tip can be put down to the switch and not to the limit
    // of one tip per entry.
    enter();
    requestTip();
    // There is no event to wait for when nothing should happen, so a fixed 50 ms gives an unwanted
    // tip the chance to appear.
    QTest::qWait(50);
    QVERIFY(!QToolTip::isVisible());
}

void TestPLVMainWindow::toolBarHelpFollowsTheSwitch()
{
    const Ui::PLVMainWindowClass& ui = m_window->form();
    // The tool bar creates a button for each action added to it, and widgetForAction() finds that
    // button. The result would be null for an action that is not on the tool bar.
    auto button = [&ui](QAction* action) {
        return qobject_cast<QToolButton*>(ui.mainToolBar->widgetForAction(action));
    };
    QCOMPARE(button(ui.actionCreateFile)->toolTip(), PLVTooltips::instance()->text(0));
    QCOMPARE(ui.tvDefects->toolTip(), PLVTooltips::instance()->text(38));
    QCOMPARE(button(ui.actionTooltipHelp)->toolTip(), PLVTooltips::instance()->text(34));

    ui.actionTooltipHelp->trigger();
    QVERIFY(button(ui.actionCreateFile)->toolTip().isEmpty());
    QVERIFY(ui.tvDefects->toolTip().isEmpty());
    // The switch itself always says how to turn help texts back on.
    QCOMPARE(button(ui.actionTooltipHelp)->toolTip(), PLVTooltips::instance()->text(33));
    // Rules out that the comparison above passed merely because both texts were empty.
    QVERIFY(!PLVTooltips::instance()->text(33).isEmpty());
}

void TestPLVMainWindow::spellCheckingWithoutDictionaryReportsIt()
{
    // Precondition of this test: without a loaded checker, the action can only report that the
    // module is missing.
    QVERIFY(!g_spellChecker);
    // Connected before the trigger, since a spy records only signals emitted after its creation.
    QSignalSpy rehighlight(m_window.get(), &PLVMainWindow::rehighlightAllSpellCheckerWidgets);
    PLVMessageBoxAnswerer answerer;
    m_window->form().actionStartSpellChecking->trigger();
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().first().text,
             QStringLiteral("Das Modul Rechtschreibprüfung ist nicht geladen!"));
    // The text still offers to switch checking on, so the failed attempt has not changed the
    // state. For the same reason no highlighter is asked to run again.
    QCOMPARE(m_window->form().actionStartSpellChecking->text(),
             QStringLiteral("Rechtschreibprüfung ein"));
    QCOMPARE(rehighlight.count(), 0);
}

void TestPLVMainWindow::defectSelectionIsRestoredAsTheCurrentRowOnly()
{
    addDefects(4);
    QTableView* table = m_window->form().tvDefects;
    QCOMPARE(table->model(), m_window->project()->defectModel());
    QItemSelectionModel* selection = table->selectionModel();
    // Select without Clear adds to the selection, and Rows widens a single index to its whole row.
    // The two calls below therefore leave rows 1 and 3 selected together.
    const auto rows = QItemSelectionModel::Select | QItemSelectionModel::Rows;
    selection->clearSelection();
    selection->select(table->model()->index(1, 0), rows);
    selection->select(table->model()->index(3, 0), rows);
    // NoUpdate moves the current index to row 3 without touching the selection.
    selection->setCurrentIndex(table->model()->index(3, 0), QItemSelectionModel::NoUpdate);

    m_window->saveDefectSelection();
    selection->clearSelection();
    m_window->restoreDefectSelection();

    // Two rows were selected, but only the current one, row 3, comes back. Row 1 is dropped on
    // purpose.
    QCOMPARE(selection->selectedRows().size(), 1);
    QCOMPARE(selection->selectedRows().first().row(), 3);
    QCOMPARE(m_window->currentDefectRow(), 3);

    // Without a current row the selection ends empty.
    selection->clear();
    m_window->saveDefectSelection();
    m_window->restoreDefectSelection();
    QVERIFY(selection->selectedRows().isEmpty());
}

void TestPLVMainWindow::msleepReturnsAtOnceForZeroAndBelow()
{
    QElapsedTimer clock;
    clock.start();
    PLVMainWindow::msleep(0);
    PLVMainWindow::msleep(-50);
    // The limit is below 50 ms, so a call that slept for the absolute value of -50 would be
    // caught.
    QVERIFY(clock.elapsed() < 40);
    PLVMainWindow::msleep(60);
    // Asks for 55 of the 60 ms, which leaves room for coarse timers.
    QVERIFY(clock.elapsed() >= 55);
}

// The visible column names the shown actions in the fixed order initial, update, new, auto, as the
// test assembles them.
void TestPLVMainWindow::dataImportActionsFollowTheLinkAndMode_data()
{
    QTest::addColumn<bool>("linked");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("visible");
    QTest::addColumn<QString>("newRecordsText");
    QTest::addColumn<QString>("updateText");

    const QString newOn = "Automatischen Import neuer Mängel und Firmen einschalten";
    const QString newOff = "Automatischen Import neuer Mängel und Firmen ausschalten";
    const QString updOn = "Automatischen Import und Aktualisierung vorhandener Mängel und "
                          "Firmen einschalten";
    const QString updOff = "Automatischen Import und Aktualisierung vorhandener Mängel und "
                           "Firmen ausschalten";
    // Mode -1 means that the test sets no mode at all. The two texts of this row are not compared,
    // because both actions are hidden without a link.
    QTest::newRow("not linked") << false << -1 << "initial" << newOn << updOn;
    QTest::newRow("linked, off") << true << 0 << "update new auto" << newOn << updOn;
    QTest::newRow("linked, new records") << true << 1 << "update new auto" << newOff << updOn;
    // In mode 2 the action for new records disappears, while in mode 1 the update action stays.
    // The text of the mode in force changes to "ausschalten".
    QTest::newRow("linked, update") << true << 2 << "update auto" << newOn << updOff;
}

void TestPLVMainWindow::dataImportActionsFollowTheLinkAndMode()
{
    QFETCH(bool, linked);
    QFETCH(int, mode);
    QFETCH(QString, visible);
    QFETCH(QString, newRecordsText);
    QFETCH(QString, updateText);

    PLVProject* project = m_window->project();
    // A project counts as linked through an entry in its meta table. The test creates no file at
    // the path it stores, so the entry alone has to decide.
    if (linked) {
        PLVSqlTableModel* meta = project->metaModel();
        // The old row count is the index of the row appended next: with 4 rows present, the new
        // one is row 4.
        const int row = meta->rowCount();
        QVERIFY(meta->insertRow(row));
        QVERIFY(meta->setValue(row, QStringLiteral("key"), QStringLiteral("velbrinDatabasePath")));
        QVERIFY(meta->setValue(row, QStringLiteral("value"), QStringLiteral("/d.vb2")));
        QVERIFY(meta->submitChanges(true));
    }
    if (mode >= 0)
        QVERIFY(project->setAutomaticImportMode(mode));
    // Called after both the link and the mode are in place, since the visible actions depend on
    // the two together.
    m_window->updateDataImportActions();

    const Ui::PLVMainWindowClass& ui = m_window->form();
    QStringList shown;
    // An action's visibility is its own flag, so it can be read although the window itself has not
    // been shown.
    if (ui.actionInitialDataImport->isVisible())
        shown << "initial";
    if (ui.actionUpdateDataImport->isVisible())
        shown << "update";
    if (ui.actionAutomaticNewRecordsImport->isVisible())
        shown << "new";
    if (ui.actionAutomaticUpdateImport->isVisible())
        shown << "auto";
    QCOMPARE(shown.join(' '), visible);
    if (linked) {
        QCOMPARE(ui.actionAutomaticNewRecordsImport->text(), newRecordsText);
        QCOMPARE(ui.actionAutomaticUpdateImport->text(), updateText);
    }
}

void TestPLVMainWindow::planViewTakesHalfOrAFifthOfTheWindow()
{
    m_window->resize(1024, 600);
    // Called by hand because Qt holds back the resize event of a hidden window until it is shown.
    m_window->updatePlanViewWidth();
    QCOMPARE(m_window->form().gvPlan->maximumWidth(), 500);
    // Equal minimum and maximum widths pin the view, so the layout cannot stretch or squeeze it.
    QCOMPARE(m_window->form().gvPlan->minimumWidth(), 500);
    // The defect table is the program's table view, without the copy button.
    QVERIFY(qobject_cast<PLVTableView*>(m_window->form().tvDefects));
}

void TestPLVMainWindow::columnWidthsSurviveOpenAndSave_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("compact") << int(PLVMainWindow::DefectTableCompact);
    QTest::newRow("detailed") << int(PLVMainWindow::DefectTableDetailed);
}

// The widths the user left are stored and restored as they are: opening and saving again and
// again must not let them creep.
void TestPLVMainWindow::columnWidthsSurviveOpenAndSave()
{
    QFETCH(int, format);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Breiten.plp"));
    // Set before the new window is built, so that the window finds the chosen format from the
    // start.
    PLVShellSettings::setDefectTableFormat(format);
    // The replacement below is constructed while the old window still exists. Its project is
    // closed first, so that the connection is free for the new window's project.
    m_window->closeProject(false);
    m_window.reset(new PLVMainWindow);
    // The global has to follow the swap, as the window made by init() has just been deleted.
    g_mainWindow = m_window.get();
    m_window->init();
    m_window->resize(1024, 600);
    m_window->show();
    // The window must really be on screen here: widths that were not laid out by a paint are not
    // stored, as widthsNotYetLaidOutAreNotStored() checks.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    addDefects(3);
    QCOMPARE(saveNewProjectAs(file), file);
    // Runs the event loop for a moment, so that work put off during the save is finished before
    // the widths change.
    QTest::qWait(20);

    // The user widens the description.
    PLVTableView* table = m_window->form().tvDefects;
    const int description = m_window->project()->defectModel()->fieldIndex("description");
    // Moves the column away from its previous width, for instance from 200 to 237, so that stored
    // user widths can be told from untouched ones.
    table->horizontalHeader()->resizeSection(description,
                                             table->columnWidth(description) + 37);
    // Fetched while the project is still open. Closing it is what writes the widths under this
    // key.
    const QString key = table->columnWidthsKey();
    QVERIFY(m_window->closeProject(false));
    const QStringList stored = QSettings().value(key).toStringList();
    QVERIFY(!stored.isEmpty());
    // All rounds compare with the same first list and not with the round before, so a drift of a
    // single pixel per round fails at once.
    for (int round = 1; round <= 3; ++round) {
        QCOMPARE(m_window->openProject(file, true, true), int(PLVMainWindow::ProjectDone));
        QTest::qWait(20);
        QCOMPARE(m_window->saveProject(false, true), int(PLVMainWindow::ProjectDone));
        QTest::qWait(20);
        QVERIFY(m_window->closeProject(false));
        QCOMPARE(QSettings().value(key).toStringList(), stored);
    }
}

void TestPLVMainWindow::restartEndsTheLoopOnlyWhenTheProjectClosed_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("discard: restart") << int(QMessageBox::Discard) << 1000;
    // 7 is this test's own exit code for a refused restart, chosen to differ from the 1000 with
    // which a real restart ends the event loop.
    QTest::newRow("cancel: no restart") << int(QMessageBox::Cancel) << 7;
}

void TestPLVMainWindow::restartEndsTheLoopOnlyWhenTheProjectClosed()
{
    QFETCH(int, answer);
    QFETCH(int, exitCode);

    // An older name is planted so that the end of the test can tell an entry overwritten with an
    // empty name from one left alone.
    PLVShellSettings::setReopenFilename(QStringLiteral("/stale/name.plp"));
    g_projectModified = true;
    PLVMessageBoxAnswerer answerer(static_cast<QMessageBox::StandardButton>(answer));
    // Ending the event loop works only while it runs, so the restart is queued and starts once
    // exec() is active. The context object drops the call if it is destroyed beforehand.
    QTimer::singleShot(0, PLVTestScope::current(), [this]() {
        // A refused restart leaves the loop running, and without this exit exec() would not
        // return.
        if (!m_window->restartProgram())
            QCoreApplication::exit(7);
    });
    QCOMPARE(qApp->exec(), exitCode);
    QCOMPARE(answerer.count(), 1);
    // After "discard" exec() returns 1000 and the project is closed; after "cancel" it returns 7
    // and the project is still valid.
    QCOMPARE(m_window->project()->isValid(), exitCode != 1000);
    // A project that never had a file leaves an empty name: the restarted program opens none,
    // neither an older name nor the command line's project.
    QVERIFY(PLVShellSettings::hasReopenFilename());
    QCOMPARE(PLVShellSettings::reopenFilename(),
             exitCode == 1000 ? QString() : QStringLiteral("/stale/name.plp"));
}

void TestPLVMainWindow::saveOfANewProjectAsksForAFileAndNamesTheWindow()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Rathaus.plp"));
    g_projectModified = true;
    answerFileDialog(file);
    m_window->form().actionSaveFile->trigger();

    QVERIFY(QFileInfo::exists(file));
    QVERIFY(!m_window->project()->isNewProject());
    QCOMPARE(m_window->project()->filepath(), file);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Plenvo-Projekt - Rathaus.plp"));
    // value(0) yields an empty string for an empty list, so a missing entry fails the comparison
    // instead of reading out of range.
    QCOMPARE(m_window->recentFiles().value(0), file);
    QVERIFY(!g_projectModified);

    // Saving again asks nothing and needs no changes.
    PLVMessageBoxAnswerer answerer;
    QCOMPARE(m_window->saveProject(false, true), int(PLVMainWindow::ProjectDone));
    QCOMPARE(answerer.count(), 0);
}

void TestPLVMainWindow::saveOfANewProjectCancelledKeepsItUnsaved()
{
    // An empty path cancels the dialog, and the helper then returns the result code as text
    // instead of a path.
    QCOMPARE(saveNewProjectAs(QString()), QStringLiteral("1"));
    QVERIFY(m_window->project()->isNewProject());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Neues Plenvo-Projekt"));
    QVERIFY(m_window->recentFiles().isEmpty());
}

void TestPLVMainWindow::openCancelledKeepsTheProject()
{
    const QString workingCopy = m_window->project()->filepathWorkingCopy();
    answerFileDialog(QString());
    m_window->form().actionOpenFile->trigger();
    QVERIFY(m_window->project()->isValid());
    // An unchanged working copy shows that the old project stayed open and was not closed and
    // replaced by another new one.
    QCOMPARE(m_window->project()->filepathWorkingCopy(), workingCopy);
}

void TestPLVMainWindow::openedProjectLeadsTheRecentListAndTitle()
{
    QTemporaryDir dir;
    const QString a = saveNewProjectAs(dir.filePath(QStringLiteral("a.plp")));
    QVERIFY(m_window->createProject());
    const QString b = saveNewProjectAs(dir.filePath(QStringLiteral("b.plp")));
    QCOMPARE(m_window->recentFiles(), (QStringList{b, a}));

    answerFileDialog(a);
    m_window->form().actionOpenFile->trigger();
    QCOMPARE(m_window->project()->filepath(), a);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Plenvo-Projekt - a.plp"));
    // Opening through the dialog moves a to the front, unlike opening from the recent menu, which
    // keeps the order.
    QCOMPARE(m_window->recentFiles(), (QStringList{a, b}));
    // The working copy lies beside the project file, with its suffix added to the full name, as in
    // a.plp.workingcopy. It exists only while that project is open, so b's is gone.
    QVERIFY(QFileInfo::exists(a + QStringLiteral(".workingcopy")));
    QVERIFY(!QFileInfo::exists(b + QStringLiteral(".workingcopy")));
}

void TestPLVMainWindow::vanishedRecentFileIsDroppedAndANewProjectTakesItsPlace()
{
    QTemporaryDir dir;
    const QString a = saveNewProjectAs(dir.filePath(QStringLiteral("a.plp")));
    const QString gone = dir.filePath(QStringLiteral("gone.plp"));
    // This file is never created. As the newest entry it becomes the first action of the menu.
    m_window->addRecentFile(gone);

    PLVMessageBoxAnswerer answerer;
    // A QPointer turns null when its object is deleted. Rebuilding the menu must not delete the
    // action while its own trigger() is still running, so the deletion has to be deferred.
    QPointer<QAction> action = m_window->form().menuFileRecent->actions().first();
    QCOMPARE(action->data().toString(), gone);
    action->trigger();

    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().first().title, QStringLiteral("Dateifehler"));
    QCOMPARE(m_window->recentFiles(), QStringList{a});
    // The project a.plp was open before the attempt. It is closed first, so the failed opening
    // ends with a new project and not back in a.plp.
    QVERIFY(m_window->project()->isNewProject());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Neues Plenvo-Projekt"));
    // The action that ran is gone once control is back in the event loop.
    QTRY_VERIFY(!action);
}

void TestPLVMainWindow::openingFromTheRecentMenuKeepsItsOrder()
{
    QTemporaryDir dir;
    const QString a = saveNewProjectAs(dir.filePath(QStringLiteral("a.plp")));
    QVERIFY(m_window->createProject());
    const QString b = saveNewProjectAs(dir.filePath(QStringLiteral("b.plp")));

    // The newest file comes first, so index 0 is b and index 1 is a.
    m_window->form().menuFileRecent->actions().at(1)->trigger();
    QCOMPARE(m_window->project()->filepath(), a);
    QCOMPARE(m_window->recentFiles(), (QStringList{b, a}));
    // Saving moves it to the front.
    m_window->form().actionSaveFile->trigger();
    QCOMPARE(m_window->recentFiles(), (QStringList{a, b}));
}

void TestPLVMainWindow::saveKeepsTheCurrentDefectAsTheOnlySelectedRow()
{
    QTemporaryDir dir;
    // Gives the project a path first, so that the save under test needs no file dialog.
    saveNewProjectAs(dir.filePath(QStringLiteral("s.plp")));
    addDefects(4);
    QTableView* table = m_window->form().tvDefects;
    const auto rows = QItemSelectionModel::Select | QItemSelectionModel::Rows;
    table->selectionModel()->select(table->model()->index(1, 0), rows);
    table->selectionModel()->select(table->model()->index(2, 0), rows);
    // Row 2 becomes current while rows 1 and 2 stay selected, so the save has to narrow the
    // selection to one row.
    table->selectionModel()->setCurrentIndex(table->model()->index(2, 0),
                                             QItemSelectionModel::NoUpdate);

    m_window->form().actionSaveFile->trigger();
    // The selection model is fetched through the table again after the save, because setting a
    // model on a view gives it a new selection model and a pointer kept from before would be out
    // of date.
    QCOMPARE(table->model(), m_window->project()->defectModel());
    QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(table->selectionModel()->selectedRows().first().row(), 2);
    QCOMPARE(m_window->currentDefectRow(), 2);
}

void TestPLVMainWindow::writeProtectedProjectOffersSaveAs()
{
    QTemporaryDir dir;
    const QString file = saveNewProjectAs(dir.filePath(QStringLiteral("ro.plp")));
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadUser));
    // Permissions do not stop a privileged user, so the protected state cannot be produced for
    // root and the test is skipped.
    if (QFileInfo(file).isWritable())
        QSKIP("The file stays writable for this user (root).");

    PLVMessageBoxAnswerer answerer;
    // The button is chosen by its label, and cancelling must come back as ProjectCancelled, not as
    // an error or a finished save.
    answerer.enqueueButtonText(QStringLiteral("Abbrechen"));
    QCOMPARE(m_window->saveProject(false, true), int(PLVMainWindow::ProjectCancelled));
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().first().title, QStringLiteral("Projekt speichern"));
}

void TestPLVMainWindow::compactingAnUnsavedProjectNeedsASave()
{
    PLVMessageBoxAnswerer answerer;
    // Answers are used in the order the boxes appear: first the compacting question, then the
    // question whether to save the new project. The file dialog that follows is cancelled, so the
    // project stays unsaved.
    answerer.enqueueButtonText(QStringLiteral("Datenbank bereinigen"));
    answerer.enqueue(QMessageBox::Save);
    answerFileDialog(QString());
    m_window->form().actionCompactDB->trigger();

    QCOMPARE(answerer.count(), 2);
    QCOMPARE(answerer.boxes().at(1).title, QStringLiteral("Neues Projekt"));
    QVERIFY(m_window->project()->isNewProject());
}

void TestPLVMainWindow::compactingSavesChangesFirst()
{
    QTemporaryDir dir;
    const QString file = saveNewProjectAs(dir.filePath(QStringLiteral("c.plp")));
    addDefects(3);
    g_projectModified = true;
    const QDateTime before = QFileInfo(file).lastModified();

    PLVMessageBoxAnswerer answerer;
    answerer.enqueueButtonText(QStringLiteral("Datenbank bereinigen"));
    // The second question comes up because g_projectModified is set; this button saves before the
    // database is compacted.
    answerer.enqueueButtonText(QStringLiteral("Speichern und Bereinigen der Datenbank"));
    // The notice that is not modal must be painted before the pause, not after it.
    QElapsedTimer clock;
    // -1 marks "not painted yet". The watcher writes only while the value is negative, so the time
    // of the first paint is kept.
    qint64 noticePainted = -1;
    EventWatcher watcher([&](QObject* object, QEvent* event) {
        auto* box = qobject_cast<QMessageBox*>(object);
        if (box && !box->isModal() && event->type() == QEvent::Paint && noticePainted < 0)
            noticePainted = clock.elapsed();
    });
    // Started right before the trigger, so the measured time counts from the click. Reading the
    // timer before it is started would give no usable value.
    clock.start();
    m_window->form().actionCompactDB->trigger();
    QVERIFY(noticePainted >= 0);
    // The notice has to be painted within 4 seconds of the click; a later first paint would mean
    // it became visible only after the pause.
    QVERIFY2(noticePainted < 4000, qPrintable(QString::number(noticePainted)));

    QVERIFY2(answerer.summary().contains(QStringLiteral("erfolgreich bereinigt")),
             qPrintable(answerer.summary()));
    QVERIFY(!g_projectModified);
    // Equal times are accepted, because some file systems store them too coarsely to separate two
    // quick saves.
    QVERIFY(QFileInfo(file).lastModified() >= before);
    QCOMPARE(m_window->project()->defectModel()->rowCount(), 3);
}

// After a crash the project opens on the working copy it left; those edits are in no project
// file, so closing the window asks to save them.
void TestPLVMainWindow::recoveredWorkIsOfferedForSavingOnClose()
{
    QTemporaryDir dir;
    const QString file = saveNewProjectAs(dir.filePath(QStringLiteral("Absturz.plp")));
    addDefects(2);
    const QString workingCopy = file + QStringLiteral(".workingcopy");
    const QString userData = file + QStringLiteral(".udf");
    // What a crash leaves: the working copy with the edits and the user data file.
    QVERIFY(QFile::copy(workingCopy, dir.filePath(QStringLiteral("wc"))));
    QVERIFY(QFile::copy(userData, dir.filePath(QStringLiteral("udf"))));
    QVERIFY(m_window->closeProject(false));
    // QFile::rename() does not overwrite, so its success also shows that closing had removed the
    // original files.
    QVERIFY(QFile::rename(dir.filePath(QStringLiteral("wc")), workingCopy));
    QVERIFY(QFile::rename(dir.filePath(QStringLiteral("udf")), userData));

    PLVMessageBoxAnswerer answerer(QMessageBox::Cancel);
    QCOMPARE(m_window->openProject(file, false, true), int(PLVMainWindow::ProjectDone));
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().first().title, QStringLiteral("Datei öffnen"));
    // The project file was saved before the defects were added, so two rows can only come from the
    // recovered working copy.
    QCOMPARE(m_window->project()->defectModel()->rowCount(), 2);

    // Opening the recovered copy must have marked the project as modified, since the test does not
    // set the flag itself. The cancelled question makes close() return false and leaves the
    // working copy in place.
    QVERIFY(!m_window->close());
    QCOMPARE(answerer.count(), 2);
    QCOMPARE(answerer.boxes().at(1).title, QStringLiteral("Projekt geändert"));
    QVERIFY(m_window->project()->isValid());
    QVERIFY(QFileInfo::exists(workingCopy));
}


namespace {
// A message handler is a plain function pointer and cannot capture anything, so the collected
// texts need a variable outside the test.
QStringList g_messages;
void collectMessages(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // The offscreen platform's own note about file dialogs is no fault of the program.
    if (type != QtDebugMsg && type != QtInfoMsg && !text.contains(QLatin1String("propagateSizeHints")))
        g_messages << text;
}
}

void TestPLVMainWindow::closingAndSavingPrintNoQtWarning()
{
    addDefects(3);
    QTemporaryDir dir;
    m_window->show();
    // Gives the save a selected row to keep, so that the selection handling runs under the message
    // check too.
    m_window->form().tvDefects->selectRow(1);
    g_messages.clear();
    // From here until the handler is put back there must be no check macro: a failing one returns
    // at once and would leave this handler installed for later tests. The results are kept in
    // variables and checked afterwards.
    const QtMessageHandler previous = qInstallMessageHandler(collectMessages);
    const QString file = saveNewProjectAs(dir.filePath(QStringLiteral("Ruhe.plp")));
    // Lets queued work run while messages are still collected, so that delayed warnings are caught
    // as well.
    QApplication::processEvents();
    const bool closed = m_window->closeProject(false);
    QApplication::processEvents();
    qInstallMessageHandler(previous);
    QCOMPARE(file, dir.filePath(QStringLiteral("Ruhe.plp")));
    QVERIFY(closed);
    QVERIFY2(g_messages.isEmpty(), qPrintable(g_messages.join(QLatin1Char('\n'))));
}

void TestPLVMainWindow::widthsNotYetLaidOutAreNotStored()
{
    // The window was never painted: its new project's default widths wait for the first paint.
    const QString key = m_window->form().tvDefects->columnWidthsKey();
    // Makes sure the lookups below ask for a real key.
    QVERIFY(!key.isEmpty());
    QVERIFY(m_window->closeProject(false));
    QVERIFY(!QSettings().contains(key));

    // Once painted, closing stores the laid-out widths.
    QVERIFY(m_window->createProject());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // An exposed window need not have painted its table yet, so the table's own flag is awaited
    // before closing.
    QTRY_VERIFY(m_window->form().tvDefects->paintedOnce());
    QVERIFY(m_window->closeProject(false));
    QVERIFY(QSettings().contains(key));
}

// The class with Q_OBJECT is defined in a source file and not in a header, so the generated moc
// code is included below, where it can see the class definition.
PLV_REGISTER_TEST(TestPLVMainWindow)
#include "TestPLVMainWindow.moc"
