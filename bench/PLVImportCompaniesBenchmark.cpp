// The company imports with many records: an address file through its two dialogs (reading and
// preview, then the field assignment's import), and the company lists of a project file and of
// a construction diary file through their dialog (loading and showing, then the import), each
// into a new project, the median of the runs. Usage:
//   bench_import_companies [records] [runs]   # default 5,000 records, 3 runs
// Target: every import (from the click on "Importieren" to its result message) within 2 s; the
// exit status is 0 when all are met. Loading and showing are printed beside.

#include "PLVCompanyImportDBDialog.h"
#include "PLVCompanyImportDialog.h"
#include "PLVCompanyImportFieldAssignDialog.h"
#include "PLVGlobals.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTestDiaryFile.h"

#include "PLVBenchSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <functional>

using PLVBench::say;

namespace {

const double kTargetSeconds = 2.0;

// Eleven values in the order type, first name, last name, company, street, postcode, city,
// telephone, telefax, mobile, e-mail. The header of the address file, the columns of the project
// file and the field assignment rely on this order. Company name and e-mail carry i, so no two
// records are alike. No value holds a comma, as the address file joins them without quotes.
QStringList companyFields(int i)
{
    return {QStringLiteral("Gewerk %1").arg(i % 12), QStringLiteral("Hans"),
            QStringLiteral("Meier %1").arg(i), QStringLiteral("Bau %1 GmbH").arg(i),
            QStringLiteral("Hauptstraße %1").arg(i % 200), QStringLiteral("80331"),
            QStringLiteral("München"), QStringLiteral("089 %1").arg(i),
            QStringLiteral("089 %1-9").arg(i), QStringLiteral("0171 %1").arg(i),
            QStringLiteral("info%1@bau.de").arg(i)};
}

bool writeAddressFile(const QString& path, int records)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    // Windows text, as the dialog reads a file by default.
    QByteArray text =
        "Gewerk,Vorname,Nachname,Firma,Stra\xdf" "e,PLZ,Stadt,Telefon,Fax,Handy,E-Mail\n";
    // toLatin1() writes an umlaut as one byte, like the ß in the header, so the whole file is in
    // one encoding.
    for (int i = 1; i <= records; ++i)
        text += companyFields(i).join(QLatin1Char(',')).toLatin1() + '\n';
    return file.write(text) == text.size();
}

bool writeProjectFile(const QString& path, int records)
{
    bool ok = false;
    {
        // The inner block ends the life of query and connection before removeDatabase(), which
        // must not find either in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QStringLiteral("BENCH_SOURCE"));
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery query(db);
        ok = ok
            && query.exec(QStringLiteral(
                "CREATE TABLE company (id INTEGER PRIMARY KEY, type VARCHAR (64), firstname "
                "VARCHAR (64), lastname VARCHAR (64), company VARCHAR (128), street VARCHAR "
                "(128), plz VARCHAR (16), city VARCHAR (64), telephone VARCHAR (64), telefax "
                "VARCHAR (64), mobile VARCHAR (64), email VARCHAR (128), pos INTEGER)"))
            && db.transaction();
        // One transaction around the loop spares SQLite a commit to disk for each record. The 13
        // placeholders take the id, the 11 fields and pos.
        for (int i = 1; ok && i <= records; ++i) {
            query.prepare(QStringLiteral("INSERT INTO company VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                                         "?, ?, ?, ?, ?)"));
            query.addBindValue(i);
            for (const QString& field : companyFields(i))
                query.addBindValue(field);
            query.addBindValue(i);
            ok = query.exec();
        }
        ok = ok && db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("BENCH_SOURCE"));
    return ok;
}

// Writes companies only, without reports. The first failed add() ends the loop, and commit() is
// then not called.
bool writeDiaryFile(const QString& path, int records)
{
    PLVTestDiaryFile diary(path);
    bool ok = diary.isOk() && diary.begin();
    for (int i = 1; ok && i <= records; ++i) {
        PLVTestDiaryFile::Company company;
        company.id = i;
        company.fields = companyFields(i);
        company.pos = i;
        ok = diary.add(company);
    }
    return ok && diary.commit();
}

// Seconds from start until the next message box shows (the import's result), which is then
// closed; -1 when none comes within a minute.
class ResultWatch : public QObject
{
public:
    ResultWatch()
    {
        // Polling also works while a modal box is open, as its event loop keeps the timer running.
        // The test seconds < 0 lets only the first box after start() set the time, and done()
        // closes it so that the click which led to it can return.
        connect(&m_timer, &QTimer::timeout, this, [this]() {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box->isVisible() && seconds < 0) {
                seconds = m_clock.nsecsElapsed() / 1e9;
                text = box->text();
                box->done(0);
            }
        });
    }
    void start()
    {
        seconds = -1;
        m_clock.start();
        // An interval of 0 makes the timer fire whenever the event loop has nothing else to do, so
        // the box is seen with almost no delay added to the time.
        m_timer.start(0);
    }
    double seconds = -1;
    QString text;

private:
    QElapsedTimer m_clock;
    QTimer m_timer;
};

// Seconds of one run; -1 stays where a step was not reached or its result was wrong, and median()
// turns that into a failure.
struct Timing
{
    double loading = -1;
    double import = -1;
};

int companyCount()
{
    QSqlQuery query(PLVProject::database());
    return query.exec(QStringLiteral("SELECT COUNT(DISTINCT id) FROM company")) && query.next()
        ? query.value(0).toInt()
        : -1;
}

// One run of the address file import into a new project.
Timing importAddressFile(const QString& file, int records)
{
    Timing timing;
    PLVProject project;
    if (!project.createProject())
        return timing;
    QElapsedTimer clock;
    clock.start();
    PLVCompanyImportDialog reading(&project, file);
    reading.show();
    // Lets the dialog paint itself, so that the time covers showing it and not only reading the
    // file.
    QApplication::processEvents();
    timing.loading = clock.nsecsElapsed() / 1e9;

    // "Weiter" runs the field assignment modally: every field assigned, then "Importieren".
    ResultWatch watch;
    QTimer assign;
    QObject::connect(&assign, &QTimer::timeout, [&]() {
        auto* dialog =
            qobject_cast<PLVCompanyImportFieldAssignDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before the click below, as the import's message box runs an event loop in which
        // this handler could fire again.
        assign.stop();
        auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("twAssignTable"));
        // The file's columns stand in the order of the table's rows, so row 0 takes entry 1 and
        // row 10 entry 11; entry 0 is left out.
        for (int row = 0; row < 11; ++row)
            qobject_cast<QComboBox*>(table->cellWidget(row, 1))->setCurrentIndex(row + 1);
        // The time begins right before the click, so assigning the fields does not count.
        watch.start();
        dialog->findChild<QPushButton*>(QStringLiteral("pbImport"))->click();
    });
    // Started before the click on pbNext, which does not return until the assignment dialog is
    // closed.
    assign.start(0);
    // The first record holds the column names.
    reading.findChild<QSpinBox*>(QStringLiteral("spinBoxFirstRow"))->setValue(2);
    reading.findChild<QPushButton*>(QStringLiteral("pbNext"))->click();
    // The time counts only if the new project holds exactly the expected companies: with 5000
    // records, 4999 stored ones leave import at -1.
    if (watch.seconds >= 0 && companyCount() == records)
        timing.import = watch.seconds;
    project.closeProject();
    return timing;
}

// One run of the import from a project or diary file into a new project.
Timing importDatabaseFile(const QString& file, int kind, int records)
{
    Timing timing;
    PLVProject project;
    if (!project.createProject())
        return timing;
    QElapsedTimer clock;
    clock.start();
    PLVCompanyImportDBDialog dialog(&project);
    if (dialog.loadImportDatabase(file, kind) != 0)
        return timing;
    dialog.show();
    QApplication::processEvents();
    timing.loading = clock.nsecsElapsed() / 1e9;
    ResultWatch watch;
    // Started before the click, because the result box opens while click() is still running.
    watch.start();
    dialog.findChild<QPushButton*>(QStringLiteral("pbImport"))->click();
    if (watch.seconds >= 0 && companyCount() == records)
        timing.import = watch.seconds;
    project.closeProject();
    return timing;
}

// After sorting, a failed run's -1 comes first, so one failure makes the whole result -1. With 3
// runs the value at index 1 is taken, with 4 the one at index 2, the upper of the two middle ones.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() || values.first() < 0 ? -1 : values.at(values.size() / 2);
}

}

int main(int argc, char** argv)
{
    PLVBench::Environment environment;
    QApplication app(argc, argv);
    environment.setUpApplication();
    const QStringList args = app.arguments();
    // Text that is no number reads as 0 and becomes 1, so there is at least one record and one
    // run.
    const int records = qMax(1, args.value(1, QStringLiteral("5000")).toInt());
    const int runs = qMax(1, args.value(2, QStringLiteral("3")).toInt());

    QTemporaryDir dir;
    const QString addressFile = dir.filePath(QStringLiteral("adressen.csv"));
    const QString projectFile = dir.filePath(QStringLiteral("quelle.plp"));
    const QString diaryFile = dir.filePath(QStringLiteral("quelle.vb2"));
    if (!dir.isValid() || !writeAddressFile(addressFile, records)
        || !writeProjectFile(projectFile, records) || !writeDiaryFile(diaryFile, records)) {
        say(QStringLiteral("making the source files failed"));
        return 1;
    }
    say(QStringLiteral("%1 companies a source, median of %2 runs, target: import within %3 s")
            .arg(records)
            .arg(runs)
            .arg(kTargetSeconds, 0, 'f', 1));

    // Each entry pairs a label with one complete run. The lambdas hold references to variables of
    // main(), which live until the loop below is done.
    const QList<QPair<QString, std::function<Timing()>>> sources = {
        {QStringLiteral("address file"),
         [&]() { return importAddressFile(addressFile, records); }},
        {QStringLiteral("project file"),
         [&]() {
             return importDatabaseFile(projectFile, PLVCompanyImportDBDialog::SourcePlenvoFile,
                                       records);
         }},
        {QStringLiteral("diary file"),
         [&]() {
             return importDatabaseFile(diaryFile, PLVCompanyImportDBDialog::SourceVelbrinFile,
                                       records);
         }},
    };
    bool met = true;
    for (const auto& source : sources) {
        QList<double> loading;
        QList<double> imports;
        for (int run = 0; run < runs; ++run) {
            const Timing timing = source.second();
            loading << timing.loading;
            imports << timing.import;
        }
        const double importSeconds = median(imports);
        // The -1 of a failure lies below the target too, so it has to be excluded first.
        const bool ok = importSeconds >= 0 && importSeconds <= kTargetSeconds;
        met = met && ok;
        say(QStringLiteral("%1: read and shown in %2 s, imported in %3 s %4")
                .arg(source.first, -12)
                .arg(median(loading), 0, 'f', 2)
                .arg(importSeconds, 0, 'f', 2)
                .arg(importSeconds < 0 ? QStringLiteral("(failed)")
                                       : ok ? QStringLiteral("(met)")
                                            : QStringLiteral("(missed)")));
    }
    return met ? 0 : 1;
}
