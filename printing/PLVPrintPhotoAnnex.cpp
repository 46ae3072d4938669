/*
 * Turns the photos of the listed defects into annex pages. The album keeps ids and stored sizes by
 * list row, groupIntoPages derives pages and layouts from them, and one of two paint methods
 * loads, measures, places and draws the photos of a page. The album has to be collected before
 * paintPhotoAnnex counts or paints, since both work from it alone. Caption numbers come from a
 * counter shared by paintPhotoAnnex and getImage, so photos are loaded once and in sequence, even
 * for pages that are not printed. Measures come from the engine's page state and the painter's
 * current font.
 */
#include "PLVPrintPhotoAnnex.h"

#include "PLVHelper.h"
#include "PLVPicture.h"
#include "PLVPrintDefects.h"
#include "PLVPrintTextFitting.h"
#include "PLVPrintTexts.h"
#include "PLVProject.h"

#include <QPainter>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <cmath>

using Fit = PLVPrintTextFitting;
using Texts = PLVPrintTexts;

namespace {
// SQL errors of this class are shown under the engine's name, so a message naming PLVPrintDefects
// may come from here.
const QString kClass = QStringLiteral("PLVPrintDefects");
}

// Only a reference is kept: the engine has to outlive this object, and its page measures are read
// afresh for each page painted.
PLVPrintPhotoAnnex::PLVPrintPhotoAnnex(PLVPrintDefects& engine) : e(engine)
{
}

void PLVPrintPhotoAnnex::collectAnnexPhotos(const QList<QVector<QString>>& rows)
{
    // Every painting collects anew: a repeated preview must not add the photos twice.
    photoAlbum.clear();
    // The row index becomes the album's key. QMap iterates in key order, so the photos later come
    // out in list order.
    for (int i = 0; i < rows.size(); ++i) {
        // Column 5 holds the photo count, column 0 the defect id. For a column the row lacks,
        // value() gives an empty string, which reads as 0 and leaves the row out.
        if (rows.at(i).value(5).toInt() > 0)
            addPhotoInfo2Album(rows.at(i).value(0).toInt(), i);
    }
}

void PLVPrintPhotoAnnex::addPhotoInfo2Album(int defectId, int rowIndex)
{
    // A photo whose picture row is missing keeps its (empty) place; a defect's photos follow
    // their position in the photo list, then their id.
    static const QString statement = QStringLiteral(
        "SELECT photo_info.id AS piid, image.image_width, image.image_height FROM photo_info "
        "LEFT JOIN image ON image.id = photo_info.image_id "
        "WHERE photo_info.defect_id = :defectId ORDER BY photo_info.pos, photo_info.id");
    QSqlQuery query(PLVProject::database());
    query.prepare(statement);
    query.bindValue(QStringLiteral(":defectId"), defectId);
    QList<AlbumPhoto> photos;
    if (query.exec()) {
        // Without an image row, width and height are NULL and read as 0. As 0 >= 0, such a photo
        // is grouped as a landscape.
        while (query.next())
            photos << AlbumPhoto{query.value(0).toInt(), query.value(1).toInt(),
                                 query.value(2).toInt()};
    }
    PLVHelper::showSqlError(query.lastError(), kClass, QStringLiteral("addPhotoInfo2Album"),
                            __LINE__);
    // next() returns false on an error just as it does after the last row, so the error is tested
    // again: a list that broke off halfway is not stored. A defect without photos gets no entry,
    // so an empty album means there is no annex.
    if (query.lastError().type() == QSqlError::NoError && !photos.isEmpty())
        photoAlbum.insert(rowIndex, photos);
}

// Fills pages in sequence and never reorders: a photo that does not suit the open page starts the
// next one. With L for landscape and P for portrait the layouts are L 1, LL 2, LP 3, LLL 4, LPP 5,
// P 10, PP 11, PL 12, PPP 13, PPL 14 and PPPP 15. The sequence P P P L L gives layout 13 with
// three photos, then layout 2 with two.
QList<PLVPrintPhotoAnnex::Page> PLVPrintPhotoAnnex::groupIntoPages(
    const QList<AlbumPhoto>& photos)
{
    QList<Page> pages;
    int i = 0;
    const int n = photos.size();
    while (i < n) {
        Page page;
        page.photos << photos.at(i);
        page.layout = photos.at(i++).isLandscape() ? 1 : 10;
        if (i < n) {
            const bool landscape = photos.at(i).isLandscape();
            page.photos << photos.at(i++);
            if (page.layout == 1)
                page.layout = landscape ? 2 : 3;
            else
                page.layout = landscape ? 12 : 11;
        }
        // A third photo joins only a matching pair: LL takes another landscape, LP another
        // portrait, PP either kind. After PL the page is closed.
        if (i < n) {
            const bool landscape = photos.at(i).isLandscape();
            if ((page.layout == 2 && landscape) || (page.layout == 3 && !landscape)
                || page.layout == 11) {
                page.photos << photos.at(i++);
                page.layout = page.layout == 2 ? 4
                    : page.layout == 3         ? 5
                    : landscape                ? 14
                                               : 13;
            }
        }
        if (page.layout == 13 && i < n && !photos.at(i).isLandscape()) {
            page.photos << photos.at(i++);
            page.layout = 15;
        }
        pages << page;
    }
    return pages;
}

// Counting and painting group the same album in the same way, so both return the same number.
// Pages outside the printed range are included in it.
int PLVPrintPhotoAnnex::paintPhotoAnnex(QPainter& painter, bool countOnly)
{
    if (photoAlbum.isEmpty())
        return 0;
    QList<AlbumPhoto> sequence;
    // The defects run on without a page break between them, so one page can hold photos of several
    // defects.
    for (const QList<AlbumPhoto>& photos : qAsConst(photoAlbum))
        sequence += photos;
    // Counting needs only the stored sizes: nothing is loaded.
    const QList<Page> pages = groupIntoPages(sequence);
    if (countOnly)
        return pages.size();
    // Every painting numbers the photos of each defect from 1.
    annexPhotoDefectId = 0;
    // Without this reset a second painting could carry on from the first: an album with one defect
    // of three photos would start again at number 4.
    annexPhotoNumber = 0;
    for (const Page& page : pages) {
        if (!e.beginPage(painter)) {
            // A page outside the printed range still counts its photos for the numbers.
            for (const AlbumPhoto& photo : page.photos) {
                // Picture and caption are thrown away here; the call is made for its effect on the
                // counter. It has to decode the bytes all the same, because a photo that does not
                // decode is not counted.
                QImage image;
                QStringList captionParts;
                getImage(photo.photoInfoId, image, captionParts);
            }
            continue;
        }
        if (page.layout < 10)
            paintLandscapeFirstPhotoPage(painter, page.layout, page.photos);
        else
            paintPortraitFirstPhotoPage(painter, page.layout, page.photos);
    }
    return pages.size();
}

// A successful call also moves the counter on: up by one while the defect stays the same, back to
// 1 when it changes. Calling it twice for a photo would therefore shift the numbers after it. If
// the second of three photos does not decode, the other two are numbered 1 and 2.
bool PLVPrintPhotoAnnex::getImage(int photoInfoId, QImage& image, QStringList& captionParts)
{
    // The inner joins return nothing for a photo without its picture or defect row, though the
    // album may hold a place for it. The left join keeps photos of defects that have no company.
    static const QString statement = QStringLiteral(
        "SELECT photo_info.defect_id, photo_info.caption, photo_info.comment, photo_info.date, "
        "defect.number, defect.image_cnt, company.type AS ftype, company.firstname, "
        "company.lastname, company.company, company.street, company.plz, company.city, "
        "company.telephone, company.telefax, company.mobile, company.email, image.image "
        "FROM photo_info INNER JOIN image ON image.id = photo_info.image_id "
        "INNER JOIN defect ON photo_info.defect_id = defect.id "
        "LEFT JOIN company ON defect.company_id = company.id "
        "WHERE photo_info.id = :id");
    image = QImage();
    QSqlQuery query(PLVProject::database());
    query.prepare(statement);
    query.bindValue(QStringLiteral(":id"), photoInfoId);
    if (query.exec() && query.next()) {
        // Columns are read by position, so a change to the SELECT list has to be carried over to
        // these calls, the company loop and the picture in column 17.
        auto text = [&](int column) { return query.value(column).toString().trimmed(); };
        image.loadFromData(query.value(17).toByteArray());
        if (!image.isNull()) {
            const int defectId = query.value(0).toInt();
            if (defectId == annexPhotoDefectId) {
                ++annexPhotoNumber;
            } else {
                annexPhotoNumber = 1;
                annexPhotoDefectId = defectId;
            }
            // The names run parallel to columns 6 to 16: "type" is read from column 6, "email"
            // from column 16.
            static const char* const companyFields[] = {
                "type", "firstname", "lastname", "company", "street", "plz",
                "city", "telephone", "telefax", "mobile", "email"};
            QMap<QString, QString> company;
            for (int i = 0; i < 11; ++i)
                company.insert(QLatin1String(companyFields[i]), text(6 + i));
            const QString companyText = PLVHelper::companyOutputTextFromMap(company, true);
            const QString caption = text(1);
            // Missing parts go in as empty strings, so a loaded photo has its five entries in
            // fixed positions. The three values share one arg() call, so a percent sign in the
            // defect number is not taken for a placeholder. The total is the stored image_cnt, not
            // a count of the photos found.
            captionParts << Texts::text(Texts::PhotoCaption)
                                .arg(QString::number(annexPhotoNumber),
                                     QString::number(text(5).toInt()), text(4))
                         << text(2)
                         << (caption.isEmpty() ? QString()
                                               : Texts::text(Texts::PhotoTitle) + caption)
                         << Texts::text(Texts::PhotoDate).arg(Fit::dateTextWithWeekday(text(3)))
                         << (companyText.isEmpty()
                                 ? QString()
                                 : Texts::text(Texts::PhotoCompany) + companyText);
        }
    }
    PLVHelper::showSqlError(query.lastError(), kClass, QStringLiteral("getImage"), __LINE__);
    return !image.isNull();
}

// X is measured in the font the painter has at this moment, so the caption font has to be set
// before the call. Fractions are cut off: with W 1001 and B 20 a column is 490 wide, not 490.5.
PLVPrintPhotoAnnex::Geometry PLVPrintPhotoAnnex::geometry(QPainter& painter) const
{
    Geometry g;
    g.W = e.pageWidth;
    g.H = e.m_frame.bodyHeight;
    g.top = e.m_frame.bodyTop;
    g.bottom = e.m_frame.bodyBottom;
    g.L = e.lineHeight;
    g.Lh = e.halfLineHeight;
    g.h = e.halfProbeWidth;
    g.B = e.probeWidth;
    g.g = int(0.3 * g.L);
    g.gh = int(0.3 * g.Lh);
    g.X = Fit::textRect(painter, QStringLiteral("Xy")).height();
    g.landW = int(0.7 * (g.W - g.h));
    g.colW = int(std::floor((g.W - g.B) / 2.0));
    return g;
}

// Fills one slot per photo in page order, which is also the order the counter needs. A photo that
// fails to load keeps its slot with a null picture and no caption, so the fixed indexes used by
// the layouts stay valid.
QVector<PLVPrintPhotoAnnex::Slot> PLVPrintPhotoAnnex::loadPage(const QList<AlbumPhoto>& photos,
                                                               const QVector<bool>& twoPart)
{
    QVector<Slot> places(photos.size());
    for (int i = 0; i < photos.size(); ++i) {
        QStringList parts;
        Slot& slot = places[i];
        // value() gives false beyond the end of the flags, and surplus flags are not looked at, so
        // callers need not match the number of photos.
        slot.twoPart = twoPart.value(i);
        if (getImage(photos.at(i).photoInfoId, slot.source, parts))
            slot.caption = slot.twoPart ? Fit::joinAddressLines(parts) : Fit::joinLines(parts);
    }
    return places;
}

// Each call puts the rectangle back at the origin. It has to be moved to its place afterwards, and
// before a caption is positioned from it.
void PLVPrintPhotoAnnex::scaleInto(Slot& slot, int width, int height)
{
    // The size only; the picture is scaled when it is drawn. A picture that did not load
    // leaves an empty place.
    if (slot.source.isNull() || width <= 0 || height <= 0) {
        slot.imageRect = QRect(0, 0, 0, 0);
        return;
    }
    // A long thin photo keeps one pixel across rather than vanishing from the print.
    slot.imageRect = QRect(QPoint(0, 0),
                           PLVPicture::fittedSize(slot.source.size(), QSize(width, height)));
}

int PLVPrintPhotoAnnex::captionHeight(QPainter& painter, const QString& caption,
                                      int width) const
{
    if (caption.isEmpty() || width <= 0)
        return 0;
    // The two-part mark is a dollar sign at the start of the text or of a later line. It is taken
    // out so that it cannot cause a wrap in the measurement. In a caption without it indexOf gives
    // -1, and replace leaves the text as it is.
    QString shown = caption;
    if (shown.startsWith(QLatin1Char('$')))
        shown.remove(0, 1);
    else
        shown.replace(shown.indexOf(QStringLiteral("\n$")), 2, QStringLiteral("\n"));
    // Height 0 sets no limit: boundingRect returns the height the wrapped text needs in this
    // width.
    return painter.boundingRect(QRect(0, 0, width, 0), Fit::WrapFlags, shown).height();
}

// The photo has to stand at x 0 and at its final height on the page before this call, because the
// caption is aligned with its lower edge and takes the rest of the page width.
void PLVPrintPhotoAnnex::placeCaptionBeside(QPainter& painter, const Geometry& g,
                                            Slot& slot) const
{
    const QRect& photo = slot.imageRect;
    if (slot.caption.isEmpty() || photo.isEmpty())
        return;
    // With W 1000, h 10 and a photo 693 wide, the caption is 297 wide and runs from x 703 to 999.
    // Text taller than the photo gets only the photo's height.
    const int width = g.W - photo.width() - g.h;
    const int height = std::min(captionHeight(painter, slot.caption, width), photo.height());
    slot.captionRect =
        QRect(photo.right() + 1 + g.h, photo.bottom() + 1 - height, width, height);
}

// The landscape of the page has to be scaled first, as its height decides what is left for the
// pair. The pair occupies the slots first and first + 1.
void PLVPrintPhotoAnnex::layoutPortraitPair(QPainter& painter, const Geometry& g,
                                            QVector<Slot>& places, int first,
                                            int landscapeHeight, bool atBottom)
{
    // Both photos share one caption row, as high as the taller caption but at most five text
    // lines, so that their boxes are equally high.
    int rowCaption = 0;
    for (int i = first; i < first + 2; ++i) {
        Slot& slot = places[i];
        slot.measuredCaption = captionHeight(painter, slot.caption, g.colW);
        slot.captionCut = slot.measuredCaption > 5 * g.X;
        rowCaption = std::max(rowCaption, std::min(slot.measuredCaption, 5 * g.X));
    }
    const int boxHeight = g.H - 3 * g.g - landscapeHeight - rowCaption - g.gh;
    for (int i = first; i < first + 2; ++i) {
        Slot& slot = places[i];
        scaleInto(slot, g.colW, boxHeight);
        const int w = slot.imageRect.width();
        const int h = slot.imageRect.height();
        // A cut caption may use the height its photo leaves free. With a row of 50, a measured
        // caption of 80 and a photo 260 high in a box of 300, up to 90 is available and the
        // caption gets its full 80. The local name hides the method of the same name from here on.
        int captionHeight = rowCaption;
        if (slot.captionCut && h < boxHeight)
            captionHeight = std::min(slot.measuredCaption, rowCaption + boxHeight - h);
        const int x = i == first ? 0 : (atBottom ? g.W - w : g.W - w - 1);
        if (atBottom) {
            // This case is built upwards from the bottom edge. With bottom 1000, gh 3, a caption
            // of 50 and a photo 260 high, the caption starts at 948 and the photo at 685.
            const int captionTop = g.bottom - g.gh - captionHeight + 1;
            slot.imageRect.moveTo(x, captionTop - g.gh - h);
            slot.captionRect = QRect(x, captionTop, w, captionHeight);
        } else {
            slot.imageRect.moveTo(x, g.top);
            slot.captionRect = QRect(x, g.top + h + g.gh, w, captionHeight);
        }
    }
}

// Photo size and caption height depend on each other: a narrower photo wraps its caption into more
// lines, and a taller caption row leaves a smaller box. The method therefore repeats the
// measuring, at most three times, and moves the rectangles only after that.
void PLVPrintPhotoAnnex::layoutPortraitGrid(QPainter& painter, const Geometry& g,
                                            QVector<Slot>& places)
{
    // Cropping comes first because scaleInto fits the size the source has when it is called.
    for (Slot& slot : places)
        slot.source = Fit::cropToPortrait3x4(slot.source);
    const int n = places.size();
    const int cell = (g.H - g.gh - g.g) / 2;
    QVector<int> widths(n, g.colW);
    QVector<int> heights(n, 0);
    for (int attempt = 1; attempt <= 3; ++attempt) {
        for (int row = 0; row < n; row += 2) {
            // With three photos the second row has a single one, hence the limit to n.
            const int end = std::min(row + 2, n);
            int rowCaption = 0;
            for (int i = row; i < end; ++i) {
                places[i].measuredCaption = captionHeight(painter, places[i].caption, widths[i]);
                places[i].captionCut = places[i].measuredCaption > 5 * g.X;
                rowCaption = std::max(rowCaption, std::min(places[i].measuredCaption, 5 * g.X));
            }
            const int boxHeight = cell - rowCaption - g.gh;
            for (int i = row; i < end; ++i) {
                scaleInto(places[i], g.colW, boxHeight);
                heights[i] = rowCaption;
                if (places[i].captionCut && places[i].imageRect.height() < boxHeight)
                    heights[i] = std::min(places[i].measuredCaption,
                                          rowCaption + boxHeight - places[i].imageRect.height());
            }
        }
        // The result stands once no caption was measured wider than its photo turned out.
        bool wider = false;
        for (int i = 0; i < n; ++i)
            wider = wider || widths[i] > places[i].imageRect.width();
        if (!wider)
            break;
        // The captions take the photos' widths; after the third try without measuring again.
        for (int i = 0; i < n; ++i)
            widths[i] = places[i].imageRect.width();
    }
    for (int i = 0; i < n; ++i) {
        Slot& slot = places[i];
        const int w = slot.imageRect.width();
        const int h = slot.imageRect.height();
        const bool right = i % 2 == 1;
        // The first row hangs from the top of the body and the second stands on its bottom edge,
        // so spare height gathers between the rows.
        if (i < 2) {
            const int x = right ? g.W - w - 1 : 0;
            slot.imageRect.moveTo(x, g.top);
            slot.captionRect = QRect(x, g.top + h + g.gh, widths[i], heights[i]);
        } else {
            const int x = right ? g.W - w : 0;
            const int captionTop = g.bottom - heights[i] + 1;
            slot.imageRect.moveTo(x, captionTop - g.gh - h);
            slot.captionRect = QRect(x, captionTop, widths[i], heights[i]);
        }
    }
}

void PLVPrintPhotoAnnex::paintLandscapeFirstPhotoPage(QPainter& painter, int layout,
                                                      const QList<AlbumPhoto>& photos)
{
    // The smaller font is set before geometry() and the caption measuring, which both read it from
    // the painter.
    QFont font = e.textFont;
    font.setPointSizeF(font.pointSizeF() - 2);
    painter.setFont(font);
    const Geometry g = geometry(painter);
    QVector<Slot> places = loadPage(photos, {false, layout == 5, layout == 5});
    const int n = places.size();
    if (layout == 1 || layout == 2 || layout == 4) {
        // A page holds at least one photo, so n is not 0. With H 1000 and L 20, three photos get
        // boxes of 320.
        const int boxHeight = (g.H - (n - 1) * g.L) / n;
        int M = 0;
        for (Slot& slot : places) {
            scaleInto(slot, g.landW, boxHeight);
            M = std::max(M, slot.imageRect.height());
        }
        places[0].imageRect.moveTop(g.top);
        if (n == 2)
            places[1].imageRect.moveTop(g.bottom - 2 * g.L - M + 1);
        if (n == 3) {
            places[2].imageRect.moveTop(g.bottom - M + 1);
            // The middle photo is centred in the free height. With H 1000, top 0, L 20 and M 300
            // it starts at 350, which leaves 50 above and below it.
            places[1].imageRect.moveTop(g.top + M + g.L + (g.H - 3 * M - 2 * g.L) / 2);
        }
        for (Slot& slot : places)
            placeCaptionBeside(painter, g, slot);
    } else if (layout == 3) {
        // The landscape goes first because the portrait gets what it leaves. With H 1000 and L 20
        // its box is 470 high; if it needs only 400, the portrait may be 540 high.
        scaleInto(places[0], g.landW, (g.H - 3 * g.L) / 2);
        places[0].imageRect.moveTop(g.top);
        scaleInto(places[1], (g.W - g.h) / 2, g.H - 3 * g.L - places[0].imageRect.height());
        places[1].imageRect.moveTop(g.bottom - 2 * g.L - places[1].imageRect.height() + 1);
        for (Slot& slot : places)
            placeCaptionBeside(painter, g, slot);
    } else if (layout == 5) {
        scaleInto(places[0], g.landW, (g.H - g.g) / 2);
        places[0].imageRect.moveTop(g.top);
        placeCaptionBeside(painter, g, places[0]);
        layoutPortraitPair(painter, g, places, 1, places[0].imageRect.height(), true);
    }
    drawSlots(painter, places);
}

void PLVPrintPhotoAnnex::paintPortraitFirstPhotoPage(QPainter& painter, int layout,
                                                     const QList<AlbumPhoto>& photos)
{
    QFont font = e.textFont;
    font.setPointSizeF(font.pointSizeF() - 2);
    painter.setFont(font);
    const Geometry g = geometry(painter);
    const bool twoPart = layout >= 13;
    // In layout 14 the third photo is the landscape, whose caption stands beside it in one part.
    // The fourth flag matters only for layout 15.
    QVector<Slot> places = loadPage(photos, {twoPart, twoPart, twoPart && layout != 14, twoPart});
    if (layout == 10 || layout == 11) {
        const int c = (g.H - g.Lh - g.L) / 2;
        const int b = int(0.85 * (c - g.Lh));
        for (int i = 0; i < places.size(); ++i) {
            Slot& slot = places[i];
            // A photo that did not load has no size: no ratio, no division.
            const QSize size = slot.source.size();
            const double ratio = size.width() > 0 ? double(size.height()) / size.width() : 0.0;
            // Photos more slender than 1.34 get a higher box, so that their width stays about the
            // same. With b 403, a ratio of 2 gives a box of 601 and a width near 300, as b / 1.34
            // does.
            int boxHeight = ratio > 1.34 ? int(b * ratio / 1.34) : b;
            // A very narrow photo would ask for a box many pages high.
            boxHeight = std::min(boxHeight, g.H);
            scaleInto(slot, g.colW, boxHeight);
            const int w = slot.imageRect.width();
            slot.imageRect.moveTo(i == 0 ? 0 : g.W - w - 1, g.top);
            if (slot.caption.isEmpty() || slot.imageRect.isEmpty())
                continue;
            const int captionTop = slot.imageRect.bottom() + 1 + g.Lh;
            // The last limit keeps the caption inside the body. Below a photo as high as the body
            // it is negative; the caption rectangle then stays empty and drawSlots leaves the text
            // out.
            const int height = std::min({captionHeight(painter, slot.caption, w),
                                         g.H - 2 * g.Lh - b - g.L, g.bottom - captionTop + 1});
            if (height > 0)
                slot.captionRect = QRect(slot.imageRect.left(), captionTop, w, height);
        }
    } else if (layout == 12) {
        // The landscape is second on the page but is scaled first, since its height limits the
        // portrait above it.
        scaleInto(places[1], g.landW, (g.H - g.L) / 2);
        const int landscapeHeight = places[1].imageRect.height();
        scaleInto(places[0], (g.W - g.h) / 2, g.H - 3 * g.L - landscapeHeight);
        places[0].imageRect.moveTop(g.top);
        places[1].imageRect.moveTop(g.bottom - 2 * g.L - landscapeHeight + 1);
        for (Slot& slot : places)
            placeCaptionBeside(painter, g, slot);
    } else if (layout == 13 || layout == 15) {
        layoutPortraitGrid(painter, g, places);
    } else if (layout == 14) {
        scaleInto(places[2], g.landW, (g.H - g.g) / 2);
        places[2].imageRect.moveTop(g.bottom - places[2].imageRect.height() + 1);
        placeCaptionBeside(painter, g, places[2]);
        layoutPortraitPair(painter, g, places, 0, places[2].imageRect.height(), false);
    }
    drawSlots(painter, places);
}

void PLVPrintPhotoAnnex::drawSlots(QPainter& painter, QVector<Slot>& places)
{
    for (Slot& slot : places) {
        Fit::clipToPage(painter);
        if (!slot.source.isNull() && !slot.imageRect.isEmpty())
            painter.drawImage(slot.imageRect.topLeft(),
                              Fit::scaledToFit(slot.source, slot.imageRect.width(),
                                               slot.imageRect.height()));
        // Released with its page.
        slot.source = QImage();
        // This test comes after the release above, so a picture without a caption is freed as
        // well.
        if (slot.caption.isEmpty() || slot.captionRect.isEmpty())
            continue;
        if (slot.twoPart)
            Fit::drawTwoPartTextBlock(painter, slot.captionRect, slot.caption);
        else
            Fit::drawTextBlock(painter, slot.captionRect, slot.caption);
    }
}
