// The detailed defect list with photos in the list and both annexes printed to a 600 dpi PDF,
// against a baseline in the same run: one query reading the same photos and thumbnails,
// decoded with QImageReader, scaled smoothly to their printed sizes and drawn four photos a
// page on a 600 dpi QPdfWriter, plus the plans. Each print runs in a child process, whose
// peak resident memory is read with wait4. Usage:
//   bench_print_annex [defects] [folder]     (default 500 defects, the temporary folder)
// Every defect has 3 photos (stored through the program, landscape and portrait) and lies on
// one of 10 plans. The PDFs hold the photos at 600 dpi (1 to 2 GB for 500 defects); they and
// the projects are removed at the end.

#include "PLVDefectSelection.h"
#include "PLVGlobals.h"
#include "PLVMainWindow.h"
#include "PLVPrintDefects.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTestHelper.h"
#include "PLVTestPictures.h"

#include "PLVBenchSupport.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using PLVBench::say;

namespace {
// Plan rows get the ids 1 to kPlans, which lets defects refer to them by arithmetic.
const int kPlans = 10;
// 500 defects make 1500 photos.
const int kPhotosPerDefect = 3;


// Processor time of the calling thread: waiting for the disk and work in other threads do not
// count. A single value means little, so callers subtract two readings. 2 s and 500000000 ns give
// 2.5.
double cpuSeconds()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

// Eight by five rooms. At 4000 x 3000 a cell is 500 x 600 pixels and its room 460 x 560, with 20
// pixels free on each side. The labels carry the plan number, so the plans differ.
QImage floorPlan(const QSize& size, int number)
{
    QImage plan(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the background must be filled before drawing.
    plan.fill(Qt::white);
    QPainter painter(&plan);
    painter.setFont(QFont(QStringLiteral("Liberation Sans"), 40));
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 5; ++y) {
            const QRect room(x * size.width() / 8 + 20, y * size.height() / 5 + 20,
                             size.width() / 8 - 40, size.height() / 5 - 40);
            painter.setPen(QPen(Qt::black, 14));
            painter.drawRect(room);
            painter.drawText(room, Qt::AlignCenter, QStringLiteral("%1.%2.%3").arg(number).arg(y).arg(x));
        }
    }
    return plan;
}

// Runs a query whose values are already bound and prints the database's message on failure, so
// callers only have to pass the failure on.
bool exec(QSqlQuery& query)
{
    if (query.exec())
        return true;
    say(QStringLiteral("SQL: %1").arg(query.lastError().text()));
    return false;
}

// Defects, plans and markers straight into the tables; the photos through the program's own
// picture storing (turned, shrunk to the photo size, thumbnail).
bool makeProject(const QString& file, int defects, const QString& folder)
{
    PLVProject project;
    if (!project.createProject())
        return false;
    QStringList photoFiles;
    // Odd numbers are portrait, even ones landscape: two of each.
    for (int i = 0; i < 4; ++i) {
        const QSize size = i % 2 ? QSize(1200, 1600) : QSize(1600, 1200);
        photoFiles << QStringLiteral("%1/photo%2.jpg").arg(folder).arg(i);
        if (!PLVTestPictures::writeFile(photoFiles.last(),
                                        PLVTestPictures::jpeg(PLVTestPictures::photoLike(size))))
            return false;
    }
    // Made after createProject, since it works on the database that the project has opened. The
    // one query is prepared anew for every kind of row, and its values are bound by position, so
    // the order of the addBindValue calls must follow the question marks.
    QSqlQuery query(PLVProject::database());
    for (int plan = 1; plan <= kPlans; ++plan) {
        const QString planFile = QStringLiteral("%1/plan%2.jpg").arg(folder).arg(plan);
        if (!PLVTestPictures::writeFile(planFile,
                                        PLVTestPictures::jpeg(floorPlan(QSize(4000, 3000), plan))))
            return false;
        const int planId = project.storePlanFromFile(planFile, 4000, false, 0);
        query.prepare(QStringLiteral("INSERT INTO plan_info (id, plan_name, plan_index, date, "
                                     "plan_id, pos) VALUES (?, ?, 'C', '2026-03-15', ?, ?)"));
        // The id is set explicitly instead of being left to the database, because the defects and
        // markers below refer to plans 1 to 10 by number.
        query.addBindValue(plan);
        query.addBindValue(QStringLiteral("Grundriss %1. OG").arg(plan));
        query.addBindValue(planId);
        query.addBindValue(plan);
        // planId is checked before the insert runs, so a plan that could not be stored leaves no
        // row pointing to it.
        if (planId <= 0 || !exec(query))
            return false;
    }
    // Puts the thousands of inserts into one transaction; SQLite would otherwise commit each
    // statement to disk separately. It must be finished before the project is saved.
    PLVProject::TransactionGuard transaction(&project);
    for (int id = 1; id <= defects; ++id) {
        // Spreads the defects evenly: id 9 goes to plan 10, id 10 to plan 1, and 500 defects put
        // 50 on each plan.
        const int plan = 1 + id % kPlans;
        query.prepare(QStringLiteral(
            "INSERT INTO defect (id, number, description, type, user_id, creation_date, "
            "roomname, roombook_number, plan_info_id, plan_id, image_cnt, "
            "correction_instruction, priority, correction_date, status_id) VALUES (?, ?, ?, "
            "'Mangel', 'Bauleitung', ?, ?, ?, ?, ?, ?, ?, 'Hoch', ?, 1)"));
        query.addBindValue(id);
        // Pads to four digits: 7 becomes 0007.
        query.addBindValue(QStringLiteral("%1").arg(id, 4, 10, QLatin1Char('0')));
        query.addBindValue(QStringLiteral("<p>Riss im Putz neben der Tür, Nr. %1.</p><p>Die Fuge "
                                          "ist an mehreren Stellen offen.</p>").arg(id));
        query.addBindValue(QDate(2026, 1, 1).addDays(id % 300));
        query.addBindValue(QStringLiteral("Raum %1").arg(id % 120));
        query.addBindValue(QStringLiteral("RB-%1").arg(id % 90));
        query.addBindValue(plan);
        query.addBindValue(plan);
        query.addBindValue(kPhotosPerDefect);
        query.addBindValue(QStringLiteral("<p>Neu verfugen.</p>"));
        query.addBindValue(QDate(2026, 4, 1));
        if (!exec(query))
            return false;
        query.prepare(QStringLiteral(
            "INSERT INTO marker (type, pos_x, pos_y, scale_factor, rotation_angle, color1, "
            "color2, linewidth, transform_point_x, transform_point_y, plan_info_id, defect_id) "
            "VALUES (1, ?, ?, 0.45, 0, '#ffff00', '#000000', 9, 0, 0, ?, ?)"));
        // The multipliers scatter the markers, and the remainders keep them on the 4000 x 3000
        // plan: x from 100 to 3799, y from 100 to 2799. Defect 10 lies at 190, 2210.
        query.addBindValue(100 + (id * 379) % 3700);
        query.addBindValue(100 + (id * 211) % 2700);
        query.addBindValue(plan);
        query.addBindValue(id);
        if (!exec(query))
            return false;
        for (int pos = 1; pos <= kPhotosPerDefect; ++pos) {
            // Three neighbours out of four alternating files, so every defect has both landscape
            // and portrait photos. Defect 1 takes files 2, 3 and 0.
            const int imageId =
                project.createImageFromFile(photoFiles.at((id + pos) % photoFiles.size()));
            query.prepare(QStringLiteral("INSERT INTO photo_info (caption, comment, date, "
                                         "defect_id, image_id, pos) VALUES (?, ?, ?, ?, ?, ?)"));
            query.addBindValue(QStringLiteral("Foto %1").arg(pos));
            query.addBindValue(QStringLiteral("Ansicht von Norden"));
            query.addBindValue(QDate(2026, 3, 15));
            query.addBindValue(id);
            query.addBindValue(imageId);
            query.addBindValue(pos);
            if (imageId <= 0 || !exec(query))
                return false;
        }
    }
    // The order matters: finish the transaction, save, then close. Each step runs only if the one
    // before succeeded, and save reports success as 0.
    return transaction.finish() && project.save(file) == 0 && project.closeProject();
}

QPrinter* newPdfPrinter(const QString& pdf)
{
    auto* printer = new QPrinter(QPrinter::HighResolution);
    printer->setOutputFileName(pdf);
    printer->setResolution(600);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageMargins(QMarginsF(15, 10, 15, 10), QPageLayout::Millimeter);
    return printer;
}

// Child: the program's print. Writes its processor time and page count next to the PDF.
int childPrint(const QString& file, const QString& pdf)
{
    PLVMainWindow window;
    // Set before init and openProject, so that code using the global during either call finds this
    // window.
    g_mainWindow = &window;
    window.init();
    if (window.openProject(file, true, true) != PLVMainWindow::ProjectDone)
        return 2;
    QList<PLVDefectSelection::PrintRow> rows;
    QString missing;
    QSqlError error;
    PLVDefectSelection::select(window.project(), PLVDefectSelection::Criteria(), &rows,
                               &missing, &error);
    // The clock starts after the project is open and the rows are selected, so only the printing
    // counts. The baseline likewise starts after opening its database.
    const double start = cpuSeconds();
    int pages = 0;
    {
        // The inner block ends the printer's life first and then the engine's, both before the
        // second clock reading, so finishing the PDF is part of the measured time. The page count
        // has to be fetched while the engine still exists.
        PLVPrintDefects engine(window.project(), nullptr);
        engine.setDocument(rows, PLVPrintDefects::ListDetailed, true, true, true);
        QScopedPointer<QPrinter> printer(newPdfPrinter(pdf));
        engine.sl_PrintPreview(printer.data());
        pages = engine.pageCount();
    }
    // The parent derives the same name from the PDF path and reads processor seconds and page
    // count from it, separated by one space.
    QFile out(pdf + QStringLiteral(".result"));
    if (!out.open(QIODevice::WriteOnly))
        return 2;
    out.write(QByteArray::number(cpuSeconds() - start) + ' ' + QByteArray::number(pages));
    // Cleared before the window is destroyed on return, so that the global does not point to a
    // dead object.
    g_mainWindow = nullptr;
    return 0;
}

// QImageReader opens the closed buffer itself and detects the format from the bytes. Bytes it
// cannot decode give a null image.
QImage decode(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    return reader.read();
}

// Child: the baseline. One query, the pictures decoded, scaled and drawn plainly.
int childBaseline(const QString& file, const QString& pdf)
{
    // Opens the project file directly as an SQLite database, under a connection name of its own so
    // that the default connection stays untouched.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("b"));
    db.setDatabaseName(file);
    if (!db.open())
        return 2;
    const double start = cpuSeconds();
    QPdfWriter writer(pdf);
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 10, 15, 10), QPageLayout::Millimeter);
    QPainter painter(&writer);
    const int width = writer.width();
    const int height = writer.height();
    // Starts at 1 because the painter has already opened the first page.
    int pages = 1;
    QSqlQuery query(db);
    // Keeps the query from caching the rows already passed, which would hold the picture bytes of
    // every photo in memory.
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT image.image, image.thumbnail FROM photo_info "
                                   "INNER JOIN image ON image.id = photo_info.image_id "
                                   "ORDER BY photo_info.defect_id, photo_info.pos")))
        return 2;
    int onPage = 0;
    int thumbnails = 0;
    // On the area of about 4252 x 6543 dots the landscape box is 2976 x 3271, so a 4:3 photo
    // becomes 2976 x 2232. A portrait photo gets half the width.
    const QSize landscape(int(0.7 * width), height / 2);
    const QSize portrait(width / 2, height / 2);
    const QSize thumbnailBox(960, 960);
    while (query.next()) {
        const QImage photo = decode(query.value(0).toByteArray());
        const QImage thumbnail = decode(query.value(1).toByteArray());
        const QSize box = photo.width() >= photo.height() ? landscape : portrait;
        // Checked before drawing, so a page begins only when a photo is there for it: 8 photos
        // take two pages, 1500 take 375.
        if (onPage == 4) {
            writer.newPage();
            ++pages;
            onPage = 0;
        }
        // onPage runs from 0 to 3 as left, right, left, right over two rows: 3 is the lower right
        // quarter.
        painter.drawImage(QPoint((onPage % 2) * width / 2, (onPage / 2) * height / 2),
                          photo.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        // Thumbnails fill four places along the top, 1000 dots apart, so boxes of 960 leave a gap
        // of 40.
        painter.drawImage(QPoint((thumbnails % 4) * 1000, 100),
                          thumbnail.scaled(thumbnailBox, Qt::KeepAspectRatio,
                                           Qt::SmoothTransformation));
        ++onPage;
        ++thumbnails;
    }
    if (!query.exec(QStringLiteral("SELECT plan FROM plan")))
        return 2;
    while (query.next()) {
        // Every plan gets a page of its own after the photos. The loop starts with a new page
        // because the last photo page is still open.
        writer.newPage();
        ++pages;
        const QImage plan = decode(query.value(0).toByteArray());
        // The painter scales the full picture into the largest rectangle of the same shape that
        // fits: 4000 x 3000 becomes about 4252 x 3189.
        painter.drawImage(QRect(QPoint(0, 0), plan.size().scaled(width, height,
                                                                 Qt::KeepAspectRatio)),
                          plan);
    }
    // Ends the PDF before the second clock reading, so completing the file counts here as it does
    // in childPrint.
    painter.end();
    QFile out(pdf + QStringLiteral(".result"));
    if (!out.open(QIODevice::WriteOnly))
        return 2;
    out.write(QByteArray::number(cpuSeconds() - start) + ' ' + QByteArray::number(pages));
    return 0;
}

// The defaults stand for a failed run. seconds and pages come from the child's result file, peakKb
// from the kernel and pdfBytes from the size of the PDF.
struct Run
{
    bool ok = false;
    double seconds = 0;
    int pages = 0;
    long peakKb = 0;
    qint64 pdfBytes = 0;
};

// Runs this program again in the given mode and reads its peak resident memory with wait4.
Run runChild(const QString& mode, const QString& file, const QString& pdf)
{
    Run run;
    // The arguments are converted before the fork, so the child has nothing to allocate between
    // fork and execv, and their memory stays valid until the program is replaced.
    const QByteArray self = QCoreApplication::applicationFilePath().toLocal8Bit();
    const QByteArray modeArg = mode.toLocal8Bit();
    const QByteArray fileArg = file.toLocal8Bit();
    const QByteArray pdfArg = pdf.toLocal8Bit();
    const pid_t pid = fork();
    if (pid == 0) {
        char* const argv[] = {const_cast<char*>(self.constData()),
                              const_cast<char*>(modeArg.constData()),
                              const_cast<char*>(fileArg.constData()),
                              const_cast<char*>(pdfArg.constData()), nullptr};
        // execv returns only when it fails. _exit then ends the copy at once, without the exit
        // handlers and buffered output inherited from the parent; 127 reaches the parent as a
        // failure.
        execv(self.constData(), argv);
        _exit(127);
    }
    int status = 0;
    rusage usage {};
    // A failed fork is tested first, because wait4 with -1 would wait for any child. A child that
    // was killed by a signal or returned a code other than 0 leaves run.ok false.
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status)
        || WEXITSTATUS(status) != 0)
        return run;
    QFile result(pdf + QStringLiteral(".result"));
    if (!result.open(QIODevice::ReadOnly))
        return run;
    const QList<QByteArray> fields = result.readAll().split(' ');
    // Removed once read, so a later run with the same PDF name cannot pick up old numbers.
    result.remove();
    run.seconds = fields.value(0).toDouble();
    run.pages = fields.value(1).toInt();
    run.peakKb = usage.ru_maxrss;
    // The size must be taken before the PDF is removed. Removing it here frees the space before
    // the next print.
    run.pdfBytes = QFileInfo(pdf).size();
    QFile::remove(pdf);
    run.ok = true;
    return run;
}
}

int main(int argc, char** argv)
{
    PLVTestEnvironment environment;
    QApplication app(argc, argv);
    PLVTestEnvironment::setUpApplication();
    const QStringList args = app.arguments();
    // The child modes must branch off before the projects are made, or each child would start the
    // whole benchmark again.
    if (args.value(1) == QLatin1String("--print"))
        return childPrint(args.value(2), args.value(3));
    if (args.value(1) == QLatin1String("--baseline"))
        return childBaseline(args.value(2), args.value(3));

    // At least 10, so that the small project, which has a tenth of the defects, gets at least one.
    // Text that is not a number becomes 0 and is raised to 10.
    const int defects = qMax(10, args.value(1, QStringLiteral("500")).toInt());
    // XXXXXX is replaced by random characters. The folder and its contents are removed when dir is
    // destroyed, on the early returns as well.
    QTemporaryDir dir(args.size() > 2 ? args.at(2) + QStringLiteral("/bench_print_annex-XXXXXX")
                                      : QDir::tempPath() + QStringLiteral("/bench_print_annex-XXXXXX"));
    const QString large = dir.filePath(QStringLiteral("large.plp"));
    const QString small = dir.filePath(QStringLiteral("small.plp"));
    say(QStringLiteral("making %1 defects with %2 photos each on %3 plans, and %4 defects for "
                       "the memory comparison ...")
            .arg(defects).arg(kPhotosPerDefect).arg(kPlans).arg(defects / 10));
    // Both projects have the same ten plans and differ in the number of defects and photos, so a
    // difference in memory can be put down to those.
    if (!makeProject(large, defects, dir.path()) || !makeProject(small, defects / 10, dir.path())) {
        say(QStringLiteral("making the projects failed"));
        return 2;
    }
    say(QStringLiteral("The PDFs hold the photos at 600 dpi (1 to 2 GB for 500 defects) in %1; "
                       "they are removed after each run.").arg(dir.path()));
    // The three runs follow one another, so they do not share the machine and their PDFs do not
    // fill the disk together.
    const Run print = runChild(QStringLiteral("--print"), large, dir.filePath("list.pdf"));
    const Run base = runChild(QStringLiteral("--baseline"), large, dir.filePath("base.pdf"));
    const Run fewer = runChild(QStringLiteral("--print"), small, dir.filePath("small.pdf"));
    // Must come before the quotients below, since a failed run holds 0 in its time and its peak.
    if (!print.ok || !base.ok || !fewer.ok) {
        say(QStringLiteral("a print failed"));
        return 2;
    }
    const double ratio = print.seconds / base.seconds;
    // Memory with ten times the photos against the small project. The conversion to double avoids
    // a whole-number division, which would turn 1.9 into 1.
    const double growth = double(print.peakKb) / fewer.peakKb;
    say(QStringLiteral("detailed list, photos in the list, photo and plan annex: %1 pages, "
                       "%2 s processor time, PDF %3 MB")
            .arg(print.pages).arg(print.seconds, 0, 'f', 1).arg(print.pdfBytes / 1000000));
    say(QStringLiteral("baseline (one query, QImageReader, smooth scaling, 4 a page): %1 pages, "
                       "%2 s, PDF %3 MB")
            .arg(base.pages).arg(base.seconds, 0, 'f', 1).arg(base.pdfBytes / 1000000));
    const bool timeMet = ratio <= 1.3;
    // Both parts must hold: below 409600 kB, and nearly independent of the number of photos. 300
    // MB against 270 MB is a growth of 1.11 and meets the limit, 320 MB against 270 MB is 1.19 and
    // does not.
    const bool memoryMet = print.peakKb < 400 * 1024 && growth <= 1.15;
    say(QStringLiteral("ratio %1 (target at most 1.3): %2")
            .arg(ratio, 0, 'f', 2).arg(timeMet ? "met" : "missed"));
    say(QStringLiteral("peak resident memory %1 MB with %2 photos, %3 MB with %4 photos "
                       "(targets below 400 MB and at most 15 % more): %5")
            .arg(print.peakKb / 1024).arg(defects * kPhotosPerDefect)
            .arg(fewer.peakKb / 1024).arg(defects / 10 * kPhotosPerDefect)
            .arg(memoryMet ? "met" : "missed"));
    // 0 when both targets are met, 1 when one is missed; 2 above means that nothing could be
    // compared.
    return timeMet && memoryMet ? 0 : 1;
}
