#pragma once

#include <QList>
#include <QRect>

class QGraphicsItem;
class QPainter;
class QPixmap;

// Paints the annotations of the photo editor into the picture: each item by its kind (filled
// polygons, ellipses, texts, lines, rectangles and paths), in the given order, clipped to the
// shown part of the photo. Other kinds of item are left out.
class PLVPhotoAnnotationPainter
{
public:
    PLVPhotoAnnotationPainter() = delete;

    static void paint(QPixmap* picture, const QList<QGraphicsItem*>& items, const QRect& clip);
    static void paintItem(QPainter* painter, QGraphicsItem* item);
};
