#pragma once

#include <QString>

#include <memory>

class QTranslator;

// Speaks one of the program's languages for a test: sets the default locale and installs the
// program's translation from the Translations folder beside the program folder. German, the
// source language, needs no translation. The destructor and reset() go back to German.
class PLVTestLanguage
{
public:
    PLVTestLanguage();
    ~PLVTestLanguage();

    // language: a locale name, "de_DE", "en_GB", "en_US" or "es_ES". False when the
    // translation could not be loaded.
    bool set(const QString& language);
    void reset();

private:
    std::unique_ptr<QTranslator> m_translator;
};
