#include "PLVPrintDefects.h"
#include "PLVPrintingFixture.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTestRegistry.h"

#include <QElapsedTimer>
#include <QPrinter>
#include <QSettings>
#include <QTest>

// The detailed defect list read back from its PDF: every field of an entry, the plan text,
// the title and label positions, entries split between blocks across pages, the line-break
// rule of the two text blocks and a description taller than a page.
class TestPLVPrintDetailedList : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_fixture.setUp(); }
    void cleanup() { m_fixture.tearDown(); }

    void everyFieldIsPrinted();
    void planText_data();
    void planText();
    void titleIsLargerAndLabelsLineUp();
    void entrySplitsBetweenBlocksWithoutTitle();
    void remainderKeepsItsBreakOnlyInTheInstruction();
    void descriptionTallerThanThePageStillEnds();
    void bodyTooLowForACellRowStillEnds();
    void thumbnailsContinueThenTheNextEntryWithItsTitle();

private:
    // Paints every defect as the detailed list on a 600 dpi PDF; the page count.
    int print(const QString& pdf, bool photosInList = false);
    void setTallLogo(int millimetres);
    QList<PLVPrintingFixture::Word> words(const QString& pdf, int page);
    QString text(const QString& pdf, int page);
    QRectF box(const QString& pdf, int page, const QString& word, int occurrence = 0);

    PLVPrintingFixture m_fixture;
};

int TestPLVPrintDetailedList::print(const QString& pdf, bool photosInList)
{
    const auto rows = m_fixture.allRows();
    m_fixture.project()->planInfoModel()->select();
    PLVPrintDefects engine(m_fixture.project(), nullptr);
    engine.setDocument(rows, PLVPrintDefects::ListDetailed, photosInList, false, false);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(pdf);
    printer.setResolution(600);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(15, 10, 15, 10), QPageLayout::Millimeter);
    engine.sl_PrintPreview(&printer);
    return engine.pageCount();
}

QList<PLVPrintingFixture::Word> TestPLVPrintDetailedList::words(const QString& pdf, int page)
{
    return PLVPrintingFixture::pdfWords(pdf, page);
}

QString TestPLVPrintDetailedList::text(const QString& pdf, int page)
{
    // Line by line as laid out, white space made single.
    return PLVPrintingFixture::pdfText(pdf, true, page).simplified();
}

QRectF TestPLVPrintDetailedList::box(const QString& pdf, int page, const QString& word,
                                     int occurrence)
{
    for (const auto& w : words(pdf, page)) {
        if (w.text == word && occurrence-- == 0)
            return w.box;
    }
    return QRectF();
}

void TestPLVPrintDetailedList::everyFieldIsPrinted()
{
    QVERIFY(m_fixture.exec("UPDATE status SET status='Offen' WHERE id=1"));
    QVERIFY(m_fixture.exec("INSERT INTO plan_info (id, plan_name, plan_index, date, plan_id, pos) "
                           "VALUES (701, 'Grundriss EG', 'B', '2024-03-15', NULL, 1)"));
    const int company = m_fixture.addCompany("Falkmer & Söhne", "Architekt");
    m_fixture.addDefect({{"number", "0001"},
                         {"description", "<p>Riss in der Wand</p>"},
                         {"correction_instruction", "<p>Neu verputzen</p>"},
                         {"company_id", company},
                         {"type", "Mangel"},
                         {"user_id", "Bauleitung"},
                         {"creation_date", QDate(2024, 3, 15)},
                         {"roomname", "Küche"},
                         {"roombook_number", "RB-7"},
                         {"plan_info_id", 701},
                         {"priority", "Hoch"},
                         {"status_id", 1},
                         {"reduction", 1},
                         {"correction_date", QDate(2024, 4, 1)},
                         {"deadline_1", QDate(2024, 5, 2)},
                         {"deadline_2", QDate(2024, 6, 3)},
                         {"deadline_3", QDate(2024, 7, 4)}});
    const QString pdf = m_fixture.path("full.pdf");
    QCOMPARE(print(pdf), 1);
    const QString page = text(pdf, 1);
    for (const char* expected :
         {"Mangel 0001 Beschreibung: Riss in der Wand Beseitigungsanweisung: Neu verputzen",
          "Firma: Falkmer & Söhne,(Architekt) Typ: Mangel",
          "Status: Offen Erfasst am: 15.03.2024 Erfasst von: Bauleitung",
          "Plan: Grundriss EG Index B Raum: Küche Raumbuch-Nr: RB-7",
          "Priorität: Hoch Frist: 01.04.2024 1. Nachfrist: 02.05.2024 2. Nachfrist: 03.06.2024"})
        QVERIFY2(page.contains(QString::fromUtf8(expected)), qPrintable(page));
    // No colon after the number, no reduction with the status, the third deadline not at all.
    QVERIFY(!page.contains("0001:"));
    QVERIFY(!page.contains("Minderung"));
    QVERIFY(!page.contains("04.07.2024"));
}

void TestPLVPrintDetailedList::planText_data()
{
    QTest::addColumn<QVariant>("planInfoId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("printed");
    QTest::newRow("name and index") << QVariant(702) << "Grundriss EG" << "B"
                                    << "Plan: Grundriss EG Index B Raum:";
    QTest::newRow("index only") << QVariant(702) << "" << "3" << "Plan: Index 3 Raum:";
    QTest::newRow("name only") << QVariant(702) << "Schnitt" << "" << "Plan: Schnitt Raum:";
    QTest::newRow("no plan, -1") << QVariant(-1) << "Schnitt" << "" << "Plan: - Raum:";
    QTest::newRow("no plan, NULL") << QVariant(QVariant::Int) << "Schnitt" << ""
                                   << "Plan: - Raum:";
    QTest::newRow("plan row missing") << QVariant(999) << "Schnitt" << "" << "Plan: - Raum:";
}

void TestPLVPrintDetailedList::planText()
{
    QFETCH(QVariant, planInfoId);
    QFETCH(QString, name);
    QFETCH(QString, index);
    QFETCH(QString, printed);
    QVERIFY(m_fixture.exec(QStringLiteral("INSERT INTO plan_info (id, plan_name, plan_index, "
                                          "plan_id, pos) VALUES (702, '%1', '%2', NULL, 1)")
                               .arg(name, index)));
    m_fixture.addDefect({{"number", "0001"}, {"plan_info_id", planInfoId},
                         {"creation_date", QDate(2024, 3, 15)}});
    const QString pdf = m_fixture.path("plan.pdf");
    print(pdf);
    QVERIFY2(text(pdf, 1).contains(printed), qPrintable(text(pdf, 1)));
}

void TestPLVPrintDetailedList::titleIsLargerAndLabelsLineUp()
{
    m_fixture.addDefect({{"number", "0001"}, {"creation_date", QDate(2024, 3, 15)}});
    const QString pdf = m_fixture.path("labels.pdf");
    print(pdf);
    const QRectF title = box(pdf, 1, "Mangel", 0);
    const QRectF company = box(pdf, 1, "Firma:");
    QVERIFY(!title.isNull() && !company.isNull());
    // 11 pt bold against the 9 pt labels; the title at the body's left edge (15 mm), the
    // labels a little inside their boxes.
    QVERIFY2(qAbs(title.height() / company.height() - 11.0 / 9.0) < 0.08,
             qPrintable(QString::number(title.height() / company.height())));
    QVERIFY2(qAbs(title.left() - 42.52) < 0.6, qPrintable(QString::number(title.left())));
    QVERIFY(company.left() > title.left() + 1.0 && company.left() < title.left() + 3.0);
    // The columns of the cell rows: second column (type, recorded on, room), last column
    // (recorded by, room book number, second extension).
    const double second = box(pdf, 1, "Typ:").left();
    QVERIFY(second > company.left() + 100);
    QCOMPARE(box(pdf, 1, "Erfasst", 0).left(), second);
    QCOMPARE(box(pdf, 1, "Raum:").left(), second);
    const double last = box(pdf, 1, "Erfasst", 1).left();
    QVERIFY(last > second + 50);
    QCOMPARE(box(pdf, 1, "Raumbuch-Nr:").left(), last);
    QCOMPARE(box(pdf, 1, "2.").left(), last);
    const double deadline = box(pdf, 1, "Frist:").left();
    const double first = box(pdf, 1, "1.").left();
    // The deadline cells in four columns; the first extension lines up with the second column.
    QVERIFY(company.left() < deadline && deadline < first && first < last);
    QVERIFY(qAbs(first - second) < 1.0);
}

void TestPLVPrintDetailedList::entrySplitsBetweenBlocksWithoutTitle()
{
    // Lines of a description are about as tall as a cell row: some length ends the first
    // page after block 3, and the next page begins with block 4 and no title.
    QString html;
    bool found = false;
    for (int lines = 40; lines < 90 && !found; ++lines) {
        init();
        QStringList paragraphs;
        for (int i = 1; i <= lines; ++i)
            paragraphs << QStringLiteral("<p>Zeile %1</p>").arg(i);
        m_fixture.addDefect({{"number", "0001"}, {"creation_date", QDate(2024, 3, 15)}});
        m_fixture.addDefect({{"number", "0002"}, {"description", paragraphs.join("")},
                             {"creation_date", QDate(2024, 3, 16)}});
        const QString pdf = m_fixture.path("split.pdf");
        if (print(pdf) == 2) {
            const QString second = text(pdf, 2);
            if (second.contains("Mängelliste Plan:")) {
                found = true;
                const QString first = text(pdf, 1);
                QVERIFY(first.contains("Mangel 0002"));
                QVERIFY(first.contains(QStringLiteral("Zeile %1").arg(lines)));
                QCOMPARE(first.count("Erfasst von:"), 2);
                QCOMPARE(first.count("Plan:"), 1);
                QVERIFY(!second.contains("Mangel"));
                QVERIFY(second.contains("Priorität:"));
                QVERIFY(second.contains("Seite 2/2"));
            }
        }
        cleanup();
    }
    init();
    QVERIFY(found);
}

void TestPLVPrintDetailedList::remainderKeepsItsBreakOnlyInTheInstruction()
{
    m_fixture.addDefect({{"number", "0001"},
                         {"description", "<p>Alpha eins</p><p>Alpha zwei</p>"},
                         {"correction_instruction", "<p>Beta eins</p><p>Beta zwei</p>"},
                         {"creation_date", QDate(2024, 3, 15)}});
    const QString pdf = m_fixture.path("breaks.pdf");
    print(pdf);
    const QRectF alpha1 = box(pdf, 1, "Alpha", 0);
    const QRectF alpha2 = box(pdf, 1, "Alpha", 1);
    const QRectF beta1 = box(pdf, 1, "Beta", 0);
    const QRectF beta2 = box(pdf, 1, "Beta", 1);
    const double line = alpha1.height();
    // The description's second line directly below, starting at the label's x; the
    // instruction's after an empty line.
    QVERIFY2(qAbs(alpha2.top() - alpha1.top() - line) < 0.3 * line,
             qPrintable(QString::number(alpha2.top() - alpha1.top())));
    QVERIFY2(qAbs(beta2.top() - beta1.top() - 2 * line) < 0.3 * line,
             qPrintable(QString::number(beta2.top() - beta1.top())));
    QCOMPARE(alpha2.left(), box(pdf, 1, "Beschreibung:").left());
    QVERIFY(alpha1.left() > box(pdf, 1, "Beschreibung:").right());
}

void TestPLVPrintDetailedList::descriptionTallerThanThePageStillEnds()
{
    QStringList paragraphs;
    for (int i = 1; i <= 120; ++i)
        paragraphs << QStringLiteral("<p>Zeile %1 einer sehr langen Beschreibung</p>").arg(i);
    m_fixture.addDefect({{"number", "0001"}, {"creation_date", QDate(2024, 3, 15)}});
    m_fixture.addDefect({{"number", "0002"}, {"description", paragraphs.join("")},
                         {"creation_date", QDate(2024, 3, 16)}});
    m_fixture.addDefect({{"number", "0003"}, {"creation_date", QDate(2024, 3, 17)}});
    const QString pdf = m_fixture.path("tall.pdf");
    QElapsedTimer timer;
    timer.start();
    const int pages = print(pdf);
    QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
    // Entry 2 moves to a page of its own, is cut at the body's bottom, and the list goes on.
    QCOMPARE(pages, 3);
    QVERIFY(text(pdf, 2).contains("Mangel 0002 Beschreibung: Zeile 1 "));
    QVERIFY(!text(pdf, 2).contains("Zeile 120"));
    QVERIFY(text(pdf, 2).contains("Seite 2/3"));
    QVERIFY(text(pdf, 3).contains("Mängelliste Beseitigungsanweisung: -"));
    QVERIFY(text(pdf, 3).contains("Mangel 0003"));
    QCOMPARE(PLVPrintingFixture::pdfPages(pdf), 3);
}

void TestPLVPrintDetailedList::setTallLogo(int millimetres)
{
    QImage tall(200, 1000, QImage::Format_RGB32);
    tall.fill(Qt::darkGreen);
    QVERIFY(m_fixture.exec(QStringLiteral("UPDATE plv SET logo_image_id=%1, logo_align=1 "
                                          "WHERE id=1").arg(m_fixture.addImage(tall))));
    QSettings().setValue(QStringLiteral("Logo/LogoPrintHeight"), millimetres);
}

void TestPLVPrintDetailedList::bodyTooLowForACellRowStillEnds()
{
    // A logo taller than the page leaves no body: every block gets a page of its own.
    setTallLogo(300);
    m_fixture.addDefect({{"number", "0001"}, {"creation_date", QDate(2024, 3, 15)}});
    m_fixture.addDefect({{"number", "0002"}, {"creation_date", QDate(2024, 3, 16)}});
    const QString pdf = m_fixture.path("low.pdf");
    QCOMPARE(print(pdf), 12);
    QCOMPARE(PLVPrintingFixture::pdfPages(pdf), 12);
    QVERIFY(text(pdf, 12).contains("Seite 12/12"));
}

void TestPLVPrintDetailedList::thumbnailsContinueThenTheNextEntryWithItsTitle()
{
    // A body of about 3.5 inches: the entry's blocks and one row of thumbnails.
    setTallLogo(160);
    const int withPhotos = m_fixture.addDefect(
        {{"number", "0001"}, {"creation_date", QDate(2024, 3, 15)}, {"image_cnt", 8}});
    for (int pos = 1; pos <= 8; ++pos)
        m_fixture.addPhoto(withPhotos, pos % 2 ? QSize(240, 180) : QSize(180, 240), pos);
    m_fixture.addDefect({{"number", "0002"}, {"creation_date", QDate(2024, 3, 16)}});
    const QString pdf = m_fixture.path("thumbs.pdf");
    QCOMPARE(print(pdf, true), 2);
    // Four thumbnails (1.6 inches, 960 pixels on the longer side) on each page: the second
    // page begins with the rest of entry 1, then entry 2 follows with its title.
    int perPage[3] = {0, 0, 0};
    for (const QString& image : PLVPrintingFixture::pdfImageSizes(pdf)) {
        const QStringList fields = image.split(' ');
        if (fields.at(1) == "960" || fields.at(2) == "960")
            ++perPage[fields.at(0).toInt()];
    }
    QCOMPARE(perPage[1], 4);
    QCOMPARE(perPage[2], 4);
    QVERIFY(text(pdf, 1).contains("Mangel 0001"));
    QVERIFY(!text(pdf, 2).contains("Mangel 0001"));
    QVERIFY(text(pdf, 2).contains("Mangel 0002 Beschreibung: -"));
}

PLV_REGISTER_TEST(TestPLVPrintDetailedList)
#include "TestPLVPrintDetailedList.moc"
