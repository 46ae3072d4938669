// Importing a construction diary file of realistic size into a new project, as the initial
// import does, against the same rows copied by SQL alone (INSERT ... SELECT through ATTACH in
// one transaction) into a copy of the same empty project, in the same run; then the update
// import of the unchanged file, as the automatic import runs it at every opening. Usage:
//   bench_import [folder] [reports] [defects] [photos] [photo KB]
// Targets: the import within 3 x the copy, its peak resident memory less than 150 MB above
// what the process held before; the update import within 2 x the copy, without any message
// and without changing a row. The files are made below folder (default: the system's
// temporary folder) and removed at the end.

#include "PLVGlobals.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTestDiaryFile.h"
#include "PLVTestPictures.h"
#include "PLVVelbrinDataImport.h"

#include "PLVBenchSupport.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using PLVBench::say;

namespace {

QByteArray randomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

// A picture of size bytes, as the import sees it: a small JPEG whose bytes after its end (which
// no decoder reads) are random, so that they do not compress.
QByteArray pictureBytes(int size, int seed)
{
    QImage picture(32, 24, QImage::Format_RGB32);
    // The seed turns the hue by 37 degrees: 0, 37, 74 and so on. As 37 and 360 share no factor, a
    // hue comes back only after 360 seeds.
    picture.fill(QColor::fromHsv((seed * 37) % 360, 200, 200));
    const QByteArray jpeg = PLVTestPictures::jpeg(picture);
    // A size below that of the JPEG adds nothing, so the result can be longer than size but is
    // never cut within the picture.
    return jpeg + randomBytes(qMax(0, size - jpeg.size()));
}

// A value of /proc/self/status in kB ("VmRSS", "VmHWM"); -1 where there is none.
long statusKb(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // A line such as "VmRSS:   2048 kB" gives the text behind the colon, without the blanks
        // around it, up to the next space: 2048.
        if (line.startsWith(key))
            return line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Sets the peak resident size back to the current one (Linux 4.0 and later).
bool resetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// Builds the diary bottom up: companies, reports, then defects that refer to both, with one photo
// for each defect numbered up to photos. ok ends each loop at the first failure, and commit() is
// reached only when every step succeeded. Expects photos to be at most defects, and reports above
// 0, as the report of a defect is found modulo reports.
bool makeDiary(const QString& path, int reports, int defects, int photos, int photoBytes)
{
    PLVTestDiaryFile diary(path);
    bool ok = diary.isOk() && diary.begin() && diary.setEntryCounter(reports);
    const int companies = 60;
    for (int i = 1; ok && i <= companies; ++i) {
        PLVTestDiaryFile::Company company;
        company.id = i;
        // Of the 60 companies, 6 get category -2 (10, 20 and so on up to 60) and 54 get category
        // 2, so that both company passes of the import have rows to look at.
        company.category = i % 10 == 0 ? -2 : 2;
        company.fields = QStringList{QStringLiteral("Gewerk %1").arg(i % 12), "Hans",
                                     QStringLiteral("Meier %1").arg(i),
                                     QStringLiteral("Bau %1 GmbH").arg(i), "Hauptstr. 1",
                                     "80331", "München", "089 1", "089 2", "0171 3",
                                     QStringLiteral("info%1@bau.de").arg(i)};
        company.pos = i;
        ok = diary.add(company);
    }
    for (int i = 1; ok && i <= reports; ++i) {
        PLVTestDiaryFile::Entry entry;
        entry.id = i;
        entry.number = QString::number(i);
        entry.locked = i % 3 == 0 ? 1 : 0;
        entry.creationDate = QDateTime(QDate(2023, 1, 1).addDays(i / 4), QTime(8, i % 60))
                                 .toString(Qt::ISODate);
        entry.importVersion = entry.creationDate;
        entry.inspectionDate = QDate(2023, 1, 1).addDays(i / 4).toString(Qt::ISODate);
        ok = diary.add(entry);
    }
    // Distinct pictures: a few sets of bytes, each with a thumbnail of its own.
    QList<QByteArray> pictures;
    // Eight pictures held in memory serve all photos: at 250 KB each that is 2 MB, where 1500
    // separate ones would take about 375 MB and raise what the process holds before the import.
    for (int i = 0; i < 8; ++i)
        pictures << pictureBytes(photoBytes, i);
    for (int i = 1; ok && i <= defects; ++i) {
        PLVTestDiaryFile::Defect defect;
        defect.id = i;
        // Defects go round the reports: with 2000 reports and 3000 defects, defect 2001 belongs to
        // report 1 again, so reports 1 to 1000 have two defects and the others one.
        defect.entryId = (i - 1) % reports + 1;
        defect.description = QStringLiteral("<p>Riss im Putz neben der Tür, Nr. %1</p>").arg(i);
        defect.companyId = (i - 1) % companies + 1;
        defect.roomname = QStringLiteral("Raum %1").arg(i % 120);
        defect.roombookNumber = QStringLiteral("R-%1").arg(i % 40);
        defect.date = QDate(2024, 6, 1).addDays(i % 90).toString(Qt::ISODate);
        defect.imageCnt = i <= photos ? 1 : 0;
        ok = diary.add(defect);
        // Photo, defect and picture share the number i. The picture is one of the eight, but the
        // thumbnail is made anew, so the photos still differ from each other. The size 1920 x 1440
        // is only stated; the picture itself has 32 x 24 pixels.
        if (ok && i <= photos) {
            PLVTestDiaryFile::Photo photo;
            photo.id = i;
            photo.relationId = i;
            photo.caption = QStringLiteral("Foto %1").arg(i);
            photo.date = defect.date;
            photo.photoImageId = i;
            ok = diary.add(photo)
                && diary.addImageBytes(i, pictures.at(i % pictures.size()),
                                       pictureBytes(8 * 1024, i), 1920, 1440);
        }
    }
    return ok && diary.commit();
}

// The rows the import writes, copied by SQL alone.
bool copyBySql(const QString& projectFile, const QString& diaryFile, QString* error)
{
    bool ok = false;
    {
        // Query and connection live in this inner block, since removeDatabase() must not run while
        // an object still uses the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QStringLiteral("BASELINE"));
        db.setDatabaseName(projectFile);
        if (db.open()) {
            QSqlQuery query(db);
            // The path is a bound value, so quotes in it need no escaping. The diary becomes
            // readable as vb on this connection, and the rows pass between the two files inside
            // SQLite, without going through Qt.
            query.prepare(QStringLiteral("ATTACH DATABASE ? AS vb"));
            query.addBindValue(diaryFile);
            if (!query.exec())
                *error = query.lastError().text();
            // Rows of entry_progress with type 4 are the defects, and rows of entry_photo with
            // type 2 their photos. printf turns defect 7 into the number 0007. The photo rows keep
            // the diary's numbers for defect and picture, which fits because both tables of the
            // copied project start empty. BEGIN and COMMIT are part of the list, so the inserts
            // form one transaction.
            const QStringList statements = {
                QStringLiteral("BEGIN"),
                QStringLiteral(
                    "INSERT INTO company (type, firstname, lastname, company, street, plz, city, "
                    "telephone, telefax, mobile, email, pos, modified, velbrin_id) SELECT type, "
                    "firstname, lastname, company, street, plz, city, telephone, telefax, "
                    "mobile, email, id, 0, id FROM vb.company WHERE category = 2"),
                QStringLiteral(
                    "INSERT INTO imported_report (velbrin_id, number, locked, user_id, "
                    "creation_date, exported_by_app, import_version, delete_on_import) SELECT "
                    "id, number, locked, user_id, creation_date, exported_by_app, "
                    "import_version, 1 FROM vb.entry WHERE id IN (SELECT entry_id FROM "
                    "vb.entry_progress WHERE type = 4)"),
                QStringLiteral(
                    "INSERT INTO defect (number, description, company_id, type, user_id, "
                    "creation_date, roomname, roombook_number, image_cnt, priority, "
                    "correction_date, status_id, reduction, velbrin_data_modified, "
                    "imported_report_id, velbrin_id, delete_on_import) SELECT "
                    "printf('%04d', p.id), p.description, p.company_id, '', e.user_id, "
                    "e.inspection_date, p.roomname, p.roombook_number, p.image_cnt, 'Normal', "
                    "p.date, 1, 0, 0, p.entry_id, p.id, 1 FROM vb.entry_progress p JOIN "
                    "vb.entry e ON e.id = p.entry_id WHERE p.type = 4"),
                QStringLiteral(
                    "INSERT INTO image (image, image_ct, image_width, image_height, thumbnail, "
                    "thumbnail_ct, thumbnail_width, thumbnail_height) SELECT image, image_ct, "
                    "image_width, image_height, thumbnail, thumbnail_ct, thumbnail_width, "
                    "thumbnail_height FROM vb.image"),
                QStringLiteral(
                    "INSERT INTO photo_info (caption, comment, date, defect_id, image_id, pos, "
                    "velbrin_data_modified, velbrin_id, delete_on_import) SELECT caption, '', "
                    "date, relation_id, photo_image_id, id, 0, id, 1 FROM vb.entry_photo WHERE "
                    "type = 2"),
                QStringLiteral("COMMIT"),
            };
            // A failed ATTACH has already set error, which skips every statement. A later failure
            // leaves the loop before COMMIT, so closing the connection discards the rows.
            ok = error->isEmpty();
            for (const QString& statement : statements) {
                if (!ok)
                    break;
                if (!query.exec(statement)) {
                    *error = query.lastError().text();
                    ok = false;
                }
            }
            // A statement still active would keep the attached file in use, and DETACH would be
            // refused.
            query.finish();
            query.exec(QStringLiteral("DETACH DATABASE vb"));
        } else {
            *error = db.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("BASELINE"));
    return ok;
}

// The initial import's work on an open diary file: companies, then every report with its
// defects and photos, written in one transaction of the project.
bool importLikeTheInitialImport(PLVProject& project, const QString& diaryFile, int* defects,
                                int* photos)
{
    PLVVelbrinDataImport engine(&project);
    QString file = diaryFile;
    QString successor;
    int minReportId = -1;
    if (engine.openVelbrinFile(file, false, true, successor, minReportId) != 0)
        return false;
    engine.createVelbrinModels();
    PLVProject::TransactionGuard transaction(&project);

    PLVSqlTableModel* companies = project.companyModel();
    PLVSqlTableModel* diaryCompanies = engine.velbrinCompanyModel;
    PLVVelbrinDataImport::selectRows(diaryCompanies, QStringLiteral("category = '2'"));
    const QStringList fields = {"type", "firstname", "lastname", "company", "street", "plz",
                                "city", "telephone", "telefax", "mobile", "email"};
    QHash<int, int> companyMap;
    for (int row = 0; row < diaryCompanies->rowCount(); ++row) {
        QHash<QString, QVariant> values;
        for (const QString& field : fields)
            values.insert(field, diaryCompanies->value(row, field).toString());
        values.insert(QStringLiteral("pos"), companies->maxPos() + 1);
        values.insert(QStringLiteral("modified"), 0);
        const int velbrinId = diaryCompanies->value(row, QStringLiteral("id")).toInt();
        values.insert(QStringLiteral("velbrin_id"), velbrinId);
        const int newRow = companies->appendRecord(values);
        // Maps the diary's company id to the id the new row has in the project. importReport()
        // gets this map because the defects name companies by their diary ids. A row that could
        // not be appended has no entry.
        if (newRow >= 0)
            companyMap.insert(velbrinId, companies->value(newRow, QStringLiteral("id")).toInt());
    }
    // Companies of category -2 that a closed report names, as the initial import takes them.
    PLVVelbrinDataImport::selectRows(diaryCompanies, QStringLiteral("category = '-2'"));
    const QList<int> named = engine.getVlCompanyIds4ClosedReports();
    for (int row = 0; row < diaryCompanies->rowCount(); ++row) {
        const int velbrinId = diaryCompanies->value(row, QStringLiteral("id")).toInt();
        // A company of this category is taken only if a closed report names it and no equal
        // company is found; the rows of category 2 above pass no such test.
        if (!named.contains(velbrinId) || engine.findEqualCompany(diaryCompanies->record(row)) >= 0)
            continue;
        QHash<QString, QVariant> values;
        for (const QString& field : fields)
            values.insert(field, diaryCompanies->value(row, field).toString());
        values.insert(QStringLiteral("pos"), companies->maxPos() + 1);
        values.insert(QStringLiteral("modified"), 0);
        values.insert(QStringLiteral("velbrin_id"), velbrinId);
        const int newRow = companies->appendRecord(values);
        if (newRow >= 0)
            companyMap.insert(velbrinId, companies->value(newRow, QStringLiteral("id")).toInt());
    }
    // The companies are submitted before the reports are imported, as these refer to them through
    // companyMap.
    bool ok = companies->submitChanges(true);

    PLVVelbrinDataImport::selectRows(engine.entryProgressModel, QStringLiteral("type = '4'"));
    engine.defectTotal = engine.entryProgressModel->rowCount();
    // Qt's SQL models load the rows of an SQLite query in portions, and rowCount() counts only the
    // loaded ones; with a part of the reports loaded, the loop below would end early.
    engine.entryModel->fetchAll();
    for (int row = 0; row < engine.entryModel->rowCount(); ++row)
        engine.importReport(row, companyMap, defects, photos, true);
    ok = ok && project.photoInfoModel()->submitChanges(true)
        && project.defectModel()->submitChanges(true);
    engine.closeVelbrinFile();
    // finish() stands first so that it is called even when ok is false. A write failure the engine
    // has noted on the way also makes the result false.
    return transaction.finish() && ok && !engine.hasWriteFailure();
}

// A table name cannot be bound as a value, so it is put into the text. A failure gives -1, which
// no real number of rows can equal.
int count(const QString& table)
{
    QSqlQuery query(PLVProject::database());
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) || !query.next())
        return -1;
    return query.value(0).toInt();
}
}

// Exit status 0 means that all targets are met, 1 that the run could not be set up or the import
// left wrong row counts, 2 that a target is missed.
int main(int argc, char** argv)
{
    PLVBench::Environment environment;
    // Read from argv and not from arguments(), since TMPDIR is to be set before the application
    // object and the temporary folder are made.
    const QString base = argc > 1 ? QFile::decodeName(argv[1]) : QDir::tempPath();
    // The project's working copy and the baseline's copy on the same disk.
    qputenv("TMPDIR", QFile::encodeName(base));
    QApplication app(argc, argv);
    environment.setUpApplication();

    const QStringList args = app.arguments();
    const int reports = args.value(2, QStringLiteral("2000")).toInt();
    const int defects = args.value(3, QStringLiteral("3000")).toInt();
    // makeDiary() gives photo i to defect i, so there can be no more photos than defects.
    const int photos = qMin(defects, args.value(4, QStringLiteral("1500")).toInt());
    const int photoBytes = args.value(5, QStringLiteral("250")).toInt() * 1024;

    QTemporaryDir dir(base + QStringLiteral("/plv-bench-XXXXXX"));
    if (!dir.isValid()) {
        say(QStringLiteral("cannot make a folder in %1").arg(base));
        return 1;
    }
    const QString diaryFile = dir.filePath(QStringLiteral("Bautagebuch.vb2"));
    const QString baselineFile = dir.filePath(QStringLiteral("Kopie.plp"));

    QElapsedTimer clock;
    clock.start();
    if (!makeDiary(diaryFile, reports, defects, photos, photoBytes)) {
        say(QStringLiteral("making the diary file failed"));
        return 1;
    }
    say(QStringLiteral("diary file: %1 MB (%2 reports, %3 defects, %4 photos of %5 KB), made in "
                       "%6 s")
            .arg(QFileInfo(diaryFile).size() / 1000000)
            .arg(reports)
            .arg(defects)
            .arg(photos)
            .arg(photoBytes / 1024)
            .arg(clock.elapsed() / 1000.0, 0, 'f', 1));

    PLVProject project;
    // The baseline's file is copied while the project is still empty, so both ways start from the
    // same tables.
    if (!project.createProject()
        || !QFile::copy(project.filepathWorkingCopy(), baselineFile)) {
        say(QStringLiteral("making the project failed"));
        return 1;
    }

    QString error;
    clock.start();
    if (!copyBySql(baselineFile, diaryFile, &error)) {
        say(QStringLiteral("the copy by SQL failed: %1").arg(error));
        return 1;
    }
    const double copySeconds = clock.nsecsElapsed() / 1e9;

    // The kernel's peak covers the whole life of the process; without the reset it could still
    // show the work of making the diary. Reset and first reading come right before the import, the
    // reading of the peak right after it.
    const bool peakReset = resetPeakMemory();
    const long rssBefore = statusKb("VmRSS");
    int importedDefects = 0;
    int importedPhotos = 0;
    clock.start();
    const bool imported = importLikeTheInitialImport(project, diaryFile, &importedDefects,
                                                     &importedPhotos);
    const double importSeconds = clock.nsecsElapsed() / 1e9;
    const long peak = statusKb("VmHWM");
    // A fast import counts only if it is complete. Each photo has one picture of its own, so
    // photo_info and image must both hold as many rows as there are photos.
    if (!imported || count("defect") != defects || count("photo_info") != photos
        || count("image") != photos) {
        say(QStringLiteral("the import failed: %1 defects, %2 photos, %3 pictures written")
                .arg(count("defect"))
                .arg(count("photo_info"))
                .arg(count("image")));
        return 1;
    }

    // The update import of the unchanged file (automatic import mode 2, no message unless
    // something changed).
    {
        PLVVelbrinDataImport link(&project);
        link.writeDatabasePath(diaryFile, false);
    }
    // The import above has written to the project, so the flag and the counter of closed boxes
    // start afresh here; what they show afterwards then comes from the update alone.
    g_projectModified = false;
    environment.resetBoxesClosed();
    const QString tables = QStringLiteral("defect photo_info company imported_report image");
    QList<int> before;
    for (const QString& table : tables.split(' '))
        before << count(table);
    clock.start();
    {
        PLVVelbrinDataImport engine(&project);
        engine.updateDataImport(false, PLVVelbrinDataImport::ReportIfChanged, false);
    }
    const double updateSeconds = clock.nsecsElapsed() / 1e9;
    QList<int> after;
    for (const QString& table : tables.split(' '))
        after << count(table);
    // Equal row counts alone would miss a row changed in place, so the modified flag must also
    // have stayed false and no box may have been closed.
    const bool unchanged = before == after && !g_projectModified
                           && environment.boxesClosed() == 0;
    project.closeProject();

    const double ratio = importSeconds / copySeconds;
    const double updateRatio = updateSeconds / copySeconds;
    // Both readings are in kB: 204800 at the peak and 102400 before give 100 MB. -1 stands for a
    // peak that could not be measured, and the exit status below counts that as a missed target.
    const double growthMb = peakReset && peak > 0 ? (peak - rssBefore) / 1024.0 : -1;
    say(QStringLiteral("copy by SQL  %1 s").arg(copySeconds, 7, 'f', 3));
    say(QStringLiteral("import       %1 s  %2 x the copy  (target 3)")
            .arg(importSeconds, 7, 'f', 3)
            .arg(ratio, 0, 'f', 2));
    if (growthMb >= 0)
        say(QStringLiteral("memory       %1 MB more at the peak  (target under 150)")
                .arg(growthMb, 0, 'f', 1));
    else
        say(QStringLiteral("memory       peak not measurable on this system"));
    say(QStringLiteral("update       %1 s  %2 x the copy  (target 2)%3")
            .arg(updateSeconds, 7, 'f', 3)
            .arg(updateRatio, 0, 'f', 2)
            .arg(unchanged ? QString() : QStringLiteral("  -- FAILED: rows or messages")));
    return ratio <= 3.0 && growthMb >= 0 && growthMb < 150 && updateRatio <= 2.0 && unchanged
        ? 0 : 2;
}
