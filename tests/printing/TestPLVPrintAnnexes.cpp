/*
 * Writes defects, photos and plans into the database of a fixture project, has PLVPrintDefects
 * paint them into a PDF, and checks what can be read back from that file. A test inserts its rows
 * first, then calls print(), which hands the current rows to the engine and paints, and then looks
 * at the result through text() and imagesByPage(). In these tests the list fills page 1, so the
 * annexes begin on page 2, with photos before plans. The checks on image sizes depend on the
 * resolution and margins that print() sets.
 */
#include "PLVPrintDefects.h"
#include "PLVPrintingFixture.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTestRegistry.h"

#include <QBuffer>
#include <QPrinter>
#include <QSqlQuery>
#include <QTest>

// The photo and plan annexes read back from their PDFs: pages by orientation with the sizes
// of their photos, captions and numbering, empty places for photos that cannot be loaded, the
// plan pages with their markers and info lines, and the page count over list and annexes.
class TestPLVPrintAnnexes : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init() and cleanup() around every test function and around each row of a data
    // table, so each row of photosArePagedByOrientation() gets its own setUp().
    void init() { m_fixture.setUp(); }
    void cleanup() { m_fixture.tearDown(); }

    void photosArePagedByOrientation_data();
    void photosArePagedByOrientation();
    void captionTellsNumberCommentTitleDateAndCompany();
    void numberingStartsAtOneAtEveryPainting();
    void noPhotosNoAnnexPage();
    void photosThatCannotBeLoadedLeaveAnEmptyPlace();
    void portraitThatDoesNotDecodeInAPortraitPair();
    void thinPhotoKeepsOnePixel();
    void plansFollowInOrderOfFirstAppearance();
    void planWithoutPictureIsSkipped();
    void markerShowsItsStatusColour();
    void listAndBothAnnexesAreCountedOnTheFirstPage();

private:
    // Paints the given rows on a 600 dpi PDF; the page count.
    int print(const QString& pdf, int listKind, bool photosAsAnnex, bool plansAsAnnex,
              PLVPrintDefects* engine = nullptr);
    // The photos argument is only the count stored with the defect; it adds no photo rows. A test
    // can therefore let the stored count and the real number of photos differ. The day is a day of
    // March 2024.
    int addDefect(const QString& number, int day, int photos, const QVariant& planInfoId = {});
    // Returns the id of the new row, or -1 if the insert failed. The imageId need not belong to an
    // image row, which is how a missing picture is set up.
    int addPhotoRow(int defectId, int imageId, int pos, const QString& caption = QString(),
                    const QString& comment = QString(), const QString& date = QString());
    int addPlan(int planInfoId, const QImage& picture, const QString& name,
                const QString& index, const QString& date);
    static QImage picture(const QSize& size, const QColor& colour);
    QString text(const QString& pdf, int page);
    // The sizes "w h" of the images on each page.
    QMap<int, QStringList> imagesByPage(const QString& pdf);

    PLVPrintingFixture m_fixture;
};

// The fill is needed because a QImage made from a size starts with undefined pixels.
QImage TestPLVPrintAnnexes::picture(const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Takes the rows as they stand at the call, so defects must be inserted before it. Without an
// engine a fresh one is used for this painting; passing one lets a test paint several times with
// the same object.
int TestPLVPrintAnnexes::print(const QString& pdf, int listKind, bool photosAsAnnex,
                               bool plansAsAnnex, PLVPrintDefects* engine)
{
    const auto rows = m_fixture.allRows();
    // The helpers insert with plain SQL, which a Qt table model does not notice. Without the new
    // select() the plans and markers just added would be missing from these models. The status
    // model is not among them, so a test that changes a status has to reload it itself.
    for (PLVSqlTableModel* model : {m_fixture.project()->planInfoModel(),
                                    m_fixture.project()->markerModel(),
                                    m_fixture.project()->markerTextModel()}) {
        model->select();
        model->fetchAll();
    }
    PLVPrintDefects local(m_fixture.project(), nullptr);
    PLVPrintDefects* used = engine ? engine : &local;
    used->setDocument(rows, listKind, false, photosAsAnnex, plansAsAnnex);
    // With A4 and 15 mm at the left and right, 180 mm remain: 180 / 25.4 * 600 gives 4251 whole
    // pixels, the width the tests calculate with. A change of resolution or margins here also
    // changes those expectations.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(pdf);
    printer.setResolution(600);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(15, 10, 15, 10), QPageLayout::Millimeter);
    // The slot is called directly with this printer, so no preview window is involved. The printer
    // is destroyed when print() returns, and the tests open the PDF only after that.
    used->sl_PrintPreview(&printer);
    return used->pageCount();
}

int TestPLVPrintAnnexes::addDefect(const QString& number, int day, int photos,
                                   const QVariant& planInfoId)
{
    return m_fixture.addDefect({{"number", number}, {"creation_date", QDate(2024, 3, day)},
                                {"image_cnt", photos}, {"plan_info_id", planInfoId}});
}

int TestPLVPrintAnnexes::addPhotoRow(int defectId, int imageId, int pos, const QString& caption,
                                     const QString& comment, const QString& date)
{
    QSqlQuery query(PLVProject::database());
    query.prepare("INSERT INTO photo_info (caption, comment, date, defect_id, image_id, pos) "
                  "VALUES (:caption, :comment, :date, :defect, :image, :pos)");
    query.bindValue(":caption", caption);
    query.bindValue(":comment", comment);
    // An empty date is stored as NULL, not as an empty string.
    query.bindValue(":date", date.isEmpty() ? QVariant() : QVariant(date));
    query.bindValue(":defect", defectId);
    query.bindValue(":image", imageId);
    query.bindValue(":pos", pos);
    if (!query.exec())
        return -1;
    return query.lastInsertId().toInt();
}

// Adds a plan_info row under the id the caller chose, so that defects can name it in plan_info_id,
// and, if a picture is given, the plan row it points to. Returns that id, or -1 if an insert
// failed.
int TestPLVPrintAnnexes::addPlan(int planInfoId, const QImage& plan, const QString& name,
                                 const QString& index, const QString& date)
{
    int planId = 0;
    if (!plan.isNull()) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        // The buffer has to be open for writing before save() can put the JPEG into bytes, and
        // bytes has to be filled before it is bound below.
        buffer.open(QIODevice::WriteOnly);
        plan.save(&buffer, "JPEG", 90);
        QSqlQuery query(PLVProject::database());
        query.prepare("INSERT INTO plan (plan, plan_ct, plan_width, plan_height, thumbnail, "
                      "thumbnail_ct, thumbnail_width, thumbnail_height) VALUES (:b, 'image/jpeg', "
                      ":w, :h, :b2, 'image/jpeg', 10, 10)");
        query.bindValue(":b", bytes);
        // The full picture also serves as the thumbnail, although the row gives the thumbnail's
        // size as 10 x 10.
        query.bindValue(":b2", bytes);
        query.bindValue(":w", plan.width());
        query.bindValue(":h", plan.height());
        if (!query.exec())
            return -1;
        planId = query.lastInsertId().toInt();
    } else {
        // No plan row is added for this id, so the plan_info row exists but its picture cannot be
        // found.
        planId = 9999;
    }
    QSqlQuery query(PLVProject::database());
    query.prepare("INSERT INTO plan_info (id, plan_name, plan_index, date, plan_id, pos) VALUES "
                  "(:id, :name, :index, :date, :plan, 1)");
    query.bindValue(":id", planInfoId);
    query.bindValue(":name", name);
    query.bindValue(":index", index);
    query.bindValue(":date", date);
    query.bindValue(":plan", planId);
    return query.exec() ? planInfoId : -1;
}

QString TestPLVPrintAnnexes::text(const QString& pdf, int page)
{
    // Line by line as laid out, white space made single.
    return PLVPrintingFixture::pdfText(pdf, true, page).simplified();
}

QMap<int, QStringList> TestPLVPrintAnnexes::imagesByPage(const QString& pdf)
{
    // Only pages with at least one image get a key. Tests read with value(), which gives an empty
    // list for the other pages.
    QMap<int, QStringList> pages;
    for (const QString& image : PLVPrintingFixture::pdfImageSizes(pdf)) {
        // An entry consists of the page, the width and the height: "2 800 600" becomes "800 600"
        // under page 2.
        const QStringList fields = image.split(' ');
        pages[fields.at(0).toInt()] << fields.at(1) + ' ' + fields.at(2);
    }
    return pages;
}

void TestPLVPrintAnnexes::photosArePagedByOrientation_data()
{
    QTest::addColumn<QString>("orientations");
    QTest::addColumn<QList<int>>("imagesPerPage");
    // Annex pages (0 the first) whose portraits are cut to 3:4.
    QTest::addColumn<QList<int>>("gridPages");
    // In LLPPP the two landscapes fill annex page 0 and the three portraits annex page 1, which
    // are pages 2 and 3 of the PDF. The counts of a row add up to the length of its string. The
    // single portrait left over from PPPPP stands on annex page 1, which is not a grid page, so it
    // keeps its full height.
    QTest::newRow("L L P P P: layouts 2 and 13") << "LLPPP" << QList<int>{2, 3} << QList<int>{1};
    QTest::newRow("P L L: layouts 12 and 1") << "PLL" << QList<int>{2, 1} << QList<int>{};
    QTest::newRow("five portraits: layouts 15 and 10") << "PPPPP" << QList<int>{4, 1}
                                                        << QList<int>{0};
    QTest::newRow("L L L L: layouts 4 and 1") << "LLLL" << QList<int>{3, 1} << QList<int>{};
    QTest::newRow("L P P: layout 5") << "LPP" << QList<int>{3} << QList<int>{};
    QTest::newRow("P P L: layout 14") << "PPL" << QList<int>{3} << QList<int>{};
    QTest::newRow("L P L: layouts 3 and 1") << "LPL" << QList<int>{2, 1} << QList<int>{};
    QTest::newRow("two portraits: layout 11") << "PP" << QList<int>{2} << QList<int>{};
    QTest::newRow("a square is landscape") << "S" << QList<int>{1} << QList<int>{};
}

void TestPLVPrintAnnexes::photosArePagedByOrientation()
{
    QFETCH(QString, orientations);
    QFETCH(QList<int>, imagesPerPage);
    QFETCH(QList<int>, gridPages);
    const int defect = addDefect("0001", 1, orientations.size());
    int pos = 1;
    for (QChar kind : orientations) {
        // Portraits taller than 4:3, so that the grid layouts cut them.
        const QSize size = kind == 'L' ? QSize(800, 600) : kind == 'P' ? QSize(600, 900)
                                                                        : QSize(700, 700);
        // The position also sets the hue; five photos reach 250, within the 359 that fromHsv()
        // accepts.
        addPhotoRow(defect, m_fixture.addImage(picture(size, QColor::fromHsv(pos * 50, 200, 220))),
                    pos);
        ++pos;
    }
    const QString pdf = m_fixture.path("photos.pdf");
    QCOMPARE(print(pdf, PLVPrintDefects::ListCompact, true, false), 1 + imagesPerPage.size());
    const QMap<int, QStringList> pages = imagesByPage(pdf);
    // The compact list on page 1 carries no image, so every image found belongs to the annex.
    QCOMPARE(pages.value(1).size(), 0);
    // A4 at 600 dpi less 30 mm: 4251 pixels wide.
    const int width = 4251;
    // Annex page 0 is page 2 of the PDF, hence the offset of 2 in the lookups.
    for (int page = 0; page < imagesPerPage.size(); ++page) {
        const QStringList sizes = pages.value(page + 2);
        QCOMPARE(sizes.size(), imagesPerPage.at(page));
        QVERIFY(text(m_fixture.path("photos.pdf"), page + 2)
                    .contains(QString::fromUtf8("Mängelliste - Anhang Fotos")));
        for (const QString& size : sizes) {
            const int w = size.section(' ', 0, 0).toInt();
            const int h = size.section(' ', 1, 1).toInt();
            // Squares come into this branch too. With a width of 4251 the bounds are at most 2975
            // and more than 1062 pixels.
            if (w >= h) {
                // Landscapes: at most 70 % of the width.
                QVERIFY2(w <= int(0.7 * width) && w > width / 4, qPrintable(size));
            } else {
                // Portraits: at most half the width; in the grids cut to 3:4.
                QVERIFY2(w <= width / 2, qPrintable(size));
                // An uncut 600 x 900 photo gives 1.5 and a cut one about 1.333. The tolerance of
                // 0.02 absorbs the rounding to whole pixels and is still much smaller than the gap
                // between the two.
                const double expected = gridPages.contains(page) ? 4.0 / 3.0 : 1.5;
                QVERIFY2(qAbs(double(h) / w - expected) < 0.02, qPrintable(size));
            }
        }
    }
    // The square has to stay square and be wider than 2125 pixels. As the source has only 700,
    // this also shows that photos are scaled up to their place.
    if (orientations == "S") {
        const QString size = pages.value(2).first();
        QCOMPARE(size.section(' ', 0, 0), size.section(' ', 1, 1));
        QVERIFY(size.section(' ', 0, 0).toInt() > width / 2);
    }
}

void TestPLVPrintAnnexes::captionTellsNumberCommentTitleDateAndCompany()
{
    const int company = m_fixture.addCompany("Falkmer Bau", "Maurer");
    const int defect = m_fixture.addDefect({{"number", "0007"}, {"company_id", company},
                                            {"image_cnt", 2},
                                            {"creation_date", QDate(2024, 3, 1)}});
    addPhotoRow(defect, m_fixture.addImage(picture(QSize(800, 600), Qt::red)), 1, "Riss Nord",
                "Breite 2 mm", "2024-03-15");
    // With comment, title and date all empty, the labels for date and company are still printed,
    // but the one for the title is dropped; the count of "Fototitel" at the end checks this.
    addPhotoRow(defect, m_fixture.addImage(picture(QSize(800, 600), Qt::blue)), 2, "", "", "");
    const QString pdf = m_fixture.path("caption.pdf");
    QCOMPARE(print(pdf, PLVPrintDefects::ListCompact, true, false), 2);
    // text() reduces white space to single blanks, so a caption spread over several lines can be
    // compared as one string.
    const QString page = text(pdf, 2);
    for (const char* expected :
         {"Foto 1 von 2 zu Mangel 0007: Breite 2 mm Fototitel: Riss Nord Datum: Freitag, "
          "15.03.2024 Firma: Falkmer Bau",
          "Foto 2 von 2 zu Mangel 0007: Datum: Firma: Falkmer Bau"})
        QVERIFY2(page.contains(QString::fromUtf8(expected)), qPrintable(page));
    QCOMPARE(page.count("Fototitel"), 1);
}

void TestPLVPrintAnnexes::numberingStartsAtOneAtEveryPainting()
{
    // The stored count is printed as it stands, also when the album holds more photos.
    const int first = addDefect("0001", 1, 2);
    const int second = addDefect("0002", 2, 1);
    for (int pos = 1; pos <= 2; ++pos) {
        // The first defect's photos are inserted with position 2 before position 1, the second's
        // in rising order. The second defect has two photos but a stored count of 1, which leads
        // to "Foto 2 von 1" below.
        addPhotoRow(first, m_fixture.addImage(picture(QSize(800, 600), Qt::red)), 3 - pos);
        addPhotoRow(second, m_fixture.addImage(picture(QSize(800, 600), Qt::green)), pos);
    }
    // One engine paints both files. A photo number or page count carried over from the first
    // painting would show up in the second, where the same texts and the same 3 pages are
    // expected.
    PLVPrintDefects engine(m_fixture.project(), nullptr);
    for (const char* name : {"first.pdf", "again.pdf"}) {
        const QString pdf = m_fixture.path(name);
        // Four landscapes take two annex pages, three and one, which makes 3 pages with the list.
        QCOMPARE(print(pdf, PLVPrintDefects::ListCompact, true, false, &engine), 3);
        const QString annex = text(pdf, 2) + ' ' + text(pdf, 3);
        QCOMPARE(annex.count("Foto 1 von 2 zu Mangel 0001"), 1);
        QCOMPARE(annex.count("Foto 2 von 2 zu Mangel 0001"), 1);
        QCOMPARE(annex.count("Foto 1 von 1 zu Mangel 0002"), 1);
        QCOMPARE(annex.count("Foto 2 von 1 zu Mangel 0002"), 1);
        QVERIFY(annex.indexOf("Mangel 0001") < annex.indexOf("Mangel 0002"));
        QVERIFY(text(pdf, 3).contains("Seite 3/3"));
    }
}

void TestPLVPrintAnnexes::noPhotosNoAnnexPage()
{
    addDefect("0001", 1, 0);
    addDefect("0002", 2, 0);
    const QString pdf = m_fixture.path("none.pdf");
    // The photo annex is requested, yet without photos it must add neither a page nor anything to
    // the total in "Seite 1/1".
    QCOMPARE(print(pdf, PLVPrintDefects::ListDetailed, true, false), 1);
    QCOMPARE(PLVPrintingFixture::pdfPages(pdf), 1);
    QVERIFY(text(pdf, 1).contains("Seite 1/1"));
}

void TestPLVPrintAnnexes::photosThatCannotBeLoadedLeaveAnEmptyPlace()
{
    const int defect = addDefect("0001", 1, 5);
    // A picture row that is missing, bytes that do not decode, extreme proportions, one pixel.
    addPhotoRow(defect, 9999, 1, "fehlt");
    QVERIFY(m_fixture.exec("INSERT INTO image (id, image, image_ct, image_width, image_height, "
                           "thumbnail, thumbnail_ct, thumbnail_width, thumbnail_height) VALUES "
                           "(8888, x'00112233', 'image/jpeg', 0, 0, x'00', 'image/jpeg', 0, 0)"));
    addPhotoRow(defect, 8888, 2, "kaputt");
    addPhotoRow(defect, m_fixture.addImage(picture(QSize(4000, 10), Qt::red)), 3, "flach");
    addPhotoRow(defect, m_fixture.addImage(picture(QSize(10, 4000), Qt::red)), 4, "hoch");
    addPhotoRow(defect, m_fixture.addImage(picture(QSize(1, 1), Qt::red)), 5, "punkt");
    const QString pdf = m_fixture.path("broken.pdf");
    // The number of annex pages is left open here. It only has to agree with the PDF, and the
    // texts of all annex pages are joined before searching.
    const int pages = print(pdf, PLVPrintDefects::ListCompact, true, false);
    QCOMPARE(PLVPrintingFixture::pdfPages(pdf), pages);
    QVERIFY(pages >= 2);
    QString annex;
    for (int page = 2; page <= pages; ++page)
        annex += text(pdf, page) + ' ';
    // Photos that fail to load print no caption and use up no number: positions 3, 4 and 5 become
    // photos 1, 2 and 3, while the total stays at the stored 5.
    QVERIFY(!annex.contains("fehlt"));
    QVERIFY(!annex.contains("kaputt"));
    // The loaded photos are numbered from 1 in album order; the flat one's caption is cut to
    // its height beside it.
    QVERIFY2(annex.contains("Foto 1 von 5 zu Mangel 0001:"), qPrintable(annex));
    QVERIFY(annex.contains("Foto 2 von 5 zu Mangel 0001: Fototitel: hoch"));
    QVERIFY(annex.contains("Foto 3 von 5 zu Mangel 0001: Fototitel: punkt"));
    int images = 0;
    for (const QStringList& sizes : imagesByPage(pdf))
        images += sizes.size();
    // Five photo rows less the missing one and the undecodable one leave three images.
    QCOMPARE(images, 3);
}

void TestPLVPrintAnnexes::thinPhotoKeepsOnePixel()
{
    // Fitted into its place, a strip thinner than a pixel is still printed, one pixel across.
    const int defect = addDefect("0001", 1, 2);
    // At 2975 pixels across, for example, the 8000 x 1 strip would be only 0.37 pixels high.
    // Rounded down to 0 it would vanish, and the count of two images below would fail.
    addPhotoRow(defect, m_fixture.addImage(picture(QSize(8000, 1), Qt::red)), 1, "flach");
    addPhotoRow(defect, m_fixture.addImage(picture(QSize(1, 8000), Qt::red)), 2, "hoch");
    const QString pdf = m_fixture.path("thin.pdf");
    const int pages = print(pdf, PLVPrintDefects::ListCompact, true, false);
    QVERIFY(pages >= 2);
    QStringList sizes;
    for (const QStringList& onPage : imagesByPage(pdf))
        sizes += onPage;
    QCOMPARE(sizes.size(), 2);
}

void TestPLVPrintAnnexes::portraitThatDoesNotDecodeInAPortraitPair()
{
    // Stored sizes say portrait, the bytes do not decode: the pair's layout divides by the
    // loaded width, which is 0.
    const int defect = addDefect("0001", 1, 2);
    // Unlike the 0 x 0 row in photosThatCannotBeLoadedLeaveAnEmptyPlace(), this one claims 600 x
    // 900, so it is laid out as a portrait although nothing can be loaded.
    QVERIFY(m_fixture.exec("INSERT INTO image (id, image, image_ct, image_width, image_height, "
                           "thumbnail, thumbnail_ct, thumbnail_width, thumbnail_height) VALUES "
                           "(8888, x'00112233', 'image/jpeg', 600, 900, x'00', 'image/jpeg', 0, 0)"));
    addPhotoRow(defect, 8888, 1, "kaputt");
    addPhotoRow(defect, m_fixture.addImage(picture(QSize(600, 900), Qt::red)), 2, "heil");
    const QString pdf = m_fixture.path("pair.pdf");
    QCOMPARE(print(pdf, PLVPrintDefects::ListCompact, true, false), 2);
    // The good photo keeps the page to itself and is numbered 1, although it is second in the
    // album.
    QCOMPARE(imagesByPage(pdf).value(2).size(), 1);
    QVERIFY(text(pdf, 2).contains("Foto 1 von 2 zu Mangel 0001: Fototitel: heil"));
    QVERIFY(!text(pdf, 2).contains("kaputt"));
}

void TestPLVPrintAnnexes::plansFollowInOrderOfFirstAppearance()
{
    addPlan(801, picture(QSize(2000, 1000), Qt::white), "Grundriss EG", "B", "2024-03-15");
    addPlan(802, picture(QSize(600, 1600), Qt::white), "Schnitt", "", "");
    // Defect 0001 names plan 802, so "Schnitt" comes first although 801 was added before it.
    // Defect 0003 names 802 again without a second page, and -1 in defect 0004 matches no plan:
    // one list page and two plan pages make 3.
    addDefect("0001", 1, 0, 802);
    addDefect("0002", 2, 0, 801);
    addDefect("0003", 3, 0, 802);
    addDefect("0004", 4, 0, -1);
    const QString pdf = m_fixture.path("plans.pdf");
    QCOMPARE(print(pdf, PLVPrintDefects::ListCompact, false, true), 3);
    const QString first = text(pdf, 2);
    const QString second = text(pdf, 3);
    QVERIFY(first.contains(QString::fromUtf8("Mängelliste - Anhang Pläne")));
    // An empty index or date is printed as "-". A plan's date appears as stored, whereas photo
    // captions write it out with the weekday.
    QVERIFY2(first.contains("Plan: Schnitt Index: - Datum: -"), qPrintable(first));
    QVERIFY2(second.contains("Plan: Grundriss EG Index: B Datum: 2024-03-15"),
             qPrintable(second));
    QVERIFY(second.contains("Seite 3/3"));
    // The landscape plan fills the width: 4251 pixels at 600 dpi.
    const QMap<int, QStringList> images = imagesByPage(pdf);
    QCOMPARE(images.value(2).size(), 1);
    // The image inside the PDF keeps the plan's own pixels; the fitting to the page width happens
    // when it is drawn. Photos differ in this, as their images have the size of their place.
    QCOMPARE(images.value(3), QStringList{"2000 1000"});
}

void TestPLVPrintAnnexes::planWithoutPictureIsSkipped()
{
    addPlan(801, QImage(), "Ohne Bild", "A", "2024-03-15");
    addPlan(802, picture(QSize(1000, 800), Qt::white), "Mit Bild", "", "");
    addDefect("0001", 1, 0, 801);
    addDefect("0002", 2, 0, 802);
    const QString pdf = m_fixture.path("skipped.pdf");
    // The skipped plan must be missing from the total as well as from the pages, so page 1 already
    // says "Seite 1/2".
    QCOMPARE(print(pdf, PLVPrintDefects::ListCompact, false, true), 2);
    QCOMPARE(PLVPrintingFixture::pdfPages(pdf), 2);
    QVERIFY(text(pdf, 1).contains("Seite 1/2"));
    QVERIFY(text(pdf, 2).contains("Plan: Mit Bild"));
    QVERIFY(text(pdf, 2).contains("Seite 2/2"));
    QVERIFY(!text(pdf, 2).contains("Ohne Bild"));
}

void TestPLVPrintAnnexes::markerShowsItsStatusColour()
{
    QVERIFY(m_fixture.exec("UPDATE status SET color='#00ff00' WHERE id=1"));
    addPlan(801, picture(QSize(2000, 1000), Qt::white), "Grundriss", "", "");
    const int defect = addDefect("0001", 1, 0, 801);
    // The marker's own colours are yellow and black. Neither passes the pixel test below, yellow
    // because of its red and black for lack of green, so the green that is found does not come
    // from them.
    QVERIFY(m_fixture.exec(QStringLiteral(
        "INSERT INTO marker (type, pos_x, pos_y, scale_factor, rotation_angle, color1, color2, "
        "linewidth, transform_point_x, transform_point_y, plan_info_id, defect_id) VALUES "
        "(1, 1000, 500, 0.3, 0, '#ffff00', '#000000', 9, 0, 0, 801, %1)").arg(defect)));
    // print() does not reload the status model, so the colour changed by SQL has to be read in
    // here, after the update and before painting.
    m_fixture.project()->statusModel()->select();
    const QString pdf = m_fixture.path("marker.pdf");
    QCOMPARE(print(pdf, PLVPrintDefects::ListCompact, false, true), 2);
    // At 72 dpi one pixel is one point, so the x of a pixel can be compared directly with the
    // positions in points below.
    const QImage page = PLVPrintingFixture::pdfPageImage(pdf, 2, 72);
    QVERIFY(!page.isNull());
    int count = 0;
    double sumX = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // The limits leave room for edge pixels that are blended with their surroundings.
            if (c.green() > 200 && c.red() < 80 && c.blue() < 80) {
                ++count;
                sumX += x;
            }
        }
    }
    // This also keeps the division by count below from dividing by zero.
    QVERIFY(count > 3);
    // The plan fills the body's width from 15 mm: 2000 plan pixels over 510 points.
    const double planX = 42.5 + 1000 * 510.2 / 2000;
    const double markerWidth = 512 * 0.3 * 510.2 / 2000;
    QVERIFY2(sumX / count > planX && sumX / count < planX + markerWidth,
             qPrintable(QString::number(sumX / count)));
}

void TestPLVPrintAnnexes::listAndBothAnnexesAreCountedOnTheFirstPage()
{
    for (int i = 1; i <= 3; ++i) {
        addPlan(800 + i, picture(QSize(1000, 700), Qt::white), QStringLiteral("Plan %1").arg(i),
                "", "");
        const int defect = addDefect(QStringLiteral("000%1").arg(i), i, 1, 800 + i);
        addPhotoRow(defect, m_fixture.addImage(picture(QSize(800, 600), Qt::red)), 1);
    }
    const QString pdf = m_fixture.path("both.pdf");
    // One list page, one page shared by the three landscape photos of different defects, and three
    // plan pages make 5. Page 1 already prints this total, so it must be known before the annexes
    // are painted.
    QCOMPARE(print(pdf, PLVPrintDefects::ListDetailed, true, true), 5);
    QCOMPARE(PLVPrintingFixture::pdfPages(pdf), 5);
    QVERIFY(text(pdf, 1).contains("Seite 1/5"));
    QVERIFY(text(pdf, 2).contains("Anhang Fotos"));
    QVERIFY(text(pdf, 5).contains("Plan: Plan 3"));
    QVERIFY(text(pdf, 5).contains("Seite 5/5"));
}

PLV_REGISTER_TEST(TestPLVPrintAnnexes)
#include "TestPLVPrintAnnexes.moc"
