#include "PLVCompleterStringListModel.h"

PLVCompleterStringListModel::PLVCompleterStringListModel(const QStringList& texts,
                                                         QObject* parent)
    : QStringListModel(texts, parent)
{
    connect(this, &QAbstractItemModel::dataChanged, this,
            &PLVCompleterStringListModel::slotDataChanged);
    // Dragging an entry to another place may move the row without changing any data.
    connect(this, &QAbstractItemModel::rowsMoved, this,
            &PLVCompleterStringListModel::slotDataChanged);
}

void PLVCompleterStringListModel::slotDataChanged()
{
    m_changed = true;
}
