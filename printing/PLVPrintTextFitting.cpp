/*
 * Measures and draws text for printing and shapes the strings and images that go with it. A text
 * is first broken into lines by character class (wrapText, or firstLine when just the first is
 * wanted), each line is then measured with lineRect, and the block methods decide from those
 * rectangles where to cut before drawTextClipped paints. Measuring and drawing must use the same
 * painter and font, or the computed breaks no longer match the output. Drawing replaces the
 * painter's clip and leaves it set, so a caller needs clipToPage before painting elsewhere.
 */
#include "PLVPrintTextFitting.h"

#include "PLVDateText.h"

#include <QCoreApplication>
#include <QHash>
#include <QVector>

#include <algorithm>
#include <functional>
#include <QLocale>
#include <QPainter>
#include <QPrinter>

// Looked up in the context "PLVPrintDefects", not under this class's name; with another context
// the lookup would miss its translation and return the German source.
QString PLVPrintTextFitting::blockMark()
{
    return QCoreApplication::translate("PLVPrintDefects", "usw...");
}

// With no rectangle to wrap in, the text is measured as one row and a line break counts as blank
// space. The callers here use just the size, as the position depends on the alignment flags.
QRect PLVPrintTextFitting::textRect(QPainter& painter, const QString& text)
{
    return painter.boundingRect(QRect(), SingleLineFlags, text);
}

void PLVPrintTextFitting::drawTextClipped(QPainter& painter, const QRect& rect,
                                          const QString& text, int flags, const QRect* limit)
{
    // Half an "X" of the font, measured once per font and resolution.
    static QHash<QString, int> halfX;
    // The resolution belongs in the key because one font in points has different pixel widths on
    // screen and on a printer.
    const QString key = painter.font().key() + QLatin1Char('@')
        + QString::number(painter.device()->logicalDpiY());
    auto found = halfX.constFind(key);
    if (found == halfX.constEnd())
        found = halfX.insert(key, textRect(painter, QStringLiteral("X")).width() / 2);
    const int h = found.value();
    QRect clip = rect.adjusted(0, 0, h, 0);
    if (limit)
        clip &= *limit;
    // The clip is not put back after drawing: whatever is painted next is cut to this rectangle
    // until someone sets another.
    painter.setClipRect(clip, Qt::ReplaceClip);
    painter.drawText(rect, flags, text);
}

void PLVPrintTextFitting::drawTextLine(QPainter& painter, const QRect& rect, const QString& text,
                                       const QRect* limit)
{
    drawTextClipped(painter, rect, text, SingleLineFlags, limit);
}

namespace {
// Word characters as the regular expression \b sees them.
bool isWordCharacter(QChar ch)
{
    // Combining marks count as part of the word, so an "a" followed by a separate umlaut mark is
    // not split in two.
    return ch.isLetterOrNumber() || ch.isMark() || ch == QLatin1Char('_');
}
}

// Greedy wrapping: parts are collected in current until the next one would exceed width. "ab, cd"
// is walked as "ab", ", " and "cd"; nothing is dropped at a wrap, so a line can begin or end with
// blanks. firstLine repeats these rules and must be changed together with this method.
QStringList PLVPrintTextFitting::wrapText(QPainter& painter, int width, const QString& text,
                                          int maxLines)
{
    QStringList lines;
    QString current;
    // The text is walked part by part (words and the runs between them, as a split at word
    // boundaries gives them), so that a caller who needs only the first lines of a long text
    // does not pay for the rest.
    int start = 0;
    while (start < text.size()) {
        if (maxLines > 0 && lines.size() >= maxLines)
            return lines.mid(0, maxLines);
        const bool word = isWordCharacter(text.at(start));
        int end = start + 1;
        while (end < text.size() && isWordCharacter(text.at(end)) == word)
            ++end;
        const QString part = text.mid(start, end - start);
        start = end;
        // A part too wide for any line gets one of its own and is not broken, so a returned line
        // can be wider than width.
        if (textRect(painter, part).width() > width) {
            if (!current.isEmpty())
                lines << current;
            lines << part;
            current.clear();
        } else if (part.contains(QLatin1Char('\n'))) {
            // Skipping empty pieces makes several breaks in one run count as one: "a\n\nb" gives
            // two lines. Callers that need the empty line split at the breaks first, as
            // wrappedParagraphs does.
            const QStringList pieces = part.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            if (!pieces.isEmpty())
                current += pieces.first();
            lines << current;
            for (int i = 1; i < pieces.size(); ++i)
                lines << pieces.at(i);
            current.clear();
        } else if (textRect(painter, current + part).width() <= width) {
            current += part;
        } else {
            lines << current;
            current = part;
        }
    }
    if (!current.isEmpty())
        lines << current;
    // One part can add two or more lines at once, after the check at the top of the loop, so the
    // surplus is cut here.
    if (maxLines > 0 && lines.size() > maxLines)
        return lines.mid(0, maxLines);
    return lines;
}

namespace {
// The largest count in 0..maxCount for which fits holds (fits grows false from some count on;
// 0 always fits), searched outward from a guess so that a good guess costs few measures.
int largestFitting(int guess, int maxCount, const std::function<bool(int)>& fits)
{
    guess = qBound(0, guess, maxCount);
    int low = 0;
    // From here on low is a count that fits and high one that does not; maxCount + 1 stands in for
    // a failure not yet seen. With guess 5, maxCount 20 and answer 9, the steps try 6, 8 and 12,
    // then halving tries 10 and 9.
    int high = maxCount + 1;
    if (guess == 0 || fits(guess)) {
        low = guess;
        for (int step = 1; low + step <= maxCount; step *= 2) {
            if (!fits(low + step)) {
                high = low + step;
                break;
            }
            low += step;
        }
    } else {
        high = guess;
        // Going down, the loop may end without a fitting count; low is then still 0, which fits by
        // definition.
        for (int step = 1; high - step > 0; step *= 2) {
            if (fits(high - step)) {
                low = high - step;
                break;
            }
            high -= step;
        }
    }
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle;
    }
    return low;
}
}

QString PLVPrintTextFitting::firstLine(QPainter& painter, int width, const QString& text)
{
    // The first line of wrapText, found with few measures: the parts before the first line
    // break are searched for the longest run from the start that fits (its width grows with
    // every part), then wrapText's rules are applied at the part that ends the line.
    QVector<int> ends;
    int start = 0;
    int breakPart = -1;
    while (start < text.size()) {
        const bool word = isWordCharacter(text.at(start));
        int end = start + 1;
        while (end < text.size() && isWordCharacter(text.at(end)) == word)
            ++end;
        // ends.at(i) is the offset just behind part i, so the first n parts are
        // text.left(ends.at(n - 1)).
        ends << end;
        if (text.midRef(start, end - start).contains(QLatin1Char('\n'))) {
            breakPart = ends.size() - 1;
            break;
        }
        start = end;
    }
    // The part holding the break is left out of the search, because just its first piece belongs
    // to this line; it is handled at the end.
    const int candidates = breakPart < 0 ? ends.size() : breakPart;
    auto fits = [&](int count) {
        return count == 0 || textRect(painter, text.left(ends.at(count - 1))).width() <= width;
    };
    // The guess: as many characters as the width holds at the text's average width.
    int guess = 1;
    if (candidates > 1) {
        const int sample = ends.at(std::min(candidates, 32) - 1);
        // At least 1, so that a sample without visible width does not divide by zero below.
        const int sampleWidth = std::max(textRect(painter, text.left(sample)).width(), 1);
        // A sample of 40 characters 200 pixels wide and a width of 100 give 20 characters; the
        // guess is then the number of parts ending before offset 20. A poor guess costs more
        // measuring but does not change the result.
        const int characters = int(double(sample) * width / sampleWidth);
        guess = int(std::lower_bound(ends.begin(), ends.begin() + candidates, characters)
                    - ends.begin());
    }
    const int low = largestFitting(guess, candidates, fits);
    const QString current = text.left(low == 0 ? 0 : ends.at(low - 1));
    // Reached when everything fits and there is no break, and also for an empty text, where both
    // are 0.
    if (low == ends.size())
        return current;
    const int partStart = low == 0 ? 0 : ends.at(low - 1);
    const QString part = text.mid(partStart, ends.at(low) - partStart);
    // As in wrapText, a part that is too wide starts a new line, unless it is the very first: then
    // it is the whole line, unbroken.
    if (textRect(painter, part).width() > width)
        return current.isEmpty() ? part : current;
    if (low == breakPart) {
        const QStringList pieces = part.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return pieces.isEmpty() ? current : current + pieces.first();
    }
    return current;
}

// ellipsisWidth must be measured with the same font and device, as it is added to widths taken
// here. With width 100 and an ellipsis of 12, the text may take 88. If not even one character
// fits, the ellipsis stands alone, even when it is wider than width.
QString PLVPrintTextFitting::firstLineWithEllipsis(QPainter& painter, int width,
                                                   const QString& text, const QString& ellipsis,
                                                   int ellipsisWidth)
{
    QString line = firstLine(painter, width, text);
    if (line.isEmpty())
        line = QStringLiteral(" ");
    // Shortened character by character in effect; the shortest fitting length is searched.
    auto fits = [&](int length) {
        return length == 0
            || textRect(painter, line.left(length)).width() + ellipsisWidth <= width;
    };
    // Usually only a few characters make room for the ellipsis.
    if (!fits(line.size()))
        line.truncate(largestFitting(line.size() - 1, line.size(), fits));
    return line + ellipsis;
}

QStringList PLVPrintTextFitting::wrappedParagraphs(QPainter& painter, int width,
                                                   const QString& text)
{
    QStringList lines;
    // Splitting here keeps empty paragraphs, which wrapText would swallow: "a\n\nb" becomes three
    // lines, and an empty text one empty line.
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        const QStringList wrapped = wrapText(painter, width, paragraph);
        // An empty paragraph keeps its place as an empty line.
        if (wrapped.isEmpty())
            lines << QString();
        else
            lines << wrapped;
    }
    return lines;
}

QRect PLVPrintTextFitting::lineRect(QPainter& painter, int x, int y, int width,
                                    const QString& line)
{
    // An empty line is as tall as a line of text.
    const QString measured = line.isEmpty() ? QStringLiteral(" ") : line;
    // The height starts at 0 and grows to what the text needs. A line that wraps again, for
    // instance after a mark was appended, comes back taller, and the block methods rely on this to
    // notice it.
    return painter.boundingRect(QRect(x, y, width, 0), WrapFlags, measured);
}

// The second part is measured first, to reserve its height; the lines of the first part are then
// added until the rectangle is full. Stacking them below the second part is for measuring only, as
// the sum of heights is the same in either order; the drawing at the end puts the first part on
// top.
void PLVPrintTextFitting::drawTwoPartTextBlock(QPainter& painter, const QRect& rect,
                                               const QString& text)
{
    const QStringList lines = wrappedParagraphs(painter, rect.width(), text);
    QStringList first;
    QStringList second;
    for (const QString& line : lines) {
        // Just the first "$" at the start of a line divides the text and is removed; later ones
        // are printed as they are.
        if (second.isEmpty() && line.startsWith(QLatin1Char('$')))
            second << line.mid(1);
        else if (second.isEmpty())
            first << line;
        else
            second << line;
    }
    QRect bounds;
    int height = 0;
    for (const QString& line : qAsConst(second)) {
        QRect r = lineRect(painter, rect.left(), rect.top() + height, rect.width(), line);
        r.setHeight(r.height() - 1);
        bounds |= r;
        height += r.height();
    }
    const QString mark = QLatin1Char(' ') + blockMark();
    int previousY = rect.top() + height;
    for (int i = 0; i < first.size(); ++i) {
        QRect r = lineRect(painter, rect.left(), rect.top() + height, rect.width(), first.at(i));
        r.setHeight(r.height() - 1);
        const QRect grown = bounds | r;
        if (!rect.contains(grown)) {
            // If not even the first line fits, the first part is dropped without a mark, since
            // there is no line to carry it.
            if (i > 0) {
                QString previous = first.at(i - 1) + mark;
                QRect previousRect = lineRect(painter, rect.left(), previousY, rect.width(),
                                              previous);
                previousRect.setHeight(previousRect.height() - 1);
                // The mark made the line wrap or leave the rectangle, so it takes the place of as
                // many characters at the line's end.
                if (!rect.contains(previousRect)) {
                    previous = first.at(i - 1);
                    previous.chop(mark.size());
                    previous += mark;
                }
                first[i - 1] = previous;
            }
            first = first.mid(0, i);
            break;
        }
        bounds = grown;
        previousY = rect.top() + height;
        height += r.height();
    }
    int y = rect.top();
    for (const QString& line : qAsConst(first) + second) {
        const QRect r = lineRect(painter, rect.left(), y, rect.width(), line);
        drawTextClipped(painter, r, line, WrapFlags);
        y += r.height() - 1;
    }
}

// Looks two lines ahead, because the mark must go on the last line that still has room. In a
// rectangle 40 high with lines of 15, tops are 0, 14 and 28; the third line would end at 42, so
// the first is drawn in full and the second takes the mark.
void PLVPrintTextFitting::drawTextBlock(QPainter& painter, const QRect& rect, const QString& text)
{
    const QStringList lines = wrappedParagraphs(painter, rect.width(), text);
    if (lines.isEmpty())
        return;
    auto outside = [&](int index, int y) {
        // Positions past the end count as fitting, so a text that fits completely leaves the loop
        // without a mark.
        if (index >= lines.size())
            return false;
        const QRect r = lineRect(painter, rect.left(), y, rect.width(), lines.at(index));
        return !r.isEmpty() && !rect.contains(r);
    };
    int y = rect.top();
    for (int i = 0; i < lines.size(); ++i) {
        const QRect current = lineRect(painter, rect.left(), y, rect.width(), lines.at(i));
        const int nextY = y + current.height() - 1;
        int afterNextY = nextY;
        if (i + 1 < lines.size())
            afterNextY += lineRect(painter, rect.left(), nextY, rect.width(),
                                   lines.at(i + 1)).height() - 1;
        if (!outside(i + 2, afterNextY) && !outside(i + 1, nextY)) {
            drawTextClipped(painter, current, lines.at(i), WrapFlags);
            y = nextY;
            continue;
        }
        // Line i is the last full line; the next one ends the block.
        drawTextClipped(painter, current, lines.at(i), WrapFlags);
        const QString mark = QLatin1Char(' ') + blockMark();
        // This index exists: one of the two lines ahead was outside, which is possible only if
        // line i + 1 is there.
        const QString next = lines.at(i + 1);
        const int markHeight = textRect(painter, blockMark()).height();
        auto fits = [&](const QString& candidate) {
            return rect.contains(lineRect(painter, rect.left(), nextY, rect.width(), candidate));
        };
        auto drawLast = [&](const QString& last) {
            const QRect r = textRect(painter, last).translated(rect.left(), nextY);
            drawTextLine(painter, QRect(rect.left(), nextY, rect.width(), r.height()), last);
        };
        QString shortened = next;
        shortened.chop(mark.size());
        // When next is the last line and one row high, nothing follows that a mark could stand
        // for, so it is drawn as it is, even if it did not fit. Otherwise the choices run from the
        // most text to the mark alone.
        if (i + 2 == lines.size()
            && lineRect(painter, rect.left(), nextY, rect.width(), next).height() <= markHeight)
            drawLast(next);
        else if (fits(next + mark))
            drawLast(next + mark);
        else if (fits(shortened + mark))
            drawLast(shortened + mark);
        else
            drawLast(blockMark());
        return;
    }
}

QString PLVPrintTextFitting::joinLines(const QStringList& parts)
{
    return parts.join(QLatin1Char('\n')).trimmed();
}

// Parts after the fifth are ignored. "A", "B", "", "Town", "" gives "A B\n$Town": the "$" is
// written even without c, so that d still starts the part that is kept complete.
QString PLVPrintTextFitting::joinAddressLines(const QStringList& parts)
{
    if (parts.size() < 5)
        return joinLines(parts);
    const QString &a = parts.at(0), &b = parts.at(1), &c = parts.at(2), &d = parts.at(3),
                  &e = parts.at(4);
    QString text = a;
    if (!b.isEmpty()) {
        if (!a.isEmpty())
            text += QLatin1Char(' ');
        text += b;
    }
    text += QLatin1Char('\n');
    text += QLatin1Char('$');
    if (!c.isEmpty())
        text += c + QLatin1Char('\n');
    text += d;
    if (!e.isEmpty())
        text += QStringLiteral(", ") + e;
    // Without a and b the text starts with a line break; trimming removes it, so that "$" opens
    // the first line.
    return text.trimmed();
}

QString PLVPrintTextFitting::dateTextWithWeekday(const QString& isoDate)
{
    if (isoDate.isEmpty())
        return QString();
    const QDate date = QDate::fromString(isoDate, Qt::ISODate);
    if (!date.isValid())
        return QString();
    // Weekday and date both come from the default locale, so they match in language.
    return QLocale().dayName(date.dayOfWeek(), QLocale::LongFormat) + QStringLiteral(", ")
        + dateText(date);
}

QString PLVPrintTextFitting::dateText(const QDate& date)
{
    return QLocale().toString(date, dateTextPattern());
}

QImage PLVPrintTextFitting::cropToPortrait3x4(const QImage& image)
{
    const int w = image.width();
    const int h = image.height();
    if (w > h || w <= 0)
        return image;
    // An image of 300 x 500 gets h4 = 400 and loses 50 rows at the top and 50 at the bottom. The
    // limit 1.34 lies just above 4:3, so images that miss it by rounding stay untouched, as do
    // squarer ones.
    const int h4 = int(w / 3.0 * 4.0);
    if (double(h) / w > 1.34 && h4 <= h)
        return image.copy(0, (h - h4) / 2, w, h4);
    return image;
}

QImage PLVPrintTextFitting::scaledToFit(const QImage& image, int width, int height)
{
    // One side can stay below its limit: 300 x 400 into 100 x 100 gives 75 x 100. Smaller images
    // are enlarged.
    return image.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void PLVPrintTextFitting::clipToPage(QPainter& painter)
{
    QRect page(QPoint(0, 0), painter.device()->width() > 0
                                 ? QSize(painter.device()->width(), painter.device()->height())
                                 : QSize());
    // Only the size of the page rectangle is used: its offset is the margin on the paper, while
    // painting starts at 0, 0 inside it.
    if (auto* printer = dynamic_cast<QPrinter*>(painter.device()))
        page = QRect(QPoint(0, 0), printer->pageRect(QPrinter::DevicePixel).size().toSize());
    painter.setClipRect(page, Qt::ReplaceClip);
}
