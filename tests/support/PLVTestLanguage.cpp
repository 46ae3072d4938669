/*
 * Switches the default locale and the application's translator together. Each switch first goes
 * back to German, so at most one translator from this object is installed at a time.
 */
#include "PLVTestLanguage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

PLVTestLanguage::PLVTestLanguage() = default;

PLVTestLanguage::~PLVTestLanguage()
{
    reset();
}

bool PLVTestLanguage::set(const QString& language)
{
    reset();
    const QLocale locale(language);
    QLocale::setDefault(locale);
    if (locale.language() == QLocale::German)
        return true;
    // Only en_US and en_GB are told apart here; every other language that is not German loads the
    // Spanish translation.
    const QString name = language == QLatin1String("en_US")   ? QStringLiteral("plv_usa")
                         : language == QLatin1String("en_GB") ? QStringLiteral("plv_en")
                                                              : QStringLiteral("plv_es");
    m_translator.reset(new QTranslator);
    if (!m_translator->load(name, QCoreApplication::applicationDirPath()
                                      + QStringLiteral("/../Translations"))) {
        m_translator.reset();
        return false;
    }
    // installTranslator() takes no ownership, so m_translator has to hold the translator for as
    // long as it is installed.
    QCoreApplication::installTranslator(m_translator.get());
    return true;
}

void PLVTestLanguage::reset()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}
