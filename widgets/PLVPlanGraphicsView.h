#pragma once

#include <QGraphicsView>
#include <QList>
#include <QPainterPath>
#include <QPixmap>

class QGestureEvent;
class PLVMarkerItem;
class PLVMarkerTextItem;
class PLVPlanGraphicsScene;
class PLVProject;
class PLVSqlTableModel;

// The view of a floor plan with the markers and marker texts of one plan_info row: it loads and
// builds the items from the project's marker and marker_text models, highlights the current
// defect's items, recolours markers by status, zooms and pans with touch gestures and, when
// editable, deletes the selected items with the Delete key. Serves the main window, the plan
// editor, the plan list and the printed plan annex. Owns neither the project nor the scene.
// GUI thread only.
class PLVPlanGraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit PLVPlanGraphicsView(QWidget* parent = nullptr);
    ~PLVPlanGraphicsView() override;

    // The marker shapes in the 512 by 512 design box, shared by everything that draws markers.
    static QPainterPath markerOuterPath(int markerType);
    static QPainterPath markerInnerPath(int markerType);
    static QPainterPath markerCrosshairPath(int markerType);

    // The scene the view's operations work on; owners also show it with setScene().
    void setPlanScene(PLVPlanGraphicsScene* scene) { m_planScene = scene; }
    PLVPlanGraphicsScene* planScene() const { return m_planScene; }
    // A null plan: the view shows no plan and no scroll bars, although its scene may still be
    // as large as the plan it showed last (a scene rectangle never shrinks by itself).
    void setPlanPixmap(const QPixmap& plan);
    QPixmap planPixmap() const { return m_planPixmap; }

    // 0: no drawing tool; otherwise entering and leaving the view switch the cursor.
    void setDrawingMode(int mode) { m_drawingMode = mode; }
    int drawingMode() const { return m_drawingMode; }
    // Ends any drawing: mode 0, the scene's pending text document dropped, cursor restored.
    void abortDrawing();
    void setGestures(const QList<Qt::GestureType>& gestures);

    // Add the items of planInfoId's rows (all defects) to the plan scene; markers first, so
    // that texts find the marker they move with.
    void loadMarkers();
    void loadMarkerTexts();

    PLVMarkerItem* createMarker(int markerType, int defectId);
    PLVMarkerItem* createMarkerFromRecord(int markerId);
    // The text is added to the view's plan scene; scene receives its edited documents and is
    // searched for the marker to link.
    PLVMarkerTextItem* createDefaultMarkerText(int defectId, PLVPlanGraphicsScene* scene);
    PLVMarkerTextItem* createMarkerTextFromRecord(int markerTextId);

    void highlightMarker(PLVMarkerItem* marker);
    void highlightMarkerText(PLVMarkerTextItem* text);
    // Makes every item but the plan picture selectable and movable, or not; does not change
    // the editable field.
    void setEditable(bool editable);
    // Recolours the inner part of every marker by its own defect's status; defectId is unused.
    void updateMarkerStatusColors(int defectId);
    void clearPositionChangedFlags();

    // Set by the owner before items are loaded or built.
    PLVProject* project = nullptr;  // not owned
    bool editable = false;          // items movable and selectable, texts editable, Delete works
    int planInfoId = -1;
    int defectId = -1;  // the current defect, highlighted; -1 for none
    // Set when the Delete key removed items.
    bool itemsDeleted = false;
    // Accumulated pinch zoom; 1.0 when the plan is fitted into the view.
    double zoom = 1.0;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    PLVMarkerItem* createMarkerFromRow(PLVSqlTableModel* model, int row);
    PLVMarkerTextItem* createMarkerTextFromRow(PLVSqlTableModel* model, int row);
    bool gestureEvent(QGestureEvent* event);
    void setDrawingCursor(Qt::CursorShape shape);
    void deleteSelectedItems();

    PLVPlanGraphicsScene* m_planScene = nullptr;
    QPixmap m_planPixmap;
    int m_drawingMode = 0;
};
