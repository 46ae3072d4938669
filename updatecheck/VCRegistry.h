#pragma once

#include <QString>

// Reads 32-bit values of the current user's registry. On Windows that is the registry itself;
// elsewhere a stand-in, one INI file per root in the per-user configuration folder
// (registryStandInFile), which plenvo's registry wrapper reads as well. There the sub-key path
// becomes the INI group path (backslashes as slashes) and the value name the key within it:
//   [Software]
//   Microsoft\Windows\CurrentVersion\MultiSettings\Log=958356
// Key and value names match without regard to case, as in the registry.

// The stand-in file of HKEY_CURRENT_USER:
// <GenericConfigLocation>/Zorvane - Software/registry/HKEY_CURRENT_USER.ini
QString registryStandInFile();

// The value name under subKey of HKEY_CURRENT_USER; false when the key or the value is missing
// or is not a number.
bool readRegistryDword(const QString& subKey, const QString& name, quint32* value);
