#pragma once

#include <QSyntaxHighlighter>

class QTextCursor;
class QTextDocument;

// Underlines the words of a text document that g_spellChecker rejects, with a red wave, while
// spell checking is switched on. Attached to one document; its creator deletes it.
class PLVSpellCheckerHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    explicit PLVSpellCheckerHighlighter(QTextDocument* document);

    // A cursor selecting the word at position as the highlighter checks it (the same word that
    // it would underline); without a selection when position lies in no such word.
    static QTextCursor wordAt(const QTextCursor& position);

protected:
    void highlightBlock(const QString& text) override;
};
