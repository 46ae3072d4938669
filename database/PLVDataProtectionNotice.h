#pragma once

#include <QString>

class QWidget;

// The notice about recording personal data, shown before companies are entered. It exists in
// German only and is shown while the user interface is German, until the user ticks "Diese
// Meldung nicht mehr anzeigen" once. Static only; GUI thread only.
class PLVDataProtectionNotice
{
public:
    PLVDataProtectionNotice() = delete;

    // "Messages/DontShowDataProtectionMsg" (bool, default false).
    static const char* const DontShowKey;
    // Web address of the sample declaration of consent linked in the notice.
    static const char* const SampleDeclarationUrl;

    // The notice as rich text (not translated).
    static QString text();
    // Whether show() would show the notice now.
    static bool isDue();
    // Shows the notice modally over parent when it is due; a ticked check box stores
    // DontShowKey.
    static void show(QWidget* parent);
};
