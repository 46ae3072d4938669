#pragma once

#include <QDialog>

struct VCRunState;
class QCheckBox;
class QPushButton;
class QTextEdit;

// One of the update checker's three result dialogs: the available updates, why the check
// failed, or that everything is up to date. In automatic mode its "don't show again" box stores
// the user's choice in the data folder; closing with the title bar touches no file.
class PLVUpdateResultDialog : public QDialog
{
    Q_OBJECT
public:
    enum Kind { Updates = 101, Failure = 102, UpToDate = 103 };

    // state must outlive the dialog.
    PLVUpdateResultDialog(Kind kind, const VCRunState& state, QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }

private:
    void buildUpdates();
    void buildFailure();
    void buildUpToDate();
    // Places a control at a position and size given in dialog units.
    void place(QWidget* control, int x, int y, int width, int height);
    QPushButton* addButton(const char* objectName, const QString& text, int x, int y, int width);
    QTextEdit* addTextField(const char* objectName, const QString& text, bool border);

    void storeKnownVersions();
    void openUpdatePage();
    void rememberMessageChoice();

    const Kind m_kind;
    const VCRunState& m_state;
    int m_baseX = 6;
    int m_baseY = 13;
    QPushButton* m_pbDefault = nullptr;
    QCheckBox* m_cbDontShow = nullptr;
};
