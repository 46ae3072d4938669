#pragma once

#include <QImage>
#include <QVector>

class QPainter;
class PLVPrintDefects;

// One page of the compact defect list: per defect three rows of bordered cells (number and
// description; company and room; status, priority and the current deadline), optionally
// followed by the thumbnails of its photos. A defect is never split between pages; only its
// thumbnails may continue on the next one. Works on the print engine's page state and lives
// for one call. GUI thread only.
class PLVPrintCompactList
{
public:
    explicit PLVPrintCompactList(PLVPrintDefects& engine);

    // Lays out, and unless countOnly paints, one page; true when another list page follows.
    bool paintPage(QPainter& painter, int& nextRow, bool countOnly, bool& continued,
                   QVector<QImage>& pendingThumbnails);

private:
    PLVPrintDefects& e;
};
