#pragma once

#include <QColor>
#include <QGraphicsScene>
#include <QList>

class QTextDocument;
class PLVMarkerItem;
class PLVMarkerTextItem;

// The scene of one floor plan: the plan picture, the markers and the marker texts of one
// plan_info row, plus the settings for new markers and default texts and the hand-over place of
// an edited text document. Owns the items added to it and the pending text document.
// GUI thread only.
class PLVPlanGraphicsScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit PLVPlanGraphicsScene(QObject* parent = nullptr);
    ~PLVPlanGraphicsScene() override;

    // Fill colour of new markers; kept between the dialogs that share the scene.
    QColor markerColor() const { return m_markerColor; }
    void setMarkerColor(const QColor& color) { m_markerColor = color; }
    // Outline width of new type-1 markers; half of it is the type-4 crosshair's width.
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double width) { m_lineWidth = width; }
    // Owners set plan height / 600 x 0.09.
    double markerScale() const { return m_markerScale; }
    void setMarkerScale(double scale) { m_markerScale = scale; }
    double defaultTextScale() const { return m_defaultTextScale; }
    void setDefaultTextScale(double scale) { m_defaultTextScale = scale; }
    // Vertical gap between a new marker and its default text.
    double defaultTextOffset() const { return m_defaultTextOffset; }
    void setDefaultTextOffset(double offset) { m_defaultTextOffset = offset; }

    // The document last produced by the text editor: a one-place hand-over. setTextDocument
    // keeps a copy (dropping an earlier one nobody took); takeTextDocument hands it over to the
    // caller, who then owns it; clearTextDocument drops it.
    void setTextDocument(QTextDocument* document);
    QTextDocument* pendingTextDocument() const { return m_pendingTextDocument; }
    QTextDocument* takeTextDocument();
    void clearTextDocument();

    // The first marker with that row id in descending stacking order; null when none.
    PLVMarkerItem* markerItemById(int markerId) const;
    QList<PLVMarkerItem*> markerItems() const;
    QList<PLVMarkerTextItem*> markerTextItems() const;

    // Takes the item out of the scene and frees it; markers linked to a removed text let go of
    // it. Safe to call from the item's own event handler.
    void deleteItem(QGraphicsItem* item);
    // The scene rectangle becomes the bounding rectangle of the items.
    void fitSceneRectToItems();

private:
    QTextDocument* m_pendingTextDocument = nullptr;
    QColor m_markerColor = Qt::yellow;
    double m_lineWidth = 5.0;
    double m_markerScale = 0.09;
    double m_defaultTextScale = 1.0;
    double m_defaultTextOffset = 0.0;
};
