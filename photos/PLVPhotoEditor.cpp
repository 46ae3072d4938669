/*
 * Lets the user draw on a photo in a dialog and paints the drawings into the picture on OK. Tool
 * buttons and popup entries set a drawing mode on the view, while the scene holds the items, the
 * current colour, line width and text settings. Commands for colour, width, rotation and size work
 * on the scene's selected items. Scene coordinates are photo pixels, so the annotations can be
 * painted into the pixmap without conversion. OK stores a painted copy first and changes the
 * dialog's own photo only when that worked; Cancel and closing ask before annotations are lost.
 */
#include "PLVPhotoEditor.h"

#include "PLVFonts.h"
#include "PLVGlobals.h"
#include "PLVGraphicsTextItem.h"
#include "PLVHelper.h"
#include "PLVPhotoAnnotationPainter.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTextEditor.h"
#include "PLVTooltips.h"
#include "PLVWriteUnit.h"

#include <QColorDialog>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlError>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// The characters each font is used for by the symbols (the font check).
const QList<QPair<QString, QVector<uint>>>& fontUsage()
{
    // The codes match those setCharacterFaces puts on the buttons, for example 0x45 to 0x48 for
    // the four entries of Arrow7Popup. A symbol added there needs its code here too, or checkFonts
    // does not test for it.
    static const QList<QPair<QString, QVector<uint>>> usage = {
        {QStringLiteral("Arial"), {0x21, 0xB1}},
        {QStringLiteral("Wingdings"),
         {0x45, 0x46, 0x47, 0x48, 0x4A, 0x4C, 0x50, 0x7A, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86,
          0x87, 0x88, 0x89, 0x8A, 0xB1, 0xB4, 0xFB, 0xFC}},
        {QStringLiteral("Lucida Sans Unicode"),
         {0x2299, 0x22A1, 0x2205, 0x22BE, 0x2222, 0x2298, 0x25CC, 0x25EC, 0x22BC}},
    };
    return usage;
}

// A button face of one character, through the Wingdings stand-ins where needed.
void setFace(QAbstractButton* button, const QString& family, uint code, int pointSize, bool bold)
{
    const PLVFonts::Glyph glyph = PLVFonts::glyph(family, code);
    QFont font(glyph.family, pointSize, bold ? QFont::Bold : QFont::Normal);
    button->setFont(font);
    button->setText(glyph.text);
}

const char* const IconPath = ":/PLVMainWindow/Resources/";

QIcon resourceIcon(const QString& name)
{
    return QIcon(QLatin1String(IconPath) + name);
}

} // namespace

// The order of the steps counts: the popups and the empty line width menu come first, then the
// form, then the scene, and last the faces, menu entries and tooltips that reach into them. In
// this body the plain name photo is the parameter, hence this->photo for the member.
PLVPhotoEditor::PLVPhotoEditor(PLVProject* project, int imageId, QPixmap photo, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      project(project),
      imageId(imageId),
      photo(photo)
{
    createPopups();
    lineWidthMenu = new QMenu(this);
    checkFonts();

    ui.setupUi(this);
    ui.gvImageEditor->installEventFilter(this);
    setWindowIcon(QIcon(QStringLiteral(":/PLVMainWindow/Resources/icon-fotos.ico")));
    // An empty widget as title bar takes away the dock's visible title.
    ui.dockWidget->setTitleBarWidget(new QWidget(ui.dockWidget));
    setEnabled(true);

    const QRect r = visibleRect();
    ui.gvImageEditor->setScene(&scene);
    // The photo is a scene item like the annotations, so code that walks the items has to leave
    // pixmapItem out.
    pixmapItem = scene.addPixmap(this->photo);
    ui.gvImageEditor->setSceneRect(r);
    ui.gvImageEditor->resetTransform();
    scene.setSceneRect(r);
    ui.gvImageEditor->setPhotoScene(&scene);

    // Sizes are meant for a photo whose longer side is 600 pixels. A photo of 3000 x 2000 gives a
    // factor of 5.0 and a starting line width of 25, which looks the same once the photo is fitted
    // into the view.
    const double s = qMax(this->photo.width(), this->photo.height()) / 600.0;
    scene.setScaleFactor(s);
    scene.setLineWidth(int(s * 5.0));
    scene.setOutlineWidth(3.0);

    setCharacterFaces();
    createLineWidthMenu();
    setTooltips();
}

void PLVPhotoEditor::checkFonts()
{
    // Tests each family with just the characters the symbols need, and passes the missing ones on
    // together in one call.
    QStringList missing;
    for (const auto& usage : fontUsage()) {
        if (!PLVFonts::canDrawCharacters(usage.first, usage.second))
            missing << usage.first;
    }
    PLVFonts::warnAboutMissingFamilies(this, missing);
}

// Builds a frameless tool window with entryCount flat buttons spread over the given number of
// rows. The buttons come without face or slot; the callers add both. The window is a child of the
// dialog and goes with it. rows must not be 0, as it is a divisor.
PLVPhotoEditor::Popup PLVPhotoEditor::createPopup(int entryCount, int rows,
                                                  const QSize& minimumSize)
{
    Popup popup;
    popup.widget = new QWidget(this, Qt::Tool | Qt::FramelessWindowHint
                                         | Qt::BypassGraphicsProxyWidget);
    popup.widget->setMinimumSize(minimumSize);
    auto* grid = new QGridLayout(popup.widget);
    grid->setSpacing(0);
    grid->setContentsMargins(1, 1, 1, 1);
    auto* frame = new QFrame(popup.widget);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Plain);
    grid->addWidget(frame);
    auto* column = new QVBoxLayout(frame);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    // Rounded up, so that no entry is left over: 10 entries in 2 rows give 11 / 2 = 5 per row, 16
    // give 17 / 2 = 8.
    const int perRow = (entryCount + rows - 1) / rows;
    QHBoxLayout* row = nullptr;
    for (int i = 0; i < entryCount; ++i) {
        // True for the first entry as well, so row is set before a button is added to it.
        if (i % perRow == 0) {
            row = new QHBoxLayout;
            row->setSpacing(0);
            row->setContentsMargins(0, 0, 0, 0);
            column->addLayout(row);
        }
        // Made without a parent; the layouts give it the frame as its parent.
        auto* entry = new QPushButton(QString());
        entry->setFlat(true);
        row->addWidget(entry);
        popup.entries << entry;
    }
    return popup;
}

// Appends the popups in the order of the index constants, because popups[Arrow7Popup] and the like
// find them by position. A new popup must be added at the place its constant names, or buttons get
// another popup's slots.
void PLVPhotoEditor::createPopups()
{
    const QStringList directions = {QStringLiteral("left"), QStringLiteral("right"),
                                    QStringLiteral("up"), QStringLiteral("down")};
    // One icon size for each of the five arrow types, read with type - 1.
    const int arrowIconSizes[] = {24, 24, 20, 18, 18};
    for (int type = 1; type <= 5; ++type) {
        Popup popup = createPopup(4, 1, QSize(120, 30));
        for (int i = 0; i < 4; ++i) {
            popup.entries[i]->setIcon(resourceIcon(
                QStringLiteral("icon-fotoeditor-arrow-%1-%2.png").arg(type).arg(directions[i])));
            const int side = arrowIconSizes[type - 1];
            popup.entries[i]->setIconSize(QSize(side, side));
            popup.entries[i]->setMinimumSize(28, 28);
        }
        popups << popup;
    }
    Popup doubleArrow = createPopup(2, 1, QSize(60, 30));
    doubleArrow.entries[0]->setIcon(resourceIcon(QStringLiteral("icon-fotoeditor-arrow-6-up.png")));
    doubleArrow.entries[1]->setIcon(
        resourceIcon(QStringLiteral("icon-fotoeditor-arrow-6-left.png")));
    for (QPushButton* entry : doubleArrow.entries) {
        entry->setIconSize(QSize(20, 20));
        entry->setMinimumSize(28, 28);
    }
    popups << doubleArrow;
    // No icons here: this popup and the two symbol popups at the end get characters as faces in
    // setCharacterFaces, which needs the form's widgets as well.
    Popup arrow7 = createPopup(4, 1, QSize(120, 30));
    popups << arrow7;
    Popup triangle = createPopup(4, 1, QSize(120, 30));
    for (int i = 0; i < 4; ++i) {
        triangle.entries[i]->setIcon(
            resourceIcon(QStringLiteral("icon-fotoeditor-triangle-%1.png").arg(directions[i])));
        triangle.entries[i]->setIconSize(QSize(18, 18));
        triangle.entries[i]->setMinimumSize(28, 28);
    }
    popups << triangle;
    popups << createPopup(10, 2, QSize(180, 60));
    popups << createPopup(16, 2, QSize(240, 60));
    // Fixed at 30 x 30, so that characters of different widths still make an even grid.
    for (int index : {Arrow7Popup, NumberSymbolPopup, TextSymbolPopup}) {
        for (QPushButton* entry : popups[index].entries)
            entry->setFixedSize(30, 30);
    }
    for (const Popup& popup : popups)
        popup.widget->hide();

    using Slots = QList<void (PLVPhotoEditor::*)()>;
    // The slots stand in the same order as directions, left, right, up, down, since icon and slot
    // meet only through their index.
    connectEntries(Arrow1Popup, Slots{&PLVPhotoEditor::slotArrow1LeftClicked,
                                      &PLVPhotoEditor::slotArrow1RightClicked,
                                      &PLVPhotoEditor::slotArrow1UpClicked,
                                      &PLVPhotoEditor::slotArrow1DownClicked});
    connectEntries(Arrow2Popup, Slots{&PLVPhotoEditor::slotArrow2LeftClicked,
                                      &PLVPhotoEditor::slotArrow2RightClicked,
                                      &PLVPhotoEditor::slotArrow2UpClicked,
                                      &PLVPhotoEditor::slotArrow2DownClicked});
    connectEntries(Arrow3Popup, Slots{&PLVPhotoEditor::slotArrow3LeftClicked,
                                      &PLVPhotoEditor::slotArrow3RightClicked,
                                      &PLVPhotoEditor::slotArrow3UpClicked,
                                      &PLVPhotoEditor::slotArrow3DownClicked});
    connectEntries(Arrow4Popup, Slots{&PLVPhotoEditor::slotArrow4LeftClicked,
                                      &PLVPhotoEditor::slotArrow4RightClicked,
                                      &PLVPhotoEditor::slotArrow4UpClicked,
                                      &PLVPhotoEditor::slotArrow4DownClicked});
    connectEntries(Arrow5Popup, Slots{&PLVPhotoEditor::slotArrow5LeftClicked,
                                      &PLVPhotoEditor::slotArrow5RightClicked,
                                      &PLVPhotoEditor::slotArrow5UpClicked,
                                      &PLVPhotoEditor::slotArrow5DownClicked});
    // The vertical double arrow comes first.
    connectEntries(Arrow6Popup, Slots{&PLVPhotoEditor::slotArrow6UpClicked,
                                      &PLVPhotoEditor::slotArrow6LeftClicked});
    connectEntries(Arrow7Popup, Slots{&PLVPhotoEditor::slotArrow7LeftClicked,
                                      &PLVPhotoEditor::slotArrow7RightClicked,
                                      &PLVPhotoEditor::slotArrow7UpClicked,
                                      &PLVPhotoEditor::slotArrow7DownClicked});
    connectEntries(TrianglePopup, Slots{&PLVPhotoEditor::slotTriangleLeftClicked,
                                        &PLVPhotoEditor::slotTriangleRightClicked,
                                        &PLVPhotoEditor::slotTriangleUpClicked,
                                        &PLVPhotoEditor::slotTriangleDownClicked});
    connectEntries(NumberSymbolPopup,
                   Slots{&PLVPhotoEditor::slotNumberSymbol1Clicked,
                         &PLVPhotoEditor::slotNumberSymbol2Clicked,
                         &PLVPhotoEditor::slotNumberSymbol3Clicked,
                         &PLVPhotoEditor::slotNumberSymbol4Clicked,
                         &PLVPhotoEditor::slotNumberSymbol5Clicked,
                         &PLVPhotoEditor::slotNumberSymbol6Clicked,
                         &PLVPhotoEditor::slotNumberSymbol7Clicked,
                         &PLVPhotoEditor::slotNumberSymbol8Clicked,
                         &PLVPhotoEditor::slotNumberSymbol9Clicked,
                         &PLVPhotoEditor::slotNumberSymbol10Clicked});
    connectEntries(TextSymbolPopup,
                   Slots{&PLVPhotoEditor::slotTextSymbol1Clicked,
                         &PLVPhotoEditor::slotTextSymbol2Clicked,
                         &PLVPhotoEditor::slotTextSymbol3Clicked,
                         &PLVPhotoEditor::slotTextSymbol4Clicked,
                         &PLVPhotoEditor::slotTextSymbol5Clicked,
                         &PLVPhotoEditor::slotTextSymbol6Clicked,
                         &PLVPhotoEditor::slotTextSymbol7Clicked,
                         &PLVPhotoEditor::slotTextSymbol8Clicked,
                         &PLVPhotoEditor::slotTextSymbol9Clicked,
                         &PLVPhotoEditor::slotTextSymbol10Clicked,
                         &PLVPhotoEditor::slotTextSymbol11Clicked,
                         &PLVPhotoEditor::slotTextSymbol12Clicked,
                         &PLVPhotoEditor::slotTextSymbol13Clicked,
                         &PLVPhotoEditor::slotTextSymbol14Clicked,
                         &PLVPhotoEditor::slotTextSymbol15Clicked,
                         &PLVPhotoEditor::slotTextSymbol16Clicked});
}

void PLVPhotoEditor::connectEntries(int index, const QList<void (PLVPhotoEditor::*)()>& entrySlots)
{
    // Pairs entry and slot by position and stops at the shorter list, so a surplus button stays
    // without effect and raises no error.
    const QList<QPushButton*>& entries = popups[index].entries;
    for (int i = 0; i < entries.size() && i < entrySlots.size(); ++i)
        connect(entries[i], &QPushButton::clicked, this, entrySlots[i]);
}

// Gives characters to the tool buttons and to the popup entries that have no icon. It needs both
// the form and the popups to exist already.
void PLVPhotoEditor::setCharacterFaces()
{
    const QString wingdings = QStringLiteral("Wingdings");
    const QString arial = QStringLiteral("Arial");
    const QString lucida = QStringLiteral("Lucida Sans Unicode");

    setFace(ui.tbArrow7, wingdings, 'E', 22, true);
    QFont kerned = ui.tbArrow7->font();
    kerned.setKerning(true);
    ui.tbArrow7->setFont(kerned);
    setFace(ui.tbTextSymbol1, wingdings, 0xF0B4, 20, true);
    setFace(ui.tbTextSymbol2, arial, '!', 14, true);
    setFace(ui.tbTextSymbol3, wingdings, 0xFB, 24, false);
    setFace(ui.tbNumberSymbols, wingdings, 0xF081, 18, true);
    ui.tbOtherTextSymbols->setFont(QFont(QStringLiteral("MS Shell Dlg 2"), 12, QFont::Bold));
    ui.tbOtherTextSymbols->setText(QStringLiteral("..."));

    // The codes run on from the first: 'E' + 0 to 'E' + 3 are 0x45 to 0x48 here, and 0x81 + 0 to
    // 0x81 + 9 are 0x81 to 0x8A in the next loop.
    for (int i = 0; i < 4; ++i)
        setFace(popups[Arrow7Popup].entries[i], wingdings, 'E' + i, 22, false);
    for (int i = 0; i < 10; ++i)
        setFace(popups[NumberSymbolPopup].entries[i], wingdings, 0x81 + i, 22, false);

    // The family is a reference to one of the local strings above, so a Face must not outlive this
    // method.
    struct Face
    {
        const QString& family;
        uint code;
        int size;
        bool bold;
    };
    const Face faces[] = {
        {arial, 0xB1, 22, false},       {lucida, 0x2299, 22, false},
        {lucida, 0x22A1, 22, false},    {lucida, 0x2205, 20, false},
        {lucida, 0x22BE, 22, false},    {lucida, 0x2222, 22, false},
        {lucida, 0x2298, 22, false},    {lucida, 0x25CC, 22, false},
        {lucida, 0x25EC, 22, false},    {lucida, 0x22BC, 22, false},
        {wingdings, 0xB1, 22, false},   {wingdings, 0x7A, 22, false},
        {wingdings, 0x50, 20, true},    {wingdings, 0x4A, 22, true},
        {wingdings, 0x4C, 22, true},
    };
    const QList<QPushButton*>& entries = popups[TextSymbolPopup].entries;
    // The table holds 15 faces for 16 entries. The last button is set by hand below, since it
    // opens the editor for an own symbol and draws no fixed character.
    for (int i = 0; i < 15; ++i)
        setFace(entries[i], faces[i].family, faces[i].code, faces[i].size, faces[i].bold);
    entries[15]->setFont(QFont(arial, 22, QFont::Bold));
    entries[15]->setText(QStringLiteral("..."));
    entries[15]->setToolTip(tr("Eigenes Symbol erstellen"));
}

void PLVPhotoEditor::createLineWidthMenu()
{
    const QList<void (PLVPhotoEditor::*)()> entrySlots = {
        &PLVPhotoEditor::slotSetLineWidth1,  &PLVPhotoEditor::slotSetLineWidth2,
        &PLVPhotoEditor::slotSetLineWidth3,  &PLVPhotoEditor::slotSetLineWidth4,
        &PLVPhotoEditor::slotSetLineWidth5,  &PLVPhotoEditor::slotSetLineWidth6,
        &PLVPhotoEditor::slotSetLineWidth7,  &PLVPhotoEditor::slotSetLineWidth8,
        &PLVPhotoEditor::slotSetLineWidth9,  &PLVPhotoEditor::slotSetLineWidth10,
        &PLVPhotoEditor::slotSetLineWidth11, &PLVPhotoEditor::slotSetLineWidth12,
        &PLVPhotoEditor::slotSetLineWidth13, &PLVPhotoEditor::slotSetLineWidth14,
        &PLVPhotoEditor::slotSetLineWidth15, &PLVPhotoEditor::slotSetLineWidth16,
    };
    // Entry n goes with icon n and slot n - 1. One-digit widths are padded with two spaces to
    // bring the texts closer to the two-digit ones.
    for (int n = 1; n <= 16; ++n) {
        // Widths on a photo of 600 pixels; not translated.
        const QString text = n < 10 ? QStringLiteral("  %1pt").arg(n)
                                    : QStringLiteral("%1pt").arg(n);
        QAction* action = lineWidthMenu->addAction(
            resourceIcon(QStringLiteral("icon-fotoeditor-linewidth%1.png").arg(n)), text);
        connect(action, &QAction::triggered, this, entrySlots[n - 1]);
    }
    lineWidthMenu->adjustSize();
    ui.tbLineWidth->setMenu(lineWidthMenu);
    ui.tbLineWidth->setStyleSheet(QStringLiteral("QToolButton::menu-indicator{ image: none; }"));
}

void PLVPhotoEditor::setTooltips()
{
    // Each number is the key of a text in PLVTooltips. The 96 of the image view is used again in
    // eventFilter, so both places must change together.
    const QList<QPair<QWidget*, int>> widgets = {
        {ui.gvImageEditor, 96},      {ui.tbImageRotateLeft, 97},  {ui.tbImageRotateRight, 98},
        {ui.tbFreehand, 99},         {ui.tbLine, 100},            {ui.tbPolygon, 101},
        {ui.tbText, 102},            {ui.tbCircle, 103},          {ui.tbEllipse, 104},
        {ui.tbSquare, 105},          {ui.tbRect, 106},            {ui.tbArrow1, 107},
        {ui.tbArrow2, 108},          {ui.tbArrow3, 109},          {ui.tbArrow4, 110},
        {ui.tbArrow5, 111},          {ui.tbArrow6, 112},          {ui.tbTriangle, 113},
        {ui.tbArrow7, 114},          {ui.tbSymbolX, 115},         {ui.tbSymbolAsterisk, 116},
        {ui.tbSymbolFilledCircle, 117}, {ui.tbSymbolDiamond, 118}, {ui.tbTextSymbol1, 119},
        {ui.tbTextSymbol2, 120},     {ui.tbTextSymbol3, 121},     {ui.tbTextSymbol4, 122},
        {ui.tbNumberSymbols, 123},   {ui.tbOtherTextSymbols, 124}, {ui.tbRotateRight, 127},
        {ui.tbRotateLeft, 128},      {ui.tbUpscale, 129},         {ui.tbDownscale, 130},
        {ui.tbColor, 125},           {ui.tbLineWidth, 126},       {ui.pbOk, 131},
        {ui.pbCancel, 132},
    };
    // With tooltips switched off the text is set to empty, which makes Qt show none. This is
    // decided once, when the dialog is built.
    for (const auto& widget : widgets)
        widget.first->setToolTip(
            g_tooltipsActive ? PLVTooltips::instance()->text(widget.second) : QString());
}

// Gives the part of the photo that is shown, painted on and used as clip. Landscape photos and
// those up to about 3:4 are used whole; a taller one is cut to a centred 3:4 band. A photo of 600
// x 1000 has a ratio of 1.67, so the band is 600 / 3 * 4 = 800 high and starts at (1000 - 800) / 2
// = 100.
QRect PLVPhotoEditor::visibleRect(const QSize& size)
{
    const int w = size.width();
    const int h = size.height();
    // The limit lies just above 4 / 3, so a 3:4 photo with a rounded side still counts as whole.
    // Testing w >= h first also keeps an empty photo of 0 x 0 away from the division.
    if (w >= h || double(h) / w <= 1.34)
        return QRect(0, 0, w, h);
    const int band = int(w / 3.0 * 4.0);
    return QRect(0, (h - band) / 2, w, band);
}

QRect PLVPhotoEditor::visibleRect() const
{
    return visibleRect(photo.size());
}

void PLVPhotoEditor::fitPhoto()
{
    ui.gvImageEditor->fitInView(visibleRect(), Qt::KeepAspectRatio);
}

void PLVPhotoEditor::showEvent(QShowEvent* event)
{
    // The view gets its final size only when the dialog is shown, so the fit is made here and
    // again on each resize.
    QDialog::showEvent(event);
    fitPhoto();
}

void PLVPhotoEditor::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    fitPhoto();
}

// Tells whether a popup was open, which lets the Escape key be used up by closing it.
bool PLVPhotoEditor::hidePopups()
{
    bool hidden = false;
    for (const Popup& popup : popups) {
        if (popup.widget->isVisible()) {
            popup.widget->hide();
            hidden = true;
        }
    }
    return hidden;
}

void PLVPhotoEditor::togglePopup(int index, QWidget* button)
{
    QWidget* popup = popups[index].widget;
    // Read before hidePopups, which also hides this popup. Without it a second click on the button
    // would open the popup again instead of closing it.
    const bool wasHidden = !popup->isVisible();
    ui.gvImageEditor->abortDrawing();
    hidePopups();
    if (!wasHidden)
        return;
    QPoint p = button->pos();
    p.rx() += button->width() - 1 + ui.gridLayout->horizontalSpacing() + 3;
    p.ry() += ui.gridLayout->verticalSpacing() + 1;
    popup->resize(popup->minimumSize());
    popup->show();
    // The popup is a window of its own, so its position has to be in screen coordinates.
    popup->move(mapToGlobal(p));
}

// Common end of a click on a popup entry: a drawing under way is dropped, the popups close and the
// view gets the new mode.
void PLVPhotoEditor::chooseEntry(int index, int mode)
{
    ui.gvImageEditor->abortDrawing();
    hidePopups();
    popups[index].widget->hide();
    ui.gvImageEditor->setDrawingMode(mode);
}

void PLVPhotoEditor::chooseTool(int mode)
{
    // Abort comes before the new mode, so that a half-drawn item is not carried over into the next
    // tool.
    ui.gvImageEditor->abortDrawing();
    hidePopups();
    ui.gvImageEditor->setDrawingMode(mode);
}

void PLVPhotoEditor::chooseShape(int mode)
{
    chooseTool(mode);
    // Gives each mode from LineMode on an odd state of its own: LineMode gives 1, the next mode 3,
    // the one after it 5.
    scene.setDrawingState((mode - PLVPhotoEditorGraphicsView::LineMode) * 2 + 1);
}

void PLVPhotoEditor::chooseLineWidth(int n)
{
    ui.gvImageEditor->abortDrawing();
    hidePopups();
    // Turns a width for a 600 pixel photo into photo pixels: with a factor of 5.0, n = 3 becomes
    // 15.
    applyLineWidth(qRound(scene.scaleFactor() * n));
}

void PLVPhotoEditor::slotTextDocumentChanged(QTextDocument* document)
{
    scene.setTextDocument(document);
}

// Runs the text editor for a plain text or, with ownSymbol, for a symbol made by the user. The
// scene collects the document and the style from the editor's signals, and on OK the matching
// drawing mode is set. The font, size and colour start anew at every call, so nothing of the last
// text carries over.
void PLVPhotoEditor::runTextTool(bool ownSymbol)
{
    ui.gvImageEditor->abortDrawing();
    hidePopups();
    if (ownSymbol)
        popups[TextSymbolPopup].widget->hide();
    const QString family = ownSymbol ? QStringLiteral("Wingdings") : QStringLiteral("Arial");
    const int size = ownSymbol ? 36 : 16;
    // The scene gets the same starting values as the editor below. A setting the user leaves alone
    // may bring no signal, and the scene must still hold the right value for it.
    scene.clearTextDocument();
    scene.slotTextBold(false);
    scene.slotTextItalic(false);
    scene.slotTextUnderline(false);
    scene.setTextColor(ownSymbol ? scene.color() : QColor(Qt::black));
    scene.slotFontFamily(family);
    scene.slotFontSize(size);

    auto* editor = new PLVTextEditor(Qt::black,
                                     ownSymbol ? PLVTextEditor::CreateSymbolMode
                                               : PLVTextEditor::EnterTextMode,
                                     this);
    // Connected before the setters and exec(), so that no change in the editor is missed by the
    // scene.
    connect(editor, &PLVTextEditor::textDocumentChanged, this,
            &PLVPhotoEditor::slotTextDocumentChanged);
    connect(editor, &PLVTextEditor::textBold, &scene, &PLVPhotoEditorGraphicsScene::slotTextBold);
    connect(editor, &PLVTextEditor::textItalic, &scene,
            &PLVPhotoEditorGraphicsScene::slotTextItalic);
    connect(editor, &PLVTextEditor::textUnderline, &scene,
            &PLVPhotoEditorGraphicsScene::slotTextUnderline);
    connect(editor, &PLVTextEditor::colorChanged, &scene,
            &PLVPhotoEditorGraphicsScene::slotTextColor);
    connect(editor, &PLVTextEditor::fontFamilyChanged, &scene,
            &PLVPhotoEditorGraphicsScene::slotFontFamily);
    connect(editor, &PLVTextEditor::fontSizeChanged, &scene,
            &PLVPhotoEditorGraphicsScene::slotFontSize);
    editor->setBold(false);
    editor->setItalic(false);
    editor->setUnderline(false);
    editor->setScaleFactor(scene.scaleFactor());
    editor->setFontSize(size);
    editor->setFontFamily(family);
    // A symbol starts in the current drawing colour, a plain text in the black given to the
    // constructor.
    if (ownSymbol)
        editor->setTextColor(scene.color());

    const int result = editor->exec();
    delete editor;
    // The document may already be in the scene by now, so Cancel has to clear it; the drawing mode
    // is left as it was.
    if (result != QDialog::Accepted) {
        scene.clearTextDocument();
        return;
    }
    ui.gvImageEditor->setDrawingMode(ownSymbol ? PLVPhotoEditorGraphicsView::OwnSymbolMode
                                               : PLVPhotoEditorGraphicsView::TextMode);
}

void PLVPhotoEditor::on_tbText_clicked()
{
    runTextTool(false);
}

void PLVPhotoEditor::slotTextSymbol16Clicked()
{
    runTextTool(true);
}

// Chooses the colour for new drawings and recolours the selected items. What is recoloured depends
// on the item: the outline of hollow shapes, the fill of filled ones, the characters of a text,
// the pen of a line.
void PLVPhotoEditor::on_tbColor_clicked()
{
    ui.gvImageEditor->abortDrawing();
    hidePopups();
    const QList<QGraphicsItem*> selected = scene.selectedItems();
    ui.gvImageEditor->setDrawingMode(0);
    const QColor color = QColorDialog::getColor(scene.color(), this, tr("Objektfarbe wählen"));
    // An invalid colour means the colour dialog was cancelled.
    if (!color.isValid())
        return;
    scene.setColor(color);
    for (QGraphicsItem* item : selected) {
        QAbstractGraphicsShapeItem* filled = qgraphicsitem_cast<QGraphicsEllipseItem*>(item);
        if (!filled)
            filled = qgraphicsitem_cast<QGraphicsPolygonItem*>(item);
        if (filled) {
            QPen pen = filled->pen();
            // Hollow ellipses and polygons show only their outline, so just the pen changes and
            // the missing fill stays missing.
            if (filled->brush().style() == Qt::NoBrush) {
                pen.setColor(color);
                filled->setPen(pen);
                continue;
            }
            // A white outline of a filled symbol stays white.
            if (pen.color() == filled->brush().color() && pen.width() == 0) {
                // The pen is compared with the old fill, so this must come before the brush
                // changes. A red shape with a red pen of width 0 turns blue in both; with a white
                // pen only the fill turns blue.
                pen.setColor(color);
                filled->setPen(pen);
            }
            QBrush brush = filled->brush();
            brush.setColor(color);
            filled->setBrush(brush);
        } else if (auto* text = dynamic_cast<PLVGraphicsTextItem*>(item)) {
            if (text->document()) {
                // Only the foreground is set in the format, and merging it over the whole document
                // keeps fonts, sizes and bold parts as they are.
                QTextCharFormat format;
                format.setForeground(QBrush(color, Qt::SolidPattern));
                QTextCursor cursor(text->document());
                cursor.select(QTextCursor::Document);
                cursor.mergeCharFormat(format);
            }
            // Also kept in the item, because a double click opens the text editor with this
            // colour.
            text->setTextColor(color);
        } else if (auto* line = qgraphicsitem_cast<QGraphicsLineItem*>(item)) {
            QPen pen = line->pen();
            pen.setColor(color);
            line->setPen(pen);
        } else if (auto* shape = dynamic_cast<QAbstractGraphicsShapeItem*>(item)) {
            if (qgraphicsitem_cast<QGraphicsRectItem*>(item)
                || qgraphicsitem_cast<QGraphicsPathItem*>(item)) {
                QPen pen = shape->pen();
                pen.setColor(color);
                shape->setPen(pen);
            }
        }
    }
}

void PLVPhotoEditor::applyLineWidth(int width)
{
    // On a small photo the width can round to 0: with a longer side of 200 the factor is 0.33, and
    // n = 1 gives 0. Qt draws a pen of width 0 one pixel wide at any zoom, so 1 is the least.
    width = qMax(width, 1);
    scene.setLineWidth(width);
    for (QGraphicsItem* item : scene.selectedItems()) {
        // QAbstractGraphicsShapeItem has no item type of its own for qgraphicsitem_cast, hence the
        // dynamic_cast. Lines do not derive from it and give null here, which is why they have
        // their own branch below.
        auto* shape = dynamic_cast<QAbstractGraphicsShapeItem*>(item);
        // Filled ellipses and polygons are left out, so that the line width does not thicken the
        // outline of filled symbols.
        const bool outline = qgraphicsitem_cast<QGraphicsRectItem*>(item)
                             || qgraphicsitem_cast<QGraphicsPathItem*>(item)
                             || ((qgraphicsitem_cast<QGraphicsEllipseItem*>(item)
                                  || qgraphicsitem_cast<QGraphicsPolygonItem*>(item))
                                 && shape->brush().style() == Qt::NoBrush);
        if (auto* line = qgraphicsitem_cast<QGraphicsLineItem*>(item)) {
            QPen pen = line->pen();
            pen.setWidth(width);
            line->setPen(pen);
        } else if (shape && outline) {
            QPen pen = shape->pen();
            pen.setWidth(width);
            shape->setPen(pen);
        }
    }
}

// Common start of the rotate and scale commands: ends drawing, closes the popups and returns the
// selection. When nothing is selected the user is told how to select, and the empty list makes the
// callers' loops do nothing.
QList<QGraphicsItem*> PLVPhotoEditor::selectionForCommand(const QString& title)
{
    ui.gvImageEditor->abortDrawing();
    hidePopups();
    ui.gvImageEditor->setDrawingMode(0);
    const QList<QGraphicsItem*> selected = scene.selectedItems();
    if (selected.isEmpty())
        QMessageBox::information(
            this, title,
            tr("Sie haben kein Objekt ausgewählt.\nSie wählen ein Objekt aus, indem Sie es "
               "anklicken.\nSie wählen mehrere Objekte aus, indem Sie sie bei gedrückter "
               "Strg-Taste anklicken.\n"),
            QMessageBox::Ok);
    return selected;
}

void PLVPhotoEditor::rotateSelection(double degrees)
{
    for (QGraphicsItem* item : selectionForCommand(tr("Objekte drehen"))) {
        // The photo itself is turned by rotateBackground, not as an item. Positive degrees turn
        // clockwise.
        if (!qgraphicsitem_cast<QGraphicsPixmapItem*>(item))
            item->setRotation(item->rotation() + degrees);
    }
}

void PLVPhotoEditor::scaleSelection(bool enlarge)
{
    const QString title = enlarge ? tr("Objekt vergrößern") : tr("Objekt verkleinern");
    for (QGraphicsItem* item : selectionForCommand(title)) {
        if (auto* ellipse = qgraphicsitem_cast<QGraphicsEllipseItem*>(item)) {
            // Circles grow by their rectangle, so that their line keeps its width.
            const double factor = enlarge ? 1.1 : 0.9;
            // Growing the rectangle keeps its top left corner, so its centre moves and has to be
            // brought back. From 100 x 50 at (0, 0) the centre goes from (50, 25) to (55, 27.5),
            // and the position is shifted by (-5, -2.5) to make up for it.
            const QPointF c0 = ellipse->boundingRect().center();
            QRectF rect = ellipse->rect();
            rect.setSize(rect.size() * factor);
            ellipse->setRect(rect);
            const QPointF c1 = ellipse->boundingRect().center();
            ellipse->setPos(ellipse->pos() - (c1 - c0));
            // The origin follows the new centre, so that later rotations still turn the ellipse in
            // place.
            ellipse->setTransformOriginPoint(c1);
        } else {
            // The two factors undo each other almost exactly: 1.1 * 0.9091 = 1.00001.
            item->setScale(item->scale() * (enlarge ? 1.1 : 0.9091));
        }
    }
}

void PLVPhotoEditor::on_tbRotateLeft_clicked()
{
    rotateSelection(-15);
}

void PLVPhotoEditor::on_tbRotateRight_clicked()
{
    rotateSelection(15);
}

void PLVPhotoEditor::on_tbUpscale_clicked()
{
    scaleSelection(true);
}

void PLVPhotoEditor::on_tbDownscale_clicked()
{
    scaleSelection(false);
}

// Turns the photo's pixels by a quarter turn, while the annotations keep their place in the scene.
// The scale factor needs no update, since the longer side stays equally long.
void PLVPhotoEditor::rotateBackground(int degrees)
{
    photo = photo.transformed(QTransform().rotate(degrees), Qt::FastTransformation);
    pixmapItem->setPixmap(photo);
    // Lets OK store the picture even without annotations. It is not reset, so four turns back to
    // the start still count as a change.
    backgroundRotated = true;
    // Width and height have changed places, so the shown part is worked out anew: 1000 x 600 was
    // shown whole, 600 x 1000 is cut to the band. View and scene each have their own rectangle and
    // both must follow.
    const QRect r = visibleRect();
    ui.gvImageEditor->setSceneRect(r);
    scene.setSceneRect(r);
    fitPhoto();
}

void PLVPhotoEditor::on_tbImageRotateLeft_clicked()
{
    rotateBackground(270);
}

void PLVPhotoEditor::on_tbImageRotateRight_clicked()
{
    rotateBackground(90);
}

// Delete removes the selected annotations. Escape works in steps: it first ends the active tool,
// on the next press closes an open popup, and only when neither applies goes on to QDialog.
void PLVPhotoEditor::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete) {
        for (QGraphicsItem* item : scene.selectedItems()) {
            if (item == pixmapItem)
                continue;
            // removeItem hands the item over to the caller, who must then delete it. The loop runs
            // over a list of its own, so removing items does not disturb it.
            scene.removeItem(item);
            delete item;
        }
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        if (ui.gvImageEditor->drawingMode() != 0) {
            ui.gvImageEditor->abortDrawing();
            hidePopups();
            return;
        }
        if (hidePopups())
            return;
    }
    QDialog::keyPressEvent(event);
}

void PLVPhotoEditor::on_pbOk_clicked()
{
    ui.gvImageEditor->abortDrawing();
    hidePopups();
    // Ascending order is the stacking order from bottom to top, so painting in this order covers
    // items just as the scene does.
    const QList<QGraphicsItem*> items = scene.items(Qt::AscendingOrder);
    // Only the unturned photo is left, so there is nothing to store; the dialog closes with
    // imageChanged and the project's modified flag untouched.
    if (items.size() == 1 && items.first() == pixmapItem && !backgroundRotated) {
        accept();
        return;
    }
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, tr("Änderungen übernehmen"),
        tr("Ihre Änderungen werden jetzt in das Bild übernommen.\nDieser Vorgang lässt sich "
           "nicht rückgängig machen."),
        QMessageBox::Ok | QMessageBox::Abort, QMessageBox::NoButton);
    if (answer != QMessageBox::Ok)
        return;

    // Painted into a copy: when storing fails, the annotations stay editable and a second OK
    // does not paint them twice.
    QPixmap painted = photo.copy();
    QList<QGraphicsItem*> annotations = items;
    // The photo is already the ground of the copy and must not be treated as an annotation.
    annotations.removeAll(pixmapItem);
    PLVPhotoAnnotationPainter::paint(&painted, annotations, visibleRect());
    // When storing fails, the drawings stay for another OK or Cancel.
    if (!store(painted))
        return;
    // Reached only after the picture is stored, so these members and the modified flag speak of a
    // change that is really in the project.
    photo = painted;
    pixmapItem->setPixmap(photo);
    imageChanged = 1;
    g_projectModified = true;
    accept();
}

// Writes the picture and sets the mark in the photo rows within one write unit. Returns whether
// the unit was finished successfully, and on_pbOk_clicked closes the dialog only then.
bool PLVPhotoEditor::store(const QPixmap& painted)
{
    if (!project)
        return false;
    // The picture and the mark go together: a drawing stored without the mark would be
    // replaced by the diary's original at the next update import.
    PLVSqlTableModel* photos = project->photoInfoModel();
    PLVWriteUnit unit(project, {photos}, QStringLiteral("PLVPhotoEditor"),
                      QStringLiteral("on_pbOk_clicked"));
    unit.keepPendingEdits();
    PLVHelper::setWaitCursor();
    QSqlError error;
    // Any result but 0 is a failure; the mark is then not set, and the error goes to the unit.
    if (project->updateImage(imageId, painted, false, &error) != 0) {
        unit.fail(error, __LINE__);
    } else if (photos) {
        const QString mark = QStringLiteral("velbrin_data_modified");
        // Every row that uses this image is marked, as the same image_id may stand in more than
        // one.
        for (const int row : photos->rowsWithValue(QStringLiteral("image_id"), imageId))
            photos->setValue(row, mark, 1);
        unit.submit(photos, __LINE__);
    }
    // Put back before finish(), on the failure path as well, so the wait cursor does not outlast
    // the writing.
    PLVHelper::restoreCursor();
    return unit.finish();
}

// Asks whether the drawings may be lost; anything but Ok keeps the dialog open. The photo counts
// as one scene item, so a count above 1 means there is at least one annotation. A drawing under
// way is ended first and the items are counted after that.
bool PLVPhotoEditor::mayDiscard()
{
    ui.gvImageEditor->abortDrawing();
    hidePopups();
    // A background rotation alone is not worth the question.
    if (scene.items().size() <= 1)
        return true;
    return QMessageBox::question(this, tr("Änderungen verwerfen"),
                                 tr("Sollen die Änderungen verworfen werden?"),
                                 QMessageBox::Ok | QMessageBox::Abort, QMessageBox::NoButton)
           == QMessageBox::Ok;
}

void PLVPhotoEditor::on_pbCancel_clicked()
{
    if (mayDiscard())
        reject();
}

void PLVPhotoEditor::closeEvent(QCloseEvent* event)
{
    if (!mayDiscard()) {
        // An ignored close event leaves the dialog open with its drawings.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Shows the help text of the image view once per visit of the mouse: entering resets the flag, the
// first tooltip event shows the text, later ones hide it. Returning true keeps these events from
// the view, so its own tooltip does not appear as well.
bool PLVPhotoEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != ui.gvImageEditor)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::Enter) {
        toolTipShown = false;
        return true;
    }
    if (event->type() == QEvent::ToolTip) {
        // The global switch is read at each event here, unlike in setTooltips.
        if (!toolTipShown && g_tooltipsActive) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                               PLVTooltips::instance()->text(96));
            toolTipShown = true;
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

