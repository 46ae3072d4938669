// Projects of growing size against baselines measured in the same run. Usage:
//   bench_scale [folder] [defects ...]
// For each size (default 1,000, 10,000 and 50,000 defects) it makes a project on 20 plans of
// 4000 x 3000 pixels through the project's own row functions, every 10th defect with a marker
// and a marker text, and measures, each the median of three runs: appending the rows, opening
// the file in the main window until the defect table is loaded (against sqlite3 reading the
// defect table), loading and painting one plan with its markers and texts in the plan view
// (against decoding that plan alone), saving in place until the main window shows the project
// again with the plan of the current defect (against cp + sync of the file) and the main
// window's peak memory. It prints every ratio beside its target and exits with 1 when a
// target is missed. Files go to a temporary folder below folder (default: the system's
// temporary folder) and are removed at the end.

#include "PLVGlobals.h"
#include "PLVMainWindow.h"
#include "PLVPlanGraphicsScene.h"
#include "PLVPlanGraphicsView.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTableView.h"

#include "PLVBenchSupport.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

using PLVBench::say;

namespace {
const int kRuns = 3;
const int kPlans = 20;

// The targets this benchmark checks.
const double kOpenTarget = 2.0;        // x sqlite3 reading the defect table, at the largest size
const double kPlanTarget = 2.0;        // x decoding the plan alone, at the largest size
const double kSaveTarget = 1.5;        // x cp + sync of the file, at the largest size
const double kGrowthTarget = 12.0;     // appending: growth per tenfold rows
const double kMemoryTarget = 3.0;      // KB per defect above the empty main window

bool g_missed = false;


double median(QList<double> times)
{
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

// Median of kRuns timings in seconds; before() runs untimed ahead of each.
double measure(const std::function<void()>& before, const std::function<bool()>& run)
{
    const double seconds = PLVBench::medianSeconds(kRuns, before, run);
    if (seconds < 0)
        g_missed = true;
    return seconds;
}

void verdict(const QString& what, double value, double target, const QString& unit)
{
    const bool met = value >= 0 && value <= target;
    g_missed = g_missed || !met;
    say(QStringLiteral("  %1 %2 %3 (target at most %4 %3)  %5")
            .arg(what, -44)
            .arg(value, 7, 'f', 2)
            .arg(unit)
            .arg(target, 0, 'f', 1)
            .arg(met ? QStringLiteral("met") : QStringLiteral("MISSED")));
}

QString makePlanPicture(const QString& folder)
{
    // A drawing: walls and a grid of thin lines on white, as a scanned floor plan.
    QImage image(4000, 3000, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 2));
    for (int x = 0; x < 4000; x += 40)
        painter.drawLine(x, 0, x, 2999);
    for (int y = 0; y < 3000; y += 40)
        painter.drawLine(0, y, 3999, y);
    painter.setPen(QPen(Qt::black, 12));
    for (int i = 0; i < 60; ++i)
        painter.drawRect(100 + (i % 10) * 380, 100 + (i / 10) * 470, 300, 400);
    painter.end();
    const QString path = folder + QStringLiteral("/plan.jpg");
    image.save(path, "JPG", 90);
    return path;
}

struct Project
{
    QString file;
    int planInfoId = -1;
    int planId = -1;
    double appendSeconds = 0;
};

bool makeProject(const QString& folder, const QString& planPicture, int defects, Project* made)
{
    PLVProject project;
    if (!project.createProject())
        return false;
    QList<int> planIds{project.storePlanFromFile(planPicture, -1, false, 0)};
    if (planIds.first() < 0)
        return false;
    QSqlQuery copy(PLVProject::database());
    for (int i = 1; i < kPlans; ++i) {
        if (!copy.exec(QStringLiteral("INSERT INTO plan (plan, plan_ct, plan_width, plan_height, "
                                      "thumbnail, thumbnail_ct, thumbnail_width, "
                                      "thumbnail_height) SELECT plan, plan_ct, plan_width, "
                                      "plan_height, thumbnail, thumbnail_ct, thumbnail_width, "
                                      "thumbnail_height FROM plan WHERE id = %1")
                           .arg(planIds.first())))
            return false;
        planIds << copy.lastInsertId().toInt();
    }
    PLVSqlTableModel* plans = project.planInfoModel();
    QList<int> planInfoIds;
    for (int i = 0; i < kPlans; ++i) {
        const int row = project.appendPlanInfo(planIds.at(i), QStringLiteral("EG %1").arg(i + 1),
                                               QStringLiteral("A"), QDate(2024, 3, 1));
        planInfoIds << plans->value(row, QStringLiteral("id")).toInt();
    }
    if (!plans->submitChanges())
        return false;

    PLVSqlTableModel* defectModel = project.defectModel();
    QElapsedTimer clock;
    clock.start();
    project.beginTransaction();
    for (int i = 0; i < defects; ++i) {
        const int row = project.appendDefect();
        if (row < 0)
            return false;
        const int id = defectModel->value(row, QStringLiteral("id")).toInt();
        defectModel->setValue(row, QStringLiteral("description"),
                              QStringLiteral("Riss im Putz neben der Tür, Nr. %1").arg(i));
        defectModel->setValue(row, QStringLiteral("roomname"),
                              QStringLiteral("Raum %1").arg(i % 120));
        if (i % 10 != 0)
            continue;
        const int planInfoId = planInfoIds.at((i / 10) % kPlans);
        defectModel->setValue(row, QStringLiteral("plan_info_id"), planInfoId);
        defectModel->setValue(row, QStringLiteral("plan_id"), planIds.at((i / 10) % kPlans));
        const double x = 100 + (i * 37) % 3800;
        const double y = 100 + (i * 53) % 2800;
        if (project.appendMarker(1, x, y, 0.45, 0, QStringLiteral("#ffff00"),
                                 QStringLiteral("#000000"), 5, 256, 256, planInfoId, id) < 0
            || project.appendMarkerText(x + 60, y, 5, 0, 0, 0,
                                        QStringLiteral("%1\nRiss im Putz").arg(id, 4, 10,
                                                                               QLatin1Char('0')),
                                        QStringLiteral("#000000"), 0, QStringLiteral("Arial"),
                                        10, planInfoId, id)
                   < 0)
            return false;
    }
    bool submitted = defectModel->submitChanges() && project.markerModel()->submitChanges()
        && project.markerTextModel()->submitChanges();
    submitted = project.endTransaction() && submitted;
    made->appendSeconds = clock.nsecsElapsed() / 1e9;
    if (!submitted)
        return false;
    made->planInfoId = planInfoIds.first();
    made->planId = planIds.first();
    made->file = folder + QStringLiteral("/Projekt-%1.plp").arg(defects);
    return project.save(made->file) == 0 && project.closeProject();
}

qint64 statusKilobytes(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Run in a process of its own: the main window, empty and then with the project open.
int memoryRun(const QString& file)
{
    PLVMainWindow window;
    g_mainWindow = &window;
    window.init();
    window.closeProject(false);
    window.show();
    QApplication::processEvents();
    const qint64 empty = statusKilobytes("VmRSS:");
    if (window.openProject(file, true, true) != 0)
        return 1;
    QApplication::processEvents();
    say(QString::number(statusKilobytes("VmHWM:") - empty));
    window.closeProject(false);
    g_mainWindow = nullptr;
    return 0;
}

double memoryPerDefect(const QString& file, int defects)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--memory"), file});
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return -1;
    const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
    return lines.last().toDouble() * 1024.0 / defects / 1000.0;
}

struct Result
{
    int defects = 0;
    double append = 0;
    double open = 0, sqlite = 0;
    double plan = 0, decode = 0;
    double save = 0, cpSync = 0;
    double memory = 0;
};

Result measureSize(const QString& folder, const QString& planPicture, int defects)
{
    Result result;
    result.defects = defects;
    // The project is made three times for the median of the appends; the last one is kept.
    Project made;
    QList<double> appends;
    for (int i = 0; i < kRuns; ++i) {
        if (!makeProject(folder, planPicture, defects, &made)) {
            say(QStringLiteral("making the project of %1 defects failed").arg(defects));
            g_missed = true;
            return result;
        }
        appends << made.appendSeconds;
    }
    result.append = median(appends);

    result.sqlite = measure([]() {}, [&]() {
        QProcess sqlite;
        sqlite.setStandardOutputFile(QProcess::nullDevice());
        sqlite.start(QStringLiteral("sqlite3"), {made.file, QStringLiteral("SELECT * FROM defect")});
        return sqlite.waitForFinished(600000) && sqlite.exitCode() == 0;
    });

    PLVMainWindow window;
    g_mainWindow = &window;
    window.init();
    window.show();
    window.closeProject(false);
    result.open = measure([&]() { window.closeProject(false); }, [&]() {
        const bool opened = window.openProject(made.file, true, true) == 0;
        QApplication::processEvents();
        return opened && window.project()->defectModel()->rowCount() == defects;
    });

    PLVProject* project = window.project();
    const QByteArray planBytes = project->planData(made.planId);
    result.decode = measure([]() {}, [&]() {
        QBuffer buffer;
        buffer.setData(planBytes);
        QImageReader reader(&buffer);
        return !reader.read().isNull();
    });
    PLVPlanGraphicsScene scene;
    PLVPlanGraphicsView view;
    view.setScene(&scene);
    view.setPlanScene(&scene);
    view.project = project;
    view.resize(1000, 750);
    view.show();
    QImage painted(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    int items = 0;
    result.plan = measure([&]() { scene.clear(); }, [&]() {
        const QPixmap plan = project->plan(made.planId);
        scene.addPixmap(plan);
        scene.setSceneRect(plan.rect());
        scene.setMarkerScale(plan.height() / 600.0 * 0.09);
        view.setPlanPixmap(plan);
        view.planInfoId = made.planInfoId;
        view.defectId = 1;
        view.loadMarkers();
        view.loadMarkerTexts();
        view.fitInView(scene.sceneRect(), Qt::KeepAspectRatio);
        QPainter painter(&painted);
        view.render(&painter);
        items = scene.markerItems().size() + scene.markerTextItems().size();
        return !plan.isNull();
    });
    say(QStringLiteral("  (the plan shows %1 markers and texts)").arg(items));
    scene.clear();

    // The defect shown while saving is one on a plan, whose picture the main window shows.
    PLVTableView* table = window.form().tvDefects;
    table->selectRow(project->defectModel()->rowForId(1));
    QApplication::processEvents();
    int round = 0;
    result.save = measure(
        [&]() {
            // An edit through the defect table, as the user makes it, before each save.
            PLVSqlTableModel* model = project->defectModel();
            model->setValue(0, QStringLiteral("roomname"), QStringLiteral("Raum %1").arg(++round));
            // A save without its edit measures something else.
            if (!model->submitChanges()) {
                say(QStringLiteral("  the edit before a save could not be written"));
                g_missed = true;
            }
            g_projectModified = true;
        },
        [&]() {
            // Until the main window shows the project again, plan included.
            const bool saved = project->save() == 0;
            QApplication::processEvents();
            return saved && window.currentDefectPlanInfoId() == made.planInfoId
                && !window.form().gvPlan->planPixmap().isNull();
        });
    window.closeProject(false);
    g_mainWindow = nullptr;

    const QString copy = folder + QStringLiteral("/Kopie.plp");
    result.cpSync = measure([&]() { QFile::remove(copy); }, [&]() {
        return QProcess::execute(QStringLiteral("cp"), {made.file, copy}) == 0
            && QProcess::execute(QStringLiteral("sync"), {copy}) == 0;
    });
    QFile::remove(copy);

    result.memory = memoryPerDefect(made.file, defects);
    say(QStringLiteral("%1 defects (%2 MB): append %3 s, open %4 s (sqlite3 %5 s), plan %6 s "
                       "(decode %7 s), save %8 s (cp + sync %9 s), memory %10 KB per defect")
            .arg(defects)
            .arg(QFileInfo(made.file).size() / 1000000)
            .arg(result.append, 0, 'f', 3)
            .arg(result.open, 0, 'f', 3)
            .arg(result.sqlite, 0, 'f', 3)
            .arg(result.plan, 0, 'f', 3)
            .arg(result.decode, 0, 'f', 3)
            .arg(result.save, 0, 'f', 3)
            .arg(result.cpSync, 0, 'f', 3)
            .arg(result.memory, 0, 'f', 2));
    QFile::remove(made.file);
    return result;
}
}

int main(int argc, char** argv)
{
    PLVBench::Environment environment;
    qputenv("PLV_BENCH_CHILD", "1");
    QApplication app(argc, argv);
    environment.setUpApplication();

    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--memory"))
        return memoryRun(args.value(2));

    const QString base = args.value(1, QDir::tempPath());
    QList<int> sizes;
    for (int i = 2; i < args.size(); ++i)
        sizes << args.at(i).toInt();
    if (sizes.isEmpty())
        sizes = {1000, 10000, 50000};
    std::sort(sizes.begin(), sizes.end());

    QTemporaryDir dir(base + QStringLiteral("/plv-bench-XXXXXX"));
    if (!dir.isValid()) {
        say(QStringLiteral("cannot make a folder in %1").arg(base));
        return 1;
    }
    say(QStringLiteral("median of %1 runs each, files in %2").arg(kRuns).arg(dir.path()));
    const QString planPicture = makePlanPicture(dir.path());
    QList<Result> results;
    for (int defects : qAsConst(sizes))
        results << measureSize(dir.path(), planPicture, defects);

    const Result& largest = results.last();
    say(QStringLiteral("targets at %1 defects:").arg(largest.defects));
    verdict(QStringLiteral("open + defect table / sqlite3 reading it"),
            largest.open / largest.sqlite, kOpenTarget, QStringLiteral("x"));
    verdict(QStringLiteral("plan with markers and texts / decoding it"),
            largest.plan / largest.decode, kPlanTarget, QStringLiteral("x"));
    verdict(QStringLiteral("save in place / cp + sync"), largest.save / largest.cpSync,
            kSaveTarget, QStringLiteral("x"));
    for (int i = 1; i < results.size(); ++i) {
        // Growth of the append time scaled to a tenfold number of rows.
        const double rows = double(results.at(i).defects) / results.at(i - 1).defects;
        const double growth =
            std::pow(results.at(i).append / results.at(i - 1).append, 1.0 / std::log10(rows));
        verdict(QStringLiteral("append growth per tenfold rows, %1 to %2")
                    .arg(results.at(i - 1).defects)
                    .arg(results.at(i).defects),
                growth, kGrowthTarget, QStringLiteral("x"));
    }
    verdict(QStringLiteral("main window memory per defect"), largest.memory, kMemoryTarget,
            QStringLiteral("KB"));
    return g_missed ? 1 : 0;
}
