#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>

class QPainter;

// The frame of every printed page: up to three headlines, two project logos and the title at
// the top, three footer texts and the page-number line with the maker line at the bottom. Reads
// the project's texts and logos once (readProjectData), measures the frame at the start of each
// document painting (layoutPageHeader), which gives the page body, and draws it on each page.
// Lengths are device pixels of the printer. Owned by the print engine; GUI thread only.
class PLVPrintPageFrame
{
public:
    struct HeadlineEntry
    {
        QString text;
        int width = 0;
        int height = 0;
        int x = 0;
    };

    PLVPrintPageFrame();

    // Reads the plv row and the logos from the project connection; a failed query shows the
    // SQL error box and leaves the frame empty.
    void readProjectData();
    static QImage readImage(int imageId);

    // Measures the frame for a printable area of pageWidth x printableHeight at resolution
    // dots per inch; sets bodyTop, bodyBottom and bodyHeight.
    void layoutPageHeader(QPainter& painter, int pageWidth, int printableHeight, int resolution);
    int layoutHeadlines(QPainter& painter, const QFont& font);

    void drawHeadlines(QPainter& painter, int y) const;
    void drawLogo(QPainter& painter, const QImage& image, int align) const;
    void drawTitle(QPainter& painter) const;
    void drawFooter(QPainter& painter) const;
    void drawPageNumber(QPainter& painter, int currentPage, int pageCount) const;
    // The whole frame of one page, in the order of the page (headlines, logos, title, footer,
    // page number); the caller paints the body in between or after.
    void drawFrame(QPainter& painter, int currentPage, int pageCount) const;

    // Settings Logo/printLogosUnderHeader and Logo/LogoPrintHeight.
    static const char* const PrintLogosUnderHeaderKey;
    static const char* const LogoPrintHeightKey;

    QVector<HeadlineEntry> headlines;
    QStringList footers;
    // The stored pictures; each painting scales copies of these (logo1, logo2).
    QImage logo1Original;
    QImage logo2Original;
    QImage logo1;
    QImage logo2;
    int logo1Align = 0;
    int logo2Align = 0;
    QString title;
    bool printLogosUnderHeader = true;
    int logoPrintHeightMm = 25;

    QFont headerFont;
    QFont titleFont;
    QFont smallFont;
    QFont tinyFont;

    int pageWidth = 0;
    int printableHeight = 0;
    int logoHeight = 0;
    int headlineHeight = 0;
    int logoBlockHeight = 0;
    int titleHeight = 0;
    int titleGap = 0;
    int footerLineHeight = 0;
    int pageNumberLineHeight = 0;
    int bodyTop = 0;
    int bodyBottom = 0;
    int bodyHeight = 0;

private:
    static int probeHeight(QPainter& painter, const QFont& font);
};
