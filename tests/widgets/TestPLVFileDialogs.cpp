#include "PLVFileDialogs.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"

#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// What the next file dialog showed, and the answer given to it.
struct DialogSeen
{
    bool shown = false;
    QString directory;
    QStringList selected;
};

class TestPLVFileDialogs : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void eachPurposeRemembersItsOwnFolder_data();
    void eachPurposeRemembersItsOwnFolder();
    void dialogKindsRememberOrKeep_data();
    void dialogKindsRememberOrKeep();
    void dirArgumentPreselects_data();
    void dirArgumentPreselects();
    void baseFolder_data();
    void baseFolder();
    void unknownPurposeRemembersNothing_data();
    void unknownPurposeRemembersNothing();
    void storeDirectoryItself();

private:
    QString makeFolder(const QString& name, const QStringList& files = {});
    // Arms the next file dialog: records what it shows, then chooses files (all in one folder)
    // or cancels when files is empty.
    static void answerNextDialog(DialogSeen* seen, const QStringList& files);
    static QString remembered(int purpose);

    QScopedPointer<QTemporaryDir> m_dir;
};

namespace {
const QFileDialog::Options kWidgetDialog = QFileDialog::DontUseNativeDialog;
const int kAllPurposes[] = {1, 2, 3, 4, 5, 6, 7};
}

void TestPLVFileDialogs::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    QSettings settings;
    settings.remove("FileDialogPaths");
    settings.remove("currentDirectory");
}

void TestPLVFileDialogs::cleanup()
{
    QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).removeRecursively();
    QSettings settings;
    settings.remove("FileDialogPaths");
    settings.remove("currentDirectory");
}

QString TestPLVFileDialogs::makeFolder(const QString& name, const QStringList& files)
{
    const QString folder = m_dir->filePath(name);
    QDir().mkpath(folder);
    for (const QString& file : files) {
        QFile f(folder + '/' + file);
        f.open(QIODevice::WriteOnly);
        f.write("x");
    }
    return folder;
}

void TestPLVFileDialogs::answerNextDialog(DialogSeen* seen, const QStringList& files)
{
    plvWhenModalShown([=](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        seen->shown = true;
        seen->directory = dialog->directory().absolutePath();
        seen->selected = dialog->selectedFiles();
        if (files.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->setDirectory(QFileInfo(files.first()).absolutePath());
        QStringList names;
        for (const QString& file : files)
            names << '"' + QFileInfo(file).fileName() + '"';
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(
            files.size() == 1 ? QFileInfo(files.first()).fileName() : names.join(' '));
        static_cast<QDialog*>(dialog)->accept();
    });
}

QString TestPLVFileDialogs::remembered(int purpose)
{
    QSettings settings;
    settings.beginGroup("FileDialogPaths");
    return settings.value(fileDialogPathKey(purpose)).toString();
}

void TestPLVFileDialogs::eachPurposeRemembersItsOwnFolder_data()
{
    QTest::addColumn<int>("purpose");
    QTest::addColumn<QString>("key");
    QTest::newRow("project open") << int(FileDialogPurpose::DBOpen) << "DBOpenPath";
    QTest::newRow("project save") << int(FileDialogPurpose::DBSave) << "DBSavePath";
    QTest::newRow("photos") << int(FileDialogPurpose::ImageAdd) << "ImageAddPath";
    QTest::newRow("photo folder") << int(FileDialogPurpose::ImageAddDirectory)
                                  << "ImageAddDirectoryPath";
    QTest::newRow("plans") << int(FileDialogPurpose::PlanAdd) << "PlanAddPath";
    QTest::newRow("logo") << int(FileDialogPurpose::LogoAdd) << "LogoAddPath";
    QTest::newRow("pdf list") << int(FileDialogPurpose::PDFExport) << "PDFPath";
}

void TestPLVFileDialogs::eachPurposeRemembersItsOwnFolder()
{
    QFETCH(int, purpose);
    QFETCH(QString, key);
    QCOMPARE(fileDialogPathKey(purpose), key);
    const QString home = QDir::homePath();
    const QString folder = makeFolder("Baustelle Süd", {"a.jpg"});

    DialogSeen first;
    answerNextDialog(&first, {folder + "/a.jpg"});
    QCOMPARE(selectOpenFileName(nullptr, "Datei", QString(), "Alle (*)", nullptr, kWidgetDialog,
                                purpose),
             folder + "/a.jpg");
    QVERIFY(first.shown);
    QCOMPARE(first.directory, home);

    QSettings settings;
    QCOMPARE(settings.value("FileDialogPaths/" + key).toString(), folder);
    QCOMPARE(settings.allKeys(), QStringList{"FileDialogPaths/" + key});
    for (int other : kAllPurposes)
        QCOMPARE(fileDialogStartDirectory(other).absolutePath(),
                 other == purpose ? folder : home);

    DialogSeen second;
    answerNextDialog(&second, {});
    QVERIFY(selectOpenFileName(nullptr, "Datei", QString(), "Alle (*)", nullptr, kWidgetDialog,
                               purpose)
                .isEmpty());
    QCOMPARE(second.directory, folder);
}

void TestPLVFileDialogs::dialogKindsRememberOrKeep_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("open one") << "open" << QStringList{"plan.pdf"};
    QTest::newRow("open one, cancelled") << "open" << QStringList();
    QTest::newRow("open several") << "many" << QStringList{"1.jpg", "2.jpg"};
    QTest::newRow("open several, cancelled") << "many" << QStringList();
    QTest::newRow("save new file") << "save" << QStringList{"neu.pdf"};
    QTest::newRow("save, cancelled") << "save" << QStringList();
}

void TestPLVFileDialogs::dialogKindsRememberOrKeep()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, names);
    const QString old = makeFolder("alt");
    const QString chosen = makeFolder("neu", {"plan.pdf", "1.jpg", "2.jpg"});
    storeFileDialogDirectory(old + "/x.pdf", FileDialogPurpose::PlanAdd, false);
    QCOMPARE(remembered(FileDialogPurpose::PlanAdd), old);

    QStringList files;
    for (const QString& name : names)
        files << chosen + '/' + name;
    DialogSeen seen;
    answerNextDialog(&seen, files);
    QStringList result;
    if (kind == "open") {
        result << selectOpenFileName(nullptr, "Plan", QString(), "Pläne (*)", nullptr,
                                     kWidgetDialog, FileDialogPurpose::PlanAdd);
    } else if (kind == "many") {
        result = selectOpenFileNames(nullptr, "Plan", QString(), "Pläne (*)", nullptr,
                                     kWidgetDialog, FileDialogPurpose::PlanAdd);
    } else {
        result << selectSaveFileName(nullptr, "Plan", QString(), "Pläne (*)", nullptr,
                                     kWidgetDialog, FileDialogPurpose::PlanAdd);
    }
    QVERIFY(seen.shown);
    QCOMPARE(seen.directory, old);
    if (files.isEmpty()) {
        QVERIFY(result.join(QString()).isEmpty());
        QCOMPARE(remembered(FileDialogPurpose::PlanAdd), old);
    } else {
        QCOMPARE(result, files);
        QCOMPARE(remembered(FileDialogPurpose::PlanAdd), chosen);
    }
}

void TestPLVFileDialogs::dirArgumentPreselects_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("expectedFolder");
    QTest::addColumn<QString>("expectedFile");
    QTest::newRow("null starts in the remembered folder") << QString() << "projekte" << "";
    QTest::newRow("relative name is placed in the remembered folder")
        << "Haus A.plp" << "projekte" << "projekte/Haus A.plp";
    QTest::newRow("relative path below the remembered folder")
        << "archiv/Haus B.plp" << "projekte/archiv" << "projekte/archiv/Haus B.plp";
    QTest::newRow("absolute path is used unchanged")
        << "@/anderswo/Haus C.plp" << "anderswo" << "anderswo/Haus C.plp";
}

void TestPLVFileDialogs::dirArgumentPreselects()
{
    QFETCH(QString, dir);
    QFETCH(QString, expectedFolder);
    QFETCH(QString, expectedFile);
    const QString root = m_dir->path();
    makeFolder("projekte/archiv");
    makeFolder("anderswo");
    storeFileDialogDirectory(root + "/projekte", FileDialogPurpose::DBSave, true);
    dir.replace('@', root);

    DialogSeen seen;
    answerNextDialog(&seen, {});
    QVERIFY(selectSaveFileName(nullptr, "Datei speichern", dir, "Plenvo Projekt (*.plp)",
                               nullptr, kWidgetDialog, FileDialogPurpose::DBSave)
                .isEmpty());
    QVERIFY(seen.shown);
    QCOMPARE(seen.directory, root + '/' + expectedFolder);
    if (!expectedFile.isEmpty())
        QCOMPARE(seen.selected, QStringList{root + '/' + expectedFile});
    QCOMPARE(remembered(FileDialogPurpose::DBSave), root + "/projekte");
}

void TestPLVFileDialogs::baseFolder_data()
{
    QTest::addColumn<bool>("documentsExist");
    QTest::addColumn<QString>("currentDirectory");
    QTest::addColumn<QString>("rememberedFolder");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first use, no Documents folder: home") << false << "" << "" << "~";
    QTest::newRow("first use: Documents") << true << "" << "" << "~/Documents";
    QTest::newRow("currentDirectory wins, even when missing")
        << true << "@/gibt es nicht" << "" << "@/gibt es nicht";
    QTest::newRow("deleted remembered folder is still used")
        << true << "" << "@/gelöscht" << "@/gelöscht";
}

void TestPLVFileDialogs::baseFolder()
{
    QFETCH(bool, documentsExist);
    QFETCH(QString, currentDirectory);
    QFETCH(QString, rememberedFolder);
    QFETCH(QString, expected);
    const auto resolve = [this](QString path) {
        return path.replace('@', m_dir->path()).replace('~', QDir::homePath());
    };
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
             QDir::homePath() + "/Documents");
    if (documentsExist)
        QDir().mkpath(QDir::homePath() + "/Documents");
    QSettings settings;
    if (!currentDirectory.isEmpty())
        settings.setValue("currentDirectory", resolve(currentDirectory));
    if (!rememberedFolder.isEmpty())
        settings.setValue("FileDialogPaths/PlanAddPath", resolve(rememberedFolder));

    QCOMPARE(fileDialogStartDirectory(FileDialogPurpose::PlanAdd).absolutePath(),
             resolve(expected));
    if (QFileInfo::exists(resolve(expected))) {
        DialogSeen seen;
        answerNextDialog(&seen, {});
        selectOpenFileName(nullptr, "Plan", QString(), "Pläne (*)", nullptr, kWidgetDialog,
                           FileDialogPurpose::PlanAdd);
        QCOMPARE(seen.directory, resolve(expected));
    }
    QCOMPARE(settings.value("currentDirectory").toString(),
             currentDirectory.isEmpty() ? QString() : resolve(currentDirectory));
}

void TestPLVFileDialogs::unknownPurposeRemembersNothing_data()
{
    QTest::addColumn<int>("purpose");
    QTest::newRow("0") << 0;
    QTest::newRow("8") << 8;
    QTest::newRow("-1") << -1;
}

void TestPLVFileDialogs::unknownPurposeRemembersNothing()
{
    QFETCH(int, purpose);
    const QString base = makeFolder("basis");
    const QString folder = makeFolder("fotos", {"b.jpg"});
    QSettings settings;
    settings.setValue("currentDirectory", base);
    QVERIFY(fileDialogPathKey(purpose).isEmpty());

    DialogSeen seen;
    answerNextDialog(&seen, {folder + "/b.jpg"});
    QCOMPARE(selectOpenFileName(nullptr, "Foto", QString(), "Fotos (*)", nullptr, kWidgetDialog,
                                purpose),
             folder + "/b.jpg");
    QCOMPARE(seen.directory, base);
    storeFileDialogDirectory(folder, purpose, true);
    QCOMPARE(settings.allKeys(), QStringList{"currentDirectory"});
}

void TestPLVFileDialogs::storeDirectoryItself()
{
    const QString folder = makeFolder("Fotos/Baustelle");
    storeFileDialogDirectory(folder, FileDialogPurpose::ImageAddDirectory, true);
    QCOMPARE(remembered(FileDialogPurpose::ImageAddDirectory), folder);
    storeFileDialogDirectory(folder, FileDialogPurpose::ImageAdd, false);
    QCOMPARE(remembered(FileDialogPurpose::ImageAdd), m_dir->filePath("Fotos"));
    storeFileDialogDirectory(QString(), FileDialogPurpose::ImageAdd, false);
    QCOMPARE(remembered(FileDialogPurpose::ImageAdd), m_dir->filePath("Fotos"));
}

PLV_REGISTER_TEST(TestPLVFileDialogs)
#include "TestPLVFileDialogs.moc"
