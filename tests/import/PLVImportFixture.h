#pragma once

#include "PLVTestDiaryFile.h"

#include <QScopedPointer>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

class PLVProject;
class PLVVelbrinDataImport;

// A new project and a folder for diary files, for the tests of the import engine.
class PLVImportFixture
{
public:
    PLVImportFixture();
    ~PLVImportFixture();

    bool isOk() const { return m_ok; }
    PLVProject* project() const { return m_project; }
    QString path(const QString& fileName) const;
    // The standard diary file of a test.
    QString diaryPath() const { return path(QStringLiteral("tagebuch.vb2")); }

    // Opens the diary file without chain detection and creates the diary models; 0 when open.
    int open(PLVVelbrinDataImport& engine, const QString& file = QString());
    // Imports every report of the open diary file as the initial import does and writes the
    // defect and photo rows.
    bool importAllReports(PLVVelbrinDataImport& engine, int* defects, int* photos);

    // Diary rows with the values most tests care about; the rest keep their defaults.
    static PLVTestDiaryFile::Entry entry(int id, const QString& number, int locked = 0,
                                         const QString& inspectionDate = "2024-03-08");
    static PLVTestDiaryFile::Defect defect(int id, int entryId, const QString& description,
                                           int companyId = 0, int imageCnt = 0);
    static PLVTestDiaryFile::Photo photo(int id, int defectId, const QString& caption,
                                         const QString& date, int imageId, int type = 2);
    static PLVTestDiaryFile::Company company(int id, int category, const QStringList& fields);

    // The first column of the first row of a query on the project connection.
    static QVariant scalar(const QString& statement);
    static bool exec(const QString& statement);

private:
    QTemporaryDir m_dir;
    PLVProject* m_project = nullptr;
    bool m_ok = false;
};
