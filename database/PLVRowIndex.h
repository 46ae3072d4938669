#pragma once

#include <QList>
#include <QMultiHash>

#include <functional>

// The rows of a table model by the integer value of one of their columns, so that a model
// answers "which rows hold this id" without reading every row. Built on first use and kept
// current by its model for the changes it can follow cheaply (rows appended, a cell of the
// column changed, the last row removed); the model invalidates it for every other change.
class PLVRowIndex
{
public:
    bool isValid() const { return m_valid; }
    void invalidate();
    // Reads the key of each of the rows 0 to rowCount - 1.
    void build(int rowCount, const std::function<int(int row)>& keyOfRow);

    void add(int key, int row);
    void remove(int key, int row);
    void move(int row, int oldKey, int newKey);

    // The lowest row holding key, -1 when none does.
    int firstRow(int key) const;
    // Every row holding key, in ascending order.
    QList<int> rows(int key) const;

private:
    QMultiHash<int, int> m_rows;
    bool m_valid = false;
};
