#include "PLVDefectTableCommands.h"

#include "PLVDefectEditor.h"
#include "PLVDefectTableColumns.h"
#include "PLVGlobals.h"
#include "PLVHelper.h"
#include "PLVMainWindow.h"
#include "PLVPlanViewDisplay.h"
#include "PLVProject.h"
#include "PLVShellSettings.h"
#include "PLVSqlTableModel.h"
#include "PLVTableView.h"

#include <QHeaderView>
#include <QLayout>
#include <QSqlError>

namespace {
// What a copy takes over from its source, in this order. Not the id, number, plan, photo count
// or the import bookkeeping: the copy is a defect of its own, without plan, markers and photos.
const char* const CopiedFields[] = {
    "description", "company_id", "type", "user_id", "roomname", "roombook_number",
    "correction_instruction", "priority", "reduction", "creation_date", "correction_date",
    "deadline_1", "deadline_2", "deadline_3", "status_id"};
}

PLVDefectTableCommands::PLVDefectTableCommands(PLVMainWindow* window) : m_window(window)
{
}

PLVSqlTableModel* PLVDefectTableCommands::defectModel() const
{
    return m_window->m_project->defectModel();
}

void PLVDefectTableCommands::switchFormat()
{
    PLVTableView* table = m_window->m_defectTable;
    // Under the key of the format being left.
    table->saveColumnWidths();

    const bool detailed = m_window->m_defectTableFormat != PLVMainWindow::DefectTableDetailed;
    m_window->m_defectTableFormat =
        detailed ? PLVMainWindow::DefectTableDetailed : PLVMainWindow::DefectTableCompact;
    m_window->ui.pbDefectTableDisplayFormat->setText(detailed ? tr("Spalten ausblenden")
                                                              : tr("Alle Spalten einblenden"));
    m_window->updatePlanViewWidth();
    // The hint below is fitted to the view's new width, not to the one before the switch.
    if (QLayout* layout = m_window->centralWidget()->layout())
        layout->activate();
    m_window->setupDefectTableColumns();

    m_window->m_defectTableColumns->applyWidths();

    m_window->fitNoPlanHint();
    PLVShellSettings::setDefectTableFormat(m_window->m_defectTableFormat);
}

void PLVDefectTableCommands::addDefect()
{
    PLVSqlTableModel* model = defectModel();
    if (!model)
        return;
    const bool wasModified = g_projectModified;
    const int row = m_window->m_project->appendDefect();
    if (row < 0) {
        g_projectModified = wasModified;
        return;
    }
    finishNewDefect(model, row, wasModified, "slotDefectTableAddButtonClicked");
}

void PLVDefectTableCommands::copyDefect()
{
    PLVSqlTableModel* model = defectModel();
    QItemSelectionModel* selection = m_window->m_defectTable->selectionModel();
    if (!model || !selection)
        return;
    const int source = selection->currentIndex().row();
    if (source < 0)
        return;
    const bool wasModified = g_projectModified;
    // Appended at the end, so the source keeps its row.
    const int row = m_window->m_project->appendDefect();
    if (row < 0) {
        g_projectModified = wasModified;
        return;
    }
    for (const char* field : CopiedFields)
        model->setValue(row, QLatin1String(field), model->value(source, QLatin1String(field)));
    finishNewDefect(model, row, wasModified, "slotDefectTableCopyButtonClicked");
}

void PLVDefectTableCommands::finishNewDefect(PLVSqlTableModel* model, int row, bool wasModified,
                                             const char* function)
{
    const int defectId = model->value(row, QStringLiteral("id")).toInt();
    bool found = false;
    {
        // The submission restores the old current row before the new one is focused: the plan
        // view shows only the defect current at the end.
        PLVPlanViewDisplay::Batch batch(m_window->m_planViewDisplay);
        if (!model->submitChanges(true)) {
            const QSqlError error = model->lastError();
            model->revertRow(row);
            g_projectModified = wasModified;
            PLVHelper::showSqlError(
                QSqlError(tr("Der neue Mangel konnte nicht gespeichert werden."), error.text(),
                          QSqlError::StatementError),
                QStringLiteral("PLVMainWindow"), QLatin1String(function), __LINE__);
            return;
        }
        g_projectModified = true;
        found = focusDefect(defectId);
    }
    // A row that cannot be found again must not send the editor to another defect.
    if (found)
        openDefectEditor(m_window->m_defectTable->currentIndex());
}

void PLVDefectTableCommands::openDefectEditor(const QModelIndex& index)
{
    PLVSqlTableModel* model = defectModel();
    if (!model || !index.isValid())
        return;
    const int defectId = model->value(index.row(), QStringLiteral("id")).toInt();

    // The editor submits its models and refreshes the plan view itself.
    PLVDefectEditor editor(index, m_window->m_project, model, &m_window->m_planScene, defectId,
                           m_window);
    editor.exec();

    // Whatever the editor did, its defect stays the current one, found again by its id.
    m_window->m_defectTable->updateGeometry();
    focusDefect(defectId);
}

bool PLVDefectTableCommands::focusDefect(int defectId)
{
    PLVSqlTableModel* model = defectModel();
    PLVTableView* table = m_window->m_defectTable;
    const int row = model->rowForId(defectId);
    table->setRowFocus(row);
    if (table->currentIndex().isValid())
        scrollToRow(table->currentIndex().row(), QAbstractItemView::PositionAtCenter);
    return row >= 0;
}

void PLVDefectTableCommands::scrollToRow(int row, QAbstractItemView::ScrollHint hint)
{
    // The current cell may lie in a hidden column, which the table does not scroll to; any
    // shown cell of the row does.
    PLVTableView* table = m_window->m_defectTable;
    const QAbstractItemModel* model = table->model();
    for (int column = 0; column < model->columnCount(); ++column) {
        if (!table->isColumnHidden(column)) {
            table->scrollTo(model->index(row, column), hint);
            return;
        }
    }
}

void PLVDefectTableCommands::defectDeleted()
{
    PLVTableView* table = m_window->m_defectTable;
    if (!defectModel())
        return;
    const int rows = table->model()->rowCount();
    if (rows > 0) {
        table->setCopyButtonVisible(true);
        // The table keeps the row of the deleted defect current; when that was the last row,
        // the row above takes its place, so that the deleted defect's plan does not stay.
        if (!table->currentIndex().isValid())
            table->setRowFocus(rows - 1);
        return;
    }
    table->setCopyButtonVisible(false);
    m_window->m_planViewDisplay->showEmptyTable();
}

void PLVDefectTableCommands::saveSelectionBeforeSorting()
{
    int& remembered = m_window->m_sortRememberedDefectId;
    remembered = -1;
    PLVSqlTableModel* model = defectModel();
    const QItemSelectionModel* selection = m_window->m_defectTable->selectionModel();
    if (!model || !selection)
        return;
    const QModelIndexList selected = selection->selectedIndexes();
    if (!selected.isEmpty())
        remembered = model->value(selected.first().row(), QStringLiteral("id")).toInt();
}

void PLVDefectTableCommands::restoreSelectionAfterSorting()
{
    PLVSqlTableModel* model = defectModel();
    PLVTableView* table = m_window->m_defectTable;
    const int defectId = m_window->m_sortRememberedDefectId;
    if (!model || defectId == -1 || !table->selectionModel())
        return;
    const QModelIndex index = model->cellIndexById(defectId, QStringLiteral("id"));
    if (!index.isValid())
        return;
    {
        PLVPlanViewDisplay::SameDefectKeepsPlan keep(m_window->m_planViewDisplay);
        table->selectionModel()->setCurrentIndex(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    scrollToRow(index.row(), QAbstractItemView::EnsureVisible);
}

void PLVDefectTableCommands::showDefaultSortIndicator()
{
    PLVSqlTableModel* model = defectModel();
    PLVTableView* table = m_window->m_defectTable;
    if (!model)
        return;
    QHeaderView* header = table->horizontalHeader();
    const int section = header->sortIndicatorSection();
    if (section >= 0 && section < model->columnCount() && !table->isColumnHidden(section))
        return;
    // Newest first, as the table has always listed them, now with the indicator to show it.
    header->setSortIndicator(model->fieldIndex(QStringLiteral("number")), Qt::DescendingOrder);
}

void PLVDefectTableCommands::projectOpened()
{
    PLVSqlTableModel* model = defectModel();
    const bool rows = model && model->rowCount() > 0;
    m_window->m_defectTable->setCopyButtonVisible(rows);
    if (!rows)
        m_window->ui.pbShowTotalPlan->setEnabled(false);
}
