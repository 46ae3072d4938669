/*
 * Lets the user set the import size limit for plans or photos and, when it was lowered, shrinks
 * the stored pictures above it. The mode given at construction selects the settings key, the
 * default, the texts and the project calls. Showing the dialog loads the stored limit into
 * sizeAtShow, which saveClicked compares with the new value to decide whether to look for larger
 * pictures. OK stores the limit, closes the dialog and then hands the found ids to shrink, which
 * asks, makes the backup, shrinks and reports.
 */
#include "PLVSettingsImageSizeDialog.h"

#include "PLVConfig.h"
#include "PLVFileOperations.h"
#include "PLVGlobals.h"
#include "PLVHelper.h"
#include "PLVMainWindow.h"
#include "PLVProject.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
const QString kIconPath = QStringLiteral(":/PLVMainWindow/Resources/");
}

// Builds the whole window for one mode. Its size values are only a start: showEvent replaces both
// sizeAtShow and the box value with the stored limit.
PLVSettingsImageSizeDialog::PLVSettingsImageSizeDialog(int mode, PLVProject* project,
                                                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      project(project),
      mode(mode),
      sizeAtShow(mode == PlanSize ? PLVConfig::defaultPlanSize : PLVConfig::defaultImageSize)
{
    const bool plans = mode == PlanSize;
    okButton = new QPushButton(QIcon(kIconPath + QStringLiteral("icon-allgemein-ok.png")),
                               tr("OK"), this);
    cancelButton = new QPushButton(
        QIcon(kIconPath + QStringLiteral("icon-allgemein-cancel.png")), tr("Abbrechen"), this);
    defaultButton = new QPushButton(
        QIcon(kIconPath + QStringLiteral("icon-allgemein-standardeinstellungen.png")),
        tr("Standardeinstellung"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    defaultButton->setObjectName(QStringLiteral("defaultButton"));
    sizeBox = new QSpinBox(this);
    sizeBox->setObjectName(QStringLiteral("sizeBox"));
    setWindowTitle(plans ? tr("Bildgröße Pläne") : tr("Bildgröße Fotos"));
    // Kept as a member because the message boxes of shrink carry the same icon.
    windowIconOfMode = QIcon(kIconPath + (plans ? QStringLiteral("icon-plan-settings.ico")
                                                : QStringLiteral("icon-foto-settings.ico")));
    setWindowIcon(windowIconOfMode);

    // The range must come before setValue: a new spin box ends at 99 and would cut a larger
    // default down to that.
    sizeBox->setRange(300, 5000);
    sizeBox->setSuffix(QStringLiteral(" Pixel"));
    sizeBox->setSingleStep(10);
    // Twelve letters wide, measured in the dialog's font, so the field with its suffix grows with
    // the font. Equal minimum and maximum fix the width.
    const int boxWidth = 12 * fontMetrics().horizontalAdvance(QLatin1Char('X'));
    sizeBox->setMinimumWidth(boxWidth);
    sizeBox->setMaximumWidth(boxWidth);
    sizeBox->setValue(defaultSize());

    auto* sizeRow = new QHBoxLayout;
    sizeRow->setContentsMargins(4, 20, 4, 10);
    sizeRow->addWidget(new QLabel(plans ? tr("Pläne komprimieren auf:")
                                        : tr("Fotos komprimieren auf:"),
                                  this));
    sizeRow->addWidget(sizeBox);
    sizeRow->addStretch();

    const QString noun = plans ? tr("Pläne") : tr("Fotos");
    // The two-argument form of arg fills %1 and %2 in one pass, here with the same noun.
    auto* explanation = new QLabel(
        tr("Hier können Sie festlegen auf welche Pixelanzahl große %1 komprimiert werden "
           "sollen.\nMit höheren Werten steigt sowohl die Bildqualität als auch die "
           "Dateigröße.\nDie Komprimierung erfolgt nur für neu hinzugefügte %2.")
            .arg(noun, noun),
        this);
    auto* right = new QVBoxLayout;
    right->addWidget(explanation);
    right->addLayout(sizeRow);
    right->addStretch();

    auto* splash = new QLabel(this);
    // Fits the picture into a square of 100 by 100 without distortion; one of 400 by 200 becomes
    // 100 by 50.
    splash->setPixmap(QPixmap(kIconPath + QStringLiteral("splash.png"))
                          .scaled(100, 100, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    auto* top = new QHBoxLayout;
    top->addWidget(splash, 0, Qt::AlignTop | Qt::AlignHCenter);
    top->addLayout(right);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(defaultButton);
    // The stretch keeps the default button on the left and pushes the other two to the right.
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    okButton->setDefault(true);
    // OK is not wired to accept, because saveClicked must store the value and collect the ids
    // first. Cancel goes straight to reject and leaves the stored limit as it was.
    connect(okButton, &QPushButton::clicked, this, &PLVSettingsImageSizeDialog::saveClicked);
    connect(defaultButton, &QPushButton::clicked, this,
            &PLVSettingsImageSizeDialog::defaultClicked);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

PLVSettingsImageSizeDialog::~PLVSettingsImageSizeDialog() = default;

// Like the rest of the class, this treats every mode other than PlanSize as photos.
QString PLVSettingsImageSizeDialog::settingsKey() const
{
    return QLatin1String(mode == PlanSize ? PLVConfig::PlanSizeKey : PLVConfig::ImageSizeKey);
}

int PLVSettingsImageSizeDialog::defaultSize() const
{
    return mode == PlanSize ? PLVConfig::defaultPlanSize : PLVConfig::defaultImageSize;
}

// Loads the stored limit at each showing, so a later lowering is measured against what is in force
// and not against the default.
void PLVSettingsImageSizeDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    sizeAtShow = QSettings().value(settingsKey(), defaultSize()).toInt();
    // The box limits the value to its range but sizeAtShow keeps it as stored. With 6000 stored,
    // the box shows 5000, and a plain OK counts as a lowering.
    sizeBox->setValue(sizeAtShow);
}

// Changes only the box; the default takes effect once OK is clicked.
void PLVSettingsImageSizeDialog::defaultClicked()
{
    sizeBox->setValue(defaultSize());
}

// Only looks for a name and creates nothing. If "a.plp.Backup" and "a.plp.Backup.1" exist, the
// loop ends with n at 2 and gives "a.plp.Backup.2", so earlier backups are kept.
QString PLVSettingsImageSizeDialog::backupFileName(const QString& projectFile)
{
    const QString base = projectFile + QStringLiteral(".Backup");
    QString name = base;
    for (int n = 1; QFile::exists(name); ++n)
        name = base + QLatin1Char('.') + QString::number(n);
    return name;
}

// Written beside its name, flushed and renamed into place: a backup is complete or absent.
bool PLVSettingsImageSizeDialog::copyProjectFile(const QString& file, const QString& backup)
{
    return PLVFileOperations::copyFile(file, backup);
}

// The new limit is written at once and stays in force whatever the user answers about existing
// pictures.
void PLVSettingsImageSizeDialog::saveClicked()
{
    const int size = sizeBox->value();
    QSettings().setValue(settingsKey(), size);
    QList<int> ids;
    int count = 0;
    // An equal or higher limit cannot put more pictures over it, so the project is searched only
    // after a lowering, and only if a valid one is open. Otherwise ids stays empty.
    if (size < sizeAtShow && project && project->isValid()) {
        if (mode == PlanSize)
            project->planIdsLargerThan(size, &ids);
        else
            project->imageIdsLargerThan(size, &ids);
        count = ids.size();
    }
    // Closes the dialog before the questions appear. The object is still alive, since control has
    // not left this slot, and can serve as parent for the boxes in shrink.
    accept();
    if (count > 0)
        shrink(size, ids);
}

// Runs in the order question, backup, shrinking, report. The caller passes a non-empty list, which
// also implies a valid project.
void PLVSettingsImageSizeDialog::shrink(int size, const QList<int>& ids)
{
    const bool plans = mode == PlanSize;
    const QString title = plans ? tr("Plangröße") : tr("Fotogröße");
    // A project that was never saved has no file to copy, so the backup advice and the check box
    // are left out.
    const bool neverSaved = project->isNewProject();
    // The number of ids replaces %n and selects the plural form. The last paragraph is left open
    // here and closed by the piece added next.
    QString text =
        plans ? tr("<html><head/><body><p><br>Sie haben die Größe für den Import von Plänen "
                   "reduziert.</p>%n bestehende Pläne sind größer als die aktuelle "
                   "Einstellung. Sollen diese Pläne verkleinert werden?<p><span style=\" "
                   "font-weight:600;\">Achtung: <br>Dieser Vorgang kann nicht rückgängig "
                   "gemacht werden. </span>",
                   nullptr, ids.size())
              : tr("<html><head/><body><p><br>Sie haben die Größe für den Import von Fotos "
                   "reduziert.</p>%n bestehende Fotos sind größer als die aktuelle "
                   "Einstellung. Sollen diese Fotos verkleinert werden?<p><span style=\" "
                   "font-weight:600;\">Achtung: <br>Dieser Vorgang kann nicht rückgängig "
                   "gemacht werden. </span>",
                   nullptr, ids.size());
    text += neverSaved ? QStringLiteral("</p>")
                       : tr("Es wird daher empfohlen, ein Backup der Datei mit der bisherigen "
                            "Auflösung zu erstellen.</p>");
    text += QStringLiteral("</body></html>");

    QMessageBox question(QMessageBox::Information, title, text, QMessageBox::NoButton, this);
    question.setWindowIcon(windowIconOfMode);
    // Created without a parent: setCheckBox hands it to the message box, and in the other case it
    // must be deleted here.
    auto* backup = new QCheckBox(tr("Backup der Datei mit bisheriger Auflösung erstellen"));
    backup->setChecked(!neverSaved);
    if (!neverSaved)
        question.setCheckBox(backup);
    else
        delete backup;
    QPushButton* confirm = question.addButton(
        plans ? tr("Bestehende Pläne verkleinern") : tr("Bestehende Fotos verkleinern"),
        QMessageBox::AcceptRole);
    question.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
    question.exec();
    // Cancelling or closing the box leaves the pictures alone.
    if (question.clickedButton() != confirm)
        return;
    // For a never saved project no check box was set, and checkBox() gives null.
    const bool makeBackup = !neverSaved && question.checkBox() && question.checkBox()->isChecked();

    QMessageBox notice(QMessageBox::Information, title,
                       plans ? tr("Die Pläne werden bearbeitet.") : tr("Die Fotos werden bearbeitet."),
                       QMessageBox::NoButton, this);
    notice.setWindowIcon(windowIconOfMode);
    // Must not block, because the work below runs in this same function while the notice is
    // visible.
    notice.setModal(false);
    PLVMainWindow::showNoticeNow(&notice);

    QString backupName;
    if (makeBackup) {
        PLVHelper::setWaitCursor();
        backupName = backupFileName(project->filepath());
        const bool copied = copyProjectFile(project->filepath(), backupName);
        // The normal cursor returns before a possible error box, which waits for the user.
        PLVHelper::restoreCursor();
        // Shrinking cannot be undone: without the backup the user asked for, nothing shrinks.
        if (!copied) {
            notice.close();
            QMessageBox::critical(
                this, tr("Dateifehler"),
                tr("Die Backup-Datei %1 konnte nicht erstellt werden.")
                        .arg(QDir::toNativeSeparators(backupName))
                    + QLatin1Char('\n')
                    + (plans ? tr("Die bestehenden Pläne wurden nicht verkleinert.")
                             : tr("Die bestehenden Fotos wurden nicht verkleinert.")));
            return;
        }
    }

    PLVHelper::setWaitCursor();
    QString failure;
    // The result is used below as the number of pictures shrunk, and a non-empty failure as the
    // sign that something went wrong.
    const int shrunk = plans ? project->downscalePlans(size, ids, &failure)
                             : project->downscaleImages(size, ids, &failure);
    notice.close();
    PLVHelper::restoreCursor();
    // Stands before the error branch because a run that fails midway has also changed the project.
    // The flag makes leaving the project ask about saving, and makes compaction save first.
    if (shrunk > 0)
        g_projectModified = true;

    if (!failure.isEmpty()) {
        // One message for the whole run: what was shrunk, what was not, and why.
        QString text;
        if (shrunk == 0) {
            text = plans ? tr("Es ist ein Fehler aufgetreten.\nDie Größe der bestehenden Pläne "
                              "konnte nicht geändert werden.")
                         : tr("Es ist ein Fehler aufgetreten.\nDie Größe der bestehenden Fotos "
                              "konnte nicht geändert werden.");
        } else {
            // With 10 ids and 7 shrunk, the message reports 3 unchanged and 7 shrunk pictures.
            const int rest = ids.size() - shrunk;
            text = plans ? tr("Es ist sind Fehler aufgetreten.\nDie Größe von %n bestehenden "
                              "Pläne konnte nicht geändert werden.",
                              nullptr, rest)
                         : tr("Es ist sind Fehler aufgetreten.\nDie Größe von %n bestehenden "
                              "Fotos konnte nicht geändert werden.",
                              nullptr, rest);
            text += QLatin1Char('\n')
                + (plans ? tr("%n bestehende Pläne wurden verkleinert.", nullptr, shrunk)
                         : tr("%n bestehende Fotos wurden verkleinert.", nullptr, shrunk));
        }
        text += QStringLiteral("\n\n") + failure;
        // A failed copy has already returned above, so a non-empty name here means that the backup
        // exists.
        if (!backupName.isEmpty())
            text += QStringLiteral("\n\n")
                + tr("Die Backup-Datei %1 wurde erstellt.")
                      .arg(QDir::toNativeSeparators(backupName));
        QMessageBox::critical(this, tr("Fehler"), text);
        return;
    }
    QString done;
    if (!backupName.isEmpty())
        done = (plans ? tr("Die Größe der bestehenden Pläne wurde erfolgreich geändert.\nDie "
                           "Backup-Datei %1 wurde erstellt.")
                      : tr("Die Größe der bestehenden Fotos wurde erfolgreich geändert.\nDie "
                           "Backup-Datei %1 wurde erstellt."))
                   .arg(QDir::toNativeSeparators(backupName));
    else
        done = plans ? tr("Die Größe der bestehenden Pläne wurde erfolgreich geändert.")
                     : tr("Die Größe der bestehenden Fotos wurde erfolgreich geändert.");
    // Added with or without a backup: it points to the separate menu command that reduces the file
    // size.
    done += tr("\n\nKlicken Sie im Hauptfenster auf 'Datei->Datenbank bereinigen', um die "
               "Dateigröße zu reduzieren.");
    QMessageBox success(QMessageBox::Information, title, done, QMessageBox::Ok, this);
    success.setWindowIcon(windowIconOfMode);
    success.exec();
}
