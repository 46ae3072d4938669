/*
 * Lays out a row of boxed cells, each with a label and a value, and draws it later at a given
 * place. addCell() measures with the painter's fonts and stores rectangles counted from the row's
 * top, height() gives the tallest cell, and drawRows() shifts everything to its position on the
 * page. A row built with measureValues off gets the same heights but holds no shortened values, so
 * it serves for measuring and not for drawing.
 */
#include "PLVPrintCellRow.h"

#include "PLVPrintTextFitting.h"

#include <QPainter>

#include <algorithm>

using Fit = PLVPrintTextFitting;

PLVPrintCellRow::PLVPrintCellRow(QPainter& painter, const Style& style, bool measureValues)
    : m_painter(painter), m_style(style), m_measureValues(measureValues)
{
}

// Places the label first, because the value starts behind its last line. With available at 0 or
// more the value becomes a single shortened line; a negative available means that it is shown
// whole, on as many lines as it needs. The painter is left with the value font.
void PLVPrintCellRow::addCell(const Cell& cell)
{
    const int boxRight = cell.boxX + cell.boxWidth;
    // With a box at 100, 200 wide and a padding of 5, text may reach to 295.
    const int limit = boxRight - m_style.paddingX;
    const int labelHeight = cell.labelRect.height();
    PlacedCell placed;
    placed.box = QRect(cell.boxX, 0, cell.boxWidth, 0);

    // The label: one line where it fits (its measured rectangle), else broken to the cell.
    int lastLabelWidth = cell.labelRect.width();
    if (cell.labelX + cell.labelRect.width() <= limit) {
        placed.labels.append(
            {QRect(cell.labelX, 0, cell.labelRect.width(), labelHeight), cell.label});
    } else {
        // breakLines() measures in the painter's current font. A label that fits needs no change
        // of font, since its rectangle came with the cell.
        m_painter.setFont(m_style.labelFont);
        const QStringList lines = breakLines(cell.label, limit - cell.labelX);
        for (int i = 0; i < lines.size(); ++i) {
            lastLabelWidth = Fit::textRect(m_painter, lines.at(i)).width();
            placed.labels.append(
                {QRect(cell.labelX, i * labelHeight, lastLabelWidth, labelHeight), lines.at(i)});
        }
    }
    // A label broken into two lines of height 12 gives lastTop 12 and height 24. breakLines()
    // returns at least one line, so lastTop is never negative.
    const int lastTop = (placed.labels.size() - 1) * labelHeight;
    const int valueX = cell.labelX + lastLabelWidth + cell.valueGap;
    int height = placed.labels.size() * labelHeight;
    m_painter.setFont(m_style.valueFont);

    if (cell.available >= 0) {
        // A shortened value stays beside its label while that leaves it a fair part of the
        // cell; else it takes a line of its own, whatever the value, so that both passes place
        // it alike without reading it.
        const int room = placed.labels.size() == 1 ? std::min(cell.available, limit - valueX)
                                                   : limit - valueX;
        // A third of the cell counts as a fair part. With limit 295 and labelX 105 the cell offers
        // 190: a room of 70 keeps the value beside the label (210 >= 190), a room of 60 moves it
        // below (180 < 190).
        const bool beside = room * 3 >= limit - cell.labelX;
        const int x = beside ? valueX : cell.labelX;
        const int width = beside ? room : limit - cell.labelX;
        const int top = beside ? lastTop : height;
        if (!beside)
            height += m_style.valueLineHeight;
        // The height is settled before this point, so skipping the measurement doesn't change it.
        if (m_measureValues) {
            QSize size;
            const QString shown = shortened(cell.value, std::max(width, 0), &size);
            placed.values.append(
                {QRect(x, top, size.width(),
                       std::max(size.height(), beside ? labelHeight : m_style.valueLineHeight)),
                 shown});
        }
    } else {
        const QRect whole = Fit::textRect(m_painter, cell.value);
        if (valueX + whole.width() <= limit) {
            placed.values.append({QRect(valueX, lastTop, whole.width(),
                                        std::max(whole.height(), labelHeight)),
                                  cell.value});
        } else {
            // A value that doesn't fit beside the label starts below it at the label's left edge
            // and uses the full width; none of it stays on the label's line.
            for (const QString& line : breakLines(cell.value, limit - cell.labelX)) {
                placed.values.append({QRect(cell.labelX, height,
                                            Fit::textRect(m_painter, line).width(),
                                            m_style.valueLineHeight),
                                      line});
                height += m_style.valueLineHeight;
            }
        }
    }
    placed.height = height;
    m_cells.append(placed);
}

// Returns minimumHeight for a row without cells or with lower ones.
int PLVPrintCellRow::height(int minimumHeight) const
{
    int height = minimumHeight;
    for (const PlacedCell& cell : m_cells)
        height = std::max(height, cell.height);
    return height;
}

void PLVPrintCellRow::draw(int textTop, int boxTop, int boxHeight, const QRect* limit) const
{
    drawRows(m_painter, {{this, textTop, boxTop, boxHeight}}, limit);
}

// Takes fonts and line width from the first row, so all rows passed together must share one style.
// The pen is restored at the end; the font and the clip are not.
void PLVPrintCellRow::drawRows(QPainter& painter, const QVector<Placement>& rows,
                               const QRect* limit)
{
    if (rows.isEmpty())
        return;
    // Labels, then values, then boxes: a change of font costs the PDF engine more than text.
    const Style& style = rows.first().row->m_style;
    painter.setFont(style.labelFont);
    for (const Placement& placed : rows) {
        for (const PlacedCell& cell : placed.row->m_cells) {
            for (const Line& line : cell.labels)
                Fit::drawTextLine(painter, line.rect.translated(0, placed.textTop), line.text,
                                  limit);
        }
    }
    painter.setFont(style.valueFont);
    for (const Placement& placed : rows) {
        for (const PlacedCell& cell : placed.row->m_cells) {
            for (const Line& line : cell.values)
                Fit::drawTextLine(painter, line.rect.translated(0, placed.textTop), line.text,
                                  limit);
        }
    }
    // Sets the clip for the boxes: the given limit replaces the current clip, and without one the
    // page is the bound.
    if (limit)
        painter.setClipRect(*limit, Qt::ReplaceClip);
    else
        Fit::clipToPage(painter);
    const QPen previous = painter.pen();
    QPen pen = previous;
    pen.setWidth(style.lineWidth);
    pen.setColor(Qt::gray);
    painter.setPen(pen);
    for (const Placement& placed : rows) {
        // The stored box supplies only x and width. Top and height come from the placement, so the
        // boxes of a row are equally high however tall their own texts are.
        for (const PlacedCell& cell : placed.row->m_cells)
            painter.drawRect(
                QRect(cell.box.x(), placed.boxTop, cell.box.width(), placed.boxHeight));
    }
    painter.setPen(previous);
}

// The caller must set the font first. The result has at least one line, an empty one for empty
// text.
QStringList PLVPrintCellRow::breakLines(const QString& text, int width) const
{
    QStringList result;
    for (const QString& line : Fit::wrapText(m_painter, width, text)) {
        QString rest = line;
        // A word wider than the cell is broken between characters.
        while (Fit::textRect(m_painter, rest).width() > width && rest.size() > 1) {
            // Starts one below the full length, which was just found too wide. If two characters
            // fit, "ABCDE" becomes "AB", "CD" and "E". The count stops at 1, so each turn takes
            // something off the rest; a single character wider than the cell is kept as it is.
            int count = rest.size() - 1;
            while (count > 1 && Fit::textRect(m_painter, rest.left(count)).width() > width)
                --count;
            result << rest.left(count);
            rest = rest.mid(count);
        }
        result << rest;
    }
    if (result.isEmpty())
        result << QString();
    return result;
}

QString PLVPrintCellRow::shortened(const QString& value, int width, QSize* size) const
{
    // A long value (a description) is measured whole only when its beginning fits.
    const int prefixLength = 200;
    // If the first 200 characters are already too wide, the whole value is too, and the costly
    // measurement is saved. Up to that length the prefix is the whole value.
    QRect rect = Fit::textRect(m_painter, value.left(prefixLength));
    if (value.size() > prefixLength && rect.width() <= width)
        rect = Fit::textRect(m_painter, value);
    if (rect.width() <= width) {
        *size = rect.size();
        return value;
    }
    *size = QSize(width, rect.height());
    // For a cut value, size reports the full width offered, not the measured width of the
    // shortened text.
    return Fit::firstLineWithEllipsis(m_painter, width, value, m_style.ellipsis,
                                      m_style.ellipsisWidth);
}
