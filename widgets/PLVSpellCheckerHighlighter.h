#pragma once

#include <QSyntaxHighlighter>

class QTextDocument;

// Underlines the words of a text document that g_spellChecker rejects, with a red wave, while
// spell checking is switched on. The document owns nothing of it; its owner deletes it.
class PLVSpellCheckerHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    explicit PLVSpellCheckerHighlighter(QTextDocument* document);

protected:
    void highlightBlock(const QString& text) override;
};
