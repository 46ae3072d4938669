#include "PLVSpellCheckerHighlighter.h"

#include "PLVGlobals.h"
#include "PLVSpellChecker.h"

#include <QRegularExpression>
#include <QTextCharFormat>

namespace {

// A token: word characters (umlauts and ß included), commas and carets, with apostrophes inside
// ("isn't"); a backslash may only begin one. Words joined by a comma without a blank stay one
// token.
const QRegularExpression& tokenPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("\\\\?[\\w\\p{M},^]+(?:['’][\\w\\p{M},^]+)*"),
        QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

bool isJoiner(QChar c)
{
    return c == QLatin1Char(',') || c == QLatin1Char('^');
}

}

PLVSpellCheckerHighlighter::PLVSpellCheckerHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document)
{
}

void PLVSpellCheckerHighlighter::highlightBlock(const QString& text)
{
    if (!g_spellChecker || !g_spellChecker->isActive())
        return;

    QTextCharFormat misspelt;
    misspelt.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    misspelt.setUnderlineColor(Qt::red);

    QRegularExpressionMatchIterator tokens = tokenPattern().globalMatch(text);
    while (tokens.hasNext()) {
        const QRegularExpressionMatch token = tokens.next();
        int start = token.capturedStart();
        int end = token.capturedEnd();
        if (text.at(start) == QLatin1Char('\\'))
            continue;
        // A comma after a word ends the sentence's clause, it is no part of the word.
        while (start < end && isJoiner(text.at(start)))
            ++start;
        while (end > start && isJoiner(text.at(end - 1)))
            --end;
        if (end - start <= 1)
            continue;
        if (!g_spellChecker->spell(text.mid(start, end - start)))
            setFormat(start, end - start, misspelt);
    }
}
