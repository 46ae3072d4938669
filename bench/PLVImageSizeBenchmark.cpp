// Measures shrinking the stored photos of a project through the photo size dialog against
// ImageMagick's mogrify on the same JPEG files in a folder, and the dialog's backup copy of the
// project file against cp. Run by hand (README).

#include "PLVConfig.h"
#include "PLVGlobals.h"
#include "PLVProject.h"
#include "PLVSettingsImageSizeDialog.h"
#include "PLVTestPictures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// Answers the dialog's boxes: the question with its backup box as asked, the others with OK.
void answerBoxes(bool backup)
{
    // Modal boxes run an event loop of their own, in which timers still fire, so a timer can
    // answer them while the click that opened them has not yet returned. As a child of qApp it
    // outlives this function.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer, backup]() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // A box with a button containing "verkleinern" is the question: its check box is set
        // before the click, as the click ends the box. Boxes without such a button fall through to
        // accept().
        for (QAbstractButton* button : box->buttons()) {
            if (button->text().contains(QStringLiteral("verkleinern"))) {
                if (box->checkBox())
                    box->checkBox()->setChecked(backup);
                button->click();
                return;
            }
        }
        box->accept();
        // The message of success ends the polling. deleteLater() postpones the deletion until this
        // handler has returned, as it still runs inside the timer's own signal.
        if (box->text().contains(QStringLiteral("erfolgreich")))
            timer->deleteLater();
    });
    timer->start(5);
}

// Runs a program to its end and gives the wall time in milliseconds, the start of the process
// included. A status other than 0 gives -1, which main() treats as a failed run.
double runMs(const QString& program, const QStringList& arguments, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program),
                     process.readAllStandardError().constData());
        return -1;
    }
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // QSettings() finds its store by these two names, so they are set before the photo size is
    // written below; the benchmark's own organization name gives that value a separate store.
    QCoreApplication::setOrganizationName(QStringLiteral("Zorvane - Software (benchmark)"));
    QCoreApplication::setApplicationName(QStringLiteral("Zorvane Plenvo"));
    const int photos = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1500;
    QString mogrify = qEnvironmentVariable("PLV_BENCH_MOGRIFY");
    if (mogrify.isEmpty())
        mogrify = QStandardPaths::findExecutable(QStringLiteral("mogrify"));
    if (mogrify.isEmpty()) {
        std::fprintf(stderr, "mogrify not found: apt-get install imagemagick\n");
        return 2;
    }

    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("mogrify"));
    QDir().mkpath(folder);
    const QString source = dir.filePath(QStringLiteral("photo.jpg"));
    PLVTestPictures::writeFile(
        source, PLVTestPictures::jpeg(PLVTestPictures::photoLike(QSize(1000, 1000)), 0, {}, 90));

    QSettings().setValue(QLatin1String(PLVConfig::ImageSizeKey), 1000);
    PLVProject project;
    if (!project.createProject())
        return 2;
    std::printf("Storing %d photos of 1000 x 1000 ...\n", photos);
    QStringList files;
    for (int i = 0; i < photos; ++i) {
        if (project.createImageFromFile(source) < 0)
            return 2;
        // The same picture the project holds, as mogrify's input.
        const QString file = QStringLiteral("%1.jpg").arg(i, 5, 10, QLatin1Char('0'));
        QFile stored(QDir(folder).filePath(file));
        stored.open(QIODevice::WriteOnly);
        // Photo ids of the new project count from 1, the loop from 0: file 00000.jpg gets the
        // picture with id 1.
        stored.write(project.imageData(i + 1));
        files << file;
    }
    const QString projectFile = dir.filePath(QStringLiteral("bench.plp"));
    if (project.save(projectFile) != 0)
        return 2;

    // The backup copy the dialog makes, against cp of the same file; both read it from the
    // cache, as one read of the whole file puts it there first.
    {
        QFile warm(projectFile);
        warm.open(QIODevice::ReadOnly);
        while (!warm.read(1 << 20).isEmpty()) {
        }
    }
    const QString copyTarget = dir.filePath(QStringLiteral("cp.copy"));
    const double cpMs = runMs(QStringLiteral("cp"), {projectFile, copyTarget}, dir.path());
    QFile::remove(copyTarget);
    QElapsedTimer clock;
    clock.start();
    const QString backup = PLVSettingsImageSizeDialog::backupFileName(projectFile);
    PLVSettingsImageSizeDialog::copyProjectFile(projectFile, backup);
    const double backupMs = clock.nsecsElapsed() / 1e6;
    QFile::remove(backup);

    // mogrify overwrites its input files and fits each into 800 x 800, keeping the proportions.
    // The names are relative, so it has to run in their folder.
    const double mogrifyMs =
        runMs(mogrify, QStringList{QStringLiteral("-resize"), QStringLiteral("800x800"),
                                   QStringLiteral("-quality"), QStringLiteral("100")}
                           + files,
              folder);

    PLVSettingsImageSizeDialog dialog(PLVSettingsImageSizeDialog::PhotoSize, &project, nullptr);
    dialog.show();
    dialog.findChild<QSpinBox*>()->setValue(800);
    // The timer has to run before the click, which does not return while a box is open. No backup
    // is asked for, so the copy, measured above, does not count in the shrinking time.
    answerBoxes(false);
    clock.restart();
    dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    const double dialogMs = clock.nsecsElapsed() / 1e6;
    QList<int> larger;
    // Checks the result and not only the time: a photo still larger than 800 means that the dialog
    // did less work than mogrify.
    project.imageIdsLargerThan(800, &larger);
    if (!larger.isEmpty() || mogrifyMs < 0 || cpMs < 0) {
        std::fprintf(stderr, "the run failed (%d photos still larger)\n", int(larger.size()));
        return 2;
    }

    const double shrinkRatio = dialogMs / mogrifyMs;
    const double copyRatio = backupMs / cpMs;
    std::printf("shrinking %d photos to 800: dialog %.0f ms, mogrify %.0f ms, ratio %.2f "
                "(target <= 1.00)\n",
                photos, dialogMs, mogrifyMs, shrinkRatio);
    std::printf("backup copy of %.0f MB: %.0f ms, cp %.0f ms, ratio %.2f (target <= 1.50)\n",
                QFileInfo(projectFile).size() / 1e6, backupMs, cpMs, copyRatio);
    project.closeProject();
    // Both ratios have to hold: 900 ms against 1000 ms gives 0.90 and passes, but a copy at 1.60
    // still makes the status 1. Status 2 stands for a run that could not be completed.
    return shrinkRatio <= 1.0 && copyRatio <= 1.5 ? 0 : 1;
}
