#pragma once

#include <QColor>
#include <QGraphicsScene>
#include <QPointF>
#include <QString>

class QGraphicsEllipseItem;
class QGraphicsLineItem;
class QGraphicsPathItem;
class QGraphicsRectItem;
class QTextDocument;

// The scene of the photo editor: the photo, every annotation drawn on it, the drawing settings
// that new annotations take, and the rubber band of the shape being drawn (followed on mouse
// moves). Owns its pending text document (QObject child) until an item takes it over, and its
// items as graphics items. GUI thread only.
class PLVPhotoEditorGraphicsScene : public QGraphicsScene
{
    Q_OBJECT
public:
    // Stages of the drawn-shape tools: the odd value waits for the first click, the even one
    // follows the mouse until the shape is finished.
    enum DrawingState {
        NotDrawing = 0,
        LineArmed = 1, LineDrawing = 2,
        SquareArmed = 3, SquareDrawing = 4,
        RectArmed = 5, RectDrawing = 6,
        CircleArmed = 7, CircleDrawing = 8,
        EllipseArmed = 9, EllipseDrawing = 10,
        PolylineArmed = 11, PolylineDrawing = 12,
        FreehandArmed = 13, FreehandDrawing = 14
    };

    PLVPhotoEditorGraphicsScene();

    void setScaleFactor(double factor) { m_scaleFactor = factor; }
    double scaleFactor() const { return m_scaleFactor; }
    void setOutlineWidth(double width) { m_outlineWidth = width; }
    double outlineWidth() const { return m_outlineWidth; }
    void setLineWidth(int width) { m_lineWidth = width; }
    int lineWidth() const { return m_lineWidth; }
    void setColor(const QColor& color) { m_color = color; }
    QColor color() const { return m_color; }
    void setTextColor(const QColor& color) { m_textColor = color; }
    QColor textColor() const { return m_textColor; }
    void setDrawingState(int state) { m_drawingState = state; }
    int drawingState() const { return m_drawingState; }
    QString fontFamily() const { return m_fontFamily; }
    int fontSize() const { return m_fontSize; }
    bool isBold() const { return m_bold; }
    bool isItalic() const { return m_italic; }
    bool isUnderline() const { return m_underline; }

    // The pending text: a clone of document, owned by the scene; an earlier one is freed.
    void setTextDocument(QTextDocument* document);
    QTextDocument* textDocument() const { return m_textDocument; }
    // Hands the pending text over (the caller becomes its owner); null when there is none.
    QTextDocument* takeTextDocument();
    // Drops (frees) the pending text.
    void clearTextDocument();

    // Drops the unfinished shape and the pending text, back to no drawing.
    void abortDrawing();

    // The shape being drawn; null when none.
    QGraphicsLineItem* lineItem() const { return m_lineItem; }
    QGraphicsRectItem* rectItem() const { return m_rectItem; }
    QGraphicsEllipseItem* ellipseItem() const { return m_ellipseItem; }
    QGraphicsPathItem* pathItem() const { return m_pathItem; }

    // The rectangle spanned by two corners, and the square that grows from start into the
    // quadrant of p with the larger distance as its side.
    static QRectF spannedRect(const QPointF& a, const QPointF& b);
    static QRectF squareRect(const QPointF& start, const QPointF& p);

    // Adds a segment to the polyline or free-hand line being drawn.
    void extendPath(const QPointF& to);

public slots:
    void slotTextBold(bool bold) { m_bold = bold; }
    void slotTextItalic(bool italic) { m_italic = italic; }
    void slotTextUnderline(bool underline) { m_underline = underline; }
    void slotTextColor(QColor* color);
    void slotFontFamily(const QString& family) { m_fontFamily = family; }
    void slotFontSize(int size) { m_fontSize = size; }

protected:
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // The view creates and finishes the shapes.
    friend class PLVPhotoEditorGraphicsView;

    QTextDocument* m_textDocument = nullptr;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    QColor m_textColor;
    QString m_fontFamily;
    int m_fontSize = 16;
    QColor m_color = Qt::red;
    int m_lineWidth = 5;
    double m_outlineWidth = 1.3;
    double m_scaleFactor = 1.0;
    QGraphicsLineItem* m_lineItem = nullptr;
    QGraphicsRectItem* m_rectItem = nullptr;
    QGraphicsEllipseItem* m_ellipseItem = nullptr;
    QGraphicsPathItem* m_pathItem = nullptr;
    int m_drawingState = NotDrawing;
    QPointF m_startPoint;
    // The first point of the polyline or free-hand line: a path item drops a path that holds
    // nothing but its start, so the start is added with the first segment.
    QPointF m_pathStart;
};
