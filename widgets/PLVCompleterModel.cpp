/*
 * Presents a list of info objects as a two-column table and writes the check box of the second
 * column straight back into them. The model keeps no copy of their state: data() asks the info on
 * each call, and views learn of a change through the dataChanged signal that setData() and
 * setAllEnabled() emit. A row number is simply the position in the list handed to the constructor;
 * no method here alters that list, so no row insertion or removal is ever announced.
 */
#include "PLVCompleterModel.h"

#include "PLVCompleterInfo.h"

PLVCompleterModel::PLVCompleterModel(QList<PLVCompleterInfo*> infos, QObject* parent)
    : QAbstractTableModel(parent), m_infos(infos)
{
}

void PLVCompleterModel::setAllEnabled(bool enabled)
{
    for (int row = 0; row < m_infos.size(); ++row) {
        // Rows already in the wanted state are skipped, so listeners hear of real changes only:
        // with three lists, one of them off, switching all on emits a single signal.
        if (m_infos.at(row)->isEnabled() == enabled)
            continue;
        m_infos.at(row)->setEnabled(enabled);
        const QModelIndex cell = index(row, ActiveColumn);
        emit dataChanged(cell, cell);
    }
}

int PLVCompleterModel::rowCount(const QModelIndex& parent) const
{
    // A cell has no children; without the zero for a valid parent a view could take the table for
    // an endless tree.
    return parent.isValid() ? 0 : m_infos.size();
}

int PLVCompleterModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant PLVCompleterModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_infos.size())
        return QVariant();
    const PLVCompleterInfo* info = m_infos.at(index.row());
    // Answered before the column is looked at, so sorting by either column orders the rows by
    // table.
    if (role == SortRole)
        return info->tableName();
    if (index.column() == FieldColumn && role == Qt::DisplayRole) {
        if (info->isSimple())
            return QStringLiteral("%1").arg(info->tableName());
        return QStringLiteral("%1 - %2").arg(info->tableName(), info->fieldName());
    }
    if (index.column() == ActiveColumn && role == Qt::CheckStateRole)
        return info->isEnabled() ? Qt::Checked : Qt::Unchecked;
    return QVariant();
}

bool PLVCompleterModel::setData(const QModelIndex& index, const QVariant& value, int)
{
    if (!index.isValid() || index.column() != ActiveColumn || index.row() >= m_infos.size())
        return false;
    // A check box hands over Qt::Checked (2) or Qt::Unchecked (0).
    m_infos.at(index.row())->setEnabled(value.toBool());
    emit dataChanged(index, index);
    return true;
}

QVariant PLVCompleterModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case FieldColumn: return tr("Feld");
    case ActiveColumn: return tr("Aktiv");
    default: return QVariant();
    }
}

Qt::ItemFlags PLVCompleterModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // Without this flag Qt's standard delegate ignores clicks on the box, and setData() would not
    // be reached from it.
    if (index.column() == ActiveColumn)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}
