/*
 * Builds a project with a single defect for a photo test and gives the test ways to put pictures
 * in and read stored rows back. The constructor sets up the project and the destructor closes it
 * again. Pictures pass from memory through a file in the temporary folder into the project, while
 * the reading helpers query the project's database directly and so bypass the models.
 */
#include "PLVPhotoTestFixture.h"

#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTestPictures.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QSettings>
#include <QSqlQuery>
#include <QVariant>

PLVPhotoTestFixture::PLVPhotoTestFixture()
{
    QSettings().clear();
    auto* project = new PLVProject;
    if (!project->createProject()) {
        delete project;
        return;
    }
    const int row = project->appendDefect();
    if (!project->defectModel()->submitChanges()) {
        project->closeProject();
        delete project;
        return;
    }
    // The row is submitted before its id is read, since photos refer to the defect by that id.
    // m_project is set last, so isValid() holds only if creating and submitting both worked.
    m_defectId = project->defectModel()->value(row, QStringLiteral("id")).toInt();
    m_project = project;
}

PLVPhotoTestFixture::~PLVPhotoTestFixture()
{
    if (m_project) {
        m_project->closeProject();
        delete m_project;
    }
}

QString PLVPhotoTestFixture::writePicture(const QString& name, const QImage& picture,
                                          const char* format)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return writeFile(name, data);
}

QString PLVPhotoTestFixture::writeFile(const QString& name, const QByteArray& data)
{
    const QString path = m_dir.filePath(name);
    PLVTestPictures::writeFile(path, data);
    return path;
}

int PLVPhotoTestFixture::addPhoto(const QImage& picture, const QString& caption, int velbrinId)
{
    const QString path = writePicture(caption + QStringLiteral(".png"), picture, "PNG");
    const int imageId = m_project->createImageFromFile(path);
    m_project->appendPhotoInfo(m_defectId, QDate(2024, 3, 1), caption, QString(), imageId,
                               velbrinId);
    return m_project->photoInfoModel()->submitChanges() ? imageId : -1;
}

int PLVPhotoTestFixture::count(const QString& table, const QString& where,
                               const QVariantList& values)
{
    QSqlQuery query(PLVProject::database());
    // Table and condition become part of the SQL text; just the values are bound, in placeholder
    // order. A result of -1 means the query failed, 0 that no row matched.
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM ") + table
                  + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where));
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec() || !query.next())
        return -1;
    return query.value(0).toInt();
}

QSize PLVPhotoTestFixture::storedSize(int imageId)
{
    QImage picture;
    // An empty or unreadable blob leaves the picture null, and its size is then 0 x 0.
    picture.loadFromData(storedBlob(imageId));
    return picture.size();
}

QByteArray PLVPhotoTestFixture::storedBlob(int imageId)
{
    QSqlQuery query(PLVProject::database());
    query.prepare(QStringLiteral("SELECT image FROM image WHERE id = ?"));
    query.addBindValue(imageId);
    if (!query.exec() || !query.next())
        return QByteArray();
    return query.value(0).toByteArray();
}
