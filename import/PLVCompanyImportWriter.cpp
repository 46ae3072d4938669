#include "PLVCompanyImportWriter.h"

#include "PLVProject.h"
#include "PLVRowFactory.h"
#include "PLVSqlTableModel.h"

PLVCompanyImportWriter::PLVCompanyImportWriter(PLVProject* project)
    : m_project(project), m_model(project ? project->companyModel() : nullptr)
{
    if (!m_model) {
        fail(QSqlError());
        return;
    }
    m_project->beginTransaction();
    m_open = true;
    m_nextPos = m_model->maxPos() + 1;
}

PLVCompanyImportWriter::~PLVCompanyImportWriter()
{
    if (m_open)
        rollBack();
}

void PLVCompanyImportWriter::fail(const QSqlError& error)
{
    m_failed = true;
    m_error = error.isValid()
        ? error
        : QSqlError(tr("Die Firmen konnten nicht in das Projekt geschrieben werden."), QString(),
                    QSqlError::UnknownError);
}

int PLVCompanyImportWriter::appendCompany()
{
    if (m_failed)
        return -1;
    const int row = PLVRowFactory::appendCompany(m_model, QString(), m_nextPos);
    if (row < 0)
        fail(m_model->lastError());
    else
        ++m_nextPos;
    return row;
}

bool PLVCompanyImportWriter::setText(int row, const QString& field, const QString& text)
{
    if (m_failed)
        return false;
    if (!m_model->setValue(row, field, text))
        fail(m_model->lastError());
    return !m_failed;
}

bool PLVCompanyImportWriter::finish()
{
    if (!m_open)
        return false;
    if (!m_failed && !m_model->submitChanges(true))
        fail(m_model->lastError());
    if (m_failed) {
        rollBack();
        return false;
    }
    m_open = false;
    if (m_project->endTransaction())
        return true;
    // The commit failed and was undone: the model holds rows that the table does not.
    fail(m_project->lastTransactionError());
    m_leftChanges = !m_project->transactionUndone();
    m_model->revertAll();
    m_model->select();
    return false;
}

void PLVCompanyImportWriter::rollBack()
{
    m_open = false;
    m_leftChanges = !m_project->rollbackTransaction();
    // Rows written before the failure went with the transaction, those not written yet still
    // wait in the model: the model is read again as the table stands.
    m_model->revertAll();
    m_model->select();
}
