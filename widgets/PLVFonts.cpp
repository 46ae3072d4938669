#include "PLVFonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>

namespace {

// Where Debian's fonts-wine installs its fonts.
const char* const WineFontFolder = "/usr/share/wine/fonts";

struct BundledFont
{
    const char* family;
    const char* fileName;
};

const BundledFont BundledFonts[] = {
    {"Wingdings", "wingding.ttf"},
    {"Webdings", "webdings.ttf"},
    {"Symbol", "symbol.ttf"},
};

// Families that fontconfig replaces by a font with the same character widths.
const QHash<QString, QString>& metricTwins()
{
    static const QHash<QString, QString> twins = {
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
    };
    return twins;
}

// Families that Debian does not ship at all, drawn in a font of the same character set.
const QHash<QString, QString>& standIns()
{
    static const QHash<QString, QString> fonts = {
        {QStringLiteral("Lucida Sans Unicode"), QStringLiteral("DejaVu Sans")},
    };
    return fonts;
}

} // namespace

int PLVFonts::registerApplicationFonts()
{
    static bool registered = false;
    if (registered)
        return 0;
    registered = true;

    const QStringList families = QFontDatabase().families();
    for (auto it = standIns().cbegin(); it != standIns().cend(); ++it) {
        if (!families.contains(it.key()))
            QFont::insertSubstitution(it.key(), it.value());
    }
    const QDir folder(QString::fromLatin1(WineFontFolder));
    int added = 0;
    for (const BundledFont& font : BundledFonts) {
        if (families.contains(QLatin1String(font.family)))
            continue;
        const QString path = folder.filePath(QLatin1String(font.fileName));
        if (QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0)
            ++added;
    }
    return added;
}

bool PLVFonts::isFamilyAvailable(const QString& family)
{
    if (QFontDatabase().families().contains(family))
        return true;
    const QString standIn = standIns().value(family);
    if (!standIn.isEmpty() && QFontDatabase().families().contains(standIn))
        return true;
    const QString twin = metricTwins().value(family);
    return !twin.isEmpty() && QFontInfo(QFont(family)).family() == twin;
}

QStringList PLVFonts::missingFamilies(const QStringList& families)
{
    QStringList missing;
    for (const QString& family : families) {
        if (!isFamilyAvailable(family))
            missing << family;
    }
    return missing;
}
