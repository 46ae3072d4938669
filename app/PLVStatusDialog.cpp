#include "PLVStatusDialog.h"

#include "PLVGlobals.h"
#include "PLVHeaderView.h"
#include "PLVHelper.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTableView.h"
#include "PLVTooltips.h"
#include "PLVWriteUnit.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScrollBar>
#include <QSettings>
#include <QToolTip>

const char* const PLVStatusDialog::GeometryKey = "StatusDialog/Geometry";

namespace {
const QString kId = QStringLiteral("id");
const QString kStatus = QStringLiteral("status");
const QString kColor = QStringLiteral("color");
const QString kType = QStringLiteral("type");
const QString kPos = QStringLiteral("pos");
const int kUserStatus = 2;
const int kStandardStatus = 1;
// The preset shares (percent) of name and colour in the width the type column leaves.
const int kStatusShare = 71;
const int kColorShare = 29;

// The type column shows one of the status model's two type texts.
int neededTypeWidth(const PLVTableView* view, const PLVSqlTableModel* model)
{
    const int column = model->fieldIndex(kType);
    return qMax(view->neededColumnWidth(column, PLVSqlTableModel::tr("Standardstatus")),
                view->neededColumnWidth(column, PLVSqlTableModel::tr("Benutzerstatus")));
}
}

PLVStatusDialog::PLVStatusDialog(PLVProject* project, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint
                          | Qt::WindowCloseButtonHint),
      project(project),
      statusModel(project ? project->statusModel() : nullptr)
{
    ui.setupUi(this);
    ui.pbClose->setDefault(true);

    auto* header = new PLVHeaderView(Qt::Horizontal, this);
    ui.tvStatus->setHorizontalHeader(header);
    header->setSortIndicatorShown(true);
    ui.tvStatus->setModel(statusModel);

    ui.tvStatus->setAddButtonVisible(true);
    ui.tvStatus->setDeleteButtonVisible(true);
    ui.tvStatus->setCopyButtonVisible(false);
    ui.tvStatus->setEditTriggers(QAbstractItemView::DoubleClicked
                                 | QAbstractItemView::SelectedClicked
                                 | QAbstractItemView::EditKeyPressed
                                 | QAbstractItemView::AnyKeyPressed);
    ui.tvStatus->setSelectionMode(QAbstractItemView::SingleSelection);
    ui.tvStatus->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tool-tip events reach the viewport, not the view.
    ui.tvStatus->installEventFilter(this);
    ui.tvStatus->viewport()->installEventFilter(this);

    // Made before prepareTable turns sorting on, so that a header click submits the pending
    // edits before the view sorts (sorting re-reads the model).
    connect(header, &QHeaderView::sortIndicatorChanged, this,
            &PLVStatusDialog::slotSaveSelectionBeforeSorting);
    connect(header, &QHeaderView::sectionClicked, this,
            &PLVStatusDialog::slotRestoreSelectionAfterSorting);
    if (statusModel) {
        connect(statusModel, qOverload<int, int>(&PLVSqlTableModel::setItemFocus), ui.tvStatus,
                &PLVTableView::slotSetItemFocus);
        connect(statusModel, qOverload<int, int>(&PLVSqlTableModel::setItemFocus), this,
                &PLVStatusDialog::slotScroll2Row);
        connect(statusModel, &PLVSqlTableModel::reselectRows, this,
                &PLVStatusDialog::slotReselectRows);
    }
    connect(header, &QHeaderView::sectionResized, this, &PLVStatusDialog::saveResizedSizes);
    // Row numbers that come, go or gain a digit take their room from the columns.
    connect(ui.tvStatus, &PLVTableView::rowHeaderWidthChanged, this,
            &PLVStatusDialog::fitColumnsToWidth);
    connect(ui.tvStatus, &PLVTableView::signalAddButtonClicked, this,
            &PLVStatusDialog::slotAddStatus);
    connect(ui.tvStatus, &PLVTableView::mouseClickOnStatusColorField, this,
            &PLVStatusDialog::slotColorEditor);
    // A sort reads the rows anew and would drop names and colours that could not be written: it
    // waits until they are.
    ui.tvStatus->setStoreBeforeSort([this] {
        return !statusModel || !statusModel->isDirty()
            || submit(statusModel, "setStoreBeforeSort", __LINE__);
    });

    setTooltips();
}

PLVStatusDialog::~PLVStatusDialog() = default;

void PLVStatusDialog::prepareTable()
{
    if (!statusModel)
        return;
    PLVTableView* view = ui.tvStatus;
    view->hideAllColumns();
    for (const QString& field : {kStatus, kColor, kType})
        view->setFieldHidden(field, false);
    view->setSortingEnabled(true);

    const bool stored = view->hasStoredColumnWidths();
    if (stored) {
        view->restoreColumnWidths();
    } else {
        view->setColumnWidthMode(kStatus, PLVTableView::PercentWidth, kStatusShare);
        view->setColumnWidthMode(kColor, PLVTableView::PercentWidth, kColorShare);
        view->setColumnWidthMode(kType, PLVTableView::FixedWidth,
                                 neededTypeWidth(view, statusModel));
        view->fitColumnsPending = true;
    }
    // Sets the header's indicator too, so that it does not claim another order.
    view->sortByColumn(statusModel->fieldIndex(kId), Qt::AscendingOrder);
    statusModel->select();
    // Wide enough for the type and, at the preset shares, the longest default status name.
    int statusWidth = 0;
    QString widestDefault;
    const QStringList defaults = PLVProject::defaultStatusTexts();
    for (const QString& text : defaults) {
        const int width = view->neededColumnWidth(statusModel->fieldIndex(kStatus), text);
        if (width > statusWidth) {
            statusWidth = width;
            widestDefault = text;
        }
    }
    // The names and headers in full also where the widths were stored in another language.
    view->setFieldShownInFull(kStatus, widestDefault);
    if (stored)
        view->widenToNeededWidths();
    const int colorWidth = view->neededColumnWidth(statusModel->fieldIndex(kColor));
    view->setMinimumWidth(PLVTableView::viewWidthForColumns(
        view, neededTypeWidth(view, statusModel)
                  + qMax(statusWidth * (kStatusShare + kColorShare) / kStatusShare,
                         statusWidth + colorWidth)));

    restoreGeometry(QSettings().value(QLatin1String(GeometryKey)).toByteArray());
}

void PLVStatusDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (statusModel) {
        statusModel->fetchAll();
        if (statusModel->rowCount() > 0) {
            ui.tvStatus->setRowFocus(0);
            ui.tvStatus->scrollTo(ui.tvStatus->currentIndex(), QAbstractItemView::PositionAtCenter);
            slotReselectRows(0, 1);
            ui.tvStatus->slotSetItemFocus(0, 1);
        }
    }
    fitColumnsToWidth();
}

void PLVStatusDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    fitColumnsToWidth();
}

void PLVStatusDialog::fitColumnsToWidth()
{
    PLVTableView* view = ui.tvStatus;
    if (!view->model() || !view->paintedOnce())
        return;
    view->horizontalHeader()->setStretchLastSection(false);
    QList<int> widths = view->columnWidths();
    if (widths.isEmpty()) {
        view->storeColumnWidths();
        widths = view->columnWidths();
    }
    const int n = view->model()->columnCount();
    int sum = 0;
    for (int column = 0; column < qMin(n, widths.size()); ++column)
        sum += widths.at(column);
    if (sum == 0)
        return;
    const int available = view->width() - view->verticalHeader()->width()
                          - view->verticalScrollBar()->width() - 2;
    // The type keeps its width, never less than its texts need; name and colour share the rest.
    const int type = statusModel->fieldIndex(kType);
    if (widths.size() == n)
        view->fitColumnWidths(widths, available, {{type, neededTypeWidth(view, statusModel)}});
    view->storeColumnWidths();
}

void PLVStatusDialog::saveResizedSizes(int logicalIndex, int oldSize, int newSize)
{
    Q_UNUSED(logicalIndex)
    Q_UNUSED(oldSize)
    Q_UNUSED(newSize)
    // Only the user's drags are recorded, not the fitting done by the program.
    auto* header = qobject_cast<PLVHeaderView*>(ui.tvStatus->horizontalHeader());
    if (ui.tvStatus->model() && header && header->mousePressed)
        ui.tvStatus->storeColumnWidths();
}

void PLVStatusDialog::slotAddStatus()
{
    if (!project || !statusModel)
        return;
    const int row = project->appendStatus(QString(), QStringLiteral("#859FAF"), kUserStatus, 1);
    if (row < 0) {
        ui.tvStatus->setCurrentIndex(QModelIndex());
        return;
    }
    const int id = statusModel->value(row, kId).toInt();
    if (!submit(statusModel, "slotAddStatus", __LINE__)) {
        // Not added; names and colours typed before stay pending for the next write.
        const int pending = statusModel->rowForId(id);
        if (pending >= 0)
            statusModel->revertRow(pending);
        ui.tvStatus->setCurrentIndex(QModelIndex());
        return;
    }
    g_projectModified = true;

    const int newRow = statusModel->rowForId(id);
    const QModelIndex index = statusModel->cellIndex(newRow, statusModel->fieldIndex(kStatus));
    ui.tvStatus->setCurrentIndex(index);
    if (index.isValid())
        ui.tvStatus->edit(index);
}

void PLVStatusDialog::slotColorEditor(QModelIndex index)
{
    if (!index.isValid() || !statusModel)
        return;
    const QString oldName = statusModel->data(index, Qt::EditRole).toString();
    const QColor chosen = QColorDialog::getColor(QColor(oldName), this,
                                                 tr("Statusfarbe wählen"));
    // The stored names of new statuses are upper case, the dialog's are lower case.
    if (!chosen.isValid() || chosen.name().compare(oldName, Qt::CaseInsensitive) == 0)
        return;
    g_projectModified = true;
    statusModel->setData(index, chosen.name(), Qt::EditRole);
}

void PLVStatusDialog::on_pbRemoveUserStatus_clicked()
{
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, tr("Benutzerstatus löschen"),
        tr("Wenn Sie einen Status löschen, der bereits Mängeln zugeordnet ist, verlieren diese "
           "Mängel ihren Status!\nWollen Sie wirklich alle Benutzerstatus löschen?"),
        QMessageBox::Ok | QMessageBox::Abort, QMessageBox::NoButton);
    if (answer != QMessageBox::Ok || !statusModel || !project)
        return;
    // Cell edits are stored first: a removal that fails reads the rows again.
    PLVSqlTableModel* defects = project->defectModel();
    for (PLVSqlTableModel* model : {statusModel, defects}) {
        if (model && model->isDirty()
            && !submit(model, "on_pbRemoveUserStatus_clicked", __LINE__))
            return;
    }

    statusModel->fetchAll();
    QList<int> ids;
    for (int row = 0; row < statusModel->rowCount(); ++row) {
        if (statusModel->value(row, kType).toInt() == kUserStatus)
            ids << statusModel->value(row, kId).toInt();
    }
    // The user statuses go together with their defects' release of them, or none goes.
    PLVWriteUnit unit(project, {statusModel, defects}, QStringLiteral("PLVStatusDialog"),
                      QStringLiteral("on_pbRemoveUserStatus_clicked"));
    for (const int id : qAsConst(ids)) {
        const int row = statusModel->rowForId(id);
        if (row >= 0 && !unit.removeRow(statusModel, row, __LINE__))
            break;
    }
    if (!unit.isFailed() && defects) {
        defects->fetchAll();
        bool changed = false;
        const QString field = QStringLiteral("status_id");
        for (int row = 0; row < defects->rowCount(); ++row) {
            if (ids.contains(defects->value(row, field).toInt())) {
                defects->setValue(row, field, 0);
                changed = true;
            }
        }
        if (changed)
            unit.submit(defects, __LINE__);
    }
    // A failure was shown by the unit, which read the rows again.
    (void)unit.finish();
    focusFirstRow();
}

void PLVStatusDialog::focusFirstRow()
{
    PLVTableView* view = ui.tvStatus;
    view->setRowFocus(0);
    view->scrollTo(view->currentIndex(), QAbstractItemView::PositionAtCenter);
    const QModelIndex index =
        statusModel ? statusModel->cellIndex(0, statusModel->fieldIndex(kPos)) : QModelIndex();
    if (view->selectionModel() && index.isValid())
        view->selectionModel()->select(index,
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    view->slotSetItemFocus(0, 1);
}

void PLVStatusDialog::on_pbDefaultStatus_clicked()
{
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, tr("Standard Status wiederherstellen"),
        tr("Die Standard Status werden auf die Werkseinstellungen zurückgesetzt."),
        QMessageBox::Ok | QMessageBox::Abort, QMessageBox::NoButton);
    if (answer != QMessageBox::Ok || !project || !statusModel)
        return;
    // Cell edits are stored first: a restore that fails reads the rows again.
    if (statusModel->isDirty() && !submit(statusModel, "on_pbDefaultStatus_clicked", __LINE__))
        return;

    // The defaults come back together or not at all.
    PLVWriteUnit unit(project, {statusModel}, QStringLiteral("PLVStatusDialog"),
                      QStringLiteral("on_pbDefaultStatus_clicked"));
    const QStringList texts = PLVProject::defaultStatusTexts();
    const QStringList colors = PLVProject::defaultStatusColors();
    for (int i = 1; i <= texts.size(); ++i) {
        const QString text = texts.at(i - 1);
        const QString color = colors.at(i - 1);
        const int row = statusModel->rowForId(i);
        if (row >= 0) {
            statusModel->setValue(row, kStatus, text);
            statusModel->setValue(row, kColor, color);
        } else {
            // A default status removed earlier comes back under its own id.
            const int newRow =
                project->appendStatus(text, color, kStandardStatus, i <= 5 ? 0 : 1);
            if (newRow >= 0)
                statusModel->setValue(newRow, kId, i);
        }
        if (!unit.submit(statusModel, __LINE__))
            break;
    }
    // A failure was shown by the unit, which read the rows again.
    (void)unit.finish();
}

void PLVStatusDialog::slotSaveSelectionBeforeSorting(int logicalIndex, Qt::SortOrder order)
{
    Q_UNUSED(logicalIndex)
    Q_UNUSED(order)
    const QModelIndexList selected = ui.tvStatus->selectionModel()
                                         ? ui.tvStatus->selectionModel()->selectedIndexes()
                                         : QModelIndexList();
    selectedStatusId = -1;
    if (!statusModel)
        return;
    if (!selected.isEmpty())
        selectedStatusId = statusModel->value(selected.first().row(), kId).toInt();
    // Sorting re-reads the model, which would drop pending names and colours.
    submit(statusModel, "slotSaveSelectionBeforeSorting", __LINE__);
}

void PLVStatusDialog::slotRestoreSelectionAfterSorting(int logicalIndex)
{
    Q_UNUSED(logicalIndex)
    if (!statusModel || selectedStatusId == -1)
        return;
    const QModelIndex index = statusModel->cellIndexById(selectedStatusId, kId);
    if (!index.isValid())
        return;
    ui.tvStatus->setCurrentIndex(index);
    ui.tvStatus->selectRow(index.row());
    ui.tvStatus->scrollTo(index, QAbstractItemView::EnsureVisible);
}

void PLVStatusDialog::slotReselectRows(int row, int count)
{
    QItemSelectionModel* selection = ui.tvStatus->selectionModel();
    if (!selection || !statusModel)
        return;
    const int posColumn = statusModel->fieldIndex(kPos);
    for (int r = row; r < row + count; ++r) {
        const QModelIndex index = statusModel->cellIndex(r, posColumn);
        if (index.isValid())
            selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

void PLVStatusDialog::slotScroll2Row(int row, int col)
{
    Q_UNUSED(col)
    ui.tvStatus->setRowFocus(row);
    ui.tvStatus->scrollTo(ui.tvStatus->currentIndex(), QAbstractItemView::PositionAtCenter);
}

bool PLVStatusDialog::submit(PLVSqlTableModel* model, const char* function, int line)
{
    return PLVHelper::submitOrShow(model, QStringLiteral("PLVStatusDialog"), function, line);
}

void PLVStatusDialog::on_pbClose_clicked()
{
    // The name in an open cell is stored too. What cannot be written stays on screen, to be
    // stored by the next try.
    ui.tvStatus->commitOpenEditor();
    QSettings().setValue(QLatin1String(GeometryKey), saveGeometry());
    if (statusModel && !submit(statusModel, "on_pbClose_clicked", __LINE__))
        return;
    PLVSqlTableModel* defects = project ? project->defectModel() : nullptr;
    if (defects && !submit(defects, "on_pbClose_clicked", __LINE__))
        return;
    setWindowState(Qt::WindowNoState);
    ui.tvStatus->saveColumnWidths();
    accept();
}

void PLVStatusDialog::storeOnClose()
{
    QSettings().setValue(QLatin1String(GeometryKey), saveGeometry());
    // The way out while the project cannot be written: the failure was shown, and the shared
    // models hold nothing the tables do not. Defects are pending here only when the release of
    // a removed status could not be written.
    if (statusModel && !submit(statusModel, "storeOnClose", __LINE__))
        statusModel->revertAll();
    PLVSqlTableModel* defects = project ? project->defectModel() : nullptr;
    if (defects && defects->isDirty() && !submit(defects, "storeOnClose", __LINE__))
        defects->revertAll();
    setWindowState(Qt::WindowNoState);
}

void PLVStatusDialog::closeEvent(QCloseEvent* event)
{
    ui.tvStatus->commitOpenEditor();
    storeOnClose();
    event->accept();
}

// Escape closes like the window's close button: a renamed or recoloured status must not stay
// pending in the shared model, where the next save would lose it or an unrelated submit would
// write it later. A cell's editor takes the first Escape and drops what it holds.
void PLVStatusDialog::reject()
{
    storeOnClose();
    QDialog::reject();
}

bool PLVStatusDialog::eventFilter(QObject* obj, QEvent* event)
{
    if (obj != ui.tvStatus && obj != ui.tvStatus->viewport())
        return QDialog::eventFilter(obj, event);
    // Enter in a cell's editor ends only that edit, which the editor's delegate commits itself;
    // passed on from the editor to the dialog it would press "Schließen". Key events reach the
    // viewport only from an editor on it: the table itself takes the focus, not its viewport.
    if (obj == ui.tvStatus->viewport() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::Enter) {
        tableTooltipShown = false;
        return true;
    }
    if (event->type() == QEvent::ToolTip) {
        if (!tableTooltipShown && g_tooltipsActive) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                               PLVTooltips::instance()->text(163));
            tableTooltipShown = true;
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QDialog::eventFilter(obj, event);
}

void PLVStatusDialog::setTooltips()
{
    const auto help = [](int id) {
        return g_tooltipsActive ? PLVTooltips::instance()->text(id) : QString();
    };
    ui.tvStatus->setToolTip(help(163));
    ui.pbDefaultStatus->setToolTip(help(164));
    ui.pbRemoveUserStatus->setToolTip(help(165));
    ui.pbClose->setToolTip(help(166));
}
