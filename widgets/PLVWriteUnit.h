#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QSqlError>
#include <QString>
#include <QVariant>

class PLVProject;
class PLVSqlTableModel;

// The writes of one command to the open project as one transaction of the project's bracket:
// stored together or not at all, also when SQLite ends the transaction by itself (a full disk).
// Each step notes its failure, and the caller takes no step after the first one. The failed unit
// rolls back, drops the pending changes of its models, reads again those whose rows are no
// longer those of their table, and shows its failure once; an editor's unit puts back what its
// models held pending before it (keepPendingEdits), for the next OK. The project counts as
// changed when the unit was stored, or when something of it may have stayed. Lives on the
// caller's stack; GUI thread only.
class PLVWriteUnit
{
    Q_DECLARE_TR_FUNCTIONS(PLVWriteUnit)
public:
    // models: those the unit writes through (null ones are passed over); className and
    // function name the command in the message.
    PLVWriteUnit(PLVProject* project, const QList<PLVSqlTableModel*>& models,
                 const QString& className, const QString& function);
    // A unit left without finish() is rolled back without a message.
    ~PLVWriteUnit();

    // Takes what the models hold pending now (rows added, cells changed, rows removed) to put it
    // back when the unit fails: an editor that stores its work with OK keeps it for the next
    // OK. Called before the first step; models without an id column keep nothing.
    void keepPendingEdits();

    bool isFailed() const { return m_failed; }
    // Writes the model's pending changes; false after noting the failure.
    bool submit(PLVSqlTableModel* model, int line);
    // Writes the row just appended to the model, row as the append returned it; false after
    // noting the failure. A row that could not be appended failed in the drawing of its id,
    // which has told why.
    bool submitAppended(PLVSqlTableModel* model, int row, int line);
    // Removes the row of the model and writes the model; false after noting the failure.
    bool removeRow(PLVSqlTableModel* model, int row, int line);
    // A failed step: its error is shown when the unit finishes; an invalid error stands for a
    // reason that is not known.
    void fail(const QSqlError& error, int line);
    // A failed step that was reported where it failed: nothing more is shown.
    void failReported();
    // Commits, or rolls back after a failure; true when everything was stored.
    [[nodiscard]] bool finish();

private:
    // The pending changes of one model, its rows known by their ids.
    struct PendingEdits
    {
        PLVSqlTableModel* model = nullptr;
        QList<QHash<QString, QVariant>> inserted;
        QHash<int, QHash<QString, QVariant>> changed;
        QList<int> removed;
    };
    static PendingEdits takePendingEdits(PLVSqlTableModel* model);
    static void putBack(const PendingEdits& edits);
    void restoreModels();

    PLVProject* m_project;
    QList<PLVSqlTableModel*> m_models;
    QList<PendingEdits> m_kept;
    QString m_className;
    QString m_function;
    bool m_wasModified;
    bool m_open = true;
    bool m_failed = false;
    bool m_reported = false;
    QSqlError m_error;
    int m_line = -1;
    Q_DISABLE_COPY(PLVWriteUnit)
};
