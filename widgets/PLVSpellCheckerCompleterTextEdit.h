#pragma once

// The base's inline completer() needs the completer class complete.
#include "PLVCompleter.h"
#include "PLVCompleterTextEdit.h"

#include <QModelIndex>
#include <QPoint>

class PLVSpellCheckerHighlighter;

// The multi-line text field that checks spelling while the user types: a completer text edit
// that underlines misspelt words, offers corrections and "add to dictionary" in its context menu
// and starts the word-by-word check of its whole text. Without a spell checker it behaves like a
// plain completer text edit. Follows the main window's spell-checking switch by itself.
class PLVSpellCheckerCompleterTextEdit : public PLVCompleterTextEdit
{
    Q_OBJECT
public:
    explicit PLVSpellCheckerCompleterTextEdit(QWidget* parent = nullptr);
    ~PLVSpellCheckerCompleterTextEdit() override;

    // The table cell this field edits when it is a cell editor; the field itself never reads it.
    QModelIndex modelIndex() const { return m_modelIndex; }
    void setModelIndex(const QModelIndex& index) { m_modelIndex = index; }

signals:
    void openEditor(QModelIndex index);
    void mouseReleased();

public slots:
    // Sender: a suggestion entry of the correction menu.
    void slot_replaceWordBySuggestion();
    void slot_add2Dictionary();
    void slot_checkSpelling();
    void slot_rehighlight();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QTextCursor wordAtContextMenu() const;

    PLVSpellCheckerHighlighter* m_highlighter;
    // Where the context menu was requested, in viewport coordinates: its entries work on the
    // word there, not on the word at the text cursor.
    QPoint m_contextMenuPosition;
    QModelIndex m_modelIndex;
};
