/*
 * Prints one defect with very long values for each locale and list kind, reads the word boxes back
 * from the PDF and checks them against the cells they belong to. The data rows give the locale,
 * the list kind, the translated company label and the dates as they should be printed. The test
 * installs that language, fills the fixture's database, prints, and from then on works on the list
 * of words alone. The boxes that labelBox finds stand in for the cell borders, as the drawn lines
 * are not read. The language is process-wide state, so cleanup puts German back after every row.
 */
#include "PLVPrintDefects.h"
#include "PLVPrintTexts.h"
#include "PLVPrintingFixture.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVStartup.h"
#include "PLVTestRegistry.h"

#include <QApplication>
#include <QLocale>
#include <QPrinter>
#include <QTest>

#include <memory>

using Texts = PLVPrintTexts;

// The bordered cells of both lists in the four languages, read back from the words' boxes in
// the PDF: with the longest values no label or value runs into the next cell, and the German
// rows keep their one line.
class TestPLVPrintCellRow : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_fixture.setUp(); }
    void cleanup();

    void noTextRunsIntoTheNextCell_data();
    void noTextRunsIntoTheNextCell();

private:
    using Word = PLVPrintingFixture::Word;
    // The first word of label on the page (its further words beside it or on the next line,
    // where the label was broken); a null box when it is not there.
    static QRectF labelBox(const QList<Word>& words, const QString& label);
    static QString describe(const QList<Word>& words);

    PLVPrintingFixture m_fixture;
    // Null until a test installs a language. It is a member so that cleanup can drop the
    // translators even when a failed check has left the test early.
    std::unique_ptr<PLVStartup> m_language;
};

void TestPLVPrintCellRow::cleanup()
{
    m_fixture.tearDown();
    // Back to the German program: the translators go with the start-up object.
    m_language.reset();
    // The default locale and the texts do not depend on m_language, so they are set back
    // separately, the texts last, when translators and locale are already settled.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Texts::retranslate();
}

// Tries every occurrence of the first word as a start and follows the remaining words from there,
// so a value that begins with the same word is passed over when the rest does not follow. The
// first complete match wins; a one-word label takes the first equal word.
QRectF TestPLVPrintCellRow::labelBox(const QList<Word>& words, const QString& label)
{
    // simplified() drops the blank at the end of a text such as "Firma: ", which would otherwise
    // give an empty last part that no printed word equals. An empty label still yields one part,
    // so first() is valid.
    const QStringList parts = label.simplified().split(QLatin1Char(' '));
    for (int i = 0; i < words.size(); ++i) {
        if (words.at(i).text != parts.first())
            continue;
        // The further words follow the first one, beside it or a line below at its x.
        QRectF last = words.at(i).box;
        bool whole = true;
        for (int p = 1; p < parts.size() && whole; ++p) {
            whole = false;
            for (const Word& word : words) {
                if (word.text != parts.at(p))
                    continue;
                // Same line: the tops differ by less than 1 point and the gap is under 8 points.
                // After a word ending at x 100, one starting at 103 continues the label, one at
                // 120 belongs to something else.
                const bool beside = qAbs(word.box.top() - last.top()) < 1.0
                    && word.box.left() > last.right() && word.box.left() < last.right() + 8.0;
                // Next line: x is compared with the label's first word, not with last, because a
                // broken label starts again at its own left edge. With last from 100 to 110, tops
                // above 101 and below 120 are accepted.
                const bool below = qAbs(word.box.left() - words.at(i).box.left()) < 1.0
                    && word.box.top() > last.top() + 1.0
                    && word.box.top() < last.bottom() + last.height();
                if (beside || below) {
                    last = word.box;
                    whole = true;
                    break;
                }
            }
        }
        if (whole)
            return words.at(i).box;
    }
    return QRectF();
}

QString TestPLVPrintCellRow::describe(const QList<Word>& words)
{
    QStringList lines;
    for (const Word& word : words)
        lines << QStringLiteral("%1 [%2..%3 / %4]")
                     .arg(word.text)
                     .arg(word.box.left(), 0, 'f', 1)
                     .arg(word.box.right(), 0, 'f', 1)
                     .arg(word.box.top(), 0, 'f', 1);
    return lines.join(QLatin1Char('\n'));
}

void TestPLVPrintCellRow::noTextRunsIntoTheNextCell_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("listKind");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QStringList>("dates");

    // The order counts: creation date, correction date, first and second deadline, as the defect
    // gets them in the test, which picks the last one by its position.
    const QStringList german = {"28.12.2027", "15.01.2027", "20.02.2027", "31.03.2027"};
    const QStringList british = {"28/12/2027", "15/01/2027", "20/02/2027", "31/03/2027"};
    const QStringList american = {"12/28/2027", "01/15/2027", "02/20/2027", "03/31/2027"};
    const int compact = PLVPrintDefects::ListCompact;
    const int detailed = PLVPrintDefects::ListDetailed;
    QTest::newRow("German, compact") << "de_DE" << compact << "Firma: " << german;
    QTest::newRow("German, detailed") << "de_DE" << detailed << "Firma: " << german;
    QTest::newRow("English, compact") << "en_GB" << compact << "Company: " << british;
    QTest::newRow("English, detailed") << "en_GB" << detailed << "Company: " << british;
    QTest::newRow("US English, compact") << "en_US" << compact << "Company: " << american;
    QTest::newRow("US English, detailed") << "en_US" << detailed << "Company: " << american;
    QTest::newRow("Spanish, compact") << "es_ES" << compact << "Empresa: " << british;
    QTest::newRow("Spanish, detailed") << "es_ES" << detailed << "Empresa: " << british;
}

void TestPLVPrintCellRow::noTextRunsIntoTheNextCell()
{
    QFETCH(QString, locale);
    QFETCH(int, listKind);
    QFETCH(QString, company);
    QFETCH(QStringList, dates);

    // Translators and locale must be in place before retranslate reads the texts. The comparison
    // that follows ends the row if the language did not take, since the widths would then be
    // measured on the wrong labels.
    m_language.reset(new PLVStartup(*qApp));
    m_language->installTranslators(QLocale(locale));
    QLocale::setDefault(QLocale(locale));
    Texts::retranslate();
    QCOMPARE(Texts::text(Texts::Company), company);

    // The longest values: five digits, every date with two-digit days and months, long texts.
    QVERIFY(m_fixture.exec("UPDATE status SET status='Offen, unzureichend beseitigt' "
                           "WHERE id=1"));
    QVERIFY(m_fixture.exec("INSERT INTO plan_info (id, plan_name, plan_index, plan_id, pos) "
                           "VALUES (701, 'Grundriss 3. Obergeschoss Nordflügel Achse W', 'WW', "
                           "NULL, 1)"));
    const int firm = m_fixture.addCompany(
        "Falkmer & Söhne Hochbau GmbH & Co. KG Niederlassung Süd", "Rohbau und Fassade");
    m_fixture.addDefect({{"number", "12345"},
                         {"description", "Putzriss über der Tür zum Treppenhaus, "
                                         "durchgehend bis zur Decke, etwa 2 m lang"},
                         {"correction_instruction", "Riss aufweiten, vernetzen und neu "
                                                    "verputzen, danach zweimal streichen"},
                         {"company_id", firm},
                         {"type", "Mangel vor Abnahme (§ 4 Nr. 7 VOB/B)"},
                         {"user_id", "WWWWWWWWWWWWWW"},
                         {"creation_date", QDate(2027, 12, 28)},
                         {"roomname", "Treppenhaus Nordflügel Obergeschoss"},
                         {"roombook_number", "RB-2027-000123-WWWW"},
                         {"plan_info_id", 701},
                         {"priority", "Sehr hoch, vor der Abnahme erledigen"},
                         {"status_id", 1},
                         {"correction_date", QDate(2027, 1, 15)},
                         {"deadline_1", QDate(2027, 2, 20)},
                         {"deadline_2", QDate(2027, 3, 31)}});
    // The plan was inserted by plain SQL, past the model, which therefore reads its table again
    // before the printing.
    m_fixture.project()->planInfoModel()->select();
    const QString pdf = m_fixture.path("cells.pdf");
    m_fixture.printPdf(m_fixture.allRows(), pdf, false, listKind);
    // All later checks rely on a single page: only page 1 is read, and tops are compared without
    // regard to pages.
    QCOMPARE(PLVPrintingFixture::pdfPages(pdf), 1);
    const QList<Word> words = PLVPrintingFixture::pdfWords(pdf, 1);
    const QString all = describe(words);

    // The numbers and dates whole.
    QStringList texts;
    for (const Word& word : words)
        texts << word.text;
    QVERIFY2(texts.contains(QStringLiteral("12345"))
                 || texts.contains(QStringLiteral("12345:")),
             qPrintable(all));
    // The compact list has a cell for the second extension only, so just the date at index 3 is
    // looked for there.
    const QStringList printedDates =
        listKind == PLVPrintDefects::ListCompact ? dates.mid(3) : dates;
    for (const QString& date : printedDates)
        QVERIFY2(texts.contains(date), qPrintable(date + QLatin1Char('\n') + all));

    // No two words overlap.
    for (int i = 0; i < words.size(); ++i) {
        for (int j = i + 1; j < words.size(); ++j) {
            // Boxes apart give an empty intersection. Up to half a square point is let pass: 0.04
            // by 10 points is fine, 0.1 by 10 is not.
            const QRectF common = words.at(i).box.intersected(words.at(j).box);
            QVERIFY2(common.width() * common.height() < 0.5,
                     qPrintable(words.at(i).text + QStringLiteral(" over ") + words.at(j).text));
        }
    }

    // The rows of cells, top to bottom, each with its labels from left to right.
    QList<QList<int>> rows;
    // The next label in a row serves as the right border of the cell before it, so a cell moved in
    // the printout must be moved here as well.
    if (listKind == PLVPrintDefects::ListCompact) {
        rows = {{Texts::Defect},
                {Texts::Company, Texts::Room},
                {Texts::Status, Texts::Priority, Texts::SecondExtension}};
    } else {
        rows = {{Texts::Description},
                {Texts::CorrectionInstruction},
                {Texts::Company, Texts::Type},
                {Texts::Status, Texts::RecordedOn, Texts::RecordedBy},
                {Texts::Plan, Texts::Room, Texts::RoombookNumber},
                {Texts::Priority, Texts::Deadline, Texts::FirstExtension,
                 Texts::SecondExtension}};
    }
    // The page body ends 15 mm before the right edge of the A4 page; the box lines lie about
    // 2 points before the next cell's label.
    const double bodyRight = 595.28 - 42.52;
    const double lineHeight = labelBox(words, Texts::text(Texts::Company)).height();
    QList<QList<QRectF>> labels;
    // The labels of all rows are located first, because a row ends where the first label of the
    // following row begins.
    for (const QList<int>& row : rows) {
        QList<QRectF> boxes;
        for (int text : row) {
            const QRectF box = labelBox(words, Texts::text(text));
            QVERIFY2(!box.isNull(), qPrintable(Texts::text(text) + QLatin1Char('\n') + all));
            boxes << box;
        }
        labels << boxes;
    }
    for (int r = 0; r < rows.size(); ++r) {
        const double top = labels.at(r).first().top() - 0.5;
        const double bottom =
            r + 1 < rows.size() ? labels.at(r + 1).first().top() - 0.5 : top + 6 * lineHeight;
        int lines = 0;
        QList<double> lineTops;
        for (const Word& word : words) {
            if (word.box.top() < top || word.box.top() >= bottom)
                continue;
            // Labels run from left to right, so the last one starting at or before the word names
            // its cell: with labels at 42, 200 and 400, a word at 250 lies in cell 1.
            int cell = -1;
            for (int k = 0; k < labels.at(r).size(); ++k) {
                if (labels.at(r).at(k).left() <= word.box.left() + 0.1)
                    cell = k;
            }
            // A word left of the first label has no cell; kept at -1 it would be measured against
            // that first label as its right border.
            if (cell < 0)
                continue;
            const double right = cell + 1 < labels.at(r).size()
                ? labels.at(r).at(cell + 1).left() - 2.0
                : bodyRight + 0.5;
            QVERIFY2(word.box.right() <= right,
                     qPrintable(QStringLiteral("%1 ends at %2, its cell at %3\n%4")
                                    .arg(word.text)
                                    .arg(word.box.right())
                                    .arg(right)
                                    .arg(all)));
            // Tops less than 1 point apart count as one line, so 100.0, 100.4 and 112.0 make two
            // lines.
            bool known = false;
            for (double lineTop : lineTops)
                known = known || qAbs(lineTop - word.box.top()) < 1.0;
            if (!known) {
                lineTops << word.box.top();
                ++lines;
            }
        }
        // German labels and values fit their cells: every row keeps its one line, except
        // the text blocks, whose further lines run below over the full width.
        if (locale == QLatin1String("de_DE") && rows.at(r).first() != Texts::Description
            && rows.at(r).first() != Texts::CorrectionInstruction)
            QVERIFY2(lines == 1, qPrintable(Texts::text(rows.at(r).first()) + '\n' + all));
    }
}

PLV_REGISTER_TEST(TestPLVPrintCellRow)
#include "TestPLVPrintCellRow.moc"
