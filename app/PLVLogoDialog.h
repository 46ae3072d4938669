#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class PLVLogoPanel;

// Edits the two logos of the printed defect lists (one tab each) and the two print settings
// that go with them. Nothing is written before OK; Cancel, Escape and the close button discard
// everything. Return presses Cancel.
class PLVLogoDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PLVLogoDialog(QWidget* parent = nullptr);

    // The print settings of the logos, with their defaults (the print engine reads them too).
    static bool printLogosUnderHeader();
    static int logoPrintHeight();

    PLVLogoPanel* panel1 = nullptr;
    PLVLogoPanel* panel2 = nullptr;
    QPushButton* pbCancel = nullptr;
    QPushButton* pbOk = nullptr;
    QCheckBox* cbLogosUnderHeader = nullptr;
    QSpinBox* sbLogoHeight = nullptr;
    QLabel* lblLogoHeight = nullptr;

public slots:
    void slotAcceptClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setTooltips();
};
