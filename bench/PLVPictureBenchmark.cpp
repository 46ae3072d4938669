// Measures storing camera photos and converting PDF plans against the outside tools that do the
// same work: ImageMagick for a photo, pdftoppm alone for a PDF plan; and the peak memory of
// storing large plans of every pixel format, each in a process of its own, against reading the
// same file alone. Run by hand (README).

#include "PLVConfig.h"
#include "PLVPdfConverter.h"
#include "PLVProject.h"
#include "PLVTestPictures.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

#include <sys/resource.h>

namespace {
// Works on a copy, so sorting leaves the caller's list in its order. An odd count gives the middle
// value: five runs give index 2. An even count gives the upper of the two middle values: four runs
// also give index 2. An empty list gives 0.
double medianMs(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// Runs action runs times after one warm-up run; the median in milliseconds, -1 on failure.
double measure(int runs, const std::function<bool()>& action)
{
    // The warm-up is not timed. It keeps first-use costs such as cold file caches out of the
    // median and stops early when the action cannot work at all. With 5 runs the action is
    // therefore called six times.
    if (!action())
        return -1;
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        if (!action())
            return -1;
        // Nanoseconds divided by 1e6 keep the fraction: 1500000 ns become 1.5 ms.
        times << clock.nsecsElapsed() / 1e6;
    }
    return medianMs(times);
}

// Runs both actions runs times, taking turns so that a busy machine slows both alike; their
// medians in milliseconds, -1 on failure.
QPair<double, double> measurePair(int runs, const std::function<bool()>& first,
                                  const std::function<bool()>& second)
{
    // Index 0 belongs to first and index 1 to second throughout, so the returned pair follows the
    // order of the arguments and not the order in which the actions ran.
    QList<double> times[2];
    const std::function<bool()>* actions[2] = {&first, &second};
    if (!first() || !second())
        return {-1, -1};
    for (int i = 0; i < runs; ++i) {
        for (int turn = 0; turn < 2; ++turn) {
            // Swaps the starter from round to round: round 0 runs 0 then 1, round 1 runs 1 then 0.
            // Neither action gains steadily from caches the other has just filled.
            const int which = (i + turn) % 2;
            QElapsedTimer clock;
            clock.start();
            if (!(*actions[which])())
                return {-1, -1};
            times[which] << clock.nsecsElapsed() / 1e6;
        }
    }
    return {medianMs(times[0]), medianMs(times[1])};
}

// True when the program ended normally with exit code 0 within ten minutes. A program that cannot
// be started fails in waitForFinished, and one still running at the timeout is killed when process
// is destroyed.
bool runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(600000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

// PLV_BENCH_CONVERT wins and is taken as given, without looking whether it exists. Otherwise the
// first name found on the search path is used, in the order of the list. An empty result makes
// main time the photo storing without a comparison.
QString imageMagick()
{
    const QString chosen = qEnvironmentVariable("PLV_BENCH_CONVERT");
    if (!chosen.isEmpty())
        return chosen;
    for (const char* name : {"magick", "convert-im6.q16", "convert"}) {
        const QString path = QStandardPaths::findExecutable(QLatin1String(name));
        if (!path.isEmpty())
            return path;
    }
    return QString();
}

// The peak resident memory of this process so far, in kB.
long peakKb()
{
    // ru_maxrss is a high-water mark that does not fall when memory is freed. A second measurement
    // in the same process would still show the peak of the first, which is why the plans are
    // measured in child processes.
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The child processes of the plan measurements: each reads one plan file, prints its time in
// milliseconds, its peak resident memory before and after reading (kB) and ends.
int childStorePlan(const QString& file)
{
    PLVProject project;
    // Exit code 2 means that no project could be made, 1 that the plan was not stored. The parent
    // treats both as a failed run.
    if (!project.createProject())
        return 2;
    // Taken after the project is open, so the figure at rest includes the application and an empty
    // project, and the distance to the peak belongs to storing the plan.
    const long before = peakKb();
    QElapsedTimer clock;
    clock.start();
    const bool stored = project.storePlanFromFile(file, -1, false, 0) > 0;
    const double ms = clock.nsecsElapsed() / 1e6;
    // Read before closeProject, so that closing the project adds nothing to the peak or to the
    // time.
    const long peak = peakKb();
    project.closeProject();
    if (!stored)
        return 1;
    // runChild splits this line at single spaces and accepts exactly three fields. Further output
    // on stdout would make the run count as failed.
    std::printf("%.1f %ld %ld\n", ms, before, peak);
    return 0;
}

// The counterpart of childStorePlan: the same output line, but decoding alone and no project, so
// its figure at rest lacks the cost of an open project.
int childReadPlan(const QString& file)
{
    const long before = peakKb();
    QElapsedTimer clock;
    clock.start();
    const QImage picture = QImageReader(file).read();
    const double ms = clock.nsecsElapsed() / 1e6;
    if (picture.isNull())
        return 1;
    std::printf("%.1f %ld %ld\n", ms, before, peakKb());
    return 0;
}

// The defaults describe a failed run: ok stays false until a child has ended with code 0 and
// printed its three numbers. restKb is the peak before the work began, not the memory in use at
// that moment.
struct ChildRun
{
    bool ok = false;
    double ms = 0;
    long restKb = 0;
    long peakKb = 0;
};

// Starts this same executable with a mode argument, which main handles before it does any
// measuring itself. The call blocks until the child ends, so two children do not compete for the
// machine.
ChildRun runChild(const QString& mode, const QString& file)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {mode, file});
    ChildRun run;
    if (!child.waitForFinished(600000) || child.exitStatus() != QProcess::NormalExit
        || child.exitCode() != 0)
        return run;
    // The line break must go before splitting, or it would stay in the last field. value() yields
    // an empty field where one is missing, which converts to 0, and the check for three fields
    // then leaves ok false.
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    run.ms = fields.value(0).toDouble();
    run.restKb = fields.value(1).toLong();
    run.peakKb = fields.value(2).toLong();
    run.ok = fields.size() == 3;
    return run;
}

// Stores plans of 20000 x 14000 pixels in 1 bit, greyscale, palette and RGB, and an A0 scan at
// 600 dpi in 1 bit, each in a fresh process; true when every peak is within the target.
bool measurePlans(const QString& folder)
{
    struct Plan
    {
        const char* name;
        QSize size;
        QImage::Format format;
    };
    // 20000 x 14000 are 280 million pixels: uncompressed 35 MB in 1 bit, 280 MB in greyscale or
    // palette and 1120 MB in RGB32. The RGB plan thus exceeds the memory target if it is held
    // whole. The last size follows from A0: 1189 mm / 25.4 x 600 gives 28086.
    const Plan plans[] = {{"1 bit", {20000, 14000}, QImage::Format_Mono},
                          {"greyscale", {20000, 14000}, QImage::Format_Grayscale8},
                          {"palette", {20000, 14000}, QImage::Format_Indexed8},
                          {"RGB", {20000, 14000}, QImage::Format_RGB32},
                          {"1 bit, A0 at 600 dpi", {28086, 19866}, QImage::Format_Mono}};
    // In kB, to match ru_maxrss: 614400.
    const long targetKb = 600 * 1024;
    std::printf("PNG plans stored at %d px, each in a process of its own: peak resident memory "
                "(target at most 600 MB), time against reading the file alone with "
                "QImageReader\n",
                PLVConfig::planSize());
    bool met = true;
    for (const Plan& plan : plans) {
        // One file name serves every plan in turn. The file is removed at the end of each round,
        // so the disk holds one plan at a time.
        const QString file = folder + QStringLiteral("/plan.png");
        if (!PLVTestPictures::writeFile(file, PLVTestPictures::png(PLVTestPictures::planDrawing(
                                                  plan.size, plan.format)))) {
            std::printf("  %s: the plan file cannot be written\n", plan.name);
            return false;
        }
        const ChildRun stored = runChild(QStringLiteral("--store-plan"), file);
        const ChildRun read = runChild(QStringLiteral("--read-plan"), file);
        // Only storing is judged. Reading the file alone gives the time to compare with, and its
        // failure does not affect the target.
        const bool planMet = stored.ok && stored.peakKb <= targetKb;
        // One missed plan makes the result false for good, but the loop goes on so that the other
        // formats are still reported.
        met = met && planMet;
        std::printf("  %-21s %5d x %5d, PNG %5.1f MB\n", plan.name, plan.size.width(),
                    plan.size.height(), QFileInfo(file).size() / 1e6);
        if (stored.ok)
            std::printf("    Plenvo storePlanFromFile: %7.0f ms, peak %5ld MB (%ld MB at rest), "
                        "%.2f of the target  %s\n",
                        stored.ms, stored.peakKb / 1024, stored.restKb / 1024,
                        double(stored.peakKb) / targetKb,
                        planMet ? "target met" : "TARGET MISSED");
        else
            std::printf("    Plenvo storePlanFromFile: FAILED\n");
        if (read.ok)
            std::printf("    QImageReader alone:       %7.0f ms, peak %5ld MB; Plenvo %.2f x "
                        "its time\n",
                        read.ms, read.peakKb / 1024, stored.ms / read.ms);
        // Shows the finished plan at once even when the output goes to a file or pipe, where it
        // would otherwise wait in the buffer through the next long child runs.
        std::fflush(stdout);
        QFile::remove(file);
    }
    return met;
}

// Ten A3 pages of a floor plan: a dense grid of walls and axes with room labels.
void writePlanPdf(const QString& path)
{
    // Page size, orientation and resolution must be set before the painter starts, because that
    // opens the first page. The viewport is then in dots of 1/600 inch, so a grid step of 40 is
    // about 1.7 mm. The painter is declared after the writer and therefore destroyed first, which
    // completes the PDF before the function returns.
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A3));
    writer.setPageOrientation(QPageLayout::Landscape);
    writer.setResolution(600);
    QPainter painter(&writer);
    const QRect area = painter.viewport();
    for (int page = 0; page < 10; ++page) {
        // The painter has already opened page one. A new page here for page 0 would give eleven
        // pages, and main expects exactly ten from the converter.
        if (page > 0)
            writer.newPage();
        painter.setPen(QPen(Qt::black, 2));
        // The slant depends on the page, so the pages differ: none on page 0, 7 dots on page 1,
        // and 63 % 50 = 13 on page 9.
        for (int x = 0; x < area.width(); x += 40)
            painter.drawLine(x, 0, x + (page * 7) % 50, area.height());
        for (int y = 0; y < area.height(); y += 40)
            painter.drawLine(0, y, area.width(), y + (page * 5) % 50);
        painter.setPen(QPen(Qt::black, 24));
        for (int room = 0; room < 60; ++room) {
            // Ten columns by six rows: room 23 lies in column 3, row 2. The 30 dots on each side
            // keep neighbouring rooms apart.
            const QRect rect((room % 10) * area.width() / 10 + 30,
                             (room / 10) * area.height() / 6 + 30, area.width() / 10 - 60,
                             area.height() / 6 - 60);
            painter.drawRect(rect);
            painter.drawText(rect, Qt::AlignCenter,
                             QStringLiteral("Raum %1.%2").arg(page).arg(room));
        }
    }
}
}

int main(int argc, char** argv)
{
    // Settings and temporary files of the run stay in a folder of its own.
    QTemporaryDir home;
    // These must be set before QApplication and the first use of settings, which look up their
    // folders through them. A child process runs through here too and gets a temporary home of its
    // own.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/.local/share"));
    // Lets the benchmark run without a display, while a platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Zorvane - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Zorvane Plenvo Benchmark"));
    // The child modes branch off after the application is set up as in the parent, but before the
    // parent's project is made, which would otherwise add to their memory.
    if (app.arguments().value(1) == QLatin1String("--store-plan"))
        return childStorePlan(app.arguments().value(2));
    if (app.arguments().value(1) == QLatin1String("--read-plan"))
        return childReadPlan(app.arguments().value(2));
    // Text that is not a number converts to 0 and is raised to 1, so a median has at least one
    // value.
    const int runs = qMax(1, app.arguments().value(1, QStringLiteral("5")).toInt());

    PLVProject project;
    if (!project.createProject()) {
        std::fprintf(stderr, "Cannot create a project.\n");
        return 2;
    }
    bool targetsMet = true;

    // A 4000 x 3000 camera JPEG turned a quarter by its orientation tag.
    const QString photo = home.filePath("camera.jpg");
    PLVTestPictures::writeFile(
        photo, PLVTestPictures::jpeg(PLVTestPictures::photoLike(QSize(4000, 3000)), 6, {}, 92));
    const int side = PLVConfig::imageSize();
    const auto storePhoto = [&] { return project.createImageFromFile(photo) > 0; };
    const QString convert = imageMagick();
    double program = -1;
    double magick = -1;
    if (convert.isEmpty()) {
        program = measure(runs, storePhoto);
    } else {
        // ImageMagick fits the picture into this square and keeps its proportions, so one number
        // limits the longer side.
        const QString size = QStringLiteral("%1x%1").arg(side);
        // One process for the photo and its thumbnail, the cheapest way for ImageMagick.
        const QStringList arguments{photo,        "-auto-orient", "-resize",
                                    size,         "-quality",     "100",
                                    "-write",     home.filePath("im.jpg"),
                                    "-resize",    "240x240",      home.filePath("im-thumb.jpg")};
        const auto times =
            measurePair(runs, storePhoto, [&] { return runTool(convert, arguments); });
        program = times.first;
        magick = times.second;
    }
    std::printf("Photo 4000x3000, orientation 6, stored at %d px with thumbnail (median of %d)\n",
                side, runs);
    std::printf("  Plenvo (decode, turn, shrink, thumbnail, JPEG, row): %8.1f ms\n", program);
    if (magick < 0) {
        std::printf("  ImageMagick: not found (Debian package imagemagick)\n");
    } else {
        // A failed measurement is -1 and would pass as faster than any time, hence the check for
        // program >= 0. When ImageMagick is missing, this target is not judged and targetsMet
        // stays as it is.
        const bool met = program >= 0 && program <= magick;
        targetsMet = targetsMet && met;
        std::printf("  ImageMagick %s, same work:\n", qPrintable(QFileInfo(convert).fileName()));
        std::printf("                                                      %8.1f ms  %s\n",
                    magick, met ? "target met: not slower" : "TARGET MISSED: slower");
    }

    // A ten-page PDF plan.
    const QString pdf = home.filePath("plan.pdf");
    writePlanPdf(pdf);
    const QString converter = PLVPdfConverter::defaultProgram();
    // pdftoppm appends the page number to this base, with as many digits as the last page needs:
    // ten pages give alone-01.jpg to alone-10.jpg.
    const QString outputBase = home.filePath("alone");
    const QStringList arguments{pdf, outputBase, QStringLiteral("-jpeg")};
    const auto times = measurePair(
        runs,
        [&] {
            const bool ok = runTool(converter, arguments);
            // Page one is kept because it is stored on its own further down. The other nine are
            // removed, so finding ten files after the next run shows that they were written again.
            const QStringList pages = QDir(home.path()).entryList({"alone-*.jpg"}, QDir::Files);
            for (const QString& page : pages) {
                if (page != QLatin1String("alone-01.jpg"))
                    QFile::remove(home.filePath(page));
            }
            return ok && pages.size() == 10;
        },
        [&] { return project.importPdfPlan(pdf, -1, false, false, 0) > 0; });
    const double alone = times.first;
    const double imported = times.second;
    // The largest part of the program's own work, measured apart from the converter.
    const QString firstPage = home.filePath("alone-01.jpg");
    // Needs the alone-01.jpg that the converter runs left behind. The time is printed to explain
    // the import time and takes no part in the target.
    const double storing =
        measure(runs, [&] { return project.storePlanFromFile(firstPage, -1, false, 0) > 0; });
    // The share the import adds to the bare conversion: 2150 ms against 2000 ms is 7.5 %.
    const double overhead = alone > 0 ? (imported - alone) / alone * 100 : -1;
    // A failed import is -1 and would give a negative overhead below 10, so both times must be
    // positive as well.
    const bool pdfMet = alone > 0 && imported > 0 && overhead < 10;
    targetsMet = targetsMet && pdfMet;
    std::printf("PDF plan of 10 A3 pages, first page stored (median of %d)\n", runs);
    std::printf("  pdftoppm alone:                                      %8.1f ms\n", alone);
    std::printf("  Plenvo importPdfPlan:                                %8.1f ms\n", imported);
    std::printf("    of which storing the first page as a plan:         %8.1f ms\n", storing);
    std::printf("  overhead: %.1f %%  %s\n", overhead,
                pdfMet ? "target met: below 10 %" : "TARGET MISSED: 10 % or more");

    project.closeProject();

    // measurePlans stands on the left of && so that it runs even when an earlier target was
    // missed.
    targetsMet = measurePlans(home.path()) && targetsMet;
    // 0 when the judged targets are met, 1 when one is missed; 2 is used above when no project can
    // be made.
    return targetsMet ? 0 : 1;
}
