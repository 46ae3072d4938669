// Measures storing camera photos and converting PDF plans against the outside tools that do the
// same work: ImageMagick for a photo, pdftoppm alone for a PDF plan. Run by hand (README).

#include "PLVConfig.h"
#include "PLVPdfConverter.h"
#include "PLVProject.h"
#include "PLVTestPictures.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {
double medianMs(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// Runs action runs times after one warm-up run; the median in milliseconds, -1 on failure.
double measure(int runs, const std::function<bool()>& action)
{
    if (!action())
        return -1;
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        if (!action())
            return -1;
        times << clock.nsecsElapsed() / 1e6;
    }
    return medianMs(times);
}

// Runs both actions runs times, taking turns so that a busy machine slows both alike; their
// medians in milliseconds, -1 on failure.
QPair<double, double> measurePair(int runs, const std::function<bool()>& first,
                                  const std::function<bool()>& second)
{
    QList<double> times[2];
    const std::function<bool()>* actions[2] = {&first, &second};
    if (!first() || !second())
        return {-1, -1};
    for (int i = 0; i < runs; ++i) {
        for (int turn = 0; turn < 2; ++turn) {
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

bool runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(600000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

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

// Ten A3 pages of a floor plan: a dense grid of walls and axes with room labels.
void writePlanPdf(const QString& path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A3));
    writer.setPageOrientation(QPageLayout::Landscape);
    writer.setResolution(600);
    QPainter painter(&writer);
    const QRect area = painter.viewport();
    for (int page = 0; page < 10; ++page) {
        if (page > 0)
            writer.newPage();
        painter.setPen(QPen(Qt::black, 2));
        for (int x = 0; x < area.width(); x += 40)
            painter.drawLine(x, 0, x + (page * 7) % 50, area.height());
        for (int y = 0; y < area.height(); y += 40)
            painter.drawLine(0, y, area.width(), y + (page * 5) % 50);
        painter.setPen(QPen(Qt::black, 24));
        for (int room = 0; room < 60; ++room) {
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
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/.local/share"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Zorvane - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Zorvane Plenvo Benchmark"));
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
    const QString outputBase = home.filePath("alone");
    const QStringList arguments{pdf, outputBase, QStringLiteral("-jpeg")};
    const auto times = measurePair(
        runs,
        [&] {
            const bool ok = runTool(converter, arguments);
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
    const double storing =
        measure(runs, [&] { return project.storePlanFromFile(firstPage, -1, false, 0) > 0; });
    const double overhead = alone > 0 ? (imported - alone) / alone * 100 : -1;
    const bool pdfMet = alone > 0 && imported > 0 && overhead < 10;
    targetsMet = targetsMet && pdfMet;
    std::printf("PDF plan of 10 A3 pages, first page stored (median of %d)\n", runs);
    std::printf("  pdftoppm alone:                                      %8.1f ms\n", alone);
    std::printf("  Plenvo importPdfPlan:                                %8.1f ms\n", imported);
    std::printf("    of which storing the first page as a plan:         %8.1f ms\n", storing);
    std::printf("  overhead: %.1f %%  %s\n", overhead,
                pdfMet ? "target met: below 10 %" : "TARGET MISSED: 10 % or more");

    project.closeProject();
    return targetsMet ? 0 : 1;
}
