/*
 * Reads and writes the string and 32-bit values of one registry key at a time, with two
 * implementations chosen by _WIN32. On Windows the methods pass the handle in key to the registry
 * calls. Elsewhere key holds just the root and keyPath the path below it: a read parses the root's
 * INI file anew, and a write parses it, changes the RegistryFile and stores the whole of it again,
 * so nothing is cached between calls. Values can be used after open or create has succeeded; both
 * close the previous key first.
 */
#include "WinRegKey.h"

#ifndef _WIN32
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <climits>
#endif

namespace {
// A text value is read into a buffer of 400 bytes, its terminating zero included.
const int kStringBufferUnits = 200;
}

WinRegKey::WinRegKey()
    : key(HKEY())
{
}

WinRegKey::~WinRegKey()
{
    close();
}

QString WinRegKey::readString(const QString& name)
{
    QString value;
    // The null test covers a read that succeeded but gave a null text.
    if (queryString(name, value) != ERROR_SUCCESS || value.isNull())
        return QLatin1String("");
    return value;
}

#ifdef _WIN32

LSTATUS WinRegKey::open(HKEY root, const QString& subKey)
{
    // An open handle has to be closed before the call below overwrites key, or it would leak.
    close();
    keyPath = subKey;
    const QByteArray localSubKey = subKey.toLocal8Bit();
    const LSTATUS result = RegOpenKeyExA(root, localSubKey.constData(), 0, KEY_READ, &key);
    // close() takes a non-null key for an open handle, so a failure must leave it null.
    if (result != ERROR_SUCCESS)
        key = nullptr;
    return result;
}

LSTATUS WinRegKey::create(HKEY root, const QString& subKey)
{
    close();
    keyPath = subKey;
    // Opens the key when it exists and creates it otherwise; a non-volatile key survives a
    // restart.
    const LSTATUS result = RegCreateKeyExW(root, reinterpret_cast<LPCWSTR>(subKey.utf16()), 0,
                                           nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                                           nullptr, &key, nullptr);
    if (result != ERROR_SUCCESS)
        key = nullptr;
    return result;
}

LSTATUS WinRegKey::close()
{
    if (!key)
        return ERROR_SUCCESS;
    const LSTATUS result = RegCloseKey(key);
    key = nullptr;
    return result;
}

LSTATUS WinRegKey::queryString(const QString& name, QString& value)
{
    wchar_t buffer[kStringBufferUnits] = {};
    DWORD type = 0;
    DWORD size = sizeof(buffer);
    const LSTATUS result = RegQueryValueExW(key, reinterpret_cast<LPCWSTR>(name.utf16()), nullptr,
                                            &type, reinterpret_cast<LPBYTE>(buffer), &size);
    if (result != ERROR_SUCCESS)
        return result;
    // Registry text may be stored without its terminating zero, so the scan is bounded by the
    // bytes returned as well: "abc" with its zero gives size 8, units 4 and length 3.
    const int units = int(qMin<DWORD>(size, sizeof(buffer)) / sizeof(wchar_t));
    int length = 0;
    while (length < units && buffer[length] != 0)
        ++length;
    value = QString::fromWCharArray(buffer, length);
    return ERROR_SUCCESS;
}

int WinRegKey::queryDword(const QString& name)
{
    DWORD number = 0;
    DWORD size = sizeof(number);
    const LSTATUS result = RegQueryValueExW(key, reinterpret_cast<LPCWSTR>(name.utf16()), nullptr,
                                            nullptr, reinterpret_cast<LPBYTE>(&number), &size);
    // A stored 0 cannot be told from a failure, and numbers above INT_MAX come back negative:
    // 4294967295 becomes -1.
    return result == ERROR_SUCCESS ? int(number) : 0;
}

LSTATUS WinRegKey::writeString(const QString& name, const QString& value)
{
    // The size is in bytes and counts the terminating zero, so "abc" is written as 8 bytes.
    return RegSetValueExW(key, reinterpret_cast<LPCWSTR>(name.utf16()), 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(value.utf16()),
                          DWORD((value.size() + 1) * sizeof(wchar_t)));
}

LSTATUS WinRegKey::writeDword(const QString& name, quint32 value)
{
    const DWORD number = value;
    return RegSetValueExW(key, reinterpret_cast<LPCWSTR>(name.utf16()), 0, REG_DWORD,
                          reinterpret_cast<const BYTE*>(&number), sizeof(number));
}

#else

namespace {

struct RegistryValue
{
    // Path below the root in the form normalPath gives; empty for a value directly in the root.
    QString key;
    QString name;
    // The decoded text; quotes and escapes exist in the file alone.
    QString data;
};

// One root's INI file as read: every key seen as a section, and the values.
struct RegistryFile
{
    QStringList keys;
    // In file order with duplicates kept, which findValue relies on.
    QList<RegistryValue> values;
};

bool samePath(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Backslashes between the parts, none at either end; QSettings' slashes count as backslashes.
QString normalPath(QString path)
{
    path.replace('/', '\\');
    return path.split('\\', Qt::SkipEmptyParts).join('\\');
}

// Names that the file's lines could not hold: line breaks, brackets, an equals sign, blanks
// at either end, and a leading comment sign.
bool isStorable(const QString& text)
{
    return !text.contains('\n') && !text.contains('\r') && !text.contains('[')
           && !text.contains(']') && !text.contains('=') && text == text.trimmed()
           && !text.startsWith(';') && !text.startsWith('#');
}

// QSettings writes "%20" for a blank and "%U20AC" for characters beyond Latin-1 in names.
QString unescapeName(const QString& name)
{
    QString out;
    for (int i = 0; i < name.size(); ++i) {
        bool ok = false;
        // The six-character form is tried first; adding 5 plus the loop's own step passes all of
        // it. A sequence that is cut short or not hexadecimal falls through, and its percent sign
        // is kept as text.
        if (name[i] == '%' && name.mid(i + 1, 1) == "U" && name.mid(i + 2, 4).size() == 4) {
            const ushort unit = name.mid(i + 2, 4).toUShort(&ok, 16);
            if (ok) {
                out += QChar(unit);
                i += 5;
                continue;
            }
        }
        if (name[i] == '%' && name.mid(i + 1, 2).size() == 2) {
            const ushort code = name.mid(i + 1, 2).toUShort(&ok, 16);
            if (ok) {
                out += QChar(code);
                i += 2;
                continue;
            }
        }
        out += name[i];
    }
    return out;
}

QString decodeData(const QString& raw)
{
    // Trimming comes before the quotes are dropped, so blanks outside them go and blanks inside
    // them stay.
    const QString text = raw.trimmed();
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == '"')
            continue;
        // A character without a special meaning stands for itself, which also covers an escaped
        // backslash or quote. A backslash at the very end has nothing to escape and is kept.
        if (c == '\\' && i + 1 < text.size()) {
            const QChar escaped = text[++i];
            out += escaped == 'n' ? QChar('\n') : escaped == 'r' ? QChar('\r')
                                : escaped == 't' ? QChar('\t') : escaped;
            continue;
        }
        out += c;
    }
    return out;
}

QString encodeData(const QString& data)
{
    const QString special = QStringLiteral("\\\"\n\r\t,;");
    // Blanks at either end need the quotes because decodeData trims. Comma and semicolon need
    // quotes but no escape: a"b;c is stored as "a\"b;c".
    const bool plain = data == data.trimmed()
                       && std::none_of(data.begin(), data.end(),
                                       [&](QChar c) { return special.contains(c); });
    if (plain)
        return data;
    QString out = QStringLiteral("\"");
    for (const QChar c : data) {
        if (c == '\\' || c == '"')
            out += '\\' + QString(c);
        else if (c == '\n')
            out += QLatin1String("\\n");
        else if (c == '\r')
            out += QLatin1String("\\r");
        else if (c == '\t')
            out += QLatin1String("\\t");
        else
            out += c;
    }
    return out + '"';
}

RegistryFile readFile(const QString& filePath)
{
    RegistryFile file;
    QFile in(filePath);
    // A root without a file reads as one without keys and values, which lets create() start a new
    // file.
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return file;
    QString section;
    const QStringList lines = QString::fromUtf8(in.readAll()).split('\n');
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            section = normalPath(unescapeName(line.mid(1, line.size() - 2)));
            file.keys << section;
            continue;
        }
        // The first equals sign separates, so a=b=c gives the value b=c. Lines without a sign or
        // without a name are skipped.
        const int equals = line.indexOf('=');
        if (equals <= 0)
            continue;
        // QSettings puts only the first part of a path into the section name.
        const QString full = normalPath(section + '\\' + unescapeName(line.left(equals).trimmed()));
        // Under [Software] the line Microsoft\Log=5 becomes the value Log of the key
        // Software\Microsoft.
        const int last = full.lastIndexOf('\\');
        file.values << RegistryValue{last < 0 ? QString() : full.left(last), full.mid(last + 1),
                                     decodeData(line.mid(equals + 1))};
    }
    return file;
}

bool writeFile(const QString& filePath, const RegistryFile& file)
{
    QStringList keys;
    // Paths that differ only in case share one section under the first spelling seen. Keys without
    // values are listed too, or a key just created would vanish.
    const auto addKey = [&keys](const QString& key) {
        if (std::none_of(keys.cbegin(), keys.cend(),
                         [&](const QString& k) { return samePath(k, key); }))
            keys << key;
    };
    for (const QString& key : file.keys)
        addKey(key);
    for (const RegistryValue& value : file.values)
        addKey(value.key);

    QString text;
    for (const QString& key : keys) {
        text += '[' + key + "]\n";
        for (const RegistryValue& value : file.values) {
            if (samePath(value.key, key))
                text += value.name + '=' + encodeData(value.data) + '\n';
        }
        text += '\n';
    }
    if (!QDir().mkpath(QFileInfo(filePath).absolutePath()))
        return false;
    // QSaveFile writes to a temporary file and replaces the real one in commit(), so a failed
    // write leaves the old contents in place.
    QSaveFile out(filePath);
    const QByteArray bytes = text.toUtf8();
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
}

// A key exists when it or a key below it has a section or a value.
bool hasKey(const RegistryFile& file, const QString& path)
{
    // The root itself counts as existing, even without a file.
    if (path.isEmpty())
        return true;
    const auto atOrBelow = [&path](const QString& key) {
        // The added backslash keeps Software\Foo from matching Software\Foobar.
        return samePath(key, path) || key.startsWith(path + '\\', Qt::CaseInsensitive);
    };
    return std::any_of(file.keys.cbegin(), file.keys.cend(), atOrBelow)
           || std::any_of(file.values.cbegin(), file.values.cend(),
                          [&](const RegistryValue& value) { return atOrBelow(value.key); });
}

// The last line of the value wins, as it does when QSettings reads the file.
int findValue(const RegistryFile& file, const QString& path, const QString& name)
{
    for (int i = file.values.size() - 1; i >= 0; --i) {
        if (samePath(file.values[i].key, path) && samePath(file.values[i].name, name))
            return i;
    }
    return -1;
}

LSTATUS writeValue(HKEY root, const QString& keyPath, const QString& name, const QString& data)
{
    // Such names would not read back: a line with an empty name is skipped, and a slash or
    // backslash would turn the front of the name into a part of the key's path.
    if (name.isEmpty() || !isStorable(name) || name.contains('\\') || name.contains('/'))
        return ERROR_INVALID_PARAMETER;
    const QString filePath = WinRegKey::iniFilePath(root);
    const QString path = normalPath(keyPath);
    // Read anew for each write, so that values stored by other programs since the key was opened
    // are kept.
    RegistryFile file = readFile(filePath);
    const int index = findValue(file, path, name);
    // With duplicate lines this changes the last one, which is the one findValue returns to
    // readers.
    if (index >= 0)
        file.values[index].data = data;
    else
        file.values << RegistryValue{path, name, data};
    return writeFile(filePath, file) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

} // namespace

QString WinRegKey::iniFilePath(HKEY root)
{
    QString name;
    switch (root) {
    case HKEY_CLASSES_ROOT: name = QStringLiteral("HKEY_CLASSES_ROOT"); break;
    case HKEY_CURRENT_USER: name = QStringLiteral("HKEY_CURRENT_USER"); break;
    case HKEY_LOCAL_MACHINE: name = QStringLiteral("HKEY_LOCAL_MACHINE"); break;
    case HKEY_USERS: name = QStringLiteral("HKEY_USERS"); break;
    case HKEY_CURRENT_CONFIG: name = QStringLiteral("HKEY_CURRENT_CONFIG"); break;
    default: return QString();
    }
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Zorvane - Software/registry/") + name + QStringLiteral(".ini");
}

LSTATUS WinRegKey::open(HKEY root, const QString& subKey)
{
    close();
    keyPath = subKey;
    const QString filePath = iniFilePath(root);
    if (filePath.isEmpty())
        return ERROR_INVALID_HANDLE;
    if (!hasKey(readFile(filePath), normalPath(subKey)))
        return ERROR_FILE_NOT_FOUND;
    // No file is held open; the root and keyPath are what later calls look up, so a key removed
    // meanwhile shows up there as ERROR_FILE_NOT_FOUND.
    key = root;
    writable = false;
    return ERROR_SUCCESS;
}

LSTATUS WinRegKey::create(HKEY root, const QString& subKey)
{
    close();
    keyPath = subKey;
    const QString filePath = iniFilePath(root);
    if (filePath.isEmpty())
        return ERROR_INVALID_HANDLE;
    const QString path = normalPath(subKey);
    // Checked before the file is touched, since a bracket or line break in the path would break
    // its section line.
    if (!isStorable(path))
        return ERROR_INVALID_PARAMETER;
    RegistryFile file = readFile(filePath);
    // An existing key leaves the file unwritten. Keys above a new one need no section of their
    // own, as hasKey finds them through the longer path.
    if (!hasKey(file, path)) {
        file.keys << path;
        if (!writeFile(filePath, file))
            return ERROR_ACCESS_DENIED;
    }
    key = root;
    writable = true;
    return ERROR_SUCCESS;
}

LSTATUS WinRegKey::close()
{
    key = HKEY();
    writable = false;
    return ERROR_SUCCESS;
}

LSTATUS WinRegKey::queryString(const QString& name, QString& value)
{
    if (!key)
        return ERROR_INVALID_HANDLE;
    const RegistryFile file = readFile(iniFilePath(key));
    const int index = findValue(file, normalPath(keyPath), name);
    if (index < 0)
        return ERROR_FILE_NOT_FOUND;
    const QString& data = file.values[index].data;
    // Counts the terminating zero as the Windows buffer does: 199 characters pass, 200 fail.
    if (data.size() + 1 > kStringBufferUnits)
        return ERROR_MORE_DATA;
    value = data;
    return ERROR_SUCCESS;
}

int WinRegKey::queryDword(const QString& name)
{
    QString text;
    if (queryString(name, text) != ERROR_SUCCESS)
        return 0;
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok);
    // Signed and unsigned spellings are both accepted, so -1 and 4294967295 each return -1;
    // anything outside the two ranges gives 0.
    if (!ok || number < INT_MIN || number > qint64(UINT_MAX))
        return 0;
    return int(quint32(number));
}

LSTATUS WinRegKey::writeString(const QString& name, const QString& value)
{
    if (!key)
        return ERROR_INVALID_HANDLE;
    // Keys from open() are read-only here, matching the KEY_READ access used on Windows.
    if (!writable)
        return ERROR_ACCESS_DENIED;
    return writeValue(key, keyPath, name, value);
}

LSTATUS WinRegKey::writeDword(const QString& name, quint32 value)
{
    // Stored as decimal text, the form queryDword parses; the checks for an open and writable key
    // are those of writeString.
    return writeString(name, QString::number(value));
}

#endif
