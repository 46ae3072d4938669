#pragma once

#include <QString>

class PLVMainWindow;

// The columns of the main window's defect table: which fields each format shows and their
// widths (the defaults, the stored widths, the compact format fitted to the table), stored
// without letting them creep. Works on the window's table members; owned by the window. GUI
// thread only.
class PLVDefectTableColumns
{
public:
    explicit PLVDefectTableColumns(PLVMainWindow* window);

    void showColumnsOfFormat();
    // The widths of the current format: the defaults when none are stored, else the stored
    // ones (the compact format fitted to the table).
    void applyWidths();
    void setDefaultWidths();
    void scaleWidths();
    void saveWidths();

private:
    // What the column of the field needs in the table's fonts for its header and, for the
    // number and the dates, for a four-digit number or a date in the language's format.
    int neededWidth(const QString& field) const;
    void restoreWidths();

    PLVMainWindow* w;
};
