#pragma once

#include <QCompleter>
#include <QString>
#include <QStringList>

class QKeyEvent;
class QStringListModel;
class QToolButton;
class QWidget;

// The suggestion list of one text field: loads the field's stored entries (seeding the built-in
// list the first time), offers them case-insensitively in a pop-up, learns committed values
// (newest first, no duplicates), lets the user delete an entry from the pop-up with the Delete
// key and writes the list back to the settings store of the current language.
// A child of the edit widget it serves; several completers may serve one stored list at the
// same time, each with its own copy (the last one to save wins). GUI thread only.
class PLVCompleter : public QCompleter
{
    Q_OBJECT
public:
    PLVCompleter(QString tableName, const int& tableId, QString fieldName, const int& columnId,
                 QWidget* parent);
    // Writes the list when it was modified.
    ~PLVCompleter() override;

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isModified() const { return m_modified; }
    const QStringList& values() const { return m_values; }
    const QStringList& displayValues() const { return m_displayValues; }
    QString tableName() const { return m_tableName; }
    QString fieldName() const { return m_fieldName; }
    int tableId() const { return m_tableId; }
    int columnId() const { return m_columnId; }

    // The newest full entry shown as displayText; displayText itself when there is none.
    QString fullText(const QString& displayText) const;
    // An entry as the pop-up shows it: one line (line breaks become " | "), simplified, at
    // most 60 characters.
    static QString displayText(const QString& entry);

    void load();
    void save(bool onlyIfModified);
    void seedDefaults();
    // Loads the stored list again and brings the pop-up and the owning field's button in step.
    void reload();

    // True when the last character of a key's text ends a word (punctuation and the like);
    // such a key closes the pop-up.
    static bool endsWord(const QString& keyText);
    // Keys that the visible pop-up handles itself (picking or closing); the field ignores them.
    // Escape is among them only when the field leaves it to the pop-up.
    bool leavesKeyToPopup(const QKeyEvent* event, bool withEscape) const;
    // Control+E opens the pop-up on demand.
    static bool isShortcut(const QKeyEvent* event);
    // Whether the pop-up must close after a key the field has handled, the field's text giving
    // the prefix: a modifier other than Control and Shift, a key without text, an empty
    // prefix, a word end, or a prefix that is already the only completion.
    bool hidesPopupAfter(const QKeyEvent* event, const QString& prefix) const;
    // The suggestion button of a completing field: hidden, arrow cursor, small icon.
    static QToolButton* createButton(QWidget* field, const QString& toolTip);

    // The completers of every open window: storing their pending changes before the list
    // editor reads the store, and reloading them after it wrote it.
    static void saveAllOpen();
    static void reloadAllOpen();
    // The hint for a field whose list is empty; opens the list editor when the user asks for
    // it and reloads the open fields after its OK.
    static void showEmptyListHint();
    static const char* const DontShowHintKey;

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void updateFromWidget();
    void appendEntry(QString entry);

private:
    void setListModel();
    QStringListModel* listModel() const;

    bool m_enabled = true;
    bool m_modified = false;
    QStringList m_values;
    QStringList m_displayValues;
    QString m_tableName;
    QString m_fieldName;
    int m_tableId;
    int m_columnId;
};
