/*
 * Turns a click on one of three source buttons into a file question, an import run and a closing
 * result. The click slots pass this dialog as parent to one of two static functions. These return
 * NoFileChosen or LoadFailed before the import dialog is run, and otherwise turn its result into
 * Imported or ImportCancelled. The slots then translate the outcome, with Imported alone leading
 * to accept(). The static functions touch no member of an instance, so they work just as well when
 * this dialog was never built.
 */
#include "PLVCompanyImportSelectDialog.h"

#include "PLVCompanyImportDBDialog.h"
#include "PLVCompanyImportDialog.h"
#include "PLVFileDialogs.h"
#include "PLVGlobals.h"
#include "PLVProject.h"
#include "PLVTooltips.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

PLVCompanyImportSelectDialog::PLVCompanyImportSelectDialog(PLVProject* project, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      project(project)
{
    setMinimumWidth(160);
    setWindowTitle(tr("Quelle wählen"));
    // With autoDefault off, Enter does not press the button that has the focus, so an import
    // starts only by a click, the space bar or a mnemonic.
    const auto makeButton = [this](const QString& name, const QString& text, const char* icon) {
        auto* button = new QPushButton(QIcon(QLatin1String(icon)), text, this);
        button->setObjectName(name);
        button->setAutoDefault(false);
        return button;
    };
    pbImportExternalData =
        makeButton(QStringLiteral("pbImportExternalData"), tr("&Externe Adress-Datei"),
                   ":/PLVMainWindow/Resources/icon-companyimport-cvs.ico");
    pbImportPlenvoData =
        makeButton(QStringLiteral("pbImportPlenvoData"), tr("Andere &Plenvo-Datei"),
                   ":/PLVMainWindow/Resources/icon-companyimport-pv.ico");
    pbImportVelbrinData =
        makeButton(QStringLiteral("pbImportVelbrinData"), tr("Zorvane &Velbrin"),
                   ":/PLVMainWindow/Resources/icon-companyimport-vl.ico");
    pbCancel = makeButton(QStringLiteral("pbCancel"), tr("&Abbrechen"),
                          ":/PLVMainWindow/Resources/icon-allgemein-cancel.png");

    auto* layout = new QVBoxLayout(this);
    // Only the three sources are aligned left; the cancel button is added after the loop and keeps
    // the alignment of the style.
    for (QPushButton* button : {pbImportExternalData, pbImportPlenvoData, pbImportVelbrinData}) {
        button->setStyleSheet(QStringLiteral("QPushButton {text-align: left;}"));
        layout->addWidget(button);
    }
    layout->addWidget(pbCancel);

    connect(pbImportExternalData, &QPushButton::clicked, this,
            &PLVCompanyImportSelectDialog::pbImportExternalData_clicked);
    connect(pbImportPlenvoData, &QPushButton::clicked, this,
            &PLVCompanyImportSelectDialog::pbImportPlenvoData_clicked);
    connect(pbImportVelbrinData, &QPushButton::clicked, this,
            &PLVCompanyImportSelectDialog::pbImportVelbrinData_clicked);
    connect(pbCancel, &QPushButton::clicked, this, &QDialog::reject);
    setTooltips();
}

// Reads g_tooltipsActive at the time of the call, so it has to run again before a change of that
// switch shows. An empty text takes the tooltip away.
void PLVCompanyImportSelectDialog::setTooltips()
{
    PLVTooltips* texts = PLVTooltips::instance();
    pbImportExternalData->setToolTip(g_tooltipsActive ? texts->text(242) : QString());
    pbImportVelbrinData->setToolTip(g_tooltipsActive ? texts->text(243) : QString());
    pbImportPlenvoData->setToolTip(g_tooltipsActive ? texts->text(244) : QString());
}

PLVCompanyImportSelectDialog::Outcome
PLVCompanyImportSelectDialog::importFromDatabaseFile(PLVProject* project, QWidget* parent,
                                                     int sourceKind)
{
    // Here the kind picks only the wording and the file filter: any value but SourceVelbrinFile
    // gets the texts for a project file. The value itself goes on to loadImportDatabase().
    const bool diary = sourceKind == PLVCompanyImportDBDialog::SourceVelbrinFile;
    const QString file =
        selectOpenFileName(parent, diary ? tr("Velbrin-Datei auswählen") : tr("Plenvo-Datei auswählen"),
                           project->filepath(),
                           diary ? tr("Velbrin (*.vb2)") : tr("Plenvo Projekt (*.plp)"), nullptr,
                           QFileDialog::Options(), FileDialogPurpose::DBOpen);
    if (file.isEmpty())
        return NoFileChosen;
    PLVCompanyImportDBDialog dialog(project, parent);
    // Loading comes before exec(), so a file that fails to load never gets as far as the import
    // dialog. Only 0 counts as loaded.
    if (dialog.loadImportDatabase(file, sourceKind) != 0)
        return LoadFailed;
    return dialog.exec() == QDialog::Accepted ? Imported : ImportCancelled;
}

QString PLVCompanyImportSelectDialog::addressFileStartFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // writableLocation() can name a folder that does not exist, so a path that is not empty is
    // checked on disk as well.
    if (documents.isEmpty() || !QFileInfo(documents).isDir())
        return QDir::homePath();
    return documents;
}

PLVCompanyImportSelectDialog::Outcome
PLVCompanyImportSelectDialog::importFromAddressFile(PLVProject* project, QWidget* parent)
{
    // A plain dialog: the folders remembered for project files are neither used nor changed.
    const QString file = QFileDialog::getOpenFileName(
        parent, tr("Zu importierende Adressdatei auswählen"), addressFileStartFolder(),
        tr("Adressdateien (*.csv *.txt *asc *.tab *.prn);;alle Dateien (*.*)"));
    if (file.isEmpty())
        return NoFileChosen;
    PLVCompanyImportDialog dialog(project, file, parent);
    // The constructor has already been given the file, so a refusal is known here and must be
    // asked for before exec().
    if (dialog.isRefused())
        return LoadFailed;
    return dialog.exec() == QDialog::Accepted ? Imported : ImportCancelled;
}

void PLVCompanyImportSelectDialog::pbImportExternalData_clicked()
{
    if (importFromAddressFile(project, this) == Imported)
        accept();
    else
        reject();
}

void PLVCompanyImportSelectDialog::pbImportPlenvoData_clicked()
{
    // Unlike in the slot for Velbrin, LoadFailed closes the dialog here too.
    if (importFromDatabaseFile(project, this, PLVCompanyImportDBDialog::SourcePlenvoFile)
        == Imported)
        accept();
    else
        reject();
}

void PLVCompanyImportSelectDialog::pbImportVelbrinData_clicked()
{
    const Outcome outcome =
        importFromDatabaseFile(project, this, PLVCompanyImportDBDialog::SourceVelbrinFile);
    // A diary file that could not be loaded leaves the choice open for another file or source.
    if (outcome == LoadFailed)
        return;
    // NoFileChosen and ImportCancelled both end in reject(); only a failed load has returned
    // above.
    if (outcome == Imported)
        accept();
    else
        reject();
}
