/*
 * Guards, probes and then launches an external update checker. The work comes in two halves joined
 * by the network: run checks the files, remembers the program folder and sends a request, and
 * handleReply judges the answer and starts the checker from that remembered folder. The caller has
 * to connect the manager that run returns to handleReply, and handleReply depends on an earlier
 * run for its folder. Failures before the start end in a message box on the parent widget, while
 * the result of the start itself goes out as a signal.
 */
#include "PLVUpdateCheckCommand.h"

#include "PLVShellSettings.h"
#include "PLVUpdatePages.h"
#include "WinRegKey.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QWidget>

namespace {
// Installation-language marker written by the installer.
const quint32 kSpanishInstallation = 543910;
const quint32 kEnglishInstallation = 958356;
}

// The widget is both the QObject parent, which deletes this command along with itself, and the
// parent of the message boxes.
PLVUpdateCheckCommand::PLVUpdateCheckCommand(QWidget* parent) : QObject(parent), m_parent(parent)
{
}

QString PLVUpdateCheckCommand::programFileName()
{
#ifdef _WIN32
    return QStringLiteral("vercheck.exe");
#else
    return QStringLiteral("vercheck");
#endif
}

QUrl PLVUpdateCheckCommand::chooseUpdatePage()
{
    // German is the fallback for every marker and language value that is not matched below.
    const char* page = PLVUpdatePages::german;
    WinRegKey marker;
    // Opened for reading only: a missing key is not created.
    if (marker.open(HKEY_CURRENT_USER,
                    QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\MultiSettings"))
        == ERROR_SUCCESS) {
        const quint32 log = static_cast<quint32>(marker.queryDword(QStringLiteral("Log")));
        // A marker other than zero decides alone. With 543910 the Spanish page is returned, and an
        // unknown value such as 7 gives the German page even if the stored language is English.
        // Only a missing key or a zero lets the language setting decide.
        if (log != 0) {
            if (log == kSpanishInstallation)
                page = PLVUpdatePages::spanish;
            else if (log == kEnglishInstallation)
                page = PLVUpdatePages::english;
            return QUrl(QString::fromLatin1(page));
        }
    }
    // The program's own language setting.
    const int language = PLVShellSettings::storedLanguage();
    if (language == QLocale::Spanish)
        page = PLVUpdatePages::spanish;
    else if (language == QLocale::English)
        page = PLVUpdatePages::english;
    return QUrl(QString::fromLatin1(page));
}

QNetworkAccessManager* PLVUpdateCheckCommand::run(const QString& programFolder, const QUrl& page)
{
    const QString folder = QDir::toNativeSeparators(programFolder);
    // Each file is paired with its own complete message, in which %1 takes the folder in native
    // notation.
    const QList<QPair<QString, QString>> files = {
#ifdef _WIN32
        {programFileName(),
         tr("Die Prüfung auf Updates kann nicht durchgeführt werden,\nda die Datei "
            "'vercheck.exe' im Ordner\n%1\nnicht vorhanden ist.")},
#else
        {programFileName(),
         tr("Die Prüfung auf Updates kann nicht durchgeführt werden,\nda die Datei "
            "'vercheck' im Ordner\n%1\nnicht vorhanden ist.")},
#endif
        {QStringLiteral("config.txt"),
         tr("Die Prüfung auf Updates kann nicht durchgeführt werden,\nda die Datei "
            "'config.txt' im Ordner\n%1\nnicht vorhanden ist.")},
        {QStringLiteral("versions.txt"),
         tr("Die Prüfung auf Updates kann nicht durchgeführt werden,\nda die Datei "
            "'versions.txt' im Ordner\n%1\nnicht vorhanden ist.")}};
    // Stops at the first missing file, so the user sees one message at most, and the remembered
    // folder stays as it was.
    for (const auto& file : files) {
        if (!QFileInfo::exists(QDir(programFolder).filePath(file.first))) {
            QMessageBox::critical(m_parent, tr("Update Test"), file.second.arg(folder),
                                  QMessageBox::Ok);
            return nullptr;
        }
    }
    // handleReply gets nothing but the reply, so the folder has to be kept here for it.
    m_programFolder = programFolder;

    // A manager per use, released with its answer.
    auto* manager = new QNetworkAccessManager(this);
    QNetworkRequest request(page.isEmpty() ? chooseUpdatePage() : page);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    // A redirect is an answer other than 200, not a page to follow.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    // The request runs asynchronously, so the caller still has time to connect to finished after
    // this method has returned.
    manager->get(request);
    return manager;
}

void PLVUpdateCheckCommand::handleReply(QNetworkReply* reply)
{
    // Everything needed is read from the reply first. deleteLater only takes effect back in the
    // event loop, so the message boxes below must not rely on the reply any more. The parent test
    // releases managers made by run and leaves a manager owned by someone else alone.
    QNetworkAccessManager* manager = reply->manager();
    const bool failed = reply->error() != QNetworkReply::NoError;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply->deleteLater();
    if (manager && manager->parent() == this)
        manager->deleteLater();
    // Without any HTTP answer the status attribute is invalid and toInt gives 0, which is taken as
    // no connection. A 404 also sets an error but has a status, so it goes on to the server
    // message below.
    if (failed && status == 0) {
        QMessageBox::critical(m_parent, tr("Update Test"),
                              tr("Die Prüfung auf Updates ist eine Internetverbindung "
                                 "erforderlich.\nBitte stellen Sie die Verbindung her und "
                                 "versuchen Sie es anschließend erneut."));
        return;
    }
    // A redirect such as 302 ends here too, because the request does not follow it.
    if (status != 200) {
        QMessageBox::critical(m_parent, tr("Update Test"),
                              tr("Der Updateserver ist nicht erreichbar.\nBitte versuchen sie es "
                                 "später erneut."));
        return;
    }
    // An argument list, never a command string.
    const bool started = QProcess::startDetached(QDir(m_programFolder).filePath(programFileName()),
                                                 {QStringLiteral("-pv")});
    // Emitted only after an answer of 200; the error branches above return without a signal.
    emit checkerStarted(started);
}
