/*
 * Lets the user assign the field positions of the read records to company fields and then appends
 * the records from firstRow on as companies. The list targets, one number per position, is the
 * state the rest works on: a box writes its index there on every change, and since boxes exist
 * only for rows near the view or in use, a row scrolled away keeps its choice in the list alone. A
 * box that is left calls releaseTarget, updateUsedTargets and updateTargetColors, in this order.
 * The import turns the list round into a map from target to position and feeds the cut texts to
 * the writer, whose finish decides between success and failure.
 */
#include "PLVCompanyImportFieldAssignDialog.h"

#include "PLVCompanyImportDialog.h"
#include "PLVCompanyImportFieldAssignComboBox.h"
#include "PLVCompanyImportWriter.h"
#include "PLVGlobals.h"
#include "PLVHeaderView.h"
#include "PLVHelper.h"
#include "PLVProject.h"
#include "PLVTooltips.h"
#include "PLVWaitCursor.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>

namespace {

// A choice a box offers. Its index in kTargets is the number that the boxes, targets and
// usedTargets work with, so the order here is also the order of the entries in the list; entry 0
// means unassigned and has neither column nor width.
struct Target
{
    // The untranslated text: QT_TRANSLATE_NOOP only marks it for translation, and targetText
    // translates it when a box is filled.
    const char* text;
    const char* column;
    int width;
};

// Widths as declared for the company table in the project schema.
const Target kTargets[PLVCompanyImportFieldAssignDialog::TargetCount] = {
    {QT_TRANSLATE_NOOP("PLVCompanyImportFieldAssignDialog", "nicht zuordnen"), "", 0},
    {QT_TRANSLATE_NOOP("PLVCompanyImportFieldAssignDialog", "Gewerk"), "type", 64},
    {QT_TRANSLATE_NOOP("PLVCompanyImportFieldAssignDialog", "Vorname"), "firstname", 64},
    {QT_TRANSLATE_NOOP("PLVCompanyImportFieldAssignDialog", "Nachname"), "lastname", 64},
    {QT_TRANSLATE_NOOP("PLVCompanyImportFieldAssignDialog", "Firma"), "company", 128},
    {QT_TRANSLATE_NOOP("PLVCompanyImportFieldAssignDialog", "Straße"), "street", 128},
    {QT_TRANSLATE_NOOP("PLVCompanyImportFieldAssignDialog", "PLZ"), "plz", 16},
    {QT_TRANSLATE_NOOP("PLVCompanyImportFieldAssignDialog", "Stadt"), "city", 64},
    {QT_TRANSLATE_NOOP("PLVCompanyImportFieldAssignDialog", "Telefon"), "telephone", 64},
    {QT_TRANSLATE_NOOP("PLVCompanyImportFieldAssignDialog", "Fax"), "telefax", 64},
    {QT_TRANSLATE_NOOP("PLVCompanyImportFieldAssignDialog", "Handy"), "mobile", 64},
    {QT_TRANSLATE_NOOP("PLVCompanyImportFieldAssignDialog", "E-Mail"), "email", 128},
};

} // namespace

// Gives a null text for 0 and for numbers outside the table, so an unassigned position never names
// a column; 6, for example, gives "plz".
QString PLVCompanyImportFieldAssignDialog::targetColumn(int target)
{
    if (target < 1 || target >= TargetCount)
        return QString();
    return QLatin1String(kTargets[target].column);
}

int PLVCompanyImportFieldAssignDialog::targetWidth(int target)
{
    return target < 1 || target >= TargetCount ? 0 : kTargets[target].width;
}

// The width counts UTF-16 units, and a text of exactly that length stays whole. With width 16, a
// text of 20 units is cut to 16, or to 15 if the sixteenth is the first half of a surrogate pair.
// shortened is written in every case and must not be null.
QString PLVCompanyImportFieldAssignDialog::cutToWidth(const QString& text, int width,
                                                      bool* shortened)
{
    *shortened = text.size() > width;
    if (!*shortened)
        return text;
    int length = width;
    // A character outside the basic plane is two units; it is dropped whole, never halved.
    if (length > 0 && text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

PLVCompanyImportFieldAssignDialog::PLVCompanyImportFieldAssignDialog(PLVProject* project,
                                                                     QList<QStringList> records,
                                                                     int columnCount,
                                                                     int firstRow,
                                                                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      project(project),
      records(std::move(records)),
      columnCount(columnCount),
      firstRow(qMax(0, firstRow)),
      recordLabelFormat(tr("Angezeigter Datensatz der Import-Datei: %1")),
      targets(qMax(0, columnCount), 0)
{
    ui.setupUi(this);
    ui.pbFirstRecord->setText(QStringLiteral("|<<"));
    ui.pbPrevRecord->setText(QStringLiteral("<"));
    ui.pbNextRecord->setText(QStringLiteral(">"));

    for (int target = 1; target < TargetCount; ++target)
        usedTargets.insert(target, false);
    // The rows must exist before showRecord and createComboBoxes put items and boxes into them.
    ui.twAssignTable->setRowCount(columnCount);
    ui.twAssignTable->setColumnCount(2);
    // The display begins with the first record of the file, whatever firstRow is; firstRow counts
    // only for the import.
    showRecord(0);
    createComboBoxes();

    QHeaderView* header = ui.twAssignTable->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui.twAssignTable->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Import-Datei")));
    ui.twAssignTable->setHorizontalHeaderItem(1, new QTableWidgetItem(tr("Firmenliste")));
    header->setSectionResizeMode(QHeaderView::Stretch);
    const QString flat = PLVHeaderView::flatStyleSheet();
    if (!flat.isEmpty())
        ui.twAssignTable->setStyleSheet(flat);

    showRecordLabel();

    connect(ui.pbFirstRecord, &QPushButton::clicked, this,
            &PLVCompanyImportFieldAssignDialog::slot_pbFirstRecord_clicked);
    connect(ui.pbNextRecord, &QPushButton::clicked, this,
            &PLVCompanyImportFieldAssignDialog::slot_pbNextRecord_clicked);
    connect(ui.pbPrevRecord, &QPushButton::clicked, this,
            &PLVCompanyImportFieldAssignDialog::slot_pbPrevRecord_clicked);
    connect(ui.pbCancel, &QPushButton::clicked, this,
            &PLVCompanyImportFieldAssignDialog::slot_pbCancel_clicked);
    connect(ui.pbImport, &QPushButton::clicked, this,
            &PLVCompanyImportFieldAssignDialog::slot_pbImport_clicked);
    // Connected after the view's own connection: the rows shown have changed when it runs.
    connect(ui.twAssignTable->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &PLVCompanyImportFieldAssignDialog::createComboBoxes);
    ui.twAssignTable->viewport()->installEventFilter(this);
    // The signal comes for focus changes in the whole application; scrollToFocus ignores widgets
    // outside the boxes. The connection is kept so that the destructor can cut it.
    focusConnection = connect(qApp, &QApplication::focusChanged, this,
                              [this](QWidget*, QWidget* now) { scrollToFocus(now); });

    setTooltips();
}

PLVCompanyImportFieldAssignDialog::~PLVCompanyImportFieldAssignDialog()
{
    // The base class hides the dialog, which moves the focus, when this part is gone.
    disconnect(focusConnection);
    ui.twAssignTable->viewport()->removeEventFilter(this);
    // The boxes outlive this part of the dialog and lose the focus when it is hidden.
    for (PLVCompanyImportFieldAssignComboBox* box : qAsConst(comboBoxes))
        box->detach();
}

bool PLVCompanyImportFieldAssignDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Both events can bring rows into view without moving the scroll bar, whose signal would
    // otherwise create their boxes. The event is passed on, so the table still handles it.
    if (watched == ui.twAssignTable->viewport()
        && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        createComboBoxes();
    return QDialog::eventFilter(watched, event);
}

// Reads the table without a range check: target must be from 0 to TargetCount - 1.
QString PLVCompanyImportFieldAssignDialog::targetText(int target) const
{
    return tr(kTargets[target].text);
}

// Gives boxes to the rows in view and to one more on either side: with rows 10 to 20 shown, rows 9
// to 21 have one. The extra box is where Tab goes from the last row shown; its focus scrolls it
// into view, and the scrolling creates the next. This keeps the number of widgets small for
// records of thousands of fields.
void PLVCompanyImportFieldAssignDialog::createComboBoxes()
{
    QTableWidget* table = ui.twAssignTable;
    if (columnCount <= 0)
        return;
    const QPair<int, int> shown = PLVHelper::shownSections(table, Qt::Vertical);
    const int first = qMax(0, shown.first - 1);
    const int last = qMin(columnCount - 1, shown.second + 1);

    // The box with the focus stays even when out of view: detached, it could no longer take its
    // target from the other positions, and two rows could keep the same one. A box whose list is
    // open stays as well.
    const int focusRow = rowWithFocus(QApplication::focusWidget());
    for (auto it = comboBoxes.begin(); it != comboBoxes.end();) {
        PLVCompanyImportFieldAssignComboBox* box = it.value();
        const bool shown = it.key() >= first && it.key() <= last;
        if (shown || it.key() == focusRow || box->view()->isVisible()) {
            ++it;
            continue;
        }
        // The choice is not lost with the box: it is in targets, from which createComboBox
        // restores it when the row comes back.
        box->detach();
        table->removeCellWidget(it.key(), 1);
        it = comboBoxes.erase(it);
    }
    PLVCompanyImportFieldAssignComboBox* previous = nullptr;
    for (int row = first; row <= last; ++row) {
        PLVCompanyImportFieldAssignComboBox* box = comboBoxes.value(row);
        if (!box)
            box = createComboBox(row);
        // Tab goes from row to row.
        if (previous)
            setTabOrder(previous, box);
        previous = box;
    }
}

PLVCompanyImportFieldAssignComboBox* PLVCompanyImportFieldAssignDialog::createComboBox(int row)
{
    auto* box = new PLVCompanyImportFieldAssignComboBox(this, ui.twAssignTable);
    for (int target = 0; target < TargetCount; ++target)
        box->addItem(targetText(target));
    box->setProperty("row", row);
    // Editable with a read-only edit, so that an unassigned position shows an empty box.
    box->setEditable(true);
    box->lineEdit()->setReadOnly(true);
    box->setMaxVisibleItems(12);
    // Set before the connection below is made, so restoring a stored choice does not write it
    // back.
    box->setCurrentIndex(targets.at(row));
    if (targets.at(row) == 0)
        box->clearEditText();
    setTargetColors(box);
    // Stores each change at once, also those passed over with the wheel, so two positions may hold
    // the same target until takeChoice runs. An index of -1 is stored as 0, unassigned.
    connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this, row](int index) { targets[row] = qMax(0, index); });
    // The table owns the box from here on; comboBoxes only refers to it, so an entry must go
    // whenever its cell widget is removed.
    ui.twAssignTable->setCellWidget(row, 1, box);
    comboBoxes.insert(row, box);
    return box;
}

// The focus may be on the box itself or on a child such as its line edit, so both are looked for.
// The result is -1 for null or a widget elsewhere.
int PLVCompanyImportFieldAssignDialog::rowWithFocus(QWidget* focus) const
{
    for (auto it = comboBoxes.constBegin(); focus && it != comboBoxes.constEnd(); ++it) {
        if (it.value() == focus || it.value()->isAncestorOf(focus))
            return it.key();
    }
    return -1;
}

void PLVCompanyImportFieldAssignDialog::scrollToFocus(QWidget* now)
{
    const int row = rowWithFocus(now);
    if (row >= 0)
        ui.twAssignTable->scrollTo(ui.twAssignTable->model()->index(row, 1));
}

// An index outside the records yields an empty record and so clears the column. Only column 0
// changes; the boxes and their choices stay while the user browses.
void PLVCompanyImportFieldAssignDialog::showRecord(int index)
{
    const QStringList record = records.value(index);
    for (int row = 0; row < columnCount; ++row) {
        if (row < record.size()) {
            auto* item =
                new QTableWidgetItem(PLVCompanyImportDialog::previewText(record.at(row)));
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            ui.twAssignTable->setItem(row, 0, item);
        } else {
            // A shorter record must not leave texts of the one shown before: with five columns and
            // three fields, rows 3 and 4 are emptied. takeItem hands the item over, so it is
            // deleted here; deleting null does nothing.
            delete ui.twAssignTable->takeItem(row, 0);
        }
    }
}

void PLVCompanyImportFieldAssignDialog::showRecordLabel()
{
    ui.lblActRowIdx->setText(recordLabelFormat.arg(currentRecord + 1));
}

void PLVCompanyImportFieldAssignDialog::slot_pbFirstRecord_clicked()
{
    currentRecord = 0;
    showRecord(currentRecord);
    showRecordLabel();
}

void PLVCompanyImportFieldAssignDialog::slot_pbNextRecord_clicked()
{
    // Goes round at the end: of three records, index 2 is followed by 0.
    currentRecord = currentRecord + 1 < records.size() ? currentRecord + 1 : 0;
    showRecord(currentRecord);
    showRecordLabel();
}

void PLVCompanyImportFieldAssignDialog::slot_pbPrevRecord_clicked()
{
    // Goes round at the start: of three records, index 0 is followed by 2. Without records the
    // index stays 0 instead of becoming -1.
    currentRecord = currentRecord > 0 ? currentRecord - 1 : qMax(0, records.size() - 1);
    showRecord(currentRecord);
    showRecordLabel();
}

void PLVCompanyImportFieldAssignDialog::slot_pbCancel_clicked()
{
    reject();
}

// Counts anew from targets, since neither the boxes nor releaseTarget touch usedTargets; until
// this runs, the marks are those of the last count.
void PLVCompanyImportFieldAssignDialog::updateUsedTargets()
{
    for (int target = 1; target < TargetCount; ++target)
        usedTargets[target] = false;
    for (int target : qAsConst(targets)) {
        if (target >= 1 && target < TargetCount)
            usedTargets[target] = true;
    }
}

void PLVCompanyImportFieldAssignDialog::updateTargetColors()
{
    for (PLVCompanyImportFieldAssignComboBox* box : qAsConst(comboBoxes))
        setTargetColors(box);
}

void PLVCompanyImportFieldAssignDialog::setTargetColors(PLVCompanyImportFieldAssignComboBox* box)
    const
{
    // Starts at 1: "nicht zuordnen" may be chosen for many positions and is never marked as used.
    for (int target = 1; target < TargetCount; ++target)
        box->setItemData(target, QColor(isTargetUsed(target) ? Qt::blue : Qt::black),
                         Qt::ForegroundRole);
}

// Frees the target everywhere but in row. If rows 2 and 7 both hold 6, releaseTarget(7, 6) sets
// row 2 to 0. Rows without a box are released in the list alone.
void PLVCompanyImportFieldAssignDialog::releaseTarget(int row, int target)
{
    for (int other = 0; other < targets.size(); ++other) {
        if (other == row || targets.at(other) != target)
            continue;
        targets[other] = 0;
        if (PLVCompanyImportFieldAssignComboBox* box = comboBoxes.value(other)) {
            // Changing the index does not run takeChoice, so one release never sets off another;
            // it does put the text of entry 0 into the edit, which is cleared next.
            box->setCurrentIndex(0);
            box->clearEditText();
        }
    }
}

void PLVCompanyImportFieldAssignDialog::slot_pbImport_clicked()
{
    // Started by its shortcut, the import leaves the focus where it is: the box being edited
    // has not taken its target from the other positions yet.
    if (PLVCompanyImportFieldAssignComboBox* box =
            comboBoxes.value(rowWithFocus(QApplication::focusWidget())))
        box->takeChoice();

    // Keyed by target, so each company field is written at most once per record, from a single
    // position.
    QMap<int, int> positionOfTarget;
    for (int row = 0; row < targets.size(); ++row) {
        if (targets.at(row) >= 1)
            positionOfTarget.insert(targets.at(row), row);
    }
    if (positionOfTarget.isEmpty()) {
        QMessageBox::information(this, tr("fehlerhafte Zuordnung der Felder"),
                                 tr("Sie haben keine Felder der Firmenliste ausgewählt!"));
        return;
    }

    PLVWaitCursor waitCursor;
    PLVCompanyImportWriter writer(project);
    int shortenedFields = 0;
    for (int index = firstRow; index < records.size(); ++index) {
        const QStringList& record = records.at(index);
        const int row = writer.appendCompany();
        // A failed append ends the loop, but finish is still called below, and its result decides
        // what the user is told.
        if (row < 0)
            break;
        for (auto it = positionOfTarget.constBegin(); it != positionOfTarget.constEnd(); ++it) {
            bool shortened = false;
            // A record too short for the position gives an empty text, not a null one.
            const QString text =
                cutToWidth(record.value(it.value(), QStringLiteral("")), targetWidth(it.key()),
                           &shortened);
            // Counted per record and field: one position too long in three records counts three
            // times.
            if (shortened)
                ++shortenedFields;
            writer.setText(row, targetColumn(it.key()), text);
        }
    }
    const bool written = writer.finish();
    // Hidden before any message box, which would otherwise appear under the wait cursor.
    waitCursor.hide();
    if (!written) {
        // What could not be undone is in the working copy, not in the project file.
        if (writer.hasLeftChanges())
            g_projectModified = true;
        PLVHelper::showSqlError(writer.error(),
                                QStringLiteral("PLVCompanyImportFieldAssignDialog"),
                                QStringLiteral("slot_pbImport_clicked"), __LINE__);
        reject();
        return;
    }

    g_projectModified = true;
    // With 120 records and firstRow 2 this is 118; a firstRow beyond the records gives 0, not a
    // negative number.
    const int imported = qMax(0, records.size() - firstRow);
    QMessageBox::information(this, tr("Import von Adressen"),
                             tr("%n Adressen wurden der Firmenliste hinzugefügt.", nullptr,
                                imported));
    if (shortenedFields > 0)
        QMessageBox::information(this, tr("Import von Adressen"),
                                 tr("Für %n Adressfelder wurden Texte gekürzt, da sie für die "
                                    "Firmenliste zu lang waren.",
                                    nullptr, shortenedFields));
    accept();
}

void PLVCompanyImportFieldAssignDialog::setTooltips()
{
    const QList<QPair<QWidget*, int>> widgets = {
        {ui.pbFirstRecord, 236}, {ui.pbNextRecord, 237}, {ui.pbPrevRecord, 238},
        {ui.twAssignTable, 239}, {ui.pbCancel, 240},     {ui.pbImport, 241}};
    if (!g_tooltipsActive)
        setToolTip(QString());
    // Switched off, the texts are set to empty ones, so a further call also removes tooltips set
    // earlier.
    for (const auto& entry : widgets)
        entry.first->setToolTip(g_tooltipsActive ? PLVTooltips::instance()->text(entry.second)
                                                 : QString());
}
