// Opening the defect editor in a project of 10,000 defects, changing the priority and pressing
// OK, against the sqlite3 command-line program reading the tables defect, marker and
// marker_text of the same project file in the same run. Usage:
//   bench_defecteditor [defects] [runs]
// The project (one marker and one marker text per defect) is made through the project's own
// row factories in a temporary folder and removed at the end. Target: at most 3 x sqlite3.

#include "PLVDefectEditor.h"
#include "PLVGlobals.h"
#include "PLVMainWindow.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"

#include "PLVBenchSupport.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <functional>

using PLVBench::say;

namespace {

// Gives the median in milliseconds, or -1 as soon as one run fails. The run's index is passed on
// so that each run can work on different data.
double median(int runs, const std::function<bool(int)>& run)
{
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        if (!run(i))
            return -1;
        times << clock.nsecsElapsed() / 1e6;
    }
    std::sort(times.begin(), times.end());
    return times.at(runs / 2);
}

// Defects with a marker and a marker text each, stored in steps so that no model holds
// thousands of pending rows.
bool fillProject(PLVProject& project, int defects)
{
    PLVSqlTableModel* defectModel = project.defectModel();
    PLVSqlTableModel* markers = project.markerModel();
    PLVSqlTableModel* texts = project.markerTextModel();
    const int step = 1000;
    // With 2500 defects the batches are 0 to 999, 1000 to 1999 and 2000 to 2499; qMin cuts the
    // last one short.
    for (int first = 0; first < defects; first += step) {
        const int last = qMin(defects, first + step);
        QList<int> ids;
        for (int i = first; i < last; ++i) {
            const int row = project.appendDefect();
            if (row < 0)
                return false;
            defectModel->setValue(row, QStringLiteral("description"),
                                  QStringLiteral("Riss im Putz neben der Tür, Nr. %1").arg(i));
            defectModel->setValue(row, QStringLiteral("roomname"),
                                  QStringLiteral("Raum %1").arg(i % 120));
            defectModel->setValue(row, QStringLiteral("priority"), QStringLiteral("Normal"));
            // The id is read while the row is still pending, because the markers and texts made
            // after the submit refer to it.
            ids << defectModel->value(row, QStringLiteral("id")).toInt();
        }
        if (!defectModel->submitChanges(true))
            return false;
        for (int id : ids) {
            // The remainders spread the markers over the plan by id. Id 1234 puts its marker at
            // 100 + 234 = 334 and 80 + 34 = 114, and its text at 354 and 124, which is 20 to the
            // right and 10 further down.
            if (project.appendMarker(1, 100 + id % 500, 80 + id % 400, 1.0, 0.0,
                                     QStringLiteral("#ff0000"), QStringLiteral("#00ff00"), 2.0,
                                     0, 0, 1, id)
                    < 0
                || project.appendMarkerText(120 + id % 500, 90 + id % 400, 1.0, 0.0, 0, 0,
                                            QStringLiteral("%1: Riss im Putz").arg(id),
                                            QStringLiteral("#000000"), 0,
                                            QStringLiteral("Arial"), 8, 1, id)
                    < 0)
                return false;
        }
        if (!markers->submitChanges(true) || !texts->submitChanges(true))
            return false;
    }
    return true;
}
}

int main(int argc, char** argv)
{
    // Has to stand before the QApplication, which picks its platform plugin while it is
    // constructed.
    PLVBench::Environment environment;
    QApplication app(argc, argv);
    environment.setUpApplication();

    const QStringList args = app.arguments();
    const int defects = args.value(1, QStringLiteral("10000")).toInt();
    // At least one run is needed for a median. Text that is not a number converts to 0 and so
    // becomes 1 run.
    const int runs = qMax(1, args.value(2, QStringLiteral("7")).toInt());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Bauvorhaben.plp"));

    QElapsedTimer clock;
    clock.start();
    {
        // The inner block ends this project's life before the main window opens the same file with
        // a project of its own.
        PLVProject project;
        bool made = project.createProject();
        if (made) {
            // One transaction: each row's id is drawn from the file.
            PLVProject::TransactionGuard transaction(&project);
            // finish is only reached when all rows were made, and the guard goes out of scope
            // before the project is saved.
            made = fillProject(project, defects) && transaction.finish();
        }
        if (!made || project.save(file) != 0 || !project.closeProject()) {
            say(QStringLiteral("making the project failed"));
            return 1;
        }
    }
    say(QStringLiteral("project file: %1 defects, markers and marker texts, %2 MB, made in %3 s")
            .arg(defects)
            .arg(QFileInfo(file).size() / 1e6, 0, 'f', 1)
            .arg(clock.elapsed() / 1000.0, 0, 'f', 1));

    PLVMainWindow window;
    g_mainWindow = &window;
    window.init();
    if (window.openProject(file, true, true) != PLVMainWindow::ProjectDone) {
        say(QStringLiteral("opening the project failed"));
        return 1;
    }
    window.show();
    PLVProject* project = window.project();
    PLVSqlTableModel* model = project->defectModel();
    // Done ahead of the timing, so that its cost does not count towards the editor.
    model->fetchAll();

    // The baseline includes starting the process. The output goes to the null device, so no
    // terminal or pipe slows the reading down.
    const double sqlite = median(runs, [&](int) {
        QProcess sqlite3;
        sqlite3.setStandardOutputFile(QProcess::nullDevice());
        sqlite3.start(QStringLiteral("sqlite3"),
                      {QStringLiteral("-readonly"), file,
                       QStringLiteral("SELECT * FROM defect; SELECT * FROM marker; "
                                      "SELECT * FROM marker_text;")});
        // -1 waits without a time limit. A program that could not be started makes this false, and
        // median then returns -1.
        return sqlite3.waitForFinished(-1) && sqlite3.exitCode() == 0;
    });
    if (sqlite < 0) {
        say(QStringLiteral("sqlite3 failed (Debian package sqlite3)"));
        return 1;
    }

    const double editor = median(runs, [&](int run) {
        // Each run edits another row near the middle of the table: with 10,000 defects and 7 runs
        // these are rows 5000 to 5006. The table has to be large enough for this; 7 runs need 13
        // rows, where 13 / 2 + 6 = 12 is the last one.
        const int row = model->rowCount() / 2 + run;
        const int id = model->value(row, QStringLiteral("id")).toInt();
        PLVDefectEditor dialog(model->cellIndexByField(row, QStringLiteral("description")),
                               project, model, nullptr, id, &window);
        const QString priority = QStringLiteral("Hoch %1").arg(run);
        // exec blocks, so the input is queued beforehand and runs once the dialog's event loop has
        // started. Capturing by reference is sound because exec returns before the locals go away,
        // and the dialog as context cancels the call if it is destroyed first.
        QTimer::singleShot(0, &dialog, [&]() {
            dialog.findChild<QLineEdit*>(QStringLiteral("lePriority"))->setText(priority);
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        dialog.exec();
        // The check asks the database and not the model, so a change that only reached the model
        // counts as a failure. The query is part of the measured time.
        QSqlQuery query(PLVProject::database());
        query.prepare(QStringLiteral("SELECT priority FROM defect WHERE id = ?"));
        query.addBindValue(id);
        const bool stored =
            query.exec() && query.next() && query.value(0).toString() == priority;
        if (!stored)
            say(QStringLiteral("the priority was not stored"));
        return stored;
    });
    if (editor < 0)
        return 1;

    // 40 ms for sqlite3 and 100 ms for the editor give 2.5, which meets the target.
    const double ratio = editor / sqlite;
    say(QStringLiteral("sqlite3 reading defect, marker, marker_text: %1 ms")
            .arg(sqlite, 0, 'f', 1));
    say(QStringLiteral("editor open, priority, OK:                   %1 ms  %2 x sqlite3 "
                       "(target 3 x)")
            .arg(editor, 0, 'f', 1)
            .arg(ratio, 0, 'f', 2));
    window.closeProject(false);
    // The global pointer is cleared before the window is destroyed at the end of main.
    g_mainWindow = nullptr;
    // The exit code is 0 when the target is met and 2 when the run worked but was too slow; 1
    // stands for a step that failed.
    return ratio <= 3.0 ? 0 : 2;
}
