#pragma once

#include "PLVVelbrinDataImport.h"

#include <QCoreApplication>
#include <QHash>

// The initial import: links a project to a construction diary file (or takes in an app
// export) and copies its companies, reports, defects and photos into the project, then
// reports and offers to save; a successor file follows as an update import of new records. A
// project that is linked already is updated instead. Its writes form one transaction of the
// project: when any of them fails, the project stays as it was and the user is told.
// Short-lived, GUI thread only.
class PLVVelbrinInitialImport
{
    Q_DECLARE_TR_FUNCTIONS(PLVVelbrinDataImport)
public:
    explicit PLVVelbrinInitialImport(PLVVelbrinDataImport* engine);

    void run(bool fromApp, QString velbrinFile);

private:
    // Step 1; false ends the import.
    bool saveFirst();
    // Whether the project has the key velbrinDatabasePath.
    bool isLinked() const;
    void updateLinkedProject();
    // Companies, reports, defects and photos into the models and written; false when a write
    // failed. *companies receives the number of category-2 companies.
    bool importData(int* companies, int* defects, int* photos);
    // Appends a diary company as a project company; its new id, -1 when it failed.
    int appendCompany(int diaryRow);
    void processEvents();
    bool submit(PLVSqlTableModel* model, int line);
    void hideProgress();

    PLVVelbrinDataImport* m_engine;
    PLVProject* m_project;
    QHash<int, int> m_companyMap;
};
