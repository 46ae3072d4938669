/*
 * Prints small projects and judges the engine from outside, by the words, images, page rasters and
 * titles read back from the PDFs. The tests put defects into the fixture's database, take them as
 * rows and hand them to the engine through the fixture, through a dialog answered by a handler, or
 * with setDocument followed by a painting or a print job. The dialogs are modal, so whatever
 * answers them is arranged before print is called. The print job check, the submitter and TMPDIR
 * are process-wide; a test that replaces one puts it back. Several page counts are fixed
 * expectations of the present layout.
 */
#include "PLVFileOperations.h"
#include "PLVPdfOutputFile.h"
#include "PLVPrintDefects.h"
#include "PLVPrintSystem.h"
#include "PLVPrintingFixture.h"
#include "PLVProject.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"
#include "PLVTestSmallVolume.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <csignal>
#include <unistd.h>

#include <memory>

// The print engine, read back from the PDFs it writes: page counts and numbers, the three rows
// of a defect, the page frame with logos, thumbnails continuing, the PDF file's name and
// folder, and the preview.
class TestPLVPrintDefects : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every data row too. The tests count on it: they number their defects from 0001
    // again and expect exactly these in the printout.
    void init() { m_fixture.setUp(); }
    void cleanup() { m_fixture.tearDown(); }

    void pagesShowTheirNumberOfTheFinalCount_data();
    void pagesShowTheirNumberOfTheFinalCount();
    void fullAndEmptyDefectPrintTheirCells();
    void descriptionsStartAtOneXWhateverTheNumber();
    void marginsStayWhite();
    void frameShowsHeadlinesFootersAndLogos();
    void thumbnailsContinueOnTheNextPage();
    void photosOfSeveralDefectsInTheList_data();
    void photosOfSeveralDefectsInTheList();
    void headerTooTallForAnyDefectStillEnds();
    void repaintAtAnotherResolutionLaysOutTheSame();
    void logosAreScaledFromTheirPicturesAtEveryPainting();
    void pdfNameIsSuggestedFromTheProjectName_data();
    void pdfNameIsSuggestedFromTheProjectName();
    void pdfTargetSuffixAndReplacing_data();
    void pdfTargetSuffixAndReplacing();
    void pdfFolderIsRemembered();
    void unwritablePdfIsReportedAndNotOpened();
    void pdfThatDoesNotFitIsReportedAndKeepsTheOldOne_data();
    void pdfThatDoesNotFitIsReportedAndKeepsTheOldOne();
    void pdfUnderAnyNameTheFolderTakesIsWritten_data();
    void pdfUnderAnyNameTheFolderTakesIsWritten();
    void previewCountsThePagesOfThePdfAndFollowsLandscape();
    void previewOpensWithItsWholeToolBar();
    void cancelledPrintDialogPrintsNothing();
    void printDialogPrintsTheChosenPages_data();
    void printDialogPrintsTheChosenPages();
    void printJobThatDoesNotReachThePrinterIsReported_data();
    void printJobThatDoesNotReachThePrinterIsReported();
    void printJobProblemOfAFilePrinter();
    void printJobReachesThePrintSystemOnlyWhole_data();
    void printJobReachesThePrintSystemOnlyWhole();
    void printOfAKilledProgramIsRemovedAtTheNextStart();
    void documentIsNamedAfterTheProject_data();
    void documentIsNamedAfterTheProject();

private:
    void addNumberedDefects(int count);
    // Paints the current rows on a PDF printer of this resolution; the engine's page count.
    int paintOn(PLVPrintDefects& engine, const QString& path, int dpi);
    QString wordsOfPage(const QString& pdf, int page);
    // Prints through the print dialog, answered with the PDF file and page range; through the
    // preview's print button when viaPreview.
    void printThroughDialog(const QList<PLVPrintDefects::PrintRow>& rows, const QString& pdf,
                            int fromPage, int toPage, bool photosAsAnnex, bool viaPreview);
    static QString pdfTitle(const QString& pdf);

    PLVPrintingFixture m_fixture;
};

// The creation date moves on by a day with each defect, so sorting by number and sorting by date
// give the same order. The tests can then expect 0001, 0002, 0003 one after the other.
void TestPLVPrintDefects::addNumberedDefects(int count)
{
    for (int i = 1; i <= count; ++i)
        m_fixture.addDefect({{"number", QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'))},
                             {"description", QStringLiteral("Beschreibung %1").arg(i)},
                             {"creation_date", QDate(2026, 1, 1).addDays(i)}});
}

// Calls the slot that a preview would call with its printer, so no dialog is involved. The slot is
// given no rows; the engine must have received them through setDocument before.
int TestPLVPrintDefects::paintOn(PLVPrintDefects& engine, const QString& path, int dpi)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(path);
    printer.setResolution(dpi);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(15, 10, 15, 10), QPageLayout::Millimeter);
    engine.sl_PrintPreview(&printer);
    return engine.pageCount();
}

// Joins the words with one blank, in the order pdfWords gives them. Expected texts are therefore
// written with single blanks, however wide the gap on the paper is, and may run across a cell
// border, as in "Wort ... Firma:".
QString TestPLVPrintDefects::wordsOfPage(const QString& pdf, int page)
{
    QStringList words;
    for (const PLVPrintingFixture::Word& word : PLVPrintingFixture::pdfWords(pdf, page))
        words << word.text;
    return words.join(QLatin1Char(' '));
}

// The engine's print returns only when its dialogs are closed, so the answers are set up first. A
// range of 0 to 0 stands for all pages.
void TestPLVPrintDefects::printThroughDialog(const QList<PLVDefectSelection::PrintRow>& rows,
                                             const QString& pdf, int fromPage, int toPage,
                                             bool photosAsAnnex, bool viaPreview)
{
    m_fixture.reload();
    if (viaPreview) {
        plvWhenModalShown("QPrintPreviewDialog", [=](QWidget* preview) {
            // Arranged inside the preview's handler and before the trigger: triggering the action
            // opens the print dialog, and the call does not come back until that dialog has been
            // answered.
            PLVPrintingFixture::answerPrintDialog(pdf, fromPage, toPage);
            for (QAction* action : preview->findChildren<QAction*>()) {
                // The action is told apart by its English text alone; in a translated preview
                // nothing would match and no print would start.
                if (action->text() == QLatin1String("Print")) {
                    action->trigger();
                    break;
                }
            }
        });
    } else {
        PLVPrintingFixture::answerPrintDialog(pdf, fromPage, toPage);
    }
    PLVPrintDefects engine(m_fixture.project(), nullptr);
    engine.print(viaPreview ? PLVPrintDefects::OutputPreview : PLVPrintDefects::OutputPrinter,
                 rows, PLVPrintDefects::ListCompact, false, photosAsAnnex, false);
}

// The (?m) lets ^ and $ match at every line, as the title is one line among others in the info
// text. Without such a line the match fails and the result is empty.
QString TestPLVPrintDefects::pdfTitle(const QString& pdf)
{
    const QRegularExpression title(QStringLiteral("(?m)^Title:\\s*(.*)$"));
    return title.match(PLVPrintingFixture::pdfInfo(pdf)).captured(1).trimmed();
}

// The numbers belong to the height of the rows and the page frame: 30 defects run onto a second
// page and 40 onto a third. A change to either may shift these limits.
void TestPLVPrintDefects::pagesShowTheirNumberOfTheFinalCount_data()
{
    QTest::addColumn<int>("defects");
    QTest::addColumn<int>("pages");
    QTest::newRow("one defect") << 1 << 1;
    QTest::newRow("two pages") << 30 << 2;
    QTest::newRow("three pages") << 40 << 3;
}

void TestPLVPrintDefects::pagesShowTheirNumberOfTheFinalCount()
{
    QFETCH(int, defects);
    QFETCH(int, pages);
    addNumberedDefects(defects);
    const QString pdf = m_fixture.path(QStringLiteral("list.pdf"));
    m_fixture.printPdf(m_fixture.allRows(), pdf);
    QCOMPARE(PLVPrintingFixture::pdfPages(pdf), pages);
    // urls collects what the program asked to have opened: the finished PDF, once, under its
    // absolute path.
    QCOMPARE(m_fixture.urls.urls.size(), 1);
    QCOMPARE(m_fixture.urls.urls.first().toLocalFile(), QFileInfo(pdf).absoluteFilePath());

    // Every defect once, whole on one page, in order.
    int expected = 1;
    for (int page = 1; page <= pages; ++page) {
        const QString text = wordsOfPage(pdf, page);
        QVERIFY2(text.contains(QStringLiteral("Seite %1/%2").arg(page).arg(pages)),
                 qPrintable(text.right(80)));
        // Number, description and the label of the next row must follow each other within the text
        // of one page, so a defect torn by a page break does not match. "Mangel 0007: Beschreibung
        // 7 Firma: " captures 0007 and 7, and both read as 7.
        const QRegularExpression entry(
            QStringLiteral("Mangel (\\d{4}): Beschreibung (\\d+) Firma: "));
        auto it = entry.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            QCOMPARE(match.captured(1).toInt(), expected);
            QCOMPARE(match.captured(2).toInt(), expected);
            ++expected;
        }
    }
    // expected is one ahead of the last match, so 30 defects must leave it at 31. This notices
    // defects missing at the end, which the comparisons in the loop cannot.
    QCOMPARE(expected, defects + 1);
}

// Puts a well filled and a nearly empty defect on one page and cuts the text at the second
// heading, so that no value is credited to the wrong one.
void TestPLVPrintDefects::fullAndEmptyDefectPrintTheirCells()
{
    QVERIFY(m_fixture.exec(QStringLiteral("UPDATE status SET status='Offen' WHERE id=1")));
    const int company = m_fixture.addCompany(QStringLiteral("Falkmer & Söhne"),
                                             QStringLiteral("Architekt"));
    // The description is HTML here, while the printout is expected to show "Riss in der Wand":
    // tags gone, and the bold word joined to the rest.
    m_fixture.addDefect({{"number", "0001"},
                         {"description", "<html><body><p><b>Riss</b> in der Wand</p></body>"
                                         "</html>"},
                         {"company_id", company},
                         {"roomname", "Küche"},
                         {"priority", "Hoch"},
                         {"status_id", 1},
                         {"reduction", 1},
                         {"correction_date", QDate(2026, 3, 1)},
                         {"deadline_1", QDate(2026, 12, 24)},
                         {"creation_date", QDate(2026, 1, 1)}});
    // Status and plan are given here, unlike room and priority, which are left out. The printed
    // status must be "-" all the same.
    m_fixture.addDefect({{"number", "0002"},
                         {"status_id", 99},
                         {"plan_info_id", -1},
                         {"creation_date", QDate(2026, 1, 2)}});
    const QString pdf = m_fixture.path(QStringLiteral("cells.pdf"));
    m_fixture.printPdf(m_fixture.allRows(), pdf);
    const QString text = wordsOfPage(pdf, 1);
    const int second = text.indexOf(QStringLiteral("Mangel 0002"));
    // A missing heading gives -1 and one at the very start gives 0; either way there would be no
    // text of the first defect to look at.
    QVERIFY(second > 0);
    const QString full = text.left(second);
    const QString empty = text.mid(second);
    // The label of the last cell depends on the dates: a first deadline gives "1. Nachfrist:
    // 24.12.2026", while a defect without dates gives "Frist: -".
    for (const char* cell : {"Mangel 0001: Riss in der Wand Firma: Falkmer & Söhne,(Architekt)",
                             "Raum: Küche", "Status: Offen", "Priorität: Hoch",
                             "1. Nachfrist: 24.12.2026"})
        QVERIFY2(full.contains(QString::fromUtf8(cell)), qPrintable(full));
    for (const char* cell : {"Mangel 0002: Firma: -", "Raum: -", "Status: -", "Priorität: -",
                             "Frist: -"})
        QVERIFY2(empty.contains(QString::fromUtf8(cell)), qPrintable(empty));
    // The first defect has its reduction set to 1, and still this list must not mention it.
    QVERIFY(!text.contains(QStringLiteral("Minderung")));
}

// The numbers have one and four digits, yet the three descriptions must begin at the same x to
// within half a point, so the text may not simply follow the width of the number.
void TestPLVPrintDefects::descriptionsStartAtOneXWhateverTheNumber()
{
    const QString longText = QStringLiteral("Wort ").repeated(200).trimmed();
    m_fixture.addDefect({{"number", "0012"}, {"description", "Alpha"},
                         {"creation_date", QDate(2026, 1, 1)}});
    m_fixture.addDefect({{"number", "9999"}, {"description", "Beta"},
                         {"creation_date", QDate(2026, 1, 2)}});
    m_fixture.addDefect({{"number", "1"}, {"description", longText},
                         {"creation_date", QDate(2026, 1, 3)}});
    const QString pdf = m_fixture.path(QStringLiteral("x.pdf"));
    m_fixture.printPdf(m_fixture.allRows(), pdf);
    double alphaX = -1;
    double betaX = -1;
    // The long text repeats its word, so only the first hit counts. A word that was not printed
    // leaves its -1, which then fails against the x of the others.
    double wordX = -1;
    for (const PLVPrintingFixture::Word& word : PLVPrintingFixture::pdfWords(pdf, 1)) {
        if (word.text == QLatin1String("Alpha"))
            alphaX = word.box.left();
        else if (word.text == QLatin1String("Beta"))
            betaX = word.box.left();
        else if (word.text == QLatin1String("Wort") && wordX < 0)
            wordX = word.box.left();
    }
    QVERIFY(alphaX > 0);
    QVERIFY(qAbs(alphaX - betaX) < 0.5);
    QVERIFY(qAbs(alphaX - wordX) < 0.5);
    // The long description is cut to its first line with the ellipsis.
    const QString text = wordsOfPage(pdf, 1);
    // The ellipsis stands directly before the label of the next row, so no second line of the
    // description lies between them.
    QVERIFY2(text.contains(QStringLiteral("Wort ... Firma:")), qPrintable(text));
    // The text has 200 of these words; fewer than 60 on the page show that the rest was really
    // left out and not just moved.
    QVERIFY(text.count(QStringLiteral("Wort")) < 60);
}

void TestPLVPrintDefects::marginsStayWhite()
{
    addNumberedDefects(40);
    const QString pdf = m_fixture.path(QStringLiteral("margins.pdf"));
    m_fixture.printPdf(m_fixture.allRows(), pdf);
    // At 72 dpi: 15 mm left and right are 42 pixels, 10 mm top and bottom 28.
    const QImage page = PLVPrintingFixture::pdfPageImage(pdf, 1, 72);
    QVERIFY(!page.isNull());
    // Looks for a pixel darker than 250 of 255; the small allowance keeps faint smoothing at an
    // edge from counting as print. The rectangle must lie inside the image.
    auto whiteRect = [&](const QRect& rect) {
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (qGray(page.pixel(x, y)) < 250)
                    return false;
        return true;
    };
    // Each strip is one pixel narrower than its margin, 41 for 42 and 27 for 28, so a line that is
    // rounded onto the last pixel of the margin does no harm.
    QVERIFY(whiteRect(QRect(0, 0, 41, page.height())));
    QVERIFY(whiteRect(QRect(page.width() - 41, 0, 41, page.height())));
    QVERIFY(whiteRect(QRect(0, 0, page.width(), 27)));
    QVERIFY(whiteRect(QRect(0, page.height() - 27, page.width(), 27)));
    // The body is used: something is drawn just inside the left margin.
    QVERIFY(!whiteRect(QRect(43, 0, 10, page.height())));
}

void TestPLVPrintDefects::frameShowsHeadlinesFootersAndLogos()
{
    // Plain colours make the logos easy to find in the page raster. The pictures are twice as wide
    // as high, so a height of 590 pixels goes with a width of 1180.
    QImage red(1000, 500, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage blue(1000, 500, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    const int logo1 = m_fixture.addImage(red);
    const int logo2 = m_fixture.addImage(blue);
    QVERIFY(m_fixture.exec(QStringLiteral(
        "UPDATE plv SET headline_left='Links oben', headline_center='Mitte oben', "
        "headline_right='Rechts oben', footer_left='Fuss links', footer_center='Fuss mitte', "
        "footer_right='Fuss rechts', logo_image_id=%1, logo_align=2, logo2_image_id=%2, "
        "logo2_align=2 WHERE id=1").arg(logo1).arg(logo2)));
    addNumberedDefects(1);
    const QString pdf = m_fixture.path(QStringLiteral("frame.pdf"));
    m_fixture.printPdf(m_fixture.allRows(), pdf);

    const QString text = wordsOfPage(pdf, 1);
    for (const char* expected : {"Links oben", "Mitte oben", "Rechts oben", "Mängelliste",
                                 "Fuss links", "Fuss mitte", "Fuss rechts",
                                 "© Zorvane - Software", "Seite 1/1"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    // 25 mm at 600 dpi are 590 pixels; both logos are scaled from their pictures.
    QCOMPARE(PLVPrintingFixture::pdfImageSizes(pdf),
             QStringList({"1 1180 590", "1 1180 590"}));
    // Both asked for the centre: the second one moves to the right.
    const QImage page = PLVPrintingFixture::pdfPageImage(pdf, 1, 72);
    // The minima start at the right edge and the maximum at 0, so the first hit replaces them. A
    // logo that was not drawn keeps its start value and fails below.
    int redLeft = page.width(), blueLeft = page.width(), blueRight = 0;
    for (int y = 0; y < page.height() / 3; ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                redLeft = qMin(redLeft, x);
            if (c.blue() > 200 && c.red() < 60 && c.green() < 60) {
                blueLeft = qMin(blueLeft, x);
                blueRight = qMax(blueRight, x);
            }
        }
    }
    // A logo 50 mm wide is about 142 pixels at 72 dpi (50 / 25.4 * 72 = 141.7). On a page of 595
    // pixels its left edge is at 226 when centred. The blue one ends at the right margin, 43
    // pixels from the edge; 2 pixels are left for rounding.
    QVERIFY2(qAbs(redLeft - (page.width() - 142) / 2) <= 2, qPrintable(QString::number(redLeft)));
    QVERIFY2(qAbs(blueRight - (page.width() - 43)) <= 2, qPrintable(QString::number(blueRight)));
    QVERIFY(blueLeft > redLeft);
}

// Eight photos make two thumbnail rows of four, of which only one fits below the cells. The second
// row must go to page 2 without the defect's heading, and the next defect follows it there.
void TestPLVPrintDefects::thumbnailsContinueOnTheNextPage()
{
    // A tall logo leaves a body of about 3.5 inches: three rows and one thumbnail row.
    QImage tall(200, 1000, QImage::Format_RGB32);
    tall.fill(Qt::darkGreen);
    QVERIFY(m_fixture.exec(QStringLiteral("UPDATE plv SET logo_image_id=%1, logo_align=1 "
                                          "WHERE id=1").arg(m_fixture.addImage(tall))));
    QSettings().setValue(QStringLiteral("Logo/LogoPrintHeight"), 160);
    // The number of photos is a column of its own and is set by hand; it has to agree with the
    // loop below.
    const int withPhotos = m_fixture.addDefect(
        {{"number", "0001"}, {"creation_date", QDate(2026, 1, 1)}, {"image_cnt", 8}});
    // Odd positions are wide and even ones are tall, so the longer side is the width in one
    // thumbnail and the height in the next.
    for (int pos = 1; pos <= 8; ++pos)
        m_fixture.addPhoto(withPhotos, pos % 2 ? QSize(240, 180) : QSize(180, 240), pos);
    m_fixture.addDefect({{"number", "0002"}, {"creation_date", QDate(2026, 1, 2)}});
    const QString pdf = m_fixture.path(QStringLiteral("thumbs.pdf"));
    m_fixture.printPdf(m_fixture.allRows(), pdf, true);

    QCOMPARE(PLVPrintingFixture::pdfPages(pdf), 2);
    // Indexed by the page number itself, so entry 0 stays unused. The check for two pages just
    // above keeps the index within the array.
    int perPage[3] = {0, 0, 0};
    for (const QString& image : PLVPrintingFixture::pdfImageSizes(pdf)) {
        const QStringList fields = image.split(QLatin1Char(' '));
        // A thumbnail is recognised by 960 pixels on either side, since both shapes occur. The
        // logo has another size and is not counted.
        if (fields.at(2) == QLatin1String("960") || fields.at(1) == QLatin1String("960"))
            ++perPage[fields.at(0).toInt()];
    }
    QCOMPARE(perPage[1], 4);
    QCOMPARE(perPage[2], 4);
    QVERIFY(wordsOfPage(pdf, 1).contains(QStringLiteral("Mangel 0001")));
    QVERIFY(!wordsOfPage(pdf, 2).contains(QStringLiteral("Mangel 0001")));
    QVERIFY(wordsOfPage(pdf, 2).contains(QStringLiteral("Mangel 0002")));
}

// Two defects with one photo each stay on a page; nine with three photos each, 27 thumbnails, do
// not. Just "several" is asked for, so the exact number of pages may differ between the list
// kinds.
void TestPLVPrintDefects::photosOfSeveralDefectsInTheList_data()
{
    QTest::addColumn<int>("listKind");
    QTest::addColumn<int>("defects");
    QTest::addColumn<int>("photosEach");
    QTest::addColumn<bool>("severalPages");
    QTest::newRow("compact, one page") << int(PLVPrintDefects::ListCompact) << 2 << 1 << false;
    QTest::newRow("compact, across pages")
        << int(PLVPrintDefects::ListCompact) << 9 << 3 << true;
    QTest::newRow("detailed, one page") << int(PLVPrintDefects::ListDetailed) << 2 << 1 << false;
    QTest::newRow("detailed, across pages")
        << int(PLVPrintDefects::ListDetailed) << 9 << 3 << true;
}

void TestPLVPrintDefects::photosOfSeveralDefectsInTheList()
{
    // Every defect after the first asks whether its first thumbnail row still fits.
    QFETCH(int, listKind);
    QFETCH(int, defects);
    QFETCH(int, photosEach);
    QFETCH(bool, severalPages);
    for (int i = 1; i <= defects; ++i) {
        const int id = m_fixture.addDefect(
            {{"number", QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'))},
             {"creation_date", QDate(2026, 1, 1).addDays(i)},
             {"image_cnt", photosEach}});
        for (int pos = 1; pos <= photosEach; ++pos)
            m_fixture.addPhoto(id, pos % 2 ? QSize(240, 180) : QSize(180, 240), pos);
    }
    const auto rows = m_fixture.allRows();
    const QString pdf = m_fixture.path(QStringLiteral("photos.pdf"));
    m_fixture.printPdf(rows, pdf, true, listKind);
    const int pages = PLVPrintingFixture::pdfPages(pdf);
    QVERIFY2(severalPages ? pages > 1 : pages == 1, qPrintable(QString::number(pages)));

    // Each thumbnail once (1.6 inches at 600 dpi on its longer side), each defect once.
    int thumbnails = 0;
    for (const QString& image : PLVPrintingFixture::pdfImageSizes(pdf)) {
        const QStringList fields = image.split(QLatin1Char(' '));
        if (fields.at(1) == QLatin1String("960") || fields.at(2) == QLatin1String("960"))
            ++thumbnails;
    }
    // For nine defects with three photos this is 27. A row drawn both before and after a page
    // break would give more, a lost one fewer.
    QCOMPARE(thumbnails, defects * photosEach);
    // The blank after each page keeps its last word from growing together with the first word of
    // the next.
    QString text;
    for (int page = 1; page <= pages; ++page)
        text += wordsOfPage(pdf, page) + QLatin1Char(' ');
    // A heading must be there once even when the defect's photos go on over a page break.
    for (int i = 1; i <= defects; ++i)
        QCOMPARE(text.count(QStringLiteral("Mangel %1").arg(i, 4, 10, QLatin1Char('0'))), 1);

    // The preview has to reach the same number of pages as the file, thumbnails included.
    QCOMPARE(m_fixture.previewPages(rows, listKind, true), pages);
}

void TestPLVPrintDefects::headerTooTallForAnyDefectStillEnds()
{
    QImage tall(100, 1000, QImage::Format_RGB32);
    tall.fill(Qt::darkGreen);
    QVERIFY(m_fixture.exec(QStringLiteral("UPDATE plv SET logo_image_id=%1, logo_align=1 "
                                          "WHERE id=1").arg(m_fixture.addImage(tall))));
    QSettings().setValue(QStringLiteral("Logo/LogoPrintHeight"), 300);
    addNumberedDefects(3);
    const QString pdf = m_fixture.path(QStringLiteral("tall.pdf"));
    m_fixture.printPdf(m_fixture.allRows(), pdf);
    // The header leaves no room for even a single defect, yet each must be placed all the same:
    // three defects, three pages. An engine that only kept opening new pages until one fits would
    // never finish.
    QCOMPARE(PLVPrintingFixture::pdfPages(pdf), 3);
    QVERIFY(wordsOfPage(pdf, 3).contains(QStringLiteral("Seite 3/3")));
}

// An engine that painted at 150 dpi first must lay out at 600 dpi just like a new one that never
// saw another resolution. Measures kept from the first painting would show up as a different
// number of pages.
void TestPLVPrintDefects::repaintAtAnotherResolutionLaysOutTheSame()
{
    addNumberedDefects(70);
    const auto rows = m_fixture.allRows();
    PLVPrintDefects reused(m_fixture.project(), nullptr);
    reused.setDocument(rows, PLVPrintDefects::ListCompact, false, false, false);
    paintOn(reused, m_fixture.path(QStringLiteral("a.pdf")), 150);
    const int again = paintOn(reused, m_fixture.path(QStringLiteral("b.pdf")), 600);
    PLVPrintDefects fresh(m_fixture.project(), nullptr);
    fresh.setDocument(rows, PLVPrintDefects::ListCompact, false, false, false);
    const int first = paintOn(fresh, m_fixture.path(QStringLiteral("c.pdf")), 600);
    QCOMPARE(again, first);
    // Painting again with the same engine must start the count afresh and not add to the pages of
    // the painting before.
    QCOMPARE(paintOn(fresh, m_fixture.path(QStringLiteral("d.pdf")), 600), first);
    // The other comparisons use the engine's own count; this one makes sure that the file really
    // has that many pages.
    QCOMPARE(PLVPrintingFixture::pdfPages(m_fixture.path(QStringLiteral("b.pdf"))), first);
}

void TestPLVPrintDefects::logosAreScaledFromTheirPicturesAtEveryPainting()
{
    // One-pixel stripes: scaled down for a coarse painting and up again they would be grey.
    QImage stripes(1000, 500, QImage::Format_RGB32);
    // x / 2 puts two columns in each stripe: 0 and 1 are black, 2 and 3 white, 4 and 5 black
    // again.
    for (int x = 0; x < stripes.width(); ++x)
        for (int y = 0; y < stripes.height(); ++y)
            stripes.setPixel(x, y, (x / 2) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    QVERIFY(m_fixture.exec(QStringLiteral("UPDATE plv SET logo_image_id=%1, logo_align=1 "
                                          "WHERE id=1").arg(m_fixture.addImage(stripes))));
    addNumberedDefects(1);
    PLVPrintDefects engine(m_fixture.project(), nullptr);
    engine.setDocument(m_fixture.allRows(), PLVPrintDefects::ListCompact, false, false, false);
    // At 75 dpi a logo of 25 mm is only about 74 pixels high. If the engine kept that small
    // picture, the fine painting would have to enlarge it eightfold and the stripes would be lost.
    paintOn(engine, m_fixture.path(QStringLiteral("coarse.pdf")), 75);
    const QString fine = m_fixture.path(QStringLiteral("fine.pdf"));
    paintOn(engine, fine, 600);
    QCOMPARE(PLVPrintingFixture::pdfImageSizes(fine), QStringList({"1 1180 590"}));
    // pdfimages writes the pictures stored in the PDF as logo-000.png and so on, without drawing
    // the page. If the tool is not installed, the image loaded next is null and the size check
    // fails.
    QProcess::execute(QStringLiteral("pdfimages"),
                      {QStringLiteral("-png"), fine, m_fixture.path(QStringLiteral("logo"))});
    const QImage logo(m_fixture.path(QStringLiteral("logo-000.png")));
    QCOMPARE(logo.size(), QSize(1180, 590));
    // Forty pixels of one line are enough: enlarged from 1000 to 1180, a stripe is about 2.4
    // pixels wide, so some 17 stripes are crossed. Clear stripes come close to 0 and 255, blurred
    // ones stay near a middle grey.
    int darkest = 255;
    int lightest = 0;
    for (int x = 100; x < 140; ++x) {
        darkest = qMin(darkest, qGray(logo.pixel(x, 300)));
        lightest = qMax(lightest, qGray(logo.pixel(x, 300)));
    }
    QVERIFY2(lightest - darkest > 150, qPrintable(QStringLiteral("%1..%2").arg(darkest).arg(lightest)));
}

// Characters that common file systems refuse become underscores, one for one. The suggested name
// has two blanks after its hyphen, unlike the title of the document, which has one; both spellings
// are expected exactly.
void TestPLVPrintDefects::pdfNameIsSuggestedFromTheProjectName_data()
{
    QTest::addColumn<QString>("projectName");
    QTest::addColumn<QString>("suggested");
    QTest::newRow("plain") << "Neubau Halle" << "Neubau Halle -  Mängelliste.pdf";
    QTest::newRow("path characters") << "A/B\\C:D*E?F\"G<H>I|J"
                                     << "A_B_C_D_E_F_G_H_I_J -  Mängelliste.pdf";
}

void TestPLVPrintDefects::pdfNameIsSuggestedFromTheProjectName()
{
    QFETCH(QString, projectName);
    QFETCH(QString, suggested);
    // A single quote would end the SQL literal early, so it is doubled.
    QVERIFY(m_fixture.exec(QStringLiteral("UPDATE plv SET projectname='%1' WHERE id=1")
                               .arg(QString(projectName).replace("'", "''"))));
    addNumberedDefects(1);
    QString offered;
    QString folder;
    // Runs while print is waiting in the file dialog. It may write to the local variables by
    // reference because print returns only after the dialog is rejected.
    plvWhenModalShown([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        // This is the name field of Qt's own file dialog; a native dialog of the platform has no
        // such child.
        offered = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        folder = dialog->directory().absolutePath();
        dialog->reject();
    });
    const auto rows = m_fixture.allRows();
    PLVMessageBoxAnswerer boxes;
    PLVPrintDefects engine(m_fixture.project(), nullptr);
    engine.print(PLVPrintDefects::OutputPdf, rows, PLVPrintDefects::ListCompact, false, false,
                 false);
    QCOMPARE(offered, suggested);
    // The name shown in the dialog and the one from the static function must agree, so neither can
    // change alone.
    QCOMPARE(PLVPrintDefects::suggestedPdfFileName(projectName), suggested);
    QVERIFY(QFileInfo(folder).exists());
    // Cancelled: nothing written, opened or asked.
    QVERIFY(engine.pdfFilePath().isEmpty());
    QVERIFY(m_fixture.urls.urls.isEmpty());
    QCOMPARE(boxes.count(), 0);
}

// An empty answer means that no question may come up at all; an empty written means that the old
// file has to stay as it was.
void TestPLVPrintDefects::pdfTargetSuffixAndReplacing_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("written");

    QTest::newRow("suffix appended") << "liste" << false << "" << "liste.pdf";
    // The suffix is compared without regard to case, so "liste.PDF" is taken as it is. Another
    // suffix is not replaced: "liste.txt" becomes "liste.txt.pdf".
    QTest::newRow("upper-case suffix kept") << "liste.PDF" << false << "" << "liste.PDF";
    QTest::newRow("other suffix gets pdf") << "liste.txt" << false << "" << "liste.txt.pdf";
    QTest::newRow("appended name replaced after yes") << "liste" << true << "yes" << "liste.pdf";
    QTest::newRow("appended name kept after no") << "liste" << true << "no" << "";
    QTest::newRow("confirmed in the file dialog") << "liste.pdf" << true << "yes" << "liste.pdf";
}

void TestPLVPrintDefects::pdfTargetSuffixAndReplacing()
{
    QFETCH(QString, chosen);
    QFETCH(bool, existing);
    QFETCH(QString, answer);
    QFETCH(QString, written);
    addNumberedDefects(1);
    // The old file carries the finished name. For "liste" the clash thus arises only after the
    // suffix has been added, when the file dialog could not have seen it; for "liste.pdf" it
    // exists already in the dialog. Both cases come to one question.
    const QString target = m_fixture.path(QStringLiteral("liste.pdf"));
    if (existing) {
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    PLVMessageBoxAnswerer boxes(QMessageBox::Cancel);
    if (answer == QLatin1String("yes"))
        boxes.enqueue(QMessageBox::Yes);
    else if (answer == QLatin1String("no"))
        boxes.enqueue(QMessageBox::No);
    const auto rows = m_fixture.allRows();
    // After "no" the file dialog comes again; it is cancelled.
    QStringList answers = {m_fixture.path(chosen)};
    // The null string stands for cancelling the second dialog, which would otherwise find no
    // answer.
    if (answer == QLatin1String("no"))
        answers << QString();
    PLVPrintingFixture::answerFileDialogs(answers);
    PLVPrintDefects engine(m_fixture.project(), nullptr);
    engine.print(PLVPrintDefects::OutputPdf, rows, PLVPrintDefects::ListCompact, false, false,
                 false);

    QCOMPARE(boxes.count(), answer.isEmpty() ? 0 : 1);
    // After "no" the old content must be intact and nothing opened. The return keeps out the
    // checks that need a new file.
    if (written.isEmpty()) {
        QFile old(target);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
        QVERIFY(m_fixture.urls.urls.isEmpty());
        return;
    }
    const QString file = m_fixture.path(written);
    QCOMPARE(PLVPrintingFixture::pdfPages(file), 1);
    // The engine reports its path with the separators of the platform, while the URL below is
    // compared with forward slashes.
    QCOMPARE(engine.pdfFilePath(), QDir::toNativeSeparators(file));
    QCOMPARE(m_fixture.urls.urls.size(), 1);
    QCOMPARE(m_fixture.urls.urls.first().toLocalFile(), file);
}

// Checks both halves of remembering: the folder is in the settings after the first print, and a
// new engine, which knows nothing of that print, opens its dialog there.
void TestPLVPrintDefects::pdfFolderIsRemembered()
{
    addNumberedDefects(1);
    QDir(m_fixture.path(QString())).mkpath(QStringLiteral("out"));
    m_fixture.printPdf(m_fixture.allRows(), m_fixture.path(QStringLiteral("out/eins.pdf")));
    QCOMPARE(QSettings().value(QStringLiteral("FileDialogPaths/PDFPath")).toString(),
             m_fixture.path(QStringLiteral("out")));
    QString folder;
    plvWhenModalShown([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        folder = dialog->directory().absolutePath();
        dialog->reject();
    });
    PLVPrintDefects engine(m_fixture.project(), nullptr);
    engine.print(PLVPrintDefects::OutputPdf, m_fixture.allRows(), PLVPrintDefects::ListCompact,
                 false, false, false);
    QCOMPARE(folder, m_fixture.path(QStringLiteral("out")));
}

void TestPLVPrintDefects::unwritablePdfIsReportedAndNotOpened()
{
    if (geteuid() == 0)
        QSKIP("root writes into read-only folders");
    addNumberedDefects(1);
    const QString folder = m_fixture.path(QStringLiteral("readonly"));
    QVERIFY(QDir().mkpath(folder));
    // The folder can be entered and read but takes no new file, so the fault appears only when the
    // PDF is about to be written.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    PLVMessageBoxAnswerer boxes;
    m_fixture.printPdf(m_fixture.allRows(), folder + QStringLiteral("/liste.pdf"));
    // Given back before the first check, since a failing check leaves the function at once and the
    // folder would stay read-only for the clean-up.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.boxes().first().icon, QMessageBox::Critical);
    QVERIFY(boxes.boxes().first().text.contains(
        QDir::toNativeSeparators(folder + QStringLiteral("/liste.pdf"))));
    QVERIFY(m_fixture.urls.urls.isEmpty());
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/liste.pdf")));
}

void TestPLVPrintDefects::pdfThatDoesNotFitIsReportedAndKeepsTheOldOne_data()
{
    QTest::addColumn<bool>("oldPdf");
    QTest::addColumn<bool>("room");
    QTest::addColumn<bool>("viaPrintDialog"); // a file chosen in the print dialog
    QTest::newRow("full volume, new name") << false << false << false;
    QTest::newRow("full volume, over an old PDF") << true << false << false;
    QTest::newRow("room, over an old PDF") << true << true << false;
    QTest::newRow("print dialog, full volume, over an old file") << true << false << true;
    QTest::newRow("print dialog, room, over an old file") << true << true << true;
}

void TestPLVPrintDefects::pdfThatDoesNotFitIsReportedAndKeepsTheOldOne()
{
    QFETCH(bool, oldPdf);
    QFETCH(bool, room);
    QFETCH(bool, viaPrintDialog);
    // A volume of its own, 1 MB in size, can be really full without touching the disk of the
    // machine. Where it cannot be mounted the row is skipped.
    PLVTestSmallVolume volume(1024 * 1024);
    if (!volume.isMounted())
        QSKIP(qPrintable(volume.skipReason()));
    addNumberedDefects(3);
    const QString target = volume.filePath(QStringLiteral("liste.pdf"));
    // This need not be a readable PDF; it is only compared byte by byte after the failed print.
    const QByteArray old("%PDF-1.4 the list printed before");
    if (oldPdf) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), qint64(old.size()));
    }
    // A few KB left: far less than the list with its fonts.
    if (!room)
        QVERIFY(volume.fill(8192));
    PLVMessageBoxAnswerer boxes;
    // The file dialog asks before it takes an existing name.
    if (oldPdf && !viaPrintDialog)
        boxes.enqueue(QMessageBox::Yes);
    if (viaPrintDialog)
        printThroughDialog(m_fixture.allRows(), target, 0, 0, false, false);
    else
        m_fixture.printPdf(m_fixture.allRows(), target);
    // Only the PDF output is opened.
    const int opened = viaPrintDialog ? 0 : 1;
    // Only the PDF output asks before it replaces a file. A failed print over an old PDF thus
    // shows two boxes, the question and the error, while the print dialog's row shows the error
    // alone.
    const int asked = oldPdf && !viaPrintDialog ? 1 : 0;

    // The filler of the volume is taken out of the list. What remains is the printout under its
    // own name or a partial file under some other, which the exact comparisons below would reveal.
    QStringList left = QDir(volume.filePath(QString())).entryList(QDir::Files);
    left.removeOne(QStringLiteral("filler"));
    if (room) {
        QCOMPARE(boxes.count(), asked);
        QCOMPARE(PLVPrintingFixture::pdfPages(target), 1);
        QCOMPARE(m_fixture.urls.urls.size(), opened);
        QCOMPARE(left, QStringList{QStringLiteral("liste.pdf")});
        return;
    }
    // Reported, not opened; the old file as it was, and nothing cut under any name.
    QCOMPARE(boxes.count(), asked + 1);
    QCOMPARE(boxes.boxes().last().icon, QMessageBox::Critical);
    QVERIFY2(boxes.boxes().last().text.contains(QDir::toNativeSeparators(target))
                 && boxes.boxes().last().text.contains(
                     QStringLiteral("konnte nicht geschrieben werden")),
             qPrintable(boxes.summary()));
    QVERIFY(m_fixture.urls.urls.isEmpty());
    if (oldPdf) {
        QCOMPARE(left, QStringList{QStringLiteral("liste.pdf")});
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
    } else {
        QCOMPARE(left, QStringList());
    }
}

void TestPLVPrintDefects::pdfUnderAnyNameTheFolderTakesIsWritten_data()
{
    QTest::addColumn<int>("spare");      // the folder's name limit minus the name's bytes
    QTest::addColumn<QString>("fill");   // what the name is made of
    QTest::addColumn<bool>("viaPrintDialog");
    QTest::newRow("PDF output, 6 bytes below the limit") << 6 << "a" << false;
    QTest::newRow("PDF output, longest name") << 0 << "a" << false;
    QTest::newRow("PDF output, longest name of umlauts") << 0 << "ä" << false;
    QTest::newRow("print to file, longest name") << 0 << "a" << true;
}

void TestPLVPrintDefects::pdfUnderAnyNameTheFolderTakesIsWritten()
{
    QFETCH(int, spare);
    QFETCH(QString, fill);
    QFETCH(bool, viaPrintDialog);
    addNumberedDefects(1);
    const QString folder = m_fixture.path(QStringLiteral("lang"));
    QVERIFY(QDir().mkpath(folder));
    const int limit = PLVFileOperations::nameLimit(folder);
    // Keeps the lengths below positive: after the spare bytes and the suffix there must still be
    // room for a name.
    QVERIFY(limit > 40);
    QString name;
    // Lengths are in bytes, and the 4 are for ".pdf". With a limit of 255 and nothing spare, 251
    // bytes are to be filled: "ä" takes two in UTF-8, so 125 of them make 250.
    while (PLVFileOperations::nameLength(name + fill) <= limit - spare - 4)
        name += fill;
    // Fills the byte that a two-byte character cannot: in that example one "a" brings 250 to 251,
    // and the suffix brings the name to exactly 255.
    while (PLVFileOperations::nameLength(name) < limit - spare - 4)
        name += QLatin1Char('a');
    name += QStringLiteral(".pdf");
    const QString target = folder + QLatin1Char('/') + name;

    PLVMessageBoxAnswerer boxes;
    // The file dialog asks before it takes the name the second time.
    boxes.enqueue(QMessageBox::Yes);
    // The first round writes a new file, the second replaces it while a partial file from an
    // earlier print lies beside it.
    for (int round = 0; round < 2; ++round) {
        if (round == 1) {
            // What a list to this name left when it was killed goes with the next one.
            QFile leftover(PLVPdfOutputFile::partialPath(target));
            QVERIFY(leftover.open(QIODevice::WriteOnly));
            leftover.write("%PDF-1.4 cut");
        }
        if (viaPrintDialog)
            printThroughDialog(m_fixture.allRows(), target, 0, 0, false, false);
        else
            m_fixture.printPdf(m_fixture.allRows(), target);
        // The question comes only in the second round of the PDF output. In the row for the print
        // dialog the queued answer is left over and the count stays 0.
        QVERIFY2(boxes.count() == (round == 1 && !viaPrintDialog ? 1 : 0),
                 qPrintable(boxes.summary()));
        QCOMPARE(PLVPrintingFixture::pdfPages(target), 1);
        // Hidden files are listed as well, so a partial file whose name starts with a dot could
        // not go unnoticed.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }
}

void TestPLVPrintDefects::previewCountsThePagesOfThePdfAndFollowsLandscape()
{
    addNumberedDefects(45);
    const auto rows = m_fixture.allRows();
    const QString pdf = m_fixture.path(QStringLiteral("preview.pdf"));
    m_fixture.printPdf(rows, pdf);
    const int pdfPages = PLVPrintingFixture::pdfPages(pdf);

    int portrait = -1;
    int landscape = -1;
    int repainted = -1;
    // Works through three states of the open preview: as it opened, painted again, and turned to
    // landscape. The events are processed before a count is read so that posted work is done.
    plvWhenModalShown([&](QWidget* modal) {
        auto* preview = modal->findChild<QPrintPreviewWidget*>();
        QVERIFY(preview);
        portrait = preview->pageCount();
        preview->updatePreview();
        QCoreApplication::processEvents();
        repainted = preview->pageCount();
        preview->setLandscapeOrientation();
        QCoreApplication::processEvents();
        landscape = preview->pageCount();
        modal->close();
    });
    PLVPrintDefects engine(m_fixture.project(), nullptr);
    engine.print(PLVPrintDefects::OutputPreview, rows, PLVPrintDefects::ListCompact, false,
                 false, false);
    QCOMPARE(portrait, pdfPages);
    // A repaint must start over; pages added to the earlier ones would raise this count.
    QCOMPARE(repainted, portrait);
    // A landscape page is 210 mm high instead of 297, so the same 45 defects need more pages.
    QVERIFY2(landscape > portrait, qPrintable(QString::number(landscape)));
    // The one opened file is the PDF printed at the start; the preview adds none.
    QVERIFY(m_fixture.urls.urls.size() == 1);
}

// The preview opens wide enough for every button of its tool bar (none behind the extension
// button), and within the screen.
void TestPLVPrintDefects::previewOpensWithItsWholeToolBar()
{
    addNumberedDefects(2);
    // The start values are the failing ones: if the preview never comes, or has no tool bar, the
    // checks below fail instead of passing unnoticed.
    struct Seen
    {
        bool shown = false;
        bool extensionVisible = true;
        QSize size;
        QSize toolBarNeeds;
    };
    // Shared with the handler by value, so the record stays valid even if the handler is still
    // waiting when this function has returned.
    const auto seen = std::make_shared<Seen>();
    plvWhenModalShown(
        "QPrintPreviewDialog",
        [seen](QWidget* preview) {
            seen->shown = true;
            seen->size = preview->size();
            if (auto* toolBar = preview->findChild<QToolBar*>()) {
                seen->toolBarNeeds = toolBar->sizeHint();
                // Qt's internal name for the button that appears when a tool bar is too narrow. If
                // there is no such button, that counts as not visible.
                auto* extension = toolBar->findChild<QWidget*>("qt_toolbar_ext_button");
                seen->extensionVisible = extension && extension->isVisible();
            }
            preview->close();
        });
    PLVPrintDefects engine(m_fixture.project(), nullptr);
    engine.print(PLVPrintDefects::OutputPreview, m_fixture.allRows(),
                 PLVPrintDefects::ListCompact, false, false, false);
    QVERIFY(seen->shown);
    QVERIFY2(!seen->extensionVisible,
             qPrintable(QStringLiteral("%1 wide, the tool bar needs %2")
                            .arg(seen->size.width())
                            .arg(seen->toolBarNeeds.width())));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(seen->size.width() <= screen.width());
    QVERIFY(seen->size.height() <= screen.height());
}

void TestPLVPrintDefects::cancelledPrintDialogPrintsNothing()
{
    addNumberedDefects(2);
    QString shown;
    plvWhenModalShown([&](QWidget* modal) {
        // The class name is noted before the dialog is rejected; it proves that it was the print
        // dialog that came up and was cancelled.
        shown = QString::fromLatin1(modal->metaObject()->className());
        static_cast<QDialog*>(modal)->reject();
    });
    PLVMessageBoxAnswerer boxes;
    PLVPrintDefects engine(m_fixture.project(), nullptr);
    engine.print(PLVPrintDefects::OutputPrinter, m_fixture.allRows(),
                 PLVPrintDefects::ListCompact, false, false, false);
    QCOMPARE(shown, QStringLiteral("QPrintDialog"));
    // No page was counted, so the cancelled print did not get as far as laying out the list.
    QCOMPARE(engine.pageCount(), 0);
    QCOMPARE(boxes.count(), 0);
    QVERIFY(m_fixture.urls.urls.isEmpty());
}

// The ranges refer to the whole document, so a single printed sheet still says "Seite 2/3". The
// annex adds two pages to the three of the list, which is why its rows count up to 5. An end
// beyond the last page is cut: 3 to 9 prints page 3.
void TestPLVPrintDefects::printDialogPrintsTheChosenPages_data()
{
    QTest::addColumn<int>("fromPage");
    QTest::addColumn<int>("toPage");
    QTest::addColumn<bool>("photosAsAnnex");
    QTest::addColumn<bool>("viaPreview");
    QTest::addColumn<QStringList>("printed");

    // Forty defects fill three list pages; the first one's four landscape photos two annex
    // pages (three, then one).
    QTest::newRow("all pages") << 0 << 0 << false << false
                               << QStringList{"Seite 1/3", "Seite 2/3", "Seite 3/3"};
    QTest::newRow("second page only") << 2 << 2 << false << false << QStringList{"Seite 2/3"};
    QTest::newRow("first two") << 1 << 2 << false << false
                               << QStringList{"Seite 1/3", "Seite 2/3"};
    QTest::newRow("range past the end") << 3 << 9 << false << false
                                        << QStringList{"Seite 3/3"};
    QTest::newRow("from the preview") << 2 << 2 << false << true << QStringList{"Seite 2/3"};
    QTest::newRow("annex page numbers its photos on")
        << 5 << 5 << true << false << QStringList{"Seite 5/5"};
    QTest::newRow("list and first annex page")
        << 3 << 4 << true << false << QStringList{"Seite 3/5", "Seite 4/5"};
    QTest::newRow("range after the last page") << 4 << 5 << false << false << QStringList();
}

void TestPLVPrintDefects::printDialogPrintsTheChosenPages()
{
    QFETCH(int, fromPage);
    QFETCH(int, toPage);
    QFETCH(bool, photosAsAnnex);
    QFETCH(bool, viaPreview);
    QFETCH(QStringList, printed);
    addNumberedDefects(40);
    QVERIFY(m_fixture.exec(QStringLiteral("UPDATE defect SET image_cnt=4 WHERE number='0001'")));
    // The defects were added without keeping their ids, so the first value of the first row is
    // used as the id for the photos.
    const int first = m_fixture.allRows().first().value(0).toInt();
    for (int pos = 1; pos <= 4; ++pos)
        m_fixture.addPhoto(first, QSize(400, 300), pos);
    const QString pdf = m_fixture.path(QStringLiteral("range.pdf"));
    PLVMessageBoxAnswerer boxes;
    printThroughDialog(m_fixture.allRows(), pdf, fromPage, toPage, photosAsAnnex, viaPreview);

    if (printed.isEmpty()) {
        // Nothing is handed to the printer (no blank sheet); the user is told why.
        QVERIFY(!QFileInfo::exists(pdf));
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.boxes().first().icon, QMessageBox::Information);
        // The message names the last page there is, so the user can correct a range of 4 to 5.
        QVERIFY2(boxes.boxes().first().text.contains(QStringLiteral("(Seite 3)")),
                 qPrintable(boxes.boxes().first().text));
        return;
    }
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(PLVPrintingFixture::pdfPages(pdf), printed.size());
    for (int page = 1; page <= printed.size(); ++page) {
        const QString text = wordsOfPage(pdf, page);
        // page counts the sheets in the file, the list names the pages of the document: for the
        // range 3 to 4 the first sheet must carry "Seite 3/5".
        QVERIFY2(text.contains(printed.at(page - 1)), qPrintable(text.right(80)));
    }
    // Pages left out still count the photos of their defect.
    if (printed == QStringList{"Seite 5/5"}) {
        const QString text = wordsOfPage(pdf, 1);
        QVERIFY2(text.contains(QStringLiteral("Foto 4 von 4 zu Mangel 0001")), qPrintable(text));
    }
    if (printed.contains(QStringLiteral("Seite 4/5"))) {
        const QString text = wordsOfPage(pdf, 2);
        QVERIFY2(text.contains(QStringLiteral("Foto 1 von 4 zu Mangel 0001")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Foto 3 von 4 zu Mangel 0001")));
    }
}

void TestPLVPrintDefects::printJobThatDoesNotReachThePrinterIsReported_data()
{
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("viaPreview");
    QTest::newRow("printer refuses")
        << "Der Drucker \"PDF\" nimmt zurzeit keine Aufträge an." << false;
    QTest::newRow("printer takes the job") << "" << false;
    QTest::newRow("printer removed, printed from the preview")
        << "Der Drucker \"PDF\" ist nicht mehr vorhanden." << true;
}

void TestPLVPrintDefects::printJobThatDoesNotReachThePrinterIsReported()
{
    QFETCH(QString, reason);
    QFETCH(bool, viaPreview);
    addNumberedDefects(2);
    int checks = 0;
    bool ended = false;
    // Replaces the question to the print system for the whole process. The function refers to
    // local variables of this test, so it must not stay installed after the test ends.
    PLVPrintDefects::setPrintJobCheck([&](QPrinter*, bool painterEnded) {
        ++checks;
        ended = painterEnded;
        return reason;
    });
    PLVMessageBoxAnswerer boxes;
    const QString pdf = m_fixture.path(QStringLiteral("job.pdf"));
    printThroughDialog(m_fixture.allRows(), pdf, 0, 0, false, viaPreview);
    // Taken back before the first check, because a failing check would return and leave the
    // function behind with dead references.
    PLVPrintDefects::setPrintJobCheck(PLVPrintDefects::PrintJobCheck());

    // Asked once, for the print only (not for the preview's own pages).
    QCOMPARE(checks, 1);
    // The question comes after the painting has been finished; only then can it be known whether
    // the job went through.
    QVERIFY(ended);
    // The pages are complete in the rows with a refusal too: what fails there is the handing over,
    // not the painting.
    QCOMPARE(PLVPrintingFixture::pdfPages(pdf), 1);
    if (reason.isEmpty()) {
        QCOMPARE(boxes.count(), 0);
        return;
    }
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.boxes().first().icon, QMessageBox::Critical);
    QCOMPARE(boxes.boxes().first().title, QStringLiteral("Drucken"));
    QCOMPARE(boxes.boxes().first().text,
             QStringLiteral("Die Mängelliste konnte nicht an den Drucker übergeben werden.\n")
                 + reason);
}

void TestPLVPrintDefects::printJobProblemOfAFilePrinter()
{
    // A file printed through the dialog asks no print system; a painting that did not end
    // well is a fault of the printer.
    QPrinter file(QPrinter::HighResolution);
    file.setOutputFileName(m_fixture.path(QStringLiteral("file.pdf")));
    // An empty text means no problem. The method is static and takes the outcome of the painting
    // as an argument, so neither an engine nor a real print is needed.
    QCOMPARE(PLVPrintDefects::printJobProblem(&file, true), QString());
    QCOMPARE(PLVPrintDefects::printJobProblem(&file, false),
             QStringLiteral("Der Drucker meldet einen Fehler."));
}

using CupsOptions = QList<QPair<QByteArray, QByteArray>>;
// Lets QTest keep the list in a QVariant column. The macro takes one argument, and the comma
// inside the full type would split it, hence the alias.
Q_DECLARE_METATYPE(CupsOptions)

void TestPLVPrintDefects::printJobReachesThePrintSystemOnlyWhole_data()
{
    QTest::addColumn<bool>("fullTemporaryFolder");
    QTest::addColumn<int>("fromPage");
    QTest::addColumn<int>("toPage");
    QTest::addColumn<QString>("answer");       // the print system's: empty when it takes the job
    QTest::addColumn<QStringList>("received"); // the pages of the job that reaches it
    // Compared as a list of pairs, so the order counts as well. A chosen page is not among the
    // options: the job then holds that page only, and the print system has nothing left to select.
    QTest::addColumn<CupsOptions>("options");

    // Two copies, collated, both sides, grey, and an option of the dialog's own.
    const CupsOptions chosen = {{"media", "A4"},
                                {"copies", "2"},
                                {"Collate", "True"},
                                {"sides", "two-sided-long-edge"},
                                {"print-color-mode", "monochrome"},
                                {"job-priority", "80"}};
    // One page of three, as the queue's defaults have it.
    const CupsOptions page = {{"media", "A4"}, {"sides", "one-sided"},
                              {"print-color-mode", "color"}};
    const QStringList all = {"Seite 1/3", "Seite 2/3", "Seite 3/3"};
    QTest::newRow("room: the whole job") << false << 0 << 0 << "" << all << chosen;
    QTest::newRow("room: the chosen page") << false << 2 << 2 << "" << QStringList{"Seite 2/3"}
                                           << page;
    QTest::newRow("room, the print system refuses")
        << false << 0 << 0 << "Der Drucker \"PLV-Test\" nimmt zurzeit keine Aufträge an." << all
        << chosen;
    QTest::newRow("full temporary folder") << true << 0 << 0 << "" << QStringList() << chosen;
    QTest::newRow("full temporary folder, the chosen page")
        << true << 2 << 2 << "" << QStringList() << page;
}

void TestPLVPrintDefects::printJobReachesThePrintSystemOnlyWhole()
{
    QFETCH(bool, fullTemporaryFolder);
    QFETCH(int, fromPage);
    QFETCH(int, toPage);
    QFETCH(QString, answer);
    QFETCH(QStringList, received);
    QFETCH(CupsOptions, options);
    QVERIFY(m_fixture.exec(QStringLiteral("UPDATE plv SET projectname='Neubau Halle' WHERE id=1")));
    addNumberedDefects(40);
    const auto rows = m_fixture.allRows();

    // The temporary folder: a small volume with a few KB left, or an empty folder of its own.
    PLVTestSmallVolume volume(1024 * 1024);
    QString temporary = m_fixture.path(QStringLiteral("tmp"));
    if (fullTemporaryFolder) {
        if (!volume.isMounted())
            QSKIP(qPrintable(volume.skipReason()));
        QVERIFY(volume.fill(8192));
        temporary = volume.filePath(QString());
    } else {
        QVERIFY(QDir().mkpath(temporary));
    }
    // Switches TMPDIR and sets the earlier value again in its destructor, so a skipped row or a
    // failed check restores it too. The old value is read in the initialiser list, before the body
    // overwrites it.
    struct TemporaryFolder
    {
        explicit TemporaryFolder(const QString& path) : before(qgetenv("TMPDIR"))
        {
            qputenv("TMPDIR", QFile::encodeName(path));
        }
        ~TemporaryFolder() { qputenv("TMPDIR", before); }
        const QByteArray before;
    } temporaryFolder(temporary);
    // Makes sure that the switch took effect, since the rest means nothing with another folder.
    // Canonical paths are compared because the same folder may be written with a link or a final
    // slash.
    QCOMPARE(QDir(QDir::tempPath()).canonicalPath(), QDir(temporary).canonicalPath());

    // The stand-in for the print system keeps what reaches it.
    const QString copy = m_fixture.path(QStringLiteral("received.pdf"));
    QList<PLVPrintSystem::Job> jobs;
    // The file is copied during the call itself; the engine's own file is expected to be gone once
    // the job is over. The returned text plays the print system's reply.
    PLVPrintSystem::setSubmitter([&](const PLVPrintSystem::Job& job) {
        jobs << job;
        QFile::copy(job.filePath, copy);
        return answer;
    });
    PLVPrintJob::Settings settings;
    // CUPS writes an instance of a queue behind a slash. The whole name has to reach the job
    // unchanged.
    settings.printerName = QStringLiteral("PLV-Test/Entwurf");
    settings.pageLayout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 10, 15, 10), QPageLayout::Millimeter);
    if (fromPage > 0) {
        settings.printRange = QPrinter::PageRange;
        settings.fromPage = fromPage;
        settings.toPage = toPage;
    } else {
        settings.copies = 2;
        settings.duplex = QPrinter::DuplexLongSide;
        settings.colorMode = QPrinter::GrayScale;
        // Names and values follow each other in one flat list here; in the job they are expected
        // as the pair "job-priority" and "80".
        settings.cupsOptions = QStringList{"job-priority", "80"};
    }
    PLVMessageBoxAnswerer boxes;
    PLVPrintDefects engine(m_fixture.project(), nullptr);
    engine.setDocument(rows, PLVPrintDefects::ListCompact, false, false, false);
    // printJob gets only settings; the rows are those of the setDocument call before it.
    engine.printJob(settings);
    // Reset ahead of the checks, as the function holds references to jobs, copy and answer.
    PLVPrintSystem::setSubmitter(PLVPrintSystem::Submitter());

    // Nothing of the job is left in the temporary folder.
    QStringList left = QDir(temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    left.removeOne(QStringLiteral("filler"));
    QCOMPARE(left, QStringList());
    const QString failed =
        QStringLiteral("Die Mängelliste konnte nicht an den Drucker übergeben werden.\n");
    if (received.isEmpty()) {
        // A cut job never reaches the print system; the user is told why.
        QCOMPARE(jobs.size(), 0);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.boxes().first().icon, QMessageBox::Critical);
        QCOMPARE(boxes.boxes().first().title, QStringLiteral("Drucken"));
        QVERIFY2(boxes.boxes().first().text.startsWith(failed)
                     && boxes.boxes().first().text.contains(
                         QDir::toNativeSeparators(QDir::tempPath())),
                 qPrintable(boxes.summary()));
        return;
    }
    QCOMPARE(jobs.size(), 1);
    QCOMPARE(jobs.first().printerName, QStringLiteral("PLV-Test/Entwurf"));
    QCOMPARE(jobs.first().title, QStringLiteral("Neubau Halle - Mängelliste"));
    QCOMPARE(jobs.first().options, options);
    // The title travels in two places, with the job and inside the PDF, and both must name the
    // project.
    QCOMPARE(pdfTitle(copy), QStringLiteral("Neubau Halle - Mängelliste"));
    QCOMPARE(PLVPrintingFixture::pdfPages(copy), received.size());
    for (int page = 1; page <= received.size(); ++page)
        QVERIFY(wordsOfPage(copy, page).contains(received.at(page - 1)));
    if (answer.isEmpty()) {
        QCOMPARE(boxes.count(), 0);
    } else {
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.boxes().first().text, failed + answer);
    }
}

void TestPLVPrintDefects::printOfAKilledProgramIsRemovedAtTheNextStart()
{
    const QString temporary = m_fixture.path(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(temporary));
    const QByteArray before = qgetenv("TMPDIR");
    // Set before the helper is started, because a child process inherits the environment and its
    // job is to land in this folder.
    qputenv("TMPDIR", QFile::encodeName(temporary));
    // Puts the variable back on every way out of the test, failed checks included.
    struct RestoreTemporaryFolder
    {
        QByteArray before;
        ~RestoreTemporaryFolder() { qputenv("TMPDIR", before); }
    } restore{before};
    // A folder of that look that no instance of the program claimed stays.
    const QString stranger = temporary + QStringLiteral("/plv_job.fremd");
    QVERIFY(QDir().mkpath(stranger));

    // Another instance of the program in the middle of a print.
    QProcess program;
    // A real second process is needed, as it is going to be killed. It announces its job in a line
    // that starts with "printing ", followed by the path.
    program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/plv_projectfile_helper"),
                  {QStringLiteral("print")});
    QByteArray output;
    // Output may come in pieces, so reading goes on until a line is complete. The loop also ends
    // when nothing arrives for a minute or the program has gone, and the check after it then shows
    // what did come.
    while (!output.contains('\n') && program.waitForReadyRead(60000))
        output += program.readAllStandardOutput();
    QVERIFY2(output.startsWith("printing "), output.constData());
    // "printing " is nine characters long, blank included; trimmed() takes off the end of the
    // line.
    const QString job = QString::fromLocal8Bit(output.mid(9)).trimmed();
    // The job lies in a folder of its own inside the temporary one, so two steps up from the file
    // lead to the temporary folder.
    QCOMPARE(QFileInfo(QFileInfo(job).absolutePath()).absolutePath(),
             QFileInfo(temporary).absoluteFilePath());
    QVERIFY(QFileInfo::exists(job));

    // Its print is not a leftover while it runs.
    QCOMPARE(PLVPrintJob::removeLeftovers(), 0);
    QVERIFY(QFileInfo::exists(job));

    // SIGKILL cannot be caught, so the helper has no chance to tidy up. Only after it has ended
    // can its job count as left behind, hence the wait before the next look.
    QCOMPARE(::kill(pid_t(program.processId()), SIGKILL), 0);
    QVERIFY(program.waitForFinished(30000));
    QVERIFY(QFileInfo::exists(job));
    QCOMPARE(PLVPrintJob::removeLeftovers(), 1);
    // The pattern fits both the removed folder and the unclaimed one, so the list shows in one
    // step that the first is gone and the second was left alone.
    QCOMPARE(QDir(temporary).entryList({QStringLiteral("plv_job.*")},
                                       QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QFileInfo(stranger).fileName()});
}

// Every way of output has to give the same title. Without a project name the title is the list's
// name alone, with no hyphen before it.
void TestPLVPrintDefects::documentIsNamedAfterTheProject_data()
{
    QTest::addColumn<QString>("projectName");
    QTest::addColumn<int>("output");
    QTest::addColumn<QString>("title");
    QTest::newRow("PDF file") << "Neubau Halle" << int(PLVPrintDefects::OutputPdf)
                              << "Neubau Halle - Mängelliste";
    QTest::newRow("printer") << "Neubau Halle" << int(PLVPrintDefects::OutputPrinter)
                             << "Neubau Halle - Mängelliste";
    QTest::newRow("printed from the preview") << "Neubau Halle"
                                              << int(PLVPrintDefects::OutputPreview)
                                              << "Neubau Halle - Mängelliste";
    QTest::newRow("project without name") << "" << int(PLVPrintDefects::OutputPrinter)
                                          << "Mängelliste";
}

void TestPLVPrintDefects::documentIsNamedAfterTheProject()
{
    QFETCH(QString, projectName);
    QFETCH(int, output);
    QFETCH(QString, title);
    QVERIFY(m_fixture.exec(
        QStringLiteral("UPDATE plv SET projectname='%1' WHERE id=1").arg(projectName)));
    addNumberedDefects(1);
    const QString pdf = m_fixture.path(QStringLiteral("named.pdf"));
    // Only the PDF output goes through the fixture; printer and preview both end in the print
    // dialog, which writes to the same file, so one check serves all rows.
    if (output == PLVPrintDefects::OutputPdf)
        m_fixture.printPdf(m_fixture.allRows(), pdf);
    else
        printThroughDialog(m_fixture.allRows(), pdf, 0, 0, false,
                           output == PLVPrintDefects::OutputPreview);
    QCOMPARE(pdfTitle(pdf), title);
}

PLV_REGISTER_TEST(TestPLVPrintDefects)
#include "TestPLVPrintDefects.moc"
