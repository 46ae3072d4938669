#include "PLVCompleterSettings.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>

const char* const PLVCompleterSettings::EnabledKey = "Enabled";
const char* const PLVCompleterSettings::ValuesKey = "Values";
const char* const PLVCompleterSettings::EntryKey = "Centry";
const char* const PLVCompleterSettings::TableIdKey = "TableID";
const char* const PLVCompleterSettings::ColumnIdKey = "ColumnID";
const char* const PLVCompleterSettings::InitKey = "init";
const char* const PLVCompleterSettings::LanguageKey = "Language";

namespace {
// Source texts of the built-in lists; translated by the class that writes them.
const char* const kRoomNames[] = {
    QT_TRANSLATE_NOOP("PLVCompleterSettings", "Büro"),
    QT_TRANSLATE_NOOP("PLVCompleterSettings", "Küche"),
    QT_TRANSLATE_NOOP("PLVCompleterSettings", "WC"),
    QT_TRANSLATE_NOOP("PLVCompleterSettings", "Flur"),
    QT_TRANSLATE_NOOP("PLVCompleterSettings", "Treppenhaus"),
    QT_TRANSLATE_NOOP("PLVCompleterSettings", "Zimmer"),
};
const char* const kRoomBookNumbers[] = {"UG-001", "EG-001", "OG-001", "DG-001"};
const char* const kDefectTypes[] = {
    QT_TRANSLATE_NOOP("PLVCompleterSettings", "Mangel vor Abnahme (§ 4 Nr. 7 VOB/B)"),
    QT_TRANSLATE_NOOP("PLVCompleterSettings", "Gewährleistungsmangel (§ 13 Abs. 5 Nr. 1 VOB/B)"),
    QT_TRANSLATE_NOOP("PLVCompleterSettings", "Mangelfolgeschaden"),
    QT_TRANSLATE_NOOP("PLVCompleterSettings", "Mangel im Bestand"),
};
const char* const kPriorities[] = {
    QT_TRANSLATE_NOOP("PLVCompleterSettings", "Hoch"),
    QT_TRANSLATE_NOOP("PLVCompleterSettings", "Normal"),
    QT_TRANSLATE_NOOP("PLVCompleterSettings", "Niedrig"),
};

template <size_t N>
QStringList translated(const char* const (&texts)[N], const char* context)
{
    QStringList list;
    for (const char* text : texts)
        list << QCoreApplication::translate(context, text);
    return list;
}
}

int PLVCompleterSettings::language()
{
    QSettings settings;
    return settings.value(QLatin1String(LanguageKey), int(QLocale::system().language())).toInt();
}

QString PLVCompleterSettings::languageGroup()
{
    return QStringLiteral("Completer_%1").arg(language(), 0, 10, QLatin1Char(' '));
}

QString PLVCompleterSettings::listGroup(const QString& table, const QString& field)
{
    return table + QLatin1Char('/') + (field.isEmpty() ? QStringLiteral("Simple") : field);
}

QStringList PLVCompleterSettings::builtInList(int code, const char* context)
{
    switch (code) {
    case RoomNames: return translated(kRoomNames, context);
    case RoomBookNumbers: return translated(kRoomBookNumbers, context);
    case DefectTypes: return translated(kDefectTypes, context);
    case Priorities: return translated(kPriorities, context);
    default: return QStringList();
    }
}

int PLVCompleterSettings::builtInListForColumn(int tableId, int column)
{
    if (tableId != 2)
        return NoList;
    switch (column) {
    case 4: return DefectTypes;
    case 7: return RoomNames;
    case 8: return RoomBookNumbers;
    case 12: return Priorities;
    default: return NoList;
    }
}

bool PLVCompleterSettings::isEnabled(QSettings& settings, const QString& group)
{
    return settings.value(group + QLatin1Char('/') + QLatin1String(EnabledKey), true).toBool();
}

bool PLVCompleterSettings::hasValues(QSettings& settings, const QString& group)
{
    settings.beginGroup(group);
    const bool result = settings.childGroups().contains(QLatin1String(ValuesKey));
    settings.endGroup();
    return result;
}

QStringList PLVCompleterSettings::readValues(QSettings& settings, const QString& group)
{
    QStringList values;
    settings.beginGroup(group);
    // The stored size may come from a damaged or hand-edited file: only elements that exist are
    // read, never more than the size says.
    const int size = settings.beginReadArray(QLatin1String(ValuesKey));
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        if (!settings.contains(QLatin1String(EntryKey)))
            break;
        values << settings.value(QLatin1String(EntryKey)).toString();
    }
    settings.endArray();
    settings.endGroup();
    return values;
}

void PLVCompleterSettings::writeValues(QSettings& settings, const QString& group,
                                       const QStringList& values)
{
    settings.beginGroup(group);
    settings.beginWriteArray(QLatin1String(ValuesKey));
    for (int i = 0; i < values.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QLatin1String(EntryKey), values.at(i));
    }
    settings.endArray();
    settings.endGroup();
}
