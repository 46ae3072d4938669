#include "PLVPdfConverter.h"

#include "PLVChildProcess.h"
#include "PLVConfig.h"
#include "PLVFileOperations.h"
#include "PLVGlobals.h"
#include "PLVHelper.h"
#include "PLVMainWindow.h"
#include "PLVProject.h"
#include "PLVTemporaryClaim.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

namespace {
const int kStartTimeout = 5000;
// The names of a run's files in the temporary folder, as PLVProject::tempFileName makes them.
const QString kRunPrefix = QStringLiteral("plv_temp.");
// How often the converter's progress is looked at while it runs.
const int kWaitSlice = 10;

// The wait cursor of one run, restored exactly once on every way out.
class WaitCursor
{
public:
    WaitCursor() { PLVHelper::setWaitCursor(); }
    ~WaitCursor() { restore(); }
    void restore()
    {
        if (m_active)
            PLVHelper::restoreCursor();
        m_active = false;
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool m_active = true;
};

void showError(const QString& title, const QString& text)
{
    QMessageBox::critical(g_mainWindow, title, text, QMessageBox::Ok);
}
}

PLVPdfConverter::PLVPdfConverter()
    : m_program(defaultProgram()), m_finishTimeout(1000000), m_pollTries(60),
      m_pollInterval(1000)
{
}

QString PLVPdfConverter::defaultProgram()
{
#ifdef Q_OS_WIN
    const QString name = QStringLiteral("/ptc/ptc.exe");
#else
    const QString name = QStringLiteral("/ptc/ptc");
#endif
    return QCoreApplication::applicationDirPath() + name;
}

void PLVPdfConverter::setPagePolling(int tries, int intervalMilliseconds)
{
    m_pollTries = tries;
    m_pollInterval = intervalMilliseconds;
}

int PLVPdfConverter::convert(const QString& pdfPath, bool scaleInConverter,
                             const StorePage& store)
{
    bool stored = false;
    const int result = runOnce(pdfPath, scaleInConverter, store, &stored);
    // A page that could not be stored at the converter's own resolution (too large, or cut
    // short where the temporary folder ran full): once more, smaller.
    if (result == -1 && stored && !scaleInConverter)
        return convert(pdfPath, true, store);
    return result;
}

int PLVPdfConverter::runOnce(const QString& pdfPath, bool scaleInConverter,
                             const StorePage& store, bool* stored)
{
    *stored = false;
    WaitCursor cursor;
    const QString failedText =
        tr("Bei der PDF-Konvertierung ist ein Fehler aufgetreten.\nDie PDF-Datei %1 wurde "
           "nicht importiert.")
            .arg(pdfPath);

    const QString suffix = QFileInfo(pdfPath).suffix();
    const QString copy = PLVProject::tempFileName(suffix);
    // The pages are written as <base>-1.jpg, -01.jpg or -001.jpg, by the page count.
    const QString base = suffix.isEmpty() ? copy : copy.left(copy.size() - suffix.size() - 1);
    // Claimed before anything is made under the name, and given up after all of it is removed
    // (it is destroyed last), so that a start after a crash finds what this run left.
    const PLVTemporaryClaim claim(base);
    // Every write is checked: a temporary folder that runs full must not leave a cut copy. A
    // named pipe is not read: the copy would wait for a writer for good.
    const bool special = QFileInfo::exists(pdfPath) && !PLVFileOperations::isRegularFile(pdfPath);
    if (special || !PLVFileOperations::copyFile(pdfPath, copy)) {
        cursor.restore();
        QString text = tr("Die PDF-Datei %1 konnte nicht in den Temp-Ordner kopiert werden.")
                           .arg(pdfPath);
        // A folder or a pipe is no PDF at all: say so rather than leave the copy to blame.
        if (special)
            text += QLatin1Char('\n') + PLVFileOperations::notRegularFileText();
        showError(tr("Dateifehler"), text);
        return -1;
    }

    QStringList arguments{copy, base, QStringLiteral("-jpeg")};
    if (scaleInConverter)
        arguments << QStringLiteral("-scale-to") << QString::number(PLVConfig::planSize());
    // Ends with the program: killed, it would leave the converter rendering every further page.
    PLVChildProcess process;
    process.setProgram(m_program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();

    const auto endConverter = [&process]() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(kStartTimeout);
        }
    };
    const auto fail = [&](const QString& text) {
        endConverter();
        QFile::remove(copy);
        removePageFiles(base);
        showError(tr("PDF-Fehler"), text);
        return -1;
    };
    if (!process.waitForStarted(kStartTimeout))
        return fail(tr("Die PDF-Konvertierung konnte nicht gestartet werden.\nDie PDF-Datei %1 "
                       "wurde nicht importiert.")
                        .arg(pdfPath));

    // Only the first page is stored, and it is complete once the converter writes the second
    // one: the converter is ended then instead of rendering every further page for nothing.
    QString firstPage;
    QElapsedTimer clock;
    clock.start();
    forever {
        if (process.waitForFinished(kWaitSlice) || process.state() == QProcess::NotRunning)
            break;
        firstPage = completedFirstPage(base);
        if (!firstPage.isEmpty()) {
            endConverter();
            break;
        }
        if (clock.elapsed() >= m_finishTimeout)
            return fail(failedText);
    }

    if (firstPage.isEmpty()) {
        // A converter that ended by itself must have succeeded: one that failed, for instance
        // on a full temporary folder, may have left its first page cut short.
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return fail(failedText);
        firstPage = waitForFirstPage(base);
    }
    if (firstPage.isEmpty() || !QFile::exists(firstPage))
        return fail(failedText);
    QFile::remove(copy);
    *stored = true;
    const int result = store(firstPage);
    removePageFiles(base);
    return result;
}

QString PLVPdfConverter::completedFirstPage(const QString& base)
{
    for (const char* number : {"1", "01", "001"}) {
        const QString first = base + QLatin1Char('-') + QLatin1String(number) + ".jpg";
        QString second = first;
        second[second.size() - 5] = QLatin1Char('2');
        if (QFile::exists(second) && QFile::exists(first))
            return first;
    }
    return QString();
}

QString PLVPdfConverter::waitForFirstPage(const QString& base) const
{
    const QStringList names{base + QStringLiteral("-1.jpg"), base + QStringLiteral("-01.jpg"),
                            base + QStringLiteral("-001.jpg")};
    // The converter has ended, so its pages are normally there at the first look.
    for (int attempt = 0; attempt < m_pollTries; ++attempt) {
        if (attempt > 0)
            PLVMainWindow::msleep(m_pollInterval);
        for (const QString& name : names) {
            if (QFile::exists(name))
                return name;
        }
    }
    return QString();
}

int PLVPdfConverter::removeLeftovers()
{
    return PLVTemporaryClaim::removeLeftovers(kRunPrefix, [](const QString& base) {
        // The copy of the PDF (<base>.<its suffix>) and the pages.
        const QFileInfo info(base);
        QDir folder = info.absoluteDir();
        const QStringList files = folder.entryList(
            {info.fileName() + QStringLiteral(".*"), info.fileName() + QStringLiteral("-*.jpg")},
            QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& file : files) {
            if (file != info.fileName() + QStringLiteral(".lock"))
                folder.remove(file);
        }
    });
}

void PLVPdfConverter::removePageFiles(const QString& base)
{
    // The base is a fresh temporary name of this run, so whatever matches it is ours.
    const QFileInfo info(base);
    QDir folder = info.absoluteDir();
    const QStringList pages = folder.entryList({info.fileName() + QStringLiteral("-*.jpg")},
                                               QDir::Files);
    for (const QString& page : pages)
        folder.remove(page);
}
