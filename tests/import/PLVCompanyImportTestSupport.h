#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QWidget;

// Files and dialog answers for the company import tests: the tests write their own address
// files and small SQLite files with a company table as project files (construction diary
// files come from PLVTestDiaryFile).
namespace PLVCompanyImportTestSupport {

bool writeFile(const QString& path, const QByteArray& bytes);

// An SQLite file holding the tables of createStatements and, in table company, one row per
// entry of rows (values for the columns named in columns; a null QVariant is NULL).
bool writeCompanyDatabase(const QString& path, const QStringList& createStatements,
                          const QStringList& columns, const QList<QVariantList>& rows);

// The CREATE statement of the project file's company table (without NOT NULL, so that a test
// can store NULL), with or without the column pos.
QString companyTableSql(bool withPos);

// Makes the open project refuse every company after the third with the error "Platte voll", as
// a full disk would half-way through an import.
bool refuseCompaniesAfterTheThird();
// The open project's id counter of table company.
QVariant companyIdCounter();
// Of the open project's company table: rows, distinct ids, smallest and largest pos (empty
// when the table cannot be read).
QList<int> companyTableCounts();

// Answers the next file dialog with path (rejects it for an empty path); *directory and
// *filters, when given, receive the folder the dialog showed when it opened and its filters.
void answerFileDialog(const QString& path, QString* directory = nullptr,
                      QStringList* filters = nullptr);

} // namespace PLVCompanyImportTestSupport
