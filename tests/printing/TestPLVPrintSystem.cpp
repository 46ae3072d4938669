#include "PLVPrintSystem.h"
#include "PLVTestRegistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The print system's answer about a printer, from a stand-in `lpstat` put first on PATH: its
// queue accepting or refusing jobs, the printer gone, the print service out of reach, no answer
// (then Qt's list of printers, which knows no printer of this name), printers chosen as an
// instance of a queue, and the arguments it was run with. A job handed to CUPS (libcups) for a
// printer that no print system has fails, and says why, also when libcups cannot be loaded.
// Without lpstat, libcups (a stand-in) tells a print service out of reach.
class TestPLVPrintSystem : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void refusalFollowsLpstat_data();
    void refusalFollowsLpstat();
    void failedHandOverIsWordedByLpstatOrCups_data();
    void failedHandOverIsWordedByLpstatOrCups();
    void withoutLpstatLibcupsTellsAServiceOutOfReach_data();
    void withoutLpstatLibcupsTellsAServiceOutOfReach();

private:
    // A stand-in lpstat that prints out and err and exits with exitCode. Asked about an
    // instance ("queue/instance"), it prints nothing and exits with 0, as CUPS's lpstat does.
    void writeLpstat(const QString& out, const QString& err, int exitCode);

    std::unique_ptr<QTemporaryDir> m_dir;
    QByteArray m_path;
};

namespace {
// No printer of any system the tests run on has this name.
const QString kPrinter = QStringLiteral("PLV-Test;drucker $HOME");
const QString kNoService =
    QStringLiteral("Der Druckdienst (CUPS) ist nicht erreichbar. Bitte prüfen Sie, ob er läuft "
                   "oder der Druckserver im Netz erreichbar ist, und versuchen Sie es dann "
                   "erneut.");
const QString kNoLibrary =
    QStringLiteral("Die Druckbibliothek libcups des Druckdienstes CUPS konnte nicht geladen "
                   "werden. Bitte installieren Sie CUPS, oder speichern Sie die Liste als "
                   "PDF-Datei und drucken Sie diese.");
}

void TestPLVPrintSystem::init()
{
    m_dir.reset(new QTemporaryDir);
    m_path = qgetenv("PATH");
}

void TestPLVPrintSystem::cleanup()
{
    qputenv("PATH", m_path);
    qunsetenv("PLV_STANDIN_CUPS_STATUS");
    PLVPrintSystem::setCupsLibrary(QString());
    m_dir.reset();
}

void TestPLVPrintSystem::writeLpstat(const QString& out, const QString& err, int exitCode)
{
    const QString folder = m_dir->path();
    QFile::remove(folder + "/out");
    QFile::remove(folder + "/err");
    QFile outFile(folder + "/out");
    QVERIFY(outFile.open(QIODevice::WriteOnly));
    outFile.write(out.toUtf8());
    outFile.close();
    QFile errFile(folder + "/err");
    QVERIFY(errFile.open(QIODevice::WriteOnly));
    errFile.write(err.toUtf8());
    errFile.close();
    QFile script(folder + "/lpstat");
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\n"
                                "printf '%s\\n' \"$#\" \"$@\" > '%1/args'\n"
                                "printf '%s\\n' \"$LC_ALL\" > '%1/locale'\n"
                                "case \"$3\" in */*) exit 0 ;; esac\n"
                                "cat '%1/out'\n"
                                "cat '%1/err' >&2\n"
                                "exit %2\n")
                     .arg(folder)
                     .arg(exitCode)
                     .toUtf8());
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TestPLVPrintSystem::refusalFollowsLpstat_data()
{
    QTest::addColumn<QString>("printer");  // as Qt lists it: a queue, or "queue/instance"
    QTest::addColumn<bool>("lpstat");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("acceptance");
    QTest::addColumn<QString>("refusal");  // %1: the printer as the user chose it

    const QString since = QStringLiteral(" requests since Fri 15 Jan 2027 10:00:00 AM CET\n");
    const QString instance = kPrinter + QStringLiteral("/Entwurf");
    const QString invalid =
        QStringLiteral("lpstat: Invalid destination name in list \"%1\".\n").arg(kPrinter);
    const int accepting = int(PLVPrintSystem::Acceptance::Accepting);
    const int rejecting = int(PLVPrintSystem::Acceptance::Rejecting);
    const int noSuchPrinter = int(PLVPrintSystem::Acceptance::NoSuchPrinter);
    const int noAnswer = int(PLVPrintSystem::Acceptance::NoAnswer);
    const QString refused = QStringLiteral("Der Drucker \"%1\" nimmt zurzeit keine Aufträge an.");
    const QString gone = QStringLiteral("Der Drucker \"%1\" ist nicht mehr vorhanden.");
    const int noService = int(PLVPrintSystem::Acceptance::NoService);
    const QString running = QStringLiteral("scheduler is running\n");
    const QString notRunning = QStringLiteral("scheduler is not running\n");

    // A queue.
    QTest::newRow("accepting") << kPrinter << true << kPrinter + " accepting" + since << "" << 0
                               << accepting << "";
    QTest::newRow("refusing (cupsreject)")
        << kPrinter << true << kPrinter + " not accepting" + since + "\tRejecting Jobs\n" << ""
        << 0 << rejecting << refused;
    QTest::newRow("removed") << kPrinter << true << "" << invalid << 1 << noSuchPrinter << gone;
    QTest::newRow("removed, scheduler running")
        << kPrinter << true << running << invalid << 1 << noSuchPrinter << gone;
    // An instance answers for its queue.
    QTest::newRow("instance of an accepting queue")
        << instance << true << kPrinter + " accepting" + since << "" << 0 << accepting << "";
    QTest::newRow("instance of a refusing queue")
        << instance << true << kPrinter + " not accepting" + since + "\tRejecting Jobs\n" << ""
        << 0 << rejecting << refused;
    QTest::newRow("instance of a removed queue")
        << instance << true << "" << invalid << 1 << noSuchPrinter << gone;
    // No answer about the printer: never taken for accepting.
    QTest::newRow("nothing printed, exit 0")
        << kPrinter << true << "" << "" << 0 << noAnswer << gone;
    QTest::newRow("another printer's line only")
        << kPrinter << true << "PLV-Test accepting" + since << "" << 0 << noAnswer << gone;
    // No print service to ask: lpstat then calls every queue an invalid destination.
    QTest::newRow("scheduler not running")
        << kPrinter << true << notRunning << "" << 0 << noService << kNoService;
    QTest::newRow("scheduler not running, queue called invalid")
        << kPrinter << true << notRunning << invalid << 1 << noService << kNoService;
    QTest::newRow("scheduler not running, said on the error channel")
        << kPrinter << true << "" << "lpstat: Scheduler is not running.\n" << 1 << noService
        << kNoService;
    QTest::newRow("instance, scheduler not running")
        << instance << true << notRunning << invalid << 1 << noService << kNoService;
    QTest::newRow("no lpstat") << kPrinter << false << "" << "" << 0 << noAnswer << gone;
    QTest::newRow("instance, no lpstat") << instance << false << "" << "" << 0 << noAnswer
                                         << gone;
}

void TestPLVPrintSystem::refusalFollowsLpstat()
{
    QFETCH(QString, printer);
    QFETCH(bool, lpstat);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(int, exitCode);
    QFETCH(int, acceptance);
    QFETCH(QString, refusal);
    if (lpstat)
        writeLpstat(out, err, exitCode);
    // A print service that answers and has no printers, whatever runs where the tests run.
    PLVPrintSystem::setCupsLibrary(QStringLiteral(PLV_STANDIN_CUPS));
    // Only the stand-in's folder: no other lpstat is found.
    qputenv("PATH", QFile::encodeName(m_dir->path()) + (lpstat ? ":/usr/bin:/bin" : ""));

    QCOMPARE(int(PLVPrintSystem::acceptance(printer)), acceptance);
    // The messages name the printer as the user chose it.
    QCOMPARE(PLVPrintSystem::refusal(printer),
             refusal.contains(QLatin1String("%1")) ? refusal.arg(printer) : refusal);
    if (!lpstat)
        return;
    // One argument for the queue's name, whatever it holds; answers in the C locale's words.
    QFile args(m_dir->filePath("args"));
    QVERIFY(args.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(args.readAll()), "3\n-r\n-a\n" + kPrinter + "\n");
    QFile locale(m_dir->filePath("locale"));
    QVERIFY(locale.open(QIODevice::ReadOnly));
    QCOMPARE(locale.readAll(), QByteArray("C\n"));
}

void TestPLVPrintSystem::failedHandOverIsWordedByLpstatOrCups_data()
{
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("library"); // in place of libcups; empty: libcups
    QTest::addColumn<QString>("reason");  // empty: CUPS's own words

    const QString since = QStringLiteral(" requests since Fri 15 Jan 2027 10:00:00 AM CET\n");
    const QString invalid =
        QStringLiteral("lpstat: Invalid destination name in list \"%1\".\n").arg(kPrinter);
    const QString instance = kPrinter + QStringLiteral("/Entwurf");
    const QString noLibrary = QStringLiteral("libplv-keine-druckbibliothek.so.2");
    QTest::newRow("queue refuses")
        << kPrinter << kPrinter + " not accepting" + since << "" << ""
        << QStringLiteral("Der Drucker \"%1\" nimmt zurzeit keine Aufträge an.").arg(kPrinter);
    QTest::newRow("instance of a removed queue")
        << instance << "" << invalid << ""
        << QStringLiteral("Der Drucker \"%1\" ist nicht mehr vorhanden.").arg(instance);
    QTest::newRow("scheduler not running")
        << kPrinter << "scheduler is not running\n" << invalid << "" << kNoService;
    QTest::newRow("scheduler not running, said on the error channel")
        << kPrinter << "" << "lpstat: Scheduler is not running.\n" << "" << kNoService;
    QTest::newRow("queue accepts, CUPS fails") << kPrinter << kPrinter + " accepting" + since
                                               << "" << "" << "";
    // The loader's English names a file it tried, not what is missing.
    QTest::newRow("libcups missing, queue accepts")
        << kPrinter << kPrinter + " accepting" + since << "" << noLibrary << kNoLibrary;
    QTest::newRow("libcups missing, scheduler not running")
        << kPrinter << "scheduler is not running\n" << "" << noLibrary << kNoService;
}

void TestPLVPrintSystem::failedHandOverIsWordedByLpstatOrCups()
{
    QFETCH(QString, printer);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, library);
    QFETCH(QString, reason);
    writeLpstat(out, err, err.isEmpty() ? 0 : 1);
    PLVPrintSystem::setCupsLibrary(library);
    qputenv("PATH", QFile::encodeName(m_dir->path()) + ":/usr/bin:/bin");
    QFile file(m_dir->filePath("job.pdf"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n%%EOF\n");
    file.close();

    PLVPrintSystem::Job job;
    job.printerName = printer;
    job.filePath = file.fileName();
    job.title = QStringLiteral("Neubau Halle - Mängelliste");
    job.options = {qMakePair(QByteArray("copies"), QByteArray("2"))};
    const QString failure = PLVPrintSystem::submit(job);
    if (!reason.isEmpty()) {
        QCOMPARE(failure, reason);
        return;
    }
    // Whatever CUPS says: never taken for a job it took, never a guess about the printer.
    QVERIFY(!failure.isEmpty());
    QVERIFY2(!failure.contains(kPrinter), qPrintable(failure));
}

void TestPLVPrintSystem::withoutLpstatLibcupsTellsAServiceOutOfReach_data()
{
    QTest::addColumn<QString>("library"); // in place of libcups
    QTest::addColumn<int>("status");      // of the stand-in's every call
    QTest::addColumn<int>("acceptance");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("failure"); // of a job handed over

    const QString standIn = QStringLiteral(PLV_STANDIN_CUPS);
    const QString gone =
        QStringLiteral("Der Drucker \"%1\" ist nicht mehr vorhanden.").arg(kPrinter);
    QTest::newRow("print service answers, knows no printer")
        << standIn << 0x0406 << int(PLVPrintSystem::Acceptance::NoAnswer) << gone
        << "Stand-in: no printer here.";
    QTest::newRow("print service out of reach")
        << standIn << 0x0502 << int(PLVPrintSystem::Acceptance::NoService) << kNoService
        << kNoService;
    QTest::newRow("libcups missing")
        << QStringLiteral("libplv-keine-druckbibliothek.so.2") << 0x0502
        << int(PLVPrintSystem::Acceptance::NoAnswer) << gone << kNoLibrary;
}

void TestPLVPrintSystem::withoutLpstatLibcupsTellsAServiceOutOfReach()
{
    QFETCH(QString, library);
    QFETCH(int, status);
    QFETCH(int, acceptance);
    QFETCH(QString, refusal);
    QFETCH(QString, failure);
    qputenv("PATH", QFile::encodeName(m_dir->path()));
    qputenv("PLV_STANDIN_CUPS_STATUS", QByteArray::number(status));
    PLVPrintSystem::setCupsLibrary(library);

    QCOMPARE(int(PLVPrintSystem::acceptance(kPrinter)), acceptance);
    QCOMPARE(PLVPrintSystem::refusal(kPrinter), refusal);
    PLVPrintSystem::Job job;
    job.printerName = kPrinter;
    job.filePath = m_dir->filePath("job.pdf");
    QCOMPARE(PLVPrintSystem::submit(job), failure);
}

PLV_REGISTER_TEST(TestPLVPrintSystem)
#include "TestPLVPrintSystem.moc"
