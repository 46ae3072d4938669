#include "PLVLanguageDialog.h"

#include "PLVGlobals.h"
#include "PLVMainWindow.h"
#include "PLVShellSettings.h"
#include "WinRegKey.h"

#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

namespace {

struct LanguageChoice
{
    QRadioButton* button;
    int language;
    int country;
};

#ifndef _WIN32
// On Windows the settings store is the registry, where the update checker reads the language
// under the program's key; elsewhere the registry stand-in gets a copy for it.
void mirrorLanguageForUpdateChecker(int language)
{
    WinRegKey key;
    if (key.create(HKEY_CURRENT_USER, QStringLiteral("Software\\Zorvane - Software\\Zorvane Plenvo"))
        == ERROR_SUCCESS)
        key.writeDword(QStringLiteral("language"), static_cast<quint32>(language));
}
#endif

}

PLVLanguageDialog::PLVLanguageDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    ui.setupUi(this);
    actionLoad();
    connect(this, &QDialog::accepted, this, &PLVLanguageDialog::actionSave);
    connect(this, &QDialog::rejected, this, &PLVLanguageDialog::actionLoad);
}

void PLVLanguageDialog::actionLoad()
{
    loadedLanguage = PLVShellSettings::storedLanguage();
    loadedCountry = PLVShellSettings::storedCountry();
    // Each button by its own test: a stored pair outside the four leaves all unchecked. The
    // buttons are exclusive, so clearing one needs the group's exclusivity lifted for a moment.
    const QList<QPair<QRadioButton*, bool>> states = {
        {ui.radioButtonLangGerman, loadedLanguage == QLocale::German},
        {ui.radioButtonLangSpanish, loadedLanguage == QLocale::Spanish},
        {ui.radioButtonLangEnglish,
         loadedLanguage == QLocale::English && loadedCountry == QLocale::UnitedKingdom},
        {ui.radioButtonLangEnglishUS,
         loadedLanguage == QLocale::English && loadedCountry == QLocale::UnitedStates}};
    for (const auto& state : states) {
        state.first->setAutoExclusive(false);
        state.first->setChecked(state.second);
        state.first->setAutoExclusive(true);
    }
}

void PLVLanguageDialog::actionSave()
{
    // With nothing checked nothing is written, and nothing counts as changed.
    savedLanguage = loadedLanguage;
    savedCountry = loadedCountry;
    const QList<LanguageChoice> choices = {
        {ui.radioButtonLangGerman, QLocale::German, QLocale::Germany},
        {ui.radioButtonLangSpanish, QLocale::Spanish, QLocale::Spain},
        {ui.radioButtonLangEnglish, QLocale::English, QLocale::UnitedKingdom},
        {ui.radioButtonLangEnglishUS, QLocale::English, QLocale::UnitedStates}};
    for (const LanguageChoice& choice : choices) {
        if (!choice.button->isChecked())
            continue;
        PLVShellSettings::setLanguage(choice.language);
        PLVShellSettings::setCountry(choice.country);
#ifndef _WIN32
        mirrorLanguageForUpdateChecker(choice.language);
#endif
        savedLanguage = choice.language;
        savedCountry = choice.country;
    }
}

void PLVLanguageDialog::on_pbOk_clicked()
{
    accept();
    if (savedLanguage == loadedLanguage && savedCountry == loadedCountry)
        return;
    if (!project) {
        accept();
        return;
    }
    QMessageBox box(QMessageBox::Question, tr("Sprache wurde geändert"),
                    tr("Soll das Programm jetzt neu gestartet werden?"));
    box.setInformativeText(tr("(Die neue Spracheinstellung erfordert einen Programm-Neustart)"));
    QPushButton* now = box.addButton(tr("Jetzt neu starten"), QMessageBox::YesRole);
    box.addButton(tr("Später neu starten"), QMessageBox::NoRole);
    box.exec();
    // The restart stores the project to reopen and ends the loop only once the project closed;
    // a cancelled save question keeps the program running with the new values loaded.
    if (box.clickedButton() == now && g_mainWindow && g_mainWindow->restartProgram())
        return;
    actionLoad();
}

void PLVLanguageDialog::on_pbCancel_clicked()
{
    reject();
}
