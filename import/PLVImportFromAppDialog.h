#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class PLVProject;

// How data gets from the mobile app to the computer, in five steps, and the button that
// imports the app's export: the first time as an initial import, afterwards as an update.
// Built in code; run modally by the main window's command. GUI thread only.
class PLVImportFromAppDialog : public QDialog
{
    Q_OBJECT
public:
    PLVImportFromAppDialog(PLVProject* project, QWidget* parent = nullptr);

    QLabel* lblHelp;
    QPushButton* pbImport;
    QPushButton* pbCancel;

public slots:
    void slotImportClicked();
    void slotCancelClicked();

private:
    PLVProject* project;
};
