#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QApplication;
class QProcess;
class QTranslator;
class PLVMainWindow;

// The program's start-up after the application object exists, the event loop and the restart
// after exit code 1000. Owns, as main's local objects, the translators, the main window and the
// process of the update checker; they end in reverse order when this object goes.
class PLVStartup
{
    Q_DECLARE_TR_FUNCTIONS(Main)
public:
    // What the command line asks for.
    struct CommandLine
    {
        bool connectMode = false;
        int mode = 0;
        QString projectFile;
        QString velbrinFile;
    };

    // Dictionary of a language: base path (without .dic/.aff) and user dictionary file.
    struct Dictionary
    {
        QString basePath;
        QString userDictionaryPath;
    };

    // Starts a program detached; replaceable so that tests see the restart without a process.
    using DetachedStarter = std::function<bool(const QString&, const QStringList&)>;

    explicit PLVStartup(QApplication& app);
    ~PLVStartup();

    // Every start step, the event loop and the restart; the result is main's exit code.
    int run();

    void setDetachedStarter(DetachedStarter starter) { m_startDetached = std::move(starter); }

    // The steps, in the order run() takes them.
    static void setUpApplication(QApplication& app);
    // Removes what instances that were killed or crashed left in the temporary folder: the
    // files of a PDF conversion and the folder of a print. Never those of a running instance.
    static void removeTemporaryLeftovers();
    // The master data dialog's "Firmen importieren" runs the company import's source chooser.
    static void installCompanyImport();
    // Makes the locale of the chosen language the default (dates, numbers, Qt's own texts),
    // installs its translators and sets up the spell checker with its dictionary.
    void setUpLanguage();
    void installTranslators(const QLocale& locale);
    bool hasSqliteDriver() const;
    PLVMainWindow* createMainWindow();
    void startUpdateChecker();
    void showHighDpiNotice();
    // false: the program must end at once with exit code 0 (connect mode 102 failed to open).
    bool openStartProject(const QStringList& arguments);
    void showDataImportNotice();
    // Restarts the program detached when loopResult is the restart code. When it cannot be
    // started, the user is told and the project to reopen is forgotten.
    void restartIfRequested(int loopResult);

    PLVMainWindow* mainWindow() const { return m_mainWindow.get(); }

    // Pieces of the steps, without side effects.
    // The locale the program speaks for the "Language" and "Country" settings: German, English
    // or Spanish as set; any other language (the C locale of a bare system, too) German.
    static QLocale programLocale(int language, int country);
    static QString translationFolder();
    static QString programTranslationName(const QLocale& locale);
    static Dictionary dictionaryFor(int language, int country, const QString& userFolder);
    static QString existingFileIgnoringCase(const QString& path);
    static CommandLine parseCommandLine(const QStringList& arguments);
    static QString connectModeErrors(const CommandLine& commandLine);
    static int highDpiNoticeVariant(int osMajorVersion, int windowsBuild);
    static QString highDpiNoticeText(double scaleFactor, int variant);

    // The warning about the spell checker that the start shows, empty when it works.
    QString spellCheckerWarning() const;

private:
    void setUpSpellChecker(const QLocale& locale);
    void showSpellCheckerWarning();
    void importIntoStartProject(const QString& velbrinFile);

    QApplication& m_app;
    std::unique_ptr<QTranslator> m_qtTranslator;
    std::unique_ptr<QTranslator> m_qtBaseTranslator;
    std::unique_ptr<QTranslator> m_programTranslator;
    std::unique_ptr<PLVMainWindow> m_mainWindow;
    std::unique_ptr<QProcess> m_updateChecker;
    DetachedStarter m_startDetached;
    QString m_dictionaryBase;
    bool m_dicFound = false;
    bool m_affFound = false;
    bool m_dictionariesLoaded = false;
};
