#pragma once

#include "PLVVelbrinDataImport.h"

#include <QCoreApplication>

class QWidget;

// The update import: brings a project linked to a construction diary file (or an app export)
// up to date with it, companies first, then new, deleted and changed reports, while the main
// window's defect list shows a model of its own; reports what was not updated, offers to save
// and follows a successor file. Its writes form one transaction of the project: when any of
// them fails, nothing of the run stays and the user is told. Short-lived, GUI thread only.
class PLVVelbrinUpdateImport
{
    Q_DECLARE_TR_FUNCTIONS(PLVVelbrinDataImport)
public:
    explicit PLVVelbrinUpdateImport(PLVVelbrinDataImport* engine);

    void run(bool onlyNew, int reportMode, bool fromApp);

    // The update command's choice of what to take over: by the automatic-import mode, else by
    // asking (the question with "Nur neue Mängel und Firmen importieren"). False when the user
    // cancelled.
    static bool chooseOnlyNew(PLVProject* project, QWidget* parent, bool* onlyNew);
    // The question alone; false when cancelled.
    static bool askOnlyNew(QWidget* parent, bool* onlyNew);

    // Ends the transaction of an import run: commits when ok, else rolls back. False when
    // nothing was committed (a failed commit is noted as a write failure); *undone then tells
    // whether everything the run wrote is gone again.
    static bool endTransaction(PLVVelbrinDataImport* engine, bool ok, const QString& functionName,
                               int line, bool* undone);
    // Reads every project model anew and drops what waits in them (after a rollback).
    static void reloadProjectModels(PLVProject* project);
    // The box after an import that was not committed, naming the failure and saying whether
    // the project is as it was before.
    static void showWriteFailure(PLVVelbrinDataImport* engine, const QString& icon, bool undone);

private:
    // Steps with the diary file open; false when a write failed (the transaction is then to be
    // rolled back).
    bool synchroniseCompanies(bool onlyNew, int* changes);
    bool synchroniseReports(bool onlyNew, int* changes);
    bool submit(PLVSqlTableModel* model, int line);
    void showResult(int reportMode);

    PLVVelbrinDataImport* m_engine;
    PLVProject* m_project;
};
