#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QWidget;

// The Help menu's update check: makes sure the update checker and its two files are in the
// program folder, probes the update page of the user's language and, when it answers, starts
// the update checker detached. Messages have the given parent.
class PLVUpdateCheckCommand : public QObject
{
    Q_OBJECT
public:
    explicit PLVUpdateCheckCommand(QWidget* parent);

    // The update checker's file name on this platform.
    static QString programFileName();
    // The page for the installation marker and the language setting.
    static QUrl chooseUpdatePage();

    // Checks the files in programFolder and sends the probe to page (the page of the user's
    // language when empty). Returns the manager whose finished(QNetworkReply*) brings the
    // answer (for handleReply), or null when a file was missing (reported, nothing sent).
    QNetworkAccessManager* run(const QString& programFolder, const QUrl& page);
    // Reports a failed probe or starts the update checker; releases the reply and its manager.
    void handleReply(QNetworkReply* reply);

signals:
    // The update checker was started (true) or could not be (false); for tests.
    void checkerStarted(bool started);

private:
    QWidget* m_parent;
    QString m_programFolder;
};
