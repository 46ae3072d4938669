/*
 * Brings the photos of a project defect in line with those of the diary defect it is linked to,
 * and copies picture data from the diary database into the project's. updateDefectPhotos selects
 * the photos of both sides, pairs them and takes over changes, then may remove project photos that
 * have no partner, and finally imports diary photos that have none. The helpers work on the rows
 * last selected in the two photo models, so these selections must come first. Pictures are
 * inserted before the photo rows that refer to them are submitted; when such a submit fails, the
 * new pictures are deleted again. Read and write failures, skipped photos and the user's answers
 * for all further photos are kept in the engine.
 */
#include "PLVVelbrinPhotoSync.h"

#include "PLVDateText.h"
#include "PLVGlobals.h"
#include "PLVHelper.h"
#include "PLVPicture.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"

#include <QImage>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// A NULL or non-numeric field reads as 0, so 0 also stands for "no value" in the tests on
// velbrin_id, image_id and the flag columns.
int intValue(PLVSqlTableModel* model, int row, const char* field)
{
    return model->value(row, QLatin1String(field)).toInt();
}

QString textValue(PLVSqlTableModel* model, int row, const char* field)
{
    return model->value(row, QLatin1String(field)).toString();
}

// The project photo model gives its dates as the user's date text.
QDate projectDate(PLVSqlTableModel* photos, int row)
{
    // Turned back into a QDate so that it can be compared with the diary's date value; comparing
    // texts would depend on the user's date format.
    return stringToDate(textValue(photos, row, "date"));
}
}

// The engine must not be null. Without a project m_photos stays null, which the lookups and the
// methods that take both defect ids test for; the private steps of updateDefectPhotos rely on its
// test and do not repeat it.
PLVVelbrinPhotoSync::PLVVelbrinPhotoSync(PLVVelbrinDataImport* engine)
    : m_engine(engine), m_project(engine->project),
      m_photos(engine->project ? engine->project->photoInfoModel() : nullptr)
{
}

// Folds the three results of readImageRow into two: a picture without a row (1) counts as a
// failure here, just as a read error (-1) does, although only the read error has been noted in the
// engine.
int PLVVelbrinPhotoSync::readVlImage(int imageId, QByteArray& image, QString& imageCt,
                                     int& imageWidth, int& imageHeight, QByteArray& thumbnail,
                                     QString& thumbnailCt, int& thumbnailWidth,
                                     int& thumbnailHeight)
{
    return readImageRow(imageId, image, imageCt, imageWidth, imageHeight, thumbnail, thumbnailCt,
                        thumbnailWidth, thumbnailHeight)
            == 0
        ? 0
        : -1;
}

// Returns 0 when the row was read, 1 when the diary has no row with this id, and -1 when the
// database failed, which is also noted in the engine. copyImage needs the difference: a missing
// row skips one photo, a failure is a damaged file. The output arguments are set only with 0.
int PLVVelbrinPhotoSync::readImageRow(int imageId, QByteArray& image, QString& imageCt,
                                      int& imageWidth, int& imageHeight, QByteArray& thumbnail,
                                      QString& thumbnailCt, int& thumbnailWidth,
                                      int& thumbnailHeight)
{
    QSqlQuery query(m_engine->velbrinDb);
    // Takes effect only when set before exec(). One row is read once, so Qt need not cache the
    // result, which matters for rows holding whole pictures.
    query.setForwardOnly(true);
    // A picture that cannot be read ends the import: the diary file is damaged.
    if (!query.prepare(QStringLiteral("SELECT * FROM image WHERE id=:id"))) {
        m_engine->noteReadFailure(query.lastError());
        return -1;
    }
    query.bindValue(QStringLiteral(":id"), imageId);
    if (!query.exec()) {
        m_engine->noteReadFailure(query.lastError());
        return -1;
    }
    // SELECT * promises no column order, so positions are looked up by name. A column the table
    // lacks gives index -1, which reads as an empty or zero value.
    const QSqlRecord columns = query.record();
    if (!query.next()) {
        // next() returns false both at the end of the result and on an error; only lastError()
        // tells a missing row from a failed read.
        if (!query.lastError().isValid())
            return 1;
        m_engine->noteReadFailure(query.lastError());
        return -1;
    }
    const auto value = [&](const char* name) {
        return query.value(columns.indexOf(QLatin1String(name)));
    };
    image = value("image").toByteArray();
    imageCt = value("image_ct").toString();
    imageWidth = value("image_width").toInt();
    imageHeight = value("image_height").toInt();
    thumbnail = value("thumbnail").toByteArray();
    thumbnailCt = value("thumbnail_ct").toString();
    thumbnailWidth = value("thumbnail_width").toInt();
    thumbnailHeight = value("thumbnail_height").toInt();
    return 0;
}

// Fetches the thumbnail column alone, so that comparing photos does not load the whole picture
// each time. A missing row gives -1 without a note in the engine; a row with an empty thumbnail is
// a success, and the caller has to check the bytes.
int PLVVelbrinPhotoSync::readThumbnail(QSqlDatabase db, int imageId, QByteArray& thumbnail)
{
    if (!db.isValid())
        return -1;
    QSqlQuery query(db);
    if (!query.prepare(QStringLiteral("SELECT thumbnail FROM image WHERE id=:id"))) {
        m_engine->noteReadFailure(query.lastError());
        return -1;
    }
    query.bindValue(QStringLiteral(":id"), imageId);
    if (!query.exec()) {
        m_engine->noteReadFailure(query.lastError());
        return -1;
    }
    if (!query.next()) {
        if (query.lastError().isValid())
            m_engine->noteReadFailure(query.lastError());
        return -1;
    }
    thumbnail = query.value(0).toByteArray();
    return 0;
}

// Inserts into the project's database, not the diary's, and returns the id of the new row or -1.
// No photo row refers to the picture yet: the caller must store the id in one or delete the
// picture again.
int PLVVelbrinPhotoSync::writePlvImage(const QByteArray& image, const QString& imageCt,
                                       int imageWidth, int imageHeight,
                                       const QByteArray& thumbnail, const QString& thumbnailCt,
                                       int thumbnailWidth, int thumbnailHeight)
{
    QSqlQuery query(PLVProject::database());
    query.prepare(QStringLiteral(
        "INSERT INTO image (image, image_ct, image_width, image_height, thumbnail, "
        "thumbnail_ct, thumbnail_width, thumbnail_height) VALUES (:image, :image_ct, "
        ":image_width, :image_height, :thumbnail, :thumbnail_ct, :thumbnail_width, "
        ":thumbnail_height)"));
    query.bindValue(QStringLiteral(":image"), image);
    query.bindValue(QStringLiteral(":image_ct"), imageCt);
    query.bindValue(QStringLiteral(":image_width"), imageWidth);
    query.bindValue(QStringLiteral(":image_height"), imageHeight);
    query.bindValue(QStringLiteral(":thumbnail"), thumbnail);
    query.bindValue(QStringLiteral(":thumbnail_ct"), thumbnailCt);
    query.bindValue(QStringLiteral(":thumbnail_width"), thumbnailWidth);
    query.bindValue(QStringLiteral(":thumbnail_height"), thumbnailHeight);
    if (!query.exec()) {
        m_engine->noteWriteFailure(query.lastError(), QStringLiteral("writePlvImage"), __LINE__);
        return -1;
    }
    return query.lastInsertId().toInt();
}

// Returns the new project image id, -1 when reading or writing failed, or NoPicture when the diary
// has nothing usable. Callers treat a result below 0 as "no new picture" and test for NoPicture
// separately to report the skipped photo, so NoPicture must stay negative and differ from -1.
int PLVVelbrinPhotoSync::copyImage(int velbrinImageId)
{
    QByteArray image;
    QByteArray thumbnail;
    QString imageCt;
    QString thumbnailCt;
    int width = 0;
    int height = 0;
    int thumbnailWidth = 0;
    int thumbnailHeight = 0;
    const int read = readImageRow(velbrinImageId, image, imageCt, width, height, thumbnail,
                                  thumbnailCt, thumbnailWidth, thumbnailHeight);
    if (read < 0)
        return -1;
    // The project's pictures are never empty: an empty one would fail the whole import.
    if (read == 1 || !isPicture(image))
        return NoPicture;
    // A sound picture whose thumbnail the diary lacks gets one made from it, as a photo added
    // from a file does; the picture itself stays as the diary has it.
    if (!isPicture(thumbnail)) {
        // Type and size have to be replaced along with the bytes, since those read from the diary
        // describe the thumbnail that was unusable. An empty encoding means that none could be
        // made, and nothing has been inserted by then.
        const QImage small = PLVPicture::thumbnail(PLVPicture::decode(image));
        thumbnail = PLVPicture::encode(small);
        if (thumbnail.isEmpty())
            return NoPicture;
        thumbnailCt = QStringLiteral("image/jpeg");
        thumbnailWidth = small.width();
        thumbnailHeight = small.height();
    }
    return writePlvImage(image, imageCt, width, height, thumbnail, thumbnailCt, thumbnailWidth,
                         thumbnailHeight);
}

// Chooses what a diary photo is compared by: its thumbnail when that is sound, otherwise the whole
// picture. The second case is needed because copyImage makes a thumbnail of its own when the
// diary's is unusable; the diary's bytes could then not match the project's thumbnail, while the
// picture was copied unchanged. False means that nothing could be read; on true the bytes may
// still be empty.
bool PLVVelbrinPhotoSync::readPictureKey(int velbrinImageId, PictureKey* key)
{
    if (readThumbnail(m_engine->velbrinDb, velbrinImageId, key->bytes) != 0)
        return false;
    if (isPicture(key->bytes)) {
        key->isPicture = false;
        return true;
    }
    QString pictureCt;
    QString thumbnailCt;
    int width = 0;
    int height = 0;
    int thumbnailWidth = 0;
    int thumbnailHeight = 0;
    QByteArray thumbnail;
    key->isPicture = true;
    return readImageRow(velbrinImageId, key->bytes, pictureCt, width, height, thumbnail,
                        thumbnailCt, thumbnailWidth, thumbnailHeight)
        == 0;
}

// Compares byte for byte, like with like: a whole picture against the project's picture, a
// thumbnail against its thumbnail. The same motif encoded anew therefore counts as a different
// picture.
bool PLVVelbrinPhotoSync::isSamePicture(const PictureKey& key, int plvImageId)
{
    return key.bytes
        == (key.isPicture ? m_project->imageData(plvImageId)
                          : m_project->imageThumbnailData(plvImageId));
}

bool PLVVelbrinPhotoSync::isPicture(const QByteArray& bytes)
{
    // Decoded, not only its header read: a picture cut short by an interrupted transfer would
    // be stored with its missing part grey.
    return PLVPicture::isSound(bytes);
}

// Copies first and deletes the old picture only after that succeeded, so a failed or unusable
// diary picture leaves the old one in place. Both cases return -1. An id of -1 for the old picture
// means there is none to delete.
int PLVVelbrinPhotoSync::replacePlvImage(int velbrinImageId, int plvImageId)
{
    const int id = copyImage(velbrinImageId);
    if (id < 0)
        return -1;
    if (plvImageId != -1)
        m_project->deleteImage(plvImageId);
    return id;
}

// Searches the rows m_photos holds at the moment, so a selection by defect limits the result to
// that defect. An empty record means no match. fetchAll comes first because rowCount() would
// otherwise leave out rows not loaded yet.
QSqlRecord PLVVelbrinPhotoSync::findLinkedPhoto(int velbrinPhotoId)
{
    if (!m_photos)
        return QSqlRecord();
    m_photos->fetchAll();
    for (int row = 0; row < m_photos->rowCount(); ++row) {
        if (intValue(m_photos, row, "velbrin_id") == velbrinPhotoId)
            return m_photos->record(row);
    }
    return QSqlRecord();
}

// Pairs without using the link: the first project row wins that has the same non-empty caption and
// the same date, or else the same picture. Both tests are made row by row, so a picture match in
// row 0 comes before a caption match in row 1. An empty caption is no evidence, as untitled photos
// of one day would all match each other. Like findLinkedPhoto, it sees only the current selection
// of m_photos.
QSqlRecord PLVVelbrinPhotoSync::findEqualPhoto(int velbrinPhotoId)
{
    PLVSqlTableModel* diary = m_engine->entryPhotoModel;
    const int diaryRow = diary ? diary->rowForId(velbrinPhotoId) : -1;
    if (diaryRow < 0 || diary->record(diaryRow).isEmpty() || !m_photos)
        return QSqlRecord();
    const QString caption = textValue(diary, diaryRow, "caption");
    const QDate date = diary->value(diaryRow, QStringLiteral("date")).toDate();
    const int imageId = intValue(diary, diaryRow, "photo_image_id");
    PictureKey diaryPicture;
    // The diary picture is read at most once, at the first row that caption and date do not
    // settle, and then serves for the rows after it.
    bool pictureRead = false;
    m_photos->fetchAll();
    for (int row = 0; row < m_photos->rowCount(); ++row) {
        if (!caption.isEmpty() && caption == textValue(m_photos, row, "caption")
            && date == projectDate(m_photos, row))
            return m_photos->record(row);
        if (!pictureRead) {
            if (!readPictureKey(imageId, &diaryPicture))
                return QSqlRecord();
            pictureRead = true;
        }
        // Two missing pictures are no evidence of the same photo.
        if (!diaryPicture.bytes.isEmpty()
            && isSamePicture(diaryPicture, intValue(m_photos, row, "image_id")))
            return m_photos->record(row);
    }
    return QSqlRecord();
}

// Returns the row of the deletion record, -1 when there is none and -2 when there is no model to
// search. The row number holds only until the model changes, so keep the record's id for later
// use.
int PLVVelbrinPhotoSync::findDeletedPhotoRow(int velbrinPhotoId)
{
    PLVSqlTableModel* deleted = m_project ? m_project->deletedVelbrinPhotoInfoModel() : nullptr;
    if (!deleted)
        return -2;
    deleted->fetchAll();
    for (int row = 0; row < deleted->rowCount(); ++row) {
        if (intValue(deleted, row, "velbrin_id") == velbrinPhotoId)
            return row;
    }
    return -1;
}

// Returns 1 when the photos agree, 0 when they differ and -1 for an invalid defect id. The counts
// are compared first: 3 diary photos against 2 linked project photos give 0 without looking at a
// picture. Two defects without photos also give 0, as there is nothing to recognise them by. Both
// photo models are left selected for these defects.
int PLVVelbrinPhotoSync::haveEqualPhotos(int velbrinDefectId, int plvDefectId)
{
    if (velbrinDefectId < 0 || plvDefectId < 0)
        return -1;
    PLVSqlTableModel* diary = m_engine->entryPhotoModel;
    if (!diary)
        return 0;
    m_engine->selectDiaryRows(
        diary, QStringLiteral("relation_id = %1 AND type = '2'").arg(velbrinDefectId));
    const int diaryCount = diary->rowCount();
    if (!m_photos)
        return 1;
    PLVVelbrinDataImport::selectRows(
        m_photos, QStringLiteral("defect_id = %1 AND velbrin_id > 0").arg(plvDefectId));
    const int projectCount = m_photos->rowCount();
    if (diaryCount != projectCount || diaryCount == 0)
        return 0;
    for (int row = 0; row < diaryCount; ++row) {
        if (findEqualPhoto(intValue(diary, row, "id")).isEmpty())
            return 0;
    }
    return 1;
}

// Writes all pending changes of m_photos at once. On failure the error is noted before revertAll,
// which then drops every pending change, including those of other rows; callers must undo whatever
// they did outside the model, such as inserted pictures. The name and line only label the failure.
bool PLVVelbrinPhotoSync::submitPhotos(const char* functionName, int line)
{
    if (m_photos->submitChanges(true))
        return true;
    m_engine->noteWriteFailure(m_photos->lastError(), QLatin1String(functionName), line);
    m_photos->revertAll();
    return false;
}

// Used in the questions to the user, where an empty caption would leave a bare pair of quotation
// marks.
QString PLVVelbrinPhotoSync::captionText(const QString& caption) const
{
    return caption.isEmpty() ? tr("Ohne Titel") : caption;
}

QString PLVVelbrinPhotoSync::dateText(const QDate& date) const
{
    const QString text = dateToString(date);
    return text.isEmpty() ? tr("'Ohne Datum'") : text;
}

// Returns 1 when a defect id, a photo model or the model of deletion records is missing, otherwise
// 0, even if single photos failed; those failures are noted in the engine. The three counters are
// added to, so the caller must set them beforehand. Example: the diary has photos 11, 12 and 13,
// the project has photo 1 linked to 11 and photo 2 linked to 14. Photo 1 is updated from 11, photo
// 2 may be removed, and 12 and 13 are imported.
int PLVVelbrinPhotoSync::updateDefectPhotos(int velbrinDefectId, int plvDefectId,
                                            bool importVersionChanged, int* updatedPhotos,
                                            int* importedPhotos, int* deletedPhotos)
{
    PLVSqlTableModel* diary = m_engine->entryPhotoModel;
    if (velbrinDefectId < 0 || plvDefectId < 0 || !diary)
        return 1;
    m_engine->selectDiaryRows(
        diary, QStringLiteral("relation_id = %1 AND type = '2'").arg(velbrinDefectId));
    if (!m_photos)
        return 1;
    // Project photos without a link to the diary stay out of the selection, so they are neither
    // changed nor removed here.
    PLVVelbrinDataImport::selectRows(
        m_photos, QStringLiteral("defect_id = %1 AND velbrin_id > 0").arg(plvDefectId));

    // Ids are collected instead of row numbers, because the steps below add and remove rows and so
    // shift the numbers.
    QList<int> unpairedDiary;
    for (int row = 0; row < diary->rowCount(); ++row)
        unpairedDiary << intValue(diary, row, "id");
    QList<int> unpairedProject;
    for (int row = 0; row < m_photos->rowCount(); ++row)
        unpairedProject << intValue(m_photos, row, "id");

    // Has to run first: it takes each paired photo out of both lists, and the following steps
    // treat what is left as gone from the diary or missing in the project.
    takeOverChanges(importVersionChanged, unpairedDiary, unpairedProject, updatedPhotos);

    // With pairing by content, a photo left over on either side may just not have been
    // recognised: nothing is removed then.
    const bool removals = !importVersionChanged
        || (unpairedDiary.isEmpty() && !unpairedProject.isEmpty());
    // Example for pairing by content: with diary photo 12 and project photo 7 left over, 7 may be
    // the unrecognised 12 and stays; with only 7 left over, the whole diary side was recognised
    // and 7 may go.
    if (removals) {
        if (!removeObsoleteDeletionRecords(plvDefectId, unpairedDiary))
            return 1;
        removePhotosGoneFromDiary(unpairedProject, deletedPhotos);
    }
    importMissingPhotos(plvDefectId, importVersionChanged, unpairedDiary, importedPhotos);
    return 0;
}

// Renews only the links, leaving caption, date and picture alone. The selection holds photos that
// already carry a diary id; where the content matches a diary photo with another id, that id
// replaces the old one. The changes are submitted together, so either all links are renewed or
// none.
void PLVVelbrinPhotoSync::linkPhotosByContent(int velbrinDefectId, int plvDefectId)
{
    PLVSqlTableModel* diary = m_engine->entryPhotoModel;
    if (velbrinDefectId < 0 || plvDefectId < 0 || !diary || !m_photos)
        return;
    m_engine->selectDiaryRows(
        diary, QStringLiteral("relation_id = %1 AND type = '2'").arg(velbrinDefectId));
    PLVVelbrinDataImport::selectRows(
        m_photos, QStringLiteral("defect_id = %1 AND velbrin_id > 0").arg(plvDefectId));
    bool pending = false;
    for (int diaryRow = 0; diaryRow < diary->rowCount(); ++diaryRow) {
        const int velbrinId = intValue(diary, diaryRow, "id");
        const QSqlRecord paired = findEqualPhoto(velbrinId);
        const int row = paired.isEmpty()
            ? -1 : m_photos->rowForId(paired.value(QStringLiteral("id")).toInt());
        if (row >= 0 && intValue(m_photos, row, "velbrin_id") != velbrinId) {
            m_photos->setValue(row, QStringLiteral("velbrin_id"), velbrinId);
            pending = true;
        }
    }
    if (pending && submitPhotos("linkPhotosByContent", __LINE__))
        g_projectModified = true;
}

// Pairs by content when importVersionChanged is set, otherwise by link, and copies caption, date
// and picture where they differ. Changes of all photos are collected and submitted once. Old
// pictures must outlive that submit, because the rows in the database point at them until then.
void PLVVelbrinPhotoSync::takeOverChanges(bool importVersionChanged, QList<int>& unpairedDiary,
                                          QList<int>& unpairedProject, int* updatedPhotos)
{
    PLVSqlTableModel* diary = m_engine->entryPhotoModel;
    bool pending = false;
    int changedPhotos = 0;
    // Pictures replaced in this pass: (old, new). The old ones go once the rows are written.
    QList<QPair<int, int>> replaced;
    const int diaryRows = diary->rowCount();
    for (int diaryRow = 0; diaryRow < diaryRows; ++diaryRow) {
        const int velbrinId = intValue(diary, diaryRow, "id");
        const QSqlRecord paired =
            importVersionChanged ? findEqualPhoto(velbrinId) : findLinkedPhoto(velbrinId);
        if (paired.isEmpty())
            continue;
        const int photoId = paired.value(QStringLiteral("id")).toInt();
        // Taken off both lists before any of the checks below: a paired photo that is not updated
        // must still be neither removed nor imported a second time.
        unpairedDiary.removeOne(velbrinId);
        unpairedProject.removeOne(photoId);
        const int row = m_photos->rowForId(photoId);
        if (row < 0)
            continue;
        // A photo paired by content is linked to its diary photo from now on, so that the next
        // import pairs it by link instead of importing it a second time.
        if (intValue(m_photos, row, "velbrin_id") != velbrinId) {
            m_photos->setValue(row, QStringLiteral("velbrin_id"), velbrinId);
            g_projectModified = true;
            pending = true;
        }
        // Such a photo keeps its caption, date and picture and is counted as not updated. A link
        // renewed just above is still written, since pending is already set.
        if (intValue(m_photos, row, "velbrin_data_modified") != 0) {
            ++m_engine->notUpdatedPhotoCount;
            continue;
        }
        bool changed = false;
        const QString caption = textValue(diary, diaryRow, "caption");
        if (caption != textValue(m_photos, row, "caption")) {
            m_photos->setValue(row, QStringLiteral("caption"), caption);
            changed = true;
        }
        const QDate date = diary->value(diaryRow, QStringLiteral("date")).toDate();
        if (date != projectDate(m_photos, row)) {
            m_photos->setValue(row, QStringLiteral("date"), date);
            changed = true;
        }
        // Set before the picture is read, so that a new caption or date is submitted even when the
        // read fails and the loop moves on.
        pending = pending || changed;
        PictureKey diaryPicture;
        if (!readPictureKey(intValue(diary, diaryRow, "photo_image_id"), &diaryPicture))
            continue;
        const int imageId = intValue(m_photos, row, "image_id");
        if (!isSamePicture(diaryPicture, imageId)) {
            const int newId = copyImage(intValue(diary, diaryRow, "photo_image_id"));
            // The photo keeps the picture it has.
            if (newId == NoPicture)
                m_engine->noteSkippedPhoto(
                    m_engine->defectNumber(intValue(m_photos, row, "defect_id")), caption);
            if (newId >= 0) {
                m_photos->setValue(row, QStringLiteral("image_id"), newId);
                replaced << qMakePair(imageId, newId);
                changed = true;
                pending = true;
            }
        }
        if (changed)
            ++changedPhotos;
    }
    if (!pending)
        return;
    // With the pair (40, 95), a failed submit has put the row back to picture 40, so the unused 95
    // is deleted. After a successful submit the row points at 95, and 40 is deleted below.
    if (!submitPhotos("updateDefectPhotos", __LINE__)) {
        for (const auto& pair : qAsConst(replaced))
            m_project->deleteImage(pair.second);
        return;
    }
    for (const auto& pair : qAsConst(replaced)) {
        if (pair.first != -1)
            m_project->deleteImage(pair.first);
    }
    if (changedPhotos > 0)
        g_projectModified = true;
    *updatedPhotos += changedPhotos;
}

// Keeps a deletion record only while its diary photo is still unpaired. With records for 12 and 15
// and unpaired photos 12 and 13, the record for 15 goes, and the one for 12 stays for
// importMissingPhotos to act on. False means only that there is no model; a failed write is noted
// and reverted, and the import continues with the old records.
bool PLVVelbrinPhotoSync::removeObsoleteDeletionRecords(int plvDefectId,
                                                        const QList<int>& unpairedDiary)
{
    PLVSqlTableModel* deleted = m_project->deletedVelbrinPhotoInfoModel();
    if (!deleted)
        return false;
    PLVVelbrinDataImport::selectRows(deleted,
                                      QStringLiteral("defect_id = %1").arg(plvDefectId));
    bool removed = false;
    // Runs backwards so that removing a row does not shift those still to be visited.
    for (int row = deleted->rowCount() - 1; row >= 0; --row) {
        if (!unpairedDiary.contains(intValue(deleted, row, "velbrin_id"))) {
            deleted->removeRowsAndSubmit(row, 1, QModelIndex(), false);
            removed = true;
        }
    }
    if (removed && !deleted->submitChanges(true)) {
        m_engine->noteWriteFailure(deleted->lastError(), QStringLiteral("updateDefectPhotos"),
                                   __LINE__);
        deleted->revertAll();
    }
    return true;
}

// Decides about all photos first and removes them afterwards. A photo whose delete_on_import is 0
// stays without a question. deletePhotoChoice is 0 to ask each time, 1 to remove and 2 to keep; it
// is held by the engine, so an answer for all further photos also applies to the next defects.
void PLVVelbrinPhotoSync::removePhotosGoneFromDiary(const QList<int>& unpairedProject,
                                                    int* deletedPhotos)
{
    QList<int> toRemove;
    for (int photoId : unpairedProject) {
        const int row = m_photos->rowForId(photoId);
        if (row < 0 || intValue(m_photos, row, "delete_on_import") == 0)
            continue;
        bool remove = m_engine->deletePhotoChoice == 1;
        if (m_engine->deletePhotoChoice == 0) {
            bool applyToAll = false;
            remove = m_engine->askAboutDeletedRecord(
                tr("Das Foto \"%1\" vom %2 wurde im Velbrin aus dem Mangel entfernt.\nSoll "
                   "dieses Foto im Plenvo ebenfalls entfernt werden?\n")
                    .arg(captionText(textValue(m_photos, row, "caption")),
                         dateText(projectDate(m_photos, row))),
                tr("Alle weiteren im Velbrin gelöschten Fotos genauso behandeln"),
                tr("Foto im Plenvo entfernen"), &applyToAll);
            if (applyToAll)
                m_engine->deletePhotoChoice = remove ? 1 : 2;
        }
        if (remove) {
            toRemove << photoId;
            continue;
        }
        // Kept: never asked about again.
        m_photos->setValue(row, QStringLiteral("delete_on_import"), 0);
        if (submitPhotos("updateDefectPhotos", __LINE__))
            g_projectModified = true;
    }
    for (int i = toRemove.size() - 1; i >= 0; --i) {
        // Looked up anew, as each removal shifts the rows behind it.
        const int row = m_photos->rowForId(toRemove.at(i));
        if (row < 0)
            continue;
        // Must be read before the row is removed, since the picture can be found only through it.
        const int imageId = intValue(m_photos, row, "image_id");
        m_photos->removeRowsAndSubmit(row, 1, QModelIndex(), false);
        // The picture goes only once no row points at it any more.
        if (!submitPhotos("updateDefectPhotos", __LINE__))
            continue;
        if (imageId > 0)
            m_project->deleteImage(imageId);
        g_projectModified = true;
        ++*deletedPhotos;
    }
}

// Imports the diary photos left without a partner, except those the user deleted in the project
// and does not want back. Each picture is inserted at once, while the photo rows are submitted
// together at the end. A photo that fails on the way is left out and the others go on.
void PLVVelbrinPhotoSync::importMissingPhotos(int plvDefectId, bool importVersionChanged,
                                              const QList<int>& unpairedDiary,
                                              int* importedPhotos)
{
    PLVSqlTableModel* diary = m_engine->entryPhotoModel;
    PLVSqlTableModel* deleted = m_project->deletedVelbrinPhotoInfoModel();
    QList<int> newImages;
    // Deletion records of photos imported again, removed once the photos are written.
    QList<int> restoredRecords;
    for (int velbrinId : unpairedDiary) {
        const int diaryRow = diary->rowForId(velbrinId);
        if (diaryRow < 0)
            continue;
        // After a version change the photos are paired by content, not by diary id, so the ids in
        // the deletion records are not consulted and nothing is asked.
        int deletedRow = importVersionChanged ? -1 : findDeletedPhotoRow(velbrinId);
        if (deletedRow >= 0) {
            if (intValue(deleted, deletedRow, "restore_on_import") == 0)
                continue;
            // Asked once per deleted photo, whatever the answer.
            const int recordId = intValue(deleted, deletedRow, "id");
            deleted->setValue(deletedRow, QStringLiteral("restore_on_import"), 0);
            // The answer is used only when the cleared flag could be written; otherwise the photo
            // is skipped, as the same question would come again at the next import.
            if (deleted->submitChanges(true)) {
                g_projectModified = true;
            } else {
                m_engine->noteWriteFailure(deleted->lastError(),
                                           QStringLiteral("updateDefectPhotos"), __LINE__);
                deleted->revertAll();
                continue;
            }
            // restorePhotoChoice works like deletePhotoChoice: 0 asks, 1 imports again, 2 leaves
            // the photo deleted.
            bool again = m_engine->restorePhotoChoice == 1;
            if (m_engine->restorePhotoChoice == 0) {
                bool applyToAll = false;
                again = m_engine->askAboutDeletedRecord(
                    tr("Das Foto \"%1\" vom %2 wurde im Plenvo gelöscht.\nSoll dieses Foto "
                       "erneut importiert werden?\n")
                        .arg(captionText(textValue(diary, diaryRow, "caption")),
                             dateText(diary->value(diaryRow, QStringLiteral("date")).toDate())),
                    tr("Alle weiteren gelöschten Fotos genauso behandeln"),
                    tr("Foto erneut importieren"), &applyToAll);
                if (applyToAll)
                    m_engine->restorePhotoChoice = again ? 1 : 2;
            }
            if (!again)
                continue;
            restoredRecords << recordId;
        }
        const int imageId = copyImage(intValue(diary, diaryRow, "photo_image_id"));
        if (imageId == NoPicture)
            m_engine->noteSkippedPhoto(m_engine->defectNumber(plvDefectId),
                                       textValue(diary, diaryRow, "caption"));
        if (imageId < 0) {
            // This photo's record was appended last in this same pass, so removeLast takes out
            // exactly that one and the deletion record survives the failed copy.
            if (deletedRow >= 0)
                restoredRecords.removeLast();
            continue;
        }
        if (m_project->appendPhotoInfo(plvDefectId,
                                       diary->value(diaryRow, QStringLiteral("date")).toDate(),
                                       textValue(diary, diaryRow, "caption"), QString(),
                                       imageId, velbrinId)
            < 0) {
            m_engine->noteWriteFailure(m_photos->lastError(),
                                       QStringLiteral("updateDefectPhotos"), __LINE__);
            // No photo row refers to the picture just copied, so it would remain in the project
            // unused.
            m_project->deleteImage(imageId);
            if (deletedRow >= 0)
                restoredRecords.removeLast();
            continue;
        }
        newImages << imageId;
    }
    // No record is waiting for removal in this case either: each photo that failed has taken its
    // own off the list.
    if (newImages.isEmpty())
        return;
    // The rows are written together or not at all, so on failure all pictures of this pass are
    // deleted. The deletion records are still untouched at this point, which is why they are
    // removed only further down.
    if (!submitPhotos("updateDefectPhotos", __LINE__)) {
        for (int imageId : qAsConst(newImages))
            m_project->deleteImage(imageId);
        return;
    }
    g_projectModified = true;
    *importedPhotos += newImages.size();
    if (restoredRecords.isEmpty() || !deleted)
        return;
    for (int recordId : qAsConst(restoredRecords)) {
        // Looked up by id for each record, because the rows found in the loop above may have moved
        // since.
        const int row = deleted->rowForId(recordId);
        if (row >= 0)
            deleted->removeRowsAndSubmit(row, 1, QModelIndex(), false);
    }
    if (!deleted->submitChanges(true)) {
        m_engine->noteWriteFailure(deleted->lastError(), QStringLiteral("updateDefectPhotos"),
                                   __LINE__);
        deleted->revertAll();
    }
}
