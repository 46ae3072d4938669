#pragma once

#include "ui_PLVSpellCheckerDialog.h"

#include <QDialog>
#include <QPoint>
#include <QString>

class PLVSpellChecker;
class QTextEdit;

// The word-by-word spell check: asks the user what to do with one misspelt word (ignore,
// replace, add to the user dictionary or stop), and runs such a check over a whole text field.
class PLVSpellCheckerDialog : public QDialog
{
    Q_OBJECT
public:
    // The user's choice for one word, as checkWord() returns it.
    enum Result {
        Cancelled = 0,
        IgnoreOnce = 1,
        IgnoreAll = 2,
        ReplaceOnce = 3,
        ReplaceAll = 4,
        AddToDictionary = 5
    };

    // checker is not owned; it must outlive the dialog.
    PLVSpellCheckerDialog(PLVSpellChecker* checker, QWidget* parent = nullptr);
    ~PLVSpellCheckerDialog() override;

    QString replacementText() const;

    // Walks through the whole text of field, stops at every word that g_spellChecker rejects,
    // marks it and asks the user about it; applies the answers to the text. Nothing happens
    // without a spell checker; the on/off switch is not looked at.
    static void checkSpelling(QTextEdit* field);

    // The dialog's last screen position, kept for the program run; start-up resets it.
    static QPoint storedPosition();
    static void storePosition(const QPoint& position);
    static void resetStoredPosition();

    static const char* const PositionXKey; // int, default 200
    static const char* const PositionYKey; // int, default 0

public slots:
    // Shows word with the checker's suggestions, modally; returns a Result.
    int checkWord(const QString& word);

    void ignoreOnce();
    void ignoreAll();
    void replaceOnce();
    void replaceAll();
    void add2Dictionary();

private:
    void finish(Result result);
    bool confirmEmptyReplacement();

    Ui::PLVSpellCheckerDialog ui;
    PLVSpellChecker* m_checker;
    QString m_currentWord;
    Result m_result = Cancelled;
};
