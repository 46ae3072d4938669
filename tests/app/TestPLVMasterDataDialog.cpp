/*
 * Opens the master data dialog through the main window's actions and checks what OK, Abbrechen,
 * Escape, closing and the import leave in the database, the settings and memory. init() builds a
 * window with a project saved in a temporary directory and a message box answerer; cleanup() takes
 * them down. The tests hand runDialog() a body that works on the open dialog and copies results
 * into locals, which are compared once the dialog is gone. The query helpers read the tables
 * directly, so they show what was stored and not what a model holds. g_projectModified, the output
 * format and the import runner outlive a window and are set anew between tests.
 */
#include "PLVGlobals.h"
#include "PLVHelper.h"
#include "PLVMainWindow.h"
#include "PLVMasterDataDialog.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTableView.h"
#include "PLVTestHelper.h"
#include "PLVTestMainWindow.h"
#include "PLVTestRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

// The master data dialog on its three tabs, opened through the main window's commands on a
// saved project.
class TestPLVMasterDataDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void commandOpensItsTab_data();
    void commandOpensItsTab();
    void okStoresTheProjectDataAndMarksChanges_data();
    void okStoresTheProjectDataAndMarksChanges();
    void leftHeaderRemindsOfTheNameAndReturnDoesNotClose_data();
    void leftHeaderRemindsOfTheNameAndReturnDoesNotClose();
    void closingWithoutOkLeavesTheStoredState_data();
    void closingWithoutOkLeavesTheStoredState();
    void failedSubmitShowsTheErrorAndKeepsTheDialogOpen();
    void openCompanyCellIsStoredByOkAndTheImport_data();
    void openCompanyCellIsStoredByOkAndTheImport();
    void cancelAfterTheImportKeepsWhatTheImportSubmitted();
    void deletedCompanyIsRecordedOnlyWhenImportedAndAccepted_data();
    void deletedCompanyIsRecordedOnlyWhenImportedAndAccepted();
    void deletedCompanyGoesOnlyWithItsRecord_data();
    void deletedCompanyGoesOnlyWithItsRecord();
    void companyAddedAfterSortingStaysAtTheBottom();
    void failedIdDrawLeavesNoCurrentCompanyCell();
    void exampleLineFollowsTheFormat_data();
    void exampleLineFollowsTheFormat();
    void defaultsAreStoredByOkOnly_data();
    void defaultsAreStoredByOkOnly();
    void storedFieldSelectsItsEntry_data();
    void storedFieldSelectsItsEntry();
    void okShowsTheNewFormatInTheDefectTable();

private:
    // Runs a command of the dialog; body works on the shown dialog, which is rejected
    // afterwards when body left it open.
    void runDialog(QAction* action, const std::function<void(PLVMasterDataDialog*)>& body);
    // Finds a widget by type and object name at any depth below the dialog. The result is null
    // when there is none, which click() turns into a test failure.
    template <class T>
    T* child(QWidget* dialog, const char* name) const
    {
        return dialog->findChild<T*>(QLatin1String(name));
    }
    void click(QWidget* dialog, const char* button) const;
    QVariant storedProjectData(const QString& column) const;
    int count(const QString& sql) const;
    int addCompany(const QString& company, int velbrinId);
    void storeFormat(const QString& f1, const QString& f2, const QString& f3, bool b2, bool b3);

    // Members are destroyed in reverse order, which matches cleanup(): the answerer, then the
    // window with its open project, then the directory that holds the project file.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PLVMainWindow> m_window;
    std::unique_ptr<PLVMessageBoxAnswerer> m_answerer;
};

void TestPLVMasterDataDialog::init()
{
    // The window before goes first: it closes the project connection that the new one opens.
    m_window.reset();
    m_window.reset(new PLVTestMainWindow);
    // The format in effect is reached through static functions of PLVHelper and does not belong to
    // the window, so a new window alone would not renew it.
    PLVHelper::loadCompanyOutputFormat();
    m_dir.reset(new QTemporaryDir);
    // save() returns 0 on success.
    QCOMPARE(m_window->project()->save(m_dir->filePath("haus.plp")), 0);
    // Cleared last, so that a test sees the changes it makes itself and not those of the setup.
    g_projectModified = false;
    // Boxes are answered with Ok unless a test enqueues another answer, as the deletion tests do
    // with Yes.
    m_answerer.reset(new PLVMessageBoxAnswerer(QMessageBox::Ok));
}

void TestPLVMasterDataDialog::cleanup()
{
    // The runner is static and would stay installed for the next test, while commandOpensItsTab()
    // relies on the import button being disabled without one.
    PLVMasterDataDialog::setCompanyImportRunner(nullptr);
    m_answerer.reset();
    // The window goes before the directory, so that the project is closed when its file is
    // removed.
    m_window.reset();
    m_dir.reset();
}

// Registers the callback first and then triggers the action, since the dialog runs inside
// trigger(). A failing QVERIFY in body leaves just body; the dialog is still closed here and the
// test goes on to its comparisons, already marked as failed.
void TestPLVMasterDataDialog::runDialog(QAction* action,
                                        const std::function<void(PLVMasterDataDialog*)>& body)
{
    // The watcher uses this function's locals: it ends with the function.
    PLVTestScope scope;
    bool ran = false;
    plvWhenModalShown([&](QWidget* modal) {
        auto* dialog = qobject_cast<PLVMasterDataDialog*>(modal);
        // A modal window of another class leaves ran false, which fails the check at the end, but
        // it is closed below all the same.
        ran = dialog != nullptr;
        if (dialog)
            body(dialog);
        // A body that pressed OK or Abbrechen has normally closed the dialog already. If it is
        // still open, for instance after a refused OK, it must be rejected or trigger() would not
        // return.
        if (modal->isVisible())
            static_cast<QDialog*>(modal)->reject();
    });
    // trigger() does nothing on a disabled action, so body would not run; this check names the
    // cause before the one on ran does.
    QVERIFY(action->isEnabled());
    action->trigger();
    QVERIFY(ran);
}

// Sends real mouse events, so a disabled button does not react. Tests that must not disturb the
// focus call the button's click() instead.
void TestPLVMasterDataDialog::click(QWidget* dialog, const char* button) const
{
    QAbstractButton* found = child<QAbstractButton>(dialog, button);
    QVERIFY2(found, button);
    QTest::mouseClick(found, Qt::LeftButton);
}

// The column goes into the SQL text and is not bound, so an expression works as well:
// "typeof(footer_left)" asks for the storage class of that field. A failed query or a missing row
// gives an invalid QVariant, which reads as an empty string or 0.
QVariant TestPLVMasterDataDialog::storedProjectData(const QString& column) const
{
    QSqlQuery query(PLVProject::database());
    if (!query.exec(QStringLiteral("SELECT %1 FROM plv WHERE id = 1").arg(column))
        || !query.next())
        return QVariant();
    return query.value(0);
}

// Returns -1 when the query fails, a value that none of the expected counts has, so a broken
// statement cannot pass for an empty table.
int TestPLVMasterDataDialog::count(const QString& sql) const
{
    QSqlQuery query(PLVProject::database());
    return query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
}

// Stores a company with the last name Falkmer and returns its id, or -1 when the submit fails. A
// velbrinId of -1 makes it a company entered by hand; a number such as 17 makes it an imported
// one.
int TestPLVMasterDataDialog::addCompany(const QString& company, int velbrinId)
{
    PLVSqlTableModel* model = m_window->project()->companyModel();
    const int row = m_window->project()->appendCompany(QStringLiteral("Maler"));
    model->setValue(row, QStringLiteral("company"), company);
    model->setValue(row, QStringLiteral("lastname"), QStringLiteral("Falkmer"));
    model->setValue(row, QStringLiteral("velbrin_id"), velbrinId);
    // The new row already has its id before the submit, so it can be read here and the row need
    // not be looked up again.
    const int id = model->value(row, QStringLiteral("id")).toInt();
    return model->submitChanges(true) ? id : -1;
}

// Takes field names as they are stored, not the indexes of the combo boxes: "lastname" is index 3
// and "company" index 4. It changes the settings alone; the format in effect follows when they are
// loaded the next time.
void TestPLVMasterDataDialog::storeFormat(const QString& f1, const QString& f2, const QString& f3,
                                          bool b2, bool b3)
{
    QSettings settings;
    settings.beginGroup("MasterDataDialog/CompanyOutputFormats");
    settings.setValue("FormatField1", f1);
    settings.setValue("FormatField2", f2);
    settings.setValue("FormatField3", f3);
    settings.setValue("FormatField2InBrackets", b2);
    settings.setValue("FormatField3InBrackets", b3);
}

void TestPLVMasterDataDialog::commandOpensItsTab_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("icon");

    QTest::newRow("project data") << "actionEditProjectData" << 0 << "icon-projektdaten.ico";
    QTest::newRow("company list") << "actionEditCompanyTable" << 1 << "icon-firmenliste.ico";
    QTest::newRow("company format") << "actionEditCompanyFormat" << 2
                                    << "icon-firmenliste.ico";
}

void TestPLVMasterDataDialog::commandOpensItsTab()
{
    QFETCH(QString, action);
    QFETCH(int, tab);
    QFETCH(QString, icon);

    // No tab has the index -1, so a body that did not run cannot match a row.
    int shownTab = -1;
    bool iconMatches = false;
    bool printHidden = false;
    bool importDisabled = false;
    runDialog(m_window->findChild<QAction*>(action), [&](PLVMasterDataDialog* dialog) {
        shownTab = child<QTabWidget>(dialog, "tabWidget")->currentIndex();
        // QIcon has no comparison, so both icons are drawn at the same size and compared as
        // images.
        const QImage expected =
            QIcon(":/PLVMainWindow/Resources/" + icon).pixmap(16, 16).toImage();
        iconMatches = dialog->windowIcon().pixmap(16, 16).toImage() == expected;
        // isHidden() asks whether the button itself was hidden. isVisible() would also be false
        // for a button whose parent is not shown.
        printHidden = child<QPushButton>(dialog, "pbPrint")->isHidden();
        // Without a company import installed (the program's start installs it) the button
        // is disabled.
        importDisabled = !child<QPushButton>(dialog, "pbImport")->isEnabled();
    });
    QCOMPARE(shownTab, tab);
    QVERIFY(iconMatches);
    QVERIFY(printHidden);
    QVERIFY(importDisabled);
}

void TestPLVMasterDataDialog::okStoresTheProjectDataAndMarksChanges_data()
{
    // The two "before" columns set the state ahead of the dialog. dataMarked is the
    // project_data_modified field in the database, projectMarked the global g_projectModified, and
    // labelRefreshed tells whether the window's header label was rewritten.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("modifiedBefore");
    QTest::addColumn<bool>("companiesBefore");
    QTest::addColumn<bool>("dataMarked");
    QTest::addColumn<bool>("projectMarked");
    QTest::addColumn<bool>("labelRefreshed");

    QTest::newRow("number only") << "leProjectNumber" << "projectnumber" << "4711" << false
                                 << false << true << true << false;
    QTest::newRow("name") << "leProjectName" << "projectname" << "Haus A" << false << false
                          << true << true << true;
    QTest::newRow("right header") << "leHeaderRight" << "headline_right" << "Bauabschnitt 2"
                                  << false << false << true << true << false;
    QTest::newRow("footer cleared") << "leFooterLeft" << "footer_left" << "" << false << false
                                    << true << true << false;
    // The field already holds "Plenvo", so setting the same text is no change and OK marks
    // nothing.
    QTest::newRow("nothing changed") << "leFooterCenter" << "footer_center" << "Plenvo" << false
                                     << false << false << false << false;
    // A change is marked whatever was changed before.
    QTest::newRow("header after unsaved edits") << "leHeaderCenter" << "headline_center"
                                                << "Mitte" << true << false << true << true
                                                << false;
    QTest::newRow("header after company edits") << "leHeaderCenter" << "headline_center"
                                                << "Mitte" << false << true << true << true
                                                << false;
    // The project data stays the same, so its own mark remains 0, but the company changes made
    // before are enough for OK to mark the project.
    QTest::newRow("only company edits earlier in the run")
        << "leFooterCenter" << "footer_center" << "Plenvo" << false << true << false << true
        << false;
}

void TestPLVMasterDataDialog::okStoresTheProjectDataAndMarksChanges()
{
    QFETCH(QString, edit);
    QFETCH(QString, column);
    QFETCH(QString, text);
    QFETCH(bool, modifiedBefore);
    QFETCH(bool, companiesBefore);
    QFETCH(bool, dataMarked);
    QFETCH(bool, projectMarked);
    QFETCH(bool, labelRefreshed);

    g_projectModified = modifiedBefore;
    // Set directly to stand for company changes made earlier in the program's run, without having
    // to edit a company.
    m_window->project()->companyDataModified = companiesBefore;
    QLabel* label = m_window->form().lblProjectHeader;
    // A text the window would not write itself, so it is still there afterwards exactly when the
    // label was left alone.
    label->setText("unchanged");
    bool closed = false;
    runDialog(m_window->form().actionEditProjectData, [&](PLVMasterDataDialog* dialog) {
        child<QLineEdit>(dialog, qPrintable(edit))->setText(text);
        click(dialog, "pbOk");
        closed = !dialog->isVisible();
    });
    QVERIFY(closed);
    QCOMPARE(storedProjectData(column).toString(), text);
    // The storage class shows what a string comparison hides: "4711" must be stored as text and
    // not as a number, and the cleared footer as an empty text and not as NULL, whose class would
    // be "null".
    QCOMPARE(storedProjectData(QStringLiteral("typeof(%1)").arg(column)).toString(),
             QStringLiteral("text"));
    QCOMPARE(storedProjectData("project_data_modified").toInt(), dataMarked ? 1 : 0);
    QCOMPARE(g_projectModified, projectMarked);
    QCOMPARE(label->text(), labelRefreshed ? QStringLiteral("Projekt: Haus A")
                                           : QStringLiteral("unchanged"));
}

void TestPLVMasterDataDialog::leftHeaderRemindsOfTheNameAndReturnDoesNotClose_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<bool>("reminded");

    // The header must equal the name exactly to avoid the reminder, so "haus a" for "Haus A" still
    // brings it up.
    QTest::newRow("header is the name") << "Haus A" << false;
    QTest::newRow("header empty") << "" << true;
    QTest::newRow("header differs in case") << "haus a" << true;
}

void TestPLVMasterDataDialog::leftHeaderRemindsOfTheNameAndReturnDoesNotClose()
{
    QFETCH(QString, header);
    QFETCH(bool, reminded);

    bool open = false;
    runDialog(m_window->form().actionEditProjectData, [&](PLVMasterDataDialog* dialog) {
        child<QLineEdit>(dialog, "leProjectName")->setText("Haus A");
        auto* edit = child<QLineEdit>(dialog, "leHeaderLeft");
        edit->setText(header);
        // Return would normally press a dialog's default button. Here it may finish the input and
        // bring up the reminder, but the dialog has to stay open.
        QTest::keyClick(edit, Qt::Key_Return);
        // Lets the event loop run, so that a close or a box that is merely queued happens before
        // the dialog's state is read.
        QTest::qWait(50);
        open = dialog->isVisible();
    });
    QVERIFY(open);
    bool shown = false;
    // Searches by title, so that other boxes neither count as the reminder nor disturb the result.
    for (const auto& box : m_answerer->boxes())
        shown = shown || box.title == QStringLiteral("Projektname");
    QCOMPARE(shown, reminded);
}

void TestPLVMasterDataDialog::closingWithoutOkLeavesTheStoredState_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("Abbrechen") << "cancel";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("window close button") << "window";
}

void TestPLVMasterDataDialog::closingWithoutOkLeavesTheStoredState()
{
    QFETCH(QString, how);

    // Nothing here loads these settings into PLVHelper; the dialog takes them up when it opens.
    // They differ from the built-in format, so falling back to the defaults instead of the stored
    // values would show.
    storeFormat("lastname", "company", "empty", true, false);
    // With the id 17 the company counts as imported, so that deleting it also leaves a pending
    // record in the deleted company model.
    const int kept = addCompany("Bestand", 17);
    g_projectModified = false;
    bool pendingBeforeClosing = false;
    runDialog(m_window->form().actionEditCompanyTable, [&](PLVMasterDataDialog* dialog) {
        auto* view = child<PLVTableView>(dialog, "tvCompanies");
        view->selectRow(0);
        // The answer must be queued before the click, because the delete button asks for
        // confirmation.
        m_answerer->enqueue(QMessageBox::Yes);
        QTest::mouseClick(view->findChild<QToolButton*>("deleteButton"), Qt::LeftButton);
        QTest::mouseClick(view->findChild<QToolButton*>("addButton"), Qt::LeftButton);
        auto* name = child<QLineEdit>(dialog, "leProjectName");
        name->setText("Anders");
        // Return finishes the input, which passes the name to the project data model while the
        // dialog stays open.
        QTest::keyClick(name, Qt::Key_Return);
        QTest::qWait(20);
        child<QComboBox>(dialog, "cbxCompaniesOutputFormatField2")->setCurrentIndex(7);
        PLVProject* project = m_window->project();
        // Proves that there is something to undo: three models with pending changes, a format
        // already in effect before OK, and a marked project. Without this the checks after closing
        // could pass on a dialog that had changed nothing.
        pendingBeforeClosing = project->companyModel()->isDirty()
                               && project->projectDataModel()->isDirty()
                               && project->deletedVelbrinCompanyModel()->isDirty()
                               && PLVHelper::companyFormatField2() == 7 && g_projectModified;
        // The three ways out enter the dialog at different points: a button, a key sent to the
        // dialog itself and the window's close event. They must end in the same state.
        if (how == "cancel")
            click(dialog, "pbCancel");
        else if (how == "escape")
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->close();
    });
    QVERIFY(pendingBeforeClosing);
    PLVProject* project = m_window->project();
    QVERIFY(!project->companyModel()->isDirty());
    QVERIFY(!project->projectDataModel()->isDirty());
    QVERIFY(!project->deletedVelbrinCompanyModel()->isDirty());
    // One company was deleted and one added, so the count alone could not tell them apart; the row
    // of the kept id shows that the old one is back.
    QCOMPARE(count("SELECT COUNT(*) FROM company"), 1);
    QCOMPARE(project->companyModel()->rowForId(kept), 0);
    QCOMPARE(storedProjectData("projectname").toString(), QStringLiteral("Neues Projekt"));
    QCOMPARE(storedProjectData("project_data_modified").toInt(), 0);
    // These are the indexes of the names stored above: "lastname" is 3, "company" is 4 and "empty"
    // is 0. Field 2 had been switched to 7 in the dialog and must have returned to 4.
    QCOMPARE(PLVHelper::companyFormatField1(), 3);
    QCOMPARE(PLVHelper::companyFormatField2(), 4);
    QCOMPARE(PLVHelper::companyFormatField3(), 0);
    QVERIFY(PLVHelper::companyFormatField2InBrackets());
    QVERIFY(!PLVHelper::companyFormatField3InBrackets());
    QVERIFY(!g_projectModified);
    const QSettings settings;
    // The window geometry and the column widths are no project data, so they are saved even when
    // the dialog is left without OK.
    QVERIFY(settings.contains(PLVMasterDataDialog::GeometryKey));
    QVERIFY(settings.contains("TableView/company/ColumnWidths"));
}

void TestPLVMasterDataDialog::failedSubmitShowsTheErrorAndKeepsTheDialogOpen()
{
    QSqlQuery sql(PLVProject::database());
    // The trigger aborts any update of the project row, which makes the submit fail inside the
    // database. Its message must turn up in the error box.
    QVERIFY(sql.exec("CREATE TRIGGER refuse_plv BEFORE UPDATE ON plv "
                     "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    bool open = false;
    QString kept;
    runDialog(m_window->form().actionEditProjectData, [&](PLVMasterDataDialog* dialog) {
        auto* number = child<QLineEdit>(dialog, "leProjectNumber");
        number->setText("4711");
        click(dialog, "pbOk");
        open = dialog->isVisible();
        // The input is read before runDialog() rejects the dialog, since it has to survive the
        // failed OK for another try.
        kept = number->text();
    });
    QVERIFY(open);
    QCOMPARE(kept, QStringLiteral("4711"));
    QCOMPARE(m_answerer->count(), 1);
    QCOMPARE(m_answerer->boxes().first().icon, QMessageBox::Critical);
    QVERIFY2(m_answerer->boxes().first().text.contains("refused"),
             qPrintable(m_answerer->summary()));
    QCOMPARE(storedProjectData("projectnumber").toString(), QString());
}

void TestPLVMasterDataDialog::openCompanyCellIsStoredByOkAndTheImport_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("kept");

    // The expected city is "Musterstadt" where the input is kept and empty where it is dropped, as
    // the company is created without one.
    QTest::newRow("OK, the cell keeping the focus") << "OK" << true;
    QTest::newRow("the import, which stores first") << "import" << true;
    QTest::newRow("a header click that sorts, then OK") << "sort" << true;
    QTest::newRow("Escape in the cell, then OK") << "Escape" << false;
    QTest::newRow("Abbrechen") << "Cancel" << false;
}

// A company cell whose editor is still open is stored by OK and by the import, also after a
// sort; Escape in the cell and Abbrechen drop it.
void TestPLVMasterDataDialog::openCompanyCellIsStoredByOkAndTheImport()
{
    QFETCH(QString, way);
    QFETCH(bool, kept);
    // An installed runner enables the import button. This one does nothing, so what is found in
    // the table afterwards was stored by the dialog before it called the runner.
    PLVMasterDataDialog::setCompanyImportRunner([](PLVProject*, QWidget*) {});
    const int id = addCompany(QStringLiteral("Falkmer & Söhne"), -1);
    QVERIFY(id > 0);
    const QString text = QStringLiteral("Musterstadt");
    runDialog(m_window->form().actionEditCompanyTable, [&](PLVMasterDataDialog* dialog) {
        auto* view = child<PLVTableView>(dialog, "tvCompanies");
        auto* proxy = qobject_cast<QSortFilterProxyModel*>(view->model());
        PLVSqlTableModel* companies = m_window->project()->companyModel();
        // The view shows a sorted proxy, so the cell found by id in the company model has to be
        // translated into the proxy's index first.
        QLineEdit* editor = plvTypeIntoOpenCell(
            view, proxy->mapFromSource(companies->cellIndexById(id, "city")), text);
        QVERIFY(editor);
        // click() on the button moves no focus, so the editor is still open when the import
        // starts. Returning here leaves the dialog to be rejected by runDialog(), which must not
        // take back what the import stored.
        if (way == "import") {
            child<QPushButton>(dialog, "pbImport")->click();
            return;
        }
        // A click on the header sorts the rows while the cell is being edited; the text must still
        // end up at the company with this id and not at the row's old position.
        if (way == "sort")
            plvClickHeaderSection(view, companies->fieldIndex("company"));
        else if (way == "Escape")
            QTest::keyClick(editor, Qt::Key_Escape);
        // OK is pressed through click() as well, so that the open editor keeps the focus and the
        // dialog itself has to commit it. A mouse click could move the focus and commit the cell
        // beforehand.
        if (way == "Cancel")
            click(dialog, "pbCancel");
        else
            child<QPushButton>(dialog, "pbOk")->click();
    });
    // Read from the table after the dialog has closed, by id, so that sorting has no influence on
    // the result.
    QSqlQuery query(PLVProject::database());
    query.prepare("SELECT city FROM company WHERE id = ?");
    query.addBindValue(id);
    QVERIFY(query.exec() && query.next());
    QCOMPARE(query.value(0).toString(), kept ? text : QString());
}

void TestPLVMasterDataDialog::cancelAfterTheImportKeepsWhatTheImportSubmitted()
{
    // Stands in for the company import: appends a company, submits it, marks the project.
    PLVMasterDataDialog::setCompanyImportRunner([](PLVProject* project, QWidget*) {
        const int row = project->appendCompany(QStringLiteral("Elektro"));
        project->companyModel()->setValue(row, QStringLiteral("company"),
                                          QStringLiteral("Importiert"));
        QVERIFY(project->companyModel()->submitChanges(true));
        g_projectModified = true;
    });
    runDialog(m_window->form().actionEditCompanyTable, [&](PLVMasterDataDialog* dialog) {
        // Still pending when the import button is pressed, so it shows whether the dialog submits
        // its own changes before it calls the runner.
        child<QLineEdit>(dialog, "leProjectName")->setText("Haus B");
        click(dialog, "pbImport");
        click(dialog, "pbCancel");
    });
    // Abbrechen restores an unmarked project when nothing was stored, as
    // closingWithoutOkLeavesTheStoredState() checks. After an import the database has changed, so
    // the mark has to stay.
    QVERIFY(g_projectModified);
    QCOMPARE(count("SELECT COUNT(*) FROM company WHERE company = 'Importiert'"), 1);
    // The import submitted the pending project data first.
    QCOMPARE(storedProjectData("projectname").toString(), QStringLiteral("Haus B"));
    QCOMPARE(storedProjectData("project_data_modified").toInt(), 1);
}

void TestPLVMasterDataDialog::deletedCompanyIsRecordedOnlyWhenImportedAndAccepted_data()
{
    QTest::addColumn<int>("velbrinId");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("companies");

    // A record is expected just for a company with an import id whose deletion was accepted. With
    // Abbrechen the company is still there, so a record would be wrong.
    QTest::newRow("imported, OK") << 17 << "pbOk" << 1 << 0;
    QTest::newRow("hand-entered, OK") << -1 << "pbOk" << 0 << 0;
    QTest::newRow("imported, Abbrechen") << 17 << "pbCancel" << 0 << 1;
}

void TestPLVMasterDataDialog::deletedCompanyIsRecordedOnlyWhenImportedAndAccepted()
{
    QFETCH(int, velbrinId);
    QFETCH(QString, button);
    QFETCH(int, records);
    QFETCH(int, companies);

    addCompany("Falkmer GmbH", velbrinId);
    runDialog(m_window->form().actionEditCompanyTable, [&](PLVMasterDataDialog* dialog) {
        auto* view = child<PLVTableView>(dialog, "tvCompanies");
        view->selectRow(0);
        m_answerer->enqueue(QMessageBox::Yes);
        QTest::mouseClick(view->findChild<QToolButton*>("deleteButton"), Qt::LeftButton);
        click(dialog, qPrintable(button));
    });
    QCOMPARE(count("SELECT COUNT(*) FROM company"), companies);
    // Counted twice: first the record with the right id, then the whole table. A record written
    // for a company entered by hand would have the id -1 and show up in the second count alone.
    QCOMPARE(count("SELECT COUNT(*) FROM deleted_velbrin_company WHERE velbrin_id = 17"),
             records);
    QCOMPARE(count("SELECT COUNT(*) FROM deleted_velbrin_company"), records);
}

void TestPLVMasterDataDialog::deletedCompanyGoesOnlyWithItsRecord_data()
{
    // Adds the rows with the column "ending" that the test fetches and hands on to
    // plvRefuseWrite().
    plvAddRefusalEndings(QStringLiteral("record refused"));
}

// OK stores the companies, the record of a deleted imported company and the project data in one
// transaction: a company gone without its record would come back with the next import. When the
// record cannot be written, the company stays stored and the dialog open with the deletion and
// the edited project data, which the next OK stores.
void TestPLVMasterDataDialog::deletedCompanyGoesOnlyWithItsRecord()
{
    QFETCH(QString, ending);
    addCompany("Falkmer GmbH", 17);
    // Sets up a trigger named "refuse" that stops the record from being written. The body drops it
    // by that name before the second OK.
    QVERIFY(plvRefuseWrite("INSERT ON deleted_velbrin_company", ending));
    bool open = false;
    QString kept;
    // The start values are ones that the checks reject, so a body that stopped early cannot pass.
    int companiesLeft = -1;
    int recordsLeft = -1;
    QString numberLeft;
    bool modifiedLeft = true;
    runDialog(m_window->form().actionEditCompanyTable, [&](PLVMasterDataDialog* dialog) {
        auto* view = child<PLVTableView>(dialog, "tvCompanies");
        view->selectRow(0);
        m_answerer->enqueue(QMessageBox::Yes);
        QTest::mouseClick(view->findChild<QToolButton*>("deleteButton"), Qt::LeftButton);
        auto* number = child<QLineEdit>(dialog, "leProjectNumber");
        number->setText("4711");
        click(dialog, "pbOk");
        open = dialog->isVisible();
        // Read between the two clicks on OK, while the dialog is open: the second OK changes these
        // values again.
        companiesLeft = count("SELECT COUNT(*) FROM company");
        recordsLeft = count("SELECT COUNT(*) FROM deleted_velbrin_company");
        numberLeft = storedProjectData("projectnumber").toString();
        modifiedLeft = g_projectModified;
        // With the trigger gone the same pending changes can be stored. Nothing is entered anew
        // before the next click, so that OK has to work with what the dialog kept.
        QVERIFY(QSqlQuery(PLVProject::database()).exec("DROP TRIGGER refuse"));
        kept = number->text();
        click(dialog, "pbOk");
    });
    QVERIFY(open);
    QCOMPARE(companiesLeft, 1);
    QCOMPARE(recordsLeft, 0);
    QCOMPARE(numberLeft, QString());
    QVERIFY(!modifiedLeft);
    QCOMPARE(kept, QStringLiteral("4711"));
    // The first box is the question about the deletion, so the error is looked for in the last
    // one.
    QVERIFY2(m_answerer->boxes().last().text.contains("refused"),
             qPrintable(m_answerer->summary()));
    // The next OK stored all of it.
    QCOMPARE(count("SELECT COUNT(*) FROM company"), 0);
    QCOMPARE(count("SELECT COUNT(*) FROM deleted_velbrin_company WHERE velbrin_id = 17"), 1);
    QCOMPARE(storedProjectData("projectnumber").toString(), QStringLiteral("4711"));
    QVERIFY(g_projectModified);
}

void TestPLVMasterDataDialog::companyAddedAfterSortingStaysAtTheBottom()
{
    // Added in the reverse of the alphabetical order, so that sorting by name really moves the
    // rows.
    addCompany("B-Bau", 5);
    addCompany("A-Bau", 6);
    QStringList order;
    QString currentField;
    runDialog(m_window->form().actionEditCompanyTable, [&](PLVMasterDataDialog* dialog) {
        auto* view = child<PLVTableView>(dialog, "tvCompanies");
        // The click below needs the position of a header section, which is dependable once the
        // view has been laid out and painted.
        QVERIFY(QTest::qWaitFor([view] { return view->paintedOnce(); }));
        PLVSqlTableModel* companies = m_window->project()->companyModel();
        const int column = companies->fieldIndex("company");
        QHeaderView* header = view->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(header->sectionViewportPosition(column) + 5, 5));
        QTest::mouseClick(view->findChild<QToolButton*>("addButton"), Qt::LeftButton);
        // Read through the view's model, so the names come in the order shown. An empty name would
        // sort before "A-Bau"; finding it last shows that the new row is not sorted in.
        QAbstractItemModel* shown = view->model();
        for (int row = 0; row < shown->rowCount(); ++row)
            order << shown->index(row, column).data().toString();
        QVERIFY(view->currentIndex().row() == shown->rowCount() - 1);
        // The proxy reorders rows and not columns, so the column of the current cell can be looked
        // up in the record of the company model.
        currentField = companies->record().fieldName(view->currentIndex().column());
        click(dialog, "pbOk");
    });
    QCOMPARE(order, (QStringList{"A-Bau", "B-Bau", ""}));
    QCOMPARE(currentField, QStringLiteral("type"));
    QSqlQuery query(PLVProject::database());
    QVERIFY(query.exec("SELECT pos, velbrin_id, delete_on_import, type FROM company "
                       "WHERE company = ''"));
    QVERIFY(query.next());
    // Two companies came before, so the new one gets position 3. The row was left untouched, so
    // the other values are those a company added by hand starts with: no import id and an empty
    // type.
    QCOMPARE(query.value(0).toInt(), 3);
    QCOMPARE(query.value(1).toInt(), -1);
    QCOMPARE(query.value(2).toInt(), 1);
    QCOMPARE(query.value(3).toString(), QString());
}

void TestPLVMasterDataDialog::failedIdDrawLeavesNoCurrentCompanyCell()
{
    addCompany("Bestand", -1);
    QSqlQuery sql(PLVProject::database());
    // Blocks the drawing of new ids: the generator's row cannot be updated, so adding a company
    // has to fail before a row appears.
    QVERIFY(sql.exec("CREATE TRIGGER refuse_ids BEFORE UPDATE ON id_generator "
                     "BEGIN SELECT RAISE(ABORT, 'no ids'); END"));
    bool noCurrentCell = false;
    int rows = -1;
    runDialog(m_window->form().actionEditCompanyTable, [&](PLVMasterDataDialog* dialog) {
        auto* view = child<PLVTableView>(dialog, "tvCompanies");
        // Makes a cell current first; otherwise the missing current cell after the failed addition
        // would prove nothing.
        view->setCurrentIndex(view->model()->index(0, 1));
        QTest::mouseClick(view->findChild<QToolButton*>("addButton"), Qt::LeftButton);
        noCurrentCell = !view->currentIndex().isValid();
        rows = view->model()->rowCount();
        // OK has to work after the failure and store no half-made company, hence the count of one
        // at the end.
        click(dialog, "pbOk");
    });
    QVERIFY(noCurrentCell);
    QCOMPARE(rows, 1);
    QCOMPARE(count("SELECT COUNT(*) FROM company"), 1);
}

void TestPLVMasterDataDialog::exampleLineFollowsTheFormat_data()
{
    QTest::addColumn<int>("f1");
    QTest::addColumn<int>("f2");
    QTest::addColumn<int>("f3");
    QTest::addColumn<bool>("b2");
    QTest::addColumn<bool>("b3");
    QTest::addColumn<QString>("example");

    // The indexes choose the parts of the sample company: 0 is empty, 1 "Architekt", 2 "Jorin", 3
    // "Falkmer" and 4 "Falkmer & Söhne". With 0, 4, 1 and brackets for the third part this gives
    // "Falkmer & Söhne  (Architekt)", the parts being separated by two blanks.
    QTest::newRow("built-in format") << 0 << 4 << 1 << false << true
                                     << "Falkmer & Söhne  (Architekt)";
    // When parts 2 and 3 are both in brackets they share one pair and are separated by a comma, so
    // 4 and 3 give "(Falkmer & Söhne,  Falkmer)" and not two pairs.
    QTest::newRow("parts 2 and 3 share brackets")
        << 1 << 4 << 3 << true << true << "Architekt  (Falkmer & Söhne,  Falkmer)";
    QTest::newRow("no brackets") << 4 << 2 << 3 << false << false
                                 << "Falkmer & Söhne  Jorin  Falkmer";
    // The shared bracket is normally closed after part 3. With part 3 empty it must be closed
    // right after part 2.
    QTest::newRow("bracket of part 2 closed without part 3")
        << 0 << 4 << 0 << true << true << "(Falkmer & Söhne)";
    // An empty part opens no bracket, so part 3 opens its own; otherwise the result would start
    // with an empty pair or a comma.
    QTest::newRow("empty part 2 adds no bracket") << 0 << 0 << 1 << true << true
                                                  << "(Architekt)";
    QTest::newRow("all parts empty") << 0 << 0 << 0 << true << false << "";
}

void TestPLVMasterDataDialog::exampleLineFollowsTheFormat()
{
    QFETCH(int, f1);
    QFETCH(int, f2);
    QFETCH(int, f3);
    QFETCH(bool, b2);
    QFETCH(bool, b3);
    QFETCH(QString, example);

    QString shown;
    int entries = 0;
    runDialog(m_window->form().actionEditCompanyFormat, [&](PLVMasterDataDialog* dialog) {
        // The list has the empty entry at index 0 and the company fields after it, twelve entries
        // in total.
        entries = child<QComboBox>(dialog, "cbxCompaniesOutputFormatField1")->count();
        child<QComboBox>(dialog, "cbxCompaniesOutputFormatField1")->setCurrentIndex(f1);
        child<QComboBox>(dialog, "cbxCompaniesOutputFormatField2")->setCurrentIndex(f2);
        child<QComboBox>(dialog, "cbxCompaniesOutputFormatField3")->setCurrentIndex(f3);
        child<QCheckBox>(dialog, "chbxCompaniesOutputFormatField2InBrackets")->setChecked(b2);
        child<QCheckBox>(dialog, "chbxCompaniesOutputFormatField3InBrackets")->setChecked(b3);
        // Read without pressing OK: the example has to follow the boxes at once. runDialog() then
        // rejects the dialog, so the format tried out is not kept.
        shown = child<QLineEdit>(dialog, "leCompaniesOutputFormatExample")->text();
    });
    QCOMPARE(entries, 12);
    QCOMPARE(shown, example);
}

void TestPLVMasterDataDialog::defaultsAreStoredByOkOnly_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("stored");

    // The defaults are the built-in format of exampleLineFollowsTheFormat_data(), here by field
    // name: 0, 4, 1 without and with brackets.
    QTest::newRow("OK") << "pbOk" << QStringList{"empty", "company", "type", "false", "true"};
    QTest::newRow("Abbrechen") << "pbCancel"
                               << QStringList{"lastname", "city", "empty", "true", "false"};
}

void TestPLVMasterDataDialog::defaultsAreStoredByOkOnly()
{
    QFETCH(QString, button);
    QFETCH(QStringList, stored);

    // Differs from the defaults in all five values, so each comparison below can tell the two
    // outcomes apart.
    storeFormat("lastname", "city", "empty", true, false);
    runDialog(m_window->form().actionEditCompanyFormat, [&](PLVMasterDataDialog* dialog) {
        click(dialog, "pbCompaniesOutputFormatDefaults");
        click(dialog, qPrintable(button));
    });
    QSettings settings;
    settings.beginGroup("MasterDataDialog/CompanyOutputFormats");
    // The brackets are compared as text, because a stored bool reads as "true" or "false"
    // whichever way the settings backend keeps it.
    const QStringList found = {settings.value("FormatField1").toString(),
                               settings.value("FormatField2").toString(),
                               settings.value("FormatField3").toString(),
                               settings.value("FormatField2InBrackets").toString(),
                               settings.value("FormatField3InBrackets").toString()};
    QCOMPARE(found, stored);
    // What is in effect is what is stored.
    QCOMPARE(PLVHelper::companyFieldName(PLVHelper::companyFormatField1()), stored.at(0));
    QCOMPARE(PLVHelper::companyFieldName(PLVHelper::companyFormatField2()), stored.at(1));
    QCOMPARE(PLVHelper::companyFieldName(PLVHelper::companyFormatField3()), stored.at(2));
    QCOMPARE(PLVHelper::companyFormatField2InBrackets(), stored.at(3) == "true");
    QCOMPARE(PLVHelper::companyFormatField3InBrackets(), stored.at(4) == "true");
}

void TestPLVMasterDataDialog::storedFieldSelectsItsEntry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");

    QTest::newRow("street") << "street" << 5 << "Straße";
    QTest::newRow("type") << "type" << 1 << "Typ/Gewerk";
    // A name that is no company field selects index 0, the empty entry, so a damaged setting still
    // leaves a usable choice in the box.
    QTest::newRow("no company column") << "bogus" << 0 << "- leer -";
}

void TestPLVMasterDataDialog::storedFieldSelectsItsEntry()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, entry);

    // The name under test goes into field 2; the other two have fixed valid values.
    storeFormat("empty", name, "type", false, true);
    int shownIndex = -1;
    QString shownEntry;
    runDialog(m_window->form().actionEditCompanyFormat, [&](PLVMasterDataDialog* dialog) {
        auto* box = child<QComboBox>(dialog, "cbxCompaniesOutputFormatField2");
        shownIndex = box->currentIndex();
        shownEntry = box->currentText();
    });
    QCOMPARE(shownIndex, index);
    QCOMPARE(shownEntry, entry);
}

void TestPLVMasterDataDialog::okShowsTheNewFormatInTheDefectTable()
{
    const int companyId = addCompany("Falkmer GmbH", -1);
    PLVProject* project = m_window->project();
    const int row = project->appendDefect();
    project->defectModel()->setValue(row, QStringLiteral("company_id"), companyId);
    // Submitted before the dialog opens, so that the defect table shows stored data and has no
    // pending edit when the format changes.
    QVERIFY(project->defectModel()->submitChanges(true));
    QAbstractItemModel* table = m_window->form().tvDefects->model();
    const QModelIndex cell =
        table->index(0, project->defectModel()->fieldIndex(QStringLiteral("company_id")));
    // Makes sure the table resolves the company id to a text with the company name before the
    // format is changed.
    QVERIFY(table->data(cell).toString().contains("Falkmer GmbH"));

    runDialog(m_window->form().actionEditCompanyFormat, [&](PLVMasterDataDialog* dialog) {
        // Field 2 changes to the last name and field 3 to empty, while field 1 stays as it was.
        // addCompany() stores the last name "Falkmer", so the cell must read exactly that, without
        // the table being opened again.
        child<QComboBox>(dialog, "cbxCompaniesOutputFormatField2")->setCurrentIndex(3);
        child<QComboBox>(dialog, "cbxCompaniesOutputFormatField3")->setCurrentIndex(0);
        click(dialog, "pbOk");
    });
    QCOMPARE(table->data(cell).toString(), QStringLiteral("Falkmer"));
}

PLV_REGISTER_TEST(TestPLVMasterDataDialog)
#include "TestPLVMasterDataDialog.moc"
