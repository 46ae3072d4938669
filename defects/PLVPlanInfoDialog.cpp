/*
 * Lists the project's plans in a sortable, editable table beside a preview, and adds, removes,
 * replaces or assigns plans. The constructor wires the widgets, init() then sets up the columns
 * and loads the rows, and showEvent() picks the row to start with. The table works directly on the
 * project's shared plan_info model; changes that touch several tables run in a PLVWriteUnit, and
 * the models and the main window are brought up to date after it has finished. Submitting or
 * sorting can move rows, so the methods carry ids across such steps and look the row up again.
 * m_previewPlanId remembers the plan last chosen for the preview, which spares a redraw when the
 * current row changes to the same plan.
 */
#include "PLVPlanInfoDialog.h"

#include "PLVFileDialogs.h"
#include "PLVGlobals.h"
#include "PLVGraphicsViewZoom.h"
#include "PLVHeaderView.h"
#include "PLVHelper.h"
#include "PLVMainWindow.h"
#include "PLVPlanEditor.h"
#include "PLVPlanImport.h"
#include "PLVPlanSceneLoader.h"
#include "PLVProject.h"
#include "PLVSettingsImageSizeDialog.h"
#include "PLVSqlTableModel.h"
#include "PLVTooltips.h"
#include "PLVWriteUnit.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScrollBar>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QToolTip>

#include <algorithm>

const char* const PLVPlanInfoDialog::GeometryKey = "PlanInfoDialog/Geometry";

namespace {
// The same help numbers as the entries of the table and the preview in applyTooltips();
// eventFilter() needs them because it shows these two tooltips itself.
const int kTableHelp = 70;
const int kPreviewHelp = 71;
const QString kPlanName = QStringLiteral("plan_name");
const QString kPlanIndex = QStringLiteral("plan_index");
const QString kDate = QStringLiteral("date");
const QString kPlanId = QStringLiteral("plan_id");
const QString kPlanInfoId = QStringLiteral("plan_info_id");
const QString kId = QStringLiteral("id");

// True only for Ok, so every other way out of the question counts as a no.
bool askOkAbort(QWidget* parent, const QString& title, const QString& text)
{
    return QMessageBox::question(parent, title, text, QMessageBox::Ok | QMessageBox::Abort,
                                 QMessageBox::NoButton)
           == QMessageBox::Ok;
}
} // namespace

PLVPlanInfoDialog::PLVPlanInfoDialog(PLVProject* project, int defectId, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      project(project),
      defectId(defectId),
      planInfoModel(project->planInfoModel())
{
    // This order holds until init() replaces it with the plan name and selects the rows.
    if (planInfoModel)
        planInfoModel->setSort(planInfoModel->fieldIndex(QStringLiteral("pos")),
                               Qt::AscendingOrder);
    ui.setupUi(this);
    // The form's size suits the Windows dialog font; a wider font gets the room its buttons need.
    setMinimumSize(minimumSize().expandedTo(layout()->minimumSize()));
    resize(size().expandedTo(minimumSize()));

    new PLVGraphicsViewZoom(ui.gvPlan);
    ui.gvPlan->setDragMode(QGraphicsView::NoDrag);
    ui.gvPlan->setBackgroundBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
    ui.gvPlan->setScene(&previewScene);
    ui.gvPlan->setPlanScene(&previewScene);
    ui.gvPlan->resetTransform();
    ui.gvPlan->editable = false;
    ui.gvPlan->project = project;
    // No plan and no defect yet; showPreview() sets the view's defect id before it loads a plan.
    ui.gvPlan->planInfoId = -1;
    ui.gvPlan->defectId = -1;
    // The view and its viewport are both filtered, here and for the table below, because
    // eventFilter() takes either object as the same widget.
    ui.gvPlan->installEventFilter(this);
    ui.gvPlan->viewport()->installEventFilter(this);

    auto* header = new PLVHeaderView(Qt::Horizontal, ui.tvPlanInfo);
    header->setSortIndicatorShown(true);
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    if (!PLVHeaderView::flatStyleSheet().isEmpty())
        header->setStyleSheet(PLVHeaderView::flatStyleSheet());
    ui.tvPlanInfo->setHorizontalHeader(header);
    ui.tvPlanInfo->setModel(planInfoModel);
    ui.tvPlanInfo->setAddButtonVisible(false);
    ui.tvPlanInfo->setDeleteButtonVisible(false);
    ui.tvPlanInfo->setCopyButtonVisible(false);
    ui.tvPlanInfo->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui.tvPlanInfo->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ui.tvPlanInfo->setEditTriggers(QAbstractItemView::DoubleClicked
                                   | QAbstractItemView::SelectedClicked
                                   | QAbstractItemView::EditKeyPressed
                                   | QAbstractItemView::AnyKeyPressed);
    ui.tvPlanInfo->installEventFilter(this);
    ui.tvPlanInfo->viewport()->installEventFilter(this);

    // A defectId of 0 or less means the dialog was opened without a defect. There is then nothing
    // to assign to, and Schließen becomes the default button instead.
    ui.pbAssignPlanToDefect->setVisible(defectId > 0);
    (defectId > 0 ? ui.pbAssignPlanToDefect : ui.pbClose)->setDefault(true);

    if (ui.tvPlanInfo->selectionModel())
        connect(ui.tvPlanInfo->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                &PLVPlanInfoDialog::rowChanged);
    connect(header, &QHeaderView::sectionResized, this, &PLVPlanInfoDialog::saveResizedSizes);
    // The first plan brings the row numbers, which take their room from the columns.
    connect(ui.tvPlanInfo, &PLVTableView::rowHeaderWidthChanged, this,
            &PLVPlanInfoDialog::fitColumnsAndPreview);
    // Before the view's own sorting, which the view connects when sorting is turned on.
    connect(header, &QHeaderView::sortIndicatorChanged, this,
            &PLVPlanInfoDialog::slotSaveSelectionBeforeSorting);
    // Qt's header emits sortIndicatorChanged before sectionClicked, so the ids saved by the slot
    // above are ready when this one looks for their new rows.
    connect(header, &QHeaderView::sectionClicked, this,
            &PLVPlanInfoDialog::slotRestoreSelectionAfterSorting);
    // A sort reads the rows anew and would drop edits that could not be written: it waits until
    // they are.
    ui.tvPlanInfo->setStoreBeforeSort(
        [this] { return storeTableEdits("setStoreBeforeSort", __LINE__); });
    clearPreview();
    applyTooltips();
}

PLVPlanInfoDialog::~PLVPlanInfoDialog()
{
    // The view lets go of the scene before the scene member goes.
    ui.gvPlan->setScene(nullptr);
}

// To be called after the constructor and before the dialog is shown: without it the table has
// neither its three visible columns nor its sorting. Without a plan_info model only the gestures
// are set.
void PLVPlanInfoDialog::init()
{
    ui.gvPlan->setGestures({Qt::PanGesture, Qt::PinchGesture});
    if (!planInfoModel)
        return;
    // All columns but three stay hidden. The others, such as id and plan_id, remain in the model,
    // where the methods below read them.
    ui.tvPlanInfo->hideAllColumns();
    for (const QString& field : {kPlanName, kPlanIndex, kDate})
        ui.tvPlanInfo->setFieldHidden(field, false);
    ui.tvPlanInfo->setSortingEnabled(true);
    // Every header and a date in full, also in the dialog's smallest size.
    ui.tvPlanInfo->setFieldShownInFull(kDate, PLVTableView::widestDateText());
    ui.tvPlanInfo->setMinimumWidth(ui.tvPlanInfo->neededViewWidth());
    // The nested layouts take the list's new minimum in before the dialog's is taken from them.
    layout()->activate();
    setMinimumSize(minimumSize().expandedTo(layout()->minimumSize()));
    // Widths saved earlier win, but are widened where a column needs more room than it had.
    // Without saved widths, name and index share the room 75 to 25 and the date gets a fixed
    // width.
    if (QSettings().contains(ui.tvPlanInfo->columnWidthsKey())) {
        ui.tvPlanInfo->restoreColumnWidths();
        ui.tvPlanInfo->widenToNeededWidths();
    } else {
        ui.tvPlanInfo->setColumnWidthMode(kPlanName, PLVTableView::PercentWidth, 75);
        ui.tvPlanInfo->setColumnWidthMode(kPlanIndex, PLVTableView::PercentWidth, 25);
        // At least 70 pixels, more if a date needs it: a needed width of 58 gives 70, one of 84
        // gives 84.
        ui.tvPlanInfo->setColumnWidthMode(kDate, PLVTableView::FixedWidth,
                                          qMax(70, ui.tvPlanInfo->neededDateColumnWidth(kDate)));
        ui.tvPlanInfo->fitColumnsPending = true;
    }
    planInfoModel->setSort(planInfoModel->fieldIndex(kPlanName), Qt::AscendingOrder);
    planInfoModel->select();
    // The indicator is set after the select so that the header agrees with the order the rows were
    // read in.
    ui.tvPlanInfo->horizontalHeader()->setSortIndicator(planInfoModel->fieldIndex(kPlanName),
                                                       Qt::AscendingOrder);
    // On the first start nothing is saved under the key; restoreGeometry() then gets an empty
    // array and leaves the window as it is.
    restoreGeometry(QSettings().value(QLatin1String(GeometryKey)).toByteArray());
}

void PLVPlanInfoDialog::applyTooltips()
{
    const QList<QPair<QWidget*, int>> help = {
        {ui.tvPlanInfo, 70},      {ui.gvPlan, 71},      {ui.pbAddPlans, 72},
        {ui.pbRemovePlans, 73},   {ui.pbNewPlanVersion, 74}, {ui.pbPlanSize, 75},
        {ui.pbAssignPlanToDefect, 76}, {ui.pbClose, 77}};
    for (const auto& entry : help)
        entry.first->setToolTip(g_tooltipsActive ? PLVTooltips::instance()->text(entry.second)
                                                 : QString());
}

// ---- Showing and the preview ----

void PLVPlanInfoDialog::focusRow(int row)
{
    // A row outside the model changes nothing. That covers the -1 for a plan that was not found as
    // well as row 0 of an empty table, so callers need not check.
    if (!planInfoModel || row < 0 || row >= planInfoModel->rowCount())
        return;
    ui.tvPlanInfo->setRowFocus(row);
    ui.tvPlanInfo->scrollTo(planInfoModel->index(row, planInfoModel->fieldIndex(kPlanName)),
                            QAbstractItemView::PositionAtCenter);
    // Selects the whole row and redraws the preview, even when the current row did not change and
    // rowChanged() therefore stayed silent.
    slotReselectRows(row, 1);
    ui.tvPlanInfo->slotSetItemFocus(row, planInfoModel->fieldIndex(kPlanName));
}

void PLVPlanInfoDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    clearPreview();
    if (!planInfoModel)
        return;
    // Qt's SQL models can load their rows in batches; the row of a defect's plan might otherwise
    // not be there yet when it is looked up below.
    planInfoModel->fetchAll();
    if (planInfoModel->rowCount() == 0)
        m_previewPlanId = 0;
    // Without a defect the first plan is shown. With one it is the defect's own plan, and when the
    // defect has none, row stays -1: nothing gets focused and the preview stays empty.
    int row = -1;
    if (defectId < 1) {
        row = 0;
    } else if (PLVSqlTableModel* defects = project->defectModel()) {
        const int planInfoId = defects->valueById(defectId, kPlanInfoId).toInt();
        row = planInfoId > 0 ? planInfoModel->rowForId(planInfoId) : -1;
    }
    focusRow(row);
    fitColumnsAndPreview();
}

// Leaves the dialog with a null m_previewPixmap, which the other methods read as "no preview". The
// scene deletes its items here, so no pointer to one may be kept across this call. m_previewPlanId
// is left alone; callers that want the same plan loaded again reset it themselves.
void PLVPlanInfoDialog::clearPreview()
{
    previewScene.clear();
    m_previewPixmap = QPixmap();
    ui.gvPlan->setPlanPixmap(QPixmap());
}

void PLVPlanInfoDialog::fitPreview()
{
    ui.gvPlan->fitInView(previewScene.sceneRect(), Qt::KeepAspectRatio);
    // The fitted size counts as zoom 1.0 whatever scale it took: a plan 4000 pixels wide in a view
    // of 800 is scaled to about 0.2 and still has zoom 1.0.
    ui.gvPlan->zoom = 1.0;
}

// Draws the plan with its markers and returns 0, or -1 when there is no preview to show. Invalid
// arguments leave the old preview standing, whereas a plan that cannot be loaded has already
// cleared it. The caller keeps m_previewPlanId in step.
int PLVPlanInfoDialog::showPreview(int planId, int row)
{
    if (planId < 0 || row < 0 || !planInfoModel)
        return -1;
    clearPreview();
    ui.gvPlan->resetTransform();
    // The member decides which defect the view and the loader work for;
    // openEditorAfterNewVersion() swaps it for a while for this reason.
    ui.gvPlan->defectId = defectId;
    m_previewPixmap = PLVPlanSceneLoader::load(&previewScene, ui.gvPlan, project, planId,
                                               planInfoModel->value(row, kId).toInt(),
                                               defectId);
    if (m_previewPixmap.isNull())
        return -1;
    fitPreview();
    return 0;
}

void PLVPlanInfoDialog::rowChanged(const QModelIndex& actIndex, const QModelIndex& prevIndex)
{
    Q_UNUSED(prevIndex)
    if (!actIndex.isValid() || !planInfoModel)
        return;
    const int planId = planInfoModel->value(actIndex.row(), kPlanId).toInt();
    // Also reached by keyboard moves. The id is noted before loading, so a plan whose picture
    // cannot be loaded is not tried again while the current row stays on that plan.
    if (planId != m_previewPlanId) {
        m_previewPlanId = planId;
        showPreview(planId, actIndex.row());
    }
}

void PLVPlanInfoDialog::on_tvPlanInfo_clicked(const QModelIndex& index)
{
    if (!index.isValid() || !planInfoModel)
        return;
    const int planId = planInfoModel->value(index.row(), kPlanId).toInt();
    // The current row changes on the mouse press and clicked comes after the release, so
    // rowChanged() has usually drawn the plan already and the click ends here. The rest serves a
    // click on a row whose plan is not the one noted, and draws the bare picture without markers.
    if (planId == m_previewPlanId)
        return;
    clearPreview();
    m_previewPlanId = planId;
    m_previewPixmap = project->plan(planId);
    if (m_previewPixmap.isNull())
        return;
    previewScene.addPixmap(m_previewPixmap);
    ui.gvPlan->setPlanPixmap(m_previewPixmap);
    // fitPreview() fits the scene's rectangle, which clearing the items does not shrink. Without
    // this line a small plan shown after a large one could be fitted into the old, larger
    // rectangle.
    previewScene.setSceneRect(m_previewPixmap.rect());
    fitPreview();
}

// Replaces the selection by cnt rows from row on and previews the first of them: row 2 with cnt 3
// selects rows 2, 3 and 4 and shows the plan of row 2. Unlike rowChanged() it redraws even when
// the plan is the same.
void PLVPlanInfoDialog::slotReselectRows(int row, int cnt)
{
    if (!planInfoModel || !ui.tvPlanInfo->selectionModel() || row < 0)
        return;
    QItemSelection selection;
    for (int r = row; r < row + cnt; ++r)
        selection.select(planInfoModel->index(r, 0),
                         planInfoModel->index(r, planInfoModel->columnCount() - 1));
    ui.tvPlanInfo->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    m_previewPlanId = planInfoModel->value(row, kPlanId).toInt();
    showPreview(m_previewPlanId, row);
}

// ---- Sizes ----

void PLVPlanInfoDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    fitColumnsAndPreview();
}

void PLVPlanInfoDialog::fitColumnsAndPreview()
{
    PLVTableView* table = ui.tvPlanInfo;
    // Before the first painting, or without a model, the column widths are left as they are; the
    // preview part below still runs.
    if (table->paintedOnce() && planInfoModel) {
        // A stretched last column would take up the spare room by itself and spoil the widths
        // worked out here.
        table->horizontalHeader()->setStretchLastSection(false);
        if (table->columnWidths().isEmpty())
            table->storeColumnWidths();
        const QList<int> widths = table->columnWidths();
        int total = 0;
        for (int w : widths)
            total += w;
        // The widths are used only when there is one for each model column and they are not all
        // zero; a list of another length could not be matched to the columns.
        if (total != 0 && widths.size() == planInfoModel->columnCount()) {
            // The vertical scroll bar's width is taken off whether it is showing or not, so the
            // columns need not change when it appears. A table of 640 with a row header of 30 and
            // a scroll bar of 17 leaves 591.
            const int available = table->width() - 2 - table->verticalHeader()->width()
                                  - table->verticalScrollBar()->width();
            // The date keeps its width, never less than a date needs; name and index share the
            // rest.
            table->setColumnWidths(
                table->fitColumnWidths(widths, available,
                                       {{planInfoModel->fieldIndex(kDate),
                                         table->neededDateColumnWidth(kDate)}}));
        }
    }
    // Scroll bars in the preview mean that the user has zoomed in. That view is kept; only a
    // preview without them is fitted to the new size.
    if (!m_previewPixmap.isNull() && !ui.gvPlan->horizontalScrollBar()->isVisible()
        && !ui.gvPlan->verticalScrollBar()->isVisible()) {
        ui.gvPlan->fitInView(QRectF(m_previewPixmap.rect()), Qt::KeepAspectRatio);
        ui.gvPlan->zoom = 1.0;
    }
}

void PLVPlanInfoDialog::saveResizedSizes(int, int, int)
{
    auto* header = qobject_cast<PLVHeaderView*>(ui.tvPlanInfo->horizontalHeader());
    // The header reports every resize, also those fitColumnsAndPreview() causes itself. Only a
    // drag with the mouse is the user's choice and may replace the stored widths that later fits
    // start from.
    if (header && header->mousePressed)
        ui.tvPlanInfo->storeColumnWidths();
}

// ---- Sorting ----

QList<int> PLVPlanInfoDialog::selectedRows() const
{
    QList<int> rows;
    if (!ui.tvPlanInfo->selectionModel())
        return rows;
    for (const QModelIndex& index : ui.tvPlanInfo->selectionModel()->selectedIndexes()) {
        // The selection holds one index per cell, so a row selected over eight columns turns up
        // eight times and is taken once.
        if (!rows.contains(index.row()))
            rows << index.row();
    }
    // Ascending, whatever order the rows were clicked in; on_pbRemovePlans_clicked() relies on no
    // particular click order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void PLVPlanInfoDialog::slotSaveSelectionBeforeSorting(int, Qt::SortOrder)
{
    sortSelection.clear();
    if (!planInfoModel)
        return;
    // Ids instead of rows, because the sort gives the rows new numbers, and read before the
    // submit, which can already move them.
    for (int row : selectedRows())
        sortSelection << planInfoModel->value(row, kId).toInt();
    submit(planInfoModel, "slotSaveSelectionBeforeSorting", __LINE__);
}

void PLVPlanInfoDialog::slotRestoreSelectionAfterSorting(int)
{
    if (!planInfoModel || !ui.tvPlanInfo->selectionModel())
        return;
    QItemSelection selection;
    int last = -1;
    // Ids that no longer have a row are skipped. If plans 7 and 3 stood in rows 0 and 1 and the
    // sort moved them to rows 4 and 2, both rows are selected and row 2, that of the last id, is
    // scrolled into view.
    for (int id : sortSelection) {
        const int row = planInfoModel->rowForId(id);
        if (row < 0)
            continue;
        selection.select(planInfoModel->index(row, 0),
                         planInfoModel->index(row, planInfoModel->columnCount() - 1));
        last = row;
    }
    ui.tvPlanInfo->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (last >= 0)
        ui.tvPlanInfo->scrollTo(planInfoModel->index(last, planInfoModel->fieldIndex(kPlanName)),
                                QAbstractItemView::EnsureVisible);
}

// ---- Removing and assigning ----

int PLVPlanInfoDialog::countDefectsOfPlanInfo(int planInfoId)
{
    PLVSqlTableModel* defects = project->defectModel();
    if (!defects)
        return 0;
    // Rows not loaded yet would be missing from the count, and the user would be told of too few
    // defects, or not be asked at all.
    defects->fetchAll();
    int count = 0;
    for (int row = 0; row < defects->rowCount(); ++row) {
        if (defects->value(row, kPlanInfoId).toInt() == planInfoId)
            ++count;
    }
    return count;
}

bool PLVPlanInfoDialog::submit(PLVSqlTableModel* model, const char* function, int line)
{
    return PLVHelper::submitOrShow(model, QStringLiteral("PLVPlanInfoDialog"), function, line);
}

// True when there is nothing to store as well as after a successful write. Callers give up on
// false, before they start anything that reads the rows anew and would lose the edits.
bool PLVPlanInfoDialog::storeTableEdits(const char* function, int line)
{
    return !planInfoModel || !planInfoModel->isDirty() || submit(planInfoModel, function, line);
}

// Writes past the defect model, straight into the table, so that the defect's other pending edits
// are not stored along with it. Passing -1 for both ids takes the defect off its plan. The model
// does not notice the change; showDefectPlan() has to follow once the unit has finished.
bool PLVPlanInfoDialog::writeDefectPlan(PLVWriteUnit* unit, int id, int planInfoId, int planId)
{
    QSqlQuery query(PLVProject::database());
    query.prepare(QStringLiteral("UPDATE defect SET plan_info_id = ?, plan_id = ? WHERE id = ?"));
    query.addBindValue(planInfoId);
    query.addBindValue(planId);
    query.addBindValue(id);
    if (query.exec())
        return true;
    // The unit has to learn of the failure, since its finish() decides for the whole action.
    unit->fail(query.lastError(), __LINE__);
    return false;
}

// To be called only after the unit finished successfully. Called earlier, a rollback would leave
// the model showing an assignment the table does not have.
void PLVPlanInfoDialog::showDefectPlan(int id, int planInfoId, int planId)
{
    // The model shows what the table holds; its other pending edits stay pending.
    if (PLVSqlTableModel* defects = project->defectModel()) {
        defects->setValueById(id, kPlanInfoId, planInfoId);
        defects->setValueById(id, kPlanId, planId);
    }
}

// Removes the defect's markers, then its texts, each submitted within the unit. If the markers
// cannot be written, the texts are not touched. Callers list both models when they create the
// unit.
bool PLVPlanInfoDialog::removeMarkersOf(PLVWriteUnit* unit, int id)
{
    project->removeMarkersOfDefect(id);
    if (!unit->submit(project->markerModel(), __LINE__))
        return false;
    project->removeMarkerTextsOfDefect(id);
    return unit->submit(project->markerTextModel(), __LINE__);
}

// Takes every defect off the plan and removes its markers and texts, stopping at the first
// failure. The defects done are added to detached, which collects them over several plans, so that
// the caller can update the model after the commit.
bool PLVPlanInfoDialog::detachDefectsFromPlanInfo(PLVWriteUnit* unit, int planInfoId,
                                                  QList<int>* detached)
{
    PLVSqlTableModel* defects = project->defectModel();
    if (!defects)
        return true;
    defects->fetchAll();
    QList<int> ids;
    for (int row = 0; row < defects->rowCount(); ++row) {
        if (defects->value(row, kPlanInfoId).toInt() == planInfoId)
            ids << defects->value(row, kId).toInt();
    }
    for (int id : ids) {
        if (!writeDefectPlan(unit, id, -1, -1) || !removeMarkersOf(unit, id))
            return false;
        detached->append(id);
    }
    return true;
}

void PLVPlanInfoDialog::on_pbRemovePlans_clicked()
{
    if (!planInfoModel || !ui.tvPlanInfo->selectionModel())
        return;
    const QList<int> rows = selectedRows();
    const int n = rows.size();
    if (n == 0)
        return;
    const bool confirmed =
        n == 1 ? askOkAbort(this, tr("Plan löschen"),
                            tr("Sie haben 1 Plan zum Löschen ausgewählt.\nSoll dieser Plan "
                               "tatsächlich gelöscht werden?"))
               : askOkAbort(this, tr("Pläne löschen"),
                            tr("Sie haben %1 Pläne zum Löschen ausgewählt.\nSollen diese Pläne "
                               "tatsächlich gelöscht werden?")
                                .arg(n));
    if (!confirmed)
        return;

    // Ids first: every submit below reads the model anew and moves the rows.
    struct Plan
    {
        // id is the plan_info row that defects refer to, planId the stored picture. deletePlan()
        // takes the picture's id; detaching and removing the row take the other.
        int id;
        int planId;
        QString name;
    };
    QList<Plan> plans;
    for (int row : rows)
        plans.append({planInfoModel->value(row, kId).toInt(),
                      planInfoModel->value(row, kPlanId).toInt(),
                      planInfoModel->value(row, kPlanName).toString()});

    // Every question comes before the first write: the plans then go together or not at all.
    QList<Plan> doomed;
    // Only plans with defects are asked about again, and a no spares just that plan: of three
    // chosen plans with one refused, the other two are still removed.
    for (int i = plans.size() - 1; i >= 0; --i) {
        const Plan& plan = plans.at(i);
        const int c = countDefectsOfPlanInfo(plan.id);
        if (c > 0) {
            const QString text =
                c == 1 ? tr("Der Plan %1 ist einem Mangel zugeordnet.\nWenn Sie den Plan "
                            "löschen, wird diese Zuordnung aufgehoben. Der Mangel ist dann nicht "
                            "mehr verortet.\n\nSoll dieser Plan tatsächlich gelöscht werden?")
                             .arg(plan.name)
                       : tr("Der Plan %1 ist %2 Mängeln zugeordnet.\nWenn Sie den Plan löschen, "
                            "werden diese Zuordnungen aufgehoben. Die Mängel sind dann nicht "
                            "mehr verortet.\n\nSoll dieser Plan tatsächlich gelöscht werden?")
                             .arg(plan.name)
                             .arg(c);
            if (!askOkAbort(this, tr("Plan löschen"), text))
                continue;
        }
        doomed.append(plan);
    }
    // Table edits are stored first: a removal that fails reads the rows again.
    if (doomed.isEmpty() || !storeTableEdits("on_pbRemovePlans_clicked", __LINE__))
        return;

    PLVHelper::setWaitCursor();
    // Read before anything is removed, because the shown defect may lose its plan below. Without a
    // main window it is -1, which no listed plan has as its id, so shownRemoved also implies that
    // there is a main window.
    const int shownPlanInfo = g_mainWindow ? g_mainWindow->currentDefectPlanInfoId() : -1;
    bool shownRemoved = false;
    QList<int> detached;
    PLVWriteUnit unit(project, {planInfoModel, project->markerModel(), project->markerTextModel()},
                      QStringLiteral("PLVPlanInfoDialog"),
                      QStringLiteral("on_pbRemovePlans_clicked"));
    for (const Plan& plan : qAsConst(doomed)) {
        QSqlError error;
        // Picture, defects with their markers, and plan_info row go in this order, plan by plan.
        // The row is looked up by id just before its removal, as the submits before it may have
        // moved it. Any failure ends the loop, and finish() then undoes the earlier plans too.
        if (!project->deletePlan(plan.planId, &error)) {
            unit.fail(error, __LINE__);
            break;
        }
        if (!detachDefectsFromPlanInfo(&unit, plan.id, &detached)
            || !unit.removeRow(planInfoModel, planInfoModel->rowForId(plan.id), __LINE__))
            break;
        shownRemoved = shownRemoved || plan.id == shownPlanInfo;
    }
    if (unit.finish()) {
        // The defect model is corrected before the main window is asked to show the defect's plan
        // again, so the window does not meet the old assignment there.
        for (int id : qAsConst(detached))
            showDefectPlan(id, -1, -1);
        if (shownRemoved)
            g_mainWindow->showPlanOfDefect(g_mainWindow->currentDefectRow());
    }
    clearPreview();
    // Done after a failure as well, since the rows may have been read again. With no plan left,
    // focusRow() does nothing and the preview stays empty.
    m_previewPlanId = 0;
    focusRow(0);
    PLVHelper::restoreCursor();
}

void PLVPlanInfoDialog::on_pbAssignPlanToDefect_clicked()
{
    const QString title = tr("Planauswahl");
    const QList<int> rows = selectedRows();
    if (rows.isEmpty()) {
        QMessageBox::warning(this, title, tr("Wählen Sie zunächst per Mausklick einen Plan aus."));
        return;
    }
    if (rows.size() > 1) {
        QMessageBox::warning(
            this, title, tr("Sie haben mehrere Pläne ausgewählt. Wählen Sie nur einen Plan aus."));
        return;
    }
    PLVSqlTableModel* defects = project->defectModel();
    if (!defects || !planInfoModel)
        return;
    const int planInfoId = planInfoModel->value(rows.first(), kId).toInt();
    const int planId = planInfoModel->value(rows.first(), kPlanId).toInt();
    const int current = defects->valueById(defectId, kPlanInfoId).toInt();
    // Choosing the plan the defect already has changes nothing, and the dialog stays open.
    if (current == planInfoId)
        return;
    // Markers belong to a position on the old plan, so they must go before the defect gets another
    // one. A defect without a plan skips both the question and the removal.
    if (current > 0) {
        if (!askOkAbort(this, tr("Plan austauschen"),
                        tr("Dem Mangel ist bereits ein Plan zugeordnet.\nSoll dem Mangel "
                           "tatsächlich ein neuer Plan zugeordnet werden?")))
            return;
        // The old plan and its markers go together.
        PLVWriteUnit unit(project, {project->markerModel(), project->markerTextModel()},
                          QStringLiteral("PLVPlanInfoDialog"),
                          QStringLiteral("on_pbAssignPlanToDefect_clicked"));
        // The markers are removed only if the defect could be detached. writeDefectPlan() reports
        // its own failure to the unit, so finish() is the single place to check.
        if (writeDefectPlan(&unit, defectId, -1, -1))
            removeMarkersOf(&unit, defectId);
        if (!unit.finish())
            return;
        showDefectPlan(defectId, -1, -1);
    }
    // The new plan is set through the defect model, unlike the detaching above, which went
    // straight to the table. g_projectModified marks the project as changed.
    defects->setValueById(defectId, kPlanInfoId, planInfoId);
    defects->setValueById(defectId, kPlanId, planId);
    g_projectModified = true;
    // Closing this way also stores pending table edits; if they cannot be written the dialog stays
    // open, with the plan already assigned.
    on_pbClose_clicked();
}

// ---- Closing ----

bool PLVPlanInfoDialog::closeAndStore(bool byCloseButton)
{
    // Closing can come by more than one path, such as accept() followed by a close event. Storing
    // and saving are done once, and later calls report success.
    if (m_closed)
        return true;
    // The text of an open cell is stored too.
    ui.tvPlanInfo->commitOpenEditor();
    if (planInfoModel && !submit(planInfoModel, "closeAndStore", __LINE__)) {
        // Like OK of the defect editor, Schließen keeps what could not be written on screen, to
        // be stored by the next try. The window's own ways out leave without it: the shared
        // model holds nothing the table does not.
        if (byCloseButton)
            return false;
        planInfoModel->revertAll();
    }
    m_closed = true;
    // The states are cleared first so that the saved geometry is that of the normal window, and
    // the dialog does not open minimized or maximized next time.
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    QSettings().setValue(QLatin1String(GeometryKey), saveGeometry());
    // Column widths are kept only when leaving by Schließen; the window's own ways out save the
    // geometry alone.
    if (byCloseButton)
        ui.tvPlanInfo->saveColumnWidths();
    return true;
}

void PLVPlanInfoDialog::on_pbClose_clicked()
{
    if (closeAndStore(true))
        accept();
}

void PLVPlanInfoDialog::closeEvent(QCloseEvent* event)
{
    // The result can be ignored: with false, closeAndStore() reverts what it cannot write and
    // never refuses.
    closeAndStore(false);
    QDialog::closeEvent(event);
}

void PLVPlanInfoDialog::keyPressEvent(QKeyEvent* event)
{
    // Keys arrive here when the focused child has not used them. The removal asks before it
    // deletes anything.
    if (event->key() == Qt::Key_Delete) {
        on_pbRemovePlans_clicked();
        return;
    }
    if (event->matches(QKeySequence::Cancel)) {
        // As the close button: the table's edits are stored, not left pending.
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void PLVPlanInfoDialog::on_pbPlanSize_clicked()
{
    PLVSettingsImageSizeDialog dialog(PLVSettingsImageSizeDialog::PlanSize, project, this);
    dialog.exec();
}

bool PLVPlanInfoDialog::eventFilter(QObject* object, QEvent* event)
{
    const bool onTable = object == ui.tvPlanInfo || object == ui.tvPlanInfo->viewport();
    const bool onPreview = object == ui.gvPlan || object == ui.gvPlan->viewport();
    if (!onTable && !onPreview)
        return QDialog::eventFilter(object, event);
    // Table and preview each have their own flag. It is cleared when the mouse enters and set once
    // the help was shown, so the help appears once per visit and further requests only hide it.
    bool& shown = onTable ? tableTooltipShown : previewTooltipShown;
    if (event->type() == QEvent::Enter) {
        shown = false;
        return true;
    }
    if (event->type() == QEvent::ToolTip) {
        if (g_tooltipsActive && !shown) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                               PLVTooltips::instance()->text(onTable ? kTableHelp
                                                                     : kPreviewHelp));
            shown = true;
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        // True keeps the event from the widget, which would otherwise put up a tooltip of its own.
        return true;
    }
    return QDialog::eventFilter(object, event);
}

// ---- Adding plans and new versions ----

void PLVPlanInfoDialog::on_pbAddPlans_clicked()
{
    const QStringList files = selectOpenFileNames(this, tr("Plan auswählen"), QString(),
                                                  PLVPlanImport::fileFilter(), nullptr,
                                                  QFileDialog::Options(),
                                                  FileDialogPurpose::PlanAdd);
    // Table edits are stored first: a plan that cannot be added reads the rows again.
    if (files.isEmpty() || !storeTableEdits("on_pbAddPlans_clicked", __LINE__))
        return;
    PLVHelper::setWaitCursor();
    int lastId = -1;
    for (const QString& file : files) {
        // A PDF is entered without a date, a picture with the one pictureDate() finds.
        const bool pdf = PLVPlanImport::isPdf(file);
        int planId = -1;
        // Each plan with its row, or nothing of it; the files after a failed write would fail
        // alike.
        const int id = PLVPlanImport::add(project, file, PLVPlanImport::planName(file),
                                          QString(),
                                          pdf ? QDate() : PLVPlanImport::pictureDate(file),
                                          &planId, QStringLiteral("PLVPlanInfoDialog"),
                                          QStringLiteral("on_pbAddPlans_clicked"));
        if (id == PLVPlanImport::NotWritten)
            break;
        if (id == PLVPlanImport::NoPicture) {
            // The wait cursor is lifted while the message is open and set again for the remaining
            // files, which keeps the set and restore calls in pairs.
            PLVHelper::restoreCursor();
            QMessageBox::critical(this, tr("Fehler Plan Import"),
                                  tr("Der Plan %1 konnte nicht importiert werden.").arg(file));
            PLVHelper::setWaitCursor();
            continue;
        }
        // Every file has its own unit, so plans added before a failure stay. The last one that
        // succeeded is selected at the end; if none did, the selection is left as it was.
        lastId = id;
    }
    const int row = lastId > 0 ? planInfoModel->rowForId(lastId) : -1;
    if (row >= 0) {
        ui.tvPlanInfo->setRowFocus(row);
        slotReselectRows(row, 1);
        ui.tvPlanInfo->scrollTo(planInfoModel->index(row, planInfoModel->fieldIndex(kPlanName)),
                                QAbstractItemView::PositionAtCenter);
    }
    PLVHelper::restoreCursor();
}

void PLVPlanInfoDialog::on_pbNewPlanVersion_clicked()
{
    const QString title = tr("Neue Planversion laden");
    const QList<int> rows = selectedRows();
    if (rows.isEmpty() || !planInfoModel) {
        QMessageBox::warning(this, title, tr("Wählen Sie zunächst per Mausklick einen Plan aus."));
        return;
    }
    if (rows.size() > 1) {
        QMessageBox::warning(
            this, title, tr("Sie haben mehrere Pläne ausgewählt. Wählen Sie nur einen Plan aus."));
        return;
    }
    // Both ids are taken now, because the submits below can move the row.
    const int planInfoId = planInfoModel->value(rows.first(), kId).toInt();
    const int planId = planInfoModel->value(rows.first(), kPlanId).toInt();
    // The stored picture's size, whatever the preview shows.
    const QSize oldSize = project->planSize(planId);
    // The new picture is limited to the longer side of the old one: 3000 x 2000 gives 3000. If the
    // old size is unknown it is -1, the value add() passes for a new plan. oldSize has to be read
    // before the picture is replaced, and is needed again for the markers.
    const int maxSize = oldSize.isValid() ? qMax(oldSize.width(), oldSize.height()) : -1;
    // Table edits are stored first: a version that cannot be stored reads the rows again.
    if (!storeTableEdits("on_pbNewPlanVersion_clicked", __LINE__))
        return;

    const QString file = selectOpenFileName(this, tr("neue Planversion auswählen"), QString(),
                                            PLVPlanImport::fileFilter(), nullptr,
                                            QFileDialog::Options(), FileDialogPurpose::PlanAdd);
    if (file.isEmpty())
        return;
    PLVHelper::setWaitCursor();
    // These outlive the unit, so that the messages and the redrawing can wait until it has ended.
    bool pictureStored = false;
    bool fileRefused = false;
    bool stored = false;
    {
        // The picture, its date and the markers that follow it are stored together or not at
        // all.
        PLVWriteUnit unit(project,
                          {planInfoModel, project->markerModel(), project->markerTextModel()},
                          QStringLiteral("PLVPlanInfoDialog"),
                          QStringLiteral("on_pbNewPlanVersion_clicked"));
        QSqlError pictureError;
        pictureStored =
            PLVPlanImport::store(project, file, maxSize, true, planId, &pictureError) != -1;
        // A picture that the database refused is not the file's fault: its reason is told.
        fileRefused = !pictureStored && !pictureError.isValid();
        if (pictureStored) {
            planInfoModel->setValue(planInfoModel->rowForId(planInfoId), kDate,
                                    PLVPlanImport::isPdf(file)
                                        ? QDate()
                                        : PLVPlanImport::pictureDate(file));
            QSqlError markerError;
            // The markers are rescaled only after the date was written, from the size read before
            // the import to the one the stored picture has now. If the submit fails, rescaling is
            // skipped and markerError is not reported.
            if (unit.submit(planInfoModel, __LINE__)
                && !project->rescaleMarkers(planInfoId, oldSize, project->planSize(planId),
                                            &markerError))
                unit.fail(markerError, __LINE__);
        } else if (fileRefused) {
            // Told below, once the unit has ended.
            unit.failReported();
        } else {
            unit.fail(pictureError, __LINE__);
        }
        stored = unit.finish();
    }
    if (fileRefused) {
        PLVHelper::restoreCursor();
        QMessageBox::critical(this, tr("Fehler Plan Import"),
                              tr("Der Plan %1 konnte nicht importiert werden.").arg(file));
        return;
    }
    // The main window showed the new picture while it was being stored.
    if (!stored && g_mainWindow && g_mainWindow->currentDefectPlanInfoId() == planInfoId)
        g_mainWindow->showPlanOfDefect(g_mainWindow->currentDefectRow());
    // The plan keeps its id when its picture is replaced, so rowChanged() would see no difference.
    // The preview is therefore redrawn directly, after a failed write as well.
    m_previewPlanId = planId;
    showPreview(planId, planInfoModel->rowForId(planInfoId));
    PLVHelper::restoreCursor();

    if (!stored)
        return;
    // A no ends here with the new version already stored. The editor also needs a picture to show
    // and a defect model to find a defect in.
    if (!askOkAbort(this, title,
                    tr("Die neue Planversion wurde erfolgreich importiert.\nSie sollten die Lage "
                       "der Marker und Texte im Plan an den neuen Planinhalt anpassen.\n\nSoll "
                       "der Planeditor jetzt geöffnet werden?"))
        || m_previewPixmap.isNull() || !project->defectModel())
        return;
    openEditorAfterNewVersion(planInfoId);
}

void PLVPlanInfoDialog::openEditorAfterNewVersion(int planInfoId)
{
    PLVSqlTableModel* defects = project->defectModel();
    int editedDefect = -1;
    const bool mainWindowOnPlan =
        g_mainWindow && g_mainWindow->currentDefectPlanInfoId() == planInfoId;
    // The editor works on one defect. The main window's current one is preferred if it lies on
    // this plan; otherwise the last match in the model's order is taken, so of defects 4, 9 and 12
    // on the plan it is 12. If no defect uses the plan, no editor opens.
    if (mainWindowOnPlan) {
        editedDefect = defects->value(g_mainWindow->currentDefectRow(), kId).toInt();
    } else {
        defects->fetchAll();
        for (int row = 0; row < defects->rowCount(); ++row) {
            if (defects->value(row, kPlanInfoId).toInt() == planInfoId)
                editedDefect = defects->value(row, kId).toInt();
        }
    }
    if (editedDefect < 1)
        return;
    const int planId = planInfoModel->valueById(planInfoId, kPlanId).toInt();
    // The editor highlights the edited defect's items.
    const int shownDefect = defectId;
    defectId = editedDefect;
    // Fills previewScene and m_previewPixmap for the edited defect. It must come before the
    // editor, which works on the items of this very scene.
    showPreview(planId, planInfoModel->rowForId(planInfoId));
    {
        // The inner block ends the editor before showPreview() clears the scene, as the editor
        // holds on to items in it. It writes on OK and does not force default items.
        PLVPlanEditor editor(&previewScene, project, planInfoId, m_previewPixmap, editedDefect,
                             true, false, this);
        editor.setGestures({Qt::PanGesture, Qt::PinchGesture});
        editor.exec();
    }
    // The dialog's own defect has to be back before the redraw, which reads it. An early return
    // added above would leave the dialog working for the wrong defect.
    defectId = shownDefect;
    showPreview(planId, planInfoModel->rowForId(planInfoId));
    // The main window has its own view of the plan, which does not yet show what was edited here.
    if (g_mainWindow && g_mainWindow->currentDefectPlanInfoId() == planInfoId)
        g_mainWindow->showPlanOfDefect(g_mainWindow->currentDefectRow());
}
