#pragma once

#include <QString>

class QWidget;

// The about box: product, version from the build date, rights notice and web address.
class PLVProgramInfo
{
public:
    PLVProgramInfo() = delete;

    // "Mmm dd yyyy" as the compiler gives the build date ("Oct 14 2026", the day padded with a
    // blank) as "yyyy-MM-dd"; "unknown" for a month it does not know.
    static QString versionText(const QString& buildDate);
    static void show(QWidget* parent);
};
