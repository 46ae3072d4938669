#pragma once

#include <QItemDelegate>

// Edits a text of a suggestion list in a multi-line editor: Return adds a line break, Tab or a
// click elsewhere ends the editing, Escape cancels it.
class PLVCompleterDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit PLVCompleterDelegate(QObject* parent = nullptr);

    bool eventFilter(QObject* editor, QEvent* event) override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
};
