#include "PLVDefectTableColumns.h"

#include "PLVHelper.h"
#include "PLVMainWindow.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTableView.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSettings>

PLVDefectTableColumns::PLVDefectTableColumns(PLVMainWindow* window) : w(window)
{
}

QList<int> PLVDefectTableColumns::scaledWidths(const QList<int>& widths, int available)
{
    int total = 0;
    for (int width : widths)
        total += width;
    if (total == 0)
        return widths;
    const double factor = static_cast<double>(available) / total;
    QList<int> scaled;
    int last = -1;
    for (int i = 0; i < widths.size(); ++i) {
        scaled.append(widths.at(i) == 0 ? 0 : static_cast<int>(widths.at(i) * factor + 0.5));
        if (widths.at(i) != 0)
            last = i;
    }
    if (last >= 0)
        scaled[last] = 1;
    return scaled;
}

void PLVDefectTableColumns::scaleWidths()
{
    const QString key = w->m_defectTable->columnWidthsKey();
    if (key.isEmpty())
        return;
    const QSettings settings;
    if (!settings.contains(key)) {
        w->m_defectTable->applyColumnWidths();
        return;
    }
    const QList<int> widths = PLVHelper::toIntList(settings.value(key).toStringList());
    int rowHeader = 0;
    if (PLVSqlTableModel* model = w->m_project->defectModel()) {
        model->fetchAll();
        if (model->rowCount() > 0)
            rowHeader = w->m_defectTable->verticalHeader()->width();
    }
    const int available = w->width() - 26 - w->m_defectTable->verticalScrollBar()->width()
                          - w->ui.gvPlan->width() - rowHeader;
    int total = 0;
    for (int width : widths)
        total += width;
    if (total == 0)
        return;
    w->m_scaledDefectWidths = scaledWidths(widths, available);
    w->m_defectTable->setColumnWidths(w->m_scaledDefectWidths);
    w->m_defectTable->applyColumnWidths();
}

void PLVDefectTableColumns::showColumnsOfFormat()
{
    PLVSqlTableModel* model = w->m_project->defectModel();
    if (!model)
        return;
    const QStringList compact = {"description", "company_id", "number", "roomname",
                                 "priority", "correction_date", "status_id"};
    const QStringList detailed = {"number", "description", "company_id", "type", "user_id",
                                  "creation_date", "roomname", "roombook_number",
                                  "plan_info_id", "image_cnt", "correction_instruction",
                                  "priority", "correction_date", "deadline_1", "deadline_2",
                                  "status_id"};
    w->m_defectTable->hideAllColumns();
    for (const QString& field : w->m_defectTableFormat == PLVMainWindow::DefectTableDetailed ? detailed : compact)
        w->m_defectTable->setFieldHidden(field, false);
}

void PLVDefectTableColumns::setDefaultWidths()
{
    using Mode = PLVTableView::ColumnWidthMode;
    struct Width
    {
        const char* field;
        Mode compactMode;
        int compact;
        int detailed;
    };
    // Detailed widths are fixed pixels; -1: no width in the compact format.
    const Width widths[] = {
        {"number", PLVTableView::FixedWidth, 40, 40},
        {"description", PLVTableView::PercentWidth, 65, 120},
        {"company_id", PLVTableView::PercentWidth, 35, 100},
        {"type", PLVTableView::FixedWidth, -1, 60},
        {"user_id", PLVTableView::FixedWidth, -1, 75},
        {"creation_date", PLVTableView::FixedWidth, -1, 75},
        {"roomname", PLVTableView::FixedWidth, 50, 50},
        {"roombook_number", PLVTableView::FixedWidth, -1, 90},
        {"plan_info_id", PLVTableView::FixedWidth, -1, 70},
        {"image_cnt", PLVTableView::FixedWidth, -1, 40},
        {"correction_instruction", PLVTableView::FixedWidth, -1, 140},
        {"priority", PLVTableView::FixedWidth, 75, 80},
        {"correction_date", PLVTableView::FixedWidth, 70, 80},
        {"deadline_1", PLVTableView::FixedWidth, -1, 80},
        {"deadline_2", PLVTableView::FixedWidth, -1, 80},
        {"status_id", PLVTableView::FixedWidth, 80, 100},
        {"reduction", PLVTableView::FixedWidth, -1, 80}};
    const bool detailed = w->m_defectTableFormat == PLVMainWindow::DefectTableDetailed;
    for (const Width& width : widths) {
        if (detailed)
            w->m_defectTable->setColumnWidthMode(width.field, PLVTableView::FixedWidth,
                                              width.detailed);
        else if (width.compact >= 0)
            w->m_defectTable->setColumnWidthMode(width.field, static_cast<Mode>(width.compactMode),
                                              width.compact);
    }
    w->m_defectTable->fitColumnsPending = true;
}

// The compact widths are scaled to the window at every open. Stored back as scaled they would
// creep by the rounding at every open and save, so the stored widths stay as they are until the
// user changes a column (the last one stretches and tells nothing).
void PLVDefectTableColumns::saveWidths()
{
    // Before the table's first paint the default widths are not laid out yet (a project opened
    // at start replaces the new one before the window shows): storing them then would keep
    // equal widths for good.
    if (w->m_defectTable->fitColumnsPending)
        return;
    const QList<int>& scaled = w->m_scaledDefectWidths;
    int last = scaled.size() - 1;
    while (last >= 0 && scaled.at(last) == 0)
        --last;
    bool unchanged = w->m_defectTableFormat == PLVMainWindow::DefectTableCompact && last >= 0;
    for (int column = 0; unchanged && column < last; ++column)
        unchanged = w->m_defectTable->columnWidth(column) == scaled.at(column);
    if (!unchanged)
        w->m_defectTable->saveColumnWidths();
}
