#pragma once

#include "PLVVelbrinDataImport.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

// The report and defect operations of the import engine: reading the reports of both sides for
// the update import, and importing a diary report with its defects and their photos. The
// imported_report row is written at once (its id is needed); defect and photo rows wait in the
// project's models for the import's submit. The diary's defect and photo models are read
// whole, once per import (PLVVelbrinDataImport::defectRowsOfReport, photoRowsOfDefect); the
// rows passed to importDefect are rows of entryProgressModel as it stands. Short-lived, GUI
// thread only.
class PLVVelbrinReportImport
{
    Q_DECLARE_TR_FUNCTIONS(PLVVelbrinDataImport)
public:
    explicit PLVVelbrinReportImport(PLVVelbrinDataImport* engine);

    int readReports(QList<ImportedReportRecord*>& reports);
    int importReport(int entryRow, const QHash<int, int>& companyMap, int* importedDefects,
                     int* importedPhotos, bool showProgress);
    int importDefect(int progressRow, const QHash<int, int>& companyMap, const QString& userId,
                     const QDate& creationDate, int importedReportId, int* importedDefects,
                     int* importedPhotos);

private:
    // Writes the report's imported_report row; its id, -1 when it could not be written.
    int writeImportedReport(int entryRow);
    void advanceProgress();

    PLVVelbrinDataImport* m_engine;
    PLVProject* m_project;
};
