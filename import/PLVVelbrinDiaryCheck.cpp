#include "PLVVelbrinDiaryCheck.h"

#include "PLVHelper.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {
struct DiaryTable
{
    const char* name;
    // Read by the import; empty for the tables that a diary file may lack.
    QStringList columns;
};

// The tables and columns that the import reads; meta and id_generator (the chain of files)
// may be missing.
const QList<DiaryTable>& diaryTables()
{
    static const QList<DiaryTable> tables = {
        {"company",
         {"id", "type", "firstname", "lastname", "company", "street", "plz", "city", "telephone",
          "telefax", "mobile", "email", "category"}},
        {"entry",
         {"id", "number", "locked", "user_id", "creation_date", "exported_by_app",
          "import_version", "inspection_date"}},
        {"entry_progress",
         {"id", "entry_id", "type", "description", "company_id", "roomname", "roombook_number",
          "date", "image_cnt"}},
        {"entry_photo", {"id", "relation_id", "type", "caption", "date", "photo_image_id"}},
        {"image",
         {"id", "image", "image_ct", "image_width", "image_height", "thumbnail", "thumbnail_ct",
          "thumbnail_width", "thumbnail_height"}},
        {"meta", {}},
        {"id_generator", {}},
    };
    return tables;
}

// The columns of a table as SQLite knows them; empty for a table that does not exist. False,
// with the reason, when they could not be read.
bool readColumns(QSqlDatabase db, const QString& table, QStringList* columns, QString* reason)
{
    QSqlQuery query(db);
    // A table name cannot be bound; these are the import's own names.
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table))) {
        *reason = PLVHelper::sqlErrorReason(query.lastError());
        return false;
    }
    while (query.next())
        *columns << query.value(1).toString();
    if (query.lastError().isValid()) {
        *reason = PLVHelper::sqlErrorReason(query.lastError());
        return false;
    }
    return true;
}

// Steps through every row of the statement: a damaged page shows only when it is reached.
bool readThrough(QSqlDatabase db, const QString& statement, QString* reason)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(statement)) {
        *reason = PLVHelper::sqlErrorReason(query.lastError());
        return false;
    }
    while (query.next()) {
    }
    if (query.lastError().isValid()) {
        *reason = PLVHelper::sqlErrorReason(query.lastError());
        return false;
    }
    return true;
}
}

QString PLVVelbrinDiaryCheck::check(QSqlDatabase db)
{
    QStringList missingTables;
    QStringList missingColumns;
    QStringList present;
    QString reason;
    for (const DiaryTable& table : diaryTables()) {
        const QString name = QLatin1String(table.name);
        QStringList columns;
        if (!readColumns(db, name, &columns, &reason))
            return reason;
        if (columns.isEmpty()) {
            if (!table.columns.isEmpty())
                missingTables << name;
            continue;
        }
        QStringList missing;
        for (const QString& column : table.columns) {
            if (!columns.contains(column))
                missing << column;
        }
        if (!missing.isEmpty())
            missingColumns << tr("Fehlende Spalten in der Tabelle %1: %2.")
                                  .arg(name, missing.join(QStringLiteral(", ")));
        present << name;
    }
    if (!missingTables.isEmpty())
        return tr("Fehlende Tabellen: %1.").arg(missingTables.join(QStringLiteral(", ")));
    if (!missingColumns.isEmpty())
        return missingColumns.join(QLatin1Char('\n'));

    for (const DiaryTable& table : diaryTables()) {
        const QString name = QLatin1String(table.name);
        if (!present.contains(name))
            continue;
        // The pictures themselves are large: the rows of table image only.
        QString columns = QStringLiteral("*");
        if (name == QLatin1String("image"))
            columns = QStringLiteral("id");
        else if (!table.columns.isEmpty())
            columns = table.columns.join(QStringLiteral(", "));
        if (!readThrough(db, QStringLiteral("SELECT %1 FROM %2").arg(columns, name), &reason))
            return reason;
    }
    return QString();
}
