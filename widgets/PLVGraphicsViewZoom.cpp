#include "PLVGraphicsViewZoom.h"

#include <QApplication>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

namespace {
// Only the notch of a standard wheel zooms; touchpads send smaller steps and scroll instead.
const int kWheelNotch = 120;
// Small mouse moves keep the zoom centre, so a hand that trembles does not shift it.
const int kMoveThreshold = 5;
}

PLVGraphicsViewZoom::PLVGraphicsViewZoom(QGraphicsView* view)
    : QObject(view), view(view), viewport(view->viewport())
{
    viewport->installEventFilter(this);
    view->setMouseTracking(true);
    // Moves without a button reach the filter only when the viewport itself tracks the mouse.
    view->viewport()->setMouseTracking(true);
}

void PLVGraphicsViewZoom::zoomBy(double factor)
{
    view->scale(factor, factor);
    view->centerOn(targetScenePos);
    const QPointF viewportCentre(view->viewport()->width() / 2.0,
                                 view->viewport()->height() / 2.0);
    const QPointF offset = targetViewportPos - viewportCentre;
    const QPointF newCentre = QPointF(view->mapFromScene(targetScenePos)) - offset;
    view->centerOn(view->mapToScene(newCentre.toPoint()));
}

bool PLVGraphicsViewZoom::eventFilter(QObject* object, QEvent* event)
{
    if (object != viewport)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove: {
        const QPointF pos = static_cast<QMouseEvent*>(event)->localPos();
        const QPointF delta = targetViewportPos - pos;
        if (std::abs(delta.x()) > kMoveThreshold || std::abs(delta.y()) > kMoveThreshold) {
            targetViewportPos = pos;
            targetScenePos = view->mapToScene(pos.toPoint());
        }
        break;
    }
    case QEvent::Wheel: {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        // The state of the keys now, not as the event recorded it.
        const Qt::KeyboardModifiers held = QApplication::keyboardModifiers();
        const QPoint angle = wheel->angleDelta();
        const bool vertical = std::abs(angle.y()) >= std::abs(angle.x());
        if ((held == modifiers || held == modifiers2) && vertical
            && std::abs(angle.y()) == kWheelNotch) {
            zoomBy(std::pow(zoomFactorBase, angle.y()));
            return true;
        }
        break;
    }
    case QEvent::Paint: {
        const bool scrollBarShown = view->horizontalScrollBar()->isVisible()
                                    || view->verticalScrollBar()->isVisible();
        if (view->dragMode() == QGraphicsView::NoDrag && scrollBarShown)
            view->setDragMode(QGraphicsView::ScrollHandDrag);
        else if (view->dragMode() == QGraphicsView::ScrollHandDrag && !scrollBarShown)
            view->setDragMode(QGraphicsView::NoDrag);
        break;
    }
    default:
        break;
    }
    return false;
}
