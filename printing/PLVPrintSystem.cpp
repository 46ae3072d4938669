#include "PLVPrintSystem.h"

#include "PLVChildProcess.h"

#include <QFile>
#include <QLibrary>
#include <QPrinterInfo>
#include <QProcessEnvironment>
#include <QStringList>

namespace {
PLVPrintSystem::Submitter s_submitter;
QString s_cupsLibrary;

// libcups's types and functions as its public headers declare them (unchanged since CUPS 1.2).
struct CupsOption
{
    char* name;
    char* value;
};
struct CupsDest
{
    char* name;
    char* instance;
    int isDefault;
    int optionCount;
    CupsOption* options;
};
using CupsGetNamedDest = CupsDest* (*)(void* http, const char* name, const char* instance);
using CupsFreeDests = void (*)(int count, CupsDest* dests);
using CupsAddOption = int (*)(const char* name, const char* value, int count,
                              CupsOption** options);
using CupsFreeOptions = void (*)(int count, CupsOption* options);
using CupsPrintFile = int (*)(const char* name, const char* file, const char* title, int count,
                              CupsOption* options);
using CupsLastError = int (*)();
using CupsLastErrorString = const char* (*)();
using IppErrorString = const char* (*)(int status);
using CupsGetDests = int (*)(CupsDest** dests);
// IPP's server-error-service-unavailable: libcups's status when it cannot reach the scheduler.
const int kServiceUnavailable = 0x0502;

void aimAtCups(QLibrary& cups)
{
    if (s_cupsLibrary.isEmpty())
        cups.setFileNameAndVersion(QStringLiteral("cups"), 2);
    else
        cups.setFileName(s_cupsLibrary);
}
}

PLVPrintSystem::Acceptance PLVPrintSystem::acceptance(const QString& printerName)
{
    // Qt lists a CUPS instance as "queue/instance". lpstat knows only queues: about an instance
    // it says nothing and still succeeds, so it is asked about the instance's queue.
    const QString queue = printerName.section(QLatin1Char('/'), 0, 0);
    if (queue.isEmpty())
        return Acceptance::NoSuchPrinter;
    PLVChildProcess lpstat;
    // Its answers are read in the C locale's words.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    lpstat.setProcessEnvironment(environment);
    // "-r" first: without a print service to reach, lpstat calls every queue an invalid
    // destination, as it does one that was removed; "scheduler is not running" tells them apart.
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-r"), QStringLiteral("-a"), queue});
    // Without lpstat (CUPS's client programs are a package of their own) libcups still tells
    // a print service it cannot reach, which leaves Qt's list of printers empty.
    if (!lpstat.waitForStarted(5000))
        return isServiceUnreachable() ? Acceptance::NoService : Acceptance::NoAnswer;
    if (!lpstat.waitForFinished(10000)) {
        lpstat.kill();
        lpstat.waitForFinished(1000);
        return Acceptance::NoAnswer;
    }
    // "QUEUE accepting requests since ..." or "QUEUE not accepting requests since ...". Only
    // such a line about the queue is an answer; nothing else counts as accepting.
    const QString output = QString::fromLocal8Bit(lpstat.readAllStandardOutput());
    const QString errors = QString::fromLocal8Bit(lpstat.readAllStandardError());
    const QLatin1String notRunning("scheduler is not running");
    // Without its scheduler's answer it says nothing true about the queue. Asked without a
    // queue, lpstat says so on its error channel ("lpstat: Scheduler is not running.").
    if (errors.contains(notRunning, Qt::CaseInsensitive))
        return Acceptance::NoService;
    const QStringList lines = output.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.trimmed().compare(notRunning, Qt::CaseInsensitive) == 0)
            return Acceptance::NoService;
    }
    for (const QString& line : lines) {
        if (!line.startsWith(queue + QLatin1Char(' ')))
            continue;
        const QString rest = line.mid(queue.size() + 1);
        if (rest.startsWith(QLatin1String("accepting")))
            return Acceptance::Accepting;
        if (rest.startsWith(QLatin1String("not accepting")))
            return Acceptance::Rejecting;
    }
    // "lpstat: Invalid destination name in list ..." (older: "Unknown destination").
    if (errors.contains(QLatin1String("Invalid destination"), Qt::CaseInsensitive)
        || errors.contains(QLatin1String("Unknown destination"), Qt::CaseInsensitive))
        return Acceptance::NoSuchPrinter;
    return Acceptance::NoAnswer;
}

QString PLVPrintSystem::refusal(const QString& printerName)
{
    return refusal(acceptance(printerName), printerName);
}

QString PLVPrintSystem::refusal(Acceptance acceptance, const QString& printerName)
{
    const QString gone = tr("Der Drucker \"%1\" ist nicht mehr vorhanden.").arg(printerName);
    switch (acceptance) {
    case Acceptance::Accepting:
        return QString();
    case Acceptance::Rejecting:
        return tr("Der Drucker \"%1\" nimmt zurzeit keine Aufträge an.").arg(printerName);
    case Acceptance::NoSuchPrinter:
        return gone;
    case Acceptance::NoService:
        return tr("Der Druckdienst (CUPS) ist nicht erreichbar. Bitte prüfen Sie, ob er läuft "
                  "oder der Druckserver im Netz erreichbar ist, und versuchen Sie es dann "
                  "erneut.");
    case Acceptance::NoAnswer:
        break;
    }
    // Without lpstat Qt's list of printers still tells a printer that was removed.
    return QPrinterInfo::availablePrinterNames().contains(printerName) ? QString() : gone;
}

void PLVPrintSystem::setSubmitter(const Submitter& submitter)
{
    s_submitter = submitter;
}

void PLVPrintSystem::setCupsLibrary(const QString& fileName)
{
    s_cupsLibrary = fileName;
}

QString PLVPrintSystem::submit(const Job& job)
{
    if (s_submitter)
        return s_submitter(job);
    const QString failure = submitToCups(job);
    if (failure.isEmpty())
        return QString();
    // lpstat tells a printer that is gone or refuses jobs, and a print service out of reach,
    // in the user's words; anything else (a file it cannot read) only CUPS names.
    const Acceptance answer = acceptance(job.printerName);
    switch (answer) {
    case Acceptance::Rejecting:
    case Acceptance::NoSuchPrinter:
    case Acceptance::NoService:
        return refusal(answer, job.printerName);
    case Acceptance::Accepting:
    case Acceptance::NoAnswer:
        break;
    }
    return failure;
}

bool PLVPrintSystem::isServiceUnreachable()
{
    QLibrary cups;
    aimAtCups(cups);
    const auto getDests = reinterpret_cast<CupsGetDests>(cups.resolve("cupsGetDests"));
    const auto freeDests = reinterpret_cast<CupsFreeDests>(cups.resolve("cupsFreeDests"));
    const auto lastError = reinterpret_cast<CupsLastError>(cups.resolve("cupsLastError"));
    if (!getDests || !freeDests || !lastError)
        return false;
    CupsDest* dests = nullptr;
    const int count = getDests(&dests);
    const int status = lastError();
    freeDests(count, dests);
    // A scheduler without printers answers "not found".
    return count == 0 && status == kServiceUnavailable;
}

QString PLVPrintSystem::submitToCups(const Job& job)
{
    QLibrary cups;
    aimAtCups(cups);
    const auto getNamedDest = reinterpret_cast<CupsGetNamedDest>(cups.resolve("cupsGetNamedDest"));
    const auto freeDests = reinterpret_cast<CupsFreeDests>(cups.resolve("cupsFreeDests"));
    const auto addOption = reinterpret_cast<CupsAddOption>(cups.resolve("cupsAddOption"));
    const auto freeOptions = reinterpret_cast<CupsFreeOptions>(cups.resolve("cupsFreeOptions"));
    const auto printFile = reinterpret_cast<CupsPrintFile>(cups.resolve("cupsPrintFile"));
    const auto lastError = reinterpret_cast<CupsLastError>(cups.resolve("cupsLastError"));
    const auto lastErrorString =
        reinterpret_cast<CupsLastErrorString>(cups.resolve("cupsLastErrorString"));
    const auto errorString = reinterpret_cast<IppErrorString>(cups.resolve("ippErrorString"));
    if (!getNamedDest || !freeDests || !addOption || !freeOptions || !printFile || !lastError
        || !lastErrorString || !errorString) {
        // The loader's own text is English and names only the last file name it tried.
        return tr("Die Druckbibliothek libcups des Druckdienstes CUPS konnte nicht geladen "
                  "werden. Bitte installieren Sie CUPS, oder speichern Sie die Liste als "
                  "PDF-Datei und drucken Sie diese.");
    }

    // CUPS queues jobs for a queue; an instance is the queue with options of its own.
    const QByteArray queue = job.printerName.section(QLatin1Char('/'), 0, 0).toUtf8();
    const QByteArray instance = job.printerName.section(QLatin1Char('/'), 1).toUtf8();
    int count = 0;
    CupsOption* options = nullptr;
    if (CupsDest* dest = getNamedDest(nullptr, queue.constData(),
                                      instance.isEmpty() ? nullptr : instance.constData())) {
        for (int i = 0; i < dest->optionCount; ++i)
            count = addOption(dest->options[i].name, dest->options[i].value, count, &options);
        freeDests(1, dest);
    }
    for (const auto& option : job.options)
        count = addOption(option.first.constData(), option.second.constData(), count, &options);
    const int jobId = printFile(queue.constData(), QFile::encodeName(job.filePath).constData(),
                                job.title.toUtf8().constData(), count, options);
    freeOptions(count, options);
    if (jobId > 0)
        return QString();
    // The status's own text; its name (never empty) where CUPS gives none.
    const QString reason = QString::fromUtf8(lastErrorString());
    return reason.isEmpty() ? QString::fromUtf8(errorString(lastError())) : reason;
}
