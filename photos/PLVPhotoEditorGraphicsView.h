#pragma once

#include <QGraphicsView>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>

class PLVPhotoEditorGraphicsScene;

// The drawing surface of the photo editor: turns mouse releases on the photo into annotations
// by its drawing mode (symbols, texts and drawn shapes), each selectable and movable with its
// transform origin at its centre. The scene holds the drawing settings. GUI thread only.
class PLVPhotoEditorGraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    // Drawing modes: 0 no tool (select and move), 1 to 63 symbols, then the text tools and the
    // drawn shapes.
    enum DrawingMode {
        NoTool = 0,
        LastSymbolMode = 63,
        OwnSymbolMode = 64,
        TextMode = 65,
        LineMode = 66,
        SquareMode = 67,
        RectMode = 68,
        CircleMode = 69,
        EllipseMode = 70,
        PolylineMode = 71,
        FreehandMode = 72
    };

    explicit PLVPhotoEditorGraphicsView(QWidget* parent = nullptr);

    void setPhotoScene(PLVPhotoEditorGraphicsScene* scene) { photoScene = scene; }
    void setDrawingMode(int mode) { m_drawingMode = mode; }
    int drawingMode() const { return m_drawingMode; }
    // No tool, and the scene's unfinished drawing dropped.
    void abortDrawing();

    static QPolygonF symbolPolygon(int mode);
    // The outline path of modes 5 to 8, 31 and 33 in scene coordinates; empty otherwise.
    QPainterPath symbolPath(int mode, QPointF localPos) const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createSymbol(int mode, const QPointF& clickPoint, const QPointF& localPos);
    void createText(const QPointF& clickPoint);
    void drawShape(QMouseEvent* event, const QPointF& clickPoint);
    void endTool();
    // Ends a polyline or free-hand line with what has been drawn of it.
    void finishPath();
    QPen shapePen(Qt::PenJoinStyle join) const;
    // Closes the tool pop-ups of the photo editor the view sits in; true when one was open.
    bool hidePopupsOfEditor();

    PLVPhotoEditorGraphicsScene* photoScene = nullptr;
    int m_drawingMode = NoTool;
};
