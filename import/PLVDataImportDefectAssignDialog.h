#pragma once

#include <QDialog>
#include <QList>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class PLVProject;
struct VelbrinDefectRecord;

// Settles a conflict of the update import: a construction diary defect that could be paired
// with no project defect is assigned to one of the offered project defects, or imported as a
// new defect. Built in code; run modally on the caller's stack for one conflict, after which
// the caller reads selectedDefectId. GUI thread only.
class PLVDataImportDefectAssignDialog : public QDialog
{
    Q_OBJECT
public:
    PLVDataImportDefectAssignDialog(PLVProject* project, VelbrinDefectRecord* velbrinDefect,
                                    QWidget* parent = nullptr);
    ~PLVDataImportDefectAssignDialog() override;

    // The message box with the project defect's full data.
    void showDefectDetails(int defectId);

    // -1 closed without a choice, 0 import as a new defect, else the chosen project defect.
    int selectedDefectId = -1;

public slots:
    // A mouse release on a "Details" button shows its candidate's data.
    bool eventFilter(QObject* obj, QEvent* event) override;
    void slotNewDefectClicked();
    void slotAssignDefectClicked();

private:
    QString defectDetailsText(int row) const;

    QLabel* lblInfo;
    QGroupBox* gbxVelbrinDefect;
    QGroupBox* gbxProjectDefects;
    QPushButton* pbNewDefect;
    QPushButton* pbAssignDefect;
    PLVProject* project;
    QList<int> candidateDefectIds;
    QList<QRadioButton*> candidateButtons;
    QList<QPushButton*> detailsButtons;
    QList<QHBoxLayout*> candidateRowLayouts;
};
