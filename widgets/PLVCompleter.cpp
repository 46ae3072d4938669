/*
 * Offers a field's earlier entries as popup completions and keeps them in the settings, one list
 * per table and field. Construction seeds a built-in list where none is stored, loads the stored
 * values and builds the model from them. New text enters through appendEntry and is stored at
 * once, whereas a deletion in the popup only sets m_modified and waits for a later save. m_values
 * holds the full texts and m_displayValues their one-line forms; both must keep the same length
 * and order, because an index found in one is used in the other.
 */
#include "PLVCompleter.h"

#include "PLVCompleterDialog.h"
#include "PLVCompleterLineEdit.h"
#include "PLVCompleterSettings.h"
#include "PLVCompleterTextEdit.h"
#include "PLVGlobals.h"
#include "PLVMainWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStringListModel>
#include <QToolButton>

const char* const PLVCompleter::DontShowHintKey = "Messages/DontShowCompleterMsg";

namespace {
const int MaxDisplayLength = 60;
const QString WordEndCharacters = QStringLiteral("~!@#$%^&*()_+{}|:\"<>?,./;'[]\\-=");
}

PLVCompleter::PLVCompleter(QString tableName, const int& tableId, QString fieldName,
                           const int& columnId, QWidget* parent)
    : QCompleter(parent),
      m_tableName(tableName),
      m_fieldName(fieldName),
      m_tableId(tableId),
      m_columnId(columnId)
{
    // The order matters: seedDefaults may write a list that load then reads back, and load fills
    // the display texts that setListModel needs.
    seedDefaults();
    load();
    setListModel();
    setCaseSensitivity(Qt::CaseInsensitive);
    setCompletionMode(QCompleter::PopupCompletion);

    // Only a line edit is connected to updateFromWidget. The button is shown here just for a field
    // that already has the focus.
    if (auto* lineEdit = qobject_cast<PLVCompleterLineEdit*>(parent)) {
        connect(lineEdit, &QLineEdit::editingFinished, this, &PLVCompleter::updateFromWidget);
        if (lineEdit->completerButton() && lineEdit->hasFocus())
            lineEdit->completerButton()->setVisible(m_enabled);
    } else if (auto* textEdit = qobject_cast<PLVCompleterTextEdit*>(parent)) {
        textEdit->setCompleterEnabled(m_enabled);
    }
    // Lets eventFilter see the Delete key before the list view handles it.
    popup()->installEventFilter(this);
}

PLVCompleter::~PLVCompleter()
{
    // Stores deletions made in the popup, which eventFilter does not write itself.
    save(true);
}

QString PLVCompleter::displayText(const QString& entry)
{
    // "Crack\nnorth  wall" becomes "Crack | north wall"; the cut to 60 characters comes last,
    // after runs of spaces have been collapsed.
    QString text = entry;
    text.replace(QLatin1Char('\n'), QStringLiteral(" | "));
    return text.simplified().left(MaxDisplayLength);
}

QString PLVCompleter::fullText(const QString& displayText) const
{
    // Text that is not in the list is returned unchanged, so callers need no check of their own.
    const int index = m_displayValues.indexOf(displayText);
    return index >= 0 ? m_values.at(index) : displayText;
}

void PLVCompleter::seedDefaults()
{
    QSettings settings;
    settings.beginGroup(PLVCompleterSettings::languageGroup());
    const QString group = PLVCompleterSettings::listGroup(m_tableName, m_fieldName);
    m_enabled = PLVCompleterSettings::isEnabled(settings, group);
    // A list the user emptied keeps its (empty) "Values" group and is not seeded again.
    if (!m_enabled || PLVCompleterSettings::hasValues(settings, group))
        return;
    const int code = PLVCompleterSettings::builtInListForColumn(m_tableId, m_columnId);
    if (code == PLVCompleterSettings::NoList)
        return;
    // Only the full texts are set; the display texts follow when load reads the list back. The
    // save has to be unconditional because m_modified is not set here.
    m_values = PLVCompleterSettings::builtInList(code);
    save(false);
}

void PLVCompleter::load()
{
    // Discards whatever has not been stored, so pending deletions must be saved before a reload.
    m_values.clear();
    m_displayValues.clear();
    QSettings settings;
    settings.beginGroup(PLVCompleterSettings::languageGroup());
    const QString group = PLVCompleterSettings::listGroup(m_tableName, m_fieldName);
    m_enabled = PLVCompleterSettings::isEnabled(settings, group);
    const QStringList stored = PLVCompleterSettings::readValues(settings, group);
    for (const QString& entry : stored) {
        // A blank entry is left out of both lists, which keeps their indexes aligned.
        if (entry.simplified().isEmpty())
            continue;
        m_values << entry;
        m_displayValues << displayText(entry);
    }
}

void PLVCompleter::save(bool onlyIfModified)
{
    if (onlyIfModified && !m_modified)
        return;
    QSettings settings;
    settings.beginGroup(PLVCompleterSettings::languageGroup());
    settings.setValue(m_tableName + QLatin1Char('/')
                          + QLatin1String(PLVCompleterSettings::TableIdKey),
                      m_tableId);
    const QString group = PLVCompleterSettings::listGroup(m_tableName, m_fieldName);
    settings.beginGroup(group);
    settings.setValue(QLatin1String(PLVCompleterSettings::EnabledKey), m_enabled);
    settings.setValue(QLatin1String(PLVCompleterSettings::ColumnIdKey), m_columnId);
    // writeValues receives the group's path itself, so the group has to be closed first or the
    // path would be applied twice.
    settings.endGroup();
    PLVCompleterSettings::writeValues(settings, group, m_values);
}

void PLVCompleter::reload()
{
    load();
    // Refills the existing model instead of replacing it, unlike setListModel.
    if (QStringListModel* model = listModel())
        model->setStringList(m_displayValues);
    if (auto* lineEdit = qobject_cast<PLVCompleterLineEdit*>(parent())) {
        if (lineEdit->hasFocus() && lineEdit->completerButton())
            lineEdit->completerButton()->setVisible(m_enabled);
    } else if (auto* textEdit = qobject_cast<PLVCompleterTextEdit*>(parent())) {
        textEdit->setCompleterEnabled(m_enabled);
    }
}

void PLVCompleter::updateFromWidget()
{
    // Does nothing when the parent is not a QLineEdit.
    if (auto* lineEdit = qobject_cast<QLineEdit*>(parent()))
        appendEntry(lineEdit->text());
}

void PLVCompleter::appendEntry(QString entry)
{
    // Trimming comes before the duplicate test, so " abc " is recognised as a stored "abc". The
    // test respects case, so "Abc" is a new entry.
    entry = entry.trimmed();
    if (m_values.contains(entry) || entry.simplified().isEmpty())
        return;
    m_modified = true;
    // New entries go to the front of both lists, so the latest is offered first.
    m_values.prepend(entry);
    m_displayValues.prepend(displayText(entry));
    setListModel();
    save(false);
}

void PLVCompleter::setListModel()
{
    // QCompleter deletes the previous model, which it owns.
    setModel(new QStringListModel(m_displayValues, this));
}

QStringListModel* PLVCompleter::listModel() const
{
    // Null when the model is of another type; callers check for that.
    return qobject_cast<QStringListModel*>(model());
}

bool PLVCompleter::eventFilter(QObject* watched, QEvent* event)
{
    auto* view = qobject_cast<QAbstractItemView*>(watched);
    // Everything except Delete pressed in a view goes on to QCompleter, which handles the popup's
    // other keys.
    if (event->type() != QEvent::KeyPress || !view || watched == this
        || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Delete) {
        return QCompleter::eventFilter(watched, event);
    }

    const QModelIndex current = view->currentIndex();
    // The popup shows only matching entries, so its row is no index into the lists. With "abc",
    // "xyz" and "abd" stored and "ab" typed, "abd" is in popup row 1 but at list index 2; it is
    // therefore looked up by its text. The row is kept for the selection afterwards.
    const int popupRow = current.row();
    const int index = m_displayValues.indexOf(current.data(Qt::DisplayRole).toString());
    if (current.isValid() && index >= 0) {
        m_displayValues.removeAt(index);
        m_values.removeAt(index);
        if (QStringListModel* model = listModel())
            model->removeRow(index);
        QAbstractItemModel* shown = view->model();
        // Counted after the removal: deleting row 2 of three leaves two rows, and qMin(2, 1)
        // selects the new last one.
        const int rows = shown ? shown->rowCount() : 0;
        if (rows > 0)
            view->setCurrentIndex(shown->index(qMin(popupRow, rows - 1), 0));
    }
    m_modified = true;
    // Consumes the key, so that Delete does not also change the text in the field.
    return true;
}

bool PLVCompleter::endsWord(const QString& keyText)
{
    // Keys such as Shift alone produce no text, and contains would be true for an empty string,
    // hence the first test.
    return !keyText.isEmpty() && WordEndCharacters.contains(keyText.right(1));
}

bool PLVCompleter::leavesKeyToPopup(const QKeyEvent* event, bool withEscape) const
{
    // While the popup is closed, Tab and Return keep their usual meaning in the field.
    if (!popup()->isVisible())
        return false;
    switch (event->key()) {
    case Qt::Key_Escape:
        return withEscape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

bool PLVCompleter::isShortcut(const QKeyEvent* event)
{
    // Only the Ctrl bit is tested, so Ctrl+Shift+E counts as well.
    return (event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_E;
}

bool PLVCompleter::hidesPopupAfter(const QKeyEvent* event, const QString& prefix) const
{
    // The shortcut skips these tests, so it can open the list with an empty prefix.
    if (!isShortcut(event)) {
        const bool ctrlOrShift = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
        // Alt, Meta and the keypad modifier that the keys of the numeric keypad carry.
        const bool otherModifier = event->modifiers() != Qt::NoModifier && !ctrlOrShift;
        if (otherModifier || event->text().isEmpty() || prefix.isEmpty()
            || endsWord(event->text())) {
            return true;
        }
    }
    // A single completion equal to the prefix has nothing to add. The comparison respects case, so
    // "Crack" is still offered for "crack". The completion prefix must be set before this call.
    return completionCount() == 1 && currentCompletion() == prefix;
}

QToolButton* PLVCompleter::createButton(QWidget* field, const QString& toolTip)
{
    // The field owns the button, which stays hidden until the completer or the field shows it.
    auto* button = new QToolButton(field);
    button->setIcon(QIcon(QStringLiteral(":/PLVMainWindow/Resources/icon-completerbutton.png")));
    button->setIconSize(QSize(8, 8));
    button->setCursor(Qt::ArrowCursor);
    button->setToolTip(toolTip);
    button->hide();
    return button;
}

void PLVCompleter::saveAllOpen()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        // The search covers all levels below a window. A completer in a dialog with a parent
        // window may be met twice, which merely stores the same list again.
        const QList<PLVCompleter*> completers = window->findChildren<PLVCompleter*>();
        for (PLVCompleter* completer : completers)
            completer->save(true);
    }
}

void PLVCompleter::reloadAllOpen()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        const QList<PLVCompleter*> completers = window->findChildren<PLVCompleter*>();
        // Open fields take over the stored lists, so unsaved deletions have to be written
        // beforehand.
        for (PLVCompleter* completer : completers)
            completer->reload();
    }
}

void PLVCompleter::showEmptyListHint()
{
    if (QSettings().value(QLatin1String(DontShowHintKey), false).toBool())
        return;

    QMessageBox box(g_mainWindow);
    box.setWindowTitle(tr("Autotexte"));
    box.setIcon(QMessageBox::Information);
    box.setText(tr("Diese Funktion erlaubt das automatische Einfügen der Texte, die bisher in "
                   "dieses Feld eingetragen wurden.\nFür dieses Feld stehen noch keine "
                   "gespeicherten Eingaben zur Verfügung. Sobald einmal Text eingegeben wurde, "
                   "wird dieser für künftige Berichte in diesem Feld zur Auswahl angeboten.\n\n"
                   "Sie können Ihre Textblöcke auch löschen, ändern, oder manuell neue Texte "
                   "hinzufügen.\n"));
    auto* dontShow = new QCheckBox(tr("Diese Meldung nicht mehr anzeigen"));
    box.setCheckBox(dontShow);
    QPushButton* editButton = box.addButton(tr("Autotexte bearbeiten"), QMessageBox::AcceptRole);
    QPushButton* closeButton = box.addButton(tr("Schließen"), QMessageBox::RejectRole);
    // Makes Escape count as closing, so it cannot open the editor.
    box.setEscapeButton(closeButton);
    box.exec();

    // The tick is honoured whichever button ended the box.
    if (dontShow->isChecked())
        QSettings().setValue(QLatin1String(DontShowHintKey), true);
    if (box.clickedButton() != editButton)
        return;

    // The editor reads the store when it is built; the open fields' pending deletions are
    // stored only afterwards, so the editor shows the lists as they were stored before.
    PLVCompleterDialog editor(g_mainWindow);
    saveAllOpen();
    if (editor.exec() == QDialog::Accepted)
        reloadAllOpen();
}
