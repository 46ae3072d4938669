#pragma once

#include "PLVVelbrinDataImport.h"

#include <QCoreApplication>
#include <QList>
#include <QSqlRecord>
#include <QStringList>

class PLVSqlTableModel;

// The company operations of the import engine: matching the diary's companies with the
// project's (by link, or by content for companies that only closed reports name), taking over
// changes, appending new companies and offering companies deleted on one side for re-import or
// deletion. Works on the engine's diary company model and the project's company models; submits
// nothing (the import submits after all companies). Short-lived, GUI thread only.
class PLVVelbrinCompanySync
{
    Q_DECLARE_TR_FUNCTIONS(PLVVelbrinDataImport)
public:
    explicit PLVVelbrinCompanySync(PLVVelbrinDataImport* engine);

    void buildCompanySyncList(QList<CompanySyncEntry>& list);
    int updateCompany(const CompanySyncEntry& velbrinEntry, const CompanySyncEntry& plvEntry);
    void addNotUpdatedCompany(const CompanySyncEntry& velbrinEntry,
                              const CompanySyncEntry& plvEntry);
    int importNewCompany(const CompanySyncEntry& velbrinEntry);
    int handleDeletedVlCompany(const CompanySyncEntry& plvEntry);
    QList<int> getVlCompanyIds4ClosedReports();
    int getPlvCompanyId(int velbrinCompanyId);
    int findEqualCompany(const QSqlRecord& velbrinCompany);
    static bool compareCompanyRecords(const QSqlRecord& a, const QSqlRecord& b);

    // The eleven company fields, "type" to "email", in their fixed order.
    static QStringList fieldNames();

private:
    // The diary company's row for a diary entry, -1 when the entry or the row is not usable.
    int velbrinRow(const CompanySyncEntry& velbrinEntry);
    // The eleven fields of a row as texts.
    static QStringList fieldTexts(PLVSqlTableModel* model, int row);
    // The question text with the eleven fields filled in in one pass.
    static QString fillFields(const QString& text, const QStringList& fields);

    PLVVelbrinDataImport* m_engine;
    PLVSqlTableModel* m_companies;
};
