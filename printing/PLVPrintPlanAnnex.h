#pragma once

#include <QList>
#include <QString>

class QPainter;
class PLVPrintDefects;

// The plan annex of a defect list: one page per plan of the printed defects with the plan
// picture, the markers and marker texts of all its defects (built by the plan canvas, so they
// look as on screen), scaled to the page body, and one line with the plan's name, index and
// date. A plan whose picture does not load gets no page in either pass. Works on the print
// engine's page state and lives for one call; its scene and view never appear on screen.
// GUI thread only.
class PLVPrintPlanAnnex
{
public:
    explicit PLVPrintPlanAnnex(PLVPrintDefects& engine);

    // Number of plan pages; paints them unless countOnly.
    int paintPlanAnnex(QPainter& painter, const QList<int>& planInfoIds, bool countOnly);

private:
    void drawInfoLine(QPainter& painter, int x0, int planWidth, int baseline,
                      const QString values[3]);

    PLVPrintDefects& e;
};
