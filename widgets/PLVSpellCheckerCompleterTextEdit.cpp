/*
 * Ties the text field to the shared g_spellChecker: a highlighter works on the field's document,
 * and a right click on a misspelt word opens a correction menu in place of the standard one. The
 * menu's slots are not given the word; they find it again from the stored click position, so
 * contextMenuEvent() must store that before any of them runs. Highlighting is renewed on the main
 * window's signal, after a word was added and when the mouse enters.
 */
#include "PLVSpellCheckerCompleterTextEdit.h"

#include "PLVGlobals.h"
#include "PLVMainWindow.h"
#include "PLVSpellChecker.h"
#include "PLVSpellCheckerDialog.h"
#include "PLVSpellCheckerHighlighter.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QScopedPointer>

PLVSpellCheckerCompleterTextEdit::PLVSpellCheckerCompleterTextEdit(QWidget* parent)
    : PLVCompleterTextEdit(parent), m_highlighter(new PLVSpellCheckerHighlighter(document()))
{
    // A field built while g_mainWindow is null gets no connection, but still refreshes when the
    // mouse enters.
    if (g_mainWindow) {
        connect(g_mainWindow, &PLVMainWindow::rehighlightAllSpellCheckerWidgets, this,
                &PLVSpellCheckerCompleterTextEdit::slot_rehighlight, Qt::UniqueConnection);
    }
}

PLVSpellCheckerCompleterTextEdit::~PLVSpellCheckerCompleterTextEdit()
{
    // Runs before the base class destructor, while the text field is still there.
    delete m_highlighter;
}

QTextCursor PLVSpellCheckerCompleterTextEdit::wordAtContextMenu() const
{
    return PLVSpellCheckerHighlighter::wordAt(cursorForPosition(m_contextMenuPosition));
}

void PLVSpellCheckerCompleterTextEdit::contextMenuEvent(QContextMenuEvent* event)
{
    m_contextMenuPosition = event->pos();
    event->accept();

    if (!textCursor().hasSelection() && g_spellChecker && g_spellChecker->isActive()) {
        const QString word = wordAtContextMenu().selectedText();
        if (!word.isEmpty() && !g_spellChecker->spell(word)) {
            QMenu menu;
            const QStringList suggestions = g_spellChecker->suggest(word);
            for (const QString& suggestion : suggestions) {
                // The label is also the data: slot_replaceWordBySuggestion() inserts the action's
                // text, so anything added to the label would end up in the document.
                QAction* action = menu.addAction(suggestion);
                QFont font = action->font();
                font.setBold(true);
                action->setFont(font);
                connect(action, &QAction::triggered, this,
                        &PLVSpellCheckerCompleterTextEdit::slot_replaceWordBySuggestion);
            }
            if (!suggestions.isEmpty())
                menu.addSeparator();
            connect(menu.addAction(tr("Zum Wörterbuch hinzufügen")), &QAction::triggered, this,
                    &PLVSpellCheckerCompleterTextEdit::slot_add2Dictionary);
            menu.exec(QCursor::pos());
            return;
        }
    }

    // createStandardContextMenu() leaves the menu to its caller, hence the scoped pointer.
    QScopedPointer<QMenu> menu(createStandardContextMenu());
    menu->addSeparator();
    connect(menu->addAction(tr("Rechtschreibung prüfen")), &QAction::triggered, this,
            &PLVSpellCheckerCompleterTextEdit::slot_checkSpelling);
    menu->exec(QCursor::pos());
}

void PLVSpellCheckerCompleterTextEdit::slot_replaceWordBySuggestion()
{
    const auto* action = qobject_cast<const QAction*>(sender());
    if (!action)
        return;
    const QString replacement = action->text();
    const int former = textCursor().position();
    QTextCursor cursor = wordAtContextMenu();
    if (!cursor.hasSelection())
        return;
    // Both ends are read before insertText(), which drops the selection.
    const int wordStart = cursor.selectionStart();
    const int wordEnd = cursor.selectionEnd();
    cursor.insertText(replacement);
    // The typing position stays at its place in the text: shifted when it was behind the
    // word, at the end of the replacement when it was inside it.
    int position = former;
    // With "wich" at 10 to 14 replaced by "which", position 20 becomes 20 + 5 - 4 = 21, position
    // 12 becomes 15, and 10 or less stays.
    if (former >= wordEnd)
        position = former + replacement.length() - (wordEnd - wordStart);
    else if (former > wordStart)
        position = wordStart + replacement.length();
    cursor.setPosition(position);
    setTextCursor(cursor);
}

void PLVSpellCheckerCompleterTextEdit::slot_add2Dictionary()
{
    if (!g_spellChecker || !g_spellChecker->isActive())
        return;
    const int former = textCursor().position();
    QTextCursor cursor = wordAtContextMenu();
    if (cursor.hasSelection())
        g_spellChecker->addToUserDictionary(cursor.selectedText());
    cursor.setPosition(former);
    setTextCursor(cursor);
    // The checker accepts the word at once, even when the file cannot be written, so its mark can
    // go now.
    slot_rehighlight();
}

void PLVSpellCheckerCompleterTextEdit::slot_checkSpelling()
{
    PLVSpellCheckerDialog::checkSpelling(this);
}

void PLVSpellCheckerCompleterTextEdit::slot_rehighlight()
{
    m_highlighter->rehighlight();
}

void PLVSpellCheckerCompleterTextEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // Emitted first, so receivers see the cursor and selection as they were before the base class
    // handles the release.
    emit mouseReleased();
    PLVCompleterTextEdit::mouseReleaseEvent(event);
}

void PLVSpellCheckerCompleterTextEdit::enterEvent(QEvent* event)
{
    // Another field may have added a word to the dictionary meanwhile.
    slot_rehighlight();
    PLVCompleterTextEdit::enterEvent(event);
}
