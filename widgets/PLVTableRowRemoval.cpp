#include "PLVTableRowRemoval.h"

#include "PLVProject.h"
#include "PLVSqlTableModel.h"

#include <QList>
#include <QPair>

bool PLVTableRowRemoval::releaseStatus(PLVProject* project, int statusId)
{
    PLVSqlTableModel* defects = project->defectModel();
    if (!defects)
        return false;
    defects->fetchAll();
    bool changed = false;
    const QString field = QStringLiteral("status_id");
    for (int row = 0; row < defects->rowCount(); ++row) {
        if (defects->value(row, field).toInt() == statusId) {
            defects->setValue(row, field, 0);
            changed = true;
        }
    }
    if (changed)
        defects->submitChanges(true);
    return changed;
}

void PLVTableRowRemoval::recordDeletedCompany(PLVProject* project, int velbrinId)
{
    if (velbrinId > 0 && project->deletedVelbrinCompanyModel())
        project->appendDeletedVelbrinCompany(velbrinId);
}

void PLVTableRowRemoval::removePartsOfDefect(PLVProject* project, PLVSqlTableModel* defects,
                                             int row)
{
    const int defectId = defects->value(row, QStringLiteral("id")).toInt();
    project->removeMarkersOfDefect(defectId);
    project->removeMarkerTextsOfDefect(defectId);
    if (project->markerModel())
        project->markerModel()->submitChanges(true);
    if (project->markerTextModel())
        project->markerTextModel()->submitChanges(true);

    removePhotosOfDefect(project, defectId);

    const int velbrinId = defects->value(row, QStringLiteral("velbrin_id")).toInt();
    if (velbrinId > 0 && project->deletedVelbrinDefectModel()) {
        project->appendDeletedVelbrinDefect(
            velbrinId, defects->value(row, QStringLiteral("number")).toString(),
            defects->value(row, QStringLiteral("imported_report_id")).toInt());
        project->deletedVelbrinDefectModel()->submitChanges(true);
    }
}

void PLVTableRowRemoval::removePhotosOfDefect(PLVProject* project, int defectId)
{
    PLVSqlTableModel* photos = project->photoInfoModel();
    if (!photos)
        return;
    // The photo list leaves its filter on the shared model when it closes; a filter for another
    // defect would hide this defect's photos, which then stayed behind with their pictures.
    // Pending changes are submitted first, as the removal would do anyway, because lifting the
    // filter reads the rows again.
    const QString filter = photos->filter();
    if (!filter.isEmpty()) {
        photos->submitChanges(true);
        photos->setFilter(QString());
    }

    photos->fetchAll();
    QList<QPair<int, int>> doomed; // (photo id, image id)
    for (int row = 0; row < photos->rowCount(); ++row) {
        if (photos->value(row, QStringLiteral("defect_id")).toInt() == defectId)
            doomed.append({photos->value(row, QStringLiteral("id")).toInt(),
                           photos->value(row, QStringLiteral("image_id")).toInt()});
    }
    for (const auto& photo : doomed) {
        photos->removeRowsAndSubmit(photos->rowForId(photo.first), 1, QModelIndex(), true);
        project->deleteImage(photo.second);
    }
    photos->submitChanges(true);

    if (!filter.isEmpty())
        photos->setFilter(filter);
}
