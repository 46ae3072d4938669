#pragma once

#include "ui_PLVCompanyImportFieldAssignDialog.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QVector>

class PLVCompanyImportFieldAssignComboBox;
class PLVProject;

// Second step of the address-file import: the user assigns each field position of the file to
// a company field, then every record from the first one to import on becomes a new company of
// the open project. Works on the project's shared company model (not owned); the records are a
// private copy. Built on the stack and run modally; GUI thread only.
// A record may have tens of thousands of fields (a file whose lines end in carriage returns
// alone is one record): the choices are kept per position, and combo boxes exist only for the
// rows shown (one more above and below, so that the focus can move on) and for the box that
// has the focus.
class PLVCompanyImportFieldAssignDialog : public QDialog
{
    Q_OBJECT
public:
    // The targets of every combo box: index 0 is "nicht zuordnen", 1 to 11 the company fields.
    static const int TargetCount = 12;
    static QString targetColumn(int target);
    // The declared width of the target's column, to which longer texts are cut; 0 for none.
    static int targetWidth(int target);
    // text cut to width UTF-16 units without splitting a surrogate pair; *shortened tells
    // whether anything was cut.
    static QString cutToWidth(const QString& text, int width, bool* shortened);

    PLVCompanyImportFieldAssignDialog(PLVProject* project, QList<QStringList> records,
                                      int columnCount, int firstRow, QWidget* parent = nullptr);
    ~PLVCompanyImportFieldAssignDialog() override;

    // Which targets some combo box held at the last update.
    bool isTargetUsed(int target) const { return usedTargets.value(target, false); }
    void updateUsedTargets();
    void updateTargetColors();
    // Takes target from every position but row (their boxes are emptied).
    void releaseTarget(int row, int target);
    void setTooltips();

protected:
    // The boxes follow the rows shown as the table is resized.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void slot_pbFirstRecord_clicked();
    void slot_pbNextRecord_clicked();
    void slot_pbPrevRecord_clicked();
    void slot_pbCancel_clicked();
    void slot_pbImport_clicked();

private:
    // Creates the boxes of the rows shown and drops those of rows scrolled away.
    void createComboBoxes();
    PLVCompanyImportFieldAssignComboBox* createComboBox(int row);
    void setTargetColors(PLVCompanyImportFieldAssignComboBox* box) const;
    // The position whose box is or holds focus; -1 for none.
    int rowWithFocus(QWidget* focus) const;
    // Keeps the box with the focus in view, and with it the boxes around it.
    void scrollToFocus(QWidget* now);
    void showRecord(int index);
    void showRecordLabel();
    QString targetText(int target) const;

    Ui::PLVCompanyImportFieldAssignDialogClass ui;
    PLVProject* project;
    QList<QStringList> records;
    int columnCount;
    int firstRow;
    int currentRecord = 0;
    QString recordLabelFormat;
    QMap<int, bool> usedTargets;
    // The chosen target of each field position, 0 for none.
    QVector<int> targets;
    // The boxes that exist, by position; owned by the table.
    QMap<int, PLVCompanyImportFieldAssignComboBox*> comboBoxes;
    QMetaObject::Connection focusConnection;
};
