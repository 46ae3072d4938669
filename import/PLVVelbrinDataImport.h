#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVector>

class PLVProgressDialog;
class PLVProject;
class PLVSqlTableModel;
class PLVVelbrinRowIndex;
class QItemSelectionModel;

// One report of the construction diary (source 0, table entry) or of the project (source 1,
// table imported_report), as the update import compares them. Heap-allocated; the owner of the
// list deletes the records with PLVVelbrinDataImport::clearImportedReportRecords.
class ImportedReportRecord
{
public:
    ImportedReportRecord(int source, int velbrinId, const QString& number, int locked,
                         const QString& userId, const QDateTime& creationDate,
                         int exportedByApp, const QDateTime& importVersion, int deleteOnImport);

    int source() const { return m_source; }
    int velbrinId() const { return m_velbrinId; }
    QString number() const { return m_number; }
    int locked() const { return m_locked; }
    QString userId() const { return m_userId; }
    QDateTime creationDate() const { return m_creationDate; }
    int exportedByApp() const { return m_exportedByApp; }
    QDateTime importVersion() const { return m_importVersion; }
    int deleteOnImport() const { return m_deleteOnImport; }

private:
    int m_source;
    int m_velbrinId;
    QString m_number;
    int m_locked;
    QString m_userId;
    QDateTime m_creationDate;
    int m_exportedByApp;
    QDateTime m_importVersion;
    int m_deleteOnImport;
};

// A construction diary defect that the update import offers for assignment to a project defect.
// Owned by the engine's velbrinDefectRecords.
struct VelbrinDefectRecord
{
    QString reportNumber;
    int velbrinDefectId = -1;
    QString description;
    QString companyText;
    QString roomname;
    QString roombookNumber;
    QDate deadline;
    int imageCount = 0;
    QList<int> candidateDefectIds;
};

// One company on one side of the company synchronisation: five values, addressed by the
// indexes below.
using CompanySyncEntry = QVector<int>;
enum CompanySyncField {
    SyncVelbrinId = 0, // diary company id, or the project company's velbrin_id
    SyncSide = 1,      // 0 construction diary, 1 project
    SyncCategory = 2,  // 2 or -2 for a diary company, 0 for a project company
    SyncRow = 3,       // row in the diary company model or the project company model
    SyncModified = 4   // project company.modified; 0 for a diary company
};
CompanySyncEntry makeCompanySyncEntry(int velbrinId, int side, int category, int row,
                                      int modified);

// Report order of the update import: by creation date, then user id, then source; reports
// without creation date first, by their diary id.
bool lessThanImportedReportRecord(ImportedReportRecord* a, ImportedReportRecord* b);
// Whether two records describe the same report: both without creation date and with the same
// diary id, or both with the same creation date and user id (the diary id may differ between
// diary files then).
bool isSameImportedReport(const ImportedReportRecord* a, const ImportedReportRecord* b);
// By diary company id, the diary entry before the project entry.
bool lessThanCompanySyncEntry(const CompanySyncEntry& a, const CompanySyncEntry& b);

// The import engine: brings companies, reports, defects and photos of a construction diary file
// (Velbrin, *.vb2) or an app export in the same format into the open project. Built on the
// caller's stack for one import and destroyed after it. It holds the diary file open under the
// connection "VELBRIN_DB" (one at a time, process-wide) with an exclusive lock, so the diary
// program cannot write it meanwhile; the diary file is only read. The company, photo and report
// operations live in PLVVelbrinCompanySync, PLVVelbrinPhotoSync and PLVVelbrinReportImport.
// A failed write to the project is shown once per engine (the SQL error box) and kept in
// writeFailure() for the import's result. A failed read of the diary file is kept too, without a
// box: the import then keeps nothing and says once that the file could not be read (nothing is
// taken for deleted because it could not be read). GUI thread only.
class PLVVelbrinDataImport : public QObject
{
    Q_OBJECT
public:
    static const char* const ConnectionName;
    // When the update import shows its result message.
    enum ReportMode { ReportIfChanged = 0, ReportAlways = 1 };

    PLVVelbrinDataImport(PLVProject* project, QObject* parent = nullptr);
    ~PLVVelbrinDataImport() override;

    // The two import drivers (PLVVelbrinInitialImport, PLVVelbrinUpdateImport). Each reports
    // every outcome to the user itself; its writes to the project form one transaction that is
    // rolled back, and reported, when any of them fails.
    void initialDataImport(bool fromApp, QString velbrinFile);
    void updateDataImport(bool onlyNew, int reportMode, bool fromApp);

    // The main window's defect list during the update import (PLVVelbrinDefectListSwitch).
    void setTemporaryDefectModel();
    void restoreDefectModel();

    // Saves the project in place; a project that has no file yet goes through the main
    // window's save-as. 0 saved, 1 cancelled or refused, 2 failed (reported).
    int saveProjectNow();

    // The construction diary file. openVelbrinFile: 0 open, -1 cancelled, -2 in use by another
    // user or computer, -3 cannot be opened, lacks a table or column the import reads, or
    // cannot be read through (reported, naming the file).
    int openVelbrinFile(QString& file, bool fromApp, bool detectChain, QString& successorFile,
                        int& minReportId);
    // Creates the four diary models and reads all their rows; false (a read failure noted) when
    // reading failed.
    bool createVelbrinModels();
    void deleteVelbrinModels();
    // Deletes the diary models first; safe when nothing is open.
    void closeVelbrinFile();
    bool checkSuccessorFile();
    QString readVelbrinExportedFrom();
    QString readVelbrinExportedTo();
    int readVelbrinEntryIdCounter();

    // The project's link to its diary file (meta keys).
    QString readDatabasePath(bool fromApp);
    void writeDatabasePath(const QString& path, bool fromApp);
    int readVelbrinMinReportId();
    void writeVelbrinMinReportId(const QString& value);

    // Rows of the diary models for the report and defect import: the defects (type 4) of a
    // report in entryProgressModel and the photos (type 2) of a defect in entryPhotoModel, with
    // the model holding all defects or photos (selected once, kept while nobody reselects it).
    QList<int> defectRowsOfReport(int entryId);
    QList<int> photoRowsOfDefect(int velbrinDefectId);

    // Sets the model's filter, selects and fetches all its rows (project models).
    static void selectRows(PLVSqlTableModel* model, const QString& filter);
    // The same for a diary model; a failed read is noted (not shown) and gives false. Rows
    // that cannot be read are never taken for rows that are not there.
    bool selectDiaryRows(PLVSqlTableModel* model, const QString& filter);

    static void clearImportedReportRecords(QList<ImportedReportRecord*>& list);
    void clearVelbrinDefectRecords();

    // Failed writes to the project: the first one shows the SQL error box, every one is kept.
    bool hasWriteFailure() const { return m_writeFailed; }
    QSqlError writeFailure() const { return m_writeFailure; }
    void noteWriteFailure(const QSqlError& error, const QString& functionName, int line);

    // Failed reads of the diary file: the first one is kept for the message.
    bool hasReadFailure() const { return m_readFailed; }
    void noteReadFailure(const QSqlError& error);
    // The one message about a diary file that could not be read: names the file, gives the
    // reason and says that nothing was imported.
    void showReadFailure();

    // Photos whose picture the diary holds empty or as no picture: left out, each named in the
    // import's result message by its defect's number and its caption.
    void noteSkippedPhoto(const QString& defectNumber, const QString& caption);
    // The paragraph of the result message naming them; empty when there are none.
    QString skippedPhotosText() const;
    // The number of a project defect (model first: the defect may not be written yet).
    QString defectNumber(int defectId);

    // The question about a record deleted on one side: question icon, an unticked check box
    // that applies the answer to all further cases, the first button and "Nein" (default).
    // True for the first button; *applyToAll tells whether the box was ticked. After a failed
    // read of the diary nothing is asked and the answer is "Nein": the import is undone anyway.
    bool askAboutDeletedRecord(const QString& text, const QString& checkBoxText,
                               const QString& firstButtonText, bool* applyToAll);

    // Companies (PLVVelbrinCompanySync).
    void buildCompanySyncList(QList<CompanySyncEntry>& list);
    int updateCompany(CompanySyncEntry velbrinEntry, CompanySyncEntry plvEntry);
    void addNotUpdatedCompany(CompanySyncEntry velbrinEntry, CompanySyncEntry plvEntry);
    int importNewCompany(CompanySyncEntry velbrinEntry);
    int handleDeletedVlCompany(CompanySyncEntry plvEntry);
    QList<int> getVlCompanyIds4ClosedReports();
    int getPlvCompanyId(int velbrinCompanyId);
    int findEqualCompany(const QSqlRecord& velbrinCompany);
    bool compareCompanyRecords(const QSqlRecord& a, const QSqlRecord& b);

    // Pictures and photos (PLVVelbrinPhotoSync).
    int readVlImage(int imageId, QByteArray& image, QString& imageCt, int& imageWidth,
                    int& imageHeight, QByteArray& thumbnail, QString& thumbnailCt,
                    int& thumbnailWidth, int& thumbnailHeight);
    int readThumbnail(QSqlDatabase db, int imageId, QByteArray& thumbnail);
    int writePlvImage(const QByteArray& image, const QString& imageCt, int imageWidth,
                      int imageHeight, const QByteArray& thumbnail, const QString& thumbnailCt,
                      int thumbnailWidth, int thumbnailHeight);
    int replacePlvImage(int velbrinImageId, int plvImageId);
    QSqlRecord findLinkedPhoto(int velbrinPhotoId);
    QSqlRecord findEqualPhoto(int velbrinPhotoId);
    int findDeletedPhotoRow(int velbrinPhotoId);
    int haveEqualPhotos(int velbrinDefectId, int plvDefectId);
    int updateDefectPhotos(int velbrinDefectId, int plvDefectId, bool importVersionChanged,
                           int* updatedPhotos, int* importedPhotos, int* deletedPhotos);

    // Reports and defects (PLVVelbrinReportImport).
    int readReports(QList<ImportedReportRecord*>& reports);
    int importReport(int entryRow, QHash<int, int> companyMap, int* importedDefects,
                     int* importedPhotos, bool showProgress);
    int importDefect(int progressRow, QHash<int, int> companyMap, const QString& userId,
                     const QDate& creationDate, int importedReportId, int* importedDefects,
                     int* importedPhotos);

    // Reports and defects of the update import (PLVVelbrinReportUpdate).
    int updateReport(bool onlyNew, int velbrinReportId, bool importVersionChanged,
                     int* updatedPhotos, int* importedDefects, int* importedPhotos,
                     int* deletedDefects, int* deletedPhotos);
    int updateDefect(QSqlRecord velbrinDefect, QSqlRecord plvDefect, bool importVersionChanged,
                     int importedReportRow, QString userId, QDate creationDate,
                     int* updatedPhotos, int* importedPhotos, int* deletedPhotos);
    void addNotUpdatedDefect(QSqlRecord velbrinDefect, QSqlRecord plvDefect, QString userId,
                             QDate creationDate);
    QSqlRecord defectRecordByVelbrinId(int velbrinDefectId);
    QSqlRecord matchDefectByContent(int velbrinDefectId);
    int deletedDefectRowByVelbrinId(int velbrinDefectId);
    int deleteDefect(int defectRow, int* deletedDefects, int* deletedPhotos);
    int handleDeletedReport(int velbrinReportId, int* deletedDefects, int* deletedPhotos);

    PLVProject* project;
    QSqlDatabase velbrinDb;
    PLVSqlTableModel* entryModel = nullptr;
    PLVSqlTableModel* entryProgressModel = nullptr;
    PLVSqlTableModel* entryPhotoModel = nullptr;
    PLVSqlTableModel* velbrinCompanyModel = nullptr;
    PLVSqlTableModel* tempDefectModel = nullptr;
    QItemSelectionModel* savedSelectionModel = nullptr;
    int savedCurrentDefectId = -1;
    int savedSortColumn = -1;
    int savedSortOrder = 0;
    PLVProgressDialog* progressDialog = nullptr;
    int defectTotal = 0;
    int defectCounter = 0;
    QString textImportingCompanies;
    QString textImportingDefects;
    QString textUpdatingDatabase;
    QStringList notUpdatedCompanies;
    QStringList notUpdatedDefects;
    int notUpdatedPhotoCount = 0;
    QStringList skippedPhotos;
    QString windowTitle;
    QList<VelbrinDefectRecord*> velbrinDefectRecords;
    int restoreCompanyChoice = 0;
    int deleteCompanyChoice = 0;
    int deleteReportChoice = 0;
    int deleteDefectChoice = 0;
    int restoreDefectChoice = 0;
    int deletePhotoChoice = 0;
    int restorePhotoChoice = 0;
    // During the update import's report walk: the diary defects that have photos and the
    // project defects that have imported photos or photo deletion records, read once, so
    // that the photo synchronisation is skipped for defects without any.
    bool photoDefectsKnown = false;
    QSet<int> diaryPhotoDefects;
    QSet<int> projectPhotoDefects;
    // Reads the two sets; photoDefectsKnown tells whether that worked.
    void readPhotoDefects();

private:
    // Adds "VELBRIN_DB" for path, opens it, takes the exclusive lock and checks the diary
    // tables; false with the reason in errorText (the connection is then removed again).
    bool openConnection(const QString& path, QString* errorText);
    // 0 go on, -1 cancelled, -2 in use elsewhere.
    int checkLock(const QString& file);
    QString chooseFile(const QString& file, bool fromApp);
    QString readMetaValue(const QString& key);
    void writeMetaValue(const QString& key, const QString& value);
    void showUnreadableFile(const QString& path, const QString& reason);

    PLVVelbrinRowIndex* m_defectRows = nullptr;
    PLVVelbrinRowIndex* m_photoRows = nullptr;
    bool m_writeFailed = false;
    QSqlError m_writeFailure;
    bool m_readFailed = false;
    QString m_readFailure;
    // The diary file opened last, named when it could not be read.
    QString m_openFile;
};
