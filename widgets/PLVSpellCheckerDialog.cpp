/*
 * Runs a modal question for each rejected word of a text field and applies the answer.
 * checkSpelling() drives the loop: it finds a word, marks it and calls checkWord(), whose buttons
 * record a result through finish() and close the dialog. Replacements are made by the loop, while
 * "ignore all" and "add to dictionary" act on the checker, so later occurrences simply pass.
 * Nested event loops run in between, so field and dialog are tested for survival after each of
 * them.
 */
#include "PLVSpellCheckerDialog.h"

#include "PLVGlobals.h"
#include "PLVSpellChecker.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

const char* const PLVSpellCheckerDialog::PositionXKey = "SpellCheckerDialogX";
const char* const PLVSpellCheckerDialog::PositionYKey = "SpellCheckerDialogY";

namespace {

const QPoint kDefaultPosition(200, 0);

// A word of the step-by-step check: letters and digits, with apostrophes inside ("isn't").
// Punctuation before a word is never part of it, so a word after a quote or a bracket is found.
const QRegularExpression& wordPattern()
{
    // Combining marks count as word characters, so decomposed accents do not split a word. An
    // apostrophe needs a word character on both sides: "isn't" is one match, while "dogs'" gives
    // "dogs".
    static const QRegularExpression pattern(QStringLiteral("[\\w\\p{M}]+(?:['’][\\w\\p{M}]+)*"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

// The marked range minus leading characters that are no letters (digits, underscores); a
// range of such characters only becomes empty.
void skipLeadingNonLetters(QTextCursor& cursor)
{
    const QString text = cursor.selectedText();
    int lead = 0;
    while (lead < text.size() && !text.at(lead).isLetter())
        ++lead;
    // Taken before setPosition() drops the selection. "2nd" at 10 to 13 becomes 11 to 13; "2024"
    // at 10 to 14 becomes empty at 14. The cursor ends at the word's end either way, so the next
    // search moves on.
    const int end = cursor.selectionEnd();
    cursor.setPosition(cursor.selectionStart() + lead);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
}

void processPendingEvents()
{
    // Lets the field repaint without accepting keys or clicks. Other events still run and may
    // destroy widgets, so callers check their pointers afterwards.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Replaces the selected word and every later whole-word occurrence (any capitals) by
// replacement, as one undo step; the cursor ends directly after the first replacement.
void replaceFromHere(QTextCursor& cursor, const QString& word, const QString& replacement)
{
    QTextDocument* document = cursor.document();
    cursor.beginEditBlock();
    cursor.insertText(replacement);
    // The search goes on behind each inserted text, so it ends even when the replacement contains
    // the word itself, as in "foo" to "foo bar". A copy is used because cursor must stay at the
    // first replacement.
    QTextCursor hit = cursor;
    while (true) {
        hit = document->find(word, hit, QTextDocument::FindWholeWords);
        if (hit.isNull())
            break;
        hit.insertText(replacement);
    }
    cursor.endEditBlock();
}

}

PLVSpellCheckerDialog::PLVSpellCheckerDialog(PLVSpellChecker* checker, QWidget* parent)
    : QDialog(parent), m_checker(checker)
{
    ui.setupUi(this);
    // Choosing a suggestion only fills the edit field; replacementText() reads that field, so
    // typed text counts just the same.
    connect(ui.listWidget, &QListWidget::currentTextChanged, ui.ledtReplaceWith,
            &QLineEdit::setText);
    connect(ui.pbIgnore, &QPushButton::clicked, this, &PLVSpellCheckerDialog::ignoreOnce);
    connect(ui.pbIgnoreAll, &QPushButton::clicked, this, &PLVSpellCheckerDialog::ignoreAll);
    connect(ui.pbAddToDictionary, &QPushButton::clicked, this,
            &PLVSpellCheckerDialog::add2Dictionary);
    connect(ui.pbReplace, &QPushButton::clicked, this, &PLVSpellCheckerDialog::replaceOnce);
    connect(ui.pbReplaceAll, &QPushButton::clicked, this, &PLVSpellCheckerDialog::replaceAll);
    connect(ui.pbCancel, &QPushButton::clicked, this, &QDialog::reject);
}

PLVSpellCheckerDialog::~PLVSpellCheckerDialog() = default;

QString PLVSpellCheckerDialog::replacementText() const
{
    return ui.ledtReplaceWith->text();
}

int PLVSpellCheckerDialog::checkWord(const QString& word)
{
    m_currentWord = word;
    ui.lblUnknownWord->setText(QStringLiteral("<b>%1</b>").arg(word.toHtmlEscaped()));
    ui.ledtReplaceWith->clear();
    ui.listWidget->clear();
    if (m_checker)
        ui.listWidget->addItems(m_checker->suggest(word));
    // Selecting the first row puts the best suggestion into the edit field through the connection
    // made in the constructor. Without suggestions the field stays empty.
    if (ui.listWidget->count() > 0)
        ui.listWidget->setCurrentRow(0);
    // Closing the dialog without finish(), by Cancel or Escape, leaves this value as the answer.
    m_result = Cancelled;

    move(storedPosition());
    // The dialog is a child of the checked field and can be deleted with it during exec(); no
    // member may be touched then.
    QPointer<PLVSpellCheckerDialog> alive(this);
    exec();
    if (!alive)
        return Cancelled;
    storePosition(pos());
    return m_result;
}

void PLVSpellCheckerDialog::ignoreOnce()
{
    finish(IgnoreOnce);
}

void PLVSpellCheckerDialog::ignoreAll()
{
    if (m_checker)
        m_checker->ignoreWord(m_currentWord);
    finish(IgnoreAll);
}

void PLVSpellCheckerDialog::replaceOnce()
{
    // After a "No" the dialog stays open for the same word.
    if (confirmEmptyReplacement())
        finish(ReplaceOnce);
}

void PLVSpellCheckerDialog::replaceAll()
{
    if (confirmEmptyReplacement())
        finish(ReplaceAll);
}

void PLVSpellCheckerDialog::add2Dictionary()
{
    if (m_checker)
        m_checker->addToUserDictionary(m_currentWord);
    finish(AddToDictionary);
}

void PLVSpellCheckerDialog::finish(Result result)
{
    // Set before accept() ends exec(), because checkWord() returns this and not the dialog code.
    m_result = result;
    accept();
}

// An empty replacement deletes the word; only when the user says so.
bool PLVSpellCheckerDialog::confirmEmptyReplacement()
{
    if (!replacementText().trimmed().isEmpty())
        return true;
    // "No" is the default button, so a hasty Enter does not delete the word.
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, tr("Rechtschreibprüfung"),
        tr("Es wurde kein Ersatz eingegeben.\nSoll das Wort \"%1\" gelöscht werden?")
            .arg(m_currentWord),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes)
        return true;
    ui.ledtReplaceWith->setFocus();
    return false;
}

QPoint PLVSpellCheckerDialog::storedPosition()
{
    QSettings settings;
    return QPoint(settings.value(QLatin1String(PositionXKey), kDefaultPosition.x()).toInt(),
                  settings.value(QLatin1String(PositionYKey), kDefaultPosition.y()).toInt());
}

void PLVSpellCheckerDialog::storePosition(const QPoint& position)
{
    QSettings settings;
    settings.setValue(QLatin1String(PositionXKey), position.x());
    settings.setValue(QLatin1String(PositionYKey), position.y());
}

void PLVSpellCheckerDialog::resetStoredPosition()
{
    storePosition(kDefaultPosition);
}

void PLVSpellCheckerDialog::checkSpelling(QTextEdit* field)
{
    if (!g_spellChecker || !field)
        return;
    QPointer<QTextEdit> fieldAlive(field);
    // One dialog for the whole run, so that it keeps its place between words.
    QPointer<PLVSpellCheckerDialog> dialog = new PLVSpellCheckerDialog(g_spellChecker, field);

    // An extra selection only colours the display; the document and its undo history stay
    // unchanged.
    QTextEdit::ExtraSelection mark;
    mark.format.setBackground(QColor(QStringLiteral("#ff6060")));
    mark.format.setForeground(QColor(QStringLiteral("#000000")));

    const int formerPosition = field->textCursor().position();
    QTextDocument* document = field->document();
    // Starts at the beginning of the text, wherever the user's cursor is.
    QTextCursor word(document);
    bool found = false;
    while (true) {
        processPendingEvents();
        if (!fieldAlive || !dialog)
            return;
        word = document->find(wordPattern(), word);
        if (word.isNull())
            break;
        skipLeadingNonLetters(word);
        const QString text = word.selectedText();
        if (text.isEmpty() || g_spellChecker->spell(text))
            continue;

        found = true;
        QTextCursor start(word);
        start.setPosition(word.selectionStart());
        field->setTextCursor(start);
        field->ensureCursorVisible();
        mark.cursor = word;
        field->setExtraSelections({mark});
        // Paints the mark before the modal dialog opens.
        processPendingEvents();

        const int result = dialog ? dialog->checkWord(text) : Cancelled;
        if (!fieldAlive || !dialog)
            return;
        field->setTextCursor(word);
        field->setExtraSelections({});
        processPendingEvents();

        // Leaves only the loop: the closing message and the cursor restore below still follow.
        if (result == Cancelled)
            break;
        if (result == ReplaceOnce) {
            // Leaves the cursor behind the new text, so the replacement itself is not checked.
            word.insertText(dialog->replacementText());
        } else if (result == ReplaceAll) {
            replaceFromHere(word, text, dialog->replacementText());
            field->setTextCursor(word);
        }
        processPendingEvents();
    }
    if (!fieldAlive)
        return;
    delete dialog;

    QMessageBox::information(
        field, QCoreApplication::translate("PLVSpellCheckerCompleterTextEdit", "Rechtschreibprüfung"),
        found ? QCoreApplication::translate("PLVSpellCheckerCompleterTextEdit",
                                            "Die Rechtschreibprüfung ist beendet.")
              : QCoreApplication::translate("PLVSpellCheckerCompleterTextEdit",
                                            "Die Rechtschreibprüfung konnte keinen Fehler finden."));
    if (!fieldAlive)
        return;
    QTextCursor restored(document);
    // characterCount() includes the final paragraph separator, so "abc" counts 4 and its last
    // position is 3. The limit matters when replacements have shortened the text below the former
    // position.
    restored.setPosition(std::min(formerPosition, document->characterCount() - 1));
    field->setTextCursor(restored);
}
