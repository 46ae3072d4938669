#include "PLVDefectEditor.h"

#include "PLVCompanyDialog.h"
#include "PLVCompleter.h"
#include "PLVDateEdit.h"
#include "PLVDateText.h"
#include "PLVGlobals.h"
#include "PLVHelper.h"
#include "PLVFileDialogs.h"
#include "PLVMainWindow.h"
#include "PLVPhotoInfoDialog.h"
#include "PLVPlanEditor.h"
#include "PLVPlanGraphicsScene.h"
#include "PLVPlanImport.h"
#include "PLVPlanInfoDialog.h"
#include "PLVPlanInfoEditor.h"
#include "PLVPlanSceneLoader.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTextInputDialog.h"
#include "PLVTooltips.h"
#include "PLVWriteUnit.h"

#include <QAction>
#include <QDataWidgetMapper>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QRegExpValidator>
#include <QSettings>
#include <QSqlError>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QToolTip>

const char* const PLVDefectEditor::GeometryKey = "DefectDialog/Geometry";

namespace {
const QString kIconPath = QStringLiteral(":/PLVMainWindow/Resources/");
const QString kNewStatusColor = QStringLiteral("#859FAF");
const int kUserStatusType = 2;
const int kUserIdHelpText = 49;

QString photoButtonText(int imageCount)
{
    return imageCount > 0 ? PLVDefectEditor::tr("Fotos bearbeiten")
                          : PLVDefectEditor::tr("Fotos hinzufügen");
}

// Escape in a field cancels the dialog as it does everywhere else in it; the field mapper's
// delegate would take the key and only undo that field's last edit.
class EscapeRejects : public QObject
{
public:
    explicit EscapeRejects(QDialog* dialog) : QObject(dialog), m_dialog(dialog) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress
            || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel))
            return false;
        m_dialog->reject();
        return true;
    }

private:
    QDialog* m_dialog;
};

// The author's initials: at most two ASCII letters (the empty alternative lets fewer through).
// The rule applies to what is typed: a stored value it refuses (an imported name) stays as it
// is and may be shortened, but nothing can be typed into it.
class AuthorValidator : public QRegExpValidator
{
public:
    explicit AuthorValidator(QObject* parent)
        : QRegExpValidator(QRegExp(QStringLiteral("([a-z]|[A-Z]|){2}"), Qt::CaseSensitive),
                           parent)
    {
    }

    void setStoredText(const QString& text) { m_stored = text; }

    State validate(QString& input, int& pos) const override
    {
        const State state = QRegExpValidator::validate(input, pos);
        return state != Acceptable && isPartOfStoredText(input) ? Acceptable : state;
    }

private:
    // The stored text with none, some or all of its characters left out; the case is ignored,
    // since what is typed is shown in capitals.
    bool isPartOfStoredText(const QString& text) const
    {
        if (m_stored.isEmpty())
            return false;
        int from = 0;
        for (const QChar ch : text) {
            from = m_stored.indexOf(ch, from, Qt::CaseInsensitive);
            if (from < 0)
                return false;
            ++from;
        }
        return true;
    }

    QString m_stored;
};

// A box shows its longest entry where the dialog has room for it, up to twice the width the
// form gives it; beyond that the open list shows it (Qt makes the list as wide as its longest
// entry).
void fitToLongestEntry(QComboBox* combo, int formWidth)
{
    const int needed = qMin(combo->sizeHint().width(), 2 * formWidth);
    combo->setMinimumWidth(qMax(formWidth, needed));
}

// A failed append or submit: the SQL error when there is one, else the caller's own text.
void reportStoreFailure(QWidget* parent, const QSqlError& error, const QString& text,
                        const char* function, int line)
{
    if (error.isValid() && error.type() != QSqlError::NoError)
        PLVHelper::showSqlError(error, QStringLiteral("PLVDefectEditor"),
                                QLatin1String(function), line);
    else
        QMessageBox::critical(parent, PLVDefectEditor::tr("Fehler"), text);
}
}

PLVDefectEditor::PLVDefectEditor(const QModelIndex& index, PLVProject* project,
                                 PLVSqlTableModel* defectModel, PLVPlanGraphicsScene* planScene,
                                 int defectId, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      project(project),
      defectId(defectId),
      planScene(planScene),
      defectModel(defectModel),
      planInfoModel(project->planInfoModel()),
      statusModel(project->statusModel()),
      companyModel(project->companyModel())
{
    ui.setupUi(this);
    ui.buttonBox->button(QDialogButtonBox::Ok)
        ->setIcon(QIcon(kIconPath + QStringLiteral("icon-allgemein-ok.png")));
    ui.buttonBox->button(QDialogButtonBox::Cancel)
        ->setIcon(QIcon(kIconPath + QStringLiteral("icon-allgemein-cancel.png")));
    ui.buttonBox->button(QDialogButtonBox::Ok)->setDefault(true);
    restoreGeometry(QSettings().value(QLatin1String(GeometryKey)).toByteArray());

    auto* authorValidator = new AuthorValidator(ui.leUserId);
    ui.leUserId->setValidator(authorValidator);
    // Each date field's calendar button follows its field when Tab moves on; the form's tab
    // order can only name the fields.
    for (PLVDateEdit* edit :
         {ui.deCreationDate, ui.deCorrectionDate, ui.deDeadline1, ui.deDeadline2})
        QWidget::setTabOrder(edit, edit->popupButton());

    initCompleters();
    // The status box keeps the width of its entries, also of one added while the dialog is open.
    ui.cbxStatus->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(ui.cbxStatus->model(), &QAbstractItemModel::rowsInserted, this,
            [this, formWidth = ui.cbxStatus->minimumWidth()]() {
                fitToLongestEntry(ui.cbxStatus, formWidth);
            });
    ui.pbPlanDialog->setText(tr("Planverwaltung"));
    ui.pbPhotoEditor->setText(
        photoButtonText(defectModel->value(index.row(), QStringLiteral("image_cnt")).toInt()));
    fitFixedWidths();

    mapper = new QDataWidgetMapper(this);
    mapper->setModel(defectModel);
    mapper->setItemDelegate(new QStyledItemDelegate(this));
    mapper->setSubmitPolicy(QDataWidgetMapper::AutoSubmit);
    const QList<QPair<const char*, QWidget*>> mappings = {
        {"description", ui.teDescription},
        {"number", ui.leNumber},
        {"type", ui.leType},
        {"user_id", ui.leUserId},
        {"creation_date", ui.deCreationDate},
        {"roomname", ui.leRoomName},
        {"roombook_number", ui.leRoomBookNo},
        {"image_cnt", ui.lePhotos},
        {"correction_instruction", ui.leCorrectionInstruction},
        {"priority", ui.lePriority},
        {"correction_date", ui.deCorrectionDate},
        {"deadline_1", ui.deDeadline1},
        {"deadline_2", ui.deDeadline2},
        {"reduction", ui.cbReduction}};
    // Filters run newest first: the Escape filter sees the key before the mapper's delegate.
    auto* escapeRejects = new EscapeRejects(this);
    for (const auto& mapping : mappings) {
        mapper->addMapping(mapping.second, defectModel->fieldIndex(QLatin1String(mapping.first)));
        mapping.second->installEventFilter(escapeRejects);
    }
    authorValidator->setStoredText(
        defectModel->value(index.row(), QStringLiteral("user_id")).toString());
    mapper->setCurrentModelIndex(index);

    connect(ui.buttonBox, &QDialogButtonBox::accepted, this, &PLVDefectEditor::slotAccepted);
    connect(ui.buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui.pbPhotoEditor, &QPushButton::clicked, this,
            &PLVDefectEditor::slotImageEditorButtonClicked);
    connect(this, &QDialog::rejected, this, &PLVDefectEditor::slotRejected);
    connect(ui.cbxStatus, QOverload<int>::of(&QComboBox::activated), this,
            &PLVDefectEditor::slotSelectedStatusChanged);
    connect(ui.cbxCompany, QOverload<int>::of(&QComboBox::activated), this,
            &PLVDefectEditor::slotSelectedCompanyChanged);
    connect(ui.leType, &QLineEdit::editingFinished, this,
            &PLVDefectEditor::slotTypeEditingFinished);
    connect(ui.leRoomName, &QLineEdit::editingFinished, this,
            &PLVDefectEditor::slotRoomNameEditingFinished);
    connect(ui.leRoomBookNo, &QLineEdit::editingFinished, this,
            &PLVDefectEditor::slotRoomBookNoEditingFinished);
    connect(ui.lePriority, &QLineEdit::editingFinished, this,
            &PLVDefectEditor::slotPriorityEditingFinished);
    connect(ui.cbxPlan, QOverload<int>::of(&QComboBox::activated), this,
            &PLVDefectEditor::slotSelectedPlanChanged);
    connect(ui.pbPlanDialog, &QPushButton::clicked, this,
            &PLVDefectEditor::slotPlanDialogButtonClicked);
    connect(ui.pbPlanEditor, &QPushButton::clicked, this,
            &PLVDefectEditor::slotPlanEditorButtonClicked);

    // Runs before the snapshot: a reduction that the status does not allow is dropped
    // without counting as the user's change.
    updateReductionEnabled();
    ui.pbPlanEditor->setEnabled(currentPlanInfoId >= 1);
    setTooltips();
    takeSnapshot();
}

PLVDefectEditor::~PLVDefectEditor()
{
    delete photoAction;
}

void PLVDefectEditor::initCompleters()
{
    // The suggestion lists are named as the list editor names them ("Mängel/Raum", ...).
    const QString table = defectModel->objectName();
    const int tableId = defectModel->tableId;
    const auto column = [this](const char* field) {
        return defectModel->fieldIndex(QLatin1String(field));
    };
    ui.teDescription->setCompleter(new PLVCompleter(table, tableId,
                                                    PLVProject::tr("Beschreibung"),
                                                    column("description"), ui.teDescription));
    ui.leType->initCompleter(table, tableId, PLVProject::tr("Typ"), column("type"));
    ui.leUserId->initCompleter(table, tableId, PLVProject::tr("Autor"), column("user_id"));
    ui.leRoomName->initCompleter(table, tableId, PLVProject::tr("Raum"), column("roomname"));
    ui.leRoomBookNo->initCompleter(table, tableId, PLVProject::tr("Raumbuch-Nr."),
                                   column("roombook_number"));
    ui.leCorrectionInstruction->initCompleter(table, tableId,
                                              PLVProject::tr("Beseitigungsanweisung"),
                                              column("correction_instruction"));
    ui.lePriority->initCompleter(table, tableId, PLVProject::tr("Priorität"),
                                 column("priority"));
}

// The form's fixed widths suit the Windows dialog font; a wider system font gets the room its
// texts need instead of cut texts.
void PLVDefectEditor::fitFixedWidths()
{
    const QList<QPair<QPushButton*, QStringList>> buttons = {
        {ui.pbPlanDialog, {ui.pbPlanDialog->text()}},
        {ui.pbPlanEditor, {ui.pbPlanEditor->text()}},
        {ui.pbPhotoEditor, {photoButtonText(0), photoButtonText(1)}}};
    for (const auto& entry : buttons) {
        int needed = 0;
        for (const QString& text : entry.second)
            needed = qMax(needed, entry.first->fontMetrics().horizontalAdvance(text) + 16);
        entry.first->setMaximumWidth(qMax(entry.first->maximumWidth(), needed));
    }
    for (PLVDateEdit* edit : {ui.deCorrectionDate, ui.deDeadline1, ui.deDeadline2}) {
        // The date text, the calendar button's margin and the frame.
        const int needed =
            edit->fontMetrics().horizontalAdvance(dateToString(QDate(2000, 12, 28))) + 14 + 12;
        edit->setMinimumWidth(qMax(edit->minimumWidth(), needed));
        edit->setMaximumWidth(qMax(edit->maximumWidth(), needed));
    }
}

void PLVDefectEditor::setTooltips()
{
    const QList<QPair<QWidget*, int>> help = {
        {ui.teDescription, 46}, {ui.cbxCompany, 47}, {ui.leType, 48},
        {ui.leUserId, 49}, {ui.deCreationDate, 50}, {ui.leNumber, 51},
        {ui.leRoomName, 52}, {ui.leRoomBookNo, 53}, {ui.cbxPlan, 54},
        {ui.pbPlanDialog, 55}, {ui.pbPlanEditor, 56}, {ui.lePhotos, 57},
        {ui.pbPhotoEditor, 58}, {ui.leCorrectionInstruction, 59}, {ui.lePriority, 60},
        {ui.cbxStatus, 61}, {ui.cbReduction, 62}, {ui.deCorrectionDate, 63},
        {ui.deDeadline1, 64}, {ui.deDeadline2, 65},
        {ui.buttonBox->button(QDialogButtonBox::Ok), 66},
        {ui.buttonBox->button(QDialogButtonBox::Cancel), 67}};
    for (const auto& entry : help)
        entry.first->setToolTip(g_tooltipsActive ? PLVTooltips::instance()->text(entry.second)
                                                 : QString());
}

void PLVDefectEditor::on_leUserId_textEdited(QString str)
{
    ui.leUserId->setText(str.toUpper());
}

void PLVDefectEditor::on_pbUserIdInfo_clicked()
{
    QToolTip::showText(ui.pbUserIdInfo->mapToGlobal(QPoint(0, 0)),
                       PLVTooltips::instance()->text(kUserIdHelpText));
}

// ---- Snapshot, change check, OK and Cancel ----

void PLVDefectEditor::takeSnapshot()
{
    orig.take(defectModel, defectModel->rowForId(defectId));
    currentPlanId = orig.planId;
    currentPlanInfoId = orig.planInfoId;
    createMarkerDefaults = orig.planInfoId < 1;

    photoAction = new QAction(QIcon(kIconPath + QStringLiteral("icon-camera.png")), QString(),
                              ui.lePhotos);
    ui.lePhotos->addAction(photoAction, QLineEdit::TrailingPosition);

    fillStatusCombo();
    selectEntry(ui.cbxStatus, orig.statusId);
    fillCompanyCombo();
    selectEntry(ui.cbxCompany, orig.companyId);
    fillPlanCombo();
    selectEntry(ui.cbxPlan, currentPlanInfoId);

    // These fields sit at the bottom of the dialog.
    for (PLVDateEdit* edit : {ui.deCorrectionDate, ui.deDeadline1, ui.deDeadline2})
        edit->popupPosition = PLVDateEdit::AboveCursor;
    ui.pbPlanEditor->setEnabled(currentPlanInfoId >= 1);
}

void PLVDefectEditor::checkForChanges()
{
    if (g_projectModified && orig.velbrinDataModified != 0)
        return;
    const int row = defectModel->rowForId(defectId);
    if (orig.importedColumnsDiffer(defectModel, row)) {
        g_projectModified = true;
        if (orig.velbrinDataModified == 0)
            defectModel->setValue(row, QStringLiteral("velbrin_data_modified"), 1);
        return;
    }
    if (!g_projectModified && orig.otherColumnsDiffer(defectModel, row))
        g_projectModified = true;
}

bool PLVDefectEditor::datesValid()
{
    for (PLVDateEdit* edit :
         {ui.deCreationDate, ui.deCorrectionDate, ui.deDeadline1, ui.deDeadline2}) {
        if (!edit->text().isEmpty() && !stringToDate(edit->text()).isValid()) {
            // The field reports its own format error.
            edit->date();
            edit->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

bool PLVDefectEditor::submit(PLVSqlTableModel* model, const char* function, int line)
{
    return PLVHelper::submitOrShow(model, QStringLiteral("PLVDefectEditor"), function, line);
}

void PLVDefectEditor::storeGeometry()
{
    QSettings().setValue(QLatin1String(GeometryKey), saveGeometry());
}

void PLVDefectEditor::slotAccepted()
{
    if (!datesValid())
        return;
    // OK by Enter comes before the field's own commit, which Qt queues: take every field now,
    // so that Enter stores what a click stores.
    mapper->submit();
    trimFields();

    // The defect, its plan and its markers are stored together or not at all. The unit begins
    // here so that a failure restores the project mark as it was before OK.
    const QList<PLVSqlTableModel*> models = {defectModel, planInfoModel, project->markerModel(),
                                             project->markerTextModel()};
    PLVWriteUnit unit(project, models, QStringLiteral("PLVDefectEditor"),
                      QStringLiteral("slotAccepted"));
    if (planRemoved != 0)
        g_projectModified = true;
    checkForChanges();
    const bool modified = g_projectModified;

    // Whatever the plan editors left, the defect's markers lie on its own plan only.
    removeMarkersOffPlan(defectModel->valueById(defectId, QStringLiteral("plan_info_id")).toInt());

    unit.keepPendingEdits();
    for (PLVSqlTableModel* model : models) {
        if (!unit.submit(model, __LINE__))
            break;
    }
    if (!unit.finish()) {
        // Nothing was stored: the dialog stays open with the edits pending, and the next OK
        // decides afresh whether they change anything. The rows were read again: the fields
        // follow the defect's row anew.
        defectModel->setValueById(defectId, QStringLiteral("velbrin_data_modified"),
                                  orig.velbrinDataModified);
        mapper->setCurrentIndex(defectModel->rowForId(defectId));
        return;
    }
    // What OK stored without a change of the user's (a reduction the status does not allow)
    // marks nothing.
    g_projectModified = modified;

    // A field's late commit (queued by Enter, or sent when the window loses the focus) must
    // not leave a pending change in the shared model after the dialog has gone.
    mapper->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    storeGeometry();
    accept();
}

void PLVDefectEditor::slotRejected()
{
    mapper->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    for (PLVSqlTableModel* model :
         {defectModel, planInfoModel, project->markerModel(), project->markerTextModel()}) {
        if (model)
            model->revertAll();
    }

    // The photo list and an accepted plan editor have stored their work already: the row
    // keeps what belongs to it.
    const int row = defectModel->rowForId(defectId);
    if (photosChanged && newImageCount >= 0) {
        defectModel->setValue(row, QStringLiteral("image_cnt"), newImageCount);
        // The photos changed whatever the exit: the import must see the defect as changed,
        // as OK would have marked it.
        if (newImageCount != orig.imageCount && orig.velbrinDataModified == 0)
            defectModel->setValue(row, QStringLiteral("velbrin_data_modified"), 1);
        submit(defectModel, "slotRejected", __LINE__);
    }
    if (planListOpened && !planEditorStored) {
        // The revert brought back what the model held before the plan list wrote into the
        // table; read the rows anew.
        defectModel->select();
    }
    if (planEditorStored) {
        defectModel->setValueById(defectId, QStringLiteral("plan_info_id"), currentPlanInfoId);
        defectModel->setValueById(defectId, QStringLiteral("plan_id"), currentPlanId);
        submit(defectModel, "slotRejected", __LINE__);
        removeMarkersOffPlan(currentPlanInfoId);
        submit(project->markerModel(), "slotRejected", __LINE__);
        submit(project->markerTextModel(), "slotRejected", __LINE__);
    }
    if (g_mainWindow)
        g_mainWindow->showPlanOfDefect(defectModel->rowForId(defectId));
    storeGeometry();
}

void PLVDefectEditor::trimField(const char* field, const QString& original)
{
    const QString column = QLatin1String(field);
    const QString value = defectModel->valueById(defectId, column, Qt::EditRole).toString();
    // The stored value typed back, blanks and all, is left alone.
    if (value == original)
        return;
    const QString trimmed = value.trimmed();
    if (trimmed != value)
        defectModel->setValueById(defectId, column, trimmed, Qt::EditRole);
}

void PLVDefectEditor::trimFields()
{
    slotTypeEditingFinished();
    slotRoomNameEditingFinished();
    slotRoomBookNoEditingFinished();
    slotPriorityEditingFinished();
}

void PLVDefectEditor::slotTypeEditingFinished()
{
    trimField("type", orig.type);
}

void PLVDefectEditor::slotRoomNameEditingFinished()
{
    trimField("roomname", orig.roomName);
}

void PLVDefectEditor::slotRoomBookNoEditingFinished()
{
    trimField("roombook_number", orig.roomBookNumber);
}

void PLVDefectEditor::slotPriorityEditingFinished()
{
    trimField("priority", orig.priority);
}

// ---- Company, status, reduction, photos, plans ----

void PLVDefectEditor::selectEntry(QComboBox* combo, int id)
{
    combo->setCurrentIndex(id > 0 ? combo->findData(id) : -1);
}

void PLVDefectEditor::fillCompanyCombo()
{
    ui.cbxCompany->addItem(QIcon(kIconPath + QStringLiteral("tableview-plus.png")), tr("Neu..."),
                           -1);
    ui.cbxCompany->insertSeparator(1);
    if (!companyModel)
        return;
    companyModel->fetchAll();
    for (int row = 0; row < companyModel->rowCount(); ++row) {
        const QString text = PLVHelper::companyOutputText(companyModel, row, QStringLiteral(" "));
        if (!text.isEmpty())
            ui.cbxCompany->addItem(text, companyModel->value(row, QStringLiteral("id")).toInt());
    }
}

void PLVDefectEditor::fillStatusCombo()
{
    ui.cbxStatus->addItem(QIcon(kIconPath + QStringLiteral("tableview-plus.png")), tr("Neu..."),
                          -1);
    ui.cbxStatus->insertSeparator(1);
    if (!statusModel)
        return;
    statusModel->fetchAll();
    for (int row = 0; row < statusModel->rowCount(); ++row)
        ui.cbxStatus->addItem(statusModel->value(row, QStringLiteral("status")).toString(),
                              statusModel->value(row, QStringLiteral("id")).toInt());
}

void PLVDefectEditor::fillPlanCombo()
{
    ui.cbxPlan->clear();
    if (currentPlanInfoId > 0)
        ui.cbxPlan->addItem(QIcon(kIconPath + QStringLiteral("tableview-minus.png")),
                            tr("Planzuordnung aufheben"), -3);
    ui.cbxPlan->addItem(QIcon(kIconPath + QStringLiteral("tableview-plus.png")), tr("Neu..."),
                        -2);
    ui.cbxPlan->insertSeparator(ui.cbxPlan->count());
    if (!planInfoModel)
        return;
    planInfoModel->fetchAll();
    for (int row = 0; row < planInfoModel->rowCount(); ++row) {
        const int id = planInfoModel->value(row, QStringLiteral("id")).toInt();
        const QString text = PLVHelper::planNameWithIndex(planInfoModel, id, QStringLiteral("/"));
        if (!text.isEmpty())
            ui.cbxPlan->addItem(text, id);
    }
}

int PLVDefectEditor::createCompany(const PLVCompanyDialog& dialog)
{
    const int row = companyModel ? project->appendCompany(QString()) : -1;
    if (row < 0) {
        reportStoreFailure(this, companyModel ? companyModel->lastError() : QSqlError(),
                           tr("Die Firma konnte nicht angelegt werden."), "createCompany",
                           __LINE__);
        return -1;
    }
    companyModel->setValue(row, QStringLiteral("lastname"), dialog.lastName());
    companyModel->setValue(row, QStringLiteral("firstname"), dialog.firstName());
    companyModel->setValue(row, QStringLiteral("company"), dialog.company());
    companyModel->setValue(row, QStringLiteral("type"), dialog.type());
    companyModel->setValue(row, QStringLiteral("modified"), 1);
    const int id = companyModel->value(row, QStringLiteral("id")).toInt();
    if (!companyModel->submitChanges(true)) {
        reportStoreFailure(this, companyModel->lastError(),
                           tr("Die Firma konnte nicht angelegt werden."), "createCompany",
                           __LINE__);
        companyModel->revertAll();
        return -1;
    }
    g_projectModified = true;
    return id;
}

void PLVDefectEditor::slotSelectedCompanyChanged(int index)
{
    if (index == 0) {
        auto* dialog = new PLVCompanyDialog(this);
        const int previousId =
            defectModel->valueById(defectId, QStringLiteral("company_id")).toInt();
        int id = -1;
        if (dialog->exec() == QDialog::Accepted)
            id = createCompany(*dialog);
        if (id >= 0) {
            ui.cbxCompany->addItem(PLVHelper::companyOutputTextFromValues(
                                       dialog->company(), dialog->lastName(), dialog->type(),
                                       QStringLiteral(" ")),
                                   id);
            ui.cbxCompany->setCurrentIndex(ui.cbxCompany->count() - 1);
        } else {
            selectEntry(ui.cbxCompany, previousId);
        }
        delete dialog;
    }
    // No current entry writes 0.
    defectModel->setValueById(defectId, QStringLiteral("company_id"),
                              ui.cbxCompany->currentData().toInt(), Qt::EditRole);
}

int PLVDefectEditor::createStatus(const QString& name)
{
    const int row = statusModel ? project->appendStatus(name, kNewStatusColor, kUserStatusType, 1)
                                : -1;
    if (row < 0) {
        reportStoreFailure(this, statusModel ? statusModel->lastError() : QSqlError(),
                           tr("Der Status konnte nicht angelegt werden."), "createStatus",
                           __LINE__);
        return -1;
    }
    const int id = statusModel->value(row, QStringLiteral("id")).toInt();
    if (!statusModel->submitChanges(true)) {
        reportStoreFailure(this, statusModel->lastError(),
                           tr("Der Status konnte nicht angelegt werden."), "createStatus",
                           __LINE__);
        statusModel->revertAll();
        return -1;
    }
    g_projectModified = true;
    return id;
}

void PLVDefectEditor::slotSelectedStatusChanged(int index)
{
    if (index == 0) {
        const int previousId =
            defectModel->valueById(defectId, QStringLiteral("status_id")).toInt();
        auto* dialog = new PLVTextInputDialog(this);
        dialog->configure(tr("Neuen Status anlegen"),
                          QIcon(kIconPath + QStringLiteral("icon-status-editor.ico")),
                          tr("Sie können hier einen neuen Status für dieses Projekt anlegen"),
                          tr("Status:"), QString(), 128, 100, 100);
        int id = -1;
        QString name;
        if (dialog->exec() == QDialog::Accepted) {
            name = dialog->text();
            id = createStatus(name);
        }
        if (id >= 0) {
            ui.cbxStatus->addItem(name, id);
            ui.cbxStatus->setCurrentIndex(ui.cbxStatus->count() - 1);
        } else {
            selectEntry(ui.cbxStatus, previousId);
        }
        delete dialog;
    }
    defectModel->setValueById(defectId, QStringLiteral("status_id"),
                              ui.cbxStatus->currentData().toInt(), Qt::EditRole);
    // The marker colour follows the status through the defect model, before OK.
    if (g_mainWindow)
        g_mainWindow->updatePlanMarkerColors(defectId);
    updateReductionEnabled();
}

void PLVDefectEditor::updateReductionEnabled()
{
    const int statusId = defectModel->valueById(defectId, QStringLiteral("status_id")).toInt();
    const int statusRow = statusModel ? statusModel->rowForId(statusId) : -1;
    const bool allowed =
        statusRow >= 0
        && statusModel->value(statusRow, QStringLiteral("reduction_option")).toInt() != 0;
    ui.cbReduction->setEnabled(allowed);
    if (!allowed && ui.cbReduction->isChecked()) {
        ui.cbReduction->setChecked(false);
        defectModel->setValueById(defectId, QStringLiteral("reduction"), false, Qt::EditRole);
    }
}

void PLVDefectEditor::slotImageEditorButtonClicked()
{
    // The photo list stores the photos itself; only the count goes into the pending row.
    PLVPhotoInfoDialog photos(project, defectId, this);
    photos.init();
    photos.exec();
    applyPhotoCount(photos.photoCount);
}

void PLVDefectEditor::applyPhotoCount(int photoCount)
{
    if (PLVSqlTableModel* model = project->defectModel())
        defectModel = model;
    const int row = defectModel->rowForId(defectId);
    if (photoCount == defectModel->value(row, QStringLiteral("image_cnt")).toInt())
        return;
    g_projectModified = true;
    newImageCount = photoCount;
    photosChanged = true;
    defectModel->setValue(row, QStringLiteral("image_cnt"), photoCount);
    ui.pbPhotoEditor->setText(photoButtonText(photoCount));
}

// ---- Plan assignment ----

PLVPlanGraphicsScene* PLVDefectEditor::editorScene()
{
    if (planScene)
        return planScene;
    if (!ownPlanScene)
        ownPlanScene.reset(new PLVPlanGraphicsScene);
    return ownPlanScene.get();
}

void PLVDefectEditor::removeMarkersOfDefect()
{
    project->removeMarkersOfDefect(defectId);
    project->removeMarkerTextsOfDefect(defectId);
}

// Removes (pending) the defect's markers and texts that lie on another plan than planInfoId.
void PLVDefectEditor::removeMarkersOffPlan(int planInfoId)
{
    for (PLVSqlTableModel* model : {project->markerModel(), project->markerTextModel()}) {
        if (!model)
            continue;
        model->fetchAll();
        for (int row = model->rowCount() - 1; row >= 0; --row) {
            if (model->isRowRemoved(row)
                || model->value(row, QStringLiteral("defect_id")).toInt() != defectId)
                continue;
            const int onPlan = model->value(row, QStringLiteral("plan_info_id")).toInt();
            if (planInfoId < 1 || onPlan != planInfoId)
                model->removeRow(row);
        }
    }
}

bool PLVDefectEditor::askReplacePlan()
{
    return QMessageBox::question(this, tr("Plan austauschen"),
                                 tr("Dem Mangel ist bereits ein Plan zugeordnet.\nSoll der Plan "
                                    "tatsächlich ausgetauscht werden?"),
                                 QMessageBox::Ok | QMessageBox::Abort, QMessageBox::NoButton)
           == QMessageBox::Ok;
}

void PLVDefectEditor::slotSelectedPlanChanged(int index)
{
    const int data = ui.cbxPlan->itemData(index).toInt();
    if (data == -3) {
        currentPlanInfoId = -1;
        currentPlanId = -1;
        defectModel->setValueById(defectId, QStringLiteral("plan_info_id"), -1);
        defectModel->setValueById(defectId, QStringLiteral("plan_id"), -1);
        ui.cbxPlan->setCurrentIndex(-1);
        removeMarkersOfDefect();
        if (g_mainWindow)
            g_mainWindow->clearPlanView();
        planRemoved = 1;
        ui.pbPlanEditor->setEnabled(false);
        createMarkerDefaults = true;
    } else if (data == -2) {
        addNewPlan();
    } else if (data > 0) {
        choosePlanOfList(data);
    } else {
        selectEntry(ui.cbxPlan, currentPlanInfoId);
    }
}

void PLVDefectEditor::addNewPlan()
{
    bool replacing = false;
    if (currentPlanInfoId > 0) {
        if (!askReplacePlan()) {
            selectEntry(ui.cbxPlan, currentPlanInfoId);
            return;
        }
        replacing = true;
    }
    const QString path = selectOpenFileName(this, tr("Plan auswählen"), QString(),
                                            PLVPlanImport::fileFilter(), nullptr,
                                            QFileDialog::Options(), FileDialogPurpose::PlanAdd);
    if (path.isEmpty() || !planInfoModel) {
        selectEntry(ui.cbxPlan, currentPlanInfoId);
        return;
    }
    auto* info = new PLVPlanInfoEditor(this);
    info->setPlanName(PLVPlanImport::planName(path));
    info->setDate(PLVPlanImport::isPdf(path) ? QFileInfo(path).lastModified().date()
                                             : PLVPlanImport::pictureDate(path));
    if (info->exec() == 0) {
        selectEntry(ui.cbxPlan, currentPlanInfoId);
        delete info;
        return;
    }
    const QString name = info->planName();
    const QString index = info->planIndex();
    const QDate date = info->date();
    delete info;

    PLVHelper::setWaitCursor();
    // The plan picture and its row, or neither.
    int planId = -1;
    const int planInfoId =
        PLVPlanImport::add(project, path, name, index, date, &planId,
                           QStringLiteral("PLVDefectEditor"), QStringLiteral("addNewPlan"));
    PLVHelper::restoreCursor();
    if (planInfoId < 1) {
        if (planInfoId == PLVPlanImport::NoPicture)
            QMessageBox::critical(this, tr("Fehler Plan Import"),
                                  tr("Der Plan %1 konnte nicht importiert werden.").arg(path),
                                  QMessageBox::Ok);
        selectEntry(ui.cbxPlan, currentPlanInfoId);
        return;
    }
    defectModel->setValueById(defectId, QStringLiteral("plan_info_id"), planInfoId);
    defectModel->setValueById(defectId, QStringLiteral("plan_id"), planId);
    g_projectModified = true;
    currentPlanInfoId = planInfoId;
    currentPlanId = planId;
    ui.cbxPlan->addItem(PLVHelper::planNameWithIndex(planInfoModel, planInfoId,
                                                     QStringLiteral("/")),
                        planInfoId);
    ui.cbxPlan->setCurrentIndex(ui.cbxPlan->count() - 1);
    if (replacing) {
        removeMarkersOfDefect();
        createMarkerDefaults = true;
    }
    runPlanEditorStep(true);
}

void PLVDefectEditor::choosePlanOfList(int planInfoId)
{
    bool replacing = false;
    if (currentPlanInfoId >= 1) {
        const int assigned =
            defectModel->valueById(defectId, QStringLiteral("plan_info_id")).toInt();
        if (planInfoId == assigned) {
            // The plan it has: only its markers are edited, nothing is replaced.
            runPlanEditorStep(false);
            return;
        }
        if (!askReplacePlan()) {
            selectEntry(ui.cbxPlan, currentPlanInfoId);
            return;
        }
        replacing = true;
    }
    if (!planInfoModel) {
        selectEntry(ui.cbxPlan, currentPlanInfoId);
        return;
    }
    const int planId = planInfoModel->valueById(planInfoId, QStringLiteral("plan_id")).toInt();
    defectModel->setValueById(defectId, QStringLiteral("plan_info_id"), planInfoId);
    defectModel->setValueById(defectId, QStringLiteral("plan_id"), planId);
    currentPlanInfoId = planInfoId;
    currentPlanId = planId;
    if (replacing) {
        removeMarkersOfDefect();
        createMarkerDefaults = true;
    }
    runPlanEditorStep(true);
}

// The plan editor on the current plan, shown first in the scene it works in. The dialog's
// result; Rejected when the plan picture cannot be loaded.
int PLVDefectEditor::runPlanEditor(bool alwaysCreateDefaults)
{
    PLVPlanGraphicsScene* scene = editorScene();
    const QPixmap plan = PLVPlanSceneLoader::load(scene, nullptr, project, currentPlanId,
                                                  currentPlanInfoId, defectId);
    if (plan.isNull())
        return QDialog::Rejected;
    PLVPlanEditor editor(scene, project, currentPlanInfoId, plan, defectId, true,
                         alwaysCreateDefaults, this);
    editor.setGestures({Qt::PanGesture, Qt::PinchGesture});
    return editor.exec();
}

void PLVDefectEditor::runPlanEditorStep(bool planChanged)
{
    if (g_mainWindow)
        g_mainWindow->showPlanOfDefect(defectModel->rowForId(defectId));
    if (runPlanEditor(createMarkerDefaults) == QDialog::Accepted) {
        createMarkerDefaults = false;
        planEditorStored = true;
    } else if (planChanged) {
        // The editor's Cancel brought back what the change of plan had removed.
        removeMarkersOfDefect();
    }
    finishPlanStep();
}

void PLVDefectEditor::finishPlanStep()
{
    if (g_mainWindow) {
        g_mainWindow->showPlanOfDefect(defectModel->rowForId(defectId));
        g_mainWindow->setPlanViewEditable(false);
    }
    ui.pbPlanEditor->setEnabled(currentPlanInfoId >= 1);
}

void PLVDefectEditor::slotPlanDialogButtonClicked()
{
    // The plan list reads the plans anew: what is pending must be stored first, or it stays
    // pending here and the list does not open.
    if (!submit(planInfoModel, "slotPlanDialogButtonClicked", __LINE__))
        return;
    const int before = defectModel->valueById(defectId, QStringLiteral("plan_info_id")).toInt();
    {
        PLVPlanInfoDialog dialog(project, defectId, this);
        dialog.init();
        dialog.exec();
    }
    planListOpened = true;
    fillPlanCombo();
    const int after = defectModel->valueById(defectId, QStringLiteral("plan_info_id")).toInt();
    selectEntry(ui.cbxPlan, after);
    if (after == before)
        return;
    currentPlanInfoId = after;
    currentPlanId = defectModel->valueById(defectId, QStringLiteral("plan_id")).toInt();
    // The plan list has stored the change (a removed plan, the old markers): Cancel keeps it.
    planEditorStored = true;
    g_projectModified = true;
    if (after < 1) {
        // The plan list removed the defect's plan: no plan, no editor.
        currentPlanInfoId = -1;
        currentPlanId = -1;
        createMarkerDefaults = true;
        if (g_mainWindow)
            g_mainWindow->clearPlanView();
        ui.pbPlanEditor->setEnabled(false);
        return;
    }
    if (g_mainWindow)
        g_mainWindow->showPlanOfDefect(defectModel->rowForId(defectId));
    createMarkerDefaults = true;
    if (runPlanEditor(true) == QDialog::Accepted)
        createMarkerDefaults = false;
    finishPlanStep();
}

void PLVDefectEditor::slotPlanEditorButtonClicked()
{
    if (currentPlanInfoId < 1)
        return;
    if (runPlanEditor(createMarkerDefaults) == QDialog::Accepted) {
        // Stored defaults are not created a second time; on a plan chosen in this dialog the
        // stored markers keep the assignment through Cancel.
        createMarkerDefaults = false;
        if (currentPlanInfoId != orig.planInfoId)
            planEditorStored = true;
    }
    if (g_mainWindow) {
        g_mainWindow->showPlanOfDefect(defectModel->rowForId(defectId));
        g_mainWindow->setPlanViewEditable(false);
    }
}
