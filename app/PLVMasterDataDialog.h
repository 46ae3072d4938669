#pragma once

#include "ui_PLVMasterDataDialog.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QDataWidgetMapper;
class QSortFilterProxyModel;
class PLVProject;
class PLVSqlTableModel;

// The master data of the open project on three tabs: its name, number and print header and
// footer (the one row of table plv), its companies, and the company output format (a per-user
// setting that applies program-wide at once). Edits stay pending in the project's shared models
// until OK submits them; Cancel, Escape and the window's close button revert them and reload
// the stored format. Built on the stack by its commands and run modally; GUI thread only.
class PLVMasterDataDialog : public QDialog
{
    Q_OBJECT
public:
    // The dialog's saved geometry (QWidget::saveGeometry bytes).
    static const char* const GeometryKey;

    // Runs the company import (source chooser and import) over the dialog; it appends the
    // companies, submits the company model and sets g_projectModified. Empty while the program
    // has no company import: the import button is then disabled.
    using CompanyImportRunner = std::function<void(PLVProject* project, QWidget* parent)>;
    static void setCompanyImportRunner(const CompanyImportRunner& runner);

    PLVMasterDataDialog(PLVProject* project, QWidget* parent = nullptr);
    ~PLVMasterDataDialog() override;

    // The company table's columns and widths, and the project-data texts compared by OK.
    void initContents();
    // 0 project data, 1 company list, anything else the company output format.
    void setCurrentTab(int tab);

    static void loadCompanyOutputFormat();
    static void saveCompanyOutputFormat();
    void updateCompanyOutputFormatExample();
    void initSampleCompany();
    void storeGeometry();
    void setTooltips();

public slots:
    int exec() override;
    void reject() override;
    void actionRevert();
    // Submits companies, company deletions and project data; false after the SQL error box,
    // with the failed edits still pending.
    bool actionSubmit();

private slots:
    void on_leHeaderLeft_editingFinished();
    void on_pbOk_clicked();
    void on_pbCancel_clicked();
    void slotAddCompany();
    void slotImportCompanyData();
    void slotTabChanged(int index);
    void slotUpdateCompanyOutputFormatFieldIdx1(int index);
    void slotUpdateCompanyOutputFormatFieldIdx2(int index);
    void slotUpdateCompanyOutputFormatFieldIdx3(int index);
    void slotUpdateCompanyOutputFormatField2InBrackets(int state);
    void slotUpdateCompanyOutputFormatField3InBrackets(int state);
    void on_pbCompaniesOutputFormatDefaults_clicked();
    void slotScrollAfterSorting(int logicalIndex, Qt::SortOrder order);

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    void setUpCompanyTable();
    void setUpMapper();
    void setFormatWidgetsFromValues();
    void rememberProjectData();

    Ui::PLVMasterDataDialogClass ui;
    QSortFilterProxyModel* proxyModel = nullptr;
    PLVProject* project;
    PLVSqlTableModel* companyModel;
    QDataWidgetMapper* mapper = nullptr;
    bool projectModifiedAtExec = true;
    // Set once the company import has submitted everything: Cancel can no longer take it back.
    bool companyImportRan = false;
    QStringList sampleCompany;
    QString oldProjectName;
    QString oldProjectNumber;
    QString oldHeadlineLeft;
    QString oldHeadlineCenter;
    QString oldHeadlineRight;
    QString oldFooterLeft;
    QString oldFooterCenter;
    QString oldFooterRight;
    bool companyTableTooltipShown = false;
};
