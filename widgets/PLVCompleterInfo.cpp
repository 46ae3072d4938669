/*
 * Holds one list's identity, state and loaded texts for the list editor; setEnabled also raises
 * the flag that makes OK store the state.
 */
#include "PLVCompleterInfo.h"

PLVCompleterInfo::PLVCompleterInfo(const QString& tableName, const QString& fieldName,
                                   bool enabled, const QStringList& values, QObject* parent)
    : QObject(parent),
      m_tableName(tableName),
      m_fieldName(fieldName),
      m_enabled(enabled),
      m_simple(fieldName == QLatin1String("Simple")),
      m_values(values)
{
}

void PLVCompleterInfo::setEnabled(bool enabled)
{
    m_enabled = enabled;
    m_modified = true;
}
