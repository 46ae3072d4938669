#include "PLVMainWindow.h"

#include "PLVCompleterDialog.h"
#include "PLVFileDialogs.h"
#include "PLVLanguageDialog.h"
#include "PLVLogoDialog.h"
#include "PLVHelper.h"
#include "PLVMasterDataDialog.h"
#include "PLVGlobals.h"
#include "PLVGraphicsViewZoom.h"
#include "PLVPlanGraphicsView.h"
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
const char* const kHelpIdProperty = "plvHelpId";
const QString kIconPath = QStringLiteral(":/PLVMainWindow/Resources/");

QString helpText(int id)
{
    return PLVTooltips::instance()->text(id);
}

QString projectFileFilter()
{
    return PLVMainWindow::tr("Plenvo Projekt (*.plp)");
}
}

PLVMainWindow::PLVMainWindow(QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    m_recentFiles = new PLVRecentFiles;
    m_defectTableFormat = PLVShellSettings::defectTableFormat();

    ui.setupUi(this);
    m_defectTable = ui.tvDefects;
    m_defectTable->installEventFilter(this);
    m_defectTable->viewport()->installEventFilter(this);

    applyStyleSheets();

    m_project = new PLVProject(this);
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
    clearPlanView();
    ui.pbShowTotalPlan->setEnabled(false);

    g_tooltipsActive = settingsTooltipHelpActive();
    applyTooltipHelpSwitch();
    disableCommandsNotAvailableYet();
    setTooltips();
}

PLVMainWindow::~PLVMainWindow()
{
    delete m_recentFiles;
}

void PLVMainWindow::applyStyleSheets()
{
    ui.mainToolBar->setStyleSheet(QStringLiteral("background: rgb(255, 255, 255);"));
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

void PLVMainWindow::setUpDefectTable()
{
    m_defectTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_defectTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_defectTable->setCopyButtonVisible(false);
    // Adding defects comes with the defect editor; the delete button works on its own.
    m_defectTable->setAddButtonVisible(false);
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

    m_noPlanLabel = new QLabel(
        tr("Dieser Mangel ist in keinem Plan verortet.\nMit einem Doppelklick in dieses Fenster "
           "können Sie dem Mangel einen Plan zuordnen.\nMit einem Doppelklick auf einen Mangel "
           "können Sie diesen Mangel bearbeiten.\n"),
        ui.gvPlan);
    m_noPlanLabel->setAlignment(Qt::AlignCenter);
    m_noPlanLabel->setWordWrap(true);
    m_noPlanLabel->resize(ui.gvPlan->size());
    ui.gvPlan->installEventFilter(this);
    ui.gvPlan->viewport()->installEventFilter(this);
}

// Commands whose windows are not part of the program yet stay visible but cannot be chosen.
void PLVMainWindow::disableCommandsNotAvailableYet()
{
    // One command a line: each is removed here when its window becomes part of the program.
    const QList<QAction*> actions = {
        ui.actionAddDefect,
        ui.actionPrintDefectListShort,
        ui.actionPrintDefectListLong,
        ui.actionInitialDataImport,
        ui.actionImportPlenvoCompanies,
        ui.actionImportVelbrinCompanies,
        ui.actionImportCSVCompanies,
        ui.actionUpdateDataImport,
        ui.actionPrintPreview,
        ui.actionImportFromApp,
    };
    for (QAction* action : actions)
        action->setEnabled(false);
    ui.pbDefectTableDisplayFormat->setEnabled(false);
    ui.pbZoomInfo->setEnabled(false);
}

void PLVMainWindow::init()
{
    createProject();
    updatePlanViewWidth();
    m_noPlanLabel->setFixedSize(ui.gvPlan->width() - 4, ui.gvPlan->height() - 4);
    setupDefectTableColumns();
    if (QSettings().contains(m_defectTable->columnWidthsKey()))
        m_defectTable->restoreColumnWidths();
    else
        setDefaultColumnWidths();
}

// ---- Help texts ----

bool PLVMainWindow::settingsTooltipHelpActive()
{
    return PLVShellSettings::tooltipHelpActive();
}

void PLVMainWindow::applyTooltipHelpSwitch()
{
    const int id = settingsTooltipHelpActive() ? 34 : 33;
    if (g_tooltipsActive) {
        ui.actionTooltipHelp->setText(tr("Hilfetexte ausschalten"));
        ui.actionTooltipHelp->setIcon(QIcon(kIconPath + QStringLiteral("icon-help-off.ico")));
    } else {
        ui.actionTooltipHelp->setText(tr("Hilfetexte einschalten"));
        ui.actionTooltipHelp->setIcon(QIcon(kIconPath + QStringLiteral("icon-help.ico")));
    }
    ui.actionTooltipHelp->setToolTip(helpText(id));
    const QList<QToolButton*> buttons = ui.mainToolBar->findChildren<QToolButton*>();
    for (QToolButton* button : buttons) {
        if (button->defaultAction() == ui.actionTooltipHelp)
            button->setToolTip(helpText(id));
    }
}

void PLVMainWindow::on_actionTooltipHelp_triggered()
{
    g_tooltipsActive = !g_tooltipsActive;
    PLVShellSettings::setTooltipHelpActive(g_tooltipsActive);
    applyTooltipHelpSwitch();
    setTooltips();
}

void PLVMainWindow::on_actionStartSpellChecking_triggered()
{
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
    const QList<QPair<QAction*, int>> actionHelp = {
        {ui.actionCreateFile, 0}, {ui.actionOpenFile, 1}, {ui.actionSaveFile, 3},
        {ui.actionFileSaveAs, 4}, {ui.actionCompactDB, 5}, {ui.actionInitialDataImport, 6},
        {ui.actionUpdateDataImport, 7}, {ui.actionAutomaticNewRecordsImport, 8},
        {ui.actionAutomaticUpdateImport, 9}, {ui.actionImportFromApp, 10},
        {ui.actionShortHelpImportFromVelbrin, 11}, {ui.actionShortHelpImportFromMobile, 12},
        {ui.actionImportPlenvoCompanies, 13}, {ui.actionImportVelbrinCompanies, 14},
        {ui.actionImportCSVCompanies, 15}, {ui.actionPrintDefectListShort, 16},
        {ui.actionPrintDefectListLong, 17}, {ui.actionPrintPreview, 18},
        {ui.actionAddDefect, 19}, {ui.actionEditPlanTable, 20}, {ui.actionEditProjectData, 22},
        {ui.actionEditCompanyTable, 23}, {ui.actionEditLogos, 24},
        {ui.actionEditStatusTable, 21}, {ui.actionStandardMarker, 25},
        {ui.actionStandardMarkerText, 26}, {ui.actionEditCompanyFormat, 27},
        {ui.actionSettingsLanguage, 28}, {ui.actionSettingsCompleter, 29},
        {ui.actionSettingsPlanSize, 30}, {ui.actionSettingsImageSize, 31},
        {ui.actionStartSpellChecking, 32},
        {ui.actionTooltipHelp, settingsTooltipHelpActive() ? 34 : 33},
        {ui.actionUpdateTest, 37}, {ui.actionProgramInfoDialog, 35}};
    // Tool bar buttons that carry their action's help text; the others keep theirs.
    const QList<QAction*> toolBarHelp = {
        ui.actionCreateFile, ui.actionOpenFile, ui.actionSaveFile,
        ui.actionPrintDefectListShort, ui.actionPrintDefectListLong, ui.actionPrintPreview,
        ui.actionEditCompanyTable, ui.actionEditProjectData, ui.actionEditLogos,
        ui.actionAddDefect, ui.actionInitialDataImport, ui.actionUpdateDataImport,
        ui.actionImportFromApp, ui.actionEditPlanTable, ui.actionEditStatusTable,
        ui.actionStandardMarker, ui.actionStandardMarkerText, ui.actionSettingsCompleter,
        ui.actionTooltipHelp};
    const QList<QMenu*> menus = {ui.menuFile, ui.menuDataImport, ui.menuPrint, ui.menuTables,
                                 ui.menuMasterData, ui.menuSettings, ui.menuHelp,
                                 ui.menuFileRecent};
    const QList<QPair<QWidget*, int>> widgetHelp = {{ui.tvDefects, 38}, {ui.gvPlan, 39},
                                                    {ui.pbDefectTableDisplayFormat, 40},
                                                    {ui.pbShowTotalPlan, 41}};

    for (QMenu* menu : menus)
        menu->setToolTipsVisible(g_tooltipsActive);
    for (const auto& entry : actionHelp)
        entry.first->setProperty(kHelpIdProperty, entry.second);
    if (g_tooltipsActive) {
        for (const auto& entry : actionHelp)
            entry.first->setToolTip(helpText(entry.second));
    }
    ui.mainToolBar->setToolTipDuration(-1);
    const QList<QToolButton*> buttons = ui.mainToolBar->findChildren<QToolButton*>();
    for (QToolButton* button : buttons) {
        QAction* action = button->defaultAction();
        if (action == ui.actionTooltipHelp)
            button->setToolTip(helpText(action->property(kHelpIdProperty).toInt()));
        else if (!g_tooltipsActive)
            button->setToolTip(QString());
        else if (toolBarHelp.contains(action))
            button->setToolTip(helpText(action->property(kHelpIdProperty).toInt()));
    }
    for (const auto& entry : widgetHelp) {
        entry.first->setProperty(kHelpIdProperty, entry.second);
        entry.first->setToolTip(g_tooltipsActive ? helpText(entry.second) : QString());
    }
}

// ---- Event filter and sizes ----

bool PLVMainWindow::eventFilter(QObject* obj, QEvent* event)
{
    const bool onPlanView = obj == ui.gvPlan || obj == ui.gvPlan->viewport();
    const bool onDefectTable = obj == m_defectTable || obj == m_defectTable->viewport();
    // The viewport's double click also reaches the view: one dialog for one double click.
    if (obj == ui.gvPlan->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        planViewDoubleClicked();
        return true;
    }
    if (!onPlanView && !onDefectTable)
        return QMainWindow::eventFilter(obj, event);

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
        return true;
    }
    return QMainWindow::eventFilter(obj, event);
}

void PLVMainWindow::resizeEvent(QResizeEvent* event)
{
    if (!m_currentPlan.isNull() && !ui.gvPlan->horizontalScrollBar()->isVisible()
        && !ui.gvPlan->verticalScrollBar()->isVisible())
    {
        ui.gvPlan->fitInView(m_planScene.itemsBoundingRect(), Qt::KeepAspectRatio);
        ui.gvPlan->zoom = 1.0;
    }
    QMainWindow::resizeEvent(event);
    updateViewSizes();
}

static int planViewWidthFor(int windowWidth, int format)
{
    return static_cast<int>((windowWidth - 24)
                            * (format == PLVMainWindow::DefectTableDetailed ? 0.15 : 0.5));
}

void PLVMainWindow::updatePlanViewWidth()
{
    const int width = planViewWidthFor(this->width(), m_defectTableFormat);
    ui.gvPlan->setMinimumWidth(width);
    ui.gvPlan->setMaximumWidth(width);
    ui.gvPlan->fitInView(m_planScene.sceneRect(), Qt::KeepAspectRatio);
    ui.gvPlan->zoom = 1.0;
}

void PLVMainWindow::updateViewSizes()
{
    const int width = planViewWidthFor(this->width(), m_defectTableFormat);
    ui.gvPlan->setMinimumWidth(width);
    ui.gvPlan->setMaximumWidth(width);
    m_noPlanLabel->setFixedSize(qMax(0, width - 4), qMax(0, ui.gvPlan->height() - 4));
}

QList<int> PLVMainWindow::scaledColumnWidths(const QList<int>& widths, int available)
{
    int total = 0;
    for (int width : widths)
        total += width;
    if (total == 0)
        return widths;
    const double factor = static_cast<double>(available) / total;
    QList<int> scaled;
    int last = -1;
    for (int i = 0; i < widths.size(); ++i) {
        scaled.append(widths.at(i) == 0 ? 0 : static_cast<int>(widths.at(i) * factor + 0.5));
        if (widths.at(i) != 0)
            last = i;
    }
    if (last >= 0)
        scaled[last] = 1;
    return scaled;
}

void PLVMainWindow::scaleDefectColumnWidths()
{
    const QString key = m_defectTable->columnWidthsKey();
    if (key.isEmpty())
        return;
    const QSettings settings;
    if (!settings.contains(key)) {
        m_defectTable->applyColumnWidths();
        return;
    }
    const QList<int> widths = PLVHelper::toIntList(settings.value(key).toStringList());
    int rowHeader = 0;
    if (PLVSqlTableModel* model = m_project->defectModel()) {
        model->fetchAll();
        if (model->rowCount() > 0)
            rowHeader = m_defectTable->verticalHeader()->width();
    }
    const int available = width() - 26 - m_defectTable->verticalScrollBar()->width()
                          - ui.gvPlan->width() - rowHeader;
    int total = 0;
    for (int width : widths)
        total += width;
    if (total == 0)
        return;
    m_scaledDefectWidths = scaledColumnWidths(widths, available);
    m_defectTable->setColumnWidths(m_scaledDefectWidths);
    m_defectTable->applyColumnWidths();
}

// ---- Defect table and plan view (filled by the table and plan view code) ----

void PLVMainWindow::setupDefectTableColumns()
{
    PLVSqlTableModel* model = m_project->defectModel();
    if (!model)
        return;
    const QStringList compact = {"description", "company_id", "number", "roomname",
                                 "priority", "correction_date", "status_id"};
    const QStringList detailed = {"number", "description", "company_id", "type", "user_id",
                                  "creation_date", "roomname", "roombook_number",
                                  "plan_info_id", "image_cnt", "correction_instruction",
                                  "priority", "correction_date", "deadline_1", "deadline_2",
                                  "status_id"};
    m_defectTable->hideAllColumns();
    for (const QString& field : m_defectTableFormat == DefectTableDetailed ? detailed : compact)
        m_defectTable->setFieldHidden(field, false);
}

void PLVMainWindow::setDefaultColumnWidths()
{
    using Mode = PLVTableView::ColumnWidthMode;
    struct Width
    {
        const char* field;
        Mode compactMode;
        int compact;
        int detailed;
    };
    // Detailed widths are fixed pixels; -1: no width in the compact format.
    const Width widths[] = {
        {"number", PLVTableView::FixedWidth, 40, 40},
        {"description", PLVTableView::PercentWidth, 65, 120},
        {"company_id", PLVTableView::PercentWidth, 35, 100},
        {"type", PLVTableView::FixedWidth, -1, 60},
        {"user_id", PLVTableView::FixedWidth, -1, 75},
        {"creation_date", PLVTableView::FixedWidth, -1, 75},
        {"roomname", PLVTableView::FixedWidth, 50, 50},
        {"roombook_number", PLVTableView::FixedWidth, -1, 90},
        {"plan_info_id", PLVTableView::FixedWidth, -1, 70},
        {"image_cnt", PLVTableView::FixedWidth, -1, 40},
        {"correction_instruction", PLVTableView::FixedWidth, -1, 140},
        {"priority", PLVTableView::FixedWidth, 75, 80},
        {"correction_date", PLVTableView::FixedWidth, 70, 80},
        {"deadline_1", PLVTableView::FixedWidth, -1, 80},
        {"deadline_2", PLVTableView::FixedWidth, -1, 80},
        {"status_id", PLVTableView::FixedWidth, 80, 100},
        {"reduction", PLVTableView::FixedWidth, -1, 80}};
    const bool detailed = m_defectTableFormat == DefectTableDetailed;
    for (const Width& width : widths) {
        if (detailed)
            m_defectTable->setColumnWidthMode(width.field, PLVTableView::FixedWidth,
                                              width.detailed);
        else if (width.compact >= 0)
            m_defectTable->setColumnWidthMode(width.field, static_cast<Mode>(width.compactMode),
                                              width.compact);
    }
    m_defectTable->fitColumnsPending = true;
}

void PLVMainWindow::defectRowChanged(const QModelIndex& prevIndex, const QModelIndex& actIndex)
{
    Q_UNUSED(prevIndex)
    Q_UNUSED(actIndex)
}

void PLVMainWindow::planViewDoubleClicked()
{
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
    PLVSettingsImageSizeDialog(PLVSettingsImageSizeDialog::PlanSize, m_project, this).exec();
}

void PLVMainWindow::on_actionSettingsImageSize_triggered()
{
    PLVSettingsImageSizeDialog(PLVSettingsImageSizeDialog::PhotoSize, m_project, this).exec();
}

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
    Q_UNUSED(row)
}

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
    return model->value(currentDefectRow(), QStringLiteral("plan_info_id")).toInt();
}

// ---- Services ----

void PLVMainWindow::updateProjectLabel()
{
    PLVSqlTableModel* model = m_project->projectDataModel();
    if (!model)
        return;
    ui.lblProjectHeader->setText(tr("Projekt:") + QLatin1Char(' ')
                                 + model->value(0, QStringLiteral("projectname")).toString());
}

void PLVMainWindow::updateDataImportActions()
{
    bool linked = false;
    if (PLVSqlTableModel* meta = m_project->metaModel()) {
        meta->fetchAll();
        for (int row = 0; row < meta->rowCount() && !linked; ++row)
            linked = meta->value(row, QStringLiteral("key")).toString()
                     == QLatin1String("velbrinDatabasePath");
    }
    ui.actionInitialDataImport->setVisible(!linked);
    ui.actionUpdateDataImport->setVisible(linked);
    ui.actionAutomaticNewRecordsImport->setVisible(linked);
    ui.actionAutomaticUpdateImport->setVisible(linked);
    if (linked) {
        const int mode = m_project->readAutomaticImportMode();
        const QIcon on(kIconPath + QStringLiteral("icon-datenimport-automatisch-ein.ico"));
        const QIcon off(kIconPath + QStringLiteral("icon-datenimport-automatisch-aus.ico"));
        ui.actionAutomaticNewRecordsImport->setVisible(mode != PLVProject::AutomaticImportUpdate);
        const bool newRecords = mode == PLVProject::AutomaticImportNewRecords;
        ui.actionAutomaticNewRecordsImport->setText(
            newRecords ? tr("Automatischen Import neuer Mängel und Firmen ausschalten")
                       : tr("Automatischen Import neuer Mängel und Firmen einschalten"));
        ui.actionAutomaticNewRecordsImport->setIcon(newRecords ? off : on);
        const bool update = mode == PLVProject::AutomaticImportUpdate;
        ui.actionAutomaticUpdateImport->setText(
            update ? tr("Automatischen Import und Aktualisierung vorhandener Mängel und Firmen "
                        "ausschalten")
                   : tr("Automatischen Import und Aktualisierung vorhandener Mängel und Firmen "
                        "einschalten"));
        ui.actionAutomaticUpdateImport->setIcon(update ? off : on);
    }
    setTooltips();
}

void PLVMainWindow::msleep(int milliseconds)
{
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
    while (notice->windowHandle() && !notice->windowHandle()->isExposed()
           && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    notice->repaint();
    QCoreApplication::processEvents();
}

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
    if (index.isValid()) {
        m_defectTable->selectRow(index.row());
        m_defectTable->scrollTo(index, QAbstractItemView::EnsureVisible);
    }
}

// ---- Project file commands ----

bool PLVMainWindow::createProject()
{
    if (saveProject(false, false) != ProjectDone)
        return false;
    if (m_project->isValid() && !closeProject(false))
        return false;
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
    if (!open) {
        updateWindowTitle();
        ui.lblProjectHeader->clear();
    }
}

int PLVMainWindow::openProject(const QString& path, bool noRecentEntry, bool skipSaveQuestion)
{
    if (!skipSaveQuestion) {
        const int result = saveProject(false, false);
        if (result != ProjectDone)
            return result;
    }
    QString file = path;
    if (file.isNull())
        file = selectOpenFileName(this, tr("Projekt öffnen"), QString(), projectFileFilter(),
                                  nullptr, QFileDialog::Options(), FileDialogPurpose::DBOpen);
    if (file.isEmpty())
        return ProjectCancelled;
    if (m_project->isValid() && !closeProject(false))
        return ProjectFailed;

    bool showGenericError = true;
    if (!m_project->openProject(file, &showGenericError)) {
        updateProjectCommands();
        if (showGenericError)
            QMessageBox::critical(
                this, tr("Fehler"),
                tr("Beim Öffnen des gewählten Projekts ist ein Fehler aufgetreten!"));
        return ProjectFailed;
    }
    if (!noRecentEntry)
        addRecentFile(m_project->filepath());
    return ProjectDone;
}

void PLVMainWindow::on_actionOpenFile_triggered()
{
    if (openProject(QString(), false, false) == ProjectFailed)
        createProject();
}

void PLVMainWindow::slot_actionRecentFile_triggered()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    // Copied before the open: opening rebuilds the submenu, which deletes this action.
    const QString path = action->data().toString();
    if (openProject(path, true, false) == ProjectFailed)
        createProject();
}

QString PLVMainWindow::askSaveFileName()
{
    return selectSaveFileName(this, tr("Datei speichern"), m_project->filepath(),
                              projectFileFilter(), nullptr, QFileDialog::Options(),
                              FileDialogPurpose::DBSave);
}

int PLVMainWindow::saveProject(bool saveAs, bool userRequested)
{
    if (!m_project->isValid())
        return ProjectDone;

    const QString file = m_project->filepath();
    bool readOnly = false;
    if (!saveAs && !file.isEmpty() && QFileInfo::exists(file) && !QFileInfo(file).isWritable()) {
        readOnly = true;
        if (userRequested && !PLVProjectFileQuestions::askSaveAsForReadOnlyFile(this, file))
            return ProjectCancelled;
    }
    if (!userRequested) {
        if (!g_projectModified)
            return ProjectDone;
        const int answer = PLVProjectFileQuestions::askToSaveChanges(this, readOnly, file);
        if (answer == QMessageBox::Cancel)
            return ProjectCancelled;
        if (answer != QMessageBox::Save) {
            g_projectModified = false;
            return ProjectDone;
        }
    }

    QString target;
    if (saveAs || readOnly || m_project->isNewProject()) {
        target = askSaveFileName();
        if (target.isEmpty())
            return ProjectCancelled;
    }
    return saveProjectFile(target);
}

// Saves to target (empty: the project's own file) and reports a failure.
int PLVMainWindow::saveProjectFile(const QString& target)
{
    const int result = m_project->save(target);
    if (result == ProjectCancelled)
        return ProjectCancelled;
    if (result != ProjectDone) {
        updateProjectCommands();
        QMessageBox::critical(this, tr("Fehler"),
                              tr("Beim Speichern des Projekts ist ein Fehler aufgetreten!"));
        return ProjectFailed;
    }
    addRecentFile(m_project->filepath());
    g_projectModified = false;
    return ProjectDone;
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
    if (!m_project->isValid() || !PLVProjectFileQuestions::askCompactDatabase(this))
        return;
    if (m_project->isNewProject()) {
        if (!PLVProjectFileQuestions::askSaveNewProjectBeforeCompacting(this))
            return;
        const QString target = askSaveFileName();
        if (target.isEmpty() || saveProjectFile(target) != ProjectDone)
            return;
    }
    if (g_projectModified) {
        if (!PLVProjectFileQuestions::askSaveChangesBeforeCompacting(this))
            return;
        const int result = m_project->save(QString());
        if (result == ProjectFailed)
            QMessageBox::critical(this, tr("Datenbank bereinigen"),
                                  tr("Beim Speichern des Projekts ist ein Fehler aufgetreten!\n"
                                     "Die Datenbank konnte nicht bereinigt werden.\n"));
        if (result != ProjectDone) {
            QCoreApplication::processEvents();
            return;
        }
        g_projectModified = false;
    }
    m_project->compactDatabase(false);
}

bool PLVMainWindow::restartProgram()
{
    // The project is only reopened by name when it has a file; a cancelled or failed close
    // keeps the program running.
    if (saveProject(false, false) != ProjectDone)
        return false;
    const QString file = m_project->isValid() && !m_project->isNewProject()
                             ? m_project->filepath()
                             : QString();
    if (!closeProject(false))
        return false;
    if (file.isEmpty())
        PLVShellSettings::removeReopenFilename();
    else
        PLVShellSettings::setReopenFilename(file);
    QCoreApplication::exit(RestartExitCode);
    return true;
}

void PLVMainWindow::updateWindowTitle()
{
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
        if (action->parent() == ui.menuFileRecent)
            action->deleteLater();
    }
    const QIcon icon(kIconPath + QStringLiteral("datei-recent.ico"));
    for (const QString& file : m_recentFiles->files()) {
        QAction* action = ui.menuFileRecent->addAction(icon, QFileInfo(file).fileName());
        action->setData(file);
        action->setToolTip(g_tooltipsActive ? helpText(2) : QString());
        connect(action, &QAction::triggered, this, &PLVMainWindow::slot_actionRecentFile_triggered);
    }
}

void PLVMainWindow::closeEvent(QCloseEvent* event)
{
    if (!closeProject(true)) {
        event->ignore();
        return;
    }
    PLVShellSettings::setMainWindowGeometry(saveGeometry());
    PLVShellSettings::setMainWindowState(saveState(0));
    saveDefectColumnWidths();
    QMainWindow::closeEvent(event);
}

void PLVMainWindow::slotProjectOpened()
{
    m_scaledDefectWidths.clear();
    PLVSqlTableModel* model = m_project->defectModel();
    m_defectTable->setModel(model);
    setupDefectTableColumns();
    m_defectTable->setSortingEnabled(true);
    if (QSettings().contains(m_defectTable->columnWidthsKey())) {
        if (m_defectTableFormat == DefectTableCompact && m_defectTable->paintedOnce()) {
            scaleDefectColumnWidths();
        } else {
            m_defectTable->restoreColumnWidths();
            if (m_defectTableFormat == DefectTableCompact)
                scaleDefectColumnWidths();
        }
    } else {
        setDefaultColumnWidths();
    }
    if (m_defectTable->selectionModel())
        connect(m_defectTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                &PLVMainWindow::defectRowChanged, Qt::UniqueConnection);
    clearPlanView();
    if (model) {
        model->fetchAll();
        if (model->rowCount() > 0)
            m_defectTable->slotSetItemFocus(0, 1);
    }
    updateWindowTitle();
    updateProjectCommands();
    g_projectModified = false;
}

void PLVMainWindow::slotProjectClosed()
{
    saveDefectColumnWidths();
    updateWindowTitle();
    g_projectModified = false;
}

// The compact widths are scaled to the window at every open. Stored back as scaled they would
// creep by the rounding at every open and save, so the stored widths stay as they are until the
// user changes a column (the last one stretches and tells nothing).
void PLVMainWindow::saveDefectColumnWidths()
{
    const QList<int>& scaled = m_scaledDefectWidths;
    int last = scaled.size() - 1;
    while (last >= 0 && scaled.at(last) == 0)
        --last;
    bool unchanged = m_defectTableFormat == DefectTableCompact && last >= 0;
    for (int column = 0; unchanged && column < last; ++column)
        unchanged = m_defectTable->columnWidth(column) == scaled.at(column);
    if (!unchanged)
        m_defectTable->saveColumnWidths();
}

void PLVMainWindow::saveDefectSelection()
{
    m_savedSelectedRows.clear();
    m_savedCurrentRow = -1;
    QItemSelectionModel* selection = m_defectTable->selectionModel();
    if (!selection)
        return;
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
        if (row >= 0 && row < model->rowCount())
            selection->select(model->index(row, 0), flags);
    }
    if (m_savedCurrentRow < model->rowCount())
        selection->setCurrentIndex(model->index(m_savedCurrentRow, 0), flags);
}

// ---- Settings, switches, help and about ----

void PLVMainWindow::on_actionEditLogos_triggered()
{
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
    dialog.project = m_project;
    dialog.exec();
}

void PLVMainWindow::on_actionSettingsCompleter_triggered()
{
    PLVCompleterDialog dialog(this);
    dialog.exec();
}

void PLVMainWindow::on_actionAutomaticNewRecordsImport_triggered()
{
    const int mode = m_project->readAutomaticImportMode();
    m_project->setAutomaticImportMode(mode == PLVProject::AutomaticImportNewRecords
                                          ? PLVProject::AutomaticImportOff
                                          : PLVProject::AutomaticImportNewRecords);
    g_projectModified = true;
    updateDataImportActions();
}

void PLVMainWindow::on_actionAutomaticUpdateImport_triggered()
{
    const int mode = m_project->readAutomaticImportMode();
    m_project->setAutomaticImportMode(mode == PLVProject::AutomaticImportUpdate
                                          ? PLVProject::AutomaticImportOff
                                          : PLVProject::AutomaticImportUpdate);
    g_projectModified = true;
    updateDataImportActions();
}

void PLVMainWindow::on_actionUpdateTest_triggered()
{
    startUpdateCheck(QCoreApplication::applicationDirPath(), QUrl());
}

void PLVMainWindow::startUpdateCheck(const QString& programFolder, const QUrl& page)
{
    if (!m_updateCheck)
        m_updateCheck = new PLVUpdateCheckCommand(this);
    if (QNetworkAccessManager* manager = m_updateCheck->run(programFolder, page))
        connect(manager, &QNetworkAccessManager::finished, this,
                &PLVMainWindow::networkReplyFinished);
}

void PLVMainWindow::networkReplyFinished(QNetworkReply* reply)
{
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
