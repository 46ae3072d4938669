/*
 * Builds the logo dialog in code: one tab for each of two logo panels, and below them the print
 * height and position shared by both. The two print settings live in QSettings and are read
 * through getters that work without a dialog. OK writes them, lets both panels save and closes;
 * Cancel writes neither.
 */
#include "PLVLogoDialog.h"

#include "PLVGlobals.h"
#include "PLVHelper.h"
#include "PLVLogoPanel.h"
#include "PLVTooltips.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
const QString kPrintLogosUnderHeader = QStringLiteral("Logo/printLogosUnderHeader");
const QString kLogoPrintHeight = QStringLiteral("Logo/LogoPrintHeight");
const QString kIconPath = QStringLiteral(":/PLVMainWindow/Resources/");
}

PLVLogoDialog::PLVLogoDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    // The panels get no parent here; the tab widget adopts them.
    panel1 = new PLVLogoPanel(0);
    panel2 = new PLVLogoPanel(1);
    pbCancel = new QPushButton(tr("Abbrechen"), this);
    pbOk = new QPushButton(tr("OK"), this);
    cbLogosUnderHeader = new QCheckBox(tr("Logos unter Kopfzeile anzeigen"), this);
    sbLogoHeight = new QSpinBox(this);
    lblLogoHeight = new QLabel(tr("Logohöhe im Druck:"), this);
    setWindowTitle(tr("Logo bearbeiten"));
    setWindowIcon(QIcon(kIconPath + QStringLiteral("icon-logo-dialog.ico")));
    // Without autoDefault, OK does not become the default button when it gets the focus, so Enter
    // there goes to Cancel and stores nothing.
    pbOk->setAutoDefault(false);
    pbCancel->setDefault(true);

    sbLogoHeight->setSuffix(QStringLiteral(" mm"));
    // The upper limit stays at QSpinBox's own default of 99, so the height ranges from 0 to 99 mm.
    sbLogoHeight->setMinimum(0);
    sbLogoHeight->setValue(logoPrintHeight());

    // Created without a parent; addLayout() below hands the row to the dialog's layout, which then
    // owns it.
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblLogoHeight);
    bottom->addWidget(sbLogoHeight);
    bottom->addStretch();
    cbLogosUnderHeader->setChecked(printLogosUnderHeader());
    bottom->addWidget(cbLogosUnderHeader);
    bottom->addStretch();
    pbOk->setIcon(QIcon(kIconPath + QStringLiteral("icon-allgemein-ok.png")));
    pbCancel->setIcon(QIcon(kIconPath + QStringLiteral("icon-allgemein-cancel.png")));
    bottom->addWidget(pbOk);
    bottom->addWidget(pbCancel);

    auto* tabs = new QTabWidget(this);
    tabs->addTab(panel1, tr("Erstes Logo"));
    tabs->addTab(panel2, tr("Zweites Logo"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(tabs);
    layout->addLayout(bottom);

    connect(pbOk, &QPushButton::clicked, this, &PLVLogoDialog::slotAcceptClicked);
    connect(pbCancel, &QPushButton::clicked, this, &QDialog::reject);
    setTooltips();
}

bool PLVLogoDialog::printLogosUnderHeader()
{
    // Until a choice is stored, the logos go under the header.
    return QSettings().value(kPrintLogosUnderHeader, true).toBool();
}

int PLVLogoDialog::logoPrintHeight()
{
    // 25 mm applies only while the key is absent; a stored text that is no number reads as 0.
    return QSettings().value(kLogoPrintHeight, 25).toInt();
}

void PLVLogoDialog::slotAcceptClicked()
{
    QSettings settings;
    // Written before the panels save, so both settings stay stored even when a panel's save fails.
    settings.setValue(kPrintLogosUnderHeader, cbLogosUnderHeader->isChecked());
    settings.setValue(kLogoPrintHeight, sbLogoHeight->value());
    // Each panel in its own transaction: a failure is shown and rolls back that panel only.
    panel1->saveLogo();
    panel2->saveLogo();
    // The panels' results are not consulted: the dialog closes as accepted in either case.
    accept();
}

void PLVLogoDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Runs at every show, so a size the user gave the dialog earlier does not outlast hiding and
    // showing it again.
    PLVHelper::resizeToDesktop(this, 40, 30, true);
}

void PLVLogoDialog::setTooltips()
{
    const QList<QPair<QWidget*, int>> help = {{sbLogoHeight, 207},
                                              {cbLogosUnderHeader, 208},
                                              {pbOk, 209},
                                              {pbCancel, 210}};
    // The switch is read once, during construction; changing it later does not affect an existing
    // dialog. An empty text leaves the widget without a tool tip.
    for (const auto& entry : help)
        entry.first->setToolTip(g_tooltipsActive ? PLVTooltips::instance()->text(entry.second)
                                                 : QString());
}
