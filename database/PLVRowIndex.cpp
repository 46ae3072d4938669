/*
 * Keeps a multihash from key to row number. build() fills it and sets the valid flag; until then
 * add(), remove() and move() change nothing and lookups find no row.
 */
#include "PLVRowIndex.h"

#include <algorithm>

void PLVRowIndex::invalidate()
{
    m_rows.clear();
    m_valid = false;
}

void PLVRowIndex::build(int rowCount, const std::function<int(int row)>& keyOfRow)
{
    m_rows.clear();
    m_rows.reserve(rowCount);
    for (int row = 0; row < rowCount; ++row)
        m_rows.insert(keyOfRow(row), row);
    m_valid = true;
}

void PLVRowIndex::add(int key, int row)
{
    if (m_valid)
        m_rows.insert(key, row);
}

void PLVRowIndex::remove(int key, int row)
{
    if (m_valid)
        m_rows.remove(key, row);
}

void PLVRowIndex::move(int row, int oldKey, int newKey)
{
    if (!m_valid || oldKey == newKey)
        return;
    m_rows.remove(oldKey, row);
    m_rows.insert(newKey, row);
}

int PLVRowIndex::firstRow(int key) const
{
    int first = -1;
    // Equal keys lie side by side in a QMultiHash but in no row order, so the run is walked for
    // its minimum: rows 9 and 4 give 4.
    for (auto it = m_rows.constFind(key); it != m_rows.constEnd() && it.key() == key; ++it) {
        if (first < 0 || it.value() < first)
            first = it.value();
    }
    return first;
}

QList<int> PLVRowIndex::rows(int key) const
{
    QList<int> result = m_rows.values(key);
    std::sort(result.begin(), result.end());
    return result;
}
