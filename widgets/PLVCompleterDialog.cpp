/*
 * Reads the stored lists of the current language into PLVCompleterInfo objects, shows them in a
 * sorted table and edits the texts of the selected one. Selecting a row gives its list a text
 * model on first use; additions, deletions and edits stay in these models, and switches in the
 * infos, until OK writes the changed parts. The reset instead writes to the store first and then
 * reads everything again. Rows of the table belong to the sort proxy and must be mapped before
 * they index the infos.
 */
#include "PLVCompleterDialog.h"

#include "PLVCompleterDelegate.h"
#include "PLVCompleterInfo.h"
#include "PLVCompleterModel.h"
#include "PLVCompleterSettings.h"
#include "PLVCompleterStringListModel.h"
#include "PLVGlobals.h"
#include "PLVSqlTableModel.h"
#include "PLVTableView.h"
#include "PLVTooltips.h"

#include <QEvent>
#include <QHelpEvent>
#include <QMessageBox>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QToolTip>

namespace {
const char* const SettingsGroup = "CompleterDialog";
const char* const GeometryKey = "Geometry";
const char* const HeaderKey = "HeaderFieldsV";

// The defect table's lists with built-in entries: table and field names are the ones the
// defect model's columns use, so that the reset writes exactly the lists the fields read.
const int DefectTableId = 2;
// The title is kept untranslated and goes through translate() only at the reset, so the group name
// written follows the language active at that moment.
struct BuiltInField
{
    const char* title;
    int code;
};
const BuiltInField BuiltInFields[] = {
    {QT_TRANSLATE_NOOP("PLVProject", "Raum"), PLVCompleterSettings::RoomNames},
    {QT_TRANSLATE_NOOP("PLVProject", "Raumbuch-Nr."), PLVCompleterSettings::RoomBookNumbers},
    {QT_TRANSLATE_NOOP("PLVProject", "Typ"), PLVCompleterSettings::DefectTypes},
    {QT_TRANSLATE_NOOP("PLVProject", "Priorität"), PLVCompleterSettings::Priorities},
};
}

PLVCompleterDialog::PLVCompleterDialog(QWidget* parent) : QDialog(parent)
{
    ui.setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui.tvFields->setSelectionMode(QAbstractItemView::SingleSelection);
    ui.tvFields->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui.pbAddItem->setEnabled(false);
    ui.pbDeleteItem->setEnabled(false);
    ui.pbDeleteAllItems->setEnabled(false);
    connect(ui.pbAddItem, &QPushButton::clicked, this, &PLVCompleterDialog::slotAddItem);
    connect(ui.pbDeleteItem, &QPushButton::clicked, this, &PLVCompleterDialog::slotDeleteItem);
    connect(ui.pbDeleteAllItems, &QPushButton::clicked, this,
            &PLVCompleterDialog::slotDeleteAllItems);
    connect(ui.pbResetDefaults, &QPushButton::clicked, this,
            &PLVCompleterDialog::slotResetToDefaults);
    connect(ui.pbAllCompletersOn, &QPushButton::clicked, this,
            &PLVCompleterDialog::slotToggleAll);
    connect(ui.pbAllCompletersOff, &QPushButton::clicked, this,
            &PLVCompleterDialog::slotToggleAll);

    // Before anything was stored both values are empty arrays; the restore calls reject these and
    // leave the defaults in place.
    QSettings settings;
    settings.beginGroup(QLatin1String(SettingsGroup));
    restoreGeometry(settings.value(QLatin1String(GeometryKey)).toByteArray());
    ui.tvFields->verticalHeader()->restoreState(
        settings.value(QLatin1String(HeaderKey)).toByteArray());

    // Must come before the column set-up: the resize mode of a single section and the width
    // measurement below both need a model with its columns.
    loadCompleters();
    ui.tvFields->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui.tvFields->horizontalHeader()->setSectionResizeMode(PLVCompleterModel::FieldColumn,
                                                          QHeaderView::Stretch);
    // The stretched field column shows its longest name in full: the list is at least as wide
    // as its columns need.
    const QAbstractItemView* fields = ui.tvFields;
    // The measurement goes through the QAbstractItemView pointer because QTableView makes
    // sizeHintForColumn protected. Each column counts with the wider of contents and header:
    // contents 80 and header 95 add 95.
    int columns = 0;
    for (int column = 0; column < fields->model()->columnCount(); ++column)
        columns += qMax(fields->sizeHintForColumn(column),
                        ui.tvFields->horizontalHeader()->sectionSizeHint(column));
    ui.tvFields->setMinimumWidth(PLVTableView::viewWidthForColumns(ui.tvFields, columns));
    // A view does not take ownership of its delegate, so the dialog is its parent.
    ui.lvValues->setItemDelegate(new PLVCompleterDelegate(this));
    ui.tvFields->installEventFilter(this);
    ui.lvValues->installEventFilter(this);
    updateTooltips();
}

PLVCompleterDialog::~PLVCompleterDialog()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(SettingsGroup));
    settings.setValue(QLatin1String(GeometryKey), saveGeometry());
    settings.setValue(QLatin1String(HeaderKey), ui.tvFields->verticalHeader()->saveState());
}

// Builds the table anew from the store, in the constructor and after a reset. Edits still held in
// the old text models are lost, and the text view stays without a model until a row is selected.
void PLVCompleterDialog::loadCompleters()
{
    // The views let go first: the sort model and the text models are children of the model.
    ui.lvValues->setModel(nullptr);
    ui.tvFields->setModel(nullptr);
    delete m_completerModel;
    m_completerModel = nullptr;

    QList<PLVCompleterInfo*> infos;
    QSettings settings;
    settings.beginGroup(PLVCompleterSettings::languageGroup());
    const QStringList tables = settings.childGroups();
    for (const QString& table : tables) {
        settings.beginGroup(table);
        const QStringList fields = settings.childGroups();
        for (const QString& field : fields) {
            QStringList values;
            const QStringList stored = PLVCompleterSettings::readValues(settings, field);
            for (const QString& text : stored) {
                // Texts of nothing but white space are left out of the editor, while the others
                // keep their line breaks and spacing. The store itself changes only if the list is
                // edited and saved.
                if (!text.simplified().isEmpty())
                    values << text;
            }
            infos << new PLVCompleterInfo(table, field,
                                          PLVCompleterSettings::isEnabled(settings, field),
                                          values, this);
        }
        // Leaves the table's group again; otherwise the next table would be opened as a subgroup
        // of this one.
        settings.endGroup();
    }

    m_completerModel = new PLVCompleterModel(infos, this);
    // As a child of the model the proxy is deleted together with it on the next load.
    auto* sortModel = new QSortFilterProxyModel(m_completerModel);
    sortModel->setSourceModel(m_completerModel);
    sortModel->setSortRole(PLVCompleterModel::SortRole);
    ui.tvFields->setModel(sortModel);
    ui.tvFields->resizeColumnToContents(PLVCompleterModel::ActiveColumn);
    ui.tvFields->sortByColumn(PLVCompleterModel::FieldColumn, Qt::AscendingOrder);
    // setModel gives the view a new selection model, so this connection has to be made after it
    // and again on every load.
    connect(ui.tvFields->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &PLVCompleterDialog::slotActivateFields4Table);
}

void PLVCompleterDialog::resetCompleterSettings()
{
    QSettings settings;
    // No group is open here, so the path starts at the root. Removing it takes all keys and
    // subgroups along, the lists of other tables included.
    settings.remove(PLVCompleterSettings::languageGroup());
    settings.setValue(QLatin1String(PLVCompleterSettings::InitKey), 1);
    const QString table = PLVSqlTableModel::tableDisplayName(DefectTableId);
    // Only texts are written, so the switched-on state of these lists is whatever isEnabled()
    // returns for a missing key. writeValues uses a QSettings object of its own, which sees the
    // removal at once because objects on the same store share their data within the process.
    for (const BuiltInField& field : BuiltInFields) {
        writeValues(table, QCoreApplication::translate("PLVProject", field.title),
                    PLVCompleterSettings::builtInList(field.code));
    }
}

void PLVCompleterDialog::writeValues(const QString& table, const QString& field,
                                     const QStringList& values)
{
    QSettings settings;
    settings.beginGroup(PLVCompleterSettings::languageGroup());
    PLVCompleterSettings::writeValues(settings, PLVCompleterSettings::listGroup(table, field),
                                      values);
}

// Switches and texts are tracked separately and either one counts. A list that was never selected
// has no text model and can only count through its switch.
bool PLVCompleterDialog::hasChanges() const
{
    if (!m_completerModel)
        return false;
    for (const PLVCompleterInfo* info : m_completerModel->infos()) {
        if (info->isModified() || info->hasChangedTexts())
            return true;
    }
    return false;
}

bool PLVCompleterDialog::canDiscardChanges()
{
    if (!hasChanges())
        return true;
    // Closing the question with Escape gives Abort, so the dialog stays open and the edits are
    // kept.
    return QMessageBox::question(this, tr("Änderungen verwerfen"),
                                 tr("Sollen die Änderungen verworfen werden?"),
                                 QMessageBox::Ok | QMessageBox::Abort)
        == QMessageBox::Ok;
}

void PLVCompleterDialog::reject()
{
    if (canDiscardChanges())
        QDialog::reject();
}

// Connected through its name: setupUi calls connectSlotsByName, which matches object and signal
// names. Renaming the button or this slot would break the link without a compile error; the same
// holds for on_pbOk_clicked.
void PLVCompleterDialog::on_pbCancel_clicked()
{
    reject();
}

void PLVCompleterDialog::on_pbOk_clicked()
{
    // The text of an open entry is stored too: OK may leave the focus in its editor, whose text
    // the model does not hold yet.
    ui.lvValues->commitOpenEditor();
    const QList<PLVCompleterInfo*> infos =
        m_completerModel ? m_completerModel->infos() : QList<PLVCompleterInfo*>();
    // State and texts are written independently. A list that was only switched keeps its stored
    // texts untouched, and one with edited texts only keeps its stored state.
    for (PLVCompleterInfo* info : infos) {
        if (!info->isModified() && !info->hasChangedTexts())
            continue;
        QSettings settings;
        settings.beginGroup(PLVCompleterSettings::languageGroup());
        // Both names were read from childGroups(), so they are used as group names as they stand,
        // "Simple" included.
        const QString group = info->tableName() + QLatin1Char('/') + info->fieldName();
        if (info->isModified()) {
            settings.setValue(group + QLatin1Char('/')
                                  + QLatin1String(PLVCompleterSettings::EnabledKey),
                              info->isEnabled());
        }
        if (info->hasChangedTexts()) {
            // Blank texts and duplicates are written as they stand.
            info->setValues(info->listModel()->stringList());
            // Everything under the values key goes first, so that nothing of a longer old list can
            // remain beside the new one.
            settings.remove(group + QLatin1Char('/')
                            + QLatin1String(PLVCompleterSettings::ValuesKey));
            PLVCompleterSettings::writeValues(settings, group, info->values());
        }
    }
    accept();
}

void PLVCompleterDialog::slotActivateFields4Table(QModelIndex idx)
{
    auto* sortModel = qobject_cast<QSortFilterProxyModel*>(ui.tvFields->model());
    if (!m_completerModel || !sortModel || !idx.isValid())
        return;
    // Sorting makes view rows differ from source rows: if view row 0 maps to source row 3,
    // infos()[3] is meant. value() yields null for a row out of range, which the next check
    // catches.
    PLVCompleterInfo* info = m_completerModel->infos().value(sortModel->mapToSource(idx).row());
    if (!info)
        return;
    // Made once per list, so edits survive a change to another list and back. The parent frees the
    // text model on the next load.
    if (!info->listModel())
        info->setListModel(new PLVCompleterStringListModel(info->values(), m_completerModel));
    ui.lvValues->setModel(info->listModel());
    connect(ui.lvValues->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &PLVCompleterDialog::slotUpdateButtons);
    // The new selection model starts without a current entry and reports no change for that, so
    // the buttons are updated by hand.
    slotUpdateButtons();
}

void PLVCompleterDialog::slotAddItem()
{
    auto* model = qobject_cast<PLVCompleterStringListModel*>(ui.lvValues->model());
    if (!model)
        return;
    const QModelIndex current = ui.lvValues->currentIndex();
    // The entry goes below the current one, or to the end when there is none: current row 2 gives
    // 3, no current row in a list of five gives 5.
    const int row = current.isValid() ? current.row() + 1 : model->rowCount();
    if (!model->insertRows(row, 1))
        return;
    const QModelIndex added = model->index(row);
    model->setData(added, tr("<Neuer Eintrag>"));
    model->setChanged();
    // Making the row current fires currentChanged, which runs slotUpdateButtons; hence no direct
    // call here, unlike in the delete slots.
    ui.lvValues->setCurrentIndex(added);
    ui.lvValues->edit(added);
}

void PLVCompleterDialog::slotDeleteItem()
{
    auto* model = qobject_cast<PLVCompleterStringListModel*>(ui.lvValues->model());
    const QModelIndex current = ui.lvValues->currentIndex();
    if (!model || !current.isValid())
        return;
    model->removeRows(current.row(), 1);
    model->setChanged();
    // Asked after the removal: once the only entry is gone there is no current index, and both
    // delete buttons are switched off.
    slotUpdateButtons();
}

void PLVCompleterDialog::slotDeleteAllItems()
{
    auto* model = qobject_cast<PLVCompleterStringListModel*>(ui.lvValues->model());
    if (!model)
        return;
    model->removeRows(0, model->rowCount());
    model->setChanged();
    slotUpdateButtons();
}

// Serves both buttons and tells them apart by sender(). A direct call has no sender and would
// switch all lists off.
void PLVCompleterDialog::slotToggleAll()
{
    if (m_completerModel)
        m_completerModel->setAllEnabled(sender() == ui.pbAllCompletersOn);
}

// Without a text model all three buttons are off; with one but no current entry only adding is
// possible. Deleting all texts also needs a current entry.
void PLVCompleterDialog::slotUpdateButtons()
{
    const bool hasModel = ui.lvValues->model() != nullptr;
    const bool hasCurrent = hasModel && ui.lvValues->currentIndex().isValid();
    ui.pbAddItem->setEnabled(hasModel);
    ui.pbDeleteItem->setEnabled(hasCurrent);
    ui.pbDeleteAllItems->setEnabled(hasCurrent);
}

void PLVCompleterDialog::slotResetToDefaults()
{
    QMessageBox box(QMessageBox::Question, tr("Alle Completer zurücksetzen"),
                    tr("Alle Completer werden auf den Auslieferungszustand zurückgesetzt.\n"
                       "Alle eingegebenen Textvorschläge werden dabei gelöscht!"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    if (box.exec() != QMessageBox::Ok)
        return;
    // The store is rewritten before the table is loaded from it. Pending edits of every list are
    // dropped, and a later Cancel does not bring the old lists back.
    resetCompleterSettings();
    loadCompleters();
    slotUpdateButtons();
}

void PLVCompleterDialog::updateTooltips()
{
    QWidget* const widgets[] = {ui.pbAllCompletersOn, ui.pbAllCompletersOff, ui.tvFields,
                                ui.pbAddItem,         ui.pbDeleteItem,       ui.pbDeleteAllItems,
                                ui.pbResetDefaults,   ui.lvValues,           ui.pbOk,
                                ui.pbCancel};
    // The ids follow the order of the array: 211 for pbAllCompletersOn, 213 for tvFields, 218 for
    // lvValues, 220 for pbCancel. Inserting or moving a widget shifts the texts of those after it
    // and breaks the match with the fixed 213 and 218 in eventFilter.
    int id = 211;
    for (QWidget* widget : widgets) {
        widget->setToolTip(g_tooltipsActive ? PLVTooltips::instance()->text(id) : QString());
        ++id;
    }
}

bool PLVCompleterDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Points to the flag of the view concerned, so both views share the code below while each
    // keeps its own count of visits.
    bool* shown = nullptr;
    int id = 0;
    if (watched == ui.tvFields) {
        shown = &m_fieldsTipShown;
        id = 213;
    } else if (watched == ui.lvValues) {
        shown = &m_valuesTipShown;
        id = 218;
    }
    if (!shown)
        return QDialog::eventFilter(watched, event);

    // Leaving the view ends the visit: the next tooltip request finds the flag cleared and shows
    // the text again.
    if (event->type() == QEvent::Leave) {
        *shown = false;
        return true;
    }
    if (event->type() == QEvent::ToolTip) {
        // Shown once per visit of the mouse.
        if (!*shown && g_tooltipsActive) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                               PLVTooltips::instance()->text(id));
            *shown = true;
        } else {
            // A further request during the same visit, or one with tooltips switched off, hides
            // the tip. Returning true keeps the view from showing the text set by updateTooltips.
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
