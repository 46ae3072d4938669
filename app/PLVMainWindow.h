#pragma once

#include "PLVPlanGraphicsScene.h"
#include "ui_PLVMainWindow.h"

#include <QList>
#include <QMainWindow>
#include <QPixmap>
#include <QStringList>
#include <QUrl>

class QLabel;
class QNetworkReply;
class PLVUpdateCheckCommand;
class PLVDefectTableColumns;
class PLVDefectTableCommands;
class PLVPlanViewDisplay;
class PLVProjectFileCommands;
class PLVProject;
class PLVRecentFiles;
class PLVSqlTableModel;
class PLVTableView;

// The program's main window: the defect table beside the plan of the selected defect, menus,
// tool bar and the project file commands. Owns the one PLVProject (a child object) for the whole
// run. GUI thread only; other code reaches it through g_mainWindow.
class PLVMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    enum DefectTableFormat { DefectTableCompact = 1, DefectTableDetailed = 2 };

    // Results of the project file functions.
    enum ProjectResult { ProjectDone = 0, ProjectCancelled = 1, ProjectFailed = 2 };
    // Exit code of the event loop that makes the program start itself again.
    enum { RestartExitCode = 1000 };

    explicit PLVMainWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PLVMainWindow() override;

    PLVProject* project() const { return m_project; }
    int defectTableFormat() const { return m_defectTableFormat; }
    // The form's widgets and actions, for the code and tests that drive the window.
    const Ui::PLVMainWindowClass& form() const { return ui; }

    void init();

    // Project file commands; results as ProjectResult where an int is returned.
    bool createProject();
    bool closeProject(bool askToSave);
    int openProject(const QString& path, bool noRecentEntry, bool skipSaveQuestion);
    int saveProject(bool saveAs, bool userRequested);
    void updateWindowTitle();
    // Closes the project (asking to save) and ends the event loop with RestartExitCode, after
    // which the program starts again and reopens the project; false when the close was
    // cancelled or failed, and the program goes on.
    bool restartProgram();
    QStringList recentFiles() const;
    void addRecentFile(const QString& path);
    void removeRecentFile(const QString& path);
    void saveDefectSelection();
    void restoreDefectSelection();

    // Services for the project, the dialogs and the data import.
    void updateProjectLabel();
    void updateDataImportActions();
    static void msleep(int milliseconds);
    // Shows a notice that is not modal and returns once it is painted, so that it is readable
    // while the work that follows blocks the event loop.
    static void showNoticeNow(QWidget* notice);
    void rememberCurrentDefect();
    void selectRememberedDefect();
    int currentDefectRow() const;
    int currentDefectPlanInfoId() const;
    void showPlanOfDefect(int row);
    // Shows the plan with all markers and texts of the row's plan_info; 0 shown, -1 not.
    int showPlan(int planId, PLVSqlTableModel* defectModel, int row);
    void fitNoPlanHint();
    void clearPlanView();
    void setPlanViewEditable(bool editable);
    void updatePlanMarkerColors(int defectId);
    void setPlanViewGestures(const QList<Qt::GestureType>& gestures);
    void updatePlanViewWidth();
    void scaleDefectColumnWidths();

    static bool settingsTooltipHelpActive();
    void setTooltips();

    // The update check's work: checks the files in programFolder, probes page (the page of the
    // user's language when empty) and starts the update checker when it answers.
    void startUpdateCheck(const QString& programFolder, const QUrl& page);

signals:
    void rehighlightAllSpellCheckerWidgets();

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void on_actionCreateFile_triggered();
    void on_actionOpenFile_triggered();
    void on_actionSaveFile_triggered();
    void on_actionFileSaveAs_triggered();
    void on_actionCompactDB_triggered();
    void on_actionTooltipHelp_triggered();
    void on_actionStartSpellChecking_triggered();
    void on_actionEditStatusTable_triggered();
    void on_actionEditProjectData_triggered();
    void on_actionEditCompanyTable_triggered();
    void on_actionEditCompanyFormat_triggered();
    void on_actionPrintDefectListShort_triggered();
    void on_actionPrintDefectListLong_triggered();
    void on_actionPrintPreview_triggered();
    void slot_actionRecentFile_triggered();
    void slotProjectOpened();
    void slotProjectClosed();
    void on_actionEditLogos_triggered();
    void on_actionStandardMarker_triggered();
    void on_actionStandardMarkerText_triggered();
    void on_actionSettingsLanguage_triggered();
    void on_actionSettingsCompleter_triggered();
    void on_actionInitialDataImport_triggered();
    void on_actionUpdateDataImport_triggered();
    void on_actionImportFromApp_triggered();
    void on_actionAutomaticNewRecordsImport_triggered();
    void on_actionAutomaticUpdateImport_triggered();
    void on_actionImportPlenvoCompanies_triggered();
    void on_actionImportVelbrinCompanies_triggered();
    void on_actionImportCSVCompanies_triggered();
    void on_actionUpdateTest_triggered();
    void networkReplyFinished(QNetworkReply* reply);
    void on_actionShortHelpImportFromVelbrin_triggered();
    void on_actionShortHelpImportFromMobile_triggered();
    void on_actionProgramInfoDialog_triggered();
    void on_pbDefectTableDisplayFormat_clicked();
    void on_actionAddDefect_triggered();
    void slotDefectTableAddButtonClicked();
    void slotDefectTableCopyButtonClicked();
    void slotDefectTableDeleteButtonClicked();
    void slotOpenDefectEditor(QModelIndex modelIndex);
    void slotSaveSelectionBeforeSorting(int logicalIndex, Qt::SortOrder order);
    void slotRestoreSelectionAfterSorting(int logicalIndex);
    // Connected to currentRowChanged(current, previous): the new current row comes first.
    void defectRowChanged(const QModelIndex& current, const QModelIndex& previous);
    void on_pbShowTotalPlan_clicked();
    void on_pbZoomInfo_clicked();
    void on_actionEditPlanTable_triggered();
    void on_actionSettingsPlanSize_triggered();
    void on_actionSettingsImageSize_triggered();

private:
    // The work of the defect table and of the plan view lives beside the window.
    friend class PLVDefectTableColumns;
    friend class PLVDefectTableCommands;
    friend class PLVPlanViewDisplay;
    friend class PLVProjectFileCommands;

    void applyStyleSheets();
    void setUpDefectTable();
    void setUpPlanView();
    void applyTooltipHelpSwitch();
    void rebuildRecentFilesMenu();
    void updateViewSizes();
    void planViewDoubleClicked();
    void setupDefectTableColumns();
    void setDefaultColumnWidths();
    void updateProjectCommands();
    void saveDefectColumnWidths();
    // The window's geometry and state for the next start.
    void saveWindowGeometry();

    Ui::PLVMainWindowClass ui;
    PLVProject* m_project = nullptr;
    int m_sortRememberedDefectId = -1;
    PLVRecentFiles* m_recentFiles = nullptr;
    PLVTableView* m_defectTable = nullptr;
    int m_defectTableFormat = DefectTableCompact;
    bool m_defectTableHelpShown = false;
    PLVPlanGraphicsScene m_planScene;
    QLabel* m_noPlanLabel = nullptr;
    QPixmap m_currentPlan;
    int m_currentPlanId = -1;
    bool m_planViewHelpShown = false;
    QList<int> m_savedSelectedRows;
    int m_savedCurrentRow = -1;
    int m_rememberedDefectId = -1;
    PLVUpdateCheckCommand* m_updateCheck = nullptr;
    PLVDefectTableColumns* m_defectTableColumns = nullptr;
    PLVDefectTableCommands* m_defectTableCommands = nullptr;
    PLVPlanViewDisplay* m_planViewDisplay = nullptr;
    PLVProjectFileCommands* m_projectFileCommands = nullptr;
};
