#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

class QPainter;

// One row of bordered cells of a printed defect list: each cell a bold label with its value
// beside it, in a gray box. A label too wide for its cell is broken into lines, and a value
// that does not fit beside its label goes on in its cell on a further line; the row grows with
// its tallest cell, so that no text runs into the next cell. Where everything fits, a cell is
// one label line high and laid out as the lists always were. Lengths are device pixels of the
// painter's device; positions are relative to the row's text top until draw() places them.
// Lives for one row; GUI thread only.
class PLVPrintCellRow
{
public:
    struct Style
    {
        QFont labelFont;
        QFont valueFont;
        QString ellipsis;
        int ellipsisWidth = 0;
        // Kept free before a box's right edge by labels and by values that are never shortened.
        int paddingX = 0;
        int lineWidth = 1;
        // Height of a value line of its own.
        int valueLineHeight = 0;
    };

    struct Cell
    {
        int labelX = 0;
        // The measured label; its width places the value, its height is one label line.
        QRect labelRect;
        QString label;
        // The value starts this far after the label's end.
        int valueGap = 0;
        // Width for the value beside the label, where it is shortened with the ellipsis;
        // below 0: never shortened (dates), it goes on a further line when it does not fit.
        int available = -1;
        QString value;
        int boxX = 0;
        int boxWidth = 0;
    };

    // Without measureValues (the counting pass) shortened values are neither measured nor
    // shortened: where they go does not depend on them, and nothing is drawn.
    PLVPrintCellRow(QPainter& painter, const Style& style, bool measureValues);

    void addCell(const Cell& cell);
    // The row's text height: at least minimumHeight (the tallest label of the row).
    int height(int minimumHeight) const;
    // Labels, values, then boxes from boxTop, boxHeight high; text from textTop. The text is
    // clipped to limit where given, the boxes to limit or else the page.
    void draw(int textTop, int boxTop, int boxHeight, const QRect* limit) const;

    // Several rows of one painter at once: each font and the box pen are set once for all.
    struct Placement
    {
        const PLVPrintCellRow* row = nullptr;
        int textTop = 0;
        int boxTop = 0;
        int boxHeight = 0;
    };
    static void drawRows(QPainter& painter, const QVector<Placement>& rows, const QRect* limit);

private:
    struct Line
    {
        QRect rect; // relative to the row's text top
        QString text;
    };
    struct PlacedCell
    {
        QVector<Line> labels;
        QVector<Line> values;
        QRect box; // x and width
        int height = 0;
    };

    // Lines of text within width (word-wise, a word too wide broken between characters), in the
    // painter's current font.
    QStringList breakLines(const QString& text, int width) const;
    // The value, shortened with the ellipsis when wider than width; size: what it takes.
    QString shortened(const QString& value, int width, QSize* size) const;

    QPainter& m_painter;
    Style m_style;
    bool m_measureValues;
    QVector<PlacedCell> m_cells;
};
