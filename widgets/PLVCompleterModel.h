#pragma once

#include <QAbstractTableModel>
#include <QList>

class PLVCompleterInfo;

// The table of stored suggestion lists in the list editor: column 0 names the list
// ("table - field"), column 1 switches it on and off. Every column answers SortRole with the
// table name. Does not own the infos.
class PLVCompleterModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { FieldColumn = 0, ActiveColumn = 1 };
    static const int SortRole = Qt::UserRole + 1;

    PLVCompleterModel(QList<PLVCompleterInfo*> infos, QObject* parent);

    const QList<PLVCompleterInfo*>& infos() const { return m_infos; }
    void setAllEnabled(bool enabled);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value,
                 int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QList<PLVCompleterInfo*> m_infos;
};
