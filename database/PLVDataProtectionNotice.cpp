/*
 * Builds the German data protection notice, decides whether it is due and shows it. show() asks
 * isDue() itself, so callers need no check of their own, and it stores the user's wish not to see
 * the notice again, which isDue() reads the next time.
 */
#include "PLVDataProtectionNotice.h"

#include "PLVCompleterSettings.h"

#include <QCheckBox>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>

const char* const PLVDataProtectionNotice::DontShowKey = "Messages/DontShowDataProtectionMsg";
const char* const PLVDataProtectionNotice::SampleDeclarationUrl =
    "https://www.zorvane.de/downloads/Muster-Einwilligungserklaerung.pdf";

QString PLVDataProtectionNotice::text()
{
    const QString url = QString::fromLatin1(SampleDeclarationUrl);
    // Only the middle piece passes through arg(), which puts the address in twice, as link target
    // and as visible text.
    return QStringLiteral(
               "<html><head/><body><p>Wenn Sie hier personenbezogene Daten (gem. Art. 4 DSGVO) "
               "erfassen und Berichte mit diesen Daten veröffentlichen, oder per Dropbox "
               "synchronisieren, müssen die betroffenen Personen sich zuvor damit "
               "einverstanden erklärt haben. <br/><br/>Muster-Einwilligungserklärung: ")
        + QStringLiteral("<a href=\"%1\"><span style=\" text-decoration: underline; "
                         "color:#0000ff;\">%1</span></a>")
              .arg(url)
        + QStringLiteral(
            "<br/><br/>Ein Personenbezug der Daten kann auch vermieden werden: durch Eingabe "
            "der Daten in generalisierter Form, z.B.: &quot;Architekt&quot;, "
            "&quot;Bauherr&quot;, oder über Initialen, z.B. &quot;Firma Tessler Mitarbeiter "
            "AB&quot;. <br/></p></body></html>");
}

bool PLVDataProtectionNotice::isDue()
{
    // The language is asked first: in another language the notice stays away whatever the settings
    // hold.
    if (PLVCompleterSettings::language() != QLocale::German)
        return false;
    return !QSettings().value(QLatin1String(DontShowKey), false).toBool();
}

void PLVDataProtectionNotice::show(QWidget* parent)
{
    if (!isDue())
        return;
    QMessageBox box(QMessageBox::Information, QStringLiteral("Erfassung personenbezogener Daten"),
                    text(), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::RichText);
    // Makes the link in the text clickable.
    box.setTextInteractionFlags(Qt::TextBrowserInteraction);
    // The box owns the check box and lives on the stack, so the tick must be read before this
    // function returns.
    auto* dontShow = new QCheckBox(QStringLiteral("Diese Meldung nicht mehr anzeigen"), &box);
    box.setCheckBox(dontShow);
    box.exec();
    // Counts however the box was closed. Without a tick nothing is written, and the notice stays
    // due.
    if (dontShow->isChecked())
        QSettings().setValue(QLatin1String(DontShowKey), true);
}
