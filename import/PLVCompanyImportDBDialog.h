#pragma once

#include <QHash>
#include <QString>

// Import of companies from another database file. Its column-list parser is also what the
// project uses to read the column definitions of its own tables.
class PLVCompanyImportDBDialog
{
public:
    // Column name -> rest of its definition, from the text of a CREATE TABLE statement.
    static QHash<QString, QString> parseTableColumns(const QString& createSql);
};
