/*
 * Drives the status catalogue dialog through simulated clicks and key presses and checks the
 * result mostly in the project database. Each test starts on a fresh main window; runDialog
 * triggers the menu action and hands the open modal dialog to a lambda, which clicks, types and
 * notes what is on screen. Once the dialog is closed, the noted values are compared, and stored
 * and storedCount read the tables with their own queries, so changes still pending in the model do
 * not count as saved. Message boxes are answered by m_answerer, whose answers have to be queued
 * before the click that raises the box. Failing writes are provoked with SQLite triggers that
 * refuse an update or delete.
 */
#include "PLVGlobals.h"
#include "PLVMainWindow.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVStatusDialog.h"
#include "PLVTableView.h"
#include "PLVTestHelper.h"
#include "PLVTestMainWindow.h"
#include "PLVTestRegistry.h"
#include "PLVTooltips.h"

#include <QApplication>
#include <QColorDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <functional>
#include <memory>

// The status catalogue dialog, opened through the main window's command on a new project.
class TestPLVStatusDialog : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around each test function and around each data row, so no row
    // sees the window of the row before.
    void init();
    void cleanup();

    void defaultStatusesAreListedInIdOrderWithTheirColours();
    void addedStatusIsAUserStatusWithItsNameEditorOpen();
    // Qt Test calls the slot with the suffix _data first and then runs the slot of the same name
    // once per row, so the two names have to stay in step.
    void removingUserStatusesReleasesExactlyTheirDefects_data();
    void removingUserStatusesReleasesExactlyTheirDefects();
    void restoreRewritesAndRecreatesOnlyTheDefaults();
    void restoreThatCannotBeWrittenChangesNoStatus_data();
    void restoreThatCannotBeWrittenChangesNoStatus();
    void colourPickChangesOnlyADifferentColour_data();
    void colourPickChangesOnlyADifferentColour();
    void pendingColourIsStoredHoweverTheDialogCloses_data();
    void pendingColourIsStoredHoweverTheDialogCloses();
    void selectionAndPendingNameSurviveAHeaderSort();
    void failedIdDrawLeavesNoCurrentCellAndSkipsTheRestore();
    void unusableStoredWidthsAndGeometryAreIgnored();
    void tableHelpShowsOncePerMouseEntry();
    void enterInACellEndsOnlyTheEdit_data();
    void enterInACellEndsOnlyTheEdit();
    void openCellIsStoredByEveryWayOutButEscape_data();
    void openCellIsStoredByEveryWayOutButEscape();
    void nameThatCannotBeWrittenStaysOnScreen();

private:
    // Runs the status command; body works on the shown dialog, which is rejected afterwards
    // when body left it open.
    void runDialog(const std::function<void(PLVStatusDialog*)>& body);
    PLVTableView* table(PLVStatusDialog* dialog) const;
    QModelIndex cell(PLVStatusDialog* dialog, int id, const QString& field) const;
    void pickColour(PLVStatusDialog* dialog, int id, const QColor& colour);
    void typeIntoCell(PLVStatusDialog* dialog, int id, const QString& text);
    QVariant stored(int id, const QString& field) const;
    int storedCount(const QString& sql) const;
    int addUserStatus(const QString& name);

    // Owned by the test object and renewed in init. Members are destroyed in reverse order, so
    // even without cleanup the answerer would go before the window.
    std::unique_ptr<PLVMainWindow> m_window;
    std::unique_ptr<PLVMessageBoxAnswerer> m_answerer;
};

void TestPLVStatusDialog::init()
{
    // The window before goes first: it closes the project connection that the new one opens.
    m_window.reset();
    // A single reset with the new window would not do: the argument is built before unique_ptr
    // deletes the old object, so both windows would exist at once.
    m_window.reset(new PLVTestMainWindow);
    QVERIFY(m_window->project()->isValid());
    // Some tests queue no answer and still expect boxes to be answered and counted, so the
    // answerer has to work with an empty queue too.
    m_answerer.reset(new PLVMessageBoxAnswerer(QMessageBox::Ok));
}

void TestPLVStatusDialog::cleanup()
{
    // Taken down before the window, the reverse of the order in init.
    m_answerer.reset();
    m_window.reset();
}

void TestPLVStatusDialog::runDialog(const std::function<void(PLVStatusDialog*)>& body)
{
    // The watcher uses this function's locals: it ends with the function.
    PLVTestScope scope;
    // Stays false when no modal window came up or when it was not the status dialog, so that a
    // test whose body was never run fails here.
    bool ran = false;
    plvWhenModalShown([&](QWidget* modal) {
        auto* dialog = qobject_cast<PLVStatusDialog*>(modal);
        ran = dialog != nullptr;
        if (dialog)
            body(dialog);
        // A failed QVERIFY inside body returns only from body, so the dialog may still be open at
        // this point. Ending it here lets the triggered action return; a dialog that body closed
        // itself is left alone and keeps its result.
        if (modal->isVisible())
            static_cast<QDialog*>(modal)->reject();
    });
    // The real menu action is used, so its enabled state and its connection to the dialog are
    // tested along the way.
    QAction* action = m_window->form().actionEditStatusTable;
    QVERIFY(action->isEnabled());
    // The watcher has to be set up before this call, because the dialog is opened, used and closed
    // while trigger runs. That is also why the lambda may hold references to locals.
    action->trigger();
    QVERIFY(ran);
}

PLVTableView* TestPLVStatusDialog::table(PLVStatusDialog* dialog) const
{
    // Found by its object name; a renamed widget in the form gives a null pointer here.
    return dialog->findChild<PLVTableView*>(QStringLiteral("tvStatus"));
}

QModelIndex TestPLVStatusDialog::cell(PLVStatusDialog* dialog, int id, const QString& field) const
{
    // The index comes from the project's own status model, which works because the view shows that
    // very model. Rows move when the list is sorted or reloaded, so callers ask again by id
    // instead of keeping an index.
    Q_UNUSED(dialog)
    return m_window->project()->statusModel()->cellIndexById(id, field);
}

void TestPLVStatusDialog::pickColour(PLVStatusDialog* dialog, int id, const QColor& colour)
{
    // Set up before the click, since the click opens the colour dialog and comes back only when
    // that is closed. The lambda copies colour and so does not depend on the caller's variable.
    plvWhenModalShown([colour](QWidget* modal) {
        if (auto* picker = qobject_cast<QColorDialog*>(modal)) {
            picker->setCurrentColor(colour);
            picker->accept();
        }
    });
    PLVTableView* view = table(dialog);
    const QModelIndex index = cell(dialog, id, QStringLiteral("color"));
    // visualRect is in viewport coordinates, so the click goes to the viewport and not to the
    // view.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->visualRect(index).center());
}

void TestPLVStatusDialog::typeIntoCell(PLVStatusDialog* dialog, int id, const QString& text)
{
    PLVTableView* view = table(dialog);
    const QModelIndex index = cell(dialog, id, QStringLiteral("status"));
    view->setCurrentIndex(index);
    view->edit(index);
    // While a cell is being edited, indexWidget returns its editor. A failed check below leaves
    // only this helper; the calling test goes on.
    auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(index));
    QVERIFY(editor);
    // With the old name selected, the first key replaces it; otherwise the text would be added to
    // it.
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

QVariant TestPLVStatusDialog::stored(int id, const QString& field) const
{
    QSqlQuery query(PLVProject::database());
    // A column name cannot be bound as a parameter, so it is put into the SQL text; the id is
    // bound.
    query.prepare(QStringLiteral("SELECT %1 FROM status WHERE id = :id").arg(field));
    query.bindValue(QStringLiteral(":id"), id);
    // A failed query and a missing row both give an invalid QVariant, which reads as an empty
    // string or 0. A check for 0 therefore says something only next to one that proves the row
    // exists.
    if (!query.exec() || !query.next())
        return QVariant();
    return query.value(0);
}

int TestPLVStatusDialog::storedCount(const QString& sql) const
{
    QSqlQuery query(PLVProject::database());
    // Returns the first column of the first row, so it also serves for reading a single value. The
    // -1 on failure cannot be mistaken for a count.
    return query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
}

int TestPLVStatusDialog::addUserStatus(const QString& name)
{
    PLVSqlTableModel* model = m_window->project()->statusModel();
    // The same colour, and the same 2 and 1, that addedStatusIsAUserStatusWithItsNameEditorOpen
    // expects of a status made with the add button.
    const int row = m_window->project()->appendStatus(name, QStringLiteral("#859FAF"), 2, 1);
    const int id = model->value(row, QStringLiteral("id")).toInt();
    // Submitted at once, so the status is already stored when the dialog opens. A refused write
    // gives -1, which no stored status is expected to have.
    return model->submitChanges(true) ? id : -1;
}

void TestPLVStatusDialog::defaultStatusesAreListedInIdOrderWithTheirColours()
{
    QList<int> ids;
    QStringList colours;
    QStringList visible;
    runDialog([&](PLVStatusDialog* dialog) {
        PLVTableView* view = table(dialog);
        QAbstractItemModel* model = view->model();
        auto* statuses = m_window->project()->statusModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            ids << statuses->value(row, QStringLiteral("id")).toInt();
            colours << statuses->value(row, QStringLiteral("color")).toString();
        }
        // Column numbers of the view and of the model's record are the same, so a visible column
        // can be named by its field. Fields such as id, pos and reduction_option have to be hidden
        // for the comparison below to hold.
        for (int column = 0; column < model->columnCount(); ++column) {
            if (!view->isColumnHidden(column))
                visible << statuses->record().fieldName(column);
        }
    });
    // Later tests build on these eight ids: the first status added to a new project is expected to
    // get id 9.
    QCOMPARE(ids, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    QCOMPARE(colours, (QStringList{"#f3752c", "#cb2821", "#ac323b", "#75151e", "#88ff00",
                                   "#70b69e", "#0f8558", "#005d52"}));
    QCOMPARE(visible, (QStringList{"status", "color", "type"}));
}

void TestPLVStatusDialog::addedStatusIsAUserStatusWithItsNameEditorOpen()
{
    bool editing = false;
    QString editedField;
    runDialog([&](PLVStatusDialog* dialog) {
        PLVTableView* view = table(dialog);
        QTest::mouseClick(view->findChild<QToolButton*>(QStringLiteral("addButton")),
                          Qt::LeftButton);
        // Nothing but the add button was clicked, so an editor found here was opened by the dialog
        // itself.
        editing = view->indexWidget(view->currentIndex()) != nullptr;
        editedField =
            m_window->project()->statusModel()->record().fieldName(view->currentIndex().column());
        auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(view->currentIndex()));
        QVERIFY(editor);
        // There is no selectAll here: the exact name is expected in the database, so the new
        // editor must start empty or with its text selected.
        QTest::keyClicks(editor, "Abnahme offen");
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("pbClose")),
                          Qt::LeftButton);
    });
    QVERIFY(editing);
    QCOMPARE(editedField, QStringLiteral("status"));
    QVERIFY(g_projectModified);
    QCOMPARE(stored(9, "status").toString(), QStringLiteral("Abnahme offen"));
    QCOMPARE(stored(9, "color").toString(), QStringLiteral("#859FAF"));
    QCOMPARE(stored(9, "type").toInt(), 2);
    QCOMPARE(stored(9, "reduction_option").toInt(), 1);
}

void TestPLVStatusDialog::removingUserStatusesReleasesExactlyTheirDefects_data()
{
    // refusedWrite is the event part of a trigger and ending the way it raises its error; both are
    // empty when nothing is refused. defectStatuses lists the status ids of the three defects in
    // the order they were created, where 0 means no status.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("refusedWrite");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QList<int>>("defectStatuses");
    QTest::addColumn<int>("statuses");

    QTest::newRow("ok removes the user statuses")
        << int(QMessageBox::Ok) << QString() << QString() << QList<int>{0, 0, 2} << 8;
    QTest::newRow("abort keeps everything") << int(QMessageBox::Abort) << QString() << QString()
                                            << QList<int>{9, 10, 2} << 10;
    // The statuses and their defects' release are one write: all or nothing.
    QTest::newRow("second status refused keeps the first")
        << int(QMessageBox::Ok) << QStringLiteral("DELETE ON status WHEN OLD.id = 10")
        << QStringLiteral("ABORT") << QList<int>{9, 10, 2} << 10;
    // In SQLite, ABORT undoes only the failing statement and leaves the transaction open, while
    // ROLLBACK ends the whole transaction. The dialog has to keep both tables unchanged in either
    // case: ten statuses, and defects still at 9, 10 and 2.
    QTest::newRow("release ended by the database keeps the statuses")
        << int(QMessageBox::Ok) << QStringLiteral("UPDATE ON defect")
        << QStringLiteral("ROLLBACK") << QList<int>{9, 10, 2} << 10;
}

void TestPLVStatusDialog::removingUserStatusesReleasesExactlyTheirDefects()
{
    QFETCH(int, answer);
    QFETCH(QString, refusedWrite);
    QFETCH(QString, ending);
    QFETCH(QList<int>, defectStatuses);
    QFETCH(int, statuses);

    // The ids are checked because the data rows name them, both in the trigger condition and in
    // the expected defect statuses.
    QCOMPARE(addUserStatus("Eigener A"), 9);
    QCOMPARE(addUserStatus("Eigener B"), 10);
    PLVProject* project = m_window->project();
    PLVSqlTableModel* defects = project->defectModel();
    // Two defects use the user statuses and one a default status. After a confirmed removal the
    // list 9, 10, 2 becomes 0, 0, 2: the third defect must not be touched.
    for (int status : {9, 10, 2}) {
        const int row = project->appendDefect();
        defects->setValue(row, QStringLiteral("status_id"), status);
    }
    QVERIFY(defects->submitChanges(true));
    // The trigger is created only after the setup has been written, so it can refuse nothing but
    // the writes of the dialog.
    if (!refusedWrite.isEmpty())
        QVERIFY(plvRefuseWrite(refusedWrite, ending));

    m_answerer->enqueue(QMessageBox::StandardButton(answer));
    runDialog([&](PLVStatusDialog* dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("pbRemoveUserStatus")),
                          Qt::LeftButton);
        // The list shows what is stored.
        QCOMPARE(table(dialog)->model()->rowCount(), statuses);
    });
    // One box asks for confirmation; a refused write adds a second one that reports the error.
    QCOMPARE(m_answerer->count(), refusedWrite.isEmpty() ? 1 : 2);
    QCOMPARE(m_answerer->boxes().first().title, QStringLiteral("Benutzerstatus löschen"));
    if (!refusedWrite.isEmpty())
        QVERIFY2(m_answerer->boxes().at(1).text.contains(QLatin1String("refused")),
                 qPrintable(m_answerer->summary()));

    QList<int> found;
    QSqlQuery query(PLVProject::database());
    QVERIFY(query.exec("SELECT status_id FROM defect ORDER BY id"));
    while (query.next())
        found << query.value(0).toInt();
    QCOMPARE(found, defectStatuses);
    QCOMPARE(storedCount("SELECT COUNT(*) FROM status"), statuses);
    // The defaults have type 1. There are eight of them in each row, whether the two user statuses
    // went or stayed.
    QCOMPARE(storedCount("SELECT COUNT(*) FROM status WHERE type = 1"), 8);
}

void TestPLVStatusDialog::restoreRewritesAndRecreatesOnlyTheDefaults()
{
    const int user = addUserStatus("Eigener");
    PLVProject* project = m_window->project();
    const int defectRow = project->appendDefect();
    // This defect uses the status that is deleted below, to show what deletion and restore do to
    // its reference.
    project->defectModel()->setValue(defectRow, QStringLiteral("status_id"), 4);
    QVERIFY(project->defectModel()->submitChanges(true));

    // Answers are used in the order they are queued, so this order has to follow the clicks: first
    // delete, then restore.
    m_answerer->enqueue(QMessageBox::Yes); // delete status 4
    m_answerer->enqueue(QMessageBox::Ok);  // restore
    int rowsBeforeRestore = -1;
    runDialog([&](PLVStatusDialog* dialog) {
        PLVTableView* view = table(dialog);
        // Three kinds of damage to the defaults: status 2 gets another name, status 5 another
        // colour, and status 4 is removed.
        typeIntoCell(dialog, 2, "Umbenannt");
        pickColour(dialog, 5, QColor("#123456"));
        view->selectRow(cell(dialog, 4, "status").row());
        QTest::mouseClick(view->findChild<QToolButton*>(QStringLiteral("deleteButton")),
                          Qt::LeftButton);
        // Eight defaults and one user status make nine rows; without status 4 there are eight.
        rowsBeforeRestore = view->model()->rowCount();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("pbDefaultStatus")),
                          Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("pbClose")),
                          Qt::LeftButton);
    });
    QCOMPARE(rowsBeforeRestore, 8);
    QCOMPARE(stored(2, "status").toString(), QStringLiteral("Offen, in Arbeit"));
    QCOMPARE(stored(2, "color").toString(), QStringLiteral("#cb2821"));
    QCOMPARE(stored(5, "status").toString(), QStringLiteral("Erledigt, komplett beseitigt"));
    QCOMPARE(stored(5, "color").toString(), QStringLiteral("#88ff00"));
    QCOMPARE(stored(4, "status").toString(), QStringLiteral("Offen, streitig"));
    QCOMPARE(stored(4, "color").toString(), QStringLiteral("#75151e"));
    QCOMPARE(stored(4, "type").toInt(), 1);
    QCOMPARE(stored(4, "reduction_option").toInt(), 0);
    // The recreated status goes to the end of the list: with eight rows before the restore its pos
    // is 9. It gets its old id back, but not its old place.
    QCOMPARE(stored(4, "pos").toInt(), rowsBeforeRestore + 1);
    // The restore goes by the default ids, so the user status keeps its name and colour.
    QCOMPARE(stored(user, "status").toString(), QStringLiteral("Eigener"));
    QCOMPARE(stored(user, "color").toString(), QStringLiteral("#859FAF"));
    // The defect that lost status 4 does not get it back.
    QCOMPARE(storedCount("SELECT status_id FROM defect"), 0);
    QCOMPARE(storedCount("SELECT COUNT(*) FROM status"), 9);
}

void TestPLVStatusDialog::restoreThatCannotBeWrittenChangesNoStatus_data()
{
    // The helper supplies the column ending, which the test passes on to plvRefuseWrite.
    plvAddRefusalEndings(QStringLiteral("status 5 refused"));
}

// The defaults come back in one transaction: when one of them cannot be written, none is.
void TestPLVStatusDialog::restoreThatCannotBeWrittenChangesNoStatus()
{
    QFETCH(QString, ending);
    QSqlQuery sql(PLVProject::database());
    // Both statuses differ from their defaults, so both need a write. Only the one for status 5 is
    // refused; if status 2 still reads 'anders' afterwards, nothing of the restore was kept.
    QVERIFY(sql.exec("UPDATE status SET status = 'anders' WHERE id IN (2, 5)"));
    // The SQL above went past the model, which has to be read again to show the changed names.
    QVERIFY(m_window->project()->statusModel()->select());
    QVERIFY(plvRefuseWrite("UPDATE ON status WHEN OLD.id = 5", ending));
    // Cleared after the setup, so that only the dialog can set it again.
    g_projectModified = false;
    runDialog([&](PLVStatusDialog* dialog) {
        m_answerer->enqueue(QMessageBox::Ok);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("pbDefaultStatus")),
                          Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("pbClose")),
                          Qt::LeftButton);
    });
    QVERIFY2(m_answerer->boxes().last().text.contains("refused"),
             qPrintable(m_answerer->summary()));
    QCOMPARE(stored(2, "status").toString(), QStringLiteral("anders"));
    QCOMPARE(stored(5, "status").toString(), QStringLiteral("anders"));
    // The model is checked as well as the table: after the failure the list must not go on showing
    // a default name that was never stored.
    QCOMPARE(m_window->project()->statusModel()->valueById(2, "status").toString(),
             QStringLiteral("anders"));
    QVERIFY(!g_projectModified);
}

void TestPLVStatusDialog::colourPickChangesOnlyADifferentColour_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("modified");

    QTest::newRow("same colour") << 1 << "#f3752c" << "#f3752c" << false;
    // A new status stores its colour in upper case, the colour dialog names it in lower case.
    QTest::newRow("same colour of a user status") << 9 << "#859faf" << "#859FAF" << false;
    QTest::newRow("other colour") << 1 << "#00ff00" << "#00ff00" << true;
}

void TestPLVStatusDialog::colourPickChangesOnlyADifferentColour()
{
    QFETCH(int, id);
    QFETCH(QString, colour);
    QFETCH(QString, expected);
    QFETCH(bool, modified);

    // Added in each row, though only the row with id 9 uses it.
    addUserStatus("Eigener");
    g_projectModified = false;
    // Starts as true, so the rows that expect a clean model cannot pass when the lambda never ran.
    bool dirty = true;
    runDialog([&](PLVStatusDialog* dialog) {
        pickColour(dialog, id, QColor(colour));
        // Has to be read before the close button is clicked, because closing stores the pending
        // colour and leaves the model clean.
        dirty = m_window->project()->statusModel()->isDirty();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("pbClose")),
                          Qt::LeftButton);
    });
    QCOMPARE(dirty, modified);
    QCOMPARE(g_projectModified, modified);
    QCOMPARE(stored(id, "color").toString(), expected);
}

void TestPLVStatusDialog::pendingColourIsStoredHoweverTheDialogCloses_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("widthsStored");

    // The test compares only with "window" and "escape"; any other text means the button of the
    // form.
    QTest::newRow("Schließen") << "close button of the form" << true;
    QTest::newRow("window close button") << "window" << false;
    QTest::newRow("escape") << "escape" << false;
}

void TestPLVStatusDialog::pendingColourIsStoredHoweverTheDialogCloses()
{
    QFETCH(QString, how);
    QFETCH(bool, widthsStored);

    bool closed = false;
    runDialog([&](PLVStatusDialog* dialog) {
        pickColour(dialog, 3, QColor("#abcdef"));
        PLVTableView* view = table(dialog);
        // A changed width gives the dialog something to save. Only the close button is expected to
        // write the widths; the geometry is saved on each of the three ways.
        view->setColumnWidth(cell(dialog, 1, "color").column(), 77);
        if (how == "window")
            dialog->close();
        else if (how == "escape")
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("pbClose")),
                              Qt::LeftButton);
        // Noted inside the lambda, because runDialog rejects a dialog that is still open and would
        // hide the difference.
        closed = !dialog->isVisible();
    });
    QVERIFY(closed);
    QCOMPARE(stored(3, "color").toString(), QStringLiteral("#abcdef"));
    QVERIFY(!m_window->project()->statusModel()->isDirty());
    const QSettings settings;
    QVERIFY(settings.contains(PLVStatusDialog::GeometryKey));
    // The rows that expect no widths need settings that hold none when the test starts.
    QCOMPARE(settings.contains("TableView/status/ColumnWidths"), widthsStored);
}

void TestPLVStatusDialog::selectionAndPendingNameSurviveAHeaderSort()
{
    int currentId = -1;
    int selectedRows = 0;
    runDialog([&](PLVStatusDialog* dialog) {
        PLVTableView* view = table(dialog);
        typeIntoCell(dialog, 3, "Zzz zuletzt");
        // The selected row is not the renamed one, so the test can tell the selection following
        // its status from the selection following the edit.
        view->selectRow(cell(dialog, 6, "status").row());
        QHeaderView* header = view->horizontalHeader();
        const int column = cell(dialog, 1, "status").column();
        // Five pixels inside the section, since a press right on its edge would take hold of the
        // resize handle instead of sorting.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(header->sectionViewportPosition(column) + 5, 5));
        PLVSqlTableModel* model = m_window->project()->statusModel();
        // Looked up by id because sorting moves the rows: the current cell has to follow status 6
        // and not stay on its old row number.
        currentId = model->value(view->currentIndex().row(), "id").toInt();
        selectedRows = view->selectionModel()->selectedRows().size();
        // Sorted by name: the renamed status comes last one way or first the other.
        const int last = model->rowCount() - 1;
        QVERIFY(model->value(0, "id").toInt() == 3 || model->value(last, "id").toInt() == 3);
    });
    QCOMPARE(currentId, 6);
    QCOMPARE(selectedRows, 1);
    QCOMPARE(stored(3, "status").toString(), QStringLiteral("Zzz zuletzt"));
}

void TestPLVStatusDialog::failedIdDrawLeavesNoCurrentCellAndSkipsTheRestore()
{
    QSqlQuery sql(PLVProject::database());
    // With a default missing, the restore has to create a row, which takes a new id draw; the
    // changed name of status 1 only needs an update.
    QVERIFY(sql.exec("DELETE FROM status WHERE id = 4"));
    QVERIFY(sql.exec("UPDATE status SET status = 'anders' WHERE id = 1"));
    QVERIFY(m_window->project()->statusModel()->select());
    // Refuses each update of id_generator, so neither the add button nor the restore can add a
    // status, while updates of existing ones still work.
    QVERIFY(sql.exec("CREATE TRIGGER refuse_ids BEFORE UPDATE ON id_generator "
                     "BEGIN SELECT RAISE(ABORT, 'no ids'); END"));

    bool noCurrentCell = false;
    runDialog([&](PLVStatusDialog* dialog) {
        PLVTableView* view = table(dialog);
        QTest::mouseClick(view->findChild<QToolButton*>(QStringLiteral("addButton")),
                          Qt::LeftButton);
        // A current cell left behind would belong to an existing status, and the next typing could
        // rename that one.
        noCurrentCell = !view->currentIndex().isValid();
        // Queued after the add click, so that no box shown by the failed add can use up this
        // answer.
        m_answerer->enqueue(QMessageBox::Ok);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("pbDefaultStatus")),
                          Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("pbClose")),
                          Qt::LeftButton);
    });
    QVERIFY(noCurrentCell);
    // Seven are the eight defaults without status 4. Only that one is left out: status 1 has its
    // name back, and status 8, which comes after the gap, has its own name.
    QCOMPARE(storedCount("SELECT COUNT(*) FROM status"), 7);
    QCOMPARE(stored(1, "status").toString(), QStringLiteral("Offen, zu beseitigen"));
    QCOMPARE(stored(8, "status").toString(), QStringLiteral("Erledigt, streitig abgelehnt"));
}

void TestPLVStatusDialog::unusableStoredWidthsAndGeometryAreIgnored()
{
    QSettings settings;
    settings.setValue("TableView/status/ColumnWidths", QStringList{"0", "10", "300"});
    // Not data that QWidget::saveGeometry would write, so QWidget::restoreGeometry refuses it.
    settings.setValue(PLVStatusDialog::GeometryKey, QByteArray("no geometry"));
    int statusWidth = 0;
    int colorWidth = 0;
    runDialog([&](PLVStatusDialog* dialog) {
        PLVTableView* view = table(dialog);
        // The widths are read only after the first paint, when the view has its real size to share
        // out.
        QVERIFY(QTest::qWaitFor([view] { return view->paintedOnce(); }));
        statusWidth = view->columnWidth(cell(dialog, 1, "status").column());
        // With half and a fifth of the width, the name is 2.5 times as wide as the colour: 250 to
        // 100 in a view of 500. The limit of 20 used below lies above the stored 0 and 10, so
        // either of them taken over for the colour column would fail.
        colorWidth = view->columnWidth(cell(dialog, 1, "color").column());
    });
    // The preset shares: the name half of the width, the colour a fifth.
    QVERIFY2(statusWidth > 2 * colorWidth && colorWidth > 20,
             qPrintable(QStringLiteral("%1 %2").arg(statusWidth).arg(colorWidth)));
}

void TestPLVStatusDialog::tableHelpShowsOncePerMouseEntry()
{
    const QString help = PLVTooltips::instance()->text(163);
    QVERIFY(!help.isEmpty());
    bool first = false;
    bool hiddenOnSecond = false;
    bool again = false;
    QString text;
    runDialog([&](PLVStatusDialog* dialog) {
        PLVTableView* view = table(dialog);
        // Enter goes to the view, but the tooltip request goes to its viewport, the widget under
        // the mouse in a scroll area.
        auto enter = [view]() {
            QEvent event(QEvent::Enter);
            QApplication::sendEvent(view, &event);
        };
        auto requestTip = [view]() {
            const QPoint pos(10, 10);
            QHelpEvent event(QEvent::ToolTip, pos, view->viewport()->mapToGlobal(pos));
            QApplication::sendEvent(view->viewport(), &event);
        };
        enter();
        requestTip();
        first = QTest::qWaitFor([] { return QToolTip::isVisible(); });
        text = QToolTip::text();
        // A second request without a new Enter has to hide the tip, not show it again.
        requestTip();
        // QToolTip hides with a delay, so the state is waited for and not read at once.
        hiddenOnSecond = QTest::qWaitFor([] { return !QToolTip::isVisible(); });
        enter();
        requestTip();
        again = QTest::qWaitFor([] { return QToolTip::isVisible(); });
        // The tooltip belongs to the whole application and could otherwise still be visible in the
        // next test.
        QToolTip::hideText();
    });
    QVERIFY(first);
    QCOMPARE(text, help);
    QVERIFY(hiddenOnSecond);
    QVERIFY(again);
}

void TestPLVStatusDialog::enterInACellEndsOnlyTheEdit_data()
{
    QTest::addColumn<bool>("newStatus"); // else an existing one renamed
    QTest::addColumn<int>("key");

    // Return and the Enter key of the number pad have different key codes, and both have to end
    // the edit.
    QTest::newRow("new status, Return") << true << int(Qt::Key_Return);
    QTest::newRow("new status, Enter") << true << int(Qt::Key_Enter);
    QTest::newRow("renamed status, Return") << false << int(Qt::Key_Return);
}

// Enter after typing a name ends the edit and keeps the name; the dialog stays open until it is
// closed, and Enter outside an edit still closes it.
void TestPLVStatusDialog::enterInACellEndsOnlyTheEdit()
{
    QFETCH(bool, newStatus);
    QFETCH(int, key);

    bool openAfterEnter = false;
    bool editorClosed = false;
    QString shown;
    bool closedByEnter = false;
    runDialog([&](PLVStatusDialog* dialog) {
        PLVTableView* view = table(dialog);
        int id = 2;
        if (newStatus) {
            QTest::mouseClick(view->findChild<QToolButton*>(QStringLiteral("addButton")),
                              Qt::LeftButton);
            id = 9;
        } else {
            const QModelIndex index = cell(dialog, id, QStringLiteral("status"));
            view->setCurrentIndex(index);
            view->edit(index);
        }
        // Both branches leave the name cell as the current one with its editor open, so the rest
        // is the same for a new and a renamed status.
        auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(view->currentIndex()));
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, "Abnahme offen");
        QTest::keyClick(editor, static_cast<Qt::Key>(key));
        // Qt's item delegates finish an edit on Enter through a queued call. Without this the
        // editor could still be open below, and a dialog about to close could still look open.
        QApplication::processEvents();
        openAfterEnter = dialog->isVisible();
        editorClosed = view->indexWidget(cell(dialog, id, QStringLiteral("status"))) == nullptr;
        shown = cell(dialog, id, QStringLiteral("status")).data().toString();
        // The second key goes to the view with no editor open, which is the case where Enter may
        // close the dialog.
        view->setFocus();
        QTest::keyClick(view, static_cast<Qt::Key>(key));
        // The result tells an accepted dialog from a rejected one, and it is read before runDialog
        // could reject the dialog itself.
        closedByEnter = !dialog->isVisible() && dialog->result() == QDialog::Accepted;
    });
    QVERIFY(openAfterEnter);
    QVERIFY(editorClosed);
    QCOMPARE(shown, QStringLiteral("Abnahme offen"));
    QVERIFY(closedByEnter);
    QCOMPARE(stored(newStatus ? 9 : 2, "status").toString(), QStringLiteral("Abnahme offen"));
}

void TestPLVStatusDialog::openCellIsStoredByEveryWayOutButEscape_data()
{
    // The rows come from the shared helper and carry way, the route out of the dialog, and kept,
    // whether the typed name has to survive it.
    plvAddWaysOutWithOpenCell();
}

// A name typed into a cell whose editor is still open when the user leaves is stored by each way
// out, and a sort does not read it away.
void TestPLVStatusDialog::openCellIsStoredByEveryWayOutButEscape()
{
    QFETCH(QString, way);
    QFETCH(bool, kept);
    const QString before = stored(2, "status").toString();
    const QString text = QStringLiteral("Abnahme offen");
    QString shownAfterSort;
    runDialog([&](PLVStatusDialog* dialog) {
        PLVTableView* view = table(dialog);
        QLineEdit* editor = plvTypeIntoOpenCell(view, cell(dialog, 2, "status"), text);
        QVERIFY(editor);
        // The editor is still open here: unlike typeIntoCell, no Return was sent, so storing the
        // text is up to the way out.
        plvLeaveWithOpenCell(dialog, view, editor, way, cell(dialog, 2, "color").column());
        if (way == "sort")
            shownAfterSort = cell(dialog, 2, "status").data().toString();
    });
    if (way == "sort")
        QCOMPARE(shownAfterSort, text);
    QCOMPARE(stored(2, "status").toString(), kept ? text : before);
    // Holds for Escape as well: a dropped name must not stay behind as a pending change.
    QVERIFY(!m_window->project()->statusModel()->isDirty());
}

// A name that cannot be written is shown as the database reports it and stays in the list, no
// sort reads it away, and Schließen stores it once it can.
void TestPLVStatusDialog::nameThatCannotBeWrittenStaysOnScreen()
{
    const QString before = stored(2, "status").toString();
    QSqlQuery sql(PLVProject::database());
    // Refuses each update of status with a text containing "readonly", the word looked for in the
    // message box below.
    QVERIFY(sql.exec("CREATE TRIGGER read_only BEFORE UPDATE ON status "
                     "BEGIN SELECT RAISE(ABORT, 'attempt to write a readonly database'); END"));
    const QString text = QStringLiteral("Abnahme offen");
    int boxesAfterClose = 0;
    int boxesAfterSort = 0;
    bool openAfterClose = false;
    QString shown;
    bool closed = false;
    runDialog([&](PLVStatusDialog* dialog) {
        PLVTableView* view = table(dialog);
        typeIntoCell(dialog, 2, text);
        auto* close = dialog->findChild<QPushButton*>(QStringLiteral("pbClose"));
        QTest::mouseClick(close, Qt::LeftButton);
        boxesAfterClose = m_answerer->count();
        openAfterClose = dialog->isVisible();
        // The first row's id stands for the order of the list: if it is the same after the header
        // click, the refused sort has not reread the rows.
        const int firstRowId = m_window->project()->statusModel()->value(0, "id").toInt();
        plvClickHeaderSection(view, cell(dialog, 2, "status").column());
        boxesAfterSort = m_answerer->count();
        QCOMPARE(m_window->project()->statusModel()->value(0, "id").toInt(), firstRowId);
        shown = cell(dialog, 2, "status").data().toString();

        // From here on writes succeed, so the same button has to store the name still pending and
        // close the dialog.
        QVERIFY(QSqlQuery(PLVProject::database()).exec("DROP TRIGGER read_only"));
        QTest::mouseClick(close, Qt::LeftButton);
        closed = !dialog->isVisible();
    });
    // The count covers the typing and the first click on close together, so ending the edit must
    // not bring up a box of its own.
    QCOMPARE(boxesAfterClose, 1);
    QCOMPARE(m_answerer->boxes().first().icon, QMessageBox::Critical);
    QVERIFY2(m_answerer->boxes().first().text.contains("readonly"),
             qPrintable(m_answerer->summary()));
    QVERIFY(openAfterClose);
    // The header click tries to store the name first and fails again, which adds the second box.
    QCOMPARE(boxesAfterSort, 2);
    QCOMPARE(shown, text);
    QVERIFY(closed);
    // Still two: the last close went through without a message.
    QCOMPARE(m_answerer->count(), 2);
    QCOMPARE(stored(2, "status").toString(), text);
    // Guards the test itself: if the old name were the same as the typed one, the check above
    // would prove nothing.
    QVERIFY(before != text);
}

// The class has Q_OBJECT inside a .cpp file, so its generated moc code has to be included at the
// end.
PLV_REGISTER_TEST(TestPLVStatusDialog)
#include "TestPLVStatusDialog.moc"
