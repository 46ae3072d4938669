/*
 * Deletes a table row together with the data that depends on it. removeRow first writes what the
 * models involved hold pending, then opens one PLVWriteUnit over the same models, has a helper
 * clear a status from its defects or remove a defect's parts, and takes out the row itself last.
 * The helpers return nothing: a failure stays in the unit, where the next step asks for it.
 * recordDeletedCompany stands apart from this and works without a unit.
 */
#include "PLVTableRowRemoval.h"

#include "PLVGlobals.h"
#include "PLVHelper.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVWriteUnit.h"

#include <QList>
#include <QPair>
#include <QSqlError>

void PLVTableRowRemoval::recordDeletedCompany(PLVProject* project, int velbrinId)
{
    if (velbrinId > 0 && project->deletedVelbrinCompanyModel())
        project->appendDeletedVelbrinCompany(velbrinId);
}

bool PLVTableRowRemoval::removeRow(PLVProject* project, PLVSqlTableModel* model, int row)
{
    const bool isStatus = model->tableName() == QLatin1String("status");
    const bool isDefect = model->tableName() == QLatin1String("defect");
    QList<PLVSqlTableModel*> models{model};
    if (isStatus)
        models << project->defectModel();
    if (isDefect)
        models << project->markerModel() << project->markerTextModel()
               << project->photoInfoModel() << project->deletedVelbrinDefectModel();
    // The row is known by its id from here on, because the submits below may leave the row number
    // out of date; rowForId looks it up anew.
    const int id = model->value(row, QStringLiteral("id")).toInt();
    // What the models hold pending (a list's cell edits) is written first, on its own: a
    // removal that fails drops the pending changes of its models.
    for (PLVSqlTableModel* written : qAsConst(models)) {
        if (!written || !written->isDirty())
            continue;
        if (!PLVHelper::submitOrShow(written, QStringLiteral("PLVTableRowRemoval"), "removeRow",
                                     __LINE__))
            return false;
        // Set here already, since these changes stay written even when the unit fails later.
        g_projectModified = true;
    }
    PLVWriteUnit unit(project, models, QStringLiteral("PLVTableRowRemoval"),
                      QStringLiteral("removeRow"));
    if (isStatus)
        releaseStatus(project, &unit, id);
    // The parts go before the defect row, because velbrin_id, number and imported_report_id are
    // still read from it.
    if (isDefect)
        removePartsOfDefect(project, &unit, model, model->rowForId(id));
    if (!unit.isFailed())
        unit.removeRow(model, model->rowForId(id), __LINE__);
    return unit.finish();
}

void PLVTableRowRemoval::releaseStatus(PLVProject* project, PLVWriteUnit* unit, int statusId)
{
    PLVSqlTableModel* defects = project->defectModel();
    if (!defects)
        return;
    // Rows not loaded yet would be missing from rowCount(), and their defects would keep the
    // deleted status.
    defects->fetchAll();
    bool released = false;
    const QString field = QStringLiteral("status_id");
    for (int row = 0; row < defects->rowCount(); ++row) {
        if (defects->value(row, field).toInt() == statusId) {
            defects->setValue(row, field, 0);
            released = true;
        }
    }
    if (released)
        unit->submit(defects, __LINE__);
}

void PLVTableRowRemoval::removePartsOfDefect(PLVProject* project, PLVWriteUnit* unit,
                                             PLVSqlTableModel* defects, int row)
{
    const int defectId = defects->value(row, QStringLiteral("id")).toInt();
    project->removeMarkersOfDefect(defectId);
    project->removeMarkerTextsOfDefect(defectId);
    // The first submit that fails ends the method; removeRow then finds the unit failed and leaves
    // the defect row alone.
    if (!unit->submit(project->markerModel(), __LINE__)
        || !unit->submit(project->markerTextModel(), __LINE__))
        return;

    removePhotosOfDefect(project, unit, defectId);
    if (unit->isFailed())
        return;

    const int velbrinId = defects->value(row, QStringLiteral("velbrin_id")).toInt();
    if (velbrinId > 0 && project->deletedVelbrinDefectModel()) {
        project->appendDeletedVelbrinDefect(
            velbrinId, defects->value(row, QStringLiteral("number")).toString(),
            defects->value(row, QStringLiteral("imported_report_id")).toInt());
        unit->submit(project->deletedVelbrinDefectModel(), __LINE__);
    }
}

void PLVTableRowRemoval::removePhotosOfDefect(PLVProject* project, PLVWriteUnit* unit,
                                              int defectId)
{
    PLVSqlTableModel* photos = project->photoInfoModel();
    if (!photos)
        return;
    // The photo list leaves its filter on the shared model when it closes; a filter for another
    // defect would hide this defect's photos, which then stayed behind with their pictures.
    const QString filter = photos->filter();
    if (!filter.isEmpty())
        photos->setFilter(QString());

    photos->fetchAll();
    // Collected first and removed afterwards, since a removal moves the rows below it up: with
    // matches in rows 3 and 4, removing row 3 would put the other match there while the loop went
    // on to row 4.
    QList<QPair<int, int>> doomed; // (photo id, image id)
    for (int row = 0; row < photos->rowCount(); ++row) {
        if (photos->value(row, QStringLiteral("defect_id")).toInt() == defectId)
            doomed.append({photos->value(row, QStringLiteral("id")).toInt(),
                           photos->value(row, QStringLiteral("image_id")).toInt()});
    }
    for (const auto& photo : doomed) {
        // A picture goes only with its row.
        if (!unit->removeRow(photos, photos->rowForId(photo.first), __LINE__))
            break;
        QSqlError error;
        if (!project->deleteImage(photo.second, &error)) {
            // deleteImage works outside the unit, so its error has to be handed over for finish()
            // to count it.
            unit->fail(error, __LINE__);
            break;
        }
    }
    // Reached after a break as well, so the list gets its filter back on failure too.
    if (!filter.isEmpty())
        photos->setFilter(filter);
}
