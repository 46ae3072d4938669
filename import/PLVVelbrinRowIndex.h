#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class PLVSqlTableModel;

// The rows of a diary model grouped by the value of one column (the defects of each report, the
// photos of each defect), so that an import of thousands of rows reads the diary table once
// instead of once per report or defect. Built on first use and dropped whenever the model is
// selected anew or its rows change. GUI thread only.
class PLVVelbrinRowIndex : public QObject
{
    Q_OBJECT
public:
    explicit PLVVelbrinRowIndex(QObject* parent = nullptr);

    // The rows of model whose column holds key, in model order, with the model selected under
    // filter (it is selected anew only when it holds another selection).
    QList<int> rows(PLVSqlTableModel* model, const QString& filter, const QString& column,
                    int key);

private:
    void invalidate();

    QPointer<PLVSqlTableModel> m_model;
    QString m_column;
    QHash<int, QList<int>> m_rows;
    bool m_valid = false;
};
