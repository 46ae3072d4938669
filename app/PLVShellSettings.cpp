/*
 * Gives the shell's persistent settings typed getters and setters over QSettings. The calls go
 * through read and write or a temporary QSettings object, so nothing is cached and a getter sees
 * what was last set. The default constructor of QSettings relies on the application's organization
 * and program names, which must be set before the first call.
 */
#include "PLVShellSettings.h"

#include <QLocale>
#include <QSettings>

namespace {
// These texts identify the stored entries, and a slash forms a group. Changing one leaves the
// user's old value unread, and the default takes over.
const QString kLanguage = QStringLiteral("Language");
const QString kCountry = QStringLiteral("Country");
const QString kGeometry = QStringLiteral("MainWindow/Geometry");
const QString kWindowState = QStringLiteral("MainWindow/WindowState");
const QString kRecentFileList = QStringLiteral("MainWindow/RecentFileList");
const QString kDefectTableFormat = QStringLiteral("TableView/Defect/DefectTableFormat");
const QString kTooltipHelpActive = QStringLiteral("TooltipHelpActive");
const QString kSpellCheckerActive = QStringLiteral("SpellCheckerActive");
const QString kReopenFilename = QStringLiteral("File/ReopenFilename");
const QString kDontShowHighDpiMsg = QStringLiteral("Messages/DontShowHighDpiMsg");
const QString kDontShowDataImportHelpMsg = QStringLiteral("Messages/dontShowDataImportHelpMsg");
const QString kShowFilterUncheckMsgOnce = QStringLiteral("Messages/showFilterUncheckMsgOnce");

// The default applies only if the key is absent, not if the stored value is empty.
QVariant read(const QString& key, const QVariant& defaultValue)
{
    return QSettings().value(key, defaultValue);
}

void write(const QString& key, const QVariant& value)
{
    QSettings().setValue(key, value);
}
}

// Falls back to the system's language until one is stored, so callers get a usable value on the
// first start.
int PLVShellSettings::language()
{
    return read(kLanguage, static_cast<int>(QLocale::system().language())).toInt();
}

void PLVShellSettings::setLanguage(int language)
{
    write(kLanguage, language);
}

// Gives 0 without a stored entry, where language() would answer with the system's; this lets a
// caller tell the two cases apart.
int PLVShellSettings::storedLanguage()
{
    return read(kLanguage, 0).toInt();
}

int PLVShellSettings::storedCountry()
{
    return read(kCountry, 0).toInt();
}

// Falls back to the system's country, while storedCountry gives 0 in that case.
int PLVShellSettings::country()
{
    return read(kCountry, static_cast<int>(QLocale::system().country())).toInt();
}

void PLVShellSettings::setCountry(int country)
{
    write(kCountry, country);
}

QByteArray PLVShellSettings::mainWindowGeometry()
{
    return read(kGeometry, QByteArray()).toByteArray();
}

void PLVShellSettings::setMainWindowGeometry(const QByteArray& geometry)
{
    write(kGeometry, geometry);
}

QByteArray PLVShellSettings::mainWindowState()
{
    return read(kWindowState, QByteArray()).toByteArray();
}

void PLVShellSettings::setMainWindowState(const QByteArray& state)
{
    write(kWindowState, state);
}

// Empty until a first file is recorded.
QStringList PLVShellSettings::recentFileList()
{
    return read(kRecentFileList, QStringList()).toStringList();
}

void PLVShellSettings::setRecentFileList(const QStringList& files)
{
    write(kRecentFileList, files);
}

int PLVShellSettings::defectTableFormat()
{
    return read(kDefectTableFormat, 1).toInt();
}

void PLVShellSettings::setDefectTableFormat(int format)
{
    write(kDefectTableFormat, format);
}

// Counts as on until it is explicitly switched off, as the spell checker does.
bool PLVShellSettings::tooltipHelpActive()
{
    return read(kTooltipHelpActive, true).toBool();
}

void PLVShellSettings::setTooltipHelpActive(bool on)
{
    write(kTooltipHelpActive, on);
}

bool PLVShellSettings::spellCheckerActive()
{
    return read(kSpellCheckerActive, true).toBool();
}

void PLVShellSettings::setSpellCheckerActive(bool on)
{
    write(kSpellCheckerActive, on);
}

// Tells an empty stored name, left by a restart without a project file, from no entry at all.
// reopenFilename gives an empty string for both, so it cannot answer this.
bool PLVShellSettings::hasReopenFilename()
{
    return QSettings().contains(kReopenFilename);
}

QString PLVShellSettings::reopenFilename()
{
    return read(kReopenFilename, QString()).toString();
}

void PLVShellSettings::setReopenFilename(const QString& path)
{
    write(kReopenFilename, path);
}

// Removes the entry itself, because writing an empty name would leave hasReopenFilename true.
void PLVShellSettings::removeReopenFilename()
{
    QSettings().remove(kReopenFilename);
}

bool PLVShellSettings::dontShowHighDpiMsg()
{
    return read(kDontShowHighDpiMsg, false).toBool();
}

void PLVShellSettings::setDontShowHighDpiMsg(bool on)
{
    write(kDontShowHighDpiMsg, on);
}

bool PLVShellSettings::dontShowDataImportHelpMsg()
{
    return read(kDontShowDataImportHelpMsg, false).toBool();
}

void PLVShellSettings::setDontShowDataImportHelpMsg(bool on)
{
    write(kDontShowDataImportHelpMsg, on);
}

void PLVShellSettings::setShowFilterUncheckMsgOnce(bool on)
{
    write(kShowFilterUncheckMsgOnce, on);
}
