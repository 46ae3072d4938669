/*
 * Clears the scene, then adds the plan picture and, through a view, its markers.
 */
#include "PLVPlanSceneLoader.h"

#include "PLVPlanGraphicsScene.h"
#include "PLVPlanGraphicsView.h"
#include "PLVProject.h"

#include <memory>

QPixmap PLVPlanSceneLoader::load(PLVPlanGraphicsScene* scene, PLVPlanGraphicsView* view,
                                 PLVProject* project, int planId, int planInfoId, int defectId)
{
    if (!scene || !project)
        return QPixmap();
    scene->clear();
    const QPixmap plan = planId > 0 ? project->plan(planId) : QPixmap();
    // Lives only for this call; filled when the caller has no view.
    std::unique_ptr<PLVPlanGraphicsView> passing;
    if (!view) {
        passing.reset(new PLVPlanGraphicsView);
        view = passing.get();
    }
    view->setPlanScene(scene);
    view->setPlanPixmap(plan);
    // The scene was cleared above, so a missing plan leaves it empty.
    if (plan.isNull())
        return plan;
    scene->addPixmap(plan);
    view->project = project;
    view->planInfoId = planInfoId;
    view->defectId = defectId;
    // Proportional to the picture's height: 600 pixels give 0.09, 1200 give 0.18.
    scene->setMarkerScale(double(plan.height()) / 600.0 * 0.09);
    scene->setLineWidth(9.0);
    view->loadMarkers();
    view->loadMarkerTexts();
    scene->fitSceneRectToItems();
    return plan;
}
