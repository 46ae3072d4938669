#pragma once

#include <QFont>
#include <QObject>

// The fixed layout defaults of printed defect lists (page margins in millimetres, six fonts)
// and the size limits of stored photos and plans. One instance per run, made on first use and
// owned by the application object; its values never change. GUI thread only.
class PLVConfig : public QObject
{
    Q_OBJECT
public:
    static PLVConfig* instance();
    ~PLVConfig() override;

    int marginLeft = 0;
    int marginRight = 0;
    int marginTop = 0;
    int marginBottom = 0;
    QFont headerFont;
    QFont titleFont;
    QFont textFont;
    QFont textBoldFont;
    QFont smallFont;
    QFont tinyFont;

    // Largest side in pixels of a stored photo or logo, and of a stored plan picture (also the
    // scale of the PDF conversion's second run), when the settings hold none.
    static const int defaultImageSize = 1000;
    static const int defaultPlanSize = 5000;

    // The settings "Foto/Imagesize" and "Plans/Plansize" (int, pixels).
    static const char* const ImageSizeKey;
    static const char* const PlanSizeKey;
    static int imageSize();
    static void setImageSize(int pixels);
    static int planSize();
    static void setPlanSize(int pixels);

private:
    PLVConfig();
};
