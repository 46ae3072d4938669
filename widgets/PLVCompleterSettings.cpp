/*
 * Translates between suggestion lists and their keys in QSettings, and supplies the built-in
 * texts. The functions that take a QSettings object expect it to stand in the languageGroup()
 * already, because their group argument is relative to it; their begin and end calls are paired,
 * so the caller's position is the same afterwards. language() opens its own QSettings instead and
 * therefore does not depend on where a caller's object stands.
 */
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
// Source texts of the built-in lists, translated in this class's context whoever writes them.
const char* const kTranslationContext = "PLVCompleterSettings";
// The macro only marks the texts for the translation tools; the arrays hold the German source
// texts. translated() looks them up on each call, so a translator installed later takes effect at
// the next call.
const char* const kRoomNames[] = {
    QT_TRANSLATE_NOOP("PLVCompleterSettings", "Büro"),
    QT_TRANSLATE_NOOP("PLVCompleterSettings", "Küche"),
    QT_TRANSLATE_NOOP("PLVCompleterSettings", "WC"),
    QT_TRANSLATE_NOOP("PLVCompleterSettings", "Flur"),
    QT_TRANSLATE_NOOP("PLVCompleterSettings", "Treppenhaus"),
    QT_TRANSLATE_NOOP("PLVCompleterSettings", "Zimmer"),
};
// Floor abbreviations: basement, ground floor, upper floor, attic.
const char* const kRoomBookNumbers[] = {
    QT_TRANSLATE_NOOP("PLVCompleterSettings", "UG-001"),
    QT_TRANSLATE_NOOP("PLVCompleterSettings", "EG-001"),
    QT_TRANSLATE_NOOP("PLVCompleterSettings", "OG-001"),
    QT_TRANSLATE_NOOP("PLVCompleterSettings", "DG-001"),
};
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

// N is deduced from the array itself, so a text added to one of the arrays above is picked up
// without a count to adjust.
template <size_t N>
QStringList translated(const char* const (&texts)[N])
{
    QStringList list;
    for (const char* text : texts)
        list << QCoreApplication::translate(kTranslationContext, text);
    return list;
}
}

int PLVCompleterSettings::language()
{
    QSettings settings;
    // A stored text that is no number reads as 0, because toInt() reports failure that way; the
    // system language is used only when the key is absent.
    return settings.value(QLatin1String(LanguageKey), int(QLocale::system().language())).toInt();
}

QString PLVCompleterSettings::languageGroup()
{
    return QStringLiteral("Completer_%1").arg(language(), 0, 10, QLatin1Char(' '));
}

QString PLVCompleterSettings::listGroup(const QString& table, const QString& field)
{
    // The slash is the group separator of QSettings, so the result names two nested groups: table
    // "Rooms" with an empty field gives "Rooms/Simple".
    return table + QLatin1Char('/') + (field.isEmpty() ? QStringLiteral("Simple") : field);
}

QStringList PLVCompleterSettings::builtInList(int code)
{
    switch (code) {
    case RoomNames: return translated(kRoomNames);
    case RoomBookNumbers: return translated(kRoomBookNumbers);
    case DefectTypes: return translated(kDefectTypes);
    case Priorities: return translated(kPriorities);
    default: return QStringList();
    }
}

int PLVCompleterSettings::builtInListForColumn(int tableId, int column)
{
    // The column numbers below have a meaning in table 2 alone: column 7 there gives RoomNames,
    // while column 7 of table 3 gives NoList. They must stay in step with the ids the callers
    // pass.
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
    // A list without a stored switch counts as enabled.
    return settings.value(group + QLatin1Char('/') + QLatin1String(EnabledKey), true).toBool();
}

bool PLVCompleterSettings::hasValues(QSettings& settings, const QString& group)
{
    settings.beginGroup(group);
    // Only the presence of the array counts, not its length. writeValues() leaves a size entry
    // even for an empty list, so a list that was emptied is told apart from one that was never
    // stored.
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
        // Indexes start at 0 here but at 1 in the store: index 0 reads "Values/1/Centry".
        settings.setArrayIndex(i);
        // With a stored size of 5 but no third element, the loop ends here and two values are
        // returned.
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
    // Elements of a longer former list are not removed. After five entries are replaced by three,
    // the fourth and fifth remain in the store, but endArray() records the size 3, and
    // readValues() goes no further than that.
    settings.beginGroup(group);
    settings.beginWriteArray(QLatin1String(ValuesKey));
    for (int i = 0; i < values.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QLatin1String(EntryKey), values.at(i));
    }
    settings.endArray();
    settings.endGroup();
}
