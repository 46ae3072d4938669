/*
 * Turns the marker and text rows of one plan into scene items, and handles zooming, panning and
 * deleting on the plan. Rows pass from the project's models through createMarkerFromRow and
 * createMarkerTextFromRow into m_planScene, where items of the view's current defect are
 * highlighted. loadMarkers has to run before loadMarkerTexts, because a text is linked to a marker
 * already in the scene. Project, scene, plan id, defect id and the editable state must be set
 * before loading, since the loaders read them once per run. Deleting removes items at once but
 * leaves the row removals unsubmitted.
 */
#include "PLVPlanGraphicsView.h"

#include "PLVHelper.h"
#include "PLVMarkerItem.h"
#include "PLVMarkerTextItem.h"
#include "PLVPlanGraphicsScene.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTextEditor.h"

#include <QGestureEvent>
#include <QGraphicsPixmapItem>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPanGesture>
#include <QPinchGesture>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

// A pinch zooms only once its total factor leaves this band, so that a pan is not taken for
// a small zoom.
const double PinchZoomOutBelow = 0.66;
const double PinchZoomInAbove = 1.5;
// Pans move the plan by the finger's movement times zoom / 0.9.
const double PanFactor = 0.9;

// The width is in the item's own units and grows with its scale, except 0, which Qt draws as a
// hairline.
QPen markerPen(const QColor& color, double width)
{
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

PLVPlanGraphicsView::PLVPlanGraphicsView(QWidget* parent) : QGraphicsView(parent)
{
    setMouseTracking(true);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAttribute(Qt::WA_StaticContents);
    // Touch input over the plan arrives at the viewport, a widget of its own, so the attribute is
    // needed there as well as on the view.
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    viewport()->setAttribute(Qt::WA_StaticContents);
}

PLVPlanGraphicsView::~PLVPlanGraphicsView() = default;

QPainterPath PLVPlanGraphicsView::markerOuterPath(int markerType)
{
    return PLVMarkerItem::outerPath(markerType);
}

QPainterPath PLVPlanGraphicsView::markerInnerPath(int markerType)
{
    return PLVMarkerItem::innerPath(markerType);
}

QPainterPath PLVPlanGraphicsView::markerCrosshairPath(int markerType)
{
    return PLVMarkerItem::crosshairPath(markerType);
}

// Mode 0 means that nothing is being drawn. The pending document is dropped so that a later edit
// cannot pick up the text of the aborted one.
void PLVPlanGraphicsView::abortDrawing()
{
    m_drawingMode = 0;
    if (m_planScene)
        m_planScene->clearTextDocument();
    PLVHelper::restoreCursor();
}

// Only stores the picture and switches the scroll bars; it adds nothing to the scene. Without a
// picture the bars stay hidden.
void PLVPlanGraphicsView::setPlanPixmap(const QPixmap& plan)
{
    m_planPixmap = plan;
    const Qt::ScrollBarPolicy policy =
        plan.isNull() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
}

void PLVPlanGraphicsView::setGestures(const QList<Qt::GestureType>& gestures)
{
    // Gestures grabbed by an earlier call stay grabbed; the list only adds to them.
    for (Qt::GestureType gesture : gestures)
        grabGesture(gesture, Qt::GestureFlags());
}

// Without a scene createMarkerFromRow returns null for each row, so nothing is loaded. Calling
// this twice on the same scene adds a second set of items, as nothing is cleared first.
void PLVPlanGraphicsView::loadMarkers()
{
    PLVSqlTableModel* model = project ? project->markerModel() : nullptr;
    if (!model)
        return;
    // The plan's own rows only, in model order, each built from the row in hand; rows removed
    // but not yet submitted are gone.
    const QList<int> rows = model->rowsWithValue(QStringLiteral("plan_info_id"), planInfoId);
    for (const int row : rows) {
        if (model->isRowRemoved(row))
            continue;
        PLVMarkerItem* marker = createMarkerFromRow(model, row);
        if (!marker)
            continue;
        marker->setScale(model->value(row, QStringLiteral("scale_factor")).toDouble());
        marker->setRotation(model->value(row, QStringLiteral("rotation_angle")).toDouble());
        marker->setTransformOriginPoint(
            model->value(row, QStringLiteral("transform_point_x")).toDouble(),
            model->value(row, QStringLiteral("transform_point_y")).toDouble());
        // Added with setFlag after the marker is built, because createMarkerFromRow calls setFlags
        // on an editable view, which replaces the whole flag set.
        marker->setFlag(QGraphicsItem::ItemSendsScenePositionChanges);
        marker->setPos(model->value(row, QStringLiteral("pos_x")).toDouble(),
                       model->value(row, QStringLiteral("pos_y")).toDouble());
    }
}

void PLVPlanGraphicsView::loadMarkerTexts()
{
    PLVSqlTableModel* model = project ? project->markerTextModel() : nullptr;
    if (!model)
        return;
    const QList<int> rows = model->rowsWithValue(QStringLiteral("plan_info_id"), planInfoId);
    if (rows.isEmpty())
        return;
    // The scene's markers by id, each id's topmost one, as markerItemById finds them; the texts
    // added below do not change them.
    QHash<int, PLVMarkerItem*> markersById;
    if (m_planScene) {
        for (QGraphicsItem* item : m_planScene->items(Qt::DescendingOrder)) {
            if (auto* marker = qgraphicsitem_cast<PLVMarkerItem*>(item)) {
                // The items come topmost first, so keeping the first entry per id keeps the
                // topmost marker.
                if (!markersById.contains(marker->markerId))
                    markersById.insert(marker->markerId, marker);
            }
        }
    }
    for (const int row : rows) {
        if (model->isRowRemoved(row))
            continue;
        PLVMarkerTextItem* text = createMarkerTextFromRow(model, row);
        if (!text)
            continue;
        text->markerTextId = model->value(row, QStringLiteral("id")).toInt();
        text->planScene = m_planScene;
        text->setTextInteractionFlags(Qt::NoTextInteraction);
        if (editable)
            text->setFlags(text->flags() | QGraphicsItem::ItemIsSelectable
                           | QGraphicsItem::ItemIsMovable);
        text->editable = editable;
        text->applyWidthRule();

        const QList<int> markerIds = project->markerIdsOfDefect(text->defectId);
        // Only an unambiguous pair is linked: ids [7] link the text to marker 7, while [7, 9], an
        // empty list or [-1] leave it unlinked.
        if (markerIds.size() == 1 && markerIds.first() != -1) {
            if (PLVMarkerItem* marker = markersById.value(markerIds.first()))
                marker->linkedTextItem = text;
        }
    }
}

// Builds a marker from the scene's current settings instead of a row. It sets no row id, position,
// scale or rotation, so the caller has to do that on the returned item, which the scene already
// owns. Returns null without a project or scene.
PLVMarkerItem* PLVPlanGraphicsView::createMarker(int markerType, int defectId)
{
    if (!project || !m_planScene)
        return nullptr;
    const QColor fill = m_planScene->markerColor();
    QPen outline;
    switch (markerType) {
    case 2:
        outline = QPen(Qt::NoPen);
        break;
    case 3:
    case 4:
        // A hairline in the fill colour: one device pixel whatever the marker's scale.
        outline = markerPen(fill, 0);
        break;
    // Type 1 and any type not listed get the black outline in the scene's full line width; the
    // crosshair pen below gets half of it, 2.5 for a width of 5.
    default:
        outline = markerPen(Qt::black, m_planScene->lineWidth());
        break;
    }
    PLVMarkerItem* marker = PLVMarkerItem::build(
        defectId, markerType, outline, QBrush(fill, Qt::SolidPattern),
        markerPen(Qt::black, m_planScene->lineWidth() / 2.0),
        QColor(project->defectStatusColor(defectId)));
    if (editable)
        marker->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
    m_planScene->addItem(marker);
    return marker;
}

// Looks the row up by id and returns null when it is not there. Scale, rotation and position from
// the row are not applied here; loadMarkers does that itself after building.
PLVMarkerItem* PLVPlanGraphicsView::createMarkerFromRecord(int markerId)
{
    PLVSqlTableModel* model = project ? project->markerModel() : nullptr;
    if (!model || !m_planScene)
        return nullptr;
    const int row = model->rowForId(markerId);
    if (row < 0)
        return nullptr;
    return createMarkerFromRow(model, row);
}

PLVMarkerItem* PLVPlanGraphicsView::createMarkerFromRow(PLVSqlTableModel* model, int row)
{
    if (!m_planScene)
        return nullptr;
    const int markerId = model->value(row, QStringLiteral("id")).toInt();
    const int type = model->value(row, QStringLiteral("type")).toInt();
    const QColor fill(model->value(row, QStringLiteral("color1")).toString());
    const QColor outlineColor(model->value(row, QStringLiteral("color2")).toString());
    const double lineWidth = model->value(row, QStringLiteral("linewidth")).toDouble();
    const int defect = model->value(row, QStringLiteral("defect_id")).toInt();

    // Types 2 and 4 are drawn without an outline whatever colour and width the row holds. The
    // crosshair width below comes from the scene's present setting, not from the row.
    const QPen outline = (type == 2 || type == 4) ? QPen(Qt::NoPen)
                                                  : markerPen(outlineColor, lineWidth);
    PLVMarkerItem* marker = PLVMarkerItem::build(
        defect, type, outline, QBrush(fill, Qt::SolidPattern),
        markerPen(Qt::black, m_planScene->lineWidth() / 2.0),
        QColor(project->defectStatusColor(defect)));
    marker->markerId = markerId;
    if (editable)
        marker->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
    m_planScene->addItem(marker);
    // Here defect is the row's value and defectId the view's current defect; -1 means there is
    // none, so nothing is highlighted.
    if (defectId != -1 && defect == defectId)
        highlightMarker(marker);
    return marker;
}

// The parameter hides the view's own defectId in this method. The text goes into the view's scene,
// while the scene argument is stored in the item and searched for the marker to link; with null no
// link is made. The new text has no row yet, so its markerTextId stays -1.
PLVMarkerTextItem* PLVPlanGraphicsView::createDefaultMarkerText(int defectId,
                                                                PLVPlanGraphicsScene* scene)
{
    PLVSqlTableModel* defects = project ? project->defectModel() : nullptr;
    if (!defects || !m_planScene)
        return nullptr;
    const QString description =
        defects->valueById(defectId, QStringLiteral("description")).toString();
    const QString number = defects->valueById(defectId, QStringLiteral("number")).toString();
    // Descriptions are stored as rich text; a plain one keeps its line breaks.
    const QString plainDescription = Qt::mightBeRichText(description)
                                         ? QTextDocumentFragment::fromHtml(description).toPlainText()
                                         : description;

    const PLVTextEditor::MarkerTextDefaults look = PLVTextEditor::markerTextDefaults();
    auto* text = new PLVMarkerTextItem(project);
    text->defectId = defectId;
    text->planScene = scene;
    // setLook fills only the fields, so the same look is merged into the document below. That has
    // to follow setPlainText, since a merge formats just the text that is there.
    text->setLook(look.fontFamily, look.fontSize, look.properties);
    text->setPlainText(PLVMarkerTextItem::defaultText(number, plainDescription));
    QTextCharFormat format;
    format.setFontFamily(look.fontFamily);
    format.setFontPointSize(look.fontSize);
    format.setFontWeight(text->isBold() ? QFont::Bold : QFont::Normal);
    format.setFontItalic(text->isItalic());
    format.setFontUnderline(text->isUnderlined());
    QTextCursor cursor(text->document());
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(format);
    text->setTextColor(look.color);
    text->backgroundColor = PLVMarkerTextItem::defaultBackgroundColor();
    text->setTextInteractionFlags(Qt::NoTextInteraction);
    if (editable)
        text->setFlags(text->flags() | QGraphicsItem::ItemIsSelectable
                       | QGraphicsItem::ItemIsMovable);
    m_planScene->addItem(text);
    // Measured only after font and weight are in the document, because both change the width of
    // the text.
    text->applyWidthRule();

    const QList<int> markerIds = project->markerIdsOfDefect(defectId);
    if (scene && markerIds.size() == 1 && markerIds.first() != -1) {
        if (PLVMarkerItem* marker = scene->markerItemById(markerIds.first()))
            marker->linkedTextItem = text;
    }
    return text;
}

// Unlike its marker counterpart, the returned text already has its scale, rotation and position,
// as createMarkerTextFromRow applies them. Null means that the model, the scene or the row is
// missing.
PLVMarkerTextItem* PLVPlanGraphicsView::createMarkerTextFromRecord(int markerTextId)
{
    PLVSqlTableModel* model = project ? project->markerTextModel() : nullptr;
    if (!model || !m_planScene)
        return nullptr;
    const int row = model->rowForId(markerTextId);
    if (row < 0)
        return nullptr;
    return createMarkerTextFromRow(model, row);
}

// Callers must have checked project and model. The content is set first, because setting it later
// would discard the colour merged into the document. Highlighting comes last, so that red covers
// the stored colour in the document while the item's colour field keeps the row's value.
PLVMarkerTextItem* PLVPlanGraphicsView::createMarkerTextFromRow(PLVSqlTableModel* model, int row)
{
    if (!m_planScene)
        return nullptr;
    const auto value = [model, row](const char* field) {
        return model->value(row, QLatin1String(field));
    };

    auto* text = new PLVMarkerTextItem(project);
    text->markerTextId = value("id").toInt();
    text->defectId = value("defect_id").toInt();
    const QString content = value("text").toString();
    // Stored texts may be HTML or plain; plain ones go through setPlainText so that their line
    // breaks are kept.
    if (Qt::mightBeRichText(content))
        text->setHtml(content);
    else
        text->setPlainText(content);
    text->setScale(value("scale_factor").toDouble());
    text->setRotation(value("rotation_angle").toDouble());
    text->setTransformOriginPoint(value("transform_point_x").toDouble(),
                                  value("transform_point_y").toDouble());
    text->setFlag(QGraphicsItem::ItemSendsScenePositionChanges);
    text->setPos(value("pos_x").toDouble(), value("pos_y").toDouble());
    text->setTextColor(QColor(value("color").toString()));
    text->backgroundColor = PLVMarkerTextItem::defaultBackgroundColor();
    text->setLook(value("font_family").toString(), value("font_size").toInt(),
                  value("text_properties").toInt());
    m_planScene->addItem(text);
    if (defectId != -1 && text->defectId == defectId)
        highlightMarkerText(text);
    return text;
}

void PLVPlanGraphicsView::highlightMarker(PLVMarkerItem* marker)
{
    if (marker)
        marker->highlight();
}

void PLVPlanGraphicsView::highlightMarkerText(PLVMarkerTextItem* text)
{
    if (text)
        text->highlight();
}

void PLVPlanGraphicsView::setEditable(bool editable)
{
    if (!m_planScene)
        return;
    // Top-level items only: the parts of a marker are handled by their group.
    for (QGraphicsItem* item : m_planScene->items()) {
        // The plan picture is left out too, so it can be neither selected nor dragged.
        if (item->parentItem() || qgraphicsitem_cast<QGraphicsPixmapItem*>(item))
            continue;
        item->setFlag(QGraphicsItem::ItemIsSelectable, editable);
        item->setFlag(QGraphicsItem::ItemIsMovable, editable);
        if (auto* text = qobject_cast<PLVMarkerTextItem*>(item->toGraphicsObject()))
            text->editable = editable;
    }
}

// Recolours every marker in the scene, whatever defect is passed, each with the present status
// colour of its own defect.
void PLVPlanGraphicsView::updateMarkerStatusColors(int defectId)
{
    Q_UNUSED(defectId)
    if (!project || !m_planScene)
        return;
    for (PLVMarkerItem* marker : m_planScene->markerItems())
        marker->setStatusColor(QColor(project->defectStatusColor(marker->defectId)));
}

// Resets only the position flags; a text's other change flags stay as they are.
void PLVPlanGraphicsView::clearPositionChangedFlags()
{
    if (!m_planScene)
        return;
    for (PLVMarkerItem* marker : m_planScene->markerItems())
        marker->positionChanged = false;
    for (PLVMarkerTextItem* text : m_planScene->markerTextItems())
        text->positionChanged = false;
}

bool PLVPlanGraphicsView::event(QEvent* event)
{
    if (event->type() == QEvent::Gesture)
        return gestureEvent(static_cast<QGestureEvent*>(event));
    return QGraphicsView::event(event);
}

// Gestures can be delivered to the view or to its viewport, depending on which widget grabbed
// them, so both entry points lead to the same handler.
bool PLVPlanGraphicsView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Gesture)
        return gestureEvent(static_cast<QGestureEvent*>(event));
    return QGraphicsView::viewportEvent(event);
}

bool PLVPlanGraphicsView::gestureEvent(QGestureEvent* event)
{
    if (auto* pinch = static_cast<QPinchGesture*>(event->gesture(Qt::PinchGesture))) {
        const double total = pinch->totalScaleFactor();
        // The total factor decides whether to zoom, but only the latest step is applied. With a
        // total of 1.6 and a step of 1.05 the view grows by 1.05, not 1.6, and zoom is multiplied
        // by the same step to stay in line with the view. Returning here keeps a pan in the same
        // event from moving the plan as well.
        if (total < PinchZoomOutBelow || total > PinchZoomInAbove) {
            const double step = pinch->scaleFactor();
            scale(step, step);
            zoom *= step;
            return true;
        }
    }
    if (auto* pan = static_cast<QPanGesture*>(event->gesture(Qt::PanGesture))) {
        // At zoom 2 the divisor is 0.45, so a finger movement of 9 shifts the scroll bar by 20.
        // The shift is subtracted so that the plan follows the finger; int() drops fractions
        // towards zero.
        const double f = (1.0 / zoom) * PanFactor;
        const QPointF delta = pan->delta();
        verticalScrollBar()->setValue(verticalScrollBar()->value() - int(delta.y() / f));
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - int(delta.x() / f));
    }
    return true;
}

void PLVPlanGraphicsView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Delete) {
        QGraphicsView::keyPressEvent(event);
        return;
    }
    // On a plan that is not editable the key is swallowed, so it has no effect and goes no
    // further.
    if (!editable) {
        event->accept();
        return;
    }
    if (!m_planScene || m_planScene->selectedItems().isEmpty()) {
        QGraphicsView::keyPressEvent(event);
        return;
    }
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, tr("Marker/Texte löschen"),
        tr("Sollen die selektierten Elemente wirklich gelöscht werden?"),
        QMessageBox::Ok | QMessageBox::Abort, QMessageBox::NoButton);
    // The check for the marker model is what lets deleteSelectedItems use it without testing it
    // again; the text model may be null and is tested there.
    if (answer != QMessageBox::Ok || !project || !project->markerModel()) {
        event->accept();
        return;
    }
    deleteSelectedItems();
    QGraphicsView::keyPressEvent(event);
}

// The rows are removed without submitting: the plan editor submits or reverts both models.
void PLVPlanGraphicsView::deleteSelectedItems()
{
    PLVSqlTableModel* markers = project->markerModel();
    PLVSqlTableModel* texts = project->markerTextModel();
    // A copy of the selection, as deleting items changes the scene's own. Rows are removed in a
    // first pass, while each item can still supply its id, and the items go in a second.
    const QList<QGraphicsItem*> selected = m_planScene->selectedItems();
    for (QGraphicsItem* item : selected) {
        int row = -1;
        PLVSqlTableModel* model = nullptr;
        if (auto* marker = qgraphicsitem_cast<PLVMarkerItem*>(item)) {
            model = markers;
            row = marker->markerId != -1 ? markers->rowForId(marker->markerId) : -1;
        } else if (auto* text = qobject_cast<PLVMarkerTextItem*>(item->toGraphicsObject())) {
            model = texts;
            // An id of -1 means that the item was never stored; it has no row to remove and only
            // leaves the scene.
            row = texts && text->markerTextId != -1 ? texts->rowForId(text->markerTextId) : -1;
        }
        if (model && row >= 0)
            model->removeRowsAndSubmit(row, 1, QModelIndex(), false);
    }
    for (QGraphicsItem* item : selected)
        m_planScene->deleteItem(item);
    itemsDeleted = true;
    m_planScene->fitSceneRectToItems();
}

void PLVPlanGraphicsView::setDrawingCursor(Qt::CursorShape shape)
{
    // Outside drawing, entering or leaving the view must not touch the application's cursor.
    if (m_drawingMode == 0)
        return;
    PLVHelper::restoreCursor();
    PLVHelper::setAppCursor(QCursor(shape));
}

void PLVPlanGraphicsView::enterEvent(QEvent* event)
{
    setDrawingCursor(Qt::DragCopyCursor);
    QGraphicsView::enterEvent(event);
}

void PLVPlanGraphicsView::leaveEvent(QEvent* event)
{
    setDrawingCursor(Qt::ForbiddenCursor);
    QGraphicsView::leaveEvent(event);
}

void PLVPlanGraphicsView::showEvent(QShowEvent* event)
{
    QGraphicsView::showEvent(event);
    if (m_planScene) {
        // Fitting replaces the view's transform, so zoom restarts at 1.0: it is relative to the
        // fitted plan, not to the picture's pixels. Any pinch zoom is therefore lost whenever the
        // view is shown again.
        fitInView(m_planScene->sceneRect(), Qt::KeepAspectRatio);
        zoom = 1.0;
    }
}
