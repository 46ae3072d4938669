#pragma once

#include "PLVEditingView.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QModelIndex>
#include <QPointer>
#include <QTableView>

#include <functional>

class QLabel;
class QToolButton;
class PLVItemDelegate;
class PLVSqlTableModel;

// The one table widget of the program (the defect list and the lists of statuses, companies,
// photos and plans) over a project table model, directly or behind a proxy: add, delete and
// copy buttons at the top of the vertical scroll bar with the delete rules of each table, a
// hint on empty tables, column widths by rules and remembered per table, the model's item
// delegate, the selection kept over a submission, and an open cell edit ended before a sort.
// Adding and copying are left to the owner (signals). GUI thread only.
class PLVTableView : public PLVEditingView<QTableView>
{
    Q_OBJECT
public:
    enum ColumnWidthMode { FixedWidth = 0, MinimumWidth = 1, PercentWidth = 2 };

    explicit PLVTableView(QWidget* parent = nullptr);
    ~PLVTableView() override;

    void setModel(QAbstractItemModel* model) override;
    // The model itself or the source of a proxy model when it is a project table model.
    PLVSqlTableModel* projectTableModel() const;

    void setAddButtonVisible(bool visible);
    void setDeleteButtonVisible(bool visible);
    void setCopyButtonVisible(bool visible);

    void hideAllColumns();
    void setFieldHidden(QString field, bool hide);
    void setColumnWidthMode(const QString& field, int mode, int value);
    void clearColumnWidthModes();
    void fitColumns();
    // When set, the percent columns keep their shares whenever the view's width changes after
    // a fit: they share what the other columns take less, in the proportion they have (which a
    // hand resize of one of them changes). Off by default.
    void setKeepPercentShares(bool keep) { m_keepPercentShares = keep; }
    // The width a column needs to show its header text beside the sort indicator, and a cell
    // with that text, in full in this view's fonts.
    int neededColumnWidth(int column, const QString& cellText = QString()) const;
    // The field's cells are shown in full: the column is never made narrower than the widest
    // of sample and the model's texts in it (no sample: the model's texts). Until the next
    // model.
    void setFieldShownInFull(const QString& field, const QString& sample = QString());
    // What a column needs in this view's fonts: its header text and, for a field shown in full,
    // its cells. The least width the fits of this view and of the dialogs give a column.
    int neededWidth(int column) const;
    // The width this view needs to give every shown column what it needs, beside its row
    // numbers (as for a first row while there is none) and its vertical scroll bar.
    int neededViewWidth() const;
    // Widens every shown column that is narrower than it needs, as stored widths of another
    // language or font may be; the table scrolls when they no longer fit.
    void widenToNeededWidths();
    // A date as wide as any in the language's date format: the cell text for date columns.
    static QString widestDateText();
    // What the column of a date field needs for its header and a date of the language.
    int neededDateColumnWidth(const QString& field) const;
    // The width a table view needs to show columns of this total width beside its row numbers
    // and its vertical scroll bar, as the fits of this class and of the dialogs share it out.
    static int viewWidthForColumns(const QTableView* view, int columnsWidth);
    // Fits the visible columns into available pixels: a column of kept keeps its width of
    // widths but not less than its value in kept; the other columns share what is left in the
    // proportion of their widths. No column gets less than it needs (neededWidth); when they
    // need more than there is, the table scrolls. Sets the widths and returns them; hidden
    // columns as given.
    QList<int> fitColumnWidths(QList<int> widths, int available, const QMap<int, int>& kept);
    // Whether a column was resized since the last fit or model other than by the view itself
    // (a stretch of the last section, showing or hiding a column do not count).
    bool columnsResizedSinceFit() const { return m_resizedSinceFit; }

    // The widths list: one width per model column, 0 for a hidden one.
    void storeColumnWidths();
    QList<int> columnWidths() const { return m_columnWidths; }
    void setColumnWidths(QList<int> widths);
    void applyColumnWidths();
    void restoreColumnWidths();
    // Whether the settings hold a width list for this table with one width per model column;
    // a list of another length (an older table layout) does not count.
    bool hasStoredColumnWidths() const;
    void saveColumnWidths();
    QString columnWidthsKey() const;

    // commitOpenEditor() (PLVEditingView) serves the ways out of a dialog that store the list's
    // edits, and a sort, which reads the rows anew.
    // Run by a press on the header of this view while it sorts, after an open editor was
    // committed and before the header may sort: the owner writes the list's pending edits.
    // False (they could not be written, and a sort would read them away) takes the press, so
    // that nothing sorts. Unset, the press goes on.
    void setStoreBeforeSort(const std::function<bool()>& store) { m_storeBeforeSort = store; }

    // Makes the row current and selected without opening an editor; takes the keyboard focus.
    void setRowFocus(int row);
    // False until the view has been painted once.
    bool paintedOnce() const { return firstPaintDone; }

    // When set, the next paint fits the columns by their modes and clears it.
    bool fitColumnsPending = false;

    static const char* const DefectLongWidthsKey;
    static const char* const DefectShortWidthsKey;
    static const char* const ColumnWidthsKeyPattern;

signals:
    void mouseClickOnStatusColorField(QModelIndex index);
    // The row numbers appeared, went or changed their width (a row more may add a digit): the
    // columns have that much less or more room.
    void rowHeaderWidthChanged();
    void signalAddButtonClicked();
    void signalDeleteButtonClicked();
    void signalCopyButtonClicked();

public slots:
    void slotAddButtonClicked();
    void slotDeleteButtonClicked();
    void slotCopyButtonClicked();
    void slotHideMsgLabel();
    void slotSetItemFocus(int row, int col);
    void slotStoreSelection();
    void slotResetSelection();
    bool eventFilter(QObject* obj, QEvent* event) override;

protected:
    void showEvent(QShowEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void updateGeometries() override;

private:
    QToolButton* createButton(const char* name, const QString& icon, int helpId);
    void focusRow(int row);
    void updateHint();
    // Makes the row of the project model current, through a proxy the view may show it by.
    void focusProjectRow(int row);
    // Row numbers only beside rows: shown when the model has rows, hidden when it has none.
    void updateRowHeader();
    // The width the fit shares out: the view less its scroll bar, its row numbers and a margin.
    int availableWidth() const;
    int lastVisibleColumn() const;
    // The width a fit gives a column that is no percent column: its fixed width or the
    // header's smallest section.
    int modeWidth(int column) const;
    // What a fit gives a column at the least: what it needs, and the header's smallest section.
    int leastWidth(int column) const;
    void fitPercentColumns();
    void sharePercentColumns(int available);
    // Of the column's texts in the rows from firstRow to lastRow and widest, the widest.
    QString widestText(int column, int firstRow, int lastRow, QString widest) const;
    // Widens the columns shown in full that the texts of the changed cells no longer fit.
    void showNewTextsInFull(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void setPercentWidths(int left);
    void noteColumnResize(int column, int oldSize, int newSize);

    QToolButton* addButton;
    QToolButton* deleteButton;
    QToolButton* copyButton;
    QLabel* hintLabel;
    QList<int> storedSelectedRows;
    // A plain index: only its row and column are read again, after the submission has reset
    // the model (a persistent index would not survive that).
    QModelIndex storedCurrentIndex;
    bool focusing = false;
    bool firstPaintDone = false;
    QList<int> m_columnWidths;
    QMap<int, QPair<int, int>> columnWidthModes;
    // The delegate made for this view; it belongs to its model, but only this view uses it.
    QPointer<PLVItemDelegate> m_delegate;
    QPointer<PLVSqlTableModel> m_connectedModel;
    QList<QMetaObject::Connection> m_modelConnections;
    // The percent columns' shares (percent of the width left to them) as of the last fit or
    // hand resize, and the available width they were last fitted to (-1: not fitted).
    QMap<int, double> m_percentShares;
    int m_sharesFittedTo = -1;
    bool m_keepPercentShares = false;
    // Columns shown in full, with their sample cell texts.
    QMap<int, QString> m_shownInFull;
    // The row numbers' width as of the last layout.
    int m_rowHeaderWidth = 0;
    // True while the view sets column widths itself.
    bool m_fitting = false;
    std::function<bool()> m_storeBeforeSort;
    bool m_resizedSinceFit = false;
};
