#pragma once

#include "ui_PLVFilterDialog.h"

#include <QDialog>
#include <QMessageBox>
#include <QList>
#include <QStringList>

class QStandardItemModel;
class PLVProject;

// The filter and print dialog of the defect list: criteria with their selection lists, sort
// order and output options; prints the selected defects to the printer, the preview or a PDF
// file. Its settings are kept in the project (PLVFilterState): restored when it is built,
// stored after a successful selection or "Speichern und beenden". Built on the caller's stack
// and run modally; the print-mode path builds it without showing it. GUI thread only.
class PLVFilterDialog : public QDialog
{
    Q_OBJECT
public:
    enum ListKind { DefectListLong = 1, DefectListShort = 2 };

    PLVFilterDialog(PLVProject* project, int listKind, QWidget* parent);

    // Sets the check boxes and radio buttons from the stored settings.
    void loadFilterStates();
    void saveFilterStates();
    // Selects, sorts, stores the settings and prints; 0 when the list went to the print
    // engine, -1 when nothing was output (the reason has been shown).
    int filterDefectRecords(int outputKind);

    QList<int> selectedCompanyIds() const;
    QList<int> selectedStatusIds() const;
    QStringList selectedTypes() const;
    QStringList selectedRoomnames() const;
    QStringList selectedRoombookNumbers() const;
    QStringList selectedPriorities() const;

    const Ui::PLVFilterDialogClass& form() const { return ui; }
    QStandardItemModel* currentListModel() const { return m_currentListModel; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void slotCreationDateStateChanged(int state);
    void slotDeadlineStateChanged(int state);
    void slotCompanyStateChanged(int state);
    void slotDefectsWithoutCompanyStateChanged(int state);
    void slotTypeStateChanged(int state);
    void slotRoomnameStateChanged(int state);
    void slotRoombookNoStateChanged(int state);
    void slotPriorityStateChanged(int state);
    void slotStatusStateChanged(int state);
    void slotReductionStateChanged(int state);
    void slotSelectionListCheckAllClicked();
    void slotSelectionListUncheckAllClicked();
    void slotSelectionListReverseSeletionClicked();
    void slotResetFiltersClicked();
    void slotSaveClicked();
    void slotPDFClicked();
    void slotPrintClicked();
    void slotPrintPreviewClicked();
    void slotPrintPhotosInListChanged(int state);
    void slotPrintPhotosAsAnnexChanged(int state);
    void slotPrintPlansAsAnnexChanged(int state);
    void slotCreationDateFromEditingFinished();
    void slotCreationDateToEditingFinished();

private:
    void populateCompanyModel();
    void populateStatusModel();
    void populateTypeModel();
    void populateRoomNameModel();
    void populateRoomBookNoModel();
    void populatePriorityModel();
    void populateTextModel(QStandardItemModel* model, const QString& statement,
                           const QString& function);
    void restoreFilterStates();
    void restoreListSelection(const QString& key);
    void restoreIdSelection(const QString& key, QStandardItemModel* model);
    void setTooltips();
    void showUncheckNotice();
    void criterionStateChanged(QCheckBox* checkBox, QStandardItemModel* model, int state);
    void showList(QStandardItemModel* model);
    void setListEnabled(bool enabled);
    void setAllChecks(Qt::CheckState state, bool invert);
    void connectCriterionSlots(bool on);
    void creationDateEditingFinished(QWidget* edit);
    void showMessage(QMessageBox::Icon icon, const QString& title, const QString& text);

    PLVProject* project;
    int listKind;
    Ui::PLVFilterDialogClass ui;
    QStandardItemModel* companyListModel = nullptr;
    QStandardItemModel* statusListModel = nullptr;
    QStandardItemModel* typeListModel = nullptr;
    QStandardItemModel* roomnameListModel = nullptr;
    QStandardItemModel* roombookNoListModel = nullptr;
    QStandardItemModel* priorityListModel = nullptr;
    QStandardItemModel* emptyListModel = nullptr;
    QStandardItemModel* m_currentListModel = nullptr;
    bool listToolTipShown = false;
    bool dateOrderWarningArmed = true;
};
