#pragma once

#include "ui_PLVCompleterDialog.h"

#include <QDialog>
#include <QModelIndex>

class PLVCompleterModel;

// The editor of every suggestion list of the current language: switches lists on and off,
// edits, adds, deletes and reorders their texts, and resets all lists to the built-in state.
// Changes reach the settings store with OK, except the reset, which is written at once.
// Run modally; open fields see the changes only when their completers are reloaded.
class PLVCompleterDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PLVCompleterDialog(QWidget* parent = nullptr);
    // Stores the window geometry and the list table's header, however the dialog ended.
    ~PLVCompleterDialog() override;

    void loadCompleters();
    // Removes every list of the current language and writes the four built-in lists.
    static void resetCompleterSettings();
    // Writes the texts of one list (the field group "Simple" for an empty field), no
    // switched-on state.
    static void writeValues(const QString& table, const QString& field,
                            const QStringList& values);
    // True when there is nothing to lose or the user agrees to discard the changes.
    bool canDiscardChanges();
    void updateTooltips();

    PLVCompleterModel* completerModel() const { return m_completerModel; }

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    // Cancel, Escape and the window's close button ask before changes are discarded.
    void reject() override;

signals:
    void updated();

private slots:
    void slotActivateFields4Table(QModelIndex idx);
    void slotAddItem();
    void slotDeleteItem();
    void slotDeleteAllItems();
    void slotToggleAll();
    void slotUpdateButtons();
    void slotResetToDefaults();
    void on_pbOk_clicked();
    void on_pbCancel_clicked();

private:
    bool hasChanges() const;

    Ui::PLVCompleterDialogClass ui;
    bool m_fieldsTipShown = false;
    bool m_valuesTipShown = false;
    PLVCompleterModel* m_completerModel = nullptr;
};
