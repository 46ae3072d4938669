#pragma once

#include <QList>
#include <QSize>
#include <QString>

class QSqlError;

class PLVSqlTableModel;

// What the plan canvas and the plan dialogs read and change of the marker and marker text rows
// of a defect or a plan: the marker colour of a defect's status, finding and removing a
// defect's rows, and moving a plan's rows when the plan picture changes size. Works on the
// project's table models; a null model gives the neutral result. Nothing here submits a model
// except rescalePlan(). Static only; GUI thread only.
class PLVMarkerRows
{
public:
    PLVMarkerRows() = delete;

    // The colour shown for a defect without a usable status.
    static const char* const FallbackStatusColor;

    // Colour name of the defect's status; FallbackStatusColor when the defect, its status row
    // or a model is missing.
    static QString defectStatusColor(PLVSqlTableModel* defectModel,
                                     PLVSqlTableModel* statusModel, int defectId);
    // Ids of the rows whose defect_id is defectId, in model order.
    static QList<int> idsOfDefect(PLVSqlTableModel* model, int defectId);
    // Removes those rows from the model; they are gone from the table once it is submitted.
    static void removeOfDefect(PLVSqlTableModel* model, int defectId);
    // Moves and resizes the markers and marker texts of the plan_info row planInfoId when its
    // plan picture changes from oldSize to newSize, so that they keep their place on the
    // drawing (see rescale), submits both models when anything scales, and lets the main window
    // show the plan again when it shows this plan_info row. Sizes with a side of 0 or less
    // change no row. False when a model could not be written: error tells why, and the rows
    // keep what is stored (the texts are not moved when the markers could not be). Shows
    // nothing: the caller tells the user.
    [[nodiscard]] static bool rescalePlan(PLVSqlTableModel* markerModel,
                                          PLVSqlTableModel* markerTextModel, int planInfoId,
                                          const QSize& oldSize, const QSize& newSize,
                                          QSqlError* error);

private:
    // Scales the rows of planInfoId by fx horizontally and fy vertically: the point about which
    // an item is scaled and rotated (position plus transformation origin) keeps its place on
    // the drawing, and the item's size follows the height only. Submits the model; false with
    // the model's error in error and the rows as stored.
    static bool rescale(PLVSqlTableModel* model, int planInfoId, double fx, double fy,
                        QSqlError* error);
};
