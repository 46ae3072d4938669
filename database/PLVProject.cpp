/*
 * Runs the open project: the SQLite connection to its working copy, the table models on that
 * connection, the bracket that counts transactions, and the lock. createProject builds file,
 * schema, models and first rows inside one transaction and marks the project valid only after the
 * commit; closeProject takes models, connection and working copy away again in that order. For
 * saving, the connection can be suspended and resumed while retired models keep the views painted.
 * New rows can draw their ids from the id_generator table through drawNextId. Row, marker,
 * picture, opening, saving and backup work is handed to helper classes, which get the models or
 * the project itself from here.
 */
#include "PLVProject.h"

#include "PLVBackupFiles.h"
#include "PLVCompanyImportDBDialog.h"
#include "PLVCompleterSettings.h"
#include "PLVConfig.h"
#include "PLVDataProtectionNotice.h"
#include "PLVDatabaseCheck.h"
#include "PLVDatabaseCompactor.h"
#include "PLVExifReader.h"
#include "PLVGlobals.h"
#include "PLVHelper.h"
#include "PLVMainWindow.h"
#include "PLVMarkerRows.h"
#include "PLVPdfConverter.h"
#include "PLVPictureStore.h"
#include "PLVProjectOpener.h"
#include "PLVProjectSaver.h"
#include "PLVRowFactory.h"
#include "PLVSqlTableModel.h"
#include "PLVTableModelSetup.h"
#include "PLVTableWrites.h"
#include "PLVTransactionBracket.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QtDebug>

const QString PLVProject::ConnectionName = QStringLiteral("PLVPROJECT");

const char* const PLVProject::StandardMarkerTypeKey = "Marker/StandardMarkerType";
const char* const PLVProject::StandardMarkerColorKey = "Marker/StandardMarkerColor";

namespace {
const char* const kSchemaResource = ":/PLVDatabase/Resources/database_create.sql";

// The one handle of the project connection, made at first use and then shared by reference through
// database(). A copy kept elsewhere would hold the connection in use when removeConnection wants
// to remove it.
QSqlDatabase& connectionHandle()
{
    static QSqlDatabase handle;
    return handle;
}

// The texts are only marked for translation here and translated in defaultStatusTexts, so the
// language is the one installed at that moment. Their order is fixed: text, colour and id belong
// together by position, and insertDefaultStatuses counts on eight of them.
const char* const kDefaultStatusTexts[] = {
    QT_TRANSLATE_NOOP("DefaultStatus", "Offen, zu beseitigen"),
    QT_TRANSLATE_NOOP("DefaultStatus", "Offen, in Arbeit"),
    QT_TRANSLATE_NOOP("DefaultStatus", "Offen, unzureichend beseitigt"),
    QT_TRANSLATE_NOOP("DefaultStatus", "Offen, streitig"),
    QT_TRANSLATE_NOOP("DefaultStatus", "Erledigt, komplett beseitigt"),
    QT_TRANSLATE_NOOP("DefaultStatus", "Erledigt, teilweise beseitigt"),
    QT_TRANSLATE_NOOP("DefaultStatus", "Erledigt, bleibt"),
    QT_TRANSLATE_NOOP("DefaultStatus", "Erledigt, streitig abgelehnt"),
};

// The handle is closed and emptied before removeDatabase, because Qt wants no QSqlDatabase object
// left on a connection that is removed. Without a connection the call does nothing, so failure
// paths can use it freely.
void removeConnection()
{
    connectionHandle().close();
    connectionHandle() = QSqlDatabase();
    if (QSqlDatabase::contains(PLVProject::ConnectionName))
        QSqlDatabase::removeDatabase(PLVProject::ConnectionName);
}
}

PLVProject::TransactionGuard::TransactionGuard(PLVProject* project)
    : m_project(project), m_active(true)
{
    m_project->beginTransaction();
}

// Ends the transaction instead of rolling it back, so leaving a scope early does not by itself
// discard what was written before. A failure only reaches the debug output; code that needs the
// outcome calls finish.
PLVProject::TransactionGuard::~TransactionGuard()
{
    // An early way out: the caller reports its own failure.
    if (m_active && !m_project->endTransaction())
        qDebug() << "Transaction ended without commit:" << m_project->lastTransactionError().text();
}

// m_active is cleared first, so the destructor does not end the same transaction again. Only the
// first call reports the real outcome; a later one returns true without asking, so the first
// result must be kept.
bool PLVProject::TransactionGuard::finish()
{
    if (!m_active)
        return true;
    m_active = false;
    return m_project->endTransaction();
}

PLVProject::PLVProject(QObject* parent)
    : QObject(parent), companyDataModified(false)
{
    // Both settings are read once, at construction; without an entry the type is 1 and the colour
    // is yellow as the text #ffff00.
    QSettings settings;
    standardMarkerType = settings.value(QLatin1String(StandardMarkerTypeKey), 1).toInt();
    standardMarkerColor = settings.value(QLatin1String(StandardMarkerColorKey),
                                         QColor(Qt::yellow).name()).toString();
}

PLVProject::~PLVProject() = default;

QSqlDatabase& PLVProject::database()
{
    return connectionHandle();
}

QStringList PLVProject::defaultStatusTexts()
{
    QStringList texts;
    for (const char* text : kDefaultStatusTexts)
        texts << QCoreApplication::translate("DefaultStatus", text);
    return texts;
}

// One colour for each default text, matched by position: the first goes with "Offen, zu
// beseitigen" and with status id 1.
QStringList PLVProject::defaultStatusColors()
{
    return {QStringLiteral("#f3752c"), QStringLiteral("#cb2821"), QStringLiteral("#ac323b"),
            QStringLiteral("#75151e"), QStringLiteral("#88ff00"), QStringLiteral("#70b69e"),
            QStringLiteral("#0f8558"), QStringLiteral("#005d52")};
}

// Returns false without a message when a project is already open. Every later failure shows its
// reason and removes the temporary file that was claimed, so a failed call leaves no half-made
// project.
bool PLVProject::createProject()
{
    if (m_valid)
        return false;
    m_userDataFilepath.clear();
    // The file is made here, in one step that fails when the name is taken: a name that
    // another instance took a moment ago is never opened, nor removed by a failure below.
    QString path = tempFileName();
    QFile claim(path);
    // A failed open is judged by whether the file exists. If it does, the name was taken and
    // another one is tried; if not, the folder itself refuses new files, and trying further names
    // would loop without end.
    while (!claim.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (!QFileInfo::exists(path)) {
            // The system's own words say why; the program's say where.
            QMessageBox::critical(
                g_mainWindow, tr("Datenbankfehler"),
                tr("Im Temp-Ordner\n%1\nkonnte keine Datei für das neue Projekt angelegt "
                   "werden:\n%2")
                    .arg(QDir::toNativeSeparators(QDir::tempPath()), claim.errorString()));
            return false;
        }
        path = tempFileName();
        claim.setFileName(path);
    }
    // The claimed file stays behind with no bytes in it, which SQLite accepts as a new, empty
    // database.
    claim.close();

    removeConnection();
    connectionHandle() = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ConnectionName);
    connectionHandle().setDatabaseName(path);
    if (!connectionHandle().open()) {
        // The text is copied before removeConnection, which replaces the handle that holds the
        // error.
        const QString text = connectionHandle().lastError().text();
        removeConnection();
        QFile::remove(path);
        QMessageBox::critical(g_mainWindow, tr("Datenbankfehler"),
                              text);
        return false;
    }
    // A fresh bracket, so that no depth or failure left from an earlier connection counts for this
    // one.
    m_bracket = PLVTransactionBracket();
    // In this mode SQLite keeps its file lock from the first access until the connection closes,
    // which shuts other processes out of the working copy. The setting belongs to the connection,
    // so resumeConnection has to make it again.
    QSqlQuery(connectionHandle()).exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));

    // The order matters: the models hold queries on the connection and go first, and the file goes
    // last because Windows does not remove a file that is still open. It returns false so that a
    // failure path can end in one statement.
    const auto giveUp = [this, &path]() {
        deleteTableModels();
        removeConnection();
        QFile::remove(path);
        return false;
    };
    {
        TransactionGuard guard(this);
        if (!createSchema()) {
            // The transaction is ended by hand here, because giveUp removes the connection and the
            // guard's destructor would otherwise run only after that.
            guard.finish();
            return giveUp();
        }
        if (!insertDefaultStatuses()) {
            guard.finish();
            return giveUp();
        }
        // Comes after the schema, as the models work on the tables that it creates.
        initTableModels();
        m_fileVersion = QStringLiteral("0.1");

        QHash<QString, QVariant> meta;
        meta.insert(QStringLiteral("key"), QStringLiteral("fileversion"));
        meta.insert(QStringLiteral("value"), m_fileVersion);
        m_metaModel->appendRecord(meta);
        QSqlError failure;
        if (!m_metaModel->submitChanges(true))
            failure = m_metaModel->lastError();

        QHash<QString, QVariant> plv;
        plv.insert(QStringLiteral("id"), 1);
        plv.insert(QStringLiteral("projectname"), tr("Neues Projekt"));
        plv.insert(QStringLiteral("projectnumber"), QString());
        // A null integer, so the column gets NULL, whereas logo2_image_id below gets the number 0.
        // Code that asks whether a logo is set meets both forms.
        plv.insert(QStringLiteral("logo_image_id"), QVariant(QVariant::Int));
        plv.insert(QStringLiteral("logo_align"), 2);
        plv.insert(QStringLiteral("logo2_image_id"), 0);
        plv.insert(QStringLiteral("logo2_align"), 0);
        plv.insert(QStringLiteral("headline_left"), tr("Neues Projekt"));
        plv.insert(QStringLiteral("headline_center"), QString());
        plv.insert(QStringLiteral("headline_right"), QString());
        plv.insert(QStringLiteral("footer_left"), tr("Zorvane"));
        plv.insert(QStringLiteral("footer_center"), tr("Plenvo"));
        plv.insert(QStringLiteral("footer_right"), tr("www.zorvane.de"));
        plv.insert(QStringLiteral("email_subject"), QString());
        plv.insert(QStringLiteral("email_body"), QString());
        plv.insert(QStringLiteral("project_data_modified"), 0);
        m_projectDataModel->appendRecord(plv);
        // The second table is submitted even if the first failed, but failure keeps the first
        // error, as that is the likelier cause of those after it.
        if (!m_projectDataModel->submitChanges(true) && !failure.isValid())
            failure = m_projectDataModel->lastError();
        // SQLite writes the new file at the commit: a full temporary folder shows only here. A
        // project without its tables would refuse every edit.
        const bool committed = guard.finish();
        // The bracket's error is taken only when no submit had failed, so that a more exact
        // message is not replaced.
        if (!committed && !failure.isValid())
            failure = m_bracket.lastError();
        if (!committed || failure.isValid()) {
            PLVHelper::showSqlError(failure, QStringLiteral("PLVProject"),
                                    QStringLiteral("createProject"), __LINE__);
            return giveUp();
        }
    }

    notifyMainWindowProjectLabel();
    m_valid = true;
    m_newProject = true;
    m_saved = false;
    // There is no project file chosen by the user yet, so the path is empty and only the working
    // copy has a name.
    m_filepath.clear();
    m_filepathWorkingCopy = path;
    emit projectOpened();
    // Reset after the signal, so that a flag raised by a directly connected receiver does not
    // leave the new project marked as changed.
    g_projectModified = false;
    notifyMainWindowImportActions();
    return true;
}

// Runs the SQL script from the program's resources statement by statement and stops at the first
// failure. Tables made until then are not removed here; createProject deletes the whole file.
bool PLVProject::createSchema()
{
    const auto fail = [] {
        QMessageBox::critical(g_mainWindow, tr("interner Fehler"),
                              tr("Datenbank-Initialisierung fehlgeschlagen."));
        return false;
    };
    QFile file(QString::fromLatin1(kSchemaResource));
    if (!file.open(QIODevice::ReadOnly))
        return fail();
    const QString text = QString::fromUtf8(file.readAll());
    QSqlQuery query(connectionHandle());
    // The script is cut at every semicolon, whatever surrounds it. A semicolon inside a text, a
    // comment or a trigger body would split a statement in two, so the script must have none
    // there.
    const QStringList statements = text.split(QLatin1Char(';'));
    for (const QString& piece : statements) {
        const QString statement = piece.trimmed();
        // The piece after the last semicolon is usually blank: "A; B;" gives the pieces A, B and
        // an empty one.
        if (statement.isEmpty())
            continue;
        if (!query.exec(statement))
            return fail();
    }
    return true;
}

// The signal goes out while models and connection still exist, so that receivers can let go of
// them. After that the models go before the connection they read from, and the file goes once
// nothing has it open.
bool PLVProject::closeProject()
{
    if (!m_valid)
        return false;
    emit projectClosed();
    m_valid = false;
    deleteTableModels();
    commitOpenTransaction();
    removeConnection();

    // The working copy goes while the lock is still held: no other instance can have made a
    // file of that name meanwhile.
    if (QFile::exists(m_filepathWorkingCopy) && !QFile::remove(m_filepathWorkingCopy)) {
        // The working copy and the user data file beside it stay for the next opening.
        m_lock.release(false);
        QMessageBox::warning(g_mainWindow, tr("Dateifehler"),
                             tr("Löschen der Datei\n%1\n fehlgeschlagen.")
                                 .arg(QDir::toNativeSeparators(m_filepathWorkingCopy)));
        // False means here that the file stayed, not that the project is still open: m_valid is
        // already false and the models are gone. m_userDataFilepath keeps its value, as that file
        // stays too.
        return false;
    }
    // Only the user data file this project holds: one that took its place is another's.
    m_lock.release(true);
    m_userDataFilepath.clear();
    return true;
}

// The calls nest: insertDefaultStatuses and drawNextId open a pair of their own even when a caller
// already has one open. Each begin therefore needs exactly one end or rollback, on failure paths
// as well.
void PLVProject::beginTransaction()
{
    m_bracket.begin();
}

bool PLVProject::endTransaction()
{
    return m_bracket.end();
}

bool PLVProject::rollbackTransaction()
{
    return m_bracket.rollback();
}

bool PLVProject::isTransactionIntact()
{
    return m_bracket.isIntact();
}

bool PLVProject::commitOpenTransaction()
{
    return m_bracket.commitOpen();
}

// Builds a name such as plv_temp.81234.5567 in the temporary folder, from a clock value and a
// random number, with a suffix added when one is given. The name is only free at the moment of the
// test and is not reserved; createProject therefore claims it by making the file. On a clash the
// loop waits half a second and restarts the clock, so both numbers are new. An empty suffix that
// is not null still adds the last dot.
QString PLVProject::tempFileName(const QString& suffix)
{
    QElapsedTimer clock;
    clock.start();
    forever {
        QString name = QDir::tempPath() + QStringLiteral("/plv_temp.")
            + QString::number(clock.msecsSinceReference()) + QLatin1Char('.')
            + QString::number(QRandomGenerator::global()->bounded(RAND_MAX));
        if (!suffix.isNull())
            name += QLatin1Char('.') + suffix;
        if (!QFile::exists(name))
            return name;
        QThread::msleep(500);
        clock.start();
    }
}

namespace {
// One hook for the whole process and not one for each project, so setting a hook replaces the one
// before.
PLVProject::StepHook& stepHook()
{
    static PLVProject::StepHook hook;
    return hook;
}
}

void PLVProject::setStepHook(StepHook hook)
{
    stepHook() = std::move(hook);
}

// Does nothing unless a hook is set. The hook runs inside this call, so the work that reached the
// step waits until it returns.
void PLVProject::reachStep(Step step)
{
    if (stepHook())
        stepHook()(step);
}

bool PLVProject::insertDefaultStatuses()
{
    QSqlQuery count(connectionHandle());
    // The -1 stays when the count fails. Like 0 it lets the inserts go ahead; only a table that
    // already has rows is left as it is.
    int rows = -1;
    if (count.exec(QStringLiteral("SELECT COUNT(*) as cnt FROM status")) && count.next())
        rows = count.value(0).toInt();
    if (count.lastError().isValid())
        QMessageBox::critical(g_mainWindow, tr("Datenbankfehler"),
                              count.lastError().text());
    if (rows > 0)
        return true;

    beginTransaction();
    const QStringList colors = defaultStatusColors();
    bool intact = true;
    // The number i serves as id and as position, and i - 1 finds text and colour. Ids 1 to 5 get
    // reduction_option 0 and ids 6 to 8 get 1: for i = 6 the row is "Erledigt, teilweise
    // beseitigt" with #70b69e and option 1. A row that fails is reported, and the loop goes on as
    // long as the transaction still stands.
    for (int i = 1; i <= 8 && intact; ++i) {
        QSqlQuery insert(connectionHandle());
        insert.prepare(QStringLiteral("INSERT INTO status (id, status, color, type, "
                                      "reduction_option, pos) VALUES (%1, :status, :color, "
                                      ":type, %2, %1)")
                           .arg(i)
                           .arg(i <= 5 ? 0 : 1));
        insert.bindValue(QStringLiteral(":status"), defaultStatusTexts().at(i - 1));
        insert.bindValue(QStringLiteral(":color"), colors.at(i - 1));
        insert.bindValue(QStringLiteral(":type"), 1);
        if (!insert.exec()) {
            QMessageBox::critical(g_mainWindow,
                                  tr("Datenbankfehler"), insert.lastError().text());
            // The next rows would fail as well once SQLite has ended the transaction.
            intact = isTransactionIntact();
        }
    }
    if (intact) {
        QSqlQuery counter(connectionHandle());
        // The statuses above were written with fixed ids, so the counter has to be told about
        // them. With 8 stored, drawNextId gives the next status the id 9; without this row it
        // would start at 1 and meet an id already taken.
        counter.prepare(QStringLiteral(
            "INSERT INTO id_generator (id_table, id_counter) VALUES (:tablename, 8)"));
        counter.bindValue(QStringLiteral(":tablename"), QStringLiteral("status"));
        if (!counter.exec())
            QMessageBox::critical(g_mainWindow, tr("Datenbankfehler"),
                                  counter.lastError().text());
    }
    // endTransaction stands first so that it runs in either case. The other way round, a false
    // intact would skip it and leave the pair open.
    return endTransaction() && intact;
}

// Gives -1 both without a model and without an entry. A stored text that is not a number reads as
// 0.
int PLVProject::readAutomaticImportMode()
{
    if (!m_metaModel)
        return -1;
    // rowCount counts only the rows fetched so far, so all are fetched first; otherwise an entry
    // further down could be missed. The other searches in this table do the same.
    m_metaModel->fetchAll();
    for (int row = 0; row < m_metaModel->rowCount(); ++row) {
        if (m_metaModel->value(row, QStringLiteral("key")).toString()
            == QLatin1String("automaticImportMode"))
            return m_metaModel->value(row, QStringLiteral("value")).toString().toInt();
    }
    return -1;
}

// Changes the first entry of that key or appends one when there is none, so calling it again does
// not pile up rows. Without a model there is nothing to store, and that counts as success.
bool PLVProject::setAutomaticImportMode(int mode)
{
    if (!m_metaModel)
        return true;
    m_metaModel->fetchAll();
    for (int row = 0; row < m_metaModel->rowCount(); ++row) {
        if (m_metaModel->value(row, QStringLiteral("key")).toString()
            == QLatin1String("automaticImportMode")) {
            m_metaModel->setValue(row, QStringLiteral("value"), QString::number(mode));
            return submitMeta();
        }
    }
    QHash<QString, QVariant> values;
    values.insert(QStringLiteral("key"), QStringLiteral("automaticImportMode"));
    values.insert(QStringLiteral("value"), QString::number(mode));
    m_metaModel->appendRecord(values);
    return submitMeta();
}

bool PLVProject::submitMeta()
{
    if (m_metaModel->submitChanges(true))
        return true;
    // Nothing stays pending for an unrelated write; lastError() still tells why.
    m_metaModel->revertAll();
    return false;
}

// Without an entry m_fileVersion keeps its old value. The loop does not stop at a match, so with
// several entries the last one counts, unlike in readAutomaticImportMode, where the first does.
void PLVProject::loadFileVersion()
{
    if (!m_metaModel)
        return;
    m_metaModel->fetchAll();
    for (int row = 0; row < m_metaModel->rowCount(); ++row) {
        if (m_metaModel->value(row, QStringLiteral("key")).toString()
            == QLatin1String("fileversion"))
            m_fileVersion = m_metaModel->value(row, QStringLiteral("value")).toString();
    }
}

// Writes to the table only: m_fileVersion stays as it is until loadFileVersion runs, and a missing
// entry is not added.
bool PLVProject::setFileVersion(const QString& version)
{
    if (!m_metaModel)
        return true;
    m_metaModel->fetchAll();
    for (int row = 0; row < m_metaModel->rowCount(); ++row) {
        if (m_metaModel->value(row, QStringLiteral("key")).toString()
            == QLatin1String("fileversion"))
            m_metaModel->setValue(row, QStringLiteral("value"), version);
    }
    return submitMeta();
}

void PLVProject::notifyMainWindowProjectLabel()
{
    // The window is tested because a project can be used without one; the notice is then dropped.
    if (g_mainWindow)
        g_mainWindow->updateProjectLabel();
}

void PLVProject::notifyMainWindowImportActions()
{
    if (g_mainWindow)
        g_mainWindow->updateDataImportActions();
}

// Writes and fence are installed on the connection before any model can use it. Retired models are
// deleted only after their successors exist, so views have something to paint throughout.
void PLVProject::initTableModels()
{
    PLVTableWrites::install(connectionHandle());
    PLVTransactionBracket::installFence(connectionHandle());
    PLVTableModelSetup(this).createMissingModels();
    deleteRetiredModels();
    writeCompleterDefaults();
}

// Gives the addresses of the members and not their values, so that callers can set them to null. A
// new model member has to be added here too, or deleteTableModels and retireTableModels would pass
// it by and leave it on a connection that is gone.
QList<PLVSqlTableModel**> PLVProject::modelSlots()
{
    return {&m_metaModel,          &m_projectDataModel,    &m_defectModel,
            &m_photoInfoModel,     &m_planInfoModel,       &m_statusModel,
            &m_markerModel,        &m_markerTextModel,     &m_addresslistModel,
            &m_companyModel,       &m_importedReportModel, &m_deletedVelbrinDefectModel,
            &m_deletedVelbrinPhotoInfoModel, &m_deletedVelbrinCompanyModel,
            &m_importedClosedReportCompanyModel};
}

// Each slot is set to null after the delete, since other methods test the member to learn whether
// a model is there. Slots that are already null do no harm.
void PLVProject::deleteTableModels()
{
    const QList<PLVSqlTableModel**> models = modelSlots();
    for (PLVSqlTableModel** model : models) {
        delete *model;
        *model = nullptr;
    }
}

void PLVProject::retireTableModels()
{
    // What an earlier call retired goes first; otherwise a model stored under the same tableId
    // would push the older one out of the hash without deleting it.
    deleteRetiredModels();
    const QList<PLVSqlTableModel**> models = modelSlots();
    for (PLVSqlTableModel** model : models) {
        if (!*model)
            continue;
        // Every row is read now: once the file is closed, the rest of the result could not
        // be. Views may still paint the retired models until the new ones are there; deleting
        // them only then also spares the views a reset in between.
        (*model)->fetchAll();
        // Models in step with their table are filed under tableId, where they can be found again;
        // the others only go into a list. Both groups live until deleteRetiredModels.
        if ((*model)->isInStepWithTable())
            m_retiredModels.insert((*model)->tableId, *model);
        else
            m_staleModels.append(*model);
        *model = nullptr;
    }
}

void PLVProject::deleteRetiredModels()
{
    qDeleteAll(m_retiredModels);
    m_retiredModels.clear();
    qDeleteAll(m_staleModels);
    m_staleModels.clear();
}

// Commits before closing, because SQLite rolls back whatever is still open when a connection
// closes. The handle stays registered under its name, so resumeConnection can open the same
// connection again.
void PLVProject::suspendConnection()
{
    commitOpenTransaction();
    connectionHandle().close();
    reachStep(Step::SavingDetached);
}

// Opens the working copy again after suspendConnection; it makes no models, which is left to
// initTableModels. On failure the project cannot go on: retired models, connection and lock are
// given up, and *error says why.
bool PLVProject::resumeConnection(QString* error)
{
    QSqlDatabase& db = connectionHandle();
    // SQLite would make an empty database of a missing file.
    if (!QFileInfo::exists(m_filepathWorkingCopy)) {
        *error = tr("Die Datei\n%1\nexistiert nicht.")
                     .arg(QDir::toNativeSeparators(m_filepathWorkingCopy));
    } else {
        // The name is set anew, so that the connection follows m_filepathWorkingCopy even if that
        // changed while it was closed.
        db.setDatabaseName(m_filepathWorkingCopy);
        if (db.open()) {
            QSqlQuery(db).exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
            return true;
        }
        *error = db.lastError().text();
    }
    deleteRetiredModels();
    removeConnection();
    // The project is closed; its working copy and user data file stay for the next opening.
    m_lock.release(false);
    return false;
}


// Fills in the built-in completion lists once for each settings group that languageGroup names.
// The first key's enabled entry stands for the whole group: if it exists nothing is written, which
// keeps lists the user has changed. A key added to m_completerKeys later therefore gets no
// defaults where the group is already filled.
void PLVProject::writeCompleterDefaults()
{
    if (m_completerKeys.isEmpty())
        return;
    QSettings settings;
    settings.beginGroup(PLVCompleterSettings::languageGroup());
    const QString firstEnabled = m_completerKeys.first().second + QLatin1Char('/')
        + QLatin1String(PLVCompleterSettings::EnabledKey);
    if (settings.contains(firstEnabled))
        return;
    for (const auto& entry : qAsConst(m_completerKeys)) {
        settings.setValue(entry.second + QLatin1Char('/')
                              + QLatin1String(PLVCompleterSettings::EnabledKey),
                          QStringLiteral("true"));
        PLVCompleterSettings::writeValues(
            settings, entry.second, PLVCompleterSettings::builtInList(entry.first));
    }
}

// Maps each table name to the columns parsed from its CREATE statement, which SQLite keeps as text
// in sqlite_master. The result is empty when the query fails, just as for a database without
// tables.
QHash<QString, QHash<QString, QString>> PLVProject::readTableSchemas()
{
    QHash<QString, QHash<QString, QString>> result;
    QSqlQuery query(connectionHandle());
    query.prepare(QStringLiteral("SELECT name,sql FROM sqlite_master WHERE type=:type"));
    query.bindValue(QStringLiteral(":type"), QStringLiteral("table"));
    if (!query.exec())
        return result;
    const int nameColumn = query.record().indexOf(QStringLiteral("name"));
    const int sqlColumn = query.record().indexOf(QStringLiteral("sql"));
    while (query.next()) {
        result.insert(query.value(nameColumn).toString(),
                      PLVCompanyImportDBDialog::parseTableColumns(
                          query.value(sqlColumn).toString()));
    }
    return result;
}

// Works as a slot: the model that sent the signal tells which table needs a number. Called
// directly it has no sender and leaves the record unchanged.
void PLVProject::sqlTableIdGenerator(int row, QSqlRecord& record)
{
    Q_UNUSED(row)
    auto* model = qobject_cast<PLVSqlTableModel*>(sender());
    if (!model)
        return;
    // An id given by the caller is kept, so a row that arrives with id 17 stays 17. Only NULL or 0
    // draws a new number, and the counter does not learn of ids given by hand.
    const QVariant current = record.value(QStringLiteral("id"));
    if (!current.isNull() && current.toInt() != 0)
        return;
    int id = 0;
    if (!drawNextId(model->tableName(), &id)) {
        // Never hand out an id that may already be taken: the insertion fails instead.
        model->setIdGenerationFailed();
        return;
    }
    // Qt writes only the fields marked as generated, so without this the drawn id would not be
    // part of the INSERT.
    record.setGenerated(QStringLiteral("id"), true);
    record.setValue(QStringLiteral("id"), id);
}

// The counter row of a table holds the last id given out: a stored 8 gives id 9 and is then set to
// 9, and a table without a row starts at 1. Reading and writing share one transaction, nested in
// the caller's if there is one. *id counts only when the result is true, as it may be set before a
// later step fails.
bool PLVProject::drawNextId(const QString& table, int* id)
{
    // Nothing more is written in a transaction that SQLite has ended: the failure that ended
    // it was reported when it was found.
    if (m_bracket.isKnownLost())
        return false;
    beginTransaction();
    QSqlQuery select(connectionHandle());
    select.prepare(QStringLiteral(
        "SELECT id_table, id_counter FROM id_generator WHERE id_table = :tablename"));
    select.bindValue(QStringLiteral(":tablename"), table);
    bool ok = select.exec();
    QSqlQuery write(connectionHandle());
    if (ok && select.next()) {
        *id = select.value(1).toInt(&ok) + 1;
        // Ends the SELECT before the counter is written, so that no unfinished read is left when
        // the transaction ends.
        select.finish();
        if (ok) {
            write.prepare(QStringLiteral(
                "UPDATE id_generator SET id_counter = :newid WHERE id_table = :tablename"));
            write.bindValue(QStringLiteral(":newid"), *id);
            write.bindValue(QStringLiteral(":tablename"), table);
            // Exactly one row must have changed. With none, the number would be handed out without
            // being recorded, and the next call would give the same id again.
            ok = write.exec() && write.numRowsAffected() == 1;
        }
    } else if (ok) {
        *id = 1;
        select.finish();
        write.prepare(QStringLiteral(
            "INSERT INTO id_generator (id_table, id_counter) VALUES (:tablename, 1)"));
        write.bindValue(QStringLiteral(":tablename"), table);
        ok = write.exec();
    }
    QSqlError error = select.lastError().isValid() ? select.lastError() : write.lastError();
    // Ended before ok is looked at, so that the pair opened above is closed on failure too.
    const bool committed = endTransaction();
    if (!ok || !committed) {
        // Refused because SQLite had ended the surrounding transaction before: whoever met that
        // failure reports it, or else the bracket's end.
        if (!isTransactionIntact()
            && error.databaseText().contains(QLatin1String(PLVTransactionBracket::RefusalText)))
            return false;
        // The bracket's error is used only at depth 0, when the outermost pair has just ended
        // here. Inside a caller's transaction the end is still to come.
        if (!error.isValid() && transactionDepth() == 0)
            error = m_bracket.lastError();
        // Some failures leave no SQL error, such as a counter that is not a number or an UPDATE
        // that met no row. They get the general message below, so that a refused number is not
        // passed over in silence.
        if (error.isValid())
            PLVHelper::showSqlError(error, QStringLiteral("PLVProject"),
                                    QStringLiteral("sqlTableIdGenerator"), __LINE__);
        else
            PLVHelper::showSqlError(QSqlError(tr("Die Nummer des neuen Eintrags konnte nicht "
                                                 "vergeben werden."),
                                              QString(), QSqlError::TransactionError),
                                    QStringLiteral("PLVProject"),
                                    QStringLiteral("sqlTableIdGenerator"), __LINE__);
        return false;
    }
    return true;
}

// Rows

int PLVProject::appendCompany(const QString& type)
{
    // The append methods from here on choose the model of their table and return what
    // PLVRowFactory gives, unchanged.
    return PLVRowFactory::appendCompany(m_companyModel, type);
}

int PLVProject::appendDefect()
{
    return PLVRowFactory::appendDefect(m_defectModel);
}

int PLVProject::appendImportedDefect(const QString& description, int companyId,
                                     const QString& userId, const QDate& creationDate,
                                     const QString& roomname, const QString& roombookNumber,
                                     const QDate& correctionDate, int importedReportId,
                                     int velbrinId)
{
    return PLVRowFactory::appendImportedDefect(m_defectModel, description, companyId, userId,
                                               creationDate, roomname, roombookNumber,
                                               correctionDate, importedReportId, velbrinId);
}

int PLVProject::appendPhotoInfo(int defectId, const QDate& date, const QString& caption,
                                const QString& comment, int imageId, int velbrinId)
{
    return PLVRowFactory::appendPhotoInfo(m_photoInfoModel, defectId, date, caption, comment,
                                          imageId, velbrinId);
}

int PLVProject::appendPlanInfo(int planId, const QString& planName, const QString& planIndex,
                               const QDate& date)
{
    return PLVRowFactory::appendPlanInfo(m_planInfoModel, planId, planName, planIndex, date);
}

int PLVProject::appendStatus(const QString& status, const QString& color, int type,
                             int reductionOption)
{
    return PLVRowFactory::appendStatus(m_statusModel, status, color, type, reductionOption);
}

int PLVProject::appendMarker(int type, double posX, double posY, double scaleFactor,
                             double rotationAngle, const QString& color1, const QString& color2,
                             double linewidth, double transformPointX, double transformPointY,
                             int planInfoId, int defectId)
{
    return PLVRowFactory::appendMarker(m_markerModel, type, posX, posY, scaleFactor,
                                       rotationAngle, color1, color2, linewidth,
                                       transformPointX, transformPointY, planInfoId, defectId);
}

int PLVProject::appendMarkerText(double posX, double posY, double scaleFactor,
                                 double rotationAngle, double transformPointX,
                                 double transformPointY, const QString& text,
                                 const QString& color, int textProperties,
                                 const QString& fontFamily, int fontSize, int planInfoId,
                                 int defectId)
{
    return PLVRowFactory::appendMarkerText(m_markerTextModel, posX, posY, scaleFactor,
                                           rotationAngle, transformPointX, transformPointY,
                                           text, color, textProperties, fontFamily, fontSize,
                                           planInfoId, defectId);
}

int PLVProject::appendImportedReport(int velbrinId, const QString& number, int locked,
                                     const QString& userId, const QDateTime& creationDate,
                                     int exportedByApp, const QDateTime& importVersion)
{
    return PLVRowFactory::appendImportedReport(m_importedReportModel, velbrinId, number,
                                               locked, userId, creationDate, exportedByApp,
                                               importVersion);
}

int PLVProject::appendImportedClosedReportCompany(int velbrinId, int plenvoId)
{
    return PLVRowFactory::appendImportedClosedReportCompany(m_importedClosedReportCompanyModel,
                                                            velbrinId, plenvoId);
}

int PLVProject::appendDeletedVelbrinDefect(int velbrinId, const QString& number,
                                           int importedReportId)
{
    return PLVRowFactory::appendDeletedVelbrinDefect(m_deletedVelbrinDefectModel, velbrinId,
                                                     number, importedReportId);
}

int PLVProject::appendDeletedVelbrinPhotoInfo(int defectId, int velbrinId)
{
    return PLVRowFactory::appendDeletedVelbrinPhotoInfo(m_deletedVelbrinPhotoInfoModel,
                                                        defectId, velbrinId);
}

int PLVProject::appendDeletedVelbrinCompany(int velbrinId)
{
    return PLVRowFactory::appendDeletedVelbrinCompany(m_deletedVelbrinCompanyModel, velbrinId);
}

QString PLVProject::defectStatusColor(int defectId)
{
    return PLVMarkerRows::defectStatusColor(m_defectModel, m_statusModel, defectId);
}

QList<int> PLVProject::markerIdsOfDefect(int defectId)
{
    // Markers and marker texts lie in two tables that the same helper can search, told apart by
    // the model passed in. To get or remove everything drawn for a defect, a caller needs both
    // methods of the pair.
    return PLVMarkerRows::idsOfDefect(m_markerModel, defectId);
}

QList<int> PLVProject::markerTextIdsOfDefect(int defectId)
{
    return PLVMarkerRows::idsOfDefect(m_markerTextModel, defectId);
}

void PLVProject::removeMarkersOfDefect(int defectId)
{
    PLVMarkerRows::removeOfDefect(m_markerModel, defectId);
}

void PLVProject::removeMarkerTextsOfDefect(int defectId)
{
    PLVMarkerRows::removeOfDefect(m_markerTextModel, defectId);
}

void PLVProject::showDataProtectionNotice()
{
    PLVDataProtectionNotice::show(g_mainWindow);
}

// Pictures

namespace {
// A new store for each call is cheap, as it holds only the table name. It looks the connection up
// for each statement, so nothing goes stale when the connection is replaced.
PLVPictureStore images()
{
    return PLVPictureStore(PLVPictureStore::Images);
}

PLVPictureStore plans()
{
    return PLVPictureStore(PLVPictureStore::Plans);
}
}

int PLVProject::createImageFromFile(const QString& path)
{
    return images().insertFile(path, PLVConfig::imageSize());
}

int PLVProject::updateImage(int imageId, const QPixmap& pixmap, bool scaleToSetting,
                            QSqlError* error)
{
    // A limit of 0 tells the store not to shrink, so without scaleToSetting the pixmap keeps its
    // size.
    const int limit = scaleToSetting ? PLVConfig::imageSize() : 0;
    // The result is 0 or -1 and not the id, unlike that of storePlanFromFile.
    return images().updatePicture(imageId, pixmap.toImage(), limit, error) ? 0 : -1;
}

int PLVProject::imageIdsLargerThan(int maxSize, QList<int>* ids)
{
    return images().idsLargerThan(maxSize, ids);
}

int PLVProject::downscaleImages(int maxSize, const QList<int>& imageIds, QString* failure)
{
    // Passes no notice, as nothing stored with an image depends on its pixel size; plans differ,
    // see downscalePlans.
    return images().downscale(maxSize, imageIds, this, failure);
}

bool PLVProject::deleteImage(int imageId, QSqlError* error)
{
    return images().remove(imageId, error);
}

QByteArray PLVProject::imageData(int imageId)
{
    return images().pictureData(imageId);
}

QPixmap PLVProject::image(int imageId)
{
    return images().pixmap(imageId);
}

QByteArray PLVProject::imageThumbnailData(int imageId)
{
    return images().thumbnailData(imageId);
}

QPixmap PLVProject::imageThumbnail(int imageId)
{
    return images().thumbnailPixmap(imageId);
}

int PLVProject::storePlanFromFile(const QString& path, int maxSize, bool update, int planId,
                                  QSqlError* error)
{
    // Here 0 or less means the configured plan size, whereas the store takes 0 as no limit.
    const int limit = maxSize > 0 ? maxSize : PLVConfig::planSize();
    // With update the picture goes over row planId and that id comes back; otherwise planId is
    // ignored and the result is the id of the new row.
    return update ? plans().updateFromFile(planId, path, limit, error)
                  : plans().insertFile(path, limit, error);
}

QByteArray PLVProject::planData(int planId)
{
    return plans().pictureData(planId);
}

QPixmap PLVProject::plan(int planId)
{
    return plans().pixmap(planId);
}

QByteArray PLVProject::planThumbnailData(int planId)
{
    return plans().thumbnailData(planId);
}

QPixmap PLVProject::planThumbnail(int planId)
{
    return plans().thumbnailPixmap(planId);
}

QSize PLVProject::planSize(int planId)
{
    return plans().storedSize(planId);
}

int PLVProject::planIdsLargerThan(int maxSize, QList<int>* ids)
{
    return plans().idsLargerThan(maxSize, ids);
}

int PLVProject::downscalePlans(int maxSize, const QList<int>& planIds, QString* failure)
{
    // Runs for each plan inside the transaction that stores its smaller picture, so picture and
    // markers change together. For a limit of 2000, a plan of 4000 by 3000 arrives here with that
    // old size and the new size 2000 by 1500.
    const auto moveMarkers = [this](int planId, const QSize& oldSize, const QSize& newSize) {
        QSqlError error;
        // A result of -1 has two meanings: with a valid error the search failed and the plan is
        // rolled back; without one no plan_info row shows the plan, so there are no markers to
        // move and the empty error lets the plan be stored.
        const int planInfoId = PLVPictureStore::planInfoIdOfPlan(planId, &error);
        // error tells whether the markers followed.
        if (planInfoId >= 0)
            (void)rescaleMarkers(planInfoId, oldSize, newSize, &error);
        return error;
    };
    const int shrunk = plans().downscale(maxSize, planIds, this, failure, moveMarkers);
    if (!failure->isEmpty()) {
        // The markers of the plan that was not shrunk are read again as they are stored, and
        // the plan view shows them with that plan again.
        for (PLVSqlTableModel* model : {m_markerModel, m_markerTextModel}) {
            if (!model)
                continue;
            model->revertAll();
            model->select();
        }
        if (g_mainWindow)
            g_mainWindow->showPlanOfDefect(g_mainWindow->currentDefectRow());
    }
    return shrunk;
}

bool PLVProject::deletePlan(int planId, QSqlError* error)
{
    return plans().remove(planId, error);
}

bool PLVProject::rescaleMarkers(int planInfoId, const QSize& oldSize, const QSize& newSize,
                                QSqlError* error)
{
    return PLVMarkerRows::rescalePlan(m_markerModel, m_markerTextModel, planInfoId, oldSize,
                                      newSize, error);
}

int PLVProject::importPdfPlan(const QString& pdfPath, int maxSize, bool scaleInConverter,
                              bool update, int planId, QSqlError* error)
{
    // Receives the path of the picture file that the converter made from the PDF and stores it
    // like any other plan file. maxSize is applied in this step whatever scaleInConverter says.
    // The copied error pointer still leads to the caller's variable.
    const auto store = [=](const QString& page) {
        return storePlanFromFile(page, maxSize, update, planId, error);
    };
    return PLVPdfConverter().convert(pdfPath, scaleInConverter, store);
}

QDateTime PLVProject::readExifDateTimeOriginal(const QString& filePath)
{
    return PLVExifReader::dateTimeOriginal(filePath);
}

// createProject writes this text as a literal of its own into the fileversion entry, so a new
// version has to be set in both places.
const char* const PLVProject::FileVersion = "0.1";

bool PLVProject::openProject(const QString& file, bool* showGenericError)
{
    // Opening, saving and compacting are each done by a helper that gets this project and lives
    // only for the call, so whatever must last has to be kept in the project.
    return PLVProjectOpener(this).open(file, showGenericError);
}

void PLVProject::reopenWorkingCopy()
{
    PLVProjectOpener(this).reopenWorkingCopy();
}

int PLVProject::save(const QString& target)
{
    return PLVProjectSaver(this).save(target);
}

void PLVProject::compactDatabase(bool silent)
{
    PLVDatabaseCompactor(this).compact(silent);
}

QString PLVProject::checkDatabaseIntegrity(QSqlDatabase db)
{
    // db is a copy of the handle but the same connection. It lasts until this call returns, so the
    // connection can be removed only after that.
    return PLVDatabaseCheck::integrity(db);
}

QString PLVProject::newestIntactBackup(const QString& file, int* count)
{
    return PLVBackupFiles::newestIntactBackup(file, count);
}

int PLVProject::restoreBackup(const QString& file, const QString& backup,
                              QString* damagedFileNewName, QString* errorText)
{
    return PLVBackupFiles::restoreBackup(file, backup, damagedFileNewName, errorText);
}
