#pragma once

#include <QDialog>

class QPushButton;
class PLVProject;

// The chooser of the print-preview command: compact or detailed list. A list button previews
// that list with the filter settings saved in the project, without showing the filter dialog;
// only when they give no printable selection does the filter dialog open, so that the user can
// correct them. Built on the caller's stack and run modally. GUI thread only.
class PLVPrintModeSelectDialog : public QDialog
{
    Q_OBJECT
public:
    PLVPrintModeSelectDialog(PLVProject* project, QWidget* parent);

    void setTooltips();

private slots:
    void pbPrintModeShort_clicked();
    void pbPrintModeLong_clicked();

private:
    void previewList(int listKind);

    PLVProject* project;
    QPushButton* pbCancel;
    QPushButton* pbPrintModeShort;
    QPushButton* pbPrintModeLong;
};
