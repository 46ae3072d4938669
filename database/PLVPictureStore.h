#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QVariant>

#include <functional>

class QSqlError;
class QSqlQuery;
class PLVProject;

// Reads and writes the pictures of one of the two picture tables of the open project, `image`
// (photos and logos) and `plan` (plan pictures): JPEG picture, size, JPEG thumbnail. Runs its
// own statements on the project connection (PLVProject::database); there is no table model
// for these tables. Failed statements of the searches are shown in a message box over the
// main window; everything else reports failure through its result only. GUI thread only.
class PLVPictureStore
{
    Q_DECLARE_TR_FUNCTIONS(PLVPictureStore)
public:
    enum Table { Images, Plans };

    // A picture and its thumbnail as they are stored.
    struct Encoded
    {
        QByteArray picture;
        QSize size;
        QByteArray thumbnail;
        QSize thumbnailSize;
    };

    explicit PLVPictureStore(Table table);

    // Encodes picture and thumbnail; false when the picture is null or cannot be encoded.
    static bool encode(const QImage& picture, Encoded* encoded);

    // Stores a picture file by the picture rules (upright, shrunk into maxSize when > 0) as a
    // new row; its new id, or -1 when the file cannot be read or stored. The writes below set
    // *error, when given, to the statement's error when the database refused it (it stays
    // invalid for a picture that could not be read).
    int insertFile(const QString& path, int maxSize, QSqlError* error = nullptr);
    // The same over the picture of row id; id, or -1.
    int updateFromFile(int id, const QString& path, int maxSize, QSqlError* error = nullptr);
    // Replaces the picture of row id by picture, shrunk into maxSize when > 0; false when the
    // picture is null or the statement failed.
    bool updatePicture(int id, const QImage& picture, int maxSize, QSqlError* error = nullptr);

    // Inserts a row; its new id, or -1.
    int insert(const Encoded& encoded, QSqlError* error = nullptr);
    // Replaces picture, size and thumbnail of the row (the content type stays); true when the
    // statement ran, also for an id without a row.
    bool update(int id, const Encoded& encoded, QSqlError* error = nullptr);
    // Appends the ids of the rows whose stored width or height exceeds maxSize; their number.
    int idsLargerThan(int maxSize, QList<int>* ids);
    // Called after a picture has been shrunk, with its size before and after, to store what
    // goes with it; an invalid error when that was stored.
    using ShrinkNotice =
        std::function<QSqlError(int id, const QSize& oldSize, const QSize& newSize)>;
    // Scales each listed picture into the square of maxSize (thumbnails are kept) and stores
    // it together with what the notice stores, in a transaction of the project's bracket for
    // each picture. Stops at the first picture that cannot be decoded or stored, with the
    // reason in *failure (empty when every picture was shrunk); the number of pictures shrunk,
    // from the start of the list. With a notice the stored size is read before the update.
    int downscale(int maxSize, const QList<int>& ids, PLVProject* project, QString* failure,
                  const ShrinkNotice& shrunk = nullptr);
    // False when the statement failed, with its error in *error when given.
    bool remove(int id, QSqlError* error = nullptr);

    QByteArray pictureData(int id);
    QByteArray thumbnailData(int id);
    // The decoded picture and thumbnail; null when there is no row or it cannot be decoded. A
    // picture stored damaged (before such pictures were refused) shows what can be decoded.
    QPixmap pixmap(int id);
    QPixmap thumbnailPixmap(int id);
    // The stored width and height; an invalid size when there is no row or no size.
    QSize storedSize(int id);

    // Id of the first plan_info row that shows the plan, -1 when none or when the statement
    // failed (*error then set).
    static int planInfoIdOfPlan(int planId, QSqlError* error);

private:
    using Bindings = QList<QPair<const char*, QVariant>>;
    // Runs statement with %1 standing for the table name and the values bound.
    bool run(QSqlQuery& query, const QString& statement, const Bindings& values);
    static Bindings bindings(const Encoded& encoded);
    // The stored picture or its thumbnail; empty when none.
    QByteArray column(bool thumbnail, int id);
    QSize readSize(int id, QSqlError* error);
    static void showError(const QSqlError& error);

    QString m_table;
};
