#include "PLVTableRowRemoval.h"

#include "PLVGlobals.h"
#include "PLVHelper.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"

#include <QList>
#include <QPair>
#include <QSqlError>

bool PLVTableRowRemoval::submitOrRevert(PLVSqlTableModel* model, const char* function, int line)
{
    const bool pending = model->isDirty();
    if (model->submitChanges(true)) {
        if (pending)
            g_projectModified = true;
        return true;
    }
    PLVHelper::showSqlError(model->lastError(), QStringLiteral("PLVTableRowRemoval"),
                            QLatin1String(function), line);
    model->revertAll();
    return false;
}

bool PLVTableRowRemoval::releaseStatus(PLVProject* project, int statusId)
{
    PLVSqlTableModel* defects = project->defectModel();
    if (!defects)
        return true;
    defects->fetchAll();
    bool released = false;
    const QString field = QStringLiteral("status_id");
    for (int row = 0; row < defects->rowCount(); ++row) {
        if (defects->value(row, field).toInt() == statusId) {
            defects->setValue(row, field, 0);
            released = true;
        }
    }
    return !released || submitOrRevert(defects, "releaseStatus", __LINE__);
}

void PLVTableRowRemoval::recordDeletedCompany(PLVProject* project, int velbrinId)
{
    if (velbrinId > 0 && project->deletedVelbrinCompanyModel())
        project->appendDeletedVelbrinCompany(velbrinId);
}

bool PLVTableRowRemoval::removePartsOfDefect(PLVProject* project, PLVSqlTableModel* defects,
                                             int row)
{
    const int defectId = defects->value(row, QStringLiteral("id")).toInt();
    project->removeMarkersOfDefect(defectId);
    project->removeMarkerTextsOfDefect(defectId);
    if (project->markerModel()
        && !submitOrRevert(project->markerModel(), "removePartsOfDefect", __LINE__)) {
        if (project->markerTextModel())
            project->markerTextModel()->revertAll();
        return false;
    }
    if (project->markerTextModel()
        && !submitOrRevert(project->markerTextModel(), "removePartsOfDefect", __LINE__))
        return false;

    if (!removePhotosOfDefect(project, defectId))
        return false;

    const int velbrinId = defects->value(row, QStringLiteral("velbrin_id")).toInt();
    if (velbrinId > 0 && project->deletedVelbrinDefectModel()) {
        project->appendDeletedVelbrinDefect(
            velbrinId, defects->value(row, QStringLiteral("number")).toString(),
            defects->value(row, QStringLiteral("imported_report_id")).toInt());
        if (!submitOrRevert(project->deletedVelbrinDefectModel(), "removePartsOfDefect",
                            __LINE__))
            return false;
    }
    return true;
}

bool PLVTableRowRemoval::removePhotosOfDefect(PLVProject* project, int defectId)
{
    PLVSqlTableModel* photos = project->photoInfoModel();
    if (!photos)
        return true;
    // The photo list leaves its filter on the shared model when it closes; a filter for another
    // defect would hide this defect's photos, which then stayed behind with their pictures.
    // Pending changes are submitted first, as the removal would do anyway, because lifting the
    // filter reads the rows again.
    const QString filter = photos->filter();
    if (!filter.isEmpty()) {
        if (!submitOrRevert(photos, "removePhotosOfDefect", __LINE__))
            return false;
        photos->setFilter(QString());
    }

    photos->fetchAll();
    QList<QPair<int, int>> doomed; // (photo id, image id)
    for (int row = 0; row < photos->rowCount(); ++row) {
        if (photos->value(row, QStringLiteral("defect_id")).toInt() == defectId)
            doomed.append({photos->value(row, QStringLiteral("id")).toInt(),
                           photos->value(row, QStringLiteral("image_id")).toInt()});
    }
    bool removed = true;
    for (const auto& photo : doomed) {
        // A picture goes only with its row.
        if (!photos->removeRowsAndSubmit(photos->rowForId(photo.first), 1, QModelIndex(), true)) {
            PLVHelper::showSqlError(photos->lastError(), QStringLiteral("PLVTableRowRemoval"),
                                    QStringLiteral("removePhotosOfDefect"), __LINE__);
            photos->revertAll();
            removed = false;
            break;
        }
        g_projectModified = true;
        project->deleteImage(photo.second);
    }
    if (removed)
        removed = submitOrRevert(photos, "removePhotosOfDefect", __LINE__);

    if (!filter.isEmpty())
        photos->setFilter(filter);
    return removed;
}
