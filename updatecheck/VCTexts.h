#pragma once

#include <QString>

// The update checker's texts in its three languages. Language numbers: 1 German, 2 English,
// 3 Spanish; any other number gets the German text.
enum VCLanguage { LanguageGerman = 1, LanguageEnglish = 2, LanguageSpanish = 3 };

QString dontShowAgainText(int language);
QString failureHeadingText(int language);
QString upToDateText(int language, bool productMode);
// The failure line of one error bit (1, 2, 4, 8, 16 or 32), ending with "\r\n".
QString errorLineText(int errorBit, int language);
// Title and text of the warning shown when the update page could not be opened.
QString openPageFailedTitle(int language);
QString openPageFailedText(int language, const QString& address);
