#pragma once

#include <QComboBox>

class QTableWidget;
class PLVCompanyImportFieldAssignDialog;

// The company-field choice of one field position of an address file; its position is the
// dynamic property "row". Keeps each company field assigned at most once when it loses the
// focus, or when the import starts while it has it. The dialog and the table are not owned.
class PLVCompanyImportFieldAssignComboBox : public QComboBox
{
    Q_OBJECT
public:
    PLVCompanyImportFieldAssignComboBox(PLVCompanyImportFieldAssignDialog* dialog,
                                        QTableWidget* table, QWidget* parent = nullptr);

    // Called by the dialog as it goes: the focus-out of its destruction changes nothing.
    void detach();
    // Makes the box's choice final: another position holding its target loses it. Not on each
    // change, since the arrow keys and the wheel pass over targets on their way.
    void takeChoice();

    static const char* const StyleUsed;
    static const char* const StyleFree;

protected:
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    PLVCompanyImportFieldAssignDialog* m_dialog;
    QTableWidget* m_table;
};
