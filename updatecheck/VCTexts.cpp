/*
 * Supplies the checker's messages in the language whose number comes with each call. The functions
 * hand their three wordings to pick, so the fallback to German sits in one place, and no state is
 * kept between calls.
 */
#include "VCTexts.h"

namespace {

// German, English, Spanish.
QString pick(int language, const char* german, const char* english, const char* spanish)
{
    // 2 gives English and 3 Spanish; 1, 0 or 4 all end at German, so an unknown number still
    // yields a text.
    const char* text = language == LanguageEnglish   ? english
                       : language == LanguageSpanish ? spanish
                                                     : german;
    // The literals contain umlauts and accents, so their bytes must be UTF-8 when they arrive
    // here.
    return QString::fromUtf8(text);
}

}

QString dontShowAgainText(int language)
{
    // In a Qt button label the ampersand makes the next letter the keyboard shortcut: N in German
    // and Spanish, D in English.
    return pick(language, "&Nicht mehr anzeigen", "&Don't show again",
                "&No mostrar este aviso de nuevo");
}

QString failureHeadingText(int language)
{
    return pick(language, "Die Update-Prüfung ist aufgrund folgender Fehler fehlgeschlagen:",
                "The check for updates failed due to the following errors:",
                "La prueba de actualizaciones falló por los siguientes errores:");
}

QString upToDateText(int language, bool productMode)
{
    // Follows the filter in compareVersions, which in product mode looks at the lines naming this
    // product and otherwise at the remaining ones.
    if (productMode) {
        return pick(language, "Ihr Plenvo ist auf dem aktuellen Stand.",
                    "Your Plenvo is up to date.", "Su Plenvo está en el último estado.");
    }
    return pick(language, "Ihre Programme sind auf dem aktuellen Stand.",
                "Your programs are up to date.", "Su programa está en el último estado.");
}

QString errorLineText(int errorBit, int language)
{
    // The cases are the VCErrorBit values written as numbers, so both must change together. A
    // combination such as 3 matches no case and yields an empty string; buildErrorList therefore
    // passes single bits.
    switch (errorBit) {
    case 1:
        return pick(language, "- Die Datei 'config.txt' fehlt im Programmordner.\r\n",
                    "- The file 'config.txt' does not exist in program folder.\r\n",
                    "- El archivo 'config.txt' no está en la carpeta del programa.\r\n");
    case 2:
        return pick(language, "- Die Datei 'config.txt' ist ungültig.\r\n",
                    "- The file 'config.txt' is corrupted.\r\n",
                    "- El archivo 'config.txt' no es válido.\r\n");
    case 4:
        return pick(language, "- Die Datei 'versions.txt' fehlt im Programmordner.\r\n",
                    "- The file 'versions.txt' does not exist in program folder.\r\n",
                    "- El archivo 'versions.txt' no está en la carpeta del programa.\r\n");
    case 8:
        return pick(language, "- Es wurde keine Internet-Verbindung gefunden.\r\n",
                    "- No internet connection found.\r\n", "- No hay acceso al internet.\r\n");
    case 16:
        return pick(language, "- Der Update-Server ist nicht erreichbar.\r\n",
                    "- The update server is not available.\r\n",
                    "- El servidor no está disponible.\r\n");
    case 32:
        return pick(language, "- Die Server-Datei ist ungültig.\r\n",
                    "- The server file is corrupted.\r\n",
                    "- El archivo del servidor no es válido.\r\n");
    default:
        return QString();
    }
}

QString openPageFailedTitle(int language)
{
    return pick(language, "Fehler", "Error", "Error");
}

QString openPageFailedText(int language, const QString& address)
{
    // Each wording needs its own %1. The address goes in with a single arg call, so a "%20" inside
    // it is not taken for a placeholder.
    return pick(language, "Die Update-Seite konnte nicht geöffnet werden:\n%1",
                "The update page could not be opened:\n%1",
                "No se pudo abrir la página de actualizaciones:\n%1")
        .arg(address);
}
