#pragma once

// The update pages of the download site, one per user-interface language. The one place for
// these addresses: the update checker's updates dialog opens them and plenvo's update check
// command probes them (header-only, so neither program links anything of the other).
namespace PLVUpdatePages {

constexpr const char* german = "https://www.zorvane-software.de/plenvo/update/";
constexpr const char* english = "https://www.zorvane-software.de/en/plenvo/update/";
constexpr const char* spanish = "https://www.zorvane-software.de/es/plenvo/update/";

// The page for the update checker's language numbers: 2 English, 3 Spanish, German otherwise.
constexpr const char* forLanguage(int language)
{
    return language == 2 ? english : language == 3 ? spanish : german;
}

}
