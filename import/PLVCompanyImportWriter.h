#pragma once

#include <QCoreApplication>
#include <QSqlError>
#include <QString>

class PLVProject;
class PLVSqlTableModel;

// Appends the companies of one company import to the project's company model inside one
// transaction of the project: either every company is written, with its id drawn, or, when
// anything fails, none is and the model is read again as the table stands. One transaction
// instead of one per row also keeps the import of thousands of records from syncing the file
// after each. Built on the stack for one import; the project is not owned. GUI thread only.
class PLVCompanyImportWriter
{
    Q_DECLARE_TR_FUNCTIONS(PLVCompanyImportWriter)
public:
    explicit PLVCompanyImportWriter(PLVProject* project);
    // Rolls back what was not finished.
    ~PLVCompanyImportWriter();

    // Appends a company with the defaults of a new row (PLVProject::appendCompany), placed
    // after the companies there are; its row, -1 when it could not be appended (finish() then
    // rolls back).
    int appendCompany();
    // Writes a text into a field of a row appended before; false when that failed.
    bool setText(int row, const QString& field, const QString& text);
    // Submits the rows and commits; false, with everything undone, when either failed.
    bool finish();
    // Why the import failed; never empty after a failure.
    QSqlError error() const { return m_error; }
    // After a failure: whether some of the companies may have stayed in the project, because
    // the transaction could not be rolled back whole (see PLVProject::transactionUndone).
    bool hasLeftChanges() const { return m_leftChanges; }

private:
    void fail(const QSqlError& error);
    void rollBack();

    PLVProject* m_project;
    PLVSqlTableModel* m_model;
    bool m_open = false;
    bool m_failed = false;
    bool m_leftChanges = false;
    int m_nextPos = 1;
    QSqlError m_error;
};
