/*
 * Runs one update check from the command line to the exit code. runUpdateCheck fills a VCRunState
 * step by step: mode first, since language and data folder depend on it, then the local files and
 * the server's reply. Errors are gathered as bits instead of ending the run at once, so one dialog
 * can list several. Only when no bit is set does compareVersions turn the three version lists into
 * announcements. The message files in the data folder can silence dialogs of an automatic start.
 */
#include "VCUpdateCheck.h"

#include "PLVUpdateResultDialog.h"
#include "VCRegistry.h"
#include "VCTextFiles.h"
#include "VCTexts.h"

#include <QSettings>
#include <QStandardPaths>

#include <cctype>
#include <cstdlib>

// The extern declarations in the header give these constants external linkage; without them a
// const at this level would be visible in this source file only.
const char* const kConfigFile = "config.txt";
const char* const kVersionsFile = "versions.txt";
const char* const kKnownVersionsFile = "versions_known.txt";
const char* const kFailureMessageFile = "msg1.txt";
const char* const kUpToDateMessageFile = "msg2.txt";
const char* const kNoMessages = "no messages";

namespace {

// The installer's record of the installation language.
const char* const kInstallerKey = "Software\\Microsoft\\Windows\\CurrentVersion\\MultiSettings";
const char* const kVelbrinKey = "Software\\Zorvane - Software\\Velbrin";
// Used both as the settings organisation and as a folder name, so changing it moves the language
// lookup and the remembered choices alike.
const char* const kOrganisation = "Zorvane - Software";
const char* const kApplication = "Zorvane Plenvo";

// This product's name in each of its language forms.
const char* const kProductNames[] = {"Plenvo"};

bool containsProductName(const QByteArray& line)
{
    // Searches the whole line with regard to case, so a name after the colon counts too.
    for (const char* name : kProductNames) {
        if (line.contains(name))
            return true;
    }
    return false;
}

bool isIgnoredLine(const QByteArray& line)
{
    // The empty test must come before at(0), and the cast keeps bytes above 127 from reaching
    // isspace as negative numbers. Refusing lines without a colon lets compareVersions cut the key
    // at indexOf(':') without checking for -1.
    return line.isEmpty() || std::isspace(static_cast<unsigned char>(line.at(0)))
           || line.startsWith(';') || line.contains("MacOS") || !line.contains(':');
}

// The text after the first colon, as written; null when there is none.
QByteArray versionOf(const QByteArray& line)
{
    const int colon = line.indexOf(':');
    return colon < 0 ? QByteArray() : line.mid(colon + 1);
}

QString dataFile(const VCRunState& state, const char* name)
{
    return state.dataFolder + QLatin1Char('/') + QLatin1String(name);
}

bool saysNoMessages(const QString& path)
{
    // A missing file reads as a null array, which does not contain the text, so messages stay on
    // until they are switched off. Searching instead of comparing tolerates a line break after the
    // text.
    return readWholeFile(path).contains(kNoMessages);
}

}

void parseCommandLine(const QStringList& arguments, bool* productMode, bool* automaticMode)
{
    *productMode = arguments.contains(QStringLiteral("-pv"));
    *automaticMode = arguments.size() > 1 && arguments.at(1).startsWith(QLatin1String("-s"));
}

int determineLanguage(bool productMode, const QLocale& systemLocale)
{
    quint32 marker = 0;
    // A known marker overrides all settings; an unknown one is treated like a missing one and
    // falls through to them.
    if (readRegistryDword(QLatin1String(kInstallerKey), QStringLiteral("Log"), &marker)) {
        if (marker == 123377)
            return LanguageGerman;
        if (marker == 958356)
            return LanguageEnglish;
        if (marker == 543910)
            return LanguageSpanish;
    }
    if (productMode) {
        // The application's own settings key holds its language as a QLocale::Language number.
        const QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                                 QLatin1String(kOrganisation), QLatin1String(kApplication));
        const QString key = QStringLiteral("Language");
#ifdef _WIN32
        Q_UNUSED(systemLocale)
        const int language = settings.value(key).toInt();
#else
        // No installer records a language here, and until one is chosen in its language dialog
        // the application speaks the system's; so does the checker.
        const int language = settings.value(key, int(systemLocale.language())).toInt();
#endif
        // Everything but these two numbers ends at German, including the 0 that toInt gives for an
        // unreadable value.
        if (language == 111)
            return LanguageSpanish;
        if (language == 31)
            return LanguageEnglish;
        return LanguageGerman;
    }
    quint32 language = 0;
    if (!readRegistryDword(QLatin1String(kVelbrinKey), QStringLiteral("language"), &language))
        return LanguageGerman;
    if (language == 31 || language == 51 || language == 55)
        return LanguageEnglish;
    if (language == 54 || language == 111)
        return LanguageSpanish;
    return LanguageGerman;
}

QString determineDataFolder(bool productMode, const QString& programFolder)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return programFolder;
    // createFolder makes one level at a time, so the organisation folder has to exist before
    // anything is created below it. Its results 0 and 1 both mean a usable folder, hence the tests
    // for 2 and above.
    QString folder = base + QLatin1Char('/') + QLatin1String(kOrganisation);
    if (createFolder(folder) >= 2)
        return programFolder;
    // The application makes its own folder for its data; the checker only adds Update to it.
    if (productMode)
        folder += QLatin1Char('/') + QLatin1String(kApplication);
    folder += QStringLiteral("/Update");
    // In product mode the application's folder is not created here. If it is absent, this call
    // fails with 3 and the program folder is used.
    if (createFolder(folder) >= 2)
        return programFolder;
    return folder;
}

// Walks the installed lines and looks each key up in the other two lists. With "A:1.0" installed
// and "A:1.2" on the server, the result is "A\t 1.0\t Update: 1.2\r\n". If known also holds
// "A:1.2", nothing is announced until the server's text changes again. known may be null, which
// means that no version has been silenced.
QByteArray compareVersions(const QList<QByteArray>& installed, const QList<QByteArray>& server,
                           const QList<QByteArray>* known, bool productMode)
{
    QByteArray updates;
    for (const QByteArray& line : installed) {
        if (isIgnoredLine(line) || containsProductName(line) != productMode)
            continue;
        const QByteArray key = line.left(line.indexOf(':'));
        if (key.size() > kMaxKeyLength)
            continue;
        const QByteArray installedVersion = versionOf(line);

        QByteArray knownVersion;
        if (known) {
            const int index = findLineByKey(*known, key);
            if (index >= 0)
                knownVersion = versionOf(known->at(index));
        }
        // A program the server does not list is passed over without an error.
        const int serverIndex = findLineByKey(server, key);
        if (serverIndex < 0)
            continue;
        const QByteArray serverVersion = versionOf(server.at(serverIndex));
        if (serverVersion.isNull())
            continue;
        // Exact texts, no version ordering: an older server version is announced as well.
        if (textEqual(serverVersion, installedVersion)
            || (!knownVersion.isNull() && textEqual(serverVersion, knownVersion)))
            continue;

        QByteArray announced = key + "\t " + installedVersion + "\t Update: " + serverVersion;
        // Cutting to 257 bytes before the line end is added keeps the line within 259 and its
        // "\r\n" whole.
        announced = announced.left(kMaxAnnouncedLine - 2) + "\r\n";
        // The list ends at the first line that does not fit, even if a later, shorter one would:
        // after 900 bytes, a line of 100 would make 1000 and is left out whole.
        if (updates.size() + announced.size() > kMaxUpdateList)
            break;
        updates += announced;
    }
    return updates;
}

QString buildErrorList(int errorBits, int language)
{
    QString list;
    // Bits 40, for example, give the lines for 8 and 32, in that order. ErrorNoHeaderEnd must stay
    // the highest bit, as the loop stops there.
    for (int bit = 1; bit <= ErrorNoHeaderEnd; bit <<= 1) {
        if (errorBits & bit)
            list += errorLineText(bit, language);
    }
    return list;
}

int runUpdateCheck(const QStringList& arguments, const QString& programFolder, int port)
{
    VCRunState state;
    parseCommandLine(arguments, &state.productMode, &state.automaticMode);
    state.language = determineLanguage(state.productMode, QLocale::system());
    state.programFolder = programFolder;
    state.dataFolder = determineDataFolder(state.productMode, programFolder);

    const QString folder = programFolder + QLatin1Char('/');
    const QByteArray config = readWholeFile(folder + QLatin1String(kConfigFile));
    QList<QByteArray> configLines;
    // Null means unreadable. An empty file is not null and splits into one empty line, so it
    // counts as invalid, and first() below still has an element.
    if (config.isNull()) {
        state.errorBits |= ErrorConfigMissing;
    } else {
        configLines = splitLines(config, '\n', 3);
        if (configLines.size() < 3)
            state.errorBits |= ErrorConfigInvalid;
    }

    const QByteArray versions = readWholeFile(folder + QLatin1String(kVersionsFile));
    QList<QByteArray> installed;
    if (versions.isNull())
        state.errorBits |= ErrorVersionsMissing;
    else
        installed = splitLines(versions, '\n', kMaxInstalledLines);

    QList<QByteArray> known;
    bool haveKnown = false;
    // A manual start leaves the known versions unread, so it announces silenced updates again.
    if (state.automaticMode) {
        const QByteArray knownText = readWholeFile(dataFile(state, kKnownVersionsFile));
        haveKnown = !knownText.isNull();
        if (haveKnown)
            known = splitLines(knownText, '\n', kMaxKnownLines);
    }

    QByteArray reply;
    // Without a configuration there is no address to ask, so no network error is added to the
    // missing file.
    if (!config.isNull()) {
        setReceiveTimeout(10000);
        char* response = nullptr;
        // On failure response stays null and reply empty, so the two tests below fail as well: 8 +
        // 16 + 32 = 56, which gives three error lines.
        const int received = sendGetToAddress(configLines.first().constData(), &response, port);
        if (received < 1)
            state.errorBits |= ErrorNoConnection;
        if (response)
            reply = QByteArray(response, received);
        std::free(response);
        if (!reply.contains("200 OK"))
            state.errorBits |= ErrorNoOkStatus;
        if (!reply.contains("\r\n\r\n"))
            state.errorBits |= ErrorNoHeaderEnd;
    }

    if (state.errorBits == 0) {
        // The header end is certain to be found, since its absence would have set an error bit; 4
        // is its length. The comparison gets the whole body, and only the copy kept in the state
        // is cut.
        const QByteArray body = reply.mid(reply.indexOf("\r\n\r\n") + 4);
        state.serverText = body.left(kMaxServerText);
        state.updateList = compareVersions(installed, splitLines(body, '\n', kMaxServerLines),
                                           haveKnown ? &known : nullptr, state.productMode);
    } else {
        // Only an automatic start can end silently here; a manual one shows its errors whatever
        // the file says.
        if (state.automaticMode && saysNoMessages(dataFile(state, kFailureMessageFile)))
            return -1;
        state.errorList = buildErrorList(state.errorBits, state.language);
    }

    if (!state.updateList.isEmpty()) {
        PLVUpdateResultDialog dialog(PLVUpdateResultDialog::Updates, state);
        dialog.exec();
        if (state.automaticMode) {
            // A later failure or up-to-date message is shown again.
            deleteFile(dataFile(state, kFailureMessageFile));
            deleteFile(dataFile(state, kUpToDateMessageFile));
        }
    } else if (!state.errorList.isEmpty()) {
        PLVUpdateResultDialog dialog(PLVUpdateResultDialog::Failure, state);
        dialog.exec();
    } else if (!(state.automaticMode && saysNoMessages(dataFile(state, kUpToDateMessageFile)))
               && !haveKnown) {
        // Reached by a manual start without updates or errors, or by an automatic one that has
        // neither a known-versions file nor the "no messages" mark.
        PLVUpdateResultDialog dialog(PLVUpdateResultDialog::UpToDate, state);
        dialog.exec();
    }
    return 0;
}
