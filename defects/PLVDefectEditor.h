#pragma once

#include "PLVDefectSnapshot.h"
#include "ui_PLVDefectEditor.h"

#include <QDialog>
#include <QModelIndex>

#include <memory>

class QAction;
class PLVCompanyDialog;
class QComboBox;
class QDataWidgetMapper;
class PLVDateEdit;
class PLVPlanGraphicsScene;
class PLVProject;
class PLVSqlTableModel;

// The dialog in which the user edits one defect row. It works on the project's shared models:
// field edits, company and status choices stay pending in the defect model until OK submits
// them, Cancel reverts them. Companies and statuses created on the spot are stored at once.
// Built on the caller's stack and run with exec(); the models and the plan scene are not owned.
class PLVDefectEditor : public QDialog
{
    Q_OBJECT
public:
    // "DefectDialog/Geometry" (byte array): the window geometry left by OK or Cancel.
    static const char* const GeometryKey;

    // index: any cell of the defect's row in defectModel; planScene: the main window's plan
    // scene (may be null while no plan editor is part of the program).
    PLVDefectEditor(const QModelIndex& index, PLVProject* project, PLVSqlTableModel* defectModel,
                    PLVPlanGraphicsScene* planScene, int defectId, QWidget* parent);
    ~PLVDefectEditor() override;

    // The step after the photo list has closed: photoCount is the number of photos that the
    // list reports for the defect. A changed count goes into image_cnt (pending), marks the
    // project modified and is kept by Cancel, since the photos themselves are already stored.
    void applyPhotoCount(int photoCount);

    void setTooltips();

private slots:
    void slotAccepted();
    void slotRejected();
    void slotImageEditorButtonClicked();
    void slotSelectedStatusChanged(int index);
    void slotSelectedCompanyChanged(int index);
    void slotTypeEditingFinished();
    void slotRoomNameEditingFinished();
    void slotRoomBookNoEditingFinished();
    void slotPriorityEditingFinished();
    void on_leUserId_textEdited(QString str);
    void on_pbUserIdInfo_clicked();
    void slotSelectedPlanChanged(int index);
    void slotPlanDialogButtonClicked();
    void slotPlanEditorButtonClicked();

private:
    void initCompleters();
    void fitFixedWidths();
    void takeSnapshot();
    void checkForChanges();
    void fillCompanyCombo();
    void fillStatusCombo();
    void fillPlanCombo();
    void updateReductionEnabled();
    void trimField(const char* field, const QString& original);
    void trimFields();
    bool datesValid();
    bool submit(PLVSqlTableModel* model, const char* function, int line);
    void storeGeometry();
    int createCompany(const PLVCompanyDialog& dialog);
    int createStatus(const QString& name);
    static void selectEntry(QComboBox* combo, int id);
    bool askReplacePlan();
    void choosePlanOfList(int planInfoId);
    void addNewPlan();
    int runPlanEditor(bool alwaysCreateDefaults);
    void runPlanEditorStep(bool planChanged);
    void finishPlanStep();
    void removeMarkersOfDefect();
    void removeMarkersOffPlan(int planInfoId);
    PLVPlanGraphicsScene* editorScene();

    Ui::PLVDefectEditorClass ui;
    PLVProject* project;
    int defectId;
    PLVPlanGraphicsScene* planScene;
    PLVSqlTableModel* defectModel;
    PLVSqlTableModel* planInfoModel = nullptr;
    PLVSqlTableModel* statusModel = nullptr;
    PLVSqlTableModel* companyModel = nullptr;
    bool createMarkerDefaults = true;
    QDataWidgetMapper* mapper = nullptr;
    QAction* photoAction = nullptr;
    bool photosChanged = false;
    int newImageCount = -1;
    PLVDefectSnapshot orig;
    int planRemoved = 0;
    int currentPlanInfoId = -1;
    int currentPlanId = -1;
    bool planEditorStored = false;
    // The plan list may have stored plan columns of other defects than this one.
    bool planListOpened = false;
    // The scene the plan editor works in when no caller handed one over.
    std::unique_ptr<PLVPlanGraphicsScene> ownPlanScene;
};
