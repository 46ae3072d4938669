#include "PLVSpellChecker.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QObject>
#include <QTextCodec>
#include <QTextStream>

#include <hunspell/hunspell.hxx>

namespace {

// Hunspell names encodings as its affix files do ("ISO8859-1", "microsoft-cp1251"); Qt knows
// most of them under these or slightly different names.
QTextCodec* codecForDictionaryEncoding(const QString& encoding)
{
    if (QTextCodec* codec = QTextCodec::codecForName(encoding.toLatin1()))
        return codec;
    QString alias = encoding;
    if (alias.startsWith(QLatin1String("microsoft-cp"), Qt::CaseInsensitive))
        alias = QStringLiteral("windows-") + alias.mid(12);
    return QTextCodec::codecForName(alias.toLatin1());
}

bool isReadableFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isReadable();
}

}

PLVSpellChecker::PLVSpellChecker(const QString& userDictionaryPath)
    : m_userDictionaryPath(userDictionaryPath)
{
}

PLVSpellChecker::~PLVSpellChecker() = default;

bool PLVSpellChecker::loadDictionaries(const QString& dictionaryBasePath)
{
    m_hunspell.reset();
    m_codec = nullptr;
    m_ready = false;

    const QString affixPath = dictionaryBasePath + QStringLiteral(".aff");
    const QString wordsPath = dictionaryBasePath + QStringLiteral(".dic");
    // Hunspell builds an empty dictionary from files it cannot open and says nothing.
    if (!isReadableFile(affixPath) || !isReadableFile(wordsPath)) {
        qWarning() << "Dictionary files cannot be read:" << affixPath << wordsPath;
        return false;
    }

    auto hunspell = std::make_unique<Hunspell>(affixPath.toLocal8Bit().constData(),
                                               wordsPath.toLocal8Bit().constData());
    // Hunspell's own reading of the affix file decides how it compares bytes, so its answer is
    // the one to convert with; a SET line may come after empty lines and comments.
    const QString encoding = QString::fromLatin1(hunspell->get_dict_encoding().c_str());
    QTextCodec* codec = codecForDictionaryEncoding(encoding);
    if (!codec) {
        qWarning() << "Dictionary" << affixPath << "uses the unknown encoding" << encoding;
        return false;
    }
    qDebug() << "Encoding set to" << encoding;

    m_hunspell = std::move(hunspell);
    m_encoding = encoding;
    m_codec = codec;
    m_ready = true;
    loadUserDictionary();
    return true;
}

bool PLVSpellChecker::spell(const QString& word) const
{
    if (!m_hunspell)
        return true;
    return m_hunspell->spell(toDictionary(word));
}

QStringList PLVSpellChecker::suggest(const QString& word) const
{
    QStringList suggestions;
    if (!m_hunspell)
        return suggestions;
    const std::vector<std::string> found = m_hunspell->suggest(toDictionary(word));
    for (const std::string& suggestion : found)
        suggestions << fromDictionary(suggestion);
    return suggestions;
}

void PLVSpellChecker::addToUserDictionary(const QString& word)
{
    // Accepted at once, whatever happens to the file.
    addToRunningDictionary(word);
    if (m_userDictionaryPath.isEmpty()) {
        qDebug() << "User dictionary not set.";
        return;
    }
    QFile file(m_userDictionaryPath);
    // No text mode: lines end in a bare line feed on every platform.
    if (!file.open(QIODevice::Append)) {
        showFileError(QObject::tr("Anwender-Wörterbuch in %1 konnte nicht geöffnet werden.\n"
                                  "(Evtl. fehlende Schreibrechte)\n"
                                  "Hinzufügen des Wortes nicht möglich!")
                          .arg(m_userDictionaryPath));
        return;
    }
    QTextStream out(&file);
    out << word << '\n';
}

void PLVSpellChecker::ignoreWord(const QString& word)
{
    addToRunningDictionary(word);
}

std::string PLVSpellChecker::toDictionary(const QString& word) const
{
    const QByteArray bytes = m_codec->fromUnicode(word);
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

QString PLVSpellChecker::fromDictionary(const std::string& word) const
{
    const QByteArray bytes(word.data(), static_cast<int>(word.size()));
    return m_codec->toUnicode(bytes);
}

void PLVSpellChecker::addToRunningDictionary(const QString& word)
{
    if (m_hunspell)
        m_hunspell->add(toDictionary(word));
}

void PLVSpellChecker::loadUserDictionary()
{
    if (m_userDictionaryPath.isEmpty() || !m_ready) {
        qDebug() << "User dictionary not set.";
        return;
    }
    QFile file(m_userDictionaryPath);
    // A missing file is created empty, so that the first added word has a place to go.
    const QIODevice::OpenMode mode = file.exists() ? QIODevice::ReadOnly : QIODevice::ReadWrite;
    if (!file.open(mode | QIODevice::Text)) {
        showFileError(QObject::tr("Anwender-Wörterbuch in %1 konnte nicht geöffnet werden")
                          .arg(m_userDictionaryPath));
        return;
    }
    QTextStream in(&file);
    QString line;
    while (in.readLineInto(&line)) {
        if (!line.isEmpty())
            addToRunningDictionary(line);
    }
}

void PLVSpellChecker::showFileError(const QString& text) const
{
    QMessageBox::warning(nullptr, QObject::tr("Dateifehler"), text, QMessageBox::Ok);
}
