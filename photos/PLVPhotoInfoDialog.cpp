/*
 * Lists the photos of one defect in an editable table with a preview, and adds, removes, turns and
 * edits them. The table works on the photo model it gets from the project. Pending cell edits are
 * written by submitPhotos before a sort, an import, a removal or the photo editor; since a write
 * reads the rows anew, photos are found again by id and not by row. The preview consists of the
 * picture, its id and the id last asked for, and is changed by clearPreview followed by
 * loadPreview. The Close button, the window's close and reject all pass through finishClosing.
 */
#include "PLVPhotoInfoDialog.h"

#include "PLVFileDialogs.h"
#include "PLVGlobals.h"
#include "PLVHeaderView.h"
#include "PLVHelper.h"
#include "PLVPhotoEditor.h"
#include "PLVProject.h"
#include "PLVSettingsImageSizeDialog.h"
#include "PLVSqlTableModel.h"
#include "PLVTooltips.h"
#include "PLVWriteUnit.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSettings>
#include <QSqlError>
#include <QToolTip>
#include <QTransform>

// Read at the end of init and written in finishClosing.
const char* const PLVPhotoInfoDialog::GeometryKey = "PhotoInfoDialog/Geometry";

namespace {
// Portrait photos higher than this are cut to 3:4 in the defect lists.
const double PortraitRatioLimit = 1.34;
}

// Builds and connects the widgets; columns, widths and sort order are left to init at the first
// showing. Project and model may be null, which the methods below test for.
PLVPhotoInfoDialog::PLVPhotoInfoDialog(PLVProject* project, int defectId, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      project(project),
      defectId(defectId),
      photoInfoModel(project ? project->photoInfoModel() : nullptr)
{
    // setSort only notes the order for the next reading of the rows; init replaces it with the
    // caption.
    if (photoInfoModel)
        photoInfoModel->setSort(photoInfoModel->fieldIndex(QStringLiteral("pos")),
                                Qt::AscendingOrder);

    ui.setupUi(this);
    // The form's smallest size was made for narrower fonts than this system's: never smaller
    // than the buttons need for their texts.
    setMinimumSize(minimumSize().expandedTo(minimumSizeHint()));
    ui.pbClose->setDefault(true);

    ui.gvImage->setBackgroundBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
    ui.gvImage->setScene(&previewScene);
    // eventFilter handles the preview's tooltip.
    ui.gvImage->installEventFilter(this);

    // This header knows whether the mouse is pressed on it, which saveResizedSizes needs to tell a
    // dragged column from one sized by code.
    auto* header = new PLVHeaderView(Qt::Horizontal, this);
    ui.tvImageInfo->setHorizontalHeader(header);
    header->setSortIndicatorShown(true);
    ui.tvImageInfo->setModel(photoInfoModel);
    ui.tvImageInfo->setAddButtonVisible(false);
    ui.tvImageInfo->setDeleteButtonVisible(false);
    ui.tvImageInfo->setCopyButtonVisible(false);
    ui.tvImageInfo->setEditTriggers(QAbstractItemView::DoubleClicked
                                    | QAbstractItemView::SelectedClicked
                                    | QAbstractItemView::EditKeyPressed
                                    | QAbstractItemView::AnyKeyPressed);
    ui.tvImageInfo->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ui.tvImageInfo->setSelectionBehavior(QAbstractItemView::SelectRows);

    // setModel gives the view a new selection model, so this connection can only be made after it.
    if (ui.tvImageInfo->selectionModel())
        connect(ui.tvImageInfo->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                &PLVPhotoInfoDialog::rowChanged);
    if (photoInfoModel) {
        // Slots run in the order they were connected: the table sets its focus first, then
        // slotScroll2Row brings the row into view.
        connect(photoInfoModel, qOverload<int, int>(&PLVSqlTableModel::setItemFocus),
                ui.tvImageInfo, &PLVTableView::slotSetItemFocus);
        connect(photoInfoModel, qOverload<int, int>(&PLVSqlTableModel::setItemFocus), this,
                &PLVPhotoInfoDialog::slotScroll2Row);
        connect(photoInfoModel, &PLVSqlTableModel::reselectRows, this,
                &PLVPhotoInfoDialog::slotReselectRows);
    }
    connect(header, &QHeaderView::sectionResized, this, &PLVPhotoInfoDialog::saveResizedSizes);
    // The first photo brings the row numbers, which take their room from the columns.
    connect(ui.tvImageInfo, &PLVTableView::rowHeaderWidthChanged, this,
            &PLVPhotoInfoDialog::fitColumnsToWidth);

    if (QAbstractItemDelegate* delegate = ui.tvImageInfo->itemDelegate()) {
        // The editor commits the current cell. One that commits because a write's message took
        // its focus tries no write of its own.
        connect(delegate, &QAbstractItemDelegate::commitData, this, [this] {
            if (!writing)
                committedCell = ui.tvImageInfo->currentIndex();
        });
        // Tab opens the next cell's editor after this signal: look once it has.
        connect(delegate, &QAbstractItemDelegate::closeEditor, this, [this] {
            QMetaObject::invokeMethod(this, &PLVPhotoInfoDialog::storeCellEdits,
                                      Qt::QueuedConnection);
        });
    }
    // A sort reads the rows anew and would drop edits that could not be written: it waits until
    // they are.
    ui.tvImageInfo->setStoreBeforeSort([this] {
        return !photoInfoModel || !photoInfoModel->isDirty()
            || submitPhotos("setStoreBeforeSort", __LINE__);
    });

    // Bound into the filter text as a number: no outside text reaches the statement.
    if (photoInfoModel)
        photoInfoModel->setFilter(QStringLiteral("defect_id = '%1'").arg(defectId));

    // Before init() turns sorting on, so that these run before the view sorts.
    connect(header, &QHeaderView::sortIndicatorChanged, this,
            &PLVPhotoInfoDialog::slotSaveSelectionBeforeSorting);
    // A click on a header changes the sort indicator first and is reported as a click afterwards,
    // so the selection is saved before the sort and brought back after it.
    connect(header, &QHeaderView::sectionClicked, this,
            &PLVPhotoInfoDialog::slotRestoreSelectionAfterSorting);

    setTooltips();
}

QDateTime PLVPhotoInfoDialog::readExifDateTimeOriginal(const QString& filePath)
{
    return PLVProject::readExifDateTimeOriginal(filePath);
}

void PLVPhotoInfoDialog::init()
{
    // A later showing must not reset the widths, the sort order and the geometry the user has
    // changed meanwhile.
    if (initDone)
        return;
    initDone = true;
    PLVTableView* view = ui.tvImageInfo;
    // The other fields, such as the ids, are hidden from the table but still read through the
    // model.
    view->hideAllColumns();
    for (const char* field : {"caption", "comment", "date"})
        view->setFieldHidden(QLatin1String(field), false);
    view->setSortingEnabled(true);
    // Every header and a date in full, also in the dialog's smallest size.
    view->setFieldShownInFull(QStringLiteral("date"), PLVTableView::widestDateText());
    view->setMinimumWidth(view->neededViewWidth());
    // The nested layouts take the list's new minimum in before the dialog's is taken from them.
    layout()->activate();
    setMinimumSize(minimumSize().expandedTo(minimumSizeHint()));

    // Stored widths win over the defaults, but are widened where a column needs more than was
    // stored.
    const QString widthsKey = view->columnWidthsKey();
    if (!widthsKey.isEmpty() && QSettings().contains(widthsKey)) {
        view->restoreColumnWidths();
        view->widenToNeededWidths();
    } else {
        // Without stored widths the two texts get shares of 35 and 65 percent. The date column is
        // at least 80 wide: a need of 72 gives 80, a need of 95 gives 95.
        view->setColumnWidthMode(QStringLiteral("caption"), PLVTableView::PercentWidth, 35);
        view->setColumnWidthMode(QStringLiteral("comment"), PLVTableView::PercentWidth, 65);
        view->setColumnWidthMode(QStringLiteral("date"), PLVTableView::FixedWidth,
                                 qMax(80, view->neededDateColumnWidth(QStringLiteral("date"))));
        view->fitColumnsPending = true;
    }

    if (photoInfoModel) {
        const QModelIndex captionCell =
            photoInfoModel->cellIndexByField(0, QStringLiteral("caption"));
        photoInfoModel->setSort(captionCell.column(), Qt::AscendingOrder);
        // Filter and order are both set by now, so this one reading brings the defect's photos
        // sorted by caption.
        photoInfoModel->select();
    }
    // Comes after the minimum sizes, which hold for the restored size too. With nothing stored the
    // value is an empty array, and Qt leaves the geometry as it is.
    restoreGeometry(QSettings().value(QLatin1String(GeometryKey)).toByteArray());
}

void PLVPhotoInfoDialog::showEvent(QShowEvent* event)
{
    // Before the base class, so that the dialog appears with its restored geometry and column set.
    init();
    QDialog::showEvent(event);
    clearPreview();
    if (photoInfoModel) {
        // An SQL model reads its rows in portions, and rowCount counts only those already read.
        photoInfoModel->fetchAll();
        if (photoInfoModel->rowCount() == 0) {
            shownImageId = 0;
        } else {
            ui.tvImageInfo->setRowFocus(0);
            ui.tvImageInfo->scrollTo(ui.tvImageInfo->currentIndex(),
                                     QAbstractItemView::PositionAtCenter);
            // Setting the focus may have loaded the first picture through rowChanged. loadPreview
            // adds to the preview without emptying it, so it is cleared before slotReselectRows
            // loads again.
            clearPreview();
            slotReselectRows(0, 1);
            ui.tvImageInfo->slotSetItemFocus(0, 1);
        }
    }
    updateEditorButton();
    fitColumnsToWidth();
}

void PLVPhotoInfoDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    fitColumnsToWidth();
}

// Shares the table's width among its columns and fits the preview. Runs at each showing and
// resizing and when the row numbers need another width.
void PLVPhotoInfoDialog::fitColumnsToWidth()
{
    PLVTableView* view = ui.tvImageInfo;
    // Until the table has been painted once, its widths say nothing about the final layout.
    if (!view->model() || !view->paintedOnce())
        return;
    // A stretched last section would be sized by Qt and not keep the width worked out below.
    view->horizontalHeader()->setStretchLastSection(false);
    QList<int> widths = view->columnWidths();
    // Nothing remembered yet: the present widths become the starting point.
    if (widths.isEmpty()) {
        view->storeColumnWidths();
        widths = view->columnWidths();
    }

    const int n = view->model()->columnCount();
    int sum = 0;
    // The remembered list may be shorter or longer than the model has columns, so only the common
    // part is added up. A sum of 0 leaves no proportions to share by.
    for (int c = 0; c < qMin(n, widths.size()); ++c)
        sum += widths.at(c);
    if (sum != 0) {
        // The scroll bar's room is left out even while it is hidden, so its appearance covers no
        // column. A table 600 wide with row numbers of 30 and a scroll bar of 16 leaves 552.
        const int available = view->width() - view->verticalHeader()->width()
                              - view->verticalScrollBar()->width() - 2;
        // The date keeps its width, never less than a date needs; the texts share the rest.
        const int date = photoInfoModel ? photoInfoModel->fieldIndex(QStringLiteral("date")) : -1;
        // Only a list with one width per column can be fitted.
        if (widths.size() == n)
            view->fitColumnWidths(widths, available,
                                  {{date, view->neededDateColumnWidth(QStringLiteral("date"))}});
        view->storeColumnWidths();
    }
    // The preview changes its size with the dialog too.
    if (!photo.isNull())
        ui.gvImage->fitInView(photo.rect(), Qt::KeepAspectRatio);
}

// Qt sends this signal for widths set by code as well. Only a change made while the mouse is
// pressed on the header is the user's own and is remembered here.
void PLVPhotoInfoDialog::saveResizedSizes(int, int, int)
{
    auto* header = qobject_cast<PLVHeaderView*>(ui.tvImageInfo->horizontalHeader());
    if (ui.tvImageInfo->model() && header && header->mousePressed)
        ui.tvImageInfo->storeColumnWidths();
}

// Adds the picture to whatever the preview already holds, so clearPreview belongs before it.
// Returns false when there is no picture; photo is then null and currentImageId keeps its value.
bool PLVPhotoInfoDialog::loadPreview(int imageId)
{
    photo = project ? project->image(imageId) : QPixmap();
    if (photo.isNull())
        return false;
    currentImageId = imageId;
    previewScene.addPixmap(photo);
    ui.gvImage->setSceneRect(photo.rect());
    ui.gvImage->fitInView(photo.rect(), Qt::KeepAspectRatio);
    return true;
}

void PLVPhotoInfoDialog::updateEditorButton()
{
    // An id of -1 means that no picture is loaded.
    ui.pbStartPhotoEditor->setEnabled(!photo.isNull() && currentImageId != -1);
}

// Returns 0 when there is no model or the field is empty; shownImageId uses 0 for no photo as
// well.
int PLVPhotoInfoDialog::imageIdOfRow(int row) const
{
    return photoInfoModel ? photoInfoModel->value(row, QStringLiteral("image_id")).toInt() : 0;
}

int PLVPhotoInfoDialog::rowOfImage(int imageId) const
{
    // The first matching row, or -1 when no row has this picture.
    return photoInfoModel
        ? photoInfoModel->rowsWithValue(QStringLiteral("image_id"), imageId).value(0, -1)
        : -1;
}

// Writes all pending edits and keeps selection and current cell on the same photos. Returns true
// as well when there is no model; on failure it shows the error, with function and line naming the
// caller. Row numbers and indexes taken before a successful call must not be used after it.
bool PLVPhotoInfoDialog::submitPhotos(const char* function, int line)
{
    // Everything pending is written now, so a storeCellEdits still waiting in the event queue
    // finds nothing to do.
    committedCell = QPersistentModelIndex();
    if (!photoInfoModel)
        return true;
    // Stays set until the method returns, the error message included, and is put back on every way
    // out.
    const QScopedValueRollback<bool> busy(writing, true);
    PLVTableView* view = ui.tvImageInfo;
    // Ids are noted before the write, because afterwards a row number may belong to another photo.
    const QList<int> selected = selectedPhotoIds();
    const QModelIndex current = view->currentIndex();
    const int currentId =
        current.isValid() ? photoInfoModel->value(current.row(), QStringLiteral("id")).toInt()
                          : -1;
    if (photoInfoModel->submitChanges(true)) {
        // The rows are read anew, in the order of a changed caption too: the same photos stay
        // selected and current.
        if (QItemSelectionModel* selection = view->selectionModel()) {
            selection->clearSelection();
            selectPhotos(selected);
            // Of the old index only the column is still used. The photo may no longer be in the
            // list, which gives -1 and leaves the current cell alone; NoUpdate keeps the selection
            // just restored.
            const int row = currentId >= 0 ? photoInfoModel->rowForId(currentId) : -1;
            if (row >= 0)
                selection->setCurrentIndex(photoInfoModel->index(row, current.column()),
                                           QItemSelectionModel::NoUpdate);
        }
        return true;
    }
    PLVHelper::showSqlError(photoInfoModel->lastError(), QStringLiteral("PLVPhotoInfoDialog"),
                            QLatin1String(function), line);
    return false;
}

// Runs from the event loop after a cell's editor has closed, and writes the edit that commitData
// has noted.
void PLVPhotoInfoDialog::storeCellEdits()
{
    // Taken and cleared at once, so that one commit leads to one write even if a message runs its
    // own event loop meanwhile.
    const QModelIndex cell = committedCell;
    committedCell = QPersistentModelIndex();
    // Only a cell left with something to write: an editor that closes unchanged tries no write
    // again.
    if (!photoInfoModel || !cell.isValid() || !photoInfoModel->isDirty(cell))
        return;
    PLVTableView* view = ui.tvImageInfo;
    // Reading the rows anew closes the editor of the cell that Tab went on to: it opens again.
    const bool editing = view->indexWidget(view->currentIndex()) != nullptr;
    // The current index is asked for again, since submitPhotos has set it to the photo's new row.
    // After a failed write the editor is not opened again.
    if (submitPhotos("storeCellEdits", __LINE__) && editing && view->currentIndex().isValid())
        view->edit(view->currentIndex());
}

// Needs a model. When the write fails the mark is still set in the model, and the caller has to
// take it back, as rotateImage does.
bool PLVPhotoInfoDialog::markPictureChanged(int row, const char* function, int line)
{
    photoInfoModel->setValue(row, QStringLiteral("velbrin_data_modified"), 1);
    return submitPhotos(function, line);
}

void PLVPhotoInfoDialog::rowChanged(const QModelIndex& current, const QModelIndex&)
{
    if (!current.isValid())
        return;
    const int id = imageIdOfRow(current.row());
    // Reading the rows anew also moves the current row, but the same picture is not loaded again.
    // This also means that a picture changed under the same id must be reloaded by the code that
    // changed it.
    if (id != shownImageId) {
        clearPreview();
        // Noted before loading, so that a picture that cannot be loaded is not tried again at each
        // signal.
        shownImageId = id;
        if (!loadPreview(id))
            return;
    }
    ui.pbStartPhotoEditor->setEnabled(true);
}

void PLVPhotoInfoDialog::on_tvImageInfo_clicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const int id = imageIdOfRow(index.row());
    // A click on another row has normally gone through rowChanged already and finds the same id
    // here. The picture is loaded only where table and preview differ.
    if (id != shownImageId) {
        clearPreview();
        shownImageId = id;
        loadPreview(id);
    }
}

// Leaves shownImageId as it is: callers set it themselves, or keep it when the same photo is
// loaded again.
void PLVPhotoInfoDialog::clearPreview()
{
    previewScene.clear();
    photo = QPixmap();
    currentImageId = -1;
    ui.pbStartPhotoEditor->setEnabled(false);
}

// Selects cnt rows from row on and previews the first of them: (3, 2) selects rows 3 and 4 and
// shows the photo of row 3.
void PLVPhotoInfoDialog::slotReselectRows(int row, int cnt)
{
    QItemSelectionModel* selection = ui.tvImageInfo->selectionModel();
    if (!selection || !photoInfoModel)
        return;
    for (int r = row; r < row + cnt; ++r) {
        // Any column would do here, as the Rows flag widens the selection to the whole row. Rows
        // past the end give an invalid cell and are passed over.
        const QModelIndex cell = photoInfoModel->index(r, 5);
        if (cell.isValid())
            selection->select(cell, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    const int id = imageIdOfRow(row);
    shownImageId = id;
    if (loadPreview(id))
        ui.pbStartPhotoEditor->setEnabled(true);
}

// Leaves the preview empty; slotReselectRows or the next change of row fills it.
void PLVPhotoInfoDialog::slotScroll2Row(int row, int)
{
    ui.tvImageInfo->setRowFocus(row);
    ui.tvImageInfo->scrollTo(ui.tvImageInfo->currentIndex(), QAbstractItemView::PositionAtCenter);
    clearPreview();
}

void PLVPhotoInfoDialog::on_pbAddImages_clicked()
{
    const QStringList files = selectOpenFileNames(
        this, tr("Fotos auswählen"), QString(),
        tr("Fotos (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)"), nullptr,
        QFileDialog::Options(), FileDialogPurpose::ImageAdd);
    // Cell edits are stored first: a photo that cannot be added reads the rows again.
    if (!photoInfoModel
        || (photoInfoModel->isDirty() && !submitPhotos("on_pbAddImages_clicked", __LINE__)))
        return;

    // From here on no way out may skip restoreCursor: a failed write leaves the loop with break,
    // not with return.
    PLVHelper::setWaitCursor();
    int lastId = -1;
    bool portraitSeen = false;
    for (const QString& path : files) {
        int imageId = -1;
        const int id = addPhoto(path, &imageId);
        // The files after a failed write would fail alike.
        if (id == NotWritten)
            break;
        if (id == NoPicture) {
            // The box must be answerable under the wait cursor.
            PLVHelper::restoreCursor();
            QMessageBox::critical(this, tr("Fehler Fotoimport"),
                                  tr("Das Foto %1 konnte nicht importiert werden.").arg(path),
                                  QMessageBox::Ok);
            PLVHelper::setWaitCursor();
            continue;
        }
        lastId = id;
        // One tall photo is enough for the hint after the loop, so further pictures are not read
        // back once it was found.
        if (!portraitSeen) {
            const QPixmap stored = project->image(imageId);
            // Measured on the picture as the project stores it. 3000 by 4000 gives 1.33 and stays
            // below the limit, 1080 by 1920 gives 1.78 and brings the hint. A null picture has
            // height and width 0 and fails the first test, which also prevents a division by zero.
            if (stored.height() > stored.width()
                && double(stored.height()) / stored.width() > PortraitRatioLimit)
                portraitSeen = true;
        }
    }

    // The photo added last becomes current; its row is looked up now, because each write has read
    // the rows anew.
    ui.tvImageInfo->setRowFocus(photoInfoModel->rowForId(lastId));
    if (ui.tvImageInfo->currentIndex().isValid())
        ui.tvImageInfo->scrollTo(ui.tvImageInfo->currentIndex(),
                                 QAbstractItemView::PositionAtCenter);
    updateEditorButton();
    PLVHelper::restoreCursor();

    // Shown after the wait cursor is gone and only once, however many tall photos were added.
    if (portraitSeen)
        QMessageBox::information(
            this, tr("Fotoimport"),
            tr("Bitte nehmen Sie nur dann Fotos im Hochformat auf, wenn das Motiv es nicht "
               "anders zulässt. Die beste Platzausnutzung im Bericht erreichen Sie mit Fotos im "
               "Querformat. Hochformate mit Seitenverhältnissen größer 4:3 können aus "
               "Platzgründen zugeschnitten werden."),
            QMessageBox::Ok);
}

// Adds one file as a photo of this defect. Returns the id of the new row, NoPicture when the file
// gave no picture, or NotWritten when the database refused; the caller goes on after the first and
// stops after the second. The picture's own id is returned through imageId.
int PLVPhotoInfoDialog::addPhoto(const QString& path, int* imageId)
{
    const QDateTime taken = readExifDateTimeOriginal(path);
    // Photos without a readable date of their own get the day their file was last changed.
    const QDate date = taken.isValid() ? taken.date() : QFileInfo(path).lastModified().date();
    // The picture and its row, or neither.
    PLVWriteUnit unit(project, {photoInfoModel}, QStringLiteral("PLVPhotoInfoDialog"),
                      QStringLiteral("on_pbAddImages_clicked"));
    *imageId = project->createImageFromFile(path);
    // Nothing was stored: the unit is rolled back on the way out.
    if (*imageId < 0)
        return NoPicture;
    // dirName returns the last part of a path, which for a file is its name: photos/a.jpg gives
    // a.jpg.
    const int row = project->appendPhotoInfo(defectId, date, QDir(path).dirName(), QString(),
                                             *imageId, -1);
    // Taken before the write, which reads the rows anew.
    const int id = row >= 0 ? photoInfoModel->value(row, QStringLiteral("id")).toInt() : -1;
    unit.submitAppended(photoInfoModel, row, __LINE__);
    // The id counts only once the whole unit is written; before that, picture and row can still be
    // rolled back.
    return unit.finish() ? id : NotWritten;
}

// Also reached by the Delete key, so an empty selection has to end quietly.
void PLVPhotoInfoDialog::on_pbRemoveImages_clicked()
{
    QItemSelectionModel* selection = ui.tvImageInfo->selectionModel();
    if (!selection || !photoInfoModel)
        return;
    QList<int> rows;
    for (const QModelIndex& index : selection->selectedRows(0)) {
        if (!rows.contains(index.row()))
            rows.append(index.row());
    }
    std::sort(rows.begin(), rows.end());
    const int n = rows.size();
    if (n == 0)
        return;
    // Ids, from the last row up: the writes below read the rows anew.
    QList<int> ids;
    // Selected rows 2, 5 and 7 give the ids of rows 7, 5 and 2.
    for (int i = n - 1; i >= 0; --i)
        ids.append(photoInfoModel->value(rows.at(i), QStringLiteral("id")).toInt());

    QMessageBox::StandardButton answer;
    if (n == 1)
        answer = QMessageBox::question(
            this, tr("Foto löschen"),
            tr("Sie haben 1 Foto zum Löschen ausgewählt.\nSoll dieses Foto tatsächlich gelöscht "
               "werden?"),
            QMessageBox::Ok | QMessageBox::Abort, QMessageBox::NoButton);
    else
        answer = QMessageBox::question(
            this, tr("Fotos löschen"),
            tr("Sie haben %1 Fotos zum Löschen ausgewählt.\nSollen diese Foto tatsächlich "
               "gelöscht werden?")
                .arg(n),
            QMessageBox::Ok | QMessageBox::Abort, QMessageBox::NoButton);
    // Cell edits are stored first: a removal that fails reads the rows again.
    if (answer != QMessageBox::Ok
        || (photoInfoModel->isDirty() && !submitPhotos("on_pbRemoveImages_clicked", __LINE__)))
        return;

    PLVHelper::setWaitCursor();
    PLVSqlTableModel* deletedModel = project->deletedVelbrinPhotoInfoModel();
    // The selected photos go together with their pictures, or none of them goes.
    PLVWriteUnit unit(project, {photoInfoModel, deletedModel},
                      QStringLiteral("PLVPhotoInfoDialog"),
                      QStringLiteral("on_pbRemoveImages_clicked"));
    for (const int id : qAsConst(ids)) {
        // Looked up for each photo, since the removals before it have moved the rows.
        const int row = photoInfoModel->rowForId(id);
        QSqlError error;
        // The picture goes first, while the row that names it can still be read.
        if (!project->deleteImage(imageIdOfRow(row), &error)) {
            unit.fail(error, __LINE__);
            break;
        }
        // A photo with a velbrin_id above 0 also leaves an entry in the model of deleted photos,
        // written in the same unit. Both ids are read before the row is removed.
        const int velbrinId = photoInfoModel->value(row, QStringLiteral("velbrin_id")).toInt();
        if (velbrinId > 0 && deletedModel) {
            project->appendDeletedVelbrinPhotoInfo(
                photoInfoModel->value(row, QStringLiteral("defect_id")).toInt(), velbrinId);
            if (!unit.submit(deletedModel, __LINE__))
                break;
        }
        if (!unit.removeRow(photoInfoModel, row, __LINE__))
            break;
    }
    // A break above has already failed the unit, so this returns false and none of the photos is
    // removed.
    const bool removed = unit.finish();

    clearPreview();
    // Forgotten so that rowChanged loads the photo again even if it is the one shown before.
    shownImageId = 0;
    if (!removed) {
        // The photos are all there: they stay selected.
        selection->clearSelection();
        // The ids run from the last row up, so the index returned for the last id is that of the
        // topmost photo.
        const QModelIndex first = selectPhotos(ids);
        selection->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        // Called directly, because Qt sends no signal when the current row has not changed.
        rowChanged(first, QModelIndex());
        PLVHelper::restoreCursor();
        return;
    }
    // Starts again at the first remaining photo, in the same steps as showEvent. With none left
    // there is no valid cell to select.
    ui.tvImageInfo->setRowFocus(0);
    ui.tvImageInfo->scrollTo(ui.tvImageInfo->currentIndex(), QAbstractItemView::PositionAtCenter);
    clearPreview();
    slotReselectRows(0, 1);
    ui.tvImageInfo->slotSetItemFocus(0, 1);
    PLVHelper::restoreCursor();
}

// Turns the shown picture clockwise by degrees, in the project and in the preview. Mark and
// picture are two separate writes, so each failure has to undo what came before it.
void PLVPhotoInfoDialog::rotateImage(int degrees)
{
    if (photo.isNull() || currentImageId == -1)
        return;
    // Taken now: writing the mark reads the rows anew, which may move the current row.
    const int id = currentImageId;
    // Quarter turns move whole pixels, so the fast mode loses nothing; 400 by 300 becomes 300 by
    // 400.
    const QPixmap turned = photo.transformed(QTransform().rotate(degrees), Qt::FastTransformation);
    // Marked first: a turned picture without the mark would be turned back by the next update
    // import.
    const QString mark = QStringLiteral("velbrin_data_modified");
    const int row = rowOfImage(id);
    // Kept to restore exactly this value, since the photo may have carried the mark already.
    const QVariant markBefore = row >= 0 ? photoInfoModel->value(row, mark) : QVariant();
    if (row >= 0 && !markPictureChanged(row, "rotateImage", __LINE__)) {
        photoInfoModel->setValue(row, mark, markBefore);
        return;
    }
    // A result of 0 means that the picture was stored.
    if (project->updateImage(id, turned, false) == 0) {
        g_projectModified = true;
    } else if (row >= 0) {
        // Not turned: nor changed.
        photoInfoModel->setValue(rowOfImage(id), mark, markBefore);
        // The mark is already in the database, so taking it back needs a second write. Its row is
        // looked up again, as the first write may have moved it.
        submitPhotos("rotateImage", __LINE__);
    }
    clearPreview();
    // clearPreview has set the id to -1. shownImageId needs no change, as the photo is still the
    // same.
    currentImageId = id;
    loadPreview(id);
    updateEditorButton();
}

void PLVPhotoInfoDialog::slot_rotateImageLeft()
{
    // Three quarter turns clockwise equal one to the left.
    rotateImage(270);
}

void PLVPhotoInfoDialog::slot_rotateImageRight()
{
    rotateImage(90);
}

void PLVPhotoInfoDialog::slot_flipImage()
{
    rotateImage(180);
}

void PLVPhotoInfoDialog::contextMenuEvent(QContextMenuEvent* event)
{
    // The table leaves the right button alone: the photo under the mouse becomes the current
    // one here, so that the menu turns that photo. Within a selection the selection stays.
    PLVTableView* view = ui.tvImageInfo;
    // indexAt expects viewport coordinates. The test against the viewport's rectangle keeps a
    // click on the header or the preview from hitting a row; a menu opened by keyboard keeps the
    // current photo.
    const QPoint at = view->viewport()->mapFromGlobal(event->globalPos());
    const QModelIndex index = event->reason() == QContextMenuEvent::Mouse
                                      && view->viewport()->rect().contains(at)
                                  ? view->indexAt(at)
                                  : QModelIndex();
    if (index.isValid() && view->selectionModel()) {
        QItemSelectionModel* selection = view->selectionModel();
        selection->setCurrentIndex(index, selection->isRowSelected(index.row(), QModelIndex())
                                              ? QItemSelectionModel::NoUpdate
                                              : QItemSelectionModel::ClearAndSelect
                                                    | QItemSelectionModel::Rows);
    }
    // Changing the current row has run rowChanged within the call, so photo is already the picture
    // of the clicked row.
    if (photo.isNull())
        return;
    QMenu menu(this);
    menu.addAction(tr("Bild um 90° nach links drehen"), this,
                   &PLVPhotoInfoDialog::slot_rotateImageLeft);
    menu.addAction(tr("Bild um 90° nach rechts drehen"), this,
                   &PLVPhotoInfoDialog::slot_rotateImageRight);
    menu.addAction(tr("Bild um 180° drehen"), this, &PLVPhotoInfoDialog::slot_flipImage);
    menu.exec(QCursor::pos());
    event->accept();
}

void PLVPhotoInfoDialog::on_pbImageSize_clicked()
{
    PLVSettingsImageSizeDialog dialog(PLVSettingsImageSizeDialog::PhotoSize, project, this);
    dialog.exec();
}

void PLVPhotoInfoDialog::on_pbStartPhotoEditor_clicked()
{
    if (photo.isNull() || currentImageId == -1)
        return;
    // Cell edits are stored first: the editor's OK writes the photo's row with its picture.
    if (photoInfoModel && photoInfoModel->isDirty()
        && !submitPhotos("on_pbStartPhotoEditor_clicked", __LINE__))
        return;
    // The editor works on its own copy, so cancelling it leaves the preview as it was.
    PLVPhotoEditor editor(project, currentImageId, photo.copy(), this);
    // The editor has stored the picture and marked the photo as changed.
    if (editor.exec() != QDialog::Accepted || !editor.imageChanged)
        return;
    // The picture has changed under the same id, which rowChanged would not notice, so it is
    // loaded again here.
    const int id = currentImageId;
    clearPreview();
    currentImageId = id;
    loadPreview(id);
    updateEditorButton();
}

// Writes what is pending and stores the geometry. With stayOnFailure a failed write returns false
// before anything else is done; without it the edits are dropped and the result is always true.
bool PLVPhotoInfoDialog::finishClosing(bool stayOnFailure)
{
    if (photoInfoModel && !submitPhotos("finishClosing", __LINE__)) {
        if (stayOnFailure)
            return false;
        // The way out while the project cannot be written: the failure was shown, and the
        // shared model holds nothing the table does not.
        photoInfoModel->revertAll();
    }
    // Back to the normal state first, so that the geometry stored is not that of a maximised or
    // minimised window.
    setWindowState(Qt::WindowNoState);
    QSettings().setValue(QLatin1String(GeometryKey), saveGeometry());
    if (photoInfoModel) {
        // All rows have to be read before they are counted, or photoCount would be too small for a
        // long list.
        photoInfoModel->fetchAll();
        photoCount = photoInfoModel->rowCount();
    }
    return true;
}

void PLVPhotoInfoDialog::on_pbClose_clicked()
{
    // The text of an open cell is stored too. Like OK of the defect editor: what could not be
    // written stays on screen, to be stored by the next try.
    ui.tvImageInfo->commitOpenEditor();
    // On failure the dialog stays open with the edits still in the table.
    if (!finishClosing(true))
        return;
    ui.tvImageInfo->saveColumnWidths();
    accept();
}

void PLVPhotoInfoDialog::closeEvent(QCloseEvent* event)
{
    ui.tvImageInfo->commitOpenEditor();
    // The window closes whether or not the write succeeded. QDialog's own handler is not called,
    // as it would go through reject and finish a second time.
    finishClosing(false);
    event->accept();
}

// Escape ends here. Edits already committed to the model are still written; if that fails they are
// dropped and the dialog closes.
void PLVPhotoInfoDialog::reject()
{
    finishClosing(false);
    QDialog::reject();
}

void PLVPhotoInfoDialog::keyPressEvent(QKeyEvent* event)
{
    // Not passed on: the removal asks for confirmation itself.
    if (event->key() == Qt::Key_Delete) {
        on_pbRemoveImages_clicked();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool PLVPhotoInfoDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != ui.gvImage)
        return QDialog::eventFilter(watched, event);
    // Each visit of the mouse allows the tooltip once more.
    if (event->type() == QEvent::Enter) {
        imageTooltipShown = false;
        return true;
    }
    if (event->type() == QEvent::ToolTip) {
        // A second request during the same visit hides the tooltip instead of showing it again.
        if (!imageTooltipShown && g_tooltipsActive) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                               PLVTooltips::instance()->text(90));
            imageTooltipShown = true;
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Ids outlast a sort or a write, which row numbers do not.
QList<int> PLVPhotoInfoDialog::selectedPhotoIds() const
{
    QList<int> ids;
    QItemSelectionModel* selection = ui.tvImageInfo->selectionModel();
    if (!selection || !photoInfoModel)
        return ids;
    for (const QModelIndex& index : selection->selectedRows(0))
        ids.append(photoInfoModel->value(index.row(), QStringLiteral("id")).toInt());
    return ids;
}

// Adds the photos to the selection without clearing it first; a caller that wants only these
// clears it beforehand. Ids no longer in the list are passed over. Returns the index of the last
// id, which is invalid for an empty list or when that photo is gone.
QModelIndex PLVPhotoInfoDialog::selectPhotos(const QList<int>& ids)
{
    QItemSelectionModel* selection = ui.tvImageInfo->selectionModel();
    QModelIndex last;
    for (int id : ids) {
        const QModelIndex index = photoInfoModel->cellIndexById(id, QStringLiteral("id"));
        if (index.isValid())
            selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        last = index;
    }
    return last;
}

void PLVPhotoInfoDialog::slotSaveSelectionBeforeSorting(int, Qt::SortOrder)
{
    // Noted before the write, which reads the rows anew.
    selectedIdsBeforeSorting = selectedPhotoIds();
    submitPhotos("slotSaveSelectionBeforeSorting", __LINE__);
}

void PLVPhotoInfoDialog::slotRestoreSelectionAfterSorting(int)
{
    if (selectedIdsBeforeSorting.isEmpty() || !ui.tvImageInfo->selectionModel()
        || !photoInfoModel)
        return;
    const QModelIndex last = selectPhotos(selectedIdsBeforeSorting);
    // EnsureVisible scrolls only as far as needed, and not at all when the row is already in view.
    if (last.isValid())
        ui.tvImageInfo->scrollTo(last, QAbstractItemView::EnsureVisible);
}

void PLVPhotoInfoDialog::setTooltips()
{
    // Each number selects a text from PLVTooltips; eventFilter uses 90 for the preview as well.
    // The switch for tooltips is read here when the texts are set, but in eventFilter at each
    // request.
    const QList<QPair<QWidget*, int>> widgets = {
        {ui.tvImageInfo, 89},    {ui.gvImage, 90},          {ui.pbAddImages, 91},
        {ui.pbRemoveImages, 92}, {ui.pbStartPhotoEditor, 93}, {ui.pbImageSize, 94},
        {ui.pbClose, 95},
    };
    for (const auto& widget : widgets)
        widget.first->setToolTip(
            g_tooltipsActive ? PLVTooltips::instance()->text(widget.second) : QString());
}
