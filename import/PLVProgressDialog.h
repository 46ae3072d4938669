#pragma once

#include "ui_PLVProgressDialog.h"

#include <QDialog>
#include <QString>

// The small frameless window that shows the progress of the initial import: a description
// line, a bar and a progress text under it. Shown with show(), never exec(): the import runs on
// the GUI thread and lets the event loop repaint it. The caller hides and deletes it.
class PLVProgressDialog : public QDialog
{
    Q_OBJECT
public:
    PLVProgressDialog(QWidget* parent, const QString& description, const QString& progressText,
                      int minimum, int maximum, int value);
    ~PLVProgressDialog() override;

    void setDescription(const QString& text);
    void setProgressText(const QString& text);
    void setValue(int value);
    void setMinimum(int minimum);
    void setMaximum(int maximum);
    // Bold blue progress text while the collected rows are written; normal otherwise.
    void highlightProgressText();
    void normalProgressText();

private:
    Ui::PLVProgressDialog ui;
};
