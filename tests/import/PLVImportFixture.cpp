/*
 * Gives a test a new project and a temporary folder, then carries a diary file through the import
 * engine. A test fills a diary file with the row builders, hands its engine to open() and, once
 * that returns 0, to importAllReports(). The results are read back with scalar() and exec(), which
 * are static and use the project's shared connection, so they need a live fixture.
 */
#include "PLVImportFixture.h"

#include "PLVGlobals.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVVelbrinDataImport.h"

#include <QHash>
#include <QSettings>
#include <QSqlQuery>

PLVImportFixture::PLVImportFixture()
{
    QSettings().clear();
    m_project = new PLVProject;
    // A project is not created when the folder could not be made. A constructor cannot return
    // this, so tests have to check isOk().
    m_ok = m_dir.isValid() && m_project->createProject();
    g_projectModified = false;
}

PLVImportFixture::~PLVImportFixture()
{
    // The project is closed in the body because m_dir removes its folder right after it.
    m_project->closeProject();
    delete m_project;
}

QString PLVImportFixture::path(const QString& fileName) const
{
    return m_dir.filePath(fileName);
}

int PLVImportFixture::open(PLVVelbrinDataImport& engine, const QString& file)
{
    QString chosen = file.isEmpty() ? diaryPath() : file;
    QString successor;
    int minReportId = -1;
    const int result = engine.openVelbrinFile(chosen, false, false, successor, minReportId);
    if (result == 0)
        engine.createVelbrinModels();
    return result;
}

bool PLVImportFixture::importAllReports(PLVVelbrinDataImport& engine, int* defects, int* photos)
{
    // A Qt SQL model counts just the rows fetched so far, so the loop below could otherwise end
    // early.
    engine.entryModel->fetchAll();
    for (int row = 0; row < engine.entryModel->rowCount(); ++row)
        engine.importReport(row, QHash<int, int>(), defects, photos, false);
    // If the photo rows cannot be written, the defect rows are not submitted either.
    return m_project->photoInfoModel()->submitChanges(true)
        && m_project->defectModel()->submitChanges(true);
}

// An invalid QVariant means either a failed statement or a result without rows.
QVariant PLVImportFixture::scalar(const QString& statement)
{
    QSqlQuery query(PLVProject::database());
    if (!query.exec(statement) || !query.next())
        return QVariant();
    return query.value(0);
}

bool PLVImportFixture::exec(const QString& statement)
{
    return QSqlQuery(PLVProject::database()).exec(statement);
}

PLVTestDiaryFile::Entry PLVImportFixture::entry(int id, const QString& number, int locked,
                                                const QString& inspectionDate)
{
    PLVTestDiaryFile::Entry row;
    row.id = id;
    row.number = number;
    row.locked = locked;
    row.inspectionDate = inspectionDate;
    return row;
}

PLVTestDiaryFile::Defect PLVImportFixture::defect(int id, int entryId,
                                                  const QString& description, int companyId,
                                                  int imageCnt)
{
    PLVTestDiaryFile::Defect row;
    row.id = id;
    row.entryId = entryId;
    row.description = description;
    row.companyId = companyId;
    row.imageCnt = imageCnt;
    return row;
}

PLVTestDiaryFile::Photo PLVImportFixture::photo(int id, int defectId, const QString& caption,
                                                const QString& date, int imageId, int type)
{
    PLVTestDiaryFile::Photo row;
    row.id = id;
    row.relationId = defectId;
    row.caption = caption;
    row.date = date;
    row.photoImageId = imageId;
    row.type = type;
    return row;
}

PLVTestDiaryFile::Company PLVImportFixture::company(int id, int category,
                                                    const QStringList& fields)
{
    PLVTestDiaryFile::Company row;
    row.id = id;
    row.category = category;
    row.fields = fields;
    return row;
}
