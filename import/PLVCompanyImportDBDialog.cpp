/*
 * Reads the companies of another SQLite file, lists them in a table with tick boxes and appends
 * the ticked ones to the project. loadImportDatabase comes first: it opens the source read-only
 * under its own connection name, checks the company table, copies the rows into companies and
 * closes the source again, so the import later works from memory. Table row n stands for
 * companies[n], and the import relies on that match. sourceFile and sourceIsDiary are set before
 * the first failure message, because its wording depends on them.
 */
#include "PLVCompanyImportDBDialog.h"

#include "PLVCompanyImportWriter.h"
#include "PLVFileOperations.h"
#include "PLVGlobals.h"
#include "PLVHeaderView.h"
#include "PLVHelper.h"
#include "PLVProject.h"
#include "PLVTooltips.h"
#include "PLVWaitCursor.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

const char* const PLVCompanyImportDBDialog::ConnectionName = "IMPORTDB";

namespace {
// The eleven company texts in the order of the table's columns 1 to 11.
const char* const kCompanyFields[] = {"type",   "firstname", "lastname",  "company",
                                      "street", "plz",       "city",      "telephone",
                                      "telefax", "mobile",   "email"};
// Must match the length of kCompanyFields; the table has one column more, 12, because column 0
// holds the tick box.
const int kCompanyFieldCount = 11;
// Bound to :category when a diary file is read, so its rows of other categories are left out.
const int kDiaryCompanyCategory = 2;
} // namespace

PLVCompanyImportDBDialog::PLVCompanyImportDBDialog(PLVProject* project, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      project(project)
{
    ui.setupUi(this);
    QHeaderView* header = ui.twSelectCompanies->horizontalHeader();
    // Each column as wide as its contents; a stretched last column would shrink below them.
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setStretchLastSection(false);
    ui.twSelectCompanies->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    const QString flat = PLVHeaderView::flatStyleSheet();
    if (!flat.isEmpty())
        ui.twSelectCompanies->setStyleSheet(flat);

    // The slots are connected by hand: their names lack the on_ prefix by which setupUi would
    // connect them itself.
    connect(ui.pbSelectAllCompanies, &QPushButton::clicked, this,
            &PLVCompanyImportDBDialog::slot_pbSelectAllCompanies_clicked);
    connect(ui.pbClearCompanySelection, &QPushButton::clicked, this,
            &PLVCompanyImportDBDialog::slot_pbClearCompanySelection_clicked);
    connect(ui.pbImport, &QPushButton::clicked, this,
            &PLVCompanyImportDBDialog::slot_pbImport_clicked);
    connect(ui.pbCancel, &QPushButton::clicked, this,
            &PLVCompanyImportDBDialog::slot_pbCancel_clicked);
    setTooltips();
}

PLVCompanyImportDBDialog::~PLVCompanyImportDBDialog()
{
    closeImportDatabase();
}

// Returns 0 with the table filled, -1 for an empty name, -2 when the file cannot be opened or read
// as a database, -3 when the company table is missing or lacks columns, -4 when its rows cannot be
// read and -5 when there are none. For the two source kinds, every failure but -1 has been shown
// to the user by then. Each path that opened the source also closes it.
int PLVCompanyImportDBDialog::loadImportDatabase(QString fileName, int sourceKind)
{
    if (fileName.isEmpty())
        return -1;
    setWindowIcon(QIcon(sourceKind == SourceVelbrinFile
                            ? QStringLiteral(":/PLVMainWindow/Resources/icon-companyimport-vl.ico")
                            : QStringLiteral(":/PLVMainWindow/Resources/icon-companyimport-pv.ico")));

    // A second load must drop the earlier connection first, since both use the same connection
    // name.
    closeImportDatabase();
    sourceFile = fileName;
    sourceIsDiary = sourceKind == SourceVelbrinFile;
    // SQLite would wait for a writer on a named pipe for good: only a file is opened.
    if (QFileInfo::exists(fileName) && !PLVFileOperations::isRegularFile(fileName)) {
        const QString reason = PLVFileOperations::notRegularFileText();
        reportOpenFailure(reason, reason);
        return -2;
    }
    importDatabase = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                               QLatin1String(ConnectionName));
    importDatabase.setDatabaseName(fileName);
    // Only read: a missing file is not created, and the source is never written.
    importDatabase.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!importDatabase.open()) {
        reportOpenFailure(importDatabase.lastError().text(),
                          PLVHelper::sqlErrorReason(importDatabase.lastError()));
        // A failed open still leaves the connection registered under its name, so it is removed
        // here too.
        closeImportDatabase();
        return -2;
    }

    const int check = checkCompanyTable(fileName, sourceKind);
    if (check != 0) {
        closeImportDatabase();
        return check == -2 ? -2 : -3;
    }

    bool read = false;
    if (sourceKind == SourcePlenvoFile)
        read = readPlenvoCompanies();
    else if (sourceKind == SourceVelbrinFile)
        read = readVelbrinCompanies();
    if (!read) {
        closeImportDatabase();
        return -4;
    }
    if (companies.isEmpty()) {
        // Closed before the message box, which would otherwise keep the file locked until the user
        // answers.
        closeImportDatabase();
        QMessageBox::warning(nullptr, tr("Firmen-Import"),
                             tr("Die Firmenliste der Import-Datenbank ist leer."));
        return -5;
    }

    // Sized to their contents once, after the filling: sized after every item and header
    // label, 5,000 companies took seconds.
    QHeaderView* columns = ui.twSelectCompanies->horizontalHeader();
    QHeaderView* rows = ui.twSelectCompanies->verticalHeader();
    columns->setSectionResizeMode(QHeaderView::Fixed);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // The counts come before the contents: createCheckBoxes loops over the row count, and items
    // can only be placed in cells that exist.
    ui.twSelectCompanies->setRowCount(companies.size());
    ui.twSelectCompanies->setColumnCount(kCompanyFieldCount + 1);
    createCheckBoxes();
    setHeaderLabels();
    fillTable();
    columns->setSectionResizeMode(QHeaderView::ResizeToContents);
    rows->setSectionResizeMode(QHeaderView::ResizeToContents);
    closeImportDatabase();
    return 0;
}

// Returns 0, -2 or -3 with the meanings they have in loadImportDatabase. A project file needs 12
// columns, id and the eleven texts; a diary file needs category as well, which makes 13. A missing
// pos is no failure here but is noted in posColumnMissing, which decides the diary's sort order.
int PLVCompanyImportDBDialog::checkCompanyTable(const QString& fileName, int sourceKind)
{
    Q_UNUSED(fileName)
    // Held until the connection closes: no other program writes the file while it is read.
    QSqlQuery(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"), importDatabase);

    QSqlError error;
    const QHash<QString, QString> columns = companyTableColumns(&error);
    // An empty hash alone does not tell an unreadable file from a missing table; error does, so it
    // is tested first.
    if (error.isValid()) {
        // SQLite opens lazily: a file that is no database fails only at its first read.
        reportOpenFailure(error.text(), PLVHelper::sqlErrorReason(error));
        return -2;
    }
    if (columns.isEmpty()) {
        reportLoadFailure(tr("Datenbankfehler"), tr("Tabelle company fehlt"),
                          tr("Es fehlt die Tabelle company."));
        return -3;
    }
    QStringList required = {QStringLiteral("id")};
    for (const char* field : kCompanyFields)
        required << QLatin1String(field);
    if (sourceKind == SourceVelbrinFile)
        required << QStringLiteral("category");
    QStringList missing;
    for (const QString& column : required) {
        if (!columns.contains(column))
            missing << column;
    }
    if (!missing.isEmpty()) {
        reportLoadFailure(tr("Datenbankfehler"), tr("Tabelle company ungültig"),
                          tr("Fehlende Spalten in der Tabelle company: %1.")
                              .arg(missing.join(QStringLiteral(", "))));
        return -3;
    }
    posColumnMissing = !columns.contains(QStringLiteral("pos"));
    return 0;
}

// Takes the columns from the CREATE TABLE text that SQLite keeps in sqlite_master, keyed by name.
// An empty result with error untouched means that no table company was found or that its text
// yielded no columns.
QHash<QString, QString> PLVCompanyImportDBDialog::companyTableColumns(QSqlError* error)
{
    QSqlQuery query(importDatabase);
    // A failed prepare is the first read of a damaged file: its error says why.
    if (!query.prepare(QStringLiteral("SELECT name,sql FROM sqlite_master WHERE type=:type"))) {
        *error = query.lastError();
        return {};
    }
    query.bindValue(QStringLiteral(":type"), QStringLiteral("table"));
    if (!query.exec()) {
        *error = query.lastError();
        return {};
    }
    while (query.next()) {
        if (query.value(0).toString() == QLatin1String("company"))
            return parseTableColumns(query.value(1).toString());
    }
    return {};
}

bool PLVCompanyImportDBDialog::readPlenvoCompanies()
{
    // pos is selected whatever the check found: a project file without it is damaged.
    return readCompanies(QStringLiteral(
        "SELECT id, type, firstname, lastname, company, street, plz, city, telephone, telefax, "
        "mobile, email, pos FROM company ORDER BY pos"));
}

// Without pos the rows come in id order, and pos is left out of the SELECT, because naming a
// column that does not exist would make the query fail.
bool PLVCompanyImportDBDialog::readVelbrinCompanies()
{
    const QString columns = QStringLiteral(
        "id, category, type, firstname, lastname, company, street, plz, city, telephone, "
        "telefax, mobile, email");
    return readCompanies(posColumnMissing
                             ? QStringLiteral("SELECT %1 FROM company WHERE category = :category "
                                              "ORDER BY id")
                                   .arg(columns)
                             : QStringLiteral("SELECT %1, pos FROM company WHERE category = "
                                              ":category ORDER BY pos")
                                   .arg(columns));
}

// Refills companies with one list of eleven texts per row, in the order of kCompanyFields. Values
// are looked up by name, so the order of the columns in the SELECT does not matter, and id,
// category and pos are not copied. On failure companies is left empty, never half filled.
bool PLVCompanyImportDBDialog::readCompanies(const QString& sql)
{
    companies.clear();
    QSqlQuery query(importDatabase);
    bool ok = query.prepare(sql);
    if (ok) {
        if (sql.contains(QLatin1String(":category")))
            query.bindValue(QStringLiteral(":category"), kDiaryCompanyCategory);
        ok = query.exec();
    }
    while (ok && query.next()) {
        QStringList company;
        for (const char* field : kCompanyFields) {
            const QVariant value = query.value(QLatin1String(field));
            // NULL stays a null text (the new row keeps its default); empty stays empty.
            QString text = value.isNull() ? QString() : value.toString();
            if (!value.isNull() && text.isNull())
                text = QLatin1String("");
            company << text;
        }
        companies << company;
    }
    // next() returns false both at the end and on a read error; only lastError tells them apart,
    // so a source that breaks off midway is not taken as complete.
    if (!ok || query.lastError().isValid()) {
        reportLoadFailure(QStringLiteral("SQL Error"), query.lastError().text(),
                          PLVHelper::sqlErrorReason(query.lastError()));
        companies.clear();
        return false;
    }
    return true;
}

// Callers pass two wordings, as the source kinds report differently: a project file shows title
// and text, a diary file ignores both and shows its path with reason.
void PLVCompanyImportDBDialog::reportLoadFailure(const QString& title, const QString& text,
                                                 const QString& reason)
{
    if (!sourceIsDiary) {
        QMessageBox::warning(nullptr, title, text);
        return;
    }
    // A diary file is named: it is the file of another program, which may have damaged it.
    QMessageBox::warning(nullptr, tr("Datenbankfehler"),
                         tr("Die Velbrin-Datei\n%1\nkonnte nicht gelesen werden:\n%2")
                             .arg(QDir::toNativeSeparators(sourceFile), reason));
}

// Only text gets the opening prefix; reason goes on unchanged, since the diary message brings its
// own introduction.
void PLVCompanyImportDBDialog::reportOpenFailure(const QString& text, const QString& reason)
{
    reportLoadFailure(tr("Datenbankfehler"),
                      tr("Fehler beim Öffnen der Import-Datenbank:\n%1").arg(text), reason);
}

void PLVCompanyImportDBDialog::closeImportDatabase()
{
    if (!importDatabase.isValid())
        return;
    importDatabase.close();
    // The member is emptied first, because removeDatabase expects that no QSqlDatabase object
    // still uses the connection; the queries are local to the reading methods and gone by now.
    importDatabase = QSqlDatabase();
    QSqlDatabase::removeDatabase(QLatin1String(ConnectionName));
}

// Every row starts ticked, so an import without further clicks takes the whole list. The box sits
// in a wrapper widget whose layout centres it; the table owns the wrapper, and the wrapper owns
// the box.
void PLVCompanyImportDBDialog::createCheckBoxes()
{
    for (int row = 0; row < ui.twSelectCompanies->rowCount(); ++row) {
        auto* cell = new QWidget;
        auto* layout = new QHBoxLayout(cell);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setAlignment(Qt::AlignCenter);
        auto* box = new QCheckBox(cell);
        box->setChecked(true);
        layout->addWidget(box);
        ui.twSelectCompanies->setCellWidget(row, 0, cell);
    }
}

void PLVCompanyImportDBDialog::setHeaderLabels()
{
    ui.twSelectCompanies->setHorizontalHeaderLabels(
        {QString(), tr("Gewerk"), tr("Vorname"), tr("Nachname"), tr("Firma"), tr("Straße"),
         tr("PLZ"), tr("Stadt"), tr("Telefon"), tr("Fax"), tr("Handy"), tr("E-Mail")});
}

// Text i goes to column i + 1, so company, at index 3, lands in column 4 under Firma. The cells
// are read-only: an edit there would not reach companies, from which the import reads.
void PLVCompanyImportDBDialog::fillTable()
{
    for (int row = 0; row < companies.size(); ++row) {
        const QStringList& company = companies.at(row);
        for (int i = 0; i < company.size(); ++i) {
            auto* item = new QTableWidgetItem(company.at(i));
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            ui.twSelectCompanies->setItem(row, i + 1, item);
        }
    }
}

// The cell widget is the wrapper made by createCheckBoxes, so the box is searched for among its
// children; a row without one counts as not ticked.
bool PLVCompanyImportDBDialog::isRowChecked(int row) const
{
    QWidget* cell = ui.twSelectCompanies->cellWidget(row, 0);
    auto* box = cell ? cell->findChild<QCheckBox*>() : nullptr;
    return box && box->isChecked();
}

void PLVCompanyImportDBDialog::setAllChecked(bool checked)
{
    for (int row = 0; row < ui.twSelectCompanies->rowCount(); ++row) {
        QWidget* cell = ui.twSelectCompanies->cellWidget(row, 0);
        if (auto* box = cell ? cell->findChild<QCheckBox*>() : nullptr)
            box->setChecked(checked);
    }
}

void PLVCompanyImportDBDialog::slot_pbSelectAllCompanies_clicked()
{
    setAllChecked(true);
}

void PLVCompanyImportDBDialog::slot_pbClearCompanySelection_clicked()
{
    setAllChecked(false);
}

void PLVCompanyImportDBDialog::slot_pbCancel_clicked()
{
    reject();
}

void PLVCompanyImportDBDialog::slot_pbImport_clicked()
{
    PLVWaitCursor waitCursor;
    // Collected before the writer is created, so an empty selection leaves the project untouched
    // and the dialog open.
    QList<int> ticked;
    for (int row = 0; row < ui.twSelectCompanies->rowCount() && row < companies.size(); ++row) {
        if (isRowChecked(row))
            ticked << row;
    }
    if (ticked.isEmpty()) {
        waitCursor.hide();
        QMessageBox::information(this, tr("Firmen-Import"),
                                 tr("Sie haben keine Datensätze zum Import ausgewählt"));
        return;
    }

    PLVCompanyImportWriter writer(project);
    for (int index : ticked) {
        // row is the new row in the writer, index the one in companies: with rows 0 and 3 ticked,
        // the second pass copies companies[3].
        const int row = writer.appendCompany();
        if (row < 0)
            break;
        const QStringList& company = companies.at(index);
        for (int i = 0; i < kCompanyFieldCount; ++i) {
            // Nothing is shortened: the source's texts are taken as they are.
            if (!company.at(i).isNull())
                writer.setText(row, QLatin1String(kCompanyFields[i]), company.at(i));
        }
    }
    const bool written = writer.finish();
    waitCursor.hide();
    if (!written) {
        // What could not be undone is in the working copy, not in the project file.
        if (writer.hasLeftChanges())
            g_projectModified = true;
        PLVHelper::showSqlError(writer.error(), QStringLiteral("PLVCompanyImportDBDialog"),
                                QStringLiteral("slot_pbImport_clicked"), __LINE__);
        reject();
        return;
    }
    g_projectModified = true;
    QMessageBox::information(this, tr("Firmen-Import"),
                             tr("%n Adressen wurden der Firmenliste hinzugefügt.", nullptr,
                                ticked.size()));
    accept();
}

// The texts come from PLVTooltips by number; with tooltips off each widget gets an empty one,
// which also clears a text set earlier.
void PLVCompanyImportDBDialog::setTooltips()
{
    const QList<QPair<QWidget*, int>> widgets = {
        {ui.pbSelectAllCompanies, 231}, {ui.pbClearCompanySelection, 232},
        {ui.twSelectCompanies, 233},    {ui.pbCancel, 234},
        {ui.pbImport, 235}};
    if (!g_tooltipsActive)
        setToolTip(QString());
    for (const auto& entry : widgets)
        entry.first->setToolTip(g_tooltipsActive ? PLVTooltips::instance()->text(entry.second)
                                                 : QString());
}

// Splits the text between the first opening and the last closing bracket at its commas; the first
// word of each part becomes the key, the rest the value. CREATE TABLE company (id INTEGER PRIMARY
// KEY, pos INTEGER) gives id with INTEGER PRIMARY KEY and pos with INTEGER. Text without an
// opening bracket is split as a whole.
QHash<QString, QString> PLVCompanyImportDBDialog::parseTableColumns(const QString& createSql)
{
    QString body = createSql;
    const int open = createSql.indexOf(QLatin1Char('('));
    if (open >= 0) {
        // The last bracket is taken because a type such as VARCHAR(50) contains brackets of its
        // own.
        const int close = createSql.lastIndexOf(QLatin1Char(')'));
        body = close > open ? createSql.mid(open + 1, close - open - 1) : createSql.mid(open + 1);
    }
    // Turns line breaks and tabs into single blanks, so that the search for a blank below finds
    // the end of the name.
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
