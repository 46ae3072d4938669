#pragma once

#include <QGraphicsItemGroup>
#include <QPainterPath>
#include <QPointer>

class QBrush;
class QColor;
class QGraphicsPathItem;
class QPen;
class PLVMarkerTextItem;

// One marker of a defect on a plan: a group of the path items of its shape, drawn in the
// 512 by 512 design box and sized on the plan by the item's scale alone. Owned by its scene;
// the group owns its path items. GUI thread only.
class PLVMarkerItem : public QGraphicsItemGroup
{
public:
    // Marks marker items among a scene's items (not the marker type).
    enum { Type = QGraphicsItem::UserType + 1 };

    PLVMarkerItem(int defectId, int markerType, QGraphicsItem* parent = nullptr);
    ~PLVMarkerItem() override;

    // The shape of marker types 1 to 4 in the design box; other types give empty paths. The
    // same shapes are drawn on the plan canvas, in the standard-marker preview and in print.
    static QPainterPath outerPath(int markerType);
    static QPainterPath innerPath(int markerType);
    static QPainterPath crosshairPath(int markerType);

    // Builds a marker of the type from its shape: the outer part with outerPen and fill, for
    // type 4 the crosshair with crosshairPen, and the inner part in the status colour.
    static PLVMarkerItem* build(int defectId, int markerType, const QPen& outerPen,
                                const QBrush& fill, const QPen& crosshairPen,
                                const QColor& statusColor);

    void setOuterItem(QGraphicsPathItem* item);
    void setCrosshairItem(QGraphicsPathItem* item);
    void setInnerItem(QGraphicsPathItem* item);

    // Shows the marker as the current defect's: red outline (type 4 its crosshair, type 2 its
    // shaft), widened once however often it is called.
    void highlight();
    void setStatusColor(const QColor& color);

    int type() const override { return Type; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;

    QGraphicsPathItem* outerItem = nullptr;
    QGraphicsPathItem* crosshairItem = nullptr;
    QGraphicsPathItem* innerItem = nullptr;
    int defectId;
    int markerId = -1;  // id of the marker's row; -1 until it has one
    int markerType;
    bool highlighted = false;

    // Set when the property changes after the item was built. positionChanged and
    // transformOriginChanged are set by the item itself, the others by the plan editor, which
    // reads all of them to know what to write back.
    bool typeChanged = false;
    bool positionChanged = false;
    bool scaleChanged = false;
    bool rotationChanged = false;
    bool colorChanged = false;
    bool lineWidthChanged = false;
    bool transformOriginChanged = false;

    // The marker text that moves with the marker; not owned, null once the text is deleted.
    QPointer<PLVMarkerTextItem> linkedTextItem;

protected:
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
};
