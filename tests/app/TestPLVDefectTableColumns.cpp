#include "PLVDefectWindowFixture.h"
#include "PLVMainWindow.h"
#include "PLVPlanGraphicsView.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTableView.h"
#include "PLVTestLanguage.h"
#include "PLVTestRegistry.h"

#include <QDate>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSqlRecord>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTest>

#include <memory>

// The widths of the main window's defect table in this system's fonts: numbers, dates and
// headers shown in full, description and company sharing the rest of the compact table
// whatever changes its width, the last column taking only what is left over.
class TestPLVDefectTableColumns : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void numbersDatesAndHeadersAreShownInFull_data();
    void numbersDatesAndHeadersAreShownInFull();
    void compactTableKeepsItsSharesWhenItsWidthChanges_data();
    void compactTableKeepsItsSharesWhenItsWidthChanges();
    void widthsStoredInGermanShowTheTextsOfAnotherLanguage_data();
    void widthsStoredInGermanShowTheTextsOfAnotherLanguage();
    void sortingByAColumnShowsItsHeaderBesideTheArrow_data();
    void sortingByAColumnShowsItsHeaderBesideTheArrow();

private:
    void setLanguage(const QString& language);
    // Every shown header, number and date of the table in full.
    void verifyTextsInFull();
    void startWindow(const QSize& size);
    void addDatedDefects(int count);
    int column(const char* field) const;
    int visibleWidthSum() const;
    bool headerTextFits(int column) const;
    bool contentFits(int column) const;
    void switchFormat();

    std::unique_ptr<PLVDefectWindowFixture> f;
    PLVTestLanguage m_language;
};

void TestPLVDefectTableColumns::init()
{
}

void TestPLVDefectTableColumns::cleanup()
{
    f.reset();
    m_language.reset();
}

void TestPLVDefectTableColumns::setLanguage(const QString& language)
{
    QVERIFY(m_language.set(language));
}

void TestPLVDefectTableColumns::verifyTextsInFull()
{
    PLVTableView* table = f->table();
    for (int c = 0; c < f->defects()->columnCount(); ++c) {
        if (table->isColumnHidden(c))
            continue;
        const QString field = f->defects()->record().fieldName(c);
        const QString title = f->defects()->headerData(c, Qt::Horizontal).toString();
        QVERIFY2(headerTextFits(c), qPrintable(QStringLiteral("header %1: %2 wide")
                                                   .arg(title)
                                                   .arg(table->columnWidth(c))));
        QVERIFY2(contentFits(c), qPrintable(QStringLiteral("%1: %2 wide")
                                                .arg(field)
                                                .arg(table->columnWidth(c))));
    }
}

void TestPLVDefectTableColumns::startWindow(const QSize& size)
{
    f.reset(new PLVDefectWindowFixture);
    QVERIFY(f->project()->isValid());
    f->window()->resize(size);
    QTRY_COMPARE(f->window()->size(), size);
    QTRY_VERIFY(f->table()->paintedOnce());
    QTRY_VERIFY(!f->table()->fitColumnsPending);
}

// The widest dates of the year and four-digit numbers.
void TestPLVDefectTableColumns::addDatedDefects(int count)
{
    for (int i = 0; i < count; ++i) {
        const int id = f->addDefect(QStringLiteral("Riss im Putz neben dem Fenster %1").arg(i));
        QVERIFY(id > 0);
        PLVSqlTableModel* model = f->defects();
        const int row = f->rowOf(id);
        for (const char* field : {"creation_date", "correction_date", "deadline_1", "deadline_2"})
            model->setValue(row, QLatin1String(field), QDate(2028, 12, 28));
        QVERIFY(model->submitChanges(true));
    }
    QCoreApplication::processEvents();
}

int TestPLVDefectTableColumns::column(const char* field) const
{
    return f->defects()->fieldIndex(QLatin1String(field));
}

int TestPLVDefectTableColumns::visibleWidthSum() const
{
    int sum = 0;
    for (int c = 0; c < f->defects()->columnCount(); ++c) {
        if (!f->table()->isColumnHidden(c))
            sum += f->table()->columnWidth(c);
    }
    return sum;
}

// As the style lays out the header section when the table is sorted by it: any column may be.
bool TestPLVDefectTableColumns::headerTextFits(int column) const
{
    const QHeaderView* header = f->table()->horizontalHeader();
    QStyleOptionHeader option;
    option.initFrom(header);
    option.state |= QStyle::State_Horizontal;
    option.orientation = Qt::Horizontal;
    option.sortIndicator = QStyleOptionHeader::SortDown;
    option.rect = QRect(0, 0, header->sectionSize(column), header->height());
    option.text = f->defects()->headerData(column, Qt::Horizontal).toString();
    const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
    return header->fontMetrics().horizontalAdvance(option.text) <= label.width();
}

// Numbers and dates are shown in full; other columns may cut their texts.
bool TestPLVDefectTableColumns::contentFits(int column) const
{
    const QString field = f->defects()->record().fieldName(column);
    if (field != "number" && !field.endsWith("date") && !field.startsWith("deadline"))
        return true;
    const QAbstractItemView* view = f->table();
    return view->sizeHintForColumn(column) <= f->table()->columnWidth(column);
}

void TestPLVDefectTableColumns::switchFormat()
{
    QTest::mouseClick(f->window()->form().pbDefectTableDisplayFormat, Qt::LeftButton);
    QTRY_VERIFY(!f->table()->fitColumnsPending);
}

void TestPLVDefectTableColumns::numbersDatesAndHeadersAreShownInFull_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("detailed");

    for (const QString& language : {QStringLiteral("de_DE"), QStringLiteral("en_US")}) {
        for (const QSize& size : {QSize(1013, 571), QSize(1600, 1000)}) {
            for (bool detailed : {false, true}) {
                const QString name = QStringLiteral("%1 %2x%3 %4")
                                         .arg(language)
                                         .arg(size.width())
                                         .arg(size.height())
                                         .arg(detailed ? "detailed" : "compact");
                QTest::newRow(qPrintable(name)) << language << size << detailed;
            }
        }
    }
}

// A first start: the default widths are at least what the cells and headers need.
void TestPLVDefectTableColumns::numbersDatesAndHeadersAreShownInFull()
{
    QFETCH(QString, language);
    QFETCH(QSize, size);
    QFETCH(bool, detailed);

    setLanguage(language);
    startWindow(size);
    addDatedDefects(3);
    if (detailed)
        switchFormat();
    QCOMPARE(f->defects()->headerData(column("number"), Qt::Horizontal).toString(),
             language.startsWith(QLatin1String("de")) ? QStringLiteral("Nr.")
                                                      : QStringLiteral("No."));

    PLVTableView* table = f->table();
    const int last = column("status_id");
    for (int c = 0; c < f->defects()->columnCount(); ++c) {
        if (table->isColumnHidden(c))
            continue;
        const QString field = f->defects()->record().fieldName(c);
        const bool shared = !detailed && (field == "description" || field == "company_id");
        QVERIFY2(contentFits(c), qPrintable(QStringLiteral("%1: %2 wide")
                                                .arg(field)
                                                .arg(table->columnWidth(c))));
        if (!shared && c != last)
            QVERIFY2(headerTextFits(c), qPrintable(field));
    }
}

void TestPLVDefectTableColumns::compactTableKeepsItsSharesWhenItsWidthChanges_data()
{
    QTest::addColumn<QSize>("first");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QSize>("then");
    QTest::addColumn<double>("share");

    QTest::newRow("window made larger") << QSize(1013, 571) << "" << QSize(1600, 1000) << 0.65;
    QTest::newRow("window made smaller") << QSize(1600, 1000) << "" << QSize(1300, 800) << 0.65;
    QTest::newRow("plan view made narrower")
        << QSize(1600, 1000) << "plan view" << QSize(1600, 1000) << 0.65;
    QTest::newRow("second start with the widths stored at the first")
        << QSize(1013, 571) << "reopen" << QSize(1600, 1000) << 0.65;
    QTest::newRow("stored widths with a stretched last column")
        << QSize(1013, 571) << "stretched last column stored" << QSize(1600, 1000) << 0.65;
    // Company keeps more than its header needs in the test's fonts.
    QTest::newRow("description widened by hand")
        << QSize(1600, 1000) << "by hand" << QSize(1500, 900) << 0.75;
    QTest::newRow("description widened by hand, then reopened")
        << QSize(1600, 1000) << "by hand, reopen" << QSize(1500, 900) << 0.75;
}

void TestPLVDefectTableColumns::compactTableKeepsItsSharesWhenItsWidthChanges()
{
    QFETCH(QSize, first);
    QFETCH(QString, change);
    QFETCH(QSize, then);
    QFETCH(double, share);

    startWindow(first);
    addDatedDefects(2);
    PLVTableView* table = f->table();
    const int description = column("description");
    const int company = column("company_id");
    const int last = column("status_id");
    const QList<int> fixed = {column("number"), column("roomname"), column("priority"),
                              column("correction_date")};
    QList<int> fixedWidths;
    for (int c : fixed)
        fixedWidths << table->columnWidth(c);

    if (change.startsWith("by hand")) {
        // Widened as the user drags its edge: the company column gives the room.
        const int both = table->columnWidth(description) + table->columnWidth(company);
        table->horizontalHeader()->resizeSection(description, qRound(both * share));
        table->horizontalHeader()->resizeSection(company, both - qRound(both * share));
    }
    if (change.endsWith("reopen")) {
        // Closing stores the widths; the next project opens with them.
        QVERIFY(f->window()->closeProject(false));
        QVERIFY(f->window()->createProject());
        addDatedDefects(2);
    }
    if (change == "stored widths with a stretched last column") {
        // What an earlier version stored: the last column stretched over half the table.
        QStringList widths;
        for (int c = 0; c < f->defects()->columnCount(); ++c) {
            const int width = table->isColumnHidden(c) ? 0 : table->columnWidth(c);
            widths << QString::number(c == description ? 61
                                      : c == company   ? 33
                                      : c == last      ? 512
                                                       : width);
        }
        const QString key = table->columnWidthsKey();
        QVERIFY(f->window()->closeProject(false));
        QSettings().setValue(key, widths);
        QVERIFY(f->window()->createProject());
        addDatedDefects(2);
    }
    f->window()->resize(then);
    QTRY_COMPARE(f->window()->size(), then);
    if (change == "plan view") {
        const int narrower = f->planView()->width() / 2;
        f->planView()->setMinimumWidth(narrower);
        f->planView()->setMaximumWidth(narrower);
    }
    // Settled: the plan view has the width the window gives it and ends at the window's right
    // margin, the table has the rest.
    QWidget* central = f->window()->centralWidget();
    QTRY_COMPARE(f->planView()->width(), f->planView()->maximumWidth());
    QTRY_COMPARE(f->planView()->geometry().right() + 1
                     + central->layout()->contentsMargins().right(),
                 central->width());
    // The last column (its default width is 80, more than its header needs) stretches over a
    // few pixels of rounding, not over the table.
    QTRY_COMPARE(visibleWidthSum(), table->viewport()->width());
    QTRY_VERIFY2(table->columnWidth(last) <= 80 + 10,
                 qPrintable(QString::number(table->columnWidth(last))));

    for (int i = 0; i < fixed.size(); ++i)
        QCOMPARE(table->columnWidth(fixed.at(i)), fixedWidths.at(i));
    const double parts = table->columnWidth(description) + table->columnWidth(company);
    QVERIFY2(qAbs(table->columnWidth(description) / parts - share) < 0.02,
             qPrintable(QStringLiteral("%1 : %2")
                            .arg(table->columnWidth(description))
                            .arg(table->columnWidth(company))));
    QVERIFY(!table->horizontalScrollBar()->isVisible());
}

void TestPLVDefectTableColumns::widthsStoredInGermanShowTheTextsOfAnotherLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    // The format the German run ended in, which the next run opens with.
    QTest::addColumn<bool>("detailed");

    for (const char* language : {"en_GB", "en_US", "es_ES"}) {
        for (const QSize& size : {QSize(1013, 571), QSize(1600, 1000)}) {
            for (bool detailed : {false, true}) {
                const QString name =
                    QStringLiteral("%1 %2x%3 %4")
                        .arg(language)
                        .arg(size.width())
                        .arg(size.height())
                        .arg(detailed ? "opened detailed, switched to compact"
                                      : "opened compact, switched to detailed");
                QTest::newRow(qPrintable(name)) << language << size << detailed;
            }
        }
    }
}

// Widths stored in German, then the program restarted in another language: both formats show
// the longer headers in full, as opened and after a switch.
void TestPLVDefectTableColumns::widthsStoredInGermanShowTheTextsOfAnotherLanguage()
{
    QFETCH(QString, language);
    QFETCH(QSize, size);
    QFETCH(bool, detailed);

    startWindow(size);
    addDatedDefects(3);
    // Both formats' widths stored as laid out in German, the last one left at the close.
    switchFormat();
    switchFormat();
    if (detailed)
        switchFormat();
    QVERIFY(f->window()->closeProject(false));
    QVERIFY(QSettings().contains(PLVTableView::DefectShortWidthsKey));
    QVERIFY(QSettings().contains(PLVTableView::DefectLongWidthsKey));

    // The restart in the other language: its headers, the widths stored in German.
    setLanguage(language);
    QVERIFY(f->window()->createProject());
    addDatedDefects(3);
    QTRY_VERIFY(!f->table()->fitColumnsPending);
    QCOMPARE(f->window()->defectTableFormat() == PLVMainWindow::DefectTableDetailed, detailed);
    QVERIFY(f->defects()->headerData(column("number"), Qt::Horizontal).toString() != "Nr.");
    verifyTextsInFull();
    if (QTest::currentTestFailed())
        return;
    switchFormat();
    verifyTextsInFull();
}

void TestPLVDefectTableColumns::sortingByAColumnShowsItsHeaderBesideTheArrow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("detailed");

    for (const char* language : {"de_DE", "en_GB", "en_US", "es_ES"}) {
        for (bool detailed : {false, true}) {
            const QString name =
                QStringLiteral("%1 %2").arg(language, detailed ? "detailed" : "compact");
            QTest::newRow(qPrintable(name)) << language << detailed;
        }
    }
}

// A click on each header sorts by its column: the header text stays whole beside the sort
// indicator, and no column changes its width, since every column has the room for it.
void TestPLVDefectTableColumns::sortingByAColumnShowsItsHeaderBesideTheArrow()
{
    QFETCH(QString, language);
    QFETCH(bool, detailed);

    setLanguage(language);
    startWindow(QSize(1013, 571));
    addDatedDefects(2);
    if (detailed)
        switchFormat();
    PLVTableView* table = f->table();
    QHeaderView* header = table->horizontalHeader();
    const int last = column("status_id");
    QList<int> widths;
    for (int c = 0; c < f->defects()->columnCount(); ++c)
        widths << table->columnWidth(c);

    for (int c = 0; c < f->defects()->columnCount(); ++c) {
        if (table->isColumnHidden(c))
            continue;
        const QString title = f->defects()->headerData(c, Qt::Horizontal).toString();
        table->scrollTo(table->model()->index(0, c));
        QCoreApplication::processEvents();
        const QPoint centre(header->sectionViewportPosition(c) + header->sectionSize(c) / 2,
                            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTRY_COMPARE(header->sortIndicatorSection(), c);
        QCoreApplication::processEvents();
        QVERIFY2(headerTextFits(c), qPrintable(QStringLiteral("%1: %2 wide")
                                                   .arg(title)
                                                   .arg(table->columnWidth(c))));
        for (int other = 0; other < widths.size(); ++other) {
            if (other != last && !table->isColumnHidden(other))
                QCOMPARE(table->columnWidth(other), widths.at(other));
        }
    }
}

PLV_REGISTER_TEST(TestPLVDefectTableColumns)
#include "TestPLVDefectTableColumns.moc"
