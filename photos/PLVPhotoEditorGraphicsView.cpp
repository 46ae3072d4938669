/*
 * Turns mouse releases on the photo into graphics items. mouseReleaseEvent maps the release to
 * scene coordinates and hands it on by drawing mode: createSymbol and createText are done after
 * one click, while drawShape moves the scene's drawing state from armed to drawing and on to
 * finished over several releases. The unfinished item, the start point and that state live in the
 * scene and the mode lives here, so both must change together, as endTool and finishPath see to.
 * Choosing a shape tool therefore takes an armed state in the scene as well as a mode in the view;
 * drawShape ignores a release whose state does not fit.
 */
#include "PLVPhotoEditorGraphicsView.h"

#include "PLVFonts.h"
#include "PLVGraphicsTextItem.h"
#include "PLVHelper.h"
#include "PLVPhotoEditor.h"
#include "PLVPhotoEditorGraphicsScene.h"
#include "PLVPhotoSymbols.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace {

// Set before finishItem or placeAtClick run: Qt refuses to select an item that is not selectable
// yet.
const QGraphicsItem::GraphicsItemFlags Editable =
    QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable;

// Transform origin at the centre of the bounding rectangle, selected.
void finishItem(QGraphicsItem* item)
{
    // Called once the geometry is final, because the origin is a fixed point in item coordinates
    // and does not follow later changes of the shape. Scaling and turning then work around the
    // centre.
    item->setTransformOriginPoint(item->boundingRect().center());
    item->setSelected(true);
}

// Moves the item so that the centre of its bounding rectangle lies on the click point.
void placeAtClick(QGraphicsItem* item, const QPointF& clickPoint)
{
    // A bounding rectangle of (0, 0, 20, 10) has its centre at (10, 5); for a click at (100, 50)
    // the position becomes (90, 45), which puts the centre back on the click.
    const QPointF c = item->boundingRect().center();
    item->setPos(clickPoint - c);
    item->setTransformOriginPoint(c);
    item->setSelected(true);
}

QPen outlinePen(const QColor& color, double width, Qt::PenJoinStyle join)
{
    // A width of 0 gives Qt's cosmetic pen, one pixel wide at any zoom.
    return QPen(QBrush(color, Qt::SolidPattern), width, Qt::SolidLine, Qt::SquareCap, join);
}

} // namespace

PLVPhotoEditorGraphicsView::PLVPhotoEditorGraphicsView(QWidget* parent) : QGraphicsView(parent)
{
    setAttribute(Qt::WA_MouseTracking);
}

void PLVPhotoEditorGraphicsView::abortDrawing()
{
    m_drawingMode = NoTool;
    if (photoScene)
        photoScene->abortDrawing();
}

QPolygonF PLVPhotoEditorGraphicsView::symbolPolygon(int mode)
{
    return PLVPhotoSymbols::polygon(mode);
}

QPainterPath PLVPhotoEditorGraphicsView::symbolPath(int mode, QPointF localPos) const
{
    // The path is built in viewport pixels and mapped afterwards, so its size in the scene depends
    // on the zoom at the click: 40 pixels cover 80 scene units when the view shows the photo at
    // half size.
    const QPainterPath path = PLVPhotoSymbols::viewPath(mode, localPos);
    return path.isEmpty() ? path : mapToScene(path);
}

QPen PLVPhotoEditorGraphicsView::shapePen(Qt::PenJoinStyle join) const
{
    // Needs a scene; mouseReleaseEvent has tested for one before the drawing methods run.
    return outlinePen(photoScene->color(), double(photoScene->lineWidth()), join);
}

// Leaves the scene's item pointers alone: drawShape sets the one it used to null before it calls
// this.
void PLVPhotoEditorGraphicsView::endTool()
{
    PLVHelper::restoreCursor();
    m_drawingMode = NoTool;
    if (photoScene)
        photoScene->m_drawingState = PLVPhotoEditorGraphicsScene::NotDrawing;
}

void PLVPhotoEditorGraphicsView::mouseReleaseEvent(QMouseEvent* event)
{
    // Without a tool, or without a scene to draw in, the release belongs to the base class alone,
    // which selects and moves items.
    if (!photoScene || m_drawingMode < 1 || m_drawingMode > FreehandMode) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    const QPointF local = event->localPos();
    // Cut to the whole pixel instead of rounded: (10.7, 20.9) is mapped as pixel (10, 20). The
    // symbol paths get the uncut position.
    const QPointF clickPoint =
        mapToScene(QPoint(int(std::trunc(local.x())), int(std::trunc(local.y()))));
    // A symbol tool is put away after one click, even when the mode has no symbol and nothing was
    // added.
    if (m_drawingMode <= LastSymbolMode) {
        createSymbol(m_drawingMode, clickPoint, local);
        PLVHelper::restoreCursor();
        m_drawingMode = NoTool;
    } else if (m_drawingMode == OwnSymbolMode || m_drawingMode == TextMode) {
        createText(clickPoint);
    } else {
        drawShape(event, clickPoint);
    }
    // Runs after every tool, so that the scene also gets the release that belongs to its press.
    QGraphicsView::mouseReleaseEvent(event);
}

// The technique decides the kind of item and where its size comes from. Polygons and the circle
// are scaled as items and characters through their font size, both by the scene's scale factor;
// the two view pixel paths take their size from the zoom and only colour and line width from the
// scene.
void PLVPhotoEditorGraphicsView::createSymbol(int mode, const QPointF& clickPoint,
                                              const QPointF& localPos)
{
    PLVPhotoEditorGraphicsScene* scene = photoScene;
    const QColor color = scene->color();
    switch (PLVPhotoSymbols::technique(mode)) {
    case PLVPhotoSymbols::FilledWithOutline:
    case PLVPhotoSymbols::FilledWithHairline: {
        // Both polygon techniques fill alike and differ in the pen: a hairline in the fill colour,
        // or a white outline of the scene's outline width.
        const bool hairline =
            PLVPhotoSymbols::technique(mode) == PLVPhotoSymbols::FilledWithHairline;
        const QPen pen = hairline ? outlinePen(color, 0, Qt::MiterJoin)
                                  : outlinePen(Qt::white, scene->outlineWidth(), Qt::MiterJoin);
        QGraphicsPolygonItem* item =
            scene->addPolygon(symbolPolygon(mode), pen, QBrush(color, Qt::SolidPattern));
        // With Qt's default odd-even rule, areas where the outline overlaps itself would stay open
        // as holes.
        item->setFillRule(Qt::WindingFill);
        item->setFlags(Editable);
        placeAtClick(item, clickPoint);
        // Scales around the origin that placeAtClick has set, so the symbol stays centred on the
        // click.
        item->setScale(scene->scaleFactor());
        break;
    }
    case PLVPhotoSymbols::ViewPixelArrow: {
        QGraphicsPathItem* item = scene->addPath(symbolPath(mode, localPos),
                                                 shapePen(Qt::MiterJoin), Qt::NoBrush);
        item->setFlags(Editable);
        placeAtClick(item, clickPoint);
        break;
    }
    case PLVPhotoSymbols::ViewPixelPath: {
        QGraphicsPathItem* item = scene->addPath(symbolPath(mode, localPos),
                                                 shapePen(Qt::BevelJoin), Qt::NoBrush);
        item->setFlags(Editable);
        // The path keeps the place it was given relative to the click; placeAtClick would shift
        // its centre there.
        finishItem(item);
        break;
    }
    case PLVPhotoSymbols::FilledCircle: {
        // The circle's centre lies one unit right of and below the click point.
        const QRectF rect(clickPoint.x() - 15.5, clickPoint.y() - 15.5, 33, 33);
        QGraphicsEllipseItem* item = scene->addEllipse(rect, outlinePen(color, 0, Qt::BevelJoin),
                                                       QBrush(color, Qt::SolidPattern));
        item->setFlags(Editable);
        // The rectangle is already in scene coordinates: a click at x = 100 makes it run from 84.5
        // to 117.5. The item's position stays at 0, and only origin and selection are left to set.
        finishItem(item);
        item->setScale(scene->scaleFactor());
        break;
    }
    case PLVPhotoSymbols::FontCharacter: {
        const PLVPhotoSymbols::FontSymbol symbol = PLVPhotoSymbols::fontSymbol(mode);
        const PLVFonts::Glyph glyph = PLVFonts::glyph(symbol.family, symbol.code);
        QFont font;
        font.setFamily(glyph.family);
        // A size factor of 20 and a scale factor of 1.5 give 30 points; the item itself stays
        // unscaled.
        font.setPointSizeF(symbol.sizeFactor * scene->scaleFactor());
        if (symbol.bold)
            font.setWeight(QFont::Bold);
        auto* item = new PLVGraphicsTextItem;
        item->photoScene = scene;
        item->setFont(font);
        item->setPlainText(glyph.text);
        item->symbol = true;
        scene->addItem(item);
        item->setFlags(Editable);
        // Font and text must be in place by now, since the bounding rectangle that is centred
        // depends on them.
        placeAtClick(item, clickPoint);
        if (item->document()) {
            QTextCharFormat format;
            format.setForeground(QBrush(color, Qt::SolidPattern));
            QTextCursor cursor(item->document());
            cursor.select(QTextCursor::Document);
            // Merging changes the foreground only and keeps the font of the characters.
            cursor.mergeCharFormat(format);
        }
        break;
    }
    case PLVPhotoSymbols::NoSymbol:
        break;
    }
}

void PLVPhotoEditorGraphicsView::createText(const QPointF& clickPoint)
{
    PLVPhotoEditorGraphicsScene* scene = photoScene;
    QTextDocument* document = scene->textDocument();
    // Nothing to place yet: the tool stays in hand, and the next click tries again.
    if (!document || document->isEmpty())
        return;
    auto* item = new PLVGraphicsTextItem;
    item->photoScene = scene;
    item->bold = scene->isBold();
    item->italic = scene->isItalic();
    item->underline = scene->isUnderline();
    item->fontFamily = scene->fontFamily();
    item->fontSize = scene->fontSize();
    scene->addItem(item);
    // Before placeAtClick, which could not centre the item without the size of its text.
    item->takeDocument(scene->takeTextDocument());
    item->setFlags(Editable);
    placeAtClick(item, clickPoint);
    item->textColor = scene->textColor();
    // Both text tools make the same kind of item and this flag tells them apart. It must be set
    // before endTool clears the mode.
    if (m_drawingMode == OwnSymbolMode)
        item->symbol = true;
    endTool();
}

// Called from drawShape for a polyline and from keyPressEvent for both kinds of path. The path
// item stays in the scene, and only the pointer to the unfinished drawing is dropped.
void PLVPhotoEditorGraphicsView::finishPath()
{
    PLVPhotoEditorGraphicsScene* scene = photoScene;
    if (scene->m_pathItem)
        finishItem(scene->m_pathItem);
    scene->m_pathItem = nullptr;
    PLVHelper::restoreCursor();
    m_drawingMode = NoTool;
    // The helper line of a polyline is no part of the result; a free-hand line has none.
    // removeItem hands ownership back to the caller, so the item has to be deleted here.
    if (scene->m_lineItem) {
        scene->removeItem(scene->m_lineItem);
        delete scene->m_lineItem;
        scene->m_lineItem = nullptr;
    }
    scene->m_drawingState = PLVPhotoEditorGraphicsScene::NotDrawing;
}

// Each shape is a small state machine: the first release adds an empty item and notes the start
// point, a later one gives it its final geometry. Where the item pointer is null by then, the tool
// still ends.
void PLVPhotoEditorGraphicsView::drawShape(QMouseEvent* event, const QPointF& p)
{
    using Scene = PLVPhotoEditorGraphicsScene;
    Scene* scene = photoScene;
    // Start point and state are copied first, because the branches below overwrite them in the
    // scene.
    const QPointF s = scene->m_startPoint;
    const int state = scene->m_drawingState;
    switch (m_drawingMode) {
    case LineMode:
        if (state == Scene::LineArmed) {
            scene->m_lineItem = scene->addLine(QLineF(p, p), shapePen(Qt::BevelJoin));
            scene->m_lineItem->setFlags(Editable);
            scene->m_startPoint = p;
            scene->m_drawingState = Scene::LineDrawing;
        } else if (state == Scene::LineDrawing) {
            if (scene->m_lineItem) {
                scene->m_lineItem->setLine(QLineF(s, p));
                finishItem(scene->m_lineItem);
            }
            scene->m_lineItem = nullptr;
            endTool();
        }
        break;
    // Square and rectangle share the code; the scene's state, not the mode, decides which of them
    // is drawn.
    case SquareMode:
    case RectMode:
        if (state == Scene::SquareArmed || state == Scene::RectArmed) {
            scene->m_rectItem = scene->addRect(QRectF(p, QSizeF(0, 0)),
                                               shapePen(Qt::MiterJoin), Qt::NoBrush);
            scene->m_rectItem->setFlags(Editable);
            scene->m_startPoint = p;
            scene->m_drawingState =
                state == Scene::SquareArmed ? Scene::SquareDrawing : Scene::RectDrawing;
        } else if (state == Scene::SquareDrawing || state == Scene::RectDrawing) {
            if (scene->m_rectItem) {
                scene->m_rectItem->setRect(state == Scene::SquareDrawing
                                               ? Scene::squareRect(s, p)
                                               : Scene::spannedRect(s, p));
                finishItem(scene->m_rectItem);
            }
            scene->m_rectItem = nullptr;
            endTool();
        }
        break;
    case CircleMode:
        if (state == Scene::CircleArmed) {
            scene->m_ellipseItem =
                scene->addEllipse(QRectF(), shapePen(Qt::BevelJoin), Qt::NoBrush);
            scene->m_ellipseItem->setFlags(Editable);
            scene->m_startPoint = p;
            scene->m_drawingState = Scene::CircleDrawing;
        } else if (state == Scene::CircleDrawing) {
            // The first click is the centre and the second lies on the circle: from (10, 10) to
            // (13, 14) the radius is 5 and the rectangle (5, 5, 10, 10).
            const double r = std::sqrt((p.x() - s.x()) * (p.x() - s.x())
                                       + (p.y() - s.y()) * (p.y() - s.y()));
            if (scene->m_ellipseItem) {
                scene->m_ellipseItem->setRect(s.x() - r, s.y() - r, 2 * r, 2 * r);
                finishItem(scene->m_ellipseItem);
            }
            scene->m_ellipseItem = nullptr;
            endTool();
        }
        break;
    case EllipseMode:
        if (state == Scene::EllipseArmed) {
            scene->m_ellipseItem = scene->addEllipse(QRectF(p, QSizeF(0, 0)),
                                                     shapePen(Qt::BevelJoin), Qt::NoBrush);
            scene->m_ellipseItem->setFlags(Editable);
            scene->m_startPoint = p;
            scene->m_drawingState = Scene::EllipseDrawing;
        } else if (state == Scene::EllipseDrawing) {
            if (scene->m_ellipseItem) {
                // The two clicks span the ellipse's rectangle, unlike the circle, where the first
                // one is the centre.
                scene->m_ellipseItem->setRect(Scene::spannedRect(s, p));
                finishItem(scene->m_ellipseItem);
            }
            scene->m_ellipseItem = nullptr;
            endTool();
        }
        break;
    case PolylineMode:
        if (state == Scene::PolylineArmed) {
            QPainterPath path;
            path.moveTo(p);
            scene->m_pathStart = p;
            scene->m_pathItem = scene->addPath(path, shapePen(Qt::MiterJoin), Qt::NoBrush);
            scene->m_pathItem->setFlags(Editable);
            scene->m_drawingState = Scene::PolylineDrawing;
            // A separate line for the segment that has no end yet; the path itself takes up only
            // corners that were clicked.
            scene->m_lineItem = scene->addLine(QLineF(p, p), shapePen(Qt::MiterJoin));
            // Not selectable, so the helper line cannot become part of a selection.
            scene->m_lineItem->setFlag(QGraphicsItem::ItemIsMovable);
            scene->m_startPoint = p;
        } else if (state == Scene::PolylineDrawing) {
            const bool rightButton = event->button() == Qt::RightButton;
            // Ctrl with a click adds this last corner and ends the polyline; the right button ends
            // it without a further corner.
            if ((QGuiApplication::keyboardModifiers() & Qt::ControlModifier) || rightButton) {
                if (!rightButton)
                    scene->extendPath(p);
                finishPath();
            } else {
                scene->extendPath(p);
                // The helper line starts again at the new corner with no length.
                if (scene->m_lineItem)
                    scene->m_lineItem->setLine(QLineF(p, p));
                scene->m_startPoint = p;
            }
        }
        break;
    case FreehandMode:
        if (state == Scene::FreehandArmed) {
            QPainterPath path;
            path.moveTo(p);
            scene->m_pathStart = p;
            scene->m_pathItem = scene->addPath(path, shapePen(Qt::BevelJoin), Qt::NoBrush);
            scene->m_pathItem->setFlags(Editable);
            scene->m_drawingState = Scene::FreehandDrawing;
        } else if (state == Scene::FreehandDrawing) {
            // The second release ends the free-hand line and still adds its own point.
            if (scene->m_pathItem) {
                scene->extendPath(p);
                finishItem(scene->m_pathItem);
            }
            scene->m_pathItem = nullptr;
            endTool();
        }
        break;
    default:
        break;
    }
}

void PLVPhotoEditorGraphicsView::keyPressEvent(QKeyEvent* event)
{
    const int state = photoScene ? photoScene->drawingState() : 0;
    if (event->key() == Qt::Key_Return
        && (state == PLVPhotoEditorGraphicsScene::PolylineDrawing
            || state == PLVPhotoEditorGraphicsScene::FreehandDrawing)) {
        // The key is accepted here, as a dialog around the view would take Return for its default
        // button.
        finishPath();
        event->accept();
        return;
    }
    // Escape takes back one thing at a time: first the tool in hand, then an open pop-up. Only
    // when there is neither does the key go on to the base class.
    if (event->key() == Qt::Key_Escape) {
        if (m_drawingMode != NoTool) {
            abortDrawing();
            event->accept();
            return;
        }
        if (hidePopupsOfEditor()) {
            event->accept();
            return;
        }
    }
    QGraphicsView::keyPressEvent(event);
}

void PLVPhotoEditorGraphicsView::enterEvent(QEvent* event)
{
    // The previous cursor is taken back before the next one is set, here and in leaveEvent, so
    // that setting and restoring stay in pairs while the mouse goes in and out.
    if (m_drawingMode != NoTool) {
        PLVHelper::restoreCursor();
        PLVHelper::setAppCursor(QCursor(Qt::DragCopyCursor));
    }
    QGraphicsView::enterEvent(event);
}

void PLVPhotoEditorGraphicsView::leaveEvent(QEvent* event)
{
    if (m_drawingMode != NoTool) {
        PLVHelper::restoreCursor();
        PLVHelper::setAppCursor(QCursor(Qt::ForbiddenCursor));
    }
    QGraphicsView::leaveEvent(event);
}

void PLVPhotoEditorGraphicsView::showEvent(QShowEvent* event)
{
    // The fit depends on the viewport's size, so it comes after the base class. It runs at each
    // showing and replaces any other zoom.
    QGraphicsView::showEvent(event);
    if (photoScene)
        fitInView(photoScene->sceneRect(), Qt::KeepAspectRatio);
}

bool PLVPhotoEditorGraphicsView::hidePopupsOfEditor()
{
    // The cast succeeds only while the editor is the direct parent; under another widget this
    // returns false and Escape goes on.
    auto* editor = qobject_cast<PLVPhotoEditor*>(parentWidget());
    return editor && editor->hidePopups();
}
