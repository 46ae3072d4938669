#pragma once

#include "ui_PLVStatusDialog.h"

#include <QDialog>
#include <QModelIndex>

class PLVProject;
class PLVSqlTableModel;

// The status catalogue of the open project: rename and recolour statuses, add and remove user
// statuses, restore the eight default statuses. Works directly on the project's shared status
// model (and the defect model for removals); keeps no copy of the data. Built on the stack by
// its command and run modally; GUI thread only.
class PLVStatusDialog : public QDialog
{
    Q_OBJECT
public:
    // The dialog's saved geometry (QWidget::saveGeometry bytes).
    static const char* const GeometryKey;

    PLVStatusDialog(PLVProject* project, QWidget* parent = nullptr);
    ~PLVStatusDialog() override;

    // Columns, sorting, widths and geometry; called once before exec.
    void prepareTable();
    void fitColumnsToWidth();
    void setTooltips();

public slots:
    void reject() override;

private slots:
    void on_pbDefaultStatus_clicked();
    void on_pbRemoveUserStatus_clicked();
    void on_pbClose_clicked();
    void slotAddStatus();
    void slotColorEditor(QModelIndex index);
    void slotSaveSelectionBeforeSorting(int logicalIndex, Qt::SortOrder order);
    void slotRestoreSelectionAfterSorting(int logicalIndex);
    void saveResizedSizes(int logicalIndex, int oldSize, int newSize);
    void slotScroll2Row(int row, int col);
    void slotReselectRows(int row, int count);

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // What closing by the window's close button or by Escape does: geometry stored, pending
    // names and colours submitted (dropped after the message when they cannot be), window
    // state normal.
    void storeOnClose();
    // Writes the model; a failure is shown as the database reports it, and the changes stay
    // pending.
    bool submit(PLVSqlTableModel* model, const char* function, int line);
    void focusFirstRow();

    Ui::PLVStatusDialogClass ui;
    PLVProject* project;
    PLVSqlTableModel* statusModel;
    int selectedStatusId = -1;
    bool tableTooltipShown = false;
};
