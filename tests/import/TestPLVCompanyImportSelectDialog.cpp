/*
 * Drives company imports through real modal dialogs: each step that opens a dialog has its answer
 * registered beforehand, because the answer runs while that dialog is open. init() builds a saved
 * target project and one source file per import kind, each holding the same company "Falkmer Bau".
 * The tests then start an import through the chooser, a menu command, the company list or a direct
 * call. They judge it by the message boxes counted in m_answerer, the rows found by
 * storedCompanies() and g_projectModified. cleanup() puts the shared global state back for the
 * next row.
 */
#include "PLVCompanyImportDBDialog.h"
#include "PLVCompanyImportSelectDialog.h"
#include "PLVCompanyImportTestSupport.h"
#include "PLVFileOperations.h"
#include "PLVFileDialogs.h"
#include "PLVGlobals.h"
#include "PLVMainWindow.h"
#include "PLVMasterDataDialog.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVStartup.h"
#include "PLVTestDiaryFile.h"
#include "PLVTestHelper.h"
#include "PLVTestMainWindow.h"
#include "PLVTestRegistry.h"
#include "PLVTestSpecialFile.h"
#include "PLVTooltips.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace PLVCompanyImportTestSupport;

// The source chooser of the company import, the main window's three import commands and the
// company list's "Firmen importieren", on the real main window with a saved project.
class TestPLVCompanyImportSelectDialog : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs init() and cleanup() around every data row, so each row starts with an empty
    // company table and a message box count of zero.
    void init();
    void cleanup();

    void chooserRunsTheChosenSource_data();
    void chooserRunsTheChosenSource();
    void refusedAddressFileEndsTheImport_data();
    void refusedAddressFileEndsTheImport();
    void helpTextsOnlyWhileHelpIsOn_data();
    void helpTextsOnlyWhileHelpIsOn();
    void menuCommandOpensItsImport_data();
    void menuCommandOpensItsImport();
    void companyListButtonOpensTheChooser();

private:
    // Answers the import dialog that follows a chosen file: imports (or cancels) everything.
    void answerImport(const QString& dialogClass, bool import);
    // Counts the "Falkmer Bau" rows in the open project, or gives -1 when the query fails, so that
    // a broken query can't pass for "nothing imported".
    int storedCompanies() const;

    // Holds the saved project and all source files, so it has to outlive the window that has the
    // project open.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PLVMainWindow> m_window;
    std::unique_ptr<PLVMessageBoxAnswerer> m_answerer;
    // A second project used as a source, distinct from the "haus.plp" that is open in the window
    // and receives the import.
    QString m_projectFile;
    QString m_diaryFile;
    QString m_addressFile;
    // Plain text under the diary extension. The chooser test feeds it to both the project import
    // and the diary import to make loading fail.
    QString m_brokenFile;
};

void TestPLVCompanyImportSelectDialog::init()
{
    // The window before goes first: it closes the project connection that the new one opens.
    m_window.reset();
    m_window.reset(new PLVTestMainWindow);
    m_dir.reset(new QTemporaryDir);
    // save() reports success as 0. The project needs a file of its own because the chooser test
    // expects project and diary dialogs to start in its folder.
    QCOMPARE(m_window->project()->save(m_dir->filePath(QStringLiteral("haus.plp"))), 0);
    // Cleared after the save, so that a set flag at the end of a test comes from the import.
    g_projectModified = false;
    m_answerer.reset(new PLVMessageBoxAnswerer(QMessageBox::Ok));

    // The names pair up with the values of the row below by position: index 4 is "company" and
    // holds "Falkmer Bau". The diary fields further down leave out the id and begin with the type,
    // so the same name stands at index 3 there.
    const QStringList columns = {"id",        "type",    "firstname", "lastname", "company",
                                 "street",    "plz",     "city",      "telephone", "telefax",
                                 "mobile",    "email",   "pos"};
    const QVariantList row = {1, "Maler", "", "", "Falkmer Bau", "", "", "", "", "", "", "", 1};
    m_projectFile = m_dir->filePath(QStringLiteral("andere.plp"));
    QVERIFY(writeCompanyDatabase(m_projectFile, {companyTableSql(true)}, columns, {row}));
    m_diaryFile = m_dir->filePath(QStringLiteral("tagebuch.vb2"));
    PLVTestDiaryFile diary(m_diaryFile);
    PLVTestDiaryFile::Company diaryCompany;
    diaryCompany.id = 1;
    diaryCompany.fields = QStringList{"Maler", "", "", "Falkmer Bau"};
    diaryCompany.pos = 1;
    QVERIFY2(diary.add(diaryCompany), qPrintable(diary.lastError()));
    diary.close();
    m_addressFile = m_dir->filePath(QStringLiteral("kontakte.csv"));
    // One record without a header line: the company name first, then the city.
    QVERIFY(writeFile(m_addressFile, "Falkmer Bau,Ulm\n"));
    m_brokenFile = m_dir->filePath(QStringLiteral("kaputt.vb2"));
    QVERIFY(writeFile(m_brokenFile, "kein SQLite"));
}

void TestPLVCompanyImportSelectDialog::cleanup()
{
    // The runner is set on the class and not on a dialog, so one left from a test would still be
    // there for the next.
    PLVMasterDataDialog::setCompanyImportRunner(nullptr);
    m_answerer.reset();
    // Restored here and not in the help text test, because a failing QCOMPARE leaves the test
    // function at once and would skip a reset at its end.
    g_tooltipsActive = true;
    // The window goes before the directory, since its project file lies in there.
    m_window.reset();
    m_dir.reset();
}

void TestPLVCompanyImportSelectDialog::answerImport(const QString& dialogClass, bool import)
{
    // This only registers the answer and returns before the dialog exists. The lambda therefore
    // takes the flag by value; a reference to the parameter would dangle by the time it runs.
    plvWhenModalShown(dialogClass.toLatin1().constData(), [this, import](QWidget* dialog) {
        if (!import) {
            static_cast<QDialog*>(dialog)->reject();
            return;
        }
        // The preview table tells the two import dialogs apart. With it, the import takes a second
        // step through the field assignment; without it, the dialog is finished by its own
        // "pbImport" button.
        if (auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("tableWidgetPreview"))) {
            Q_UNUSED(table)
            // The address file goes on to the field assignment.
            plvWhenModalShown("PLVCompanyImportFieldAssignDialog", [](QWidget* assign) {
                auto* fields = assign->findChild<QTableWidget*>(QStringLiteral("twAssignTable"));
                // The combo box sits in the second column of the first assignment row. Without
                // this choice no field would be assigned by the test, and storedCompanies() looks
                // for the name in the company column.
                static_cast<QComboBox*>(fields->cellWidget(0, 1))->setCurrentIndex(4);
                QTest::mouseClick(assign->findChild<QPushButton*>(QStringLiteral("pbImport")),
                                  Qt::LeftButton);
            });
            // Clicked after the answer for the assignment dialog is registered; in the other order
            // that dialog could open with nobody to close it.
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("pbNext")),
                              Qt::LeftButton);
            return;
        }
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("pbImport")),
                          Qt::LeftButton);
    });
}

int TestPLVCompanyImportSelectDialog::storedCompanies() const
{
    // Asks the connection of the open project, which is the target. The source files contain the
    // same company but aren't counted.
    QSqlQuery query(PLVProject::database());
    return query.exec(QStringLiteral("SELECT COUNT(*) FROM company WHERE company = 'Falkmer Bau'"))
            && query.next()
        ? query.value(0).toInt()
        : -1;
}

void TestPLVCompanyImportSelectDialog::chooserRunsTheChosenSource_data()
{
    // "button" is the object name of the source button and "file" a key that the test turns into a
    // path. An empty "file" stands for a file dialog closed without a choice, an empty
    // "importDialog" for a run in which no import dialog is expected.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("importDialog");
    QTest::addColumn<bool>("import");
    // Message boxes expected in the whole run: one after a finished import, one after a failed
    // load, none when the user backs out.
    QTest::addColumn<int>("boxes");
    // 1 accepted, 0 rejected, -1 still open
    QTest::addColumn<int>("outcome");

    QTest::newRow("address file imported") << "pbImportExternalData" << "address"
                                           << "PLVCompanyImportDialog" << true << 1 << 1;
    QTest::newRow("address file cancelled") << "pbImportExternalData" << "address"
                                            << "PLVCompanyImportDialog" << false << 0 << 0;
    QTest::newRow("address file dialog abandoned") << "pbImportExternalData" << "" << "" << false
                                                   << 0 << 0;
    QTest::newRow("project file imported") << "pbImportPlenvoData" << "project"
                                           << "PLVCompanyImportDBDialog" << true << 1 << 1;
    QTest::newRow("project file cancelled") << "pbImportPlenvoData" << "project"
                                            << "PLVCompanyImportDBDialog" << false << 0 << 0;
    QTest::newRow("project file dialog abandoned") << "pbImportPlenvoData" << "" << "" << false
                                                   << 0 << 0;
    // The same broken file ends differently by source: the project import closes the chooser as
    // rejected, while the diary import further down leaves it open for another choice.
    QTest::newRow("project file failing to load closes") << "pbImportPlenvoData" << "broken"
                                                         << "" << false << 1 << 0;
    QTest::newRow("diary file imported") << "pbImportVelbrinData" << "diary"
                                         << "PLVCompanyImportDBDialog" << true << 1 << 1;
    QTest::newRow("diary file dialog abandoned") << "pbImportVelbrinData" << "" << "" << false
                                                 << 0 << 0;
    QTest::newRow("diary file failing to load stays open") << "pbImportVelbrinData" << "broken"
                                                           << "" << false << 1 << -1;
}

void TestPLVCompanyImportSelectDialog::chooserRunsTheChosenSource()
{
    QFETCH(QString, button);
    QFETCH(QString, file);
    QFETCH(QString, importDialog);
    QFETCH(bool, import);
    QFETCH(int, boxes);
    QFETCH(int, outcome);

    // Any other key, here the empty one, gives a null path, which answers the file dialog as
    // abandoned.
    const QString path = file == "address" ? m_addressFile
        : file == "project"                ? m_projectFile
        : file == "diary"                  ? m_diaryFile
        : file == "broken"                 ? m_brokenFile
                                           : QString();
    const bool addressFile = button == "pbImportExternalData";
    QString startFolder;
    QStringList filters;
    // A folder remembered by an earlier row would otherwise influence the start folder and the
    // remembered path checked below.
    QSettings().remove(QStringLiteral("FileDialogPaths"));

    PLVCompanyImportSelectDialog chooser(m_window->project(), m_window.get());
    QCOMPARE(chooser.windowTitle(), QStringLiteral("Quelle wählen"));
    bool openAfterwards = false;
    // exec() blocks, so the click is queued first and runs as soon as the dialog's event loop
    // turns. Inside, the answers are registered before the click that needs them.
    QTimer::singleShot(0, &chooser, [&] {
        answerFileDialog(path, &startFolder, &filters);
        if (!importDialog.isEmpty())
            answerImport(importDialog, import);
        QTest::mouseClick(chooser.findChild<QPushButton*>(button), Qt::LeftButton);
        // Must be read right after the click, because the chooser is hidden in every case once
        // exec() has returned. If it is still open, the test rejects it itself, or exec() would
        // not come back.
        openAfterwards = chooser.isVisible();
        if (openAfterwards)
            chooser.reject();
    });
    const int result = chooser.exec();

    QCOMPARE(m_answerer->count(), boxes);
    // For outcome -1 the result of exec() stems from the test's own reject() and says nothing, so
    // only 0 and 1 are compared with it.
    QCOMPARE(openAfterwards, outcome == -1);
    if (outcome >= 0)
        QCOMPARE(result, outcome == 1 ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(storedCompanies(), import ? 1 : 0);
    QCOMPARE(g_projectModified, import);
    // Address files start in the documents folder and leave the remembered folders alone;
    // project and diary files start at the open project.
    const QString remembered = QSettings().value("FileDialogPaths/DBOpenPath").toString();
    if (addressFile) {
        QCOMPARE(startFolder, QDir(PLVCompanyImportSelectDialog::addressFileStartFolder())
                                  .absolutePath());
        QVERIFY(remembered.isEmpty());
        // "*asc" without a dot also takes names that merely end in "asc".
        QCOMPARE(filters, (QStringList{"Adressdateien (*.csv *.txt *asc *.tab *.prn)",
                                       "alle Dateien (*.*)"}));
    } else {
        // The folder is remembered only once a file was chosen: an abandoned dialog must leave the
        // setting empty.
        QCOMPARE(startFolder, m_dir->path());
        QCOMPARE(remembered, path.isEmpty() ? QString() : m_dir->path());
        QCOMPARE(filters, QStringList{button == "pbImportPlenvoData" ? "Plenvo Projekt (*.plp)"
                                                                      : "Velbrin (*.vb2)"});
    }
}

void TestPLVCompanyImportSelectDialog::refusedAddressFileEndsTheImport_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << "pipe";
    QTest::newRow("socket") << "socket";
}

void TestPLVCompanyImportSelectDialog::refusedAddressFileEndsTheImport()
{
    QFETCH(QString, kind);
    const QString path = m_dir->filePath(QStringLiteral("rohr.csv"));
    PLVTestSpecialFile entry(path, kind);
    QVERIFY2(entry.isMade(), qPrintable(entry.skipReason()));

    // An empty preview with "Weiter" would lead nowhere: the import ends with the refusal.
    const auto opened = std::make_shared<bool>(false);
    // This handler is expected not to run, so it may still be registered when the test function
    // has returned. The shared flag stays valid then, where a local captured by reference would
    // not.
    plvWhenModalShown("PLVCompanyImportDialog", [opened](QWidget* dialog) {
        *opened = true;
        static_cast<QDialog*>(dialog)->reject();
    });
    answerFileDialog(path);
    // Calls the import directly, without the chooser, to check the exact return value: a refusal
    // has to be told apart from a cancel.
    QCOMPARE(PLVCompanyImportSelectDialog::importFromAddressFile(m_window->project(),
                                                                 m_window.get()),
             PLVCompanyImportSelectDialog::LoadFailed);
    QVERIFY(!*opened);
    QCOMPARE(m_answerer->count(), 1);
    QCOMPARE(m_answerer->boxes().first().text,
             QStringLiteral("Die Datei konnte nicht geöffnet werden.\n")
                 + PLVFileOperations::notRegularFileText());
    QCOMPARE(entry.readersReleased(), 0);
    QCOMPARE(storedCompanies(), 0);
}

void TestPLVCompanyImportSelectDialog::helpTextsOnlyWhileHelpIsOn_data()
{
    QTest::addColumn<bool>("active");
    QTest::newRow("help on") << true;
    QTest::newRow("help off") << false;
}

void TestPLVCompanyImportSelectDialog::helpTextsOnlyWhileHelpIsOn()
{
    QFETCH(bool, active);

    // Set before the chooser is built, so that the constructor already sees the state under test.
    g_tooltipsActive = active;
    PLVCompanyImportSelectDialog chooser(m_window->project());
    const QList<QPair<QString, int>> buttons = {{"pbImportExternalData", 242},
                                                {"pbImportVelbrinData", 243},
                                                {"pbImportPlenvoData", 244}};
    for (const auto& entry : buttons) {
        const QString tip = chooser.findChild<QPushButton*>(entry.first)->toolTip();
        QCOMPARE(tip, active ? PLVTooltips::instance()->text(entry.second) : QString());
        // Guards the comparison above: if the tooltip table had no text for a number, both sides
        // would be empty and still match.
        QVERIFY(!active || !tip.isEmpty());
    }
    QCOMPARE(chooser.findChild<QPushButton*>(QStringLiteral("pbCancel"))->toolTip(), QString());
}

void TestPLVCompanyImportSelectDialog::menuCommandOpensItsImport_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("importDialog");

    QTest::newRow("project file") << "actionImportPlenvoCompanies" << "project"
                                  << "PLVCompanyImportDBDialog";
    QTest::newRow("diary file") << "actionImportVelbrinCompanies" << "diary"
                                << "PLVCompanyImportDBDialog";
    QTest::newRow("address file") << "actionImportCSVCompanies" << "address"
                                  << "PLVCompanyImportDialog";
}

void TestPLVCompanyImportSelectDialog::menuCommandOpensItsImport()
{
    QFETCH(QString, action);
    QFETCH(QString, file);
    QFETCH(QString, importDialog);

    const QString path = file == "address" ? m_addressFile
        : file == "project"                ? m_projectFile
                                           : m_diaryFile;
    auto* command = m_window->findChild<QAction*>(action);
    QVERIFY(command->isEnabled());
    // Both answers have to be in place before trigger(), which runs the import with its modal
    // dialogs.
    answerFileDialog(path);
    answerImport(importDialog, true);
    command->trigger();

    QCOMPARE(m_answerer->count(), 1);
    QCOMPARE(storedCompanies(), 1);
    QVERIFY(g_projectModified);
}

void TestPLVCompanyImportSelectDialog::companyListButtonOpensTheChooser()
{
    PLVStartup::installCompanyImport();
    // Stays empty unless the inner handler runs, so the final comparison also fails when the
    // chooser doesn't appear.
    QString opened;
    plvWhenModalShown("PLVMasterDataDialog", [&](QWidget* masterData) {
        plvWhenModalShown("PLVCompanyImportSelectDialog", [&](QWidget* chooser) {
            opened = QString::fromLatin1(chooser->metaObject()->className());
            static_cast<QDialog*>(chooser)->reject();
        });
        auto* button = masterData->findChild<QPushButton*>(QStringLiteral("pbImport"));
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        // Closes the company list after the chooser is gone. Without it the modal list would stay
        // open and the menu command below would not return.
        static_cast<QDialog*>(masterData)->reject();
    });
    m_window->form().actionEditCompanyTable->trigger();
    QCOMPARE(opened, QStringLiteral("PLVCompanyImportSelectDialog"));
}

PLV_REGISTER_TEST(TestPLVCompanyImportSelectDialog)
#include "TestPLVCompanyImportSelectDialog.moc"
