#pragma once

#include "ui_PLVCompanyImportDBDialog.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class QSqlError;
class PLVProject;

// Import of companies from another database file: another project file, or a construction
// diary file, of which only the companies of category 2 are offered. The file is opened on a
// connection of its own ("IMPORTDB"), read-only and exclusively locked, only while
// loadImportDatabase runs; the ticked companies become new rows of the open project's company
// model (the project is not owned). Its column-list parser is also what the project uses to
// read the column definitions of its own tables. GUI thread only.
class PLVCompanyImportDBDialog : public QDialog
{
    Q_OBJECT
public:
    enum SourceKind { SourcePlenvoFile = 0, SourceVelbrinFile = 1 };
    static const char* const ConnectionName;

    PLVCompanyImportDBDialog(PLVProject* project, QWidget* parent = nullptr);
    ~PLVCompanyImportDBDialog() override;

    // 0 loaded and shown; -1 no file name; -2 the file cannot be opened as a database; -3 no
    // usable company table; -4 reading failed or unknown source kind; -5 no company. Every
    // failure but -1 and an unknown kind has been reported to the user. Load once per dialog.
    int loadImportDatabase(QString fileName, int sourceKind);

    // Column name -> rest of its definition, from the text of a CREATE TABLE statement.
    static QHash<QString, QString> parseTableColumns(const QString& createSql);

    void setTooltips();

private slots:
    void slot_pbSelectAllCompanies_clicked();
    void slot_pbClearCompanySelection_clicked();
    void slot_pbImport_clicked();
    void slot_pbCancel_clicked();

private:
    int checkCompanyTable(const QString& fileName, int sourceKind);
    QHash<QString, QString> companyTableColumns(QSqlError* error);
    bool readPlenvoCompanies();
    bool readVelbrinCompanies();
    bool readCompanies(const QString& sql);
    void closeImportDatabase();
    // The warning of a failed loading: title and text for a project file; for a diary file one
    // message that names the file and gives the reason.
    void reportLoadFailure(const QString& title, const QString& text, const QString& reason);
    // The file could not be opened as a database: text for a project file, reason for a diary.
    void reportOpenFailure(const QString& text, const QString& reason);
    void createCheckBoxes();
    void setHeaderLabels();
    void fillTable();
    void setAllChecked(bool checked);
    bool isRowChecked(int row) const;

    Ui::PLVCompanyImportDBDialogClass ui;
    // Valid only while loadImportDatabase runs.
    QSqlDatabase importDatabase;
    PLVProject* project;
    // Eleven texts per company: type to email as in the company table; a NULL of the source
    // is a null text.
    QList<QStringList> companies;
    bool posColumnMissing = false;
    QString sourceFile;
    bool sourceIsDiary = false;
};
