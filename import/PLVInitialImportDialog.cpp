/*
 * Asks for the options of an initial import and hands the answers back through its public check
 * boxes. The constructor places the given text above the boxes, with the second box hidden, and
 * the two buttons go straight to accept and reject. The slot on the first box keeps the pair
 * consistent: the update box can be checked only while the automatic box is.
 */
#include "PLVInitialImportDialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PLVInitialImportDialog::PLVInitialImportDialog(const QString& text, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Datenimport aus Velbrin"));
    setWindowIcon(QIcon(QStringLiteral(
        ":/PLVMainWindow/Resources/icon-datenimport-initial-import.ico")));
    setStyleSheet(QStringLiteral("background-color:white"));

    lblText = new QLabel(text, this);
    cbAutomaticImport = new QCheckBox(
        tr("Automatischer Import neuer Mängel und Firmen beim Öffnen des Projekts"), this);
    cbUpdateImportedData =
        new QCheckBox(tr("Zusätzlich auch bereits importierte Daten aktualisieren"), this);
    // Hidden by hand because stateChanged fires only on a change, so the slot does not run for the
    // initial unchecked state.
    cbUpdateImportedData->hide();
    pbOk = new QPushButton(QIcon(QStringLiteral(":/PLVMainWindow/Resources/icon-allgemein-ok.png")),
                           tr("OK"), this);
    pbOk->setDefault(true);
    pbCancel = new QPushButton(
        QIcon(QStringLiteral(":/PLVMainWindow/Resources/icon-allgemein-cancel.png")),
        tr("Abbrechen"), this);

    auto* upper = new QVBoxLayout;
    upper->addWidget(lblText);
    upper->addStretch();
    upper->addWidget(cbAutomaticImport);
    upper->addWidget(cbUpdateImportedData);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(pbOk);
    buttons->addWidget(pbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addLayout(upper);
    layout->addSpacing(10);
    layout->addLayout(buttons);

    connect(cbAutomaticImport, &QCheckBox::stateChanged, this,
            &PLVInitialImportDialog::slotAutomaticImportStateChanged);
    connect(pbOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void PLVInitialImportDialog::slotAutomaticImportStateChanged(int state)
{
    if (state == Qt::PartiallyChecked)
        return;
    cbUpdateImportedData->setVisible(state == Qt::Checked);
    // Unchecked in both directions, so a caller that reads this box after exec() gets false when
    // the automatic import is off, even if the box was checked before it was hidden.
    cbUpdateImportedData->setChecked(false);
}
