/*
 * Builds SQLite diary files row by row and reads image bytes back out of them. The constructor
 * opens a named connection and, unless the layout is Existing, creates the tables; the setters and
 * the add overloads then go through exec, which binds the values and keeps the text of the last
 * failure. Callers check isOk() after construction and the returned bool of each call. The
 * connection holds the file until close(), which the destructor calls at the latest.
 */
#include "PLVTestDiaryFile.h"

#include "PLVTestPictures.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// Numbers the connection names of the constructor and of imageBytes alike. Names must not repeat,
// as addDatabase replaces an existing connection of the same name.
int s_connectionCounter = 0;

QVariant textOrNull(const QString& text)
{
    return text.isEmpty() ? QVariant(QVariant::String) : QVariant(text);
}

QImage colouredPicture(int seed, int size)
{
    QImage picture(size, size, QImage::Format_RGB32);
    // 37 and 360 share no factor, so the hue repeats only after 360 seeds. Seed 10 gives hue 370 %
    // 360 = 10 and value 120 + 130 % 120 = 130.
    picture.fill(QColor::fromHsv((seed * 37) % 360, 200, 120 + (seed * 13) % 120));
    return picture;
}
}

PLVTestDiaryFile::PLVTestDiaryFile(const QString& path, Layout layout)
    : m_path(path),
      m_connection(QStringLiteral("PLV_TEST_DIARY_%1").arg(++s_connectionCounter)),
      m_withCompanyPos(layout != WithoutCompanyPos)
{
    // Tables left from an earlier run would make the CREATE statements fail.
    if (layout != Existing)
        QFile::remove(path);
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_db.setDatabaseName(path);
    // A file held by the import must fail at once, not after the default wait.
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
    if (!m_db.open()) {
        m_lastError = m_db.lastError().text();
        return;
    }
    if (layout == Existing) {
        QSqlQuery columns(m_db);
        // The query fails when the column does not exist, while an empty table still counts as
        // success; add(Company) depends on the answer.
        m_withCompanyPos = columns.exec(QStringLiteral("SELECT pos FROM company LIMIT 1"));
        m_ok = true;
        return;
    }
    const QString companyColumns = QStringLiteral(
        "id INTEGER PRIMARY KEY, type TEXT, firstname TEXT, lastname TEXT, company TEXT, "
        "street TEXT, plz TEXT, city TEXT, telephone TEXT, telefax TEXT, mobile TEXT, "
        "email TEXT, category INTEGER");
    const QStringList schema = {
        QStringLiteral("CREATE TABLE meta (key TEXT, value TEXT)"),
        QStringLiteral("CREATE TABLE id_generator (id_table TEXT, id_counter INTEGER)"),
        QStringLiteral("CREATE TABLE company (%1%2)")
            .arg(companyColumns,
                 m_withCompanyPos ? QStringLiteral(", pos INTEGER") : QString()),
        QStringLiteral("CREATE TABLE entry (id INTEGER PRIMARY KEY, number TEXT, "
                       "locked INTEGER, user_id TEXT, creation_date DATETIME, "
                       "exported_by_app INTEGER, import_version DATETIME, inspection_date DATE)"),
        QStringLiteral("CREATE TABLE entry_progress (id INTEGER PRIMARY KEY, entry_id INTEGER, "
                       "type INTEGER, description TEXT, company_id INTEGER, roomname TEXT, "
                       "roombook_number TEXT, date DATE, image_cnt INTEGER)"),
        QStringLiteral("CREATE TABLE entry_photo (id INTEGER PRIMARY KEY, relation_id INTEGER, "
                       "type INTEGER, caption TEXT, date DATE, photo_image_id INTEGER)"),
        QStringLiteral("CREATE TABLE image (id INTEGER PRIMARY KEY, image BLOB, image_ct TEXT, "
                       "image_width INTEGER, image_height INTEGER, thumbnail BLOB, "
                       "thumbnail_ct TEXT, thumbnail_width INTEGER, thumbnail_height INTEGER)"),
    };
    // The first failure ends the run, since && skips exec from then on; m_lastError thus keeps the
    // first message and isOk() stays false.
    m_ok = true;
    for (const QString& statement : schema)
        m_ok = m_ok && exec(statement);
}

PLVTestDiaryFile::~PLVTestDiaryFile()
{
    close();
}

void PLVTestDiaryFile::close()
{
    if (m_connection.isEmpty())
        return;
    m_db.close();
    // The handle must be given up before removeDatabase, which otherwise finds the connection
    // still in use. The emptied name then makes a second close() do nothing.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
    m_connection.clear();
}

bool PLVTestDiaryFile::exec(const QString& statement, const QVariantList& values)
{
    QSqlQuery query(m_db);
    if (!query.prepare(statement)) {
        m_lastError = query.lastError().text();
        return false;
    }
    // Values fill the question marks in order, so their number and sequence must match the
    // statement.
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        m_lastError = query.lastError().text();
        return false;
    }
    return true;
}

bool PLVTestDiaryFile::begin()
{
    // Wrapping many inserts in one transaction spares SQLite a commit per statement. A failure
    // here or in commit() shows in the returned bool, not in m_lastError.
    return m_db.transaction();
}

bool PLVTestDiaryFile::commit()
{
    return m_db.commit();
}

bool PLVTestDiaryFile::setMeta(const QString& key, const QString& value)
{
    // The table has no unique key, so deleting first keeps one row per key. If the delete fails,
    // nothing is inserted.
    return exec(QStringLiteral("DELETE FROM meta WHERE key = ?"), {key})
        && exec(QStringLiteral("INSERT INTO meta (key, value) VALUES (?, ?)"), {key, value});
}

bool PLVTestDiaryFile::setEntryCounter(int counter)
{
    return exec(QStringLiteral("DELETE FROM id_generator WHERE id_table = 'entry'"))
        && exec(QStringLiteral("INSERT INTO id_generator (id_table, id_counter) VALUES "
                               "('entry', ?)"),
                {counter});
}

bool PLVTestDiaryFile::add(const Company& company)
{
    QVariantList values{company.id};
    // value(i) yields a null string past the end of a short list, so that the id, 11 fields and
    // the category still make up the 13 question marks.
    for (int i = 0; i < 11; ++i)
        values << company.fields.value(i);
    values << company.category;
    QString statement = QStringLiteral(
        "INSERT INTO company (id, type, firstname, lastname, company, street, plz, city, "
        "telephone, telefax, mobile, email, category%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?%2)");
    if (m_withCompanyPos) {
        values << company.pos;
        statement = statement.arg(QStringLiteral(", pos"), QStringLiteral(", ?"));
    } else {
        // Both placeholders must be replaced here too, or %1 and %2 would remain in the SQL.
        statement = statement.arg(QString(), QString());
    }
    return exec(statement, values);
}

bool PLVTestDiaryFile::add(const Entry& entry)
{
    return exec(QStringLiteral("INSERT INTO entry (id, number, locked, user_id, creation_date, "
                               "exported_by_app, import_version, inspection_date) VALUES (?, ?, "
                               "?, ?, ?, ?, ?, ?)"),
                {entry.id, entry.number, entry.locked, entry.userId,
                 textOrNull(entry.creationDate), entry.exportedByApp,
                 textOrNull(entry.importVersion), textOrNull(entry.inspectionDate)});
}

bool PLVTestDiaryFile::add(const Defect& defect)
{
    return exec(QStringLiteral("INSERT INTO entry_progress (id, entry_id, type, description, "
                               "company_id, roomname, roombook_number, date, image_cnt) VALUES "
                               "(?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {defect.id, defect.entryId, defect.type, defect.description, defect.companyId,
                 defect.roomname, defect.roombookNumber, textOrNull(defect.date),
                 defect.imageCnt});
}

bool PLVTestDiaryFile::add(const Photo& photo)
{
    return exec(QStringLiteral("INSERT INTO entry_photo (id, relation_id, type, caption, date, "
                               "photo_image_id) VALUES (?, ?, ?, ?, ?, ?)"),
                {photo.id, photo.relationId, photo.type, photo.caption, textOrNull(photo.date),
                 photo.photoImageId});
}

QByteArray PLVTestDiaryFile::thumbnailFor(int seed)
{
    // The digits after the JPEG data keep thumbnails distinct in their bytes even where two seeds
    // give pictures that compress alike; decoders ignore what follows the end of the image.
    return PLVTestPictures::jpeg(colouredPicture(seed, 16), 0, QByteArray(), 80)
        + QByteArray::number(seed);
}

bool PLVTestDiaryFile::addImage(int id, int seed, int size)
{
    return addImageBytes(id, PLVTestPictures::jpeg(colouredPicture(seed, size)),
                         thumbnailFor(seed), size, size);
}

bool PLVTestDiaryFile::addImageBytes(int id, const QByteArray& image,
                                     const QByteArray& thumbnail, int width, int height)
{
    return exec(QStringLiteral("INSERT INTO image (id, image, image_ct, image_width, "
                               "image_height, thumbnail, thumbnail_ct, thumbnail_width, "
                               "thumbnail_height) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {id, image, QStringLiteral("image/jpeg"), width, height, thumbnail,
                 QStringLiteral("image/jpeg"), 16, 16});
}

// The column name goes into the SQL text because names cannot be bound. A file that does not open,
// a missing row and a NULL all give empty bytes.
QByteArray PLVTestDiaryFile::imageBytes(const QString& path, int imageId, const QString& column)
{
    const QString name = QStringLiteral("PLV_TEST_DIARY_READ_%1").arg(++s_connectionCounter);
    QByteArray bytes;
    {
        // The query and the handle must be gone before removeDatabase, hence the block. Read-only
        // also means that a missing file is not created.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("SELECT %1 FROM image WHERE id = ?").arg(column));
            query.addBindValue(imageId);
            if (query.exec() && query.next())
                bytes = query.value(0).toByteArray();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return bytes;
}
