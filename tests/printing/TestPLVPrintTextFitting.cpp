/*
 * Checks the print texts and the wrapping, shortening, address joining, date, cropping and block
 * drawing functions. Qt Test runs init before and cleanup after every data row, so m_painter is
 * open with one 20 pixel font whenever a test measures. Expected widths are given as sample texts,
 * which keeps the rows independent of the metrics of the installed font. The drawing tests hand
 * that same font to a PDF painter in drawnText and compare the text that pdftotext reads back.
 */
#include "PLVPrintTextFitting.h"
#include "PLVPrintTexts.h"
#include "PLVTestRegistry.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using Fit = PLVPrintTextFitting;

// The text operations of the printed pages, measured in one fixed font; the drawing ones are
// read back from a PDF.
class TestPLVPrintTextFitting : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // The _data functions run before init, so m_painter is not open in them; a row that needs a
    // width names a text and leaves the measuring to its test.
    void printTextsByNumber_data();
    void printTextsByNumber();
    void wrapTextBreaksAtWordsAndLineBreaks_data();
    void wrapTextBreaksAtWordsAndLineBreaks();
    void firstLineAlwaysEndsWithTheEllipsis_data();
    void firstLineAlwaysEndsWithTheEllipsis();
    void firstLineIsTheWrappedLineShortened_data();
    void firstLineIsTheWrappedLineShortened();
    void joinAddressLinesPutsTheMarkBeforeTheKeptPart_data();
    void joinAddressLinesPutsTheMarkBeforeTheKeptPart();
    void dateTextWithWeekday_data();
    void dateTextWithWeekday();
    void cropToPortrait3x4CutsOnlyTallPortraits_data();
    void cropToPortrait3x4CutsOnlyTallPortraits();
    void textBlockDrawsWhatFitsAndMarksTheCut_data();
    void textBlockDrawsWhatFitsAndMarksTheCut();
    void twoPartBlockKeepsTheSecondPart();

private:
    int width(const QString& text) { return Fit::textRect(m_painter, text).width(); }
    // The rectangle has no height, so the returned bounds take the height the text needs: one
    // line, as "Xy" fits easily into 1000 pixels.
    int lineHeight() { return m_painter.boundingRect(QRect(0, 0, 1000, 0), Fit::WrapFlags,
                                                     QStringLiteral("Xy")).height(); }
    // Draws with draw into a PDF of the same font and returns its text.
    QString drawnText(const std::function<void(QPainter&)>& draw);

    // Declared before m_painter so that it is destroyed after it; an active painter must not
    // outlive its device.
    QImage m_device;
    QPainter m_painter;
    QTemporaryDir m_dir;
};

void TestPLVPrintTextFitting::init()
{
    m_device = QImage(100, 100, QImage::Format_RGB32);
    m_painter.begin(&m_device);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(20);
    m_painter.setFont(font);
}

void TestPLVPrintTextFitting::cleanup()
{
    m_painter.end();
}

QString TestPLVPrintTextFitting::drawnText(const std::function<void(QPainter&)>& draw)
{
    const QString path = m_dir.filePath(QStringLiteral("block.pdf"));
    {
        // The block ends before pdftotext starts: the painter is destroyed first, then the writer,
        // and with that the PDF is complete on disk.
        QPdfWriter writer(path);
        // One painter unit becomes one point. At the writer's default of 1200 dpi the 20 pixel
        // font would shrink to 20 / 1200 * 72 = 1.2 points.
        writer.setResolution(72);
        QPainter painter(&writer);
        painter.setFont(m_painter.font());
        draw(painter);
    }
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    pdftotext.waitForFinished();
    // Line breaks and the form feed after the page become single blanks, so the expected texts can
    // be written on one line.
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}

void TestPLVPrintTextFitting::printTextsByNumber_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::newRow("maker line") << 0 << QString::fromUtf8("© Zorvane - Software");
    QTest::newRow("page pattern") << 1 << "Seite ${page.cur}/${page.count}";
    QTest::newRow("ellipsis keeps its blank") << 2 << " ...";
    QTest::newRow("company") << 5 << "Firma: ";
    QTest::newRow("company of the annex") << 15 << "Firma: ";
    QTest::newRow("last") << 28 << "Beschreibung: ";
    QTest::newRow("below the range") << -1 << "";
    QTest::newRow("above the range") << 29 << "";
}

void TestPLVPrintTextFitting::printTextsByNumber()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QCOMPARE(PLVPrintTexts::text(index), text);
}

void TestPLVPrintTextFitting::wrapTextBreaksAtWordsAndLineBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("widthOf");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("fits on one line") << "Alpha Beta" << "Alpha Beta" << QStringList{"Alpha Beta"};
    // The width is that of the text without its last letter, so Beta no longer fits. The blank
    // before it stays at the end of the first line.
    QTest::newRow("second word wraps") << "Alpha Beta" << "Alpha Bet"
                                       << QStringList{"Alpha ", "Beta"};
    QTest::newRow("line break although it fits") << "Alpha\nBeta" << "Alpha Beta Gamma"
                                                 << QStringList{"Alpha", "Beta"};
    QTest::newRow("consecutive breaks give one") << "Alpha\n\nBeta" << "Alpha Beta Gamma"
                                                 << QStringList{"Alpha", "Beta"};
    // The blank between the break and Beta becomes a line of its own instead of being skipped or
    // put before Beta.
    QTest::newRow("blank after the break stays") << "Alpha \n Beta" << "Alpha Beta Gamma"
                                                 << QStringList{"Alpha ", " ", "Beta"};
    // A word is not split: it takes a line of its own beyond the width, and the blank after it
    // moves to the next line.
    QTest::newRow("word wider than the width")
        << "Ab Extraordinarily cd" << "Ab cd" << QStringList{"Ab ", "Extraordinarily", " cd"};
    // No line at all, not one empty line; whoever takes the first line must check for that.
    QTest::newRow("empty text") << "" << "Alpha" << QStringList();
}

void TestPLVPrintTextFitting::wrapTextBreaksAtWordsAndLineBreaks()
{
    QFETCH(QString, text);
    QFETCH(QString, widthOf);
    QFETCH(QStringList, lines);
    QCOMPARE(Fit::wrapText(m_painter, width(widthOf), text), lines);
}

void TestPLVPrintTextFitting::firstLineAlwaysEndsWithTheEllipsis_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("widthOf");
    QTest::addColumn<QString>("expected");
    QTest::newRow("fitting text gets it too") << "Alpha" << "Alpha Beta Gamma" << "Alpha ...";
    // Two dots are narrower than the three of the ellipsis, so every letter is dropped, yet the
    // ellipsis still appears in full and exceeds the width.
    QTest::newRow("narrower than the ellipsis") << "Alpha" << " .." << " ...";
    QTest::newRow("empty text becomes a blank") << "" << "Alpha" << "  ...";
}

void TestPLVPrintTextFitting::firstLineAlwaysEndsWithTheEllipsis()
{
    QFETCH(QString, text);
    QFETCH(QString, widthOf);
    QFETCH(QString, expected);
    const QString ellipsis = QStringLiteral(" ...");
    QCOMPARE(Fit::firstLineWithEllipsis(m_painter, width(widthOf), text, ellipsis,
                                        width(ellipsis)),
             expected);
    // A long text: its first line, shortened until the ellipsis fits as well.
    const QString cut = Fit::firstLineWithEllipsis(
        m_painter, width(QStringLiteral("Alpha Beta")),
        QStringLiteral("Alpha Beta Gamma Delta"), ellipsis, width(ellipsis));
    QVERIFY(cut.startsWith(QStringLiteral("Alpha")));
    QVERIFY(cut.endsWith(ellipsis));
    // The ellipsis width is passed in separately, so the joined text may measure a pixel more than
    // the sum of both parts.
    QVERIFY(width(cut) <= width(QStringLiteral("Alpha Beta")) + 1);
}

void TestPLVPrintTextFitting::firstLineIsTheWrappedLineShortened_data()
{
    QTest::addColumn<QString>("text");
    const QString sentence = QString::fromUtf8(
        "Die Fuge zwischen Fliese und Wanne ist an mehreren Stellen offen, bitte prüfen (Bad, "
        "2. OG) und neu verfugen; Gewährleistung beachten! ");
    QTest::newRow("long text") << sentence.repeated(6);
    QTest::newRow("line break early") << QStringLiteral("Kurz \n") + sentence;
    QTest::newRow("very long word")
        << QStringLiteral("Sehr ") + QStringLiteral("Donaudampfschifffahrt").repeated(8)
               + QStringLiteral(" Ende");
    QTest::newRow("blanks only") << QStringLiteral("      ");
}

void TestPLVPrintTextFitting::firstLineIsTheWrappedLineShortened()
{
    // The fitting searches for the first line; it must give what wrapping line by line and
    // shortening character by character gives.
    QFETCH(QString, text);
    const QString ellipsis = QStringLiteral(" ...");
    const int ellipsisWidth = width(ellipsis);
    for (int columns : {5, 12, 20, 37, 60, 90}) {
        const int limit = width(QStringLiteral("x").repeated(columns));
        const QStringList lines = Fit::wrapText(m_painter, limit, text);
        QString expected = lines.isEmpty() ? QStringLiteral(" ") : lines.first();
        // Ends at the latest with an empty text, so a limit below the ellipsis width leaves the
        // bare ellipsis.
        while (!expected.isEmpty() && width(expected) + ellipsisWidth > limit)
            expected.chop(1);
        QCOMPARE(Fit::firstLineWithEllipsis(m_painter, limit, text, ellipsis, ellipsisWidth),
                 expected + ellipsis);
    }
}

void TestPLVPrintTextFitting::joinAddressLinesPutsTheMarkBeforeTheKeptPart_data()
{
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QString>("joined");
    QTest::newRow("fewer than five parts")
        << QStringList{" a", "b", "c "} << "a\nb\nc";
    // The first two parts share a line, the last two are joined by a comma, and the dollar sign
    // marks where the part begins that drawTwoPartTextBlock keeps when space is short.
    QTest::newRow("five parts") << QStringList{"Bau GmbH", "Statik", "Weg 1", "12345 Ort", "DE"}
                                << "Bau GmbH Statik\n$Weg 1\n12345 Ort, DE";
    // Empty parts leave no trace: no trailing blank after the first part, no empty line for the
    // third and no comma before the fifth.
    QTest::newRow("empty second part still breaks")
        << QStringList{"Bau GmbH", "", "", "12345 Ort", ""} << "Bau GmbH\n$12345 Ort";
    QTest::newRow("empty first part") << QStringList{"", "Statik", "Weg", "Ort", ""}
                                      << "Statik\n$Weg\nOrt";
}

void TestPLVPrintTextFitting::joinAddressLinesPutsTheMarkBeforeTheKeptPart()
{
    QFETCH(QStringList, parts);
    QFETCH(QString, joined);
    QCOMPARE(Fit::joinAddressLines(parts), joined);
}

void TestPLVPrintTextFitting::dateTextWithWeekday_data()
{
    QTest::addColumn<QString>("iso");
    QTest::addColumn<QString>("text");
    QTest::newRow("date") << "2026-12-17" << "Donnerstag, 17.12.2026";
    QTest::newRow("empty") << "" << QString();
    QTest::newRow("thirtieth of February") << "2026-02-30" << QString();
    QTest::newRow("no date") << "morgen" << QString();
}

void TestPLVPrintTextFitting::dateTextWithWeekday()
{
    QFETCH(QString, iso);
    QFETCH(QString, text);
    const QString result = Fit::dateTextWithWeekday(iso);
    QCOMPARE(result, text);
    // QCOMPARE takes a null and an empty string as equal; this line tells them apart, since a
    // refused date must give a null one.
    QCOMPARE(result.isNull(), text.isNull());
}

void TestPLVPrintTextFitting::cropToPortrait3x4CutsOnlyTallPortraits_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("cropped");
    QTest::newRow("landscape") << QSize(400, 300) << QSize(400, 300);
    QTest::newRow("ratio 1.33") << QSize(300, 400) << QSize(300, 400);
    QTest::newRow("square") << QSize(300, 300) << QSize(300, 300);
    // The height allowed for a width of 300 is 300 * 4 / 3 = 400, so 200 of the 600 rows go.
    QTest::newRow("tall portrait") << QSize(300, 600) << QSize(300, 400);
}

void TestPLVPrintTextFitting::cropToPortrait3x4CutsOnlyTallPortraits()
{
    QFETCH(QSize, size);
    QFETCH(QSize, cropped);
    // Red above and below the middle part of the tall portrait.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // For the tall portrait this is (600 - 400) / 2 = 100; for the uncut sizes it is 0 and the
    // whole picture turns green.
    const int top = (size.height() - cropped.height()) / 2;
    for (int y = top; y < top + cropped.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(0, 255, 0));
    const QImage result = Fit::cropToPortrait3x4(picture);
    QCOMPARE(result.size(), cropped);
    if (cropped != size) {
        // Green in the first and the last row shows that equal strips were cut from top and
        // bottom; a shift by one row would bring in red.
        QCOMPARE(result.pixelColor(0, 0), QColor(Qt::green));
        QCOMPARE(result.pixelColor(0, cropped.height() - 1), QColor(Qt::green));
    }
}

void TestPLVPrintTextFitting::textBlockDrawsWhatFitsAndMarksTheCut_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("fitting");
    QTest::addColumn<QString>("expected");
    QTest::newRow("exactly as many lines as fit") << 3 << 3 << "Zeile1 Zeile2 Zeile3";
    QTest::newRow("cut with the mark") << 6 << 3 << "Zeile1 Zeile2 Zeile3 usw...";
    QTest::newRow("empty") << 0 << 3 << "";
}

void TestPLVPrintTextFitting::textBlockDrawsWhatFitsAndMarksTheCut()
{
    QFETCH(int, lines);
    QFETCH(int, fitting);
    QFETCH(QString, expected);
    QStringList text;
    for (int i = 1; i <= lines; ++i)
        text << QStringLiteral("Zeile%1").arg(i);
    // Consecutive lines overlap by one pixel. With a line height of 23, for example, three lines
    // take 3 * 22 + 1 = 67 pixels.
    const int height = fitting * (lineHeight() - 1) + 1;
    const QString drawn = drawnText([&](QPainter& painter) {
        Fit::drawTextBlock(painter, QRect(10, 10, 400, height), text.join(QLatin1Char('\n')));
    });
    QCOMPARE(drawn, expected);
}

void TestPLVPrintTextFitting::twoPartBlockKeepsTheSecondPart()
{
    // Room for two of the four lines: the part after the dollar sign is drawn whole, the part
    // before it is dropped and the sign itself does not appear.
    const int height = 2 * (lineHeight() - 1) + 1;
    const QString text = QStringLiteral("Kopf eins\nKopf zwei\n$Fuss eins\nFuss zwei");
    const QString drawn = drawnText([&](QPainter& painter) {
        Fit::drawTwoPartTextBlock(painter, QRect(10, 10, 400, height), text);
    });
    QCOMPARE(drawn, QStringLiteral("Fuss eins Fuss zwei"));
    const QString roomy = drawnText([&](QPainter& painter) {
        Fit::drawTwoPartTextBlock(painter, QRect(10, 10, 400, 3 * height), text);
    });
    QCOMPARE(roomy, QStringLiteral("Kopf eins Kopf zwei Fuss eins Fuss zwei"));
}

PLV_REGISTER_TEST(TestPLVPrintTextFitting)
#include "TestPLVPrintTextFitting.moc"
