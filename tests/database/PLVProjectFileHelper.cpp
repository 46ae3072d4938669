// A second instance of the program for the tests of project files: opens a project and holds
// it, saves it in a loop until it is killed, or goes through the read-only cases. Prints what
// happens, one line at a time, flushed at once:
//   box <title> <text>      a message box it saw (tab-separated, line breaks as \n)
//   opened <defects>        the project is open
//   paused                  see below
//   saving <defects> / saved <defects> / compacting <defects> / compacted <defects>
//   open|save|close <result>, modified <0|1>
// hold keeps the project open until its input ends; each input line "save" adds a defect and
// saves. With "opening" or "saving" after the file, it stops where another instance may meet
// it half-way (its opening has checked the file; its save has closed the connection) and goes
// on when it reads the next input line. "convert <pdf> <converter>" converts a PDF plan with
// that converter instead (converting / converted <result>); "print" begins a print job and
// holds it until its input ends (printing <the job's file>).

#include "PLVGlobals.h"
#include "PLVPdfConverter.h"
#include "PLVPrintJob.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTestHelper.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>

namespace {
void say(const QString& line)
{
    std::fputs(line.toLocal8Bit().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void reportBoxes(PLVMessageBoxAnswerer& answerer)
{
    for (const PLVMessageBoxAnswerer::Box& box : answerer.boxes()) {
        QString text = box.text;
        say(QStringLiteral("box\t%1\t%2").arg(box.title, text.replace(QLatin1Char('\n'),
                                                                      QLatin1String("\\n"))));
    }
    answerer.clear();
}

int defectCount(PLVProject& project)
{
    project.defectModel()->fetchAll();
    return project.defectModel()->rowCount();
}

bool addDefect(PLVProject& project)
{
    PLVSqlTableModel* defects = project.defectModel();
    if (defects->appendRecord({{QStringLiteral("description"), QStringLiteral("Riss")}}) < 0)
        return false;
    g_projectModified = true;
    return defects->submitChanges();
}

int saveLoop(PLVProject& project)
{
    for (int round = 0;; ++round) {
        if (!addDefect(project)) {
            say(QStringLiteral("error adding a defect"));
            return 3;
        }
        const int count = defectCount(project);
        if (round % 3 == 2) {
            say(QStringLiteral("compacting %1").arg(count));
            project.compactDatabase(true);
            say(QStringLiteral("compacted %1").arg(count));
        } else {
            say(QStringLiteral("saving %1").arg(count));
            const int result = project.save();
            say(QStringLiteral("saved %1 %2").arg(count).arg(result));
            if (result != 0)
                return 3;
        }
    }
}
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Zorvane - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Zorvane Plenvo"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    const QStringList args = app.arguments();
    const QString command = args.value(1);
    const QString file = args.value(2);
    if (command == QLatin1String("version"))
        return 0;
    if (command == QLatin1String("print")) {
        PLVPrintJob::Settings settings;
        settings.pageLayout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF());
        PLVPrintJob job(settings);
        QPrinter* spool = job.spoolPrinter();
        QPainter painter;
        if (!spool || !painter.begin(spool))
            return 2;
        painter.drawText(QPointF(100, 100), QStringLiteral("Mängelliste"));
        say(QStringLiteral("printing %1").arg(spool->outputFileName()));
        char buffer[64];
        while (std::fgets(buffer, sizeof buffer, stdin) != nullptr) {
        }
        painter.end();
        return 0;
    }
    if (file.isEmpty()) {
        std::fputs("usage: plv_projectfile_helper hold|saveloop|readonly <project file> "
                   "[opening|saving], or convert <pdf> <converter>\n",
                   stderr);
        return 1;
    }

    if (command == QLatin1String("convert")) {
        PLVMessageBoxAnswerer answerer;
        PLVPdfConverter converter;
        converter.setProgram(args.value(3));
        say(QStringLiteral("converting"));
        const int result = converter.convert(file, false, [](const QString&) { return 1; });
        reportBoxes(answerer);
        say(QStringLiteral("converted %1").arg(result));
        return 0;
    }

    const QString pause = args.value(3);
    if (!pause.isEmpty()) {
        const PLVProject::Step pauseAt = pause == QLatin1String("saving")
                                             ? PLVProject::Step::SavingDetached
                                             : PLVProject::Step::OpeningChecked;
        PLVProject::setStepHook([pauseAt](PLVProject::Step step) {
            if (step != pauseAt)
                return;
            say(QStringLiteral("paused"));
            char buffer[64];
            if (std::fgets(buffer, sizeof buffer, stdin) == nullptr)
                say(QStringLiteral("input ended"));
        });
    }

    PLVMessageBoxAnswerer answerer;
    PLVProject project;
    bool showGenericError = true;
    const bool opened = project.openProject(file, &showGenericError);
    reportBoxes(answerer);
    say(QStringLiteral("open %1").arg(opened ? 1 : 0));
    if (!opened)
        return 2;
    say(QStringLiteral("opened %1").arg(defectCount(project)));

    if (command == QLatin1String("saveloop"))
        return saveLoop(project);

    if (command == QLatin1String("readonly")) {
        say(QStringLiteral("writable %1").arg(
            QFileInfo(project.filepathWorkingCopy()).isWritable() ? 1 : 0));
        addDefect(project);
        say(QStringLiteral("save %1").arg(project.save()));
        reportBoxes(answerer);
        project.compactDatabase(false);
        reportBoxes(answerer);
        say(QStringLiteral("modified %1").arg(g_projectModified ? 1 : 0));
        project.closeProject();
        return 0;
    }

    // hold: keep the project open until the test closes our input (or kills us).
    QSocketNotifier input(fileno(stdin), QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&]() {
        char buffer[64];
        if (std::fgets(buffer, sizeof buffer, stdin) == nullptr) {
            input.setEnabled(false);
            app.quit();
        } else if (QByteArray(buffer).trimmed() == "save") {
            addDefect(project);
            const int result = project.save();
            reportBoxes(answerer);
            say(QStringLiteral("saved %1 %2").arg(defectCount(project)).arg(result));
        }
    });
    app.exec();
    say(QStringLiteral("close %1").arg(project.closeProject() ? 1 : 0));
    return 0;
}
