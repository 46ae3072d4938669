/*
 * Answers the small-icon metric with a fixed 22 and forwards other metrics to QProxyStyle.
 */
#include "MyProxyStyle.h"

int MyProxyStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const
{
    if (metric == QStyle::PM_SmallIconSize)
        return 22;
    return QProxyStyle::pixelMetric(metric, option, widget);
}
