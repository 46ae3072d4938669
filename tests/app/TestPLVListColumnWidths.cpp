/*
 * Opens the program's list dialogs on a filled project in several languages and measures the lists
 * as they are laid out: header texts against the room the style leaves them, cells against the
 * column width. A test sets the language, makes the main window, fills its project and then calls
 * showDialog, which returns once the list is ready to be measured. The lookup and measuring
 * helpers take project tables and plain tables alike, so one test body serves different dialogs.
 * Window, dialog and defect id are members shared by the helpers, and the dialog has to be deleted
 * before its window.
 */
#include "PLVCompanyImportDBDialog.h"
#include "PLVCompleterDialog.h"
#include "PLVCompleterModel.h"
#include "PLVGlobals.h"
#include "PLVMasterDataDialog.h"
#include "PLVPhotoInfoDialog.h"
#include "PLVPlanInfoDialog.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVStatusDialog.h"
#include "PLVTableView.h"
#include "PLVTestHelper.h"
#include "PLVTestDiaryFile.h"
#include "PLVTestMainWindow.h"
#include "PLVTestPictures.h"
#include "PLVTestLanguage.h"
#include "PLVTestRegistry.h"

#include <QDate>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSqlRecord>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

// The lists of the program's dialogs in this system's fonts and in every language: dates, the
// texts of fixed columns and headers shown in full, where the dialog opens and when it is made
// as small as it goes.
class TestPLVListColumnWidths : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void columnsShowTheirTextsInFull_data();
    void columnsShowTheirTextsInFull();
    void firstRowLeavesEveryColumnInFull_data();
    void firstRowLeavesEveryColumnInFull();
    void companiesEnteredInTheListAreShownInFull_data();
    void companiesEnteredInTheListAreShownInFull();

private:
    void setLanguage(const QString& language);
    void addDefect();
    void addContents();
    // The first row of the window's list (a photo of the defect, a plan, a company).
    void addRowOf(const QString& window);
    QDialog* openDialog(const QString& window);
    // The settings a German run leaves after opening the window's dialog and closing it by its
    // button, which stores the list's widths.
    QMap<QString, QVariant> settingsStoredInGerman(const QString& window);
    // Opens the window's dialog (first at half as wide again as it opens: wide) and waits until
    // its list has been fitted and painted.
    bool showDialog(const QString& window, bool wide = false);
    static QTableView* tableOf(QDialog* dialog);
    static int columnOf(QTableView* view, const QString& field);
    static bool headerTextFits(QTableView* view, int column);
    static bool contentFits(QTableView* view, int column);

    // Kept for the whole run of the class, so the picture written for one row is found again by
    // later ones.
    QTemporaryDir m_dir;
    std::unique_ptr<PLVTestMainWindow> m_window;
    // Declared after m_window, so that destruction in reverse order takes the dialog first, as
    // cleanup does.
    std::unique_ptr<QDialog> m_dialog;
    PLVTestLanguage m_language;
    // Set by addDefect, which has to run before a photo is added or the photo or plan dialog is
    // opened. The company list does without it.
    int m_defectId = -1;
};

void TestPLVListColumnWidths::init()
{
    g_tooltipsActive = false;
}

void TestPLVListColumnWidths::cleanup()
{
    // The dialog is created with the window as its parent. Deleting the window first would delete
    // the dialog too and leave m_dialog to delete it a second time.
    m_dialog.reset();
    m_window.reset();
    m_language.reset();
}

void TestPLVListColumnWidths::setLanguage(const QString& language)
{
    QVERIFY(m_language.set(language));
}

void TestPLVListColumnWidths::addDefect()
{
    PLVProject* project = m_window->project();
    const int row = project->appendDefect();
    QVERIFY(row >= 0);
    // The id is kept and not the row, because photos and dialogs are tied to the defect by its id.
    m_defectId = project->defectModel()->value(row, "id").toInt();
    QVERIFY(project->defectModel()->submitChanges(true));
}

// A defect with a photo, a plan, both dated the widest date of the year, a user status beside
// the default ones, a company with postal code and phone numbers.
void TestPLVListColumnWidths::addContents()
{
    // Comes first because the photo added below belongs to this defect.
    addDefect();
    PLVProject* project = m_window->project();
    for (const char* window : {"photo list", "plan list", "company list"})
        addRowOf(window);
    QVERIFY(project->appendStatus("Eigener", "#123456", 2, 0) >= 0);
    QVERIFY(project->statusModel()->submitChanges(true));
}

// A name that is neither the photo nor the plan list falls through to the company row, so a new
// kind of list needs its own branch above that part.
void TestPLVListColumnWidths::addRowOf(const QString& window)
{
    PLVProject* project = m_window->project();
    // Day and month both take two digits, so the text is not shorter in a format that leaves out
    // leading zeros.
    const QDate widest(2028, 12, 28);
    const QString picture = m_dir.filePath("picture.jpg");
    if (!QFile::exists(picture))
        QVERIFY(PLVTestPictures::writeFile(
            picture, PLVTestPictures::jpeg(PLVTestPictures::quarters({64, 48}))));
    if (window == "photo list") {
        // The image is stored first because the photo row refers to it by id. The plan below
        // follows the same order.
        const int imageId = project->createImageFromFile(picture);
        QVERIFY(imageId > 0);
        QVERIFY(project->appendPhotoInfo(m_defectId, widest, "Foto", "Kommentar", imageId, -1)
                >= 0);
        QVERIFY(project->photoInfoModel()->submitChanges());
        return;
    }
    if (window == "plan list") {
        const int planId = project->storePlanFromFile(picture, 64, false, 0);
        QVERIFY(planId > 0);
        QVERIFY(project->appendPlanInfo(planId, "EG", "a", widest) >= 0);
        QVERIFY(project->planInfoModel()->submitChanges(true));
        return;
    }
    PLVSqlTableModel* companies = project->companyModel();
    const int company = project->appendCompany("Maler");
    QVERIFY(company >= 0);
    // These are the columns whose cells the tests measure, besides the company name. Left empty,
    // they would fit at nearly any width and the check would prove little.
    companies->setValue(company, "company", "Falkmer Bau");
    companies->setValue(company, "plz", "10115");
    companies->setValue(company, "telephone", "030 12345678");
    companies->setValue(company, "telefax", "030 12345679");
    companies->setValue(company, "mobile", "0170 1234567");
    QVERIFY(companies->submitChanges(true));
}

// The dialogs need different preparation after construction, which is done here so that showDialog
// can treat them alike. The caller owns the result. An unknown name gives null, which showDialog
// reports as false.
QDialog* TestPLVListColumnWidths::openDialog(const QString& window)
{
    PLVProject* project = m_window->project();
    if (window == "photo list") {
        auto* dialog = new PLVPhotoInfoDialog(project, m_defectId, m_window.get());
        dialog->init();
        return dialog;
    }
    if (window == "plan list") {
        auto* dialog = new PLVPlanInfoDialog(project, m_defectId, m_window.get());
        dialog->init();
        return dialog;
    }
    if (window == "status list") {
        auto* dialog = new PLVStatusDialog(project, m_window.get());
        dialog->prepareTable();
        return dialog;
    }
    if (window == "company list") {
        auto* dialog = new PLVMasterDataDialog(project, m_window.get());
        dialog->initContents();
        // The list must be on the tab in front: showDialog waits until it has been painted, and a
        // list on a hidden tab is not painted.
        dialog->setCurrentTab(1);
        return dialog;
    }
    if (window == "completion lists")
        return new PLVCompleterDialog(m_window.get());
    if (window == "company import") {
        const QString path = m_dir.filePath("diary.vb2");
        {
            // The inner block ends the life of this object before the dialog loads the same file.
            PLVTestDiaryFile diary(path);
            PLVTestDiaryFile::Company entry;
            entry.id = 1;
            entry.fields = QStringList{"Maler",      "Anna",   "Falkmer", "Falkmer Bau",
                                       "Hauptstr. 1", "88212", "Ravensburg", "0751 1",
                                       "0751 2",     "0170 3", "info@falkmer-bau.de"};
            entry.pos = 1;
            // QVERIFY contains a bare return, which does not suit a function with a result, so
            // failures are logged as warnings here and below.
            if (!diary.add(entry))
                qWarning("%s", qPrintable(diary.lastError()));
        }
        auto* dialog = new PLVCompanyImportDBDialog(project, m_window.get());
        if (dialog->loadImportDatabase(path, PLVCompanyImportDBDialog::SourceVelbrinFile) != 0)
            qWarning("The diary file was not loaded.");
        return dialog;
    }
    return nullptr;
}

// Plays a whole session with a window of its own: fill the project, open the dialog, close it by
// its button, copy the settings. It sets no language itself, so it has to be called before
// setLanguage. If a step fails the map stays empty, which the callers check.
QMap<QString, QVariant> TestPLVListColumnWidths::settingsStoredInGerman(const QString& window)
{
    QMap<QString, QVariant> stored;
    m_window.reset(new PLVTestMainWindow);
    addContents();
    auto* german = showDialog(window) ? qobject_cast<PLVTableView*>(tableOf(m_dialog.get()))
                                      : nullptr;
    auto* close = m_dialog ? m_dialog->findChild<QPushButton*>("pbClose") : nullptr;
    // Dialogs without a pbClose button are closed by pbCancel instead.
    if (!close && m_dialog)
        close = m_dialog->findChild<QPushButton*>("pbCancel");
    if (german && close) {
        QTest::mouseClick(close, Qt::LeftButton);
        QSettings settings;
        // The copy is made only if the click really closed the dialog and the list's widths are
        // among the settings. Otherwise the later run would test nothing stored.
        if (!m_dialog->isVisible() && settings.contains(german->columnWidthsKey())) {
            // All settings are taken, not just the widths, so whatever else the session left, such
            // as a window size, is carried over with them.
            for (const QString& key : settings.allKeys())
                stored.insert(key, settings.value(key));
        }
    }
    // Both go before the caller switches the language and makes its own window, in the same order
    // as in cleanup.
    m_dialog.reset();
    m_window.reset();
    return stored;
}

bool TestPLVListColumnWidths::showDialog(const QString& window, bool wide)
{
    m_dialog.reset(openDialog(window));
    if (!m_dialog)
        return false;
    if (wide) {
        // A dialog not yet shown may be narrower than its contents need, so the larger of the two
        // widths is the base. With a width of 640 and a hint of 800, the dialog is opened 1200
        // wide.
        const int width = qMax(m_dialog->width(), m_dialog->minimumSizeHint().width());
        m_dialog->resize(width * 3 / 2, m_dialog->height());
    }
    m_dialog->show();
    if (!QTest::qWaitForWindowExposed(m_dialog.get()))
        return false;
    QTableView* view = tableOf(m_dialog.get());
    auto* projectView = qobject_cast<PLVTableView*>(view);
    // Without a known table the result is false. A plain table counts as ready once the dialog is
    // exposed. A PLVTableView must also have been painted and have no fitting pending, or the
    // widths read next could still change.
    return view
        && (!projectView || QTest::qWaitFor([projectView]() {
                return projectView->paintedOnce() && !projectView->fitColumnsPending;
            }));
}

QTableView* TestPLVListColumnWidths::tableOf(QDialog* dialog)
{
    // The object name is enough to find the list at any depth in the dialog, so callers need not
    // say which dialog is open. The list of a new dialog must be added here, or showDialog returns
    // false for it.
    for (const char* name : {"tvImageInfo", "tvPlanInfo", "tvStatus", "tvCompanies", "tvFields",
                             "twSelectCompanies"}) {
        if (auto* view = dialog->findChild<QTableView*>(QLatin1String(name)))
            return view;
    }
    return nullptr;
}

// A field of a project table, or a column number ("last": the last column).
int TestPLVListColumnWidths::columnOf(QTableView* view, const QString& field)
{
    auto* projectView = qobject_cast<PLVTableView*>(view);
    if (projectView && projectView->projectTableModel())
        return projectView->projectTableModel()->fieldIndex(field);
    // With five columns "last" gives 4, and "2" gives 2. Other text would come out as column 0,
    // since toInt gives 0 for what it cannot read, so plain tables have to be addressed by number.
    return field == "last" ? view->model()->columnCount() - 1 : field.toInt();
}

// As the style lays out the header section when the list is sorted by it: where the header
// shows sort indicators, any column may be.
bool TestPLVListColumnWidths::headerTextFits(QTableView* view, int column)
{
    const QHeaderView* header = view->horizontalHeader();
    QStyleOptionHeader option;
    option.initFrom(header);
    option.state |= QStyle::State_Horizontal;
    option.orientation = Qt::Horizontal;
    // The style takes the room for the sort arrow from the label, so the arrow is asked for even
    // if the list is currently sorted by another column.
    if (header->isSortIndicatorShown())
        option.sortIndicator = QStyleOptionHeader::SortDown;
    // Only the size matters for the measurement, so the section is placed at the origin and not
    // where it stands in the header.
    option.rect = QRect(0, 0, header->sectionSize(column), header->height());
    option.text = view->model()->headerData(column, Qt::Horizontal).toString();
    const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
    // The text is compared with the label's room and not with the section. If a section 100 wide
    // leaves 80 for the label, a text of 85 does not fit, although it is narrower than the
    // section.
    return header->fontMetrics().horizontalAdvance(option.text) <= label.width();
}

// The widest cell of the column in full.
bool TestPLVListColumnWidths::contentFits(QTableView* view, int column)
{
    // QTableView makes sizeHintForColumn protected, while it is public in QAbstractItemView, hence
    // the base pointer. The call is virtual and still reaches the table's own version.
    const QAbstractItemView* items = view;
    return items->sizeHintForColumn(column) <= view->columnWidth(column);
}

void TestPLVListColumnWidths::columnsShowTheirTextsInFull_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    // The columns whose header is checked; none: every shown column's.
    QTest::addColumn<QStringList>("fields");
    // The columns whose cells are checked too.
    QTest::addColumn<QStringList>("contents");
    // "opened", "opened wide, made smallest", or "widths stored in German": the list's widths
    // as the dialog stored them in a German run before.
    QTest::addColumn<QString>("how");

    struct Case
    {
        const char* window;
        QStringList fields;
        QStringList contents;
        // The dialog stores its widths.
        bool stores;
    };
    // The field lists hold strings, so the column number travels as text and columnOf turns it
    // back into a number.
    const QString completionField = QString::number(PLVCompleterModel::FieldColumn);
    // Four of the six lists store their widths and get three rows per language, the other two get
    // two. That makes 16 rows per language and 64 in all.
    const QList<Case> cases = {
        {"photo list", {}, {"date"}, true},
        {"plan list", {}, {"date"}, true},
        {"status list", {"status", "type"}, {"status", "type"}, true},
        {"company list", {}, {"plz", "telephone", "telefax", "mobile"}, true},
        {"completion lists", {completionField}, {completionField}, false},
        {"company import", {"last"}, {"last"}, false}};
    for (const char* language : {"de_DE", "en_GB", "en_US", "es_ES"}) {
        for (const Case& c : cases) {
            for (const char* how : {"opened", "opened wide, made smallest",
                                    "widths stored in German"}) {
                if (!c.stores && QLatin1String(how) == QLatin1String("widths stored in German"))
                    continue;
                const QString name = QStringLiteral("%1 %2 %3").arg(language, c.window, how);
                // The name joins all three parts, as in "de_DE photo list opened", so that each
                // row can be told apart and run by itself.
                QTest::newRow(qPrintable(name))
                    << language << c.window << c.fields << c.contents << QString(how);
            }
        }
    }
}

void TestPLVListColumnWidths::columnsShowTheirTextsInFull()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, contents);
    QFETCH(QString, how);
    const bool smallest = how == "opened wide, made smallest";

    QMap<QString, QVariant> stored;
    if (how == "widths stored in German") {
        // Runs before the language is set and before this test has a window, because the German
        // session makes and deletes its own.
        stored = settingsStoredInGerman(window);
        QVERIFY(!stored.isEmpty());
    }

    // Translated texts are looked up when the widgets are built, so the language comes before the
    // window and the dialog.
    setLanguage(language);
    m_window.reset(new PLVTestMainWindow);
    // The German settings must be in place before showDialog, so that the dialog finds them when
    // it opens.
    for (auto value = stored.constBegin(); value != stored.constEnd(); ++value)
        QSettings().setValue(value.key(), value.value());
    addContents();
    // Opened wide, as a stored window size may have it, fitted there and then made small.
    QVERIFY(showDialog(window, smallest));
    QTableView* view = tableOf(m_dialog.get());
    if (smallest) {
        const QSize wide = m_dialog->size();
        m_dialog->resize(m_dialog->minimumSize());
        // A resize may take effect only after events have been handled, so both checks are
        // retried: first that the dialog has become narrower at all, then that it has reached its
        // minimum.
        QTRY_VERIFY(m_dialog->width() < wide.width());
        QTRY_COMPARE(m_dialog->size(), m_dialog->minimumSize());
    }
    // Lets events still queued from showing or resizing be handled before the columns are
    // measured.
    QCoreApplication::processEvents();

    QList<int> columns;
    for (const QString& field : qAsConst(fields))
        columns << columnOf(view, field);
    // The test on fields sits in the loop condition: if the row names its columns, the loop does
    // not run and just those are checked.
    for (int column = 0; fields.isEmpty() && column < view->model()->columnCount(); ++column) {
        if (!view->isColumnHidden(column))
            columns << column;
    }
    QList<int> contentColumns;
    for (const QString& field : qAsConst(contents))
        contentColumns << columnOf(view, field);
    // Content columns are appended so that their headers are measured even if fields does not name
    // them. A column in both lists is simply checked twice.
    for (int column : qAsConst(columns) + contentColumns) {
        // A field the table does not know would give a negative column, which must not reach the
        // model or the header.
        QVERIFY(column >= 0);
        const QString title = view->model()->headerData(column, Qt::Horizontal).toString();
        QTRY_VERIFY2(headerTextFits(view, column),
                     qPrintable(QStringLiteral("header %1: %2 wide").arg(title).arg(
                         view->columnWidth(column))));
        if (contentColumns.contains(column))
            QTRY_VERIFY2(contentFits(view, column),
                         qPrintable(QStringLiteral("%1: %2 wide")
                                        .arg(title)
                                        .arg(view->columnWidth(column))));
    }
}

void TestPLVListColumnWidths::firstRowLeavesEveryColumnInFull_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    // The columns whose cells are checked too.
    QTest::addColumn<QStringList>("contents");
    // The list has room for all its columns: they must stay in view, not scroll.
    QTest::addColumn<bool>("inView");

    for (const char* language : {"de_DE", "en_GB", "en_US", "es_ES"}) {
        const QString prefix = QLatin1String(language) + QLatin1Char(' ');
        QTest::newRow(qPrintable(prefix + "photo list"))
            << language << "photo list" << QStringList{"date"} << true;
        QTest::newRow(qPrintable(prefix + "plan list"))
            << language << "plan list" << QStringList{"date"} << true;
        // This list may scroll sideways, so its columns need to be wide enough but not all in
        // view.
        QTest::newRow(qPrintable(prefix + "company list"))
            << language << "company list" << QStringList{"plz", "telephone", "telefax", "mobile"}
            << false;
    }
}

// An empty list gets its first row while the dialog is open: the row numbers appear and take
// their room from the columns, which must still show their headers and dates in full.
void TestPLVListColumnWidths::firstRowLeavesEveryColumnInFull()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    QFETCH(QStringList, contents);
    QFETCH(bool, inView);

    setLanguage(language);
    m_window.reset(new PLVTestMainWindow);
    // Only the defect is added, not the full contents: the photo and plan dialogs need it, and the
    // list itself has to start empty.
    addDefect();
    QVERIFY(showDialog(window));
    auto* view = qobject_cast<PLVTableView*>(tableOf(m_dialog.get()));
    QVERIFY(view);
    // Both conditions have to hold first. If a row or the row numbers were there already, the
    // change this test is about would not take place.
    QCOMPARE(view->model()->rowCount(), 0);
    QVERIFY(view->verticalHeader()->isHidden());

    // The row goes in through the project and not through the dialog, so the open list has to pick
    // it up by itself.
    addRowOf(window);
    QTRY_COMPARE(view->model()->rowCount(), 1);
    QTRY_VERIFY(view->verticalHeader()->isVisible());
    QCoreApplication::processEvents();

    for (int column = 0; column < view->model()->columnCount(); ++column) {
        if (view->isColumnHidden(column))
            continue;
        const QString title = view->model()->headerData(column, Qt::Horizontal).toString();
        QTRY_VERIFY2(headerTextFits(view, column),
                     qPrintable(QStringLiteral("header %1: %2 wide")
                                    .arg(title)
                                    .arg(view->columnWidth(column))));
        // The loop runs over column numbers while the data row names fields, so the number is
        // turned back into its field name.
        const QString field = view->projectTableModel()->record().fieldName(column);
        if (contents.contains(field))
            QTRY_VERIFY2(contentFits(view, column),
                         qPrintable(QStringLiteral("%1: %2 wide")
                                        .arg(title)
                                        .arg(view->columnWidth(column))));
        // Tests the right edge of the column: one that starts at 300 and is 120 wide ends at 420
        // and needs a viewport at least that wide.
        if (inView)
            QTRY_VERIFY2(view->columnViewportPosition(column) + view->columnWidth(column)
                             <= view->viewport()->width(),
                         qPrintable(QStringLiteral("%1 ends at %2 of %3")
                                        .arg(title)
                                        .arg(view->columnViewportPosition(column)
                                             + view->columnWidth(column))
                                        .arg(view->viewport()->width())));
    }
    if (inView)
        QVERIFY(!view->horizontalScrollBar()->isVisible());
}

void TestPLVListColumnWidths::companiesEnteredInTheListAreShownInFull_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("how");

    for (const char* language : {"de_DE", "es_ES"}) {
        // The test compares these texts to choose its steps, so a text changed here has to be
        // changed there too. "opened" matches none of the branches and runs the dialog as it comes
        // up.
        for (const char* how : {"opened", "made 1400 wide", "opened wide, made smallest",
                                "widths stored in German", "company widened by hand"}) {
            const QString name = QStringLiteral("%1 %2").arg(language, how);
            QTest::newRow(qPrintable(name)) << language << QString(how);
        }
    }
}

// A company entered in the open list, and a phone number changed in another, show their postal
// codes and phone numbers in full at once, also where the list scrolls; a column the user
// widened keeps its width.
void TestPLVListColumnWidths::companiesEnteredInTheListAreShownInFull()
{
    QFETCH(QString, language);
    QFETCH(QString, how);

    QMap<QString, QVariant> stored;
    if (how == "widths stored in German") {
        stored = settingsStoredInGerman("company list");
        QVERIFY(!stored.isEmpty());
    }
    setLanguage(language);
    m_window.reset(new PLVTestMainWindow);
    for (auto value = stored.constBegin(); value != stored.constEnd(); ++value)
        QSettings().setValue(value.key(), value.value());
    // This company becomes row 0 and is there before the dialog opens. Row 1 is entered by hand
    // further down.
    addRowOf("company list");
    QVERIFY(showDialog("company list", how == "opened wide, made smallest"));
    if (how == "opened wide, made smallest") {
        m_dialog->resize(m_dialog->minimumSize());
        QTRY_COMPARE(m_dialog->size(), m_dialog->minimumSize());
    } else if (how == "made 1400 wide") {
        m_dialog->resize(1400, m_dialog->height());
        QTRY_COMPARE(m_dialog->width(), 1400);
    }
    // The editor is found through the focus widget, and Qt reports one only while a window of the
    // program is active.
    QApplication::setActiveWindow(m_dialog.get());
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    auto* view = qobject_cast<PLVTableView*>(tableOf(m_dialog.get()));
    QVERIFY(view);
    PLVSqlTableModel* companies = m_window->project()->companyModel();
    const int company = companies->fieldIndex("company");
    // Zero means that no column was widened, and the end of the test chooses its check by this
    // value.
    int widened = 0;
    if (how == "company widened by hand") {
        widened = view->columnWidth(company) + 40;
        // Takes the place of the user dragging the header. A company column of 120 becomes 160 and
        // must still be 160 after all the typing.
        view->horizontalHeader()->resizeSection(company, widened);
    }

    QCoreApplication::processEvents();
    // Has to be read before anything is typed, since the longer texts could bring up the scroll
    // bar themselves.
    const bool scrolled = view->horizontalScrollBar()->isVisible();
    PLVMessageBoxAnswerer answerer;
    QTest::mouseClick(view->findChild<QToolButton*>("addButton"), Qt::LeftButton);
    QTRY_COMPARE(view->model()->rowCount(), 2);
    // Edits a cell as a user does: F2 opens the editor, which then has the focus, and Return
    // commits the text. Reading the same row back also catches a text that went elsewhere or a row
    // that moved.
    const auto type = [view](int row, const char* field, const QString& text) {
        const int column = view->projectTableModel()->fieldIndex(QLatin1String(field));
        view->setCurrentIndex(view->model()->index(row, column));
        QTest::keyClick(view, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(view->model()->index(row, column).data().toString(), text);
    };
    type(1, "company", "Falkmer Bau");
    type(1, "plz", "10115");
    type(1, "telephone", "030 12345678");
    type(1, "telefax", "030 12345679");
    type(1, "mobile", "+49 (0)89 1234567");
    // Goes to the older row, after the column has already been through an entry in the new one.
    // The text has 21 characters against 12 before, so the column must grow for a changed cell
    // too, not just for a new row.
    type(0, "telephone", "+49 (0)89 12345678-90");
    QCoreApplication::processEvents();

    for (const char* field : {"plz", "telephone", "telefax", "mobile"}) {
        const int column = companies->fieldIndex(QLatin1String(field));
        // Not retried, unlike the checks in the other tests: after one round of events the widths
        // must already be right.
        QVERIFY2(contentFits(view, column), qPrintable(QStringLiteral("%1: %2 wide")
                                                           .arg(field)
                                                           .arg(view->columnWidth(column))));
    }
    // The room is not taken from another column's header.
    for (int column = 0; column < view->model()->columnCount(); ++column) {
        if (!view->isColumnHidden(column))
            QVERIFY2(headerTextFits(view, column),
                     qPrintable(QStringLiteral("header %1: %2 wide")
                                    .arg(view->model()->headerData(column, Qt::Horizontal)
                                             .toString())
                                    .arg(view->columnWidth(column))));
    }
    // A column widened by hand must keep its exact width. A list that was scrolling before the
    // typing gets neither check, since it had no room for its columns to begin with.
    if (widened > 0) {
        QCOMPARE(view->columnWidth(company), widened);
    } else if (!scrolled) {
        // A list that had room for its columns makes room for the wider ones.
        int total = 0;
        // Hidden columns count as zero: widths of 100 and 150 with a hidden column between them
        // give 250, which the viewport must hold.
        for (int column = 0; column < view->model()->columnCount(); ++column)
            total += view->isColumnHidden(column) ? 0 : view->columnWidth(column);
        QVERIFY2(total <= view->viewport()->width(),
                 qPrintable(QStringLiteral("%1 of %2").arg(total).arg(view->viewport()->width())));
    }
}

PLV_REGISTER_TEST(TestPLVListColumnWidths)
#include "TestPLVListColumnWidths.moc"
