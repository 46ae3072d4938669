#include "PLVCompanyImportDBDialog.h"

#include <QStringList>

QHash<QString, QString> PLVCompanyImportDBDialog::parseTableColumns(const QString& createSql)
{
    QString body = createSql;
    const int open = createSql.indexOf(QLatin1Char('('));
    if (open >= 0) {
        const int close = createSql.lastIndexOf(QLatin1Char(')'));
        body = close > open ? createSql.mid(open + 1, close - open - 1) : createSql.mid(open + 1);
    }
    body = body.simplified();

    QHash<QString, QString> columns;
    const QStringList parts = body.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& rawPart : parts) {
        const QString part = rawPart.trimmed();
        const int blank = part.indexOf(QLatin1Char(' '));
        if (blank < 0)
            continue;
        columns.insert(part.left(blank).trimmed(), part.mid(blank + 1).trimmed());
    }
    return columns;
}
