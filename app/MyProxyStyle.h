#pragma once

#include <QProxyStyle>

// The application style: the platform's default style with small icons (menus, views) of 22
// pixels.
class MyProxyStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};
