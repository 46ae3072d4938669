#pragma once

#include <QColor>
#include <QGraphicsTextItem>
#include <QString>

class PLVPhotoEditorGraphicsScene;
class QTextDocument;

// A text or symbol on a photo in the photo editor. Its text lives in its document; the members
// remember the text editor's settings for the next edit. A double click on a text (not on a
// symbol) edits it in the text editor. Documents that the item shows are its own (QObject
// children). GUI thread only.
class PLVGraphicsTextItem : public QGraphicsTextItem
{
    Q_OBJECT
public:
    PLVGraphicsTextItem();

    // Shows document and becomes its owner; a document of its own shown before is freed.
    void takeDocument(QTextDocument* document);

    void setTextColor(const QColor& color) { textColor = color; }
    void setFontFamily(const QString& family) { fontFamily = family; }

    // Not owned; set by the view that creates the item.
    PLVPhotoEditorGraphicsScene* photoScene = nullptr;
    QColor textColor;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QString fontFamily;
    int fontSize = 16;
    // Own symbol or font symbol: never opened in the text editor.
    bool symbol = false;

public slots:
    void slotTextFontFamily(const QString& family) { fontFamily = family; }
    void slotTextFontSize(int size) { fontSize = size; }
    void slotTextColor(QColor* color);
    void slotTextBold(bool on) { bold = on; }
    void slotTextItalic(bool on) { italic = on; }
    void slotTextUnderline(bool on) { underline = on; }
    void slotTextDocumentChanged(QTextDocument* document);

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
};
