// The main window's defect table and plan view on a large project, each case against a
// baseline measured in the same run. Usage:
//   bench_defecttable [runs] [defects] [plans] [keep.plp]
// By default 10,000 defects on 20 floor plans of 4000 x 3000 pixels, each defect with a marker
// and a marker text; medians of 5 runs. With a fourth argument the project is also saved there.

#include "PLVGlobals.h"
#include "PLVMainWindow.h"
#include "PLVPlanGraphicsScene.h"
#include "PLVPlanGraphicsView.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTableView.h"
#include "PLVTestPictures.h"

#include "PLVBenchSupport.h"

#include <QApplication>
#include <QDialog>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QImageReader>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <functional>

using PLVBench::say;

namespace {
// Set once from the first argument at the start of main, before anything is measured.
int g_runs = 5;


// Median of the runs in milliseconds; before() runs untimed ahead of each.
double measure(const std::function<void()>& before, const std::function<bool()>& run)
{
    // A failure stays exactly -1 and is not scaled to -1000.
    const double seconds = PLVBench::medianSeconds(g_runs, before, run);
    return seconds < 0 ? -1 : seconds * 1000;
}

// A floor plan as architects draw them: walls, doors and room names in black on white.
QImage floorPlan(const QSize& size)
{
    QImage plan(size, QImage::Format_RGB32);
    plan.fill(Qt::white);
    QPainter painter(&plan);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(QFont(QStringLiteral("Liberation Sans"), 28));
    const int rooms = 8;
    // For 4000 x 3000 pixels a cell is 500 x 600, which makes 8 x 5 = 40 rooms. The margin of 20
    // on each side leaves 460 x 560 for the room itself.
    const int w = size.width() / rooms;
    const int h = size.height() / 5;
    for (int x = 0; x < rooms; ++x) {
        for (int y = 0; y < 5; ++y) {
            const QRect room(x * w + 20, y * h + 20, w - 40, h - 40);
            painter.setPen(QPen(Qt::black, 14));
            painter.drawRect(room);
            painter.setPen(QPen(Qt::black, 3));
            // QPainter counts angles in sixteenths of a degree, so 90 * 16 is a quarter circle.
            // The square starts 120 above the bottom wall and is 240 high, which puts the centre
            // of the door's swing on that wall.
            painter.drawArc(QRect(room.left() + 40, room.bottom() - 120, 240, 240), 0, 90 * 16);
            painter.drawText(room, Qt::AlignCenter,
                             QStringLiteral("Raum %1.%2\n%3 m²").arg(y).arg(x).arg(12 + x * y));
        }
    }
    return plan;
}

// Runs a prepared statement and prints the database's error, so callers only have to chain the
// result.
bool exec(QSqlQuery& query)
{
    if (query.exec())
        return true;
    say(QStringLiteral("SQL: %1").arg(query.lastError().text()));
    return false;
}

// Plans, defects, markers and texts straight into the tables, with the id counters that the
// program's own row factories continue from.
bool fillProject(PLVProject& project, int defects, int plans, const QString& folder)
{
    const QString planFile = folder + QStringLiteral("/plan.jpg");
    if (!PLVTestPictures::writeFile(
            planFile, PLVTestPictures::jpeg(floorPlan(QSize(4000, 3000)))))
        return false;
    // Only the first plan goes through the project's own import. The others are copied from its
    // row, which saves storing the same picture from the file again for each plan.
    const int firstPlan = project.storePlanFromFile(planFile, 4000, false, 0);
    if (firstPlan <= 0)
        return false;
    QSqlDatabase db = PLVProject::database();
    project.beginTransaction();
    QSqlQuery query(db);
    bool ok = true;
    for (int plan = 1; ok && plan <= plans; ++plan) {
        if (plan > 1) {
            // The id is left out of the column list, so the database gives the copy a new one. The
            // comma operator binds the value between prepare and exec within the one condition.
            ok = query.prepare(QStringLiteral(
                     "INSERT INTO plan (plan, plan_ct, plan_width, plan_height, thumbnail, "
                     "thumbnail_ct, thumbnail_width, thumbnail_height) SELECT plan, plan_ct, "
                     "plan_width, plan_height, thumbnail, thumbnail_ct, thumbnail_width, "
                     "thumbnail_height FROM plan WHERE id = ?"))
                && (query.addBindValue(firstPlan), exec(query));
        }
        // Plan 1 had no insert in this loop and keeps the id of the import. For the copies the new
        // id has to be read now, before the same query object is prepared for plan_info.
        const int planId = plan == 1 ? firstPlan : query.lastInsertId().toInt();
        ok = ok
            && query.prepare(QStringLiteral("INSERT INTO plan_info (id, plan_name, plan_index, "
                                            "plan_id, pos) VALUES (?, ?, '', ?, ?)"));
        query.addBindValue(plan);
        query.addBindValue(QStringLiteral("Grundriss %1").arg(plan));
        query.addBindValue(planId);
        query.addBindValue(plan);
        ok = ok && exec(query);
    }
    // The three statements are prepared once and executed again for each defect with new values,
    // which saves parsing the SQL thousands of times.
    QSqlQuery defect(db);
    QSqlQuery marker(db);
    QSqlQuery text(db);
    ok = ok
        && defect.prepare(QStringLiteral(
            "INSERT INTO defect (id, number, description, roomname, creation_date, status_id, "
            "plan_info_id, plan_id, image_cnt) VALUES (?, ?, ?, ?, ?, 1, ?, "
            "(SELECT plan_id FROM plan_info WHERE id = ?), 0)"))
        && marker.prepare(QStringLiteral(
            "INSERT INTO marker (type, pos_x, pos_y, scale_factor, rotation_angle, color1, "
            "color2, linewidth, transform_point_x, transform_point_y, plan_info_id, defect_id) "
            "VALUES (1, ?, ?, 0.45, 0, '#ffff00', '#000000', 9, 0, 0, ?, ?)"))
        && text.prepare(QStringLiteral(
            "INSERT INTO marker_text (pos_x, pos_y, scale_factor, rotation_angle, "
            "transform_point_x, transform_point_y, text, color, text_properties, font_family, "
            "font_size, plan_info_id, defect_id) VALUES (?, ?, 4.5, 0, 0, 0, ?, '#000000', 0, "
            "'Arial', 8, ?, ?)"));
    for (int id = 1; ok && id <= defects; ++id) {
        // Neighbouring ids fall on different plans: with 20 plans id 1 goes to plan 2, id 19 to
        // plan 20 and id 20 to plan 1. The row change case in main relies on this.
        const int planInfo = 1 + id % plans;
        // The multiplication scatters the numbers, so that sorting by description has real work to
        // do. With 10,000 defects the ids 1, 2 and 3 get the numbers 7919, 5838 and 3757.
        const QString description = QStringLiteral("Riss im Putz neben der Tür, Nr. %1")
                                        .arg((id * 7919) % defects);
        defect.addBindValue(id);
        // Padded to four digits, so 7 becomes 0007; longer numbers are kept whole.
        defect.addBindValue(QStringLiteral("%1").arg(id, 4, 10, QLatin1Char('0')));
        defect.addBindValue(description);
        defect.addBindValue(QStringLiteral("Raum %1").arg(id % 120));
        defect.addBindValue(QDate(2024, 1, 1).addDays(id % 300));
        // Bound twice on purpose: first as plan_info_id, then for the subquery that looks up the
        // matching plan_id. The order must follow the placeholders.
        defect.addBindValue(planInfo);
        defect.addBindValue(planInfo);
        // The ranges 100 to 3799 and 100 to 2799 stay inside the 4000 x 3000 plan. Id 10 lands at
        // 100 + 90 = 190 and 100 + 730 = 830.
        const double x = 100 + (id * 379) % 3700;
        const double y = 100 + (id * 613) % 2700;
        marker.addBindValue(x);
        marker.addBindValue(y);
        marker.addBindValue(planInfo);
        marker.addBindValue(id);
        text.addBindValue(x);
        text.addBindValue(y + 60);
        text.addBindValue(description);
        text.addBindValue(planInfo);
        text.addBindValue(id);
        ok = exec(defect) && exec(marker) && exec(text);
    }
    // Each counter is set to the highest id in use. The marker and text inserts name no id and
    // leave the numbering to the database, so these counters suit tables that were empty before.
    for (const auto& counter : {qMakePair(QStringLiteral("defect"), defects),
                                qMakePair(QStringLiteral("marker"), defects),
                                qMakePair(QStringLiteral("marker_text"), defects),
                                qMakePair(QStringLiteral("plan_info"), plans)}) {
        ok = ok
            && query.prepare(QStringLiteral(
                "INSERT OR REPLACE INTO id_generator (id_table, id_counter) VALUES (?, ?)"));
        query.addBindValue(counter.first);
        query.addBindValue(counter.second);
        ok = ok && exec(query);
    }
    // endTransaction stands first so that it also runs after a failure; the other way round, &&
    // would skip it and leave the transaction open.
    ok = project.endTransaction() && ok;
    // The rows went into the tables past the models, so the models have to read them again.
    for (PLVSqlTableModel* model : {project.defectModel(), project.planInfoModel(),
                                    project.markerModel(), project.markerTextModel()})
        ok = ok && model->select();
    return ok;
}

// Gives the median time of one statement in the command-line program, including its start, or -1
// if a run fails or takes longer than 60 seconds. The output is discarded, so only the reading
// counts.
double sqlite3(const QString& file, const QString& statement)
{
    return measure([]() {}, [&]() {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(QStringLiteral("sqlite3"), {file, statement});
        return process.waitForFinished(60000) && process.exitCode() == 0;
    });
}

// Formats one result and folds its verdict into met, which can only turn from true to false, so
// one missed target decides the final outcome.
QString line(const QString& what, double ours, double baseline, const QString& against,
             double target, bool* met)
{
    const double ratio = ours / baseline;
    // The signs are tested as well because a failed measurement is -1: without that, -1 against 20
    // would give a negative ratio and pass. 30 ms against 20 ms is 1.5 and still meets a target of
    // 1.5.
    const bool ok = ours >= 0 && baseline > 0 && ratio <= target;
    *met = *met && ok;
    return QStringLiteral("%1 %2 ms  %3 %4 ms  ratio %5  (target %6)  %7")
        .arg(what, -22)
        .arg(ours, 8, 'f', 1)
        .arg(against, -24)
        .arg(baseline, 8, 'f', 1)
        .arg(ratio, 5, 'f', 2)
        .arg(target, 0, 'f', 1)
        .arg(ok ? QStringLiteral("met") : QStringLiteral("NOT met"));
}
} // namespace

int main(int argc, char** argv)
{
    // With true a display that is present is used, so the painting is measured on the real
    // platform; without one it stays offscreen.
    PLVBench::Environment environment(true);
    QApplication app(argc, argv);
    environment.setUpApplication();

    const QStringList args = app.arguments();
    g_runs = qMax(1, args.value(1, QStringLiteral("5")).toInt());
    const int defects = args.value(2, QStringLiteral("10000")).toInt();
    // At least two plans are needed, as the row change case switches between defects on different
    // plans.
    const int plans = qMax(2, args.value(3, QStringLiteral("20")).toInt());
    const QString keep = args.value(4);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Bauvorhaben.plp"));
    PLVMainWindow window;
    g_mainWindow = &window;
    window.resize(1280, 800);
    window.show();
    window.init();
    PLVProject* project = window.project();
    QElapsedTimer clock;
    clock.start();
    // The steps stop at the first failure. QFile::copy does not overwrite, so an older file at the
    // keep path is removed first; the result of the removal is ignored because the file may not
    // exist.
    if (!fillProject(*project, defects, plans, dir.path()) || project->save(file) != 0
        || (!keep.isEmpty() && (QFile::remove(keep), !QFile::copy(file, keep)))) {
        say(QStringLiteral("making the project failed"));
        return 1;
    }
    // Events left over from filling the project are handled here, ahead of the first measurement.
    QCoreApplication::processEvents();
    say(QStringLiteral("project: %1 defects on %2 plans of 4000 x 3000, %3 MB, made in %4 s; "
                       "medians of %5 runs")
            .arg(defects)
            .arg(plans)
            .arg(QFileInfo(file).size() / 1000000)
            .arg(clock.elapsed() / 1000.0, 0, 'f', 1)
            .arg(g_runs));

    PLVTableView* table = window.form().tvDefects;
    bool met = true;

    // The table shown: models built, the window's reaction to the opened project (columns,
    // widths, sorting, the first row) and the first paint. The plan of the first row follows
    // after that paint.
    const double shown = measure(
        [&]() {
            // The plan of the first row, shown once the table was painted, is measured below.
            QCoreApplication::processEvents();
            // The teardown belongs to the untimed part, so each run starts from a closed project
            // and only building and showing are timed.
            emit project->projectClosed();
            project->deleteTableModels();
        },
        [&]() {
            project->initTableModels();
            emit project->projectOpened();
            // repaint paints at once, whereas update would only queue the painting and leave it
            // outside the measured time.
            table->viewport()->repaint();
            return table->model()->rowCount() == defects;
        });
    // Lets the work queued by the last run finish, so that it does not fall into the next
    // measurement.
    QCoreApplication::processEvents();
    const double planOfFirstRow = measure([]() {}, [&]() {
        window.showPlanOfDefect(0);
        return !window.form().gvPlan->planPixmap().isNull();
    });
    const double readAll = sqlite3(file, QStringLiteral("SELECT * FROM defect;"));
    say(line(QStringLiteral("table shown"), shown, readAll,
             QStringLiteral("sqlite3 reading all rows"), 3.0, &met));
    say(QStringLiteral("  then the plan of the first row: %1 ms").arg(planOfFirstRow, 0, 'f', 1));

    // A current-row change between defects on two plans against decoding one plan's JPEG.
    PLVSqlTableModel* model = project->defectModel();
    // The compressed picture is fetched before the timing, so the baseline is pure decoding from
    // memory without any database access.
    const QByteArray jpeg =
        project->planData(model->value(0, QStringLiteral("plan_id")).toInt());
    const double decode = measure([]() {}, [&]() {
        QBuffer buffer;
        buffer.setData(jpeg);
        QImageReader reader(&buffer, "jpeg");
        return !reader.read().isNull();
    });
    // Alternates 1, 0, 1 and so on, so that each run really changes the current row and with it
    // the plan.
    int next = 0;
    const double rowChange = measure([]() {}, [&]() {
        // Rows 0 and 1 lie on different plans.
        next = 1 - next;
        table->selectionModel()->setCurrentIndex(
            model->index(next, 2), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // Every plan holds at least defects / plans markers, 500 with the defaults, so this fails
        // if the scene was not filled by the time the row change returned.
        return window.form().gvPlan->planScene()->markerItems().size() >= defects / plans;
    });
    say(line(QStringLiteral("current row change"), rowChange, decode,
             QStringLiteral("QImageReader decoding"), 1.5, &met));
    // The rest is the plan's markers and texts.
    const int planId = model->value(0, QStringLiteral("plan_id")).toInt();
    // Has no target of its own; it only shows how much of the row change goes into the picture.
    const double picture = measure([]() {}, [&]() { return !project->plan(planId).isNull(); });
    say(QStringLiteral("  of which the plan picture read and decoded: %1 ms")
            .arg(picture, 0, 'f', 1));

    // Sorting by description and adding a defect to the sorted table, against sqlite3 reading
    // the sorted table.
    QHeaderView* header = table->horizontalHeader();
    const int description = model->fieldIndex(QStringLiteral("description"));
    // A point inside the description column's header in viewport coordinates, which is what the
    // events sent to the viewport expect.
    const QPoint at(header->sectionViewportPosition(description) + 5, header->height() / 2);
    const double sorting = measure([]() {}, [&]() {
        // Press and release at the same point make a click, so the sorting takes the same path as
        // a user's click, with all that the window attaches to it.
        QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
        QApplication::sendEvent(header->viewport(), &press);
        QApplication::sendEvent(header->viewport(), &release);
        // Brings the painting of the sorted rows into the measured time.
        table->viewport()->repaint();
        return header->sortIndicatorSection() == description;
    });
    const double readSorted =
        sqlite3(file, QStringLiteral("SELECT * FROM defect ORDER BY description;"));
    say(line(QStringLiteral("sorting by description"), sorting, readSorted,
             QStringLiteral("sqlite3 reading sorted"), 3.0, &met));

    // Adding opens the defect editor on the new defect; here it is closed as soon as it shows,
    // so the time is the command's with the editor's opening and closing.
    QTimer editorCloser;
    // trigger blocks in the editor's modal loop, so the editor has to be closed from a timer.
    // Testing the class by name leaves other modal windows alone; message boxes are closed by the
    // environment's own timer.
    QObject::connect(&editorCloser, &QTimer::timeout, []() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->inherits("PLVDefectEditor"))
            static_cast<QDialog*>(modal)->reject();
    });
    // An interval of 0 fires whenever the event loop has nothing else pending, which adds hardly
    // any waiting to the measured time.
    editorCloser.start(0);
    const int before = model->rowCount();
    const double adding = measure([]() {}, [&]() {
        window.form().actionAddDefect->trigger();
        table->viewport()->repaint();
        return model->rowCount() > before;
    });
    // The table is still sorted by description at this point, so the sorted reading serves as the
    // baseline again.
    say(line(QStringLiteral("adding a defect"), adding, readSorted,
             QStringLiteral("sqlite3 reading sorted"), 3.0, &met));

    // Cleared so that the defects added above do not count as unsaved changes when the project is
    // closed.
    g_projectModified = false;
    window.closeProject(false);
    g_mainWindow = nullptr;
    say(met ? QStringLiteral("all targets met") : QStringLiteral("some targets NOT met"));
    // 0 means that all targets were met and 2 that at least one was missed; 1 is returned earlier
    // when the project could not be made.
    return met ? 0 : 2;
}
