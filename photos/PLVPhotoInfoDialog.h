#pragma once

#include "ui_PLVPhotoInfoDialog.h"

#include <QDateTime>
#include <QDialog>
#include <QGraphicsScene>
#include <QList>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPixmap>

class PLVProject;
class PLVSqlTableModel;

// The photos of one defect: the defect's rows of the shared photo model beside a preview of the
// current photo, with adding from picture files, removing, turning and the photo editor. Every
// change is written at once through the project; the dialog keeps no copy of the rows. A photo
// is added, and the selected photos are removed, with their pictures in one unit (see
// PLVWriteUnit). The defect filter and sort order it sets stay on the shared model. GUI thread
// only.
class PLVPhotoInfoDialog : public QDialog
{
    Q_OBJECT
public:
    PLVPhotoInfoDialog(PLVProject* project, int defectId, QWidget* parent = nullptr);

    // Columns, sorting, widths and geometry; run once before exec() (showing the dialog runs
    // it when the caller has not).
    void init();

    // The number of the defect's photo rows; set by each way of closing the dialog.
    int photoCount = 0;

    static QDateTime readExifDateTimeOriginal(const QString& filePath);

    static const char* const GeometryKey;

public slots:
    void rowChanged(const QModelIndex& current, const QModelIndex& previous);
    void slotSaveSelectionBeforeSorting(int logicalIndex, Qt::SortOrder order);
    void slotRestoreSelectionAfterSorting(int logicalIndex);
    void saveResizedSizes(int logicalIndex, int oldSize, int newSize);
    void slotScroll2Row(int row, int col);
    void slotReselectRows(int row, int cnt);
    void slot_rotateImageLeft();
    void slot_rotateImageRight();
    void slot_flipImage();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private slots:
    void on_pbAddImages_clicked();
    void on_pbRemoveImages_clicked();
    void on_pbClose_clicked();
    void on_tvImageInfo_clicked(const QModelIndex& index);
    void on_pbStartPhotoEditor_clicked();
    void on_pbImageSize_clicked();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void clearPreview();
    void fitColumnsToWidth();
    void setTooltips();
    // Loads the stored picture into the preview; false when it cannot be decoded.
    bool loadPreview(int imageId);
    void updateEditorButton();
    void rotateImage(int degrees);
    // What every way of closing shares: model written, normal window state, geometry and
    // photoCount set. When the model cannot be written: false with nothing changed when
    // stayOnFailure, else its edits are dropped.
    bool finishClosing(bool stayOnFailure);
    // Stores the picture file with its photo row, both or neither. The new photo id with the
    // picture's id in *imageId; NoPicture when the file could not be stored (the caller tells
    // so), NotWritten when the row could not be written (told).
    enum { NoPicture = -1, NotWritten = -2 };
    int addPhoto(const QString& path, int* imageId);
    int imageIdOfRow(int row) const;
    int rowOfImage(int imageId) const;
    QList<int> selectedPhotoIds() const;
    // Adds the rows of these photos to the selection; the index of the last one.
    QModelIndex selectPhotos(const QList<int>& ids);
    // Writes the photo model. A failure is shown as the database reports it, and the changes
    // stay pending in the model, so that the next write stores them.
    bool submitPhotos(const char* function, int line);
    // Writes what a cell editor handed to the model, once the editor has closed.
    void storeCellEdits();
    // Marks the photo of that row as changed by the user, as its caption or date, so that the
    // update import keeps its picture; false when the mark could not be written (it stays
    // pending).
    bool markPictureChanged(int row, const char* function, int line);

    Ui::PLVPhotoInfoDialogClass ui;
    PLVProject* project;
    int defectId;
    PLVSqlTableModel* photoInfoModel;
    QGraphicsScene previewScene;
    int shownImageId = 0;
    QPixmap photo;
    int currentImageId = -1;
    bool imageTooltipShown = false;
    QList<int> selectedIdsBeforeSorting;
    bool initDone = false;
    // The cell whose editor handed its value to the model since the last write.
    QPersistentModelIndex committedCell;
    bool writing = false;
};
