/*
 * Keeps the print layout defaults in one shared object and reads and writes the picture size
 * limits directly in the settings. The size functions are static and work without the instance.
 */
#include "PLVConfig.h"

#include <QCoreApplication>
#include <QSettings>

const char* const PLVConfig::ImageSizeKey = "Foto/Imagesize";
const char* const PLVConfig::PlanSizeKey = "Plans/Plansize";

namespace {
PLVConfig* s_instance = nullptr;
}

PLVConfig::PLVConfig()
    : QObject(nullptr)
{
}

PLVConfig::~PLVConfig()
{
    // The application object deletes its child at the end; without this reset, instance() would
    // hand out a dangling pointer afterwards.
    if (s_instance == this)
        s_instance = nullptr;
}

PLVConfig* PLVConfig::instance()
{
    if (s_instance)
        return s_instance;
    auto* config = new PLVConfig;
    config->setParent(QCoreApplication::instance());
    // The description texts are applied exactly as written, blanks after commas included.
    config->headerFont.fromString(QStringLiteral("Arial, 10,-1,5,75,0,0,0,0,0"));
    config->titleFont.fromString(QStringLiteral("Arial,17,-1,5,75,0,0,0,0,0"));
    config->textFont.fromString(QStringLiteral("Arial,9,-1,5,50,0,0,0,0,0"));
    // Copied once textFont is complete, so the two differ in weight only.
    config->textBoldFont = config->textFont;
    config->textBoldFont.setWeight(75);
    config->smallFont.fromString(QStringLiteral("Arial, 7,-1,5,50,0,0,0,0,0"));
    config->tinyFont.fromString(QStringLiteral("Arial, 5,-1,5,50,0,0,0,0,0"));
    config->marginLeft = 15;
    config->marginRight = 15;
    config->marginTop = 10;
    config->marginBottom = 10;
    // Published last, when all fonts and margins are set.
    s_instance = config;
    return config;
}

int PLVConfig::imageSize()
{
    // Read on each call, so a changed setting counts at once.
    return QSettings().value(QLatin1String(ImageSizeKey), defaultImageSize).toInt();
}

void PLVConfig::setImageSize(int pixels)
{
    QSettings().setValue(QLatin1String(ImageSizeKey), pixels);
}

int PLVConfig::planSize()
{
    return QSettings().value(QLatin1String(PlanSizeKey), defaultPlanSize).toInt();
}

void PLVConfig::setPlanSize(int pixels)
{
    QSettings().setValue(QLatin1String(PlanSizeKey), pixels);
}
