#pragma once

#include "ui_PLVCompanyDialog.h"

#include <QDialog>
#include <QString>

// The quick company entry of the defect editor: asks for the trade, the company name and the
// contact's first and last name. Writes nothing to the project; the caller reads the getters
// after exec() returned Accepted and creates the company row itself.
class PLVCompanyDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PLVCompanyDialog(QWidget* parent = nullptr);
    ~PLVCompanyDialog() override;

    // The texts as entered, untrimmed; empty unless the dialog ended through OK.
    QString company() const { return enteredCompany; }
    QString lastName() const { return enteredLastName; }
    QString firstName() const { return enteredFirstName; }
    QString type() const { return enteredType; }

    // The notice on recording personal data (German user interface only, until switched off).
    void showDataProtectionNotice();

protected:
    bool event(QEvent* event) override;

private slots:
    void on_pbOk_clicked();
    void on_pbCancel_clicked();

private:
    Ui::PLVCompanyDialogClass ui;
    QString enteredCompany;
    QString enteredLastName;
    QString enteredFirstName;
    QString enteredType;
    // The help text is shown once per opening of the dialog.
    bool tooltipShown = false;
};
