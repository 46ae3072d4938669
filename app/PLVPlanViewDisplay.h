#pragma once

#include <QModelIndex>
#include <QPixmap>

class PLVMainWindow;
class PLVSqlTableModel;

// The plan view of the main window: shows the plan of the current defect with every marker
// and marker text of that plan, the hint over the view for a defect without plan, and the
// whole-plan and zoom-help buttons. Works on the main window's plan members (scene, hint,
// current plan); owned by the window. GUI thread only.
class PLVPlanViewDisplay
{
public:
    explicit PLVPlanViewDisplay(PLVMainWindow* window);

    // The new current row of the defect table; nothing for an invalid index.
    void currentRowChanged(const QModelIndex& current);
    // The same without touching the copy button; the hint takes the whole view.
    void showPlanOfDefect(int row);
    int showPlan(int planId, PLVSqlTableModel* defectModel, int row);
    // No defect left: hint shown, whole-plan button disabled.
    void showEmptyTable();
    // The project came back from a save, which changes nothing in a plan picture: the picture
    // of planId shown before it is taken by the next showing of that plan instead of being
    // decoded anew; the markers and texts are read from the new models all the same. The
    // offer ends with the first plan or empty view shown, or once the event loop has run the
    // showings queued so far (the re-attached table's), so that no later change of the plan
    // meets an old picture.
    void offerPictureAfterSave(const QPixmap& picture, int planId);
    void fitNoPlanHint();
    void showWholePlan();
    void showZoomHelp();

    // Holds back the row changes of a command that moves the current row several times (a
    // submission restores the old row before the command focuses the new one); when the last
    // batch ends, the plan of the row then current is shown once. AfterPaint shows it only
    // once the event loop runs again, after the table has been painted (a freshly opened
    // project shows its table at once, the plan follows).
    class Batch
    {
    public:
        enum When { AtEnd, AfterPaint };
        explicit Batch(PLVPlanViewDisplay* display, When when = AtEnd);
        ~Batch();

    private:
        PLVPlanViewDisplay* m_display;
        When m_when;
        Q_DISABLE_COPY(Batch)
    };

    // While it lives, a row change that lands on the defect already shown keeps the scene: a
    // re-sort only moves rows, the plan and its markers stay as they are.
    class SameDefectKeepsPlan
    {
    public:
        explicit SameDefectKeepsPlan(PLVPlanViewDisplay* display);
        ~SameDefectKeepsPlan();

    private:
        PLVPlanViewDisplay* m_display;
        Q_DISABLE_COPY(SameDefectKeepsPlan)
    };

private:
    PLVSqlTableModel* defectModel() const;
    void showCurrentRow(bool keepSameDefect);
    void showRow(int row, bool fullSizeHint);
    void showNoPlanHint(bool fullSize);
    void updateCopyButton();
    // The offered picture when it is that of planId; the offer ends either way.
    QPixmap takeOfferedPicture(int planId);

    PLVMainWindow* m_window;
    int m_batchDepth = 0;
    bool m_rowChangedInBatch = false;
    bool m_keepSameDefect = false;
    // The defect whose plan the scene shows; -1 when none.
    int m_shownDefectId = -1;
    // The plan picture offered after a save and its plan id (-1 when none is offered).
    QPixmap m_offeredPicture;
    int m_offeredPlanId = -1;
};
