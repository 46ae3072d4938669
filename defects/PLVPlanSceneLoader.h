#pragma once

#include <QPixmap>

class PLVPlanGraphicsScene;
class PLVPlanGraphicsView;
class PLVProject;

// Fills a plan scene as the plan views show a plan: the picture, then every marker and marker
// text of its plan_info row, the current defect's highlighted, at the marker scale of the
// picture's height. Static only; GUI thread only.
class PLVPlanSceneLoader
{
public:
    PLVPlanSceneLoader() = delete;

    // Empties the scene and loads the plan through view (a view of the scene, whose project,
    // plan_info and defect fields are set), or through a passing view when view is null. The
    // plan picture; null (and an empty scene) when it cannot be loaded.
    static QPixmap load(PLVPlanGraphicsScene* scene, PLVPlanGraphicsView* view,
                        PLVProject* project, int planId, int planInfoId, int defectId);
};
