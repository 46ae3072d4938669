// The compact defect list of a project with many defects (long HTML descriptions, all fields)
// printed to a PDF file through the filter dialog's selection, against a baseline in the same
// run: the same number of pages drawn with plain QPainter::drawText of the same cut texts and
// boxes on a 600 dpi PDF printer. Target: within 4 times the baseline (the engine lays every
// page out twice). Usage:
//   bench_print [defects]      (default 2000)

#include "PLVFilterDialog.h"
#include "PLVGlobals.h"
#include "PLVMainWindow.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTestHelper.h"

#include "PLVBenchSupport.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <ctime>

using PLVBench::say;

namespace {
// Prints a synthetic defect list kRuns times through the filter dialog and compares the median
// thread time with that of plain drawing. fillProject writes the rows past the models, so main
// reloads these before the first print. The dialog runs come first because their page count, read
// back by pdfPages, sets how many defects baseline puts on a page. A file dialog handler has to be
// armed before each print, and a sink for file URLs stays registered from before the first print
// until the results are out. The process ends with 0 when the target is met, 1 when it is missed
// and 2 when filling or printing fails.
const int kRuns = 5;


// Twelve numbered sentences between a bold heading and an italic closing line give a text far
// longer than a compact list cell holds. fillProject uses it for both the description and the
// correction instruction of a defect.
QString description(int i)
{
    QString html = QStringLiteral("<html><body><p><b>Mangel %1:</b> ").arg(i);
    for (int s = 0; s < 12; ++s)
        html += QStringLiteral("Die Fuge zwischen Fliese und Wanne ist an mehreren Stellen "
                               "offen und muss neu verfugt werden (Abschnitt %1). ")
                    .arg(s);
    return html + QStringLiteral("</p><p><i>Bitte vor der Abnahme erledigen.</i></p>"
                                 "</body></html>");
}

// Inserts with plain SQL on the project's database connection, inside one transaction so that
// SQLite does not commit every row by itself. The first failing statement returns false, and main
// then stops before anything is timed.
bool fillProject(int defects)
{
    QSqlQuery query(PLVProject::database());
    if (!query.exec(QStringLiteral("BEGIN")))
        return false;
    // Companies get the ids 1001 to 1050, the range the defects below refer to. The placeholder
    // :id stands for both id and pos, so one bound value serves both columns.
    for (int c = 1; c <= 50; ++c) {
        query.prepare(QStringLiteral(
            "INSERT INTO company (id, type, firstname, lastname, company, street, plz, city, "
            "telephone, telefax, mobile, email, pos) VALUES (:id, 'Gewerk', '', '', :name, '', "
            "'', '', '', '', '', '', :id)"));
        query.bindValue(QStringLiteral(":id"), 1000 + c);
        query.bindValue(QStringLiteral(":name"), QStringLiteral("Firma %1 GmbH & Co. KG").arg(c));
        if (!query.exec())
            return false;
    }
    for (int i = 1; i <= defects; ++i) {
        query.prepare(QStringLiteral(
            "INSERT INTO defect (number, description, company_id, type, user_id, creation_date, "
            "roomname, roombook_number, plan_info_id, image_cnt, correction_instruction, "
            "priority, correction_date, deadline_1, deadline_2, status_id, reduction) VALUES "
            "(:number, :description, :company, 'Mangel', 'Bauleitung', :created, :room, :book, "
            "-1, 0, :instruction, 'Hoch', :correction, :deadline1, :deadline2, :status, 0)"));
        // Pads with zeros to four digits: 7 becomes 0007, while 12345 keeps its five digits.
        query.bindValue(QStringLiteral(":number"), QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')));
        query.bindValue(QStringLiteral(":description"), description(i));
        // Stays within the 50 companies made above: defect 49 gets 1050 and defect 50 wraps round
        // to 1001.
        query.bindValue(QStringLiteral(":company"), 1001 + i % 50);
        query.bindValue(QStringLiteral(":created"), QDate(2026, 1, 1).addDays(i % 300));
        query.bindValue(QStringLiteral(":room"), QStringLiteral("Raum %1.%2 Treppenhaus Nord")
                                                     .arg(i % 7).arg(i % 40));
        query.bindValue(QStringLiteral(":book"), QStringLiteral("RB-%1").arg(i % 90));
        query.bindValue(QStringLiteral(":instruction"), description(i));
        query.bindValue(QStringLiteral(":correction"), QDate(2026, 3, 1).addDays(i % 60));
        // Every third defect has a null first deadline; defect 4 gets 5 April 2026. The list thus
        // holds both filled and empty date fields.
        query.bindValue(QStringLiteral(":deadline1"),
                        i % 3 ? QVariant(QDate(2026, 4, 1).addDays(i % 30)) : QVariant());
        // Only multiples of five have a second deadline, independently of the first: defect 15 has
        // a second one but no first.
        query.bindValue(QStringLiteral(":deadline2"),
                        i % 5 ? QVariant() : QVariant(QDate(2026, 5, 1)));
        query.bindValue(QStringLiteral(":status"), 1 + i % 5);
        if (!query.exec())
            return false;
    }
    return query.exec(QStringLiteral("COMMIT"));
}

// Has to be called before the code that opens the dialog, because a modal dialog holds up its
// caller until it is closed. The path is captured by value, as the handler runs after this
// function has returned.
void answerFileDialog(const QString& path)
{
    plvWhenModalShown([path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // Another modal widget may show up first. It is left alone and the handler is armed again,
        // so that the answer is still there for the file dialog.
        if (!dialog) {
            answerFileDialog(path);
            return;
        }
        dialog->setDirectory(QFileInfo(path).absolutePath());
        // fileNameEdit is the object name of the name field in Qt's own, non-native file dialog.
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
            ->setText(QFileInfo(path).fileName());
        // QFileDialog declares accept() protected, while it is public in QDialog. The call through
        // the base class compiles and, being virtual, still runs the file dialog's version.
        static_cast<QDialog*>(dialog)->accept();
    });
}

// Gets the count from the "Pages:" line that pdfinfo prints. The result is -1 when there is no
// such line, for instance because the tool is not installed or the file is absent.
int pdfPages(const QString& path)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    info.waitForFinished();
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                              .match(QString::fromUtf8(info.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Processor time of this thread in seconds: the machine may be busy with other work, and both
// sides run on this thread alone.
double cpuSeconds()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Only the difference of two calls has a meaning. The nanoseconds become the fraction: 3 s and
    // 250000000 ns give 3.25.
    return now.tv_sec + now.tv_nsec / 1e9;
}

// Takes the list by value, so sorting leaves the caller's order alone. Five times give index 2,
// the middle one; an even number would give the upper of the two middle values. The list must not
// be empty.
double median(QList<double> times)
{
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

// The same pages drawn plainly: texts cut beforehand, no measuring, one pass.
double baseline(const QString& path, int defects, int perPage)
{
    // Holds two entries per defect, label and text, so the defect with index i finds them at 2 * i
    // and 2 * i + 1.
    QStringList cells;
    for (int i = 1; i <= defects; ++i)
        cells << QStringLiteral("Mangel %1: ").arg(i, 4, 10, QLatin1Char('0'))
              << QStringLiteral("Mangel %1: Die Fuge zwischen Fliese und Wanne ist an mehreren "
                                "Stellen offen und muss neu verfugt werden ...").arg(i);
    const QString company = QStringLiteral("Firma 12 GmbH & Co. KG,(Gewerk)");
    // The clock starts after the texts are built, but before the printer is set up.
    const double start = cpuSeconds();
    QPrinter printer(QPrinter::PrinterResolution);
    printer.setColorMode(QPrinter::Color);
    // The .pdf ending of the name makes QPrinter write a PDF file instead of using a printer.
    printer.setOutputFileName(path);
    printer.setResolution(600);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(15, 10, 15, 10), QPageLayout::Millimeter);
    QPainter painter(&printer);
    // Has to follow the page size and margins, which determine it: 210 mm less twice 15 mm is 180
    // mm, about 4252 pixels at 600 dpi.
    const int width = int(printer.pageRect(QPrinter::DevicePixel).width());
    QFont text(QStringLiteral("Arial"), 9);
    QFont bold = text;
    bold.setBold(true);
    const int row = 140;
    for (int i = 0; i < defects; ++i) {
        // The printer starts with a page of its own, so the first defect must not ask for one;
        // otherwise the file would begin with an empty page.
        if (i > 0 && i % perPage == 0)
            printer.newPage();
        // A block is three rows of 140 and a gap of 100, 520 pixels in all, below 900 pixels left
        // free at the top. With 10 defects per page, index 12 is the third block of its page, at
        // 900 + 2 * 520 = 1940.
        const int y = 900 + (i % perPage) * (3 * row + 100);
        painter.setPen(QPen(Qt::gray, 4));
        painter.drawRect(0, y, width, row);
        // Multiplying before dividing keeps the integer rounding small. The first row is one box,
        // the second is split two thirds to one third and the last into three equal parts.
        painter.drawRect(0, y + row, width * 2 / 3, row);
        painter.drawRect(width * 2 / 3, y + row, width / 3, row);
        painter.drawRect(0, y + 2 * row, width / 3, row);
        painter.drawRect(width / 3, y + 2 * row, width / 3, row);
        painter.drawRect(width * 2 / 3, y + 2 * row, width / 3, row);
        painter.setPen(Qt::black);
        // All bold labels are drawn before the plain values, so each defect needs just two font
        // changes.
        painter.setFont(bold);
        painter.drawText(QRect(20, y, 600, row), Qt::AlignLeft | Qt::AlignBottom, cells.at(2 * i));
        painter.drawText(QRect(20, y + row, 400, row), Qt::AlignLeft | Qt::AlignBottom,
                         QStringLiteral("Firma: "));
        painter.drawText(QRect(width * 2 / 3, y + row, 400, row), Qt::AlignLeft | Qt::AlignBottom,
                         QStringLiteral("Raum: "));
        painter.drawText(QRect(20, y + 2 * row, 400, row), Qt::AlignLeft | Qt::AlignBottom,
                         QStringLiteral("Status: "));
        painter.drawText(QRect(width / 3, y + 2 * row, 400, row),
                         Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Priorität: "));
        painter.drawText(QRect(width * 2 / 3, y + 2 * row, 500, row),
                         Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("1. Nachfrist: "));
        painter.setFont(text);
        painter.drawText(QRect(600, y, width - 600, row), Qt::AlignLeft | Qt::AlignBottom,
                         cells.at(2 * i + 1));
        painter.drawText(QRect(400, y + row, width / 2, row), Qt::AlignLeft | Qt::AlignBottom,
                         company);
        painter.drawText(QRect(width * 2 / 3 + 400, y + row, width / 4, row),
                         Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Raum 3.17 Treppenhaus"));
        painter.drawText(QRect(400, y + 2 * row, width / 4, row), Qt::AlignLeft | Qt::AlignBottom,
                         QStringLiteral("In Arbeit"));
        painter.drawText(QRect(width / 3 + 400, y + 2 * row, width / 4, row),
                         Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Hoch"));
        painter.drawText(QRect(width * 2 / 3 + 500, y + 2 * row, width / 4, row),
                         Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("17.04.2026"));
    }
    // Ending the painter completes the PDF, so this work is still inside the measured time.
    painter.end();
    return cpuSeconds() - start;
}

// Takes the place of the desktop's handler for file URLs, so that a request to open the finished
// PDF starts no viewer. QDesktopServices calls the slot by its name, which is why the class needs
// Q_OBJECT and the moc include at the end.
class UrlSink : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl&) {}
};
}

int main(int argc, char** argv)
{
    PLVTestEnvironment environment;
    QApplication app(argc, argv);
    PLVTestEnvironment::setUpApplication();
    const int defects = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;

    PLVMainWindow window;
    g_mainWindow = &window;
    window.init();
    UrlSink sink;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &sink, "open");
    if (!fillProject(defects)) {
        say(QStringLiteral("Could not fill the project."));
        return 2;
    }
    // The rows were inserted past the models, which must select again to see them. This happens
    // before the clock is first read.
    for (PLVSqlTableModel* model : {window.project()->defectModel(),
                                    window.project()->companyModel(),
                                    window.project()->statusModel()}) {
        model->select();
        model->fetchAll();
    }

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("liste.pdf"));
    QList<double> engineTimes;
    int pages = 0;
    for (int run = 0; run < kRuns; ++run) {
        // Without this, pdfPages could count a file left by the previous run, and a dialog for
        // saving could ask whether to overwrite it.
        QFile::remove(pdf);
        PLVFilterDialog dialog(window.project(), PLVFilterDialog::DefectListShort, &window);
        answerFileDialog(pdf);
        // The dialog is already constructed here, but showing and answering the file dialog falls
        // within the measured time.
        const double start = cpuSeconds();
        if (dialog.filterDefectRecords(2) != 0) {
            say(QStringLiteral("The list was not printed."));
            return 2;
        }
        engineTimes << cpuSeconds() - start;
        pages = pdfPages(pdf);
    }
    QList<double> baseTimes;
    // Rounds up: 2000 defects on 143 pages give 14 per page, and baseline again fills 143 pages.
    // With 150 pages it is also 14, so the baseline has 143; the output therefore names both
    // counts. The max keeps a count of 0 or -1 from becoming the divisor.
    const int perPage = (defects + pages - 1) / std::max(pages, 1);
    for (int run = 0; run < kRuns; ++run)
        baseTimes << baseline(folder.filePath(QStringLiteral("base.pdf")), defects, perPage);
    const double engine = median(engineTimes);
    const double base = median(baseTimes);
    const double ratio = engine / base;
    say(QStringLiteral("%1 defects, %2 pages (baseline %3 pages)")
            .arg(defects).arg(pages).arg(pdfPages(folder.filePath(QStringLiteral("base.pdf")))));
    say(QStringLiteral("compact list through filterDefectRecords: %1 s (processor time, median of %2)")
            .arg(engine, 0, 'f', 3).arg(kRuns));
    say(QStringLiteral("baseline, plain drawText:                  %1 s").arg(base, 0, 'f', 3));
    say(QStringLiteral("ratio %1 (target at most 4): %2")
            .arg(ratio, 0, 'f', 2)
            .arg(ratio <= 4.0 ? QStringLiteral("met") : QStringLiteral("missed")));
    // The sink and the window are locals of main, so the handler and the global pointer are
    // cleared before both are destroyed.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    g_mainWindow = nullptr;
    return ratio <= 4.0 ? 0 : 1;
}

#include "PLVPrintBenchmark.moc"
