/*
 * Lets the user edit the project's names, headers and footers, its company list and the format in
 * which companies are written out. The edits go into models that belong to the project and into
 * format values held by PLVHelper, so they outlive the dialog unless they are taken back. OK
 * writes the three models as one unit and closes only if that works; cancelling reloads the stored
 * format and reverts the models. initContents() has to run before exec(), because it takes the
 * snapshot of the project data against which OK detects changes.
 */
#include "PLVMasterDataDialog.h"

#include "PLVGlobals.h"
#include "PLVHelper.h"
#include "PLVMainWindow.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTableView.h"
#include "PLVTooltips.h"
#include "PLVWriteUnit.h"

#include <QCoreApplication>
#include <QDataWidgetMapper>
#include <QEvent>
#include <QHelpEvent>
#include <QMessageBox>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <tuple>
#include <vector>

const char* const PLVMasterDataDialog::GeometryKey = "MasterDataDialog/Geometry";

namespace {
// One runner for all dialogs, created empty on first use; a function-local static does not depend
// on the order in which other files' globals are initialised.
PLVMasterDataDialog::CompanyImportRunner& companyImportRunner()
{
    static PLVMasterDataDialog::CompanyImportRunner runner;
    return runner;
}

// Writes address the project data by this id while reads use row 0, so the code relies on row 0
// being the row with this id.
const int kProjectDataId = 1;
const QString kModifiedColumn = QStringLiteral("project_data_modified");
}

// Has to be called before a dialog is constructed, because the constructor reads the runner once
// to enable the import button. An empty function leaves the button disabled.
void PLVMasterDataDialog::setCompanyImportRunner(const CompanyImportRunner& runner)
{
    companyImportRunner() = runner;
}

PLVMasterDataDialog::PLVMasterDataDialog(PLVProject* project, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      project(project),
      companyModel(project ? project->companyModel() : nullptr)
{
    ui.setupUi(this);
    setEnabled(true);
    setUpCompanyTable();

    // Without a stored geometry the byte array is empty, and restoreGeometry() then leaves the
    // form's own size alone.
    restoreGeometry(QSettings().value(QLatin1String(GeometryKey)).toByteArray());

    // OK submits before it accepts, so that a failed submit can keep the dialog open.
    connect(this, &QDialog::rejected, this, &PLVMasterDataDialog::actionRevert);
    connect(ui.pbImport, &QPushButton::clicked, this,
            &PLVMasterDataDialog::slotImportCompanyData);
    connect(ui.tabWidget, &QTabWidget::currentChanged, this,
            &PLVMasterDataDialog::slotTabChanged);

    loadCompanyOutputFormat();
    // The position in this list is the number stored as the format field: 0 is no field, 1 type or
    // trade, 4 the company. sampleCompany uses the same order, so an entry inserted here must be
    // inserted there too, and stored formats would change their meaning.
    const QStringList fields = {
        tr("- leer -"), tr("Typ") + QLatin1Char('/') + tr("Gewerk"), tr("Vorname"),
        tr("Nachname"), tr("Firma"), tr("Straße"), tr("PLZ"), tr("Stadt"), tr("Telefon"),
        tr("Fax"), tr("Handy"), tr("E-Mail")};
    for (QComboBox* box : {ui.cbxCompaniesOutputFormatField1, ui.cbxCompaniesOutputFormatField2,
                           ui.cbxCompaniesOutputFormatField3})
        box->addItems(fields);
    setFormatWidgetsFromValues();
    // After the start values, so that setting them changes nothing.
    connect(ui.cbxCompaniesOutputFormatField1, qOverload<int>(&QComboBox::currentIndexChanged),
            this, &PLVMasterDataDialog::slotUpdateCompanyOutputFormatFieldIdx1);
    connect(ui.cbxCompaniesOutputFormatField2, qOverload<int>(&QComboBox::currentIndexChanged),
            this, &PLVMasterDataDialog::slotUpdateCompanyOutputFormatFieldIdx2);
    connect(ui.cbxCompaniesOutputFormatField3, qOverload<int>(&QComboBox::currentIndexChanged),
            this, &PLVMasterDataDialog::slotUpdateCompanyOutputFormatFieldIdx3);
    connect(ui.chbxCompaniesOutputFormatField2InBrackets, &QCheckBox::stateChanged, this,
            &PLVMasterDataDialog::slotUpdateCompanyOutputFormatField2InBrackets);
    connect(ui.chbxCompaniesOutputFormatField3InBrackets, &QCheckBox::stateChanged, this,
            &PLVMasterDataDialog::slotUpdateCompanyOutputFormatField3InBrackets);

    connect(ui.tvCompanies, &PLVTableView::signalAddButtonClicked, this,
            &PLVMasterDataDialog::slotAddCompany);
    // Called directly because the start values were set before the slots were connected, so
    // nothing has filled the example yet.
    updateCompanyOutputFormatExample();
    setUpMapper();

    ui.pbPrint->hide();
    ui.pbImport->setEnabled(bool(companyImportRunner()));
    setTooltips();
}

PLVMasterDataDialog::~PLVMasterDataDialog() = default;

void PLVMasterDataDialog::setUpCompanyTable()
{
    // The view shows the proxy's rows, whose order differs from the model's once sorted; a model
    // row must go through mapFromSource() before it is used on the view.
    proxyModel = new QSortFilterProxyModel(this);
    proxyModel->setSourceModel(companyModel);
    // A row added after sorting stays where it was appended until the user sorts again.
    proxyModel->setDynamicSortFilter(false);

    PLVTableView* view = ui.tvCompanies;
    view->setModel(proxyModel);
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                          | QAbstractItemView::EditKeyPressed
                          | QAbstractItemView::AnyKeyPressed);
    view->setSortingEnabled(true);
    view->setDragEnabled(false);
    view->setAcceptDrops(false);
    view->setDropIndicatorShown(false);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setCopyButtonVisible(false);
    // Tool-tip events reach the viewport, not the view.
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);

    // Comes after setSortingEnabled(), which sorts at once by the header's current section and
    // would undo this order. Sorting the proxy directly leaves the header's sort indicator alone.
    if (companyModel)
        proxyModel->sort(companyModel->fieldIndex(QStringLiteral("pos")), Qt::AscendingOrder);
    // Connected after setSortingEnabled(), which connects the view's own sorting to the same
    // signal. Slots run in the order of connection, so the rows are already sorted when this one
    // scrolls.
    connect(view->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &PLVMasterDataDialog::slotScrollAfterSorting);
}

void PLVMasterDataDialog::setUpMapper()
{
    PLVSqlTableModel* data = project ? project->projectDataModel() : nullptr;
    if (!data)
        return;
    mapper = new QDataWidgetMapper(this);
    // The model is set before the mappings, since QDataWidgetMapper drops all mappings when its
    // model changes.
    mapper->setModel(data);
    // The model's own delegate would paint and edit table cells, not line edits.
    mapper->setItemDelegate(new QStyledItemDelegate(this));
    // A line edit's text goes into the model as soon as the edit is left, so by the time of OK the
    // model can no longer tell what the user changed. The old... members keep the earlier texts
    // for that.
    mapper->setSubmitPolicy(QDataWidgetMapper::AutoSubmit);
    const std::vector<std::pair<QLineEdit*, const char*>> fields = {
        {ui.leProjectName, "projectname"},      {ui.leProjectNumber, "projectnumber"},
        {ui.leHeaderLeft, "headline_left"},     {ui.leHeaderCenter, "headline_center"},
        {ui.leHeaderRight, "headline_right"},   {ui.leFooterLeft, "footer_left"},
        {ui.leFooterCenter, "footer_center"},   {ui.leFooterRight, "footer_right"}};
    for (const auto& field : fields)
        mapper->addMapping(field.first, data->fieldIndex(QLatin1String(field.second)));
    // Only the row of this index counts. Moving to it fills the mapped line edits, so it has to
    // follow addMapping().
    mapper->setCurrentModelIndex(data->cellIndexByField(0, QStringLiteral("projectname")));
}

void PLVMasterDataDialog::initContents()
{
    PLVTableView* view = ui.tvCompanies;
    if (companyModel) {
        // Hidden before the header widths are added up below, because that sum skips hidden
        // columns.
        for (const char* field : {"id", "pos", "modified", "velbrin_id", "delete_on_import"})
            view->hideColumn(companyModel->fieldIndex(QLatin1String(field)));
    }
    // Every header in full, and the postal codes and phone numbers: no column narrower than
    // that, also with widths stored in another language; when the columns need more than the
    // list has, it scrolls. The list at least as wide as all headers, the dialog at least as
    // wide as the list (its form's smallest size was made for narrower fonts than this
    // system's).
    for (const char* field : {"plz", "telephone", "telefax", "mobile"})
        view->setFieldShownInFull(QLatin1String(field));
    // The shares follow the room the list has: a resize, row numbers appearing with the first
    // company.
    view->setKeepPercentShares(true);
    int headers = 0;
    for (int column = 0; companyModel && column < companyModel->columnCount(); ++column) {
        if (!view->isColumnHidden(column))
            headers += view->neededColumnWidth(column);
    }
    view->setMinimumWidth(PLVTableView::viewWidthForColumns(view, headers));
    setMinimumSize(minimumSize().expandedTo(minimumSizeHint()));
    if (view->hasStoredColumnWidths()) {
        view->restoreColumnWidths();
        view->widenToNeededWidths();
    } else {
        // Percentages of the list's width, for the case that no widths are stored: ten columns at
        // 9 and the company at 10 make 100. A new column needs its share taken from the others.
        const std::vector<std::pair<const char*, int>> widths = {
            {"type", 9},   {"firstname", 9}, {"lastname", 9}, {"company", 10},
            {"street", 9}, {"plz", 9},       {"city", 9},     {"telephone", 9},
            {"telefax", 9}, {"mobile", 9},   {"email", 9}};
        for (const auto& width : widths)
            view->setColumnWidthMode(QLatin1String(width.first), PLVTableView::PercentWidth,
                                     width.second);
        view->fitColumnsPending = true;
    }
    rememberProjectData();
}

// Takes the snapshot that actionSubmit() compares the line edits with. It is taken when the dialog
// is filled and again after each successful submit; otherwise OK after an import would report the
// same changes a second time.
void PLVMasterDataDialog::rememberProjectData()
{
    PLVSqlTableModel* data = project ? project->projectDataModel() : nullptr;
    if (!data)
        return;
    const auto text = [data](const char* field) {
        return data->value(0, QLatin1String(field), Qt::EditRole).toString();
    };
    oldProjectName = text("projectname");
    oldProjectNumber = text("projectnumber");
    oldHeadlineLeft = text("headline_left");
    oldHeadlineCenter = text("headline_center");
    oldHeadlineRight = text("headline_right");
    oldFooterLeft = text("footer_left");
    oldFooterCenter = text("footer_center");
    oldFooterRight = text("footer_right");
}

// 0 is the project data and 1 the company list; every other value, for example 5, opens the format
// tab at index 2. The last two share an icon.
void PLVMasterDataDialog::setCurrentTab(int tab)
{
    const QString icons = QStringLiteral(":/PLVMainWindow/Resources/");
    if (tab == 0) {
        ui.tabWidget->setCurrentIndex(0);
        setWindowIcon(QIcon(icons + QStringLiteral("icon-projektdaten.ico")));
        return;
    }
    ui.tabWidget->setCurrentIndex(tab == 1 ? 1 : 2);
    setWindowIcon(QIcon(icons + QStringLiteral("icon-firmenliste.ico")));
}

// Keeps the modified flag as it was on opening, so that reject() can put it back after edits that
// were thrown away.
int PLVMasterDataDialog::exec()
{
    projectModifiedAtExec = g_projectModified;
    return QDialog::exec();
}

// Compares the whole texts, so a left header that holds the project name plus other words still
// brings the reminder. It only informs and changes neither field.
void PLVMasterDataDialog::on_leHeaderLeft_editingFinished()
{
    if (ui.leHeaderLeft->text() == ui.leProjectName->text())
        return;
    QMessageBox::information(
        this, tr("Projektname"),
        tr("Bitte denken Sie daran, den Projektnamen in der Kopfzeile zu platzieren "
           "(empfohlen)!"),
        QMessageBox::Ok);
}

void PLVMasterDataDialog::on_pbOk_clicked()
{
    // The text of an open company cell is stored too.
    ui.tvCompanies->commitOpenEditor();
    // Lets events queued by closing the cell editor run before the models are submitted.
    QCoreApplication::processEvents();
    // Format and geometry are stored outside the write unit, so a failed submit does not undo
    // them.
    saveCompanyOutputFormat();
    storeGeometry();
    if (actionSubmit())
        accept();
}

// Returns true when everything is stored or there is no project, so that OK can close the dialog,
// and false when it must stay open. The import calls it as well, so it has to leave the dialog
// ready for a further submit.
bool PLVMasterDataDialog::actionSubmit()
{
    if (!project)
        return true;
    PLVSqlTableModel* deleted = project->deletedVelbrinCompanyModel();
    PLVSqlTableModel* data = project->projectDataModel();
    // The companies, the record of the deleted ones that came from the diary and the project
    // data are stored together or not at all. On failure the dialog stays open with all of it
    // for the next OK.
    PLVWriteUnit unit(project, {companyModel, deleted, data},
                      QStringLiteral("PLVMasterDataDialog"), QStringLiteral("actionSubmit"));
    // Taken before the writes below, so that the flag can be set at the end from the user's
    // changes alone.
    const bool wasModified = g_projectModified;
    // Company changes are not compared here; they arrive through this flag, which slotAddCompany()
    // sets for a new row.
    bool changed = project->companyDataModified;
    bool nameChanged = false;
    if (data) {
        // The name first: only its change refreshes the main window's label.
        const std::vector<std::tuple<QLineEdit*, const char*, QString*>> fields = {
            {ui.leProjectName, "projectname", &oldProjectName},
            {ui.leHeaderLeft, "headline_left", &oldHeadlineLeft},
            {ui.leHeaderCenter, "headline_center", &oldHeadlineCenter},
            {ui.leHeaderRight, "headline_right", &oldHeadlineRight},
            {ui.leFooterLeft, "footer_left", &oldFooterLeft},
            {ui.leFooterCenter, "footer_center", &oldFooterCenter},
            {ui.leFooterRight, "footer_right", &oldFooterRight},
            {ui.leProjectNumber, "projectnumber", &oldProjectNumber}};
        // Every field is written, changed or not; the comparison only decides about the marks. If
        // the stored name is A and the edit holds B, the row is marked, changed and nameChanged
        // become true and B is written.
        for (const auto& field : fields) {
            const QString text = std::get<0>(field)->text();
            // Every detected change marks the project data, whatever else was changed before.
            if (text != *std::get<2>(field)) {
                data->setValueById(kProjectDataId, kModifiedColumn, 1);
                changed = true;
                if (std::get<0>(field) == ui.leProjectName)
                    nameChanged = true;
            }
            data->setValueById(kProjectDataId, QLatin1String(std::get<1>(field)), text);
        }
    }
    unit.keepPendingEdits();
    // A failed submit skips those after it, and finish() gives the result for the whole unit.
    if (unit.submit(companyModel, __LINE__) && unit.submit(deleted, __LINE__))
        unit.submit(data, __LINE__);
    if (!unit.finish()) {
        // The rows were read again: the fields follow the project data anew.
        if (mapper && data)
            mapper->setCurrentModelIndex(data->cellIndexByField(0, QStringLiteral("projectname")));
        return false;
    }
    // What OK stores without a change of the user's marks nothing.
    g_projectModified = wasModified || changed;
    if (data) {
        // Later comparisons (OK after an import) start from what is stored now.
        rememberProjectData();
        // Done only after finish() has succeeded, so the label never shows a name that was not
        // stored. The window pointer is tested because the dialog does not depend on a main
        // window.
        if (nameChanged && g_mainWindow)
            g_mainWindow->updateProjectLabel();
    }
    return true;
}

void PLVMasterDataDialog::on_pbCancel_clicked()
{
    reject();
}

// Cancel, Escape and the window's close button end the dialog alike: nothing typed here may
// linger pending in the shared models, and a format tried on tab 2 is not left in effect
// unstored.
void PLVMasterDataDialog::reject()
{
    // The stored values must be loaded before the widgets are set: the widgets' slots write each
    // value straight back to PLVHelper, which is harmless only when it is already the stored one.
    loadCompanyOutputFormat();
    setFormatWidgetsFromValues();
    // The import has written its companies (and everything pending) to the working copy.
    if (!companyImportRan)
        g_projectModified = projectModifiedAtExec;
    // Size and column widths are kept on cancelling too, since they are not part of the data being
    // discarded.
    storeGeometry();
    // Emits rejected(), which runs actionRevert().
    QDialog::reject();
}

// Drops only what is still pending. Rows that actionSubmit() stored before an import are no longer
// pending and stay.
void PLVMasterDataDialog::actionRevert()
{
    if (companyModel)
        companyModel->revertAll();
    if (!project)
        return;
    if (project->projectDataModel())
        project->projectDataModel()->revertAll();
    if (project->deletedVelbrinCompanyModel())
        project->deletedVelbrinCompanyModel()->revertAll();
}

// The column widths saved here are the ones that initContents() prefers to its percentages the
// next time.
void PLVMasterDataDialog::storeGeometry()
{
    QSettings().setValue(QLatin1String(GeometryKey), saveGeometry());
    ui.tvCompanies->saveColumnWidths();
}

void PLVMasterDataDialog::slotTabChanged(int index)
{
    Q_UNUSED(index)
}

// ---- Company list ----

void PLVMasterDataDialog::slotAddCompany()
{
    if (!project || !companyModel)
        return;
    const int row = project->appendCompany(QString());
    // A negative row means that nothing was appended; the index then stays invalid and the view
    // ends up without a current cell. Otherwise the model row is translated to the proxy's row, as
    // the view knows only those.
    const QModelIndex index =
        row >= 0 ? proxyModel->mapFromSource(companyModel->cellIndex(row, 1)) : QModelIndex();
    ui.tvCompanies->setCurrentIndex(index);
    PLVProject::showDataProtectionNotice();
    project->companyDataModified = true;
}

void PLVMasterDataDialog::slotImportCompanyData()
{
    if (!companyImportRunner())
        return;
    // The import stores everything pending first, the text of an open company cell too.
    ui.tvCompanies->commitOpenEditor();
    // No import after a failed submit: the dialog stays open with the edits still in place.
    if (!actionSubmit())
        return;
    // Set before the runner starts, so it holds however the import ends. The submit above has
    // already written the user's edits, and reject() must not reset the modified flag over them.
    companyImportRan = true;
    companyImportRunner()(project, this);
}

// Sorting can move the selected company out of sight; this makes its row current again and scrolls
// to it. Without a selection the list stays where it is.
void PLVMasterDataDialog::slotScrollAfterSorting(int logicalIndex, Qt::SortOrder order)
{
    Q_UNUSED(logicalIndex)
    Q_UNUSED(order)
    QItemSelectionModel* selection = ui.tvCompanies->selectionModel();
    if (!selection || !selection->hasSelection())
        return;
    // Single selection of whole rows means that all selected indexes share one row, so the first
    // is enough.
    const QModelIndex index = selection->selectedIndexes().first();
    ui.tvCompanies->setCurrentIndex(index);
    ui.tvCompanies->selectRow(index.row());
    ui.tvCompanies->scrollTo(index, QAbstractItemView::EnsureVisible);
}

// Shows the company table's help once per visit of the mouse: Enter clears the flag, the first
// tool-tip event shows the text and sets it, and further ones hide the text until the next Enter.
// View and viewport share the flag, and events of other objects pass through.
bool PLVMasterDataDialog::eventFilter(QObject* obj, QEvent* event)
{
    if (obj != ui.tvCompanies && obj != ui.tvCompanies->viewport())
        return false;
    if (event->type() == QEvent::Enter) {
        companyTableTooltipShown = false;
        return true;
    }
    if (event->type() == QEvent::ToolTip) {
        if (!companyTableTooltipShown && g_tooltipsActive) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                               PLVTooltips::instance()->text(151));
            companyTableTooltipShown = true;
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        // Consumed in both cases, so the view never shows the tool tip that setTooltips() gave it,
        // which would appear again and again.
        return true;
    }
    return false;
}

// ---- Company output format ----

void PLVMasterDataDialog::loadCompanyOutputFormat()
{
    PLVHelper::loadCompanyOutputFormat();
}

void PLVMasterDataDialog::saveCompanyOutputFormat()
{
    PLVHelper::saveCompanyOutputFormat();
}

void PLVMasterDataDialog::setFormatWidgetsFromValues()
{
    ui.cbxCompaniesOutputFormatField1->setCurrentIndex(PLVHelper::companyFormatField1());
    ui.cbxCompaniesOutputFormatField2->setCurrentIndex(PLVHelper::companyFormatField2());
    ui.cbxCompaniesOutputFormatField3->setCurrentIndex(PLVHelper::companyFormatField3());
    ui.chbxCompaniesOutputFormatField2InBrackets->setChecked(
        PLVHelper::companyFormatField2InBrackets());
    ui.chbxCompaniesOutputFormatField3InBrackets->setChecked(
        PLVHelper::companyFormatField3InBrackets());
}

// Entry 0 is empty and stands for no field; the rest follows the order of the format boxes, so 1
// gives the trade and 7 the city.
void PLVMasterDataDialog::initSampleCompany()
{
    sampleCompany = QStringList{QString(),
                                tr("Architekt"),
                                tr("Jorin"),
                                tr("Falkmer"),
                                tr("Falkmer & Söhne"),
                                tr("Musterstraße. 99"),
                                tr("12345"),
                                tr("Musterstadt"),
                                tr("Tel. 0123-45678"),
                                tr("Fax 0123-456789"),
                                tr("Mobil 0178-7654321"),
                                tr("j.falkmer@example.com")};
}

// Builds the example from the current format. With the default fields 0, 4 and 1 and brackets on
// the third, it gives the company, two spaces and "(Architekt)". With fields 0, 1 and 7 and both
// brackets on, the two share one pair: "(Architekt,  Musterstadt)".
void PLVMasterDataDialog::updateCompanyOutputFormatExample()
{
    if (sampleCompany.isEmpty())
        initSampleCompany();
    const int f1 = PLVHelper::companyFormatField1();
    const int f2 = PLVHelper::companyFormatField2();
    const int f3 = PLVHelper::companyFormatField3();
    const bool b2 = PLVHelper::companyFormatField2InBrackets();
    const bool b3 = PLVHelper::companyFormatField3InBrackets();
    // value() returns an empty string for an index outside the list, such as the -1 of a box
    // without a selection.
    const auto sample = [this](int index) { return sampleCompany.value(index); };

    QString text;
    bool inBracket = false;
    if (f1 != 0)
        text = sample(f1);
    if (f2 != 0) {
        if (!text.isEmpty())
            text += QLatin1String("  ");
        if (b2) {
            text += QLatin1Char('(');
            inBracket = true;
        }
        text += sample(f2);
        // With brackets on both fields the bracket stays open here, so that the third field can
        // join it.
        if (b2 && !b3) {
            text += QLatin1Char(')');
            inBracket = false;
        }
    }
    // Covers a third field of 0: a bracket left open for it still has to be closed. With a third
    // field, its own bracket setting decides instead.
    bool closing = inBracket;
    if (f3 != 0) {
        if (!text.isEmpty())
            text += inBracket ? QLatin1String(",  ") : QLatin1String("  ");
        if (b3 && !inBracket)
            text += QLatin1Char('(');
        text += sample(f3);
        closing = b3;
    }
    if (closing)
        text += QLatin1Char(')');
    ui.leCompaniesOutputFormatExample->setText(text);
}

// The five format slots write to PLVHelper at once, so a tried format is in effect while the
// dialog is open; only OK stores it.
void PLVMasterDataDialog::slotUpdateCompanyOutputFormatFieldIdx1(int index)
{
    PLVHelper::setCompanyFormatField1(index);
    updateCompanyOutputFormatExample();
}

void PLVMasterDataDialog::slotUpdateCompanyOutputFormatFieldIdx2(int index)
{
    PLVHelper::setCompanyFormatField2(index);
    updateCompanyOutputFormatExample();
}

void PLVMasterDataDialog::slotUpdateCompanyOutputFormatFieldIdx3(int index)
{
    PLVHelper::setCompanyFormatField3(index);
    updateCompanyOutputFormatExample();
}

// Qt::Unchecked is 0, so every other check state counts as brackets on.
void PLVMasterDataDialog::slotUpdateCompanyOutputFormatField2InBrackets(int state)
{
    PLVHelper::setCompanyFormatField2InBrackets(state != 0);
    updateCompanyOutputFormatExample();
}

void PLVMasterDataDialog::slotUpdateCompanyOutputFormatField3InBrackets(int state)
{
    PLVHelper::setCompanyFormatField3InBrackets(state != 0);
    updateCompanyOutputFormatExample();
}

// Sets only the widgets; the slots of those that change pass the values on and redraw the example.
// The result is the company followed by the type in brackets, stored with the next OK.
void PLVMasterDataDialog::on_pbCompaniesOutputFormatDefaults_clicked()
{
    ui.cbxCompaniesOutputFormatField1->setCurrentIndex(0);
    ui.cbxCompaniesOutputFormatField2->setCurrentIndex(4);
    ui.cbxCompaniesOutputFormatField3->setCurrentIndex(1);
    ui.chbxCompaniesOutputFormatField2InBrackets->setChecked(false);
    ui.chbxCompaniesOutputFormatField3InBrackets->setChecked(true);
}

void PLVMasterDataDialog::setTooltips()
{
    const std::vector<std::pair<QWidget*, int>> help = {
        {ui.leProjectName, 143},
        {ui.leProjectNumber, 144},
        {ui.leHeaderLeft, 145},
        {ui.leHeaderCenter, 146},
        {ui.leHeaderRight, 147},
        {ui.leFooterLeft, 148},
        {ui.leFooterCenter, 149},
        {ui.leFooterRight, 150},
        {ui.tvCompanies, 151},
        {ui.gbxCompaniesOutputFormat, 152},
        {ui.cbxCompaniesOutputFormatField1, 153},
        {ui.cbxCompaniesOutputFormatField2, 154},
        {ui.cbxCompaniesOutputFormatField3, 155},
        {ui.chbxCompaniesOutputFormatField2InBrackets, 156},
        {ui.chbxCompaniesOutputFormatField3InBrackets, 157},
        {ui.leCompaniesOutputFormatExample, 158},
        {ui.pbCompaniesOutputFormatDefaults, 159},
        {ui.pbImport, 160},
        {ui.pbOk, 161},
        {ui.pbCancel, 162}};
    // With help off the tool tips are cleared, except that of the group box, which keeps the one
    // it has.
    for (const auto& entry : help) {
        if (g_tooltipsActive)
            entry.first->setToolTip(PLVTooltips::instance()->text(entry.second));
        else if (entry.first != ui.gbxCompaniesOutputFormat)
            entry.first->setToolTip(QString());
    }
}
