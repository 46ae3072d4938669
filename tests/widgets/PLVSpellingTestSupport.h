#pragma once

// Small helpers shared by the spelling tests of this folder.

#include "PLVGlobals.h"
#include "PLVSpellChecker.h"

#include <QColor>
#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>

// A spell checker on one of the program's dictionaries ("tzm_DE", ...) as the build lays them
// out beside the program folder, made the program's one; null when it cannot be loaded.
inline std::unique_ptr<PLVSpellChecker> plvInstallSpellChecker(const QString& dictionary,
                                                               const QString& userDictionary)
{
    auto checker = std::make_unique<PLVSpellChecker>(userDictionary);
    if (!checker->loadDictionaries(QCoreApplication::applicationDirPath()
                                   + QStringLiteral("/../Dictionaries/") + dictionary))
        return nullptr;
    g_spellChecker = checker.get();
    return checker;
}

// The German spell checker with its user dictionary in a temporary folder, the program's one
// while the fixture lives.
struct PLVGermanSpellingFixture
{
    QTemporaryDir dir;
    QString userDictionary = dir.filePath(QStringLiteral("plv_userDict_DE.txt"));
    std::unique_ptr<PLVSpellChecker> checker =
        plvInstallSpellChecker(QStringLiteral("tzm_DE"), userDictionary);

    ~PLVGermanSpellingFixture() { g_spellChecker = nullptr; }
};

// The red wave-underlined texts of every block, as "<block number>:<text>".
inline QStringList plvUnderlinedWords(const QTextDocument& document)
{
    QStringList result;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
            if (range.format.underlineStyle() != QTextCharFormat::WaveUnderline)
                continue;
            const QString colour = range.format.underlineColor() == QColor(Qt::red)
                                       ? QString()
                                       : QStringLiteral(" (not red)");
            result << QString::number(block.blockNumber()) + QLatin1Char(':')
                          + block.text().mid(range.start, range.length) + colour;
        }
    }
    return result;
}
