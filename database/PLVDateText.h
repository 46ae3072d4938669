#pragma once

#include <QDate>
#include <QString>

// The one place where a date becomes text for the user and the user's text becomes a date: one
// fixed pattern per language of the default locale ("dd.MM.yyyy" German and every language
// without a pattern of its own, "dd/MM/yyyy" Spanish and English, "MM/dd/yyyy" US English).

// The pattern of the current default locale, decided afresh at every call.
QString dateTextPattern();
// An invalid or null date gives the empty text.
QString dateToString(const QDate& date);
// An empty text gives a null date, a text that does not match the pattern an invalid date.
QDate stringToDate(const QString& text);
