#pragma once

#include <QObject>
#include <QPointF>

class QGraphicsView;
class QWidget;

// Mouse-wheel zoom about the mouse position for a graphics view, and hand dragging whenever the
// scene does not fit (a scroll bar shows). A child of its view, filtering the view's viewport.
class PLVGraphicsViewZoom : public QObject
{
    Q_OBJECT
public:
    explicit PLVGraphicsViewZoom(QGraphicsView* view);

    // Scales the view by factor and keeps the scene point last under the mouse at the same
    // place in the viewport.
    void zoomBy(double factor);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QGraphicsView* view;
    // Kept apart from the view: while the view is destroyed its viewport still sends events,
    // and the view can no longer be asked for it.
    QWidget* viewport;
    // The wheel zooms only with none of the keys or with Ctrl alone held.
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    Qt::KeyboardModifiers modifiers2 = Qt::ControlModifier;
    // One wheel notch (delta 120) zooms by zoomFactorBase^120.
    double zoomFactorBase = 1.001;
    QPointF targetScenePos;
    QPointF targetViewportPos;
};
