// Opening, saving and compacting a project of realistic size, each against a plain copy of the
// same file made with cp in the same run. Usage:
//   bench_projectfiles [folder] [defects] [photos] [photo KB]
// The project file (about 400 MB with the defaults) is made in a temporary folder below
// folder (default: the system's temporary folder) and removed at the end.

#include "PLVGlobals.h"
#include "PLVProject.h"

#include "PLVBenchSupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <functional>

using PLVBench::say;

namespace {
// Builds a project file, times plain copies of it, and then times opening, saving and compacting
// through one PLVProject object. The steps depend on their order: the finished file must be closed
// before it is copied, and the last timed opening leaves the project open for the saves and the
// compacting. Each measurement takes an untimed preparation and a timed run that reports success.
// The exit code depends on opening and saving alone, while compacting is just printed.
const int kRuns = 3;
const double kOpenTarget = 4.0;   // x cp of the file
const double kSaveTarget = 1.5;   // x cp + sync of the file


// Fills whole 32-bit words, so the size must be a multiple of 4: of 10 bytes only 8 would be set
// and the rest left uninitialized. Both callers pass multiples of 1024. Random content also keeps
// a compressing file system from shrinking the photos.
QByteArray randomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

// Median of kRuns timings in seconds; before() runs untimed ahead of each.
double measure(const std::function<void()>& before, const std::function<bool()>& run)
{
    return PLVBench::medianSeconds(kRuns, before, run);
}

// Prepares the three statements once and binds new values for each row. After a failure, ok keeps
// the remaining loops from running, but the transaction is still ended.
bool fillProject(PLVProject& project, int defects, int photos, int photoBytes)
{
    QSqlQuery defect(PLVProject::database());
    QSqlQuery image(PLVProject::database());
    QSqlQuery photo(PLVProject::database());
    bool ok = defect.prepare(QStringLiteral(
                  "INSERT INTO defect (description, roomname, creation_date, status_id) "
                  "VALUES (:description, :room, :date, 1)"))
        && image.prepare(QStringLiteral(
            "INSERT INTO image (image, image_ct, image_width, image_height, thumbnail, "
            "thumbnail_ct, thumbnail_width, thumbnail_height) VALUES (:image, 'image/jpeg', "
            "1920, 1440, :thumbnail, 'image/jpeg', 240, 180)"))
        && photo.prepare(QStringLiteral("INSERT INTO photo_info (caption, defect_id, image_id, "
                                        "pos) VALUES ('Foto', :defect, :image, :pos)"));
    project.beginTransaction();
    for (int i = 0; ok && i < defects; ++i) {
        defect.bindValue(QStringLiteral(":description"),
                         QStringLiteral("Riss im Putz neben der Tür, Nr. %1").arg(i));
        defect.bindValue(QStringLiteral(":room"), QStringLiteral("Raum %1").arg(i % 120));
        defect.bindValue(QStringLiteral(":date"), QDate(2024, 1, 1).addDays(i % 300));
        ok = defect.exec();
    }
    // One thumbnail serves all photos, whereas each photo gets fresh random bytes.
    const QByteArray thumbnail = randomBytes(12 * 1024);
    for (int i = 0; ok && i < photos; ++i) {
        image.bindValue(QStringLiteral(":image"), randomBytes(photoBytes));
        image.bindValue(QStringLiteral(":thumbnail"), thumbnail);
        ok = image.exec();
        // Spreads the photos over the defect ids, which count from 1 in the new project: with 2000
        // defects, photo 1999 belongs to defect 2000 and photo 2000 to defect 1 again. qMax avoids
        // a modulo by zero when there are no defects.
        photo.bindValue(QStringLiteral(":defect"), 1 + i % qMax(defects, 1));
        // Has to be read before the image statement runs again, as it then names the next row.
        photo.bindValue(QStringLiteral(":image"), image.lastInsertId());
        photo.bindValue(QStringLiteral(":pos"), i);
        ok = ok && photo.exec();
    }
    // endTransaction() stands on the left so that it runs even if ok is already false; the other
    // way round, && would skip it and leave the transaction open.
    ok = project.endTransaction() && ok;
    if (!ok)
        say(QStringLiteral("filling the project failed"));
    return ok;
}

// Formats one result row. A cp of 0 leaves out the ratios, which the rows for the copies
// themselves rely on. For 0.9 s against 0.3 s and 0.6 s it adds 3.00 x cp and 1.50 x cp+sync.
QString line(const char* what, double seconds, double cp, double cpSync, const char* target)
{
    QString text = QStringLiteral("%1 %2 s").arg(QLatin1String(what), -10).arg(seconds, 7, 'f', 3);
    if (cp > 0)
        text += QStringLiteral("  %1 x cp  %2 x cp+sync")
                    .arg(seconds / cp, 6, 'f', 2)
                    .arg(seconds / cpSync, 5, 'f', 2);
    if (target)
        text += QStringLiteral("  (target %1 x one file copy)").arg(QLatin1String(target));
    return text;
}
}

int main(int argc, char** argv)
{
    PLVBench::Environment environment;
    QApplication app(argc, argv);
    environment.setUpApplication();

    const QStringList args = app.arguments();
    const QString base = args.value(1, QDir::tempPath());
    const int defects = args.value(2, QStringLiteral("2000")).toInt();
    const int photos = args.value(3, QStringLiteral("1500")).toInt();
    // The default of 250 KB is 256000 bytes, so 1500 photos make up 384 MB of the file.
    const int photoBytes = args.value(4, QStringLiteral("250")).toInt() * 1024;

    // The folder is deleted with this object. It is declared before the project and therefore
    // outlives it.
    QTemporaryDir dir(base + QStringLiteral("/plv-bench-XXXXXX"));
    if (!dir.isValid()) {
        say(QStringLiteral("cannot make a folder in %1").arg(base));
        return 1;
    }
    const QString file = dir.filePath(QStringLiteral("Bauvorhaben.plp"));
    const QString copy = dir.filePath(QStringLiteral("Kopie.plp"));

    PLVProject project;
    QElapsedTimer clock;
    clock.start();
    // The chain stops at the first failure. save() reports success as 0, the other calls as true.
    if (!project.createProject() || !fillProject(project, defects, photos, photoBytes)
        || project.save(file) != 0 || !project.closeProject()) {
        say(QStringLiteral("making the project failed"));
        return 1;
    }
    say(QStringLiteral("project file: %1 MB (%2 defects, %3 photos of %4 KB), made in %5 s")
            .arg(QFileInfo(file).size() / 1000000)
            .arg(defects)
            .arg(photos)
            .arg(photoBytes / 1024)
            .arg(clock.elapsed() / 1000.0, 0, 'f', 1));
    say(QStringLiteral("median of %1 runs each, files in %2").arg(kRuns).arg(dir.path()));

    // Runs untimed ahead of each copy, so that cp creates a new file every time instead of
    // overwriting one.
    const auto removeCopy = [&]() { QFile::remove(copy); };
    // The time includes starting the cp process. execute() returns a negative value if the program
    // cannot be started or crashes, so comparing with 0 covers these cases too.
    const double cp = measure(removeCopy, [&]() {
        return QProcess::execute(QStringLiteral("cp"), {file, copy}) == 0;
    });
    const double cpSync = measure(removeCopy, [&]() {
        // Given a file name, sync flushes that file rather than everything the system has pending.
        return QProcess::execute(QStringLiteral("cp"), {file, copy}) == 0
            && QProcess::execute(QStringLiteral("sync"), {copy}) == 0;
    });
    removeCopy();

    bool showGenericError = false;
    // Closing stays outside the measured time. Only the next preparation closes the project, so it
    // is still open after the last run.
    const double open = measure([&]() { project.closeProject(); }, [&]() {
        return project.openProject(file, &showGenericError);
    });

    int round = 0;
    const double save = measure(
        [&]() {
            // The counter gives the room a different name in each round, so each save has a real
            // change to write. The statement goes straight to the database, hence the modified
            // flag is set by hand.
            QSqlQuery(PLVProject::database())
                .exec(QStringLiteral("UPDATE defect SET roomname = 'Raum %1' WHERE id = 1")
                          .arg(++round));
            g_projectModified = true;
        },
        [&]() { return project.save() == 0; });

    // Success is read from the state afterwards: no pending modification and a valid project.
    // Nothing is changed between the runs, so the second and third compact what the first has
    // left.
    const double compact = measure([]() {}, [&]() {
        project.compactDatabase(true);
        return !g_projectModified && project.isValid();
    });
    project.closeProject();

    say(line("cp", cp, 0, 0, nullptr));
    say(line("cp + sync", cpSync, 0, 0, nullptr));
    say(line("open", open, cp, cpSync, nullptr));
    say(line("save", save, cp, cpSync, nullptr));
    say(line("compact", compact, cp, cpSync, nullptr));
    // Opening reads the file for the check and copies it; saving copies it to the disk.
    const bool openMet = open > 0 && open / cp <= kOpenTarget;
    // Saving is compared with cp + sync, opening with cp alone. A save of 2.9 s against 2.0 s
    // gives 1.45 and meets the target. The test for a positive time keeps a negative one from
    // passing as a small ratio.
    const bool saveMet = save > 0 && save / cpSync <= kSaveTarget;
    say(QStringLiteral("open %1 x cp (target at most %2 x)  %3")
            .arg(open / cp, 0, 'f', 2)
            .arg(kOpenTarget, 0, 'f', 1)
            .arg(openMet ? QStringLiteral("met") : QStringLiteral("MISSED")));
    say(QStringLiteral("save %1 x cp + sync (target at most %2 x)  %3")
            .arg(save / cpSync, 0, 'f', 2)
            .arg(kSaveTarget, 0, 'f', 1)
            .arg(saveMet ? QStringLiteral("met") : QStringLiteral("MISSED")));
    say(QStringLiteral("cp leaves its copy in the page cache; \"cp + sync\" also waits until "
                       "it is on the disk, as saving does (a power loss must not leave a "
                       "half-written project file). Opening reads the file once for the "
                       "integrity check and once for the copy."));
    return openMet && saveMet ? 0 : 1;
}
