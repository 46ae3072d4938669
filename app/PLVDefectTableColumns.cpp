#include "PLVDefectTableColumns.h"

#include "PLVHelper.h"
#include "PLVMainWindow.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVTableView.h"

#include <QSettings>
#include <QStringList>

namespace {

struct Width
{
    const char* field;
    PLVTableView::ColumnWidthMode compactMode;
    int compact;
    int detailed;
};

// The default widths, in pixels but for the compact format's percent columns; -1: no width in
// the compact format. Fixed widths grow to what the column needs in the table's fonts.
const Width DefaultWidths[] = {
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

// Columns whose cells must show their whole content: the number and the dates.
QString sampleCellText(const QString& field)
{
    if (field == QLatin1String("number"))
        return QStringLiteral("0000");
    if (field == QLatin1String("creation_date") || field == QLatin1String("correction_date")
        || field == QLatin1String("deadline_1") || field == QLatin1String("deadline_2"))
        return PLVTableView::widestDateText();
    return QString();
}

} // namespace

PLVDefectTableColumns::PLVDefectTableColumns(PLVMainWindow* window) : w(window)
{
}

int PLVDefectTableColumns::neededWidth(const QString& field) const
{
    PLVSqlTableModel* model = w->m_project->defectModel();
    if (!model)
        return 0;
    return w->m_defectTable->neededColumnWidth(model->fieldIndex(field), sampleCellText(field));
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

void PLVDefectTableColumns::applyWidths()
{
    PLVTableView* table = w->m_defectTable;
    // Description and company keep their shares of the compact table whatever changes its width.
    table->setKeepPercentShares(true);
    if (!table->hasStoredColumnWidths())
        setDefaultWidths();
    else if (w->m_defectTableFormat == PLVMainWindow::DefectTableCompact)
        scaleWidths();
    else
        restoreWidths();
}

void PLVDefectTableColumns::setDefaultWidths()
{
    PLVTableView* table = w->m_defectTable;
    const bool detailed = w->m_defectTableFormat == PLVMainWindow::DefectTableDetailed;
    table->clearColumnWidthModes();
    for (const Width& width : DefaultWidths) {
        const QString field = QLatin1String(width.field);
        if (detailed)
            table->setColumnWidthMode(field, PLVTableView::FixedWidth,
                                      qMax(width.detailed, neededWidth(field)));
        else if (width.compactMode == PLVTableView::PercentWidth)
            table->setColumnWidthMode(field, PLVTableView::PercentWidth, width.compact);
        else if (width.compact >= 0)
            table->setColumnWidthMode(field, PLVTableView::FixedWidth,
                                      qMax(width.compact, neededWidth(field)));
    }
    table->fitColumnsPending = true;
    table->viewport()->update();
}

// The compact format fitted to the table: each column keeps its stored width (at least what it
// needs), description and company share the rest in their stored proportion. The last column
// stretches over what is left; its stored width is that stretch and tells nothing, so it gets
// its default width.
void PLVDefectTableColumns::scaleWidths()
{
    PLVTableView* table = w->m_defectTable;
    PLVSqlTableModel* model = w->m_project->defectModel();
    const QString key = table->columnWidthsKey();
    if (!model || key.isEmpty())
        return;
    if (!table->hasStoredColumnWidths()) {
        table->applyColumnWidths();
        return;
    }
    const QList<int> stored = PLVHelper::toIntList(QSettings().value(key).toStringList());
    const int description = stored.value(model->fieldIndex(QStringLiteral("description")));
    const int company = stored.value(model->fieldIndex(QStringLiteral("company_id")));
    // Whole percents: a proportion the user set by hand comes back within a pixel or two.
    const int descriptionShare =
        description > 0 && company > 0
            ? qBound(1, qRound(100.0 * description / (description + company)), 99)
            : 65;
    const int last = model->fieldIndex(QStringLiteral("status_id"));

    table->clearColumnWidthModes();
    for (const Width& width : DefaultWidths) {
        const QString field = QLatin1String(width.field);
        const int column = model->fieldIndex(field);
        if (width.compact < 0 || column < 0)
            continue;
        if (field == QLatin1String("description")) {
            table->setColumnWidthMode(field, PLVTableView::PercentWidth, descriptionShare);
        } else if (field == QLatin1String("company_id")) {
            table->setColumnWidthMode(field, PLVTableView::PercentWidth, 100 - descriptionShare);
        } else {
            const int given = column != last && stored.value(column) > 0 ? stored.value(column)
                                                                         : width.compact;
            table->setColumnWidthMode(field, PLVTableView::FixedWidth,
                                      qMax(given, neededWidth(field)));
        }
    }
    // Before the first paint the table has no final width yet; the paint fits it.
    if (table->paintedOnce())
        table->fitColumns();
    else
        table->fitColumnsPending = true;
    table->viewport()->update();
}

// The detailed widths as stored, but never less than a column needs in the language and fonts
// of this run: widths stored in German would cut longer English or Spanish headers, and a
// number or a date is never cut.
void PLVDefectTableColumns::restoreWidths()
{
    PLVTableView* table = w->m_defectTable;
    PLVSqlTableModel* model = w->m_project->defectModel();
    table->clearColumnWidthModes();
    table->restoreColumnWidths();
    if (!model)
        return;
    for (const Width& width : DefaultWidths) {
        const QString field = QLatin1String(width.field);
        const int column = model->fieldIndex(field);
        if (column < 0 || table->isColumnHidden(column))
            continue;
        table->setColumnWidth(column, qMax(table->columnWidth(column), neededWidth(field)));
    }
}

// The compact widths are fitted to the table at every open and every change of its width.
// Stored back as fitted they would creep by the rounding at every open and save, so stored
// widths stay as they are until the user changes a column.
void PLVDefectTableColumns::saveWidths()
{
    PLVTableView* table = w->m_defectTable;
    // Before the table's first paint the default widths are not laid out yet (a project opened
    // at start replaces the new one before the window shows): storing them then would keep
    // equal widths for good.
    if (table->fitColumnsPending)
        return;
    if (w->m_defectTableFormat == PLVMainWindow::DefectTableCompact
        && table->hasStoredColumnWidths() && !table->columnsResizedSinceFit())
        return;
    table->saveColumnWidths();
}
