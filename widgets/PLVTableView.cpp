#include "PLVTableView.h"

#include "PLVGlobals.h"
#include "PLVHeaderView.h"
#include "PLVHelper.h"
#include "PLVItemDelegate.h"
#include "PLVMainWindow.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTableRowRemoval.h"
#include "PLVTooltips.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSettings>
#include <QToolButton>

#include <algorithm>

const char* const PLVTableView::DefectLongWidthsKey = "TableView/Defect/LongColumnWidths";
const char* const PLVTableView::DefectShortWidthsKey = "TableView/Defect/ShortColumnWidths";
const char* const PLVTableView::ColumnWidthsKeyPattern = "TableView/%1/ColumnWidths";

PLVTableView::PLVTableView(QWidget* parent) : QTableView(parent)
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
    const int rowHeight =
        factor > 0.9f && factor < 1.1f ? 17 : static_cast<int>(factor * 17.0f + 2.0f);
    verticalHeader()->setMinimumSectionSize(rowHeight);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    connect(verticalHeader(), &QHeaderView::sectionCountChanged, this,
            &PLVTableView::rowCountChanged);

    hintLabel = new QLabel(tr("Doppelklick für neue Zeile"), this);
    hintLabel->setObjectName(QStringLiteral("hintLabel"));
    hintLabel->setAlignment(Qt::AlignCenter);
    hintLabel->setWordWrap(true);
    hintLabel->setMargin(20);
    hintLabel->setStyleSheet(QStringLiteral("QLabel {color:rgb(154,152,150);}"));
    hintLabel->resize(size());
    hintLabel->installEventFilter(this);

    connect(this, &PLVTableView::signalAddButtonClicked, this, &PLVTableView::slotHideMsgLabel);
}

PLVTableView::~PLVTableView()
{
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

PLVSqlTableModel* PLVTableView::projectTableModel() const
{
    return PLVItemDelegate::projectTableModel(model());
}

void PLVTableView::setModel(QAbstractItemModel* model)
{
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

    columnWidthModes.clear();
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
        connect(projectModel, &PLVSqlTableModel::beforeSubmit, this,
                &PLVTableView::slotStoreSelection);
        connect(projectModel, &PLVSqlTableModel::afterSubmit, this,
                &PLVTableView::slotResetSelection);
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

void PLVTableView::setFieldHidden(QString field, bool hide)
{
    PLVSqlTableModel* projectModel = projectTableModel();
    const int column = projectModel ? projectModel->fieldIndex(field) : -1;
    if (column >= 0)
        setColumnHidden(column, hide);
}

void PLVTableView::setColumnWidthMode(const QString& field, int mode, int value)
{
    PLVSqlTableModel* projectModel = projectTableModel();
    const int column = projectModel ? projectModel->fieldIndex(field) : -1;
    if (column >= 0)
        columnWidthModes.insert(column, qMakePair(mode, value));
}

void PLVTableView::fitColumns()
{
    if (model())
        verticalHeader()->setVisible(model()->rowCount() > 0);
    QHeaderView* header = horizontalHeader();
    if (header->count() == 0 || columnWidthModes.isEmpty())
        return;

    int available = width() - verticalScrollBar()->width() - verticalHeader()->sizeHint().width()
                    - 5;
    for (int column = 0; column < header->count(); ++column) {
        if (isColumnHidden(column))
            continue;
        const auto mode = columnWidthModes.constFind(column);
        if (mode != columnWidthModes.constEnd() && mode->first == PercentWidth)
            continue;
        const int width = mode != columnWidthModes.constEnd() && mode->first == FixedWidth
                              ? mode->second
                              : header->minimumSectionSize();
        setColumnWidth(column, width);
        available -= width;
    }
    for (auto mode = columnWidthModes.constBegin(); mode != columnWidthModes.constEnd(); ++mode) {
        if (mode->first != PercentWidth || isColumnHidden(mode.key())
            || mode.key() >= header->count())
            continue;
        // The fixed and minimum columns may take more than there is; then nothing is left.
        const int width = mode->second * available / 100;
        if (width >= 0)
            setColumnWidth(mode.key(), width);
    }
}

void PLVTableView::storeColumnWidths()
{
    PLVSqlTableModel* projectModel = projectTableModel();
    if (!projectModel || projectModel->columnCount() == 0)
        return;
    m_columnWidths.clear();
    for (int column = 0; column < projectModel->columnCount(); ++column)
        m_columnWidths.append(columnWidth(column));
}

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
    const int count = qMin(m_columnWidths.size(), projectModel->columnCount());
    for (int column = 0; column < count; ++column)
        setColumnWidth(column, m_columnWidths.at(column));
}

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
    return false;
}

void PLVTableView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (projectTableModel() && !indexAt(event->pos()).isValid()) {
        g_projectModified = true;
        emit signalAddButtonClicked();
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

void PLVTableView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return;
    PLVSqlTableModel* projectModel = projectTableModel();
    const QModelIndex index = indexAt(event->pos());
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
    horizontalHeader()->setStretchLastSection(true);
    if (fitColumnsPending) {
        fitColumns();
        fitColumnsPending = false;
    }
    updateHint();
}

void PLVTableView::updateHint()
{
    PLVSqlTableModel* projectModel = projectTableModel();
    bool empty = false;
    if (projectModel) {
        projectModel->fetchAll();
        // Plans and photos are added by their own buttons, not by a double click.
        empty = model()->rowCount() == 0 && projectModel->tableId != 3
                && projectModel->tableId != 4;
    }
    if (!empty) {
        hintLabel->hide();
        return;
    }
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

void PLVTableView::focusRow(int row)
{
    const QModelIndex index = model()->index(row, 4);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect
                                                 | QItemSelectionModel::Rows);
    scrollTo(index, QAbstractItemView::EnsureVisible);
}

void PLVTableView::setRowFocus(int row)
{
    PLVSqlTableModel* projectModel = projectTableModel();
    if (projectModel && model()->index(row, 4).isValid()) {
        focusing = true;
        projectModel->suspendSignals();
        focusRow(row);
        projectModel->resumeSignals();
        focusing = false;
    }
    setFocus(Qt::OtherFocusReason);
}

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
    for (const QModelIndex& index : selectionModel()->selectedRows(0))
        storedSelectedRows.append(index.row());
    std::sort(storedSelectedRows.begin(), storedSelectedRows.end());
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
        if (row < rows)
            selectionModel()->select(model()->index(row, 0), flags);
    }
    if (storedCurrentIndex.row() >= 0 && storedCurrentIndex.row() < rows)
        selectionModel()->setCurrentIndex(
            model()->index(storedCurrentIndex.row(), storedCurrentIndex.column()), flags);
}

void PLVTableView::slotDeleteButtonClicked()
{
    PLVSqlTableModel* projectModel = projectTableModel();
    const QModelIndexList selected =
        selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    if (selected.isEmpty() || !projectModel)
        return;
    const QModelIndex index = selected.first();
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
    if (answer != QMessageBox::Yes)
        return;

    auto* project = qobject_cast<PLVProject*>(projectModel->project());
    if (table == QLatin1String("company")) {
        if (project) {
            project->companyDataModified = true;
            PLVTableRowRemoval::recordDeletedCompany(
                project, projectModel->value(row, QStringLiteral("velbrin_id")).toInt());
        }
        // Pending: the company list submits or reverts all its changes at once.
        model()->removeRows(index.row(), 1);
        viewport()->update();
        return;
    }
    if (isStatus && project) {
        if (PLVTableRowRemoval::releaseStatus(
                project, projectModel->value(row, QStringLiteral("id")).toInt()))
            g_projectModified = true;
    }
    const bool isDefect = table == QLatin1String("defect");
    if (isDefect && project)
        PLVTableRowRemoval::removePartsOfDefect(project, projectModel, row);
    removeProjectRow(projectModel, row);
    if (isDefect)
        emit signalDeleteButtonClicked();
}

void PLVTableView::removeProjectRow(PLVSqlTableModel* projectModel, int row)
{
    if (projectModel->removeRowsAndSubmit(row, 1, QModelIndex(), true))
        g_projectModified = true;
    projectModel->submitChanges(true);
    viewport()->update();
}
