/*
 * Compacts the working copy of the project with VACUUM and then saves the project, so that the
 * project file gets the compacted state as well. The steps depend on their order: open work is
 * committed and pending reads are finished before VACUUM, and the modified flag is cleared only
 * after a successful save. A silent run drops the notice and the final report, but errors are
 * still shown.
 */
#include "PLVDatabaseCompactor.h"

#include "PLVGlobals.h"
#include "PLVMainWindow.h"
#include "PLVProject.h"
#include "PLVSqlTableModel.h"
#include "PLVWaitCursor.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedPointer>
#include <QSqlError>
#include <QSqlQuery>

namespace {
const char* const kIcon = ":/PLVMainWindow/Resources/icon-datei-datenbank.ico";
const int kNoticePauseMs = 5000;

QString title()
{
    return PLVProject::tr("Datenbank bereinigen");
}

qint64 fileSize(const QString& path)
{
    // A new QFileInfo for each call reads the size afresh; a kept one could return the cached size
    // from before VACUUM.
    return QFileInfo(path).size();
}
}

PLVDatabaseCompactor::PLVDatabaseCompactor(PLVProject* project)
    : m_project(project)
{
}

void PLVDatabaseCompactor::compact(bool silent)
{
    if (!m_project->isValid())
        return;
    PLVWaitCursor cursor;
    QScopedPointer<QMessageBox> notice;
    if (!silent) {
        notice.reset(new QMessageBox(g_mainWindow));
        notice->setWindowTitle(title());
        notice->setWindowIcon(QIcon(QLatin1String(kIcon)));
        notice->setText(PLVProject::tr("Die Datenbank wird jetzt bereinigt.\nDieser Vorgang kann "
                                       "für größere Datenbanken mehrere Minuten dauern.\n\n"
                                       "Unterbrechen Sie diesen Vorgang nicht und schalten Sie "
                                       "den Computer nicht aus.\n"));
        // A message box without buttons adds an OK button when shown. This empty one of height 0
        // prevents that, so the notice offers nothing to click.
        notice->addButton(QString(), QMessageBox::AcceptRole)->setMaximumHeight(0);
        notice->setModal(false);
        PLVMainWindow::showNoticeNow(notice.data());
        // Leaves time to read the notice, because VACUUM then blocks this thread until it is done.
        PLVMainWindow::msleep(kNoticePauseMs);
    }
    const auto hideNotice = [&notice]() {
        if (notice)
            notice->hide();
        // Lets the hidden notice vanish from the screen before the next dialog or the save holds
        // up the event loop.
        QCoreApplication::processEvents();
    };

    const QString workingCopy = m_project->filepathWorkingCopy();
    const QString before = sizeText(fileSize(workingCopy));
    // VACUUM cannot run inside a transaction, nor while a statement still reads: every model
    // that has not read its table to the end yet does so now.
    m_project->commitOpenTransaction();
    const QList<PLVSqlTableModel*> models =
        m_project->findChildren<PLVSqlTableModel*>(QString(), Qt::FindDirectChildrenOnly);
    // Reading to the end completes the statements behind the models, which would otherwise make
    // VACUUM fail.
    for (PLVSqlTableModel* model : models)
        model->fetchAll();
    QSqlQuery vacuum(PLVProject::database());
    // Returning here skips the save, so the project file and the modified flag stay as they were.
    if (!vacuum.exec(QStringLiteral("VACUUM"))) {
        hideNotice();
        cursor.hide();
        QMessageBox::warning(nullptr, PLVProject::tr("SQL Error"), vacuum.lastError().text());
        QMessageBox::critical(g_mainWindow, title(),
                              PLVProject::tr("Aufgrund eines SQL-Fehlers konnte die Datenbank "
                                             "nicht bereinigt werden."));
        return;
    }
    // Releases the statement before the project is saved.
    vacuum.finish();
    hideNotice();
    const QString after = sizeText(fileSize(workingCopy));

    // Results 2 and 1 are failures with different messages; any other value counts as saved.
    switch (m_project->save(QString())) {
    case 2:
        cursor.hide();
        QMessageBox::critical(g_mainWindow, title(),
                              PLVProject::tr("Beim Speichern des Projekts ist ein Fehler "
                                             "aufgetreten!\nDie Datenbank konnte nicht bereinigt "
                                             "werden.\n"));
        QCoreApplication::processEvents();
        return;
    case 1:
        // The compacted working copy is not in the project file: unsaved changes stay unsaved.
        cursor.hide();
        QMessageBox::warning(g_mainWindow, title(),
                             PLVProject::tr("Die Datenbank wurde bereinigt, konnte aber nicht "
                                            "gespeichert werden.\nSpeichern Sie das Projekt unter "
                                            "einem anderen Namen, um die bereinigte Datenbank zu "
                                            "behalten."));
        return;
    default:
        break;
    }
    g_projectModified = false;
    cursor.hide();
    if (silent)
        return;

    QMessageBox report(g_mainWindow);
    report.setWindowTitle(title());
    report.setWindowIcon(QIcon(QLatin1String(kIcon)));
    report.setIcon(QMessageBox::Information);
    // Compares the rounded texts the user would see, so a saving too small to show is not reported
    // as 12 MB to 12 MB.
    if (showsShrinking(before, after))
        report.setText(PLVProject::tr("Die Datenbank wurde erfolgreich bereinigt.\nDie Dateigröße "
                                      "wurde von %1 auf %2 reduziert.")
                           .arg(before, after));
    else
        report.setText(PLVProject::tr("Die Datenbank wurde erfolgreich bereinigt.\n"));
    report.exec();
}

QString PLVDatabaseCompactor::sizeText(qint64 bytes)
{
    // A megabyte is 1000 KB of 1024 bytes here, so the KB text ends at 999: 1023999 bytes give 999
    // KB, 1024000 give 1 MB. Both divisions round down, and 5000000 bytes give 4 MB.
    const qint64 megabytes = bytes / 1024000;
    if (megabytes == 0)
        return QStringLiteral("%1 KB").arg(bytes / 1024);
    return QStringLiteral("%1 MB").arg(megabytes);
}

bool PLVDatabaseCompactor::showsShrinking(const QString& before, const QString& after)
{
    const QString unitBefore = before.section(QLatin1Char(' '), 1);
    const QString unitAfter = after.section(QLatin1Char(' '), 1);
    // The numbers alone would mislead across units: 1 MB to 900 KB is smaller although 900 is more
    // than 1.
    if (unitBefore == QLatin1String("MB") && unitAfter == QLatin1String("KB"))
        return true;
    // Compared as numbers, since as text 9 would sort after 12. A change from KB to MB has
    // different units and gives false.
    return unitBefore == unitAfter
        && after.section(QLatin1Char(' '), 0, 0).toLongLong()
        < before.section(QLatin1Char(' '), 0, 0).toLongLong();
}
