/*
 * Puts a second, separately read model of table defect into the defect list and later swaps the
 * project's own model back. The first method stores the list's selection model, its sorting and
 * the current defect's id in the engine; the second uses them up, so the two work as a pair, in
 * that order. A non-null tempDefectModel marks the time between them and makes a repeated first
 * call or a lone second call do nothing.
 */
#include "PLVVelbrinDefectListSwitch.h"

#include "PLVGlobals.h"
#include "PLVMainWindow.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTableModelSetup.h"
#include "PLVTableView.h"
#include "PLVVelbrinDataImport.h"

#include <QHeaderView>
#include <QItemSelectionModel>

namespace {
PLVTableView* defectList()
{
    return g_mainWindow ? g_mainWindow->form().tvDefects : nullptr;
}
}

void PLVVelbrinDefectListSwitch::setTemporaryDefectModel()
{
    PLVTableView* list = defectList();
    PLVProject* project = m_engine->project;
    // Once per run: a second call before the restore would lose the list's own selection model.
    if (!list || !project || !project->defectModel() || m_engine->tempDefectModel)
        return;
    // Taken before setModel() below, which gives the list a new selection model without deleting
    // this one.
    m_engine->savedSelectionModel = list->selectionModel();
    m_engine->savedSortColumn = list->horizontalHeader()->sortIndicatorSection();
    m_engine->savedSortOrder = list->horizontalHeader()->sortIndicatorOrder();

    auto* model = new PLVSqlTableModel(2, project, PLVProject::database());
    model->setEditStrategy(QSqlTableModel::OnManualSubmit);
    model->setTable(QStringLiteral("defect"));
    PLVTableModelSetup::configureDefectModel(model);
    // Sorted before the one read, as the list is sorted.
    model->setSort(m_engine->savedSortColumn, Qt::SortOrder(m_engine->savedSortOrder));
    model->select();
    model->fetchAll();
    m_engine->tempDefectModel = model;
    list->setModel(model);

    // Both models are sorted alike, so the row number carries over to the temporary list. The
    // restore goes by id instead, because rows may have moved by then; 0 stands for no current
    // defect.
    int currentRow = -1;
    if (m_engine->savedSelectionModel)
        currentRow = m_engine->savedSelectionModel->currentIndex().row();
    m_engine->savedCurrentDefectId = 0;
    if (currentRow >= 0)
        m_engine->savedCurrentDefectId =
            project->defectModel()->value(currentRow, QStringLiteral("id")).toInt();
    if (currentRow >= 0 && currentRow < model->rowCount())
        list->selectRow(currentRow);
}

void PLVVelbrinDefectListSwitch::restoreDefectModel()
{
    PLVTableView* list = defectList();
    PLVProject* project = m_engine->project;
    if (!list || !m_engine->tempDefectModel)
        return;
    // Fetched before setModel() replaces it in the list; Qt leaves deleting the old selection
    // model to the caller.
    QItemSelectionModel* temporarySelection = list->selectionModel();
    PLVSqlTableModel* defects = project ? project->defectModel() : nullptr;
    list->setModel(defects);
    QItemSelectionModel* madeBySetModel = list->selectionModel();
    delete temporarySelection;
    delete m_engine->tempDefectModel;
    m_engine->tempDefectModel = nullptr;
    if (!defects)
        return;
    // A selection model serves one model only, so the saved one goes back just when it belongs to
    // defects; otherwise the one made by setModel() stays.
    if (m_engine->savedSelectionModel && m_engine->savedSelectionModel->model() == defects) {
        list->setSelectionModel(m_engine->savedSelectionModel);
        if (madeBySetModel != m_engine->savedSelectionModel)
            delete madeBySetModel;
    }
    // The header still shows the indicator; with sorting on, setting the same indicator again
    // would not sort, so the model is sorted directly.
    defects->sort(m_engine->savedSortColumn, Qt::SortOrder(m_engine->savedSortOrder));
    defects->fetchAll();

    const int row = m_engine->savedCurrentDefectId > 0
        ? defects->rowForId(m_engine->savedCurrentDefectId) : -1;
    if (row < 0) {
        list->slotSetItemFocus(0, 1);
        return;
    }
    const QModelIndex index = defects->index(row, 1);
    list->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list->scrollTo(index, QAbstractItemView::PositionAtCenter);
}
