/*
 * Takes the program from application setup through the event loop to an optional restart. run()
 * fixes the order: the organisation and application names are set before the settings are read
 * here, the language before the spell checker, and the main window before the start project and
 * the notices. Spell checker failures are only recorded during setup and reported once the project
 * is open. The window, the spell checker and the screen scale are also published through globals;
 * the destructor ends the update checker and clears the window's global.
 */
#include "PLVStartup.h"

#include "MyProxyStyle.h"
#include "PLVChildProcess.h"
#include "PLVCompanyImportSelectDialog.h"
#include "PLVFonts.h"
#include "PLVGlobals.h"
#include "PLVHelper.h"
#include "PLVMainWindow.h"
#include "PLVMasterDataDialog.h"
#include "PLVPdfConverter.h"
#include "PLVPrintJob.h"
#include "PLVProject.h"
#include "PLVShellSettings.h"
#include "PLVSpellChecker.h"
#include "PLVSpellCheckerDialog.h"
#include "PLVVelbrinDataImport.h"
#include "WinRegKey.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QIcon>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSpacerItem>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QTranslator>

#include <new>

namespace {
const QString kOrganisationDomain = QStringLiteral("zorvane.de");

// Resolves against the program's folder, not the working directory, and cleanPath folds the "..":
// from /opt/app/bin, "../Translations" becomes /opt/app/Translations. An empty argument gives the
// program folder itself.
QString programFolderPath(const QString& relative)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') + relative);
}

// A message box with a "don't show again" check box; returns whether it was ticked.
bool showNoticeWithCheckBox(QWidget* parent, const QString& title, const QString& iconPath,
                            const QString& text, int minimumWidth)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    if (!iconPath.isEmpty())
        box.setWindowIcon(QIcon(iconPath));
    // tr() is called on PLVStartup because a free function has no translation context of its own.
    auto* checkBox = new QCheckBox(PLVStartup::tr("Diese Meldung nicht mehr anzeigen"));
    box.setCheckBox(checkBox);
    // A message box sets its own size, so a wider one is forced from inside: an extra bottom row
    // with a spacer across all columns of its grid layout.
    if (minimumWidth > 0) {
        if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
            grid->addItem(new QSpacerItem(minimumWidth, 0, QSizePolicy::Minimum,
                                          QSizePolicy::Expanding),
                          grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();
    // The box owns the check box, so its state has to be read before the box leaves this scope.
    return checkBox->isChecked();
}
}

// A restart goes through this callable; the default starts a process that lives on after this one
// has ended.
PLVStartup::PLVStartup(QApplication& app)
    : m_app(app), m_startDetached([](const QString& program, const QStringList& arguments) {
          return QProcess::startDetached(program, arguments);
      })
{
}

PLVStartup::~PLVStartup()
{
    // The update checker started at start ends with the program.
    if (m_updateChecker && m_updateChecker->state() != QProcess::NotRunning) {
        // kill() does not wait; the call after it, limited to three seconds, gives the process
        // time to go before its object is deleted.
        m_updateChecker->kill();
        m_updateChecker->waitForFinished(3000);
    }
    m_updateChecker.reset();
    // The window itself is destroyed with the members, after this body. Clearing the global first
    // keeps code that runs during the destruction from reaching the window through it. A global
    // that points to another window is left alone.
    if (g_mainWindow == m_mainWindow.get())
        g_mainWindow = nullptr;
}

// Returns 0 without entering the event loop when the SQLite driver is absent or openStartProject
// returns false; otherwise the loop's exit code, which also decides about the restart.
int PLVStartup::run()
{
    setUpApplication(m_app);
    removeTemporaryLeftovers();
    installCompanyImport();
    PLVShellSettings::setShowFilterUncheckMsgOnce(true);
    setUpLanguage();
    // The company output format applies from the first list and print on, not only after the
    // master data dialog has been opened once.
    PLVHelper::loadCompanyOutputFormat();
    PLVSpellCheckerDialog::resetStoredPosition();

    if (!hasSqliteDriver()) {
        QMessageBox::critical(nullptr, tr("Fehler"),
                              tr("Ihre QT-Installation unterstützt SQLITE nicht. Bitte "
                                 "kontaktieren Sie den Softwarehersteller."));
        return 0;
    }

    PLVMainWindow* window = createMainWindow();
    window->setPlanViewGestures({Qt::PanGesture, Qt::PinchGesture});
    startUpdateChecker();
    showHighDpiNotice();
    if (!openStartProject(QCoreApplication::arguments()))
        return 0;
    QObject::connect(&m_app, &QGuiApplication::lastWindowClosed, &m_app,
                     &QCoreApplication::quit);
    showSpellCheckerWarning();
    showDataImportNotice();

    const int result = m_app.exec();
    restartIfRequested(result);
    return result;
}

void PLVStartup::setUpApplication(QApplication& app)
{
    app.setWindowIcon(QIcon(QStringLiteral(":/PLVDatabase/Plenvo.ico")));
    QApplication::setStyle(new MyProxyStyle);
    // 96 dpi counts as 100 %, so 144 dpi gives 1.5. Without a primary screen the factor keeps its
    // earlier value.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        g_screenScaleFactor = static_cast<float>(screen->logicalDotsPerInchX()) / 96.0;
    // QSettings and the user data folder both derive their location from these names, so changing
    // one hides what is stored under the old ones.
    QCoreApplication::setOrganizationName(QStringLiteral("Zorvane - Software"));
    QCoreApplication::setOrganizationDomain(kOrganisationDomain);
    QCoreApplication::setApplicationName(QStringLiteral("Zorvane Plenvo"));
    // Symbol fonts of plan texts and photo annotations that the system does not list.
    PLVFonts::registerApplicationFonts();
}

void PLVStartup::installCompanyImport()
{
    PLVMasterDataDialog::setCompanyImportRunner([](PLVProject* project, QWidget* parent) {
        PLVCompanyImportSelectDialog chooser(project, parent);
        chooser.exec();
    });
}

// ---- Language ----

QLocale PLVStartup::programLocale(int language, int country)
{
    // Three languages are accepted together with their stored country: German with Austria stays
    // de_AT. Any other number, French for example, gives German with Germany, whatever the stored
    // country.
    switch (language) {
    case QLocale::German:
    case QLocale::English:
    case QLocale::Spanish:
        return QLocale(static_cast<QLocale::Language>(language),
                       static_cast<QLocale::Country>(country));
    default:
        return QLocale(QLocale::German, QLocale::Germany);
    }
}

void PLVStartup::setUpLanguage()
{
    const QLocale locale = programLocale(PLVShellSettings::language(), PLVShellSettings::country());
    QLocale::setDefault(locale);
    // The translators come before the spell checker, whose setup may already show a translated
    // message.
    installTranslators(locale);
    setUpSpellChecker(locale);
}


QString PLVStartup::translationFolder()
{
    return programFolderPath(QStringLiteral("../Translations"));
}

// Maps en_US to plv_usa and en_GB to plv_en; other locales keep their name, so de_DE gives
// plv_de_DE. QTranslator::load shortens a name it cannot find at its underscores, so plv_de is
// tried as well.
QString PLVStartup::programTranslationName(const QLocale& locale)
{
    const QString name = locale.name();
    if (name == QLatin1String("en_US"))
        return QStringLiteral("plv_usa");
    if (name == QLatin1String("en_GB"))
        return QStringLiteral("plv_en");
    return QStringLiteral("plv_") + name;
}

void PLVStartup::installTranslators(const QLocale& locale)
{
    const QString folder = translationFolder();
    // Qt keeps only pointers to installed translators, so the members have to hold them as long as
    // texts are looked up.
    m_qtTranslator.reset(new QTranslator);
    if (m_qtTranslator->load(QStringLiteral("qt_") + locale.name(), folder))
        QCoreApplication::installTranslator(m_qtTranslator.get());
    m_qtBaseTranslator.reset(new QTranslator);
    if (m_qtBaseTranslator->load(QStringLiteral("qtBase_") + locale.name(), folder))
        QCoreApplication::installTranslator(m_qtBaseTranslator.get());
    // Qt asks the translator installed last first, so the program's own texts take precedence over
    // the two Qt ones. If its file cannot be loaded, lookups find nothing in it and the program's
    // German source texts appear.
    m_programTranslator.reset(new QTranslator);
    m_programTranslator->load(programTranslationName(locale), folder);
    QCoreApplication::installTranslator(m_programTranslator.get());
}

// ---- Spell checker ----

PLVStartup::Dictionary PLVStartup::dictionaryFor(int language, int country,
                                                 const QString& userFolder)
{
    // The country matters for English only: the United States take tzm_USA, every other English
    // locale tzm_EN. The base path carries no extension, since .DIC and .AFF are added to it
    // later; the user file names start with the slash that joins them to the folder.
    QString base;
    QString user;
    if (language == QLocale::German) {
        base = QStringLiteral("../Dictionaries/tzm_DE");
        user = QStringLiteral("/plv_userDict_DE.txt");
    } else if (language == QLocale::Spanish) {
        base = QStringLiteral("../Dictionaries/tzm_ES");
        user = QStringLiteral("/plv_userDict_ES.txt");
    } else if (language == QLocale::English && country == QLocale::UnitedStates) {
        base = QStringLiteral("../Dictionaries/tzm_USA");
        user = QStringLiteral("/plv_userDict_USA.txt");
    } else if (language == QLocale::English) {
        base = QStringLiteral("../Dictionaries/tzm_EN");
        user = QStringLiteral("/plv_userDict_EN.txt");
    }
    // Any other language points at the program folder itself, where no dictionary is found.
    return {programFolderPath(base), userFolder + user};
}

// Finds a file whose name differs only in case, such as tzm_DE.dic for tzm_DE.DIC on a
// case-sensitive file system. The folder is listed only when the exact path fails, and its own
// name has to match. An empty string means no match.
QString PLVStartup::existingFileIgnoringCase(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.absoluteFilePath();
    const QDir folder = info.absoluteDir();
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden);
    for (const QString& entry : entries) {
        if (entry.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    }
    return QString();
}

// The dictionary is the one of the language the program speaks, so it is always one it ships.
void PLVStartup::setUpSpellChecker(const QLocale& locale)
{
    QString userFolder = QStandardPaths::writableLocation(QStandardPaths::DataLocation);
    if (!userFolder.isNull()) {
        userFolder += QStringLiteral("/Dictionaries");
        if (!QDir(userFolder).exists() && !QDir().mkpath(userFolder))
            QMessageBox::critical(nullptr, tr("Fehler"),
                                  tr("Ordner %1 \nzum Speichern der Wörterbücher konnte nicht "
                                     "angelegt werden!")
                                      .arg(userFolder));
    }
    const Dictionary dictionary = dictionaryFor(locale.language(), locale.country(), userFolder);
    m_dictionaryBase = dictionary.basePath;
    // The flags are kept for spellCheckerWarning, which builds its text from them later. With
    // either file missing, no spell checker is created here.
    m_dicFound = !existingFileIgnoringCase(m_dictionaryBase + QStringLiteral(".DIC")).isEmpty();
    m_affFound = !existingFileIgnoringCase(m_dictionaryBase + QStringLiteral(".AFF")).isEmpty();
    if (!m_dicFound || !m_affFound)
        return;
    // nothrow turns a failed allocation of the object into a null pointer, which
    // spellCheckerWarning reports, instead of an exception that would end the start.
    g_spellChecker = new (std::nothrow) PLVSpellChecker(dictionary.userDictionaryPath);
    if (!g_spellChecker)
        return;
    m_dictionariesLoaded = g_spellChecker->loadDictionaries(m_dictionaryBase);
    g_spellChecker->setActive(PLVShellSettings::spellCheckerActive());
}

// The tests follow the order of setUpSpellChecker, so the first failure is the one named. Asking
// for g_spellChecker first would report a memory error for a missing dictionary, because no object
// is created in that case either. An empty text means no failure.
QString PLVStartup::spellCheckerWarning() const
{
    QString text;
    if (!m_dicFound)
        text = tr("Wörterbuch-Datei %1 existiert nicht.").arg(m_dictionaryBase + ".DIC");
    else if (!m_affFound)
        text = tr("Wörterbuch-Datei %1 existiert nicht.").arg(m_dictionaryBase + ".AFF");
    else if (!g_spellChecker)
        text = tr("Speicherfehler beim Anlegen des Moduls Rechtschreibprüfung. Bitte "
                  "kontaktieren Sie den Softwarehersteller.");
    else if (!m_dictionariesLoaded)
        text = tr("Fehler beim Initialisieren des Moduls Rechtschreibprüfung. Bitte "
                  "kontaktieren Sie den Softwarehersteller.");
    return text;
}

// Shown after the project has been opened, not at the moment of the failure.
void PLVStartup::showSpellCheckerWarning()
{
    const QString text = spellCheckerWarning();
    if (!text.isEmpty())
        QMessageBox::warning(nullptr, tr("Fehler"), text, QMessageBox::Ok);
}

// ---- Main window, update checker, notices ----

bool PLVStartup::hasSqliteDriver() const
{
    return QSqlDatabase::drivers().contains(QStringLiteral("QSQLITE"));
}

PLVMainWindow* PLVStartup::createMainWindow()
{
    m_mainWindow.reset(new PLVMainWindow(nullptr, Qt::WindowFlags()));
    // Set before init() so that code reached from there already finds the window through the
    // global.
    g_mainWindow = m_mainWindow.get();
    m_mainWindow->init();
    // restoreState() matches tool bars and docks by object name and needs them to exist, so it
    // comes after init(); restoring before show() avoids a visible jump. On a first start the
    // arrays are empty and both calls change nothing. The 0 has to equal the version given to
    // saveState().
    m_mainWindow->restoreGeometry(PLVShellSettings::mainWindowGeometry());
    m_mainWindow->restoreState(PLVShellSettings::mainWindowState(), 0);
    m_mainWindow->show();
    return m_mainWindow.get();
}

void PLVStartup::removeTemporaryLeftovers()
{
    PLVPdfConverter::removeLeftovers();
    PLVPrintJob::removeLeftovers();
}

void PLVStartup::startUpdateChecker()
{
    // Ends with the program also when the program is killed.
    m_updateChecker.reset(new PLVChildProcess);
    m_updateChecker->setProgram(programFolderPath(QStringLiteral("vercheck")));
    m_updateChecker->setArguments({QStringLiteral("-s"), QStringLiteral("-pv")});
    // start() does not wait for the process. If it cannot be started, the state returns to
    // NotRunning, which the destructor tests before it kills.
    m_updateChecker->start(QIODevice::ReadWrite);
}

int PLVStartup::highDpiNoticeVariant(int osMajorVersion, int windowsBuild)
{
    if (osMajorVersion < 10)
        return 1;
    if (osMajorVersion > 10)
        return 0;
    return windowsBuild >= 1703 ? 2 : 1;
}

// The factor becomes a whole percentage by truncation: 1.5 gives 150. Variant 1 gets the steps for
// an environment variable, any other value those for the compatibility settings, so the caller has
// to sort out 0 beforehand.
QString PLVStartup::highDpiNoticeText(double scaleFactor, int variant)
{
    QString text = tr("Sie verwenden eine Bildschirm-Skalierung von %1%. Dies kann es zu "
                      "Problemen bei der Darstellung des Plenvos führen.\nIn diesem Fall führen "
                      "Sie bitte folgende Schritte aus:\n\n")
                       .arg(static_cast<int>(scaleFactor * 100.0));
    QStringList steps;
    if (variant == 1) {
        steps << tr(" 1. Öffnen Sie die Systemsteuerung.")
              << tr(" 2. Klicken Sie auf \"Benutzerkonten\".")
              << tr(" 3. Falls Sie die Kategorieanzeige verwenden, klicken Sie erneut auf "
                    "\"Benutzerkonten\".")
              << tr(" 4. Klicken Sie auf \"Eigene Umgebungsvariablen ändern\".")
              << tr(" 5. Klicken Sie im Bereich \"Benutzervariablen\" auf \"Neu...\".")
              << tr(" 6. Geben Sie als Name der Variablen QT_DEVICE_PIXEL_RATIO ein.")
              << tr(" 7. Geben Sie als Wert der Variablen 2 ein.")
              << tr(" 8. Klicken Sie auf \"OK\".") << tr(" 9. Klicken Sie auf \"OK\".")
              << tr("10. Schließen Sie den Plenvo und starten Sie ihn erneut.");
    } else {
        steps << tr("1. Rechtsklick auf das Plenvo-Desktop-Icon.")
              << tr("2. Klicken Sie im Dropdown-Menü auf \"Eigenschaften\".")
              << tr("3. Klicken Sie im Eigenschaften-Dialog auf den Tab \"Kompatibilität\".")
              << tr("4. Klicken Sie auf den Button \"Hohe DPI-Einstellungen ändern\".")
              << tr("5. Setzen Sie im Kästchen \"Verhalten bei hoher DPI-Skalierung "
                    "überschreiben\" den Haken.")
              << tr("6. Stellen sie unter \"Skalierung durchgeführt von\" die Auswahl auf "
                    "\"System\" ein.")
              << tr("7. Klicken Sie auf \"OK\".")
              << tr("8. Klicken Sie im Eigenschaften-Dialog auf \"Übernehmen\".")
              << tr("9. Schließen Sie den Plenvo und starten Sie ihn erneut.");
    }
    for (const QString& step : qAsConst(steps))
        text += step + QLatin1Char('\n');
    return text + QLatin1Char('\n');
}

void PLVStartup::showHighDpiNotice()
{
    // The limit lies just below 1.5 so that a scaling of 150 % counts: 144 / 96 = 1.5 passes, 120
    // / 96 = 1.25 does not.
    if (static_cast<double>(g_screenScaleFactor) <= 1.49)
        return;
    // Only Windows has the scaling settings the notice explains; elsewhere nothing is shown.
    int variant = 0;
    if (QSysInfo::productType() == QLatin1String("windows")) {
        const int major = QSysInfo::productVersion().section('.', 0, 0).toInt();
        int build = -1;
        if (major == 10) {
            WinRegKey key;
            if (key.open(HKEY_LOCAL_MACHINE,
                         QStringLiteral("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion"))
                == 0)
                build = key.readString(QStringLiteral("CurrentBuild")).toInt();
            key.close();
        }
        variant = highDpiNoticeVariant(major, build);
    }
    if (PLVShellSettings::dontShowHighDpiMsg() || (variant != 1 && variant != 2))
        return;
    // The minimum width grows with the scaling: at 1.5 it is 750 pixels. The setting is written
    // only when the box was ticked, so otherwise the notice returns at the next start.
    if (showNoticeWithCheckBox(m_mainWindow.get(), tr("Bildschirm-Skalierung"), QString(),
                               highDpiNoticeText(g_screenScaleFactor, variant),
                               static_cast<int>(g_screenScaleFactor * 500)))
        PLVShellSettings::setDontShowHighDpiMsg(true);
}

void PLVStartup::showDataImportNotice()
{
    if (PLVShellSettings::dontShowDataImportHelpMsg())
        return;
    const QString text =
        tr("Dieses Programm kann alleine eingesetzt werden (Standalone), oder zusammen mit dem "
           "Zorvane Velbrin.")
        + QStringLiteral("\n\n")
        + tr("Das Velbrin wird in diesem Fall als Datenquelle verwendet: Mängel werden aus dem "
             "Velbrin automatisch importiert, aber nicht zurückexportiert.")
        + QStringLiteral("\n\n")
        + tr("Der Import kann sowohl aus dem Velbrin für PC und Mac, als auch direkt aus der App "
             "für Android oder iOS erfolgen.")
        + QStringLiteral("\n\n")
        + tr("Zum Import von Mängeln aus dem Velbrin oder aus der App für Smartphone lesen Sie "
             "bitte die Schritt-für-Schritt-Anleitung im Menü Datenimport.")
        + QStringLiteral("\n");
    if (showNoticeWithCheckBox(m_mainWindow.get(), tr("Hilfe zum Datenimport"),
                               QStringLiteral(":/PLVMainWindow/Resources/icon-help.ico"), text, 0))
        PLVShellSettings::setDontShowDataImportHelpMsg(true);
}

// ---- Command line and the project to open ----

PLVStartup::CommandLine PLVStartup::parseCommandLine(const QStringList& arguments)
{
    // Three forms are tried in turn. The connect form has fixed positions: -connectmode 102 -file
    // a -velbrinfile b has a count of 6, with the mode at 2, the project at 4 and the import file
    // at 6. Next, a lone argument is taken as the project file. Otherwise the first -file with a
    // value after it counts.
    CommandLine result;
    const int count = arguments.size() - 1;
    // Reads past the end as an empty string, so a shortened connect call still parses;
    // connectModeErrors then reports the gaps.
    auto argument = [&arguments](int n) { return n < arguments.size() ? arguments.at(n)
                                                                       : QString(); };
    if (count >= 1 && count <= 6 && argument(1) == QLatin1String("-connectmode")) {
        result.connectMode = true;
        result.mode = argument(2).toInt();
        if (argument(3) == QLatin1String("-file"))
            result.projectFile = argument(4);
        if (argument(5) == QLatin1String("-velbrinfile"))
            result.velbrinFile = argument(6);
        return result;
    }
    if (count == 1) {
        result.projectFile = argument(1);
        return result;
    }
    for (int n = 0; n + 1 < arguments.size(); ++n) {
        if (arguments.at(n) == QLatin1String("-file")) {
            result.projectFile = arguments.at(n + 1);
            break;
        }
    }
    return result;
}

// Collects the problems instead of stopping at the first; each starts with its own line break.
// With -connectmode alone, the mode is 0 and both names are empty, which gives three lines. A
// project file that does not exist is accepted only in mode 101, since that mode creates it.
QString PLVStartup::connectModeErrors(const CommandLine& commandLine)
{
    QString errors;
    if (commandLine.mode < 101 || commandLine.mode > 103)
        errors += tr("\nungültiger connect Mode: %1").arg(commandLine.mode);
    if (commandLine.projectFile.isEmpty())
        errors += tr("\nParameter Plenvo-Datei fehlt.");
    else if (commandLine.mode != 101 && !QFileInfo::exists(commandLine.projectFile))
        errors += tr("\nDie Plenvo-Datei existiert nicht.");
    if (commandLine.velbrinFile.isEmpty())
        errors += tr("\nParameter Velbrin-Datei fehlt.");
    else if (!QFileInfo::exists(commandLine.velbrinFile))
        errors += tr("\nDie Velbrin-Datei %1 existiert nicht.").arg(commandLine.velbrinFile);
    return errors;
}

// Opens what the start asks for, with a pending reopen name ahead of the command line. Returns
// false, which ends the program, only when mode 102 cannot open its project; faulty parameters, a
// declined question and a failed save leave the program running.
bool PLVStartup::openStartProject(const QStringList& arguments)
{
    PLVMainWindow* window = m_mainWindow.get();
    // A restarted process receives the old arguments again, so following them here would repeat a
    // connect call that has already run.
    if (PLVShellSettings::hasReopenFilename()) {
        const QString file = PLVShellSettings::reopenFilename();
        // A project that never had a file leaves an empty name: the new project stays.
        if (!file.isEmpty())
            window->openProject(file, false, true);
        // Removed even when the name is empty, or later starts would take this branch again and
        // ignore their command line.
        PLVShellSettings::removeReopenFilename();
        return true;
    }

    const CommandLine commandLine = parseCommandLine(arguments);
    if (!commandLine.connectMode) {
        if (!commandLine.projectFile.isEmpty())
            window->openProject(commandLine.projectFile, false, true);
        return true;
    }

    const QString errors = connectModeErrors(commandLine);
    if (!errors.isEmpty()) {
        QMessageBox::warning(window, QStringLiteral("Info"),
                             tr("Die vom Velbrin Programm übergebenen Parameter sind "
                                "fehlerhaft:\n\n")
                                 + errors,
                             QMessageBox::Ok);
        return true;
    }
    if (commandLine.mode == 101) {
        // An existing project file is only replaced by an empty project when the user says so.
        if (QFileInfo::exists(commandLine.projectFile)
            && QMessageBox::question(
                   window, tr("Neues Projekt"),
                   tr("Die Plenvo-Datei\n%1\nexistiert bereits.\n\nSoll sie durch ein neues, "
                      "leeres Projekt ersetzt werden? Die bisherigen Daten dieser Datei gehen "
                      "dabei verloren.")
                       .arg(QDir::toNativeSeparators(commandLine.projectFile)),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                   != QMessageBox::Yes)
            return true;
        if (!window->createProject())
            return true;
        // The import goes into the named file only: a project that could not be saved there
        // takes nothing in. A refused save has said why itself.
        const int saved = window->project()->save(commandLine.projectFile);
        if (saved == PLVMainWindow::ProjectFailed)
            QMessageBox::critical(window, tr("Fehler"),
                                  tr("Beim Speichern des Projekts ist ein Fehler aufgetreten!\n"
                                     "Der Import konnte nicht durchgeführt werden.\n"));
        if (saved != PLVMainWindow::ProjectDone)
            return true;
        window->addRecentFile(commandLine.projectFile);
        importIntoStartProject(commandLine.velbrinFile);
    } else if (commandLine.mode == 102) {
        // The import must not start without the opened project, as it would go into whatever
        // project the window holds.
        if (window->openProject(commandLine.projectFile, false, true)
            != PLVMainWindow::ProjectDone)
            return false;
        importIntoStartProject(commandLine.velbrinFile);
    } else {
        window->openProject(commandLine.projectFile, false, true);
    }
    return true;
}

// The engine works on the window's current project, so callers have to put the right one there
// first. It lives only for this call.
void PLVStartup::importIntoStartProject(const QString& velbrinFile)
{
    PLVVelbrinDataImport engine(m_mainWindow->project(), m_mainWindow.get());
    engine.initialDataImport(false, velbrinFile);
}

// ---- Restart ----

void PLVStartup::restartIfRequested(int loopResult)
{
    if (loopResult != PLVMainWindow::RestartExitCode)
        return;
    // The first argument is the program itself and is split off: app -file a gives the program app
    // with the arguments -file and a.
    QStringList arguments = QCoreApplication::arguments();
    const QString program = arguments.isEmpty() ? QCoreApplication::applicationFilePath()
                                                : arguments.takeFirst();
    // After a successful start the reopen name stays stored, since the new process reads and
    // removes it in openStartProject.
    if (m_startDetached(program, arguments))
        return;
    // No program takes the reopen name up: the next start follows its own command line.
    PLVShellSettings::removeReopenFilename();
    QMessageBox::warning(m_mainWindow.get(), tr("Fehler"),
                         tr("Das Programm konnte nicht neu gestartet werden.\nBitte starten Sie "
                            "es erneut."));
}
