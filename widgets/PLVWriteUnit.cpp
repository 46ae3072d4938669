#include "PLVWriteUnit.h"

#include "PLVGlobals.h"
#include "PLVHelper.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"

#include <QModelIndex>
#include <QSqlRecord>

namespace {
const QString kId = QStringLiteral("id");
}

PLVWriteUnit::PLVWriteUnit(PLVProject* project, const QList<PLVSqlTableModel*>& models,
                           const QString& className, const QString& function)
    : m_project(project), m_className(className), m_function(function),
      m_wasModified(g_projectModified)
{
    for (PLVSqlTableModel* model : models) {
        if (model && !m_models.contains(model))
            m_models.append(model);
    }
    m_project->beginTransaction();
}

PLVWriteUnit::~PLVWriteUnit()
{
    if (!m_open)
        return;
    m_open = false;
    g_projectModified = m_wasModified || !m_project->rollbackTransaction();
    restoreModels();
}

void PLVWriteUnit::keepPendingEdits()
{
    m_kept.clear();
    for (PLVSqlTableModel* model : qAsConst(m_models))
        m_kept.append(takePendingEdits(model));
}

bool PLVWriteUnit::submit(PLVSqlTableModel* model, int line)
{
    if (!model || model->submitChanges(true))
        return true;
    fail(model->lastError(), line);
    return false;
}

bool PLVWriteUnit::submitAppended(PLVSqlTableModel* model, int row, int line)
{
    if (row >= 0)
        return submit(model, line);
    failReported();
    return false;
}

bool PLVWriteUnit::removeRow(PLVSqlTableModel* model, int row, int line)
{
    if (model->removeRowsAndSubmit(row, 1, QModelIndex(), true))
        return true;
    fail(model->lastError(), line);
    return false;
}

void PLVWriteUnit::fail(const QSqlError& error, int line)
{
    if (m_failed)
        return;
    m_failed = true;
    m_error = error;
    m_line = line;
}

void PLVWriteUnit::failReported()
{
    if (m_failed)
        return;
    m_failed = true;
    m_reported = true;
}

bool PLVWriteUnit::finish()
{
    if (!m_open)
        return false;
    m_open = false;
    bool undone = true;
    if (!m_failed) {
        if (m_project->endTransaction()) {
            g_projectModified = true;
            return true;
        }
        // The commit failed, or SQLite had ended the transaction after a failure that its step
        // did not see.
        m_error = m_project->lastTransactionError();
        m_line = -1;
        undone = m_project->transactionUndone();
    } else {
        undone = m_project->rollbackTransaction();
        // Without a reason of its own, the failure is told by what became of the transaction.
        if (!m_error.isValid())
            m_error = m_project->lastTransactionError();
    }
    // What could not be undone is in the working copy, not in the project file.
    g_projectModified = m_wasModified || !undone;
    restoreModels();
    if (m_reported)
        return false;
    if (!m_error.isValid())
        m_error = QSqlError(tr("Die Änderung konnte nicht in das Projekt geschrieben werden."),
                            QString(), QSqlError::UnknownError);
    PLVHelper::showSqlError(m_error, m_className, m_function, m_line);
    return false;
}

void PLVWriteUnit::restoreModels()
{
    // A model that wrote inside the transaction read its rows again there: those rows are gone
    // with the rollback. The others hold what their table holds again.
    for (PLVSqlTableModel* model : qAsConst(m_models)) {
        model->revertAll();
        if (!model->isInStepWithTable())
            model->select();
    }
    for (const PendingEdits& edits : qAsConst(m_kept))
        putBack(edits);
}

PLVWriteUnit::PendingEdits PLVWriteUnit::takePendingEdits(PLVSqlTableModel* model)
{
    PendingEdits edits;
    edits.model = model;
    if (!model->isDirty() || model->columnOf(kId) < 0)
        return edits;
    model->fetchAll();
    const QSqlRecord fields = model->record();
    // Only the pending rows are read: the look-ups of the others cost little in large tables.
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString mark = model->headerData(row, Qt::Vertical, Qt::DisplayRole).toString();
        if (mark == QLatin1String("!")) {
            edits.removed.append(model->value(row, kId).toInt());
            continue;
        }
        // A new row holds the fields it was given, a stored one those changed since it was read.
        const bool inserted = mark == QLatin1String("*");
        const QSqlRecord record = inserted ? model->record(row) : QSqlRecord();
        QHash<QString, QVariant> values;
        for (int column = 0; column < fields.count(); ++column) {
            if (inserted ? record.isGenerated(column) : model->isDirty(model->index(row, column))) {
                const QString field = fields.fieldName(column);
                values.insert(field, model->value(row, field));
            }
        }
        if (inserted)
            edits.inserted.append(values);
        else if (!values.isEmpty())
            edits.changed.insert(model->value(row, kId).toInt(), values);
    }
    return edits;
}

void PLVWriteUnit::putBack(const PendingEdits& edits)
{
    PLVSqlTableModel* model = edits.model;
    for (const int id : edits.removed) {
        const int row = model->rowForId(id);
        if (row >= 0)
            model->removeRowsAndSubmit(row, 1, QModelIndex(), false);
    }
    for (auto row = edits.changed.constBegin(); row != edits.changed.constEnd(); ++row) {
        for (auto value = row.value().constBegin(); value != row.value().constEnd(); ++value)
            model->setValueById(row.key(), value.key(), value.value());
    }
    if (edits.inserted.isEmpty())
        return;
    // New rows come back with the ids they were given, which the editor's items know: no id is
    // drawn for them again.
    auto* project = qobject_cast<PLVProject*>(model->project());
    const bool drawing = project
        && QObject::disconnect(model, &QSqlTableModel::primeInsert, project,
                               &PLVProject::sqlTableIdGenerator);
    for (const auto& values : edits.inserted)
        model->appendRecord(values);
    if (drawing)
        QObject::connect(model, &QSqlTableModel::primeInsert, project,
                         &PLVProject::sqlTableIdGenerator);
}
