/*
 * Settles the choice of a box when it is left: other positions lose its target, then the dialog
 * recounts the used targets and recolours the lists. The dialog has stored the current index by
 * then, so only the conflict remains to be resolved. After detach the box calls the dialog no
 * more.
 */
#include "PLVCompanyImportFieldAssignComboBox.h"

#include "PLVCompanyImportFieldAssignDialog.h"

#include <QFocusEvent>
#include <QWheelEvent>

const char* const PLVCompanyImportFieldAssignComboBox::StyleUsed = "QComboBox{color:blue;}";
const char* const PLVCompanyImportFieldAssignComboBox::StyleFree = "QComboBox{color:black;}";

PLVCompanyImportFieldAssignComboBox::PLVCompanyImportFieldAssignComboBox(
    PLVCompanyImportFieldAssignDialog* dialog, QTableWidget* table, QWidget* parent)
    : QComboBox(parent), m_dialog(dialog), m_table(table)
{
}

void PLVCompanyImportFieldAssignComboBox::detach()
{
    m_dialog = nullptr;
    m_table = nullptr;
}

void PLVCompanyImportFieldAssignComboBox::wheelEvent(QWheelEvent* event)
{
    QComboBox::wheelEvent(event);
    // Coloured from the last update: the targets are counted again only when the box is left.
    const bool used = m_dialog && m_dialog->isTargetUsed(currentIndex());
    setStyleSheet(QLatin1String(used ? StyleUsed : StyleFree));
}

void PLVCompanyImportFieldAssignComboBox::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
}

void PLVCompanyImportFieldAssignComboBox::focusOutEvent(QFocusEvent* event)
{
    takeChoice();
    QComboBox::focusOutEvent(event);
}

void PLVCompanyImportFieldAssignComboBox::takeChoice()
{
    if (!m_dialog || !m_table)
        return;
    const int target = currentIndex();
    if (target > 0) {
        // The choice made last wins; another position holding the same target loses it.
        m_dialog->releaseTarget(property("row").toInt(), target);
        // Counted after the release, since the count reads the dialog's target list; the colours
        // come last, as they show the count.
        m_dialog->updateUsedTargets();
        m_dialog->updateTargetColors();
        setStyleSheet(QLatin1String(StyleFree));
    } else {
        // Entry 0 would show its text in the edit; cleared, an unassigned position looks empty.
        clearEditText();
        m_dialog->updateUsedTargets();
        m_dialog->updateTargetColors();
    }
}
