/*
 * Drives cell editors and cell painting through a real table view, with the project, the view and
 * a second line edit taken from one fixture that is set up and torn down around each run. A
 * typical test fills a project model, submits it, hands it to show(), opens an editor with
 * openEditor(), types, and commits by Return or by moving the focus to the other line edit. It
 * then compares the model's value, the modified flags and, for dates, the database itself. show()
 * has to come before openEditor() and indexOf(), which find columns by field name in the model it
 * remembers. Painting is judged from the pixels of single grabbed cells.
 */
#include "PLVCompleter.h"
#include "PLVCompleterLineEdit.h"
#include "PLVDateEdit.h"
#include "PLVGlobals.h"
#include "PLVItemDelegate.h"
#include "PLVMainWindow.h"
#include "PLVProject.h"
#include "PLVSpellCheckerCompleterTextEdit.h"
#include "PLVSqlTableModel.h"
#include "PLVTableTestSupport.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScopedPointer>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

// The cell editors and cell painting of the lists, driven through a real table view on a
// created project.
class TestPLVItemDelegate : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() and cleanup() around each test function and around each row of a
    // data-driven one, so rows do not see each other's edits.
    void init();
    void cleanup();

    void editorTypeChoosesTheEditor_data();
    void editorTypeChoosesTheEditor();
    void lineEditorMarksOnlyChanges();
    void escapeClosesWithoutWriting();
    void dateEditorCommitsDates_data();
    void dateEditorCommitsDates();
    void importedPhotoEditsMarkTheRow_data();
    void importedPhotoEditsMarkTheRow();
    void companyEditInSortedListMarksThatCompany();
    void committedTextIsLearnedBySuggestions();
    void suggestionHintKeepsTheEditorOpen();
    void spellCheckEditorCommitsPlainText();
    void otherModelsGetTheStandardEditor();
    void photoCountPaintsCameraOnlyWithPhotos();
    void highlightedCellsHaveMidlightBackground();

private:
    // The first argument is what the view displays, the second the model that knows the field
    // names. They differ only where a proxy sits between view and project model.
    void show(QAbstractItemModel* model, PLVSqlTableModel* projectModel);
    // Returns null if the cell opens no editor, which some tests expect. The view owns the
    // returned widget, so the pointer must not be used once the editor has closed.
    QWidget* openEditor(int row, const QString& field);
    // The row counts in the model the view displays, which behind a sorting proxy is not the row
    // of the project model.
    QModelIndex indexOf(int row, const QString& field) const;
    void typeInto(QWidget* editor, const QString& text);
    QImage cellImage(const QModelIndex& index);
    int addCompany(const QString& name);

    // Source of the project, view and line edit pointers below. init() copies them anew for each
    // run, because they belong to the fixture and not to this class.
    PLVTableFixture m_fixture;
    PLVProject* m_project = nullptr;
    PLVTableView* m_view = nullptr;
    QLineEdit* m_other = nullptr;
    // Set by show() and read by indexOf(). A test that installs its model without show() has to
    // build its indexes from that model directly.
    PLVSqlTableModel* m_projectModel = nullptr;
};

void TestPLVItemDelegate::init()
{
    // A failure here returns before the pointers are copied. Qt Test then skips the test function,
    // so no test runs with half a fixture.
    QVERIFY(m_fixture.setUp());
    m_project = m_fixture.project;
    m_view = m_fixture.view;
    m_other = m_fixture.other;
    // As the lists of the dialogs: no editor opens just by moving the current cell.
    m_view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
}

void TestPLVItemDelegate::cleanup()
{
    m_fixture.tearDown();
}

// Gives the view a model and remembers where to look up its fields. QVERIFY returns only from this
// helper: if the delegate is of another class, the test is marked as failed but the caller still
// continues.
void TestPLVItemDelegate::show(QAbstractItemModel* model, PLVSqlTableModel* projectModel)
{
    m_projectModel = projectModel;
    // The view installs the model's delegate itself.
    m_view->setModel(model);
    QVERIFY(qobject_cast<PLVItemDelegate*>(m_view->itemDelegate()));
    // One width for all columns makes the cell geometry independent of the contents, which matters
    // for the tests that look at pixels.
    for (int column = 0; column < model->columnCount(); ++column)
        m_view->setColumnWidth(column, 80);
}

// Takes the column number from the project model and uses it in the view's model. This also works
// through QSortFilterProxyModel, which reorders rows on sorting but leaves the columns in their
// source order.
QModelIndex TestPLVItemDelegate::indexOf(int row, const QString& field) const
{
    return m_view->model()->index(row, m_projectModel->fieldIndex(field));
}

// Opens the editor as a user would, with F2 on the current cell. The key acts on the current index
// of the focused view, so focus and current index have to be set first. While an editor is open,
// indexWidget() returns it; otherwise the result is null.
QWidget* TestPLVItemDelegate::openEditor(int row, const QString& field)
{
    const QModelIndex index = indexOf(row, field);
    m_view->setFocus();
    m_view->setCurrentIndex(index);
    QTest::keyClick(m_view, Qt::Key_F2);
    QApplication::processEvents();
    return m_view->indexWidget(index);
}

// In a line edit the old text is selected first, so typing replaces it; other widgets receive the
// keys at their cursor. An empty text sends no key at all and therefore cannot empty a field.
void TestPLVItemDelegate::typeInto(QWidget* editor, const QString& text)
{
    if (auto* lineEdit = qobject_cast<QLineEdit*>(editor))
        lineEdit->selectAll();
    QTest::keyClicks(editor, text);
}

// Appends a company and then overwrites its name. Nothing is submitted here, so a caller that
// needs the row in the database calls submitChanges() itself, after which the returned row number
// may no longer be the right one.
int TestPLVItemDelegate::addCompany(const QString& name)
{
    PLVSqlTableModel* companies = m_project->companyModel();
    const int row = m_project->appendCompany(QStringLiteral("Maurer"));
    companies->setValue(row, "company", name);
    return row;
}

void TestPLVItemDelegate::editorTypeChoosesTheEditor_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("editorClass"); // empty: the cell opens no editor

    QTest::newRow("status name: line edit") << "status" << "status" << "QLineEdit";
    QTest::newRow("status type: none") << "status" << "type" << "";
    // No special editor is expected here: for an integer value Qt's own editor factory supplies a
    // QSpinBox.
    QTest::newRow("status position: standard") << "status" << "pos" << "QSpinBox";
    QTest::newRow("defect date: date edit") << "defect" << "correction_date" << "PLVDateEdit";
    QTest::newRow("defect photo count: none") << "defect" << "image_cnt" << "";
    QTest::newRow("defect reduction: none") << "defect" << "reduction" << "";
    QTest::newRow("plan name: completer") << "plan_info" << "plan_name"
                                          << "PLVCompleterLineEdit";
    QTest::newRow("plan date: date edit") << "plan_info" << "date" << "PLVDateEdit";
    QTest::newRow("photo caption: line edit") << "photo_info" << "caption" << "QLineEdit";
    QTest::newRow("photo comment: completer") << "photo_info" << "comment"
                                              << "PLVCompleterLineEdit";
    QTest::newRow("photo date: date edit") << "photo_info" << "date" << "PLVDateEdit";
    QTest::newRow("company city: line edit") << "company" << "city" << "QLineEdit";
}

// Opens the first cell of the given field and compares the editor's class by its exact name, so a
// subclass of the expected editor does not pass either. All tables are filled on each run, because
// the data row decides only later which one is shown.
void TestPLVItemDelegate::editorTypeChoosesTheEditor()
{
    QFETCH(QString, table);
    QFETCH(QString, field);
    QFETCH(QString, editorClass);

    const int defect = m_project->appendDefect();
    QVERIFY(m_project->defectModel()->submitChanges());
    // The id is read after the submission, and the photo below is attached to the defect through
    // it.
    const int defectId = m_project->defectModel()->value(defect, "id").toInt();
    m_project->appendPlanInfo(0, "EG", "a", QDate(2024, 2, 1));
    QVERIFY(m_project->planInfoModel()->submitChanges());
    m_project->appendPhotoInfo(defectId, QDate(2024, 2, 1), "Riss", "", 0, -1);
    QVERIFY(m_project->photoInfoModel()->submitChanges());
    addCompany("Bau GmbH");

    // The status model needs no row from this test, because a created project already has
    // statuses. The other tables get theirs above, so row 0 exists in each of them.
    const QHash<QString, PLVSqlTableModel*> models{{"defect", m_project->defectModel()},
                                                   {"plan_info", m_project->planInfoModel()},
                                                   {"photo_info", m_project->photoInfoModel()},
                                                   {"status", m_project->statusModel()},
                                                   {"company", m_project->companyModel()}};
    show(models.value(table), models.value(table));
    QWidget* editor = openEditor(0, field);
    if (editorClass.isEmpty()) {
        QVERIFY(!editor);
        return;
    }
    QVERIFY(editor);
    QCOMPARE(QString::fromLatin1(editor->metaObject()->className()), editorClass);
    if (auto* lineEdit = qobject_cast<QLineEdit*>(editor)) {
        // True for the plain and the date editor. Those must come without a frame and take focus
        // by click and Tab, while the completer line edit keeps its frame.
        const bool ownEditor = editorClass != QLatin1String("PLVCompleterLineEdit");
        QCOMPARE(lineEdit->hasFrame(), !ownEditor);
        if (ownEditor)
            QCOMPARE(lineEdit->focusPolicy(), Qt::StrongFocus);
    }
    if (auto* completing = qobject_cast<PLVCompleterLineEdit*>(editor)) {
        // Suggestions live under the table's display name and the column's header title.
        QVERIFY(completing->completer());
        QCOMPARE(completing->completer()->tableName(), m_projectModel->objectName());
        QCOMPARE(completing->completer()->fieldName(),
                 m_projectModel->headerData(m_projectModel->fieldIndex(field), Qt::Horizontal)
                     .toString());
        QCOMPARE(completing->completer()->columnId(), m_projectModel->fieldIndex(field));
    }
}

// Commits twice: first the unchanged text with Return, then a new one by leaving the field. The
// unchanged commit must close the editor without setting the project's modified flag, and it has
// to come first, since the second commit sets that flag.
void TestPLVItemDelegate::lineEditorMarksOnlyChanges()
{
    PLVSqlTableModel* statuses = m_project->statusModel();
    show(statuses, statuses);
    const QString name = statuses->value(0, "status").toString();

    QWidget* editor = openEditor(0, "status");
    QCOMPARE(qobject_cast<QLineEdit*>(editor)->text(), name);
    QTest::keyClick(editor, Qt::Key_Return);
    // Qt's delegates let the editor handle Return first and commit and close through a queued
    // call, so the events have to run before the result is checked.
    QApplication::processEvents();
    QVERIFY(!m_view->indexWidget(indexOf(0, "status")));
    QVERIFY(!g_projectModified);
    QCOMPARE(statuses->value(0, "status").toString(), name);

    // The first editor is closed by now, so a new pointer is fetched instead of using the old one
    // again.
    editor = openEditor(0, "status");
    typeInto(editor, "Neu");
    // Leaving the field commits as well.
    m_other->setFocus();
    QApplication::processEvents();
    QVERIFY(g_projectModified);
    QCOMPARE(statuses->value(0, "status").toString(), QStringLiteral("Neu"));
}

// Types a text that differs from the stored name and then gives up. Had it been committed by
// mistake, both the value and the modified flag would show it.
void TestPLVItemDelegate::escapeClosesWithoutWriting()
{
    PLVSqlTableModel* statuses = m_project->statusModel();
    show(statuses, statuses);
    const QString name = statuses->value(1, "status").toString();
    QWidget* editor = openEditor(1, "status");
    typeInto(editor, "Verworfen");
    QTest::keyClick(editor, Qt::Key_Escape);
    QApplication::processEvents();
    QVERIFY(!m_view->indexWidget(indexOf(1, "status")));
    QCOMPARE(statuses->value(1, "status").toString(), name);
    QVERIFY(!g_projectModified);
}

void TestPLVItemDelegate::dateEditorCommitsDates_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("stored"); // null: stored as NULL
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("warnings");

    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale spanish(QLocale::Spanish, QLocale::Spain);
    // 3 March reads the same in day-month and month-day order. Only the typed dates separate the
    // two orders: 17 cannot be a month, so 11/17/2025 has to be read the American way and
    // 17/11/2025 the Spanish way.
    QTest::newRow("German, unchanged") << german << "03.03.2024" << "03.03.2024"
                                       << QDate(2024, 3, 3) << false << 0;
    QTest::newRow("German, new date") << german << "03.03.2024" << "17.11.2025"
                                      << QDate(2025, 11, 17) << true << 0;
    QTest::newRow("US, new date") << us << "03/03/2024" << "11/17/2025" << QDate(2025, 11, 17)
                                  << true << 0;
    QTest::newRow("Spanish, new date") << spanish << "03/03/2024" << "17/11/2025"
                                       << QDate(2025, 11, 17) << true << 0;
    // Emptying the field is a valid change: the old date gives way to NULL and no warning appears.
    QTest::newRow("emptied") << german << "03.03.2024" << "" << QDate() << true << 0;
    // There is no month 13. The text is not kept and the old date does not come back: NULL is
    // stored, the project counts as modified and one warning is shown.
    QTest::newRow("bad text stores no date") << german << "03.03.2024" << "17.13.2025"
                                             << QDate() << true << 1;
}

void TestPLVItemDelegate::dateEditorCommitsDates()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QDate, stored);
    QFETCH(bool, modified);
    QFETCH(int, warnings);
    // Has to be set before the editor opens, because both the text it shows and the text typed
    // into it follow this locale's date format.
    QLocale::setDefault(locale);
    // Created before the edit, so that it is already in place when the warning about a bad date
    // comes up during the commit.
    PLVMessageBoxAnswerer answerer;

    PLVSqlTableModel* defects = m_project->defectModel();
    const int row = m_project->appendDefect();
    QVERIFY(defects->setValue(row, "correction_date", QDate(2024, 3, 3)));
    QVERIFY(defects->submitChanges());
    // Cleared after the preparation, so that the flag checked below can only come from the edit
    // itself.
    g_projectModified = false;
    show(defects, defects);

    auto* editor = qobject_cast<PLVDateEdit*>(openEditor(row, "correction_date"));
    QVERIFY(editor);
    QCOMPARE(editor->text(), shown);
    editor->selectAll();
    // keyClicks() with an empty text would leave the selected date in place, so the selection is
    // removed with the Delete key.
    if (typed.isEmpty())
        QTest::keyClick(editor, Qt::Key_Delete);
    else
        QTest::keyClicks(editor, typed);
    m_other->setFocus();
    QApplication::processEvents();
    QVERIFY(!m_view->indexWidget(indexOf(row, "correction_date")));
    QCOMPARE(g_projectModified, modified);
    // The edit is written out and read back with SQL, which shows what the database holds and not
    // what the model makes of it. No WHERE clause is needed, as the test adds just one defect.
    QVERIFY(defects->submitChanges());
    QSqlQuery query(PLVProject::database());
    QVERIFY(query.exec("SELECT correction_date FROM defect"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toDate(), stored);
    // toDate() gives a null date for NULL and for unreadable text alike. This second comparison
    // makes sure that a missing date is really stored as NULL.
    QCOMPARE(query.value(0).isNull(), stored.isNull());
    // Waits for the count, since the message box may come up only after the commit has returned to
    // the event loop.
    QTRY_COMPARE(answerer.count(), warnings);
}

void TestPLVItemDelegate::importedPhotoEditsMarkTheRow_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("changed");

    QTest::newRow("caption unchanged") << "caption" << "Riss" << false;
    QTest::newRow("caption changed") << "caption" << "Riss im Putz" << true;
    // The photo is created with 1 February 2024, so typing 01.02.2024 is an edit without a change.
    QTest::newRow("date unchanged") << "date" << "01.02.2024" << false;
    QTest::newRow("date changed") << "date" << "02.02.2024" << true;
}

// Commits a caption or date with Return and checks that the row's velbrin_data_modified and the
// project's modified flag agree: both are set if the value changed, and neither is if the same
// text was typed again.
void TestPLVItemDelegate::importedPhotoEditsMarkTheRow()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(bool, changed);

    PLVSqlTableModel* photos = m_project->photoInfoModel();
    const int row = m_project->appendPhotoInfo(1, QDate(2024, 2, 1), "Riss", "", 0, 55);
    QVERIFY(photos->submitChanges());
    show(photos, photos);

    QWidget* editor = openEditor(row, field);
    typeInto(editor, typed);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    QCOMPARE(photos->value(row, "velbrin_data_modified").toInt(), changed ? 1 : 0);
    // A changed caption or date must be saved: closing the project asks for it.
    QCOMPARE(g_projectModified, changed);
    QVERIFY(photos->submitChanges());
    // The date comes back as text in the form it was typed, such as 02.02.2024. A QDate turned
    // into a string would read 2024-02-02 and fail.
    if (field == QLatin1String("caption"))
        QCOMPARE(photos->value(row, "caption").toString(), typed);
    else
        QCOMPARE(photos->value(row, "date").toString(), typed);
}

// Edits through a sorting proxy, where the row in the view and the row in the company model can
// differ. The value and the mark must land on the company that was shown, and company edits set
// companyDataModified instead of the project's flag.
void TestPLVItemDelegate::companyEditInSortedListMarksThatCompany()
{
    PLVSqlTableModel* companies = m_project->companyModel();
    addCompany("Zeta Bau");
    addCompany("Alpha Bau");
    QVERIFY(companies->submitChanges());
    // Cleared after the two companies are added, so that only the edit below can set it.
    m_project->companyDataModified = false;

    QSortFilterProxyModel proxy;
    proxy.setSourceModel(companies);
    proxy.sort(companies->fieldIndex("company"), Qt::AscendingOrder);
    show(&proxy, companies);
    QCOMPARE(proxy.data(indexOf(0, "company")).toString(), QStringLiteral("Alpha Bau"));

    QWidget* editor = openEditor(0, "city");
    typeInto(editor, "Ulm");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    QVERIFY(m_project->companyDataModified);
    QVERIFY(!g_projectModified);
    // Looks up where Alpha Bau stands in the source model, since the proxy's row 0 says nothing
    // about that. With exactly two companies, 1 - alpha is the other one: 0 gives 1 and 1 gives 0.
    const int alpha = companies->value(0, "company").toString() == QLatin1String("Alpha Bau")
                          ? 0 : 1;
    QCOMPARE(companies->value(alpha, "city").toString(), QStringLiteral("Ulm"));
    QCOMPARE(companies->value(alpha, "modified").toInt(), 1);
    QCOMPARE(companies->value(1 - alpha, "modified").toInt(), 0);
}

void TestPLVItemDelegate::committedTextIsLearnedBySuggestions()
{
    PLVSqlTableModel* plans = m_project->planInfoModel();
    const int row = m_project->appendPlanInfo(0, "EG", "a", QDate(2024, 2, 1));
    QVERIFY(plans->submitChanges());
    show(plans, plans);

    QWidget* editor = openEditor(row, "plan_name");
    typeInto(editor, "Dachgeschoss");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    // Waits for the completer editor to close, which may take more than one pass of the event
    // loop.
    QTRY_VERIFY(!m_view->indexWidget(indexOf(row, "plan_name")));
    QCOMPARE(plans->value(row, "plan_name").toString(), QStringLiteral("Dachgeschoss"));
    QVERIFY(g_projectModified);

    const int column = plans->fieldIndex("plan_name");
    // A second completer with the same table, column title and column number as the editor's. It
    // has to find the new text in what was stored, so the check does not depend on the editor's
    // own list.
    PLVCompleter stored(plans->objectName(), plans->tableId,
                        plans->headerData(column, Qt::Horizontal).toString(), column, nullptr);
    QVERIFY2(stored.values().contains(QStringLiteral("Dachgeschoss")),
             qPrintable(stored.values().join(", ")));
}

// Clicking the completer button without any suggestions brings up a message box. That box takes
// the focus from the editor, which normally commits and closes it; here the editor must stay open,
// with the typed text not yet written.
void TestPLVItemDelegate::suggestionHintKeepsTheEditorOpen()
{
    PLVSqlTableModel* plans = m_project->planInfoModel();
    const int row = m_project->appendPlanInfo(0, "EG", "a", QDate(2024, 2, 1));
    QVERIFY(plans->submitChanges());
    show(plans, plans);

    auto* editor = qobject_cast<PLVCompleterLineEdit*>(openEditor(row, "plan_index"));
    QVERIFY(editor && editor->completer());
    if (!editor->completer()->values().isEmpty())
        QSKIP("The index column has built-in suggestions");
    typeInto(editor, "b");
    PLVMessageBoxAnswerer answerer(QMessageBox::Cancel);
    bool openWhileShown = false;
    // Registered before the click, because mouseClick() returns only after the modal box is
    // closed. The callback runs while the box is up and notes whether the cell still holds the
    // same editor.
    plvWhenModalShown([&](QWidget*) {
        openWhileShown = m_view->indexWidget(indexOf(row, "plan_index")) == editor;
    });
    QTest::mouseClick(editor->completerButton(), Qt::LeftButton);
    QCOMPARE(answerer.count(), 1);
    QVERIFY(openWhileShown);
    QApplication::processEvents();
    QCOMPARE(m_view->indexWidget(indexOf(row, "plan_index")), editor);
    // The editor contains "b", but the model still has "a": nothing was committed on the way.
    QCOMPARE(plans->value(row, "plan_index").toString(), QStringLiteral("a"));
}

void TestPLVItemDelegate::spellCheckEditorCommitsPlainText()
{
    PLVSqlTableModel* defects = m_project->defectModel();
    const int row = m_project->appendDefect();
    defects->setValue(row, "description", "Riss");
    QVERIFY(defects->submitChanges());
    show(defects, defects);
    auto* delegate = qobject_cast<PLVItemDelegate*>(m_view->itemDelegate());
    // The type can be set only after show(), as the delegate to change is the one the view
    // installs together with the model.
    delegate->setColumnEditorType(defects->fieldIndex("description"),
                                  PLVItemDelegate::SpellCheckEditor);

    auto* editor = qobject_cast<PLVSpellCheckerCompleterTextEdit*>(openEditor(row, "description"));
    QVERIFY(editor);
    QCOMPARE(editor->toPlainText(), QStringLiteral("Riss"));
    QVERIFY(editor->completer());
    // The cursor goes to the end so that the typed text is appended: "Riss" and " im Putz" give
    // "Riss im Putz".
    editor->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor, " im Putz");
    m_other->setFocus();
    QApplication::processEvents();
    QCOMPARE(defects->value(row, "description").toString(), QStringLiteral("Riss im Putz"));
    QVERIFY(g_projectModified);
}

// With a model that is no PLVSqlTableModel the delegate's column types do not apply. Column 0 is
// set to LineEditor, yet its integer 5 opens the QSpinBox Qt uses by default.
void TestPLVItemDelegate::otherModelsGetTheStandardEditor()
{
    QStandardItemModel model(1, 2);
    model.setData(model.index(0, 0), 5);
    PLVItemDelegate delegate;
    delegate.setColumnEditorType(0, PLVItemDelegate::LineEditor);
    delegate.setColumnEditorType(1, PLVItemDelegate::PhotoCountCell);
    m_view->setModel(&model);
    // Set after the model, so that a delegate installed along with a model cannot replace this
    // one.
    m_view->setItemDelegate(&delegate);
    m_view->setCurrentIndex(model.index(0, 0));
    m_view->setFocus();
    QTest::keyClick(m_view, Qt::Key_F2);
    QVERIFY(qobject_cast<QSpinBox*>(m_view->indexWidget(model.index(0, 0))));
    // Model and delegate are local objects which the view does not own, so they are detached
    // before they go out of scope.
    m_view->setModel(nullptr);
    m_view->setItemDelegate(nullptr);
}

// Paints the viewport at once and grabs one cell. The rectangle loses one pixel at the left and
// top and two at the right and bottom, which keeps grid lines and neighbouring cells out of the
// picture.
QImage TestPLVItemDelegate::cellImage(const QModelIndex& index)
{
    m_view->viewport()->repaint();
    const QRect rect = m_view->visualRect(index).adjusted(1, 1, -2, -2);
    return m_view->viewport()->grab(rect).toImage();
}

namespace {
// Compares each pixel with the top left one. An image without pixels counts as uniform.
bool isUniform(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
    return true;
}

// Global because a Qt message handler is a plain function and cannot carry an object of its own.
QStringList g_paintWarnings;
void collectPaintWarnings(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (text.startsWith(QLatin1String("QPainter::")))
        g_paintWarnings << text;
}

// The camera is drawn in blue-grey; text in neutral grey.
bool hasCameraColour(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Neutral grey has equal red and blue, so a difference above 20 means a blue tint, and
            // the limit of 200 leaves out pale blue backgrounds. Red 100 with blue 150 counts;
            // grey 120 does not, nor does a light blue with blue 230.
            if (c.blue() - c.red() > 20 && c.blue() < 200)
                return true;
        }
    return false;
}
}

void TestPLVItemDelegate::photoCountPaintsCameraOnlyWithPhotos()
{
    PLVSqlTableModel* defects = m_project->defectModel();
    const int noneId = defects->value(m_project->appendDefect(), "id").toInt();
    const int threeId = defects->value(m_project->appendDefect(), "id").toInt();
    defects->setValueById(noneId, "image_cnt", 0);
    defects->setValueById(threeId, "image_cnt", 3);
    QVERIFY(defects->submitChanges());
    // The submission reads the rows again, in the table's order.
    const int none = defects->rowForId(noneId);
    const int three = defects->rowForId(threeId);
    show(defects, defects);
    m_view->setColumnWidth(defects->fieldIndex("image_cnt"), 60);
    // Moves the current cell to another column and clears the selection, so that neither a focus
    // frame nor a highlight colours the cells under test.
    m_view->setCurrentIndex(indexOf(0, "number"));
    m_view->clearSelection();

    QVERIFY(isUniform(cellImage(indexOf(none, "image_cnt"))));
    const QImage withPhotos = cellImage(indexOf(three, "image_cnt"));
    QVERIFY(!isUniform(withPhotos));
    // The number alone would already make the cell non-uniform; only the colour proves that the
    // camera is drawn.
    QVERIFY(hasCameraColour(withPhotos));

    // Selected, or in a disabled list, the empty cell draws no camera either, not even one made
    // from an empty picture.
    g_paintWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectPaintWarnings);
    m_view->selectionModel()->select(indexOf(none, "image_cnt"),
                                     QItemSelectionModel::ClearAndSelect);
    const QImage selected = cellImage(indexOf(none, "image_cnt"));
    m_view->setEnabled(false);
    const QImage disabled = cellImage(indexOf(none, "image_cnt"));
    m_view->setEnabled(true);
    // The previous handler is restored before the checks below, because a failing QVERIFY leaves
    // the function at once and would otherwise leave the collecting handler installed.
    qInstallMessageHandler(previous);
    QVERIFY2(g_paintWarnings.isEmpty(), qPrintable(g_paintWarnings.join('\n')));
    QVERIFY(isUniform(selected));
    QVERIFY(isUniform(disabled));
}

// Compares two cells of the same row: "type" must have the palette's Midlight colour as background
// and "status" must not. The current cell is in row 0 and the selection is cleared, so row 1 shows
// its plain background.
void TestPLVItemDelegate::highlightedCellsHaveMidlightBackground()
{
    PLVSqlTableModel* statuses = m_project->statusModel();
    show(statuses, statuses);
    // The extra height leaves free background below the text, where the pixel two columns in from
    // the left and near the bottom edge is read.
    m_view->setRowHeight(1, 40);
    m_view->setCurrentIndex(indexOf(0, "status"));
    m_view->clearSelection();
    const QPalette palette = m_view->palette();
    // Both colour groups are accepted, as it depends on the desktop whether the test window is
    // active.
    const QList<QRgb> midlight{palette.color(QPalette::Active, QPalette::Midlight).rgb(),
                               palette.color(QPalette::Inactive, QPalette::Midlight).rgb()};
    const QImage type = cellImage(indexOf(1, "type"));
    QVERIFY(midlight.contains(type.pixel(2, type.height() - 2)));
    const QImage name = cellImage(indexOf(1, "status"));
    QVERIFY(!midlight.contains(name.pixel(2, name.height() - 2)));
}

PLV_REGISTER_TEST(TestPLVItemDelegate)
#include "TestPLVItemDelegate.moc"
