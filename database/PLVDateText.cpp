/*
 * Both conversions ask dateTextPattern for the pattern, so text from dateToString reads back
 * through stringToDate only while the default locale stays the same.
 */
#include "PLVDateText.h"

#include <QLocale>

QString dateTextPattern()
{
    const QLocale locale;
    switch (locale.language()) {
    case QLocale::German:
        return QStringLiteral("dd.MM.yyyy");
    case QLocale::Spanish:
        return QStringLiteral("dd/MM/yyyy");
    case QLocale::English:
        // 31 January 2024 becomes 01/31/2024 here and 31/01/2024 for any other English locale.
        if (locale.country() == QLocale::UnitedStates)
            return QStringLiteral("MM/dd/yyyy");
        return QStringLiteral("dd/MM/yyyy");
    default:
        return QStringLiteral("dd.MM.yyyy");
    }
}

QString dateToString(const QDate& date)
{
    if (!date.isValid())
        return QString();
    return QLocale().toString(date, dateTextPattern());
}

QDate stringToDate(const QString& text)
{
    if (text.isEmpty())
        return QDate();
    return QLocale().toDate(text, dateTextPattern());
}
