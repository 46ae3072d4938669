#pragma once

#include <QPointer>
#include <QTextEdit>

class QToolButton;
class PLVCompleter;

// A multi-line text field with a suggestion list: a pop-up at the text cursor offers the stored
// entries that begin with the text, Control+E or the small button at the top right opens it on
// demand, and the whole text is learned whenever the field loses the focus. The completer is
// deleted with the text edit (which stores its pending changes). Base of the spell-checking
// text edit.
class PLVCompleterTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit PLVCompleterTextEdit(QWidget* parent = nullptr);
    ~PLVCompleterTextEdit() override;

    // Takes the completer; a replaced one is only cut off from this field, not deleted.
    void setCompleter(PLVCompleter* completer);
    PLVCompleter* completer() const { return m_completer; }
    // Switches the list and its button on or off for this field.
    void setCompleterEnabled(bool enabled);
    QToolButton* completerButton() const { return m_toolButtonCompleter; }
    // The word under the text cursor; empty at the start of a word and outside any word.
    QString textUnderCursor() const;

signals:
    // Emitted with the whole plain text on every loss of focus.
    void updateCompleter(QString text);

public slots:
    void checkCursorPosition();
    void insertCompletion(QString completion);
    void on_toolButtonCompleter_clicked(bool checked);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPopupAtCursor();
    int frameWidth() const;

    QToolButton* m_toolButtonCompleter;
    QPointer<PLVCompleter> m_completer;
};
