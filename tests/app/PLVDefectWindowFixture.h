#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class QLabel;
class QTimer;
class PLVMainWindow;
class PLVPlanGraphicsView;
class PLVProject;
class PLVSqlTableModel;
class PLVTableView;

// The real main window, shown at a fixed size, on a new project whose plans, defects, markers
// and marker texts are made through the project's own functions. Settings are cleared first.
class PLVDefectWindowFixture
{
public:
    PLVDefectWindowFixture();
    ~PLVDefectWindowFixture();

    PLVMainWindow* window() const { return m_window.get(); }
    PLVProject* project() const;
    PLVSqlTableModel* defects() const;
    PLVTableView* table() const;
    PLVPlanGraphicsView* planView() const;
    QLabel* noPlanHint() const;

    // A plan picture of that size with its plan_info row; the plan_info id, or -1. *planId
    // receives the id of the picture's plan row.
    int addPlan(const QSize& size, int* planId);
    // A submitted defect with that description; on a plan (planInfoId > 0) it also gets a
    // marker and a marker text there. Its id, or -1.
    int addDefect(const QString& description, int planInfoId = 0, int planId = 0);
    // The row of the defect in the table's model, -1 when none.
    int rowOf(int defectId) const;
    // Makes the defect's row the current, selected one as a click would.
    void selectDefect(int defectId);
    // Marker rows of the defect on any plan.
    int markerCount(int defectId) const;
    // The defect editor is cancelled whenever it opens; the ids of the defects it was opened on
    // (the current row's defect at that moment), oldest first.
    const QList<int>& editedDefects() const { return m_editedDefects; }

private:
    void cancelDefectEditor();

    QTimer* m_editorCloser = nullptr;
    QList<int> m_editedDefects;
    QTemporaryDir m_dir;
    std::unique_ptr<PLVMainWindow> m_window;
    int m_pictures = 0;
};
