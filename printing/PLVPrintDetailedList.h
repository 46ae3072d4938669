#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QVector>

class QPainter;
class PLVPrintCellRow;
class PLVPrintDefects;

// One page of the detailed defect list: per defect a title line and six blocks (description,
// correction instruction, and four rows of bordered cells), optionally followed by the
// thumbnails of its photos. An entry may be split between pages at the border of two blocks;
// the engine's nextRow and nextField tell where a page begins. Works on the engine's page
// state and lives for one call. GUI thread only.
class PLVPrintDetailedList
{
public:
    explicit PLVPrintDetailedList(PLVPrintDefects& engine);

    // Lays out, and unless countOnly paints, one page; true when another list page follows.
    bool paintPage(QPainter& painter, int& nextRow, int& nextField, bool countOnly,
                   bool& continued, QVector<QImage>& pendingThumbnails);

private:
    // A description or correction instruction: label, first line beside it, rest below.
    struct TextBlock
    {
        int label = 0;
        QString firstLine;
        QString remainder;
        QRect remainderRect;
        int contentHeight = 0;
    };
    TextBlock layoutTextBlock(QPainter& painter, int label, const QString& text,
                              bool dropLeadingBreak) const;
    void drawTextBlock(QPainter& painter, int top, const TextBlock& block);
    bool runBlock(QPainter& painter, int field, int& y, bool countOnly);
    void paintTitle(QPainter& painter, int y, const QString& number);
    // Blocks 2 to 5: the cells of one row; the row is at least as high as its tallest label.
    int cellRowHeight(int field) const;
    void layoutCellRow(PLVPrintCellRow& cells, int field, bool countOnly) const;
    QString defectText(const char* field) const;
    QString planText() const;
    QString plainText(const QString& html) const;

    PLVPrintDefects& e;
    int m_defectId = 0;
    int m_defectRow = -1;
    QString m_number;
    QString m_company;
};
