#pragma once

#include <QPixmap>

class QWidget;
class PLVPlanGraphicsScene;
class PLVProject;

// The work of a double click in the main window's plan view: for a defect without a plan the
// plan list (and, once it assigned one, the plan editor on it), else the plan editor on the
// plan shown. The main window shows the defect's plan again afterwards. Static only; GUI
// thread only.
class PLVPlanViewDoubleClick
{
public:
    PLVPlanViewDoubleClick() = delete;

    // row: the current defect row; hintShown: the no-plan hint is shown; shownPlan and
    // shownPlanId: the plan the view shows (null and -1 for none); scene: the view's scene.
    static void run(PLVProject* project, PLVPlanGraphicsScene* scene, int row, bool hintShown,
                    const QPixmap& shownPlan, int shownPlanId, QWidget* parent);

private:
    static void runPlanEditor(PLVProject* project, PLVPlanGraphicsScene* scene, int defectId,
                              const QPixmap& plan, QWidget* parent);
};
