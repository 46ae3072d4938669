#pragma once

#include <QSqlDatabase>
#include <QString>

// A short-lived named SQLite connection of its own on one file (the checks of a project file,
// a leftover working copy or a backup); closed and removed again when it goes out of scope.
// Queries on it must end before it does. GUI thread only.
class PLVScopedConnection
{
public:
    enum Mode { ReadWrite, ReadOnly };

    PLVScopedConnection(const QString& name, const QString& path, Mode mode,
                        int busyTimeoutMs = -1);
    ~PLVScopedConnection();

    bool isOpen() const { return m_db.isOpen(); }
    QSqlDatabase& database() { return m_db; }
    // The driver's text of a failed opening.
    QString errorText() const { return m_errorText; }
    void close();

private:
    QString m_name;
    QSqlDatabase m_db;
    QString m_errorText;
    Q_DISABLE_COPY(PLVScopedConnection)
};
