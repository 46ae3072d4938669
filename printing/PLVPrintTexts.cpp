/*
 * Keeps a table of German source texts and a list of their translations in the same order, from
 * which text() answers by position. The list is filled by retranslate(), which the constructor
 * runs, so the first call of text() or instance() loads it. Strings handed out earlier do not
 * change when the list is translated again.
 */
#include "PLVPrintTexts.h"

#include <QCoreApplication>

QStringList PLVPrintTexts::s_texts;

namespace {
PLVPrintTexts* s_instance = nullptr;

// In the order of PLVPrintTexts::Text; the trailing blanks belong to the texts.
const char* const kSourceTexts[PLVPrintTexts::Count] = {
    QT_TRANSLATE_NOOP("QObject", "© Zorvane - Software"),
    QT_TRANSLATE_NOOP("QObject", "Seite ${page.cur}/${page.count}"),
    QT_TRANSLATE_NOOP("QObject", " ..."),
    QT_TRANSLATE_NOOP("QObject", " - "),
    QT_TRANSLATE_NOOP("QObject", "Mangel"),
    QT_TRANSLATE_NOOP("QObject", "Firma: "),
    QT_TRANSLATE_NOOP("QObject", "Raum: "),
    QT_TRANSLATE_NOOP("QObject", "Status: "),
    QT_TRANSLATE_NOOP("QObject", "Priorität: "),
    QT_TRANSLATE_NOOP("QObject", "Frist: "),
    QT_TRANSLATE_NOOP("QObject", "1. Nachfrist: "),
    QT_TRANSLATE_NOOP("QObject", "2. Nachfrist: "),
    QT_TRANSLATE_NOOP("QObject", "Foto %1 von %2 zu Mangel %3:"),
    QT_TRANSLATE_NOOP("QObject", "Datum: %1"),
    QT_TRANSLATE_NOOP("QObject", "Fototitel: "),
    QT_TRANSLATE_NOOP("QObject", "Firma: "),
    QT_TRANSLATE_NOOP("QObject", "Mängelliste"),
    QT_TRANSLATE_NOOP("QObject", "Mängelliste - Anhang Fotos"),
    QT_TRANSLATE_NOOP("QObject", "Mängelliste - Anhang Pläne"),
    QT_TRANSLATE_NOOP("QObject", "Plan: "),
    QT_TRANSLATE_NOOP("QObject", "Index: "),
    QT_TRANSLATE_NOOP("QObject", "Datum: "),
    QT_TRANSLATE_NOOP("QObject", "Beseitigungsanweisung: "),
    QT_TRANSLATE_NOOP("QObject", "Typ: "),
    QT_TRANSLATE_NOOP("QObject", "Erfasst von: "),
    QT_TRANSLATE_NOOP("QObject", "Erfasst am: "),
    QT_TRANSLATE_NOOP("QObject", "Raumbuch-Nr: "),
    QT_TRANSLATE_NOOP("QObject", "Index "),
    QT_TRANSLATE_NOOP("QObject", "Beschreibung: "),
};
}

PLVPrintTexts::PLVPrintTexts()
    : QObject(nullptr)
{
    retranslate();
}

void PLVPrintTexts::retranslate()
{
    // Without clearing, a second run would append behind the old entries, and the valid numbers
    // would still return the former language.
    s_texts.clear();
    // Position in the table becomes the number, so text(12) is the photo caption; a new number
    // needs its entry at the same place. A text without translation stays German.
    for (const char* source : kSourceTexts)
        s_texts << QCoreApplication::translate("QObject", source);
}

PLVPrintTexts* PLVPrintTexts::instance()
{
    if (!s_instance)
        s_instance = new PLVPrintTexts;
    return s_instance;
}

QString PLVPrintTexts::text(int index)
{
    // Called for its side effect: before the object exists the list may be empty, and valid
    // numbers would give empty texts.
    instance();
    if (index < 0 || index >= s_texts.size())
        return QString();
    return s_texts.at(index);
}
