#pragma once

#include <QStringListModel>

// The editable texts of one suggestion list in the list editor; remembers whether they were
// changed (edited, moved, added or removed) since it was made.
class PLVCompleterStringListModel : public QStringListModel
{
    Q_OBJECT
public:
    PLVCompleterStringListModel(const QStringList& texts, QObject* parent);

    bool isChanged() const { return m_changed; }
    void setChanged() { m_changed = true; }

public slots:
    void slotDataChanged();

private:
    bool m_changed = false;
};
