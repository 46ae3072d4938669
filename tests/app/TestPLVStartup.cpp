/*
 * Checks the start logic of PLVStartup, mostly inside the test process and in the last two tests
 * with built programs run as child processes. Tests that need a startup object keep it in
 * m_startup, and cleanup() takes it down again; the static functions are tested without one. A
 * second start is played by deleting m_startup and making a new one while the settings stay as
 * they were, since they carry the language and the reopen name from one run to the next. The
 * window must exist before openStartProject() is called, and the event loop's exit code goes to
 * restartIfRequested(). Message boxes are met by a PLVMessageBoxAnswerer, which is created before
 * the call that may show one.
 */
#include "PLVGlobals.h"
#include "PLVLanguageDialog.h"
#include "PLVMainWindow.h"
#include "PLVPhotoInfoDialog.h"
#include "PLVProject.h"
#include "PLVShellSettings.h"
#include "PLVSpellChecker.h"
#include "PLVSqlTableModel.h"
#include "PLVStartup.h"
#include "PLVTableView.h"
#include "PLVTestHelper.h"
#include "PLVTestPictures.h"
#include "PLVTestProcesses.h"
#include "PLVTestRegistry.h"
#include "PLVUserDataFile.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QPushButton>
#include <QProcess>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <unistd.h>

// The program start: command line, dictionaries, translations, the project opened at start, the
// notices and the restart after exit code 1000.
class TestPLVStartup : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void commandLine_data();
    void commandLine();
    void connectModeErrors_data();
    void connectModeErrors();
    void dictionaryByLocale_data();
    void dictionaryByLocale();
    void dictionaryFilesAreFoundIgnoringCase();
    void programLocale_data();
    void programLocale();
    void bareSystemSpeaksGermanWithItsDictionary();
    void programTranslationName_data();
    void programTranslationName();
    void translatorsLoadEachLanguage_data();
    void translatorsLoadEachLanguage();
    void countsReadInSingularAndPlural_data();
    void countsReadInSingularAndPlural();
    void oneWordForOneThingInEveryWindow_data();
    void oneWordForOneThingInEveryWindow();
    void highDpiNotice_data();
    void highDpiNotice();
    void proxyStyleMakesSmallIcons22Pixels();
    void restartStartsTheSameProgramWithTheSameArguments();
    void noRestartForOtherExitCodes();
    void restartThatCannotStartIsReportedAndForgetsTheProject();
    void emptyReopenNameKeepsTheNewProjectAndIsRemoved();
    void refusedStartOpenLeavesNoProject_data();
    void refusedStartOpenLeavesNoProject();
    void wrongConnectModeArgumentsAreReportedInOneBox();
    void connectModeNewDoesNotReplaceAnExistingFileUnasked();
    void connectModeNewRefusesANameTooLongForTheFilesBesideIt();
    void reopenAfterRestartOpensTheProjectInsteadOfTheCommandLine();
    void languageRestartReopensOnlyTheProjectOpenAtTheRestart_data();
    void languageRestartReopensOnlyTheProjectOpenAtTheRestart();
    void nextStartHasTheWindowSizeOfTheEnd_data();
    void nextStartHasTheWindowSizeOfTheEnd();
    void workingSessionPaintsNoEmptyPicture();
    void realProgramOpensTheProjectNamedOnItsCommandLine_data();
    void realProgramOpensTheProjectNamedOnItsCommandLine();
    void killedProgramLeavesNoHelperAndItsLeftoversGoAtTheNextStart();

private:
    // Makes m_startup and its window and hands back the same pointer. It overwrites m_startup
    // without deleting it, so a test that starts twice deletes the first object itself.
    PLVStartup* startupWithWindow();
    // English chosen in the language dialog over the window, and "Jetzt neu starten": the
    // event loop's result (7 when the project stayed open).
    static int restartInEnglish(PLVMainWindow* window, PLVMessageBoxAnswerer& answerer);

    // Owned by this class and null between tests. It is a member and not a local because a failed
    // check returns from the test function at once, and cleanup() must still find the object.
    PLVStartup* m_startup = nullptr;
};

// Qt Test runs this before each test function, and for a function with data before each row, so no
// row sees the settings of the one before.
void TestPLVStartup::init()
{
    QSettings().clear();
    // Set after the clear, so that the clear cannot take it away again.
    PLVShellSettings::setDontShowDataImportHelpMsg(true);
    // A global of the process: a test that left a changed project behind would otherwise hand the
    // flag on to the next test.
    g_projectModified = false;
}

// Runs after each row, also when a check failed halfway, so it has to cope with whatever state the
// test stopped in.
void TestPLVStartup::cleanup()
{
    // The three conditions stand for three kinds of test: no startup object at all, a startup
    // object without a window (only languages set up), and a window whose project was refused or
    // closed. The project is closed while its window still exists.
    if (m_startup && m_startup->mainWindow() && m_startup->mainWindow()->project()->isValid())
        m_startup->mainWindow()->closeProject(false);
    // Deleting null does nothing, so tests without a startup object need no case of their own. The
    // pointer is reset so that the next cleanup() does not delete the same object twice.
    delete m_startup;
    m_startup = nullptr;
    // The default locale belongs to the whole process, and the language tests change it. The other
    // tests compare German texts and dates, so German is put back here.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

// Sets up neither a language nor translators, so the tests that use it compare against German
// texts.
PLVStartup* TestPLVStartup::startupWithWindow()
{
    m_startup = new PLVStartup(*qApp);
    m_startup->createMainWindow();
    return m_startup;
}

// Gives back what exec() returned, so a caller can pass it straight to restartIfRequested().
int TestPLVStartup::restartInEnglish(PLVMainWindow* window, PLVMessageBoxAnswerer& answerer)
{
    // The answer is queued first, because the question comes up while the click on OK is still
    // being handled.
    answerer.enqueueButtonText(QStringLiteral("Jetzt neu starten"));
    // The timer fires as soon as exec() below runs. An exit code asked for before the loop has
    // started would be lost, so the dialog must be used from inside it. With the window as context
    // the call is dropped should the window go first.
    QTimer::singleShot(0, window, [window]() {
        // The dialog is not run with exec(); the clicks go straight to its buttons, and the
        // handler of OK has finished when the second mouseClick() returns.
        PLVLanguageDialog dialog(window);
        dialog.project = window->project();
        QTest::mouseClick(dialog.form().radioButtonLangEnglish, Qt::LeftButton);
        QTest::mouseClick(dialog.form().pbOk, Qt::LeftButton);
        // A project still open means that no restart came about, and without this exit the loop
        // would run for ever. When the project is closed the loop has its exit code already, and a
        // second exit() would replace it.
        if (window->project()->isValid())
            QCoreApplication::exit(7);
    });
    return qApp->exec();
}

// The arguments include the program name at index 0, as QCoreApplication::arguments() gives them.
// An expected "" means that the value was not found on the command line.
void TestPLVStartup::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("connectMode");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("projectFile");
    QTest::addColumn<QString>("velbrinFile");

    QTest::newRow("no arguments") << QStringList{"plenvo"} << false << 0 << "" << "";
    // A single argument after the program name is taken as the project, without a keyword.
    QTest::newRow("bare path") << QStringList{"plenvo", "/p/a.plp"} << false << 0 << "/p/a.plp"
                               << "";
    // The keyword is looked for at any place: the unknown -x in front of it is passed over and
    // does not count as a file.
    QTest::newRow("-file pair") << QStringList{"plenvo", "-x", "-file", "/p/b.plp"} << false << 0
                                << "/p/b.plp" << "";
    // -file has no value after it here, so the parser must not read past the end of the list.
    QTest::newRow("-file at the end opens nothing")
        << QStringList{"plenvo", "-x", "-file"} << false << 0 << "" << "";
    QTest::newRow("first -file counts")
        << QStringList{"plenvo", "-file", "/1.plp", "-file", "/2.plp"} << false << 0 << "/1.plp"
        << "";
    // The full form has six arguments after the program name: -connectmode, 101, -file, its path,
    // -velbrinfile and its path.
    QTest::newRow("connect mode complete")
        << QStringList{"plenvo", "-connectmode", "101", "-file", "/n.plp", "-velbrinfile",
                       "/d.vb2"}
        << true << 101 << "/n.plp" << "/d.vb2";
    // Still connect mode although everything else is missing. The flag has to be set for the
    // missing parts to be reported; as an ordinary start the mistake would go unnoticed.
    QTest::newRow("connect mode alone")
        << QStringList{"plenvo", "-connectmode"} << true << 0 << "" << "";
    // "abc" is no number and gives mode 0. -path stands where -file is expected, so its value is
    // not taken over and the project stays empty.
    QTest::newRow("connect mode with wrong keywords")
        << QStringList{"plenvo", "-connectmode", "abc", "-path", "/n.plp"} << true << 0 << ""
        << "";
    // The trailing x makes seven arguments after the program name, one too many for connect mode.
    // The line is then read as an ordinary one: the -file pair still gives /o.plp, while mode and
    // velbrinFile keep 0 and "".
    QTest::newRow("seven arguments are no connect mode")
        << QStringList{"plenvo", "-connectmode", "102", "-file", "/o.plp", "-velbrinfile",
                       "/d.vb2", "x"}
        << false << 0 << "/o.plp" << "";
}

// QCOMPARE treats a null and an empty QString as equal, so a field the parser left untouched
// matches the "" of the table.
void TestPLVStartup::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, connectMode);
    QFETCH(int, mode);
    QFETCH(QString, projectFile);
    QFETCH(QString, velbrinFile);

    const PLVStartup::CommandLine line = PLVStartup::parseCommandLine(arguments);
    QCOMPARE(line.connectMode, connectMode);
    QCOMPARE(line.mode, mode);
    QCOMPARE(line.projectFile, projectFile);
    QCOMPARE(line.velbrinFile, velbrinFile);
}

// Each message begins with a line break of its own, so several can be joined without separators.
// Mode 101 makes a new project and therefore accepts a missing project file; 103 needs an existing
// one. The diary must exist for 101 too.
void TestPLVStartup::connectModeErrors_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("projectExists");
    QTest::addColumn<bool>("diaryExists");
    QTest::addColumn<QString>("errors");

    QTest::newRow("101 with a new project file") << 101 << false << true << "";
    QTest::newRow("102 with existing files") << 102 << true << true << "";
    QTest::newRow("103 project missing") << 103 << false << true
                                         << "\nDie Plenvo-Datei existiert nicht.";
    // The project exists here although the mode is 101, and that is not reported: whether to
    // replace the file is asked later, when the project is made. DIARY stands for a path that is
    // known only once the test has its temporary folder.
    QTest::newRow("diary missing") << 101 << true << false
                                   << "\nDie Velbrin-Datei DIARY existiert nicht.";
    QTest::newRow("invalid mode") << 104 << true << true << "\nungültiger connect Mode: 104";
}

void TestPLVStartup::connectModeErrors()
{
    QFETCH(int, mode);
    QFETCH(bool, projectExists);
    QFETCH(bool, diaryExists);
    QFETCH(QString, errors);

    // A new folder for each row, so a file exists in it only if the row asks for it.
    QTemporaryDir dir;
    PLVStartup::CommandLine line;
    line.connectMode = true;
    line.mode = mode;
    line.projectFile = dir.filePath(QStringLiteral("p.plp"));
    line.velbrinFile = dir.filePath(QStringLiteral("d.vb2"));
    // Opening for writing creates an empty file, and the unnamed QFile closes it at the end of the
    // statement. Its existence is enough for the check.
    if (projectExists)
        QFile(line.projectFile).open(QIODevice::WriteOnly);
    if (diaryExists)
        QFile(line.velbrinFile).open(QIODevice::WriteOnly);
    // Puts the real path into the expected text; rows without the word DIARY stay as they are.
    errors.replace(QStringLiteral("DIARY"), line.velbrinFile);
    QCOMPARE(PLVStartup::connectModeErrors(line), errors);

    // Everything missing, in the order of the message.
    QCOMPARE(PLVStartup::connectModeErrors(PLVStartup::CommandLine()),
             QStringLiteral("\nungültiger connect Mode: 0\nParameter Plenvo-Datei fehlt."
                            "\nParameter Velbrin-Datei fehlt."));
}

// The country counts for English alone: United States gives USA, while the United Kingdom and
// Ireland share EN. German from Austria takes the DE files.
void TestPLVStartup::dictionaryByLocale_data()
{
    // Language and country travel as int, which Qt Test can store and fetch without a type
    // declaration, and dictionaryFor() is called with these numbers.
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("user");

    QTest::newRow("German, Austria") << int(QLocale::German) << int(QLocale::Austria)
                                     << "../Dictionaries/tzm_DE" << "/u/plv_userDict_DE.txt";
    QTest::newRow("Spanish") << int(QLocale::Spanish) << int(QLocale::Spain)
                             << "../Dictionaries/tzm_ES" << "/u/plv_userDict_ES.txt";
    QTest::newRow("English, United Kingdom")
        << int(QLocale::English) << int(QLocale::UnitedKingdom) << "../Dictionaries/tzm_EN"
        << "/u/plv_userDict_EN.txt";
    QTest::newRow("English, United States")
        << int(QLocale::English) << int(QLocale::UnitedStates) << "../Dictionaries/tzm_USA"
        << "/u/plv_userDict_USA.txt";
    QTest::newRow("English, Ireland") << int(QLocale::English) << int(QLocale::Ireland)
                                      << "../Dictionaries/tzm_EN" << "/u/plv_userDict_EN.txt";
    // Without a dictionary nothing is added to either path: the base stays the program folder
    // itself and the user dictionary path stays the bare folder /u.
    QTest::newRow("French has none") << int(QLocale::French) << int(QLocale::France) << ""
                                     << "/u";
}

void TestPLVStartup::dictionaryByLocale()
{
    QFETCH(int, language);
    QFETCH(int, country);
    QFETCH(QString, base);
    QFETCH(QString, user);

    const PLVStartup::Dictionary dictionary =
        PLVStartup::dictionaryFor(language, country, QStringLiteral("/u"));
    // cleanPath() resolves the "..", so with a program in /b/bin the German base becomes
    // /b/Dictionaries/tzm_DE. For French the empty base leaves "/b/bin/", which is cleaned to
    // "/b/bin".
    QCOMPARE(dictionary.basePath,
             QDir::cleanPath(QCoreApplication::applicationDirPath() + '/' + base));
    QCOMPARE(dictionary.userDictionaryPath, user);
}

// The result is the path with the spelling found on disk, not the one asked for, since a file
// system that tells case apart can open only the former.
void TestPLVStartup::dictionaryFilesAreFoundIgnoringCase()
{
    QTemporaryDir dir;
    // The file has a small .dic ending and is asked for as .DIC below. No .aff file is made, so
    // that the second question must give an empty string and not a path that does not exist.
    QFile(dir.filePath(QStringLiteral("tzm_DE.dic"))).open(QIODevice::WriteOnly);
    QCOMPARE(PLVStartup::existingFileIgnoringCase(dir.filePath(QStringLiteral("tzm_DE.DIC"))),
             dir.filePath(QStringLiteral("tzm_DE.dic")));
    QVERIFY(PLVStartup::existingFileIgnoringCase(dir.filePath(QStringLiteral("tzm_DE.AFF")))
                .isEmpty());
    // The build lays the German dictionary out beside the program folder.
    const QString base = PLVStartup::dictionaryFor(QLocale::German, QLocale::Germany, QString())
                             .basePath;
    // basePath carries no ending, so the two files of a dictionary are asked for by adding .DIC
    // and .AFF to it.
    QVERIFY(!PLVStartup::existingFileIgnoringCase(base + QStringLiteral(".DIC")).isEmpty());
    QVERIFY(!PLVStartup::existingFileIgnoringCase(base + QStringLiteral(".AFF")).isEmpty());
}

// A language the program speaks keeps its country, as de_AT shows, although Austria has no
// translation or dictionary name of its own in these tests. For other languages the country is
// dropped together with the language.
void TestPLVStartup::programLocale_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("locale");

    QTest::newRow("German, Austria") << int(QLocale::German) << int(QLocale::Austria) << "de_AT";
    QTest::newRow("English, United Kingdom")
        << int(QLocale::English) << int(QLocale::UnitedKingdom) << "en_GB";
    QTest::newRow("English, United States")
        << int(QLocale::English) << int(QLocale::UnitedStates) << "en_US";
    QTest::newRow("Spanish, Spain") << int(QLocale::Spanish) << int(QLocale::Spain) << "es_ES";
    // Languages the program does not speak get its own.
    QTest::newRow("C locale (C.UTF-8)") << int(QLocale::C) << int(QLocale::AnyCountry)
                                        << "de_DE";
    QTest::newRow("French") << int(QLocale::French) << int(QLocale::France) << "de_DE";
}

void TestPLVStartup::programLocale()
{
    QFETCH(int, language);
    QFETCH(int, country);
    QFETCH(QString, locale);
    // name() joins language and country with an underscore, so one comparison covers both.
    QCOMPARE(PLVStartup::programLocale(language, country).name(), locale);
}

// What a fresh system with the C.UTF-8 locale and no language setting gives: German dates in
// German sentences, German Qt texts and the German dictionary, without a warning.
void TestPLVStartup::bareSystemSpeaksGermanWithItsDictionary()
{
    // C and AnyCountry are written out as the values of a system where nobody has chosen a
    // language.
    PLVShellSettings::setLanguage(QLocale::C);
    PLVShellSettings::setCountry(QLocale::AnyCountry);
    // The default locale starts as C, in which the long date below would read in English. The
    // German text can thus only come from setUpLanguage().
    QLocale::setDefault(QLocale::c());
    // No window is made, so cleanup() has just the startup object to delete.
    m_startup = new PLVStartup(*qApp);
    m_startup->setUpLanguage();

    // The third of the four lines holds the day of opening. value(2) gives an empty string if
    // there are fewer lines, so a short result fails the comparison instead of reading past the
    // end.
    const QStringList lines = PLVUserDataFile::parse(PLVUserDataFile::contents(true), 4);
    QCOMPARE(lines.value(2), QDate::currentDate().toString(QStringLiteral("dd.MM.yy")));
    QCOMPARE(QLocale().toString(QDate(2026, 12, 17), QLocale::LongFormat),
             QStringLiteral("Donnerstag, 17. Dezember 2026"));
    // QPlatformTheme is a context of Qt itself, so this shows that Qt's own catalogue was loaded
    // beside the program's.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
             QStringLiteral("Abbrechen"));

    // The call that gives the warning also sets up g_spellChecker, so the pointer is looked at
    // after it.
    const QString warning = m_startup->spellCheckerWarning();
    const bool spellChecking = g_spellChecker != nullptr;
    // Both results are noted and the global checker is removed before they are compared: a failed
    // QCOMPARE leaves the function at once, and the checker would then stay for the tests that
    // follow.
    delete g_spellChecker;
    g_spellChecker = nullptr;
    QCOMPARE(warning, QString());
    QVERIFY(spellChecking);
}

// The two English catalogues have names of their own, plv_usa and plv_en; Spanish and German put
// the whole locale name behind plv_.
void TestPLVStartup::programTranslationName_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("name");

    QTest::newRow("US English") << "en_US" << "plv_usa";
    QTest::newRow("British English") << "en_GB" << "plv_en";
    QTest::newRow("Spanish") << "es_ES" << "plv_es_ES";
    QTest::newRow("German") << "de_DE" << "plv_de_DE";
}

void TestPLVStartup::programTranslationName()
{
    QFETCH(QString, locale);
    QFETCH(QString, name);
    QCOMPARE(PLVStartup::programTranslationName(QLocale(locale)), name);
}

// "Colour" and "Color" are what tells the two English catalogues apart; title and menu read the
// same in both. The last column comes from Qt's catalogue.
void TestPLVStartup::translatorsLoadEachLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("fileMenu");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("qtCancel");

    QTest::newRow("German") << "de_DE" << "Neues Plenvo-Projekt" << "Datei" << "Farbe"
                            << "Abbrechen";
    QTest::newRow("English") << "en_GB" << "New Plenvo project" << "File" << "Colour"
                             << "Cancel";
    QTest::newRow("US English") << "en_US" << "New Plenvo project" << "File" << "Color"
                                << "Cancel";
    QTest::newRow("Spanish") << "es_ES" << "Proyecto Plenvo nuevo" << "Archivo" << "Color"
                             << "Cancelar";
}

void TestPLVStartup::translatorsLoadEachLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, title);
    QFETCH(QString, fileMenu);
    QFETCH(QString, colour);
    QFETCH(QString, qtCancel);

    m_startup = new PLVStartup(*qApp);
    // The translators have to be in place before the window is made, because its title and menus
    // are checked without a later change of language.
    m_startup->installTranslators(QLocale(locale));
    // The German text is the key of the look-up, so an untranslated text comes back as "Farbe" and
    // fails in the English and Spanish rows.
    QCOMPARE(QCoreApplication::translate("PLVProject", "Farbe"), colour);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancel);

    m_startup->createMainWindow();
    // The title is that of a new project, which the window has as soon as it is created.
    QCOMPARE(m_startup->mainWindow()->windowTitle(), title);
    QCOMPARE(m_startup->mainWindow()->form().menuFile->title(), fileMenu);
}

// The source text is the look-up key together with its context and must match the program's text
// character by character. Two dialogs have the sentence about addresses under different contexts,
// so the rows alternate between them.
void TestPLVStartup::countsReadInSingularAndPlural_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("three");

    const QString added = QStringLiteral("%n Adressen wurden der Firmenliste hinzugefügt.");
    QTest::newRow("German, addresses") << "de_DE" << "PLVCompanyImportDBDialog" << added
        << "1 Adresse wurde der Firmenliste hinzugefügt."
        << "3 Adressen wurden der Firmenliste hinzugefügt.";
    QTest::newRow("English, addresses") << "en_GB" << "PLVCompanyImportFieldAssignDialog" << added
        << "1 address was added to the company list."
        << "3 addresses were added to the company list.";
    QTest::newRow("US English, addresses") << "en_US" << "PLVCompanyImportDBDialog" << added
        << "1 address was added to the company list."
        << "3 addresses were added to the company list.";
    QTest::newRow("Spanish, addresses") << "es_ES" << "PLVCompanyImportFieldAssignDialog" << added
        << "Se añadió 1 dirección a la lista de empresas."
        << "Se añadieron 3 direcciones a la lista de empresas.";

    const QString shortened = QStringLiteral(
        "Für %n Adressfelder wurden Texte gekürzt, da sie für die Firmenliste zu lang waren.");
    QTest::newRow("German, shortened fields") << "de_DE" << "PLVCompanyImportFieldAssignDialog"
        << shortened << "Für 1 Adressfeld wurde der Text gekürzt, da er für die Firmenliste zu lang war."
        << "Für 3 Adressfelder wurden Texte gekürzt, da sie für die Firmenliste zu lang waren.";
    QTest::newRow("Spanish, shortened fields") << "es_ES" << "PLVCompanyImportFieldAssignDialog"
        << shortened
        << "Se acortó el texto de 1 campo de dirección porque era demasiado largo para la lista "
           "de empresas."
        << "Se acortaron los textos de 3 campos de dirección porque eran demasiado largos para la "
           "lista de empresas.";
    // This key holds both verbs, "ist" and "sind"; the singular form keeps the first and the
    // plural form the second.
    const QString failed = QStringLiteral(
        "Es ist sind Fehler aufgetreten.\nDie Größe von %n bestehenden Fotos konnte nicht "
        "geändert werden.");
    QTest::newRow("German, photos not resized") << "de_DE" << "PLVSettingsImageSizeDialog"
        << failed
        << "Es ist ein Fehler aufgetreten.\nDie Größe von 1 bestehenden Foto konnte nicht "
           "geändert werden."
        << "Es sind Fehler aufgetreten.\nDie Größe von 3 bestehenden Fotos konnte nicht "
           "geändert werden.";
    QTest::newRow("English, photos not resized") << "en_GB" << "PLVSettingsImageSizeDialog"
        << failed << "An error has occurred.\nThe size of 1 existing photo could not be changed."
        << "Errors have occurred.\nThe size of 3 existing photos could not be changed.";
}

// A count of one reads in the singular, in each of the four languages (German through its own
// catalogue of count forms).
void TestPLVStartup::countsReadInSingularAndPlural()
{
    QFETCH(QString, locale);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, one);
    QFETCH(QString, three);

    m_startup = new PLVStartup(*qApp);
    m_startup->installTranslators(QLocale(locale));
    // translate() takes plain char pointers and reads the source as UTF-8, which matters for the
    // umlauts in the keys. Both byte arrays are kept as variables because the two calls share
    // them.
    const QByteArray contextName = context.toLatin1();
    const QByteArray sourceText = source.toUtf8();
    // The last argument is the count: it replaces %n and picks the form. Without a matching entry
    // Qt would still put in the number but keep the plural of the key, giving "1 Adressen wurden",
    // and the comparison would fail.
    QCOMPARE(QCoreApplication::translate(contextName, sourceText, nullptr, 1), one);
    QCOMPARE(QCoreApplication::translate(contextName, sourceText, nullptr, 3), three);
}

void TestPLVStartup::oneWordForOneThingInEveryWindow_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("term");     // as every text of the thing has it, case ignored
    QTest::addColumn<QStringList>("texts"); // "context|source"

    // Where the room, its room-book number, the extended deadlines and the correction
    // instruction are named: the list's columns and suggestion lists, the defect editor, the
    // filter dialog, the printed lists and the import's choice of defects.
    const QStringList room = {"PLVProject|Raum", "PLVDefectEditorClass|Raumname",
                              "PLVFilterDialogClass|Nach Raum", "PLVFilterDialog|Nach Raum\n",
                              "QObject|Raum: ", "PLVDataImportDefectAssignDialog|\nRaumname: "};
    const QStringList roomBook = {
        "PLVProject|Raumbuch-Nr.", "PLVDefectEditorClass|Raumbuch-Nr.",
        "PLVFilterDialogClass|Nach Raumbuch-Nr.", "PLVFilterDialog|Nach Raumbuch-Nr.\n",
        "QObject|Raumbuch-Nr: ", "PLVDataImportDefectAssignDialog|\nRaumbuch-Nr.: "};
    const QStringList extended = {
        "PLVProject|1. Nachfrist", "PLVProject|2. Nachfrist", "PLVDefectEditorClass|1. Nachfrist",
        "PLVDefectEditorClass|2. Nachfrist", "QObject|1. Nachfrist: ", "QObject|2. Nachfrist: ",
        "PLVDataImportDefectAssignDialog|\n1.Nachfrist: ",
        "PLVDataImportDefectAssignDialog|\n2.Nachfrist: "};
    const QStringList instruction = {
        "PLVProject|Beseitigungsanweisung", "PLVDefectEditorClass|Beseitigungsanweisung",
        "QObject|Beseitigungsanweisung: ",
        "PLVDataImportDefectAssignDialog|\nBeseitigungsanweisung:\n"};
    // British and US English share the terms, so four groups of texts in two locales give eight
    // rows; Spanish adds four with words of its own. The locale in the row name keeps the names
    // distinct.
    for (const char* locale : {"en_GB", "en_US"}) {
        QTest::addRow("%s: room", locale) << locale << "room" << room;
        QTest::addRow("%s: room schedule", locale) << locale << "room schedule" << roomBook;
        QTest::addRow("%s: extended deadline", locale) << locale << "extended deadline"
                                                        << extended;
        QTest::addRow("%s: rectification", locale) << locale << "rectification instruction"
                                                    << instruction;
    }
    QTest::newRow("es_ES: room") << "es_ES" << "sala" << room;
    QTest::newRow("es_ES: room schedule") << "es_ES" << "libro de salas" << roomBook;
    QTest::newRow("es_ES: extended deadline") << "es_ES" << "prórroga" << extended;
    QTest::newRow("es_ES: rectification") << "es_ES" << "instrucción de subsanación"
                                           << instruction;
}

// The same thing has the same name in every window of a language ("Sala", not "estancia" in
// one window and "local" in another).
void TestPLVStartup::oneWordForOneThingInEveryWindow()
{
    // A row covers one term in one language, and the texts are the places where that term appears.
    QFETCH(QString, locale);
    QFETCH(QString, term);
    QFETCH(QStringList, texts);

    m_startup = new PLVStartup(*qApp);
    m_startup->installTranslators(QLocale(locale));
    // Mismatches are collected and reported together, so that one run names each window that uses
    // another word.
    QStringList others;
    for (const QString& text : qAsConst(texts)) {
        // Splits at the first bar only: "PLVProject|Raum" gives the context PLVProject and the
        // source Raum. The second section() runs to the end of the string, so a further bar would
        // stay part of the source.
        const QByteArray context = text.section(QLatin1Char('|'), 0, 0).toLatin1();
        const QByteArray source = text.section(QLatin1Char('|'), 1).toUtf8();
        // A text without a translation comes back in German. "Raum" does not contain "room", so a
        // missing entry lands in the list as well.
        const QString translated = QCoreApplication::translate(context, source);
        if (!translated.contains(term, Qt::CaseInsensitive))
            others << text + QStringLiteral(" -> ") + translated;
    }
    QVERIFY2(others.isEmpty(), qPrintable(others.join(QLatin1Char('\n'))));
}

// Variant 0 stands for no notice, 1 and 2 for two wordings. On version 10 the build decides: 1607
// gives 1 and 1703 gives 2. An unknown build, -1, counts as older.
void TestPLVStartup::highDpiNotice_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("build");
    QTest::addColumn<int>("variant");

    QTest::newRow("Windows 8") << 8 << 0 << 1;
    QTest::newRow("Windows 10 before 1703") << 10 << 1607 << 1;
    QTest::newRow("Windows 10 from 1703") << 10 << 1703 << 2;
    QTest::newRow("Windows 10 without build") << 10 << -1 << 1;
    QTest::newRow("newer systems") << 11 << 22000 << 0;
}

void TestPLVStartup::highDpiNotice()
{
    QFETCH(int, major);
    QFETCH(int, build);
    QFETCH(int, variant);

    QCOMPARE(PLVStartup::highDpiNoticeVariant(major, build), variant);
    // Variant 0 has no text, so that row checks the first wording once more instead of asking for
    // one that does not exist.
    const QString text = PLVStartup::highDpiNoticeText(1.5, variant == 2 ? 2 : 1);
    // The factor 1.5 must appear as a whole percentage, 150%.
    QVERIFY(text.startsWith(QStringLiteral("Sie verwenden eine Bildschirm-Skalierung von 150%.")));
    QVERIFY(text.endsWith(QStringLiteral("erneut.\n\n")));
    // The number of line breaks tells the two wordings apart: the second has one fewer than the
    // first.
    QCOMPARE(text.count('\n'), variant == 2 ? 13 : 14);
}

void TestPLVStartup::proxyStyleMakesSmallIcons22Pixels()
{
    // This changes the application object of the whole test process. The organisation and
    // application names also decide which store a plain QSettings() uses, so a change to them
    // would cut the program off from the settings its users already have.
    PLVStartup::setUpApplication(*qApp);
    QCOMPARE(QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize), 22);
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Zorvane - Software"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Zorvane Plenvo"));
    // The factor depends on the screen the test runs on, so only its sign can be checked.
    QVERIFY(g_screenScaleFactor > 0.0);
}

void TestPLVStartup::restartStartsTheSameProgramWithTheSameArguments()
{
    m_startup = new PLVStartup(*qApp);
    QString program;
    QStringList arguments;
    int starts = 0;
    // Takes the place of the real process start and notes what would have been started. The lambda
    // holds references to locals of this function, so it may be called only while the function
    // runs, though m_startup keeps it until cleanup().
    m_startup->setDetachedStarter([&](const QString& p, const QStringList& a) {
        program = p;
        arguments = a;
        ++starts;
        return true;
    });
    // The exit is asked for from inside the running loop, so the code takes the same way as in the
    // program: through exec() and then on to restartIfRequested().
    QTimer::singleShot(0, PLVTestScope::current(),
                       []() { QCoreApplication::exit(PLVMainWindow::RestartExitCode); });
    const int result = qApp->exec();
    // Compared with the bare number and not with the constant, so that a changed constant is
    // noticed here.
    QCOMPARE(result, 1000);
    m_startup->restartIfRequested(result);

    // arguments() begins with the program. takeFirst() in the second check removes it, and what
    // remains is the list for the third; the two checks cannot change places.
    QStringList expected = QCoreApplication::arguments();
    QCOMPARE(starts, 1);
    QCOMPARE(program, expected.takeFirst());
    QCOMPARE(arguments, expected);
}

void TestPLVStartup::noRestartForOtherExitCodes()
{
    m_startup = new PLVStartup(*qApp);
    int starts = 0;
    m_startup->setDetachedStarter([&](const QString&, const QStringList&) {
        ++starts;
        return true;
    });
    // The codes are passed in directly, as no event loop is needed to show that they start
    // nothing.
    m_startup->restartIfRequested(0);
    m_startup->restartIfRequested(1);
    QCOMPARE(starts, 0);
}

void TestPLVStartup::restartThatCannotStartIsReportedAndForgetsTheProject()
{
    startupWithWindow();
    QTemporaryDir dir;
    // The folder "weg" is not created, so the start fails for real and startDetached() returns
    // false.
    const QString missing = dir.filePath(QStringLiteral("weg/plenvo"));
    m_startup->setDetachedStarter([missing](const QString&, const QStringList& arguments) {
        return QProcess::startDetached(missing, arguments);
    });
    // Stands for the name that a change of language notes before the restart. Left in place it
    // would decide what the user's next start opens.
    PLVShellSettings::setReopenFilename(QStringLiteral("/p/Haus.plp"));
    PLVMessageBoxAnswerer answerer;
    m_startup->restartIfRequested(PLVMainWindow::RestartExitCode);

    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().at(0).title, QStringLiteral("Fehler"));
    QCOMPARE(answerer.boxes().at(0).text,
             QStringLiteral("Das Programm konnte nicht neu gestartet werden.\nBitte starten Sie "
                            "es erneut."));
    // The next start opens what its own command line names.
    QVERIFY(!PLVShellSettings::hasReopenFilename());
}

void TestPLVStartup::emptyReopenNameKeepsTheNewProjectAndIsRemoved()
{
    startupWithWindow();
    // An empty name is not the same as no name: it says that a restart took place while the
    // project had no file.
    PLVShellSettings::setReopenFilename(QString());
    PLVMessageBoxAnswerer answerer;
    // The path on the command line does not exist, and trying to open it would bring up an error
    // box. No box therefore shows that the command line was passed over.
    QVERIFY(m_startup->openStartProject({"plenvo", "/nowhere/ignored.plp"}));
    QCOMPARE(answerer.count(), 0);
    // The note is used up by the start that reads it, so a later start follows its own command
    // line again.
    QVERIFY(!PLVShellSettings::hasReopenFilename());
    QVERIFY(m_startup->mainWindow()->project()->isValid());
    QVERIFY(m_startup->mainWindow()->project()->isNewProject());
}

// An empty answer means that no button is queued. The first two rows stop at the file itself; the
// last two reach the question about a damaged database, and even opening it anyway ends without a
// project.
void TestPLVStartup::refusedStartOpenLeavesNoProject_data()
{
    QTest::addColumn<QString>("file");     // missing, text
    QTest::addColumn<QString>("answer");   // to the damaged-file question
    QTest::addColumn<QString>("title");    // of the first box

    QTest::newRow("file missing") << "missing" << "" << "Dateifehler";
    QTest::newRow("folder named like a project") << "folder" << "" << "Dateifehler";
    QTest::newRow("no project file, cancelled")
        << "text" << "Abbrechen" << "Beschädigte Datenbank-Datei";
    QTest::newRow("no project file, opened anyway")
        << "text" << "Beschädigte Datei öffnen" << "Beschädigte Datenbank-Datei";
}

// After a start whose project cannot be opened the window has no project, says so, and offers
// no command that needs one; New makes a real project again.
void TestPLVStartup::refusedStartOpenLeavesNoProject()
{
    QFETCH(QString, file);
    QFETCH(QString, answer);
    QFETCH(QString, title);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Haus.plp"));
    // One path in three states: a text file with a project's name, a folder with that name, or
    // nothing at all for "missing".
    if (file == QLatin1String("text")) {
        QFile text(path);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("Mängelliste Haus Ahornweg\n");
    } else if (file == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    }
    startupWithWindow();
    PLVMainWindow* window = m_startup->mainWindow();
    const Ui::PLVMainWindowClass& ui = window->form();

    PLVMessageBoxAnswerer answerer;
    if (!answer.isEmpty())
        answerer.enqueueButtonText(answer);
    // True although the project was refused: the program goes on with an empty window and does not
    // end.
    QVERIFY(m_startup->openStartProject({"plenvo", path}));
    // value(0) gives a default box when none was shown, so a missing message fails the comparison
    // instead of reading past the list.
    QCOMPARE(answerer.boxes().value(0).title, title);
    QVERIFY(!window->project()->isValid());
    QCOMPARE(window->windowTitle(), QStringLiteral("Zorvane Plenvo"));
    QVERIFY(ui.lblProjectHeader->text().isEmpty());
    for (QAction* action : {ui.actionSaveFile, ui.actionFileSaveAs, ui.actionCompactDB})
        QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
    // The refused open must leave no file beside the project, such as a working copy. The list
    // holds files only, so the row with the folder expects it to be empty too.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             file == QLatin1String("text") ? QStringList{"Haus.plp"} : QStringList());

    // Saving and compacting have nothing to work on and say nothing.
    answerer.clear();
    // Having nothing to save counts as done and not as an error, so a caller that saves before
    // going on is not held up.
    QCOMPARE(window->saveProject(false, true), int(PLVMainWindow::ProjectDone));
    ui.actionCompactDB->trigger();
    QCOMPARE(answerer.count(), 0);

    QVERIFY(window->createProject());
    QCOMPARE(window->windowTitle(), QStringLiteral("Neues Plenvo-Projekt"));
    QVERIFY(ui.actionSaveFile->isEnabled() && ui.actionCompactDB->isEnabled());
    const QString saved = dir.filePath(QStringLiteral("Neu.plp"));
    // Saving shows that the new project is a working one and not just a changed title; 0 means
    // success.
    QCOMPARE(window->project()->save(saved), 0);
    QVERIFY(QFileInfo::exists(saved));
}

void TestPLVStartup::wrongConnectModeArgumentsAreReportedInOneBox()
{
    startupWithWindow();
    PLVMessageBoxAnswerer answerer;
    // Connect mode with nothing after it lacks the mode and both files, and the start still goes
    // on.
    QVERIFY(m_startup->openStartProject({"plenvo", "-connectmode"}));
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().first().title, QStringLiteral("Info"));
    // The introduction ends with two line breaks and each message starts with one, which leaves
    // two blank lines before the first message.
    QCOMPARE(answerer.boxes().first().text,
             QStringLiteral("Die vom Velbrin Programm übergebenen Parameter sind fehlerhaft:\n\n"
                            "\nungültiger connect Mode: 0\nParameter Plenvo-Datei fehlt."
                            "\nParameter Velbrin-Datei fehlt."));
    // The project made together with the window stays when the arguments are refused.
    QVERIFY(m_startup->mainWindow()->project()->isNewProject());
}

void TestPLVStartup::connectModeNewDoesNotReplaceAnExistingFileUnasked()
{
    startupWithWindow();
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("existing.plp"));
    const QString diary = dir.filePath(QStringLiteral("diary.vb2"));
    QFile file(project);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Known contents show afterwards whether the file was replaced, which its mere existence would
    // not.
    file.write("keep me");
    file.close();
    // The diary has to exist, or the start would stop at the check of the arguments and never
    // reach the question about the existing file.
    QFile(diary).open(QIODevice::WriteOnly);
    // Noted before the call: the same path afterwards means that the window still has the project
    // it started with and did not put a new one in its place.
    const QString workingCopy = m_startup->mainWindow()->project()->filepathWorkingCopy();

    // Answers the question whether to replace the file with No.
    PLVMessageBoxAnswerer answerer(QMessageBox::No);
    QVERIFY(m_startup->openStartProject(
        {"plenvo", "-connectmode", "101", "-file", project, "-velbrinfile", diary}));
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().first().title, QStringLiteral("Neues Projekt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("keep me"));
    QCOMPARE(m_startup->mainWindow()->project()->filepathWorkingCopy(), workingCopy);
}

// The diary program names a new project whose working copy and journal would not fit the
// folder: nothing is made there and nothing imported.
void TestPLVStartup::connectModeNewRefusesANameTooLongForTheFilesBesideIt()
{
    startupWithWindow();
    QTemporaryDir dir;
    // 240 letters and ".plp" make 244 characters, which the usual limit of 255 for a file name
    // still allows. With ".workingcopy" behind it the name has 256 and no longer fits, so the
    // length must be judged by the files beside the project and not by the project file alone.
    const QString project = dir.filePath(QString(240, QLatin1Char('a')) + QStringLiteral(".plp"));
    const QString diary = dir.filePath(QStringLiteral("diary.vb2"));
    QFile(diary).open(QIODevice::WriteOnly);

    PLVMessageBoxAnswerer answerer;
    QVERIFY(m_startup->openStartProject(
        {"plenvo", "-connectmode", "101", "-file", project, "-velbrinfile", diary}));
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.boxes().first().title, QStringLiteral("Dateifehler"));
    QVERIFY2(answerer.boxes().first().text.contains(QLatin1String("ist zu lang")),
             qPrintable(answerer.summary()));
    // Only the diary made above is there: no project, no working copy and no half-made file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"diary.vb2"});
    QVERIFY(m_startup->mainWindow()->project()->isNewProject());
    QVERIFY(m_startup->mainWindow()->recentFiles().isEmpty());
}

void TestPLVStartup::reopenAfterRestartOpensTheProjectInsteadOfTheCommandLine()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("reopen.plp"));
    {
        // The project lives in a block of its own, so that it is saved, closed and destroyed
        // before the window opens the same file.
        PLVProject project;
        QVERIFY(project.createProject());
        QCOMPARE(project.save(file), 0);
        QVERIFY(project.closeProject());
    }
    startupWithWindow();
    PLVShellSettings::setReopenFilename(file);
    // The command line names a file that was never made. Had it been used, the project's path
    // could not be the one checked next.
    QVERIFY(m_startup->openStartProject({"plenvo", dir.filePath(QStringLiteral("other.plp"))}));
    QCOMPARE(m_startup->mainWindow()->project()->filepath(), file);
    QVERIFY(!PLVShellSettings::hasReopenFilename());
}

void TestPLVStartup::languageRestartReopensOnlyTheProjectOpenAtTheRestart_data()
{
    QTest::addColumn<QString>("atRestart"); // commandLine, saved, new

    QTest::newRow("the command line's project") << "commandLine";
    QTest::newRow("a project saved under another name") << "saved";
    QTest::newRow("a new project never saved") << "new";
}

// Started with a project on the command line, the user works in another project and restarts
// after a language change: the restarted program, given the same command line, opens the project
// of the moment of the restart, or none when it had no file.
void TestPLVStartup::languageRestartReopensOnlyTheProjectOpenAtTheRestart()
{
    // Both starts get the same command line, as a real restart passes the arguments on; what
    // differs between the rows is the project open at the moment of the restart.
    QFETCH(QString, atRestart);
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("Erster.plp"));
    const QString other = dir.filePath(QStringLiteral("Zweiter.plp"));
    for (const QString& file : {first, other}) {
        PLVProject project;
        QVERIFY(project.createProject());
        QCOMPARE(project.save(file), 0);
        QVERIFY(project.closeProject());
    }
    // init() has emptied the settings, so German is set here to make the choice of English in the
    // dialog a real change.
    PLVShellSettings::setLanguage(QLocale::German);
    PLVShellSettings::setCountry(QLocale::Germany);
    const QStringList commandLine{QStringLiteral("plenvo"), first};

    PLVMessageBoxAnswerer answerer(QMessageBox::No);
    startupWithWindow();
    QVERIFY(m_startup->openStartProject(commandLine));
    PLVMainWindow* window = m_startup->mainWindow();
    QCOMPARE(window->project()->filepath(), first);
    // For "commandLine" nothing is done, and the first project stays open.
    if (atRestart == QLatin1String("saved"))
        QCOMPARE(window->openProject(other, false, true), int(PLVMainWindow::ProjectDone));
    else if (atRestart == QLatin1String("new"))
        QVERIFY(window->createProject());

    // The code is compared at once: 7 would mean that the dialog closed no project and the rest of
    // the test had nothing to show.
    const int result = restartInEnglish(window, answerer);
    QCOMPARE(result, int(PLVMainWindow::RestartExitCode));
    int starts = 0;
    // Counts the start and reports success. Success matters, because a failed start makes
    // restartIfRequested() forget the reopen name that the second half depends on.
    m_startup->setDetachedStarter([&starts](const QString&, const QStringList&) {
        ++starts;
        return true;
    });
    m_startup->restartIfRequested(result);
    QCOMPARE(starts, 1);

    // The restarted program, with the first start's arguments.
    delete m_startup;
    m_startup = nullptr;
    // The old object had to go first, as startupWithWindow() overwrites the pointer. The settings
    // are not cleared in between; they are the only link between the two starts.
    startupWithWindow();
    QVERIFY(m_startup->openStartProject(commandLine));
    PLVProject* reopened = m_startup->mainWindow()->project();
    QVERIFY(reopened->isValid());
    // In the row "new" the restarted program has a new project too, although its command line
    // names an existing file.
    if (atRestart == QLatin1String("new"))
        QVERIFY2(reopened->isNewProject(), qPrintable(reopened->filepath()));
    else
        QCOMPARE(reopened->filepath(), atRestart == QLatin1String("saved") ? other : first);
    QVERIFY(!PLVShellSettings::hasReopenFilename());
}

void TestPLVStartup::nextStartHasTheWindowSizeOfTheEnd_data()
{
    QTest::addColumn<bool>("restart");

    QTest::newRow("window closed") << false;
    QTest::newRow("restart after a change of language") << true;
}

void TestPLVStartup::nextStartHasTheWindowSizeOfTheEnd()
{
    QFETCH(bool, restart);
    PLVShellSettings::setLanguage(QLocale::German);
    PLVShellSettings::setCountry(QLocale::Germany);
    // Has to differ from the size of a first start, which is checked before resizing; otherwise
    // the test would pass without anything having been remembered.
    const QSize size(1600, 1000);

    PLVMessageBoxAnswerer answerer(QMessageBox::No);
    PLVMainWindow* window = startupWithWindow()->mainWindow();
    QVERIFY(window->size() != size);
    window->resize(size);
    // A window system may carry out a resize later, so the size is waited for. Ending before that
    // could store the old size.
    QTRY_COMPARE(window->size(), size);
    // The program can end in two ways, by a change of language or by closing the window, and the
    // size must survive both.
    if (restart)
        QCOMPARE(restartInEnglish(window, answerer), int(PLVMainWindow::RestartExitCode));
    else
        QVERIFY(window->close());
    delete m_startup;
    m_startup = nullptr;

    window = startupWithWindow()->mainWindow();
    QTRY_COMPARE(window->size(), size);
}

namespace {
// A Qt message handler is a plain function and cannot carry data of its own, so the texts are
// gathered in this global. It is emptied before the handler is installed.
QStringList g_paintWarnings;
// Keeps only QPainter messages. Others are not passed on, so they do not appear in the test's
// output while this handler is installed.
void collectPaintWarnings(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (text.startsWith(QLatin1String("QPainter::")))
        g_paintWarnings << text;
}
}

// What a user does on a first day, from the start with a project on the command line: the
// defects in both formats with a row selected, the plan, the photo list, the print preview. No
// picture is painted that has nothing to paint on (Qt: "Paint device returned engine == 0").
void TestPLVStartup::workingSessionPaintsNoEmptyPicture()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Tag.plp"));
    const QString picture = dir.filePath(QStringLiteral("bild.jpg"));
    QVERIFY(PLVTestPictures::writeFile(
        picture, PLVTestPictures::jpeg(PLVTestPictures::quarters(QSize(800, 600)))));
    // The loop below overwrites this for each defect, so it ends as the id of the second one,
    // "Fleck mit Foto". The marker, the photo and the photo dialog all use it.
    int withPhoto = -1;
    {
        PLVProject project;
        QVERIFY(project.createProject());
        const int planId = project.storePlanFromFile(picture, 800, false, 0);
        QVERIFY(planId > 0);
        const int planRow = project.appendPlanInfo(planId, QStringLiteral("EG"), QString(),
                                                   QDate(2026, 1, 5));
        // The new row has its id before submitChanges() is called, and the defects below refer to
        // it.
        const int planInfoId = project.planInfoModel()->value(planRow, "id").toInt();
        QVERIFY(project.planInfoModel()->submitChanges(true));
        PLVSqlTableModel* defects = project.defectModel();
        // One defect without a photo and one with, so that the photo count is painted in both
        // cases; an empty count is where a picture of no size could arise.
        for (const char* description : {"Riss ohne Foto", "Fleck mit Foto"}) {
            const int row = project.appendDefect();
            defects->setValue(row, "description", QString::fromUtf8(description));
            defects->setValue(row, "plan_info_id", planInfoId);
            defects->setValue(row, "plan_id", planId);
            withPhoto = defects->value(row, "id").toInt();
        }
        QVERIFY(defects->submitChanges(true));
        QVERIFY(project.appendMarker(1, 100.0, 100.0, 0.1, 0.0, "#ffff00", "#000000", 9.0, 0.0,
                                     0.0, planInfoId, withPhoto) >= 0);
        QVERIFY(project.markerModel()->submitChanges(true));
        const int imageId = project.createImageFromFile(picture);
        QVERIFY(imageId > 0);
        QVERIFY(project.appendPhotoInfo(withPhoto, QDate(2026, 1, 6), "Fleck", QString(), imageId,
                                        0) >= 0);
        QVERIFY(project.photoInfoModel()->submitChanges(true));
        // The count shown in the table is a field of the defect, and it is set here to match the
        // one photo added.
        defects->setValueById(withPhoto, "image_cnt", 1);
        QVERIFY(defects->submitChanges(true));
        QCOMPARE(project.save(file), 0);
        QVERIFY(project.closeProject());
    }

    g_paintWarnings.clear();
    // Installed before the window is made, so that its first painting is covered as well.
    const QtMessageHandler previous = qInstallMessageHandler(collectPaintWarnings);
    PLVMessageBoxAnswerer answerer(QMessageBox::Cancel);
    startupWithWindow();
    PLVMainWindow* window = m_startup->mainWindow();
    window->resize(1200, 700);
    QVERIFY(m_startup->openStartProject({QStringLiteral("plenvo"), file}));
    QCOMPARE(window->project()->filepath(), file);
    PLVTableView* table = window->form().tvDefects;
    PLVSqlTableModel* defects = window->project()->defectModel();
    // Each row selected in each format: the plan shows, the photo count paints its cell.
    for (int format = 0; format < 2; ++format) {
        for (int row = 0; row < defects->rowCount(); ++row) {
            table->selectRow(row);
            // repaint() paints at once, where update() would only ask for it and several requests
            // could be merged into one. Each selected row is thus really drawn.
            table->viewport()->repaint();
            window->repaint();
            QApplication::processEvents();
        }
        QTest::mouseClick(window->form().pbDefectTableDisplayFormat, Qt::LeftButton);
        QApplication::processEvents();
    }
    // The photo list and the print preview (or the filter dialog it may need), each painted and
    // closed again; the preview's chooser takes the compact list.
    QStringList shown;
    // The dialogs below block this function until they are closed, so a timer has to find and
    // close them from within their event loops.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&shown]() {
        QWidget* modal = QApplication::activeModalWidget();
        // Between two dialogs the modal widget is null, so its property is read only after
        // plvModalReady() has accepted it.
        if (!plvModalReady(modal) || modal->property("plvSeen").toBool())
            return;
        // The timer ticks every 50 ms but a dialog closes only after 100, so the same dialog is
        // met again. The mark keeps it from being noted and closed twice.
        modal->setProperty("plvSeen", true);
        shown << QString::fromLatin1(modal->metaObject()->className());
        // Clicked from the event loop: the preview runs a loop of its own, and this timer does
        // not fire while its own slot runs.
        if (auto* compact = modal->findChild<QPushButton*>("pbPrintModeShort")) {
            QTimer::singleShot(0, compact, &QPushButton::click);
            return;
        }
        modal->repaint();
        // With the dialog as context the call is dropped if it has gone by then. The delay lets it
        // handle its pending painting first.
        QTimer::singleShot(100, modal, &QWidget::close);
    });
    closer.start(50);
    {
        // The block destroys the dialog before the print preview is opened.
        PLVPhotoInfoDialog photos(window->project(), withPhoto, window);
        photos.exec();
    }
    window->form().actionPrintPreview->trigger();
    closer.stop();
    QApplication::processEvents();
    // The former handler is put back before the results are checked, so that a failure is reported
    // in the normal way.
    qInstallMessageHandler(previous);
    // The photo list, the chooser and the preview make three. Without this check a dialog that
    // never opened would count as one that painted without a warning.
    QVERIFY2(shown.size() >= 3, qPrintable(shown.join(' ')));
    QVERIFY2(g_paintWarnings.isEmpty(), qPrintable(g_paintWarnings.join('\n')));
}

void TestPLVStartup::realProgramOpensTheProjectNamedOnItsCommandLine_data()
{
    QTest::addColumn<bool>("languageSet");
    QTest::newRow("German chosen") << true;
    // Debian's default in a fresh container; the program then speaks German.
    QTest::newRow("C.UTF-8, no language chosen") << false;
}

// Starts the built program as a user would, with a project on its command line, in a program
// folder of its own (so that no update checker is started beside it).
void TestPLVStartup::realProgramOpensTheProjectNamedOnItsCommandLine()
{
    QFETCH(bool, languageSet);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Baustelle.plp"));
    {
        PLVProject project;
        QVERIFY(project.createProject());
        QCOMPARE(project.save(file), 0);
        QVERIFY(project.closeProject());
    }
    // The program looks for its dictionaries in "../Dictionaries" seen from its own folder, so the
    // temporary folder copies that layout: bin with Translations and Dictionaries beside it.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("bin")));
    const QString program = dir.filePath(QStringLiteral("bin/plenvo"));
    // A copy and not a link: on Linux Qt finds the program folder from the real path of the
    // running file, and a link would lead back to the build folder. The two data folders may be
    // links, as they are only read through their path.
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/plenvo"),
                        program));
    QVERIFY(QFile::link(QCoreApplication::applicationDirPath() + QStringLiteral("/../Translations"),
                        dir.filePath(QStringLiteral("Translations"))));
    QVERIFY(QFile::link(QCoreApplication::applicationDirPath() + QStringLiteral("/../Dictionaries"),
                        dir.filePath(QStringLiteral("Dictionaries"))));

    // In the other row the language stays unset, as init() left it, and the program has to decide
    // from the environment.
    if (languageSet) {
        PLVShellSettings::setLanguage(QLocale::German);
        PLVShellSettings::setCountry(QLocale::Germany);
    }
    // Settings are written to disk with a delay, and the new process reads them from there, so
    // they are written out now.
    QSettings().sync();
    const QString userDictionary =
        QStandardPaths::writableLocation(QStandardPaths::DataLocation)
        + QStringLiteral("/Dictionaries/plv_userDict_DE.txt");
    // Removed first, so that finding the file later shows that this run of the program made it.
    QFile::remove(userDictionary);

    QProcess plenvo;
    plenvo.setProcessChannelMode(QProcess::ForwardedChannels);
    if (!languageSet) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // These variables take precedence over LANG, so with one of them set the value below would
        // have no effect on its part of the locale.
        for (const char* name : {"LC_ALL", "LC_TIME", "LC_MESSAGES", "LANGUAGE"})
            environment.remove(QLatin1String(name));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        plenvo.setProcessEnvironment(environment);
    }
    // From here on the program can be watched only from outside, through its files, its settings
    // and the state of the process.
    plenvo.start(program, {file});
    QVERIFY(plenvo.waitForStarted());
    // The working copy and the .udf file appear beside the project when it is opened. The waits
    // have long limits because a program start can be slow on a loaded machine.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(file + QStringLiteral(".workingcopy")), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(file + QStringLiteral(".udf")), 30000);
    // The recent-file list is written once the project is open.
    auto recentFiles = []() {
        // A new object with sync() on each call reads what the other process has written since;
        // values held in memory would not show it.
        QSettings settings;
        settings.sync();
        return settings.value(QStringLiteral("MainWindow/RecentFileList")).toStringList();
    };
    QTRY_COMPARE_WITH_TIMEOUT(recentFiles(), QStringList{file}, 30000);
    // Having opened the project is not enough: the program must still be running and not have
    // ended after writing its files.
    QCOMPARE(plenvo.state(), QProcess::Running);
    // The date of opening in German, and spell checking with the German dictionary.
    QStringList lines;
    QVERIFY(PLVUserDataFile::read(file + QStringLiteral(".udf"), 4, &lines));
    QCOMPARE(lines.value(2), QDate::currentDate().toString(QStringLiteral("dd.MM.yy")));
    QVERIFY(QFileInfo::exists(userDictionary));
    // Asks the program to end with SIGTERM. Should it not do so within ten seconds it is killed,
    // so that no process outlives the test and its temporary folder.
    plenvo.terminate();
    if (!plenvo.waitForFinished(10000)) {
        plenvo.kill();
        plenvo.waitForFinished(5000);
    }
    // Read after the program has ended, with a sync() first, so that the value comes from the
    // store it left behind.
    QSettings settings;
    settings.sync();
    QCOMPARE(settings.value(QStringLiteral("SpellCheckerDialogX")).toInt(), 200);
}

void TestPLVStartup::killedProgramLeavesNoHelperAndItsLeftoversGoAtTheNextStart()
{
    // Both processes get this folder as TMPDIR, so the second start finds what the first one left,
    // and leftovers of other programs on the machine play no part.
    QTemporaryDir temporary;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    const QString bin = QCoreApplication::applicationDirPath();

    // An instance killed in the middle of a print leaves its job's folder.
    QProcess printing;
    printing.setProcessEnvironment(environment);
    printing.start(bin + QStringLiteral("/plv_projectfile_helper"), {QStringLiteral("print")});
    QByteArray output;
    // Output can arrive in pieces, so it is gathered until a whole line is there. If nothing comes
    // for a minute, or the helper ends, the loop stops and the check below fails with what was
    // read.
    while (!output.contains('\n') && printing.waitForReadyRead(60000))
        output += printing.readAllStandardOutput();
    QVERIFY2(output.startsWith("printing "), output.constData());
    // "printing " has nine characters, so mid(9) leaves the path; "printing /t/a/job" and its line
    // break become "/t/a/job" after trimmed().
    const QString job = QString::fromLocal8Bit(output.mid(9)).trimmed();
    // SIGKILL cannot be caught, so the helper has no chance to tidy up after itself.
    QCOMPARE(::kill(pid_t(printing.processId()), SIGKILL), 0);
    QVERIFY(printing.waitForFinished(30000));
    // The leftover must really be there, or its absence later would prove nothing.
    QVERIFY(QFileInfo::exists(job));

    // The next start removes it, and starts the update checker.
    QProcess plenvo;
    plenvo.setProcessEnvironment(environment);
    plenvo.start(bin + QStringLiteral("/plenvo"), QStringList());
    QVERIFY(plenvo.waitForStarted(30000));
    // Noted while the program runs, because QProcess gives 0 as the id once the process has ended.
    const qint64 program = plenvo.processId();
    QTRY_VERIFY_WITH_TIMEOUT(!PLVTestProcesses::runningChildren(program, "vercheck").isEmpty(),
                             60000);
    // Asked for again after the wait, to have the ids themselves: when the parent has died they
    // can no longer be found as its children.
    const QList<qint64> checkers = PLVTestProcesses::runningChildren(program, "vercheck");
    // Should a checker outlive this test, it is ended with it.
    const PLVTestProcesses endCheckers(checkers);
    // Checked without waiting: the leftovers have to be gone by the time the checker runs. The
    // folder above the noted path must go as well, not just the path itself.
    QVERIFY(!QFileInfo::exists(QFileInfo(job).absolutePath()));

    // Killed, the program takes the checker with it.
    QCOMPARE(::kill(pid_t(program), SIGKILL), 0);
    QVERIFY(plenvo.waitForFinished(30000));
    // The checkers are no children of the test, so they cannot be waited for through QProcess;
    // their ids are polled until they have gone.
    for (const qint64 pid : checkers)
        QTRY_VERIFY_WITH_TIMEOUT(!PLVTestProcesses::isRunning(pid), 10000);
}

// Enters the class with the test runner. The .moc file has to be included below because a class
// with Q_OBJECT is declared in this .cpp and not in a header.
PLV_REGISTER_TEST(TestPLVStartup)
#include "TestPLVStartup.moc"
