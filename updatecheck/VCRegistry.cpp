/*
 * Looks up one number per call and tells by its return value whether it was found; *value is
 * written only on success, so a caller's default survives a failure. Windows asks the registry
 * directly, while elsewhere the sub-key is walked group by group through the INI file.
 */
#include "VCRegistry.h"

#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#ifdef _WIN32
#include <windows.h>
#endif

QString registryStandInFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Zorvane - Software/registry/HKEY_CURRENT_USER.ini");
}

namespace {

// Returns the stored spelling, not the wanted one, because the INI lookups that follow can
// distinguish case.
QString findIgnoringCase(const QStringList& names, const QString& wanted)
{
    for (const QString& name : names) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return name;
    }
    return QString();
}

}

bool readRegistryDword(const QString& subKey, const QString& name, quint32* value)
{
#ifdef _WIN32
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t*>(subKey.utf16()), 0,
                      KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    DWORD data = 0;
    DWORD size = sizeof data;
    const LSTATUS status = RegQueryValueExW(key, reinterpret_cast<const wchar_t*>(name.utf16()),
                                            nullptr, nullptr, reinterpret_cast<BYTE*>(&data),
                                            &size);
    RegCloseKey(key);
    // An empty value leaves data at its initial 0, so the size tells it apart from a stored zero.
    if (status != ERROR_SUCCESS || size == 0)
        return false;
    *value = data;
    return true;
#else
    QSettings ini(registryStandInFile(), QSettings::IniFormat);
    const QStringList path = QString(subKey).replace(QLatin1Char('\\'), QLatin1Char('/'))
                                 .split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : path) {
        const QString group = findIgnoringCase(ini.childGroups(), part);
        if (group.isEmpty())
            return false;
        ini.beginGroup(group);
    }
    const QString valueName = findIgnoringCase(ini.childKeys(), name);
    if (valueName.isEmpty())
        return false;
    bool ok = false;
    const QString text = ini.value(valueName).toString().trimmed();
    // Base 0 goes by the prefix: "0x10" is 16 and "010" is octal 8. A stored -1 passes the range
    // test and becomes 4294967295.
    const qlonglong number = text.toLongLong(&ok, 0);
    // A DWORD may have been written as a signed or an unsigned number.
    if (!ok || number < -2147483648LL || number > 4294967295LL)
        return false;
    *value = static_cast<quint32>(number);
    return true;
#endif
}
