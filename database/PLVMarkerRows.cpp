/*
 * Finds rows of the project's table models by id or by a referring column, then reads or edits
 * them by field name. The colour lookup follows a defect to its status row. Removal builds on the
 * same id list that callers can ask for. Rescaling handles the markers first and the texts only
 * after the markers are written, each model being edited row by row and then submitted once.
 */
#include "PLVMarkerRows.h"

#include "PLVGlobals.h"
#include "PLVMainWindow.h"
#include "PLVSqlTableModel.h"

#include <QSqlError>

const char* const PLVMarkerRows::FallbackStatusColor = "#859FAF";

QString PLVMarkerRows::defectStatusColor(PLVSqlTableModel* defectModel,
                                         PLVSqlTableModel* statusModel, int defectId)
{
    const QString fallback = QLatin1String(FallbackStatusColor);
    if (!defectModel || !statusModel)
        return fallback;
    const int defectRow = defectModel->rowForId(defectId);
    if (defectRow < 0)
        return fallback;
    const QVariant statusId = defectModel->value(defectRow, QStringLiteral("status_id"));
    // A null would turn into 0 in toInt() and be looked up as if it were a status id.
    if (statusId.isNull())
        return fallback;
    const int statusRow = statusModel->rowForId(statusId.toInt());
    if (statusRow < 0)
        return fallback;
    return statusModel->value(statusRow, QStringLiteral("color")).toString();
}

QList<int> PLVMarkerRows::idsOfDefect(PLVSqlTableModel* model, int defectId)
{
    QList<int> ids;
    if (!model)
        return ids;
    const QList<int> rows = model->rowsWithValue(QStringLiteral("defect_id"), defectId);
    const int idColumn = model->columnOf(QStringLiteral("id"));
    for (const int row : rows) {
        if (!model->isRowRemoved(row))
            ids.append(model->data(model->cellIndex(row, idColumn), Qt::EditRole).toInt());
    }
    return ids;
}

void PLVMarkerRows::removeOfDefect(PLVSqlTableModel* model, int defectId)
{
    if (!model)
        return;
    // Removing a row may shift the others, so the ids are collected first and each is turned into
    // its current row just before its removal.
    const QList<int> ids = idsOfDefect(model, defectId);
    for (const int id : ids) {
        const int row = model->rowForId(id);
        if (row >= 0)
            model->removeRow(row);
    }
}

bool PLVMarkerRows::rescalePlan(PLVSqlTableModel* markerModel,
                                PLVSqlTableModel* markerTextModel, int planInfoId,
                                const QSize& oldSize, const QSize& newSize, QSqlError* error)
{
    // An unknown size must not divide or collapse the items: nothing is moved then.
    const bool sizesKnown = oldSize.width() > 0 && oldSize.height() > 0 && newSize.width() > 0
        && newSize.height() > 0;
    bool stored = true;
    if (sizesKnown) {
        // The cast keeps the fraction: from 1000 to 1500 pixels gives 1.5, where integer division
        // would give 1.
        const double fx = double(newSize.width()) / oldSize.width();
        const double fy = double(newSize.height()) / oldSize.height();
        if (fx != 1.0 || fy != 1.0)
            stored = rescale(markerModel, planInfoId, fx, fy, error)
                && rescale(markerTextModel, planInfoId, fx, fy, error);
    }
    // Runs whether or not anything was scaled or written, so that the canvas is rebuilt from what
    // the rows now hold.
    if (g_mainWindow && g_mainWindow->currentDefectPlanInfoId() == planInfoId)
        g_mainWindow->showPlanOfDefect(g_mainWindow->currentDefectRow());
    return stored;
}

bool PLVMarkerRows::rescale(PLVSqlTableModel* model, int planInfoId, double fx, double fy,
                            QSqlError* error)
{
    // Counts as success, so a missing marker model does not keep the texts from being rescaled.
    if (!model)
        return true;
    const QString posX = QStringLiteral("pos_x");
    const QString posY = QStringLiteral("pos_y");
    const QString scale = QStringLiteral("scale_factor");
    const QString originXField = QStringLiteral("transform_point_x");
    const QString originYField = QStringLiteral("transform_point_y");
    const QList<int> rows = model->rowsWithValue(QStringLiteral("plan_info_id"), planInfoId);
    for (const int row : rows) {
        // Position plus transformation origin is the plan point that has to stay in place.
        if (fx != 1.0) {
            const double originX = model->value(row, originXField).toDouble();
            const double x = model->value(row, posX).toDouble();
            // With origin 20, position 80 and factor 1.5, the point 100 moves to 150 and the
            // position becomes 130. Scaling the position alone would give 120 and put the point at
            // 140, because the stored origin stays 20.
            model->setValue(row, posX, (originX + x) * fx - originX);
        }
        if (fy != 1.0) {
            const double originY = model->value(row, originYField).toDouble();
            const double y = model->value(row, posY).toDouble();
            model->setValue(row, posY, (originY + y) * fy - originY);
            // A plan that only gets wider leaves this factor alone; one of twice the height turns
            // 0.5 into 1.0.
            model->setValue(row, scale, model->value(row, scale).toDouble() * fy);
        }
    }
    // On failure the error is copied before the revert, so the revert cannot affect what is
    // reported; error must not be null here.
    if (model->submitChanges(true))
        return true;
    *error = model->lastError();
    // The rows keep what is stored: no change of them stays pending for an unrelated write.
    model->revertAll();
    return false;
}
