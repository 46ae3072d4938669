/*
 * Turns the editor type stored for a column into behaviour: typeFor resolves it for an index, and
 * creating, filling, writing back and painting switch on the result. An edit runs through
 * createEditor and setEditorData; then slotCommitAndCloseEditor or the base event filter makes the
 * view call setModelData. There the editor's content is compared with the model's old value, so
 * the change flags are set only when the two differ. Indexes may belong to the project table model
 * or to a proxy over it, and projectTableModel and sourceRow bridge the two.
 */
#include "PLVItemDelegate.h"

#include "PLVCompleter.h"
#include "PLVCompleterLineEdit.h"
#include "PLVDateEdit.h"
#include "PLVDateText.h"
#include "PLVGlobals.h"
#include "PLVMainWindow.h"
#include "PLVProject.h"
#include "PLVSpellCheckerCompleterTextEdit.h"
#include "PLVSqlTableModel.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSortFilterProxyModel>

namespace {
// Returns its argument so that it can wrap the new expression. Strong focus lets the editor take
// the focus by click as well as by Tab.
QLineEdit* createPlainEditor(QLineEdit* lineEdit)
{
    lineEdit->setFrame(false);
    lineEdit->setFocusPolicy(Qt::StrongFocus);
    return lineEdit;
}

// Without a main window that has a project the text is not read at all and the result is a null
// date. setEditorData then clears the editor, and setModelData compares against no date.
QDate dateOfText(const QString& text)
{
    return g_mainWindow && g_mainWindow->project() ? stringToDate(text) : QDate();
}

// Marks the edited row of a project table model itself (not of a proxy) in a flag column.
void markRow(QAbstractItemModel* model, const QModelIndex& index, const QString& field)
{
    // The row number is used unmapped. That is right because a proxy, whose rows may be numbered
    // differently, fails this cast and nothing is marked.
    if (auto* projectModel = qobject_cast<PLVSqlTableModel*>(model))
        projectModel->setValue(index.row(), field, 1, Qt::EditRole);
}
}

PLVItemDelegate::PLVItemDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
}

void PLVItemDelegate::setColumnEditorType(int column, int type)
{
    // A second call for the same column replaces its type. Storing 0 gives the column back to the
    // standard handling.
    editorTypes.insert(column, type);
}

void PLVItemDelegate::setFieldEditorType(const QSqlTableModel* model, const QString& field,
                                         int type)
{
    // The name is turned into a column number here and now, so the model must already know its
    // table. An unknown field gives -1, a key that no valid index asks for.
    setColumnEditorType(model->fieldIndex(field), type);
}

PLVSqlTableModel* PLVItemDelegate::projectTableModel(const QAbstractItemModel* model)
{
    // The const is dropped because setModelData writes through the returned pointer. One proxy
    // level is followed: a proxy over another proxy gives null and so the standard handling.
    auto* itemModel = const_cast<QAbstractItemModel*>(model);
    if (auto* projectModel = qobject_cast<PLVSqlTableModel*>(itemModel))
        return projectModel;
    if (auto* proxy = qobject_cast<QAbstractProxyModel*>(itemModel))
        return qobject_cast<PLVSqlTableModel*>(proxy->sourceModel());
    return nullptr;
}

int PLVItemDelegate::sourceRow(const QModelIndex& index)
{
    // Example: if a sorted list shows source row 7 first, the view's index has row 0 and the
    // result is 7. For the project table model itself the row is returned as it is.
    if (!index.isValid())
        return -1;
    if (qobject_cast<const PLVSqlTableModel*>(index.model()))
        return index.row();
    auto* proxy = qobject_cast<const QAbstractProxyModel*>(index.model());
    if (!proxy || !qobject_cast<PLVSqlTableModel*>(proxy->sourceModel()))
        return -1;
    return proxy->mapToSource(index).row();
}

int PLVItemDelegate::typeFor(const QModelIndex& index) const
{
    // The column is looked up as the index has it; unlike the row it is not mapped. Types set by
    // field therefore fit a proxy only if it keeps the column order of its source.
    if (editorTypes.isEmpty() || !projectTableModel(index.model()))
        return 0;
    const int type = editorTypes.value(index.column(), 0);
    // Keeps unknown numbers out of the switches: 9 passes, while 10 or -1 becomes 0 and gets the
    // standard handling.
    return type >= LineEditor && type <= HighlightedCell ? type : 0;
}

QWidget* PLVItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    const int type = typeFor(index);
    if (type == 0)
        return QStyledItemDelegate::createEditor(parent, option, index);

    // Not null here: typeFor gives a type other than 0 only when this lookup succeeds.
    const PLVSqlTableModel* projectModel = projectTableModel(index.model());
    const QString tableName = projectModel->objectName();
    const int tableId = projectModel->tableId;
    const int column = index.column();
    const QString title =
        index.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();

    QWidget* editor = nullptr;
    switch (type) {
    case LineEditor:
    case CompanyFieldEditor:
    case VelbrinFieldEditor:
        editor = createPlainEditor(new QLineEdit(parent));
        break;
    case DateEditor:
    case VelbrinDateEditor:
        editor = createPlainEditor(new PLVDateEdit(parent));
        break;
    case CompleterEditor: {
        auto* lineEdit = new PLVCompleterLineEdit(parent);
        // Every column keeps its suggestions under its table and header title.
        lineEdit->setCompleter(new PLVCompleter(tableName, tableId, title, column, lineEdit));
        // Leaves before the connect below, so editingFinished does not close a completing field.
        // Its edit ends through eventFilter, which can hold back while the hint box is open.
        return lineEdit;
    }
    case SpellCheckEditor: {
        auto* textEdit = new PLVSpellCheckerCompleterTextEdit(parent);
        textEdit->setCompleter(new PLVCompleter(tableName, tableId, title, column, textEdit));
        // Lets an open editor renew its highlighting when the main window asks for it. Qt drops
        // the connection when the editor is deleted.
        if (g_mainWindow)
            connect(g_mainWindow, &PLVMainWindow::rehighlightAllSpellCheckerWidgets, textEdit,
                    &PLVSpellCheckerCompleterTextEdit::slot_rehighlight, Qt::UniqueConnection);
        return textEdit;
    }
    default:
        // Photo counts and highlighted (check box) cells are not edited in place.
        return nullptr;
    }
    // QLineEdit reports editingFinished on Return and on loss of focus. The slot finds the editor
    // through sender(), so one slot serves all editors made here.
    connect(qobject_cast<QLineEdit*>(editor), &QLineEdit::editingFinished, this,
            &PLVItemDelegate::slotCommitAndCloseEditor);
    return editor;
}

void PLVItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const int type = typeFor(index);
    const QString text = index.data(Qt::EditRole).toString();
    switch (type) {
    case LineEditor:
    case CompleterEditor:
    case CompanyFieldEditor:
    case VelbrinFieldEditor:
        // The casts are not checked: the editor must be the one createEditor made for this type,
        // so a column's type must not change while one of its cells is being edited.
        qobject_cast<QLineEdit*>(editor)->setText(text);
        return;
    case SpellCheckEditor:
        qobject_cast<PLVCompleterTextEdit*>(editor)->setPlainText(text);
        return;
    case DateEditor:
    case VelbrinDateEditor:
        // An empty or unreadable cell leaves the editor empty.
        qobject_cast<PLVDateEdit*>(editor)->setDate(dateOfText(text));
        return;
    default:
        QStyledItemDelegate::setEditorData(editor, index);
    }
}

void PLVItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                   const QModelIndex& index) const
{
    const int type = typeFor(index);
    // Must be read before setData below; afterwards old and new text would be the same and no
    // change would be noticed.
    const QString oldText = model->data(index, Qt::EditRole).toString();
    switch (type) {
    case LineEditor:
    case CompleterEditor: {
        auto* lineEdit = qobject_cast<QLineEdit*>(editor);
        const QString text = lineEdit->text();
        if (text != oldText)
            g_projectModified = true;
        // Written even when the text is unchanged; only the project flag depends on the
        // comparison.
        model->setData(index, text, Qt::EditRole);
        if (type == CompleterEditor) {
            if (PLVCompleter* completer = qobject_cast<PLVCompleterLineEdit*>(editor)->completer())
                completer->appendEntry(text);
        }
        return;
    }
    case SpellCheckEditor: {
        auto* textEdit = qobject_cast<PLVCompleterTextEdit*>(editor);
        const QString text = textEdit->toPlainText();
        if (text != oldText)
            g_projectModified = true;
        model->setData(index, text, Qt::EditRole);
        if (PLVCompleter* completer = textEdit->completer())
            completer->appendEntry(text);
        return;
    }
    case DateEditor:
    case VelbrinDateEditor: {
        const QDate oldDate = dateOfText(oldText);
        const QDate newDate = qobject_cast<PLVDateEdit*>(editor)->date();
        // Dates are compared, not texts, so the same day in another notation is no change. Two
        // null dates are equal as well.
        if (newDate != oldDate) {
            g_projectModified = true;
            if (type == VelbrinDateEditor)
                markRow(model, index, QStringLiteral("velbrin_data_modified"));
        }
        model->setData(index, newDate, Qt::EditRole);
        return;
    }
    case CompanyFieldEditor: {
        const QString text = qobject_cast<QLineEdit*>(editor)->text();
        // A company edit sets the project's own companyDataModified and leaves g_projectModified
        // alone.
        if (text != oldText) {
            PLVSqlTableModel* projectModel = projectTableModel(model);
            if (auto* project = qobject_cast<PLVProject*>(projectModel->project()))
                project->companyDataModified = true;
            // In a sorted list the edited row has another number in the company model.
            if (qobject_cast<QSortFilterProxyModel*>(model))
                projectModel->setValue(sourceRow(index), QStringLiteral("modified"), 1,
                                       Qt::EditRole);
        }
        // Comes after the marking above: a proxy that sorts again on the new text may move the
        // row, and sourceRow(index) could then name a different one.
        model->setData(index, text, Qt::EditRole);
        return;
    }
    case VelbrinFieldEditor: {
        if (qobject_cast<QLineEdit*>(editor)->text() != oldText) {
            markRow(model, index, QStringLiteral("velbrin_data_modified"));
            // A changed photo caption is a change of the project that must be saved.
            g_projectModified = true;
        }
        // The base class writes the editor's user property, which for a QLineEdit is its text.
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    default:
        QStyledItemDelegate::setModelData(editor, model, index);
    }
}

void PLVItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    const int type = typeFor(index);
    if (type == PhotoCountCell) {
        paintPhotoCount(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt(option);
    // Filled before the base class paints, so that the cell's content lies on top of the colour.
    if (type == HighlightedCell)
        painter->fillRect(opt.rect, opt.palette.brush(QPalette::Current, QPalette::Midlight));
    // A text alignment that the model supplies still wins (initStyleOption applies it).
    opt.displayAlignment = Qt::AlignLeft | Qt::AlignTop;
    QStyledItemDelegate::paint(painter, opt, index);
}

void PLVItemDelegate::paintPhotoCount(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    const PLVSqlTableModel* projectModel = projectTableModel(index.model());
    // The count is read from the source model, hence the mapped row. A null or non-numeric
    // image_cnt converts to 0 and is painted like a row without photos.
    const int row = sourceRow(index);
    if (projectModel && row >= 0
        && projectModel->value(row, QStringLiteral("image_cnt"), Qt::EditRole).toInt() == 0) {
        // Only background, selection and focus: no number, no camera. The icon goes too: a
        // selected or disabled icon drawn at no size is made from an empty picture.
        QStyleOptionViewItem opt(option);
        // The style is called directly further down because QStyledItemDelegate::paint would run
        // initStyleOption again on its own copy and bring back the text and icon cleared here.
        initStyleOption(&opt, index);
        opt.text.clear();
        opt.icon = QIcon();
        opt.features &= ~QStyleOptionViewItem::HasDecoration;
        opt.decorationSize = QSize(0, 0);
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        return;
    }
    // A row with photos, say 3, shows the model's text at the top centre with the icon to its
    // right, an icon being at most 12 by 12.
    QStyleOptionViewItem opt(option);
    opt.displayAlignment = Qt::AlignHCenter | Qt::AlignTop;
    opt.decorationAlignment = Qt::AlignHCenter | Qt::AlignTop;
    opt.decorationPosition = QStyleOptionViewItem::Right;
    opt.decorationSize = QSize(12, 12);
    QStyledItemDelegate::paint(painter, opt, index);
}

bool PLVItemDelegate::eventFilter(QObject* editor, QEvent* event)
{
    // While the suggestion hint of a completing field has the focus, the field must be neither
    // committed nor closed.
    auto* completerEdit = qobject_cast<PLVCompleterLineEdit*>(editor);
    // False passes the event on to the field but skips the base filter, which answers Tab, Return,
    // Escape and loss of focus by committing or closing. Paint events take the normal way.
    if (completerEdit && completerEdit->isHintBoxOpen() && event->type() != QEvent::Paint)
        return false;
    return QStyledItemDelegate::eventFilter(editor, event);
}

void PLVItemDelegate::slotCommitAndCloseEditor()
{
    // Works only when called by an editor's signal. In a direct call sender() is null, both casts
    // give null and the slot returns without effect.
    auto* editor = qobject_cast<QWidget*>(sender());
    auto* dateEdit = qobject_cast<PLVDateEdit*>(editor);
    // The focus went to the calendar: the edit goes on.
    if (dateEdit && dateEdit->isCalendarVisible())
        return;
    if (!dateEdit && !qobject_cast<QLineEdit*>(editor))
        return;
    // The commit must come first, since closeEditor makes the view give up the editor. NoHint
    // means that no neighbouring cell is opened for editing.
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}
