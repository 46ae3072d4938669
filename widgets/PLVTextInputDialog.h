#pragma once

#include "ui_PLVTextInputDialog.h"

#include <QDialog>
#include <QRegExp>

class QIcon;
class QRegExpValidator;

// Small modal dialog that asks for one line of text below a heading. The caller configures
// every text, the size and an optional input pattern, runs exec() and reads text() when the
// dialog was accepted. OK is accepted whatever the text, also when it is empty.
class PLVTextInputDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PLVTextInputDialog(QWidget* parent = nullptr);
    ~PLVTextInputDialog() override;

    // length is accepted for the callers' sake and has no effect. An empty pattern keeps the
    // validator set before (none at first); a new pattern replaces it.
    void configure(const QString& title, const QIcon& icon, const QString& headerText,
                   const QString& labelText, const QString& text, int length, int minimumWidth,
                   int minimumHeight, const QRegExp& pattern = QRegExp());

    QString text() const;

private:
    Ui::PLVTextInputDialogClass ui;
    // Owned by the line edit; at most one at a time.
    QRegExpValidator* validator = nullptr;
};
