/*
 * Moves pictures between image files, memory and the two picture tables through SQL statements
 * with bound values on the project connection. A write first turns its picture into an Encoded and
 * hands that to insert or update, which share bindings and go through run, where the table name is
 * put into the statement. Reads come back through column and readSize, and the pixmap methods
 * decode what column delivers. An object holds nothing but its table name, so a new one can be
 * made for each call. Transactions are opened in downscale alone, one for each picture, so a
 * failure late in the list leaves the earlier pictures shrunk.
 */
#include "PLVPictureStore.h"

#include "PLVGlobals.h"
#include "PLVMainWindow.h"
#include "PLVPicture.h"
#include "PLVProject.h"

#include <QMessageBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {
const QString kContentType = QStringLiteral("image/jpeg");
}

PLVPictureStore::PLVPictureStore(Table table)
    : m_table(table == Images ? QStringLiteral("image") : QStringLiteral("plan"))
{
}

// The thumbnail is made first and its null result stands for a picture that cannot be used, in
// which case encoded is left untouched. When the JPEG writing fails instead, encoded is already
// partly filled, so its content counts only after true.
bool PLVPictureStore::encode(const QImage& picture, Encoded* encoded)
{
    const QImage thumbnail = PLVPicture::thumbnail(picture);
    if (thumbnail.isNull())
        return false;
    encoded->picture = PLVPicture::encode(picture);
    encoded->size = picture.size();
    encoded->thumbnail = PLVPicture::encode(thumbnail);
    encoded->thumbnailSize = thumbnail.size();
    return !encoded->picture.isEmpty() && !encoded->thumbnail.isEmpty();
}

int PLVPictureStore::insertFile(const QString& path, int maxSize, QSqlError* error)
{
    Encoded encoded;
    if (!encode(PLVPicture::readFile(path, maxSize), &encoded))
        return -1;
    return insert(encoded, error);
}

int PLVPictureStore::updateFromFile(int id, const QString& path, int maxSize, QSqlError* error)
{
    Encoded encoded;
    if (!encode(PLVPicture::readFile(path, maxSize), &encoded))
        return -1;
    // update also succeeds for an id without a row, so the id returned here says that the
    // statement ran, not that a picture was replaced.
    return update(id, encoded, error) ? id : -1;
}

bool PLVPictureStore::updatePicture(int id, const QImage& picture, int maxSize,
                                    QSqlError* error)
{
    QImage stored = picture;
    // The test keeps a small picture at its size, as scaled would enlarge it to the limit. With
    // maxSize 1500 a picture of 3000 by 2000 becomes 1500 by 1000, while one of 800 by 600 is
    // stored as it is.
    if (maxSize > 0 && (picture.width() > maxSize || picture.height() > maxSize))
        stored = picture.scaled(maxSize, maxSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    Encoded encoded;
    return encode(stored, &encoded) && update(id, encoded, error);
}

// The column names of both tables follow the table name: image/image_ct/image_width/...,
// plan/plan_ct/plan_width/...; the names are fixed here, never taken from outside. Values are
// always bound.
bool PLVPictureStore::run(QSqlQuery& query, const QString& statement, const Bindings& values)
{
    // A statement that cannot be prepared keeps its own error; running it anyway would replace
    // that error by a meaningless parameter count mismatch.
    if (!query.prepare(statement.arg(m_table)))
        return false;
    for (const auto& value : values)
        query.bindValue(QLatin1String(value.first), value.second);
    return query.exec();
}

PLVPictureStore::Bindings PLVPictureStore::bindings(const Encoded& encoded)
{
    // Holds just the values that the INSERT and the UPDATE both name. Each caller appends the one
    // that only its own statement has, :picture_ct or :id.
    return {{":picture", encoded.picture},
            {":width", encoded.size.width()},
            {":height", encoded.size.height()},
            {":thumbnail", encoded.thumbnail},
            {":thumbnail_ct", kContentType},
            {":thumbnail_width", encoded.thumbnailSize.width()},
            {":thumbnail_height", encoded.thumbnailSize.height()}};
}

int PLVPictureStore::insert(const Encoded& encoded, QSqlError* error)
{
    QSqlQuery query(PLVProject::database());
    Bindings values = bindings(encoded);
    values.append({":picture_ct", kContentType});
    if (!run(query,
             QStringLiteral("INSERT INTO %1 (%1, %1_ct, %1_width, %1_height, thumbnail, "
                            "thumbnail_ct, thumbnail_width, thumbnail_height) VALUES "
                            "(:picture, :picture_ct, :width, :height, :thumbnail, "
                            ":thumbnail_ct, :thumbnail_width, :thumbnail_height)"),
             values)) {
        if (error)
            *error = query.lastError();
        return -1;
    }
    // An insert id that is not a number gives -1 although the statement ran; *error is not set
    // then.
    bool ok = false;
    const int id = query.lastInsertId().toInt(&ok);
    return ok ? id : -1;
}

bool PLVPictureStore::update(int id, const Encoded& encoded, QSqlError* error)
{
    QSqlQuery query(PLVProject::database());
    Bindings values = bindings(encoded);
    values.append({":id", id});
    if (run(query,
            QStringLiteral("UPDATE %1 SET %1 = :picture, %1_width = :width, "
                           "%1_height = :height, thumbnail = :thumbnail, "
                           "thumbnail_ct = :thumbnail_ct, thumbnail_width = "
                           ":thumbnail_width, thumbnail_height = :thumbnail_height "
                           "WHERE id = :id"),
            values))
        return true;
    if (error)
        *error = query.lastError();
    return false;
}

int PLVPictureStore::idsLargerThan(int maxSize, QList<int>* ids)
{
    // Only the stored sizes are read, never the pictures.
    QSqlQuery query(PLVProject::database());
    int count = 0;
    // The comparison is strict: for maxSize 1500 a row of 1500 by 1000 is left out and one of 1501
    // by 10 is listed. A side stored as NULL does not match by itself.
    if (run(query,
            QStringLiteral("SELECT id, %1_width, %1_height FROM %1 WHERE %1_width > :width "
                           "OR %1_height > :height"),
            {{":width", maxSize}, {":height", maxSize}})) {
        while (query.next()) {
            ids->append(query.value(0).toInt());
            ++count;
        }
    }
    // Asked after the loop, so that an error met while stepping through the rows is shown as well
    // as a refused statement. Ids appended until then stay in the list and in the count.
    if (query.lastError().isValid())
        showError(query.lastError());
    return count;
}

int PLVPictureStore::downscale(int maxSize, const QList<int>& ids, PLVProject* project,
                               QString* failure, const ShrinkNotice& shrunk)
{
    failure->clear();
    int done = 0;
    for (const int id : ids) {
        // decode scales to the largest size that fits, so a picture smaller than maxSize would be
        // enlarged; the ids should therefore come from idsLargerThan with the same limit. Damaged
        // data gives null here, although pixmap still shows it.
        const QImage picture = PLVPicture::decode(pictureData(id), maxSize);
        if (picture.isNull()) {
            *failure = tr("Ein gespeichertes Bild konnte nicht gelesen werden.");
            return done;
        }
        const QByteArray bytes = PLVPicture::encode(picture);

        // The picture and what goes with it (a plan's markers) are stored together or not at
        // all.
        project->beginTransaction();
        QSqlError error;
        // Has to come before the UPDATE, which overwrites the old width and height. A failed read
        // leaves a valid error, which skips the UPDATE and leads to the rollback below.
        const QSize oldSize = shrunk ? readSize(id, &error) : QSize();
        if (!error.isValid()) {
            QSqlQuery query(PLVProject::database());
            if (!run(query,
                     QStringLiteral("UPDATE %1 SET %1 = :picture, %1_width = :width, "
                                    "%1_height = :height WHERE id = :id"),
                     {{":picture", bytes},
                      {":width", picture.width()},
                      {":height", picture.height()},
                      {":id", id}}))
                error = query.lastError();
            else if (shrunk)
                error = shrunk(id, oldSize, picture.size());
        }
        // Tells whether the change to this picture is certainly gone, which decides the count. If
        // the second of three pictures fails, the result is 1 when its change was undone and 2
        // when it may have stayed.
        bool undone = true;
        if (error.isValid()) {
            undone = project->rollbackTransaction();
        } else if (!project->endTransaction()) {
            error = project->lastTransactionError();
            undone = project->transactionUndone();
        } else {
            ++done;
            continue;
        }
        // A change that may have stayed counts as made: the project is then marked changed.
        if (!undone)
            ++done;
        *failure = error.text();
        return done;
    }
    return done;
}

bool PLVPictureStore::remove(int id, QSqlError* error)
{
    QSqlQuery query(PLVProject::database());
    if (run(query, QStringLiteral("DELETE FROM %1 WHERE id = :id"), {{":id", id}}))
        return true;
    if (error)
        *error = query.lastError();
    return false;
}

QByteArray PLVPictureStore::pictureData(int id)
{
    return column(false, id);
}

QByteArray PLVPictureStore::thumbnailData(int id)
{
    return column(true, id);
}

QPixmap PLVPictureStore::pixmap(int id)
{
    return QPixmap::fromImage(PLVPicture::decode(pictureData(id), 0, PLVPicture::ShowDamage));
}

QPixmap PLVPictureStore::thumbnailPixmap(int id)
{
    return QPixmap::fromImage(PLVPicture::decode(thumbnailData(id), 0, PLVPicture::ShowDamage));
}

QSize PLVPictureStore::storedSize(int id)
{
    return readSize(id, nullptr);
}

QSize PLVPictureStore::readSize(int id, QSqlError* error)
{
    QSqlQuery query(PLVProject::database());
    const bool ran = run(query,
                         QStringLiteral("SELECT %1_width, %1_height FROM %1 WHERE id = :id"),
                         {{":id", id}});
    // Set after a successful read too, then to an invalid error; downscale goes by that and not by
    // the size.
    if (error)
        *error = query.lastError();
    // A NULL side is caught here because toInt would turn it into 0, and a size of 0 by 0 counts
    // as valid in Qt.
    if (!ran || !query.next() || query.value(0).isNull() || query.value(1).isNull())
        return QSize();
    return QSize(query.value(0).toInt(), query.value(1).toInt());
}

int PLVPictureStore::planInfoIdOfPlan(int planId, QSqlError* error)
{
    QSqlQuery query(PLVProject::database());
    // Does not go through run, as the statement names a table of its own instead of the store's
    // and the method is static.
    query.prepare(QStringLiteral("SELECT id FROM plan_info WHERE plan_id = :planId"));
    query.bindValue(QStringLiteral(":planId"), planId);
    if (!query.exec()) {
        *error = query.lastError();
        return -1;
    }
    return query.next() ? query.value(0).toInt() : -1;
}

QByteArray PLVPictureStore::column(bool thumbnail, int id)
{
    QSqlQuery query(PLVProject::database());
    // The %1 stands for the column as well as the table, so a store for plans runs SELECT plan
    // FROM plan.
    const QString statement = thumbnail ? QStringLiteral("SELECT thumbnail FROM %1 WHERE id = :id")
                                        : QStringLiteral("SELECT %1 FROM %1 WHERE id = :id");
    // A refused statement, a missing row and a NULL column all end in an empty array, which
    // callers cannot tell apart.
    if (!run(query, statement, {{":id", id}}) || !query.next())
        return QByteArray();
    return query.value(0).toByteArray();
}

void PLVPictureStore::showError(const QSqlError& error)
{
    // The title is looked up among the translations of PLVProject, so it needs no entry under this
    // class.
    QMessageBox::critical(g_mainWindow, PLVProject::tr("Datenbankfehler"), error.text(),
                          QMessageBox::Ok);
}
