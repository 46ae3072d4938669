#include "PLVFileOperations.h"
#include "PLVGlobals.h"
#include "PLVMainWindow.h"
#include "PLVProject.h"
#include "PLVShellSettings.h"
#include "PLVSqlTableModel.h"
#include "PLVTestHelper.h"
#include "PLVTestMainWindow.h"
#include "PLVTestRegistry.h"
#include "PLVTestSmallVolume.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Saves that fail on their way, through the window's commands: whatever failed, the changes stay
// marked as unsaved in the working copy, so that closing asks again and deletes nothing.
class TestPLVProjectFileCommands : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void failedSaveKeepsTheChangesUnsaved_data();
    void failedSaveKeepsTheChangesUnsaved();
    void workingCopyThatCannotBeAttachedAgainStays();
    void newProjectThatCannotBeWrittenIsNotCreated();

private:
    QString saveNewProjectAs(const QString& path);
    // Adds a defect through the defect model, as the defect table's command does.
    void addDefect(const QString& description);
    static int defectsDescribedAs(const QString& description);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PLVTestSmallVolume> m_volume;
    std::unique_ptr<PLVMainWindow> m_window;
};

void TestPLVProjectFileCommands::init()
{
    m_window.reset();
    m_dir.reset(new QTemporaryDir);
    m_window.reset(new PLVTestMainWindow);
    QVERIFY(m_window->project()->isValid());
}

void TestPLVProjectFileCommands::cleanup()
{
    // The project's files go before the volume that may hold them.
    m_window.reset();
    m_volume.reset();
    m_dir.reset();
    g_projectModified = false;
}

QString TestPLVProjectFileCommands::saveNewProjectAs(const QString& path)
{
    plvAnswerFileDialog(path);
    const int result = m_window->saveProject(false, true);
    return result == PLVMainWindow::ProjectDone ? m_window->project()->filepath()
                                                : QString::number(result);
}

void TestPLVProjectFileCommands::addDefect(const QString& description)
{
    PLVSqlTableModel* defects = m_window->project()->defectModel();
    const int row = m_window->project()->appendDefect();
    QVERIFY(row >= 0);
    QVERIFY(defects->setValue(row, QStringLiteral("description"), description));
    QVERIFY(defects->submitChanges(true));
}

int TestPLVProjectFileCommands::defectsDescribedAs(const QString& description)
{
    // Read through the project's own connection: that is the working copy.
    QSqlQuery query(PLVProject::database());
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM defect WHERE description = ?"));
    query.addBindValue(description);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

void TestPLVProjectFileCommands::failedSaveKeepsTheChangesUnsaved_data()
{
    QTest::addColumn<QString>("command");   // save, save as, compact, restart
    QTest::addColumn<QString>("fault");     // full volume, copy blocked, user data blocked,
                                            // move cut short
    QTest::addColumn<bool>("newProject");
    QTest::addColumn<QString>("failure");   // title of the box that names the failure

    const QString space = QStringLiteral("Speicherplatz nicht ausreichend");
    const QString file = QStringLiteral("Dateifehler");
    QTest::newRow("save in place onto a full volume")
        << "save" << "full volume" << false << space;
    QTest::newRow("save as onto a full volume") << "save as" << "full volume" << false << space;
    QTest::newRow("new project saved onto a full volume")
        << "save" << "full volume" << true << space;
    QTest::newRow("save in place, the copy cannot be written")
        << "save" << "copy blocked" << false << file;
    QTest::newRow("save as, the user data file cannot follow")
        << "save as" << "user data blocked" << false << file;
    QTest::newRow("save as onto another drive, the working copy's last piece does not fit")
        << "save as" << "move cut short" << false << file;
    QTest::newRow("new project saved onto another drive, its last piece does not fit")
        << "save" << "move cut short" << true << file;
    QTest::newRow("compaction, its save cannot be written")
        << "compact" << "copy blocked" << false << file;
    QTest::newRow("restart, its save cannot be written")
        << "restart" << "copy blocked" << false << file;
}

void TestPLVProjectFileCommands::failedSaveKeepsTheChangesUnsaved()
{
    QFETCH(QString, command);
    QFETCH(QString, fault);
    QFETCH(bool, newProject);
    QFETCH(QString, failure);

    const bool cutShort = fault == QLatin1String("move cut short");
    const bool fullVolume = fault == QLatin1String("full volume") || cutShort;
    if (fullVolume) {
        m_volume.reset(new PLVTestSmallVolume(4 * 1024 * 1024));
        if (!m_volume->isMounted())
            QSKIP(qPrintable(m_volume->skipReason()));
    }
    // Saving in place onto the full volume: the project lives there. Saving under a new name:
    // the new name lies there.
    const bool targetOnVolume = fullVolume && (command == QLatin1String("save as") || newProject);
    const QString home = fullVolume && !targetOnVolume
                             ? m_volume->filePath(QStringLiteral("Haus.plp"))
                             : m_dir->filePath(QStringLiteral("Haus.plp"));
    // Beside the project file, where the file dialog starts with the project file selected.
    const QString target = targetOnVolume ? m_volume->filePath(QStringLiteral("Neu.plp"))
                                          : m_dir->filePath(QStringLiteral("Neu.plp"));
    PLVProject* project = m_window->project();
    if (!newProject)
        QCOMPARE(saveNewProjectAs(home), home);
    const QString description = QStringLiteral("Riss nach dem letzten Speichern");
    addDefect(description);
    QVERIFY(g_projectModified);
    const QString workingCopy = project->filepathWorkingCopy();
    const QString fileBefore = project->filepath();

    QMetaObject::Connection obstacle;
    if (cutShort) {
        // The space check counts a file replaced at the new name as freed; held open elsewhere,
        // it keeps its room. The drive then takes the new file and all but the last page of the
        // working copy that follows it.
        const auto held = std::make_shared<QFile>(target);
        obstacle = connect(project, &PLVProject::projectClosed, this,
                           [this, held, target, workingCopy]() {
                               QVERIFY(held->open(QIODevice::ReadWrite));
                               held->write(QByteArray(16 * 1024, 'x'));
                               held->flush();
                               QVERIFY(m_volume->fill(2 * QFileInfo(workingCopy).size() - 4096));
                           });
    } else if (fullVolume) {
        QVERIFY(m_volume->fill());
    } else if (fault == QLatin1String("copy blocked")) {
        QVERIFY(QDir().mkdir(PLVFileOperations::temporaryName(home)));
    } else {
        // Once the file dialog is answered: a folder beside it would be offered as a name.
        obstacle = connect(project, &PLVProject::projectClosed, this, [target]() {
            QDir().mkdir(target + QStringLiteral(".udf"));
        });
    }

    PLVMessageBoxAnswerer answerer;
    if (command == QLatin1String("save")) {
        if (newProject)
            plvAnswerFileDialog(target);
        m_window->form().actionSaveFile->trigger();
    } else if (command == QLatin1String("save as")) {
        plvAnswerFileDialog(target);
        m_window->form().actionFileSaveAs->trigger();
    } else if (command == QLatin1String("compact")) {
        answerer.enqueueButtonText(QStringLiteral("Datenbank bereinigen"));
        answerer.enqueueButtonText(QStringLiteral("Speichern und Bereinigen der Datenbank"));
        m_window->form().actionCompactDB->trigger();
    } else {
        answerer.enqueue(QMessageBox::Save);
        PLVShellSettings::removeReopenFilename();
        QVERIFY(!m_window->restartProgram());
        QVERIFY(!PLVShellSettings::hasReopenFilename());
    }

    disconnect(obstacle);
    bool named = false;
    for (const PLVMessageBoxAnswerer::Box& box : answerer.boxes())
        named = named || box.title == failure;
    QVERIFY2(named, qPrintable(answerer.summary()));
    QVERIFY2(answerer.boxes().last().text.startsWith(
                 QStringLiteral("Beim Speichern des Projekts ist ein Fehler aufgetreten!")),
             qPrintable(answerer.summary()));
    QVERIFY2(!answerer.summary().contains(QStringLiteral("erfolgreich")),
             qPrintable(answerer.summary()));

    // The project stays open on its working copy with the change, still marked as unsaved.
    QVERIFY(project->isValid());
    QCOMPARE(project->isNewProject(), newProject);
    QCOMPARE(project->filepath(), fileBefore);
    QCOMPARE(project->filepathWorkingCopy(), workingCopy);
    QVERIFY(!QFileInfo::exists(target + QStringLiteral(".workingcopy")));
    QVERIFY(g_projectModified);
    QCOMPARE(defectsDescribedAs(description), 1);
    QCOMPARE(project->defectModel()->rowCount(), 1);

    // Closing the window asks again; cancelled, it keeps the project and its working copy.
    answerer.clear();
    answerer.enqueue(QMessageBox::Cancel);
    QVERIFY(!m_window->close());
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().at(0).title, QStringLiteral("Projekt geändert"));
    QVERIFY(project->isValid());
    QVERIFY(QFileInfo::exists(workingCopy));
    QCOMPARE(defectsDescribedAs(description), 1);
}

// When the working copy cannot be attached again after a failed save, the project is closed:
// nothing may then delete the working copy, which holds the last edits, and the next opening
// of the project takes them up.
void TestPLVProjectFileCommands::workingCopyThatCannotBeAttachedAgainStays()
{
    const QString home = m_dir->filePath(QStringLiteral("Haus.plp"));
    QCOMPARE(saveNewProjectAs(home), home);
    const QString description = QStringLiteral("Riss nach dem letzten Speichern");
    addDefect(description);
    PLVProject* project = m_window->project();
    const QString workingCopy = project->filepathWorkingCopy();
    const QString away = workingCopy + QStringLiteral(".weg");
    // The working copy's drive goes away while the save has let go of it.
    const QMetaObject::Connection vanish =
        connect(project, &PLVProject::projectClosed, this,
                [workingCopy, away]() { QFile::rename(workingCopy, away); });

    PLVMessageBoxAnswerer answerer;
    m_window->form().actionSaveFile->trigger();
    disconnect(vanish);
    QVERIFY(!project->isValid());
    QVERIFY2(answerer.summary().contains(
                 QStringLiteral("Datenbankfehler: Das Projekt konnte nicht wieder geöffnet werden "
                                "und wurde geschlossen.")),
             qPrintable(answerer.summary()));
    QVERIFY2(answerer.boxes().last().text.startsWith(
                 QStringLiteral("Beim Speichern des Projekts ist ein Fehler aufgetreten!")),
             qPrintable(answerer.summary()));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Zorvane Plenvo"));
    QVERIFY(!m_window->form().actionSaveFile->isEnabled());

    // The drive is back. Closing has nothing open to save and deletes nothing.
    QVERIFY(QFile::rename(away, workingCopy));
    answerer.clear();
    QVERIFY(m_window->close());
    QCOMPARE(answerer.count(), 0);
    QVERIFY(QFileInfo::exists(workingCopy));
    QVERIFY(QFileInfo::exists(home + QStringLiteral(".udf")));

    // The next opening takes up the last edits.
    QCOMPARE(m_window->openProject(home, false, true), int(PLVMainWindow::ProjectDone));
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().at(0).title, QStringLiteral("Datei öffnen"));
    QCOMPARE(defectsDescribedAs(description), 1);
    QVERIFY(g_projectModified);
}

// A new project lives in the temporary folder until it is saved. When its tables cannot be
// written there, it is not taken for created: a project without tables would refuse every edit.
void TestPLVProjectFileCommands::newProjectThatCannotBeWrittenIsNotCreated()
{
    m_volume.reset(new PLVTestSmallVolume(1024 * 1024));
    if (!m_volume->isMounted())
        QSKIP(qPrintable(m_volume->skipReason()));
    // Room for a part of the tables only.
    {
        QFile filler(m_volume->filePath(QStringLiteral("filler")));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        QCOMPARE(filler.write(QByteArray(1024 * 1024 - 32 * 1024, 'x')),
                 qint64(1024 * 1024 - 32 * 1024));
    }
    const QByteArray temporaryFolder = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(m_volume->filePath(QStringLiteral("."))));
    PLVMessageBoxAnswerer answerer;
    g_projectModified = false;
    m_window->form().actionCreateFile->trigger();
    qputenv("TMPDIR", temporaryFolder);

    QVERIFY(!m_window->project()->isValid());
    QVERIFY2(answerer.count() >= 1, qPrintable(answerer.summary()));
    QCOMPARE(answerer.boxes().last().text,
             QStringLiteral("Beim Erstellen eines neuen Projekts ist ein Fehler aufgetreten!"));
    QVERIFY2(answerer.boxes().first().text.contains(QStringLiteral("full")),
             qPrintable(answerer.summary()));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Zorvane Plenvo"));
    // Nothing is left behind in the temporary folder.
    QCOMPARE(QDir(m_volume->filePath(QStringLiteral("."))).entryList(QDir::Files),
             QStringList{QStringLiteral("filler")});

    // With room again, the next new project is created.
    QVERIFY(QFile::remove(m_volume->filePath(QStringLiteral("filler"))));
    QVERIFY(m_window->createProject());
    QVERIFY(m_window->project()->isValid());
}

PLV_REGISTER_TEST(TestPLVProjectFileCommands)
#include "TestPLVProjectFileCommands.moc"
