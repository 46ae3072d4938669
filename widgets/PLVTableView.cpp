/*
 * Shows a project table with add, copy and delete buttons in its scroll bar and manages column
 * widths, focus and row deletion. setModel must come first: it drops the width modes and samples
 * that callers then set by field name. fitColumns turns the modes into widths and remembers the
 * percent shares, which updateGeometries shares out anew whenever the room changes. Width changes
 * made by the view run under m_fitting, so that noteColumnResize can tell them from a resize by
 * hand. Around a submit of the model the selection is stored and put back by row number.
 */
#include "PLVTableView.h"

#include "PLVDateText.h"
#include "PLVGlobals.h"
#include "PLVHeaderView.h"
#include "PLVHelper.h"
#include "PLVItemDelegate.h"
#include "PLVMainWindow.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTableRowRemoval.h"
#include "PLVTooltips.h"

#include <QAbstractProxyModel>
#include <QDate>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QToolButton>

#include <algorithm>

// The defect table has two keys, so that its detailed and its short format keep separate widths.
// Other tables put their name in place of %1: "status" gives "TableView/status/ColumnWidths".
const char* const PLVTableView::DefectLongWidthsKey = "TableView/Defect/LongColumnWidths";
const char* const PLVTableView::DefectShortWidthsKey = "TableView/Defect/ShortColumnWidths";
const char* const PLVTableView::ColumnWidthsKeyPattern = "TableView/%1/ColumnWidths";

PLVTableView::PLVTableView(QWidget* parent) : PLVEditingView<QTableView>(parent)
{
    QHeaderView* header = horizontalHeader();
    header->setSortIndicatorShown(true);
    const QString flatStyle = PLVHeaderView::flatStyleSheet();
    if (!flatStyle.isEmpty())
        header->setStyleSheet(flatStyle);

    addButton = createButton("addButton", QStringLiteral("tableview-plus.png"), 43);
    deleteButton = createButton("deleteButton", QStringLiteral("tableview-minus.png"), 44);
    copyButton = createButton("copyButton", QStringLiteral("icon-tableview-copy.png"), 45);
    // Each widget goes on top of the earlier ones: from the top add, copy, delete.
    addScrollBarWidget(deleteButton, Qt::AlignTop);
    addScrollBarWidget(copyButton, Qt::AlignTop);
    addScrollBarWidget(addButton, Qt::AlignTop);
    addButton->show();
    deleteButton->show();
    connect(addButton, &QToolButton::clicked, this, &PLVTableView::slotAddButtonClicked);
    connect(deleteButton, &QToolButton::clicked, this, &PLVTableView::slotDeleteButtonClicked);
    connect(copyButton, &QToolButton::clicked, this, &PLVTableView::slotCopyButtonClicked);

    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Always on, so that the buttons are always there.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    header->setHighlightSections(false);
    header->setCascadingSectionResizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AllEditTriggers);

    const float factor = static_cast<float>(g_screenScaleFactor);
    // Near a factor of 1 the height is 17 pixels; otherwise it is scaled, with 2 pixels added and
    // the fraction cut: 1.5 gives 25.5 + 2, so 27, and 2.0 gives 36.
    const int rowHeight =
        factor > 0.9f && factor < 1.1f ? 17 : static_cast<int>(factor * 17.0f + 2.0f);
    verticalHeader()->setMinimumSectionSize(rowHeight);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    connect(verticalHeader(), &QHeaderView::sectionCountChanged, this,
            &PLVTableView::rowCountChanged);
    // The header of this view; a header set later (the photo list's) reports no hand resizes.
    connect(header, &QHeaderView::sectionResized, this, &PLVTableView::noteColumnResize);
    // A press that may sort ends an open cell edit first (see showEvent for a header set
    // later): the header takes no focus, and the editor that keeps it would not be committed.
    header->viewport()->installEventFilter(this);

    hintLabel = new QLabel(tr("Doppelklick für neue Zeile"), this);
    hintLabel->setObjectName(QStringLiteral("hintLabel"));
    hintLabel->setAlignment(Qt::AlignCenter);
    hintLabel->setWordWrap(true);
    hintLabel->setMargin(20);
    hintLabel->setStyleSheet(QStringLiteral("QLabel {color:rgb(154,152,150);}"));
    hintLabel->resize(size());
    // The label lies over the empty table and gets the double click in its place; eventFilter
    // turns that into the add signal.
    hintLabel->installEventFilter(this);

    // The hint goes as soon as an entry is requested, without waiting for the next paint.
    connect(this, &PLVTableView::signalAddButtonClicked, this, &PLVTableView::slotHideMsgLabel);
}

PLVTableView::~PLVTableView()
{
    // The delegate was made for this view by the model's createItemDelegate, so it goes with the
    // view.
    if (m_delegate)
        m_delegate->deleteLater();
}

QToolButton* PLVTableView::createButton(const char* name, const QString& icon, int helpId)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(QStringLiteral(":/PLVMainWindow/Resources/") + icon));
    button->setIconSize(QSize(10, 10));
    button->setToolTip(g_tooltipsActive ? PLVTooltips::instance()->text(helpId) : QString());
    return button;
}

// Null when the view has no project table model, which callers have to check. Rows of the result
// are source rows: with a proxy in between they can differ from the rows of the view, see
// slotDeleteButtonClicked and focusProjectRow.
PLVSqlTableModel* PLVTableView::projectTableModel() const
{
    return PLVItemDelegate::projectTableModel(model());
}

void PLVTableView::setModel(QAbstractItemModel* model)
{
    // The base class comes first, because projectTableModel() reads model() and would still find
    // the old one.
    QTableView::setModel(model);
    PLVSqlTableModel* projectModel = projectTableModel();
    QPointer<PLVItemDelegate> previous = m_delegate;
    if (projectModel) {
        m_delegate = projectModel->createItemDelegate(this, 0);
        setItemDelegate(m_delegate);
    }
    // Each setModel makes a new delegate; the earlier one would only pile up on its model.
    if (previous && previous != m_delegate)
        previous->deleteLater();

    // Modes, samples and stored rows are kept by column or row number and would hit the wrong
    // columns or rows in another model. Callers therefore set modes and samples after setModel,
    // not before.
    clearColumnWidthModes();
    m_shownInFull.clear();
    m_resizedSinceFit = false;
    storedSelectedRows.clear();
    storedCurrentIndex = QModelIndex();
    // Only these two: the item view's own connections to the model must stay.
    if (m_connectedModel) {
        disconnect(m_connectedModel, &PLVSqlTableModel::beforeSubmit, this,
                   &PLVTableView::slotStoreSelection);
        disconnect(m_connectedModel, &PLVSqlTableModel::afterSubmit, this,
                   &PLVTableView::slotResetSelection);
    }
    m_connectedModel = projectModel;
    if (projectModel) {
        // A submit may make the model read its rows again, which loses the selection; the pair of
        // slots carries it across.
        connect(projectModel, &PLVSqlTableModel::beforeSubmit, this,
                &PLVTableView::slotStoreSelection);
        connect(projectModel, &PLVSqlTableModel::afterSubmit, this,
                &PLVTableView::slotResetSelection);
    }

    // Kept as connection handles, since a connection to a lambda can be cut only through its
    // handle.
    for (const QMetaObject::Connection& connection : qAsConst(m_modelConnections))
        disconnect(connection);
    m_modelConnections.clear();
    if (model) {
        // Whichever way rows come or go: added, removed, read anew.
        m_modelConnections
            << connect(model, &QAbstractItemModel::rowsInserted, this,
                       &PLVTableView::updateRowHeader)
            << connect(model, &QAbstractItemModel::rowsRemoved, this,
                       &PLVTableView::updateRowHeader)
            << connect(model, &QAbstractItemModel::modelReset, this,
                       &PLVTableView::updateRowHeader)
            << connect(model, &QAbstractItemModel::layoutChanged, this,
                       &PLVTableView::updateRowHeader);
        // Texts entered or added while the list is open.
        m_modelConnections
            << connect(model, &QAbstractItemModel::dataChanged, this,
                       &PLVTableView::showNewTextsInFull)
            << connect(model, &QAbstractItemModel::rowsInserted, this,
                       [this](const QModelIndex& parent, int first, int last) {
                           // Rows below a parent are no rows of this table. The range runs from
                           // the first to the last column, so that each column shown in full is
                           // checked for the new rows.
                           if (!parent.isValid() && this->model())
                               showNewTextsInFull(
                                   this->model()->index(first, 0),
                                   this->model()->index(last, this->model()->columnCount() - 1));
                       });
    }
    updateRowHeader();
}

// Shows the row numbers only while there are rows. It does nothing when the state already fits, so
// it can be called on every model signal.
void PLVTableView::updateRowHeader()
{
    if (!model())
        return;
    const bool rows = model()->rowCount() > 0;
    // isHidden, not isVisible: the view itself may not be shown yet.
    if (verticalHeader()->isHidden() == rows) {
        verticalHeader()->setVisible(rows);
        // The header takes its width from the columns, so the percent columns must be shared out
        // again, and rowHeaderWidthChanged goes out from there.
        updateGeometries();
    }
}

void PLVTableView::setAddButtonVisible(bool visible)
{
    addButton->setVisible(visible);
}

void PLVTableView::setDeleteButtonVisible(bool visible)
{
    deleteButton->setVisible(visible);
}

void PLVTableView::setCopyButtonVisible(bool visible)
{
    copyButton->setVisible(visible);
}

void PLVTableView::hideAllColumns()
{
    if (!model())
        return;
    for (int column = 0; column < model()->columnCount(); ++column)
        setColumnHidden(column, true);
}

// A field the model does not have is passed over silently, as in setColumnWidthMode and
// setFieldShownInFull.
void PLVTableView::setFieldHidden(QString field, bool hide)
{
    PLVSqlTableModel* projectModel = projectTableModel();
    const int column = projectModel ? projectModel->fieldIndex(field) : -1;
    if (column >= 0)
        setColumnHidden(column, hide);
}

// Value is a width in pixels for FixedWidth and a percentage for PercentWidth; with another mode
// it is not used and the column gets the header's smallest section. Nothing is resized here: the
// mode takes effect with the next fitColumns.
void PLVTableView::setColumnWidthMode(const QString& field, int mode, int value)
{
    PLVSqlTableModel* projectModel = projectTableModel();
    const int column = projectModel ? projectModel->fieldIndex(field) : -1;
    if (column >= 0)
        columnWidthModes.insert(column, qMakePair(mode, value));
}

void PLVTableView::clearColumnWidthModes()
{
    columnWidthModes.clear();
    m_percentShares.clear();
    // -1 stands for "not fitted yet" and keeps fitPercentColumns and showNewTextsInFull from
    // sharing before fitColumns has run.
    m_sharesFittedTo = -1;
}

// The room for all columns. The 5 pixels kept free here are the same that viewWidthForColumns
// adds, so a view made as wide as that method says has the room it was asked for.
int PLVTableView::availableWidth() const
{
    return width() - verticalScrollBar()->width() - verticalHeader()->sizeHint().width() - 5;
}

int PLVTableView::lastVisibleColumn() const
{
    const QHeaderView* header = horizontalHeader();
    // Goes by visual position, because a moved column may stand last without having the highest
    // logical index. The result is a logical index, or -1 when all columns are hidden.
    for (int visual = header->count() - 1; visual >= 0; --visual) {
        const int column = header->logicalIndex(visual);
        if (!header->isSectionHidden(column))
            return column;
    }
    return -1;
}

// The larger of what the cell text and the header title need. An empty text leaves the title alone
// to decide, and a column outside the model, such as -1 for an unknown field, leaves the text
// alone.
int PLVTableView::neededColumnWidth(int column, const QString& cellText) const
{
    int needed = 0;
    if (!cellText.isEmpty()) {
        // As the item delegate lays out a cell: a text margin on each side, and the grid line
        // the cell gives up; two pixels more for rounding.
        const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
        // With a margin of 3 and the grid shown, a text 60 pixels wide needs 60 + 6 + 1 + 2 = 69
        // pixels.
        needed = fontMetrics().horizontalAdvance(cellText) + 2 * margin + (showGrid() ? 1 : 0)
                 + 2;
    }
    if (model() && column >= 0 && column < model()->columnCount()) {
        const QString title = model()->headerData(column, Qt::Horizontal).toString();
        needed = qMax(needed, PLVHeaderView::neededSectionWidth(horizontalHeader(), title));
    }
    return needed;
}

// From now on the column is kept wide enough for its cells. The sample counts like one more cell,
// so an empty list already has room for a text of that width.
void PLVTableView::setFieldShownInFull(const QString& field, const QString& sample)
{
    PLVSqlTableModel* projectModel = projectTableModel();
    const int column = projectModel ? projectModel->fieldIndex(field) : -1;
    if (column >= 0)
        m_shownInFull.insert(column, sample);
}

// Compares widths in pixels, not numbers of characters, since a short text of wide letters can
// need more room. The text passed in is the one to beat and comes back unchanged when no row
// exceeds it or the range is empty.
QString PLVTableView::widestText(int column, int firstRow, int lastRow, QString widest) const
{
    int widestAdvance = fontMetrics().horizontalAdvance(widest);
    for (int row = firstRow; row <= lastRow; ++row) {
        const QString text = model()->index(row, column).data(Qt::DisplayRole).toString();
        const int advance = fontMetrics().horizontalAdvance(text);
        if (advance > widestAdvance) {
            widest = text;
            widestAdvance = advance;
        }
    }
    return widest;
}

int PLVTableView::neededWidth(int column) const
{
    const auto sample = m_shownInFull.constFind(column);
    if (sample == m_shownInFull.constEnd() || !model())
        return neededColumnWidth(column);
    // Reads the column in every row of the model, so the cost grows with the list;
    // showNewTextsInFull tries the changed rows alone before it comes to this.
    return neededColumnWidth(column, widestText(column, 0, model()->rowCount() - 1, *sample));
}

// Only the rows given are measured first: a list that is being filled row by row is not read
// whole for each row.
void PLVTableView::showNewTextsInFull(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    if (m_shownInFull.isEmpty() || !model() || !topLeft.isValid() || !bottomRight.isValid())
        return;
    bool narrow = false;
    for (auto sample = m_shownInFull.constBegin(); sample != m_shownInFull.constEnd(); ++sample) {
        const int column = sample.key();
        if (column < topLeft.column() || column > bottomRight.column() || isColumnHidden(column))
            continue;
        const QString widest = widestText(column, topLeft.row(), bottomRight.row(), QString());
        narrow = narrow || columnWidth(column) < neededColumnWidth(column, widest);
    }
    if (!narrow)
        return;
    // Until a column is resized by hand the percent columns share their room anew, as a change
    // of the view's width would have them; after that nothing is narrowed, and the table
    // scrolls when the columns no longer fit.
    if (m_keepPercentShares && m_sharesFittedTo >= 0 && !m_percentShares.isEmpty()
        && !m_resizedSinceFit)
        sharePercentColumns(availableWidth());
    // Needed even after the sharing above, which sets the percent columns but does not widen a
    // fixed or minimum column that has become too narrow.
    widenToNeededWidths();
}

// The lower limit for a column that shares room. The header's smallest section holds even when
// title and cells need less: with a smallest section of 30 and a need of 22 the limit is 30.
int PLVTableView::leastWidth(int column) const
{
    return qMax(horizontalHeader()->minimumSectionSize(), neededWidth(column));
}

int PLVTableView::neededViewWidth() const
{
    int columns = 0;
    for (int column = 0; model() && column < model()->columnCount(); ++column) {
        if (!isColumnHidden(column))
            columns += neededWidth(column);
    }
    const QHeaderView* rows = verticalHeader();
    // A visible row header is already counted by viewWidthForColumns. A hidden one counts as 0
    // there, so its future width is worked out below and added; the view then need not grow when
    // the first row arrives.
    if (!rows->isHidden())
        return viewWidthForColumns(this, columns);
    // The row numbers come with the first row: room for one digit.
    QStyleOptionHeader option;
    option.initFrom(rows);
    option.orientation = Qt::Vertical;
    option.text = QStringLiteral("9");
    const QSize text(rows->fontMetrics().horizontalAdvance(option.text),
                     rows->fontMetrics().height());
    return viewWidthForColumns(this, columns)
           + rows->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, text, rows).width();
}

// Widens columns that are too narrow and leaves the others as they are, so a width set by hand is
// not reduced.
void PLVTableView::widenToNeededWidths()
{
    if (!model())
        return;
    // Tells noteColumnResize that these changes are not made by hand; otherwise they would alter
    // the percent shares. The rollback restores the earlier value on every way out.
    const QScopedValueRollback<bool> fitting(m_fitting, true);
    for (int column = 0; column < horizontalHeader()->count(); ++column) {
        if (isColumnHidden(column))
            continue;
        const int needed = neededWidth(column);
        if (columnWidth(column) < needed)
            setColumnWidth(column, needed);
    }
}

QString PLVTableView::widestDateText()
{
    // Day and month have two digits each, so the column is not measured by a short date.
    return dateToString(QDate(2000, 12, 28));
}

// Gives 0 without a project model. For an unknown field the date text alone is measured.
int PLVTableView::neededDateColumnWidth(const QString& field) const
{
    const PLVSqlTableModel* projectModel = projectTableModel();
    return projectModel ? neededColumnWidth(projectModel->fieldIndex(field), widestDateText()) : 0;
}

int PLVTableView::viewWidthForColumns(const QTableView* view, int columnsWidth)
{
    // Room for the scroll bar even while it is hidden: a row more brings it.
    const QHeaderView* rows = view->verticalHeader();
    // The counterpart of availableWidth, from columns to view. Columns of 400, row numbers of 20,
    // a scroll bar of 17 and a frame of 1 give 400 + 20 + 17 + 2 + 5 = 444 pixels.
    const int scrollBar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    return columnsWidth + (rows->isHidden() ? 0 : rows->sizeHint().width())
           + qMax(scrollBar, view->verticalScrollBar()->sizeHint().width())
           + 2 * view->frameWidth() + 5;
}

namespace {
// Shares total out over the columns of weights in proportion to their weights, none narrower
// than its minimum: a column its share would make narrower gets its minimum, and the others
// share what is left. rounded: a share is rounded to whole pixels, else cut. Without weight to
// share by, the columns left are not in the result.
QMap<int, int> shareOut(QMap<int, double> weights, const QMap<int, int>& minimums, int total,
                        bool rounded)
{
    // Example: total 200, weights 50, 30 and 20, minimums 20, 20 and 60. The shares would be 100,
    // 60 and 40; the third is too small and gets 60. The other two divide 140 by 50 to 30, which
    // is 87.5 and 52.5: cut 87 and 52, rounded 88 and 53. Rounding can thus exceed the total by a
    // pixel.
    QMap<int, int> widths;
    // Each pass that gives out a minimum starts over, because total and weight sum have changed
    // and a column that fitted before may now fall short. Such a pass takes one column out, so the
    // loop ends.
    for (bool clamped = true; clamped && !weights.isEmpty();) {
        clamped = false;
        double weightTotal = 0;
        for (double weight : qAsConst(weights))
            weightTotal += weight;
        if (weightTotal <= 0)
            break;
        const auto share = [&](double weight) {
            const double pixels = total * weight / weightTotal;
            return rounded ? int(pixels + 0.5) : int(pixels);
        };
        for (auto weight = weights.begin(); weight != weights.end(); ++weight) {
            const int minimum = minimums.value(weight.key());
            if (share(weight.value()) < minimum) {
                widths.insert(weight.key(), minimum);
                // May fall below 0 when the minimums need more than there is; the shares then turn
                // negative and the remaining columns get their minimums too.
                total -= minimum;
                weights.erase(weight);
                clamped = true;
                // The erased iterator must not be advanced, so the search begins again in the next
                // pass.
                break;
            }
        }
        if (clamped)
            continue;
        for (auto weight = weights.constBegin(); weight != weights.constEnd(); ++weight)
            widths.insert(weight.key(), share(weight.value()));
    }
    return widths;
}
} // namespace

// Fits given widths into the available room. Columns in kept hold at least their width and do not
// shrink; the others are scaled in proportion to the widths handed in. The result is the list as
// applied, with the entries of hidden columns unchanged.
QList<int> PLVTableView::fitColumnWidths(QList<int> widths, int available,
                                         const QMap<int, int>& kept)
{
    int keptTotal = 0;
    QMap<int, double> shared;
    QMap<int, int> minimums;
    for (int column = 0; column < widths.size(); ++column) {
        if (isColumnHidden(column))
            continue;
        const auto minimum = kept.constFind(column);
        if (minimum != kept.constEnd()) {
            // The largest of three values wins: a width of 40, a kept minimum of 50 and a need of
            // 65 give 65.
            widths[column] = qMax(widths.at(column), qMax(*minimum, neededWidth(column)));
            keptTotal += widths.at(column);
        } else {
            shared.insert(column, widths.at(column));
            minimums.insert(column, leastWidth(column));
        }
    }
    // A shared column that its share would make narrower than it needs keeps what it needs; the
    // others share what is left.
    const QMap<int, int> shares = shareOut(shared, minimums, available - keptTotal, true);
    // Columns that shareOut leaves out, as when all their widths are 0, keep the width they came
    // with.
    for (auto share = shares.constBegin(); share != shares.constEnd(); ++share)
        widths[share.key()] = share.value();
    for (int column = 0; column < widths.size(); ++column) {
        if (!isColumnHidden(column))
            setColumnWidth(column, widths.at(column));
    }
    return widths;
}

// Applies the width modes from scratch and forgets resizes by hand. Fixed and minimum columns are
// set first, and what they leave goes to the percent columns. Without modes or columns the widths
// stay as they are.
void PLVTableView::fitColumns()
{
    // Comes before availableWidth(), which depends on the row header.
    updateRowHeader();
    QHeaderView* header = horizontalHeader();
    if (header->count() == 0 || columnWidthModes.isEmpty())
        return;

    const QScopedValueRollback<bool> fitting(m_fitting, true);
    m_resizedSinceFit = false;
    m_percentShares.clear();
    m_sharesFittedTo = availableWidth();
    int available = m_sharesFittedTo;
    for (int column = 0; column < header->count(); ++column) {
        if (isColumnHidden(column))
            continue;
        // A column without a mode is treated like a minimum column, see modeWidth.
        const auto mode = columnWidthModes.constFind(column);
        if (mode != columnWidthModes.constEnd() && mode->first == PercentWidth)
            continue;
        const int width = modeWidth(column);
        setColumnWidth(column, width);
        available -= width;
    }
    // Only visible columns that the header really has take part; a hidden one would claim room
    // that nobody sees.
    for (auto mode = columnWidthModes.constBegin(); mode != columnWidthModes.constEnd(); ++mode) {
        if (mode->first == PercentWidth && !isColumnHidden(mode.key())
            && mode.key() < header->count())
            m_percentShares.insert(mode.key(), mode->second);
    }
    setPercentWidths(available);
}

int PLVTableView::modeWidth(int column) const
{
    const auto mode = columnWidthModes.constFind(column);
    return mode != columnWidthModes.constEnd() && mode->first == FixedWidth
               ? mode->second
               : horizontalHeader()->minimumSectionSize();
}

// Each percent column gets its share of the width left to them, but not less than the header's
// smallest section and what it needs (its header text, its cells when shown in full): what that
// adds, the other percent columns give up in proportion. With kept shares, a stretching last
// column that is no percent column gives them what they lack, down to what it needs itself: it
// only takes what is left. The fixed and minimum columns may take more than there is; then the
// percent columns keep their widths.
void PLVTableView::setPercentWidths(int left)
{
    QMap<int, int> minimums;
    int minimumTotal = 0;
    for (auto share = m_percentShares.constBegin(); share != m_percentShares.constEnd(); ++share) {
        minimums.insert(share.key(), leastWidth(share.key()));
        minimumTotal += minimums.value(share.key());
    }
    double total = 0;
    for (double share : qAsConst(m_percentShares))
        total += share;
    if (total <= 0)
        return;
    // The shares are percentages of what is left, not of each other. With 300 pixels left and
    // shares of 60 and 20, rest is 240, divided into 180 and 60; the other 60 pixels stay free for
    // a stretching last column.
    int rest = static_cast<int>(left * total / 100.0);
    const int last = m_keepPercentShares && horizontalHeader()->stretchLastSection()
                         ? lastVisibleColumn()
                         : -1;
    if (last >= 0 && !m_percentShares.contains(last)) {
        const int width = modeWidth(last);
        const int spare = width - leastWidth(last);
        // Gives what the percent columns lack, but no more than the last column can spare and
        // nothing when they lack nothing. Lacking 30 with 50 to spare gives 30, with 10 to spare
        // 10.
        const int given = qBound(0, minimumTotal - rest, qMax(0, spare));
        setColumnWidth(last, width - given);
        rest += given;
    }
    if (rest < 0)
        return;
    // Shares are cut, not rounded, so that the columns do not exceed rest by a pixel and bring up
    // the horizontal scroll bar.
    const QMap<int, int> widths = shareOut(m_percentShares, minimums, rest, false);
    for (auto width = widths.constBegin(); width != widths.constEnd(); ++width)
        setColumnWidth(width.key(), width.value());
}

// Called on every layout pass through updateGeometries, so it acts only after a fit and when the
// room has really changed.
void PLVTableView::fitPercentColumns()
{
    if (!m_keepPercentShares || m_sharesFittedTo < 0 || m_percentShares.isEmpty() || !model())
        return;
    const int available = availableWidth();
    if (available != m_sharesFittedTo)
        sharePercentColumns(available);
}

// The other columns keep their widths (the stretching last one the width its mode gives it),
// the percent columns share the rest as the fit shared it.
void PLVTableView::sharePercentColumns(int available)
{
    // Noted before any column is resized: the resizing leads back to updateGeometries, and
    // fitPercentColumns must then find the width unchanged, or the two would call each other again
    // and again.
    m_sharesFittedTo = available;

    QHeaderView* header = horizontalHeader();
    const int last = header->stretchLastSection() ? lastVisibleColumn() : -1;
    int left = available;
    for (int column = 0; column < header->count(); ++column) {
        if (isColumnHidden(column) || m_percentShares.contains(column))
            continue;
        if (column != last) {
            left -= columnWidth(column);
            continue;
        }
        // The current width of the last column includes what it was stretched by. Subtracting that
        // would leave the percent columns no room to grow.
        left -= modeWidth(column);
    }
    const QScopedValueRollback<bool> fitting(m_fitting, true);
    setPercentWidths(left);
}

void PLVTableView::noteColumnResize(int column, int oldSize, int newSize)
{
    // A size of 0 before or after means that the column was shown or hidden, not dragged.
    if (m_fitting || oldSize == 0 || newSize == 0)
        return;
    // The stretched last column changes whenever another one does, so its resize says nothing
    // about what the user wants.
    if (horizontalHeader()->stretchLastSection() && column == lastVisibleColumn())
        return;
    // Holds for every column, percent or not: from now on new texts may widen columns, but
    // showNewTextsInFull no longer shares the room anew.
    m_resizedSinceFit = true;
    if (!m_percentShares.contains(column))
        return;
    // A hand resize sets a new proportion; the percent columns keep their total share.
    double total = 0;
    int widths = 0;
    for (auto share = m_percentShares.constBegin(); share != m_percentShares.constEnd(); ++share) {
        total += share.value();
        widths += columnWidth(share.key());
    }
    if (widths <= 0)
        return;
    // Shares of 60 and 20 with widths of 100 and 300 after the drag become 80 * 100 / 400 = 20 and
    // 80 * 300 / 400 = 60; the sum stays 80.
    for (auto share = m_percentShares.begin(); share != m_percentShares.end(); ++share)
        share.value() = total * columnWidth(share.key()) / widths;
}

// Qt calls this after changes of size, headers or scroll bars, which makes it the place to notice
// a new width. The base class lays out the headers first, since the widths read afterwards depend
// on them.
void PLVTableView::updateGeometries()
{
    QTableView::updateGeometries();
    fitPercentColumns();
    const int rowHeaderWidth = verticalHeader()->isHidden() ? 0 : verticalHeader()->width();
    // Compared with the last value, so that listeners hear of real changes and not of every layout
    // pass. A hidden header counts as 0.
    if (rowHeaderWidth != m_rowHeaderWidth) {
        m_rowHeaderWidth = rowHeaderWidth;
        emit rowHeaderWidthChanged();
    }
}

// Takes the current widths into m_columnWidths, one entry for each column of the model, hidden
// ones included, so that positions in the list match column numbers.
void PLVTableView::storeColumnWidths()
{
    PLVSqlTableModel* projectModel = projectTableModel();
    if (!projectModel || projectModel->columnCount() == 0)
        return;
    m_columnWidths.clear();
    for (int column = 0; column < projectModel->columnCount(); ++column)
        m_columnWidths.append(columnWidth(column));
    if (!m_keepPercentShares || m_percentShares.isEmpty())
        return;
    // Percent columns as they share their room: one held at the header's smallest section in a
    // narrow table would otherwise store a proportion nobody chose.
    int room = 0;
    double total = 0;
    for (auto share = m_percentShares.constBegin(); share != m_percentShares.constEnd(); ++share) {
        if (share.key() < m_columnWidths.size() && !isColumnHidden(share.key())) {
            room += m_columnWidths.at(share.key());
            total += share.value();
        }
    }
    if (total <= 0)
        return;
    for (auto share = m_percentShares.constBegin(); share != m_percentShares.constEnd(); ++share) {
        // Two columns with shares of 10 and 90 stand at 30, the smallest section, and 170. Their
        // room of 200 is stored as 20 and 180.
        if (share.key() < m_columnWidths.size() && !isColumnHidden(share.key()))
            m_columnWidths[share.key()] = qRound(room * share.value() / total);
    }
}

// A list of another length belongs to another set of columns and is ignored once widths are held.
// Nothing is applied before applyColumnWidths.
void PLVTableView::setColumnWidths(QList<int> widths)
{
    if (widths.isEmpty())
        return;
    if (m_columnWidths.isEmpty())
        m_columnWidths = widths;
    else if (m_columnWidths.size() == widths.size())
        m_columnWidths = widths;
}

void PLVTableView::applyColumnWidths()
{
    PLVSqlTableModel* projectModel = projectTableModel();
    if (!projectModel || projectModel->columnCount() == 0 || m_columnWidths.isEmpty())
        return;
    // The lists may differ in length when the table has gained or lost columns; the columns both
    // have are set, the rest stay as they are.
    const int count = qMin(m_columnWidths.size(), projectModel->columnCount());
    for (int column = 0; column < count; ++column)
        setColumnWidth(column, m_columnWidths.at(column));
}

// Without an entry in the settings the widths already held, for example from setColumnWidths, are
// applied instead.
void PLVTableView::restoreColumnWidths()
{
    const QString key = columnWidthsKey();
    if (key.isEmpty())
        return;
    const QSettings settings;
    if (settings.contains(key))
        m_columnWidths = PLVHelper::toIntList(settings.value(key).toStringList());
    applyColumnWidths();
}

// Stricter than restoreColumnWidths: an entry whose length does not match the columns of the model
// counts as not stored.
bool PLVTableView::hasStoredColumnWidths() const
{
    PLVSqlTableModel* projectModel = projectTableModel();
    const QString key = columnWidthsKey();
    const QSettings settings;
    return projectModel && !key.isEmpty() && settings.contains(key)
           && settings.value(key).toStringList().size() == projectModel->columnCount();
}

void PLVTableView::saveColumnWidths()
{
    storeColumnWidths();
    const QString key = columnWidthsKey();
    if (!key.isEmpty())
        QSettings().setValue(key, PLVHelper::toStringList(m_columnWidths));
}

// An empty key means no project model, and nothing is read or written. For defects the key follows
// the format the main window has at the moment of the call, so widths must be saved before that
// format changes and restored after it.
QString PLVTableView::columnWidthsKey() const
{
    PLVSqlTableModel* projectModel = projectTableModel();
    if (!projectModel)
        return QString();
    const QString table = projectModel->tableName();
    if (table == QLatin1String("defect")) {
        const bool detailed =
            g_mainWindow && g_mainWindow->defectTableFormat() == PLVMainWindow::DefectTableDetailed;
        return QLatin1String(detailed ? DefectLongWidthsKey : DefectShortWidthsKey);
    }
    return QString::fromLatin1(ColumnWidthsKeyPattern).arg(table);
}

// The view adds no row itself: it marks the project as modified and leaves the adding to whoever
// is connected to the signal. The copy button works the same way.
void PLVTableView::slotAddButtonClicked()
{
    g_projectModified = true;
    emit signalAddButtonClicked();
}

void PLVTableView::slotCopyButtonClicked()
{
    g_projectModified = true;
    emit signalCopyButtonClicked();
}

void PLVTableView::slotHideMsgLabel()
{
    hintLabel->hide();
}

bool PLVTableView::eventFilter(QObject* obj, QEvent* event)
{
    if (obj == hintLabel && event->type() == QEvent::MouseButtonDblClick)
        emit signalAddButtonClicked();
    // The type first: a header replaced by another is destroyed through here.
    if (event->type() == QEvent::MouseButtonPress && obj == horizontalHeader()->viewport()
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && isSortingEnabled()) {
        // The open entry is committed first, so that m_storeBeforeSort already finds it in the
        // model.
        commitOpenEditor();
        // Returning true swallows the press, and the header does not sort: this happens when
        // m_storeBeforeSort is set and reports false. Without such a function the press goes
        // through.
        return m_storeBeforeSort && !m_storeBeforeSort();
    }
    return false;
}

// Runs at every showing. Installing the same filter again does not double it, so a press is still
// handled once.
void PLVTableView::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    // The photo, plan and status lists set a header of their own: it is watched as the first.
    horizontalHeader()->viewport()->installEventFilter(this);
}

void PLVTableView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click beside the rows asks for a new entry; one on a cell goes to the base class,
    // which may open an editor.
    if (projectTableModel() && !indexAt(event->pos()).isValid()) {
        g_projectModified = true;
        emit signalAddButtonClicked();
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

void PLVTableView::mousePressEvent(QMouseEvent* event)
{
    // A right press stops here and neither changes the selection nor opens an editor.
    if (event->button() == Qt::RightButton)
        return;
    PLVSqlTableModel* projectModel = projectTableModel();
    const QModelIndex index = indexAt(event->pos());
    // A click on the colour of a status is announced in addition; the base class still selects the
    // cell afterwards.
    if (event->button() == Qt::LeftButton && projectModel && index.isValid()
        && projectModel->tableName() == QLatin1String("status")
        && index.column() == projectModel->fieldIndex(QStringLiteral("color")))
        emit mouseClickOnStatusColorField(index);
    QTableView::mousePressEvent(event);
}

void PLVTableView::paintEvent(QPaintEvent* event)
{
    if (!firstPaintDone)
        horizontalHeader()->setOffset(0);
    QTableView::paintEvent(event);
    firstPaintDone = true;
    // Repeated at each paint, so a header that was set later stretches its last column as well.
    horizontalHeader()->setStretchLastSection(true);
    // A requested fit waits until the view is painted, because its width is not settled before it
    // has been laid out. The stretching is switched on first, since the sharing asks for it.
    if (fitColumnsPending) {
        fitColumns();
        fitColumnsPending = false;
    }
    updateHint();
}

// Decides at every paint whether the hint is shown, so it needs no signal when rows come or go.
void PLVTableView::updateHint()
{
    PLVSqlTableModel* projectModel = projectTableModel();
    bool empty = false;
    if (projectModel) {
        // Loads the rows before they are counted. The count is then taken from model(), so with a
        // proxy in between it is the rows the view shows that matter.
        projectModel->fetchAll();
        // Plans and photos are added by their own buttons, not by a double click.
        empty = model()->rowCount() == 0 && projectModel->tableId != 3
                && projectModel->tableId != 4;
    }
    if (!empty) {
        hintLabel->hide();
        return;
    }
    // Leaves the scroll bar uncovered, because the add button sits there and has to stay within
    // reach.
    hintLabel->setGeometry(0, 0, width() - verticalScrollBar()->width(), height());
    hintLabel->show();
}

void PLVTableView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    hintLabel->setGeometry(rect());
}

void PLVTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // A programmatic focus move opens no editor and reaches no other current-change handling.
    if (!focusing)
        QTableView::currentChanged(current, previous);
}

// Makes the row current and selects it through its cell in column 4. That cell must exist, which
// both callers check first; with an invalid index the selection would merely be cleared.
void PLVTableView::focusRow(int row)
{
    const QModelIndex index = model()->index(row, 4);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect
                                                 | QItemSelectionModel::Rows);
    scrollTo(index, QAbstractItemView::EnsureVisible);
}

// Takes a row of the view, not of the project model. An invalid row leaves the selection alone,
// but the view still gets the keyboard focus.
void PLVTableView::setRowFocus(int row)
{
    PLVSqlTableModel* projectModel = projectTableModel();
    if (projectModel && model()->index(row, 4).isValid()) {
        // Flag and suspended signals enclose the move and have to be undone together: a flag left
        // set would cut off currentChanged for good.
        focusing = true;
        projectModel->suspendSignals();
        focusRow(row);
        projectModel->resumeSignals();
        focusing = false;
    }
    setFocus(Qt::OtherFocusReason);
}

// Selects the row like setRowFocus, but brings the requested cell to the middle of the view
// instead of just into sight. A cell that does not exist changes nothing, not even the focus.
void PLVTableView::slotSetItemFocus(int row, int col)
{
    PLVSqlTableModel* projectModel = projectTableModel();
    const QModelIndex index = model() ? model()->index(row, col) : QModelIndex();
    if (!projectModel || !index.isValid())
        return;
    focusing = true;
    projectModel->suspendSignals();
    if (model()->index(row, 4).isValid())
        focusRow(row);
    scrollTo(index, QAbstractItemView::PositionAtCenter);
    projectModel->resumeSignals();
    focusing = false;
    setFocus(Qt::OtherFocusReason);
}

void PLVTableView::slotStoreSelection()
{
    storedSelectedRows.clear();
    storedCurrentIndex = QModelIndex();
    if (!selectionModel())
        return;
    // Plain row numbers are kept, since model indexes do not outlast a model that reads its rows
    // again.
    for (const QModelIndex& index : selectionModel()->selectedRows(0))
        storedSelectedRows.append(index.row());
    std::sort(storedSelectedRows.begin(), storedSelectedRows.end());
    // Of this index slotResetSelection uses just row and column, to ask the model for a fresh one.
    storedCurrentIndex = selectionModel()->currentIndex();
}

void PLVTableView::slotResetSelection()
{
    if (!selectionModel() || !model())
        return;
    const QItemSelectionModel::SelectionFlags flags =
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    const int rows = model()->rowCount();
    for (const int row : qAsConst(storedSelectedRows)) {
        // The model may have fewer rows after the submit: with 7 rows left, numbered 0 to 6, a
        // stored row 7 is passed over.
        if (row < rows)
            selectionModel()->select(model()->index(row, 0), flags);
    }
    // The row is -1 when there was no current cell; then none is set.
    if (storedCurrentIndex.row() >= 0 && storedCurrentIndex.row() < rows)
        selectionModel()->setCurrentIndex(
            model()->index(storedCurrentIndex.row(), storedCurrentIndex.column()), flags);
}

// Asks first, then takes one of two ways: a company is removed in the model and stays pending, any
// other row goes through PLVTableRowRemoval and is written at once. Without a selection or a
// project model nothing happens, not even the question.
void PLVTableView::slotDeleteButtonClicked()
{
    PLVSqlTableModel* projectModel = projectTableModel();
    const QModelIndexList selected =
        selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    if (selected.isEmpty() || !projectModel)
        return;
    const QModelIndex index = selected.first();
    // Two row numbers are in use from here: row belongs to the project model and serves to read
    // fields, while index.row() belongs to the view's own model, where a company is removed.
    const int row = PLVItemDelegate::sourceRow(index);
    const QString table = projectModel->tableName();
    const bool isStatus = table == QLatin1String("status");

    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, isStatus ? tr("Status löschen") : tr("Eintrag entfernen"),
        isStatus ? tr("Wenn Sie einen Status löschen, der bereits Mängeln zugeordnet ist, "
                      "verlieren diese Mängel ihren Status!\nSoll der gewählte Status "
                      "tatsächlich gelöscht werden?")
                 : tr("Soll der gewählte Eintrag tatsächlich entfernt werden?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    // Anything but an explicit yes keeps the entry, closing the dialog included.
    if (answer != QMessageBox::Yes)
        return;

    auto* project = qobject_cast<PLVProject*>(projectModel->project());
    if (table == QLatin1String("company")) {
        if (project) {
            // Recorded before the row is removed, because velbrin_id can be read only while the
            // row exists.
            project->companyDataModified = true;
            PLVTableRowRemoval::recordDeletedCompany(
                project, projectModel->value(row, QStringLiteral("velbrin_id")).toInt());
        }
        // Pending: the company list submits or reverts all its changes at once.
        model()->removeRows(index.row(), 1);
        viewport()->update();
        return;
    }
    if (!project)
        return;
    // Nothing is removed when any of it cannot be written: the row stays, and stays current
    // when the model had to read its rows again.
    const int id = projectModel->value(row, QStringLiteral("id")).toInt();
    // The signal for a defect follows the finished removal, so whoever receives it finds the
    // defect already gone.
    if (PLVTableRowRemoval::removeRow(project, projectModel, row)) {
        if (table == QLatin1String("defect"))
            emit signalDeleteButtonClicked();
    } else if (!currentIndex().isValid()) {
        // Looked up by the id read before the attempt, since row numbers may have changed in
        // between.
        focusProjectRow(projectModel->rowForId(id));
    }
    viewport()->update();
}

// Takes a row of the project model and translates it for the view when a proxy sorts or filters in
// between. A row the proxy hides, or -1 for an id not found, gives an invalid index, and the focus
// stays where it is. The view must have a project model, as it is used unchecked.
void PLVTableView::focusProjectRow(int row)
{
    QModelIndex index = projectTableModel()->index(row, 0);
    if (auto* proxy = qobject_cast<QAbstractProxyModel*>(model()))
        index = proxy->mapFromSource(index);
    if (index.isValid())
        setRowFocus(index.row());
}
