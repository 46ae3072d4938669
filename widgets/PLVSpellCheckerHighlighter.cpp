#include "PLVSpellCheckerHighlighter.h"

#include "PLVGlobals.h"
#include "PLVSpellChecker.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QVector>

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

struct WordRange
{
    int start;
    int end;
};

// The words of a block that are worth checking: tokens without a leading backslash, less the
// commas and carets at their ends, of at least two characters.
QVector<WordRange> checkableWords(const QString& text)
{
    QVector<WordRange> words;
    QRegularExpressionMatchIterator tokens = tokenPattern().globalMatch(text);
    while (tokens.hasNext()) {
        const QRegularExpressionMatch token = tokens.next();
        int start = token.capturedStart();
        int end = token.capturedEnd();
        if (text.at(start) == QLatin1Char('\\'))
            continue;
        // A comma after a word ends a clause; it is no part of the word.
        while (start < end && isJoiner(text.at(start)))
            ++start;
        while (end > start && isJoiner(text.at(end - 1)))
            --end;
        if (end - start > 1)
            words.append({start, end});
    }
    return words;
}

}

PLVSpellCheckerHighlighter::PLVSpellCheckerHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document)
{
}

QTextCursor PLVSpellCheckerHighlighter::wordAt(const QTextCursor& position)
{
    QTextCursor word(position);
    word.clearSelection();
    const QTextBlock block = position.block();
    const int inBlock = position.positionInBlock();
    // A position just after the last letter still belongs to the word.
    for (const WordRange& range : checkableWords(block.text())) {
        if (range.start <= inBlock && inBlock <= range.end) {
            word.setPosition(block.position() + range.start);
            word.setPosition(block.position() + range.end, QTextCursor::KeepAnchor);
            break;
        }
    }
    return word;
}

void PLVSpellCheckerHighlighter::highlightBlock(const QString& text)
{
    if (!g_spellChecker || !g_spellChecker->isActive())
        return;

    QTextCharFormat misspelt;
    misspelt.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    misspelt.setUnderlineColor(Qt::red);
    for (const WordRange& range : checkableWords(text)) {
        if (!g_spellChecker->spell(text.mid(range.start, range.end - range.start)))
            setFormat(range.start, range.end - range.start, misspelt);
    }
}
