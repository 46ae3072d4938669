#include "PLVCompanyDialog.h"

#include "PLVDataProtectionNotice.h"
#include "PLVGlobals.h"
#include "PLVTooltips.h"

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>

namespace {
const int HelpTextId = 69;
}

PLVCompanyDialog::PLVCompanyDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    ui.setupUi(this);
    // The form's 400 x 210 pixels are the smallest size; a larger system font needs more room,
    // which a minimum size set in the form would deny the layout.
    setMinimumSize(minimumSize().expandedTo(minimumSizeHint()));
    resize(size().expandedTo(minimumSize()));
    setWindowTitle(tr("Gewerk / Baufirma anlegen"));
    ui.lblType->setText(tr("Gewerk:"));
    ui.leCompany->setFocus(Qt::OtherFocusReason);
    setToolTip(g_tooltipsActive ? PLVTooltips::instance()->text(HelpTextId) : QString());
}

PLVCompanyDialog::~PLVCompanyDialog() = default;

void PLVCompanyDialog::on_pbOk_clicked()
{
    // Taken as typed: a field holding only blanks counts as filled.
    enteredCompany = ui.leCompany->text();
    enteredLastName = ui.leName->text();
    enteredFirstName = ui.leFirstName->text();
    enteredType = ui.leType->text();
    if (enteredCompany.isEmpty() && enteredLastName.isEmpty() && enteredFirstName.isEmpty()
        && enteredType.isEmpty()) {
        reject();
        return;
    }
    showDataProtectionNotice();
    accept();
}

void PLVCompanyDialog::on_pbCancel_clicked()
{
    enteredCompany.clear();
    enteredLastName.clear();
    enteredFirstName.clear();
    enteredType.clear();
    reject();
}

void PLVCompanyDialog::showDataProtectionNotice()
{
    PLVDataProtectionNotice::show(this);
}

bool PLVCompanyDialog::event(QEvent* event)
{
    if (!g_tooltipsActive || event->type() != QEvent::ToolTip)
        return QDialog::event(event);
    if (!tooltipShown) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                           PLVTooltips::instance()->text(HelpTextId));
        tooltipShown = true;
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}
