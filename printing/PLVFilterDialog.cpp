/*
 * Lets the user tick the criteria of a defect list, remembers them and hands the matching defects
 * to the print engine. Six models hold the companies, statuses and texts that occur in table
 * defect; a single list view shows one of them at a time, or an empty one, and m_currentListModel
 * tracks which. The constructor must fill the models before it restores stored ticks, and connect
 * the criterion slots after that. PDF, print and preview all pass through filterDefectRecords,
 * which collects the criteria, lets PLVDefectSelection select the rows, stores the state and only
 * then prints.
 */
#include "PLVFilterDialog.h"

#include "PLVDefectSelection.h"
#include "PLVFilterState.h"
#include "PLVGlobals.h"
#include "PLVHelper.h"
#include "PLVPrintDefects.h"
#include "PLVProject.h"
#include "PLVTooltips.h"

#include <QCheckBox>
#include <QHelpEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QToolTip>

namespace {
const QString kClass = QStringLiteral("PLVFilterDialog");
const QString kListIcon = QStringLiteral(":/PLVMainWindow/Resources/icon-liste-drucken.ico");
const QString kLongListIcon =
    QStringLiteral(":/PLVMainWindow/Resources/icon-liste drucken lang.ico");
// Two settings steer showUncheckNotice: the first silences the notice for good, the second must be
// true for it to appear and is reset once it has been shown.
const QString kDontShowUncheckMsg = QStringLiteral("Messages/dontShowFilterUncheckMsg");
const QString kShowUncheckMsgOnce = QStringLiteral("Messages/showFilterUncheckMsgOnce");

// Returns the ticked texts in row order. A null model ends the loop at once and gives an empty
// list.
QStringList checkedTexts(const QStandardItemModel* model)
{
    QStringList texts;
    for (int row = 0; model && row < model->rowCount(); ++row) {
        const QStandardItem* item = model->item(row, 0);
        if (item && item->checkState() == Qt::Checked)
            texts << item->text();
    }
    return texts;
}

// Like checkedTexts, but returns the number kept under Qt::UserRole. It suits the company and
// status models, whose rows carry an id; a row without one would yield 0.
QList<int> checkedIds(const QStandardItemModel* model)
{
    QList<int> ids;
    for (int row = 0; model && row < model->rowCount(); ++row) {
        const QStandardItem* item = model->item(row, 0);
        if (item && item->checkState() == Qt::Checked)
            ids << item->data(Qt::UserRole).toInt();
    }
    return ids;
}

// Builds one unticked row. The caller must append it to a model, which then owns it. Editing is
// off because for the text lists the row text is itself the value that is filtered by and stored.
QStandardItem* listItem(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setCheckable(true);
    item->setCheckState(Qt::Unchecked);
    item->setEditable(false);
    return item;
}
}

// Sets defaults first, then restores stored values over them. The order of the steps below
// matters: models before restoring, restoring before the criterion slots are connected.
PLVFilterDialog::PLVFilterDialog(PLVProject* project, int listKind, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      project(project), listKind(listKind)
{
    ui.setupUi(this);
    // Any other list kind keeps the title and icons that the form brings along.
    if (listKind == DefectListShort) {
        setWindowIcon(QIcon(kListIcon));
        ui.pbPrint->setIcon(QIcon(kListIcon));
        setWindowTitle(tr("Mängelliste kompakt"));
    } else if (listKind == DefectListLong) {
        setWindowIcon(QIcon(kLongListIcon));
        ui.pbPrint->setIcon(QIcon(kLongListIcon));
        setWindowTitle(tr("Mängelliste detailliert"));
    }
    // The date fields start disabled because their check boxes are off;
    // slotCreationDateStateChanged and slotDeadlineStateChanged enable them.
    for (PLVDateEdit* edit : {ui.deCreationDateFrom, ui.deCreationDateTo, ui.deDeadline}) {
        edit->setDate(QDate::currentDate());
        edit->setEnabled(false);
    }
    // The buttons exclude each other, so the later call wins and creation date is the initial sort
    // key unless a stored key replaces it.
    ui.rbSortByDeadline->setChecked(true);
    ui.rbSortByCreationDate->setChecked(true);
    ui.cbReduction->setChecked(false);
    ui.rbWithReduction->setChecked(true);
    ui.rbWithReduction->setEnabled(false);
    ui.rbWithoutReduction->setEnabled(false);
    ui.rbSortAsc->setChecked(true);
    ui.cbPrintPhotosInList->setChecked(true);
    ui.cbPrintPhotosAsAnnex->setChecked(true);
    ui.cbPrintPlansAsAnnex->setChecked(true);

    // Widgets that have no selection list of their own. When one of them gets the focus,
    // eventFilter empties the list view. The list criteria, such as cbCompany or cbType, are left
    // out because clicking them brings up their own list.
    const QList<QWidget*> watched = {
        ui.cbCreationDate,      ui.deCreationDateFrom,   ui.deCreationDateTo,
        ui.cbDeadline,          ui.deDeadline,           ui.cbReduction,
        ui.rbWithReduction,     ui.rbWithoutReduction,   ui.rbSortByCreationDate,
        ui.rbSortByDeadline,    ui.rbSortByCompany,      ui.rbSortByNumber,
        ui.rbSortAsc,           ui.rbSortDesc,           ui.cbPrintPhotosInList,
        ui.cbPrintPhotosAsAnnex, ui.cbPrintPlansAsAnnex};
    for (QWidget* widget : watched)
        widget->installEventFilter(this);

    // Connected before restoring, so that a stored tick also enables the date fields that belong
    // to it.
    connect(ui.cbCreationDate, &QCheckBox::stateChanged, this,
            &PLVFilterDialog::slotCreationDateStateChanged);
    connect(ui.cbDeadline, &QCheckBox::stateChanged, this,
            &PLVFilterDialog::slotDeadlineStateChanged);

    // All models are children of the list view and are deleted with it. They exist side by side,
    // so ticks in a list survive while another one is shown.
    companyListModel = new QStandardItemModel(ui.lvSelectionList);
    populateCompanyModel();
    statusListModel = new QStandardItemModel(ui.lvSelectionList);
    populateStatusModel();
    typeListModel = new QStandardItemModel(ui.lvSelectionList);
    populateTypeModel();
    roomnameListModel = new QStandardItemModel(ui.lvSelectionList);
    populateRoomNameModel();
    roombookNoListModel = new QStandardItemModel(ui.lvSelectionList);
    populateRoomBookNoModel();
    priorityListModel = new QStandardItemModel(ui.lvSelectionList);
    populatePriorityModel();

    // Only the two date slots are connected yet, so restoring shows no list and no notice.
    restoreFilterStates();

    // A model without rows stands for "no list shown". setAllChecks recognises it by its pointer.
    emptyListModel = new QStandardItemModel(ui.lvSelectionList);
    showList(emptyListModel);
    setListEnabled(false);
    ui.lvSelectionList->installEventFilter(this);
    // The company slot was not connected during restoring, so the dependent box has to be brought
    // in line by hand.
    ui.cbDefectsWithoutCompany->setEnabled(ui.cbCompany->isChecked());

    // Connecting this earlier would make each restored tick run criterionStateChanged and switch
    // the visible list.
    connectCriterionSlots(true);
    connect(ui.cbDefectsWithoutCompany, &QCheckBox::stateChanged, this,
            &PLVFilterDialog::slotDefectsWithoutCompanyStateChanged);
    connect(ui.pbSelectionListCheckAll, &QPushButton::clicked, this,
            &PLVFilterDialog::slotSelectionListCheckAllClicked);
    connect(ui.pbSelectionListUncheckAll, &QPushButton::clicked, this,
            &PLVFilterDialog::slotSelectionListUncheckAllClicked);
    connect(ui.pbSelectionListReverseSeletion, &QPushButton::clicked, this,
            &PLVFilterDialog::slotSelectionListReverseSeletionClicked);
    connect(ui.pbResetFilters, &QPushButton::clicked, this,
            &PLVFilterDialog::slotResetFiltersClicked);
    connect(ui.pbSave, &QPushButton::clicked, this, &PLVFilterDialog::slotSaveClicked);
    // Cancelling closes the dialog without saveFilterStates, so the state stored last remains.
    connect(ui.pbCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui.pbPDF, &QPushButton::clicked, this, &PLVFilterDialog::slotPDFClicked);
    connect(ui.pbPrint, &QPushButton::clicked, this, &PLVFilterDialog::slotPrintClicked);
    connect(ui.pbPrintPreview, &QPushButton::clicked, this,
            &PLVFilterDialog::slotPrintPreviewClicked);
    connect(ui.cbPrintPhotosInList, &QCheckBox::stateChanged, this,
            &PLVFilterDialog::slotPrintPhotosInListChanged);
    connect(ui.cbPrintPhotosAsAnnex, &QCheckBox::stateChanged, this,
            &PLVFilterDialog::slotPrintPhotosAsAnnexChanged);
    connect(ui.cbPrintPlansAsAnnex, &QCheckBox::stateChanged, this,
            &PLVFilterDialog::slotPrintPlansAsAnnexChanged);
    connect(ui.deCreationDateFrom, &QLineEdit::editingFinished, this,
            &PLVFilterDialog::slotCreationDateFromEditingFinished);
    connect(ui.deCreationDateTo, &QLineEdit::editingFinished, this,
            &PLVFilterDialog::slotCreationDateToEditingFinished);
    setTooltips();
}

// Connects or disconnects the check boxes whose slots must rest while code changes them. Calls
// have to alternate: connecting twice would run each slot twice per click. The date boxes are not
// included and stay connected throughout.
void PLVFilterDialog::connectCriterionSlots(bool on)
{
    const QList<QPair<QCheckBox*, void (PLVFilterDialog::*)(int)>> handlers = {
        {ui.cbCompany, &PLVFilterDialog::slotCompanyStateChanged},
        {ui.cbType, &PLVFilterDialog::slotTypeStateChanged},
        {ui.cbRoomname, &PLVFilterDialog::slotRoomnameStateChanged},
        {ui.cbRoombookNo, &PLVFilterDialog::slotRoombookNoStateChanged},
        {ui.cbPriority, &PLVFilterDialog::slotPriorityStateChanged},
        {ui.cbStatus, &PLVFilterDialog::slotStatusStateChanged},
        {ui.cbReduction, &PLVFilterDialog::slotReductionStateChanged}};
    for (const auto& entry : handlers) {
        if (on)
            connect(entry.first, &QCheckBox::stateChanged, this, entry.second);
        else
            disconnect(entry.first, &QCheckBox::stateChanged, this, entry.second);
    }
}

// Offers the companies that at least one defect refers to; the inner join drops the others. Ticks
// go by id, so two companies with the same text remain separate rows.
void PLVFilterDialog::populateCompanyModel()
{
    QSqlQuery query(PLVProject::database());
    query.exec(QStringLiteral(
        "SELECT DISTINCT company.id, company.type, company.company FROM defect "
        "INNER JOIN company ON company.id = defect.company_id ORDER BY company.company ASC"));
    while (query.next()) {
        const QString type = query.value(1).toString().simplified();
        const QString name = query.value(2).toString().simplified();
        const QString text = PLVHelper::joinWithBrackets(type, name, false);
        // A company with neither type nor name would give a blank row that nobody could identify.
        if (text.isEmpty())
            continue;
        QStandardItem* item = listItem(text);
        item->setData(query.value(0).toInt(), Qt::UserRole);
        companyListModel->appendRow(item);
    }
    // Checked after the loop: when the statement fails, next() returns false straight away, the
    // list stays empty and the error is still held by the query.
    PLVHelper::showSqlError(query.lastError(), kClass, QStringLiteral("populateCompanyModel"),
                            __LINE__);
}

// Works like populateCompanyModel, but the rows follow the status id and not the text.
void PLVFilterDialog::populateStatusModel()
{
    QSqlQuery query(PLVProject::database());
    query.exec(QStringLiteral(
        "SELECT DISTINCT status.id, status.status FROM defect "
        "INNER JOIN status ON status.id = defect.status_id ORDER BY status.id ASC"));
    while (query.next()) {
        const QString text = query.value(1).toString().simplified();
        if (text.isEmpty())
            continue;
        QStandardItem* item = listItem(text);
        item->setData(query.value(0).toInt(), Qt::UserRole);
        statusListModel->appendRow(item);
    }
    PLVHelper::showSqlError(query.lastError(), kClass, QStringLiteral("populateStatusModel"),
                            __LINE__);
}

// Fills a model from the first result column. Unlike company and status texts, these are not
// passed through simplified(): the text is the value compared with the column later, so "Room  1"
// with two blanks must keep both to match its defects.
void PLVFilterDialog::populateTextModel(QStandardItemModel* model, const QString& statement,
                                        const QString& function)
{
    QSqlQuery query(PLVProject::database());
    query.exec(statement);
    while (query.next()) {
        const QString text = query.value(0).toString();
        // NULL also reads as an empty text, so defects without a value in this column add no row.
        if (!text.isEmpty())
            model->appendRow(listItem(text));
    }
    PLVHelper::showSqlError(query.lastError(), kClass, function, __LINE__);
}

void PLVFilterDialog::populateTypeModel()
{
    populateTextModel(typeListModel,
                      QStringLiteral("SELECT DISTINCT type from defect ORDER BY type ASC"),
                      QStringLiteral("populateTypeModel"));
}

void PLVFilterDialog::populateRoomNameModel()
{
    populateTextModel(
        roomnameListModel,
        QStringLiteral("SELECT DISTINCT roomname from defect ORDER BY roomname ASC"),
        QStringLiteral("populateRoomNameModel"));
}

void PLVFilterDialog::populateRoomBookNoModel()
{
    populateTextModel(roombookNoListModel,
                      QStringLiteral("SELECT DISTINCT roombook_number from defect "
                                     "ORDER BY roombook_number ASC"),
                      QStringLiteral("populateRoomBookNoModel"));
}

void PLVFilterDialog::populatePriorityModel()
{
    populateTextModel(
        priorityListModel,
        QStringLiteral("SELECT DISTINCT priority from defect ORDER BY priority ASC"),
        QStringLiteral("populatePriorityModel"));
}

// The getters read the models and not the view, so ticks in lists that are currently hidden count
// as well.
QList<int> PLVFilterDialog::selectedCompanyIds() const { return checkedIds(companyListModel); }
QList<int> PLVFilterDialog::selectedStatusIds() const { return checkedIds(statusListModel); }
QStringList PLVFilterDialog::selectedTypes() const { return checkedTexts(typeListModel); }
QStringList PLVFilterDialog::selectedRoomnames() const
{
    return checkedTexts(roomnameListModel);
}
QStringList PLVFilterDialog::selectedRoombookNumbers() const
{
    return checkedTexts(roombookNoListModel);
}
QStringList PLVFilterDialog::selectedPriorities() const
{
    return checkedTexts(priorityListModel);
}

// Sets the buttons from the stored keys. It relies on the criterion slots being disconnected,
// otherwise the boxes would switch lists while they are being set.
void PLVFilterDialog::loadFilterStates()
{
    using S = PLVFilterState;
    const QList<QPair<QCheckBox*, QString>> checks = {
        {ui.cbCreationDate, S::CreationDateFilter}, {ui.cbDeadline, S::DeadlineFilter},
        {ui.cbCompany, S::CompanyFilter},
        {ui.cbDefectsWithoutCompany, S::DefectsWithoutCompanyFilter},
        {ui.cbType, S::TypeFilter},                 {ui.cbRoomname, S::RoomnameFilter},
        {ui.cbRoombookNo, S::RoombookNoFilter},     {ui.cbPriority, S::PriorityFilter},
        {ui.cbStatus, S::StatusFilter},             {ui.cbReduction, S::ReductionKey}};
    for (const auto& check : checks)
        check.first->setChecked(S::isFilterChecked(check.second));
    // slotReductionStateChanged is not connected yet, so the two radio buttons are enabled here to
    // match the restored box.
    ui.rbWithReduction->setEnabled(ui.cbReduction->isChecked());
    ui.rbWithoutReduction->setEnabled(ui.cbReduction->isChecked());
    // In an exclusive group unticking the selected button does nothing: a group without a
    // stored key keeps its selection.
    const QList<QPair<QAbstractButton*, QString>> buttons = {
        {ui.rbWithReduction, S::WithReductionKey},
        {ui.rbWithoutReduction, S::WithoutReductionKey},
        {ui.rbSortByCreationDate, S::SortByCreationDate},
        {ui.rbSortByDeadline, S::SortByDeadline},
        {ui.rbSortByCompany, S::SortByCompany},
        {ui.rbSortByNumber, S::SortByNumber},
        {ui.rbSortAsc, S::SortAsc},
        {ui.rbSortDesc, S::SortDesc},
        {ui.cbPrintPhotosInList, S::PrintPhotosInList},
        {ui.cbPrintPhotosAsAnnex, S::PrintPhotosAsAnnex},
        {ui.cbPrintPlansAsAnnex, S::PrintPlansAsAnnex}};
    // The three print boxes belong to no exclusive group and therefore take whatever is stored,
    // even if that unticks the default set in the constructor.
    for (const auto& button : buttons)
        button.first->setChecked(S::isFilterChecked(button.second));
}

// Ticks the rows of a text list whose text equals a stored value, including case. Stored values
// that no longer occur in table defect find no row and are passed over. Rows are only ticked here,
// not unticked, so the model should come freshly filled.
void PLVFilterDialog::restoreListSelection(const QString& key)
{
    QStandardItemModel* model = nullptr;
    if (key == PLVFilterState::TypeList)
        model = typeListModel;
    else if (key == PLVFilterState::RoomnameList)
        model = roomnameListModel;
    else if (key == PLVFilterState::RoombookNoList)
        model = roombookNoListModel;
    else if (key == PLVFilterState::PriorityList)
        model = priorityListModel;
    // Keys of the company and status lists end here; those lists are matched by id in
    // restoreIdSelection.
    if (!model)
        return;
    const QStringList stored = PLVFilterState::loadFilterValues(key);
    for (int row = 0; row < model->rowCount(); ++row) {
        QStandardItem* item = model->item(row, 0);
        if (stored.contains(item->text(), Qt::CaseSensitive))
            item->setCheckState(Qt::Checked);
    }
}

// Counterpart of restoreListSelection for lists with ids. Matching by id keeps a tick even if the
// company or status has been renamed since.
void PLVFilterDialog::restoreIdSelection(const QString& key, QStandardItemModel* model)
{
    QList<int> ids;
    for (const QString& value : PLVFilterState::loadFilterValues(key)) {
        bool ok = false;
        const int id = value.toInt(&ok);
        // toInt gives 0 for a text such as "abc"; without this check that 0 would be looked up
        // like a real id.
        if (ok)
            ids << id;
    }
    for (int row = 0; row < model->rowCount(); ++row) {
        QStandardItem* item = model->item(row, 0);
        if (ids.contains(item->data(Qt::UserRole).toInt()))
            item->setCheckState(Qt::Checked);
    }
}

// Must run after the models are filled, since it ticks existing rows, and before the criterion
// slots are connected.
void PLVFilterDialog::restoreFilterStates()
{
    const QList<QPair<QString, PLVDateEdit*>> dates = {
        {PLVFilterState::CreationDateFrom, ui.deCreationDateFrom},
        {PLVFilterState::CreationDateTo, ui.deCreationDateTo},
        {PLVFilterState::DeadlineDate, ui.deDeadline}};
    for (const auto& date : dates) {
        // Without a stored date the loop does not run and the field keeps today's date; with
        // several, the last one stays.
        for (const QDate& stored : PLVFilterState::loadDates(date.first))
            date.second->setDate(stored);
    }
    loadFilterStates();
    restoreIdSelection(PLVFilterState::CompanyList, companyListModel);
    restoreIdSelection(PLVFilterState::StatusList, statusListModel);
    for (const QString& key : {PLVFilterState::TypeList, PLVFilterState::RoomnameList,
                               PLVFilterState::RoombookNoList, PLVFilterState::PriorityList})
        restoreListSelection(key);
}

// Collects the whole state in a snapshot and stores it in one call. Dates and ticked rows are
// included even when their criterion is off, so they are there again when it is switched on later.
void PLVFilterDialog::saveFilterStates()
{
    using S = PLVFilterState;
    S::Snapshot snapshot;
    snapshot.creationDateFrom = ui.deCreationDateFrom->date();
    snapshot.creationDateTo = ui.deCreationDateTo->date();
    snapshot.deadlineDate = ui.deDeadline->date();
    const QList<QPair<QAbstractButton*, QString>> checks = {
        {ui.cbCreationDate, S::CreationDateFilter},
        {ui.cbDeadline, S::DeadlineFilter},
        {ui.cbCompany, S::CompanyFilter},
        {ui.cbDefectsWithoutCompany, S::DefectsWithoutCompanyFilter},
        {ui.cbType, S::TypeFilter},
        {ui.cbRoomname, S::RoomnameFilter},
        {ui.cbRoombookNo, S::RoombookNoFilter},
        {ui.cbPriority, S::PriorityFilter},
        {ui.cbStatus, S::StatusFilter},
        {ui.cbReduction, S::ReductionKey},
        {ui.rbWithReduction, S::WithReductionKey},
        {ui.rbWithoutReduction, S::WithoutReductionKey}};
    // Only ticked buttons leave a key; one that is off is recorded by the absence of its key.
    for (const auto& check : checks) {
        if (check.first->isChecked())
            snapshot.checkedKeys << check.second;
    }
    // The sort buttons exclude each other, so the search ends at the first one ticked and at most
    // one sort key is stored.
    const QList<QPair<QAbstractButton*, QString>> sortKeys = {
        {ui.rbSortByCreationDate, S::SortByCreationDate},
        {ui.rbSortByDeadline, S::SortByDeadline},
        {ui.rbSortByCompany, S::SortByCompany},
        {ui.rbSortByNumber, S::SortByNumber}};
    for (const auto& key : sortKeys) {
        if (key.first->isChecked()) {
            snapshot.checkedKeys << key.second;
            break;
        }
    }
    if (ui.rbSortAsc->isChecked())
        snapshot.checkedKeys << S::SortAsc;
    else if (ui.rbSortDesc->isChecked())
        snapshot.checkedKeys << S::SortDesc;
    const QList<QPair<QAbstractButton*, QString>> outputs = {
        {ui.cbPrintPhotosInList, S::PrintPhotosInList},
        {ui.cbPrintPhotosAsAnnex, S::PrintPhotosAsAnnex},
        {ui.cbPrintPlansAsAnnex, S::PrintPlansAsAnnex}};
    for (const auto& output : outputs) {
        if (output.first->isChecked())
            snapshot.checkedKeys << output.second;
    }
    snapshot.companyIds = selectedCompanyIds();
    snapshot.statusIds = selectedStatusIds();
    snapshot.types = selectedTypes();
    snapshot.roomnames = selectedRoomnames();
    snapshot.roombookNumbers = selectedRoombookNumbers();
    snapshot.priorities = selectedPriorities();
    S::store(project, snapshot);
}

void PLVFilterDialog::showMessage(QMessageBox::Icon icon, const QString& title,
                                  const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, this);
    box.setWindowIcon(QIcon(kListIcon));
    box.exec();
}

// Runs selection and output for one output kind. Returns 0 once the rows have gone to the print
// engine, and -1 after a message when the dates are in the wrong order, a ticked criterion has no
// ticked rows, the query fails or no defect matches.
int PLVFilterDialog::filterDefectRecords(int outputKind)
{
    // Each way out of this method has exactly one restoreCursor for this call; a new return needs
    // its own, or the wait cursor stays.
    PLVHelper::setWaitCursor();
    PLVDefectSelection::Criteria criteria;
    criteria.creationDate = ui.cbCreationDate->isChecked();
    criteria.creationDateFrom = ui.deCreationDateFrom->date();
    criteria.creationDateTo = ui.deCreationDateTo->date();
    criteria.deadline = ui.cbDeadline->isChecked();
    criteria.deadlineDate = ui.deDeadline->date();
    criteria.company = ui.cbCompany->isChecked();
    criteria.defectsWithoutCompany = ui.cbDefectsWithoutCompany->isChecked();
    // The ids and texts are handed over whether or not their criterion is on; the flag next to
    // them tells select whether they apply.
    criteria.companyIds = selectedCompanyIds();
    criteria.status = ui.cbStatus->isChecked();
    criteria.statusIds = selectedStatusIds();
    criteria.type = ui.cbType->isChecked();
    criteria.types = selectedTypes();
    criteria.roomname = ui.cbRoomname->isChecked();
    criteria.roomnames = selectedRoomnames();
    criteria.roombookNo = ui.cbRoombookNo->isChecked();
    criteria.roombookNumbers = selectedRoombookNumbers();
    criteria.priority = ui.cbPriority->isChecked();
    criteria.priorities = selectedPriorities();
    criteria.reduction = ui.cbReduction->isChecked();
    criteria.withReduction = ui.rbWithReduction->isChecked();
    // Phrased through the descending button, so the order is ascending even if neither button is
    // ticked.
    criteria.ascending = !ui.rbSortDesc->isChecked();
    // If none of the three is ticked, the sort key keeps its default from Criteria, the creation
    // date.
    if (ui.rbSortByDeadline->isChecked())
        criteria.sortKey = PLVDefectSelection::SortByDeadline;
    else if (ui.rbSortByCompany->isChecked())
        criteria.sortKey = PLVDefectSelection::SortByCompany;
    else if (ui.rbSortByNumber->isChecked())
        criteria.sortKey = PLVDefectSelection::SortByNumber;

    QList<PLVDefectSelection::PrintRow> rows;
    QString missing;
    QSqlError error;
    const QString selectionTitle = tr("Fehleingabe bei der Datenauswahl der Mängelliste");
    switch (PLVDefectSelection::select(project, criteria, &rows, &missing, &error)) {
    case PLVDefectSelection::DateOrderWrong:
        PLVHelper::restoreCursor();
        // The cursor is restored before the box opens, so that the user does not have to answer it
        // under a wait cursor.
        showMessage(QMessageBox::Warning, selectionTitle,
                    tr("Fehler bei den Erfassungsdaten:\n Das Von-Datum muss vor dem Bis-Datum "
                       "liegen."));
        return -1;
    case PLVDefectSelection::SelectionMissing:
        PLVHelper::restoreCursor();
        showMessage(QMessageBox::Warning, selectionTitle,
                    tr("Sie haben folgende Filter eingeschaltet ohne eine Auswahl zu treffen:\n")
                        + missing);
        return -1;
    case PLVDefectSelection::QueryFailed:
        PLVHelper::showSqlError(error, kClass, QStringLiteral("filterDefectRecords"), __LINE__);
        PLVHelper::restoreCursor();
        return -1;
    case PLVDefectSelection::NothingSelected:
        PLVHelper::restoreCursor();
        showMessage(QMessageBox::Warning, tr("Datenauswahl zur Mängelliste"),
                    tr("Die Liste der ausgewählten Mängel ist leer, da kein Mangel die "
                       "eingestellten Auswahlkriterien erfüllt."));
        return -1;
    case PLVDefectSelection::Selected:
        break;
    }
    // Reached only with at least one row, so criteria that were rejected or found nothing do not
    // replace the stored ones.
    saveFilterStates();
    // For the preview the wait cursor goes before the engine starts; for PDF and printer it stays
    // until the engine is done. The two conditions exclude each other, so the cursor is restored
    // once.
    if (outputKind == PLVPrintDefects::OutputPreview)
        PLVHelper::restoreCursor();
    {
        // The block ends the life of the engine before the cursor is restored for PDF and printer.
        PLVPrintDefects engine(project, this);
        engine.print(outputKind, rows, listKind, ui.cbPrintPhotosInList->isChecked(),
                     ui.cbPrintPhotosAsAnnex->isChecked(), ui.cbPrintPlansAsAnnex->isChecked());
    }
    if (outputKind != PLVPrintDefects::OutputPreview)
        PLVHelper::restoreCursor();
    return 0;
}

// View and m_currentListModel have to change together, because criterionStateChanged and
// setAllChecks rely on the pointer to know what the user sees. Setting a model does not pass
// ownership to the view, so the previous one lives on with its ticks.
void PLVFilterDialog::showList(QStandardItemModel* model)
{
    ui.lvSelectionList->setModel(model);
    m_currentListModel = model;
}

void PLVFilterDialog::setListEnabled(bool enabled)
{
    ui.lvSelectionList->setEnabled(enabled);
    ui.pbSelectionListCheckAll->setEnabled(enabled);
    ui.pbSelectionListUncheckAll->setEnabled(enabled);
    ui.pbSelectionListReverseSeletion->setEnabled(enabled);
}

// Common reaction of the list criteria to a click. Say type is ticked while the room names are
// shown: a click on the type box arrives as Unchecked, the type list comes up and the box is
// ticked again. A second click finds the type list already shown, so the box stays unticked and
// the list is disabled. Ticking an empty box shows and enables its list at once.
void PLVFilterDialog::criterionStateChanged(QCheckBox* checkBox, QStandardItemModel* model,
                                            int state)
{
    // The first click on a ticked criterion whose list is not shown only shows the list.
    if (m_currentListModel != model) {
        showList(model);
        if (state == Qt::Unchecked) {
            // Blocks the signal of the box, which would otherwise call this method again from
            // within itself.
            const QSignalBlocker blocker(checkBox);
            checkBox->setCheckState(Qt::Checked);
            showUncheckNotice();
        }
    }
    // The box for defects without a company can only be used while the company criterion is on.
    if (checkBox == ui.cbCompany)
        ui.cbDefectsWithoutCompany->setEnabled(ui.cbCompany->isChecked());
    // Asks the box and not state: after the tick has been put back, state still says Unchecked
    // although the box is ticked.
    setListEnabled(checkBox->checkState() != Qt::Unchecked);
}

void PLVFilterDialog::slotCompanyStateChanged(int state)
{
    criterionStateChanged(ui.cbCompany, companyListModel, state);
}

void PLVFilterDialog::slotStatusStateChanged(int state)
{
    criterionStateChanged(ui.cbStatus, statusListModel, state);
}

void PLVFilterDialog::slotTypeStateChanged(int state)
{
    criterionStateChanged(ui.cbType, typeListModel, state);
}

void PLVFilterDialog::slotRoomnameStateChanged(int state)
{
    criterionStateChanged(ui.cbRoomname, roomnameListModel, state);
}

void PLVFilterDialog::slotRoombookNoStateChanged(int state)
{
    criterionStateChanged(ui.cbRoombookNo, roombookNoListModel, state);
}

void PLVFilterDialog::slotPriorityStateChanged(int state)
{
    criterionStateChanged(ui.cbPriority, priorityListModel, state);
}

// This box has no list of its own and belongs to the company criterion, so it brings up the
// company list. Whether that list can be used depends on cbCompany and not on this box.
void PLVFilterDialog::slotDefectsWithoutCompanyStateChanged(int)
{
    if (m_currentListModel != companyListModel)
        showList(companyListModel);
    setListEnabled(ui.cbCompany->checkState() != Qt::Unchecked);
}

void PLVFilterDialog::slotCreationDateStateChanged(int state)
{
    ui.deCreationDateFrom->setEnabled(state == Qt::Checked);
    ui.deCreationDateTo->setEnabled(state == Qt::Checked);
}

void PLVFilterDialog::slotDeadlineStateChanged(int state)
{
    ui.deDeadline->setEnabled(state == Qt::Checked);
}

void PLVFilterDialog::slotReductionStateChanged(int state)
{
    ui.rbWithReduction->setEnabled(state != Qt::Unchecked);
    ui.rbWithoutReduction->setEnabled(state != Qt::Unchecked);
}

// Changes the rows of the visible list only. With invert set, state is ignored and each row flips:
// ticked, unticked, ticked becomes unticked, ticked, unticked.
void PLVFilterDialog::setAllChecks(Qt::CheckState state, bool invert)
{
    // With no list shown there is nothing to change.
    if (!m_currentListModel || m_currentListModel == emptyListModel)
        return;
    for (int row = 0; row < m_currentListModel->rowCount(); ++row) {
        QStandardItem* item = m_currentListModel->item(row, 0);
        if (invert)
            item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked
                                                                  : Qt::Checked);
        else
            item->setCheckState(state);
    }
}

void PLVFilterDialog::slotSelectionListCheckAllClicked()
{
    setAllChecks(Qt::Checked, false);
}

void PLVFilterDialog::slotSelectionListUncheckAllClicked()
{
    setAllChecks(Qt::Unchecked, false);
}

void PLVFilterDialog::slotSelectionListReverseSeletionClicked()
{
    setAllChecks(Qt::Checked, true);
}

// Clears criteria, dates and ticked rows after a confirmation; sort order and print options keep
// their settings. Nothing is stored here, so cancelling the dialog afterwards brings the former
// state back the next time it is opened.
void PLVFilterDialog::slotResetFiltersClicked()
{
    QMessageBox box(QMessageBox::Information, tr("Datenauswahl zur Mängelliste"),
                    tr("Wollen Sie wirklich alle Filter, Daten und Auswahllisten zurücksetzen?"),
                    QMessageBox::NoButton, this);
    box.setWindowIcon(QIcon(kListIcon));
    QPushButton* proceed = box.addButton(tr("Fortfahren"), QMessageBox::AcceptRole);
    box.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
    box.exec();
    // Compares with the one button that means yes, so closing the box in another way also counts
    // as no.
    if (box.clickedButton() != proceed)
        return;
    for (PLVDateEdit* edit : {ui.deCreationDateFrom, ui.deCreationDateTo, ui.deDeadline}) {
        edit->setDate(QDate::currentDate());
        edit->setEnabled(false);
    }
    // The reduction slot is disconnected while its box is unticked below, so its radio buttons are
    // reset and disabled directly.
    ui.rbWithReduction->setChecked(true);
    ui.rbWithReduction->setEnabled(false);
    ui.rbWithoutReduction->setEnabled(false);
    ui.cbDefectsWithoutCompany->setEnabled(false);
    // With the slots connected, unticking a box whose list is not shown would be taken for a first
    // click: criterionStateChanged would tick it again and might show the notice.
    connectCriterionSlots(false);
    for (QCheckBox* box : {ui.cbCreationDate, ui.cbDeadline, ui.cbCompany, ui.cbStatus,
                           ui.cbType, ui.cbRoomname, ui.cbRoombookNo, ui.cbPriority,
                           ui.cbReduction})
        box->setChecked(false);
    connectCriterionSlots(true);
    // Goes through all six models and not just the visible one, since hidden lists keep their
    // ticks and would be stored with them.
    for (QStandardItemModel* model : {companyListModel, statusListModel, typeListModel,
                                      roomnameListModel, roombookNoListModel,
                                      priorityListModel}) {
        for (int row = 0; row < model->rowCount(); ++row)
            model->item(row, 0)->setCheckState(Qt::Unchecked);
    }
    showList(emptyListModel);
    setListEnabled(false);
}

// Stores the state without running a selection, so a criterion without ticked rows or a wrong date
// order is not reported here.
void PLVFilterDialog::slotSaveClicked()
{
    saveFilterStates();
    accept();
}

void PLVFilterDialog::slotPDFClicked()
{
    filterDefectRecords(PLVPrintDefects::OutputPdf);
    accept();
}

void PLVFilterDialog::slotPrintClicked()
{
    filterDefectRecords(PLVPrintDefects::OutputPrinter);
    accept();
}

// Unlike PDF and print, the preview leaves the dialog open, so the criteria can be changed and
// tried again.
void PLVFilterDialog::slotPrintPreviewClicked()
{
    filterDefectRecords(PLVPrintDefects::OutputPreview);
}

void PLVFilterDialog::slotPrintPhotosInListChanged(int) {}
void PLVFilterDialog::slotPrintPhotosAsAnnexChanged(int) {}
void PLVFilterDialog::slotPrintPlansAsAnnexChanged(int) {}

// Gives an early hint about the order of the two dates; the binding check is made by the
// selection, which reports DateOrderWrong. The argument must be one of the PLVDateEdit fields,
// because it is cast without a check.
void PLVFilterDialog::creationDateEditingFinished(QWidget* edit)
{
    // While the calendar is open, the date is still being chosen.
    if (static_cast<PLVDateEdit*>(edit)->isCalendarVisible())
        return;
    const QDate from = ui.deCreationDateFrom->date();
    const QDate to = ui.deCreationDateTo->date();
    // An empty date is earlier than every date.
    if (!dateOrderWarningArmed || !(to < from))
        return;
    // Disarmed before the box opens: the box takes the focus, and a QLineEdit that loses the focus
    // can emit editingFinished again, which would open a second warning.
    dateOrderWarningArmed = false;
    showMessage(QMessageBox::Warning, tr("Datenauswahl zur Mängelliste"),
                tr("Beachten Sie, dass das Von-Datum vor dem Bis-Datum liegen muss."));
    edit->setFocus();
}

void PLVFilterDialog::slotCreationDateFromEditingFinished()
{
    creationDateEditingFinished(ui.deCreationDateFrom);
}

void PLVFilterDialog::slotCreationDateToEditingFinished()
{
    creationDateEditingFinished(ui.deCreationDateTo);
}

// Explains why the tick came back after the first click. It appears only if the once setting is
// true and the user has not silenced it; as that setting defaults to false, a missing entry means
// no notice.
void PLVFilterDialog::showUncheckNotice()
{
    QSettings settings;
    if (settings.value(kDontShowUncheckMsg, false).toBool()
        || !settings.value(kShowUncheckMsgOnce, false).toBool())
        return;
    QMessageBox box(QMessageBox::Information, tr("Datenauswahl zur Mängelliste"),
                    tr("Möchten Sie das Häkchen entfernen?\n\nDann klicken Sie bitte nochmals. "
                       "Beim ersten Klick wird die Auswahl-Liste des Filters geladen, erst beim "
                       "zweiten Klick wird das Häkchen entfernt.\n"),
                    QMessageBox::Ok, this);
    box.setWindowIcon(QIcon(kListIcon));
    // Stays German in every language, as it always has.
    auto* dontShow = new QCheckBox(QStringLiteral("Diese Meldung nicht mehr anzeigen"), &box);
    box.setCheckBox(dontShow);
    box.exec();
    // The check box is a child of the message box, which still exists after exec, so its state can
    // be read here.
    if (dontShow->isChecked())
        settings.setValue(kDontShowUncheckMsg, true);
    // Keeps the notice from returning on the next click, even if the user did not silence it.
    settings.setValue(kShowUncheckMsgOnce, false);
}

// Does two jobs: it limits the tool tip of the list view to one showing per visit of the mouse,
// and it empties the list when the focus moves to a widget without a list.
bool PLVFilterDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui.lvSelectionList) {
        if (event->type() == QEvent::Leave) {
            // Leaving the list arms the tool tip for the next visit.
            listToolTipShown = false;
        } else if (event->type() == QEvent::ToolTip) {
            // The first request shows the text. Further ones, while the mouse stays over the list,
            // hide it, so it does not cover the rows during ticking.
            if (!listToolTipShown && g_tooltipsActive) {
                QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                                   PLVTooltips::instance()->text(182), ui.lvSelectionList);
                listToolTipShown = true;
            } else {
                QToolTip::hideText();
                event->ignore();
            }
            // Ends the handling here, so the view does not react to the tool tip request itself.
            return true;
        }
        return QDialog::eventFilter(watched, event);
    }
    if (event->type() == QEvent::FocusIn) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // A disabled date field or reduction button does not count as a change of subject, so the
        // list being worked on stays visible.
        const bool disabledField =
            widget && !widget->isEnabled()
            && (widget == ui.deCreationDateFrom || widget == ui.deCreationDateTo
                || widget == ui.deDeadline || widget == ui.rbWithReduction
                || widget == ui.rbWithoutReduction);
        if (!disabledField) {
            // Afterwards no criterion has its list shown, so the next click on a ticked one only
            // brings the list back, as described at criterionStateChanged.
            showList(emptyListModel);
            setListEnabled(false);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Assigns the numbered texts to the widgets, or empty ones, which means no tool tip, when tool
// tips are off. It runs once from the constructor, so a later change of g_tooltipsActive does not
// reach these texts. Number 182 of the list view is also used in eventFilter; both places must
// agree.
void PLVFilterDialog::setTooltips()
{
    const QList<QPair<QWidget*, int>> tips = {
        {ui.cbCreationDate, 167},       {ui.deCreationDateFrom, 168},
        {ui.deCreationDateTo, 169},     {ui.cbDeadline, 170},
        {ui.deDeadline, 171},           {ui.cbCompany, 172},
        {ui.cbDefectsWithoutCompany, 173}, {ui.cbType, 174},
        {ui.cbRoomname, 175},           {ui.cbRoombookNo, 176},
        {ui.cbPriority, 177},           {ui.cbStatus, 178},
        {ui.cbReduction, 179},          {ui.rbWithReduction, 180},
        {ui.rbWithoutReduction, 181},   {ui.lvSelectionList, 182},
        {ui.pbSelectionListCheckAll, 183}, {ui.pbSelectionListUncheckAll, 184},
        {ui.pbSelectionListReverseSeletion, 185}, {ui.rbSortByCreationDate, 186},
        {ui.rbSortByDeadline, 187},     {ui.rbSortByCompany, 188},
        {ui.rbSortByNumber, 189},       {ui.rbSortAsc, 190},
        {ui.rbSortDesc, 191},           {ui.cbPrintPhotosInList, 192},
        {ui.cbPrintPhotosAsAnnex, 193}, {ui.cbPrintPlansAsAnnex, 194},
        {ui.pbResetFilters, 195},       {ui.pbPrintPreview, 196},
        {ui.pbPDF, 197},                {ui.pbPrint, 198},
        {ui.pbSave, 199},               {ui.pbCancel, 200}};
    for (const auto& tip : tips)
        tip.first->setToolTip(g_tooltipsActive ? PLVTooltips::instance()->text(tip.second)
                                               : QString());
}
