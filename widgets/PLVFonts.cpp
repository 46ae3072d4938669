#include "PLVFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QMessageBox>
#include <QRawFont>

namespace {

// Where Debian's fonts-wine installs its fonts.
const char* const WineFontFolder = "/usr/share/wine/fonts";

struct BundledFont
{
    // Must equal the name in the font database, because registration compares it with the
    // installed families.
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

// Wingdings characters the program draws and their DejaVu Sans equivalents.
struct StandIn
{
    // The plain code, not the private-use form; wingdingsStandIn() converts its argument to this
    // form before searching.
    uint wingdings;
    // A Unicode code point; 0 cannot be used, as it means "no entry" to the callers.
    uint standIn;
};

// A row added here also raises the demand in isWingdingsComplete(): a Wingdings that lacks this
// one character is then passed over for the other rows too.
const StandIn StandIns[] = {
    {0x45, 0x261C}, {0x46, 0x261E}, {0x47, 0x261D}, {0x48, 0x261F}, // pointing hands
    {0x4A, 0x263A}, {0x4C, 0x2639}, {0x50, 0x2690}, {0x7A, 0x2318}, // faces, flag, command key
    {0x81, 0x2460}, {0x82, 0x2461}, {0x83, 0x2462}, {0x84, 0x2463}, {0x85, 0x2464},
    {0x86, 0x2465}, {0x87, 0x2466}, {0x88, 0x2467}, {0x89, 0x2468}, {0x8A, 0x2469}, // ① to ⑩
    {0xB1, 0x2295}, // position indicator: a circle with a cross
    {0xB4, 0x003F}, // question mark in a diamond
    {0xFB, 0x2717}, {0xFC, 0x2713}, // ballot cross, tick
};

// Whether the font that Qt picks for family holds code (no fallback to other fonts).
bool fontHasCharacter(const QString& family, uint code)
{
    // QFont accepts absent families and resolves them to a replacement, so true does not prove
    // that family itself is installed.
    return QFontMetrics(QFont(family)).inFontUcs4(code);
}

// Families that Debian does not ship at all, drawn in a font of the same character set.
const QHash<QString, QString>& familyStandIns()
{
    static const QHash<QString, QString> fonts = {
        {QStringLiteral("Lucida Sans Unicode"), QStringLiteral("DejaVu Sans")},
    };
    return fonts;
}

} // namespace

const char* const PLVFonts::WingdingsFamily = "Wingdings";
const char* const PLVFonts::StandInFamily = "DejaVu Sans";

int PLVFonts::registerApplicationFonts()
{
    static bool registered = false;
    if (registered)
        return 0;
    // Set before the work, so a run that finds no font files is not repeated either.
    registered = true;

    // Taken before anything is added, so the decisions below depend only on what was there
    // beforehand.
    const QStringList families = QFontDatabase().families();
    for (auto it = familyStandIns().cbegin(); it != familyStandIns().cend(); ++it) {
        if (!families.contains(it.key()))
            QFont::insertSubstitution(it.key(), it.value());
    }
    const QDir folder(QString::fromLatin1(WineFontFolder));
    int added = 0;
    for (const BundledFont& font : BundledFonts) {
        if (families.contains(QLatin1String(font.family)))
            continue;
        const QString path = folder.filePath(QLatin1String(font.fileName));
        // addApplicationFont() returns -1 for a file it cannot load; such a file is just not
        // counted.
        if (QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0)
            ++added;
    }
    return added;
}

bool PLVFonts::isFamilyAvailable(const QString& family)
{
    if (QFontDatabase().families().contains(family))
        return true;
    // The substitution helps only if its target is installed, so that is checked as well.
    const QString standIn = familyStandIns().value(family);
    if (!standIn.isEmpty() && QFontDatabase().families().contains(standIn))
        return true;
    const QString twin = metricTwins().value(family);
    // QFontInfo names the font really chosen. Arial counts as available when this is Liberation
    // Sans, but not when it is DejaVu Sans.
    return !twin.isEmpty() && QFontInfo(QFont(family)).family() == twin;
}

uint PLVFonts::wingdingsStandIn(uint code)
{
    // 0xF0FC becomes 0xFC and finds the tick, 0x2713. Codes outside this range are looked up
    // unchanged.
    if (code >= 0xF020 && code <= 0xF0FF)
        code -= 0xF000;
    for (const StandIn& entry : StandIns) {
        if (entry.wingdings == code)
            return entry.standIn;
    }
    return 0;
}

bool PLVFonts::isWingdingsComplete()
{
    const QString family = QLatin1String(WingdingsFamily);
    if (!QFontDatabase().families().contains(family))
        return false;
    // The raw font is the one actually loaded; comparing its name rules out a replacement
    // answering for Wingdings.
    const QRawFont font = QRawFont::fromFont(QFont(family));
    if (font.familyName() != family)
        return false;
    for (const StandIn& entry : StandIns) {
        if (!font.supportsCharacter(entry.wingdings))
            return false;
    }
    return true;
}

PLVFonts::Glyph PLVFonts::glyph(const QString& family, uint code)
{
    // Other families get 0 and so keep their own font and code below.
    const uint standIn = family == QLatin1String(WingdingsFamily) ? wingdingsStandIn(code) : 0;
    if (standIn != 0 && !isWingdingsComplete())
        return {QLatin1String(StandInFamily), QString::fromUcs4(&standIn, 1)};
    // Also reached by Wingdings codes without a table row, even when the font is incomplete.
    return {family, QString::fromUcs4(&code, 1)};
}

bool PLVFonts::canDrawCharacters(const QString& family, const QVector<uint>& characters)
{
    const bool wingdings = family == QLatin1String(WingdingsFamily);
    // Worked out once before the loop, since it loads the font and walks the table.
    const bool complete = wingdings && isWingdingsComplete();
    const QString standInFamily = QLatin1String(StandInFamily);
    const bool standInPresent = QFontDatabase().families().contains(standInFamily);
    for (const uint code : characters) {
        if (wingdings) {
            const uint standIn = wingdingsStandIn(code);
            if (complete || standIn == 0) {
                if (fontHasCharacter(family, code))
                    continue;
                return false;
            }
            if (standInPresent && fontHasCharacter(standInFamily, standIn))
                continue;
            return false;
        }
        if (fontHasCharacter(family, code))
            continue;
        if (standInPresent && fontHasCharacter(standInFamily, code))
            continue;
        return false;
    }
    // An empty list of characters counts as drawable.
    return true;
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

void PLVFonts::warnAboutMissingFamilies(QWidget* parent, const QStringList& missing)
{
    if (missing.isEmpty())
        return;
    // The texts belong to the photo editor, whose name they carry in both editors.
    QString text = QCoreApplication::translate(
        "PLVPhotoEditor", "Folgende Schriften sind auf Ihrem System nicht installiert:");
    for (const QString& family : missing)
        text += QLatin1Char('\n') + family;
    text += QCoreApplication::translate(
        "PLVPhotoEditor", "\nSie müssen diese Schriften installieren, um den vollen "
                          "Funktionsumfang des Fotoeditors nutzen zu können.");
    QMessageBox::warning(
        parent, QCoreApplication::translate("PLVPhotoEditor", "Fehlende Schriften im Fotoeditor"),
        text, QMessageBox::Ok);
}
