#include "PLVBackupFiles.h"
#include "PLVDatabaseCompactor.h"
#include "PLVFileOperations.h"
#include "PLVGlobals.h"
#include "PLVProject.h"
#include "PLVProjectFileFixture.h"
#include "PLVProjectLock.h"
#include "PLVProjectSaver.h"
#include "PLVSqlTableModel.h"
#include "PLVTestHelper.h"
#include "PLVTestPinnedFile.h"
#include "PLVTestRegistry.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Fixture = PLVProjectFileFixture;

namespace {
QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The box of a save that cannot keep the project file's state as a backup.
QString projectFileNotKept(const QString& file)
{
    return QStringLiteral("Die Datei\n%1\nkonnte nicht in eine Backup-Datei umbenannt werden. "
                          "Das Projekt wurde nicht gespeichert.\nSchließen Sie Programme, die "
                          "die Datei geöffnet haben, und versuchen Sie es erneut.")
        .arg(native(file));
}
}

class TestPLVProjectSaver : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void backupRotation_data();
    void backupRotation();
    void saveDetachesAndAttachesAgain();
    void modelsAfterASaveHoldTheFilesRows_data();
    void modelsAfterASaveHoldTheFilesRows();
    void saveWithAViewAttachedWarnsNothing_data();
    void saveWithAViewAttachedWarnsNothing();
    void modelsAfterASaveAreReadWholeInTheOrderBefore();
    void modelNarrowedByAFilterIsReadWholeAfterASave();
    void rowsTakenOverServeTheModelAfterTheCopy();
    void firstSaveOfANewProject();
    void saveAsReplacesAnExistingFile();
    void saveAsOntoTheOpenFileIsASaveInPlace();
    void saveAsOntoAFileOpenElsewhereIsRefused();
    void saveAsOntoAFileTakenMeanwhileIsRefused_data();
    void saveAsOntoAFileTakenMeanwhileIsRefused();
    void failedSaveAsKeepsTheProjectWhereItWas_data();
    void failedSaveAsKeepsTheProjectWhereItWas();
    void failedSaveLeavesTheProjectFileAndBackups_data();
    void failedSaveLeavesTheProjectFileAndBackups();
    void backupThatCannotBeMovedKeepsEveryState_data();
    void backupThatCannotBeMovedKeepsEveryState();
    void stuckBackupLosesNoStateOverManySaves_data();
    void stuckBackupLosesNoStateOverManySaves();
    void fileTimesDecideNothing_data();
    void fileTimesDecideNothing();
    void compactionNamesTheProjectFileItCannotMove();
    void spaceRules_data();
    void spaceRules();
    void megabytesToFree_data();
    void megabytesToFree();
    void readOnlyProjectFile();
    void sizeTexts_data();
    void sizeTexts();
    void compactionShrinksAndSaves();

private:
    void open();
    // Writes "slot <k>" into each of these backup slots of the project file, each older than
    // the project file and than the slots before it, as saves leave them.
    bool seedSlots(const QList<int>& numbers);
    // "slot:tag" for every backup slot 0 to 15 that exists, then "a<n>:tag" for every state kept
    // aside with the numbers 1 to 15; tag is "F<n>" for the project file as it was before save
    // n, "s<k>" for the file pre-seeded into slot k.
    QStringList slotState();
    // "name checksum" for every file beside the project file but the working copy with its
    // journal and the user data file.
    QStringList projectFiles() const;
    // Whether a file can be pinned here (mounted onto itself); m_pinSkipReason says why not.
    bool canPin();
    void setFileTime(const QString& path, const QDateTime& time);
    // Runs saves and openings of the open project, one per step: "save" (or "free") adds a defect
    // and saves, "stuck" does so with slot 2 pinned, "reopen" closes and opens the project,
    // "keep <n>" sets the number of backups kept; see fileTimesDecideNothing for the rest. Every
    // save succeeds, each stuck one with one box, and leaves no temporary file.
    void runSaveSteps(const QStringList& steps);
    // With setting as the number of backups kept (invalid: unset) and the seeded slots, runs
    // the steps on the opened project and compares slotState() with after.
    void checkSaveSteps(const QVariant& setting, const QList<int>& seeded,
                        const QStringList& steps, const QStringList& after);

    QTemporaryDir m_masters;
    QString m_master;   // an intact project with 3 defects
    QScopedPointer<QTemporaryDir> m_dir;
    QString m_file;
    PLVProject* m_project = nullptr;
    QList<QByteArray> m_states;   // the project file before each save
    QString m_pinSkipReason;
};

void TestPLVProjectSaver::initTestCase()
{
    m_master = m_masters.filePath(QStringLiteral("drei.plp"));
    QVERIFY(Fixture::makeProject(m_master, 3));
}

void TestPLVProjectSaver::init()
{
    QSettings().remove(QLatin1String(PLVBackupFiles::NumberOfBackupsKey));
    m_dir.reset(new QTemporaryDir);
    m_file = m_dir->filePath(QStringLiteral("Haus.plp"));
    QVERIFY(QFile::copy(m_master, m_file));
    m_project = new PLVProject;
    m_states.clear();
}

void TestPLVProjectSaver::cleanup()
{
    PLVProject::setStepHook(nullptr);
    if (m_project->isValid())
        m_project->closeProject();
    delete m_project;
    m_project = nullptr;
}

void TestPLVProjectSaver::open()
{
    bool showGenericError = false;
    QVERIFY(m_project->openProject(m_file, &showGenericError));
}

bool TestPLVProjectSaver::seedSlots(const QList<int>& numbers)
{
    for (int slot : numbers) {
        QFile file(PLVBackupFiles::slotName(m_file, slot));
        if (!file.open(QIODevice::WriteOnly)
            || file.write("slot " + QByteArray::number(slot)) < 0 || !file.flush()
            || !file.setFileTime(QDateTime::currentDateTime().addSecs(-3600 * (slot + 1)),
                                 QFileDevice::FileModificationTime))
            return false;
    }
    return true;
}

QStringList TestPLVProjectSaver::slotState()
{
    QStringList labels;
    for (int slot = 0; slot < 16; ++slot)
        labels << QString::number(slot);
    for (int number = 1; number < 16; ++number)
        labels << QStringLiteral("a%1").arg(number);
    QStringList state;
    for (const QString& label : qAsConst(labels)) {
        const QString name = Fixture::backupName(m_file, label);
        if (!QFileInfo::exists(name))
            continue;
        const QByteArray data = Fixture::contents(name);
        QString tag = QStringLiteral("?");
        if (data.startsWith("slot "))
            tag = QStringLiteral("s") + QString::fromLatin1(data.mid(5));
        for (int k = 0; k < m_states.size(); ++k) {
            if (data == m_states.at(k))
                tag = QStringLiteral("F%1").arg(k);
        }
        state << label + QLatin1Char(':') + tag;
    }
    return state;
}

QStringList TestPLVProjectSaver::projectFiles() const
{
    QStringList files;
    const QStringList names = QDir(m_dir->path()).entryList(QDir::Files, QDir::Name);
    for (const QString& name : names) {
        if (name.contains(QLatin1String(".workingcopy")) || name.endsWith(QLatin1String(".udf")))
            continue;
        files << name + QLatin1Char(' ')
                     + QString::fromLatin1(
                         QCryptographicHash::hash(Fixture::contents(m_dir->filePath(name)),
                                                  QCryptographicHash::Md5)
                             .toHex());
    }
    return files;
}

void TestPLVProjectSaver::backupRotation_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QList<int>>("seeded");
    QTest::addColumn<QStringList>("afterFirst");
    QTest::addColumn<QStringList>("afterSecond");

    QTest::newRow("unset: five slots, oldest dropped")
        << QVariant() << QList<int>{0, 1, 2, 3, 4}
        << QStringList{"0:F0", "1:s0", "2:s1", "3:s2", "4:s3"}
        << QStringList{"0:F1", "1:s0", "2:s1", "3:s2", "4:s3"};
    QTest::newRow("twelve: slot 9 moves to .10.bak")
        << QVariant(12) << QList<int>{0, 9, 10, 11}
        << QStringList{"0:F0", "1:s0", "10:s9", "11:s10"}
        << QStringList{"0:F1", "1:s0", "10:s9", "11:s10"};
    QTest::newRow("a missing slot moves one slot on")
        << QVariant() << QList<int>{0, 1, 3}
        << QStringList{"0:F0", "1:s0", "2:s1", "4:s3"}
        << QStringList{"0:F1", "1:s0", "2:s1", "4:s3"};
    QTest::newRow("no backups yet") << QVariant() << QList<int>{} << QStringList{"0:F0"}
                                    << QStringList{"0:F1"};
    QTest::newRow("lowered to five: the older slots beyond stay as they are")
        << QVariant() << QList<int>{0, 1, 2, 3, 4, 5, 6, 7}
        << QStringList{"0:F0", "1:s0", "2:s1", "3:s2", "4:s3", "5:s5", "6:s6", "7:s7"}
        << QStringList{"0:F1", "1:s0", "2:s1", "3:s2", "4:s3", "5:s5", "6:s6", "7:s7"};
    QTest::newRow("one: only the newest replaced")
        << QVariant(1) << QList<int>{0, 1} << QStringList{"0:F0", "1:s1"}
        << QStringList{"0:F1", "1:s1"};
    QTest::newRow("zero: no backups, old ones untouched")
        << QVariant(0) << QList<int>{0} << QStringList{"0:s0"} << QStringList{"0:s0"};
}

void TestPLVProjectSaver::backupRotation()
{
    QFETCH(QVariant, setting);
    QFETCH(QList<int>, seeded);
    QFETCH(QStringList, afterFirst);
    QFETCH(QStringList, afterSecond);
    if (setting.isValid())
        QSettings().setValue(QLatin1String(PLVBackupFiles::NumberOfBackupsKey), setting);
    QVERIFY(seedSlots(seeded));
    open();

    for (int save = 0; save < 2; ++save) {
        QVERIFY(Fixture::addDefects(m_project, 1));
        m_states << Fixture::contents(m_file);
        PLVMessageBoxAnswerer answerer;
        QCOMPARE(m_project->save(), 0);
        QVERIFY2(answerer.boxes().isEmpty(), qPrintable(answerer.summary()));
        QCOMPARE(slotState(), save == 0 ? afterFirst : afterSecond);
        QCOMPARE(Fixture::defectCount(m_file), 4 + save);
    }
    QVERIFY(!QFileInfo::exists(PLVFileOperations::temporaryName(m_file)));
}

void TestPLVProjectSaver::saveDetachesAndAttachesAgain()
{
    open();
    QVERIFY(Fixture::addDefects(m_project, 2));
    g_projectModified = true;
    PLVSqlTableModel* before = m_project->defectModel();
    QSignalSpy closed(m_project, &PLVProject::projectClosed);
    QSignalSpy opened(m_project, &PLVProject::projectOpened);
    QObject::connect(m_project, &PLVProject::projectClosed, this, [this]() {
        QVERIFY(m_project->defectModel());   // views let go while the models still exist
    });

    QCOMPARE(m_project->save(), 0);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(opened.count(), 1);
    QVERIFY(m_project->isValid());
    QVERIFY(m_project->isSaved());
    QVERIFY(!m_project->isNewProject());
    QVERIFY(!g_projectModified);
    QVERIFY(m_project->defectModel() != before);
    QCOMPARE(Fixture::contents(m_file), Fixture::contents(m_project->filepathWorkingCopy()));
    QCOMPARE(Fixture::defectCount(m_file), 5);

    // Still held: editing and a second save go on through the new models.
    QVERIFY(Fixture::addDefects(m_project, 1));
    QCOMPARE(m_project->save(), 0);
    QCOMPARE(Fixture::defectCount(m_file), 6);
}

// After a save the models hold exactly the rows of the saved file, however the table was
// written before, and every later change reaches the file.
void TestPLVProjectSaver::modelsAfterASaveHoldTheFilesRows_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("rooms");
    QTest::newRow("submitted through the model")
        << "model" << QStringList{"A", "", "", "B"};
    QTest::newRow("written past the model")
        << "sql" << QStringList{"SQL", "", ""};
    QTest::newRow("written through a second model")
        << "second model" << QStringList{"", "", "", "Import"};
    QTest::newRow("pending changes are not saved")
        << "pending" << QStringList{"", "", ""};
}

void TestPLVProjectSaver::modelsAfterASaveHoldTheFilesRows()
{
    QFETCH(QString, before);
    QFETCH(QStringList, rooms);
    const auto row = [](const QString& room) {
        return QHash<QString, QVariant>{{QStringLiteral("description"), QStringLiteral("Riss")},
                                        {QStringLiteral("roomname"), room}};
    };
    open();
    PLVSqlTableModel* defects = m_project->defectModel();
    defects->sort(defects->fieldIndex(QStringLiteral("id")), Qt::AscendingOrder);
    QCOMPARE(defects->rowCount(), 3);
    if (before == QLatin1String("model")) {
        QVERIFY(defects->setValue(0, QStringLiteral("roomname"), QStringLiteral("A")));
        QVERIFY(defects->appendRecord(row(QStringLiteral("B"))) == 3);
        QVERIFY(defects->submitChanges());
    } else if (before == QLatin1String("sql")) {
        QSqlQuery query(PLVProject::database());
        QVERIFY(query.exec(QStringLiteral("UPDATE defect SET roomname = 'SQL' WHERE id = 1")));
    } else if (before == QLatin1String("second model")) {
        PLVSqlTableModel other(2, m_project, PLVProject::database());
        other.setEditStrategy(QSqlTableModel::OnManualSubmit);
        other.setTable(QStringLiteral("defect"));
        QVERIFY(other.select());
        QObject::connect(&other, &QSqlTableModel::primeInsert, m_project,
                         &PLVProject::sqlTableIdGenerator);
        QVERIFY(other.appendRecord(row(QStringLiteral("Import"))) >= 0);
        QVERIFY(other.submitChanges());
    } else {
        QVERIFY(defects->setValue(1, QStringLiteral("roomname"), QStringLiteral("offen")));
        QVERIFY(defects->appendRecord(row(QString())) == 3);
    }

    QCOMPARE(m_project->save(), 0);
    defects = m_project->defectModel();
    QCOMPARE(defects->rowCount(), rooms.size());
    QCOMPARE(Fixture::defectCount(m_file), rooms.size());
    for (int i = 0; i < rooms.size(); ++i) {
        QCOMPARE(defects->rowForId(i + 1), i);
        QCOMPARE(defects->value(i, QStringLiteral("roomname")).toString(), rooms.at(i));
    }
    QVERIFY(!defects->isDirty());

    // Changing, adding and removing rows goes on through the models after the save.
    QVERIFY(defects->setValue(1, QStringLiteral("roomname"), QStringLiteral("neu")));
    QVERIFY(defects->appendRecord(row(QStringLiteral("C"))) >= 0);
    QVERIFY(defects->removeRows(0, 1));
    QVERIFY(defects->submitChanges());
    QCOMPARE(m_project->save(), 0);
    QSqlQuery query(PLVProject::database());
    QVERIFY(query.exec(QStringLiteral("SELECT roomname FROM defect ORDER BY id")));
    QStringList stored;
    while (query.next())
        stored << query.value(0).toString();
    QStringList expected = rooms.mid(1);
    expected[0] = QStringLiteral("neu");
    expected << QStringLiteral("C");
    QCOMPARE(stored, expected);
    QCOMPARE(Fixture::defectCount(m_file), expected.size());
}

namespace {
QStringList g_warnings;

void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
}
}

// A table view holds the defect model over the save, as the main window's does, and takes the
// new one when the project is opened again; the wait cursor lets events through meanwhile.
void TestPLVProjectSaver::saveWithAViewAttachedWarnsNothing_data()
{
    QTest::addColumn<bool>("writtenPastTheModel");
    QTest::newRow("the model in step with its table") << false;
    QTest::newRow("the table written past the model") << true;
}

void TestPLVProjectSaver::saveWithAViewAttachedWarnsNothing()
{
    QFETCH(bool, writtenPastTheModel);
    open();
    QTableView view;
    view.setModel(m_project->defectModel());
    view.show();
    QObject::connect(m_project, &PLVProject::projectOpened, &view,
                     [&]() { view.setModel(m_project->defectModel()); });
    view.selectRow(1);
    QApplication::processEvents();
    if (writtenPastTheModel)
        QVERIFY(QSqlQuery(PLVProject::database())
                    .exec(QStringLiteral("UPDATE defect SET roomname = 'neu' WHERE id = 2")));

    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    const int result = m_project->save();
    QApplication::processEvents();
    qInstallMessageHandler(previous);
    QCOMPARE(result, 0);
    QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(QLatin1Char('\n'))));
    QCOMPARE(view.model(), m_project->defectModel());
    QCOMPARE(view.model()->rowCount(), 3);
}

// The models made after a save hold every row of their tables, more than one batch of them,
// read in the order the models before them had (a view sorted the defects): the view sorting
// the same way again reads nothing.
void TestPLVProjectSaver::modelsAfterASaveAreReadWholeInTheOrderBefore()
{
    QVERIFY(Fixture::execute(
        m_file, {QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 4 UNION ALL SELECT i + 1 FROM n "
                                "WHERE i < 303) INSERT INTO defect (id, number, description) "
                                "SELECT i, printf('%04d', i), 'Riss' FROM n")}));
    open();
    PLVSqlTableModel* defects = m_project->defectModel();
    const int id = defects->fieldIndex(QStringLiteral("id"));
    defects->sort(id, Qt::DescendingOrder);

    QCOMPARE(m_project->save(), 0);
    defects = m_project->defectModel();
    QCOMPARE(defects->sortColumn(), id);
    QCOMPARE(defects->sortOrder(), Qt::DescendingOrder);
    const QList<PLVSqlTableModel*> models =
        m_project->findChildren<PLVSqlTableModel*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(models.size(), 15);
    for (PLVSqlTableModel* model : models)
        QVERIFY2(!model->canFetchMore(), qPrintable(model->tableName()));
    QCOMPARE(defects->rowCount(), 303);
    for (int row = 0; row < defects->rowCount(); ++row)
        QCOMPARE(defects->value(row, QStringLiteral("id")).toInt(), 303 - row);
    QSignalSpy resets(defects, &QAbstractItemModel::modelReset);
    defects->sort(id, Qt::DescendingOrder);
    QCOMPARE(resets.count(), 0);
}

// The photo list leaves its filter on the shared photo model: after a save the new model, which
// has none, holds every photo, not the narrowed rows of the old one.
void TestPLVProjectSaver::modelNarrowedByAFilterIsReadWholeAfterASave()
{
    QVERIFY(Fixture::execute(m_file, {QStringLiteral("INSERT INTO photo_info (id, defect_id, pos) "
                                                     "VALUES (1, 1, 1), (2, 2, 2), (3, 2, 3)")}));
    open();
    PLVSqlTableModel* photos = m_project->photoInfoModel();
    photos->setFilter(QStringLiteral("defect_id = '1'"));
    QCOMPARE(photos->rowCount(), 1);

    QCOMPARE(m_project->save(), 0);
    photos = m_project->photoInfoModel();
    QVERIFY(photos->filter().isEmpty());
    QCOMPARE(photos->rowCount(), 3);
}

// The models made after a save take over the rows their predecessors read, through a query
// whose connection was closed for the copy and opened again. Everything a model asks of it
// afterwards works, over further saves, a compaction and the closing, without a warning.
void TestPLVProjectSaver::rowsTakenOverServeTheModelAfterTheCopy()
{
    QVERIFY(Fixture::execute(
        m_file, {QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 4 UNION ALL SELECT i + 1 FROM n "
                                "WHERE i < 303) INSERT INTO defect (id, number, description) "
                                "SELECT i, printf('%04d', i), 'Riss ' || i FROM n"),
                 QStringLiteral("UPDATE id_generator SET id_counter = 303 WHERE id_table = "
                                "'defect'")}));
    open();
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    int rows = 303;
    for (int round = 1; round <= 3; ++round) {
        const QSqlResult* read = m_project->defectModel()->query().result();
        QCOMPARE(m_project->save(), 0);
        PLVSqlTableModel* defects = m_project->defectModel();
        QCOMPARE(defects->query().result(), read);
        QVERIFY(!defects->canFetchMore());
        QCOMPARE(defects->rowCount(), rows);
        QVERIFY(!defects->lastError().isValid());

        QCOMPARE(defects->valueById(300, QStringLiteral("description")).toString(),
                 QStringLiteral("Riss 300"));
        QVERIFY(defects->setValueById(5, QStringLiteral("roomname"),
                                      QStringLiteral("Runde %1").arg(round)));
        const int row = m_project->appendDefect();
        QCOMPARE(defects->value(row, QStringLiteral("id")).toInt(), 303 + round);
        QVERIFY(defects->removeRows(defects->rowForId(10 + round), 1));
        QVERIFY(defects->submitChanges());
        QCOMPARE(defects->rowCount(), rows);
        // Another order reads the table again; the rows stay the same.
        defects->sort(defects->fieldIndex(QStringLiteral("description")), Qt::AscendingOrder);
        defects->fetchAll();
        QCOMPARE(defects->rowCount(), rows);
        QCOMPARE(defects->valueById(5, QStringLiteral("roomname")).toString(),
                 QStringLiteral("Runde %1").arg(round));
    }
    m_project->compactDatabase(true);
    QCOMPARE(m_project->defectModel()->rowCount(), rows);
    QVERIFY(m_project->closeProject());
    qInstallMessageHandler(previous);
    QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(QLatin1Char('\n'))));
    QCOMPARE(Fixture::defectCount(m_file), rows);
}

void TestPLVProjectSaver::firstSaveOfANewProject()
{
    QVERIFY(m_project->createProject());
    QVERIFY(Fixture::addDefects(m_project, 2));
    const QString temporary = m_project->filepathWorkingCopy();
    const QString target = m_dir->filePath(QStringLiteral("Neu.plp"));

    QCOMPARE(m_project->save(target), 0);
    QCOMPARE(m_project->filepath(), target);
    QCOMPARE(m_project->filepathWorkingCopy(), target + QStringLiteral(".workingcopy"));
    QCOMPARE(m_project->userDataFilepath(), target + QStringLiteral(".udf"));
    QVERIFY(!m_project->isNewProject());
    QVERIFY(m_project->isSaved());
    QVERIFY(!QFileInfo::exists(temporary));
    QVERIFY(!QFileInfo::exists(PLVBackupFiles::slotName(target, 0)));
    QCOMPARE(Fixture::defectCount(target), 2);

    QFile userData(target + QStringLiteral(".udf"));
    QVERIFY(userData.open(QIODevice::ReadOnly | QIODevice::Text));
    QCOMPARE(QString::fromLocal8Bit(userData.readAll()).count(QLatin1Char('\n')), 4);

    // The next save is one in place and keeps the first state as backup.
    QVERIFY(Fixture::addDefects(m_project, 1));
    QCOMPARE(m_project->save(), 0);
    QCOMPARE(Fixture::defectCount(PLVBackupFiles::slotName(target, 0)), 2);
    QCOMPARE(Fixture::defectCount(target), 3);
}

void TestPLVProjectSaver::saveAsReplacesAnExistingFile()
{
    open();
    const QString target = m_dir->filePath(QStringLiteral("Kopie.plp"));
    QFile existing(target);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("was here before");
    existing.close();
    QVERIFY(Fixture::addDefects(m_project, 1));
    const QByteArray original = Fixture::contents(m_file);

    QCOMPARE(m_project->save(target), 0);
    QCOMPARE(Fixture::defectCount(target), 4);
    QVERIFY(!QFileInfo::exists(PLVBackupFiles::slotName(target, 0)));
    // The old project file is left as it was, without working copy or user data file.
    QCOMPARE(Fixture::contents(m_file), original);
    QVERIFY(!QFileInfo::exists(m_file + QStringLiteral(".workingcopy")));
    QVERIFY(!QFileInfo::exists(m_file + QStringLiteral(".udf")));
    QVERIFY(QFileInfo::exists(target + QStringLiteral(".udf")));
}

void TestPLVProjectSaver::saveAsOntoTheOpenFileIsASaveInPlace()
{
    open();
    QVERIFY(Fixture::addDefects(m_project, 1));
    const QByteArray before = Fixture::contents(m_file);
    const QString sameFile = m_dir->path() + QStringLiteral("/./Haus.plp");
    PLVMessageBoxAnswerer answerer;
    QCOMPARE(m_project->save(sameFile), 0);
    QVERIFY2(answerer.boxes().isEmpty(), qPrintable(answerer.summary()));
    QCOMPARE(m_project->filepath(), m_file);
    QCOMPARE(Fixture::contents(PLVBackupFiles::slotName(m_file, 0)), before);
    QCOMPARE(Fixture::defectCount(m_file), 4);
}

void TestPLVProjectSaver::saveAsOntoAFileOpenElsewhereIsRefused()
{
    open();
    const QString target = m_dir->filePath(QStringLiteral("Offen.plp"));
    QVERIFY(QFile::copy(m_master, target));
    QVERIFY(QFile::copy(m_master, target + QStringLiteral(".workingcopy")));
    const QByteArray before = Fixture::contents(target);
    QSignalSpy closed(m_project, &PLVProject::projectClosed);

    PLVMessageBoxAnswerer answerer;
    QCOMPARE(m_project->save(target), 1);
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().at(0).title, QStringLiteral("Dateifehler"));
    QVERIFY(answerer.boxes().at(0).text.contains(QDir::toNativeSeparators(target)));
    QCOMPARE(closed.count(), 0);
    QVERIFY(m_project->isValid());
    QCOMPARE(m_project->filepath(), m_file);
    QCOMPARE(Fixture::contents(target), before);
}

// Another instance opens the target between the look before the save and the claim of the
// target's lock, and ends abnormally, or is still opening it: its working copy holds work that
// the next opening of the target recovers.
void TestPLVProjectSaver::saveAsOntoAFileTakenMeanwhileIsRefused_data()
{
    QTest::addColumn<bool>("crashed");   // false: the other instance holds the target's lock

    QTest::newRow("working copy left by a crash") << true;
    QTest::newRow("target being opened") << false;
}

void TestPLVProjectSaver::saveAsOntoAFileTakenMeanwhileIsRefused()
{
    QFETCH(bool, crashed);
    open();
    QVERIFY(Fixture::addDefects(m_project, 1));
    g_projectModified = true;
    const QString target = m_dir->filePath(QStringLiteral("Q.plp"));
    const QString otherCopy = target + QStringLiteral(".workingcopy");
    const QString otherUserData = target + QStringLiteral(".udf");
    QVERIFY(QFile::copy(m_master, target));
    const QByteArray before = Fixture::contents(target);
    QByteArray otherWork;
    PLVProjectLock otherLock;
    PLVProject::setStepHook([&](PLVProject::Step step) {
        if (step != PLVProject::Step::SavingDetached)
            return;
        QVERIFY(QFile::copy(m_master, otherCopy));
        QVERIFY(Fixture::execute(otherCopy, {"INSERT INTO defect (id, description) VALUES "
                                             "(100, 'ungespeichert')"}));
        otherWork = Fixture::contents(otherCopy);
        if (crashed) {
            QFile userData(otherUserData);
            QVERIFY(userData.open(QIODevice::WriteOnly));
            userData.write("Polier\nBAUSTELLE\n01.02.2024\n08:15\n4711\n");
        } else {
            QCOMPARE(otherLock.claim(otherUserData), PLVProjectLock::Claimed);
        }
    });
    const QByteArray otherUserDataBefore =
        crashed ? QByteArray("Polier\nBAUSTELLE\n01.02.2024\n08:15\n4711\n") : QByteArray();

    PLVMessageBoxAnswerer answerer;
    QCOMPARE(m_project->save(target), 1);
    QVERIFY(!otherWork.isEmpty());
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().at(0).title, QStringLiteral("Dateifehler"));
    QCOMPARE(answerer.boxes().at(0).text,
             QStringLiteral("Die Datei\n%1\nkann nicht überschrieben werden, da sie in "
                            "Bearbeitung ist oder ihre letzte Bearbeitung nicht ordnungsgemäß "
                            "abgeschlossen wurde.\nWählen Sie einen anderen Dateinamen.")
                 .arg(QDir::toNativeSeparators(target)));
    QCOMPARE(Fixture::contents(otherCopy), otherWork);
    QCOMPARE(Fixture::contents(otherUserData), otherUserDataBefore);
    QCOMPARE(Fixture::contents(target), before);
    // The project stays where it was, with its changes unsaved.
    QVERIFY(m_project->isValid());
    QCOMPARE(m_project->filepath(), m_file);
    QVERIFY(g_projectModified);
    QCOMPARE(Fixture::defectCount(m_project->filepathWorkingCopy()), 4);
    QVERIFY(QFileInfo::exists(m_file + QStringLiteral(".udf")));
}

void TestPLVProjectSaver::failedSaveAsKeepsTheProjectWhereItWas_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("text");

    QTest::newRow("folder missing") << "folder" << "Fehler beim Kopieren der Working Copy Datei.";
    QTest::newRow("user data file cannot be made")
        << "udf" << "Fehler beim Kopieren der User Data Datei.";
}

// A Save As that fails onto a new name leaves no file under it.
void TestPLVProjectSaver::failedSaveAsKeepsTheProjectWhereItWas()
{
    QFETCH(QString, fault);
    QFETCH(QString, text);
    open();
    g_projectModified = true;
    const QString workingCopy = m_project->filepathWorkingCopy();
    const QString target = m_dir->filePath(fault == QLatin1String("folder")
                                               ? QStringLiteral("fehlt/Neu.plp")
                                               : QStringLiteral("Neu.plp"));
    if (fault == QLatin1String("udf"))
        QVERIFY(QDir().mkdir(target + QStringLiteral(".udf")));
    QSignalSpy opened(m_project, &PLVProject::projectOpened);

    PLVMessageBoxAnswerer answerer;
    QCOMPARE(m_project->save(target), 2);
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().at(0).text, text);
    QVERIFY(!QFileInfo::exists(target));
    QVERIFY(!QFileInfo::exists(target + QStringLiteral(".workingcopy")));
    QCOMPARE(m_project->filepath(), m_file);
    QCOMPARE(m_project->filepathWorkingCopy(), workingCopy);
    QVERIFY(m_project->isValid());
    QVERIFY(!m_project->isSaved());
    QVERIFY(g_projectModified);
    QCOMPARE(opened.count(), 1);
    QVERIFY(m_project->defectModel());

    // A new project whose first save fails stays new: the next save asks for a name again.
    QVERIFY(m_project->closeProject());
    QVERIFY(m_project->createProject());
    answerer.clear();
    QCOMPARE(m_project->save(target), 2);
    QVERIFY(m_project->isValid());
    QVERIFY(m_project->isNewProject());
    QVERIFY(m_project->filepath().isEmpty());
    QVERIFY(!QFileInfo::exists(target));
}

// Whatever step fails, the project file and every backup stay exactly as they were: a backup
// gives way only once the new file is complete under the project file's name.
void TestPLVProjectSaver::failedSaveLeavesTheProjectFileAndBackups_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<bool>("savedBefore");   // this opening was saved once already
    QTest::addColumn<QString>("fault");      // copy: nothing can be written beside the file;
                                             // rename: the file cannot be replaced or renamed
    QTest::addColumn<QString>("named");      // the file the one box names
    QTest::newRow("copy fails at the first save of an opening")
        << QVariant() << false << "copy" << "working copy";
    QTest::newRow("copy fails at a later save") << QVariant() << true << "copy" << "working copy";
    QTest::newRow("copy fails, no backups kept") << QVariant(0) << false << "copy"
                                                 << "working copy";
    // The project file that cannot become a backup stops the save before it is replaced.
    QTest::newRow("rename fails at the first save of an opening")
        << QVariant() << false << "rename" << "project file";
    QTest::newRow("rename fails at a later save") << QVariant() << true << "rename"
                                                  << "project file";
    QTest::newRow("rename fails, no backups kept") << QVariant(0) << false << "rename"
                                                   << "working copy";
}

void TestPLVProjectSaver::failedSaveLeavesTheProjectFileAndBackups()
{
    QFETCH(QVariant, setting);
    QFETCH(bool, savedBefore);
    QFETCH(QString, fault);
    QFETCH(QString, named);
    if (setting.isValid())
        QSettings().setValue(QLatin1String(PLVBackupFiles::NumberOfBackupsKey), setting);
    QVERIFY(seedSlots({0, 1, 2, 3, 4}));
    open();
    if (savedBefore) {
        QVERIFY(Fixture::addDefects(m_project, 1));
        QCOMPARE(m_project->save(), 0);
    }
    QVERIFY(Fixture::addDefects(m_project, 1));
    g_projectModified = true;
    const QByteArray before = Fixture::contents(m_file);
    const QByteArray newestBefore = Fixture::contents(PLVBackupFiles::slotName(m_file, 0));
    const QByteArray secondBefore = Fixture::contents(PLVBackupFiles::slotName(m_file, 1));
    const QStringList filesBefore = projectFiles();
    std::unique_ptr<PLVTestPinnedFile> pinned;
    if (fault == QLatin1String("copy")) {
        QVERIFY(QDir().mkdir(PLVFileOperations::temporaryName(m_file)));
    } else {
        pinned.reset(new PLVTestPinnedFile(m_file));
        if (!pinned->isPinned())
            QSKIP(qPrintable(pinned->skipReason()));
    }

    PLVMessageBoxAnswerer answerer;
    QCOMPARE(m_project->save(), 2);
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().last().title, QStringLiteral("Dateifehler"));
    QCOMPARE(answerer.boxes().last().text,
             named == QLatin1String("working copy")
                 ? QStringLiteral("Kopieren der Datei\n%1\n fehlgeschlagen.")
                       .arg(QDir::toNativeSeparators(m_project->filepathWorkingCopy()))
                 : projectFileNotKept(m_file));
    QCOMPARE(projectFiles(), filesBefore);
    QCOMPARE(Fixture::contents(m_file), before);
    QVERIFY(m_project->isValid());
    QVERIFY(g_projectModified);
    QCOMPARE(Fixture::defectCount(m_project->filepathWorkingCopy()), savedBefore ? 5 : 4);

    // Once the obstacle is gone, the save keeps its backups as any other would.
    pinned.reset();
    QDir().rmdir(PLVFileOperations::temporaryName(m_file));
    QCOMPARE(m_project->save(), 0);
    QCOMPARE(Fixture::defectCount(m_file), savedBefore ? 5 : 4);
    if (!setting.isValid()) {
        QCOMPARE(Fixture::contents(PLVBackupFiles::slotName(m_file, 0)), before);
        QCOMPARE(Fixture::contents(PLVBackupFiles::slotName(m_file, 1)),
                 savedBefore ? secondBefore : newestBefore);
    }
}

// A backup that cannot give way stops the rotation: every backup stays where it was, and the
// state the save replaces is kept aside under a name of its own. One box names the
// backup that could not be moved and the file that holds the state; the save goes on.
void TestPLVProjectSaver::backupThatCannotBeMovedKeepsEveryState_data()
{
    QTest::addColumn<QList<int>>("seeded");
    QTest::addColumn<bool>("savedBefore");   // this opening was saved once already
    QTest::addColumn<int>("pinned");         // the slot that cannot be renamed or removed
    QTest::addColumn<bool>("toBeRemoved");   // the pinned slot was to give way, not to move on
    QTest::addColumn<int>("kept");           // the number of the state kept aside
    QTest::addColumn<QStringList>("after");

    const QList<int> five{0, 1, 2, 3, 4};
    const QStringList fiveKept{"0:s0", "1:s1", "2:s2", "3:s3", "4:s4"};
    QTest::newRow("newest backup pinned at the first save of an opening")
        << five << false << 0 << false << 1 << (fiveKept + QStringList{"a1:F0"});
    QTest::newRow("middle backup pinned at the first save of an opening")
        << five << false << 2 << false << 1 << (fiveKept + QStringList{"a1:F0"});
    QTest::newRow("oldest backup pinned at the first save of an opening")
        << five << false << 4 << true << 1 << (fiveKept + QStringList{"a1:F0"});
    QTest::newRow("newest backup pinned at a later save")
        << five << true << 0 << true << 1
        << QStringList{"0:F0", "1:s0", "2:s1", "3:s2", "4:s3", "a1:F1"};
    QTest::newRow("a slot beyond the kept ones is left as it is")
        << QList<int>{0, 1, 2, 3, 4, 5} << false << 0 << false << 1
        << (fiveKept + QStringList{"5:s5", "a1:F0"});
}

void TestPLVProjectSaver::backupThatCannotBeMovedKeepsEveryState()
{
    QFETCH(QList<int>, seeded);
    QFETCH(bool, savedBefore);
    QFETCH(int, pinned);
    QFETCH(bool, toBeRemoved);
    QFETCH(int, kept);
    QFETCH(QStringList, after);
    QVERIFY(seedSlots(seeded));
    open();
    if (savedBefore) {
        QVERIFY(Fixture::addDefects(m_project, 1));
        m_states << Fixture::contents(m_file);
        QCOMPARE(m_project->save(), 0);
    }
    QVERIFY(Fixture::addDefects(m_project, 1));
    m_states << Fixture::contents(m_file);
    const QString stuck = PLVBackupFiles::slotName(m_file, pinned);
    const PLVTestPinnedFile pin(stuck);
    if (!pin.isPinned())
        QSKIP(qPrintable(pin.skipReason()));

    PLVMessageBoxAnswerer answerer;
    QCOMPARE(m_project->save(), 0);
    QVERIFY2(answerer.count() == 1, qPrintable(answerer.summary()));
    QCOMPARE(answerer.boxes().at(0).title, QStringLiteral("Dateifehler"));
    QCOMPARE(answerer.boxes().at(0).text,
             (toBeRemoved ? QStringLiteral("Löschen der Backup-Datei\n%1\n fehlgeschlagen.")
                          : QStringLiteral("Umbenennen der Backup-Datei\n%1\n fehlgeschlagen."))
                     .arg(native(stuck))
                 + QStringLiteral("\nDer bisherige Stand der Projektdatei wurde stattdessen in"
                                  "\n%1\ngesichert.")
                       .arg(native(PLVBackupFiles::asideName(m_file, kept))));
    QCOMPARE(slotState(), after);
    QCOMPARE(Fixture::defectCount(m_file), savedBefore ? 5 : 4);
    QVERIFY(m_project->isValid());
    const QStringList names = QDir(m_dir->path()).entryList(QDir::Files);
    for (const QString& name : names)
        QVERIFY2(!name.endsWith(QLatin1String(".plvtmp")), qPrintable(name));
}

// A user saves often with a backup stuck, and opens the project again with it stuck or freed:
// every state that rotations would keep stays, the states set aside do not pile up, and once
// the backup is free they take the places rotations would have given them. Each step is "stuck"
// or "free" for a save with the middle backup pinned or not, "reopen", or "keep <n>" for a new
// number of backups.
void TestPLVProjectSaver::stuckBackupLosesNoStateOverManySaves_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("after");

    const QStringList five{"0:s0", "1:s1", "2:s2", "3:s3", "4:s4"};
    QTest::newRow("later saves of the opening, still stuck")
        << QStringList{"stuck", "stuck", "stuck"} << (five + QStringList{"a1:F2"});
    QTest::newRow("later save of the opening, freed")
        << QStringList{"stuck", "free"}
        << QStringList{"0:F1", "1:s0", "2:s1", "3:s2", "4:s3"};
    QTest::newRow("next opening, still stuck")
        << QStringList{"stuck", "stuck", "reopen", "stuck", "stuck"}
        << (five + QStringList{"a1:F1", "a2:F3"});
    QTest::newRow("next opening, freed")
        << QStringList{"stuck", "stuck", "reopen", "free", "free"}
        << QStringList{"0:F3", "1:F1", "2:s0", "3:s1", "4:s2"};
    QTest::newRow("stuck for more openings than slots are kept")
        << QStringList{"stuck", "reopen", "stuck", "reopen", "stuck", "reopen",
                       "stuck", "reopen", "stuck", "reopen", "stuck"}
        << (five + QStringList{"a2:F1", "a3:F2", "a4:F3", "a5:F4", "a6:F5"});
    QTest::newRow("freed after more openings than slots are kept")
        << QStringList{"stuck", "reopen", "stuck", "reopen", "stuck", "reopen",
                       "stuck", "reopen", "stuck", "reopen", "stuck", "reopen", "free"}
        << QStringList{"0:F6", "1:F5", "2:F4", "3:F3", "4:F2"};
    // The slots beyond the three now kept are older than them and stay as they are.
    QTest::newRow("fewer backups kept, then freed")
        << QStringList{"stuck", "reopen", "keep 3", "free"}
        << QStringList{"0:F1", "1:F0", "2:s0", "3:s3", "4:s4"};
}

void TestPLVProjectSaver::stuckBackupLosesNoStateOverManySaves()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, after);
    checkSaveSteps(QVariant(), {0, 1, 2, 3, 4}, steps, after);
}

// The program tells which backup is which by its name alone. A folder copied without its times
// (cp -r, a file manager, an archive, a sync tool) gives every file one time, a touch makes an
// old backup the newest by its time, a clock set wrong dates one in the future: none of that
// moves, deletes or keeps a backup that a save would not have. Steps as in the test above, and
// "one time" gives every file beside the project one time, "touch <k>" dates slot k now,
// "tomorrow <k>" a day ahead.
void TestPLVProjectSaver::fileTimesDecideNothing_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QList<int>>("seeded");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("after");

    const QList<int> eight{0, 1, 2, 3, 4, 5, 6, 7};
    const QStringList leftOver{"3:s3", "4:s4", "5:s5", "6:s6", "7:s7"};
    // Slots beyond the three kept, left over from a larger setting, stay as they are.
    QTest::newRow("folder copied: the slots left over stay")
        << QVariant(3) << eight << QStringList{"one time", "save"}
        << (QStringList{"0:F0", "1:s0", "2:s1"} + leftOver);
    QStringList lowered;
    for (int opening = 0; opening < 9; ++opening)
        lowered << "save" << "reopen";
    lowered << "keep 3";
    for (int opening = 0; opening < 3; ++opening)
        lowered << "save" << "reopen";
    QTest::newRow("eight kept, then three, then the folder copied")
        << QVariant(8) << QList<int>{} << (lowered + QStringList{"one time", "save"})
        << QStringList{"0:F12", "1:F11", "2:F10", "3:F5", "4:F4", "5:F3", "6:F2", "7:F1"};
    QTest::newRow("an old slot left over touched")
        << QVariant(3) << eight << QStringList{"touch 5", "save"}
        << (QStringList{"0:F0", "1:s0", "2:s1"} + leftOver);
    QTest::newRow("one kept, a slot left over of the same time")
        << QVariant(1) << QList<int>{0, 1} << QStringList{"one time", "save", "save"}
        << QStringList{"0:F1", "1:s1"};
    // States kept aside are told by their names and keep their order.
    QTest::newRow("newest backup dated tomorrow, stuck twice in one opening")
        << QVariant() << QList<int>{0, 1, 2, 3, 4} << QStringList{"tomorrow 0", "stuck", "stuck"}
        << QStringList{"0:s0", "1:s1", "2:s2", "3:s3", "4:s4", "a1:F1"};
    QTest::newRow("newest backup dated tomorrow, freed in the next opening")
        << QVariant() << QList<int>{0, 1, 2, 3, 4}
        << QStringList{"tomorrow 0", "stuck", "stuck", "reopen", "save"}
        << QStringList{"0:F2", "1:F1", "2:s0", "3:s1", "4:s2"};
    QTest::newRow("states kept aside, then the folder copied and freed")
        << QVariant() << QList<int>{0, 1, 2, 3, 4}
        << QStringList{"stuck", "reopen", "stuck", "one time", "reopen", "save"}
        << QStringList{"0:F2", "1:F1", "2:F0", "3:s0", "4:s1"};
    QTest::newRow("states kept aside, the older one touched, still stuck")
        << QVariant() << QList<int>{0, 1, 2, 3, 4}
        << QStringList{"stuck", "reopen", "stuck", "reopen", "touch a1", "stuck", "stuck"}
        << QStringList{"0:s0", "1:s1", "2:s2", "3:s3", "4:s4", "a1:F0", "a2:F1", "a3:F3"};
}

void TestPLVProjectSaver::fileTimesDecideNothing()
{
    QFETCH(QVariant, setting);
    QFETCH(QList<int>, seeded);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, after);
    checkSaveSteps(setting, seeded, steps, after);
}

void TestPLVProjectSaver::checkSaveSteps(const QVariant& setting, const QList<int>& seeded,
                                         const QStringList& steps, const QStringList& after)
{
    if (setting.isValid())
        QSettings().setValue(QLatin1String(PLVBackupFiles::NumberOfBackupsKey), setting);
    QVERIFY(seedSlots(seeded));
    if (steps.contains(QStringLiteral("stuck")) && !canPin())
        QSKIP(qPrintable(m_pinSkipReason));
    open();
    runSaveSteps(steps);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(slotState(), after);
}

bool TestPLVProjectSaver::canPin()
{
    const QString probe = m_dir->filePath(QStringLiteral("pin-probe"));
    {
        QFile file(probe);
        if (!file.open(QIODevice::WriteOnly))
            return false;
    }
    bool pinned = false;
    {
        const PLVTestPinnedFile pin(probe);
        pinned = pin.isPinned();
        m_pinSkipReason = pin.skipReason();
    }
    QFile::remove(probe);
    return pinned;
}

void TestPLVProjectSaver::setFileTime(const QString& path, const QDateTime& time)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadWrite), qPrintable(path));
    QVERIFY2(file.setFileTime(time, QFileDevice::FileModificationTime), qPrintable(path));
}

void TestPLVProjectSaver::runSaveSteps(const QStringList& steps)
{
    int stuckSaves = 0;
    PLVMessageBoxAnswerer answerer;
    for (const QString& step : steps) {
        const QString argument = step.section(QLatin1Char(' '), 1);
        if (step == QLatin1String("reopen")) {
            QVERIFY(m_project->closeProject());
            open();
        } else if (step.startsWith(QLatin1String("keep "))) {
            QSettings().setValue(QLatin1String(PLVBackupFiles::NumberOfBackupsKey),
                                 argument.toInt());
        } else if (step == QLatin1String("one time")) {
            // Whole seconds, as a copy sets them on many file systems.
            const QDateTime now = QDateTime::fromSecsSinceEpoch(
                QDateTime::currentSecsSinceEpoch());
            const QStringList names = QDir(m_dir->path()).entryList(QDir::Files);
            for (const QString& name : names)
                setFileTime(m_dir->filePath(name), now);
        } else if (step.startsWith(QLatin1String("touch "))) {
            setFileTime(Fixture::backupName(m_file, argument), QDateTime::currentDateTime());
        } else if (step.startsWith(QLatin1String("tomorrow "))) {
            setFileTime(Fixture::backupName(m_file, argument),
                        QDateTime::currentDateTime().addDays(1));
        } else {
            QVERIFY(Fixture::addDefects(m_project, 1));
            m_states << Fixture::contents(m_file);
            std::unique_ptr<PLVTestPinnedFile> pin;
            if (step == QLatin1String("stuck")) {
                pin.reset(new PLVTestPinnedFile(PLVBackupFiles::slotName(m_file, 2)));
                QVERIFY2(pin->isPinned(), qPrintable(pin->skipReason()));
                ++stuckSaves;
            }
            QCOMPARE(m_project->save(), 0);
            QVERIFY2(answerer.count() == stuckSaves, qPrintable(answerer.summary()));
        }
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(Fixture::defectCount(m_file), 3 + m_states.size());
    const QStringList names = QDir(m_dir->path()).entryList(QDir::Files);
    for (const QString& name : names)
        QVERIFY2(!name.endsWith(QLatin1String(".plvtmp")), qPrintable(name));
}

// Compacting saves in place: a project file that cannot become a backup is named as such, and
// nothing beside it changes.
void TestPLVProjectSaver::compactionNamesTheProjectFileItCannotMove()
{
    QVERIFY(seedSlots({0, 1, 2, 3, 4}));
    open();
    QVERIFY(Fixture::addDefects(m_project, 1));
    g_projectModified = true;
    const QStringList filesBefore = projectFiles();
    const PLVTestPinnedFile pin(m_file);
    if (!pin.isPinned())
        QSKIP(qPrintable(pin.skipReason()));

    PLVMessageBoxAnswerer answerer;
    m_project->compactDatabase(true);
    QVERIFY2(answerer.count() == 2, qPrintable(answerer.summary()));
    QCOMPARE(answerer.boxes().at(0).text, projectFileNotKept(m_file));
    QCOMPARE(answerer.boxes().at(1).text,
             QStringLiteral("Beim Speichern des Projekts ist ein Fehler aufgetreten!\nDie "
                            "Datenbank konnte nicht bereinigt werden.\n"));
    QCOMPARE(projectFiles(), filesBefore);
    QVERIFY(g_projectModified);
    QVERIFY(m_project->isValid());
}

void TestPLVProjectSaver::spaceRules_data()
{
    QTest::addColumn<bool>("saveAs");
    QTest::addColumn<qint64>("available");
    QTest::addColumn<qint64>("freed");
    QTest::addColumn<qint64>("workingCopy");
    QTest::addColumn<qint64>("missing");

    QTest::newRow("in place, enough") << false << qint64(5000000) << qint64(0)
                                      << qint64(5000000) << qint64(0);
    // The backup that gives way keeps its room until the new file is complete.
    QTest::newRow("in place, the backup to be dropped makes no room") << false << qint64(1000000)
                                                                      << qint64(4000000)
                                                                      << qint64(5000000)
                                                                      << qint64(4000000);
    QTest::newRow("in place, short") << false << qint64(1000000) << qint64(1500000)
                                     << qint64(5000000) << qint64(4000000);
    QTest::newRow("new name, room for copy and move") << true << qint64(10000000) << qint64(0)
                                                      << qint64(5000000) << qint64(0);
    QTest::newRow("new name, room for one copy only") << true << qint64(6000000) << qint64(0)
                                                      << qint64(5000000) << qint64(4000000);
    QTest::newRow("new name, replaced file makes room for the move")
        << true << qint64(6000000) << qint64(4000000) << qint64(5000000) << qint64(0);
    QTest::newRow("new name, replaced file is removed only after the copy")
        << true << qint64(1000000) << qint64(9000000) << qint64(5000000) << qint64(4000000);
}

void TestPLVProjectSaver::spaceRules()
{
    QFETCH(bool, saveAs);
    QFETCH(qint64, available);
    QFETCH(qint64, freed);
    QFETCH(qint64, workingCopy);
    QFETCH(qint64, missing);
    const qint64 result = saveAs
        ? PLVProjectSaver::missingForSaveAs(available, freed, workingCopy)
        : PLVProjectSaver::missingForSaveInPlace(available, workingCopy);
    QCOMPARE(qMax(result, qint64(0)), missing);
}

// The room a refused save asks for is rounded up to whole megabytes: never "0 MB".
void TestPLVProjectSaver::megabytesToFree_data()
{
    QTest::addColumn<qint64>("missing");
    QTest::addColumn<int>("megabytes");
    QTest::newRow("1 byte") << qint64(1) << 1;
    QTest::newRow("1 MB - 1") << qint64(999999) << 1;
    QTest::newRow("exactly 1 MB") << qint64(1000000) << 1;
    QTest::newRow("1 MB + 1") << qint64(1000001) << 2;
}

void TestPLVProjectSaver::megabytesToFree()
{
    QFETCH(qint64, missing);
    QFETCH(int, megabytes);
    QCOMPARE(PLVProjectSaver::notEnoughSpaceText(QStringLiteral("USB"), missing),
             QStringLiteral("Auf dem Ziellaufwerk USB steht nicht genügend Speicherplatz zur "
                            "Verfügung, um das Projekt zu speichern.\nGeben Sie mindestens %1 MB "
                            "Speicherplatz frei und versuchen Sie es erneut.")
                 .arg(megabytes));
}

void TestPLVProjectSaver::readOnlyProjectFile()
{
    const QByteArray before = Fixture::contents(m_file);
    QString skipReason;
    const QStringList lines = Fixture::runReadOnlyCase(m_file, QStringLiteral("readonly"), m_file,
                                                       &skipReason)
                                  .split(QLatin1Char('\n'));
    if (!skipReason.isEmpty())
        QSKIP(qPrintable(skipReason));
    const QString native = QDir::toNativeSeparators(m_file);
    const QStringList expected{
        QStringLiteral("box\tDatei-Warnung\tSie haben keine Schreibrechte für die Datei %1.\\n"
                       "Wenn Sie die Datei speichern wollen, können Sie dies nur unter einem "
                       "anderen Namen oder in einen anderen Ordner.\\nWählen Sie hierzu im Menü "
                       "'Datei' den Menüpunkt 'Speichern unter'.")
            .arg(native),
        QStringLiteral("open 1"), QStringLiteral("opened 3"),
        // The working copy of a read-only file can be edited.
        QStringLiteral("writable 1"),
        QStringLiteral("save 1"),
        QStringLiteral("box\tSpeicher-Fehler\tSie können die Datei %1 nicht speichern, da sie "
                       "keine Schreibrechte besitzen.\\nWählen Sie im Menü 'Datei' den Menüpunkt "
                       "'Speichern unter',\\num die Datei unter einem anderen Namen oder in einen "
                       "anderen Ordner zu speichern.\\n")
            .arg(native),
        // Compacting cannot save either: it says so and the changes stay unsaved.
        QStringLiteral("box\tSpeicher-Fehler\tSie können die Datei %1 nicht speichern, da sie "
                       "keine Schreibrechte besitzen.\\nWählen Sie im Menü 'Datei' den Menüpunkt "
                       "'Speichern unter',\\num die Datei unter einem anderen Namen oder in einen "
                       "anderen Ordner zu speichern.\\n")
            .arg(native),
        QStringLiteral("box\tDatenbank bereinigen\tDie Datenbank wurde bereinigt, konnte aber "
                       "nicht gespeichert werden.\\nSpeichern Sie das Projekt unter einem anderen "
                       "Namen, um die bereinigte Datenbank zu behalten."),
        QStringLiteral("modified 1"), QString()};
    // The compaction notice shows as a box of its own; it is not part of what is compared.
    QStringList seen;
    for (const QString& line : lines) {
        if (!line.startsWith(QLatin1String("box\tDatenbank bereinigen\tDie Datenbank wird")))
            seen << line;
    }
    QCOMPARE(seen, expected);
    QCOMPARE(Fixture::contents(m_file), before);
    QVERIFY(!QFileInfo::exists(PLVBackupFiles::slotName(m_file, 0)));
}

void TestPLVProjectSaver::sizeTexts_data()
{
    QTest::addColumn<qint64>("before");
    QTest::addColumn<qint64>("after");
    QTest::addColumn<QString>("beforeText");
    QTest::addColumn<QString>("afterText");
    QTest::addColumn<bool>("shrinking");

    QTest::newRow("KB to KB") << qint64(500000) << qint64(200000) << "488 KB" << "195 KB"
                              << true;
    QTest::newRow("same MB") << qint64(3000000) << qint64(2500000) << "2 MB" << "2 MB" << false;
    QTest::newRow("MB to KB") << qint64(1100000) << qint64(900000) << "1 MB" << "878 KB" << true;
    QTest::newRow("KB to MB") << qint64(900000) << qint64(1100000) << "878 KB" << "1 MB" << false;
    QTest::newRow("MB to fewer MB") << qint64(9000000) << qint64(3000000) << "8 MB" << "2 MB"
                                    << true;
}

void TestPLVProjectSaver::sizeTexts()
{
    QFETCH(qint64, before);
    QFETCH(qint64, after);
    QFETCH(QString, beforeText);
    QFETCH(QString, afterText);
    QFETCH(bool, shrinking);
    QCOMPARE(PLVDatabaseCompactor::sizeText(before), beforeText);
    QCOMPARE(PLVDatabaseCompactor::sizeText(after), afterText);
    QCOMPARE(PLVDatabaseCompactor::showsShrinking(beforeText, afterText), shrinking);
}

void TestPLVProjectSaver::compactionShrinksAndSaves()
{
    QVERIFY(Fixture::makeProject(m_file + QStringLiteral(".big"), 300, 3000000));
    QVERIFY(QFile::remove(m_file));
    QVERIFY(QFile::rename(m_file + QStringLiteral(".big"), m_file));
    // More rows than a model reads at once: its statement is still active when VACUUM runs.
    open();
    QVERIFY(m_project->defectModel()->canFetchMore());
    QSqlQuery(PLVProject::database()).exec(QStringLiteral("DELETE FROM image"));
    g_projectModified = true;
    const QString before =
        PLVDatabaseCompactor::sizeText(QFileInfo(m_project->filepathWorkingCopy()).size());
    QSignalSpy opened(m_project, &PLVProject::projectOpened);

    PLVMessageBoxAnswerer answerer;
    m_project->compactDatabase(false);
    const PLVMessageBoxAnswerer::Box& report = answerer.boxes().last();
    QCOMPARE(report.title, QStringLiteral("Datenbank bereinigen"));
    QCOMPARE(report.icon, QMessageBox::Information);
    const QString after = PLVDatabaseCompactor::sizeText(QFileInfo(m_file).size());
    QCOMPARE(report.text, QStringLiteral("Die Datenbank wurde erfolgreich bereinigt.\nDie "
                                         "Dateigröße wurde von %1 auf %2 reduziert.")
                              .arg(before, after));
    QCOMPARE(before, QStringLiteral("3 MB"));
    QVERIFY(QFileInfo(m_file).size() < 500000);
    QVERIFY(!g_projectModified);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(Fixture::defectCount(m_file), 300);
}

PLV_REGISTER_TEST(TestPLVProjectSaver)
#include "TestPLVProjectSaver.moc"
