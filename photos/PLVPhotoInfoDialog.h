#pragma once

#include "ui_PLVPhotoInfoDialog.h"

#include <QDateTime>
#include <QDialog>
#include <QGraphicsScene>
#include <QList>
#include <QModelIndex>
#include <QPixmap>

class PLVProject;
class PLVSqlTableModel;

// The photos of one defect: the defect's rows of the shared photo model beside a preview of the
// current photo, with adding from picture files, removing, turning and the photo editor. Every
// change is written at once through the project; the dialog keeps no copy of the rows. The
// defect filter and sort order it sets stay on the shared model. GUI thread only.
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
    // What every way of closing shares: normal window state, geometry, model submitted and
    // photoCount set.
    void finishClosing();
    int imageIdOfRow(int row) const;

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
};
