#pragma once

#include <QString>
#include <QStringList>

class QSettings;

// The stored form of the suggestion lists: one list per field and per user-interface language
// in the settings store, below the group "Completer_<language>", then the table group (the
// model's display name) and the field group (the field's title). Each list has "Enabled" and
// the array "Values" of "Centry" texts, newest first. Also the four built-in lists.
class PLVCompleterSettings
{
public:
    enum BuiltInList { NoList = 0, RoomNames = 1, RoomBookNumbers = 2, DefectTypes = 3,
                       Priorities = 4 };

    PLVCompleterSettings() = delete;

    // "Language" as a QLocale::Language number; the system locale's language when absent.
    static int language();
    // "Completer_<language>" for the current language.
    static QString languageGroup();
    // "<table>/<field>" below the language group; "Simple" stands for an empty field.
    static QString listGroup(const QString& table, const QString& field);

    // The built-in list of a code in the program's language (the texts are translated in the
    // context "PLVCompleterSettings"). Code 0 and unknown codes give no entries.
    static QStringList builtInList(int code);
    // Which built-in list a column of the defect table starts with (type, room, room-book
    // number, priority); every other column and table has none.
    static int builtInListForColumn(int tableId, int column);

    // Reading and writing one list; group is "<table>/<field>" relative to the language group.
    static bool isEnabled(QSettings& settings, const QString& group);
    static bool hasValues(QSettings& settings, const QString& group);
    // The entries up to the stored size, ending early at the first element without an entry.
    static QStringList readValues(QSettings& settings, const QString& group);
    static void writeValues(QSettings& settings, const QString& group, const QStringList& values);

    static const char* const EnabledKey;
    static const char* const ValuesKey;
    static const char* const EntryKey;
    static const char* const TableIdKey;
    static const char* const ColumnIdKey;
    static const char* const InitKey;
    static const char* const LanguageKey;
};
