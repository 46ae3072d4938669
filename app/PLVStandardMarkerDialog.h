#pragma once

#include "ui_PLVStandardMarkerDialog.h"

#include <QDialog>
#include <QGraphicsScene>

class PLVMarkerItem;
class PLVProject;

// Sets the type (1 to 4) and colour that new markers get on the plans, with a live preview
// drawn with the plan canvas's shapes. OK stores the choice in the settings and, for the rest
// of the run, in the open project; existing markers and the project file stay as they are.
class PLVStandardMarkerDialog : public QDialog
{
    Q_OBJECT
public:
    PLVStandardMarkerDialog(PLVProject* project, QWidget* parent = nullptr);

    const Ui::PLVStandardMarkerDialogClass& form() const { return ui; }
    int chosenType() const { return markerType; }
    QString chosenColor() const { return markerColor; }
    QGraphicsScene* previewScene() { return &scene; }

    void updatePreview();
    PLVMarkerItem* createPreviewMarker(int type);

    // The two settings, with their defaults; the project reads them the same way.
    static int storedMarkerType();
    static QString storedMarkerColor();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void slotAccepted();
    void slotMarkerType1Clicked();
    void slotMarkerType2Clicked();
    void slotMarkerType3Clicked();
    void slotMarkerType4Clicked();
    void slotResetClicked();
    void on_tbMarkerColor_clicked();

private:
    void chooseType(int type);

    Ui::PLVStandardMarkerDialogClass ui;
    PLVProject* project;
    QGraphicsScene scene;
    int originalType;
    QString originalColor;
    int markerType;
    QString markerColor;
};
