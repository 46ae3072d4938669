/*
 * Tests the functions that show file dialogs and remember a folder for each purpose in QSettings,
 * complete the name of a file to save and offer file types in the program's language. The calls
 * under test block in a modal dialog, so a test first arms a helper that answers from inside the
 * dialog's event loop, then makes the call and compares the result, what the dialog showed and the
 * stored keys. Files live in a temporary folder made anew by init(), which also empties the
 * settings, so checks can name the exact keys left behind.
 */
#include "PLVCompanyImportSelectDialog.h"
#include "PLVFileDialogs.h"
#include "PLVPlanImport.h"
#include "PLVPrintDefects.h"
#include "PLVProject.h"
#include "PLVTestHelper.h"
#include "PLVTestMainWindow.h"
#include "PLVTestRegistry.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTranslator>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

// What the next file dialog showed, and the answer given to it.
struct DialogSeen
{
    // Stays false when no file dialog came up, so a test can tell that from a dialog with nothing
    // selected.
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
    void saveNameGetsTheFilterSuffix_data();
    void saveNameGetsTheFilterSuffix();
    void saveDialogAsksAboutTheNameWritten_data();
    void saveDialogAsksAboutTheNameWritten();
    void filterTextsFollowTheLanguage_data();
    void filterTextsFollowTheLanguage();

private:
    QString makeFolder(const QString& name, const QStringList& files = {});
    // Arms the next file dialog: records what it shows, then chooses files (all in one folder)
    // or cancels when files is empty.
    static void answerNextDialog(DialogSeen* seen, const QStringList& files);
    // Types each name into the next save dialog in turn (an empty name cancels it) and records
    // what each dialog had selected; the questions between them are left to the box answerer.
    static void typeIntoSaveDialogs(const QStringList& names, QStringList* selected);
    static QString remembered(int purpose);

    // Replacing or destroying it deletes the folder with everything in it, so paths from
    // makeFolder() hold for one test only.
    QScopedPointer<QTemporaryDir> m_dir;
};

namespace {
// Qt's own dialog is a widget in this process, which the helpers can find, fill in and close. A
// dialog of the platform would give them no line edit to write to.
const QFileDialog::Options kWidgetDialog = QFileDialog::DontUseNativeDialog;
// The purposes that have a folder of their own. A new one has to be added here too, or the check
// that other purposes keep their start folder leaves it out.
const int kAllPurposes[] = {1, 2, 3, 4, 5, 6, 7};
}

void TestPLVFileDialogs::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // The tests compare every stored key: start from none, whatever ran before in this process.
    QSettings().clear();
}

// baseFolder() may create the Documents folder. It is removed with its whole content, so these
// tests need a home directory set apart for them.
void TestPLVFileDialogs::cleanup()
{
    QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).removeRecursively();
    QSettings settings;
    settings.remove("FileDialogPaths");
    settings.remove("currentDirectory");
}

// Creates the folder with any missing parents and puts one byte into each file; QFile closes it at
// the end of the loop pass. Returns the full path, which tests compare with what the dialogs
// report.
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
    // Has to be armed before the blocking call. The lambda copies the file list but holds seen as
    // a bare pointer, so the caller's variable must live until the dialog has been answered.
    plvWhenModalShown([=](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // Another modal window, such as a message box, is closed so that the test goes on;
        // seen->shown then stays false.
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
        // The names typed below carry no path, so the dialog has to stand in their folder first.
        // Several names are quoted and parted by blanks, as in "1.jpg" "2.jpg"; a single one is
        // typed bare.
        dialog->setDirectory(QFileInfo(files.first()).absolutePath());
        QStringList names;
        for (const QString& file : files)
            names << '"' + QFileInfo(file).fileName() + '"';
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(
            files.size() == 1 ? QFileInfo(files.first()).fileName() : names.join(' '));
        // QFileDialog makes accept() protected, while QDialog has it public. The call is virtual,
        // so the file dialog's own version with its checks still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
}

void TestPLVFileDialogs::typeIntoSaveDialogs(const QStringList& names, QStringList* selected)
{
    // One poll for every showing: the same dialog comes back after a "no", and answering it
    // hides it at once, so a visible dialog is always one not answered yet. It writes into the
    // caller's list, so it ends with the test function at the latest.
    auto* timer = new QTimer(PLVTestScope::current());
    // A lambda that captures by value can't change its copies; the shared pointer lets successive
    // ticks take names off one list, which lives as long as the timer's connection.
    auto remaining = std::make_shared<QStringList>(names);
    QObject::connect(timer, &QTimer::timeout, [=]() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!plvModalReady(dialog))
            return;
        *selected << dialog->selectedFiles().value(0);
        const QString name = remaining->takeFirst();
        // The timer stops before the last answer is given: accept() may run an event loop for a
        // question, and another tick would take a name from an empty list. deleteLater() is used
        // because the timer is still emitting.
        if (remaining->isEmpty()) {
            timer->stop();
            timer->deleteLater();
        }
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(name);
        static_cast<QDialog*>(dialog)->accept();
    });
    timer->start(10);
}

// Opens the settings anew and sees what the code under test has just written; gives an empty
// string when nothing is stored for the purpose.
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
    // The choice must leave exactly one key. The loop then shows that the other purposes still
    // start at home, so no folder leaks from one to another.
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
    // With false the path is taken as a file and its folder is stored. The file x.pdf is never
    // created, so only the path counts.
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
        // A cancelled single dialog leaves a list with one empty string, a cancelled multiple one
        // an empty list; joined, both are empty.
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
    // In the rows, @ stands for the temporary folder, whose path is not known until the test runs.
    // An empty expectedFile means the selection is not compared.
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
    // In the last two rows the Documents folder exists and the stored path does not. The stored
    // path still wins, so no fallback happens for a missing folder.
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
    // Rows written with ~/Documents and the removal in cleanup() rely on this place, so it is
    // checked before anything is created there.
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
    // A dialog can't stand in a folder that does not exist, so rows with a missing one check the
    // computed start folder alone.
    if (QFileInfo::exists(resolve(expected))) {
        DialogSeen seen;
        answerNextDialog(&seen, {});
        selectOpenFileName(nullptr, "Plan", QString(), "Pläne (*)", nullptr, kWidgetDialog,
                           FileDialogPurpose::PlanAdd);
        QCOMPARE(seen.directory, resolve(expected));
    }
    // Starting a dialog and cancelling it must not write currentDirectory: a row without it still
    // reads an empty string.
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
    // An empty key marks a purpose without a memory. The dialog still works and returns the file,
    // but starts in currentDirectory, and neither the choice nor the direct call below adds a key.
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
    // The last argument tells how to read the same path: true stores Fotos/Baustelle itself, false
    // takes Baustelle as a file name and stores Fotos.
    storeFileDialogDirectory(folder, FileDialogPurpose::ImageAdd, false);
    QCOMPARE(remembered(FileDialogPurpose::ImageAdd), m_dir->filePath("Fotos"));
    // An empty path is ignored, so the folder stored before is kept and not overwritten with
    // nothing.
    storeFileDialogDirectory(QString(), FileDialogPurpose::ImageAdd, false);
    QCOMPARE(remembered(FileDialogPurpose::ImageAdd), m_dir->filePath("Fotos"));
}

void TestPLVFileDialogs::saveNameGetsTheFilterSuffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("written");
    const QString project = QStringLiteral("Plenvo Projekt (*.plp)");
    QTest::newRow("no suffix") << "/bau/Haus Ahornweg" << project << "/bau/Haus Ahornweg.plp";
    // A suffix that the filter does not list is kept and the filter's is added behind it: Haus.v2
    // becomes Haus.v2.plp, not Haus.plp.
    QTest::newRow("another suffix stays part of the name")
        << "/bau/Haus.v2" << project << "/bau/Haus.v2.plp";
    QTest::newRow("suffix typed") << "/bau/Haus.plp" << project << "/bau/Haus.plp";
    // Upper and lower case count as equal, and the typed spelling is kept.
    QTest::newRow("suffix in capitals") << "/bau/HAUS.PLP" << project << "/bau/HAUS.PLP";
    QTest::newRow("dot in the folder only") << "/bau/2024.1/Haus" << project
                                            << "/bau/2024.1/Haus.plp";
    QTest::newRow("pdf export") << "/listen/Mängelliste" << "PDF-Datei (*.pdf)"
                                << "/listen/Mängelliste.pdf";
    QTest::newRow("any pattern of the filter matches")
        << "/logo.jpeg" << "Bilder (*.jpg *.jpeg)" << "/logo.jpeg";
    // Any listed pattern is accepted when typed, but a missing suffix is taken from the first:
    // /logo becomes /logo.jpg.
    QTest::newRow("first pattern gives the suffix")
        << "/logo" << "Bilder (*.jpg *.jpeg)" << "/logo.jpg";
    QTest::newRow("filter without a suffix") << "/notiz" << "Alle Dateien (*)" << "/notiz";
    QTest::newRow("filter without a name") << "/Haus" << "*.plp" << "/Haus.plp";
    // An empty name means a cancelled dialog and must not turn into a file called .plp.
    QTest::newRow("no name") << "" << project << "";
}

void TestPLVFileDialogs::saveNameGetsTheFilterSuffix()
{
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(QString, written);
    QCOMPARE(completeSaveFileName(name, filter), written);
}

void TestPLVFileDialogs::saveDialogAsksAboutTheNameWritten_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QStringList>("typed");     // one name per showing of the dialog
    QTest::addColumn<QString>("answer");        // to the overwrite question, when one comes
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("question");      // the file it names; empty: no question

    QTest::newRow("new name gets the suffix")
        << QStringList() << QStringList{"Haus Ahornweg"} << "" << "Haus Ahornweg.plp" << "";
    QTest::newRow("completed name exists: replaced")
        << QStringList{"Haus.plp"} << QStringList{"Haus"} << "yes" << "Haus.plp" << "Haus.plp";
    // The dialog is shown twice here: the answer no sends Haus back to it, and the empty second
    // name cancels.
    QTest::newRow("completed name exists: kept, dialog again, cancelled")
        << QStringList{"Haus.plp"} << QStringList{"Haus", ""} << "no" << "" << "Haus.plp";
    // Haus exists, Haus.plp does not. The question goes by the completed name, so none is asked.
    QTest::newRow("a file of the typed name is not the one written")
        << QStringList{"Haus"} << QStringList{"Haus"} << "" << "Haus.plp" << "";
}

void TestPLVFileDialogs::saveDialogAsksAboutTheNameWritten()
{
    QFETCH(QStringList, existing);
    QFETCH(QStringList, typed);
    QFETCH(QString, answer);
    QFETCH(QString, result);
    QFETCH(QString, question);
    const QString folder = makeFolder("projekte", existing);
    storeFileDialogDirectory(folder, FileDialogPurpose::DBSave, true);

    // Rows that expect no question get No as well; an unwanted question is then answered and
    // counted instead of blocking the test.
    PLVMessageBoxAnswerer answerer(answer == "yes" ? QMessageBox::Yes : QMessageBox::No);
    QStringList selected;
    typeIntoSaveDialogs(typed, &selected);
    const QString file =
        selectSaveFileName(nullptr, "Datei speichern", QString(), "Plenvo Projekt (*.plp)",
                           nullptr, kWidgetDialog, FileDialogPurpose::DBSave);

    QCOMPARE(file, result.isEmpty() ? QString() : folder + '/' + result);
    // One entry was recorded per showing, so equal sizes prove that the dialog came up exactly as
    // often as the row has names.
    QCOMPARE(selected.size(), typed.size());
    if (question.isEmpty()) {
        QCOMPARE(answerer.count(), 0);
    } else {
        QCOMPARE(answerer.count(), 1);
        QCOMPARE(answerer.boxes().first().title, QStringLiteral("Datei speichern"));
        QCOMPARE(answerer.boxes().first().text,
                 QStringLiteral("Die Datei %1 existiert bereits.\nMöchten Sie sie ersetzen?")
                     .arg(question));
    }
    // Shown again after a "no", the dialog offers the completed name.
    if (typed.size() > 1)
        QCOMPARE(selected.at(1), folder + '/' + question);
}

void TestPLVFileDialogs::filterTextsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("translation"); // the compiled catalogue, empty for German
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QStringList>("filters");

    // The lists run in the order of languages below: German, plv_en, plv_usa, plv_es. Index i
    // picks the text from each, so a new language needs an entry at the same place in every list.
    const QStringList pdf = {"PDF-Dateien (*.pdf)", "PDF files (*.pdf)", "PDF files (*.pdf)",
                             "Archivos PDF (*.pdf)"};
    const QStringList project = {"Plenvo Projekt (*.plp)", "Plenvo project (*.plp)",
                                 "Plenvo project (*.plp)", "Proyecto Plenvo (*.plp)"};
    const QStringList plans = {
        "Pläne (*.pdf *.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)",
        "Plans (*.pdf *.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)",
        "Plans (*.pdf *.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)",
        "Planos (*.pdf *.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)"};
    const QList<QStringList> addresses = {
        {"Adressdateien (*.csv *.txt *asc *.tab *.prn)", "alle Dateien (*.*)"},
        {"Address files (*.csv *.txt *asc *.tab *.prn)", "All files (*.*)"},
        {"Address files (*.csv *.txt *asc *.tab *.prn)", "All files (*.*)"},
        {"Archivos de direcciones (*.csv *.txt *asc *.tab *.prn)", "Todos los archivos (*.*)"}};
    const QStringList languages = {"", "plv_en", "plv_usa", "plv_es"};
    for (int i = 0; i < languages.size(); ++i) {
        // German is the source language and loads no catalogue; plv_de serves only to name its
        // rows.
        const QByteArray catalogue =
            languages.at(i).isEmpty() ? QByteArray("plv_de") : languages.at(i).toLatin1();
        const char* name = catalogue.constData();
        QTest::addRow("%s: list as PDF", name) << languages.at(i) << "pdf" << QStringList{pdf[i]};
        QTest::addRow("%s: open project", name) << languages.at(i) << "open"
                                                << QStringList{project[i]};
        QTest::addRow("%s: save project as", name) << languages.at(i) << "save"
                                                   << QStringList{project[i]};
        QTest::addRow("%s: address file", name) << languages.at(i) << "addresses"
                                                << addresses[i];
        QTest::addRow("%s: plans", name) << languages.at(i) << "plans" << QStringList{plans[i]};
    }
}

// The file type a dialog offers is named in the program's language; its patterns stay the same.
void TestPLVFileDialogs::filterTextsFollowTheLanguage()
{
    QFETCH(QString, translation);
    QFETCH(QString, dialog);
    QFETCH(QStringList, filters);

    // Installed before the window is built, because texts translated while it is set up would
    // otherwise stay German. A QTranslator takes itself out of the application when destroyed, so
    // an early return from a failed check leaves no translation behind.
    QTranslator translator;
    if (!translation.isEmpty()) {
        QVERIFY(translator.load(translation,
                                QCoreApplication::applicationDirPath() + "/../Translations"));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    PLVTestMainWindow window;
    // A question on the way to a dialog is answered with No, as nobody is there to click it away.
    PLVMessageBoxAnswerer answerer(QMessageBox::No);
    QStringList offered;
    bool shown = false;
    if (dialog == QLatin1String("plans")) {
        // The filter of the plan dialogs of the defect editor and the plan list.
        shown = true;
        offered = PLVPlanImport::fileFilter().split(QStringLiteral(";;"));
    } else {
        // Armed before the branches below start the command that opens the dialog. It writes into
        // locals by reference, and the test waits for shown before it compares.
        plvAnswerFileDialog(QString(), [&](QFileDialog* fileDialog) {
            shown = true;
            offered = fileDialog->nameFilters();
        });
    }
    if (dialog == QLatin1String("pdf")) {
        PLVPrintDefects engine(window.project(), nullptr);
        engine.print(PLVPrintDefects::OutputPdf, {}, PLVPrintDefects::ListCompact, false, false,
                     false);
    } else if (dialog == QLatin1String("open")) {
        window.openProject(QString(), false, true);
    } else if (dialog == QLatin1String("save")) {
        window.saveProject(true, true);
    } else if (dialog == QLatin1String("addresses")) {
        PLVCompanyImportSelectDialog::importFromAddressFile(window.project(), &window);
    }
    QTRY_VERIFY(shown);
    QCOMPARE(offered, filters);
    QCoreApplication::removeTranslator(&translator);
}

PLV_REGISTER_TEST(TestPLVFileDialogs)
#include "TestPLVFileDialogs.moc"
