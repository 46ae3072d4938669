#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <string>

class Hunspell;
class QTextCodec;

// The program's one spell-checking service over Hunspell: checks words and suggests
// corrections in the loaded dictionary, keeps the user dictionary file of extra words and carries
// the program-wide on/off switch. Start-up creates the one instance (g_spellChecker) when the
// dictionary of the user's language exists and keeps it for the whole run. GUI thread only.
//
// Calling order: constructor, loadDictionaries() once, setActive(), then the other operations.
// Without a loaded dictionary every word counts as correct and nothing is suggested.
class PLVSpellChecker
{
public:
    // userDictionaryPath: the file of the user's own words; empty means none.
    explicit PLVSpellChecker(const QString& userDictionaryPath);
    ~PLVSpellChecker();
    PLVSpellChecker(const PLVSpellChecker&) = delete;
    PLVSpellChecker& operator=(const PLVSpellChecker&) = delete;

    // Loads dictionaryBasePath + ".aff" and + ".dic" and then the user dictionary. False when
    // either file cannot be read or the dictionary's encoding is unknown; the checker then
    // stays without a dictionary.
    bool loadDictionaries(const QString& dictionaryBasePath);

    bool spell(const QString& word) const;
    // Hunspell's suggestions for word, best first; empty when there are none.
    QStringList suggest(const QString& word) const;
    // Accepts word from now on and appends it to the user dictionary file, so that it is also
    // accepted after the next start.
    void addToUserDictionary(const QString& word);
    // Accepts word until the program ends; nothing is written.
    void ignoreWord(const QString& word);

    bool isActive() const { return m_active; }
    // Only the switch; the caller re-highlights the spell-checking fields.
    void setActive(bool active) { m_active = active; }

    // The loaded dictionary's encoding as Hunspell names it ("UTF-8", "ISO8859-1", ...).
    QString encoding() const { return m_encoding; }
    bool isReady() const { return m_ready; }

private:
    // Conversions with the dictionary's codec; only while a dictionary is loaded.
    std::string toDictionary(const QString& word) const;
    QString fromDictionary(const std::string& word) const;
    void addToRunningDictionary(const QString& word);
    void loadUserDictionary();
    void showFileError(const QString& text) const;

    std::unique_ptr<Hunspell> m_hunspell;
    QString m_userDictionaryPath;
    QString m_encoding;
    QTextCodec* m_codec = nullptr; // not owned; Qt keeps its codecs for the whole run
    bool m_ready = false;
    bool m_active = true;
};
