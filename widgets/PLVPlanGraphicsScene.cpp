/*
 * Parks one edited text document between the text editor and the text item, finds markers and
 * texts among the scene's items, and frees items taken off the plan. The searches walk items() on
 * each call and keep no index, so adding or removing items needs no bookkeeping.
 */
#include "PLVPlanGraphicsScene.h"

#include "PLVMarkerItem.h"
#include "PLVMarkerTextItem.h"

#include <QGraphicsObject>
#include <QTextDocument>

PLVPlanGraphicsScene::PLVPlanGraphicsScene(QObject* parent) : QGraphicsScene(parent)
{
}

PLVPlanGraphicsScene::~PLVPlanGraphicsScene()
{
    delete m_pendingTextDocument;
}

void PLVPlanGraphicsScene::setTextDocument(QTextDocument* document)
{
    // The earlier copy is freed before the new one is made, so the argument must not be the
    // pending document itself. Null just empties the place.
    clearTextDocument();
    if (document)
        m_pendingTextDocument = document->clone(nullptr);
}

QTextDocument* PLVPlanGraphicsScene::takeTextDocument()
{
    // A second call without a new document in between returns null.
    QTextDocument* document = m_pendingTextDocument;
    m_pendingTextDocument = nullptr;
    return document;
}

void PLVPlanGraphicsScene::clearTextDocument()
{
    delete m_pendingTextDocument;
    m_pendingTextDocument = nullptr;
}

PLVMarkerItem* PLVPlanGraphicsScene::markerItemById(int markerId) const
{
    for (QGraphicsItem* item : items(Qt::DescendingOrder)) {
        auto* marker = qgraphicsitem_cast<PLVMarkerItem*>(item);
        if (marker && marker->markerId == markerId)
            return marker;
    }
    return nullptr;
}

QList<PLVMarkerItem*> PLVPlanGraphicsScene::markerItems() const
{
    QList<PLVMarkerItem*> markers;
    for (QGraphicsItem* item : items()) {
        if (auto* marker = qgraphicsitem_cast<PLVMarkerItem*>(item))
            markers << marker;
    }
    return markers;
}

QList<PLVMarkerTextItem*> PLVPlanGraphicsScene::markerTextItems() const
{
    QList<PLVMarkerTextItem*> texts;
    for (QGraphicsItem* item : items()) {
        if (auto* text = qobject_cast<PLVMarkerTextItem*>(item->toGraphicsObject()))
            texts << text;
    }
    return texts;
}

void PLVPlanGraphicsScene::deleteItem(QGraphicsItem* item)
{
    if (!item)
        return;
    if (auto* text = qobject_cast<PLVMarkerTextItem*>(item->toGraphicsObject())) {
        // Links are cleared while the text still exists, so that no marker in this scene goes on
        // pointing at it.
        for (PLVMarkerItem* marker : markerItems()) {
            if (marker->linkedTextItem == text)
                marker->linkedTextItem = nullptr;
        }
    }
    // Deferred deletion happens only back in the event loop; removing the item now makes it vanish
    // from the plan at once.
    if (item->scene() == this)
        removeItem(item);
    // Graphics objects may be deleting themselves from one of their own event handlers.
    if (QGraphicsObject* object = item->toGraphicsObject())
        object->deleteLater();
    else
        delete item;
}

void PLVPlanGraphicsScene::fitSceneRectToItems()
{
    setSceneRect(itemsBoundingRect());
}
