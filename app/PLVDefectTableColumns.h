#pragma once

#include <QList>

class PLVMainWindow;

// The columns of the main window's defect table: which fields each format shows, their default
// widths, the compact widths scaled to the window, and storing the widths without letting them
// creep. Works on the window's table members; owned by the window. GUI thread only.
class PLVDefectTableColumns
{
public:
    explicit PLVDefectTableColumns(PLVMainWindow* window);

    // Widths scaled so that the non-zero ones fill available pixels; the last one becomes 1
    // (the last section stretches), hidden columns keep 0.
    static QList<int> scaledWidths(const QList<int>& widths, int available);

    void showColumnsOfFormat();
    void setDefaultWidths();
    void scaleWidths();
    void saveWidths();

private:
    PLVMainWindow* w;
};
