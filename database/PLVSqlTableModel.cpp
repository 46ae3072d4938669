/*
 * Presents one SQL table as an editable Qt model, converts cells between their stored and shown
 * form, and finds rows by the integer in a column. Reads pass through data(), which converts by
 * declared column type or builds a display text, partly from other models of the project; writes
 * pass through setData(), which converts back. Lookups fetch all rows first and then use one index
 * per column, which edits, insertions and reverts keep current and other changes invalidate. While
 * m_ownChange is above zero, the signal handlers leave the indexes to the function that made the
 * change. The table must be set before column types and kinds are declared, since these are stored
 * by column number.
 */
#include "PLVSqlTableModel.h"

#include "PLVDateText.h"
#include "PLVHelper.h"
#include "PLVItemDelegate.h"
#include "PLVProject.h"
#include "PLVTableWrites.h"

#include <QBuffer>
#include <QColor>
#include <QDateTime>
#include <QIcon>
#include <QPixmap>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextDocumentFragment>
#include <QtDebug>

PLVSqlTableModel::PLVSqlTableModel(int tableId, QObject* project, QSqlDatabase db)
    : QSqlTableModel(project, db), tableId(tableId), m_project(project)
{
    setObjectName(tableDisplayName(tableId));
    // Changes this model does not make itself (or not through the functions that keep the
    // indexes) make the indexes read the rows again.
    const auto invalidateUnlessOwn = [this]() {
        // Zero means that no function of this class is inside a base call. It is a counter rather
        // than a flag so that such calls may nest.
        if (!m_ownChange)
            invalidateIndexes();
    };
    // The count of pending rows changes with these signals, which reach this model before any
    // other receiver: views see the count before and after the change as the base has it.
    connect(this, &QAbstractItemModel::modelReset, this, [this]() {
        m_pendingInserts = 0;
        if (!m_ownChange)
            invalidateIndexes();
    });
    connect(this, &QAbstractItemModel::rowsRemoved, this, [this]() {
        // revertRow() sets m_pendingRemoval before the base removes a pending row. Clearing it
        // here tells revertRow() that the count is already lowered, so one removal is not
        // subtracted twice.
        if (m_pendingRemoval) {
            m_pendingRemoval = false;
            --m_pendingInserts;
        } else if (!m_ownChange) {
            invalidateIndexes();
        }
    });
    connect(this, &QAbstractItemModel::rowsMoved, this, invalidateUnlessOwn);
    connect(this, &QAbstractItemModel::layoutChanged, this, invalidateUnlessOwn);
    connect(this, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                // insertRows() leaves the number of its new rows in m_uncountedInserts. It moves
                // into the pending count here and drops to zero, so that insertRows() adds nothing
                // more afterwards.
                m_pendingInserts += m_uncountedInserts;
                m_uncountedInserts = 0;
                if (first == m_appendRow)
                    rowsAppended(first, last);
                else if (!m_ownChange)
                    invalidateIndexes();
            });
    connect(this, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                // A key change noted by setData() is applied first: it belongs to an own change,
                // and the next test would return before it.
                if (m_keyChange.row >= 0)
                    applyKeyChange();
                if (m_ownChange)
                    return;
                // A change from elsewhere brings no old keys, so the touched columns are rebuilt
                // on their next use; the other columns keep their index.
                for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
                    if (m_indexes.contains(column))
                        m_indexes[column].invalidate();
                }
            });
}

PLVSqlTableModel::~PLVSqlTableModel() = default;

QString PLVSqlTableModel::tableDisplayName(int tableId)
{
    switch (tableId) {
    case 0: return tr("Meta");
    case 1: return tr("PLV");
    case 2: return tr("Mängel");
    case 3: return tr("Pläne");
    case 4: return tr("Fotos");
    case 8: return tr("Mail-Addresslisten");
    case 9: return tr("Firmen");
    case 10: return tr("Mail-Addressen");
    default: return QString();
    }
}

void PLVSqlTableModel::setColumnType(const QString& field, QVariant::Type type)
{
    const int column = fieldIndex(field);
    m_columnTypes.insert(column, type);
    m_fieldNames.insert(column, field);
}

void PLVSqlTableModel::setDisplayKind(const QString& field, int kind)
{
    m_displayKinds.insert(fieldIndex(field), kind);
}

void PLVSqlTableModel::setBackgroundKind(const QString& field, int kind)
{
    m_backgroundKinds.insert(fieldIndex(field), kind);
}

bool PLVSqlTableModel::setHeader(const QString& field, Qt::Orientation orientation,
                                 const QVariant& title, int role)
{
    return setHeaderData(fieldIndex(field), orientation, title, role);
}

QVariant::Type PLVSqlTableModel::columnType(int column) const
{
    // The setters store a field the table lacks under column -1, so a negative column is answered
    // before the lookup and does not pick up that entry.
    if (column < 0)
        return QVariant::Invalid;
    return static_cast<QVariant::Type>(m_columnTypes.value(column, QVariant::Invalid));
}

QModelIndex PLVSqlTableModel::cellIndex(int row, int column) const
{
    return index(row, column, QModelIndex());
}

int PLVSqlTableModel::columnOf(const QString& field) const
{
    const auto it = m_fieldColumns.constFind(field);
    if (it != m_fieldColumns.constEnd())
        return it.value();
    // A field the table lacks is remembered as -1 too, so the first lookup must come after the
    // table is set. clear() empties this cache.
    const int column = fieldIndex(field);
    m_fieldColumns.insert(field, column);
    return column;
}

QModelIndex PLVSqlTableModel::cellIndexByField(int row, const QString& field) const
{
    const int column = columnOf(field);
    if (column < 0)
        return QModelIndex();
    return cellIndex(row, column);
}

QModelIndex PLVSqlTableModel::cellIndexById(int id, const QString& field)
{
    const int row = rowForId(id);
    if (row < 0)
        return QModelIndex();
    return cellIndexByField(row, field);
}

// The base model heads a row with "!" when it is marked for deletion and the deletion is not yet
// submitted.
bool PLVSqlTableModel::isRowRemoved(int row) const
{
    return headerData(row, Qt::Vertical, Qt::DisplayRole).toString() == QLatin1String("!");
}

// Rows still pending insertion are found as well. The number returned holds only until rows are
// inserted, removed or selected again.
int PLVSqlTableModel::rowForId(int id)
{
    fetchAll();
    const int idColumn = columnOf(QStringLiteral("id"));
    if (idColumn < 0)
        return -1;
    return rowIndex(idColumn).firstRow(id);
}

// Since keyAt() reads NULL and non-numeric text as 0, a value of 0 also finds the rows whose cell
// is empty.
QList<int> PLVSqlTableModel::rowsWithValue(const QString& field, int value)
{
    fetchAll();
    const int column = columnOf(field);
    if (column < 0)
        return QList<int>();
    return rowIndex(column).rows(value);
}

// Goes through the base data(), so that neither type conversion nor a display text alters the key.
// createIndex() skips the range check of index(), so the row must exist.
int PLVSqlTableModel::keyAt(int row, int column) const
{
    // The stored value as the program reads it: a NULL or a text that is no number gives 0.
    return QSqlTableModel::data(createIndex(row, column), Qt::EditRole).toInt();
}

// The first request for a column creates its entry, and later insertions and edits maintain it.
// build() covers just the rows read so far, which is why the callers run fetchAll() first.
PLVRowIndex& PLVSqlTableModel::rowIndex(int column)
{
    PLVRowIndex& index = m_indexes[column];
    if (!index.isValid())
        index.build(rowCount(), [this, column](int row) { return keyAt(row, column); });
    return index;
}

// Moves the edited row from its old key to the one now stored: row 4 changing from 7 to 9 leaves
// key 7 and joins key 9. If the base refused the value, both keys are equal and move() does
// nothing.
void PLVSqlTableModel::applyKeyChange()
{
    const KeyChange change = m_keyChange;
    // Cleared before use, so that the second call, at the end of setData(), finds nothing left to
    // do once dataChanged has applied the change.
    m_keyChange = KeyChange();
    if (change.row < 0 || change.row >= rowCount())
        return;
    // Before the views hear of the new value, the index knows it.
    m_indexes[change.column].move(change.row, change.oldKey, keyAt(change.row, change.column));
}

void PLVSqlTableModel::invalidateIndexes()
{
    for (PLVRowIndex& index : m_indexes)
        index.invalidate();
}

void PLVSqlTableModel::rowsAppended(int first, int last)
{
    // Resetting the marker keeps insertRows() from indexing the same rows again after the signal
    // did; QMultiHash would store each pair twice.
    m_appendRow = -1;
    for (auto it = m_indexes.begin(); it != m_indexes.end(); ++it) {
        for (int row = first; row <= last; ++row)
            it.value().add(keyAt(row, it.key()), row);
    }
}

int PLVSqlTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // Rows inserted under manual submit are not part of the query's result, so they are added to
    // the rows read from it: 100 read and 2 pending give 102. For the other strategies the base
    // does the counting.
    if (editStrategy() != OnManualSubmit)
        return QSqlTableModel::rowCount(parent);
    return QSqlQueryModel::rowCount(parent) + m_pendingInserts;
}

bool PLVSqlTableModel::select()
{
    // Without a statement there is nothing to run, so the rows, the indexes and the marks of the
    // last read stay as they are.
    if (selectStatement().isEmpty())
        return QSqlTableModel::select();
    invalidateIndexes();
    ++m_ownChange;
    const bool result = QSqlTableModel::select();
    --m_ownChange;
    // The base dropped every pending row (also when signals are blocked).
    m_pendingInserts = 0;
    // Done again because code called during the reset may have built an index from rows that are
    // now replaced.
    invalidateIndexes();
    // Notes which state of the table these rows show, for isInStepWithTable(). The -1 after a
    // failure makes the next sort() read again.
    m_readAtWrites = result ? tableWrites() : -1;
    m_readOrderBy = orderByClause();
    return result;
}

void PLVSqlTableModel::clear()
{
    invalidateIndexes();
    // Column numbers belong to the table being dropped, so the cached field lookups go with it.
    m_fieldColumns.clear();
    m_readAtWrites = -1;
    ++m_ownChange;
    QSqlTableModel::clear();
    --m_ownChange;
    m_pendingInserts = 0;
    invalidateIndexes();
}

// Under manual submit a pending new row disappears on revert, while an edited or deleted one stays
// and gets its stored values back. The keys are therefore noted before the base call, then either
// removed or compared with the values found after it.
void PLVSqlTableModel::revertRow(int row)
{
    const bool manual = editStrategy() == OnManualSubmit;
    const bool pendingInsert = manual && row >= 0 && row < rowCount()
        && headerData(row, Qt::Vertical, Qt::DisplayRole).toString() == QLatin1String("*");
    QList<QPair<int, int>> keys;   // (column, key) of the indexed columns
    for (auto it = m_indexes.constBegin(); it != m_indexes.constEnd(); ++it) {
        if (it.value().isValid())
            keys.append(qMakePair(it.key(), keyAt(row, it.key())));
    }
    if (pendingInsert) {
        // The row goes away: the indexes say so before the views hear of it.
        m_pendingRemoval = true;
        // Only the last row can be taken out on its own. Removing row 10 of 12 turns row 11 into
        // row 10, so the numbers stored for the rows behind it would be off by one.
        if (row == rowCount() - 1) {
            for (const auto& key : qAsConst(keys))
                m_indexes[key.first].remove(key.second, row);
        } else {
            invalidateIndexes();
        }
    }
    ++m_ownChange;
    QSqlTableModel::revertRow(row);
    --m_ownChange;
    // Still set when signals are blocked: the rowsRemoved handler did not run, so the count is
    // lowered here.
    if (m_pendingRemoval) {
        m_pendingRemoval = false;
        --m_pendingInserts;
    }
    if (!manual) {
        invalidateIndexes();
    } else if (!pendingInsert && row >= 0 && row < rowCount()) {
        for (const auto& key : qAsConst(keys))
            m_indexes[key.first].move(row, key.second, keyAt(row, key.first));
    }
}

void PLVSqlTableModel::fetchMore(const QModelIndex& parent)
{
    ++m_ownChange;
    QSqlTableModel::fetchMore(parent);
    --m_ownChange;
    // The call may have added rows that an index built earlier lacks, so the indexes are dropped
    // and rebuilt on the next lookup.
    invalidateIndexes();
}

// QSqlTableModel offers no way to ask for its sort column and order, so both are kept here for
// takeOverRows().
void PLVSqlTableModel::setSort(int column, Qt::SortOrder order)
{
    m_sortColumn = column;
    m_sortOrder = order;
    QSqlTableModel::setSort(column, order);
}

void PLVSqlTableModel::sort(int column, Qt::SortOrder order)
{
    setSort(column, order);
    // The query is skipped when nothing is pending, the order clause is that of the last read and
    // no write was counted since. Otherwise select() runs, which also drops pending changes.
    if (!isDirty() && orderByClause() == m_readOrderBy && isInStepWithTable())
        return;
    select();
}

qint64 PLVSqlTableModel::tableWrites() const
{
    // Only the project connection counts its writes.
    if (database().connectionName() != PLVProject::ConnectionName || !database().isOpen())
        return -1;
    return PLVTableWrites::count(database(), tableName());
}

bool PLVSqlTableModel::isInStepWithTable() const
{
    // Both numbers can be -1, one after a failed read and the other for a connection that counts
    // no writes. The first test keeps two unknowns from passing as equal.
    return m_readAtWrites >= 0 && m_readAtWrites == tableWrites();
}

// Reuses the finished query of another model on the same table instead of running it again. On
// true this model has also taken over the other's sort; on false its own sort is set back.
bool PLVSqlTableModel::takeOverRows(PLVSqlTableModel* previous)
{
    const int configuredColumn = m_sortColumn;
    const Qt::SortOrder configuredOrder = m_sortOrder;
    // orderByClause() is built from the current sort, so the other model's sort must be in place
    // before the comparison below.
    setSort(previous->m_sortColumn, previous->m_sortOrder);
    // The rows of a narrower filter would not be all of this model's; rows not read yet can
    // no longer be read once the file was closed.
    if (tableName() != previous->tableName() || filter() != previous->filter()
        || orderByClause() != previous->m_readOrderBy || previous->canFetchMore()
        || !previous->query().isActive()) {
        setSort(configuredColumn, configuredOrder);
        return false;
    }
    // Copies of a QSqlQuery share one result, so the seek below moves the position for the
    // previous model too.
    QSqlQuery rows = previous->query();
    // The base makes the record of new rows from the row the query stands on: before the
    // first one it carries no row's values (a new row then draws its own id).
    rows.seek(QSql::BeforeFirstRow);
    invalidateIndexes();
    ++m_ownChange;
    QSqlTableModel::setQuery(rows);
    --m_ownChange;
    m_pendingInserts = 0;
    fetchAll();
    invalidateIndexes();
    // Checked rather than assumed: every row is there, and the record of new rows is empty.
    bool exact = QSqlQueryModel::rowCount() == previous->QSqlQueryModel::rowCount();
    const QSqlRecord newRow = record();
    for (int column = 0; exact && column < newRow.count(); ++column)
        exact = newRow.isNull(column);
    if (!exact) {
        setSort(configuredColumn, configuredOrder);
        return false;
    }
    m_readAtWrites = tableWrites();
    m_readOrderBy = previous->m_readOrderBy;
    return true;
}

QVariant PLVSqlTableModel::value(int row, const QString& field, int role) const
{
    const QModelIndex idx = cellIndexByField(row, field);
    if (!idx.isValid())
        return QVariant();
    return data(idx, role);
}

QVariant PLVSqlTableModel::valueById(int id, const QString& field, int role)
{
    const QModelIndex idx = cellIndexById(id, field);
    if (!idx.isValid())
        return QVariant();
    return data(idx, role);
}

bool PLVSqlTableModel::setValue(int row, const QString& field, const QVariant& value, int role)
{
    const QModelIndex idx = cellIndexByField(row, field);
    if (!idx.isValid())
        return false;
    return setData(idx, value, role);
}

bool PLVSqlTableModel::setValueById(int id, const QString& field, const QVariant& value,
                                    int role)
{
    const QModelIndex idx = cellIndexById(id, field);
    if (!idx.isValid())
        return false;
    return setData(idx, value, role);
}

// For drivers that do not report the size of a result, Qt reads the rows in batches. Until the
// last batch is in, rowCount() covers only part of the table, and a search or an append would work
// on that part.
void PLVSqlTableModel::fetchAll()
{
    while (canFetchMore())
        fetchMore();
}

int PLVSqlTableModel::maxPos()
{
    fetchAll();
    const int posColumn = columnOf(QStringLiteral("pos"));
    if (posColumn < 0)
        return 0;
    // Starts at 0, so an empty table gives 0. A NULL position also counts as 0: positions 3, 7 and
    // NULL give 7.
    int result = 0;
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row)
        result = qMax(result, data(index(row, posColumn), Qt::DisplayRole).toInt());
    return result;
}

int PLVSqlTableModel::appendRecord(const QHash<QString, QVariant>& values)
{
    fetchAll();
    // The count before the insertion is the number of the new row. It marks the end of the table
    // only because all rows were fetched just before.
    const int row = rowCount();
    return insertRecordAt(row, values) ? row : -1;
}

bool PLVSqlTableModel::insertRecordAt(int row, const QHash<QString, QVariant>& values)
{
    fetchAll();
    if (!insertRow(row))
        return false;
    // QHash hands out its entries in no fixed order, so no value may depend on another one being
    // set before it.
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        fetchAll();
        if (!setValue(row, it.key(), it.value(), Qt::EditRole))
            return false;
    }
    fetchAll();
    return true;
}

// Inserts through the base and keeps the pending count and the indexes in step. Under manual
// submit, two rows added behind 10 set m_appendRow to 10 and m_uncountedInserts to 2; the
// rowsInserted handler then counts both and indexes rows 10 and 11. An insertion further up
// invalidates the indexes, because the rows behind it shift.
bool PLVSqlTableModel::insertRows(int row, int count, const QModelIndex& parent)
{
    const int before = rowCount();
    if (parent.isValid() || row < 0 || count <= 0 || row > before)
        return false;
    const bool manual = editStrategy() == OnManualSubmit;
    m_idGenerationFailed = false;
    if (manual)
        m_uncountedInserts = count;
    if (row == before)
        m_appendRow = row;
    else
        invalidateIndexes();
    ++m_ownChange;
    bool result = QSqlTableModel::insertRows(row, count, parent);
    --m_ownChange;
    // With signals blocked the rows are counted and indexed here.
    if (result)
        m_pendingInserts += m_uncountedInserts;
    m_uncountedInserts = 0;
    if (result && m_appendRow == row)
        rowsAppended(row, row + count - 1);
    m_appendRow = -1;
    if (!manual)
        invalidateIndexes();
    // The loop runs from the last new row to the first, so that removing one does not shift those
    // still to be reverted.
    if (result && m_idGenerationFailed) {
        // A row without a safe id must never reach the table: undo the pending insertions.
        for (int i = row + count - 1; i >= row; --i)
            revertRow(i);
        result = false;
    }
    m_idGenerationFailed = false;
    fetchAll();
    return result;
}

// With submit set, submitChanges() also writes whatever else is pending in this model, and it runs
// even when removeRows() failed. The result is then true only if both succeeded.
bool PLVSqlTableModel::removeRowsAndSubmit(int row, int count, const QModelIndex& parent,
                                           bool submit)
{
    bool result = removeRows(row, count, parent);
    if (submit) {
        fetchAll();
        if (!submitChanges(true))
            result = false;
    }
    return result;
}

// With notifyViews set, afterSubmit is emitted even when the write failed, so receivers can undo
// there what they did on beforeSubmit.
bool PLVSqlTableModel::submitChanges(bool notifyViews)
{
    if (notifyViews)
        emit beforeSubmit();
    fetchAll();
    // Under manual submit a successful submitAll() selects again. Row numbers held by a caller may
    // no longer fit afterwards, and the rows must be fetched to the end once more.
    const bool result = submitAll();
    fetchAll();
    if (!result)
        qDebug("SQL-Error: %s\n", lastError().text().toLocal8Bit().constData());
    if (notifyViews)
        emit afterSubmit();
    return result;
}

Qt::ItemFlags PLVSqlTableModel::flags(const QModelIndex& index) const
{
    if (index.isValid() && columnType(index.column()) == QVariant::Bool)
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsUserCheckable
            | Qt::ItemNeverHasChildren;
    return QSqlTableModel::flags(index);
}

QVariant PLVSqlTableModel::convertForRead(int column, const QVariant& v) const
{
    const QVariant::Type type = columnType(column);
    if (type == QVariant::Invalid || !v.isValid())
        return v;
    // A NULL stays recognisable as a null variant of the declared type, except in a Double column,
    // which gives an invalid variant.
    if (v.isNull()) {
        if (type == QVariant::Double)
            return QVariant();
        return QVariant(type);
    }
    switch (type) {
    case QVariant::Date: {
        // A valid date leaves as the text of dateToString(), in the edit role too, so callers of
        // value() receive a text and not a QDate.
        const QDate date = v.toDate();
        if (date.isValid())
            return dateToString(date);
        // A text that is no date is passed on as it stands, so the stored content stays visible
        // instead of turning into an empty cell.
        const QString text = v.toString();
        if (!text.isEmpty())
            return text;
        return QVariant(QVariant::Date);
    }
    case QVariant::DateTime: {
        const QDateTime dateTime = v.toDateTime();
        if (!dateTime.isValid())
            return QVariant(QVariant::DateTime);
        return dateTime;
    }
    default: {
        QVariant converted = v;
        converted.convert(type);
        return converted;
    }
    }
}

// Turns an edited value into the type its column stores. The special pairs come first and the
// general conversion last; what cannot be converted becomes a NULL of the column's type, except in
// text columns.
QVariant PLVSqlTableModel::convertForWrite(int column, const QVariant& value) const
{
    const QVariant::Type target = columnType(column);
    if (target == QVariant::Invalid)
        return value;
    const QVariant::Type given = value.type();

    if (given == QVariant::Date && target == QVariant::Date)
        return value.toDate();
    if (given == QVariant::DateTime && target == QVariant::Time)
        return value.toDateTime().time();
    if (target == QVariant::DateTime
        && (given == QVariant::DateTime || given == QVariant::String)) {
        const QDateTime dateTime = value.toDateTime();
        return dateTime.isValid() ? QVariant(dateTime) : QVariant(QVariant::DateTime);
    }
    if (given == QVariant::String && target == QVariant::Time) {
        const QTime time = value.toTime();
        return time.isValid() ? QVariant(time) : QVariant(QVariant::Time);
    }
    if (given == QVariant::String && target == QVariant::Date) {
        const QString text = value.toString();
        // ISO text is tried first, then the program's own reading of dates. Text that neither
        // understands is stored as NULL.
        QDate date = QDate::fromString(text, Qt::ISODate);
        if (!date.isValid())
            date = stringToDate(text);
        return date.isValid() ? QVariant(date) : QVariant(QVariant::Date);
    }
    if (target == QVariant::String) {
        // An absent text is stored as an empty text: a NULL would break the NOT NULL text
        // columns (project data, company data, defect description).
        if (!value.isValid() || value.isNull())
            return QVariant(QString(QLatin1String("")));
        return QVariant(value.toString());
    }
    if (value.isValid() && !value.isNull()) {
        QVariant converted = value;
        // An empty text would convert to false in a Bool column, so it is caught here and stored
        // as NULL. In an Int column "12" gives 12, while "abc" fails the conversion below and
        // becomes NULL as well.
        if (given == QVariant::String && value.toString().isEmpty())
            return QVariant(target);
        if (converted.convert(target))
            return converted;
    }
    return QVariant(target);
}

bool PLVSqlTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    const int column = index.column();
    const QVariant::Type type = columnType(column);
    QVariant converted = value;
    int baseRole = role;
    if (role == Qt::CheckStateRole && type == QVariant::Bool) {
        // Only Checked gives true; a partially checked state is stored as false. The base then
        // sees an ordinary edit.
        converted = value.toInt() == Qt::Checked;
        baseRole = Qt::EditRole;
    } else if ((role == Qt::DisplayRole || role == Qt::EditRole) && type != QVariant::Invalid) {
        converted = convertForWrite(column, value);
    }
    // The old key must be noted before the base overwrites it. A column without a built index
    // needs nothing, since it reads the new value when it is built.
    const auto indexed = m_indexes.find(column);
    if (indexed != m_indexes.end() && indexed.value().isValid())
        m_keyChange = {index.row(), column, keyAt(index.row(), column)};
    ++m_ownChange;
    const bool result = QSqlTableModel::setData(index, converted, baseRole);
    --m_ownChange;
    // With signals blocked the index follows the new value here.
    applyKeyChange();
    fetchAll();
    return result;
}

// EditRole gives the value by column type, while DisplayRole may replace it with a text for the
// user. Code that needs a stored id must therefore ask for EditRole.
QVariant PLVSqlTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QSqlTableModel::data(index, role);
    const int column = index.column();
    switch (role) {
    case Qt::DecorationRole:
        if (tableName() == QLatin1String("defect")
            && column == columnOf(QStringLiteral("image_cnt")))
            return QIcon(QStringLiteral(":/PLVMainWindow/Resources/icon-camera.png"));
        return QSqlTableModel::data(index, role);
    case Qt::ToolTipRole:
        return thumbnailToolTip(index);
    case Qt::TextAlignmentRole:
        if (columnType(column) == QVariant::Double)
            return QVariant(int(Qt::AlignRight));
        return QSqlTableModel::data(index, role);
    case Qt::BackgroundRole: {
        // Such a column is painted in the colour its own cell names. This comes before the row
        // marks, so the cell keeps its colour in pending rows too.
        if (m_backgroundKinds.value(column) == ColorBackground) {
            QColor color;
            color.setNamedColor(QSqlTableModel::data(index, Qt::EditRole).toString());
            return color;
        }
        // Rows waiting for insertion are green and rows waiting for deletion red, until the change
        // is submitted or reverted.
        const QString mark = headerData(index.row(), Qt::Vertical, Qt::DisplayRole).toString();
        if (mark == QLatin1String("*"))
            return QColor(120, 255, 120);
        if (mark == QLatin1String("!"))
            return QColor(255, 120, 120);
        return QSqlTableModel::data(index, role);
    }
    case Qt::CheckStateRole:
        if (columnType(column) == QVariant::Bool)
            return QSqlTableModel::data(index, Qt::EditRole).toBool() ? Qt::Checked
                                                                     : Qt::Unchecked;
        return QSqlTableModel::data(index, role);
    case Qt::DisplayRole: {
        const int kind = m_displayKinds.value(column, 0);
        // The kinds are tested as a range, so a new one must be numbered between these two to
        // reach displayText().
        if (kind >= CompanyIdDisplay && kind <= CheckBoxDisplay)
            return displayText(index, kind);
        return convertForRead(column, QSqlTableModel::data(index, role));
    }
    case Qt::EditRole:
        return convertForRead(column, QSqlTableModel::data(index, role));
    default:
        return QSqlTableModel::data(index, role);
    }
}

// Falls back to the base's tool tip for other tables and when the model's project is not a
// PLVProject. A missing or NULL id reads as 0 in the thumbnail request.
QVariant PLVSqlTableModel::thumbnailToolTip(const QModelIndex& index) const
{
    auto* project = qobject_cast<PLVProject*>(m_project);
    const QString table = tableName();
    QPixmap thumbnail;
    const int row = index.row();
    if (project && table == QLatin1String("photo_info"))
        thumbnail = project->imageThumbnail(value(row, QStringLiteral("image_id")).toInt());
    else if (project && table == QLatin1String("plan_info"))
        thumbnail = project->planThumbnail(value(row, QStringLiteral("plan_id")).toInt());
    else
        return QSqlTableModel::data(index, Qt::ToolTipRole);
    // An empty text makes the view show no tool tip.
    if (thumbnail.isNull())
        return QString();
    // Inline image data, so that the view shows the thumbnail as a rich-text tool tip.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    thumbnail.save(&buffer, "JPG");
    return QByteArray("<img src=\"data:image/jpg;base64,") + jpeg.toBase64() + QByteArray("\"/>");
}

// Reads the stored value from the base, since data() of this class with DisplayRole would call
// back into this function without end. Ids are resolved in the project's other models, and an id
// with no row there gives an empty text.
QString PLVSqlTableModel::displayText(const QModelIndex& index, int kind) const
{
    const QVariant v = QSqlTableModel::data(index, Qt::DisplayRole);
    auto* project = qobject_cast<PLVProject*>(m_project);
    switch (kind) {
    case CompanyIdDisplay: {
        PLVSqlTableModel* companies = project ? project->companyModel() : nullptr;
        // The first cell shown may cost a full fetch of the companies and the building of their id
        // index; later cells then need just a hash lookup.
        const int row = companies ? companies->rowForId(v.toInt()) : -1;
        if (row < 0)
            return QString();
        return PLVHelper::companyOutputText(companies, row, QStringLiteral("  "));
    }
    case HtmlTextDisplay: {
        const QString text = v.toString();
        if (text.isEmpty())
            return text;
        return QTextDocumentFragment::fromHtml(text).toPlainText();
    }
    case DateDisplay: {
        if (v.type() == QVariant::Date) {
            const QDate date = v.toDate();
            return date.isValid() ? dateToString(date) : QString();
        }
        // SQLite has no date type of its own, so a date can arrive as text. It is read in the same
        // order as in convertForWrite(), ISO first.
        if (v.type() == QVariant::String) {
            QDate date = QDate::fromString(v.toString(), Qt::ISODate);
            if (!date.isValid())
                date = stringToDate(v.toString());
            return dateToString(date);
        }
        return QString();
    }
    case StatusIdDisplay: {
        PLVSqlTableModel* statuses = project ? project->statusModel() : nullptr;
        const int row = statuses ? statuses->rowForId(v.toInt()) : -1;
        if (row < 0)
            return QString();
        QString text = statuses->value(row, QStringLiteral("status"), Qt::EditRole).toString();
        // The reduction flag is read from this model's own row, so a second model on the defect
        // table (the import keeps one) shows its own defect's flag.
        const int reductionColumn = columnOf(QStringLiteral("reduction"));
        if (reductionColumn >= 0
            && QSqlTableModel::data(this->index(index.row(), reductionColumn), Qt::EditRole)
                   .toBool())
            text += tr(" - mit Minderung");
        return text;
    }
    case StatusTypeDisplay:
        switch (v.toInt()) {
        case 1: return tr("Standardstatus");
        case 2: return tr("Benutzerstatus");
        default: return QString();
        }
    case PlanInfoIdDisplay: {
        PLVSqlTableModel* plans = project ? project->planInfoModel() : nullptr;
        const int row = plans ? plans->rowForId(v.toInt()) : -1;
        if (row < 0)
            return QString();
        return plans->value(row, QStringLiteral("plan_name"), Qt::EditRole).toString();
    }
    // Reached by kinds without a case of their own, such as CheckBoxDisplay, whose cells thus
    // carry no text beside the check box.
    default:
        return QString();
    }
}

// Editors are set in three passes: by declared column type, by the entries listed below, and for
// the company text fields. A column can be set twice, as photo_info's date is when it is declared
// as Date; the field's own entry is then the later call.
PLVItemDelegate* PLVSqlTableModel::createItemDelegate(QAbstractItemView* view, int)
{
    Q_UNUSED(view)
    auto* delegate = new PLVItemDelegate(this);
    for (auto it = m_columnTypes.constBegin(); it != m_columnTypes.constEnd(); ++it) {
        if (it.value() == QVariant::Bool)
            delegate->setColumnEditorType(it.key(), PLVItemDelegate::HighlightedCell);
        else if (it.value() == QVariant::Date)
            delegate->setColumnEditorType(it.key(), PLVItemDelegate::DateEditor);
    }

    struct FieldEditor {
        const char* table;
        const char* field;
        int type;
    };
    // One line here gives a field its editor. The table name is compared with tableName() exactly,
    // including upper and lower case.
    static const FieldEditor fieldEditors[] = {
        {"plan_info", "plan_name", PLVItemDelegate::CompleterEditor},
        {"plan_info", "plan_index", PLVItemDelegate::CompleterEditor},
        {"plan_info", "date", PLVItemDelegate::DateEditor},
        {"defect", "image_cnt", PLVItemDelegate::PhotoCountCell},
        {"photo_info", "caption", PLVItemDelegate::VelbrinFieldEditor},
        {"photo_info", "comment", PLVItemDelegate::CompleterEditor},
        {"photo_info", "date", PLVItemDelegate::VelbrinDateEditor},
        {"status", "status", PLVItemDelegate::LineEditor},
        {"status", "type", PLVItemDelegate::HighlightedCell},
    };
    const QString table = tableName();
    for (const FieldEditor& entry : fieldEditors) {
        if (table == QLatin1String(entry.table))
            delegate->setFieldEditorType(this, QLatin1String(entry.field), entry.type);
    }
    if (table == QLatin1String("company")) {
        // The company text columns, "type" to "email".
        for (int field = 1; field <= 11; ++field)
            delegate->setFieldEditorType(this, PLVHelper::companyFieldName(field),
                                         PLVItemDelegate::CompanyFieldEditor);
    }
    return delegate;
}
