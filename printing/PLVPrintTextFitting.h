#pragma once

#include <QDate>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

class QPainter;

// Text measuring and fitting for the printed pages: single lines, lines broken to a width,
// texts shortened with a continuation mark, text blocks cut to a rectangle. Everything is
// measured in the font set on the painter at the call, so callers set the font first; lengths
// are device pixels of the painter's device. Static only; GUI thread only.
class PLVPrintTextFitting
{
public:
    PLVPrintTextFitting() = delete;

    // AlignLeft | AlignBottom | TextSingleLine: one line; labels, footers.
    static const int SingleLineFlags = 0x141;
    // AlignLeft | AlignTop | TextExpandTabs | TextWordWrap: lines inside a width, headlines.
    static const int WrapFlags = 0x1421;

    // The mark that ends a text block that had to be cut ("usw...", translated).
    static QString blockMark();

    static QRect textRect(QPainter& painter, const QString& text);
    // Draws into rect; text running past the right edge stays visible for half an "X" and is
    // cut there. The clip is replaced; a given limit (the page body) is intersected with it.
    static void drawTextClipped(QPainter& painter, const QRect& rect, const QString& text,
                                int flags, const QRect* limit = nullptr);
    static void drawTextLine(QPainter& painter, const QRect& rect, const QString& text,
                             const QRect* limit = nullptr);
    // maxLines > 0 stops after that many lines (the same lines, found sooner).
    static QStringList wrapText(QPainter& painter, int width, const QString& text,
                                int maxLines = 0);
    // The first line of text within width, ellipsis always appended.
    static QString firstLineWithEllipsis(QPainter& painter, int width, const QString& text,
                                         const QString& ellipsis, int ellipsisWidth);
    // Draws a text whose part after the first line beginning with "$" stays complete; the
    // first part is cut with "usw..." where the rectangle ends.
    static void drawTwoPartTextBlock(QPainter& painter, const QRect& rect, const QString& text);
    // Draws as many lines as fit and ends a cut text with "usw...".
    static void drawTextBlock(QPainter& painter, const QRect& rect, const QString& text);

    static QString joinLines(const QStringList& parts);
    // Parts a, b, c, d, e become "a b", then "$" and "c", then "d, e" (see drawTwoPartTextBlock).
    static QString joinAddressLines(const QStringList& parts);
    // Null for an empty text or one that is no ISO date.
    static QString dateTextWithWeekday(const QString& isoDate);
    static QString dateText(const QDate& date);
    static QImage cropToPortrait3x4(const QImage& image);
    static QImage scaledToFit(const QImage& image, int width, int height);
    // Clip to the page rectangle of the painter's printer (the whole device when it is none).
    static void clipToPage(QPainter& painter);

private:
    // The first line that wrapText would give.
    static QString firstLine(QPainter& painter, int width, const QString& text);
    static QStringList wrappedParagraphs(QPainter& painter, int width, const QString& text);
    static QRect lineRect(QPainter& painter, int x, int y, int width, const QString& line);
};
