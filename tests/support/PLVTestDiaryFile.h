#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// Writes a construction diary file (*.vb2) for tests and benchmarks from rows the caller gives:
// the tables meta, id_generator, company, entry, entry_progress, entry_photo and image with the
// columns the import reads, declared as "name TYPE" without quotes, so that the company import
// can parse them. Dates are "yyyy-MM-dd" texts, date-times "yyyy-MM-ddTHH:mm:ss" without zone.
// Holds its own connection while it lives; close() lets the file go.
class PLVTestDiaryFile
{
public:
    struct Company
    {
        int id = 0;
        int category = 2;
        // type, firstname, lastname, company, street, plz, city, telephone, telefax, mobile,
        // email; missing ones are empty.
        QStringList fields;
        int pos = 0;
    };
    struct Entry
    {
        int id = 0;
        QString number;
        int locked = 0;
        QString userId = QStringLiteral("BL");
        QString creationDate; // empty: NULL
        int exportedByApp = 0;
        QString importVersion; // empty: NULL
        QString inspectionDate = QStringLiteral("2024-03-08");
    };
    struct Defect
    {
        int id = 0;
        int entryId = 0;
        int type = 4;
        QString description;
        int companyId = 0;
        QString roomname;
        QString roombookNumber;
        QString date; // deadline; empty: NULL
        int imageCnt = 0;
    };
    struct Photo
    {
        int id = 0;
        int relationId = 0;
        int type = 2;
        QString caption;
        QString date; // empty: NULL
        int photoImageId = 0;
    };

    enum Layout {
        WithCompanyPos,
        WithoutCompanyPos, // older diary files: no company column pos
        Existing           // a file written before: opened as it is, nothing created
    };

    explicit PLVTestDiaryFile(const QString& path, Layout layout = WithCompanyPos);
    ~PLVTestDiaryFile();

    QString path() const { return m_path; }
    bool isOk() const { return m_ok; }
    QString lastError() const { return m_lastError; }

    bool setMeta(const QString& key, const QString& value);
    bool setEntryCounter(int counter);
    bool add(const Company& company);
    bool add(const Entry& entry);
    bool add(const Defect& defect);
    bool add(const Photo& photo);
    // A picture in table image: a small JPEG of its own colour and a thumbnail that differs
    // from every other picture's. size sets the picture's width and height.
    bool addImage(int id, int seed, int size = 64);
    // A picture with the given bytes (the benchmark's large photos).
    bool addImageBytes(int id, const QByteArray& image, const QByteArray& thumbnail, int width,
                       int height);
    // Any statement with bound values, for the variants (NULL texts, changed rows, triggers).
    bool exec(const QString& statement, const QVariantList& values = QVariantList());

    bool begin();
    bool commit();
    void close();

    // The bytes of a column of one image row, read through a connection of its own.
    static QByteArray imageBytes(const QString& path, int imageId, const QString& column);
    // The thumbnail addImage writes for seed.
    static QByteArray thumbnailFor(int seed);

private:
    QString m_path;
    QString m_connection;
    QSqlDatabase m_db;
    bool m_ok = false;
    bool m_withCompanyPos;
    QString m_lastError;
};
