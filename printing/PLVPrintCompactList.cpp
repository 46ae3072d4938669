/*
 * Lays out one page of the list as a block of three bordered rows per defect, in the same way
 * whether it counts pages or paints them. It first finishes a photo strip left over from the page
 * before, then takes defects from nextRow on until one does not fit. Fonts, label rectangles,
 * metrics and the clip flag belong to the engine and must have been measured for this painter
 * beforehand. What carries over to the next page travels in nextRow, continued and
 * pendingThumbnails.
 */
#include "PLVPrintCompactList.h"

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

PLVPrintCompactList::PLVPrintCompactList(PLVPrintDefects& engine) : e(engine)
{
}

bool PLVPrintCompactList::paintPage(QPainter& painter, int& nextRow, bool countOnly,
                                    bool& continued, QVector<QImage>& pendingThumbnails)
{
    const int bodyTop = e.m_frame.bodyTop;
    const int bodyBottom = e.m_frame.bodyBottom;
    int y = bodyTop;
    if (e.continueThumbnails(painter, y, nextRow, countOnly, continued, pendingThumbnails))
        return true;

    const int W = e.pageWidth;
    const int P = e.paddingX;
    const int Q = e.paddingY;
    const int T = e.thinLineWidth;
    const int h = e.halfProbeWidth;
    const int L = e.lineHeight;
    // A third of the width left after the paddings, rounded down: with W 4640, P 16 and h 50 it is
    // (4640 - 132) / 3 = 1502.
    const int c = (W - 2 * (P + h)) / 3;
    const QString none = Texts::text(Texts::Separator);
    auto orNone = [&](const QString& value) { return value.isEmpty() ? none : value; };
    const QRect& r0 = e.m_labelRects[0];
    const QRect& r1 = e.m_labelRects[1];
    const QRect& r2 = e.m_labelRects[2];
    const QRect& r3 = e.m_labelRects[3];
    const QRect& r4 = e.m_labelRects[4];
    const int rightX = 2 * (h + c);
    // The right column's box starts where its left neighbour ends and reaches the page's edge:
    // with the numbers above and T 4 it starts at 3004 + 2 + 75 = 3081 and is 1559 wide, together
    // 4640.
    const int rightBoxX = int(2 * c + T * 0.5 + 1.5 * h);
    const int rightBoxWidth = int(W - T * 0.5 - 2 * c - 1.5 * h);
    const PLVPrintCellRow::Style style = e.cellStyle();

    painter.setFont(e.textBoldFont);
    const int HB = Fit::textRect(painter, QStringLiteral("Xy")).height();
    while (nextRow < e.rows.size()) {
        // A defect that does not fit moves to the next page whole; on an empty page it is
        // placed all the same, cut at the body's bottom, so that printing goes on.
        const bool emptyBody = y == bodyTop;
        // Tests the height of three rows of one line each before the defect's data is read; the
        // growth of the rows is tested further down.
        if (y + 3 * (HB + 2 * Q) > bodyBottom && !emptyBody)
            return true;
        const PLVPrintDefects::PrintRow& row = e.rows.at(nextRow);
        const int id = row.value(0).toInt();

        // The values that are shortened to their cells are read only for painting.
        QString description;
        QString room;
        QString status;
        QString priority;
        if (!countOnly) {
            // One lookup of the defect's row for all its fields.
            const int defectRow = e.defectModel->rowForId(id);
            auto field = [&](const char* name) {
                return defectRow < 0
                    ? QString()
                    : e.defectModel->value(defectRow, QLatin1String(name)).toString();
            };
            const QString html = field("description");
            if (!html.isEmpty())
                description = QTextDocumentFragment::fromHtml(html).toPlainText();
            room = orNone(field("roomname"));
            status = orNone(e.statusModel
                                ->valueById(field("status_id").toInt(), QStringLiteral("status"))
                                .toString());
            priority = orNone(field("priority"));
        }
        // Fields 3 and 4 hold the kind and the date: kind 1 or 2 names an extension, anything
        // else, also text that is no number (toInt() gives 0), keeps the plain deadline label.
        QString deadline = row.value(4);
        int deadlineLabel = Texts::Deadline;
        if (deadline.isEmpty()) {
            deadline = none;
        } else {
            const int kind = row.value(3).toInt();
            if (kind == 1)
                deadlineLabel = Texts::FirstExtension;
            else if (kind == 2)
                deadlineLabel = Texts::SecondExtension;
        }
        const QString deadlineText = Texts::text(deadlineLabel);
        painter.setFont(e.textBoldFont);
        // Measured for each defect because the label's text changes with the kind of deadline.
        const QRect rD = Fit::textRect(painter, deadlineText);
        painter.setFont(e.textFont);
        const int deadlineHeight = Fit::textRect(painter, deadline).height();

        PLVPrintCellRow first(painter, style, !countOnly);
        first.addCell({P, r0,
                       Texts::text(Texts::Defect) + QLatin1Char(' ') + row.value(1)
                           + QStringLiteral(": "),
                       0, W - r0.width(), description, int(T * 0.5), W - T});
        PLVPrintCellRow second(painter, style, !countOnly);
        second.addCell({P, r1, Texts::text(Texts::Company), P, 2 * c + h - r1.width(),
                        orNone(row.value(2)), int(T * 0.5), int(1.5 * h + 2 * c)});
        second.addCell({rightX, r2, Texts::text(Texts::Room), 0, c - r2.width(), room,
                        rightBoxX, rightBoxWidth});
        PLVPrintCellRow third(painter, style, !countOnly);
        third.addCell({P, r3, Texts::text(Texts::Status), P, c - r3.width(), status,
                       int(T * 0.5), int(0.5 * h + c)});
        third.addCell({h + c, r4, Texts::text(Texts::Priority), 0, c - r4.width(), priority,
                       int(T * 0.5 + c + 0.5 * h), h + c});
        // A date is never shortened.
        third.addCell({rightX, rD, deadlineText, 0, -1, deadline, rightBoxX, rightBoxWidth});

        // Rows grow where a label or value needed a further line.
        const int height1 = first.height(r0.height());
        const int height2 = second.height(std::max(r1.height(), r2.height()));
        const int labels3 = std::max({r3.height(), r4.height(), rD.height()});
        const int height3 = third.height(labels3);
        // What the rows take beyond one label line each; 0 when nothing had to be broken.
        const int growth = height1 - r0.height()
            + height2 - std::max(r1.height(), r2.height()) + height3 - labels3;
        if (growth > 0 && y + 3 * (HB + 2 * Q) + growth > bodyBottom && !emptyBody)
            return true;
        if (e.photosInList) {
            pendingThumbnails = e.getThumbnailsOfDefect(id);
            // Returning here leaves continued false, so the next page ignores these pending
            // thumbnails and starts the whole defect again, as nextRow has not moved.
            if (!pendingThumbnails.isEmpty() && !emptyBody
                && !e.thumbnailsFit(y + L + 3 * HB + growth, pendingThumbnails))
                return true;
        }
        // A defect too tall for the page gets this far only on an empty body. The flag is taken
        // back before the photo strip, which decides about its own clipping.
        e.m_clipToBody = emptyBody && y + 3 * (HB + 2 * Q) + growth > bodyBottom;
        const QRect* limit = e.m_clipToBody ? &e.m_bodyRect : nullptr;

        const int top2 = y + height1 + 2 * Q;
        const int top3 = top2 + height2 + 2 * Q;
        if (!countOnly) {
            PLVPrintCellRow::drawRows(painter,
                                      {{&first, y + Q, y, height1 + 2 * Q},
                                       {&second, top2 + Q, top2, height2 + 2 * Q},
                                       {&third, top3 + Q, top3, height3 + 2 * Q}},
                                      limit);
        }
        // Counted from the third box's top, not its text top, so the line height added below also
        // covers the box's two paddings: with Q 8 and L 100, 84 pixels stay free under the box.
        y = top3 + std::max(height3, deadlineHeight);
        e.m_clipToBody = false;

        if (e.photosInList && !pendingThumbnails.isEmpty()) {
            y += L;
            e.drawThumbnailStrip(painter, y, countOnly, pendingThumbnails);
            // nextRow stays on this defect while photos are left; continueThumbnails() moves it on
            // once the rest is drawn.
            if (!pendingThumbnails.isEmpty()) {
                continued = true;
                return true;
            }
        }
        y += L;
        ++nextRow;
    }
    return false;
}
