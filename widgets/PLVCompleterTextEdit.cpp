/*
 * Ties a multi-line text edit to a PLVCompleter. Two ways lead to showPopupAtCursor(): a key press
 * filters the list by the whole trimmed text, the button by the word under the cursor. The chosen
 * entry comes back through insertCompletion(), and the loss of focus sends the text to the
 * completer's appendEntry(). The completer may be missing, switched off or destroyed elsewhere, so
 * the handlers test the guarded pointer before they use it. The button lies on top of the text
 * area and is moved or hidden to stay clear of scroll bar and cursor.
 */
#include "PLVCompleterTextEdit.h"

#include "PLVCompleter.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QToolButton>

namespace {
// Longer texts cannot match anything (display texts hold at most 60 characters); they are not
// handed to the completer, whose matching would only cost time.
const int MaxPrefixLength = 1000;
const QSize ButtonSize(16, 14);
}

PLVCompleterTextEdit::PLVCompleterTextEdit(QWidget* parent)
    : QTextEdit(parent),
      m_toolButtonCompleter(PLVCompleter::createButton(
          this, tr("Diese Funktion erlaubt das automatische Einfügen der \nTexte, die bisher in "
                   "dieses Feld eingetragen wurden.")))
{
    m_toolButtonCompleter->setMinimumSize(ButtonSize);
    connect(m_toolButtonCompleter, &QToolButton::clicked, this,
            &PLVCompleterTextEdit::on_toolButtonCompleter_clicked);
    connect(this, &QTextEdit::cursorPositionChanged, this,
            &PLVCompleterTextEdit::checkCursorPosition);
}

PLVCompleterTextEdit::~PLVCompleterTextEdit()
{
    // The QPointer turns null when the completer is destroyed elsewhere, and deleting null does
    // nothing, so there is no double deletion.
    delete m_completer;
}

void PLVCompleterTextEdit::setCompleter(PLVCompleter* completer)
{
    if (m_completer && m_completer != completer) {
        // The replaced list must neither insert into nor learn from this field any more.
        disconnect(m_completer, nullptr, this, nullptr);
        disconnect(this, &PLVCompleterTextEdit::updateCompleter, m_completer, nullptr);
    }
    m_completer = completer;
    if (!completer)
        return;
    completer->setWidget(this);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    // Handing over the completer already in use skips the disconnect above; the unique connections
    // then prevent each choice from being inserted twice and each text from being sent twice.
    connect(completer, QOverload<const QString&>::of(&QCompleter::activated), this,
            &PLVCompleterTextEdit::insertCompletion, Qt::UniqueConnection);
    connect(this, &PLVCompleterTextEdit::updateCompleter, completer, &PLVCompleter::appendEntry,
            Qt::UniqueConnection);
}

void PLVCompleterTextEdit::setCompleterEnabled(bool enabled)
{
    // Without the focus the button is left as it is; focusInEvent() shows it later if the list is
    // enabled by then.
    if (hasFocus())
        m_toolButtonCompleter->setVisible(enabled);
    if (m_completer) {
        m_completer->setEnabled(enabled);
        m_completer->popup()->setEnabled(enabled);
    }
}

QString PLVCompleterTextEdit::textUnderCursor() const
{
    QTextCursor cursor = textCursor();
    const int position = cursor.position();
    cursor.select(QTextCursor::WordUnderCursor);
    // In "Zimmer 12" with the cursor after "Zim", the selection starts at 0 and the whole word
    // "Zimmer" is returned. With the cursor at 0, start and cursor coincide and the result is
    // empty.
    if (cursor.selectionStart() == position)
        return QString();
    return cursor.selectedText();
}

void PLVCompleterTextEdit::insertCompletion(QString completion)
{
    if (!m_completer)
        return;
    // Only the part from the start of the current paragraph to the cursor is replaced: with "Kü"
    // typed in the second paragraph and "Küche" chosen, the first paragraph stays. The pop-up's
    // display texts are limited in length, so the text to insert is fetched through fullText().
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(m_completer->fullText(completion));
    setTextCursor(cursor);
}

void PLVCompleterTextEdit::on_toolButtonCompleter_clicked(bool)
{
    if (!m_completer || !m_completer->isEnabled())
        return;
    if (m_completer->values().isEmpty()) {
        PLVCompleter::showEmptyListHint();
        return;
    }
    const QString prefix = textUnderCursor();
    // Setting the prefix filters the list anew, so an unchanged prefix keeps the user's current
    // row. After a change the first match becomes current; without matches the index is invalid
    // and no row is current.
    if (prefix != m_completer->completionPrefix()) {
        m_completer->setCompletionPrefix(prefix);
        m_completer->popup()->setCurrentIndex(m_completer->completionModel()->index(0, 0));
    }
    showPopupAtCursor();
}

void PLVCompleterTextEdit::keyPressEvent(QKeyEvent* event)
{
    PLVCompleter* completer = m_completer;
    if (!completer || !completer->isEnabled()) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    // While the pop-up is open, QCompleter offers each key to the field first and handles itself
    // only what comes back ignored. Accepting such a key here would keep it from the pop-up.
    if (completer->leavesKeyToPopup(event, false)) {
        event->ignore();
        return;
    }

    // The shortcut is not typed but still goes on to open the list. Other keys must be processed
    // before the text is read below, or the prefix would lag one character behind.
    if (!PLVCompleter::isShortcut(event))
        QTextEdit::keyPressEvent(event);

    const QString prefix = toPlainText().trimmed();
    if (completer->hidesPopupAfter(event, prefix) || prefix.length() >= MaxPrefixLength) {
        completer->popup()->hide();
        return;
    }
    // An empty text is set even when the prefix is already empty, so that the first row becomes
    // current in this case too.
    if (prefix != completer->completionPrefix() || prefix.isEmpty()) {
        completer->setCompletionPrefix(prefix);
        completer->popup()->setCurrentIndex(completer->completionModel()->index(0, 0));
    }
    showPopupAtCursor();
}

// Callers must have checked m_completer. The pop-up takes its width from the rectangle passed to
// complete(), and the cursor's own is only a sliver, so it is widened to the column's size hint
// plus the scroll bar.
void PLVCompleterTextEdit::showPopupAtCursor()
{
    QAbstractItemView* popup = m_completer->popup();
    QRect rect = cursorRect();
    rect.setWidth(popup->sizeHintForColumn(0) + popup->verticalScrollBar()->sizeHint().width());
    m_completer->complete(rect);
}

int PLVCompleterTextEdit::frameWidth() const
{
    return style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
}

void PLVCompleterTextEdit::focusInEvent(QFocusEvent* event)
{
    if (m_completer && m_completer->isEnabled() && m_toolButtonCompleter->isHidden()) {
        const int fw = frameWidth();
        // Placed before it is shown, so it does not flash up at its old position. With a field 200
        // wide, a button 16 wide and a frame of 1, it lands at x = 183, y = 2.
        m_toolButtonCompleter->move(width() - m_toolButtonCompleter->width() - fw, fw + 1);
        m_toolButtonCompleter->show();
    }
    QTextEdit::focusInEvent(event);
}

void PLVCompleterTextEdit::focusOutEvent(QFocusEvent* event)
{
    m_toolButtonCompleter->hide();
    emit updateCompleter(toPlainText());
    QTextEdit::focusOutEvent(event);
}

// Runs on every cursor move and lets the button give way where it would cover the cursor; the next
// move to a clear place brings it back.
void PLVCompleterTextEdit::checkCursorPosition()
{
    if (!hasFocus() || !m_completer || !m_completer->isEnabled())
        return;
    const int fw = frameWidth();
    const QScrollBar* bar = verticalScrollBar();
    const int barWidth = bar->isVisible() ? bar->width() : 0;
    m_toolButtonCompleter->move(width() - m_toolButtonCompleter->width() - barWidth - fw,
                                fw + 1);
    // The cursor rectangle is in viewport coordinates, the button sits on the frame.
    const QRect cursor = cursorRect().translated(viewport()->pos());
    m_toolButtonCompleter->setVisible(!cursor.intersects(m_toolButtonCompleter->geometry()));
}

void PLVCompleterTextEdit::resizeEvent(QResizeEvent* event)
{
    // The base class goes first because the new text layout can show or hide the scroll bar, whose
    // width enters the position below.
    QTextEdit::resizeEvent(event);
    m_toolButtonCompleter->resize(ButtonSize);
    const QScrollBar* bar = verticalScrollBar();
    const int barWidth = bar->isVisible() ? bar->width() + 2 : 0;
    m_toolButtonCompleter->move(width() - m_toolButtonCompleter->width() - barWidth
                                    - frameWidth(),
                                frameWidth() + 1);
}
