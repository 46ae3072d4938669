#pragma once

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
    bool submitChanges(bool notifyViews = true);
    void suspendSignals() { blockSignals(true); }
    void resumeSignals() { blockSignals(false); }

    // Set by the id drawing when no safe id could be had for the row being inserted; the
    // insertion is then undone and fails.
    void setIdGenerationFailed() { m_idGenerationFailed = true; }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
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

    QObject* m_project;
    QMap<int, int> m_columnTypes;
    QMap<int, int> m_displayKinds;
    QMap<int, int> m_backgroundKinds;
    QMap<int, QString> m_fieldNames;
    bool m_idGenerationFailed = false;
};
