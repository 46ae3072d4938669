#pragma once

#include <QHeaderView>

// The horizontal header of the photo, plan and status lists: sortable, clickable, flat on
// Windows 10, and with a flag that tells whether a column resize comes from the user's mouse.
class PLVHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    PLVHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);

    // The style sheet that gives a header a light grey line under it on Windows 10; empty
    // elsewhere, where the header keeps its native look.
    static QString flatStyleSheet();
    // The width a section of a horizontal header needs to show text in full in the header's
    // font, as its style lays the section out; where the header shows sort indicators, beside
    // one, so that a column keeps its width whichever column the list is sorted by.
    static int neededSectionWidth(const QHeaderView* header, const QString& text);

    // True between a mouse press on the header and the next release.
    bool mousePressed = false;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
