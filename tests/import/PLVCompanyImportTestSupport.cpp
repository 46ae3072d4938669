/*
 * Prepares the files that company import tests read, and looks at the project database afterwards.
 * Source databases are written over a connection of their own, apart from the project's, while the
 * trigger and the queries work on the open project database. Failures come back as false, an
 * invalid value or an empty list, so the calling test has to check them.
 */
#include "PLVCompanyImportTestSupport.h"

#include "PLVProject.h"
#include "PLVTestHelper.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QUuid>

namespace PLVCompanyImportTestSupport {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The statements must create a table company, and each row needs one value per column in the same
// order. After the first failure the remaining statements are skipped.
bool writeCompanyDatabase(const QString& path, const QStringList& createStatements,
                          const QStringList& columns, const QList<QVariantList>& rows)
{
    const QString name = QUuid::createUuid().toString();
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery query(db);
        for (const QString& sql : createStatements)
            ok = ok && query.exec(sql);
        // One mark per column: id and city give "INSERT INTO company (id,city) VALUES (?,?)".
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        const QString insert = QStringLiteral("INSERT INTO company (%1) VALUES (%2)")
                                   .arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        // One transaction: thousands of rows are written in a moment.
        ok = ok && db.transaction();
        for (const QVariantList& row : rows) {
            ok = ok && query.prepare(insert);
            for (const QVariant& value : row)
                query.addBindValue(value);
            ok = ok && query.exec();
        }
        // Commit stands first so that it runs after a failed row too; the rows before that one
        // then stay in the file.
        ok = db.commit() && ok;
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

QString companyTableSql(bool withPos)
{
    return QStringLiteral("CREATE TABLE company (id INTEGER PRIMARY KEY, type VARCHAR (64), "
                          "firstname VARCHAR (64), lastname VARCHAR (64), company VARCHAR (128), "
                          "street VARCHAR (128), plz VARCHAR (16), city VARCHAR (64), "
                          "telephone VARCHAR (64), telefax VARCHAR (64), mobile VARCHAR (64), "
                          "email VARCHAR (128)%1)")
        .arg(withPos ? QStringLiteral(", pos INTEGER") : QString());
}

// Companies already in the project count as well: in an empty table three go in and the fourth is
// refused. A trigger of this name must not exist yet.
bool refuseCompaniesAfterTheThird()
{
    return QSqlQuery(PLVProject::database())
        .exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON company WHEN "
                             "(SELECT COUNT(*) FROM company) >= 3 BEGIN SELECT "
                             "RAISE(ABORT, 'Platte voll'); END"));
}

// Invalid when there is no counter for companies, which differs from a counter of 0.
QVariant companyIdCounter()
{
    QSqlQuery query(PLVProject::database());
    return query.exec(QStringLiteral(
               "SELECT id_counter FROM id_generator WHERE id_table = 'company'"))
                   && query.next()
               ? query.value(0)
               : QVariant();
}

// Rows, distinct ids, lowest and highest pos: three companies at 1 to 3 give 3, 3, 1, 3. An empty
// table gives four zeros, a failed query an empty list.
QList<int> companyTableCounts()
{
    QSqlQuery query(PLVProject::database());
    if (!query.exec(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT id), MIN(pos), MAX(pos) "
                                   "FROM company"))
        || !query.next())
        return {};
    return {query.value(0).toInt(), query.value(1).toInt(), query.value(2).toInt(),
            query.value(3).toInt()};
}

// Call it before the dialog opens. Both pointers may be null; otherwise their targets must live
// until the dialog is answered, since they are filled only then.
void answerFileDialog(const QString& path, QString* directory, QStringList* filters)
{
    plvAnswerFileDialog(path, [directory, filters](QFileDialog* dialog) {
        if (directory)
            *directory = dialog->directory().absolutePath();
        if (filters)
            *filters = dialog->nameFilters();
    });
}

} // namespace PLVCompanyImportTestSupport
