#pragma once

#include "PLVRowIndex.h"

#include <QHash>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlTableModel>
#include <QVariant>

class QAbstractItemView;
class PLVItemDelegate;

// The table model through which the program reads and writes the rows of a project table:
// cells are addressed by row and field name or by the row's id, and each column knows its value
// type, how it is shown and how its background is painted. Owned by its project (QObject
// parent); must not outlive the connection it was given. GUI thread only.
//
// Look-ups by id and by the value of a column go through row indexes kept current over
// insertions, removals, reverts, selects and sorts, so they cost the same for 100 rows as for
// 50,000; with manual submission the row count does not walk the pending rows either.
class PLVSqlTableModel : public QSqlTableModel
{
    Q_OBJECT
public:
    // How a column is shown for Qt::DisplayRole.
    enum DisplayKind {
        CompanyIdDisplay = 1,
        EmptyDisplay = 2,
        HtmlTextDisplay = 3,
        DateDisplay = 4,
        StatusIdDisplay = 5,
        StatusTypeDisplay = 6,
        ColorDisplay = 7,
        PlanInfoIdDisplay = 8,
        CheckBoxDisplay = 9
    };
    // How a column's background is painted: the cell's text is a colour name.
    enum BackgroundKind { ColorBackground = 1 };

    PLVSqlTableModel(int tableId, QObject* project, QSqlDatabase db);
    ~PLVSqlTableModel() override;

    static QString tableDisplayName(int tableId);
    QObject* project() const { return m_project; }

    void setColumnType(const QString& field, QVariant::Type type);
    void setDisplayKind(const QString& field, int kind);
    void setBackgroundKind(const QString& field, int kind);
    bool setHeader(const QString& field, Qt::Orientation orientation, const QVariant& title,
                   int role);
    // The registered type of a column, QVariant::Invalid when none.
    QVariant::Type columnType(int column) const;

    QModelIndex cellIndex(int row, int column) const;
    QModelIndex cellIndexByField(int row, const QString& field) const;
    QModelIndex cellIndexById(int id, const QString& field);
    int rowForId(int id);
    // The rows whose field holds value (read as an integer, NULL as 0), in model order.
    QList<int> rowsWithValue(const QString& field, int value);
    // The column of a field, -1 when the table has none; resolved once per field.
    int columnOf(const QString& field) const;
    // Whether the row is removed but not yet submitted: Qt keeps such rows in the model until
    // the submit, and readers must treat them as gone.
    bool isRowRemoved(int row) const;
    QVariant value(int row, const QString& field, int role = Qt::EditRole) const;
    QVariant valueById(int id, const QString& field, int role = Qt::EditRole);
    bool setValue(int row, const QString& field, const QVariant& value, int role = Qt::EditRole);
    bool setValueById(int id, const QString& field, const QVariant& value,
                      int role = Qt::EditRole);
    void fetchAll();
    int maxPos();

    int appendRecord(const QHash<QString, QVariant>& values);
    bool insertRecordAt(int row, const QHash<QString, QVariant>& values);
    // Writes every pending change (submitAll). False when the table would not take them: what
    // failed stays pending, and the caller tells the user and keeps it for another try or undoes
    // it.
    [[nodiscard]] bool submitChanges(bool notifyViews = true);
    void suspendSignals() { blockSignals(true); }
    void resumeSignals() { blockSignals(false); }

    // Set by the id drawing when no safe id could be had for the row being inserted; the
    // insertion is then undone and fails.
    void setIdGenerationFailed() { m_idGenerationFailed = true; }

    // Whether the rows the model read from its table are still those in the table: nothing has
    // written to the table since, neither this model's own failed submission nor anyone else
    // (see PLVTableWrites). Pending changes do not count: they are not in
    // the table either.
    bool isInStepWithTable() const;
    // Takes over the rows that previous, a model of the same table whose rows are in step with
    // it and all read, has read, instead of reading the table again: used when the project's
    // models are made anew after a save, whose copy changes nothing in the tables. The rows
    // keep the order previous had them in, and so does the model's sort. A new row starts
    // from the table's empty record, as after a select. Previous's query stays usable for
    // what the model asks of it after its connection was closed and opened again: its rows
    // are all in its cache, and any later select replaces it. False, with nothing taken,
    // when previous read with another filter or order, has not read every row, or its rows
    // cannot be had exactly; the caller then reads the table.
    bool takeOverRows(PLVSqlTableModel* previous);
    void setSort(int column, Qt::SortOrder order);
    // The sort last set; column -1 for none.
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    bool select() override;
    void clear() override;
    void revertRow(int row) override;
    void fetchMore(const QModelIndex& parent = QModelIndex()) override;
    // Sorting by the order the rows already stand in reads nothing again.
    void sort(int column, Qt::SortOrder order) override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Removes the rows and, with submit, writes every pending change; false when the rows
    // cannot be removed or, with submit, the changes cannot be written (they stay pending).
    virtual bool removeRowsAndSubmit(int row, int count, const QModelIndex& parent, bool submit);

    // A new item delegate with the editor type of each column of this table; owned by the
    // model. The view is the one that will show the model.
    PLVItemDelegate* createItemDelegate(QAbstractItemView* view, int);

    const int tableId;

signals:
    void update_header();
    void setItemFocus(int row, int col);
    void setItemFocus(QModelIndex index);
    void reselectRows(int row, int cnt);
    void beforeSubmit();
    void afterSubmit();

private:
    QVariant convertForRead(int column, const QVariant& value) const;
    QVariant convertForWrite(int column, const QVariant& value) const;
    QString displayText(const QModelIndex& index, int kind) const;
    QVariant thumbnailToolTip(const QModelIndex& index) const;
    int keyAt(int row, int column) const;
    PLVRowIndex& rowIndex(int column);
    void invalidateIndexes();
    void rowsAppended(int first, int last);
    void applyKeyChange();
    qint64 tableWrites() const;

    QObject* m_project;
    QMap<int, int> m_columnTypes;
    QMap<int, int> m_displayKinds;
    QMap<int, int> m_backgroundKinds;
    QMap<int, QString> m_fieldNames;
    bool m_idGenerationFailed = false;

    // Column -> rows by the column's value; built on first use.
    QHash<int, PLVRowIndex> m_indexes;
    mutable QHash<QString, int> m_fieldColumns;
    // Rows inserted and not yet submitted; with manual submission the base walks all of them
    // for every row count.
    int m_pendingInserts = 0;
    // Rows being inserted or removed that the count takes in once the base tells the views.
    int m_uncountedInserts = 0;
    bool m_pendingRemoval = false;
    // Set while this model changes its own rows: its index upkeep is done by the change itself.
    int m_ownChange = 0;
    // First row of an append in progress, -1 when none.
    int m_appendRow = -1;
    // An indexed cell being written and the key it held.
    struct KeyChange
    {
        int row = -1;
        int column = -1;
        int oldKey = 0;
    };
    KeyChange m_keyChange;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    // The table's write counter and the order of the rows when they were read; -1 when
    // unknown.
    qint64 m_readAtWrites = -1;
    QString m_readOrderBy;
};
