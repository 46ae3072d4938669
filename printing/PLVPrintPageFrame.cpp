/*
 * Measures and paints what surrounds the body of a printed page. The project's texts and logos are
 * read first, then layoutPageHeader turns them into heights and positions for one paper size and
 * resolution, and the draw methods only use those stored numbers. A layout must therefore precede
 * drawing and be repeated when the title, the paper or the resolution changes. Headlines and logos
 * are stacked in either order, and the height of the upper block includes the gap to the lower
 * one.
 */
#include "PLVPrintPageFrame.h"

#include "PLVConfig.h"
#include "PLVHelper.h"
#include "PLVPrintTextFitting.h"
#include "PLVPrintTexts.h"
#include "PLVProject.h"

#include <QPainter>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <algorithm>

using Fit = PLVPrintTextFitting;

const char* const PLVPrintPageFrame::PrintLogosUnderHeaderKey = "Logo/printLogosUnderHeader";
const char* const PLVPrintPageFrame::LogoPrintHeightKey = "Logo/LogoPrintHeight";

namespace {
// Sample with a capital and a descender; its height is taken as the height of one line in a font.
const QString kProbe = QStringLiteral("Xy");
}

// Three headlines and three footers exist from the start, so the indexes 0 to 2 are valid even
// when no project data was read. Fonts and logo settings are copied here, so later changes to them
// do not reach an existing frame.
PLVPrintPageFrame::PLVPrintPageFrame()
    : headlines(3), footers({QString(), QString(), QString()})
{
    const PLVConfig* config = PLVConfig::instance();
    headerFont = config->headerFont;
    titleFont = config->titleFont;
    smallFont = config->smallFont;
    tinyFont = config->tinyFont;
    QSettings settings;
    printLogosUnderHeader = settings.value(QLatin1String(PrintLogosUnderHeaderKey), true).toBool();
    logoPrintHeightMm = settings.value(QLatin1String(LogoPrintHeightKey), 25).toInt();
}

void PLVPrintPageFrame::readProjectData()
{
    footers = QStringList({QString(), QString(), QString()});
    QSqlQuery query(PLVProject::database());
    if (!query.exec(QStringLiteral("SELECT * FROM plv"))) {
        PLVHelper::showSqlError(query.lastError(), QStringLiteral("PLVPrintDefects"),
                                QStringLiteral("initPageInfo"), __LINE__);
        return;
    }
    if (!query.next())
        return;
    const QSqlRecord record = query.record();
    auto value = [&](const char* field) { return record.value(QLatin1String(field)); };
    const int logo1Id = value("logo_image_id").toInt();
    const int logo2Id = value("logo2_image_id").toInt();
    // drawLogo takes 2 as centre, 3 as right and other values as left. When both logos have the
    // same non-zero place, the second moves on below: 1 becomes 2, 2 becomes 3 and 3 becomes 1.
    logo1Align = value("logo_align").toInt();
    logo2Align = value("logo2_align").toInt();
    const char* const headlineFields[3] = {"headline_left", "headline_center", "headline_right"};
    const char* const footerFields[3] = {"footer_left", "footer_center", "footer_right"};
    for (int i = 0; i < 3; ++i) {
        headlines[i] = HeadlineEntry{value(headlineFields[i]).toString(), 0, 0, 0};
        footers[i] = value(footerFields[i]).toString();
    }
    // A NULL column also converts to 0, so it counts as no logo.
    if (logo1Id != 0)
        logo1Original = readImage(logo1Id);
    if (logo2Id != 0)
        logo2Original = readImage(logo2Id);
    // Two logos at one place: the second one moves on to the next place.
    if (logo2Align != 0 && logo2Align == logo1Align)
        logo2Align = logo2Align % 3 + 1;
    logo1 = logo1Original;
    logo2 = logo2Original;
}

// A failed query, a missing row, an empty blob and bytes that cannot be decoded all give a null
// image, which the layout and drawing code test for.
QImage PLVPrintPageFrame::readImage(int imageId)
{
    QImage image;
    QSqlQuery query(PLVProject::database());
    query.prepare(QStringLiteral("SELECT image FROM image WHERE id=:id"));
    query.bindValue(QStringLiteral(":id"), imageId);
    if (query.exec() && query.next()) {
        const QByteArray bytes = query.value(0).toByteArray();
        if (!bytes.isEmpty())
            image.loadFromData(bytes);
    }
    PLVHelper::showSqlError(query.lastError(), QStringLiteral("PLVPrintDefects"),
                            QStringLiteral("readImage"), __LINE__);
    return image;
}

// Leaves the font set on the painter; callers that go on measuring or drawing must set their own.
int PLVPrintPageFrame::probeHeight(QPainter& painter, const QFont& font)
{
    painter.setFont(font);
    return Fit::textRect(painter, kProbe).height();
}

// The centre is measured first and limited to a third of the page, then both sides share what it
// leaves. With a page of 4800, g of 120 and a centre 1000 wide, the centre starts at 1900 and each
// side gets up to 1840, which keeps 60 free on either side of the centre.
int PLVPrintPageFrame::layoutHeadlines(QPainter& painter, const QFont& font)
{
    painter.setFont(font);
    const int g = 2 * Fit::textRect(painter, kProbe).width();
    const int colWidth = (pageWidth - g) / 3;
    auto measure = [&](HeadlineEntry& entry, int width) {
        // The height of 0 does not limit the result: boundingRect returns the height the wrapped
        // text needs. A single long word can come out wider than the column, hence the clamp on
        // the width.
        const QRect r = painter.boundingRect(QRect(0, 0, width, 0), Fit::WrapFlags, entry.text);
        entry.width = std::min(r.width(), width);
        entry.height = r.height();
    };
    HeadlineEntry& centre = headlines[1];
    centre.width = centre.height = centre.x = 0;
    if (!centre.text.isEmpty()) {
        measure(centre, colWidth);
        centre.x = (pageWidth - centre.width) / 2;
    }
    const int sideWidth = (pageWidth - g - centre.width) / 2;
    for (int i : {0, 2}) {
        HeadlineEntry& entry = headlines[i];
        entry.width = entry.height = entry.x = 0;
        if (entry.text.isEmpty())
            continue;
        measure(entry, sideWidth);
        entry.x = i == 0 ? 0 : pageWidth - entry.width;
    }
    int height = 0;
    for (const HeadlineEntry& entry : qAsConst(headlines))
        height = std::max(height, entry.height);
    return height;
}

void PLVPrintPageFrame::layoutPageHeader(QPainter& painter, int width, int height,
                                         int resolution)
{
    pageWidth = width;
    printableHeight = height;
    // The factor is inches per millimetre: 25 mm at 600 dpi gives 590 pixels after truncation.
    logoHeight = int(logoPrintHeightMm * resolution * 0.03937007874015748);
    headlineHeight = layoutHeadlines(painter, headerFont);
    const bool hasLogo = !logo1Original.isNull() || !logo2Original.isNull();
    // The gap goes to the upper block, here the headlines, since drawLogo uses headlineHeight as
    // its top. A line height of 100 and headlines of 200 put the logos at 275.
    if (headlineHeight > 0 && hasLogo && printLogosUnderHeader)
        headlineHeight = int(0.75 * probeHeight(painter, headerFont) + headlineHeight);
    // Always from the stored pictures: scaling the scaled copies again would blur them and
    // lose their size when the preview paints at another resolution.
    auto scaled = [&](const QImage& original) {
        if (original.isNull() || pageWidth <= 0 || logoHeight <= 0)
            return QImage();
        return Fit::scaledToFit(original, pageWidth, logoHeight);
    };
    logo1 = scaled(logo1Original);
    logo2 = scaled(logo2Original);
    // The logos stand side by side, so the taller one decides.
    logoBlockHeight = std::max(logo1.isNull() ? 0 : logo1.height(),
                               logo2.isNull() ? 0 : logo2.height());
    // The opposite order: drawFrame starts the headlines at logoBlockHeight, so the gap is added
    // there.
    if (headlineHeight >= 1 && logoBlockHeight >= 1 && !printLogosUnderHeader)
        logoBlockHeight = int(0.75 * probeHeight(painter, headerFont) + logoBlockHeight);
    // A title takes two line heights, one of them as the gap above it; without a title both are 0.
    titleHeight = titleGap = title.isEmpty() ? 0 : probeHeight(painter, titleFont);
    footerLineHeight = probeHeight(painter, smallFont);
    pageNumberLineHeight = probeHeight(painter, tinyFont);
    // A quarter inch stays free above the body. At 600 dpi, logos of 590, headlines of 275 and a
    // title of 80 with its gap of 80 give 150 + 1025 = 1175.
    const int headerHeight =
        int(resolution * 0.25 + (logoBlockHeight + titleGap + headlineHeight + titleHeight));
    const int footerHeight = int(resolution * 0.025 + (pageNumberLineHeight + footerLineHeight));
    // From the printable area on every painting, never from the previous body.
    bodyHeight = printableHeight - (headerHeight + footerHeight);
    // Both limits are pixel rows inside the body. A header of 1175, a footer of 105 and a
    // printable height of 6600 give a body of 5320, from row 1174 to row 6493.
    bodyTop = headerHeight - 1;
    bodyBottom = bodyTop + bodyHeight - 1;
}

// Uses the rectangles from layoutHeadlines, so that must have measured with headerFont, the font
// set here.
void PLVPrintPageFrame::drawHeadlines(QPainter& painter, int y) const
{
    painter.setFont(headerFont);
    for (const HeadlineEntry& entry : headlines) {
        if (!entry.text.isEmpty())
            Fit::drawTextClipped(painter, QRect(entry.x, y, entry.width, entry.height),
                                 entry.text, Fit::WrapFlags);
    }
}

void PLVPrintPageFrame::drawLogo(QPainter& painter, const QImage& image, int align) const
{
    if (image.isNull())
        return;
    const int y = printLogosUnderHeader ? headlineHeight : 0;
    int x = 0;
    if (align == 2)
        x = (pageWidth - image.width()) / 2;
    else if (align == 3)
        x = pageWidth - image.width();
    const QRect target(x, y, image.width(), image.height());
    // Replaces any clip the caller had set, and stays on the painter after the return.
    painter.setClipRect(target, Qt::ReplaceClip);
    painter.drawImage(target, image);
}

void PLVPrintPageFrame::drawTitle(QPainter& painter) const
{
    if (title.isEmpty())
        return;
    painter.setFont(titleFont);
    // The sum is the same whichever of the two blocks is on top.
    const int y = headlineHeight + logoBlockHeight + titleGap;
    if (titleHeight > 0)
        Fit::drawTextLine(painter, QRect(0, y, Fit::textRect(painter, title).width(), titleHeight),
                          title);
}

void PLVPrintPageFrame::drawFooter(QPainter& painter) const
{
    painter.setFont(smallFont);
    QSize sizes[3];
    for (int i = 0; i < 3; ++i)
        sizes[i] = footers.at(i).isEmpty() ? QSize(-1, -1)
                                           : Fit::textRect(painter, footers.at(i)).size();
    const int xx = Fit::textRect(painter, QStringLiteral("XX")).width();
    const int cx = (pageWidth - sizes[1].width()) / 2;
    // Side texts end at least the width of "XX" before the centre text. With a page of 4800, a
    // centre of 1000 and an "XX" of 60, each side gets up to 1840. An empty text has width -1, and
    // a side left without room is skipped below.
    const int maxSide = cx - xx;
    sizes[0].setWidth(std::min(sizes[0].width(), maxSide));
    sizes[2].setWidth(std::min(sizes[2].width(), maxSide));
    const int y = printableHeight - pageNumberLineHeight - footerLineHeight;
    const int xs[3] = {0, cx, pageWidth - sizes[2].width()};
    for (int i = 0; i < 3; ++i) {
        if (footers.at(i).isEmpty() || sizes[i].width() <= 0)
            continue;
        Fit::drawTextLine(painter, QRect(xs[i], y, sizes[i].width(), footerLineHeight),
                          footers.at(i));
    }
}

void PLVPrintPageFrame::drawPageNumber(QPainter& painter, int currentPage, int pageCount) const
{
    painter.setFont(tinyFont);
    QString page = PLVPrintTexts::text(PLVPrintTexts::PagePattern);
    page.replace(QStringLiteral("${page.cur}"), QString::number(currentPage));
    page.replace(QStringLiteral("${page.count}"), QString::number(pageCount));
    const QString maker = PLVPrintTexts::text(PLVPrintTexts::MakerLine);
    const int xx = Fit::textRect(painter, QStringLiteral("XX")).width();
    const int pageTextWidth = Fit::textRect(painter, page).width();
    const int px = (pageWidth - pageTextWidth) / 2;
    // The maker line gives way to the centred page number: it ends the width of "XX" before it,
    // and is left out when nothing remains.
    const int makerWidth = std::min(Fit::textRect(painter, maker).width(), px - xx);
    const int y = printableHeight - pageNumberLineHeight;
    if (makerWidth > 0)
        Fit::drawTextLine(painter, QRect(0, y, makerWidth, pageNumberLineHeight), maker);
    Fit::drawTextLine(painter, QRect(px, y, pageTextWidth, pageNumberLineHeight), page);
}

// The painter's state is not saved or restored, so code that paints the body afterwards has to set
// its own font and clip.
void PLVPrintPageFrame::drawFrame(QPainter& painter, int currentPage, int pageCount) const
{
    drawHeadlines(painter, printLogosUnderHeader ? 0 : logoBlockHeight);
    drawLogo(painter, logo1, logo1Align);
    drawLogo(painter, logo2, logo2Align);
    drawTitle(painter);
    drawFooter(painter);
    drawPageNumber(painter, currentPage, pageCount);
}
