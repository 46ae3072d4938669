#pragma once

#include <QString>
#include <QtGlobal>

#ifdef _WIN32
#include <windows.h>
#else
// The registry's types, roots and result codes, with the values they have on Windows.
using HKEY = quintptr;
using LSTATUS = long;
constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000;
constexpr HKEY HKEY_CURRENT_USER = 0x80000001;
constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002;
constexpr HKEY HKEY_USERS = 0x80000003;
constexpr HKEY HKEY_CURRENT_CONFIG = 0x80000005;
constexpr LSTATUS ERROR_SUCCESS = 0;
constexpr LSTATUS ERROR_FILE_NOT_FOUND = 2;
constexpr LSTATUS ERROR_ACCESS_DENIED = 5;
constexpr LSTATUS ERROR_INVALID_HANDLE = 6;
constexpr LSTATUS ERROR_INVALID_PARAMETER = 87;
constexpr LSTATUS ERROR_MORE_DATA = 234;
#endif

// One open key of the Windows registry: open or create it, read string and 32-bit values by
// name, close it (the destructor closes it too). Results are the registry's codes, 0 on success.
//
// Elsewhere the registry is kept in one INI file per root in the per-user configuration folder,
// shared with the update checker and the other programs of the maker:
//     <GenericConfigLocation>/Zorvane - Software/registry/<root>.ini
// for example ~/.config/Zorvane - Software/registry/HKEY_CURRENT_USER.ini, where <root> is
// HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS or HKEY_CURRENT_CONFIG.
// The file is UTF-8 text with one section per key, named by the key's path below the root with
// backslashes, and one line per value; a 32-bit value is written as a decimal number:
//     [Software\Microsoft\Windows\CurrentVersion\MultiSettings]
//     Log=958356
//     [Software\Zorvane - Software\Zorvane Plenvo]
//     language=111
// A value holding a backslash, a double quote, a line break, a comma, a semicolon or blanks at
// either end is written in double quotes with \\, \", \n, \r and \t escapes (as QSettings
// does). Key paths and value names match without regard to case, as in the registry. Files that
// QSettings wrote (IniFormat, "[Software]" with "Microsoft\...\Log=..." lines, %-escaped names)
// read the same. Writing rewrites the whole file in the form above; comments are not kept.
class WinRegKey
{
public:
    WinRegKey();
    virtual ~WinRegKey();

    // Opens an existing key for reading.
    LSTATUS open(HKEY root, const QString& subKey);
    // Opens a key for reading and writing, creating it (and the keys above it) when missing.
    LSTATUS create(HKEY root, const QString& subKey);
    // 0 also when no key was open.
    LSTATUS close();

    // A text of at most 199 characters; a longer one fails with ERROR_MORE_DATA. On failure
    // value is left unchanged.
    LSTATUS queryString(const QString& name, QString& value);
    // The 32-bit value, or 0 on any failure.
    int queryDword(const QString& name);
    // The text, or the empty (not null) text on any failure.
    QString readString(const QString& name);

    // Writing needs a key opened by create (ERROR_ACCESS_DENIED otherwise).
    LSTATUS writeString(const QString& name, const QString& value);
    LSTATUS writeDword(const QString& name, quint32 value);

    HKEY handle() const { return key; }
    QString path() const { return keyPath; }

#ifndef _WIN32
    // The INI file that holds a root; empty for an unknown root.
    static QString iniFilePath(HKEY root);
#endif

private:
    Q_DISABLE_COPY(WinRegKey)

    // Null when no key is open. Without the Windows registry it is the root of the open key.
    HKEY key;
    // The sub-key last passed to open or create.
    QString keyPath;
#ifndef _WIN32
    bool writable = false;
#endif
};
