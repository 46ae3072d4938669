/*
 * Offers the two defect lists as buttons and leaves the work to a filter dialog that normally
 * stays hidden. Each list button's slot passes its list kind to previewList, which loads the saved
 * filter, starts the preview and closes this chooser. Only a negative result brings the filter
 * dialog onto the screen.
 */
#include "PLVPrintModeSelectDialog.h"

#include "PLVFilterDialog.h"
#include "PLVGlobals.h"
#include "PLVPrintDefects.h"
#include "PLVTooltips.h"

#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

PLVPrintModeSelectDialog::PLVPrintModeSelectDialog(PLVProject* project, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      project(project)
{
    // Created in this order, laid out compact, detailed, cancel.
    pbCancel = new QPushButton(tr("&Abbrechen"), this);
    pbPrintModeShort = new QPushButton(tr("Mängelliste &kompakt"), this);
    pbPrintModeLong = new QPushButton(tr("Mängelliste &detailliert"), this);
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    pbPrintModeShort->setObjectName(QStringLiteral("pbPrintModeShort"));
    pbPrintModeLong->setObjectName(QStringLiteral("pbPrintModeLong"));
    setMinimumWidth(180);
    setWindowTitle(tr("Druckformat wählen"));
    setWindowIcon(QIcon(QStringLiteral(":/PLVMainWindow/Resources/icon-druckvorschau.ico")));
    pbPrintModeShort->setIcon(
        QIcon(QStringLiteral(":/PLVMainWindow/Resources/icon-liste-drucken.ico")));
    pbPrintModeLong->setIcon(
        QIcon(QStringLiteral(":/PLVMainWindow/Resources/icon-liste drucken lang.ico")));
    pbCancel->setIcon(QIcon(QStringLiteral(":/PLVMainWindow/Resources/icon-allgemein-cancel.png")));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // one. With both flags off, Enter starts no preview by accident.
    for (QPushButton* button : {pbCancel, pbPrintModeShort, pbPrintModeLong}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    pbPrintModeShort->setStyleSheet(QStringLiteral("QPushButton {text-align: left;}"));
    pbPrintModeLong->setStyleSheet(QStringLiteral("QPushButton {text-align: left;}"));

    auto* layout = new QVBoxLayout(this);
    // The Tab key follows the order of creation, not this layout, so it goes from cancel to
    // compact to detailed.
    layout->addWidget(pbPrintModeShort);
    layout->addWidget(pbPrintModeLong);
    layout->addWidget(pbCancel);

    connect(pbCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(pbPrintModeShort, &QPushButton::clicked, this,
            &PLVPrintModeSelectDialog::pbPrintModeShort_clicked);
    connect(pbPrintModeLong, &QPushButton::clicked, this,
            &PLVPrintModeSelectDialog::pbPrintModeLong_clicked);
    setTooltips();
}

// Can be called again after g_tooltipsActive changes: the empty text takes a tooltip away that was
// set before.
void PLVPrintModeSelectDialog::setTooltips()
{
    pbPrintModeShort->setToolTip(g_tooltipsActive ? PLVTooltips::instance()->text(245)
                                                  : QString());
    pbPrintModeLong->setToolTip(g_tooltipsActive ? PLVTooltips::instance()->text(246)
                                                 : QString());
}

void PLVPrintModeSelectDialog::pbPrintModeShort_clicked()
{
    previewList(PLVFilterDialog::DefectListShort);
}

void PLVPrintModeSelectDialog::pbPrintModeLong_clicked()
{
    previewList(PLVFilterDialog::DefectListLong);
}

// The filter dialog lives on this function's stack and is gone before its parent, this chooser,
// can be destroyed.
void PLVPrintModeSelectDialog::previewList(int listKind)
{
    // The filter dialog selects and previews with the saved settings without being shown.
    PLVFilterDialog filter(project, listKind, this);
    // Must come before the selection, which would otherwise not run with the project's saved
    // settings.
    filter.loadFilterStates();
    const int result = filter.filterDefectRecords(PLVPrintDefects::OutputPreview);
    // The chooser closes with Accepted whatever the result was. accept() does not leave this
    // function, so the filter dialog can still be run below before the caller's exec() returns.
    accept();
    // Saved settings that give no list: the user corrects them there.
    if (result < 0)
        filter.exec();
}
