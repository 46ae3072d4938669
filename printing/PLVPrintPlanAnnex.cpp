/*
 * Prints a page for each listed plan whose picture loads and returns how many there are. For a
 * painted page it builds a temporary scene with picture and markers, scales it into the body above
 * a reserved strip, and then has drawInfoLine write name, index and date into that strip. Counting
 * runs through the same loop and stops before the page is begun, so both passes agree.
 */
#include "PLVPrintPlanAnnex.h"

#include "PLVPlanGraphicsScene.h"
#include "PLVPlanGraphicsView.h"
#include "PLVPrintDefects.h"
#include "PLVPrintTextFitting.h"
#include "PLVPrintTexts.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"

#include <QDate>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

using Fit = PLVPrintTextFitting;
using Texts = PLVPrintTexts;

namespace {
// As the plan view of the main window: markers sized by the plan's height.
const double MarkerScalePer600Pixels = 0.09;
const double MarkerLineWidth = 9.0;
}

PLVPrintPlanAnnex::PLVPrintPlanAnnex(PLVPrintDefects& engine) : e(engine)
{
}

int PLVPrintPlanAnnex::paintPlanAnnex(QPainter& painter, const QList<int>& planInfoIds,
                                      bool countOnly)
{
    PLVSqlTableModel* model = e.planInfoModel;
    if (!model)
        return 0;
    const QString none = Texts::text(Texts::Separator);
    const int labels[3] = {Texts::Plan, Texts::PlanIndex, Texts::PlanDate};
    int pages = 0;
    for (int planInfoId : planInfoIds) {
        // An id the model does not know gives a negative row; planId then stays 0, no picture is
        // fetched and the plan gets no page.
        const int row = model->rowForId(planInfoId);
        QString values[3];
        int planId = 0;
        if (row >= 0) {
            values[0] = model->value(row, QStringLiteral("plan_name")).toString();
            values[1] = model->value(row, QStringLiteral("plan_index")).toString();
            // The date as stored (ISO), not in the language's pattern: read past the model's
            // date text.
            const QVariant date = model->QSqlTableModel::data(
                model->cellIndexByField(row, QStringLiteral("date")), Qt::EditRole);
            values[2] = date.type() == QVariant::Date ? date.toDate().toString(Qt::ISODate)
                                                      : date.toString();
            planId = model->value(row, QStringLiteral("plan_id")).toInt();
        }
        for (QString& value : values) {
            if (value.isEmpty())
                value = none;
        }
        // A plan whose picture does not load gets no page, in both passes alike, so that the
        // page numbers stay right.
        const QPixmap picture = planId > 0 ? e.project->plan(planId) : QPixmap();
        if (picture.isNull())
            continue;
        // Counted before beginPage, so a page outside the printed range is still part of the
        // result. When only counting, the condition below ends before beginPage is called.
        ++pages;
        // Only painted pages need the plan laid out; one outside the printed range is skipped.
        if (countOnly || !e.beginPage(painter))
            continue;

        // The strip is as high as the tallest of the six texts, each measured in the font it is
        // drawn with.
        int infoHeight = 0;
        for (int i = 0; i < 3; ++i) {
            painter.setFont(e.textBoldFont);
            infoHeight = std::max(infoHeight,
                                  Fit::textRect(painter, Texts::text(labels[i])).height());
            painter.setFont(e.textFont);
            infoHeight = std::max(infoHeight, Fit::textRect(painter, values[i]).height());
        }

        // Declared before the view so that it is destroyed after it: the view holds a pointer to
        // this scene.
        PLVPlanGraphicsScene scene;
        scene.addPixmap(picture);
        // A picture 1200 pixels high gives a marker scale of 0.18.
        scene.setMarkerScale(picture.height() / 600.0 * MarkerScalePer600Pixels);
        scene.setLineWidth(MarkerLineWidth);
        PLVPlanGraphicsView view(nullptr);
        view.setPlanScene(&scene);
        view.project = e.project;
        view.planInfoId = planInfoId;
        view.loadMarkers();
        view.loadMarkerTexts();
        // Taken after the markers and their texts are loaded, so that those reaching beyond the
        // picture's edge are scaled in and not cut off.
        const QRectF source = scene.itemsBoundingRect();
        scene.setSceneRect(source);

        const int W = e.pageWidth;
        const int top = e.m_frame.bodyTop;
        // With a body of 1000, a line height of 20, a half line of 10 and a strip of 15, the plan
        // gets at most 965 and the baseline lies at 990, inside the body.
        const int availableHeight = e.m_frame.bodyHeight - e.lineHeight - infoHeight;
        const double sx = W / source.width();
        const double sy = availableHeight / source.height();
        double scale = sx;
        int x0 = 0;
        int planBottom = int(source.height() * sx + top);
        // The smaller scale wins. A source of 2000 x 1500 in 1000 x 600 gives 0.5 and 0.4, so the
        // plan is 800 wide and starts at 100. The centring has to go into x0 because render()
        // draws from the target's top left corner.
        if (sx > sy) {
            scale = sy;
            x0 = int((W - source.width() * sy) * 0.5);
            planBottom = int(source.height() * sy + top);
        }
        Fit::clipToPage(painter);
        scene.render(&painter, QRectF(x0, top, W, availableHeight), source, Qt::KeepAspectRatio);
        Fit::clipToPage(painter);
        drawInfoLine(painter, x0, int(source.width() * scale),
                     planBottom + e.halfLineHeight + infoHeight, values);
    }
    return pages;
}

// Starts the line at the plan's left edge if it fits the plan's width, centres it on the page if
// it fits only there, and otherwise starts at 0 and shortens name and index. The date is not
// shortened.
void PLVPrintPlanAnnex::drawInfoLine(QPainter& painter, int x0, int planWidth, int baseline,
                                     const QString values[3])
{
    const int W = e.pageWidth;
    const int h = e.halfProbeWidth;
    const int labels[3] = {Texts::Plan, Texts::PlanIndex, Texts::PlanDate};
    int labelWidths[3];
    int valueWidths[3];
    int total = 2 * h;
    for (int i = 0; i < 3; ++i) {
        painter.setFont(e.textBoldFont);
        labelWidths[i] = Fit::textRect(painter, Texts::text(labels[i])).width();
        painter.setFont(e.textFont);
        valueWidths[i] = Fit::textRect(painter, values[i]).width();
        total += labelWidths[i] + valueWidths[i];
    }
    const int gaps[3] = {h, e.probeWidth, 0};
    QString shown[3] = {values[0], values[1], values[2]};
    int x = 0;
    if (total <= planWidth) {
        x = x0;
    } else if (x0 != 0 && total <= W) {
        x = int((W - total) * 0.5);
    } else {
        // Four columns: the name may take two, the index one plus what the name left over.
        const int col = (W - 3 * h) / 4;
        painter.setFont(e.textFont);
        int slack = 0;
        // With W 1030 and h 10 a column is 250. A name label of 60 leaves the name 450; a name of
        // 300 passes 150 on, so an index label of 70 leaves the index 330.
        const int limits[2] = {2 * col - labelWidths[0] + h, 0};
        for (int i = 0; i < 2; ++i) {
            const int limit = i == 0 ? limits[0] : col + slack - labelWidths[1];
            if (valueWidths[i] > limit) {
                shown[i] = Fit::firstLineWithEllipsis(painter, std::max(limit, 0), values[i],
                                                      e.ellipsis, e.ellipsisRect.width());
                // The full limit counts as the width even if the shortened text is narrower, which
                // keeps the next label at its column.
                valueWidths[i] = limit;
                slack = 0;
            } else {
                slack = limit - valueWidths[i];
            }
        }
    }
    for (int i = 0; i < 3; ++i) {
        painter.setFont(e.textBoldFont);
        painter.drawText(QPoint(x, baseline), Texts::text(labels[i]));
        x += labelWidths[i];
        painter.setFont(e.textFont);
        painter.drawText(QPoint(x, baseline), shown[i]);
        x += valueWidths[i] + gaps[i];
    }
}
