/*
 * Opens the plan editor for a defect. With the hint shown, the plan dialog runs first, its
 * assignment is submitted and the scene is loaded with the new plan; otherwise the picture already
 * on view is used. Both ways end in runPlanEditor, which has the main window show the plan again
 * afterwards. Across the submission the defect is followed by its id, since its row may change.
 */
#include "PLVPlanViewDoubleClick.h"

#include "PLVGlobals.h"
#include "PLVHelper.h"
#include "PLVMainWindow.h"
#include "PLVPlanEditor.h"
#include "PLVPlanInfoDialog.h"
#include "PLVPlanSceneLoader.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"

void PLVPlanViewDoubleClick::run(PLVProject* project, PLVPlanGraphicsScene* scene, int row,
                                 bool hintShown, const QPixmap& shownPlan, int shownPlanId,
                                 QWidget* parent)
{
    PLVSqlTableModel* defects = project ? project->defectModel() : nullptr;
    if (!defects || row < 0)
        return;
    const int defectId = defects->value(row, QStringLiteral("id")).toInt();
    if (hintShown) {
        {
            PLVPlanInfoDialog dialog(project, defectId, parent);
            dialog.init();
            dialog.exec();
        }
        // The submit reads the rows anew: the defect stays the current one. A plan assignment
        // that cannot be written is shown and undone: the defect keeps no plan.
        if (g_mainWindow)
            g_mainWindow->rememberCurrentDefect();
        if (!PLVHelper::submitOrShow(defects, QStringLiteral("PLVPlanViewDoubleClick"), "run",
                                     __LINE__)) {
            // Looked up by id because the row number from before the submission may no longer
            // hold; only this defect's edits are undone.
            const int pending = defects->rowForId(defectId);
            if (pending >= 0)
                defects->revertRow(pending);
        }
        if (g_mainWindow)
            g_mainWindow->selectRememberedDefect();
        const int shownRow = defects->rowForId(defectId);
        if (g_mainWindow)
            g_mainWindow->showPlanOfDefect(shownRow);
        const int planInfoId =
            defects->value(shownRow, QStringLiteral("plan_info_id")).toInt();
        // No plan was assigned, or the assignment was undone above, so there is nothing to edit.
        if (planInfoId <= 0)
            return;
        // The shownPlan argument dates from before the dialog, when the hint was up, so the new
        // plan's picture comes from the loader.
        const QPixmap plan = PLVPlanSceneLoader::load(
            scene, nullptr, project, defects->value(shownRow, QStringLiteral("plan_id")).toInt(),
            planInfoId, defectId);
        if (!plan.isNull())
            runPlanEditor(project, scene, defectId, plan, parent);
        return;
    }
    if (shownPlan.isNull() || shownPlanId == -1)
        return;
    runPlanEditor(project, scene, defectId, shownPlan, parent);
}

void PLVPlanViewDoubleClick::runPlanEditor(PLVProject* project, PLVPlanGraphicsScene* scene,
                                           int defectId, const QPixmap& plan, QWidget* parent)
{
    PLVSqlTableModel* defects = project->defectModel();
    const int planInfoId =
        defects->valueById(defectId, QStringLiteral("plan_info_id")).toInt();
    {
        // The block destroys the editor, which was given the scene, before the main window shows
        // the plan again.
        PLVPlanEditor editor(scene, project, planInfoId, plan, defectId, true, false, parent);
        editor.setGestures({Qt::PanGesture, Qt::PinchGesture});
        editor.exec();
    }
    if (g_mainWindow) {
        g_mainWindow->showPlanOfDefect(defects->rowForId(defectId));
        g_mainWindow->setPlanViewEditable(false);
    }
}
