#pragma once

#include "PLVProjectLock.h"
#include "PLVTransactionBracket.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPair>
#include <QSize>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include <functional>

class QSqlRecord;
class PLVSqlTableModel;

// The open project: its one SQLite connection "PLVPROJECT", its file paths and state, its table
// models and the transaction bracket. Created once by the main window and alive for the whole
// run; holds at most one project at a time. Owns its table models (QObject children).
// GUI thread only.
class PLVProject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool valid READ isValid)
    Q_PROPERTY(bool newProject READ isNewProject)
    Q_PROPERTY(QString filepath READ filepath)
    Q_PROPERTY(QString filepathWorkingCopy READ filepathWorkingCopy)
    Q_PROPERTY(bool saved READ isSaved)

public:
    enum AutomaticImportMode {
        AutomaticImportOff = 0,
        AutomaticImportNewRecords = 1,
        AutomaticImportUpdate = 2
    };

    // Begins a transaction of the bracket; ends it on finish() or when leaving the scope.
    class TransactionGuard
    {
    public:
        explicit TransactionGuard(PLVProject* project);
        ~TransactionGuard();
        bool finish();

    private:
        PLVProject* m_project;
        bool m_active;
        Q_DISABLE_COPY(TransactionGuard)
    };

    explicit PLVProject(QObject* parent = nullptr);
    ~PLVProject() override;

    static QSqlDatabase& database();
    static const QString ConnectionName;

    bool createProject();
    bool closeProject();

    // Nesting transaction bracket: only the outermost pair begins and commits.
    void beginTransaction();
    // Ends one level; the outermost commits. False when the bracket's changes are not
    // committed: its commit failed, a rollback was asked for inside it, or SQLite had ended the
    // transaction by itself (see isTransactionIntact); inside a nested bracket false only for
    // the last.
    [[nodiscard]] bool endTransaction();
    // Gives up the bracket's changes: the outermost level rolls back at once; inside a nested
    // bracket the outermost end rolls back instead of committing (and returns false). True
    // when everything the bracket wrote is undone (see transactionUndone).
    [[nodiscard]] bool rollbackTransaction();
    // SQLite ends a transaction by itself after some failed statements (a full disk, some I/O
    // errors, no memory); each later statement would then be committed on its own. Asked after
    // a failed statement: false once that has happened to the bracket's transaction. From then
    // on every write to the project's tables fails (see PLVTransactionBracket) until the
    // outermost end, which does not commit; what the bracket wrote is gone. True outside a
    // bracket.
    [[nodiscard]] bool isTransactionIntact();
    // After an outermost end that did not commit, or a rollback: why, and whether everything
    // the bracket wrote is undone. Not undone only when SQLite ended a transaction that the
    // fence could not guard (one begun on a transaction left open elsewhere): writes made after
    // that may stay.
    QSqlError lastTransactionError() const { return m_bracket.lastError(); }
    bool transactionUndone() const { return m_bracket.isUndone(); }
    int transactionDepth() const { return m_bracket.depth(); }
    // Commits a transaction that some statement on the shared connection left open; called
    // before the connection is closed so that nothing written is silently dropped.
    bool commitOpenTransaction();

    static QString tempFileName(const QString& suffix = QString());

    // Test seam: called at the steps where another instance may meet this one half-way, so
    // that tests can pause there: the opening has checked the project file and makes its
    // working copy next; a save has closed the connection to copy the working copy. Unset in
    // the program.
    enum class Step { OpeningChecked, SavingDetached };
    using StepHook = std::function<void(Step)>;
    static void setStepHook(StepHook hook);

    // The eight default statuses, when the status table is empty, in one bracket; a row that
    // fails is shown and the next one taken. False when the bracket did not hold (SQLite ended
    // its transaction, or its commit failed): then none of them is there.
    bool insertDefaultStatuses();
    // The eight default statuses (ids 1 to 8, in id order): texts in the user interface
    // language, colours.
    static QStringList defaultStatusTexts();
    static QStringList defaultStatusColors();

    int readAutomaticImportMode();
    // Both write the meta table; false when it cannot be written, with the change dropped and
    // the reason in metaModel()->lastError().
    [[nodiscard]] bool setAutomaticImportMode(int mode);
    void loadFileVersion();
    [[nodiscard]] bool setFileVersion(const QString& version);
    QString fileVersion() const { return m_fileVersion; }

    bool isValid() const { return m_valid; }
    bool isNewProject() const { return m_newProject; }
    bool isSaved() const { return m_saved; }
    // True while a save has the views detached, from its projectClosed() to its
    // projectOpened() (also when a failed save attaches the working copy again): the project
    // that comes back holds what it held before.
    bool isSaving() const { return m_saving; }
    // The project file by its real path: a link the user chose is resolved when the project is
    // opened or saved under a name, and every file of the project sits beside the real file.
    QString filepath() const { return m_filepath; }
    QString filepathWorkingCopy() const { return m_filepathWorkingCopy; }
    QString userDataFilepath() const { return m_userDataFilepath; }

    // Table models; null while no project is connected.
    void initTableModels();
    void deleteTableModels();
    // Saving: the models are put aside while the connection is closed for the copy; those
    // whose rows are in step with their table hand them to the models made after it, so that
    // the copy is not followed by reading every table again. deleteRetiredModels drops them
    // (initTableModels does so itself).
    void retireTableModels();
    void deleteRetiredModels();
    // Closes the project connection and opens it again on the working copy, keeping the
    // connection itself, which the retired models' queries belong to.
    void suspendConnection();
    bool resumeConnection(QString* error);
    void writeCompleterDefaults();
    QHash<QString, QHash<QString, QString>> readTableSchemas();

    PLVSqlTableModel* metaModel() const { return m_metaModel; }
    PLVSqlTableModel* projectDataModel() const { return m_projectDataModel; }
    PLVSqlTableModel* defectModel() const { return m_defectModel; }
    PLVSqlTableModel* photoInfoModel() const { return m_photoInfoModel; }
    PLVSqlTableModel* planInfoModel() const { return m_planInfoModel; }
    PLVSqlTableModel* statusModel() const { return m_statusModel; }
    PLVSqlTableModel* markerModel() const { return m_markerModel; }
    PLVSqlTableModel* markerTextModel() const { return m_markerTextModel; }
    PLVSqlTableModel* companyModel() const { return m_companyModel; }
    PLVSqlTableModel* importedReportModel() const { return m_importedReportModel; }
    PLVSqlTableModel* deletedVelbrinDefectModel() const { return m_deletedVelbrinDefectModel; }
    PLVSqlTableModel* deletedVelbrinPhotoInfoModel() const
    {
        return m_deletedVelbrinPhotoInfoModel;
    }
    PLVSqlTableModel* deletedVelbrinCompanyModel() const { return m_deletedVelbrinCompanyModel; }
    PLVSqlTableModel* importedClosedReportCompanyModel() const
    {
        return m_importedClosedReportCompanyModel;
    }

    // (built-in list code, "<table display name>/<column title>") of every completed column.
    const QList<QPair<int, QString>>& completerKeys() const { return m_completerKeys; }

    // Project files: opening through a working copy beside the file, the integrity check and
    // the backups, saving and compaction. The work is done by PLVProjectOpener,
    // PLVBackupFiles, PLVDatabaseCheck, PLVProjectSaver and PLVDatabaseCompactor.
    static const char* const FileVersion;
    bool openProject(const QString& file, bool* showGenericError);
    void reopenWorkingCopy();
    // 0 saved, 1 refused with a warning (project stays attached), 2 failed. An empty target
    // saves in place.
    int save(const QString& target = QString());
    void compactDatabase(bool silent);
    QString checkDatabaseIntegrity(QSqlDatabase db);
    QString newestIntactBackup(const QString& file, int* count);
    int restoreBackup(const QString& file, const QString& backup, QString* damagedFileNewName,
                      QString* errorText);

    // Type and colour of new markers, read from the settings under these keys (default 1 and
    // Qt's yellow); the standard-marker dialog writes both places.
    static const char* const StandardMarkerTypeKey;
    static const char* const StandardMarkerColorKey;
    int standardMarkerType;
    QString standardMarkerColor;
    bool companyDataModified;

    // Rows: each factory appends one row with the program's defaults to its model, submits
    // nothing and returns the row's index in the model, or -1 (see PLVRowFactory).
    int appendCompany(const QString& type);
    int appendDefect();
    int appendImportedDefect(const QString& description, int companyId, const QString& userId,
                             const QDate& creationDate, const QString& roomname,
                             const QString& roombookNumber, const QDate& correctionDate,
                             int importedReportId, int velbrinId);
    int appendPhotoInfo(int defectId, const QDate& date, const QString& caption,
                        const QString& comment, int imageId, int velbrinId);
    int appendPlanInfo(int planId, const QString& planName, const QString& planIndex,
                       const QDate& date);
    int appendStatus(const QString& status, const QString& color, int type, int reductionOption);
    int appendMarker(int type, double posX, double posY, double scaleFactor,
                     double rotationAngle, const QString& color1, const QString& color2,
                     double linewidth, double transformPointX, double transformPointY,
                     int planInfoId, int defectId);
    int appendMarkerText(double posX, double posY, double scaleFactor, double rotationAngle,
                         double transformPointX, double transformPointY, const QString& text,
                         const QString& color, int textProperties, const QString& fontFamily,
                         int fontSize, int planInfoId, int defectId);
    int appendImportedReport(int velbrinId, const QString& number, int locked,
                             const QString& userId, const QDateTime& creationDate,
                             int exportedByApp, const QDateTime& importVersion);
    int appendImportedClosedReportCompany(int velbrinId, int plenvoId);
    int appendDeletedVelbrinDefect(int velbrinId, const QString& number, int importedReportId);
    int appendDeletedVelbrinPhotoInfo(int defectId, int velbrinId);
    int appendDeletedVelbrinCompany(int velbrinId);
    // Marker rows of a defect and its status colour (see PLVMarkerRows); removals stay pending
    // until the marker and marker text models are submitted.
    QString defectStatusColor(int defectId);
    QList<int> markerIdsOfDefect(int defectId);
    QList<int> markerTextIdsOfDefect(int defectId);
    void removeMarkersOfDefect(int defectId);
    void removeMarkerTextsOfDefect(int defectId);

    // The notice about recording personal data, shown before a company is added (German user
    // interface only, until the user turns it off; see PLVDataProtectionNotice).
    static void showDataProtectionNotice();

    // Photos and logos in table image, plans in table plan: JPEG of quality 100 with a 240
    // pixel thumbnail, turned upright and shrunk by the picture rules (see PLVPicture,
    // PLVPictureStore). Photos are limited by the setting "Foto/Imagesize", plans by maxSize or
    // else "Plans/Plansize". None of these changes g_projectModified.
    int createImageFromFile(const QString& path);
    // The writes of pictures give the database's reason in *error, when given, when it refused
    // them (see PLVPictureStore).
    int updateImage(int imageId, const QPixmap& pixmap, bool scaleToSetting,
                    QSqlError* error = nullptr);
    int imageIdsLargerThan(int maxSize, QList<int>* ids);
    // Shrinks the listed pictures into maxSize, each in a transaction of its own; the number
    // shrunk, from the start of the list. Stops at the first that fails, with the reason in
    // *failure (empty when all were shrunk); see PLVPictureStore::downscale.
    int downscaleImages(int maxSize, const QList<int>& imageIds, QString* failure);
    // False when the row could not be deleted, with the reason in *error when given.
    bool deleteImage(int imageId, QSqlError* error = nullptr);
    QByteArray imageData(int imageId);
    QPixmap image(int imageId);
    QByteArray imageThumbnailData(int imageId);
    QPixmap imageThumbnail(int imageId);
    int storePlanFromFile(const QString& path, int maxSize, bool update, int planId,
                          QSqlError* error = nullptr);
    QByteArray planData(int planId);
    QPixmap plan(int planId);
    QByteArray planThumbnailData(int planId);
    QPixmap planThumbnail(int planId);
    // The stored size of a plan picture (what marker rescaling must start from); invalid when
    // there is none.
    QSize planSize(int planId);
    int planIdsLargerThan(int maxSize, QList<int>* ids);
    // Also moves the markers and marker texts of each shrunk plan, in the plan's transaction.
    int downscalePlans(int maxSize, const QList<int>& planIds, QString* failure);
    // As deleteImage.
    bool deletePlan(int planId, QSqlError* error = nullptr);
    // Markers and marker texts of a plan_info row follow its plan picture from oldSize to
    // newSize (see PLVMarkerRows::rescalePlan); false with the reason in error when they could
    // not be stored (nothing shown).
    [[nodiscard]] bool rescaleMarkers(int planInfoId, const QSize& oldSize, const QSize& newSize,
                                      QSqlError* error);
    // Stores the first page of a PDF as a plan through the outside converter (see
    // PLVPdfConverter); the plan id, or -1 after a message. Callers pass scaleInConverter false.
    int importPdfPlan(const QString& pdfPath, int maxSize, bool scaleInConverter, bool update,
                      int planId, QSqlError* error = nullptr);
    // When the picture was taken (EXIF DateTimeOriginal); invalid when the file tells none.
    static QDateTime readExifDateTimeOriginal(const QString& filePath);

signals:
    void projectOpened();
    void projectClosed();

public slots:
    void sqlTableIdGenerator(int row, QSqlRecord& record);

private:
    // The member of each table model, for the code that handles them all.
    QList<PLVSqlTableModel**> modelSlots();
    friend class PLVProjectOpener;
    friend class PLVProjectSaver;
    friend class PLVTableModelSetup;

    bool createSchema();
    // Writes the meta model; on failure its changes are dropped.
    bool submitMeta();
    static void reachStep(Step step);
    void notifyMainWindowProjectLabel();
    void notifyMainWindowImportActions();
    bool drawNextId(const QString& table, int* id);

    bool m_valid = false;
    bool m_newProject = true;
    bool m_saved = false;
    bool m_saving = false;
    QString m_filepath;
    QString m_filepathWorkingCopy;
    QString m_userDataFilepath;
    // Held on the user data file while a project with a file is open (and while it is being
    // opened): no other instance opens it meanwhile.
    PLVProjectLock m_lock;
    QString m_fileVersion;
    PLVTransactionBracket m_bracket;

    PLVSqlTableModel* m_metaModel = nullptr;
    PLVSqlTableModel* m_projectDataModel = nullptr;
    PLVSqlTableModel* m_defectModel = nullptr;
    PLVSqlTableModel* m_photoInfoModel = nullptr;
    PLVSqlTableModel* m_planInfoModel = nullptr;
    PLVSqlTableModel* m_statusModel = nullptr;
    PLVSqlTableModel* m_markerModel = nullptr;
    PLVSqlTableModel* m_markerTextModel = nullptr;
    PLVSqlTableModel* m_addresslistModel = nullptr;
    PLVSqlTableModel* m_companyModel = nullptr;
    PLVSqlTableModel* m_importedReportModel = nullptr;
    PLVSqlTableModel* m_deletedVelbrinDefectModel = nullptr;
    PLVSqlTableModel* m_deletedVelbrinPhotoInfoModel = nullptr;
    PLVSqlTableModel* m_deletedVelbrinCompanyModel = nullptr;
    PLVSqlTableModel* m_importedClosedReportCompanyModel = nullptr;

    QList<QPair<int, QString>> m_completerKeys;
    // Models put aside by retireTableModels: table id -> model whose rows are in step with
    // its table, and those that are not.
    QHash<int, PLVSqlTableModel*> m_retiredModels;
    QList<PLVSqlTableModel*> m_staleModels;
};
