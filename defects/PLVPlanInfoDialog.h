#pragma once

#include "PLVPlanGraphicsScene.h"
#include "ui_PLVPlanInfoDialog.h"

#include <QDialog>
#include <QList>
#include <QModelIndex>
#include <QPixmap>

class PLVProject;
class PLVSqlTableModel;
class PLVWriteUnit;

// The dialog "Pläne": the project's plans, edited in place in a table beside a preview of the
// current plan with its markers. Adds plans from PDF and picture files, loads new versions of a
// plan (its markers follow), removes plans (their defects lose plan and markers) and, when
// opened for a defect, assigns the selected plan to it, leaving the new ids pending in the
// defect model. Each of these commands writes in one unit (see PLVWriteUnit): all or nothing.
// Built on the caller's stack; init() before exec(). GUI thread only.
class PLVPlanInfoDialog : public QDialog
{
    Q_OBJECT
public:
    // "PlanInfoDialog/Geometry" (byte array): the window geometry left by closing.
    static const char* const GeometryKey;

    // defectId: the defect plans are assigned to; below 1 for none.
    PLVPlanInfoDialog(PLVProject* project, int defectId, QWidget* parent);
    ~PLVPlanInfoDialog() override;

    void init();
    // Shows the plan picture planId with the markers of row's plan_info row; 0, or -1 when the
    // picture cannot be shown.
    int showPreview(int planId, int row);
    void clearPreview();
    int countDefectsOfPlanInfo(int planInfoId);
    int previewPlanId() const { return m_previewPlanId; }
    const QPixmap& previewPixmap() const { return m_previewPixmap; }

private slots:
    void on_pbAddPlans_clicked();
    void on_pbRemovePlans_clicked();
    void on_pbNewPlanVersion_clicked();
    void on_pbClose_clicked();
    void on_tvPlanInfo_clicked(const QModelIndex& index);
    void on_pbAssignPlanToDefect_clicked();
    void on_pbPlanSize_clicked();
    void saveResizedSizes(int logicalIndex, int oldSize, int newSize);
    void slotReselectRows(int row, int cnt);
    void rowChanged(const QModelIndex& actIndex, const QModelIndex& prevIndex);
    void slotSaveSelectionBeforeSorting(int logicalIndex, Qt::SortOrder order);
    void slotRestoreSelectionAfterSorting(int logicalIndex);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void applyTooltips();
    void fitColumnsAndPreview();
    void fitPreview();
    QList<int> selectedRows() const;
    void focusRow(int row);
    // Writes the plan columns of one defect straight into the table, so that nothing else
    // pending in the defect model is stored with them; false after noting the failure in the
    // unit. Once the unit is stored, showDefectPlan puts them into the model's row.
    bool writeDefectPlan(PLVWriteUnit* unit, int defectId, int planInfoId, int planId);
    void showDefectPlan(int defectId, int planInfoId, int planId);
    // Removes the defect's markers and marker texts; false after noting the failure.
    bool removeMarkersOf(PLVWriteUnit* unit, int defectId);
    // The defects of the plan lose it and their markers; those written are added to detached.
    // False after noting the failure.
    bool detachDefectsFromPlanInfo(PLVWriteUnit* unit, int planInfoId, QList<int>* detached);
    void openEditorAfterNewVersion(int planInfoId);
    // Writes the model, the geometry and, for the close button, the column widths. False when
    // the model cannot be written from the close button: the dialog stays open with the edits.
    bool closeAndStore(bool byCloseButton);
    // Writes the model; a failure is shown as the database reports it, and the changes stay
    // pending.
    bool submit(PLVSqlTableModel* model, const char* function, int line);
    // Writes the table's pending edits, if any, as submit does: before a sort or a command
    // that may read the rows again.
    bool storeTableEdits(const char* function, int line);

    Ui::PLVPlanInfoDialogClass ui;
    PLVProject* project;
    int defectId;
    PLVSqlTableModel* planInfoModel;
    QList<int> sortSelection;
    bool tableTooltipShown = false;
    bool previewTooltipShown = false;
    PLVPlanGraphicsScene previewScene;
    int m_previewPlanId = 0;
    QPixmap m_previewPixmap;
    bool m_closed = false;
};
