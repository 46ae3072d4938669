/*
 * Holds the state of a diary import and the services its helpers share: opening and checking the
 * diary file, its four read models, the project's meta keys, failure notes and the question box
 * for deleted records. openVelbrinFile or openConnection comes first, createVelbrinModels then
 * fills the models, and closeVelbrinFile releases the models before the connection. The rules for
 * companies, photos, reports and defects sit in helper classes, to which the methods here pass the
 * call on. As those helpers are temporary, failures, choices and lists that must last longer are
 * kept in the engine's members.
 */
#include "PLVVelbrinDataImport.h"

#include "PLVFileDialogs.h"
#include "PLVFileOperations.h"
#include "PLVGlobals.h"
#include "PLVHelper.h"
#include "PLVMainWindow.h"
#include "PLVProgressDialog.h"
#include "PLVProject.h"
#include "PLVRowFactory.h"
#include "PLVSqlTableModel.h"
#include "PLVUserDataFile.h"
#include "PLVVelbrinCompanySync.h"
#include "PLVVelbrinDefectListSwitch.h"
#include "PLVVelbrinDiaryCheck.h"
#include "PLVVelbrinInitialImport.h"
#include "PLVVelbrinPhotoSync.h"
#include "PLVVelbrinReportImport.h"
#include "PLVVelbrinReportUpdate.h"
#include "PLVVelbrinRowIndex.h"
#include "PLVVelbrinUpdateImport.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTextStream>

// One fixed name means one open diary at a time in the whole process: openConnection closes the
// engine's own file first, and adding a connection under a name in use replaces the old one.
const char* const PLVVelbrinDataImport::ConnectionName = "VELBRIN_DB";

namespace {
const char* const kInitialImportIcon =
    ":/PLVMainWindow/Resources/icon-datenimport-initial-import.ico";
const char* const kUpdateImportIcon = ":/PLVMainWindow/Resources/icon-datenimport-update-import.ico";
const char* const kVelbrinPathKey = "velbrinDatabasePath";
// Spelled so in every project file that was ever linked to an app export.
const char* const kAppPathKey = "appImportlDatabasePath";
// Holds the entry counter of the file that was left behind plus one, as decimal text.
const char* const kMinReportIdKey = "velbrinMinReportId";

QWidget* mainWindow()
{
    return g_mainWindow;
}

QString connectionName()
{
    return QLatin1String(PLVVelbrinDataImport::ConnectionName);
}

// Qt warns that a connection is still in use unless its last handle is gone, so the caller's
// handle is reset through the reference before removeDatabase. The contains test covers calls made
// while no connection exists, such as closing before the first open.
void removeConnection(QSqlDatabase& db)
{
    db.close();
    db = QSqlDatabase();
    if (QSqlDatabase::contains(connectionName()))
        QSqlDatabase::removeDatabase(connectionName());
}

// The user file of the diary program: the diary file's name with "udf" for its extension; a
// name without extension gets one (a dot in a folder name is no extension).
QString userFileName(const QString& file)
{
    const QFileInfo info(file);
    const QString name = info.fileName();
    // Only the last dot of the file name counts: "site.old.vb2" gives "site.old.udf", and "diary"
    // in a folder "a.b" gives "diary.udf".
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot >= 0 ? name.left(dot) : name;
    return QDir(info.path()).filePath(base + QStringLiteral(".udf"));
}
}

ImportedReportRecord::ImportedReportRecord(int source, int velbrinId, const QString& number,
                                           int locked, const QString& userId,
                                           const QDateTime& creationDate, int exportedByApp,
                                           const QDateTime& importVersion, int deleteOnImport)
    : m_source(source), m_velbrinId(velbrinId), m_number(number), m_locked(locked),
      m_userId(userId), m_creationDate(creationDate), m_exportedByApp(exportedByApp),
      m_importVersion(importVersion), m_deleteOnImport(deleteOnImport)
{
}

// Users read the values by index (SyncVelbrinId, SyncCategory, SyncRow, SyncModified), so the
// order inside the braces is part of the format. side is 0 for the diary and 1 for the project.
CompanySyncEntry makeCompanySyncEntry(int velbrinId, int side, int category, int row,
                                      int modified)
{
    return CompanySyncEntry{velbrinId, side, category, row, modified};
}

PLVVelbrinDataImport::PLVVelbrinDataImport(PLVProject* project, QObject* parent)
    : QObject(parent), project(project)
{
    textImportingCompanies = tr("Firmendaten werden importiert ...");
    textImportingDefects = tr("Mängel werden importiert ...");
    textUpdatingDatabase = tr("Datenbank wird aktualisiert ...");
    windowTitle = tr("Datenimport aus dem Velbrin");
}

PLVVelbrinDataImport::~PLVVelbrinDataImport()
{
    // A file still open would stay locked for the diary program until the next import.
    closeVelbrinFile();
}

// Returns rows of entryProgressModel, which mean something only as long as that model keeps its
// rows. The index is made on first use and belongs to the engine; its filter is the one
// createVelbrinModels gives the model. Without an open diary the list is empty.
QList<int> PLVVelbrinDataImport::defectRowsOfReport(int entryId)
{
    if (!entryProgressModel)
        return QList<int>();
    if (!m_defectRows)
        m_defectRows = new PLVVelbrinRowIndex(this);
    return m_defectRows->rows(entryProgressModel, QStringLiteral("type = '4'"),
                              QStringLiteral("entry_id"), entryId);
}

// Works like defectRowsOfReport, but for photos: relation_id of a type 2 row holds the id of the
// diary defect it belongs to.
QList<int> PLVVelbrinDataImport::photoRowsOfDefect(int velbrinDefectId)
{
    if (!entryPhotoModel)
        return QList<int>();
    if (!m_photoRows)
        m_photoRows = new PLVVelbrinRowIndex(this);
    return m_photoRows->rows(entryPhotoModel, QStringLiteral("type = '2'"),
                             QStringLiteral("relation_id"), velbrinDefectId);
}

// Shows a message only while no write failure is on record, so that follow-up errors do not pile
// up boxes, but keeps the latest error as the reason. An invalid error is replaced by a general
// text and not shown here, so m_writeFailure is valid after the call.
void PLVVelbrinDataImport::noteWriteFailure(const QSqlError& error, const QString& functionName,
                                            int line)
{
    QSqlError kept = error;
    if (!kept.isValid())
        kept = QSqlError(tr("Ein Datensatz konnte nicht in das Projekt geschrieben werden."),
                         QString(), QSqlError::UnknownError);
    if (!m_writeFailed && error.isValid())
        PLVHelper::showSqlError(error, QStringLiteral("PLVVelbrinDataImport"), functionName,
                                line);
    m_writeFailed = true;
    m_writeFailure = kept;
}

// Unlike with write failures the first one is kept, since later ones may just follow from it. From
// then on askAboutDeletedRecord puts no more questions. The fallback text keeps showReadFailure
// from giving an empty reason.
void PLVVelbrinDataImport::noteReadFailure(const QSqlError& error)
{
    if (m_readFailed)
        return;
    m_readFailed = true;
    m_readFailure = PLVHelper::sqlErrorReason(error);
    if (m_readFailure.trimmed().isEmpty())
        m_readFailure = tr("Ein Datensatz konnte nicht gelesen werden.");
}

// m_openFile still names the file after closeVelbrinFile, which does not reset it, so this also
// works once the file is closed.
void PLVVelbrinDataImport::showReadFailure()
{
    showUnreadableFile(m_openFile, m_readFailure);
}

void PLVVelbrinDataImport::noteSkippedPhoto(const QString& defectNumber, const QString& caption)
{
    // Number and caption go in with a single arg call, so a caption that holds "%1" is not
    // replaced a second time.
    skippedPhotos << tr("Mangel %1: Foto \"%2\"")
                         .arg(defectNumber, caption.isEmpty() ? tr("Ohne Titel") : caption);
}

// Empty when nothing was skipped, so it can be appended to a report text without a test.
QString PLVVelbrinDataImport::skippedPhotosText() const
{
    if (skippedPhotos.isEmpty())
        return QString();
    return tr("\n\nFolgende Fotos wurden nicht übernommen, da ihr Bild im Velbrin leer ist oder "
              "sich nicht lesen lässt:\n\n")
        + skippedPhotos.join(QLatin1Char('\n'));
}

// Tries the defect model, then the defect table of the project database, and last a number that
// PLVRowFactory makes from the id, so a message can name the defect even when no number is stored.
QString PLVVelbrinDataImport::defectNumber(int defectId)
{
    PLVSqlTableModel* defects = project ? project->defectModel() : nullptr;
    QString number = defects ? defects->valueById(defectId, QStringLiteral("number")).toString()
                             : QString();
    if (number.isEmpty()) {
        QSqlQuery query(PLVProject::database());
        query.prepare(QStringLiteral("SELECT number FROM defect WHERE id = ?"));
        query.addBindValue(defectId);
        if (query.exec() && query.next())
            number = query.value(0).toString();
    }
    return number.isEmpty() ? PLVRowFactory::defectNumber(defectId) : number;
}

// Returns true only for the first button; "Nein" is the default, and closing the box also counts
// as no. applyToAll is set after either answer, so a ticked box with "Nein" lets the caller refuse
// all further records of the kind.
bool PLVVelbrinDataImport::askAboutDeletedRecord(const QString& text,
                                                 const QString& checkBoxText,
                                                 const QString& firstButtonText,
                                                 bool* applyToAll)
{
    // After a read failure a record may only seem to be missing, so nothing is asked and the
    // answer is no.
    if (m_readFailed) {
        *applyToAll = false;
        return false;
    }
    // The wait cursor of the running import would otherwise stay over the question; it is put back
    // once the box is closed.
    PLVHelper::restoreCursor();
    QMessageBox box(QMessageBox::Question, windowTitle, text, QMessageBox::NoButton,
                    mainWindow());
    box.setWindowIcon(QIcon(QLatin1String(kUpdateImportIcon)));
    auto* checkBox = new QCheckBox(checkBoxText, &box);
    box.setCheckBox(checkBox);
    QPushButton* first = box.addButton(firstButtonText, QMessageBox::AcceptRole);
    QPushButton* no = box.addButton(tr("Nein"), QMessageBox::RejectRole);
    box.setDefaultButton(no);
    box.exec();
    PLVHelper::setWaitCursor();
    *applyToAll = checkBox->isChecked();
    return box.clickedButton() == first;
}

// Opening and closing the construction diary file

QString PLVVelbrinDataImport::chooseFile(const QString& file, bool fromApp)
{
    // For an app export the dialog opens at the file passed in, otherwise in the project's folder,
    // and in the documents folder if that reference is empty.
    const QString reference = fromApp ? file : project->filepath();
    QString start;
    if (reference.isEmpty())
        start = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0);
    else if (fromApp)
        start = reference;
    else
        start = QFileInfo(reference).absolutePath();
    // Purpose 0: the start location is decided here, nothing is remembered.
    return selectOpenFileName(mainWindow(),
                              tr("Zum Projekt gehöriges Velbrin auswählen"), start,
                              tr("Velbrins (*.vb2)"), nullptr, QFileDialog::Options(), 0);
}

// Returns 0 to go on, -1 if the user cancels and -2 if someone else is editing the diary. The file
// counts as free when no ".workingcopy" lies beside it. When the user file is missing or too
// short, or the own user or computer name is empty, no holder can be determined and the import
// goes on too.
int PLVVelbrinDataImport::checkLock(const QString& file)
{
    if (!QFile::exists(file + QStringLiteral(".workingcopy")))
        return 0;
    // The diary program's user file names who holds the diary; a named pipe there names
    // nobody and is not waited on.
    const QString userFile = userFileName(file);
    QStringList lines;
    if (!PLVFileOperations::isRegularFile(userFile) || !PLVUserDataFile::read(userFile, 2, &lines)
        || lines.size() < 2)
        return 0;
    const QString user = PLVUserDataFile::userName();
    const QString computer = PLVUserDataFile::computerName();
    if (user.isEmpty() || computer.isEmpty())
        return 0;

    QWidget* parent = mainWindow();
    const QIcon icon{QString::fromLatin1(kInitialImportIcon)};
    PLVHelper::restoreCursor();
    // The first line holds the user, the second the computer. Both must match: the same user at
    // another computer counts as someone else.
    if (lines.at(0) == user && lines.at(1) == computer) {
        QMessageBox box(QMessageBox::Warning, windowTitle,
                        tr("Die Velbrin-Datei ist im Velbrin-Programm zur Bearbeitung "
                           "geöffnet.\nSpeichern Sie Ihre Änderungen im Velbrin-Programm, bevor "
                           "Sie fortfahren.\nWährend des Import-Vorgangs ist kein Speichern des "
                           "Velbrins möglich!"),
                        QMessageBox::NoButton, parent);
        box.setWindowIcon(icon);
        QPushButton* goOn = box.addButton(tr("Fortfahren"), QMessageBox::AcceptRole);
        box.addButton(tr("Import abbrechen"), QMessageBox::RejectRole);
        box.exec();
        if (box.clickedButton() != goOn)
            return -1;
        PLVHelper::setWaitCursor();
        return 0;
    }
    QMessageBox box(QMessageBox::Warning, windowTitle,
                    tr("Die Velbrin-Datei konnte nicht geöffnet werden, da sie in Bearbeitung "
                       "ist von\nUser: %1\nComputer: %2.")
                        .arg(lines.at(0), lines.at(1)),
                    QMessageBox::Ok, parent);
    box.setWindowIcon(icon);
    box.exec();
    PLVHelper::setWaitCursor();
    return -2;
}

// Either the diary ends up open, checked and named in m_openFile, or no connection is left and
// errorText says why. The reason comes from one of three stages: the kind of file, the opening,
// and the check of the content.
bool PLVVelbrinDataImport::openConnection(const QString& path, QString* errorText)
{
    // Models of a file opened before must not outlive its connection.
    closeVelbrinFile();
    // Only a file is a diary: a named pipe, a device or a folder is refused before SQLite
    // touches it.
    if (QFileInfo::exists(path) && !PLVFileOperations::isRegularFile(path)) {
        *errorText = PLVFileOperations::notRegularFileText();
        return false;
    }
    velbrinDb = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName());
    velbrinDb.setDatabaseName(path);
    if (!velbrinDb.open()) {
        *errorText = velbrinDb.lastError().text();
        // The error text has to be copied first, because this resets velbrinDb.
        removeConnection(velbrinDb);
        return false;
    }
    // SQLite opens lazily: only the first read shows whether this is a database at all. That
    // read also takes the lock that the exclusive mode then keeps until the file is closed.
    QSqlQuery(velbrinDb).exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    const QString unreadable = PLVVelbrinDiaryCheck::check(velbrinDb);
    if (!unreadable.isEmpty()) {
        *errorText = unreadable;
        removeConnection(velbrinDb);
        return false;
    }
    m_openFile = path;
    return true;
}

void PLVVelbrinDataImport::showUnreadableFile(const QString& path, const QString& reason)
{
    PLVHelper::restoreCursor();
    QMessageBox::warning(nullptr, tr("Datenbankfehler"),
                         tr("Die Velbrin-Datei\n%1\nkonnte nicht gelesen werden:\n%2\n\nEs "
                            "wurde nichts importiert.")
                             .arg(QDir::toNativeSeparators(path), reason),
                         QMessageBox::Ok);
}

// Returns 0 with a diary open, -1 when the user cancels, -2 when the file is in use elsewhere and
// -3 when it cannot be read. file may come back changed, by the choice in the dialog or by the
// step back to a predecessor. With detectChain, successorFile and minReportId tell the caller
// which file follows and the lowest report id that counts there.
int PLVVelbrinDataImport::openVelbrinFile(QString& file, bool fromApp, bool detectChain,
                                          QString& successorFile, int& minReportId)
{
    successorFile.clear();
    minReportId = -1;
    // An app export is chosen anew at each call, even if the file passed in still exists; a diary
    // is asked for only when its path is empty or the file is gone.
    if (file.isEmpty() || !QFile::exists(file) || fromApp) {
        file = chooseFile(file, fromApp);
        if (file.isEmpty())
            return -1;
    }
    const int lock = checkLock(file);
    if (lock != 0)
        return lock;

    QString errorText;
    if (!openConnection(file, &errorText)) {
        showUnreadableFile(file, errorText);
        return -3;
    }
    if (!detectChain)
        return 0;

    // The way forward is looked at first: if the diary has a usable successor, the function
    // returns before the question about a predecessor is put.
    const QString exportedTo = readVelbrinExportedTo();
    // A successor that is no file (a named pipe, a folder) would be linked and then refused
    // at every import.
    if (PLVFileOperations::isRegularFile(exportedTo)) {
        const int counter = readVelbrinEntryIdCounter();
        if (counter != -1) {
            successorFile = exportedTo;
            // A counter of 57 makes 58 the lowest id for the successor, which leaves the ids up to
            // 57 to this file.
            minReportId = counter + 1;
            return 0;
        }
    }

    const QString predecessor = readVelbrinExportedFrom();
    if (predecessor.isEmpty() || !QFile::exists(predecessor))
        return 0;
    PLVHelper::restoreCursor();
    QMessageBox question(QMessageBox::Question, windowTitle,
                         tr("Zu der Velbrindatei existiert die Vorgängerdatei\n%1\n.Sollen die "
                            "Daten dieser Vorgängerdatei ebenfalls importiert werden?\n")
                             .arg(QDir::toNativeSeparators(predecessor)),
                         QMessageBox::NoButton, mainWindow());
    question.setWindowIcon(QIcon(QLatin1String(kInitialImportIcon)));
    QPushButton* yes = question.addButton(tr("Daten aus Vorgängerdatei importieren"),
                                          QMessageBox::AcceptRole);
    question.addButton(tr("Nein"), QMessageBox::RejectRole);
    question.exec();
    PLVHelper::setWaitCursor();
    if (question.clickedButton() != yes)
        return 0;

    closeVelbrinFile();
    if (openConnection(predecessor, &errorText)) {
        // The roles swap: the older file is now the open one, and the file the user chose becomes
        // its successor.
        successorFile = file;
        file = predecessor;
        const int counter = readVelbrinEntryIdCounter();
        if (counter == -1)
            successorFile.clear();
        else
            minReportId = counter + 1;
        return 0;
    }
    PLVHelper::restoreCursor();
    QMessageBox warning(QMessageBox::Warning, windowTitle,
                        tr("Die Vorgängerdatenbank konnte nicht geöffnet werden.\nEs werden nur "
                           "die Daten der Folgesatei importiert.\n\n")
                            + errorText,
                        QMessageBox::Ok, mainWindow());
    warning.setWindowIcon(QIcon(QLatin1String(kInitialImportIcon)));
    warning.exec();
    PLVHelper::setWaitCursor();
    closeVelbrinFile();
    // Opening the predecessor closed the chosen file, so it has to be opened again, and that can
    // fail in its turn.
    if (!openConnection(file, &errorText)) {
        showUnreadableFile(file, errorText);
        return -3;
    }
    return 0;
}

// Builds the four diary models from a table of settings and returns false if one of them could not
// be read in full. All four pointers are set either way, so a failure shows in the result and not
// in a null model.
bool PLVVelbrinDataImport::createVelbrinModels()
{
    deleteVelbrinModels();
    struct Setup
    {
        PLVSqlTableModel** model;
        int tableId;
        const char* table;
        const char* filter;
        const char* sortField;
    };
    // The filter texts are the ones that buildCompanySyncList, defectRowsOfReport and
    // photoRowsOfDefect use as well; selectDiaryRows spares a new query only if the text is the
    // same to the letter.
    const Setup setups[] = {
        {&velbrinCompanyModel, 15, "company", "category = '2' OR category = '-2'", nullptr},
        {&entryModel, 12, "entry", nullptr, "inspection_date"},
        {&entryProgressModel, 13, "entry_progress", "type = '4'", nullptr},
        {&entryPhotoModel, 14, "entry_photo", "type = '2'", nullptr},
    };
    bool read = true;
    for (const Setup& setup : setups) {
        auto* model = new PLVSqlTableModel(setup.tableId, project, velbrinDb);
        model->setTable(QLatin1String(setup.table));
        model->setEditStrategy(QSqlTableModel::OnManualSubmit);
        // fieldIndex knows the columns only after setTable, and the sort must be set before the
        // select below to order the rows it reads.
        if (setup.sortField)
            model->setSort(model->fieldIndex(QLatin1String(setup.sortField)), Qt::AscendingOrder);
        *setup.model = model;
        // After the first failure the && keeps the remaining tables from being queried, while the
        // loop goes on creating their models.
        read = read
            && selectDiaryRows(model, setup.filter ? QLatin1String(setup.filter) : QString());
    }
    return read;
}

// Null pointers let defectRowsOfReport, photoRowsOfDefect and selectDiaryRows see that no diary is
// open. A second call finds nothing left to delete.
void PLVVelbrinDataImport::deleteVelbrinModels()
{
    for (PLVSqlTableModel** model :
         {&velbrinCompanyModel, &entryModel, &entryProgressModel, &entryPhotoModel}) {
        delete *model;
        *model = nullptr;
    }
}

void PLVVelbrinDataImport::closeVelbrinFile()
{
    // The models hold the connection; they must be gone before it is removed.
    deleteVelbrinModels();
    removeConnection(velbrinDb);
}

// Switches the project's link to the file that continued the open diary, if the user agrees. It
// only writes the new path and the lowest report id; opening the successor is left to the caller.
// false covers no successor, no readable counter and a refusal alike, and the link then stays as
// it was.
bool PLVVelbrinDataImport::checkSuccessorFile()
{
    const QString successor = readVelbrinExportedTo();
    if (!PLVFileOperations::isRegularFile(successor))
        return false;
    const int counter = readVelbrinEntryIdCounter();
    if (counter == -1)
        return false;
    PLVHelper::restoreCursor();
    QMessageBox box(QMessageBox::Information, tr("Velbrin Folgedatei gefunden"),
                    tr("Für das mit dem Plenvo Projekt verknüpfte Velbrin wurde seit dem letzten "
                       "Import eine Folgedatei angelegt.\nDas Plenvo Projekt wird jetzt mit "
                       "dieser Folgedatei verknüpft.\nIm Anschluss werden die Daten der "
                       "Folgedatei importiert.\nEin Import von Daten aus der Ursprungsdatei des "
                       "Velbrins ist dann nicht mehr möglich."),
                    QMessageBox::NoButton, mainWindow());
    box.setWindowIcon(QIcon(QLatin1String(kUpdateImportIcon)));
    QPushButton* ok = box.addButton(tr("OK"), QMessageBox::AcceptRole);
    box.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
    box.exec();
    PLVHelper::setWaitCursor();
    if (box.clickedButton() != ok)
        return false;
    writeDatabasePath(successor, false);
    // The first id after the old file's counter: 120 is stored as "121" and read back by
    // readVelbrinMinReportId.
    writeVelbrinMinReportId(QString::number(counter + 1));
    g_projectModified = true;
    return true;
}

// Gives the path of the file this diary was continued from, or an empty text when the key is
// missing or the query fails. The query is local, so it is gone before the connection can be
// removed.
QString PLVVelbrinDataImport::readVelbrinExportedFrom()
{
    QSqlQuery query(velbrinDb);
    query.prepare(QStringLiteral("SELECT value FROM meta WHERE key=:key"));
    query.bindValue(QStringLiteral(":key"), QStringLiteral("exportedFrom"));
    if (!query.exec() || !query.next())
        return QString();
    return query.value(0).toString();
}

QString PLVVelbrinDataImport::readVelbrinExportedTo()
{
    QSqlQuery query(velbrinDb);
    query.prepare(QStringLiteral("SELECT value FROM meta WHERE key=:key"));
    query.bindValue(QStringLiteral(":key"), QStringLiteral("exportedTo"));
    if (!query.exec() || !query.next())
        return QString();
    return query.value(0).toString();
}

// -1 stands for a missing row, a failed query or a value that is no number; openVelbrinFile and
// checkSuccessorFile then take the diary to have no usable successor.
int PLVVelbrinDataImport::readVelbrinEntryIdCounter()
{
    QSqlQuery query(velbrinDb);
    query.prepare(QStringLiteral("SELECT id_counter FROM id_generator WHERE id_table=:table"));
    query.bindValue(QStringLiteral(":table"), QStringLiteral("entry"));
    if (!query.exec() || !query.next())
        return -1;
    bool ok = false;
    const int counter = query.value(0).toInt(&ok);
    return ok ? counter : -1;
}

// The project's meta keys

QString PLVVelbrinDataImport::readMetaValue(const QString& key)
{
    // A missing key, an empty value and a missing model all give an empty text, so callers cannot
    // tell them apart. fetchAll comes before the loop because rowCount covers only the rows loaded
    // so far.
    PLVSqlTableModel* meta = project ? project->metaModel() : nullptr;
    if (!meta)
        return QString();
    meta->fetchAll();
    for (int row = 0; row < meta->rowCount(); ++row) {
        if (meta->value(row, QStringLiteral("key")).toString() == key)
            return meta->value(row, QStringLiteral("value")).toString();
    }
    return QString();
}

// Changes the first row with the key or appends one if there is none, so a key is not stored
// twice, and submits at once.
void PLVVelbrinDataImport::writeMetaValue(const QString& key, const QString& value)
{
    PLVSqlTableModel* meta = project ? project->metaModel() : nullptr;
    if (!meta)
        return;
    meta->fetchAll();
    int found = -1;
    for (int row = 0; row < meta->rowCount() && found < 0; ++row) {
        if (meta->value(row, QStringLiteral("key")).toString() == key)
            found = row;
    }
    bool written = false;
    if (found >= 0)
        written = meta->setValue(found, QStringLiteral("value"), value);
    else
        written = meta->appendRecord({{QStringLiteral("key"), key},
                                      {QStringLiteral("value"), value}})
            >= 0;
    // revertAll drops the value that could not be stored, so a later submit does not bring it
    // back; the error has to be noted before that. Other pending edits of the meta model are
    // dropped with it.
    if (!written || !meta->submitChanges(true)) {
        noteWriteFailure(meta->lastError(), QStringLiteral("writeMetaValue"), __LINE__);
        meta->revertAll();
    }
}

// An app export and a diary are linked under separate keys, so one link does not overwrite the
// other.
QString PLVVelbrinDataImport::readDatabasePath(bool fromApp)
{
    return readMetaValue(QLatin1String(fromApp ? kAppPathKey : kVelbrinPathKey));
}

void PLVVelbrinDataImport::writeDatabasePath(const QString& path, bool fromApp)
{
    writeMetaValue(QLatin1String(fromApp ? kAppPathKey : kVelbrinPathKey), path);
}

// No stored value, or one that is no decimal number, gives 0, a lower bound that shuts out no
// positive report id.
int PLVVelbrinDataImport::readVelbrinMinReportId()
{
    bool ok = false;
    const int value = readMetaValue(QLatin1String(kMinReportIdKey)).toInt(&ok, 10);
    return ok ? value : 0;
}

void PLVVelbrinDataImport::writeVelbrinMinReportId(const QString& value)
{
    writeMetaValue(QLatin1String(kMinReportIdKey), value);
}

// Reads the rows anew even if the filter is unchanged and shows a failure at once, unlike
// selectDiaryRows, which spares the query and only notes the failure.
void PLVVelbrinDataImport::selectRows(PLVSqlTableModel* model, const QString& filter)
{
    // A new filter selects at once when the model holds rows; select only once.
    bool selected = true;
    if (model->filter() != filter && model->query().isActive()) {
        model->setFilter(filter);
        // setFilter returns nothing, so the model's error has to tell whether its own select
        // worked.
        selected = !model->lastError().isValid();
    } else {
        model->setFilter(filter);
        selected = model->select();
    }
    if (!selected)
        PLVHelper::showSqlError(model->lastError(), QStringLiteral("PLVVelbrinDataImport"),
                                QStringLiteral("selectRows"), __LINE__);
    model->fetchAll();
}

// Returns true when the rows of the filter are loaded to the end. A null model gives false without
// being noted as a read failure, since nothing was read.
bool PLVVelbrinDataImport::selectDiaryRows(PLVSqlTableModel* model, const QString& filter)
{
    if (!model)
        return false;
    // The diary file does not change while the import holds it: a model that holds the rows
    // of the filter already is not read again. A new filter selects at once when the model
    // holds rows.
    const bool active = model->query().isActive();
    bool read = true;
    if (model->filter() != filter || !active) {
        model->setFilter(filter);
        // With an active query setFilter has already selected, and a failure there shows below as
        // a query that is no longer active.
        if (!active)
            read = model->select();
    }
    QSqlError error = model->lastError();
    if (read && model->query().isActive()) {
        // A row that cannot be read ends the fetching as if the table ended there: only the
        // query's own error tells the two apart.
        model->fetchAll();
        error = model->query().lastError();
        read = !error.isValid();
    } else {
        read = false;
    }
    if (!read)
        noteReadFailure(error);
    return read;
}

// The list owns its records, so clearing deletes them, and pointers taken from it before become
// invalid.
void PLVVelbrinDataImport::clearImportedReportRecords(QList<ImportedReportRecord*>& list)
{
    qDeleteAll(list);
    list.clear();
}

void PLVVelbrinDataImport::clearVelbrinDefectRecords()
{
    qDeleteAll(velbrinDefectRecords);
    velbrinDefectRecords.clear();
}

// Companies, pictures and photos, reports and defects: the work lives in the helper classes.

void PLVVelbrinDataImport::buildCompanySyncList(QList<CompanySyncEntry>& list)
{
    // The helper lives only for this call and works on the engine's members, so nothing kept in
    // the helper itself reaches the next call. The forwarding methods below follow the same
    // pattern.
    PLVVelbrinCompanySync(this).buildCompanySyncList(list);
}

int PLVVelbrinDataImport::updateCompany(CompanySyncEntry velbrinEntry, CompanySyncEntry plvEntry)
{
    return PLVVelbrinCompanySync(this).updateCompany(velbrinEntry, plvEntry);
}

void PLVVelbrinDataImport::addNotUpdatedCompany(CompanySyncEntry velbrinEntry,
                                                CompanySyncEntry plvEntry)
{
    PLVVelbrinCompanySync(this).addNotUpdatedCompany(velbrinEntry, plvEntry);
}

int PLVVelbrinDataImport::importNewCompany(CompanySyncEntry velbrinEntry)
{
    return PLVVelbrinCompanySync(this).importNewCompany(velbrinEntry);
}

int PLVVelbrinDataImport::handleDeletedVlCompany(CompanySyncEntry plvEntry)
{
    return PLVVelbrinCompanySync(this).handleDeletedVlCompany(plvEntry);
}

QList<int> PLVVelbrinDataImport::getVlCompanyIds4ClosedReports()
{
    return PLVVelbrinCompanySync(this).getVlCompanyIds4ClosedReports();
}

int PLVVelbrinDataImport::getPlvCompanyId(int velbrinCompanyId)
{
    return PLVVelbrinCompanySync(this).getPlvCompanyId(velbrinCompanyId);
}

int PLVVelbrinDataImport::findEqualCompany(const QSqlRecord& velbrinCompany)
{
    return PLVVelbrinCompanySync(this).findEqualCompany(velbrinCompany);
}

bool PLVVelbrinDataImport::compareCompanyRecords(const QSqlRecord& a, const QSqlRecord& b)
{
    return PLVVelbrinCompanySync::compareCompanyRecords(a, b);
}

int PLVVelbrinDataImport::readVlImage(int imageId, QByteArray& image, QString& imageCt,
                                      int& imageWidth, int& imageHeight, QByteArray& thumbnail,
                                      QString& thumbnailCt, int& thumbnailWidth,
                                      int& thumbnailHeight)
{
    return PLVVelbrinPhotoSync(this).readVlImage(imageId, image, imageCt, imageWidth,
                                                 imageHeight, thumbnail, thumbnailCt,
                                                 thumbnailWidth, thumbnailHeight);
}

int PLVVelbrinDataImport::readThumbnail(QSqlDatabase db, int imageId, QByteArray& thumbnail)
{
    return PLVVelbrinPhotoSync(this).readThumbnail(db, imageId, thumbnail);
}

int PLVVelbrinDataImport::writePlvImage(const QByteArray& image, const QString& imageCt,
                                        int imageWidth, int imageHeight,
                                        const QByteArray& thumbnail, const QString& thumbnailCt,
                                        int thumbnailWidth, int thumbnailHeight)
{
    return PLVVelbrinPhotoSync(this).writePlvImage(image, imageCt, imageWidth, imageHeight,
                                                   thumbnail, thumbnailCt, thumbnailWidth,
                                                   thumbnailHeight);
}

int PLVVelbrinDataImport::replacePlvImage(int velbrinImageId, int plvImageId)
{
    return PLVVelbrinPhotoSync(this).replacePlvImage(velbrinImageId, plvImageId);
}

QSqlRecord PLVVelbrinDataImport::findLinkedPhoto(int velbrinPhotoId)
{
    return PLVVelbrinPhotoSync(this).findLinkedPhoto(velbrinPhotoId);
}

QSqlRecord PLVVelbrinDataImport::findEqualPhoto(int velbrinPhotoId)
{
    return PLVVelbrinPhotoSync(this).findEqualPhoto(velbrinPhotoId);
}

int PLVVelbrinDataImport::findDeletedPhotoRow(int velbrinPhotoId)
{
    return PLVVelbrinPhotoSync(this).findDeletedPhotoRow(velbrinPhotoId);
}

int PLVVelbrinDataImport::haveEqualPhotos(int velbrinDefectId, int plvDefectId)
{
    return PLVVelbrinPhotoSync(this).haveEqualPhotos(velbrinDefectId, plvDefectId);
}

int PLVVelbrinDataImport::updateDefectPhotos(int velbrinDefectId, int plvDefectId,
                                             bool importVersionChanged, int* updatedPhotos,
                                             int* importedPhotos, int* deletedPhotos)
{
    return PLVVelbrinPhotoSync(this).updateDefectPhotos(velbrinDefectId, plvDefectId,
                                                        importVersionChanged, updatedPhotos,
                                                        importedPhotos, deletedPhotos);
}

int PLVVelbrinDataImport::readReports(QList<ImportedReportRecord*>& reports)
{
    return PLVVelbrinReportImport(this).readReports(reports);
}

int PLVVelbrinDataImport::importReport(int entryRow, QHash<int, int> companyMap,
                                       int* importedDefects, int* importedPhotos,
                                       bool showProgress)
{
    return PLVVelbrinReportImport(this).importReport(entryRow, companyMap, importedDefects,
                                                     importedPhotos, showProgress);
}

int PLVVelbrinDataImport::importDefect(int progressRow, QHash<int, int> companyMap,
                                       const QString& userId, const QDate& creationDate,
                                       int importedReportId, int* importedDefects,
                                       int* importedPhotos)
{
    return PLVVelbrinReportImport(this).importDefect(progressRow, companyMap, userId,
                                                     creationDate, importedReportId,
                                                     importedDefects, importedPhotos);
}

void PLVVelbrinDataImport::initialDataImport(bool fromApp, QString velbrinFile)
{
    PLVVelbrinInitialImport(this).run(fromApp, velbrinFile);
}

void PLVVelbrinDataImport::updateDataImport(bool onlyNew, int reportMode, bool fromApp)
{
    PLVVelbrinUpdateImport(this).run(onlyNew, reportMode, fromApp);
}

void PLVVelbrinDataImport::setTemporaryDefectModel()
{
    PLVVelbrinDefectListSwitch(this).setTemporaryDefectModel();
}

void PLVVelbrinDataImport::restoreDefectModel()
{
    PLVVelbrinDefectListSwitch(this).restoreDefectModel();
}

// Returns 2 without a project and 1 when a project without a file cannot be handed to the main
// window; otherwise the result of the save itself.
int PLVVelbrinDataImport::saveProjectNow()
{
    if (!project)
        return 2;
    // An empty path would fail with "Dateiname fehlt." for a project without a file.
    if (project->isNewProject()) {
        if (g_mainWindow)
            return g_mainWindow->saveProject(true, true);
        return 1;
    }
    return project->save();
}

int PLVVelbrinDataImport::updateReport(bool onlyNew, int velbrinReportId,
                                       bool importVersionChanged, int* updatedPhotos,
                                       int* importedDefects, int* importedPhotos,
                                       int* deletedDefects, int* deletedPhotos)
{
    return PLVVelbrinReportUpdate(this).updateReport(onlyNew, velbrinReportId,
                                                     importVersionChanged, updatedPhotos,
                                                     importedDefects, importedPhotos,
                                                     deletedDefects, deletedPhotos);
}

int PLVVelbrinDataImport::updateDefect(QSqlRecord velbrinDefect, QSqlRecord plvDefect,
                                       bool importVersionChanged, int importedReportRow,
                                       QString userId, QDate creationDate, int* updatedPhotos,
                                       int* importedPhotos, int* deletedPhotos)
{
    return PLVVelbrinReportUpdate(this).updateDefect(velbrinDefect, plvDefect,
                                                     importVersionChanged, importedReportRow,
                                                     userId, creationDate, updatedPhotos,
                                                     importedPhotos, deletedPhotos);
}

void PLVVelbrinDataImport::addNotUpdatedDefect(QSqlRecord velbrinDefect, QSqlRecord plvDefect,
                                               QString userId, QDate creationDate)
{
    PLVVelbrinReportUpdate(this).addNotUpdatedDefect(velbrinDefect, plvDefect, userId,
                                                     creationDate);
}

QSqlRecord PLVVelbrinDataImport::defectRecordByVelbrinId(int velbrinDefectId)
{
    return PLVVelbrinReportUpdate(this).defectRecordByVelbrinId(velbrinDefectId);
}

QSqlRecord PLVVelbrinDataImport::matchDefectByContent(int velbrinDefectId)
{
    return PLVVelbrinReportUpdate(this).matchDefectByContent(velbrinDefectId);
}

int PLVVelbrinDataImport::deletedDefectRowByVelbrinId(int velbrinDefectId)
{
    return PLVVelbrinReportUpdate(this).deletedDefectRowByVelbrinId(velbrinDefectId);
}

int PLVVelbrinDataImport::deleteDefect(int defectRow, int* deletedDefects, int* deletedPhotos)
{
    return PLVVelbrinReportUpdate(this).deleteDefect(defectRow, deletedDefects, deletedPhotos);
}

int PLVVelbrinDataImport::handleDeletedReport(int velbrinReportId, int* deletedDefects,
                                              int* deletedPhotos)
{
    return PLVVelbrinReportUpdate(this).handleDeletedReport(velbrinReportId, deletedDefects,
                                                            deletedPhotos);
}

// Collects the defects that have photos on either side, so that a defect found in neither set
// needs no photo comparison. photoDefectsKnown tells whether the sets are complete; while it is
// false they must not be relied on.
void PLVVelbrinDataImport::readPhotoDefects()
{
    diaryPhotoDefects.clear();
    projectPhotoDefects.clear();
    QSqlQuery diary(velbrinDb);
    QSqlQuery plv(PLVProject::database());
    // The project side also counts photos deleted there, so a defect whose only linked photo was
    // deleted is still compared.
    photoDefectsKnown =
        diary.exec(QStringLiteral("SELECT DISTINCT relation_id FROM entry_photo WHERE type = 2"))
        && plv.exec(QStringLiteral("SELECT defect_id FROM photo_info WHERE velbrin_id > 0 UNION "
                                   "SELECT defect_id FROM deleted_velbrin_photo_info"));
    // next() returns false both at the end and on an error, which is why lastError is checked
    // after the loops and not only the result of exec.
    while (photoDefectsKnown && diary.next())
        diaryPhotoDefects.insert(diary.value(0).toInt());
    while (photoDefectsKnown && plv.next())
        projectPhotoDefects.insert(plv.value(0).toInt());
    // Without the sets every defect's photos are compared: slower, never wrong. A diary that
    // cannot be read is another matter.
    if (diary.lastError().isValid()) {
        noteReadFailure(diary.lastError());
        photoDefectsKnown = false;
    }
    if (plv.lastError().isValid())
        photoDefectsKnown = false;
}
