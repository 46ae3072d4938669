/*
 * Shows one text label on a plan and runs the dialog that edits it. A double click loads the
 * item's plain text and look fields into a modal PLVTextEditor, whose signals update the fields
 * and change flags through the slots, while the edited document waits in the plan scene. Accepting
 * makes that document the item's own and fits the width again, and a blank result takes the item
 * off the plan; cancelling restores fields and flags from a snapshot. Document and look fields are
 * separate state: setTextColor writes both, setLook only the fields, and highlight recolours only
 * the document.
 */
#include "PLVMarkerTextItem.h"

#include "PLVPlanGraphicsScene.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTextEditor.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Counted before the three dots are added, so a shortened text can reach 103 characters.
const int MaxDefaultTextLength = 100;

// Merging overrides only the properties set in the given format; fonts and other attributes
// already in the document survive. It reaches only text that is present now, so content has to be
// set before it is formatted.
void mergeOverDocument(QTextDocument* document, const QTextCharFormat& format)
{
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(format);
}

} // namespace

PLVMarkerTextItem::PLVMarkerTextItem(PLVProject* project, QGraphicsItem* parent)
    : QGraphicsTextItem(parent), project(project)
{
}

PLVMarkerTextItem::~PLVMarkerTextItem() = default;

// Number "12" with description "Riss" gives "12: Riss"; with no description the number follows a
// fixed word. Exactly 100 characters pass unchanged. For a longer text whose last space within the
// first 100 characters is at index 95, 95 characters and the dots remain, 98 in all.
QString PLVMarkerTextItem::defaultText(const QString& number, const QString& plainDescription)
{
    QString text;
    if (number.isEmpty())
        text = plainDescription;
    else if (plainDescription.isEmpty())
        text = tr("Mangel ") + number;
    else
        text = number + QStringLiteral(": ") + plainDescription;

    if (text.length() <= MaxDefaultTextLength)
        return text;
    text.truncate(MaxDefaultTextLength);
    // Cut before the last word boundary; a text without one (or with one only at its very
    // start) keeps all its characters rather than shrinking to nothing.
    const int cut = qMax(text.lastIndexOf(QLatin1Char(' ')), text.lastIndexOf(QLatin1Char('\n')));
    if (cut > 0)
        text.truncate(cut);
    return text + QStringLiteral("...");
}

QColor PLVMarkerTextItem::defaultBackgroundColor()
{
    return QColor(QStringLiteral("#b470b69e"));
}

// Packs the three flags into the bit mask that setLook unpacks: bold and underline without italic
// give 1 | 4 = 5.
int PLVMarkerTextItem::textProperties() const
{
    return (m_bold ? PropertyBold : 0) | (m_italic ? PropertyItalic : 0)
           | (m_underline ? PropertyUnderline : 0);
}

void PLVMarkerTextItem::setTextColor(const QColor& color)
{
    if (document()) {
        QTextCharFormat format;
        format.setForeground(QBrush(color, Qt::SolidPattern));
        mergeOverDocument(document(), format);
    }
    m_textColor = color;
}

// The size and family are taken as they come. Properties is the mask from textProperties, so 3
// means bold and italic; a bit that is not set switches its property off.
void PLVMarkerTextItem::setLook(const QString& family, int size, int properties)
{
    m_fontFamily = family;
    m_fontSize = size;
    m_bold = properties & PropertyBold;
    m_italic = properties & PropertyItalic;
    m_underline = properties & PropertyUnderline;
}

// Leaves m_textColor alone, so textColor() still returns the text's own colour while the document
// is shown in red.
void PLVMarkerTextItem::highlight()
{
    if (document()) {
        QTextCharFormat format;
        format.setForeground(QBrush(Qt::red, Qt::SolidPattern));
        mergeOverDocument(document(), format);
    }
    highlighted = true;
}

void PLVMarkerTextItem::applyWidthRule()
{
    // The width is released first so that boundingRect measures the unwrapped text. Otherwise a
    // text once wrapped at 200 and then shortened would keep the fixed width.
    setTextWidth(-1);
    if (boundingRect().width() > MaxTextWidth)
        setTextWidth(MaxTextWidth);
}

void PLVMarkerTextItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                              QWidget* widget)
{
    // An invalid colour, which is what a default-constructed QColor is, means no background at
    // all.
    const QBrush background = backgroundColor.isValid() ? QBrush(backgroundColor)
                                                        : QBrush(Qt::NoBrush);
    if (!isSelected()) {
        painter->fillRect(boundingRect(), background);
        QGraphicsTextItem::paint(painter, option, widget);
        return;
    }
    // Width 0 and the cosmetic flag keep the dashed frame one pixel thin at any item scale or view
    // zoom.
    QPen pen(Qt::red, 0, Qt::DashLine);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(background);
    painter->drawPath(shape());
    // Without the selected state the base draws no frame of its own over ours.
    QStyleOptionGraphicsItem unselected(*option);
    unselected.state &= ~QStyle::State_Selected;
    QGraphicsTextItem::paint(painter, &unselected, widget);
}

void PLVMarkerTextItem::slotTextFontFamily(const QString& family)
{
    m_fontFamily = family;
    fontFamilyChanged = true;
}

void PLVMarkerTextItem::slotTextFontSize(int size)
{
    m_fontSize = size;
    fontSizeChanged = true;
}

void PLVMarkerTextItem::slotTextColor(QColor* color)
{
    if (!color)
        return;
    m_textColor = *color;
    colorChanged = true;
}

void PLVMarkerTextItem::slotTextBold(bool bold)
{
    m_bold = bold;
    boldChanged = true;
}

void PLVMarkerTextItem::slotTextItalic(bool italic)
{
    m_italic = italic;
    italicChanged = true;
}

void PLVMarkerTextItem::slotTextUnderline(bool underline)
{
    m_underline = underline;
    underlineChanged = true;
}

// The item's own document stays untouched until the editor is accepted.
void PLVMarkerTextItem::slotTextDocumentChanged(QTextDocument* document)
{
    if (planScene)
        planScene->setTextDocument(document);
    textChanged = true;
}

void PLVMarkerTextItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (!editable) {
        QGraphicsTextItem::mouseDoubleClickEvent(event);
        return;
    }

    PLVTextEditor editor(m_textColor, PLVTextEditor::EditTextMode, nullptr);
    if (document() && !document()->isEmpty())
        editor.setText(document()->toPlainText());
    // The editor is filled before its signals are connected, so these calls cannot reach the slots
    // and raise change flags.
    editor.setBold(m_bold);
    editor.setItalic(m_italic);
    editor.setUnderline(m_underline);
    editor.setTextColor(m_textColor);
    if (!m_fontFamily.isEmpty())
        editor.setFontFamily(m_fontFamily);
    editor.setFontSize(m_fontSize);

    // What the editor's signals may change, to be restored when the editor is cancelled.
    const bool bold = m_bold, italic = m_italic, underline = m_underline;
    const QColor color = m_textColor;
    const QString family = m_fontFamily;
    const int size = m_fontSize;
    // The order here must match the indexes used for restoring after a cancel.
    const bool flags[] = {textChanged,    colorChanged, fontFamilyChanged, fontSizeChanged,
                          boldChanged,    italicChanged, underlineChanged};

    connect(&editor, &PLVTextEditor::textDocumentChanged, this,
            &PLVMarkerTextItem::slotTextDocumentChanged);
    connect(&editor, &PLVTextEditor::textBold, this, &PLVMarkerTextItem::slotTextBold);
    connect(&editor, &PLVTextEditor::textItalic, this, &PLVMarkerTextItem::slotTextItalic);
    connect(&editor, &PLVTextEditor::textUnderline, this, &PLVMarkerTextItem::slotTextUnderline);
    connect(&editor, &PLVTextEditor::colorChanged, this, &PLVMarkerTextItem::slotTextColor);
    connect(&editor, &PLVTextEditor::fontFamilyChanged, this,
            &PLVMarkerTextItem::slotTextFontFamily);
    connect(&editor, &PLVTextEditor::fontSizeChanged, this, &PLVMarkerTextItem::slotTextFontSize);

    // Drops any document left from before, so that after accepting only one produced by this run
    // of the editor can be taken. If none was produced, the item keeps its present text.
    if (planScene)
        planScene->clearTextDocument();
    if (editor.exec() != QDialog::Accepted) {
        m_bold = bold;
        m_italic = italic;
        m_underline = underline;
        m_textColor = color;
        m_fontFamily = family;
        m_fontSize = size;
        textChanged = flags[0];
        colorChanged = flags[1];
        fontFamilyChanged = flags[2];
        fontSizeChanged = flags[3];
        boldChanged = flags[4];
        italicChanged = flags[5];
        underlineChanged = flags[6];
        if (planScene)
            planScene->clearTextDocument();
        return;
    }

    takeEditedDocument();
    applyWidthRule();
    // Text made up only of white space counts as empty too.
    if (document()->toPlainText().trimmed().isEmpty())
        removeFromPlan();
}

// The pending document becomes the item's own; it is marked modified, which tells the plan
// editor to write the text back.
void PLVMarkerTextItem::takeEditedDocument()
{
    QTextDocument* edited = planScene ? planScene->takeTextDocument() : nullptr;
    if (!edited)
        return;
    // Documents of earlier edits belong to the item; the first one belongs to the base, which
    // deletes it itself in setDocument, so ownership is read before.
    QTextDocument* previous = document();
    const bool ownedByItem = previous && previous->parent() == this;
    // The new document gets the item as its parent, which both frees it with the item and marks it
    // as item-owned for the next edit.
    edited->setParent(this);
    setDocument(edited);
    edited->setModified(true);
    if (ownedByItem)
        previous->deleteLater();
}

// An emptied text is taken off the plan: its row goes (submitted by the plan editor) and the
// item is deleted.
void PLVMarkerTextItem::removeFromPlan()
{
    // A text without a row, or whose row is not found, skips the row removal and only the item
    // goes.
    PLVSqlTableModel* model = project ? project->markerTextModel() : nullptr;
    const int row = model && markerTextId != -1 ? model->rowForId(markerTextId) : -1;
    if (row >= 0)
        model->removeRowsAndSubmit(row, 1, QModelIndex(), false);
    textChanged = true;
    // The scene is kept in a local variable because deleteItem takes the item out of it, after
    // which this->scene() would be null. The item itself is freed later, so the running
    // double-click handler can still finish.
    auto* scene = qobject_cast<PLVPlanGraphicsScene*>(this->scene());
    if (scene) {
        scene->deleteItem(this);
        scene->fitSceneRectToItems();
    } else {
        if (this->scene())
            this->scene()->removeItem(this);
        deleteLater();
    }
}

QVariant PLVMarkerTextItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionHasChanged)
        positionChanged = true;
    return QGraphicsTextItem::itemChange(change, value);
}
