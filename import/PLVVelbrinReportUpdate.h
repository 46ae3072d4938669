#pragma once

#include "PLVVelbrinDataImport.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QSqlRecord>
#include <QString>

class PLVSqlTableModel;

// The report and defect operations of the update import: a report that both sides have is
// brought up to date (defects paired by link, or by content when the diary report's import
// version changed, the assignment dialog for the rest, defects gone on either side), one that
// the diary no longer has is offered for deletion. Defects changed by the user are never
// overwritten. Descriptions are compared as plain text on both sides: the diary stores rich
// text, the project may hold it as typed. Works on the project's defect model narrowed to the
// report (left so; the update import resets it) and on the engine's diary models.
// Short-lived, GUI thread only.
class PLVVelbrinReportUpdate
{
    Q_DECLARE_TR_FUNCTIONS(PLVVelbrinDataImport)
public:
    explicit PLVVelbrinReportUpdate(PLVVelbrinDataImport* engine);

    int updateReport(bool onlyNew, int velbrinReportId, bool importVersionChanged,
                     int* updatedPhotos, int* importedDefects, int* importedPhotos,
                     int* deletedDefects, int* deletedPhotos);
    int updateDefect(const QSqlRecord& velbrinDefect, const QSqlRecord& plvDefect,
                     bool importVersionChanged, int importedReportRow, const QString& userId,
                     const QDate& creationDate, int* updatedPhotos, int* importedPhotos,
                     int* deletedPhotos);
    void addNotUpdatedDefect(const QSqlRecord& velbrinDefect, const QSqlRecord& plvDefect,
                             const QString& userId, const QDate& creationDate);
    QSqlRecord defectRecordByVelbrinId(int velbrinDefectId);
    QSqlRecord matchDefectByContent(int velbrinDefectId);
    int deletedDefectRowByVelbrinId(int velbrinDefectId);
    int deleteDefect(int defectRow, int* deletedDefects, int* deletedPhotos);
    int handleDeletedReport(int velbrinReportId, int* deletedDefects, int* deletedPhotos);

    // Rich text as its plain text; plain text as it is.
    static QString plainText(const QString& text);
    // Whether two descriptions read the same as plain text.
    static bool sameText(const QString& a, const QString& b);
    // A date of a project model cell (the user's date text, an ISO text or a date).
    static QDate projectDate(const QVariant& value);
    // The row of model whose column field holds value (the first by id), -1 when none.
    static int rowByValue(PLVSqlTableModel* model, const char* field, int value);

private:
    // Which of the defect's fields differ from the diary's; empty when none.
    QStringList changedFields(const QSqlRecord& velbrinDefect, int row, const QString& userId,
                              const QDate& creationDate, int importedReportId);
    // The link of a paired defect without taking over its data (only-new mode): velbrin_id,
    // imported_report_id and the links of its photos paired by content.
    void linkDefect(const QSqlRecord& velbrinDefect, int plvDefectId, int importedReportId);
    bool submit(PLVSqlTableModel* model, const char* functionName, int line);
    void removeId(QList<int>& ids, int id) { ids.removeAll(id); }

    PLVVelbrinDataImport* m_engine;
    PLVProject* m_project;
    // Project defects already paired in this report: content pairing skips them.
    QList<int> m_pairedProjectDefects;

};
