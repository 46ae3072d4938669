#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class PLVSqlTableModel;
class PLVVelbrinDataImport;

// The rows of a diary model grouped by the value of one column (the defects of each report, the
// photos of each defect), so that an import of thousands of rows reads the diary table once
// instead of once per report or defect. Built on first use and dropped whenever the model is
// selected anew or its rows change. Owned by its engine, which reads the rows (and notes a
// failed read). GUI thread only.
class PLVVelbrinRowIndex : public QObject
{
    Q_OBJECT
public:
    explicit PLVVelbrinRowIndex(PLVVelbrinDataImport* engine);

    // The rows of model whose column holds key, in model order, with the model selected under
    // filter (it is selected anew only when it holds another selection); none when the rows
    // could not be read.
    QList<int> rows(PLVSqlTableModel* model, const QString& filter, const QString& column,
                    int key);

private:
    void invalidate();

    PLVVelbrinDataImport* m_engine;
    QPointer<PLVSqlTableModel> m_model;
    QString m_column;
    QHash<int, QList<int>> m_rows;
    bool m_valid = false;
};
