#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

// The print system (CUPS): what it says about one of its printers (whether it is still there
// and takes jobs), and the hand-over of a job. Asks `lpstat`, run with an argument list; where
// that cannot be run or gives no answer, Qt's list of printers. Hands jobs over through libcups,
// which Qt's print support loads anyway (its headers are not needed: it is loaded at run time).
// Static only; GUI thread only.
class PLVPrintSystem
{
    Q_DECLARE_TR_FUNCTIONS(PLVPrintSystem)
public:
    PLVPrintSystem() = delete;

    enum class Acceptance { Accepting, Rejecting, NoSuchPrinter, NoService, NoAnswer };

    // lpstat's answer about the printer's queue; for an instance ("queue/instance", as Qt lists
    // it) about the queue it belongs to. NoService when lpstat cannot reach the print service
    // (it then names every queue unknown), or, without lpstat, libcups cannot; NoAnswer
    // whenever lpstat says nothing about the queue.
    static Acceptance acceptance(const QString& printerName);
    // Why the print system does not take jobs for the printer (it is gone, refuses them, or
    // the print service cannot be reached), in the user's words; empty when it takes them.
    static QString refusal(const QString& printerName);

    // A print job: a whole file and the CUPS options (name, value) chosen for it.
    struct Job
    {
        QString printerName; // as Qt lists it: "queue" or "queue/instance"
        QString filePath;
        QString title;
        QList<QPair<QByteArray, QByteArray>> options;
    };
    // Hands the job to CUPS, which has read the file when this returns. The options of the
    // printer or instance that the user keeps (lpoptions) apply first, the job's over them, as
    // with `lp -d queue/instance`. Empty when CUPS took the job; else why not, in the user's
    // words where lpstat tells, else in CUPS's.
    [[nodiscard]] static QString submit(const Job& job);
    // Takes the place of the hand-over (for tests, which have no print system); an empty
    // function gives it back.
    using Submitter = std::function<QString(const Job& job)>;
    static void setSubmitter(const Submitter& submitter);
    // The library loaded in place of libcups (for tests: a stand-in, or one that is missing);
    // an empty name gives libcups back.
    static void setCupsLibrary(const QString& fileName);

private:
    static QString refusal(Acceptance acceptance, const QString& printerName);
    // Whether libcups finds no printers because it cannot reach the print service; false
    // where it cannot tell (it cannot be loaded).
    static bool isServiceUnreachable();
    static QString submitToCups(const Job& job);
};
