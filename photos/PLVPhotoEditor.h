#pragma once

#include "PLVPhotoEditorGraphicsScene.h"
#include "PLVPhotoEditorGraphicsView.h"
#include "ui_PLVPhotoEditor.h"

#include <QDialog>
#include <QPixmap>
#include <QRect>
#include <QVector>

class PLVProject;
class QGraphicsPixmapItem;
class QMenu;
class QPushButton;
class QTextDocument;

// Annotates one stored photo: a tool panel of shapes, arrows, symbols and texts drawn on the
// photo, editing commands for the drawn objects, and OK, which paints them into the picture
// and stores it in the project, in one transaction with the mark of its photo rows as changed
// in the project (so that the next update import keeps the drawing). The annotations do not
// survive as objects. The caller builds it on the stack and reads imageChanged after exec().
// GUI thread only.
class PLVPhotoEditor : public QDialog
{
    Q_OBJECT
public:
    PLVPhotoEditor(PLVProject* project, int imageId, QPixmap photo, QWidget* parent = nullptr);

    // 1 once the painted picture has been stored.
    int imageChanged = 0;

    // Hides every open tool pop-up; true when one was open.
    bool hidePopups();
    // The part of the photo that is shown and painted: all of it, or the centred 3:4 band of a
    // portrait higher than 1.34 times its width.
    QRect visibleRect() const;
    static QRect visibleRect(const QSize& size);
    // Pen width of new shapes and of the selected outline items; at least 1.
    void applyLineWidth(int width);
    void setTooltips();

    // The photo being edited (turned by the background rotation).
    QPixmap currentPhoto() const { return photo; }
    PLVPhotoEditorGraphicsScene* photoScene() { return &scene; }
    // The tool pop-ups in their fixed order: arrow types 1 to 5, double arrow, arrow type 7,
    // triangle, number symbols, text symbols.
    QWidget* popup(int index) const { return popups.value(index).widget; }
    QList<QPushButton*> popupEntries(int index) const { return popups.value(index).entries; }
    QMenu* lineWidthMenuOf() const { return lineWidthMenu; }

public slots:
    void slotTextDocumentChanged(QTextDocument* document);
    void slotArrow1LeftClicked() { chooseEntry(Arrow1Popup, 1); }
    void slotArrow1RightClicked() { chooseEntry(Arrow1Popup, 2); }
    void slotArrow1UpClicked() { chooseEntry(Arrow1Popup, 3); }
    void slotArrow1DownClicked() { chooseEntry(Arrow1Popup, 4); }
    void slotArrow2LeftClicked() { chooseEntry(Arrow2Popup, 5); }
    void slotArrow2RightClicked() { chooseEntry(Arrow2Popup, 6); }
    void slotArrow2UpClicked() { chooseEntry(Arrow2Popup, 7); }
    void slotArrow2DownClicked() { chooseEntry(Arrow2Popup, 8); }
    void slotArrow3LeftClicked() { chooseEntry(Arrow3Popup, 9); }
    void slotArrow3RightClicked() { chooseEntry(Arrow3Popup, 10); }
    void slotArrow3UpClicked() { chooseEntry(Arrow3Popup, 11); }
    void slotArrow3DownClicked() { chooseEntry(Arrow3Popup, 12); }
    void slotArrow4LeftClicked() { chooseEntry(Arrow4Popup, 13); }
    void slotArrow4RightClicked() { chooseEntry(Arrow4Popup, 14); }
    void slotArrow4UpClicked() { chooseEntry(Arrow4Popup, 15); }
    void slotArrow4DownClicked() { chooseEntry(Arrow4Popup, 16); }
    void slotArrow5LeftClicked() { chooseEntry(Arrow5Popup, 17); }
    void slotArrow5RightClicked() { chooseEntry(Arrow5Popup, 18); }
    void slotArrow5UpClicked() { chooseEntry(Arrow5Popup, 19); }
    void slotArrow5DownClicked() { chooseEntry(Arrow5Popup, 20); }
    void slotArrow6LeftClicked() { chooseEntry(Arrow6Popup, 21); }
    void slotArrow6UpClicked() { chooseEntry(Arrow6Popup, 22); }
    void slotArrow7LeftClicked() { chooseEntry(Arrow7Popup, 23); }
    void slotArrow7RightClicked() { chooseEntry(Arrow7Popup, 24); }
    void slotArrow7UpClicked() { chooseEntry(Arrow7Popup, 25); }
    void slotArrow7DownClicked() { chooseEntry(Arrow7Popup, 26); }
    void slotTriangleLeftClicked() { chooseEntry(TrianglePopup, 27); }
    void slotTriangleRightClicked() { chooseEntry(TrianglePopup, 28); }
    void slotTriangleUpClicked() { chooseEntry(TrianglePopup, 29); }
    void slotTriangleDownClicked() { chooseEntry(TrianglePopup, 30); }
    void slotNumberSymbol1Clicked() { chooseEntry(NumberSymbolPopup, 39); }
    void slotNumberSymbol2Clicked() { chooseEntry(NumberSymbolPopup, 40); }
    void slotNumberSymbol3Clicked() { chooseEntry(NumberSymbolPopup, 41); }
    void slotNumberSymbol4Clicked() { chooseEntry(NumberSymbolPopup, 42); }
    void slotNumberSymbol5Clicked() { chooseEntry(NumberSymbolPopup, 43); }
    void slotNumberSymbol6Clicked() { chooseEntry(NumberSymbolPopup, 44); }
    void slotNumberSymbol7Clicked() { chooseEntry(NumberSymbolPopup, 45); }
    void slotNumberSymbol8Clicked() { chooseEntry(NumberSymbolPopup, 46); }
    void slotNumberSymbol9Clicked() { chooseEntry(NumberSymbolPopup, 47); }
    void slotNumberSymbol10Clicked() { chooseEntry(NumberSymbolPopup, 48); }
    void slotTextSymbol1Clicked() { chooseEntry(TextSymbolPopup, 49); }
    void slotTextSymbol2Clicked() { chooseEntry(TextSymbolPopup, 50); }
    void slotTextSymbol3Clicked() { chooseEntry(TextSymbolPopup, 51); }
    void slotTextSymbol4Clicked() { chooseEntry(TextSymbolPopup, 52); }
    void slotTextSymbol5Clicked() { chooseEntry(TextSymbolPopup, 53); }
    void slotTextSymbol6Clicked() { chooseEntry(TextSymbolPopup, 54); }
    void slotTextSymbol7Clicked() { chooseEntry(TextSymbolPopup, 55); }
    void slotTextSymbol8Clicked() { chooseEntry(TextSymbolPopup, 56); }
    void slotTextSymbol9Clicked() { chooseEntry(TextSymbolPopup, 57); }
    void slotTextSymbol10Clicked() { chooseEntry(TextSymbolPopup, 58); }
    void slotTextSymbol11Clicked() { chooseEntry(TextSymbolPopup, 59); }
    void slotTextSymbol12Clicked() { chooseEntry(TextSymbolPopup, 60); }
    void slotTextSymbol13Clicked() { chooseEntry(TextSymbolPopup, 61); }
    void slotTextSymbol14Clicked() { chooseEntry(TextSymbolPopup, 62); }
    void slotTextSymbol15Clicked() { chooseEntry(TextSymbolPopup, 63); }
    void slotTextSymbol16Clicked();
    void slotSetLineWidth1() { chooseLineWidth(1); }
    void slotSetLineWidth2() { chooseLineWidth(2); }
    void slotSetLineWidth3() { chooseLineWidth(3); }
    void slotSetLineWidth4() { chooseLineWidth(4); }
    void slotSetLineWidth5() { chooseLineWidth(5); }
    void slotSetLineWidth6() { chooseLineWidth(6); }
    void slotSetLineWidth7() { chooseLineWidth(7); }
    void slotSetLineWidth8() { chooseLineWidth(8); }
    void slotSetLineWidth9() { chooseLineWidth(9); }
    void slotSetLineWidth10() { chooseLineWidth(10); }
    void slotSetLineWidth11() { chooseLineWidth(11); }
    void slotSetLineWidth12() { chooseLineWidth(12); }
    void slotSetLineWidth13() { chooseLineWidth(13); }
    void slotSetLineWidth14() { chooseLineWidth(14); }
    void slotSetLineWidth15() { chooseLineWidth(15); }
    void slotSetLineWidth16() { chooseLineWidth(16); }

private slots:
    void on_pbOk_clicked();
    void on_pbCancel_clicked();
    void on_tbImageRotateLeft_clicked();
    void on_tbImageRotateRight_clicked();
    void on_tbLine_clicked() { chooseShape(PLVPhotoEditorGraphicsView::LineMode); }
    void on_tbPolygon_clicked() { chooseShape(PLVPhotoEditorGraphicsView::PolylineMode); }
    void on_tbSquare_clicked() { chooseShape(PLVPhotoEditorGraphicsView::SquareMode); }
    void on_tbRect_clicked() { chooseShape(PLVPhotoEditorGraphicsView::RectMode); }
    void on_tbCircle_clicked() { chooseShape(PLVPhotoEditorGraphicsView::CircleMode); }
    void on_tbEllipse_clicked() { chooseShape(PLVPhotoEditorGraphicsView::EllipseMode); }
    void on_tbText_clicked();
    void on_tbFreehand_clicked() { chooseShape(PLVPhotoEditorGraphicsView::FreehandMode); }
    void on_tbArrow1_clicked() { togglePopup(Arrow1Popup, ui.tbArrow1); }
    void on_tbArrow2_clicked() { togglePopup(Arrow2Popup, ui.tbArrow2); }
    void on_tbArrow3_clicked() { togglePopup(Arrow3Popup, ui.tbArrow3); }
    void on_tbArrow4_clicked() { togglePopup(Arrow4Popup, ui.tbArrow4); }
    void on_tbArrow5_clicked() { togglePopup(Arrow5Popup, ui.tbArrow5); }
    void on_tbArrow6_clicked() { togglePopup(Arrow6Popup, ui.tbArrow6); }
    void on_tbArrow7_clicked() { togglePopup(Arrow7Popup, ui.tbArrow7); }
    void on_tbTriangle_clicked() { togglePopup(TrianglePopup, ui.tbTriangle); }
    void on_tbNumberSymbols_clicked() { togglePopup(NumberSymbolPopup, ui.tbNumberSymbols); }
    void on_tbOtherTextSymbols_clicked() { togglePopup(TextSymbolPopup, ui.tbOtherTextSymbols); }
    void on_tbSymbolX_clicked() { chooseTool(31); }
    void on_tbSymbolFilledCircle_clicked() { chooseTool(32); }
    void on_tbSymbolAsterisk_clicked() { chooseTool(33); }
    void on_tbSymbolDiamond_clicked() { chooseTool(34); }
    void on_tbTextSymbol1_clicked() { chooseTool(35); }
    void on_tbTextSymbol2_clicked() { chooseTool(36); }
    void on_tbTextSymbol3_clicked() { chooseTool(37); }
    void on_tbTextSymbol4_clicked() { chooseTool(38); }
    void on_tbRotateLeft_clicked();
    void on_tbRotateRight_clicked();
    void on_tbUpscale_clicked();
    void on_tbDownscale_clicked();
    void on_tbColor_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Popup
    {
        QWidget* widget = nullptr;
        QList<QPushButton*> entries;
    };
    enum PopupIndex {
        Arrow1Popup, Arrow2Popup, Arrow3Popup, Arrow4Popup, Arrow5Popup, Arrow6Popup,
        Arrow7Popup, TrianglePopup, NumberSymbolPopup, TextSymbolPopup, PopupCount
    };

    void checkFonts();
    void createPopups();
    Popup createPopup(int entryCount, int rows, const QSize& minimumSize);
    void connectEntries(int index, const QList<void (PLVPhotoEditor::*)()>& entrySlots);
    void setCharacterFaces();
    void createLineWidthMenu();
    void togglePopup(int index, QWidget* button);
    void chooseEntry(int index, int mode);
    void chooseTool(int mode);
    // A shape tool armed with its drawing state: line 1, square 3, ..., free hand 13.
    void chooseShape(int mode);
    // Line width N of the menu: N on a photo of 600 pixels, scaled to the photo.
    void chooseLineWidth(int n);
    void runTextTool(bool ownSymbol);
    void fitPhoto();
    void rotateBackground(int degrees);
    // The selected items, or an information box when there are none.
    QList<QGraphicsItem*> selectionForCommand(const QString& title);
    void rotateSelection(double degrees);
    void scaleSelection(bool enlarge);
    // Cancel and closing: drops the unfinished drawing; asks when there are annotations.
    bool mayDiscard();
    // Stores the painted picture and marks its photo rows; false after the message.
    bool store(const QPixmap& painted);

    Ui::PLVPhotoEditorClass ui;
    PLVPhotoEditorGraphicsScene scene;
    PLVProject* project;
    int imageId;
    QPixmap photo;
    QGraphicsPixmapItem* pixmapItem = nullptr;
    bool backgroundRotated = false;
    QVector<Popup> popups;
    QMenu* lineWidthMenu = nullptr;
    bool toolTipShown = false;
};
