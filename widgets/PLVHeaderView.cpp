#include "PLVHeaderView.h"

#include <QOperatingSystemVersion>
#include <QStyle>
#include <QStyleOptionHeader>

PLVHeaderView::PLVHeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
{
    setSortIndicatorShown(true);
    setSectionsClickable(true);
    const QString styleSheet = flatStyleSheet();
    if (!styleSheet.isEmpty())
        setStyleSheet(styleSheet);
}

QString PLVHeaderView::flatStyleSheet()
{
    const QOperatingSystemVersion os = QOperatingSystemVersion::current();
    if (os.type() != QOperatingSystemVersion::Windows || os.majorVersion() != 10)
        return QString();
    return QStringLiteral(
        "border: 1px solid lightgrey;border-left: 0px;border-right: 0px;border-top: 0px;");
}

int PLVHeaderView::neededSectionWidth(const QHeaderView* header, const QString& text)
{
    // The style gives the label what the section leaves beside its margins and the indicator;
    // laid out in a wide section, the difference is what the text needs besides itself.
    const int wide = 1000;
    QStyleOptionHeader option;
    option.initFrom(header);
    option.state |= QStyle::State_Horizontal;
    option.orientation = Qt::Horizontal;
    option.text = text;
    option.rect = QRect(0, 0, wide, qMax(header->height(), header->sizeHint().height()));
    if (header->isSortIndicatorShown())
        option.sortIndicator = QStyleOptionHeader::SortDown;
    const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
    // Two pixels more for rounding.
    return header->fontMetrics().horizontalAdvance(text) + wide - label.width() + 2;
}

void PLVHeaderView::mousePressEvent(QMouseEvent* event)
{
    QHeaderView::mousePressEvent(event);
    mousePressed = true;
}

void PLVHeaderView::mouseReleaseEvent(QMouseEvent* event)
{
    QHeaderView::mouseReleaseEvent(event);
    mousePressed = false;
}
