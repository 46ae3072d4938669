#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

// The initial import's options: what will be imported, and whether the project imports from
// its construction diary on every opening (new records, or also changes). Built in code; the
// caller reads the two check boxes after exec(). GUI thread only.
class PLVInitialImportDialog : public QDialog
{
    Q_OBJECT
public:
    PLVInitialImportDialog(const QString& text, QWidget* parent = nullptr);

    QLabel* lblText;
    QCheckBox* cbAutomaticImport;
    QCheckBox* cbUpdateImportedData;
    QPushButton* pbCancel;
    QPushButton* pbOk;

public slots:
    // The second box only exists while the first is checked, and starts unchecked each time.
    void slotAutomaticImportStateChanged(int state);
};
