/*
 * Edits the text of a photo annotation in a modal text editor and swaps the item's document for
 * the edited one. While the editor runs, its signals write the style straight into the item's
 * members and hand the text document to the photo scene. After OK the item takes that document
 * over from the scene; after Cancel the saved style values are put back.
 */
#include "PLVGraphicsTextItem.h"

#include "PLVPhotoEditorGraphicsScene.h"
#include "PLVTextEditor.h"

#include <QPointer>
#include <QTextDocument>

PLVGraphicsTextItem::PLVGraphicsTextItem() : QGraphicsTextItem(nullptr)
{
}

void PLVGraphicsTextItem::takeDocument(QTextDocument* document)
{
    // A null document is ignored, so the item keeps the text it shows.
    if (!document)
        return;
    // A document the item's text control made itself is freed by the control when another is
    // set: who owns the previous one is read before, and it is freed here only while it lives.
    QPointer<QTextDocument> previous = this->document();
    // Handing in the document already shown frees nothing, because it is then both previous and
    // new.
    const bool ownedHere = previous && previous != document && previous->parent() == this;
    document->setParent(this);
    setDocument(document);
    if (ownedHere && previous)
        delete previous;
}

void PLVGraphicsTextItem::slotTextColor(QColor* color)
{
    // The colour arrives by pointer and is copied, so the item keeps nothing of the sender's.
    if (color)
        textColor = *color;
}

void PLVGraphicsTextItem::slotTextDocumentChanged(QTextDocument* document)
{
    if (photoScene)
        photoScene->setTextDocument(document);
}

void PLVGraphicsTextItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
    if (symbol)
        return;
    auto* editor = new PLVTextEditor(textColor, PLVTextEditor::EditTextMode, nullptr);
    if (document() && !document()->isEmpty())
        editor->setText(document()->toPlainText());

    const bool oldBold = bold;
    const bool oldItalic = italic;
    const bool oldUnderline = underline;
    const QColor oldColor = textColor;
    const QString oldFamily = fontFamily;
    const int oldSize = fontSize;

    editor->setBold(bold);
    editor->setItalic(italic);
    editor->setUnderline(underline);
    editor->setTextColor(textColor);
    editor->setFontFamily(fontFamily);
    if (photoScene)
        editor->setScaleFactor(photoScene->scaleFactor());
    editor->setFontSize(fontSize);

    connect(editor, &PLVTextEditor::textDocumentChanged, this,
            &PLVGraphicsTextItem::slotTextDocumentChanged);
    connect(editor, &PLVTextEditor::textBold, this, &PLVGraphicsTextItem::slotTextBold);
    connect(editor, &PLVTextEditor::textItalic, this, &PLVGraphicsTextItem::slotTextItalic);
    connect(editor, &PLVTextEditor::textUnderline, this, &PLVGraphicsTextItem::slotTextUnderline);
    connect(editor, &PLVTextEditor::colorChanged, this, &PLVGraphicsTextItem::slotTextColor);
    connect(editor, &PLVTextEditor::fontFamilyChanged, this,
            &PLVGraphicsTextItem::slotTextFontFamily);
    connect(editor, &PLVTextEditor::fontSizeChanged, this,
            &PLVGraphicsTextItem::slotTextFontSize);

    // Emptied before the editor runs, so a document found in the scene afterwards comes from this
    // edit.
    if (photoScene)
        photoScene->clearTextDocument();
    // exec() runs its own event loop, in which the item can be deleted; after that no member may
    // be touched.
    QPointer<PLVGraphicsTextItem> self(this);
    const int result = editor->exec();
    delete editor;
    if (!self)
        return;
    // The slots have already changed the members while the editor was open, so Cancel has to
    // restore them.
    if (result != QDialog::Accepted) {
        bold = oldBold;
        italic = oldItalic;
        underline = oldUnderline;
        textColor = oldColor;
        fontFamily = oldFamily;
        fontSize = oldSize;
        if (photoScene)
            photoScene->clearTextDocument();
        return;
    }
    // Without a document in the scene the item keeps its old text, though the new style values
    // stay.
    if (photoScene && photoScene->textDocument())
        takeDocument(photoScene->takeTextDocument());
}
