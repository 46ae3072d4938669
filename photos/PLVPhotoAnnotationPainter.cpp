/*
 * Draws graphics items into a pixmap with a QPainter, without rendering the scene itself. Each
 * item starts from a fresh painter state, is clipped and is then drawn by its type. Polygons and
 * ellipses are mapped to scene coordinates first; the other kinds are drawn in their own
 * coordinates through moveToItem. Scene coordinates serve as picture pixels.
 */
#include "PLVPhotoAnnotationPainter.h"

#include <QAbstractTextDocumentLayout>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QPixmap>
#include <QTextDocument>

namespace {

// The item's own coordinates: its origin, rotation and scale.
void moveToItem(QPainter* painter, const QGraphicsItem* item)
{
    // The mapped origin already includes the item's transform origin point, so rotation and scale
    // can simply follow. The order matters: translate, then rotate, then scale.
    painter->translate(item->mapToScene(QPointF(0, 0)));
    painter->rotate(item->rotation());
    painter->scale(item->scale(), item->scale());
}

QPen scaledPen(QPen pen, double scale)
{
    // Needed where the shape is scaled by hand and not by the painter: a 3.0 pen at scale 1.1
    // becomes 3.3.
    pen.setWidthF(pen.widthF() * scale);
    return pen;
}

} // namespace

void PLVPhotoAnnotationPainter::paint(QPixmap* picture, const QList<QGraphicsItem*>& items,
                                      const QRect& clip)
{
    QPainter painter(picture);
    for (QGraphicsItem* item : items) {
        painter.save();
        // Set before paintItem moves the painter, so the clip is in picture pixels.
        painter.setClipRect(clip, Qt::ReplaceClip);
        paintItem(&painter, item);
        painter.restore();
    }
}

void PLVPhotoAnnotationPainter::paintItem(QPainter* painter, QGraphicsItem* item)
{
    if (auto* polygon = qgraphicsitem_cast<QGraphicsPolygonItem*>(item)) {
        painter->setPen(scaledPen(polygon->pen(), polygon->scale()));
        painter->setBrush(polygon->brush());
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->drawPolygon(polygon->mapToScene(polygon->polygon()), Qt::WindingFill);
    } else if (auto* ellipse = qgraphicsitem_cast<QGraphicsEllipseItem*>(item)) {
        const QRectF rect = ellipse->rect();
        painter->setPen(scaledPen(ellipse->pen(), ellipse->scale()));
        painter->setBrush(ellipse->brush());
        // Drawn around the mapped centre, so that the rotation turns it in place. A 100 x 50
        // rectangle at scale 1.1 gives radii of 55 and 27.5.
        painter->translate(ellipse->mapToScene(rect.center()));
        painter->rotate(ellipse->rotation());
        painter->drawEllipse(QPointF(0, 0), rect.width() / 2 * ellipse->scale(),
                             rect.height() / 2 * ellipse->scale());
    } else if (auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item)) {
        moveToItem(painter, text);
        painter->setRenderHint(QPainter::TextAntialiasing, true);
        if (text->document())
            text->document()->documentLayout()->draw(
                painter, QAbstractTextDocumentLayout::PaintContext());
    } else if (auto* line = qgraphicsitem_cast<QGraphicsLineItem*>(item)) {
        // The pen goes in unscaled, as the painter's scale widens it too.
        painter->setPen(line->pen());
        moveToItem(painter, line);
        painter->drawLine(line->line());
    } else if (auto* rect = qgraphicsitem_cast<QGraphicsRectItem*>(item)) {
        painter->setPen(rect->pen());
        painter->setBrush(Qt::NoBrush);
        moveToItem(painter, rect);
        painter->drawRect(rect->rect());
    } else if (auto* path = qgraphicsitem_cast<QGraphicsPathItem*>(item)) {
        painter->setPen(path->pen());
        painter->setBrush(Qt::NoBrush);
        moveToItem(painter, path);
        painter->drawPath(path->path());
    }
}
