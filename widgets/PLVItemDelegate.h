#pragma once

#include <QMap>
#include <QStyledItemDelegate>

class QSqlTableModel;
class PLVSqlTableModel;

// The cell editor factory and cell painter of the lists of project tables: one editor type per
// column decides which editor a cell gets, how it is filled and written back, and which edits
// mark the project or the row as changed. Columns without a type, and models that are no
// project table model (directly or behind a proxy), get the standard editor and painting.
// Made by PLVSqlTableModel::createItemDelegate and owned by that model; GUI thread only.
class PLVItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum EditorType {
        LineEditor = 1,
        CompleterEditor = 2,
        SpellCheckEditor = 3,
        DateEditor = 4,
        PhotoCountCell = 5,
        CompanyFieldEditor = 6,
        VelbrinDateEditor = 7,
        VelbrinFieldEditor = 8,
        HighlightedCell = 9
    };

    explicit PLVItemDelegate(QObject* parent = nullptr);

    void setColumnEditorType(int column, int type);
    void setFieldEditorType(const QSqlTableModel* model, const QString& field, int type);
    // The type of a column; 0 when it has none.
    int editorType(int column) const { return editorTypes.value(column, 0); }

    // The project table model of a model: the model itself or the source of a proxy model.
    static PLVSqlTableModel* projectTableModel(const QAbstractItemModel* model);
    // The row of a view's index in the project table model behind it; -1 when there is none.
    static int sourceRow(const QModelIndex& index);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

public slots:
    void slotCommitAndCloseEditor();

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;

private:
    // The editor type that applies to an index; 0 for the standard handling.
    int typeFor(const QModelIndex& index) const;
    void paintPhotoCount(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const;

    QMap<int, int> editorTypes;
};
