#pragma once

#include <QAbstractItemDelegate>
#include <QAbstractItemView>

// An item view (View: QTableView, QListView, ...) whose open cell edit its owner can end as
// leaving the cell does. Qt closes an editor without committing it when the dialog closes, a
// button that keeps the focus in the editor is pressed, the rows are sorted or the model
// changes: a dialog that stores the view's edits on such a way out commits the editor first.
// GUI thread only.
template <class View>
class PLVEditingView : public View
{
public:
    using View::View;

    // The editor's value goes to the model and the editor closes. False when no editor was
    // open.
    bool commitOpenEditor()
    {
        if (this->state() != QAbstractItemView::EditingState)
            return false;
        QWidget* editor = this->indexWidget(this->currentIndex());
        if (!editor)
            return false;
        this->commitData(editor);
        this->closeEditor(editor, QAbstractItemDelegate::NoHint);
        return true;
    }
};
