#pragma once

#include "ui_PLVPlanEditor.h"

#include <QColor>
#include <QDialog>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPointF>

class QPushButton;
class PLVMarkerItem;
class PLVMarkerTextItem;
class PLVPlanGraphicsScene;
class PLVProject;
class PLVSqlTableModel;

// The dialog "Plan bearbeiten": places and styles one defect's marker and marker text on one
// plan. It edits the items of the caller's scene in its own view; OK writes what changed into
// the marker and marker_text models, storing both in one transaction (and stays open, after
// the message, while they cannot be written), Cancel (also Escape and the close button) asks
// when something changed and reverts both models. A defect without a marker or a text on
// record gets a default one, whose rows are appended (unsubmitted) at once. Built on the
// caller's stack; the scene and the project are not owned. GUI thread only.
class PLVPlanEditor : public QDialog
{
    Q_OBJECT
public:
    PLVPlanEditor(PLVPlanGraphicsScene* scene, PLVProject* project, int planInfoId,
                  QPixmap plan, int defectId, bool submitOnAccept, bool alwaysCreateDefaults,
                  QWidget* parent);
    ~PLVPlanEditor() override;

    void setGestures(const QList<Qt::GestureType>& gestures);
    // Takes out m and puts in a marker of type markerType at the same anchor; false when m
    // already has that type.
    bool exchangeMarker(PLVMarkerItem* m, int markerType);
    // The transformation origin of a marker of this type: its anchor on the plan.
    static QPointF anchorOfType(int markerType, const QRectF& bounds);

    // Whether default rows were appended, and so count as a change.
    bool defaultsCreated() const { return m_defaultsCreated; }

public slots:
    void reject() override;

private slots:
    void on_pbOk_clicked();
    void on_pbCancel_clicked();
    void on_pbRotateLeft_clicked();
    void on_pbRotateRight_clicked();
    void on_pbUpscale_clicked();
    void on_pbDownscale_clicked();
    void on_pbColor_clicked();
    void on_pbExchangeMarker_clicked();
    void slotMarker1Clicked();
    void slotMarker2Clicked();
    void slotMarker3Clicked();
    void slotMarker4Clicked();
    void on_pbShowTotalPlan_clicked();
    void on_pbZoomInfo_clicked();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildMarkerChoice();
    void showMarkerChoice();
    void hideMarkerChoice();
    void applyTooltips();
    PLVMarkerItem* createDefaultMarker();
    void createDefaultText(PLVMarkerItem* created);
    void insertMarkerRow(PLVMarkerItem* m, const QPointF& origin);
    void insertMarkerTextRow(PLVMarkerTextItem* t);
    QList<QGraphicsItem*> selectedOrTell(const QString& title);
    void transformSelected(const QString& title, double rotation, double scale);
    void exchangeSelectedMarkers(int markerType);
    void fitView();
    bool hasChanges() const;
    QColor ownColor(PLVMarkerItem* m) const;
    double storedLineWidth(PLVMarkerItem* m) const;
    int writeMarker(PLVMarkerItem* m);
    int writeText(PLVMarkerTextItem* t);

    Ui::PLVPlanEditorClass ui;
    PLVPlanGraphicsScene* scene;
    PLVProject* project;
    int defectId;
    int planInfoId;
    bool submitOnAccept;
    QWidget* markerChoice = nullptr;
    QPushButton* markerButtons[4] = {nullptr, nullptr, nullptr, nullptr};
    bool tooltipShown = false;

    QPixmap m_plan;
    bool m_defaultsCreated = false;
    bool m_finished = false;
    // The fill colour a marker was given in this editor; its outer brush may show the
    // highlight's red instead.
    QHash<PLVMarkerItem*, QColor> m_ownColors;
};
