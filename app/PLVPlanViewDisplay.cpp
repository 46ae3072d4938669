/*
 * Keeps the plan view in step with the defect table. A row change enters currentRowChanged, which
 * notes it for a running batch, keeps the scene, or goes through showRow to the hint or to
 * showPlan. Scene, picture, hint label and current plan id belong to the main window; batch depth,
 * keep flag, shown defect and offered picture are held here. The two guard classes steer the path
 * through these flags.
 */
#include "PLVPlanViewDisplay.h"

#include "PLVMainWindow.h"
#include "PLVPlanGraphicsView.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTableView.h"
#include "PLVTooltips.h"

#include <QLabel>
#include <QTimer>
#include <QToolTip>

namespace {
// Markers of a plan 600 pixels high are drawn at this scale; higher plans in proportion.
const double MarkerScalePer600Pixels = 0.09;
const double MarkerLineWidth = 9.0;
const int ZoomHelpId = 42;
}

PLVPlanViewDisplay::PLVPlanViewDisplay(PLVMainWindow* window) : m_window(window)
{
}

PLVSqlTableModel* PLVPlanViewDisplay::defectModel() const
{
    return m_window->m_project->defectModel();
}

void PLVPlanViewDisplay::currentRowChanged(const QModelIndex& current)
{
    PLVSqlTableModel* model = defectModel();
    if (!model || !current.isValid() || current.row() < 0 || current.column() < 0)
        return;
    // Only the fact of a change is kept, not the index: the row may move again before the batch
    // ends, so it is read from the selection then.
    if (m_batchDepth > 0) {
        m_rowChangedInBatch = true;
        return;
    }
    // The scene is kept only if it still fits the defect: the row's plan id must be the current
    // plan's, so a newly assigned plan is loaded; without a plan the hint must be up.
    if (m_keepSameDefect && m_shownDefectId >= 0) {
        const int defectId = model->value(current.row(), QStringLiteral("id")).toInt();
        const int planId = model->value(current.row(), QStringLiteral("plan_id")).toInt();
        const bool sameScene = planId > 0 ? planId == m_window->m_currentPlanId
                                          : !m_window->m_noPlanLabel->isHidden();
        if (defectId == m_shownDefectId && sameScene) {
            updateCopyButton();
            return;
        }
    }
    showRow(current.row(), false);
    updateCopyButton();
}

void PLVPlanViewDisplay::showPlanOfDefect(int row)
{
    PLVSqlTableModel* model = defectModel();
    if (!model || row < 0 || row >= model->rowCount())
        return;
    showRow(row, true);
}

void PLVPlanViewDisplay::showRow(int row, bool fullSizeHint)
{
    PLVSqlTableModel* model = defectModel();
    m_window->m_noPlanLabel->hide();
    const int planId = model->value(row, QStringLiteral("plan_id")).toInt();
    if (planId <= 0) {
        takeOfferedPicture(-1);
        m_window->clearPlanView();
        // A defect without plan counts as shown too, so a re-sort that lands on it again keeps the
        // hint.
        m_shownDefectId = model->value(row, QStringLiteral("id")).toInt();
        showNoPlanHint(fullSizeHint);
        m_window->ui.pbShowTotalPlan->setEnabled(false);
        return;
    }
    // A plan that cannot be loaded leaves the view empty; the button stays usable.
    showPlan(planId, model, row);
    m_window->ui.pbShowTotalPlan->setEnabled(true);
}

int PLVPlanViewDisplay::showPlan(int planId, PLVSqlTableModel* defectModel, int row)
{
    if (!defectModel || planId < 0 || row < 0)
        return -1;
    PLVPlanGraphicsView* view = m_window->ui.gvPlan;
    PLVPlanGraphicsScene& scene = m_window->m_planScene;
    view->zoom = 1.0;
    m_window->clearPlanView();
    // Stays -1 when no picture can be loaded, so the next row change to this defect tries again
    // even while m_keepSameDefect is set.
    m_shownDefectId = -1;
    view->resetTransform();

    m_window->m_currentPlan = takeOfferedPicture(planId);
    if (m_window->m_currentPlan.isNull())
        m_window->m_currentPlan = m_window->m_project->plan(planId);
    if (m_window->m_currentPlan.isNull())
        return -1;
    scene.addPixmap(m_window->m_currentPlan);
    view->setPlanPixmap(m_window->m_currentPlan);

    const int defectId = defectModel->value(row, QStringLiteral("id")).toInt();
    view->project = m_window->m_project;
    view->planInfoId = defectModel->value(row, QStringLiteral("plan_info_id")).toInt();
    view->defectId = defectId;
    const double height = m_window->m_currentPlan.height();
    // A picture 1200 pixels high gives 1200 / 600 * 0.09 = 0.18.
    scene.setMarkerScale(height / 600.0 * MarkerScalePer600Pixels);
    scene.setLineWidth(MarkerLineWidth);
    view->loadMarkers();
    view->loadMarkerTexts();

    // Measured after markers and texts are in, so that those reaching over the picture's edge lie
    // inside the fitted area.
    scene.setSceneRect(scene.itemsBoundingRect());
    view->fitInView(scene.sceneRect(), Qt::KeepAspectRatio);
    m_window->m_currentPlanId = planId;
    m_shownDefectId = defectId;
    return 0;
}

void PLVPlanViewDisplay::showNoPlanHint(bool fullSize)
{
    QLabel* hint = m_window->m_noPlanLabel;
    const QSize viewSize = m_window->ui.gvPlan->size();
    if (fullSize)
        hint->setFixedSize(viewSize);
    else
        fitNoPlanHint();
    hint->move((viewSize.width() - hint->width()) / 2, (viewSize.height() - hint->height()) / 2);
    hint->show();
}

void PLVPlanViewDisplay::showEmptyTable()
{
    takeOfferedPicture(-1);
    m_window->clearPlanView();
    showNoPlanHint(false);
    m_window->ui.pbShowTotalPlan->setEnabled(false);
}

void PLVPlanViewDisplay::offerPictureAfterSave(const QPixmap& picture, int planId)
{
    if (picture.isNull() || planId <= 0)
        return;
    m_offeredPicture = picture;
    m_offeredPlanId = planId;
    // Queued calls run in the order they were queued.
    QTimer::singleShot(0, m_window, [this]() { takeOfferedPicture(-1); });
}

QPixmap PLVPlanViewDisplay::takeOfferedPicture(int planId)
{
    QPixmap picture;
    // The test for a positive id keeps the -1 of callers that just end the offer from matching the
    // -1 of no offer.
    if (planId > 0 && planId == m_offeredPlanId)
        picture = m_offeredPicture;
    m_offeredPicture = QPixmap();
    m_offeredPlanId = -1;
    return picture;
}

void PLVPlanViewDisplay::fitNoPlanHint()
{
    const QSize viewSize = m_window->ui.gvPlan->size();
    // Leaves two pixels free on each side once centred: a 400 x 300 view gives a 396 x 296 hint at
    // (2, 2). A side under four pixels gives zero, not a negative size.
    m_window->m_noPlanLabel->setFixedSize(qMax(0, viewSize.width() - 4),
                                          qMax(0, viewSize.height() - 4));
}

void PLVPlanViewDisplay::showWholePlan()
{
    PLVPlanGraphicsView* view = m_window->ui.gvPlan;
    view->fitInView(m_window->m_planScene.itemsBoundingRect(), Qt::KeepAspectRatio);
    // Zoom counts from the fitted view, so it restarts at 1.0 after a fit.
    view->zoom = 1.0;
}

void PLVPlanViewDisplay::showZoomHelp()
{
    // Asked for by a click, so shown whatever the help-text switch says.
    QWidget* button = m_window->ui.pbZoomInfo;
    QToolTip::showText(button->mapToGlobal(QPoint(0, 0)),
                       PLVTooltips::instance()->text(ZoomHelpId), button);
}

void PLVPlanViewDisplay::updateCopyButton()
{
    const QAbstractItemModel* model = m_window->m_defectTable->model();
    m_window->m_defectTable->setCopyButtonVisible(model && model->rowCount() > 0);
}

void PLVPlanViewDisplay::showCurrentRow(bool keepSameDefect)
{
    const QItemSelectionModel* selection = m_window->m_defectTable->selectionModel();
    if (!selection)
        return;
    // A SameDefectKeepsPlan alive further out stays in force even when false is passed, and its
    // flag is put back afterwards.
    const bool keeping = m_keepSameDefect;
    m_keepSameDefect = keeping || keepSameDefect;
    currentRowChanged(selection->currentIndex());
    m_keepSameDefect = keeping;
}

PLVPlanViewDisplay::Batch::Batch(PLVPlanViewDisplay* display, When when)
    : m_display(display), m_when(when)
{
    if (m_display->m_batchDepth++ == 0)
        m_display->m_rowChangedInBatch = false;
}

PLVPlanViewDisplay::Batch::~Batch()
{
    // A nested batch leaves its change to the outermost one, whose own mode then decides: depth 2
    // to 1 returns here, 1 to 0 shows the row.
    if (--m_display->m_batchDepth > 0 || !m_display->m_rowChangedInBatch)
        return;
    m_display->m_rowChangedInBatch = false;
    if (m_when == AtEnd) {
        m_display->showCurrentRow(false);
        return;
    }
    // Whatever is current by then; a row shown meanwhile is not loaded twice.
    PLVPlanViewDisplay* display = m_display;
    // The batch is gone when this runs, so the lambda captures the display instead of this. With
    // the window as context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, display->m_window, [display]() { display->showCurrentRow(true); });
}

PLVPlanViewDisplay::SameDefectKeepsPlan::SameDefectKeepsPlan(PLVPlanViewDisplay* display)
    : m_display(display)
{
    m_display->m_keepSameDefect = true;
}

PLVPlanViewDisplay::SameDefectKeepsPlan::~SameDefectKeepsPlan()
{
    m_display->m_keepSameDefect = false;
}
