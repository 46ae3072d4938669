#include "PLVHeaderView.h"

#include <QOperatingSystemVersion>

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
