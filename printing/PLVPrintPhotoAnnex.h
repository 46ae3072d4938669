#pragma once

#include <QImage>
#include <QList>
#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

class QPainter;
class PLVPrintDefects;

// The photo annex of a defect list: the photos of the printed defects in list order, one to
// four a page in layouts chosen by their orientation, each with its caption (number within
// the defect, comment, title, date with weekday, company). The album holds only ids and
// stored sizes; each photo is read, scaled and drawn with its page and released after it.
// Owned by the print engine, whose page state it uses. GUI thread only.
class PLVPrintPhotoAnnex
{
public:
    struct AlbumPhoto
    {
        int photoInfoId = 0;
        int imageWidth = 0;
        int imageHeight = 0;
        // Squares count as landscape.
        bool isLandscape() const { return imageWidth >= imageHeight; }
    };
    struct Page
    {
        int layout = 0;
        QList<AlbumPhoto> photos;
    };

    explicit PLVPrintPhotoAnnex(PLVPrintDefects& engine);

    // Fills the album anew from the printed rows whose photo count is above 0.
    void collectAnnexPhotos(const QList<QVector<QString>>& rows);
    void addPhotoInfo2Album(int defectId, int rowIndex);
    // Number of annex pages; paints them unless countOnly.
    int paintPhotoAnnex(QPainter& painter, bool countOnly);
    // The album's photos in pages: layouts 1 to 5 start with a landscape, 10 to 15 with a
    // portrait.
    static QList<Page> groupIntoPages(const QList<AlbumPhoto>& photos);
    // Loads the photo and appends its five caption parts; false (and no parts) when its row
    // is missing or its bytes do not decode.
    bool getImage(int photoInfoId, QImage& image, QStringList& captionParts);

private:
    // One photo of a page: the loaded picture (scaled only when drawn), its caption and where
    // both go.
    struct Slot
    {
        QImage source;
        QString caption;
        bool twoPart = false;
        QRect imageRect;
        QRect captionRect;
        int measuredCaption = 0;
        bool captionCut = false;
    };
    struct Geometry
    {
        int W, H, top, bottom, L, Lh, h, B, g, gh, X, landW, colW;
    };
    Geometry geometry(QPainter& painter) const;
    QVector<Slot> loadPage(const QList<AlbumPhoto>& photos, const QVector<bool>& twoPart);
    void paintLandscapeFirstPhotoPage(QPainter& painter, int layout,
                                      const QList<AlbumPhoto>& photos);
    void paintPortraitFirstPhotoPage(QPainter& painter, int layout,
                                     const QList<AlbumPhoto>& photos);
    // Layouts 13 and 15: a 2 x 2 grid of portraits cut to 3:4 with two-part captions.
    void layoutPortraitGrid(QPainter& painter, const Geometry& g, QVector<Slot>& places);
    // Layouts 5 and 14: two portraits beside each other with two-part captions, below a
    // landscape (captions at the bottom edge) or above one (captions under the photos).
    void layoutPortraitPair(QPainter& painter, const Geometry& g, QVector<Slot>& places,
                            int first, int landscapeHeight, bool atBottom);
    static void scaleInto(Slot& slot, int width, int height);
    void placeCaptionBeside(QPainter& painter, const Geometry& g, Slot& slot) const;
    // Height of a caption with the wrap flags in width (the two-part mark not counted).
    int captionHeight(QPainter& painter, const QString& caption, int width) const;
    void drawSlots(QPainter& painter, QVector<Slot>& places);

    PLVPrintDefects& e;
    QMap<int, QList<AlbumPhoto>> photoAlbum;
    int annexPhotoDefectId = 0;
    int annexPhotoNumber = 0;
};
