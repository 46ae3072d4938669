#pragma once

#include "ui_PLVLanguageDialog.h"

#include <QDialog>

class PLVProject;

// Chooses the language and country of the user interface and the spell checker. The choice is
// stored at once and takes effect at the next start, which the dialog offers to perform now
// (exit code 1000, the project reopened by the new process).
class PLVLanguageDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PLVLanguageDialog(QWidget* parent = nullptr);

    const Ui::PLVLanguageDialogClass& form() const { return ui; }

    // Set by the opening command to the open project; without it no restart is offered.
    PLVProject* project = nullptr;
    int loadedLanguage = 0;
    int savedLanguage = 0;
    int loadedCountry = 0;
    int savedCountry = 0;

public slots:
    void actionLoad();
    void actionSave();

private slots:
    void on_pbOk_clicked();
    void on_pbCancel_clicked();

private:
    Ui::PLVLanguageDialogClass ui;
};
