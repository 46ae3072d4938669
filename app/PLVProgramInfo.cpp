/*
 * Rearranges the compiler's build date into a year-month-day version text and puts it into the
 * about box between the product line and the rights notice.
 */
#include "PLVProgramInfo.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QStringList>

QString PLVProgramInfo::versionText(const QString& buildDate)
{
    const QStringList months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // indexOf gives -1 for an unlisted abbreviation, so 0 marks an unknown month; "Oct" sits at
    // index 9 and gives 10.
    const int month = months.indexOf(buildDate.left(3)) + 1;
    if (month == 0)
        return QStringLiteral("unknown");
    // "Oct  4 2026" yields " 4" here, which becomes "04", so version texts sort by date.
    QString day = buildDate.mid(4, 2);
    if (day.startsWith(QLatin1Char(' ')))
        day[0] = QLatin1Char('0');
    return QStringLiteral("%1-%2-%3")
        .arg(buildDate.mid(7, 4))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day);
}

void PLVProgramInfo::show(QWidget* parent)
{
    const QString text =
        QCoreApplication::translate("Info", "Zorvane Plenvo – Mängelmanagement für Bauprojekte")
        + QStringLiteral("\n")
        + QCoreApplication::translate("Info", "Version %1").arg(versionText(QStringLiteral(__DATE__)))
        + QStringLiteral("\n\n")
        + QCoreApplication::translate("Info", "© Zorvane - Software\nAlle Rechte vorbehalten.")
        + QStringLiteral("\n\n") + QStringLiteral("www.zorvane.de");
    QMessageBox::about(parent, QCoreApplication::translate("PLVMainWindow", "Plenvo"), text);
}
