#include "PLVPrintSystem.h"

#include <QPrinterInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

PLVPrintSystem::Acceptance PLVPrintSystem::acceptance(const QString& printerName)
{
    // Qt lists a CUPS instance as "queue/instance". lpstat knows only queues: about an instance
    // it says nothing and still succeeds, so it is asked about the instance's queue.
    const QString queue = printerName.section(QLatin1Char('/'), 0, 0);
    if (queue.isEmpty())
        return Acceptance::NoSuchPrinter;
    QProcess lpstat;
    // Its answers are read in the C locale's words.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    lpstat.setProcessEnvironment(environment);
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-a"), queue});
    if (!lpstat.waitForStarted(5000))
        return Acceptance::NoAnswer;
    if (!lpstat.waitForFinished(10000)) {
        lpstat.kill();
        lpstat.waitForFinished(1000);
        return Acceptance::NoAnswer;
    }
    // "QUEUE accepting requests since ..." or "QUEUE not accepting requests since ...". Only
    // such a line about the queue is an answer; nothing else counts as accepting.
    const QString output = QString::fromLocal8Bit(lpstat.readAllStandardOutput());
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        if (!line.startsWith(queue + QLatin1Char(' ')))
            continue;
        const QString rest = line.mid(queue.size() + 1);
        if (rest.startsWith(QLatin1String("accepting")))
            return Acceptance::Accepting;
        if (rest.startsWith(QLatin1String("not accepting")))
            return Acceptance::Rejecting;
    }
    // "lpstat: Invalid destination name in list ..." (older: "Unknown destination").
    const QString errors = QString::fromLocal8Bit(lpstat.readAllStandardError());
    if (errors.contains(QLatin1String("Invalid destination"), Qt::CaseInsensitive)
        || errors.contains(QLatin1String("Unknown destination"), Qt::CaseInsensitive))
        return Acceptance::NoSuchPrinter;
    return Acceptance::NoAnswer;
}

QString PLVPrintSystem::refusal(const QString& printerName)
{
    const QString gone = tr("Der Drucker \"%1\" ist nicht mehr vorhanden.").arg(printerName);
    switch (acceptance(printerName)) {
    case Acceptance::Accepting:
        return QString();
    case Acceptance::Rejecting:
        return tr("Der Drucker \"%1\" nimmt zurzeit keine Aufträge an.").arg(printerName);
    case Acceptance::NoSuchPrinter:
        return gone;
    case Acceptance::NoAnswer:
        break;
    }
    // Without lpstat Qt's list of printers still tells a printer that was removed.
    return QPrinterInfo::availablePrinterNames().contains(printerName) ? QString() : gone;
}
