#pragma once

#include <QLineEdit>
#include <QPointer>

class QToolButton;
class PLVCompleter;

// A one-line text field with a suggestion list: a pop-up under the field offers the stored
// entries that begin with the typed text, Control+E or the small button at the right edge opens
// it on demand, and every finished edit is learned by the list. Owns at most one completer.
class PLVCompleterLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit PLVCompleterLineEdit(QWidget* parent = nullptr);

    // Builds the field's list; a switched-off list leaves the field without completer (no
    // pop-up, no button, nothing learned).
    void initCompleter(QString tableName, const int& tableId, QString fieldName,
                       const int& columnId);
    // Takes the completer (deleting the previous one); null removes completion.
    void setCompleter(PLVCompleter* completer);
    PLVCompleter* completer() const { return m_completer; }
    QToolButton* completerButton() const { return m_toolButtonCompleter; }
    // True while the empty-list hint (or the list editor opened from it) is open; an item
    // delegate then must neither commit nor close this editor.
    bool isHintBoxOpen() const { return m_hintBoxOpen; }

signals:
    void updateCompleter(QString text);

public slots:
    void on_toolButtonCompleter_clicked(bool checked);
    void insertCompletion(QString completion);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<PLVCompleter> m_completer;
    QToolButton* m_toolButtonCompleter;
    bool m_hintBoxOpen = false;
};
