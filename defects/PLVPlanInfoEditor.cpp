/*
 * Takes the name, index and date of a plan from three input fields. The setters fill the fields
 * beforehand; the OK slot copies them into the members that the getters return and ends the dialog
 * with Accepted or Rejected.
 */
#include "PLVPlanInfoEditor.h"

#include "PLVGlobals.h"
#include "PLVTooltips.h"

#include <QHelpEvent>
#include <QToolTip>

namespace {
const int kHelpText = 68;
}

PLVPlanInfoEditor::PLVPlanInfoEditor(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    ui.setupUi(this);
    ui.lePlanName->setFocus(Qt::OtherFocusReason);
    setToolTip(g_tooltipsActive ? PLVTooltips::instance()->text(kHelpText) : QString());
}

PLVPlanInfoEditor::~PLVPlanInfoEditor() = default;

void PLVPlanInfoEditor::setPlanName(const QString& name)
{
    m_planName = name;
    ui.lePlanName->setText(name);
}

void PLVPlanInfoEditor::setDate(const QDate& date)
{
    m_date = date;
    ui.deDate->setDate(date);
}

// Pressing OK with name and index empty and no valid date counts as cancelling, so the caller gets
// Rejected; an index of B alone is enough for Accepted.
void PLVPlanInfoEditor::on_pbOk_clicked()
{
    m_planName = ui.lePlanName->text();
    m_planIndex = ui.lePlanIndex->text();
    m_date = ui.deDate->date();
    if (m_planName.isEmpty() && m_planIndex.isEmpty() && !m_date.isValid()) {
        m_date = QDate();
        reject();
        return;
    }
    if (!m_date.isValid())
        m_date = QDate();
    accept();
}

void PLVPlanInfoEditor::on_pbCancel_clicked()
{
    m_planName.clear();
    m_planIndex.clear();
    m_date = QDate();
    reject();
}

bool PLVPlanInfoEditor::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && g_tooltipsActive) {
        // The help text appears once per dialog; later tooltip events only hide it.
        if (!tooltipShown) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                               PLVTooltips::instance()->text(kHelpText));
            tooltipShown = true;
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QDialog::event(event);
}
