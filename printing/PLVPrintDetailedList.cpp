/*
 * Paints the list in which a defect takes several bordered blocks: two text blocks (fields 0 and
 * 1), four rows of cells (fields 2 to 5), then its thumbnails if photos belong in the list. The
 * caller's nextRow, nextField, continued and pendingThumbnails carry the position from page to
 * page, while fonts, label measures and page geometry come from the engine and must be set before
 * the first page. Each block is measured first, then refused if it does not fit, and drawn only
 * when not counting. Both passes must therefore arrive at the same heights, or the page total
 * shown would be wrong.
 */
#include "PLVPrintDetailedList.h"

#include "PLVPrintCellRow.h"
#include "PLVPrintDefects.h"
#include "PLVPrintTextFitting.h"
#include "PLVPrintTexts.h"
#include "PLVSqlTableModel.h"

#include <QPainter>
#include <QTextDocumentFragment>

#include <algorithm>

using Fit = PLVPrintTextFitting;
using Texts = PLVPrintTexts;

// The engine is held by reference, so it must outlive this object.
PLVPrintDetailedList::PLVPrintDetailedList(PLVPrintDefects& engine) : e(engine)
{
}

// Returns true when another page is needed and false once the rows are used up. The position
// arguments must come back unchanged for the next page. The member fields describing the current
// defect are filled anew whenever a row is entered, also when it resumes in the middle.
bool PLVPrintDetailedList::paintPage(QPainter& painter, int& nextRow, int& nextField,
                                     bool countOnly, bool& continued,
                                     QVector<QImage>& pendingThumbnails)
{
    int y = e.m_frame.bodyTop;
    // A defect cut between its blocks goes on with its next block, not with thumbnails.
    bool thumbnailsPending = continued && nextField == 0;
    // Gets the local flag, not continued itself: on the early return continued is still set and
    // nextField still 0, so the next page goes on with thumbnails again.
    if (e.continueThumbnails(painter, y, nextRow, countOnly, thumbnailsPending,
                             pendingThumbnails))
        return true;
    // From here only an unfinished thumbnail strip sets it again; a page ended by a refused block
    // leaves it false.
    continued = false;

    while (nextRow < e.rows.size()) {
        const PLVPrintDefects::PrintRow& row = e.rows.at(nextRow);
        m_defectId = row.value(0).toInt();
        // One lookup of the defect's row for all its fields.
        m_defectRow = e.defectModel->rowForId(m_defectId);
        // QVector::value gives an empty text for a missing column, so a short row prints
        // separators instead of failing.
        m_number = row.value(1);
        m_company = row.value(2);
        if (e.photosInList)
            pendingThumbnails = e.getThumbnailsOfDefect(m_defectId);
        // Starts at the block the page before refused, as nextField is left on it. With nextField
        // 3 the title, both texts and the first cell row are not repeated.
        for (; nextField <= 5; ++nextField) {
            if (!runBlock(painter, nextField, y, countOnly))
                return true;
        }
        if (e.photosInList && !pendingThumbnails.isEmpty()) {
            y += e.lineHeight;
            e.drawThumbnailStrip(painter, y, countOnly, pendingThumbnails);
            // The strip takes out what it placed; what is left goes to the next page. nextRow is
            // not advanced here, and nextField 0 together with continued marks this state apart
            // from a defect cut between blocks.
            if (!pendingThumbnails.isEmpty()) {
                nextField = 0;
                continued = true;
                return true;
            }
        }
        y += e.lineHeight;
        ++nextRow;
        nextField = 0;
    }
    return false;
}

// Places one block at y and moves y below it, or returns false with y unchanged and nothing drawn.
// With a body from 100 to 1000, a block 150 high at y 900 is refused and fits at 100 on the next
// page. One 1200 high at y 100 is accepted and clipped, and leaves y beyond the bottom, so the
// block after it starts a new page.
bool PLVPrintDetailedList::runBlock(QPainter& painter, int field, int& y, bool countOnly)
{
    // A block that does not fit moves to the next page; one too tall for an empty body is
    // placed all the same and cut at the body's bottom, so that printing goes on.
    const bool emptyBody = y == e.m_frame.bodyTop;
    const int bottom = e.m_frame.bodyBottom;
    const int Q = e.paddingY;
    if (field <= 1) {
        const TextBlock block = field == 0
            ? layoutTextBlock(painter, 5, plainText(defectText("description")), true)
            : layoutTextBlock(painter, 6, plainText(defectText("correction_instruction")),
                              false);
        // Only the description carries the title, and both are measured as one block, so a title
        // cannot be left alone at the foot of a page.
        const int titleHeight = field == 0 ? e.m_labelRects[0].height() : 0;
        const int height = titleHeight + block.contentHeight;
        if (y + height > bottom && !emptyBody)
            return false;
        // Can only be true on an empty body, since the test above has returned otherwise. The
        // drawing methods read this flag, so it is set before them and cleared after, or later
        // blocks would be clipped too.
        e.m_clipToBody = y + height > bottom;
        if (!countOnly) {
            if (field == 0)
                paintTitle(painter, y, m_number);
            drawTextBlock(painter, y + titleHeight, block);
        }
        e.m_clipToBody = false;
        y += height + 2 * Q;
        return true;
    }
    PLVPrintCellRow cells(painter, e.cellStyle(), !countOnly);
    layoutCellRow(cells, field, countOnly);
    // The tallest label, or more where a label or value needed a further line.
    const int height = cells.height(cellRowHeight(field));
    if (y + height > bottom && !emptyBody)
        return false;
    e.m_clipToBody = y + height > bottom;
    if (!countOnly)
        cells.draw(y + Q, y, height + 2 * Q, e.m_clipToBody ? &e.m_bodyRect : nullptr);
    e.m_clipToBody = false;
    // The last row leaves out the padding because paintPage adds a line height after it. With
    // height 40, Q 5 and line height 20 the box ends 50 below y and the next content starts at 60,
    // a gap of 10.
    y += field == 5 ? height : height + 2 * Q;
    return true;
}

// Reads from the row paintPage looked up, so it is valid only for the current defect. An id the
// model does not have gives empty texts.
QString PLVPrintDetailedList::defectText(const char* field) const
{
    return m_defectRow < 0 ? QString()
                           : e.defectModel->value(m_defectRow, QLatin1String(field)).toString();
}

QString PLVPrintDetailedList::plainText(const QString& html) const
{
    // An empty rich text (the editor's bare document) prints like an empty field.
    const QString plain =
        html.isEmpty() ? QString() : QTextDocumentFragment::fromHtml(html).toPlainText();
    return plain.trimmed().isEmpty() ? Texts::text(Texts::Separator) : plain;
}

// Splits the text into a first line beside the label and a remainder below it that uses the page's
// full width. The result holds the measures for both the fit test and the drawing. The font is set
// first because wrapping and measuring go by the painter's current font.
PLVPrintDetailedList::TextBlock PLVPrintDetailedList::layoutTextBlock(QPainter& painter,
                                                                      int label,
                                                                      const QString& text,
                                                                      bool dropLeadingBreak) const
{
    TextBlock block;
    block.label = label;
    const QRect& labelRect = e.m_labelRects[label];
    painter.setFont(e.textFont);
    const int width =
        e.pageWidth - 2 * (e.thinLineWidth + e.paddingX) - labelRect.width();
    // Only the first line and whether there is a second are needed.
    const QStringList lines = Fit::wrapText(painter, width, text, 2);
    block.firstLine = lines.isEmpty() ? QStringLiteral(" ") : lines.first();
    block.contentHeight = labelRect.height();
    if (lines.size() < 2)
        return block;
    // Cuts by length, which relies on wrapText returning the first line as an unaltered start of
    // the text. If it is "Crack" in "Crack\nin wall", the remainder is "\nin wall", and dropping
    // the break leaves "in wall" without an empty line above it.
    QString remainder = text.mid(lines.first().size());
    if (dropLeadingBreak && remainder.startsWith(QLatin1Char('\n')))
        remainder.remove(0, 1);
    if (remainder.isEmpty())
        return block;
    block.remainder = remainder;
    block.remainderRect =
        painter.boundingRect(QRect(0, 0, e.pageWidth, 0), Fit::WrapFlags, remainder);
    block.contentHeight += block.remainderRect.height();
    return block;
}

// Draws what layoutTextBlock measured, with the same font for the text. The top is that of the
// frame; the content starts Q below it, and the frame adds 2 * Q to the content height, matching
// the step runBlock makes.
void PLVPrintDetailedList::drawTextBlock(QPainter& painter, int top, const TextBlock& block)
{
    const int P = e.paddingX;
    const int Q = e.paddingY;
    const int T = e.thinLineWidth;
    const QRect* limit = e.m_clipToBody ? &e.m_bodyRect : nullptr;
    const QRect& labelRect = e.m_labelRects[block.label];
    const int labelText = block.label == 5 ? Texts::Description : Texts::CorrectionInstruction;
    painter.setFont(e.textBoldFont);
    Fit::drawTextLine(painter, QRect(P, top + Q, labelRect.width(), labelRect.height()),
                      Texts::text(labelText), limit);
    painter.setFont(e.textFont);
    const QRect first = Fit::textRect(painter, block.firstLine);
    Fit::drawTextLine(painter,
                      QRect(P + labelRect.width(), top + Q, first.width(),
                            std::max(first.height(), labelRect.height())),
                      block.firstLine, limit);
    if (!block.remainder.isEmpty())
        Fit::drawTextClipped(painter,
                             QRect(P, top + Q + labelRect.height(), block.remainderRect.width(),
                                   block.remainderRect.height() + Q),
                             block.remainder, Fit::WrapFlags, limit);
    e.clipContent(painter);
    const QPen previous = painter.pen();
    QPen pen = previous;
    pen.setWidth(T);
    pen.setColor(Qt::gray);
    painter.setPen(pen);
    // The pen is centred on the rectangle's edge, so it is set in by half its width. With T 4 and
    // a page width of 1000 the edges lie at 2 and 998, and the stroke covers 0 to 1000.
    painter.drawRect(int(T * 0.5), top, e.pageWidth - T, block.contentHeight + 2 * Q);
    painter.setPen(previous);
}

// Draws within label rectangle 0, whose height runBlock has reserved, whatever the length of the
// number. The text font must be sized in points: pointSizeF() is -1 for a font sized in pixels.
void PLVPrintDetailedList::paintTitle(QPainter& painter, int y, const QString& number)
{
    QFont font = e.textFont;
    font.setWeight(75);
    font.setPointSizeF(font.pointSizeF() + 2);
    painter.setFont(font);
    const QRect& r0 = e.m_labelRects[0];
    Fit::drawTextClipped(painter, QRect(0, y, r0.width(), r0.height()),
                         Texts::text(Texts::Defect) + QLatin1Char(' ') + number, Fit::WrapFlags,
                         e.m_clipToBody ? &e.m_bodyRect : nullptr);
}

int PLVPrintDetailedList::cellRowHeight(int field) const
{
    // Indexed by field - 2, so only fields 2 to 5 are valid. The sets must name the labels
    // layoutCellRow places for the same field, or a row could come out lower than one of its
    // labels.
    static const QVector<int> labels[4] = {{1, 7}, {3, 8, 9}, {2, 10, 11}, {4, 12, 13, 14}};
    int height = 0;
    for (int label : labels[field - 2])
        height = std::max(height, e.m_labelRects[label].height());
    return height;
}

// Joins plan name and index, leaving out whichever is empty; with neither the result is empty and
// the cell shows the separator.
QString PLVPrintDetailedList::planText() const
{
    const int planInfoId = defectText("plan_info_id").toInt();
    QString name;
    QString index;
    // NULL or -1: the defect lies on no plan.
    if (planInfoId > 0 && e.planInfoModel) {
        const int row = e.planInfoModel->rowForId(planInfoId);
        if (row >= 0) {
            name = e.planInfoModel->value(row, QStringLiteral("plan_name")).toString();
            index = e.planInfoModel->value(row, QStringLiteral("plan_index")).toString();
        }
    }
    if (index.isEmpty())
        return name;
    const QString indexText = Texts::text(Texts::DetailPlanIndex) + index;
    return name.isEmpty() ? indexText : name + QLatin1Char(' ') + indexText;
}

// Adds the cells of one row without drawing them. Values that get shortened are left empty when
// counting, which saves their lookups, so the row height must not depend on them. A value that may
// take a further line has to be read in both passes, as the dates are.
void PLVPrintDetailedList::layoutCellRow(PLVPrintCellRow& cells, int field, bool countOnly) const
{
    const int W = e.pageWidth;
    const int P = e.paddingX;
    const double T = e.thinLineWidth;
    const int h = e.halfProbeWidth;
    const int B = e.probeWidth;
    // Four columns share the width left by three gaps of h. With W 1000 and h 40, d is 220: the
    // inner borders lie at 240, 500 and 760, and the labels after them at 260, 520 and 780, half a
    // gap further in. Rows with fewer cells let the first, or both, span two columns, so borders
    // line up from row to row.
    const int d = (W - 3 * h) / 4;
    const QString none = Texts::text(Texts::Separator);
    // One cell: label N at x, its value beside it, shortened to available (-1: never, as for
    // dates, which the counting pass needs too), and its box.
    auto cell = [&](int label, int text, int x, int available, const QString& value,
                    double boxX, double boxWidth) {
        cells.addCell({x, e.m_labelRects[label], Texts::text(text), 0,
                       available < 0 ? -1 : std::max(available, 0),
                       value.isEmpty() ? none : value, int(boxX), int(boxWidth)});
    };
    // A shortened value, read only for painting.
    auto shown = [&](const char* name) { return countOnly ? QString() : defectText(name); };
    auto w = [&](int label) { return e.m_labelRects[label].width(); };
    const int x2 = B + 2 * d;
    const int x3 = 3 * (h + d);
    switch (field) {
    case 2:
        cell(1, Texts::Company, P, 2 * d + h - P - w(1), countOnly ? QString() : m_company,
             T * 0.5, 1.5 * h + 2 * d);
        cell(7, Texts::Type, x2, 2 * d + h - P - w(7), shown("type"),
             2 * d + T * 0.5 + 1.5 * h, W - T * 0.5 - 2 * d - 1.5 * h);
        break;
    case 3: {
        QString status;
        if (!countOnly && m_defectRow >= 0)
            status = e.statusModel
                         ->valueById(defectText("status_id").toInt(), QStringLiteral("status"))
                         .toString();
        cell(3, Texts::Status, P, 2 * d + h - P - w(3), status, T * 0.5, 1.5 * h + 2 * d);
        cell(9, Texts::RecordedOn, x2, -1, defectText("creation_date"),
             T * 0.5 + 2 * d + 1.5 * h, d + h);
        cell(8, Texts::RecordedBy, x3, d - w(8), shown("user_id"),
             T * 0.5 + 3 * d + 2.5 * h, W - T * 0.5 - 3 * d - 2.5 * h);
        break;
    }
    case 4:
        cell(11, Texts::Plan, P, 2 * d + h - P - w(11), countOnly ? QString() : planText(),
             T * 0.5, 1.5 * h + 2 * d);
        cell(2, Texts::Room, x2, d + P - w(2), shown("roomname"),
             T * 0.5 + 2 * d + 1.5 * h, d + h);
        cell(10, Texts::RoombookNumber, x3, d - P - w(10), shown("roombook_number"),
             T * 0.5 + 3 * d + 2.5 * h, W - T * 0.5 - 3 * d - 2.5 * h);
        break;
    default:
        cell(4, Texts::Priority, P, d - w(4), shown("priority"), T * 0.5, 0.5 * h + d);
        cell(12, Texts::Deadline, h + d, -1, defectText("correction_date"),
             T * 0.5 + d + 0.5 * h, d + h);
        cell(13, Texts::FirstExtension, 2 * (h + d), -1, defectText("deadline_1"),
             T * 0.5 + 2 * d + 1.5 * h, d + h);
        cell(14, Texts::SecondExtension, x3, -1, defectText("deadline_2"),
             T * 0.5 + 3 * d + 2.5 * h, W - T * 0.5 - 3 * d - 2.5 * h);
        break;
    }
}
