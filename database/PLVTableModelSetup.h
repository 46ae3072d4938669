#pragma once

#include <QString>

class PLVProject;
class PLVSqlTableModel;

// Creates and configures the table models of an open project: table, edit strategy, sort,
// column types, header titles, display kinds, id drawing and the completed columns.
class PLVTableModelSetup
{
public:
    explicit PLVTableModelSetup(PLVProject* project) : m_project(project) {}

    // Creates every model the project does not have yet; existing ones stay as they are.
    void createMissingModels();
    // Column types, header titles and display kinds of a model of table defect (the project's
    // own, and the one the update import shows meanwhile).
    static void configureDefectModel(PLVSqlTableModel* model);

private:
    PLVSqlTableModel* createModel(int tableId, const QString& table);
    void load(PLVSqlTableModel* model);
    void addCompleterKey(PLVSqlTableModel* model, int code, const char* title);

    PLVProject* m_project;
};
