#pragma once

#include "PLVVelbrinDataImport.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>

class PLVSqlTableModel;

// The picture and photo operations of the import engine: pictures copied byte for byte from the
// diary's image table into the project's, the tests that pair a diary photo with a project photo
// (by link or by content), and the synchronisation of one imported defect's photos. A project
// row that points at a picture is written before the picture it replaces is deleted, and a
// picture whose row could not be written is removed again. A picture that the diary holds empty
// or as bytes of no picture format is not copied: its photo is left out and named in the
// result; a sound picture whose thumbnail is missing or no picture is copied with a thumbnail
// made from it. Short-lived, GUI thread only.
class PLVVelbrinPhotoSync
{
    Q_DECLARE_TR_FUNCTIONS(PLVVelbrinDataImport)
public:
    // copyImage: the diary holds no picture under that id.
    static const int NoPicture = -2;

    explicit PLVVelbrinPhotoSync(PLVVelbrinDataImport* engine);

    int readVlImage(int imageId, QByteArray& image, QString& imageCt, int& imageWidth,
                    int& imageHeight, QByteArray& thumbnail, QString& thumbnailCt,
                    int& thumbnailWidth, int& thumbnailHeight);
    int readThumbnail(QSqlDatabase db, int imageId, QByteArray& thumbnail);
    int writePlvImage(const QByteArray& image, const QString& imageCt, int imageWidth,
                      int imageHeight, const QByteArray& thumbnail, const QString& thumbnailCt,
                      int thumbnailWidth, int thumbnailHeight);
    int replacePlvImage(int velbrinImageId, int plvImageId);
    // Reads a diary picture and writes it into the project: the new id; -1 when reading or
    // writing failed (noted in the engine); NoPicture when there is no such row, or its
    // picture is empty or not a picture.
    int copyImage(int velbrinImageId);
    // Whether bytes are a complete, undamaged picture (see PLVPicture::isSound).
    static bool isPicture(const QByteArray& bytes);
    QSqlRecord findLinkedPhoto(int velbrinPhotoId);
    QSqlRecord findEqualPhoto(int velbrinPhotoId);
    int findDeletedPhotoRow(int velbrinPhotoId);
    int haveEqualPhotos(int velbrinDefectId, int plvDefectId);
    int updateDefectPhotos(int velbrinDefectId, int plvDefectId, bool importVersionChanged,
                           int* updatedPhotos, int* importedPhotos, int* deletedPhotos);
    // Links the defect's project photos that match its diary photos by content to them,
    // without taking over anything else (the only-new update of a defect paired by content).
    void linkPhotosByContent(int velbrinDefectId, int plvDefectId);

private:
    // What tells whether a diary picture is the one a project photo has: the diary's thumbnail,
    // copied byte for byte; where the diary has no usable thumbnail (the project's was made
    // from the picture), the picture itself.
    struct PictureKey
    {
        QByteArray bytes;
        bool isPicture = false;
    };
    // False when the diary picture cannot be read.
    bool readPictureKey(int velbrinImageId, PictureKey* key);
    bool isSamePicture(const PictureKey& key, int plvImageId);
    // 0 read, 1 no such row, -1 failed (noted).
    int readImageRow(int imageId, QByteArray& image, QString& imageCt, int& imageWidth,
                     int& imageHeight, QByteArray& thumbnail, QString& thumbnailCt,
                     int& thumbnailWidth, int& thumbnailHeight);
    // Step by step of updateDefectPhotos; the lists hold the ids not paired yet.
    void takeOverChanges(bool importVersionChanged, QList<int>& unpairedDiary,
                         QList<int>& unpairedProject, int* updatedPhotos);
    bool removeObsoleteDeletionRecords(int plvDefectId, const QList<int>& unpairedDiary);
    void removePhotosGoneFromDiary(const QList<int>& unpairedProject, int* deletedPhotos);
    void importMissingPhotos(int plvDefectId, bool importVersionChanged,
                             const QList<int>& unpairedDiary, int* importedPhotos);
    // The question's photo texts: the caption or "Ohne Titel", the date text or "'Ohne Datum'".
    QString captionText(const QString& caption) const;
    QString dateText(const QDate& date) const;
    // Writes the photo model; on failure its pending changes are dropped and the failure noted.
    bool submitPhotos(const char* functionName, int line);

    PLVVelbrinDataImport* m_engine;
    PLVProject* m_project;
    PLVSqlTableModel* m_photos;
};
