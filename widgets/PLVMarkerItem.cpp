/*
 * Builds a defect marker as a group of path items and later changes its look. build makes the
 * type's paths in fixed design coordinates and passes them to the setters, which add them to the
 * group and keep the pointers that highlight and setStatusColor use for recolouring. The parts
 * draw themselves; the group's own paint adds just the selection frame. Dragging takes the linked
 * text along, and itemChange notes moves for the later write-back.
 */
#include "PLVMarkerItem.h"

#include "PLVMarkerTextItem.h"

#include <QBrush>
#include <QGraphicsPathItem>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPen>

namespace {

// A pen 2 wide becomes 3 as an outline and 6 as a crosshair.
const double HighlightWidthFactor = 1.5;
const double HighlightCrosshairWidthFactor = 3.0;

} // namespace

PLVMarkerItem::PLVMarkerItem(int defectId, int markerType, QGraphicsItem* parent)
    : QGraphicsItemGroup(parent), defectId(defectId), markerType(markerType)
{
}

PLVMarkerItem::~PLVMarkerItem() = default;

QPainterPath PLVMarkerItem::outerPath(int markerType)
{
    QPainterPath path;
    switch (markerType) {
    case 1:  // drop-shaped pin, point at the bottom
        // The pin uses only 0 to 320 across the box, so its point lies at (160, 512) and not below
        // the box's centre.
        path.moveTo(160, 0);
        path.cubicTo(71.641, 0, 0, 71.625, 0, 160);
        path.cubicTo(0, 184.75, 5.625, 208.219, 15.672, 229.125);
        path.cubicTo(16.234, 230.313, 160, 512, 160, 512);
        path.lineTo(302.594, 232.625);
        path.cubicTo(313.719, 210.844, 320, 186.6, 320, 160);
        path.cubicTo(320.719, 71.625, 248.375, 0, 160, 0);
        break;
    case 2:  // the needle's shaft
        path.moveTo(240, 256);
        path.lineTo(240, 480);
        path.lineTo(256, 512);
        path.lineTo(272, 480);
        path.lineTo(272, 256);
        path.lineTo(240, 256);
        break;
    case 3:  // the flag's pole
        path.moveTo(80, 512);
        path.lineTo(64, 480);
        path.lineTo(64, 16);
        path.cubicTo(64, 7.168, 71.168, 0, 80, 0);
        path.cubicTo(88.823, 0, 96, 7.168, 96, 16);
        path.lineTo(96, 480);
        path.lineTo(80, 512);
        break;
    case 4:  // outer ring: the odd-even fill leaves the inside empty
        // Both circles have their centre at (256, 256), from 116 + 140 and 48 + 208. The ring is
        // the 68 units between radius 140 and radius 208.
        path.addEllipse(116, 116, 280, 280);
        path.addEllipse(48, 48, 416, 416);
        break;
    default:
        break;
    }
    return path;
}

QPainterPath PLVMarkerItem::innerPath(int markerType)
{
    QPainterPath path;
    switch (markerType) {
    case 1:
        // Centre (160, 165) and radius 102: the disc sits in the round head of the pin.
        path.addEllipse(58, 63, 204, 204);
        break;
    case 2:
        // The needle's head ends at y = 256, exactly where the shaft of outerPath begins.
        path.addEllipse(128, 0, 256, 256);
        break;
    case 3:  // the flag's cloth
        path.moveTo(437.472, 160.96);
        path.lineTo(85.472, 32.96);
        path.cubicTo(80.576, 31.168, 75.104, 31.904, 70.816, 34.88);
        path.cubicTo(66.528, 37.856, 64, 42.784, 64, 48);
        path.lineTo(64, 304);
        path.cubicTo(64, 309.216, 66.56, 314.112, 70.816, 317.088);
        path.cubicTo(73.536, 319.008, 76.768, 320, 80, 320);
        path.cubicTo(81.856, 320, 83.68, 319.68, 85.472, 319.038648);
        path.cubicTo(443.776, 188.736, 448, 182.72, 448, 176);
        path.cubicTo(448, 169.28, 443.776, 163.264, 437.472, 160.96);
        break;
    case 4:
        // The status ring lies between radius 70 and radius 142. It reaches 2 units over the inner
        // edge of the outer ring at 140, so no gap shows between them.
        path.addEllipse(186, 186, 140, 140);
        path.addEllipse(114, 114, 284, 284);
        break;
    default:
        break;
    }
    return path;
}

QPainterPath PLVMarkerItem::crosshairPath(int markerType)
{
    QPainterPath path;
    if (markerType == 4) {
        // The lines run 206 units from the centre each way and so end just inside the outer radius
        // of 208.
        path.moveTo(256, 50);
        path.lineTo(256, 462);
        path.moveTo(50, 256);
        path.lineTo(462, 256);
    }
    return path;
}

PLVMarkerItem* PLVMarkerItem::build(int defectId, int markerType, const QPen& outerPen,
                                    const QBrush& fill, const QPen& crosshairPen,
                                    const QColor& statusColor)
{
    auto* outer = new QGraphicsPathItem(outerPath(markerType));
    outer->setPen(outerPen);
    outer->setBrush(fill);
    auto* inner = new QGraphicsPathItem(innerPath(markerType));
    inner->setPen(Qt::NoPen);
    inner->setBrush(QBrush(statusColor, Qt::SolidPattern));

    auto* marker = new PLVMarkerItem(defectId, markerType);
    // Later children are drawn over earlier ones: the flag's pole lies over its cloth.
    if (markerType == 3) {
        marker->setInnerItem(inner);
        marker->setOuterItem(outer);
    } else {
        marker->setOuterItem(outer);
        marker->setInnerItem(inner);
    }
    // Added last, so the crosshair lies over both rings.
    if (markerType == 4) {
        auto* crosshair = new QGraphicsPathItem(crosshairPath(markerType));
        crosshair->setPen(crosshairPen);
        crosshair->setBrush(QBrush(Qt::black));
        marker->setCrosshairItem(crosshair);
    }
    // The marker has no scene yet and belongs to the caller until it is added to one.
    return marker;
}

void PLVMarkerItem::setOuterItem(QGraphicsPathItem* item)
{
    // The group becomes the item's parent and owner. addToGroup keeps the item's place and size in
    // the scene, so parts must be added before the marker is moved or scaled; a later one would
    // not take on the group's scale.
    addToGroup(item);
    outerItem = item;
}

void PLVMarkerItem::setCrosshairItem(QGraphicsPathItem* item)
{
    addToGroup(item);
    crosshairItem = item;
}

void PLVMarkerItem::setInnerItem(QGraphicsPathItem* item)
{
    addToGroup(item);
    innerItem = item;
}

void PLVMarkerItem::highlight()
{
    // The colour is set on each call, the width only on the first: 2 becomes 3 and stays 3. The
    // former pen or brush is not kept, so nothing here can undo the highlight.
    if (markerType == 4) {
        if (crosshairItem) {
            QPen pen = crosshairItem->pen();
            pen.setColor(Qt::red);
            if (!highlighted)
                pen.setWidthF(pen.widthF() * HighlightCrosshairWidthFactor);
            crosshairItem->setPen(pen);
        }
    } else if (markerType == 2) {
        // The shaft has no outline: it is filled red instead.
        if (outerItem) {
            QBrush brush = outerItem->brush();
            brush.setColor(Qt::red);
            outerItem->setBrush(brush);
        }
    } else if (outerItem) {
        QPen pen = outerItem->pen();
        pen.setColor(Qt::red);
        if (!highlighted)
            pen.setWidthF(pen.widthF() * HighlightWidthFactor);
        outerItem->setPen(pen);
    }
    highlighted = true;
}

void PLVMarkerItem::setStatusColor(const QColor& color)
{
    // Leaves colorChanged alone; whoever changes the colour for good has to set it.
    if (innerItem)
        innerItem->setBrush(QBrush(color, Qt::SolidPattern));
}

void PLVMarkerItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                          QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    if (!isSelected())
        return;
    // The base paint is not called, so Qt's own selection frame does not appear as well. A
    // cosmetic pen stays one pixel wide at any marker scale, and shape(), not overridden here, is
    // the bounding rectangle.
    QPen pen(Qt::red, 0, Qt::DashLine);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(shape());
}

void PLVMarkerItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // The base class moves the marker, then the text follows by the same scene distance: from
    // (100, 50) to (103, 48) it moves by (3, -2).
    QGraphicsItemGroup::mouseMoveEvent(event);
    // A selected text already moves with the selection; moving it here again would move it
    // twice the distance.
    if (linkedTextItem && (flags() & ItemIsMovable) && !linkedTextItem->isSelected())
        linkedTextItem->moveBy(event->scenePos().x() - event->lastScenePos().x(),
                               event->scenePos().y() - event->lastScenePos().y());
}

QVariant PLVMarkerItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Qt reports these changes only while ItemSendsGeometryChanges is set, which this class leaves
    // to its user. A setPos from code counts like a drag, so a marker should be placed before that
    // flag is set.
    if (change == ItemPositionHasChanged)
        positionChanged = true;
    else if (change == ItemTransformOriginPointHasChanged)
        transformOriginChanged = true;
    return QGraphicsItemGroup::itemChange(change, value);
}
