/*
 * Passes the texts, value and range of a running import on to the widgets of a Designer form. The
 * window does no work of its own: the caller drives it through the setters, and a change appears
 * when the event loop next repaints.
 */
#include "PLVProgressDialog.h"

PLVProgressDialog::PLVProgressDialog(QWidget* parent, const QString& description,
                                     const QString& progressText, int minimum, int maximum,
                                     int value)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    ui.setupUi(this);
    ui.lblDescription->setText(description);
    ui.lblProgressBar->setText(progressText);
    // The value comes before the range: a value outside the bar's current range is ignored.
    ui.progressBar->setValue(value);
    ui.progressBar->setMinimum(minimum);
    ui.progressBar->setMaximum(maximum);
}

PLVProgressDialog::~PLVProgressDialog() = default;

void PLVProgressDialog::setDescription(const QString& text)
{
    ui.lblDescription->setText(text);
}

void PLVProgressDialog::setProgressText(const QString& text)
{
    ui.lblProgressBar->setText(text);
}

void PLVProgressDialog::setValue(int value)
{
    ui.progressBar->setValue(value);
}

// A minimum above the current maximum raises the maximum as well, so on the way from 0..100 to
// 200..300 the range is 200..200 for a moment.
void PLVProgressDialog::setMinimum(int minimum)
{
    ui.progressBar->setMinimum(minimum);
}

void PLVProgressDialog::setMaximum(int maximum)
{
    ui.progressBar->setMaximum(maximum);
}

void PLVProgressDialog::highlightProgressText()
{
    // setStyleSheet replaces the label's whole sheet, so this and normalProgressText undo each
    // other and can be repeated.
    ui.lblProgressBar->setStyleSheet(QStringLiteral("font-weight: bold; color: blue"));
}

void PLVProgressDialog::normalProgressText()
{
    ui.lblProgressBar->setStyleSheet(QStringLiteral("font-weight: normal; color: black"));
}
