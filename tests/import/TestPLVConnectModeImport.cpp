#include "PLVFileOperations.h"
#include "PLVGlobals.h"
#include "PLVImportWindowFixture.h"
#include "PLVInitialImportDialog.h"
#include "PLVMainWindow.h"
#include "PLVProject.h"
#include "PLVShellSettings.h"
#include "PLVStartup.h"
#include "PLVTestHelper.h"
#include "PLVTestRegistry.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The construction diary program starting the application in connect mode: 101 makes a new
// project and imports the diary, 102 opens a project and imports it, or updates a project that
// is linked already instead of importing everything a second time.
class TestPLVConnectModeImport : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void newProjectThenOpenLinkedProject();
    void newProjectThatCannotBeSavedTakesNoImport();

private:
    // Starts the application with arguments; false when the start said to end.
    bool start(const QStringList& arguments);

    std::unique_ptr<PLVStartup> m_startup;
};

void TestPLVConnectModeImport::init()
{
    QSettings().clear();
    PLVShellSettings::setDontShowDataImportHelpMsg(true);
    g_projectModified = false;
}

void TestPLVConnectModeImport::cleanup()
{
    if (m_startup && m_startup->mainWindow() && m_startup->mainWindow()->project()->isValid())
        m_startup->mainWindow()->closeProject(false);
    m_startup.reset();
    g_mainWindow = nullptr;
    g_projectModified = false;
}

bool TestPLVConnectModeImport::start(const QStringList& arguments)
{
    cleanup();
    m_startup.reset(new PLVStartup(*qApp));
    m_startup->createMainWindow();
    return m_startup->openStartProject(arguments);
}

void TestPLVConnectModeImport::newProjectThenOpenLinkedProject()
{
    QTemporaryDir dir;
    const QString project = dir.filePath("baustelle.plp");
    const QString diary = dir.filePath("tagebuch.vb2");
    QVERIFY(PLVImportWindowFixture::writeDiaryTo(diary));
    const auto defects = [] { return PLVImportWindowFixture::count("defect"); };

    plvWhenModalShown("PLVInitialImportDialog", [](QWidget* dialog) {
        static_cast<QDialog*>(dialog)->accept();
    });
    PLVMessageBoxAnswerer answerer;
    answerer.enqueueButtonText("Jetzt speichern");
    QVERIFY(start({"plenvo", "-connectmode", "101", "-file", project, "-velbrinfile", diary}));
    QCOMPARE(answerer.summary(), QStringLiteral("Datenimport aus dem Velbrin: Es wurden 2 Firmen "
                                                "und 3 Mängel mit 3 Fotos importiert."));
    QCOMPARE(m_startup->mainWindow()->project()->filepath(), project);
    QCOMPARE(defects(), 3);
    QVERIFY(!g_projectModified);

    // The same call again: the linked project is updated, nothing doubles.
    answerer.clear();
    answerer.enqueue(QMessageBox::Ok);
    answerer.enqueueButtonText("OK");
    QVERIFY(start({"plenvo", "-connectmode", "102", "-file", project, "-velbrinfile", diary}));
    QVERIFY2(answerer.boxes().value(0).text.startsWith("Das Projekt ist bereits mit dem Velbrin"),
             qPrintable(answerer.summary()));
    QCOMPARE(answerer.boxes().value(2).text, QStringLiteral("Die Daten wurden aktualisiert."));
    QCOMPARE(defects(), 3);
    QCOMPARE(PLVImportWindowFixture::count("company"), 2);
}

// The import writes into the named project file only: where the new project cannot be saved
// under that name, nothing is imported into a project without a file.
void TestPLVConnectModeImport::newProjectThatCannotBeSavedTakesNoImport()
{
    QTemporaryDir dir;
    const QString project = dir.filePath("baustelle.plp");
    const QString diary = dir.filePath("tagebuch.vb2");
    QVERIFY(PLVImportWindowFixture::writeDiaryTo(diary));
    QVERIFY(QDir().mkdir(PLVFileOperations::temporaryName(project)));
    bool optionsShown = false;
    const auto options = PLVImportWindowFixture::watchDialogs(
        "PLVInitialImportDialog", [&optionsShown](QWidget* dialog) {
            optionsShown = true;
            static_cast<QDialog*>(dialog)->reject();
        });

    PLVMessageBoxAnswerer answerer;
    QVERIFY(start({"plenvo", "-connectmode", "101", "-file", project, "-velbrinfile", diary}));
    QVERIFY(!optionsShown);
    QVERIFY2(answerer.count() >= 1, qPrintable(answerer.summary()));
    QCOMPARE(answerer.boxes().last().title, QStringLiteral("Fehler"));
    QCOMPARE(answerer.boxes().last().text,
             QStringLiteral("Beim Speichern des Projekts ist ein Fehler aufgetreten!\nDer Import "
                            "konnte nicht durchgeführt werden.\n"));
    PLVProject* opened = m_startup->mainWindow()->project();
    QVERIFY(opened->isValid());
    QVERIFY(opened->isNewProject());
    QCOMPARE(PLVImportWindowFixture::count("defect"), 0);
    QVERIFY(!m_startup->mainWindow()->recentFiles().contains(project));
    QVERIFY(!QFileInfo::exists(project));
}

PLV_REGISTER_TEST(TestPLVConnectModeImport)
#include "TestPLVConnectModeImport.moc"
