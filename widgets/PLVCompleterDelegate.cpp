/*
 * Edits list entries as plain text in a QTextEdit laid over the item. The view calls createEditor,
 * setEditorData and updateEditorGeometry when editing starts and setModelData when commitData is
 * emitted, while eventFilter decides which keys end the editing. An editor of another type is
 * filled and read by QItemDelegate.
 */
#include "PLVCompleterDelegate.h"

#include <QKeyEvent>
#include <QTextEdit>

namespace {
const int MinimumEditorHeight = 24;
}

PLVCompleterDelegate::PLVCompleterDelegate(QObject* parent) : QItemDelegate(parent) {}

bool PLVCompleterDelegate::eventFilter(QObject* editor, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return false;
        // A text edit would take Tab as a character; here it ends the editing.
        auto* widget = qobject_cast<QWidget*>(editor);
        if (widget && (key == Qt::Key_Tab || key == Qt::Key_Backtab)) {
            // The commit comes before the close, since the view reads the text out of the editor
            // while it handles commitData. NoHint keeps it from moving on to a neighbouring entry.
            emit commitData(widget);
            emit closeEditor(widget, QAbstractItemDelegate::NoHint);
            return true;
        }
    }
    return QItemDelegate::eventFilter(editor, event);
}

QWidget* PLVCompleterDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                            const QModelIndex&) const
{
    return new QTextEdit(parent);
}

void PLVCompleterDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* textEdit = qobject_cast<QTextEdit*>(editor);
    if (!textEdit) {
        QItemDelegate::setEditorData(editor, index);
        return;
    }
    textEdit->setPlainText(index.data(Qt::EditRole).toString());
    textEdit->selectAll();
}

void PLVCompleterDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                        const QModelIndex& index) const
{
    auto* textEdit = qobject_cast<QTextEdit*>(editor);
    if (!textEdit) {
        QItemDelegate::setModelData(editor, model, index);
        return;
    }
    model->setData(index, textEdit->toPlainText(), Qt::EditRole);
}

void PLVCompleterDelegate::updateEditorGeometry(QWidget* editor,
                                                const QStyleOptionViewItem& option,
                                                const QModelIndex&) const
{
    QRect rect = option.rect;
    if (const QWidget* parent = editor->parentWidget()) {
        // Cuts the editor off at the parent's right and bottom edges: with left 10, item width 300
        // and parent width 200 it gets min(300, 190) = 190.
        rect.setWidth(qMin(rect.width(), parent->width() - rect.left()));
        rect.setHeight(qMin(rect.height(), parent->height() - rect.top()));
    }
    editor->setGeometry(rect);
    // Runs after the cut, so that a 16-pixel item still gets an editor 24 pixels high.
    if (qobject_cast<QTextEdit*>(editor) && editor->height() < MinimumEditorHeight)
        editor->resize(editor->width(), MinimumEditorHeight);
}
