#pragma once

#include "VCHttpClient.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

// The update checker's run: reads the installed versions, fetches the server's version list,
// compares them and shows at most one result dialog. Free functions on one state record.

// Limits of the checker's texts; longer ones are cut or left out, never overflowed.
constexpr int kMaxKeyLength = 259;
constexpr int kMaxAnnouncedLine = 259;
constexpr int kMaxUpdateList = 999;
constexpr int kMaxServerText = 2000;
constexpr int kMaxInstalledLines = 20;
constexpr int kMaxKnownLines = 20;
constexpr int kMaxServerLines = 17;

// Error bits of a failed check.
enum VCErrorBit {
    ErrorConfigMissing = 1,
    ErrorConfigInvalid = 2,
    ErrorVersionsMissing = 4,
    ErrorNoConnection = 8,
    ErrorNoOkStatus = 16,
    ErrorNoHeaderEnd = 32,
};

// The process-wide state of one run, set at start and read by the result dialogs.
struct VCRunState
{
    bool productMode = false;
    bool automaticMode = false;
    int language = 1;
    QString programFolder;
    QString dataFolder;
    int errorBits = 0;
    // The body of the server's reply, at most kMaxServerText characters.
    QByteArray serverText;
    // Announced updates, one "key\t version\t Update: version\r\n" line each.
    QByteArray updateList;
    // Failure lines in the chosen language.
    QString errorList;
};

// File names of the program folder and the data folder.
extern const char* const kConfigFile;
extern const char* const kVersionsFile;
extern const char* const kKnownVersionsFile;
extern const char* const kFailureMessageFile;
extern const char* const kUpToDateMessageFile;
// What the message files hold when their dialog is not to be shown again.
extern const char* const kNoMessages;

// arguments as argv: the program path first. Product mode: any argument is "-pv"; automatic
// mode: the first option begins with "-s".
void parseCommandLine(const QStringList& arguments, bool* productMode, bool* automaticMode);
// The language of the dialogs: the installer's record, else the language setting of this
// product (product mode) or of the construction diary. Where this product has none set, it
// speaks the language of systemLocale, and so does the checker (on Windows, where the installer
// records the language, German).
int determineLanguage(bool productMode, const QLocale& systemLocale);
// The folder for the remembered choices, created where needed; the program folder when it
// cannot be made.
QString determineDataFolder(bool productMode, const QString& programFolder);
// The lines of updates to announce.
QByteArray compareVersions(const QList<QByteArray>& installed, const QList<QByteArray>& server,
                           const QList<QByteArray>* known, bool productMode);
QString buildErrorList(int errorBits, int language);

// The whole run; returns the exit code (0, or -1 when the automatic failure message is switched
// off). port is the update server's port.
int runUpdateCheck(const QStringList& arguments, const QString& programFolder,
                   int port = kHttpPort);
