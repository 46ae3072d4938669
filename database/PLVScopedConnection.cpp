/*
 * Registers a named connection, opens it with the options its mode and timeout ask for, and takes
 * it out of Qt's registry again.
 */
#include "PLVScopedConnection.h"

#include <QSqlError>
#include <QStringList>

PLVScopedConnection::PLVScopedConnection(const QString& name, const QString& path, Mode mode,
                                         int busyTimeoutMs)
    : m_name(name)
{
    if (QSqlDatabase::contains(name))
        QSqlDatabase::removeDatabase(name);
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    m_db.setDatabaseName(path);
    QStringList options;
    // A check must never write: not the project file, not a backup.
    if (mode == ReadOnly)
        options << QStringLiteral("QSQLITE_OPEN_READONLY");
    if (busyTimeoutMs >= 0)
        options << QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs);
    m_db.setConnectOptions(options.join(QLatin1Char(';')));
    if (!m_db.open())
        m_errorText = m_db.lastError().text();
}

PLVScopedConnection::~PLVScopedConnection()
{
    close();
}

void PLVScopedConnection::close()
{
    // An empty name marks a closed connection, so the destructor may follow an explicit close().
    if (m_name.isEmpty())
        return;
    m_db.close();
    // Qt warns that a connection is still in use while a handle to it lives, so the member is
    // reset before the name goes.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
    m_name.clear();
}
