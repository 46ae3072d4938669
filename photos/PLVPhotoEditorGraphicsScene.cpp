/*
 * Keeps the state of one drawing operation and reshapes the unfinished item while the mouse moves.
 * The view, a friend class, creates the item and finishes it; in between, mouseMoveEvent picks the
 * geometry by m_drawingState and measures it from m_startPoint. A pending text document is held
 * beside the shape, and abortDrawing resets both.
 */
#include "PLVPhotoEditorGraphicsScene.h"

#include "PLVHelper.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QTextDocument>

#include <cmath>

PLVPhotoEditorGraphicsScene::PLVPhotoEditorGraphicsScene() : QGraphicsScene(nullptr)
{
}

void PLVPhotoEditorGraphicsScene::setTextDocument(QTextDocument* document)
{
    // The text editor hands its document over after every keystroke: keep only the last.
    clearTextDocument();
    // Null just leaves no pending text. The argument must not be the pending document itself,
    // which is already freed here.
    if (document)
        m_textDocument = document->clone(this);
}

QTextDocument* PLVPhotoEditorGraphicsScene::takeTextDocument()
{
    QTextDocument* document = m_textDocument;
    m_textDocument = nullptr;
    // Without this the scene, still the parent, would also delete the document when it is
    // destroyed.
    if (document)
        document->setParent(nullptr);
    return document;
}

void PLVPhotoEditorGraphicsScene::clearTextDocument()
{
    delete m_textDocument;
    m_textDocument = nullptr;
}

void PLVPhotoEditorGraphicsScene::slotTextColor(QColor* color)
{
    if (color)
        m_textColor = *color;
}

void PLVPhotoEditorGraphicsScene::abortDrawing()
{
    clearTextDocument();
    // Each pointer is nulled after its delete because mouseMoveEvent tests it before use.
    if (m_pathItem) {
        removeItem(m_pathItem);
        delete m_pathItem;
        m_pathItem = nullptr;
    }
    if (m_lineItem) {
        removeItem(m_lineItem);
        delete m_lineItem;
        m_lineItem = nullptr;
    }
    if (m_rectItem) {
        removeItem(m_rectItem);
        delete m_rectItem;
        m_rectItem = nullptr;
    }
    if (m_ellipseItem) {
        removeItem(m_ellipseItem);
        delete m_ellipseItem;
        m_ellipseItem = nullptr;
    }
    m_drawingState = NotDrawing;
    PLVHelper::restoreCursor();
}

QRectF PLVPhotoEditorGraphicsScene::spannedRect(const QPointF& a, const QPointF& b)
{
    // Corners may come in any order: (50,40) and (20,60) give x 20, y 40, width 30, height 20.
    return QRectF(qMin(a.x(), b.x()), qMin(a.y(), b.y()), std::abs(b.x() - a.x()),
                  std::abs(b.y() - a.y()));
}

QRectF PLVPhotoEditorGraphicsScene::squareRect(const QPointF& start, const QPointF& p)
{
    // From (100,100) to (70,110) the side is 30, left 70 and top 100, so the start stays a corner.
    const double side = qMax(std::abs(p.x() - start.x()), std::abs(p.y() - start.y()));
    const double left = start.x() > p.x() ? start.x() - side : start.x();
    const double top = start.y() > p.y() ? start.y() - side : start.y();
    return QRectF(left, top, side, side);
}

void PLVPhotoEditorGraphicsScene::extendPath(const QPointF& to)
{
    if (!m_pathItem)
        return;
    QPainterPath path = m_pathItem->path();
    // On an empty path lineTo would start at (0,0) instead of the first point.
    if (path.elementCount() == 0)
        path.moveTo(m_pathStart);
    path.lineTo(to);
    m_pathItem->setPath(path);
}

void PLVPhotoEditorGraphicsScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    const QPointF q = event->scenePos();
    const QPointF s = m_startPoint;
    // A followed shape consumes the event; armed or idle states fall through to the base class,
    // which handles item dragging.
    switch (m_drawingState) {
    case LineDrawing:
        if (m_lineItem) {
            m_lineItem->setLine(QLineF(s, q));
            return;
        }
        break;
    case SquareDrawing:
        if (m_rectItem) {
            m_rectItem->setRect(squareRect(s, q));
            return;
        }
        break;
    case RectDrawing:
        if (m_rectItem) {
            m_rectItem->setRect(spannedRect(s, q));
            return;
        }
        break;
    case CircleDrawing:
        if (m_ellipseItem) {
            // The start is the centre: from (100,100) to (103,104) r is 5, giving a 10 by 10 box
            // at (95,95).
            const double r = std::hypot(q.x() - s.x(), q.y() - s.y());
            m_ellipseItem->setRect(s.x() - r, s.y() - r, 2 * r, 2 * r);
            return;
        }
        break;
    case EllipseDrawing:
        if (m_ellipseItem) {
            m_ellipseItem->setRect(spannedRect(s, q));
            return;
        }
        break;
    case PolylineDrawing:
        // Moves stretch just the current segment; the path is left alone.
        if (m_lineItem) {
            m_lineItem->setLine(QLineF(s, q));
            return;
        }
        break;
    case FreehandDrawing:
        if (m_pathItem) {
            // Unlike the other shapes, each move adds a lasting segment.
            extendPath(q);
            return;
        }
        break;
    default:
        break;
    }
    QGraphicsScene::mouseMoveEvent(event);
}
