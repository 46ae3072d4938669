/*
 * Joins a line edit to a PLVCompleter. A key changes the text first, and the whole text then
 * serves as the prefix that opens, updates or closes the pop-up; a picked line is turned back into
 * its full entry. Until initCompleter has set an enabled completer, keys behave as in a plain
 * QLineEdit and the button stays hidden.
 */
#include "PLVCompleterLineEdit.h"

#include "PLVCompleter.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QToolButton>

PLVCompleterLineEdit::PLVCompleterLineEdit(QWidget* parent)
    : QLineEdit(parent),
      m_toolButtonCompleter(PLVCompleter::createButton(
          this, tr("Diese Funktion erlaubt das automatische Einfügen der \nTexte, die bisher in "
                   "dieses Feld eingetragen wurden.")))
{
    connect(m_toolButtonCompleter, &QToolButton::clicked, this,
            &PLVCompleterLineEdit::on_toolButtonCompleter_clicked);
    // Showing the button once gives it its size hint; focused text then keeps clear of it.
    m_toolButtonCompleter->show();
    m_toolButtonCompleter->hide();
    setStyleSheet(QStringLiteral(":focus { padding-right: %1; }")
                      .arg(m_toolButtonCompleter->width()));
}

void PLVCompleterLineEdit::initCompleter(QString tableName, const int& tableId,
                                         QString fieldName, const int& columnId)
{
    auto* completer = new PLVCompleter(tableName, tableId, fieldName, columnId, this);
    if (completer->isEnabled()) {
        setCompleter(completer);
        return;
    }
    // A switched-off list leaves the field without any completer, an earlier one included.
    delete completer;
    delete m_completer;
    m_completer = nullptr;
    m_toolButtonCompleter->hide();
}

void PLVCompleterLineEdit::setCompleter(PLVCompleter* completer)
{
    if (m_completer && m_completer != completer)
        delete m_completer;
    m_completer = completer;
    if (!completer)
        return;
    // QLineEdit::setCompleter is not called, so the base class starts no completion of its own
    // beside keyPressEvent.
    completer->setWidget(this);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    // The unique connection matters when the same completer is set again: a second one would run
    // insertCompletion twice.
    connect(completer, QOverload<const QString&>::of(&QCompleter::activated), this,
            &PLVCompleterLineEdit::insertCompletion, Qt::UniqueConnection);
}

void PLVCompleterLineEdit::insertCompletion(QString completion)
{
    // The pop-up holds shortened single lines, so the full entry is looked up; it replaces the
    // whole text.
    if (m_completer)
        setText(m_completer->fullText(completion));
}

void PLVCompleterLineEdit::on_toolButtonCompleter_clicked(bool)
{
    if (!m_completer)
        return;
    if (!m_completer->values().isEmpty()) {
        m_completer->setCompletionPrefix(text());
        m_completer->popup()->setCurrentIndex(m_completer->completionModel()->index(0, 0));
        m_completer->complete();
        return;
    }
    m_hintBoxOpen = true;
    PLVCompleter::showEmptyListHint();
    m_hintBoxOpen = false;
}

void PLVCompleterLineEdit::keyPressEvent(QKeyEvent* event)
{
    PLVCompleter* completer = m_completer;
    if (!completer || !completer->isEnabled()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // An ignored key goes back to the pop-up, which then picks or closes.
    if (completer->leavesKeyToPopup(event, true)) {
        event->ignore();
        return;
    }

    if (!PLVCompleter::isShortcut(event))
        QLineEdit::keyPressEvent(event);

    const bool ctrlOrShift = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    // X11 reports the press of Shift or Control itself without its modifier.
    const bool ctrlOrShiftKey = event->key() == Qt::Key_Shift || event->key() == Qt::Key_Control;
    // Shift+Left or Control alone changes no text and leaves the pop-up as it is. Control+E
    // normally carries a control character as its text and passes on.
    if ((ctrlOrShift || ctrlOrShiftKey) && event->text().isEmpty())
        return;

    // Read after the base class has handled the key, so typing "u" after "Ra" gives "Rau".
    const QString prefix = text();
    if (completer->hidesPopupAfter(event, prefix)) {
        completer->popup()->hide();
        return;
    }
    // With an unchanged prefix the row chosen in the pop-up stays current; a new prefix starts at
    // the first match.
    if (prefix != completer->completionPrefix()) {
        completer->setCompletionPrefix(prefix);
        completer->popup()->setCurrentIndex(completer->completionModel()->index(0, 0));
    }
    completer->complete();
}

void PLVCompleterLineEdit::focusInEvent(QFocusEvent* event)
{
    if (m_completer && m_completer->isEnabled())
        m_toolButtonCompleter->show();
    QLineEdit::focusInEvent(event);
}

void PLVCompleterLineEdit::focusOutEvent(QFocusEvent* event)
{
    m_toolButtonCompleter->hide();
    QLineEdit::focusOutEvent(event);
}

void PLVCompleterLineEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    // Keeps one pixel free at the top, bottom and right: a field of 200 by 22 gets a button of 14
    // by 20 at (185, 1).
    m_toolButtonCompleter->resize(14, height() - 2);
    m_toolButtonCompleter->move(width() - m_toolButtonCompleter->width() - 1, 1);
}
