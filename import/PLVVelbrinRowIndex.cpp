/*
 * Finds the rows that carry a key by filling a hash from column value to row numbers in one pass
 * over the model, then answering later calls from that hash. The hash serves one pair of model and
 * column at a time, and signals of that model empty it as soon as row numbers may have shifted.
 */
#include "PLVVelbrinRowIndex.h"

#include "PLVSqlTableModel.h"
#include "PLVVelbrinDataImport.h"

#include <QSqlQuery>

PLVVelbrinRowIndex::PLVVelbrinRowIndex(PLVVelbrinDataImport* engine)
    : QObject(engine), m_engine(engine)
{
}

void PLVVelbrinRowIndex::invalidate()
{
    m_valid = false;
    m_rows.clear();
}

QList<int> PLVVelbrinRowIndex::rows(PLVSqlTableModel* model, const QString& filter,
                                    const QString& column, int key)
{
    if (model != m_model || column != m_column) {
        // Without this disconnect the former model would go on clearing an index that no longer
        // describes it.
        if (m_model)
            disconnect(m_model, nullptr, this, nullptr);
        m_model = model;
        m_column = column;
        invalidate();
        connect(model, &QAbstractItemModel::modelReset, this, &PLVVelbrinRowIndex::invalidate);
        connect(model, &QAbstractItemModel::layoutChanged, this,
                &PLVVelbrinRowIndex::invalidate);
        connect(model, &QAbstractItemModel::rowsInserted, this, &PLVVelbrinRowIndex::invalidate);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &PLVVelbrinRowIndex::invalidate);
    }
    if (model->filter() != filter || !model->query().isActive()) {
        invalidate();
        if (!m_engine->selectDiaryRows(model, filter))
            return QList<int>();
    }
    // Rows not fetched yet come in now (and drop an index built without them).
    model->fetchAll();
    // With the column values 7, 9, 7 the hash becomes 7 to (0, 2) and 9 to (1); key 8 yields an
    // empty list.
    if (!m_valid) {
        const int columnIndex = model->fieldIndex(column);
        for (int row = 0; row < model->rowCount(); ++row)
            m_rows[model->data(model->index(row, columnIndex), Qt::EditRole).toInt()] << row;
        m_valid = true;
    }
    return m_rows.value(key);
}
