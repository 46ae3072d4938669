#pragma once

#include "ui_PLVPlanInfoEditor.h"

#include <QDate>
#include <QDialog>
#include <QString>

// The dialog "Plandaten eingeben": name, index and date of a plan about to be added. It writes
// nothing itself; the caller reads the values after Accepted. Built by its caller and run with
// exec(). GUI thread only.
class PLVPlanInfoEditor : public QDialog
{
    Q_OBJECT
public:
    explicit PLVPlanInfoEditor(QWidget* parent);
    ~PLVPlanInfoEditor() override;

    void setPlanName(const QString& name);
    void setDate(const QDate& date);
    QString planName() const { return m_planName; }
    QString planIndex() const { return m_planIndex; }
    QDate date() const { return m_date; }

private slots:
    void on_pbOk_clicked();
    void on_pbCancel_clicked();

protected:
    bool event(QEvent* event) override;

private:
    Ui::PLVPlanInfoEditorClass ui;
    QString m_planName;
    QString m_planIndex;
    QDate m_date;
    bool tooltipShown = false;
};
