#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The settings keys of the program start and the main window, each with its type and default,
// read and written through these typed accessors only. QSettings default constructor, so the
// organisation and application names set at start decide where they live.
class PLVShellSettings
{
public:
    PLVShellSettings() = delete;

    // QLocale::Language / QLocale::Country numbers of the user interface; the system locale's
    // values when absent.
    static int language();
    static void setLanguage(int language);
    static int country();
    static void setCountry(int country);
    // The stored values only: 0 when absent (the language dialog, the update check).
    static int storedLanguage();
    static int storedCountry();

    static QByteArray mainWindowGeometry();
    static void setMainWindowGeometry(const QByteArray& geometry);
    static QByteArray mainWindowState();
    static void setMainWindowState(const QByteArray& state);

    // Recent project files, newest first; no length limit.
    static QStringList recentFileList();
    static void setRecentFileList(const QStringList& files);

    // 1 compact, 2 detailed defect table.
    static int defectTableFormat();
    static void setDefectTableFormat(int format);

    static bool tooltipHelpActive();
    static void setTooltipHelpActive(bool on);
    static bool spellCheckerActive();
    static void setSpellCheckerActive(bool on);

    // Project to reopen after a restart; removed once the new process has used it.
    static bool hasReopenFilename();
    static QString reopenFilename();
    static void setReopenFilename(const QString& path);
    static void removeReopenFilename();

    static bool dontShowHighDpiMsg();
    static void setDontShowHighDpiMsg(bool on);
    static bool dontShowDataImportHelpMsg();
    static void setDontShowDataImportHelpMsg(bool on);

    // Written at every start.
    static void setShowFilterUncheckMsgOnce(bool on);
};
