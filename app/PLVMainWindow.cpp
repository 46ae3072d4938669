/*
 * Builds the main window, owns the project object and passes most commands on to helper objects
 * and dialogs. The constructor makes the helpers, the form and the project; init must follow to
 * open a first empty project and size the views. The project's opened and closed signals drive the
 * display: slotProjectOpened gives the table its model and queues the first plan,
 * slotProjectClosed takes the model away again. From then on the table's current row decides which
 * plan is shown. Commands that replace or close the project go through saveProject first and stop
 * unless it reports ProjectDone.
 */
#include "PLVMainWindow.h"

#include "PLVCompanyImportDBDialog.h"
#include "PLVCompanyImportSelectDialog.h"
#include "PLVDataImportActions.h"
#include "PLVDefectTableColumns.h"
#include "PLVMainWindowHelp.h"
#include "PLVProjectFileCommands.h"
#include "PLVCompleterDialog.h"
#include "PLVDefectTableCommands.h"
#include "PLVFileDialogs.h"
#include "PLVLanguageDialog.h"
#include "PLVLogoDialog.h"
#include "PLVFilterDialog.h"
#include "PLVPrintModeSelectDialog.h"
#include "PLVHelper.h"
#include "PLVMasterDataDialog.h"
#include "PLVGlobals.h"
#include "PLVGraphicsViewZoom.h"
#include "PLVPlanGraphicsView.h"
#include "PLVPlanViewDisplay.h"
#include "PLVPlanInfoDialog.h"
#include "PLVPlanViewDoubleClick.h"
#include "PLVProject.h"
#include "PLVSettingsImageSizeDialog.h"
#include "PLVProgramInfo.h"
#include "PLVProjectFileQuestions.h"
#include "PLVRecentFiles.h"
#include "PLVShellSettings.h"
#include "PLVShortHelpDialog.h"
#include "PLVSpellChecker.h"
#include "PLVSqlTableModel.h"
#include "PLVStandardMarkerDialog.h"
#include "PLVStatusDialog.h"
#include "PLVTableView.h"
#include "PLVTextEditor.h"
#include "PLVTooltips.h"
#include "PLVUpdateCheckCommand.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollBar>
#include <QSettings>
#include <QSqlRecord>
#include <QThread>
#include <QToolButton>
#include <QToolTip>
#include <QWindow>

namespace {
const QString kIconPath = QStringLiteral(":/PLVMainWindow/Resources/");

QString helpText(int id)
{
    return PLVTooltips::instance()->text(id);
}
}

PLVMainWindow::PLVMainWindow(QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    // Made before the form is set up, so that they exist when the first slot or filtered event
    // asks for them.
    m_recentFiles = new PLVRecentFiles;
    m_defectTableColumns = new PLVDefectTableColumns(this);
    m_projectFileCommands = new PLVProjectFileCommands(this);
    m_defectTableCommands = new PLVDefectTableCommands(this);
    m_planViewDisplay = new PLVPlanViewDisplay(this);
    m_defectTableFormat = PLVShellSettings::defectTableFormat();

    // Connects the slots named on_<object>_<signal>, which have no connect call here. Renaming an
    // action in the form without its slot cuts the connection without a compile error.
    ui.setupUi(this);
    m_defectTable = ui.tvDefects;
    m_defectTable->installEventFilter(this);
    // Mouse and tooltip events of an item view go to its viewport, so the filter is needed on both
    // objects.
    m_defectTable->viewport()->installEventFilter(this);

    applyStyleSheets();

    // The one project object for the window's whole life: creating, opening and closing files work
    // on it, so pointers handed out to the plan view and the dialogs stay valid. Both signals are
    // connected before a file can be opened.
    m_project = new PLVProject(this);
    PLVDataImportActions::registerAutomaticImport();
    connect(m_project, &PLVProject::projectOpened, this, &PLVMainWindow::slotProjectOpened);
    connect(m_project, &PLVProject::projectClosed, this, &PLVMainWindow::slotProjectClosed);

    rebuildRecentFilesMenu();

    // The text names what a click does next.
    ui.actionStartSpellChecking->setText(g_spellChecker && g_spellChecker->isActive()
                                             ? tr("Rechtschreibprüfung aus")
                                             : tr("Rechtschreibprüfung ein"));

    setUpDefectTable();
    setUpPlanView();

    ui.pbDefectTableDisplayFormat->setText(m_defectTableFormat == DefectTableDetailed
                                               ? tr("Spalten ausblenden")
                                               : tr("Alle Spalten einblenden"));
    // Needs the hint label and the scene set up by setUpPlanView, so it cannot move above that
    // call.
    clearPlanView();
    ui.pbShowTotalPlan->setEnabled(false);

    // Set before the two calls below and before any tooltip event, since eventFilter asks this
    // global whether help may be shown.
    g_tooltipsActive = settingsTooltipHelpActive();
    applyTooltipHelpSwitch();
    setTooltips();
}

// The project is not deleted here: it is a child of the window and goes with the base class, after
// these helpers.
PLVMainWindow::~PLVMainWindow()
{
    delete m_recentFiles;
    delete m_defectTableColumns;
    delete m_projectFileCommands;
    delete m_defectTableCommands;
    delete m_planViewDisplay;
}

void PLVMainWindow::applyStyleSheets()
{
    ui.mainToolBar->setStyleSheet(QStringLiteral("background: rgb(255, 255, 255);"));
    // The left padding of 28 pixels per item leaves room for the indicator, which is 20 wide, so
    // check marks do not run into the text.
    ui.menuBar->setStyleSheet(QStringLiteral(
        "QMenu {background-color: rgb(255, 255, 255);border: 1px solid black;"
        "padding: 1px 1px 1px 1px;}"
        "QMenu::item {background-color: transparent;border: 1px solid transparent;"
        "padding: 1px 25px 1px 28px;border-radius: 0px;}"
        "QMenu::item:selected {background: rgba(177, 196, 225, 150);color: blue;"
        "border-color: rgba(177, 196, 225, 255);}"
        "QMenu::indicator {width: 20px;height: 13px;}"
        "QMenu::separator {margin-left: 0px;margin-right: 0px;}"));
}

// Cells are not edited in place. A double click opens the defect editor instead, and the table's
// own buttons arrive as signals.
void PLVMainWindow::setUpDefectTable()
{
    m_defectTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_defectTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_defectTable, &PLVTableView::signalAddButtonClicked, this,
            &PLVMainWindow::slotDefectTableAddButtonClicked);
    connect(m_defectTable, &PLVTableView::signalCopyButtonClicked, this,
            &PLVMainWindow::slotDefectTableCopyButtonClicked);
    connect(m_defectTable, &PLVTableView::signalDeleteButtonClicked, this,
            &PLVMainWindow::slotDefectTableDeleteButtonClicked);
    connect(m_defectTable, &QAbstractItemView::doubleClicked, this,
            &PLVMainWindow::slotOpenDefectEditor);
    m_defectTable->setCopyButtonVisible(false);
    // Before sorting is turned on, so that the selection is saved before each re-sort and
    // restored after it (the header flips its indicator before it reports the click).
    connect(m_defectTable->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &PLVMainWindow::slotSaveSelectionBeforeSorting);
    connect(m_defectTable->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &PLVMainWindow::slotRestoreSelectionAfterSorting);
}

void PLVMainWindow::setUpPlanView()
{
    new PLVGraphicsViewZoom(ui.gvPlan);
    ui.gvPlan->setDragMode(QGraphicsView::NoDrag);
    ui.gvPlan->setBackgroundBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
    ui.gvPlan->setScene(&m_planScene);
    ui.gvPlan->setPlanScene(&m_planScene);
    ui.gvPlan->resetTransform();
    ui.gvPlan->project = m_project;
    ui.gvPlan->planInfoId = 0;
    ui.gvPlan->defectId = 0;

    // A child of the view and not an item of the scene: m_planScene.clear() deletes the scene's
    // items, and this label has to outlive each plan.
    m_noPlanLabel = new QLabel(
        tr("Dieser Mangel ist in keinem Plan verortet.\nMit einem Doppelklick in dieses Fenster "
           "können Sie dem Mangel einen Plan zuordnen.\nMit einem Doppelklick auf einen Mangel "
           "können Sie diesen Mangel bearbeiten.\n"),
        ui.gvPlan);
    m_noPlanLabel->setObjectName(QStringLiteral("noPlanLabel"));
    m_noPlanLabel->setAlignment(Qt::AlignCenter);
    m_noPlanLabel->setWordWrap(true);
    m_noPlanLabel->resize(ui.gvPlan->size());
    // The hint covers nearly all of the viewport, so a double click on it is the view's own.
    m_noPlanLabel->installEventFilter(this);
    ui.gvPlan->installEventFilter(this);
    ui.gvPlan->viewport()->installEventFilter(this);
}

// Separate from the constructor because it opens a project and works from the window's current
// size. The columns are first chosen for the format and then given their widths, in the same order
// as in slotProjectOpened.
void PLVMainWindow::init()
{
    createProject();
    updatePlanViewWidth();
    m_noPlanLabel->setFixedSize(ui.gvPlan->width() - 4, ui.gvPlan->height() - 4);
    setupDefectTableColumns();
    m_defectTableColumns->applyWidths();
}

// ---- Help texts ----

bool PLVMainWindow::settingsTooltipHelpActive()
{
    return PLVShellSettings::tooltipHelpActive();
}

void PLVMainWindow::applyTooltipHelpSwitch()
{
    PLVMainWindowHelp::applySwitch(ui);
}

void PLVMainWindow::on_actionTooltipHelp_triggered()
{
    // The global is switched first, then stored for the next start, and the menu and texts are
    // brought in line last.
    g_tooltipsActive = !g_tooltipsActive;
    PLVShellSettings::setTooltipHelpActive(g_tooltipsActive);
    applyTooltipHelpSwitch();
    setTooltips();
}

void PLVMainWindow::on_actionStartSpellChecking_triggered()
{
    // Without the module there is nothing to switch, so the text goes back to offering to turn it
    // on.
    if (!g_spellChecker) {
        QMessageBox::critical(this, tr("Fehler"),
                              tr("Das Modul Rechtschreibprüfung ist nicht geladen!"),
                              QMessageBox::Ok);
        ui.actionStartSpellChecking->setText(tr("Rechtschreibprüfung ein"));
        return;
    }
    const bool on = !g_spellChecker->isActive();
    g_spellChecker->setActive(on);
    PLVShellSettings::setSpellCheckerActive(on);
    ui.actionStartSpellChecking->setText(on ? tr("Rechtschreibprüfung aus")
                                            : tr("Rechtschreibprüfung ein"));
    // Sent after the switch, so that a receiver which asks the spell checker sees the new state.
    // Text already on display would otherwise keep its old marks.
    emit rehighlightAllSpellCheckerWidgets();
}

// ---- Settings and master data ----

void PLVMainWindow::on_actionEditStatusTable_triggered()
{
    PLVStatusDialog dialog(m_project, this);
    dialog.prepareTable();
    dialog.exec();
}

namespace {
// One dialog serves three menu commands, which differ only in the tab shown first: 0 for project
// data, 1 for companies, 2 for the company format. The title is refreshed however the dialog was
// left.
void runMasterDataDialog(PLVMainWindow* window, int tab)
{
    PLVMasterDataDialog dialog(window->project(), window);
    dialog.initContents();
    dialog.setCurrentTab(tab);
    dialog.exec();
    window->updateWindowTitle();
}
}

void PLVMainWindow::on_actionEditProjectData_triggered()
{
    runMasterDataDialog(this, 0);
}

void PLVMainWindow::on_actionEditCompanyTable_triggered()
{
    runMasterDataDialog(this, 1);
}

void PLVMainWindow::on_actionEditCompanyFormat_triggered()
{
    runMasterDataDialog(this, 2);
}

void PLVMainWindow::setTooltips()
{
    PLVMainWindowHelp::apply(ui);
}

// ---- Event filter and sizes ----

bool PLVMainWindow::eventFilter(QObject* obj, QEvent* event)
{
    const bool onPlanView = obj == ui.gvPlan || obj == ui.gvPlan->viewport();
    const bool onDefectTable = obj == m_defectTable || obj == m_defectTable->viewport();
    // The viewport's and the hint's double clicks also reach the view: one dialog for one
    // double click.
    if ((obj == ui.gvPlan->viewport() || obj == m_noPlanLabel)
        && event->type() == QEvent::MouseButtonDblClick) {
        planViewDoubleClicked();
        return true;
    }
    // Other events of the hint label, and those of any other object, take the normal way.
    if (!onPlanView && !onDefectTable)
        return QMainWindow::eventFilter(obj, event);

    // A reference, so that the code below serves both areas, each with its own flag. The help
    // appears once per visit: entering clears the flag, the first tooltip event shows the text and
    // sets it, and later ones hide the text until the mouse enters again.
    bool& shown = onPlanView ? m_planViewHelpShown : m_defectTableHelpShown;
    if (event->type() == QEvent::Enter) {
        shown = false;
        return true;
    }
    if (event->type() == QEvent::ToolTip) {
        if (!shown && g_tooltipsActive) {
            auto* helpEvent = static_cast<QHelpEvent*>(event);
            QToolTip::showText(helpEvent->globalPos(), helpText(onPlanView ? 39 : 38));
            shown = true;
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        // Handled in both cases, so the widget's own tooltip processing does not follow.
        return true;
    }
    return QMainWindow::eventFilter(obj, event);
}

void PLVMainWindow::resizeEvent(QResizeEvent* event)
{
    // Without scroll bars the plan is seen whole and is fitted again. With one of them visible the
    // user has zoomed in, and the section on display is left alone.
    if (!m_currentPlan.isNull() && !ui.gvPlan->horizontalScrollBar()->isVisible()
        && !ui.gvPlan->verticalScrollBar()->isVisible())
    {
        ui.gvPlan->fitInView(m_planScene.itemsBoundingRect(), Qt::KeepAspectRatio);
        // fitInView replaces the view's scale, so the zoom factor is counted anew from the fitted
        // size. updatePlanViewWidth does the same.
        ui.gvPlan->zoom = 1.0;
    }
    QMainWindow::resizeEvent(event);
    updateViewSizes();
}

// The plan gets 15 percent of the width when the table shows all columns and half of it otherwise,
// after taking off 24 pixels. A window 1024 wide gives 150 or 500; fractions are cut off.
static int planViewWidthFor(int windowWidth, int format)
{
    return static_cast<int>((windowWidth - 24)
                            * (format == PLVMainWindow::DefectTableDetailed ? 0.15 : 0.5));
}

// Equal minimum and maximum fix the width, so the layout cannot change it. Unlike updateViewSizes
// this also fits the plan again and gives up a zoom.
void PLVMainWindow::updatePlanViewWidth()
{
    const int width = planViewWidthFor(this->width(), m_defectTableFormat);
    ui.gvPlan->setMinimumWidth(width);
    ui.gvPlan->setMaximumWidth(width);
    ui.gvPlan->fitInView(m_planScene.sceneRect(), Qt::KeepAspectRatio);
    ui.gvPlan->zoom = 1.0;
}

// Runs on every resize and therefore leaves the zoom as it is.
void PLVMainWindow::updateViewSizes()
{
    const int width = planViewWidthFor(this->width(), m_defectTableFormat);
    ui.gvPlan->setMinimumWidth(width);
    ui.gvPlan->setMaximumWidth(width);
    // Kept from going negative in a very small window: at a width of 30 the plan gets 3 pixels,
    // and 3 - 4 becomes 0.
    m_noPlanLabel->setFixedSize(qMax(0, width - 4), qMax(0, ui.gvPlan->height() - 4));
}

void PLVMainWindow::scaleDefectColumnWidths()
{
    m_defectTableColumns->scaleWidths();
}

void PLVMainWindow::setupDefectTableColumns()
{
    m_defectTableColumns->showColumnsOfFormat();
}

void PLVMainWindow::setDefaultColumnWidths()
{
    m_defectTableColumns->setDefaultWidths();
}

void PLVMainWindow::saveDefectColumnWidths()
{
    m_defectTableColumns->saveWidths();
}

// ---- Defect table and plan view ----

void PLVMainWindow::on_pbDefectTableDisplayFormat_clicked()
{
    m_defectTableCommands->switchFormat();
}

void PLVMainWindow::on_actionAddDefect_triggered()
{
    // The menu command takes the same path as the button in the table, so the two cannot drift
    // apart.
    slotDefectTableAddButtonClicked();
}

void PLVMainWindow::slotDefectTableAddButtonClicked()
{
    m_defectTableCommands->addDefect();
}

void PLVMainWindow::slotDefectTableCopyButtonClicked()
{
    m_defectTableCommands->copyDefect();
}

void PLVMainWindow::slotDefectTableDeleteButtonClicked()
{
    m_defectTableCommands->defectDeleted();
}

void PLVMainWindow::slotOpenDefectEditor(QModelIndex modelIndex)
{
    m_defectTableCommands->openDefectEditor(modelIndex);
}

// The header also reports a changed indicator when code moves it. No click follows then, so the
// saved selection is simply replaced at the next sort.
void PLVMainWindow::slotSaveSelectionBeforeSorting(int /*logicalIndex*/, Qt::SortOrder /*order*/)
{
    m_defectTableCommands->saveSelectionBeforeSorting();
}

void PLVMainWindow::slotRestoreSelectionAfterSorting(int /*logicalIndex*/)
{
    m_defectTableCommands->restoreSelectionAfterSorting();
}

// Connected in slotProjectOpened to the table's current selection model. The previous row is not
// needed, since the display depends on the new one alone.
void PLVMainWindow::defectRowChanged(const QModelIndex& current, const QModelIndex& /*previous*/)
{
    m_planViewDisplay->currentRowChanged(current);
}

int PLVMainWindow::showPlan(int planId, PLVSqlTableModel* defectModel, int row)
{
    return m_planViewDisplay->showPlan(planId, defectModel, row);
}

void PLVMainWindow::fitNoPlanHint()
{
    m_planViewDisplay->fitNoPlanHint();
}

void PLVMainWindow::on_pbShowTotalPlan_clicked()
{
    m_planViewDisplay->showWholePlan();
}

void PLVMainWindow::on_pbZoomInfo_clicked()
{
    m_planViewDisplay->showZoomHelp();
}

void PLVMainWindow::planViewDoubleClicked()
{
    // Passes the state at the time of the click: the row is -1 without a current defect, and the
    // plan id is -1 after clearPlanView.
    PLVPlanViewDoubleClick::run(m_project, &m_planScene, currentDefectRow(),
                                m_noPlanLabel->isVisible(), m_currentPlan, m_currentPlanId, this);
}

void PLVMainWindow::on_actionEditPlanTable_triggered()
{
    PLVPlanInfoDialog dialog(m_project, -1, this);
    dialog.init();
    dialog.exec();
}

void PLVMainWindow::on_actionSettingsPlanSize_triggered()
{
    // The temporary dialog lives to the end of the statement, that is until exec has returned.
    PLVSettingsImageSizeDialog(PLVSettingsImageSizeDialog::PlanSize, m_project, this).exec();
}

void PLVMainWindow::on_actionSettingsImageSize_triggered()
{
    PLVSettingsImageSizeDialog(PLVSettingsImageSizeDialog::PhotoSize, m_project, this).exec();
}

// Leaves neither plan nor hint. The null pixmap is what resizeEvent takes as no plan, and -1 marks
// the missing id. Whoever still needs the old picture or id must copy it before, as
// slotProjectOpened does.
void PLVMainWindow::clearPlanView()
{
    m_noPlanLabel->hide();
    m_planScene.clear();
    m_currentPlan = QPixmap();
    m_currentPlanId = -1;
    ui.gvPlan->setPlanPixmap(QPixmap());
}

void PLVMainWindow::setPlanViewEditable(bool editable)
{
    ui.gvPlan->setEditable(editable);
}

void PLVMainWindow::updatePlanMarkerColors(int defectId)
{
    ui.gvPlan->updateMarkerStatusColors(defectId);
}

void PLVMainWindow::setPlanViewGestures(const QList<Qt::GestureType>& gestures)
{
    ui.gvPlan->setGestures(gestures);
}

void PLVMainWindow::showPlanOfDefect(int row)
{
    m_planViewDisplay->showPlanOfDefect(row);
}

// Gives -1 for no project, no selection model and no current row alike, so callers need a single
// test.
int PLVMainWindow::currentDefectRow() const
{
    if (!m_project->defectModel() || !m_defectTable->selectionModel())
        return -1;
    const QModelIndex current = m_defectTable->selectionModel()->currentIndex();
    return current.isValid() ? current.row() : -1;
}

int PLVMainWindow::currentDefectPlanInfoId() const
{
    PLVSqlTableModel* model = m_project->defectModel();
    if (!model)
        return -1;
    // A NULL column comes out as 0 through toInt, while -1 is returned when there is no model at
    // all.
    return model->value(currentDefectRow(), QStringLiteral("plan_info_id")).toInt();
}

// ---- Services ----

void PLVMainWindow::updateProjectLabel()
{
    // Without project data the label keeps its text; updateProjectCommands clears it when no
    // project is open.
    PLVSqlTableModel* model = m_project->projectDataModel();
    if (!model)
        return;
    ui.lblProjectHeader->setText(tr("Projekt:") + QLatin1Char(' ')
                                 + model->value(0, QStringLiteral("projectname")).toString());
}

void PLVMainWindow::updateDataImportActions()
{
    PLVDataImportActions::update(m_project, ui);
    setTooltips();
}

void PLVMainWindow::msleep(int milliseconds)
{
    // Zero and negative values return at once: cast to unsigned long, -1 would become an enormous
    // wait. The sleep blocks the calling thread, and with it the window when called from there.
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void PLVMainWindow::showNoticeNow(QWidget* notice)
{
    notice->show();
    // A window manager maps the window some time after show(): one round of events may come
    // before it can be painted, and then the notice stays blank while the work blocks.
    QElapsedTimer clock;
    clock.start();
    // Ends as soon as the window is exposed and after two seconds at the latest, so a window that
    // stays hidden cannot hold up the work. A widget without a window handle skips the loop. Other
    // waiting events, clicks included, are handled meanwhile, so the caller must be ready for
    // slots to run here.
    while (notice->windowHandle() && !notice->windowHandle()->isExposed()
           && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Paints at once instead of queueing an update, which would have to wait for the blocking work
    // to end.
    notice->repaint();
    QCoreApplication::processEvents();
}

// Keeps the record's id and not its row, because rows can shift when the model is read again. The
// value -1 means that nothing is remembered; selectRememberedDefect is the counterpart.
void PLVMainWindow::rememberCurrentDefect()
{
    m_rememberedDefectId = -1;
    if (!m_defectTable->selectionModel())
        return;
    const int row = m_defectTable->selectionModel()->currentIndex().row();
    if (PLVSqlTableModel* model = m_project->defectModel())
        m_rememberedDefectId = model->value(row, QStringLiteral("id")).toInt();
}

void PLVMainWindow::selectRememberedDefect()
{
    PLVSqlTableModel* model = m_project->defectModel();
    if (!model || m_rememberedDefectId <= -1)
        return;
    const QModelIndex index = model->cellIndexById(m_rememberedDefectId, QStringLiteral("id"));
    m_defectTable->setCurrentIndex(index);
    // A defect that is no longer in the model gives an invalid index; then no row is selected and
    // nothing is scrolled.
    if (index.isValid()) {
        m_defectTable->selectRow(index.row());
        m_defectTable->scrollTo(index, QAbstractItemView::EnsureVisible);
    }
}

// ---- Project file commands ----

bool PLVMainWindow::createProject()
{
    // Any result other than ProjectDone leaves the present project open and creates nothing.
    if (saveProject(false, false) != ProjectDone)
        return false;
    // Called without the question, since the save above has already dealt with changes.
    if (m_project->isValid() && !closeProject(false))
        return false;
    // By now the former project is closed, so a failure here does not bring it back.
    if (m_project->createProject())
        return true;
    QMessageBox::critical(this, tr("Fehler"),
                          tr("Beim Erstellen eines neuen Projekts ist ein Fehler aufgetreten!"));
    return false;
}

void PLVMainWindow::on_actionCreateFile_triggered()
{
    createProject();
}

// Nothing open counts as closed. False means that the save did not end with ProjectDone or that
// the project could not be closed; callers then stop what they were about to do.
bool PLVMainWindow::closeProject(bool askToSave)
{
    if (!m_project->isValid())
        return true;
    if (askToSave && saveProject(false, false) != ProjectDone)
        return false;
    if (m_project->closeProject()) {
        updateProjectCommands();
        return true;
    }
    QMessageBox::critical(this, tr("Fehler"),
                          tr("Beim Schließen des Projekts ist ein Fehler aufgetreten!"));
    return false;
}

// Without an open project the window says so in its title and label, and the commands that work
// on the project's file cannot be chosen.
void PLVMainWindow::updateProjectCommands()
{
    const bool open = m_project->isValid();
    for (QAction* action : {ui.actionSaveFile, ui.actionFileSaveAs, ui.actionCompactDB})
        action->setEnabled(open);
    // For an open project the title is left to others: slotProjectOpened calls updateWindowTitle
    // itself.
    if (!open) {
        updateWindowTitle();
        ui.lblProjectHeader->clear();
    }
}

int PLVMainWindow::openProject(const QString& path, bool noRecentEntry, bool skipSaveQuestion)
{
    return m_projectFileCommands->openProject(path, noRecentEntry, skipSaveQuestion);
}

void PLVMainWindow::on_actionOpenFile_triggered()
{
    // Only ProjectFailed is answered with a new empty project, so that the window is not left
    // without one. After any other result the project stays as openProject left it.
    if (openProject(QString(), false, false) == ProjectFailed)
        createProject();
}

void PLVMainWindow::slot_actionRecentFile_triggered()
{
    // Null when the slot was not called through the signal of an action; there is no path to open
    // then.
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    // Copied before the open: opening rebuilds the submenu, which deletes this action.
    const QString path = action->data().toString();
    if (openProject(path, true, false) == ProjectFailed)
        createProject();
}

// The callers use three combinations: false and false before creating or closing, false and true
// for Save, true and true for Save As.
int PLVMainWindow::saveProject(bool saveAs, bool userRequested)
{
    return m_projectFileCommands->saveProject(saveAs, userRequested);
}

void PLVMainWindow::on_actionSaveFile_triggered()
{
    saveProject(false, true);
}

void PLVMainWindow::on_actionFileSaveAs_triggered()
{
    saveProject(true, true);
}

void PLVMainWindow::on_actionCompactDB_triggered()
{
    m_projectFileCommands->compactDatabase();
}

bool PLVMainWindow::restartProgram()
{
    // The window stays open to the end of the loop: it is left as on a close.
    if (!m_projectFileCommands->restartProgram())
        return false;
    saveWindowGeometry();
    return true;
}

void PLVMainWindow::updateWindowTitle()
{
    // The order matters: the file name is asked for only when a project is open and is not a new
    // one. A project at /a/b.x is shown as b.x, without its folder.
    if (!m_project->isValid())
        setWindowTitle(tr("Zorvane Plenvo"));
    else if (m_project->isNewProject())
        setWindowTitle(tr("Neues Plenvo-Projekt"));
    else
        setWindowTitle(tr("Plenvo-Projekt - %0").arg(QFileInfo(m_project->filepath()).fileName()));
}

QStringList PLVMainWindow::recentFiles() const
{
    return m_recentFiles->files();
}

// The menu is a copy of the list, so it has to be rebuilt after each change here and in
// removeRecentFile.
void PLVMainWindow::addRecentFile(const QString& path)
{
    m_recentFiles->add(path);
    rebuildRecentFilesMenu();
}

void PLVMainWindow::removeRecentFile(const QString& path)
{
    m_recentFiles->remove(path);
    rebuildRecentFilesMenu();
}

void PLVMainWindow::rebuildRecentFilesMenu()
{
    // A recent-file action may be the sender of the slot that is running: its deletion waits
    // for the event loop.
    const QList<QAction*> old = ui.menuFileRecent->actions();
    for (QAction* action : old) {
        ui.menuFileRecent->removeAction(action);
        // removeAction takes the entry out of the menu without deleting it. Only actions owned by
        // the menu, as those added below are, may be deleted; one that belongs to another object
        // stays.
        if (action->parent() == ui.menuFileRecent)
            action->deleteLater();
    }
    const QIcon icon(kIconPath + QStringLiteral("datei-recent.ico"));
    for (const QString& file : m_recentFiles->files()) {
        QAction* action = ui.menuFileRecent->addAction(icon, QFileInfo(file).fileName());
        // The menu shows just the file name, and the full path travels in the action's data. Two
        // files of the same name in different folders look alike but each opens its own path.
        action->setData(file);
        action->setToolTip(g_tooltipsActive ? helpText(2) : QString());
        connect(action, &QAction::triggered, this, &PLVMainWindow::slot_actionRecentFile_triggered);
    }
}

void PLVMainWindow::closeEvent(QCloseEvent* event)
{
    // A save that was not completed or a failed close keeps the window open, and no geometry is
    // stored.
    if (!closeProject(true)) {
        event->ignore();
        return;
    }
    saveWindowGeometry();
    saveDefectColumnWidths();
    QMainWindow::closeEvent(event);
}

void PLVMainWindow::saveWindowGeometry()
{
    PLVShellSettings::setMainWindowGeometry(saveGeometry());
    // The 0 is the version of the saved state: restoreState accepts it only when called with the
    // same number, so both must change together.
    PLVShellSettings::setMainWindowState(saveState(0));
}

void PLVMainWindow::slotProjectOpened()
{
    PLVSqlTableModel* model = m_project->defectModel();
    // A new model brings a new selection model, which is why currentRowChanged is connected again
    // further down.
    m_defectTable->setModel(model);
    setupDefectTableColumns();
    // Has to come before sorting is enabled: setSortingEnabled sorts at once by the section and
    // order the header shows at that moment.
    m_defectTableCommands->showDefaultSortIndicator();
    m_defectTable->setSortingEnabled(true);
    m_defectTableColumns->applyWidths();
    if (m_defectTable->selectionModel())
        connect(m_defectTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                &PLVMainWindow::defectRowChanged, Qt::UniqueConnection);
    // A save changes nothing in the plan picture shown: it is not decoded again.
    const QPixmap shownPlan = m_project->isSaving() ? m_currentPlan : QPixmap();
    // Read before clearPlanView, which sets the id to -1 and drops the picture.
    const int shownPlanId = m_currentPlanId;
    clearPlanView();
    if (model) {
        // Before rowCount is asked and a row is chosen, since an SQL model that loads in portions
        // counts only the rows loaded so far.
        model->fetchAll();
        // The plan of the first row follows the table's first paint.
        PLVPlanViewDisplay::Batch firstRow(m_planViewDisplay,
                                           PLVPlanViewDisplay::Batch::AfterPaint);
        if (model->rowCount() > 0)
            m_defectTable->slotSetItemFocus(0, 1);
    }
    // After the batch: the offer lasts until the showing the batch queued has run.
    m_planViewDisplay->offerPictureAfterSave(shownPlan, shownPlanId);
    m_defectTableCommands->projectOpened();
    updateWindowTitle();
    updateProjectCommands();
    // Cleared last, so that nothing done while filling the window leaves a project just opened
    // marked as changed.
    g_projectModified = false;
}

void PLVMainWindow::slotProjectClosed()
{
    // Must precede setModel(nullptr), which takes the columns and their widths from the table.
    saveDefectColumnWidths();
    // The project deletes its models after this signal; a view still holding one would select
    // in a deleted model.
    m_defectTable->setModel(nullptr);
    updateWindowTitle();
    g_projectModified = false;
}

// Notes row numbers and not record ids, so restoreDefectSelection works on positions in the table.
// A current row of -1 means that there was none.
void PLVMainWindow::saveDefectSelection()
{
    m_savedSelectedRows.clear();
    m_savedCurrentRow = -1;
    QItemSelectionModel* selection = m_defectTable->selectionModel();
    if (!selection)
        return;
    // Gives one index in column 0 for each row selected over all its columns, so a row is noted
    // once and not once per cell.
    const QModelIndexList rows = selection->selectedRows(0);
    for (const QModelIndex& index : rows)
        m_savedSelectedRows.append(index.row());
    std::sort(m_savedSelectedRows.begin(), m_savedSelectedRows.end());
    const QModelIndex current = selection->currentIndex();
    m_savedCurrentRow = current.isValid() ? current.row() : -1;
}

void PLVMainWindow::restoreDefectSelection()
{
    QItemSelectionModel* selection = m_defectTable->selectionModel();
    if (!selection)
        return;
    QAbstractItemModel* model = m_defectTable->model();
    const auto flags = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    for (int row : qAsConst(m_savedSelectedRows)) {
        // The model may have fewer rows than when the selection was saved; rows past its end are
        // passed over.
        if (row >= 0 && row < model->rowCount())
            selection->select(model->index(row, 0), flags);
    }
    if (m_savedCurrentRow < model->rowCount())
        selection->setCurrentIndex(model->index(m_savedCurrentRow, 0), flags);
}

// ---- Settings, switches, help and about ----

void PLVMainWindow::on_actionEditLogos_triggered()
{
    // No project is handed over: the logo panels use PLVProject::database() and take the project
    // for their transaction from g_mainWindow.
    PLVLogoDialog dialog(this);
    dialog.exec();
}

void PLVMainWindow::on_actionStandardMarker_triggered()
{
    PLVStandardMarkerDialog dialog(m_project, this);
    dialog.exec();
}

void PLVMainWindow::on_actionStandardMarkerText_triggered()
{
    PLVTextEditor editor(QColor(), PLVTextEditor::MarkerTextDefaultsMode, nullptr);
    editor.exec();
}

void PLVMainWindow::on_actionSettingsLanguage_triggered()
{
    PLVLanguageDialog dialog(this);
    // Passed through a member and not the constructor, so it has to be set before exec.
    dialog.project = m_project;
    dialog.exec();
}

void PLVMainWindow::on_actionSettingsCompleter_triggered()
{
    PLVCompleterDialog dialog(this);
    dialog.exec();
}

void PLVMainWindow::on_actionInitialDataImport_triggered()
{
    PLVDataImportActions::initialImport(m_project, this);
}

void PLVMainWindow::on_actionUpdateDataImport_triggered()
{
    PLVDataImportActions::updateImport(m_project, this);
}

void PLVMainWindow::on_actionImportFromApp_triggered()
{
    PLVDataImportActions::importFromApp(m_project, this);
}

void PLVMainWindow::on_actionAutomaticNewRecordsImport_triggered()
{
    PLVDataImportActions::toggleAutomaticImport(m_project, PLVProject::AutomaticImportNewRecords);
    // The actions are updated from the project after the toggle, not from the click, so the menu
    // shows the state the project really has. The automatic update below does the same.
    updateDataImportActions();
}

void PLVMainWindow::on_actionAutomaticUpdateImport_triggered()
{
    PLVDataImportActions::toggleAutomaticImport(m_project, PLVProject::AutomaticImportUpdate);
    updateDataImportActions();
}

void PLVMainWindow::on_actionImportPlenvoCompanies_triggered()
{
    // This and the next command share one import and differ only in the kind of source file they
    // name.
    PLVCompanyImportSelectDialog::importFromDatabaseFile(
        m_project, this, PLVCompanyImportDBDialog::SourcePlenvoFile);
}

void PLVMainWindow::on_actionImportVelbrinCompanies_triggered()
{
    PLVCompanyImportSelectDialog::importFromDatabaseFile(
        m_project, this, PLVCompanyImportDBDialog::SourceVelbrinFile);
}

void PLVMainWindow::on_actionImportCSVCompanies_triggered()
{
    PLVCompanyImportSelectDialog::importFromAddressFile(m_project, this);
}

void PLVMainWindow::on_actionUpdateTest_triggered()
{
    startUpdateCheck(QCoreApplication::applicationDirPath(), QUrl());
}

void PLVMainWindow::startUpdateCheck(const QString& programFolder, const QUrl& page)
{
    // Made at the first check and kept: the reply arrives later through the event loop, and
    // networkReplyFinished needs this object then.
    if (!m_updateCheck)
        m_updateCheck = new PLVUpdateCheckCommand(this);
    // A null manager means that no request is under way, so there is no reply to wait for.
    if (QNetworkAccessManager* manager = m_updateCheck->run(programFolder, page))
        connect(manager, &QNetworkAccessManager::finished, this,
                &PLVMainWindow::networkReplyFinished);
}

void PLVMainWindow::networkReplyFinished(QNetworkReply* reply)
{
    // The pointer is set here, because the signal is connected only after startUpdateCheck has
    // made the object.
    m_updateCheck->handleReply(reply);
}

void PLVMainWindow::on_actionShortHelpImportFromVelbrin_triggered()
{
    PLVShortHelpDialog::showVelbrinImportGuide(this);
}

void PLVMainWindow::on_actionShortHelpImportFromMobile_triggered()
{
    PLVShortHelpDialog::showMobileImportGuide(this);
}

void PLVMainWindow::on_actionProgramInfoDialog_triggered()
{
    PLVProgramInfo::show(this);
}

void PLVMainWindow::on_actionPrintDefectListShort_triggered()
{
    // The short and the long list use the same filter dialog; the second argument decides which
    // one is printed.
    PLVFilterDialog dialog(m_project, PLVFilterDialog::DefectListShort, this);
    dialog.exec();
}

void PLVMainWindow::on_actionPrintDefectListLong_triggered()
{
    PLVFilterDialog dialog(m_project, PLVFilterDialog::DefectListLong, this);
    dialog.exec();
}

void PLVMainWindow::on_actionPrintPreview_triggered()
{
    PLVPrintModeSelectDialog dialog(m_project, this);
    dialog.exec();
}
