/*
 * Shows the instructions for getting defects out of the phone app and, on the import button, picks
 * the kind of import. The constructor builds label, buttons and layouts and connects both clicks.
 * slotImportClicked searches the project's meta rows for the app link: without one it runs the
 * engine's initial import, with one it asks for the scope and runs the update import. The engine
 * is a local object of the slot, so the import runs inside the click handler, after the dialog has
 * been hidden.
 */
#include "PLVImportFromAppDialog.h"

#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVVelbrinDataImport.h"
#include "PLVVelbrinUpdateImport.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The app's page in the app shops.
const char* const kAppPage = "https://www.zorvane.de/velbrin-app";
}

PLVImportFromAppDialog::PLVImportFromAppDialog(PLVProject* project, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      project(project)
{
    setWindowTitle(tr("Import aus der Zorvane App"));
    setWindowIcon(QIcon(QStringLiteral(":/PLVMainWindow/Resources/icon-app-import.ico")));
    // A sheet without a selector also reaches the child widgets, so label and buttons get the
    // white background too.
    setStyleSheet(QStringLiteral("background-color:white"));

    lblHelp = new QLabel(this);
    lblHelp->setTextFormat(Qt::RichText);
    // Lets a click on the link open the system's browser; without it the label would only emit
    // linkActivated, which nothing here handles.
    lblHelp->setOpenExternalLinks(true);
    lblHelp->setWordWrap(true);
    lblHelp->setText(
        tr("<p>Die Zorvane App ermöglicht das Erfassen von Mängeln und Mängelfotos per "
           "Smartphone auf der Baustelle.</p><p><b>1. Download (kostenlos</b>): <a "
           "href=\"%1\"><span style=\"text-decoration: underline; color:#0000ff;\">Zorvane "
           "Velbrin App</span></a></p><p><b>2. Velbrin erstellen</b></p><p>In der App legen Sie "
           "bitte ein Velbrin an, tippen Sie dann auf das Seitenmenü, auf Velbrins und auf das "
           "Zahnrad neben dem neuen Velbrin. Wählen Sie den &quot;Import-Export-Modus&quot;."
           "</p><p><b>3. Mängel erfassen</b></p><p>Tippen Sie nun auf das Seitenmenü auf "
           "&quot;Bauberichte&quot; und im Baubericht auf &quot;Mängel&quot;. Hier können Sie "
           "Mängel und dazugehörige Daten erfassen. Auch Firmendaten können an dieser Stelle "
           "erfasst und zugeordnet werden. Bitte legen Sie für jede Baubegehung einen neuen "
           "Baubericht an, da das Berichtsdatum als Erfassungsdatum der Mängel verwendet "
           "wird.</p><p><b>4. Mangel-Fotos zuzuordnen</b></p><p>Tippen auf das Kamerasymbol, "
           "nehmen das Foto auf und öffnen Sie dieses nach dem Speichern durch Antippen. Im "
           "Feld &quot;Mängelbeschreibung&quot; können Sie entweder durch Eingabe eines Textes "
           "einen neuen Mängel erfassen, dem das Foto dann zugeordnet wird, oder durch Antippen "
           "des Pfeils einen bereits vorhandenen Mangel für die Zuordnung auswählen.</p><p><b>5. "
           "Mängel in den Plenvo importieren</b></p><p>Klicken Sie in der App bitte auf das "
           "Seitenmenü und dann auf Synchronisation. Jetzt wählen Sie die gewünschte "
           "Synchronisationsmethode und übertragen Sie die Datei an den Computer. Anschließend "
           "importieren Sie die Datei:</p><p><br/></p>")
            .arg(QLatin1String(kAppPage)));
    // A wrapped label does not make its window tall enough by itself: the text would be cut.
    lblHelp->setFixedWidth(560);
    // Measured last, because heightForWidth depends on the text and the word wrap set above. The
    // width asked for must equal the fixed width, or the height would belong to other line breaks.
    lblHelp->setMinimumHeight(lblHelp->heightForWidth(560));

    pbImport = new QPushButton(QIcon(QStringLiteral(":/PLVMainWindow/Resources/icon-app-import.ico")),
                               tr("Datei importieren"), this);
    pbCancel = new QPushButton(
        QIcon(QStringLiteral(":/PLVMainWindow/Resources/icon-allgemein-cancel.png")),
        tr("Abbrechen"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(pbImport);
    buttons->addStretch();
    buttons->addWidget(pbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(lblHelp);
    layout->addSpacing(10);
    layout->addLayout(buttons);

    connect(pbImport, &QPushButton::clicked, this, &PLVImportFromAppDialog::slotImportClicked);
    connect(pbCancel, &QPushButton::clicked, this, &PLVImportFromAppDialog::slotCancelClicked);
}

// Decides by the presence of the link key alone, whatever value it holds. The dialog's result is
// Accepted after either import, but stays Rejected when the user backs out of the scope question,
// because exec() starts with Rejected and hide() does not change it.
void PLVImportFromAppDialog::slotImportClicked()
{
    bool linked = false;
    if (PLVSqlTableModel* meta = project ? project->metaModel() : nullptr) {
        // SQL models load their rows in portions; without this the loop could miss the key and
        // take a linked project for a new one.
        meta->fetchAll();
        // Must stay spelled exactly as PLVVelbrinDataImport stores it; a corrected spelling here
        // would send linked projects through the initial import again.
        for (int row = 0; row < meta->rowCount() && !linked; ++row)
            linked = meta->value(row, QStringLiteral("key")).toString()
                == QLatin1String("appImportlDatabasePath");
    }
    // Ends the dialog's modal run; the import runs from here.
    hide();
    if (!linked) {
        PLVVelbrinDataImport engine(project, this);
        engine.initialDataImport(true, QString());
        accept();
        return;
    }
    bool onlyNew = false;
    // The engine is created only after the answer, so backing out leaves no file to close.
    if (!PLVVelbrinUpdateImport::askOnlyNew(this, &onlyNew))
        return;
    PLVVelbrinDataImport engine(project, this);
    engine.updateDataImport(onlyNew, PLVVelbrinDataImport::ReportAlways, true);
    accept();
}

void PLVImportFromAppDialog::slotCancelClicked()
{
    reject();
}
