/*
 * Lets the user move, turn, scale, colour and exchange the markers and texts of a defect on its
 * plan and carries the result into the project's two table models. The constructor prepares view
 * and scene, adds default items with rows of their own where needed, and then clears the change
 * flags. User actions alter the scene items and set flags on them; OK turns the flags into model
 * values and, if asked to, submits both models as one unit. Cancel reverts both models. m_finished
 * marks that one of these ends was reached.
 */
#include "PLVPlanEditor.h"

#include "PLVFonts.h"
#include "PLVGlobals.h"
#include "PLVGraphicsViewZoom.h"
#include "PLVMarkerItem.h"
#include "PLVMarkerTextItem.h"
#include "PLVPlanGraphicsScene.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTooltips.h"
#include "PLVWriteUnit.h"

#include <QColorDialog>
#include <QFrame>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>

#include <functional>

namespace {

const QString kIconPath = QStringLiteral(":/PLVMainWindow/Resources/");
const double kRotationStep = 15.0;
const double kEnlarge = 1.1;
// Roughly 1 / 1.1, so enlarging and shrinking once each comes back to almost the old size: 1.1 *
// 0.9091 = 1.00001.
const double kShrink = 0.9091;
// Highlighting widens the outline of these marker types by this factor.
const double kHighlightWidthFactor = 1.5;
const int kZoomHelpText = 42;
const int kViewHelpText = 78;

QString noSelectionText()
{
    return PLVPlanEditor::tr(
        "Sie haben kein Objekt ausgewählt.\nSie wählen ein Objekt aus, indem Sie es "
        "anklicken.\nSie wählen mehrere Objekte aus, indem Sie sie bei gedrückter Strg-Taste "
        "anklicken.\n");
}

// Gives null for a null item and for anything that is not a marker text, so callers can use it as
// a type test while walking a mixed selection.
PLVMarkerTextItem* asText(QGraphicsItem* item)
{
    return item ? qobject_cast<PLVMarkerTextItem*>(item->toGraphicsObject()) : nullptr;
}

// Colouring and highlighting a text change its look, not its content: the document's modified
// state tells OK whether the text itself was edited.
void keepModifiedState(PLVMarkerTextItem* text, const std::function<void()>& change)
{
    // The state is read before the change and put back after it, since formatting calls can mark
    // the document as modified. An edit made earlier therefore stays marked, and a pure change of
    // look does not make writeText() store the HTML.
    QTextDocument* document = text->document();
    const bool modified = document && document->isModified();
    change();
    if (document)
        document->setModified(modified);
}

bool anyMarkerFlag(const PLVMarkerItem* m)
{
    return m->typeChanged || m->positionChanged || m->scaleChanged || m->rotationChanged
           || m->colorChanged || m->lineWidthChanged || m->transformOriginChanged;
}

bool anyTextFlag(const PLVMarkerTextItem* t)
{
    // The document's modified state is included because typing marks the document itself.
    // hasChanges() relies on this before OK or Cancel has written anything.
    return t->textChanged || t->positionChanged || t->scaleChanged || t->rotationChanged
           || t->colorChanged || t->fontFamilyChanged || t->fontSizeChanged || t->boldChanged
           || t->italicChanged || t->underlineChanged
           || (t->document() && t->document()->isModified());
}

} // namespace

PLVPlanEditor::PLVPlanEditor(PLVPlanGraphicsScene* scene, PLVProject* project, int planInfoId,
                             QPixmap plan, int defectId, bool submitOnAccept,
                             bool alwaysCreateDefaults, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      scene(scene),
      project(project),
      defectId(defectId),
      planInfoId(planInfoId),
      submitOnAccept(submitOnAccept),
      m_plan(plan)
{
    // Qt::Tool makes this a window of its own that floats over the dialog although the dialog owns
    // it. The buttons must exist before buildMarkerChoice() and the connect calls below use them.
    markerChoice = new QWidget(this, Qt::Tool | Qt::FramelessWindowHint
                                         | Qt::BypassGraphicsProxyWidget);
    for (int i = 0; i < 4; ++i)
        markerButtons[i] = new QPushButton(markerChoice);

    PLVFonts::registerApplicationFonts();
    PLVFonts::warnAboutMissingFamilies(
        parent, PLVFonts::missingFamilies({QStringLiteral("Arial"), QStringLiteral("Wingdings"),
                                           QStringLiteral("Lucida Sans Unicode")}));

    ui.setupUi(this);
    // An empty widget as title bar hides the dock's normal one, so the user gets no handle or
    // close button there.
    ui.dockWidget->setTitleBarWidget(new QWidget(ui.dockWidget));
    buildMarkerChoice();

    PLVPlanGraphicsView* view = ui.gvPlanEditor;
    view->setPlanPixmap(plan);
    view->setScene(scene);
    view->setPlanScene(scene);
    view->resetTransform();
    view->editable = true;
    view->project = project;
    view->planInfoId = planInfoId;
    view->defectId = defectId;
    // Both objects are watched: eventFilter() reacts to the size of the view itself, while mouse
    // and tooltip events arrive at its viewport.
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
    connect(markerButtons[0], &QPushButton::clicked, this, &PLVPlanEditor::slotMarker1Clicked);
    connect(markerButtons[1], &QPushButton::clicked, this, &PLVPlanEditor::slotMarker2Clicked);
    connect(markerButtons[2], &QPushButton::clicked, this, &PLVPlanEditor::slotMarker3Clicked);
    connect(markerButtons[3], &QPushButton::clicked, this, &PLVPlanEditor::slotMarker4Clicked);
    new PLVGraphicsViewZoom(view);
    view->setDragMode(QGraphicsView::NoDrag);

    // Sizes follow the plan's height in pixels so that markers look alike on small and large
    // plans. A plan 1200 pixels high gives f = 2, hence marker scale 0.18, text scale 2 and a text
    // offset of 20. These must be set before the default items are created, which read them.
    const double f = plan.height() / 600.0;
    scene->setMarkerScale(f * 0.09);
    scene->setDefaultTextScale(f);
    scene->setDefaultTextOffset(f * 10.0);
    scene->setLineWidth(9.0);

    // Stays null when the defect already has markers and defaults are not forced;
    // createDefaultText() then looks up an existing marker to place the text under.
    PLVMarkerItem* created = nullptr;
    if (alwaysCreateDefaults || project->markerIdsOfDefect(defectId).isEmpty())
        created = createDefaultMarker();
    if (alwaysCreateDefaults || project->markerTextIdsOfDefect(defectId).isEmpty())
        createDefaultText(created);

    view->setEditable(true);
    // Moves count once the items report them; what loading and placing changed does not.
    for (PLVMarkerItem* m : scene->markerItems()) {
        // Set only now, because without this flag Qt does not tell an item about changes of its
        // position. Setting it before the items are placed would make an untouched plan look
        // edited.
        m->setFlag(QGraphicsItem::ItemSendsGeometryChanges);
        m->transformOriginChanged = false;
    }
    for (PLVMarkerTextItem* t : scene->markerTextItems()) {
        t->setFlag(QGraphicsItem::ItemSendsGeometryChanges);
        if (t->document())
            t->document()->setModified(false);
    }
    view->clearPositionChangedFlags();
    scene->fitSceneRectToItems();
    applyTooltips();
}

PLVPlanEditor::~PLVPlanEditor() = default;

void PLVPlanEditor::setGestures(const QList<Qt::GestureType>& gestures)
{
    ui.gvPlanEditor->setGestures(gestures);
}

void PLVPlanEditor::buildMarkerChoice()
{
    auto* grid = new QGridLayout(markerChoice);
    grid->setSpacing(0);
    grid->setContentsMargins(1, 1, 1, 1);
    auto* frame = new QFrame(markerChoice);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Plain);
    auto* row = new QHBoxLayout(frame);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        QPushButton* button = markerButtons[i];
        // The buttons were created with markerChoice as parent and move into the frame here; Qt's
        // parent chain then deletes them together with the dialog.
        button->setParent(frame);
        button->setObjectName(QStringLiteral("pbMarker%1").arg(i + 1));
        button->setFlat(true);
        button->setMinimumSize(28, 28);
        button->setIcon(QIcon(kIconPath + QStringLiteral("icon-marker-%1.png").arg(i + 1)));
        button->setIconSize(QSize(24, 24));
        row->addWidget(button);
    }
    grid->addWidget(frame, 0, 0);
    markerChoice->hide();
}

void PLVPlanEditor::showMarkerChoice()
{
    markerChoice->setMinimumSize(120, 30);
    const QPoint at = ui.pbExchangeMarker->pos();
    // A window of its own is placed in screen coordinates, hence mapToGlobal(). With the button at
    // (10, 200) and 40 wide, the choice opens at the dialog's point (58, 207), just right of the
    // button.
    markerChoice->move(
        mapToGlobal(QPoint(at.x() + ui.pbExchangeMarker->width() + 8, at.y() + 7)));
    markerChoice->setEnabled(true);
    markerChoice->show();
}

void PLVPlanEditor::hideMarkerChoice()
{
    if (markerChoice->isVisible())
        markerChoice->hide();
}

void PLVPlanEditor::applyTooltips()
{
    const QList<QPair<QWidget*, int>> help = {
        {ui.gvPlanEditor, 78},      {ui.pbColor, 79},       {ui.pbRotateRight, 80},
        {ui.pbRotateLeft, 81},      {ui.pbUpscale, 82},     {ui.pbDownscale, 83},
        {ui.pbExchangeMarker, 84},  {markerChoice, 85},     {ui.pbShowTotalPlan, 86},
        {ui.pbOk, 87},              {ui.pbCancel, 88}};
    // An empty text removes a tooltip set earlier, so the same call serves both states of the
    // global switch.
    for (const auto& entry : help)
        entry.first->setToolTip(g_tooltipsActive ? PLVTooltips::instance()->text(entry.second)
                                                 : QString());
}

// Gives the point of a marker, in its own coordinates, that stays fixed on the plan when it is
// turned, scaled or exchanged. For a rectangle at (0, 0) of 100 by 200, types 1 and 2 give (50,
// 200), type 3 gives (16, 200) and type 4 gives (50, 100). An unknown type gives the item's
// origin.
QPointF PLVPlanEditor::anchorOfType(int markerType, const QRectF& r)
{
    switch (markerType) {
    case 1:
    case 2:
        return QPointF(r.x() + r.width() * 0.5, r.y() + r.height());
    case 3:
        return QPointF(r.x() + 16.0, r.y() + r.height());
    case 4:
        return QPointF(r.x() + r.width() * 0.5, r.y() + r.height() * 0.5);
    default:
        return QPointF(0.0, 0.0);
    }
}

// ---- Default marker and text ----

PLVMarkerItem* PLVPlanEditor::createDefaultMarker()
{
    // Set first because insertMarkerRow() stores the scene's colour as the colour of the new row.
    scene->setMarkerColor(QColor(project->standardMarkerColor));
    PLVMarkerItem* m = ui.gvPlanEditor->createMarker(project->standardMarkerType, defectId);
    if (!m)
        return nullptr;
    m->setScale(scene->markerScale());
    m->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
    const QPointF o = anchorOfType(m->markerType, m->boundingRect());
    m->setTransformOriginPoint(o);
    ui.gvPlanEditor->highlightMarker(m);
    const QRectF planRect(QPointF(0, 0), QSizeF(m_plan.size()));
    // Subtracting the anchor puts the anchor, not the item's corner, on the middle of the plan.
    // With a plan of 800 by 600 and anchor (50, 200) the position is (350, 100), and the anchor
    // lies at (400, 300).
    m->setPos(planRect.left() + planRect.width() / 2.0 - o.x(),
              planRect.top() + planRect.height() / 2.0 - o.y());
    m->setSelected(true);
    m->setFlag(QGraphicsItem::ItemSendsScenePositionChanges);
    insertMarkerRow(m, o);
    return m;
}

// Places the text below the marker just created or, without one, below the first marker stored for
// the defect. If there is no such marker in the project or in the scene, no text is created.
void PLVPlanEditor::createDefaultText(PLVMarkerItem* created)
{
    PLVMarkerItem* k = created;
    if (!k) {
        const QList<int> ids = project->markerIdsOfDefect(defectId);
        if (ids.isEmpty())
            return;
        k = scene->markerItemById(ids.first());
    }
    if (!k)
        return;
    PLVMarkerTextItem* t = ui.gvPlanEditor->createDefaultMarkerText(defectId, scene);
    if (!t)
        return;
    t->setScale(scene->defaultTextScale());
    // The bounding rectangle is unscaled, so its height is multiplied by the marker scale before
    // the offset is added. A height of 200 at scale 0.18 with offset 20 puts the text 56 below the
    // marker's position.
    t->setPos(k->scenePos().x(), k->scenePos().y()
                                     + k->boundingRect().height() * scene->markerScale()
                                     + scene->defaultTextOffset());
    t->editable = true;
    // Written before the highlight, so that the row takes colour and HTML from the text as created
    // and not from its highlighted look.
    insertMarkerTextRow(t);
    keepModifiedState(t, [this, t] { ui.gvPlanEditor->highlightMarkerText(t); });
    t->setFlags(t->flags() | QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable
                | QGraphicsItem::ItemSendsScenePositionChanges);
    t->setSelected(true);
    // A link the marker already has is kept.
    if (!k->linkedTextItem)
        k->linkedTextItem = t;
}

// Undoes the widening by the highlight, so that the stored width does not grow each time a marker
// is opened and saved: a highlighted type 1 marker drawn with 13.5 is stored as 9.
double PLVPlanEditor::storedLineWidth(PLVMarkerItem* m) const
{
    if (!m->outerItem)
        return 1.0;
    const double width = m->outerItem->pen().widthF();
    // Only these types have their outline widened by the highlight.
    if (m->highlighted && (m->markerType == 1 || m->markerType == 3))
        return width / kHighlightWidthFactor;
    return width;
}

void PLVPlanEditor::insertMarkerRow(PLVMarkerItem* m, const QPointF& o)
{
    const bool outer = m->outerItem != nullptr;
    // The colour comes from the scene and not from the brush, since the marker is already
    // highlighted at this point. A marker without an outer item gets empty colours.
    const int row = project->appendMarker(
        m->markerType, m->pos().x(), m->pos().y(), m->scale(), m->rotation(),
        outer ? scene->markerColor().name() : QString(),
        outer ? QStringLiteral("#000000") : QString(), storedLineWidth(m), o.x(), o.y(),
        planInfoId, defectId);
    if (row < 0)
        return;
    // The id links the item to its row; writeMarker() later addresses the row by it.
    // m_defaultsCreated makes OK count the new row as a change even if the user touches nothing.
    m->markerId = project->markerModel()->value(row, QStringLiteral("id")).toInt();
    m_defaultsCreated = true;
}

void PLVPlanEditor::insertMarkerTextRow(PLVMarkerTextItem* t)
{
    // Colour, font and properties go into columns of their own beside the HTML, which is why
    // writeText() can later update them separately.
    const int row = project->appendMarkerText(
        t->pos().x(), t->pos().y(), t->scale(), t->rotation(), 0.0, 0.0,
        t->document()->toHtml(), t->textColor().name(), t->textProperties(), t->fontFamily(),
        t->fontSize(), planInfoId, defectId);
    if (row < 0)
        return;
    t->markerTextId = project->markerTextModel()->value(row, QStringLiteral("id")).toInt();
    m_defaultsCreated = true;
}

// ---- Rotate, scale, colour ----

QList<QGraphicsItem*> PLVPlanEditor::selectedOrTell(const QString& title)
{
    // Closes the marker choice and ends a drawing in progress before any item is changed. Callers
    // get an empty list after the message was shown and need not report anything themselves.
    hideMarkerChoice();
    ui.gvPlanEditor->abortDrawing();
    ui.gvPlanEditor->setDrawingMode(0);
    const QList<QGraphicsItem*> selected = scene->selectedItems();
    if (selected.isEmpty())
        QMessageBox::information(this, title, noSelectionText());
    return selected;
}

// Rotation 0.0 and scale 1.0 mean "leave alone", so one function serves all four buttons. The
// rotation is added in degrees, positive being clockwise, and the scale is multiplied: two clicks
// on enlarge take 1.0 to 1.21.
void PLVPlanEditor::transformSelected(const QString& title, double rotation, double scale)
{
    const QList<QGraphicsItem*> selected = selectedOrTell(title);
    for (QGraphicsItem* item : selected) {
        PLVMarkerItem* m = qgraphicsitem_cast<PLVMarkerItem*>(item);
        PLVMarkerTextItem* t = asText(item);
        if (!m && !t)
            continue;
        if (rotation != 0.0)
            item->setRotation(item->rotation() + rotation);
        if (scale != 1.0)
            item->setScale(item->scale() * scale);
        // Exactly one branch is usable: without a marker, t cannot be null, because items that are
        // neither were skipped above.
        bool& rotated = m ? m->rotationChanged : t->rotationChanged;
        bool& scaled = m ? m->scaleChanged : t->scaleChanged;
        if (rotation != 0.0)
            rotated = true;
        if (scale != 1.0)
            scaled = true;
    }
    if (!selected.isEmpty())
        scene->fitSceneRectToItems();
}

void PLVPlanEditor::on_pbRotateLeft_clicked()
{
    transformSelected(tr("Objekte drehen"), -kRotationStep, 1.0);
}

void PLVPlanEditor::on_pbRotateRight_clicked()
{
    transformSelected(tr("Objekte drehen"), kRotationStep, 1.0);
}

void PLVPlanEditor::on_pbUpscale_clicked()
{
    transformSelected(tr("Objekt vergrößern"), 0.0, kEnlarge);
}

void PLVPlanEditor::on_pbDownscale_clicked()
{
    transformSelected(tr("Objekt verkleinern"), 0.0, kShrink);
}

void PLVPlanEditor::on_pbColor_clicked()
{
    hideMarkerChoice();
    ui.gvPlanEditor->abortDrawing();
    const QList<QGraphicsItem*> selected = scene->selectedItems();
    if (selected.isEmpty()) {
        QMessageBox::information(this, tr("Farbe ändern"), noSelectionText());
        return;
    }
    ui.gvPlanEditor->setDrawingMode(0);
    const QColor color =
        QColorDialog::getColor(scene->markerColor(), this, tr("Objektfarbe wählen"));
    // An invalid colour means the colour dialog was cancelled; scene and items keep what they had.
    if (!color.isValid())
        return;
    // The chosen colour becomes the scene's current one, so the next colour dialog opens with it.
    scene->setMarkerColor(color);
    for (QGraphicsItem* item : selected) {
        if (PLVMarkerTextItem* t = asText(item)) {
            keepModifiedState(t, [t, color] { t->setTextColor(color); });
            t->colorChanged = true;
        } else if (PLVMarkerItem* m = qgraphicsitem_cast<PLVMarkerItem*>(item)) {
            if (!m->outerItem)
                continue;
            m->outerItem->setBrush(QBrush(color, Qt::SolidPattern));
            // Remembered per item because the brush of a highlighted marker is not taken as its
            // real colour; ownColor() looks here first.
            m_ownColors.insert(m, color);
            m->colorChanged = true;
        }
    }
}

// ---- Marker type ----

void PLVPlanEditor::on_pbExchangeMarker_clicked()
{
    if (markerChoice->isVisible())
        markerChoice->hide();
    else
        showMarkerChoice();
}

void PLVPlanEditor::slotMarker1Clicked()
{
    hideMarkerChoice();
    exchangeSelectedMarkers(1);
}

void PLVPlanEditor::slotMarker2Clicked()
{
    hideMarkerChoice();
    exchangeSelectedMarkers(2);
}

void PLVPlanEditor::slotMarker3Clicked()
{
    hideMarkerChoice();
    exchangeSelectedMarkers(3);
}

void PLVPlanEditor::slotMarker4Clicked()
{
    hideMarkerChoice();
    exchangeSelectedMarkers(4);
}

void PLVPlanEditor::exchangeSelectedMarkers(int markerType)
{
    // Collected before the exchange starts, since exchangeMarker() deletes the selected items and
    // selects their replacements.
    QList<PLVMarkerItem*> markers;
    for (QGraphicsItem* item : scene->selectedItems()) {
        if (auto* m = qgraphicsitem_cast<PLVMarkerItem*>(item))
            markers << m;
    }
    const QString title = tr("Marker austauschen");
    if (markers.isEmpty()) {
        QMessageBox::information(
            this, title,
            tr("Sie haben keinen Marker ausgewählt.\nSie wählen einen Marker aus, indem Sie ihn "
               "anklicken.\nSie wählen mehrere Marker aus, indem Sie sie bei gedrückter "
               "Strg-Taste anklicken.\n"));
        return;
    }
    if (markers.size() > 1
        && QMessageBox::question(this, title,
                                 tr("Sie haben mehrere Marker ausgewählt.\nSollen diese Marker "
                                    "wirklich alle ausgetauscht werden? "),
                                 QMessageBox::Ok | QMessageBox::Abort, QMessageBox::NoButton)
               != QMessageBox::Ok)
        return;
    for (PLVMarkerItem* m : markers)
        exchangeMarker(m, markerType);
    scene->fitSceneRectToItems();
}

// Finds the colour to store in falling order of reliability: a colour set in this editor, then for
// a highlighted marker the one in its row, then the brush. The scene's colour fills in where a
// highlighted marker has no row or a marker has no outer item.
QColor PLVPlanEditor::ownColor(PLVMarkerItem* m) const
{
    if (m_ownColors.contains(m))
        return m_ownColors.value(m);
    if (m->highlighted) {
        PLVSqlTableModel* model = project->markerModel();
        const int row = model && m->markerId >= 0 ? model->rowForId(m->markerId) : -1;
        if (row >= 0)
            return QColor(model->value(row, QStringLiteral("color1")).toString());
        return scene->markerColor();
    }
    return m->outerItem ? m->outerItem->brush().color() : scene->markerColor();
}

// Replaces the item by one of another type that keeps id, defect, scale, rotation, colour and
// linked text. A null marker or one that already has the wanted type is left alone, with false as
// result.
bool PLVPlanEditor::exchangeMarker(PLVMarkerItem* m, int markerType)
{
    if (!m || m->markerType == markerType)
        return false;
    const QPointF o = m->transformOriginPoint();
    const QPointF p = m->pos();
    const double scale = m->scale();
    const double rotation = m->rotation();
    const int markerDefect = m->defectId;
    const int recordId = m->markerId;
    const QColor color = ownColor(m);
    // A guarded pointer turns null by itself should the text be deleted together with its marker,
    // so no dangling pointer is passed on.
    QPointer<PLVMarkerTextItem> linked = m->linkedTextItem;

    // The entry goes before the item does: the map is keyed by address, and a later item could be
    // given the same one.
    m_ownColors.remove(m);
    scene->deleteItem(m);
    PLVMarkerItem* n = ui.gvPlanEditor->createMarker(markerType, markerDefect);
    if (!n)
        return false;
    const QPointF o2 = anchorOfType(markerType, n->boundingRect());
    // p + o is where the old anchor lies on the plan, whatever the scale or rotation. Subtracting
    // the new anchor keeps that spot: p (100, 100), o (50, 200) and o2 (50, 100) give position
    // (100, 200), and both anchors lie at (150, 300).
    n->setPos(o + p - o2);
    n->setTransformOriginPoint(o2);
    n->setScale(scale);
    n->setRotation(rotation);
    if (QGraphicsPathItem* outer = n->outerItem) {
        outer->setBrush(QBrush(color, Qt::SolidPattern));
        if (markerType == 2) {
            outer->setPen(Qt::NoPen);
        } else if (markerType == 3 || markerType == 4) {
            QPen pen = outer->pen();
            pen.setColor(color);
            outer->setPen(pen);
        }
    }
    m_ownColors.insert(n, color);
    // With the old id the replacement is written to the existing row instead of needing a new one.
    n->markerId = recordId;
    n->linkedTextItem = linked;
    n->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable
                | QGraphicsItem::ItemSendsGeometryChanges);
    // Nothing of the old item's flags survives, so all seven are set. writeMarker() then makes
    // nine writes for it, as position and transform origin have two columns each.
    n->typeChanged = n->positionChanged = n->scaleChanged = n->rotationChanged = true;
    n->colorChanged = n->lineWidthChanged = n->transformOriginChanged = true;
    // Comes after brush and pen are set, because highlighting works on the finished look, and only
    // for markers of the defect being edited.
    if (markerDefect == ui.gvPlanEditor->defectId)
        ui.gvPlanEditor->highlightMarker(n);
    n->setSelected(true);
    return true;
}

// ---- OK, Cancel, close ----

int PLVPlanEditor::writeMarker(PLVMarkerItem* m)
{
    // Only flagged properties are written, so an untouched marker returns 0 and leaves its row
    // alone. The count is of values handed to the model; on_pbOk_clicked() just needs to know
    // whether it is above zero.
    PLVSqlTableModel* model = project->markerModel();
    const int id = m->markerId;
    int written = 0;
    const auto set = [&](const char* field, const QVariant& value) {
        model->setValueById(id, QLatin1String(field), value);
        ++written;
    };
    if (m->typeChanged)
        set("type", m->markerType);
    if (m->positionChanged) {
        set("pos_x", m->pos().x());
        set("pos_y", m->pos().y());
    }
    if (m->scaleChanged)
        set("scale_factor", m->scale());
    if (m->rotationChanged)
        set("rotation_angle", m->rotation());
    // ownColor() and storedLineWidth() keep the look of the highlight out of the row.
    if (m->colorChanged)
        set("color1", m->outerItem ? ownColor(m).name() : QString());
    if (m->lineWidthChanged)
        set("linewidth", m->outerItem ? storedLineWidth(m) : 0.0);
    if (m->transformOriginChanged) {
        set("transform_point_x", m->transformOriginPoint().x());
        set("transform_point_y", m->transformOriginPoint().y());
    }
    return written;
}

int PLVPlanEditor::writeText(PLVMarkerTextItem* t)
{
    PLVSqlTableModel* model = project->markerTextModel();
    const int id = t->markerTextId;
    int written = 0;
    const auto set = [&](const char* field, const QVariant& value) {
        model->setValueById(id, QLatin1String(field), value);
        ++written;
    };
    if (t->positionChanged) {
        set("pos_x", t->pos().x());
        set("pos_y", t->pos().y());
    }
    if (t->scaleChanged)
        set("scale_factor", t->scale());
    if (t->rotationChanged)
        set("rotation_angle", t->rotation());
    if (t->colorChanged)
        set("color", t->textColor().name());
    if (t->fontFamilyChanged)
        set("font_family", t->fontFamily());
    if (t->fontSizeChanged)
        set("font_size", t->fontSize());
    // Formatting done through keepModifiedState() does not reach this condition; its colour is
    // stored by the separate flag above.
    if (t->document() && t->document()->isModified())
        set("text", t->document()->toHtml());
    // The three styles share one column, so a change to one of them rewrites the combined value.
    if (t->boldChanged || t->italicChanged || t->underlineChanged)
        set("text_properties", t->textProperties());
    return written;
}

void PLVPlanEditor::on_pbOk_clicked()
{
    ui.gvPlanEditor->abortDrawing();
    PLVSqlTableModel* markers = project->markerModel();
    // Without a marker model nothing is written and the dialog stays open.
    if (!markers)
        return;
    PLVSqlTableModel* texts = project->markerTextModel();
    int written = 0;
    for (PLVMarkerItem* m : scene->markerItems())
        written += writeMarker(m);
    if (texts) {
        for (PLVMarkerTextItem* t : scene->markerTextItems())
            written += writeText(t);
    }
    // Default rows and deletions are changes too, stored by the submits below.
    const bool changed = written > 0 || m_defaultsCreated || ui.gvPlanEditor->itemsDeleted;
    // Taken before the submits, so whatever they do to the global mark is overwritten by the
    // assignment below. The mark can only go from false to true here, never back.
    const bool wasModified = g_projectModified;
    if (submitOnAccept) {
        // Markers and texts are stored together or not at all. What cannot be written is
        // shown, and the editor stays open with everything on it and in the models: the next
        // OK writes it again, Cancel drops it.
        PLVWriteUnit unit(project, {markers, texts}, QStringLiteral("PLVPlanEditor"),
                          QStringLiteral("on_pbOk_clicked"));
        unit.keepPendingEdits();
        // The texts are submitted only if the markers went through; finish() then decides for both
        // whether the editor may close.
        if (unit.submit(markers, __LINE__))
            unit.submit(texts, __LINE__);
        if (!unit.finish())
            return;
    }
    // An OK without changes leaves the mark as it was.
    g_projectModified = wasModified || changed;
    // Must be set before the dialog closes, so that a later reject() passes straight through
    // without asking or reverting.
    m_finished = true;
    accept();
}

// Rows of default items do not count here: cancelling an editor in which the user did nothing
// drops them without a question.
bool PLVPlanEditor::hasChanges() const
{
    for (PLVMarkerItem* m : scene->markerItems()) {
        if (anyMarkerFlag(m))
            return true;
    }
    for (PLVMarkerTextItem* t : scene->markerTextItems()) {
        if (anyTextFlag(t))
            return true;
    }
    return ui.gvPlanEditor->itemsDeleted;
}

void PLVPlanEditor::on_pbCancel_clicked()
{
    reject();
}

// Cancel, Escape and the close button: ask when something changed, then drop every pending
// change of the two models, the default rows and the Delete key's removals included.
void PLVPlanEditor::reject()
{
    if (m_finished) {
        QDialog::reject();
        return;
    }
    ui.gvPlanEditor->abortDrawing();
    // Any answer but OK returns before the models are touched, so the editor goes on with its
    // items and flags intact.
    if (hasChanges()
        && QMessageBox::question(this, tr("Änderungen verwerfen"),
                                 tr("Sollen die Änderungen verworfen werden?"),
                                 QMessageBox::Ok | QMessageBox::Abort, QMessageBox::NoButton)
               != QMessageBox::Ok)
        return;
    if (PLVSqlTableModel* markers = project->markerModel())
        markers->revertAll();
    if (PLVSqlTableModel* texts = project->markerTextModel())
        texts->revertAll();
    m_finished = true;
    QDialog::reject();
}

void PLVPlanEditor::closeEvent(QCloseEvent* event)
{
    ui.gvPlanEditor->abortDrawing();
    // QDialog's handler calls reject() for a visible dialog and ignores the event if the dialog is
    // still open afterwards, so the close button asks the same question as Cancel.
    QDialog::closeEvent(event);
}

void PLVPlanEditor::keyPressEvent(QKeyEvent* event)
{
    QDialog::keyPressEvent(event);
}

// ---- View ----

void PLVPlanEditor::fitView()
{
    // fitInView() replaces the view's scaling, so zoom must be reset with it: 1.0 stands for the
    // whole scene being visible.
    ui.gvPlanEditor->fitInView(scene->sceneRect(), Qt::KeepAspectRatio);
    ui.gvPlanEditor->zoom = 1.0;
}

void PLVPlanEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    fitView();
}

void PLVPlanEditor::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // A zoom chosen by the user is given up whenever the dialog changes size.
    fitView();
}

void PLVPlanEditor::on_pbShowTotalPlan_clicked()
{
    hideMarkerChoice();
    fitView();
}

void PLVPlanEditor::on_pbZoomInfo_clicked()
{
    hideMarkerChoice();
    // Shown regardless of g_tooltipsActive, as the user asked for this help with a click.
    QToolTip::showText(ui.pbZoomInfo->mapToGlobal(QPoint(0, 0)),
                       PLVTooltips::instance()->text(kZoomHelpText));
}

bool PLVPlanEditor::eventFilter(QObject* object, QEvent* event)
{
    // Events of other objects go to the base class. Resizes are handled for the view alone, since
    // its viewport also changes size when scroll bars come and go, and refitting then would undo a
    // zoom.
    if (object != ui.gvPlanEditor && object != ui.gvPlanEditor->viewport())
        return QDialog::eventFilter(object, event);
    // The layout gives the view its final size after the dialog was shown or resized, and
    // changes it without the dialog: fitted before, the plan was cut or small. Fitted once the
    // view has handled its new size.
    if (object == ui.gvPlanEditor && event->type() == QEvent::Resize)
        QTimer::singleShot(0, this, [this] { fitView(); });
    // Each entry of the mouse allows the help text once more.
    if (event->type() == QEvent::Enter) {
        tooltipShown = false;
        return true;
    }
    if (event->type() == QEvent::ToolTip) {
        // The first tooltip event after an entry shows the text; further ones hide it, so it does
        // not keep popping up while the user works on the plan. Returning true keeps the view from
        // showing its own tooltip as well.
        if (g_tooltipsActive && !tooltipShown) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                               PLVTooltips::instance()->text(kViewHelpText));
            tooltipShown = true;
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QDialog::eventFilter(object, event);
}
