#pragma once

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QModelIndex>

class PLVMainWindow;
class PLVSqlTableModel;

// The commands of the main window's defect table: the switch between the compact and the
// detailed format, adding and copying a defect, the window's reaction to a deletion, opening
// the defect editor, and the selected defect kept over a re-sort. Works on the main window's
// table members; owned by the window. Texts belong to the main window's translation context.
// GUI thread only.
class PLVDefectTableCommands
{
    Q_DECLARE_TR_FUNCTIONS(PLVMainWindow)
public:
    explicit PLVDefectTableCommands(PLVMainWindow* window);

    void switchFormat();
    void addDefect();
    void copyDefect();
    void defectDeleted();
    void openDefectEditor(const QModelIndex& index);
    void saveSelectionBeforeSorting();
    void restoreSelectionAfterSorting();
    // Before sorting is turned on for a newly attached model: an order the user can see.
    void showDefaultSortIndicator();
    // After a project was attached: the copy button only with rows, nothing to fit without.
    void projectOpened();

private:
    PLVSqlTableModel* defectModel() const;
    // Submits the appended row, finds it again by its id, focuses it and opens the editor.
    // On a failed submission the error is shown and the row dropped.
    void finishNewDefect(PLVSqlTableModel* model, int row, bool wasModified,
                         const char* function);
    // Makes the row of that defect current and selected and centres it; false when no row
    // holds the id.
    bool focusDefect(int defectId);
    void scrollToRow(int row, QAbstractItemView::ScrollHint hint);

    PLVMainWindow* m_window;
};
