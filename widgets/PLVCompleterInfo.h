#pragma once

#include "PLVCompleterStringListModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

// One stored suggestion list as the list editor shows it: its identity, its switched-on state
// and its texts as loaded; the editable texts live in a list model made on first selection.
class PLVCompleterInfo : public QObject
{
    Q_OBJECT
public:
    PLVCompleterInfo(const QString& tableName, const QString& fieldName, bool enabled,
                     const QStringList& values, QObject* parent);

    QString tableName() const { return m_tableName; }
    QString fieldName() const { return m_fieldName; }
    QStringList values() const { return m_values; }
    void setValues(const QStringList& values) { m_values = values; }
    // A list that belongs to a table as a whole (field group "Simple").
    bool isSimple() const { return m_simple; }

    bool isEnabled() const { return m_enabled; }
    // Switching marks the list modified, even when switched back later.
    void setEnabled(bool enabled);
    bool isModified() const { return m_modified; }

    // Null until the list is first selected; owned by the list table's model.
    PLVCompleterStringListModel* listModel() const { return m_listModel; }
    void setListModel(PLVCompleterStringListModel* model) { m_listModel = model; }
    // The texts were edited in the list model.
    bool hasChangedTexts() const { return m_listModel && m_listModel->isChanged(); }

private:
    QString m_tableName;
    QString m_fieldName;
    bool m_enabled;
    bool m_simple;
    bool m_modified = false;
    QStringList m_values;
    QPointer<PLVCompleterStringListModel> m_listModel;
};
